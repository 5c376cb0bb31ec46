/*
 * Builds and draws the outline of a data object, group or annotation, with m_style choosing the
 * kind. setRect() turns the dragged rectangle into a path, stores it through setOutline(), places
 * the label and re-routes the connectors. paint() works from that stored path, so the style has to
 * be set before setRect() runs.
 */
#include "whiteboard/items/bpmn/artefact.h"

#include "whiteboard/items/bpmn/diagramtextitem.h"

#include <QPainter>

namespace KX {

namespace {
constexpr qreal kFold = 20;
constexpr qreal kBracketArm = 40;
} // namespace

Artefact::Artefact(int id, int style, ItemSlide* scene, const QRectF& rect)
    : BpmnPathItem(id, style, scene)
{
    Artefact::setRect(rect);
}

Item* Artefact::clone() const
{
    auto* copy = new Artefact(itemId, itemStyle(), nullptr, QRectF());
    copyShapeTo(copy);
    return copy;
}

void Artefact::setRect(const QRectF& r)
{
    prepareGeometryChange();
    const QRectF n = r.normalized();
    const qreal L = n.x(), T = n.y(), R = n.x() + n.width(), B = n.y() + n.height();
    QPainterPath path;
    switch (m_style) {
    case GroupStyle:
        path.addRoundedRect(r, kCornerPercent, kCornerPercent, Qt::RelativeSize);
        setOutline(path, r);
        break;
    case TextAnnotationStyle:
        path.addRect(n);
        setOutline(path, r);
        break;
    case DataObjectStyle:
        // For a rectangle from (0,0) to (100,80) the fold is the triangle (80,0), (80,20),
        // (100,20). The page outline stays open between (100,20) and (80,0), where the triangle's
        // long side already draws the cut.
        path.addPolygon(QPolygonF(QVector<QPointF>{{R - kFold, T}, {R - kFold, T + kFold}, {R, T + kFold}, {R - kFold, T}}));
        path.addPolygon(QPolygonF(QVector<QPointF>{{R - kFold, T}, {L, T}, {L, B}, {R, B}, {R, T + kFold}}));
        setOutline(path, r);
        break;
    default:
        break;
    }
    // Both sides must exceed the minimum: a shape 10 by 50 gets no label.
    if (m_style != GroupStyle && n.width() > kLabelMinSide && n.height() > kLabelMinSide) {
        DiagramTextItem* text = ensureLabel();
        const QRectF bounds = rect();
        if (m_style == DataObjectStyle)
            text->setPos(bounds.x(), bounds.y() + bounds.height());
        else if (m_style == TextAnnotationStyle)
            text->setPos(bounds.topLeft());
    }
    // Last, because the connectors read the new outline to find where they meet the shape.
    routeConnectors();
}

void Artefact::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setBrush(Qt::NoBrush);
    painter->setOpacity(1.0);
    if (m_style == GroupStyle)
        painter->setPen(QPen(QBrush(pen().color(), Qt::SolidPattern), pen().width(), Qt::DashDotLine, Qt::RoundCap, Qt::RoundJoin));
    else
        painter->setPen(pen());
    if (m_style == TextAnnotationStyle) {
        const QRectF r = rect();
        // The arms shrink with a narrow shape: 40 at width 100, but 25 at width 25.
        const qreal arm = r.width() > kBracketArm ? kBracketArm : r.width();
        const QPointF points[] = {{r.x() + arm, r.y()}, {r.x(), r.y()}, {r.x(), r.y() + r.height()}, {r.x() + arm, r.y() + r.height()}};
        painter->drawPolyline(points, 4);
    } else {
        painter->drawPath(m_path);
    }
    paintSelection(painter);
}

} // namespace KX
