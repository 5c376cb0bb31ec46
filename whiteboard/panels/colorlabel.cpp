/*
 * Paints one small cell and turns the mouse input on it into clicks and colour drags. A left press
 * stores its position, moves measure the distance from there, and once that passes Qt's drag
 * threshold a copy drag carrying the cell's colour starts. A release over the cell reports a click
 * with its button. No field holds the colour: it is read from the palette each time it is needed.
 */
#include "whiteboard/panels/colorlabel.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

namespace KX {

namespace {
constexpr int kSwatchSide = 18;
const QSize kDragPixmapSize(30, 25);
const QPoint kDragHotSpot(-10, -10);
} // namespace

ColorLabel::ColorLabel(QWidget* parent, const QString& toolTip)
    : QLabel(parent)
{
    setToolTip(toolTip);
    setAutoFillBackground(true);
    setCursor(Qt::PointingHandCursor);
    setAlignment(Qt::AlignCenter);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setFixedSize(kSwatchSide, kSwatchSide);
    setFrameShape(QFrame::NoFrame);
}

void ColorLabel::setOverlayPixmap(const QPixmap& pixmap)
{
    // Kept apart from QLabel's own pixmap, which setText() would discard, so a cell can show a
    // picture and a digit together.
    m_overlayPixmap = pixmap;
    update();
}

QColor ColorLabel::color() const
{
    // A style sheet's background reaches the palette only once the label is polished.
    const_cast<ColorLabel*>(this)->ensurePolished();
    return palette().color(QPalette::Window);
}

void ColorLabel::mousePressEvent(QMouseEvent* event)
{
    if (m_draggable && (event->buttons() & Qt::LeftButton))
        m_pressPosition = event->pos();
}

void ColorLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_draggable || !(event->buttons() & Qt::LeftButton))
        return;
    // With a threshold of 10, a move by (6, 5) counts 11 and starts the drag; (5, 5) counts 10 and
    // does not.
    if ((event->pos() - m_pressPosition).manhattanLength() > QApplication::startDragDistance())
        startColorDrag();
}

void ColorLabel::startColorDrag()
{
    const QColor swatch = color();
    auto* mime = new QMimeData;
    mime->setColorData(swatch);
    QPixmap picture(kDragPixmapSize);
    picture.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixmap is handed on. The 29 by 24 rectangle
        // keeps the 1-pixel outline inside the 30 by 25 picture.
        QPainter painter(&picture);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(swatch);
        painter.drawRect(QRect(QPoint(0, 0), kDragPixmapSize - QSize(1, 1)));
    }
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(picture);
    drag->setHotSpot(kDragHotSpot);
    drag->exec(Qt::CopyAction);
}

void ColorLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (rect().contains(event->pos()))
        emit clicked(event->button());
    m_pressPosition = QPoint(0, 0);
}

void ColorLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A 1-pixel pen covers one pixel more than the size given: in an 18-pixel cell the outer frame
    // takes pixels 0 to 17 and the inner one 1 to 16.
    const QRect inner(1, 1, width() - 3, height() - 3);
    const QRect outer(0, 0, width() - 1, height() - 1);
    // A text set empty still counts: it keeps the frame of a control that shows no digit just now.
    const bool hasText = !text().isNull();
    if (m_draggable) {
        painter.fillRect(rect(), color());
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(inner);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(outer);
    } else if (hasText && !m_overlayPixmap.isNull()) {
        painter.drawPixmap(rect().center() - m_overlayPixmap.rect().center(), m_overlayPixmap);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(outer);
    } else if (hasText) {
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(inner);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(outer);
    } else if (!m_overlayPixmap.isNull()) {
        painter.drawPixmap(rect().center() - m_overlayPixmap.rect().center(), m_overlayPixmap);
        return;
    } else {
        return;
    }
    if (hasText) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
}

} // namespace KX
