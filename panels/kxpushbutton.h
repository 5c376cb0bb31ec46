#pragma once

#include "panels/kxmenuarrow.h"

#include <QPushButton>

// The main window's side buttons: a fixed-size push button with an optional menu arrow (see
// KxMenuArrow) and an optional trigger signal that tells an alternate click (Shift held, or a
// button but the left) from a plain one.
class KxPushButton : public QPushButton
{
    Q_OBJECT

public:
    static constexpr int kArrowCorner = 16;
    static constexpr int kHighlightWidth = 2;

    KxPushButton(QWidget* parent, int width, int height, const QIcon& icon, bool hasMenu, bool emitTrigger,
                 const QString& text);

    void SetHasMenu(bool on);
    bool HasMenu() const { return m_arrow.HasMenu(); }
    bool IsOverArrow() const { return m_arrow.IsOverArrow(); }
    // A highlighted button draws a frame in the highlight colour (the mute button of a moderator
    // whose voice the others hear).
    void SetHighlighted(bool on);
    bool IsHighlighted() const { return m_highlighted; }

signals:
    void SignalTriggered(bool alternate);
    // The caller opens the button's menu at this screen position.
    void SignalMenuSelected(QPushButton* button, const QPoint& position);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    KxMenuArrow m_arrow;
    bool m_highlighted = false;
};
