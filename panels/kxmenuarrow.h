#pragma once

#include <QPoint>
#include <QTimer>

#include <functional>

class QMouseEvent;
class QPainter;
class QWidget;

// The menu arrow of the application's side buttons: a strip along the right edge that asks for the
// button's menu instead of clicking it, a left press held for a second that asks for it too, and the
// arrow painted in the button's lower right corner (red while the mouse is over the strip). The
// button's event handlers call it around their base handling; it tells the button through the two
// callbacks.
class KxMenuArrow
{
public:
    static constexpr int kArrowSize = 8;
    static constexpr int kHoldMs = 1000;
    // The strip begins this far left of the arrow.
    static constexpr int kStripSlack = 4;
    static constexpr int kArrowOffset = 3;

    // `corner`: how far the arrow's box stands from the right and the bottom edge.
    KxMenuArrow(QWidget* button, int width, int height, int corner, bool hasMenu, bool emitTrigger);

    // The menu is wanted at this screen position.
    std::function<void(const QPoint&)> onMenu;
    // A click ended; `alternate`: Shift was held, or a button but the left was used.
    std::function<void(bool alternate)> onTrigger;

    bool HasMenu() const { return m_hasMenu; }
    void SetHasMenu(bool on) { m_hasMenu = on; }
    bool IsOverArrow() const { return m_overArrow; }
    bool InArrowArea(const QPoint& position) const;

    // True when the press was on the strip: the button leaves its base handling out.
    bool Press(QMouseEvent* event);
    // True when the release was on the strip: the button leaves its base handling out; otherwise
    // it calls Released() after the base handling.
    bool Release(QMouseEvent* event);
    void Released();
    void Move(const QPoint& position);
    void Leave();
    void Paint(QPainter& painter) const;

private:
    QWidget* m_button;
    int m_width;
    int m_height;
    int m_arrowLeft;
    int m_arrowTop;
    bool m_hasMenu;
    bool m_emitTrigger;
    bool m_overArrow = false;
    bool m_alternate = false;
    QTimer m_holdTimer;
    QPoint m_popupPoint;
};
