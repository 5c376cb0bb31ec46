#pragma once

#include "whiteboard/items/bpmn/bpmnpathitem.h"

namespace KX {

// A diagram activity: a rounded rectangle with an editable label; a sub-process carries a small
// plus square at the middle of its bottom edge.
class ActivityRect : public BpmnPathItem
{
    Q_OBJECT

public:
    ActivityRect(int id, int style, ItemSlide* scene, const QRectF& rect);

    Item* clone() const override;
    int itemType() const override { return ActivitiesItem; }
    QString typeName() const override { return QStringLiteral("ActivityRect"); }
    void setRect(const QRectF& rect) override;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};

} // namespace KX
