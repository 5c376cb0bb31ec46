#pragma once

#include <QPixmap>
#include <QPoint>
#include <QPushButton>
#include <QWidget>

namespace KX {

// One of the eight handles around the selected entry of the region overlay. It reports where the
// pointer drags it; the overlay moves the entry's edges.
class ResizeRHandle : public QWidget
{
    Q_OBJECT
public:
    enum Kind { kTopLeft = 0, kTop, kTopRight, kLeft, kBottomRight, kBottom, kBottomLeft, kRight };

    ResizeRHandle(int kind, int width, int height, QWidget* parent);

    int kind() const { return m_kind; }
    void setPixmap(const QPixmap& pixmap) { m_image = pixmap; }
    // The picture's name, so a test can tell which arrow shows.
    QString pixmapName() const { return m_imageName; }
    void setPixmapName(const QString& name);

signals:
    void handleMoved(QPoint globalPos, QPoint grab);
    void mouseHovered();
    // The drag by this handle ended.
    void released();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int m_kind;
    bool m_pressed = false;
    QPoint m_grab;
    QPixmap m_image;
    QString m_imageName;
};

// The region overlay's delete button; it tells every move over it so the overlay's cursor
// decorations follow the pointer there too.
class KxHoveringNotifyPushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit KxHoveringNotifyPushButton(QWidget* parent);

signals:
    void mouseHover();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};

} // namespace KX
