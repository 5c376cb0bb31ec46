#pragma once

#include <QFrame>
#include <QRect>

namespace KX {

class titlebar;

// The viewer's own window: frameless, resizable by its edges, with a title bar of its own above
// an empty content widget that the owner fills.
class customframe : public QFrame
{
    Q_OBJECT
public:
    // Pixels from an edge within which the pointer resizes (twice the layout margin).
    static constexpr int kMargin = 5;
    static constexpr int kEdgeZone = 2 * kMargin;

    customframe(int firstSize, int buttonHeight);
    ~customframe() override;

    titlebar* titleBar() const { return m_titleBar; }
    QWidget* contentWidget() const { return m_content; }
    QRect Bounds() const { return m_bounds; }

    void SetBounds(const QRect& bounds);
    void SetTitle(const QString& text);
    void SetToolTipText(const QString& text);

signals:
    void SignalResized(QSize oldSize, QSize newSize);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateEdges(const QPoint& pos);
    void ResizeBy(const QPoint& pos);

    int m_firstSize;
    int m_buttonHeight;
    QRect m_bounds;
    titlebar* m_titleBar = nullptr;
    QWidget* m_content = nullptr;
    int m_pressX = 0;
    int m_pressY = 0;
    bool m_resizing = false;
    bool m_nearTop = false;
    bool m_nearLeft = false;
    bool m_nearRight = false;
    bool m_nearBottom = false;
};

} // namespace KX
