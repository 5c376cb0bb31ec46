/*
 * Pushes the area's cursor on the application's override stack when the pointer enters, and pops
 * it on leaving, hiding, losing the window or destruction. m_pushed ties each pop to a push. Set
 * the shape or picture before the hot spot, as both replace the whole cursor.
 */
#include "qml/kxcursorarea.h"

#include <QGuiApplication>
#include <QPixmap>

namespace KX {

KxCursorArea::KxCursorArea(QQuickItem* parent)
    : QQuickItem(parent)
{
    setAcceptHoverEvents(true);
}

KxCursorArea::~KxCursorArea()
{
    restoreOverrideCursor();
}

void KxCursorArea::setShape(Qt::CursorShape shape)
{
    m_shape = shape;
    m_cursor = QCursor(shape);
}

void KxCursorArea::setImageShape(const QString& path)
{
    QPixmap picture(path);
    // A path that does not load is tried as a resource, its first character replaced by a colon:
    // "/images/x.png" becomes ":images/x.png".
    if (picture.isNull() && !path.isEmpty())
        picture.load(QLatin1Char(':') + path.mid(1));
    if (picture.isNull())
        return;
    m_imageShape = path;
    // -1 puts the hot spot at the picture's centre, (16, 16) for 32 by 32.
    m_cursor = QCursor(picture, -1, -1);
}

void KxCursorArea::setHotX(int x)
{
    if (m_cursor.shape() == Qt::BitmapCursor)
        m_cursor = QCursor(m_cursor.pixmap(), x, m_cursor.hotSpot().y());
}

void KxCursorArea::setHotY(int y)
{
    if (m_cursor.shape() == Qt::BitmapCursor)
        m_cursor = QCursor(m_cursor.pixmap(), m_cursor.hotSpot().x(), y);
}

bool KxCursorArea::showsOurs(const QCursor& shown) const
{
    // Picture cursors all share one shape value, so the pixmaps' cache keys tell them apart.
    if (m_cursor.shape() == Qt::BitmapCursor)
        return shown.shape() == Qt::BitmapCursor && shown.pixmap().cacheKey() == m_cursor.pixmap().cacheKey();
    return shown.shape() == m_cursor.shape();
}

void KxCursorArea::hoverEnterEvent(QHoverEvent* event)
{
    const QCursor* shown = QGuiApplication::overrideCursor();
    // When the same cursor already shows, nothing is pushed, and leaving then pops nothing.
    if (!m_pushed && !(shown && showsOurs(*shown))) {
        QGuiApplication::setOverrideCursor(m_cursor);
        m_pushed = true;
    }
    QQuickItem::hoverEnterEvent(event);
}

void KxCursorArea::hoverLeaveEvent(QHoverEvent* event)
{
    restoreOverrideCursor();
    QQuickItem::hoverLeaveEvent(event);
}

void KxCursorArea::itemChange(ItemChange change, const ItemChangeData& value)
{
    if ((change == ItemVisibleHasChanged && !value.boolValue) || (change == ItemSceneChange && !value.window))
        restoreOverrideCursor();
    QQuickItem::itemChange(change, value);
}

void KxCursorArea::restoreOverrideCursor()
{
    if (!m_pushed)
        return;
    m_pushed = false;
    QGuiApplication::restoreOverrideCursor();
}

} // namespace KX
