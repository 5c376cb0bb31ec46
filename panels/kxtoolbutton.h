#pragma once

#include "panels/kxmenuarrow.h"

#include <QToolButton>

// The tool-button twin of KxPushButton: the same menu arrow in a 10-pixel corner, and pictures of
// its own for the normal and the disabled state.
class KxToolButton : public QToolButton
{
    Q_OBJECT

public:
    static constexpr int kArrowCorner = 10;

    KxToolButton(QWidget* parent, int width, int height, const QPixmap& normal, const QPixmap& disabled, bool hasMenu,
                 bool emitTrigger);

    void SetHasMenu(bool on);
    bool HasMenu() const { return m_arrow.HasMenu(); }

signals:
    void SignalTriggered(bool alternate);
    void SignalMenuSelected(QToolButton* button, const QPoint& position);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    KxMenuArrow m_arrow;
};
