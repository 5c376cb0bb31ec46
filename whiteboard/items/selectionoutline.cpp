/*
 * Animates the dashed frame of a selected item with a timer that belongs to the item. Selecting
 * starts the timer, each tick switches the dash offset and repaints the frame, and deselecting
 * stops it; a timer id of -1 means none is running.
 */
#include "whiteboard/items/selectionoutline.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QObject>
#include <QPainter>
#include <QTimerEvent>

namespace KX {

void SelectionOutline::selectionChanged(QObject* timerOwner, bool selected)
{
    if (selected) {
        // Stops a running timer first, since its id is about to be overwritten and could then no
        // longer be killed.
        if (m_timerId >= 0)
            timerOwner->killTimer(m_timerId);
        m_timerId = timerOwner->startTimer(kTickMs);
    } else if (m_timerId != -1) {
        timerOwner->killTimer(m_timerId);
        m_timerId = -1;
    }
}

void SelectionOutline::tick(QObject* timerOwner, QGraphicsItem* item, QTimerEvent* event, const QRectF& outline)
{
    if (QGraphicsScene* scene = item->scene()) {
        const int selected = scene->selectedItems().size();
        if (selected > kMaxAnimated && item->isSelected() && m_timerId != -1) {
            timerOwner->killTimer(event->timerId());
            m_timerId = -1;
        } else if (selected <= kMaxAnimated && item->isSelected() && m_timerId == -1) {
            m_timerId = timerOwner->startTimer(kTickMs);
        }
    }
    // With a pattern of 4 on and 4 off, an offset of 4 swaps dashes and gaps, so alternating 0 and
    // 4 looks like movement.
    if (!m_dashToggle) {
        m_dashToggle = true;
        m_dashOffset = 0;
    } else {
        m_dashToggle = false;
        m_dashOffset = 4;
    }
    item->update(outline);
}

void SelectionOutline::paint(QPainter* painter, const QRectF& outline) const
{
    // Full opacity keeps the frame visible on a faded item.
    painter->setOpacity(1.0);
    QPen pen(QBrush(Qt::black, Qt::SolidPattern), 1.0, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setDashOffset(m_dashOffset);
    pen.setDashPattern(m_dashPattern);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRects(&outline, 1);
}

} // namespace KX
