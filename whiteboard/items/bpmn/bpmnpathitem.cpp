/*
 * Holds the shared outline of path-built shapes and carries it through copies and maps. A
 * subclass's setRect() hands in the path with its source rectangle; bounds, selection and
 * connector crossings are then derived from that path. A map can hold both forms, and fromMap()
 * prefers the rectangle.
 */
#include "whiteboard/items/bpmn/bpmnpathitem.h"

#include <QTransform>

namespace KX {

BpmnPathItem::BpmnPathItem(int id, int style, ItemSlide* scene)
    : BpmnItem(id, style, scene)
{
}

void BpmnPathItem::setOutline(const QPainterPath& path, const QRectF& builtFrom)
{
    m_path = path;
    m_builtFrom = builtFrom;
    m_hasBuiltFrom = true;
}

void BpmnPathItem::copyShapeTo(BpmnPathItem* copy) const
{
    copy->setBrush(brush());
    copy->setPen(pen());
    copy->prepareGeometryChange();
    // The finished path is copied instead of rebuilt through setRect(), so an outline read from
    // points survives as well.
    copy->m_path = m_path;
    copy->m_builtFrom = m_builtFrom;
    copy->m_hasBuiltFrom = m_hasBuiltFrom;
    copy->setPos(pos());
    copy->setRotation(rotation());
    copy->setOpacity(opacity());
    copy->setZValue(zValue());
    copy->setItemStyle(itemStyle());
}

QVariantMap BpmnPathItem::toMap() const
{
    QVariantMap map;
    writeKeys(&map, true);
    // "ph" (and "phn") for readers that know only the outline points; "r" lets ours rebuild it.
    writePathPoints(m_path, &map);
    if (m_hasBuiltFrom)
        map.insert(QStringLiteral("r"), m_builtFrom);
    writeLabelText(&map);
    return map;
}

void BpmnPathItem::fromMap(const QVariantMap& map)
{
    readPenAndBrush(map);
    // The style first: the outline an artefact builds depends on it.
    setItemStyle(map.value(QStringLiteral("st")).toInt());
    const QVariant built = map.value(QStringLiteral("r"));
    if (built.userType() == QMetaType::QRectF) {
        setRect(built.toRectF());
    } else {
        prepareGeometryChange();
        m_path = readPathPoints(map);
        // With no source rectangle known, a later toMap() leaves out "r" and sends the points
        // alone.
        m_hasBuiltFrom = false;
    }
    readPlacement(map);
    readLabelText(map);
}

QRectF BpmnPathItem::selectionRect() const { return grown(rect(), pen().widthF() / 2); }
// Curves become short straight edges, which the connectors test one by one for crossings.
QPolygonF BpmnPathItem::outlinePolygon() const { return m_path.toFillPolygon(QTransform()); }
QRectF BpmnPathItem::boundingRect() const { return grown(rect(), pen().widthF()); }

} // namespace KX
