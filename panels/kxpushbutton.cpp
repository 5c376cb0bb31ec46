/*
 * Routes the button's mouse and paint events through its arrow helper and turns the helper's
 * callbacks into signals. A press or release the helper claims never reaches QPushButton; other
 * events get both treatments, in an order that matters for release and paint.
 */
#include "panels/kxpushbutton.h"

#include <QMouseEvent>
#include <QPainter>

KxPushButton::KxPushButton(QWidget* parent, int width, int height, const QIcon& icon, bool hasMenu, bool emitTrigger,
                           const QString& text)
    : QPushButton(icon, text, parent)
    , m_arrow(this, width, height, kArrowCorner, hasMenu, emitTrigger)
{
    setStyleSheet(styleSheet()
                  + QStringLiteral("text-align: left; padding-left: 12px; margin: 0px; padding-top: 0px; "
                                   "padding-bottom: 0px;"));
    setBaseSize(width, height);
    setFixedSize(width, height);
    // Without tracking, move events come only while a mouse button is down, and hovering would not
    // colour the arrow.
    setMouseTracking(true);
    m_arrow.onMenu = [this](const QPoint& position) { emit SignalMenuSelected(this, position); };
    m_arrow.onTrigger = [this](bool alternate) { emit SignalTriggered(alternate); };
}

void KxPushButton::SetHasMenu(bool on)
{
    m_arrow.SetHasMenu(on);
    update();
}

void KxPushButton::SetHighlighted(bool on)
{
    if (m_highlighted == on)
        return;
    m_highlighted = on;
    update();
}

void KxPushButton::mousePressEvent(QMouseEvent* event)
{
    if (!m_arrow.Press(event))
        QPushButton::mousePressEvent(event);
}

void KxPushButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_arrow.Release(event))
        return;
    // The base class goes first, so a click's own signals are out before SignalTriggered.
    QPushButton::mouseReleaseEvent(event);
    m_arrow.Released();
}

void KxPushButton::mouseMoveEvent(QMouseEvent* event)
{
    QPushButton::mouseMoveEvent(event);
    m_arrow.Move(event->pos());
}

void KxPushButton::leaveEvent(QEvent* event)
{
    m_arrow.Leave();
    QPushButton::leaveEvent(event);
}

void KxPushButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    QPainter painter(this);
    m_arrow.Paint(painter);
    if (m_highlighted) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), kHighlightWidth));
        // The pen is two pixels wide and centred on the line; the inset of one keeps the frame
        // inside the widget.
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}
