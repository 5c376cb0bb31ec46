/*
 * Ties a diagram shape to its slide, its connectors and its optional label. Position and scene
 * changes arrive in itemChange(), which passes them to the attached connectors to be routed, shown
 * or hidden. The connector list holds plain pointers kept in step from both sides, so loops that
 * call into connectors walk a copy of it. The remaining methods move pen, brush, placement and
 * label text to and from the map.
 */
#include "whiteboard/items/bpmn/bpmnitem.h"

#include "whiteboard/items/bpmn/connectorshape.h"
#include "whiteboard/items/bpmn/diagramtextitem.h"
#include "whiteboard/items/itemslide.h"

#include <QCoreApplication>
#include <QGraphicsScene>

namespace KX {

BpmnItem::BpmnItem(int id, int style, ItemSlide* scene)
    : DocumentItem(id, style, scene)
{
    setSavedPos(QVariant());
}

BpmnItem::~BpmnItem()
{
    // The connectors may live on (their add commands own them); they must forget this item.
    const QList<ConnectorShape*> attached = m_connectors;
    // Emptied before the calls, so the list holds no connector while endItemGone() runs. That call
    // drops this end first and then leaves the other end's list.
    m_connectors.clear();
    for (ConnectorShape* connector : attached)
        connector->endItemGone(this);
}

void BpmnItem::addToScene(QObject* scene)
{
    // A null scene fails both casts and leaves the item where it is.
    auto* slide = dynamic_cast<ItemSlide*>(scene);
    auto* graphicsScene = qobject_cast<QGraphicsScene*>(scene);
    if (!slide || !graphicsScene || !slide->takesDiagramItems())
        return;
    if (QGraphicsItem::scene() != graphicsScene)
        graphicsScene->addItem(this);
    // An item that already has an id keeps it, so putting it back on a slide does not renumber it.
    if (itemId == -1)
        itemId = slide->nextItemId();
}

void BpmnItem::removeFromScene(QGraphicsScene* scene)
{
    if (scene && QGraphicsItem::scene() == scene)
        scene->removeItem(this);
}

void BpmnItem::removeConnector(ConnectorShape* connector)
{
    m_connectors.removeOne(connector);
}

void BpmnItem::updateConnectors()
{
    // detach() takes the connector out of m_connectors, so looping over the member itself would
    // change the list during the walk.
    const QList<ConnectorShape*> attached = m_connectors;
    for (ConnectorShape* connector : attached) {
        connector->detach();
        if (QGraphicsScene* s = scene())
            connector->removeFromScene(s);
    }
}

void BpmnItem::addConnector(ConnectorShape* connector)
{
    if (connector)
        m_connectors.append(connector);
}

void BpmnItem::routeConnectors()
{
    // On a copy: a connector may detach itself meanwhile.
    const QList<ConnectorShape*> attached = m_connectors;
    for (ConnectorShape* connector : attached)
        connector->updatePosition();
}

QVariant BpmnItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    switch (change) {
    case QGraphicsItem::ItemPositionHasChanged:
        // After the move, so the connectors end where the shape now is.
        routeConnectors();
        break;
    case QGraphicsItem::ItemSceneHasChanged: {
        // A connector shows only while both ends share its scene, so the test is repeated when
        // this end comes or goes.
        const QList<ConnectorShape*> attached = m_connectors;
        for (ConnectorShape* connector : attached)
            connector->endsChanged();
        break;
    }
    default:
        break;
    }
    return DocumentItem::itemChange(change, value);
}

DiagramTextItem* BpmnItem::ensureLabel()
{
    if (!m_label) {
        m_label = new DiagramTextItem(QCoreApplication::translate("KX::Item", "Enter text"), this, nullptr);
        m_label->setFlags(QGraphicsItem::ItemIsFocusable | QGraphicsItem::ItemIsPanel);
        m_label->setTextInteractionFlags(Qt::TextEditorInteraction);
        // Focus given to the shape lands in the label, so typing edits the text.
        setFocusProxy(m_label);
    }
    return m_label;
}

void BpmnItem::writeKeys(QVariantMap* map, bool withBrush) const
{
    map->insert(QStringLiteral("type"), itemType());
    writeCommonKeys(map, withBrush, true);
}

void BpmnItem::readPenAndBrush(const QVariantMap& map)
{
    // Width and colour travel; caps and joins stay the round ones every diagram item is drawn with,
    // so an item read back paints as the one written.
    const QPen carried = penFromMap(map);
    QPen pen = QAbstractGraphicsShapeItem::pen();
    pen.setWidth(carried.width());
    pen.setColor(carried.color());
    QAbstractGraphicsShapeItem::setPen(pen);
    QAbstractGraphicsShapeItem::setBrush(brushFromMap(map));
}

void BpmnItem::readPlacement(const QVariantMap& map)
{
    // The map has to hold all four keys: a missing one reads as zero, and zero opacity makes the
    // item invisible.
    QGraphicsItem::setOpacity(map.value(QStringLiteral("o")).toReal());
    setPos(map.value(QStringLiteral("p")).toPointF());
    setRotation(map.value(QStringLiteral("ro")).toReal());
    QGraphicsItem::setZValue(map.value(QStringLiteral("z")).toReal());
}

void BpmnItem::writeLabelText(QVariantMap* map) const
{
    if (m_label)
        map->insert(QStringLiteral("lt"), m_label->toPlainText());
}

void BpmnItem::readLabelText(const QVariantMap& map)
{
    // The text goes only into a label that exists, so this has to run after the outline has been
    // rebuilt.
    const QVariant text = map.value(QStringLiteral("lt"));
    if (m_label && text.userType() == QMetaType::QString)
        m_label->setPlainText(text.toString());
}

} // namespace KX
