/*
 * Splits a button's mouse events between its menu and its click. Press and Release share the
 * InArrowArea test with Move, which keeps the hover state that Paint turns into a colour. Outside
 * the strip a left press starts the hold timer, and Release stops it. Release must run before
 * Released, which passes on the modifier state stored there.
 */
#include "panels/kxmenuarrow.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

namespace {

const QColor kArrowPen(77, 77, 77);
const QColor kArrowIdle(194, 190, 190);
const QColor kArrowHot(255, 18, 18);
// The arrow's height is its width times 0.707.
constexpr int kHeightPerMille = 707;

} // namespace

KxMenuArrow::KxMenuArrow(QWidget* button, int width, int height, int corner, bool hasMenu, bool emitTrigger)
    : m_button(button)
    , m_width(width)
    , m_height(height)
    , m_arrowLeft(width - corner)
    , m_arrowTop(height - corner)
    , m_hasMenu(hasMenu)
    , m_emitTrigger(emitTrigger)
{
    m_holdTimer.setSingleShot(true);
    QObject::connect(&m_holdTimer, &QTimer::timeout, [this] {
        if (onMenu)
            onMenu(m_popupPoint);
    });
}

bool KxMenuArrow::InArrowArea(const QPoint& position) const
{
    // Only x is tested, so the strip runs the button's full height. With width 100 and corner 16
    // the arrow starts at 84, and x from 80 to 100 counts.
    return m_hasMenu && m_button->isEnabled() && position.x() >= m_arrowLeft - kStripSlack && position.x() <= m_width;
}

bool KxMenuArrow::Press(QMouseEvent* event)
{
    if (InArrowArea(event->pos())) {
        if (onMenu)
            onMenu(event->globalPos());
        event->ignore();
        return true;
    }
    if (event->button() == Qt::LeftButton && !m_holdTimer.isActive()) {
        // Fixed at press time, near the lower left corner, so mouse movement during the hold does
        // not shift the menu.
        m_popupPoint = m_button->mapToGlobal(QPoint(2, m_height - 2));
        m_holdTimer.start(kHoldMs);
    }
    return false;
}

bool KxMenuArrow::Release(QMouseEvent* event)
{
    m_alternate = (event->modifiers() & Qt::ShiftModifier) || event->button() != Qt::LeftButton;
    m_holdTimer.stop();
    if (!InArrowArea(event->pos()))
        return false;
    event->ignore();
    return true;
}

void KxMenuArrow::Released()
{
    if (m_emitTrigger && onTrigger)
        onTrigger(m_alternate);
}

void KxMenuArrow::Move(const QPoint& position)
{
    const bool over = InArrowArea(position);
    // Repaints only when the pointer crosses the strip's border, not on each move.
    if (over == m_overArrow)
        return;
    m_overArrow = over;
    m_button->update();
}

void KxMenuArrow::Leave()
{
    if (!m_overArrow)
        return;
    m_overArrow = false;
    m_button->update();
}

void KxMenuArrow::Paint(QPainter& painter) const
{
    if (!m_hasMenu)
        return;
    painter.save();
    painter.setPen(kArrowPen);
    painter.setBrush(!m_button->isEnabled() || !m_overArrow ? kArrowIdle : kArrowHot);
    painter.translate(m_arrowLeft - kArrowOffset, m_arrowTop - kArrowOffset);
    // Integer division gives a height of 8 * 707 / 1000 = 5, so the tip is at (4, 5).
    const QPoint corners[] = {{0, 0}, {kArrowSize, 0}, {kArrowSize / 2, kArrowSize * kHeightPerMille / 1000}};
    painter.drawPolygon(corners, 3);
    painter.restore();
}
