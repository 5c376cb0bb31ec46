#pragma once

#include "whiteboard/items/bpmn/bpmnitem.h"

namespace KX {

// A diagram event: a circle, doubled for an intermediate event and drawn with a double-width pen
// for an end event.
class EventCircle : public BpmnItem
{
    Q_OBJECT

public:
    EventCircle(int id, int style, ItemSlide* scene, const QRectF& rect);

    Item* clone() const override;
    int itemType() const override { return EventsItem; }
    QString typeName() const override { return QStringLiteral("EventCircle"); }
    QRectF rect() const override { return m_rect; }
    void setRect(const QRectF& rect) override;
    QVariantMap toMap() const override;
    void fromMap(const QVariantMap& map) override;
    QRectF selectionRect() const override;
    QPolygonF outlinePolygon() const override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QRectF m_rect;
};

} // namespace KX
