#pragma once

#include "whiteboard/items/bpmn/bpmnpathitem.h"

namespace KX {

// A diagram artefact: a data object (a page with a folded corner, label below), a group (a
// dash-dot rounded rectangle, no label) or an annotation (an open bracket, label at the top left).
class Artefact : public BpmnPathItem
{
    Q_OBJECT

public:
    Artefact(int id, int style, ItemSlide* scene, const QRectF& rect);

    Item* clone() const override;
    int itemType() const override { return ArtifactsItem; }
    QString typeName() const override { return QStringLiteral("Artefact"); }
    void setRect(const QRectF& rect) override;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};

} // namespace KX
