#pragma once

#include <QPoint>
#include <QWidget>

namespace KX {

// One of the eight square grips on the screen-capture frame. While the left button is held it
// reports every move with the point where the press began.
class ResizeHandle : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kSide = 8;

    ResizeHandle(int positionIndex, QWidget* dialog);
    int positionIndex() const { return m_positionIndex; }

signals:
    void handleMoved(const QPoint& globalPosition, const QPoint& pressPosition);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int m_positionIndex;
    bool m_pressed = false;
    QPoint m_pressPosition;
};

} // namespace KX
