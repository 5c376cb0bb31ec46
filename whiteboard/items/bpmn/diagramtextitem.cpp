/*
 * Puts a label into a scene and turns on its text editor at the first double click.
 */
#include "whiteboard/items/bpmn/diagramtextitem.h"

#include <QGraphicsScene>

namespace KX {

DiagramTextItem::DiagramTextItem(const QString& text, QGraphicsItem* parent, QGraphicsScene* scene)
    : QGraphicsTextItem(text, parent)
{
    // A child item joins its parent's scene by itself, so only a parentless label is added here.
    if (scene && !parent)
        scene->addItem(this);
    setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsFocusable);
    setTextInteractionFlags(Qt::NoTextInteraction);
}

void DiagramTextItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    if (textInteractionFlags() == Qt::NoTextInteraction)
        setTextInteractionFlags(Qt::TextEditorInteraction);
    // Runs after the switch, so this same double click already reaches an editable item.
    QGraphicsTextItem::mouseDoubleClickEvent(event);
}

} // namespace KX
