/*
 * Draws a small grip and turns a left-button drag into handleMoved signals; it does not move
 * itself but leaves that to the receiver.
 */
#include "whiteboard/window/resizehandle.h"

#include <QMouseEvent>
#include <QPainter>

namespace KX {

ResizeHandle::ResizeHandle(int positionIndex, QWidget* dialog)
    : QWidget(dialog, Qt::FramelessWindowHint), m_positionIndex(positionIndex)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setMouseTracking(true);
    setGeometry(0, 0, kSide, kSide);
}

void ResizeHandle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    // The one-pixel outline reaches one pixel past the given size: at side 8, a 6 by 6 rectangle
    // covers pixels 0 to 6 and leaves the last row and column transparent.
    painter.drawRect(0, 0, width() - 2, height() - 2);
}

void ResizeHandle::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = true;
    m_pressPosition = event->pos();
}

void ResizeHandle::mouseMoveEvent(QMouseEvent* event)
{
    if (m_pressed)
        emit handleMoved(mapToGlobal(event->pos()), m_pressPosition);
}

void ResizeHandle::mouseReleaseEvent(QMouseEvent*)
{
    m_pressed = false;
    m_pressPosition = QPoint();
}

} // namespace KX
