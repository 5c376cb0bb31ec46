/*
 * Turns mouse moves near the edges of a frameless window into resizes, and passes title, bounds
 * and activation on to the title bar. While no drag runs, moves go to UpdateEdges, which notes the
 * edges within reach. A left press stores the pointer position, and further moves go to ResizeBy,
 * which works from those notes until a release or a leave ends the drag. Size changes are
 * announced through SignalResized.
 */
#include "engine/viewer/customframe.h"

#include "engine/viewer/titlebar.h"

#include <QMouseEvent>
#include <QVBoxLayout>

#include <cstdlib>

namespace KX {

customframe::customframe(int firstSize, int buttonHeight)
    : QFrame(nullptr), m_firstSize(firstSize), m_buttonHeight(buttonHeight)
{
    setFrameShape(QFrame::Panel);
    setWindowFlag(Qt::FramelessWindowHint);
    // Without tracking, moves arrive only while a button is held, and UpdateEdges would not run
    // before a press.
    setAttribute(Qt::WA_MouseTracking);
    m_titleBar = new titlebar(this, firstSize, buttonHeight);
    m_content = new QWidget(this);
    auto* layout = new QVBoxLayout(this);
    // The margin keeps a strip free of child widgets, where the frame itself gets the mouse
    // events.
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(0);
    layout->addWidget(m_titleBar);
    layout->addWidget(m_content);
}

customframe::~customframe() = default;

void customframe::SetBounds(const QRect& bounds)
{
    m_bounds = bounds;
    m_titleBar->SetBounds(bounds);
}

void customframe::SetTitle(const QString& text)
{
    m_titleBar->SetTitle(text);
    setWindowTitle(text);
}

void customframe::SetToolTipText(const QString& text)
{
    m_titleBar->SetToolTipText(text);
}

bool customframe::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        m_titleBar->SetActive(true);
    else if (event->type() == QEvent::WindowDeactivate)
        m_titleBar->SetActive(false);
    return QFrame::event(event);
}

void customframe::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressX = event->pos().x();
    m_pressY = event->pos().y();
    // A press away from the edges starts a drag too, but ResizeBy then finds no near edge and
    // changes nothing.
    m_resizing = true;
    setCursor(Qt::ClosedHandCursor);
}

void customframe::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_resizing = false;
    setCursor(Qt::ArrowCursor);
}

void customframe::leaveEvent(QEvent* event)
{
    if (m_resizing) {
        m_resizing = false;
        setCursor(Qt::ArrowCursor);
    }
    QFrame::leaveEvent(event);
}

void customframe::mouseMoveEvent(QMouseEvent* event)
{
    // The near flags stay fixed during a drag, so the grabbed edge stays the same however far the
    // pointer goes.
    if (m_resizing)
        ResizeBy(event->pos());
    else
        UpdateEdges(event->pos());
}

void customframe::UpdateEdges(const QPoint& pos)
{
    m_nearLeft = std::abs(pos.x()) <= kEdgeZone;
    // At width 800 the last column is 799, so x from 789 on counts as near the right edge.
    m_nearRight = std::abs(pos.x() - (width() - 1)) <= kEdgeZone;
    m_nearTop = std::abs(pos.y()) <= kEdgeZone;
    m_nearBottom = std::abs(pos.y() - (height() - 1)) <= kEdgeZone;
    // Corners come first, because a corner also satisfies the tests for its single sides.
    if ((m_nearTop && m_nearLeft) || (m_nearBottom && m_nearRight))
        setCursor(Qt::SizeFDiagCursor);
    else if ((m_nearBottom && m_nearLeft) || (m_nearTop && m_nearRight))
        setCursor(Qt::SizeBDiagCursor);
    else if (m_nearLeft || m_nearRight)
        setCursor(Qt::SizeHorCursor);
    else if (m_nearTop || m_nearBottom)
        setCursor(Qt::SizeVerCursor);
    else
        setCursor(Qt::ArrowCursor);
}

void customframe::ResizeBy(const QPoint& pos)
{
    const QRect old = geometry();
    int left = old.left(), top = old.top(), right = old.right(), bottom = old.bottom();
    const int dx = pos.x() - m_pressX;
    const int dy = pos.y() - m_pressY;
    if (dx != 0) {
        if (m_nearLeft)
            left += dx;
        else if (m_nearRight)
            right += dx;
    }
    if (dy != 0) {
        if (m_nearTop)
            top += dy;
        else if (m_nearBottom)
            bottom += dy;
    }
    // A default QRect has its right at -1 and its left at 0, so bounds not yet set put no limit on
    // the frame. With bounds up to 1919, a right edge at 1900 dragged by 40 stops at 1919.
    if (m_bounds.right() >= m_bounds.left() && m_bounds.bottom() >= m_bounds.top()) {
        if (left > m_bounds.left())
            right = std::min(right, m_bounds.right());
        else
            left = m_bounds.left();
        if (top > m_bounds.top())
            bottom = std::min(bottom, m_bounds.bottom());
        else
            top = m_bounds.top();
    }
    const QRect wanted(QPoint(left, top), QPoint(right, bottom));
    if (wanted != old)
        setGeometry(wanted);
    // A moved left or top edge moves the frame's own coordinates with the pointer.
    if (!m_nearTop)
        m_pressY = pos.y();
    // On a right-edge drag from 795 to 800 the edge moves by 5, and storing 800 makes a next move
    // to 803 add 3, not 8. On a left-edge drag the frame has moved along, so the stored position
    // still fits.
    if (!m_nearLeft)
        m_pressX = pos.x();
}

void customframe::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    emit SignalResized(event->oldSize(), event->size());
}

} // namespace KX
