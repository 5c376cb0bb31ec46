#pragma once

#include <QGraphicsTextItem>

namespace KX {

// The text label inside a diagram shape: starts read-only and becomes editable on a double click.
class DiagramTextItem : public QGraphicsTextItem
{
    Q_OBJECT

public:
    DiagramTextItem(const QString& text, QGraphicsItem* parent, QGraphicsScene* scene);

protected:
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
};

} // namespace KX
