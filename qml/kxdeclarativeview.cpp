#include "qml/kxdeclarativeview.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

namespace KX {

namespace {

// The desktop: the available area of any screen, edges included.
bool onDesktop(const QPoint& pos)
{
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen->availableGeometry().contains(pos))
            return true;
    }
    return false;
}

} // namespace

KxDeclarativeView::KxDeclarativeView(QWidget* parent)
    : QQuickWidget(parent)
{
    setWindowFlag(Qt::Window);
    hide();
}

void KxDeclarativeView::showDraggable(bool draggable)
{
    m_draggable = draggable;
    show();
}

void KxDeclarativeView::setVisible(bool visible)
{
    // Without the customise hint the window manager picks the buttons itself. The flags change
    // while the window is hidden, where re-creating the native window costs nothing.
    if (visible && !keepZoom && isWindow() && !isVisible()) {
        constexpr Qt::WindowFlags kNoZoom = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
        const Qt::WindowFlags flags = (windowFlags() | kNoZoom) & ~Qt::WindowMaximizeButtonHint;
        if (flags != windowFlags())
            setWindowFlags(flags);
    }
    QQuickWidget::setVisible(visible);
}

void KxDeclarativeView::moveSelf(const QPoint& to)
{
    const bool was = m_selfMove;
    m_selfMove = true;
    move(to);
    m_selfMove = was;
}

void KxDeclarativeView::attachToView(KxDeclarativeView* anchor, bool place, bool matchWidth, bool below)
{
    if (m_anchor)
        disconnect(m_anchor, &KxDeclarativeView::SignalMoved, this, &KxDeclarativeView::SlotDockWidgetMoved);
    m_anchor = anchor;
    if (!anchor) {
        m_above = m_below = false;
        return;
    }
    connect(anchor, &KxDeclarativeView::SignalMoved, this, &KxDeclarativeView::SlotDockWidgetMoved);
    if (place) {
        m_below = below;
        m_above = !below;
        placeAtAnchor();
    }
    if (matchWidth)
        resize(anchor->width(), height());
}

void KxDeclarativeView::placeAtAnchor()
{
    if (m_above)
        moveSelf(QPoint(m_anchor->x(), m_anchor->y() - frameGeometry().height()));
    else if (m_below)
        moveSelf(QPoint(m_anchor->x(), m_anchor->y() + m_anchor->frameGeometry().height()));
}

void KxDeclarativeView::SlotDockWidgetMoved(QMoveEvent*)
{
    if (!m_anchor || m_selfMove)
        return;
    placeAtAnchor();
}

void KxDeclarativeView::mousePressEvent(QMouseEvent* event)
{
    if (m_draggable)
        m_pressPoint = event->pos();
    QQuickWidget::mousePressEvent(event);
}

void KxDeclarativeView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_draggable || event->buttons() == Qt::NoButton) {
        QQuickWidget::mouseMoveEvent(event);
        return;
    }
    const QPoint d = event->pos() - m_pressPoint;
    if (qAbs(d.x()) > kDragThreshold || qAbs(d.y()) > kDragThreshold)
        moveSelf(pos() + d);
}

void KxDeclarativeView::moveEvent(QMoveEvent* event)
{
    if (isWindow() && !onDesktop(event->pos())) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QPoint origin = screen ? screen->availableGeometry().topLeft() : QPoint();
        moveSelf(origin + QPoint(0, height()));
    }
    QQuickWidget::moveEvent(event);
    emit SignalMoved(event);
}

void KxDeclarativeView::resizeEvent(QResizeEvent* event)
{
    QQuickWidget::resizeEvent(event);
    emit SignalResized();
}

void KxDeclarativeView::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    emit SignalClosed();
}

} // namespace KX
