#include "panels/kxtoolbutton.h"

#include <QMouseEvent>
#include <QPainter>

KxToolButton::KxToolButton(QWidget* parent, int width, int height, const QPixmap& normal, const QPixmap& disabled,
                           bool hasMenu, bool emitTrigger)
    : QToolButton(parent)
    , m_arrow(this, width, height, kArrowCorner, hasMenu, emitTrigger)
{
    QIcon icon(normal);
    if (!disabled.isNull())
        icon.addPixmap(disabled, QIcon::Disabled);
    setIcon(icon);
    setBaseSize(width, height);
    setFixedSize(width, height);
    setMouseTracking(true);
    m_arrow.onMenu = [this](const QPoint& position) { emit SignalMenuSelected(this, position); };
    m_arrow.onTrigger = [this](bool alternate) { emit SignalTriggered(alternate); };
}

void KxToolButton::SetHasMenu(bool on)
{
    m_arrow.SetHasMenu(on);
    update();
}

void KxToolButton::mousePressEvent(QMouseEvent* event)
{
    if (!m_arrow.Press(event))
        QToolButton::mousePressEvent(event);
}

void KxToolButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_arrow.Release(event))
        return;
    QToolButton::mouseReleaseEvent(event);
    m_arrow.Released();
}

void KxToolButton::mouseMoveEvent(QMouseEvent* event)
{
    QToolButton::mouseMoveEvent(event);
    m_arrow.Move(event->pos());
}

void KxToolButton::leaveEvent(QEvent* event)
{
    m_arrow.Leave();
    QToolButton::leaveEvent(event);
}

void KxToolButton::paintEvent(QPaintEvent* event)
{
    QToolButton::paintEvent(event);
    QPainter painter(this);
    m_arrow.Paint(painter);
}
