#pragma once

#include "whiteboard/items/documentitem.h"

namespace KX {

class ConnectorShape;
class DiagramTextItem;

// Base of the diagram shapes and their connectors: a shape item (saved position, style, moving
// selection outline) that goes only onto diagram slides and keeps the connectors attached to it,
// so that flows follow the shape when it moves. Neither side outlives the other unnoticed: an item
// that goes away tells its connectors, a connector that goes away leaves its ends' lists.
class BpmnItem : public DocumentItem
{
    Q_OBJECT

public:
    BpmnItem(int id, int style, ItemSlide* scene);
    ~BpmnItem() override;

    QString typeName() const override { return QStringLiteral("BpmnItem"); }
    // Only a diagram slide takes these items; any other scene leaves the item alone.
    void addToScene(QObject* scene) override;
    void removeFromScene(QGraphicsScene* scene) override;
    void removeConnector(ConnectorShape* connector) override;
    // Detaches every attached connector from both its ends and takes it off the slide. The
    // connectors are not deleted: their add commands own them.
    void updateConnectors() override;
    void addConnector(ConnectorShape* connector) override;

    const QList<ConnectorShape*>& connectors() const { return m_connectors; }
    // The editable label of activities and artefacts; null for the other kinds and until the shape
    // is larger than 10 by 10.
    DiagramTextItem* label() const { return m_label; }

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

    // The label, made on first use with its starting text.
    DiagramTextItem* ensureLabel();
    // Re-routes every attached connector, in the order they were attached.
    void routeConnectors();
    void writeKeys(QVariantMap* map, bool withBrush) const;
    void readPenAndBrush(const QVariantMap& map);
    void readPlacement(const QVariantMap& map);
    // The label's text travels as plain text only, so nothing a peer sends is taken as markup.
    void writeLabelText(QVariantMap* map) const;
    void readLabelText(const QVariantMap& map);

private:
    QList<ConnectorShape*> m_connectors;
    DiagramTextItem* m_label = nullptr;
};

} // namespace KX
