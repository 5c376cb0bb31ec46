#pragma once

#include "whiteboard/items/bpmn/bpmnitem.h"

#include <QPainterPath>

namespace KX {

// A flow between two diagram items: leaves the start item's outline, runs in horizontal and
// vertical segments and enters the end item with an arrow head. The style picks the flow kind.
//
// The connector lists itself with both end items from construction on and leaves their lists when
// it goes; an end item that goes first tells it (endItemGone), after which the connector holds no
// ends, draws nothing and is never routed again. While an end is off the connector's slide (removed
// or undone) the connector is hidden and comes back with it.
class ConnectorShape : public BpmnItem
{
    Q_OBJECT

public:
    ConnectorShape(int id, int style, BpmnItem* startItem, BpmnItem* endItem, ItemSlide* scene);
    ~ConnectorShape() override;

    Item* clone() const override;
    int itemType() const override { return ConnectorsItem; }
    QString typeName() const override { return QStringLiteral("ConnectorShape"); }
    QBrush brush() const override { return QBrush(Qt::NoBrush); }
    void setBrush(const QBrush&) override {}
    QRectF rect() const override { return boundingRect(); }
    QList<QRectF> handleRects() const override { return {}; }
    // Written with the ids of both ends ("si", "ei"); the reader resolves them on its slide.
    QVariantMap toMap() const override;
    void fromMap(const QVariantMap& map) override;
    QRectF selectionRect() const override { return boundingRect(); }
    QPolygonF outlinePolygon() const override { return QPolygonF(); }

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // Re-routes from the current geometry of both ends; nothing while an end is missing or off
    // this connector's slide.
    void updatePosition();
    // Leaves both ends' lists and forgets them; the connector stays dead from then on.
    void detach();
    // From an end item's destructor.
    void endItemGone(BpmnItem* item);
    // From either end (or the connector itself) when it entered or left a slide.
    void endsChanged();

    BpmnItem* startItem() const { return m_start; }
    BpmnItem* endItem() const { return m_end; }
    const QPainterPath& path() const { return m_path; }
    const QPolygonF& arrowHead() const { return m_arrowHead; }
    // Both ends present and on the connector's slide.
    bool isLive() const;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    static QPointF crossing(const QLineF& centreLine, const QPolygonF& outline);
    void unlist();
    void clearRoute();

    BpmnItem* m_start;
    BpmnItem* m_end;
    QPolygonF m_arrowHead;
    QPainterPath m_path;
};

} // namespace KX
