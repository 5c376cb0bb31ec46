#pragma once

#include "whiteboard/items/bpmn/bpmnpathitem.h"

namespace KX {

// A diagram gateway: a diamond whose corners touch the middles of the dragged rectangle's sides.
class GatewayDiamond : public BpmnPathItem
{
    Q_OBJECT

public:
    GatewayDiamond(int id, int style, ItemSlide* scene, const QRectF& rect);

    Item* clone() const override;
    int itemType() const override { return GatewayItem; }
    QString typeName() const override { return QStringLiteral("GatewayDiamond"); }
    void setRect(const QRectF& rect) override;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};

} // namespace KX
