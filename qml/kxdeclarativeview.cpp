#include "qml/kxdeclarativeview.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace KX {

namespace {

// How long a window placed before it maps waits for the window manager's frame.
constexpr int kFrameWaitStepMs = 25;
constexpr int kFrameWaitTries = 40;

// The desktop: the available area of any screen, edges included.
bool onDesktop(const QPoint& pos)
{
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen->availableGeometry().contains(pos))
            return true;
    }
    return false;
}

// The nearer of `current` and the move that brings `edge` to `target`, when that is within `distance`.
int nearerSnap(int edge, int target, int distance, int current)
{
    const int offset = target - edge;
    return qAbs(offset) <= distance && qAbs(offset) < qAbs(current) ? offset : current;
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
    // Placed before it first maps, a window has its inside put at the place: its frame is not
    // known then. The place is the frame's (x() and y() tell it so), so once the window manager
    // has framed the window the frame goes there.
    const bool framePlaced = visible && isWindow() && !isVisible() && testAttribute(Qt::WA_Moved);
    const QPoint place = pos();
    // Without the customise hint the window manager picks the buttons itself. The flags change
    // while the window is hidden, where re-creating the native window costs nothing.
    if (visible && !keepZoom && isWindow() && !isVisible()) {
        constexpr Qt::WindowFlags kNoZoom = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
        const Qt::WindowFlags flags = (windowFlags() | kNoZoom) & ~Qt::WindowMaximizeButtonHint;
        if (flags != windowFlags())
            setWindowFlags(flags);
    }
    if (visible && isWindow() && !isVisible())
        takeOwner();
    QQuickWidget::setVisible(visible);
    // A size taken while hidden (a language switch widened the bar) left the scene at the size it
    // had before, drawn into the corner of the larger window: the scene takes the size it shows at.
    if (visible && m_resizedHidden) {
        m_resizedHidden = false;
        QResizeEvent resized(size(), size());
        QCoreApplication::sendEvent(this, &resized);
    }
    if (framePlaced)
        putFrameAt(place, kFrameWaitTries);
}

void KxDeclarativeView::stayAbove(QWidget* owner)
{
    if (owner == m_owner)
        return;
    if (m_owner)
        m_owner->removeEventFilter(this);
    m_owner = owner;
    m_ownerSet = m_ownerSet || owner;
    m_mappedOverOwner = false;
    if (owner) {
        owner->installEventFilter(this);
        mapAgainOverOwner();
    }
}

void KxDeclarativeView::takeOwner()
{
    if (!m_ownerSet)
        return;
    winId();
    QWindow* window = windowHandle();
    if (!window)
        return;
    QWidget* owner = m_owner && m_owner->isVisible() ? m_owner.data() : nullptr;
    if (owner)
        owner->winId();
    // Without an owner of its own, a panel belongs to the window it was given to again.
    QWidget* parent = parentWidget() ? parentWidget()->window() : nullptr;
    window->setTransientParent(owner ? owner->windowHandle() : parent ? parent->windowHandle() : nullptr);
    m_mappedOverOwner = owner != nullptr;
    // Without an owner the window is its own again.
    m_ownerSet = m_owner != nullptr;
}

void KxDeclarativeView::mapAgainOverOwner()
{
    if (!isVisible() || !m_owner || !m_owner->isVisible() || m_mappedOverOwner)
        return;
    // Unmapped and mapped again, so the window manager reads whom it belongs to.
    const bool draggable = m_draggable;
    hide();
    showDraggable(draggable);
}

bool KxDeclarativeView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_owner) {
        if (event->type() == QEvent::Hide) {
            m_mappedOverOwner = false;
        } else if (event->type() == QEvent::Show) {
            // After the owner's own map request, which its show event comes before.
            QTimer::singleShot(0, this, &KxDeclarativeView::mapAgainOverOwner);
        }
    }
    return QQuickWidget::eventFilter(watched, event);
}

void KxDeclarativeView::putFrameAt(const QPoint& place, int triesLeft)
{
    QTimer::singleShot(kFrameWaitStepMs, this, [this, place, triesLeft] {
        if (!isVisible())
            return;
        // No frame yet (or none at all, without a window manager): wait a while for it.
        if (frameGeometry().topLeft() == geometry().topLeft()) {
            if (triesLeft > 0)
                putFrameAt(place, triesLeft - 1);
            return;
        }
        // Only the inside standing at the place is mended: a window moved since stays.
        if (geometry().topLeft() == place && pos() != place)
            move(place);
    });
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

void KxDeclarativeView::setDockTargets(const QList<QWidget*>& targets)
{
    m_dockTargets.clear();
    for (QWidget* target : targets) {
        if (target && target != this)
            m_dockTargets << target;
    }
}

QList<QWidget*> KxDeclarativeView::dockTargets() const
{
    QList<QWidget*> targets;
    for (const QPointer<QWidget>& target : m_dockTargets) {
        if (target)
            targets << target;
    }
    return targets;
}

QRect KxDeclarativeView::snapFrame(const QRect& frame, const QList<QRect>& targets, int distance)
{
    // Further than any snap: no snap on that axis yet.
    const int none = distance + 1;
    int dx = none;
    int dy = none;
    for (const QRect& target : targets) {
        const bool besideVertically = frame.top() <= target.bottom() + distance && frame.bottom() >= target.top() - distance;
        const bool besideHorizontally = frame.left() <= target.right() + distance && frame.right() >= target.left() - distance;
        if (besideVertically) {
            dx = nearerSnap(frame.left(), target.right() + 1, distance, dx);
            dx = nearerSnap(frame.right() + 1, target.left(), distance, dx);
        }
        if (besideHorizontally) {
            dy = nearerSnap(frame.top(), target.bottom() + 1, distance, dy);
            dy = nearerSnap(frame.bottom() + 1, target.top(), distance, dy);
        }
    }
    return frame.translated(dx == none ? 0 : dx, dy == none ? 0 : dy);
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
    if (qAbs(d.x()) <= kDragThreshold && qAbs(d.y()) <= kDragThreshold)
        return;
    QList<QRect> targets;
    for (QWidget* target : dockTargets()) {
        if (target->isVisible())
            targets << target->frameGeometry();
    }
    const QRect frame = frameGeometry().translated(d);
    moveSelf(pos() + d + (snapFrame(frame, targets, kSnapDistancePx).topLeft() - frame.topLeft()));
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
    if (!isVisible())
        m_resizedHidden = true;
    QQuickWidget::resizeEvent(event);
    emit SignalResized();
}

void KxDeclarativeView::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    emit SignalClosed();
}

} // namespace KX
