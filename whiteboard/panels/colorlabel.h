#pragma once

#include <QLabel>
#include <QPixmap>
#include <QPoint>

namespace KX {

// A swatch of the colour picker's grid, or one of its small controls. A draggable swatch paints its
// colour (the palette's Window colour) and can be dragged as application/x-color; the controls paint
// their text or picture.
class ColorLabel : public QLabel
{
    Q_OBJECT

public:
    ColorLabel(QWidget* parent, const QString& toolTip);

    void setDraggable(bool draggable) { m_draggable = draggable; }
    bool isDraggable() const { return m_draggable; }
    void setOverlayPixmap(const QPixmap& pixmap);
    QColor color() const;

signals:
    void clicked(Qt::MouseButton button);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void startColorDrag();

    bool m_draggable = true;
    QPoint m_pressPosition;
    QPixmap m_overlayPixmap;
};

} // namespace KX
