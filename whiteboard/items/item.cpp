/*
 * Gives items their default behaviour: connector calls do nothing, and the rotate handle is placed
 * from selectionRect().
 */
#include "whiteboard/items/item.h"

#include <QGraphicsItem>

namespace KX {

namespace {
constexpr qreal kRotateHandleLift = 20.0;
} // namespace

Item::~Item() = default;

void Item::removeConnector(ConnectorShape*) {}
void Item::updateConnectors() {}
void Item::addConnector(ConnectorShape*) {}

QRectF Item::rotateHandleRect() const
{
    // Centred above the selection: for (0, 0, 100, 50) the handle's corner is (46.25, -20).
    const QRectF s = selectionRect();
    return QRectF(s.x() + s.width() / 2 - kHandleSide / 2, s.y() - kRotateHandleLift, kHandleSide, kHandleSide);
}

Item* Item::fromGraphicsItem(QGraphicsItem* graphics)
{
    return dynamic_cast<Item*>(graphics);
}

} // namespace KX
