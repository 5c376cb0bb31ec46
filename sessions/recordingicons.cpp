#include "sessions/recordingicons.h"

#include <QAbstractButton>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QVariant>

namespace {

constexpr int kSide = 32;

const QColor kInk(50, 50, 50);
const QColor kBlue(40, 110, 190);
const QColor kRed(205, 40, 40);
const QColor kGreen(40, 160, 60);
const QColor kGrey(130, 130, 130);

QPainterPath Triangle(qreal left, qreal right, bool pointsRight)
{
    QPainterPath path;
    const qreal tip = pointsRight ? right : left;
    const qreal base = pointsRight ? left : right;
    path.moveTo(base, 7);
    path.lineTo(tip, 16);
    path.lineTo(base, 25);
    path.closeSubpath();
    return path;
}

void Fill(QPainter& p, const QPainterPath& path, const QColor& colour)
{
    p.setPen(QPen(colour.darker(140), 1));
    p.setBrush(colour);
    p.drawPath(path);
}

void Bar(QPainter& p, qreal x, const QColor& colour)
{
    QPainterPath bar;
    bar.addRect(QRectF(x, 7, 4, 18));
    Fill(p, bar, colour);
}

void Loudspeaker(QPainter& p, bool on)
{
    QPainterPath body;
    body.moveTo(4, 12);
    body.lineTo(10, 12);
    body.lineTo(17, 5);
    body.lineTo(17, 27);
    body.lineTo(10, 20);
    body.lineTo(4, 20);
    body.closeSubpath();
    Fill(p, body, on ? kBlue : kGrey);
    p.setBrush(Qt::NoBrush);
    if (on) {
        p.setPen(QPen(kBlue, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(13, 10, 10, 12), -50 * 16, 100 * 16);
        p.drawArc(QRectF(12, 5, 16, 22), -50 * 16, 100 * 16);
    } else {
        p.setPen(QPen(kRed, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(20, 11), QPointF(28, 21));
        p.drawLine(QPointF(28, 11), QPointF(20, 21));
    }
}

void Film(QPainter& p)
{
    p.setPen(QPen(kInk, 1));
    p.setBrush(kInk);
    p.drawRect(QRectF(5, 3, 22, 26));
    p.setBrush(QColor(170, 210, 250));
    p.drawRect(QRectF(10, 6, 12, 9));
    p.drawRect(QRectF(10, 17, 12, 9));
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    for (qreal y = 5; y < 28; y += 4.5) {
        p.drawRect(QRectF(6.5, y, 2, 2.5));
        p.drawRect(QRectF(23.5, y, 2, 2.5));
    }
}

void Arrow(QPainter& p, bool down)
{
    QPainterPath arrow;
    const qreal tip = down ? 27 : 5;
    const qreal base = down ? 15 : 17;
    const qreal tail = down ? 5 : 27;
    arrow.moveTo(12, tail);
    arrow.lineTo(20, tail);
    arrow.lineTo(20, base);
    arrow.lineTo(26, base);
    arrow.lineTo(16, tip);
    arrow.lineTo(6, base);
    arrow.lineTo(12, base);
    arrow.closeSubpath();
    Fill(p, arrow, kBlue);
}

void Refresh(QPainter& p)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kGreen, 3.5, Qt::SolidLine, Qt::FlatCap));
    p.drawArc(QRectF(7, 7, 18, 18), 60 * 16, 270 * 16);
    QPainterPath head;
    head.moveTo(17, 3);
    head.lineTo(25, 8);
    head.lineTo(17, 13);
    head.closeSubpath();
    Fill(p, head, kGreen);
}

void Pencil(QPainter& p)
{
    p.save();
    p.translate(16, 16);
    p.rotate(45);
    QPainterPath body;
    body.addRect(QRectF(-4, -13, 8, 19));
    Fill(p, body, QColor(240, 190, 60));
    QPainterPath tip;
    tip.moveTo(-4, 6);
    tip.lineTo(4, 6);
    tip.lineTo(0, 13);
    tip.closeSubpath();
    Fill(p, tip, QColor(230, 210, 170));
    p.restore();
}

void Cross(QPainter& p)
{
    p.setPen(QPen(kRed, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 8), QPointF(24, 24));
    p.drawLine(QPointF(24, 8), QPointF(8, 24));
}

QPixmap Drawn(const QString& name)
{
    QPixmap pixmap(kSide, kSide);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    if (name == QLatin1String("media_record_red") || name == QLatin1String("media_record_green")) {
        QPainterPath dot;
        dot.addEllipse(QRectF(7, 7, 18, 18));
        Fill(p, dot, name.endsWith(QLatin1String("red")) ? kRed : kGreen);
    } else if (name == QLatin1String("media_play") || name == QLatin1String("media_play_green")) {
        Fill(p, Triangle(9, 25, true), name.endsWith(QLatin1String("green")) ? kGreen : kBlue);
    } else if (name == QLatin1String("media_pause")) {
        Bar(p, 9, kBlue);
        Bar(p, 19, kBlue);
    } else if (name == QLatin1String("media_stop")) {
        QPainterPath square;
        square.addRect(QRectF(8, 8, 16, 16));
        Fill(p, square, kBlue);
    } else if (name == QLatin1String("media_beginning")) {
        Bar(p, 6, kBlue);
        Fill(p, Triangle(11, 26, false), kBlue);
    } else if (name == QLatin1String("media_end")) {
        Fill(p, Triangle(6, 21, true), kBlue);
        Bar(p, 22, kBlue);
    } else if (name == QLatin1String("media_step_back")) {
        Fill(p, Triangle(4, 16, false), kBlue);
        Fill(p, Triangle(16, 28, false), kBlue);
    } else if (name == QLatin1String("media_step_forward")) {
        Fill(p, Triangle(4, 16, true), kBlue);
        Fill(p, Triangle(16, 28, true), kBlue);
    } else if (name == QLatin1String("media_rewind")) {
        Fill(p, Triangle(6, 16, false), kGrey);
        Fill(p, Triangle(16, 26, false), kGrey);
    } else if (name == QLatin1String("media_fast_forward")) {
        Fill(p, Triangle(6, 16, true), kGrey);
        Fill(p, Triangle(16, 26, true), kGrey);
    } else if (name == QLatin1String("loudspeaker") || name == QLatin1String("loudspeaker_off")) {
        Loudspeaker(p, name == QLatin1String("loudspeaker"));
    } else if (name == QLatin1String("film") || name == QLatin1String("movie_view")) {
        Film(p);
    } else if (name == QLatin1String("navigate_down2") || name == QLatin1String("navigate_up2")) {
        Arrow(p, name == QLatin1String("navigate_down2"));
    } else if (name == QLatin1String("refresh")) {
        Refresh(p);
    } else if (name == QLatin1String("freehand")) {
        Pencil(p);
    } else if (name == QLatin1String("delete2")) {
        Cross(p);
    } else {
        QPainterPath dot;
        dot.addEllipse(QRectF(10, 10, 12, 12));
        Fill(p, dot, kGrey);
    }
    return pixmap;
}

} // namespace

QIcon RecordingIcon(const QString& path)
{
    if (QFile::exists(path))
        return QIcon(path);
    return QIcon(Drawn(QFileInfo(path).completeBaseName()));
}

void SetRecordingIcon(QAbstractButton* button, const QString& path)
{
    if (!button)
        return;
    button->setIcon(RecordingIcon(path));
    button->setProperty(kIconPathProperty, path);
}

QString RecordingIconPath(const QAbstractButton* button)
{
    return button ? button->property(kIconPathProperty).toString() : QString();
}
