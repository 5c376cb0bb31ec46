#include "voip/ui/deviceicon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>

namespace DeviceIcon {

namespace {

// Drawn on a 24 × 24 grid and scaled to the size asked for.
constexpr qreal kGrid = 24.0;

class DrawnEngine : public QIconEngine
{
public:
    explicit DrawnEngine(Kind kind) : m_kind(kind) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        const QPalette palette = QApplication::palette();
        const QColor ink = palette.color(mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active,
                                         QPalette::ButtonText);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / kGrid, rect.height() / kGrid);
        QPen pen(ink, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter->setPen(pen);
        if (m_kind == Kind::Speaker)
            DrawSpeaker(painter, ink);
        else
            DrawMicrophone(painter, ink);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap image(size);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return image;
    }

    QIconEngine* clone() const override { return new DrawnEngine(m_kind); }

private:
    static void DrawSpeaker(QPainter* p, const QColor& ink)
    {
        QPainterPath cone;
        cone.moveTo(3, 9);
        cone.lineTo(7, 9);
        cone.lineTo(12, 4.5);
        cone.lineTo(12, 19.5);
        cone.lineTo(7, 15);
        cone.lineTo(3, 15);
        cone.closeSubpath();
        p->setBrush(ink);
        p->drawPath(cone);
        p->setBrush(Qt::NoBrush);
        p->drawArc(QRectF(10, 8, 6, 8), -50 * 16, 100 * 16);
        p->drawArc(QRectF(9, 5, 10, 14), -55 * 16, 110 * 16);
        p->drawArc(QRectF(8, 2, 14, 20), -60 * 16, 120 * 16);
    }

    static void DrawMicrophone(QPainter* p, const QColor& ink)
    {
        p->setBrush(ink);
        p->drawRoundedRect(QRectF(9, 2.5, 6, 11), 3, 3);
        p->setBrush(Qt::NoBrush);
        p->drawArc(QRectF(6, 6, 12, 11), 180 * 16, 180 * 16);
        p->drawLine(QPointF(12, 17), QPointF(12, 20.5));
        p->drawLine(QPointF(8.5, 21), QPointF(15.5, 21));
    }

    Kind m_kind;
};

} // namespace

QIcon Icon(Kind kind)
{
    const QIcon drawn(new DrawnEngine(kind));
    return QIcon::fromTheme(kind == Kind::Speaker ? QStringLiteral("audio-speakers")
                                                  : QStringLiteral("audio-input-microphone"),
                            drawn);
}

} // namespace DeviceIcon
