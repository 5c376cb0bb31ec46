#include "engine/share/sharepixmaps.h"

#include <QFile>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>

namespace KX {

namespace {

constexpr int kSide = 48;

void Arrow(QPainter& p, const QPointF& from, const QPointF& to, bool bothEnds)
{
    p.drawLine(from, to);
    const auto head = [&p](const QPointF& tip, const QPointF& tail) {
        QLineF back(tip, tail);
        back.setLength(12);
        QLineF left = back;
        left.setAngle(back.angle() + 35);
        QLineF right = back;
        right.setAngle(back.angle() - 35);
        QPainterPath path;
        path.moveTo(tip);
        path.lineTo(left.p2());
        path.lineTo(right.p2());
        path.closeSubpath();
        p.drawPath(path);
    };
    head(to, from);
    if (bothEnds)
        head(from, to);
}

QPixmap Drawn(const QString& name)
{
    QPixmap pixmap(kSide, kSide);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(255, 255, 255, 230));
    p.setPen(QPen(QColor(40, 40, 40), 2));
    p.drawEllipse(QRectF(3, 3, kSide - 6, kSide - 6));
    p.setPen(QPen(QColor(17, 90, 142), 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(QColor(17, 90, 142));
    const qreal lo = 12;
    const qreal hi = kSide - 12;
    const qreal mid = kSide / 2.0;
    if (name.startsWith(QLatin1String("cancel"))) {
        p.setPen(QPen(QColor(200, 30, 30), 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(lo + 2, lo + 2), QPointF(hi - 2, hi - 2));
        p.drawLine(QPointF(hi - 2, lo + 2), QPointF(lo + 2, hi - 2));
    } else if (name.startsWith(QLatin1String("resize-verticaldown"))) {
        Arrow(p, QPointF(mid, lo), QPointF(mid, hi), false);
    } else if (name.startsWith(QLatin1String("resize-vertical"))) {
        Arrow(p, QPointF(mid, lo), QPointF(mid, hi), true);
    } else if (name.startsWith(QLatin1String("resize-horizontal"))) {
        Arrow(p, QPointF(lo, mid), QPointF(hi, mid), true);
    } else if (name.startsWith(QLatin1String("resize-topleft")) || name.startsWith(QLatin1String("resize-bottomright"))) {
        Arrow(p, QPointF(lo, lo), QPointF(hi, hi), true);
    } else if (name.startsWith(QLatin1String("resize-topright")) || name.startsWith(QLatin1String("resize-bottomleft"))) {
        Arrow(p, QPointF(hi, lo), QPointF(lo, hi), true);
    } else {
        p.drawEllipse(QPointF(mid, mid), 6, 6);
    }
    return pixmap;
}

} // namespace

QPixmap SharePixmap(const QString& name)
{
    const QString path = QStringLiteral(":/Images/Resources/") + name;
    if (QFile::exists(path))
        return QPixmap(path);
    return Drawn(name);
}

} // namespace KX
