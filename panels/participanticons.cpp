#include "panels/participanticons.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

constexpr int kSide = 32;

const QColor kInk(40, 40, 40);
const QColor kBlue(30, 100, 180);
const QColor kRed(200, 40, 40);
const QColor kGreen(40, 150, 60);
const QColor kGold(210, 160, 30);
const QColor kSkin(230, 180, 130);

void Microphone(QPainter& p, const QColor& colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(11, 3, 10, 17), 5, 5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(7, 8, 18, 17), 200 * 16, 140 * 16);
    p.drawLine(QPointF(16, 25), QPointF(16, 29));
    p.drawLine(QPointF(11, 29), QPointF(21, 29));
}

void Slash(QPainter& p)
{
    p.setPen(QPen(kRed, 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(5, 27), QPointF(27, 5));
}

void Hand(QPainter& p, const QColor& colour)
{
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(colour);
    QPainterPath palm;
    palm.addRoundedRect(QRectF(8, 14, 17, 15), 5, 5);
    for (int i = 0; i < 4; ++i)
        palm.addRoundedRect(QRectF(8.5 + i * 4.2, 3 + (i == 0 || i == 3 ? 3 : 0), 3.8, 14), 1.9, 1.9);
    palm.addRoundedRect(QRectF(2, 15, 9, 4), 2, 2);
    p.drawPath(palm.simplified());
}

void Scroll(QPainter& p)
{
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(QColor(245, 235, 200));
    p.drawRect(QRectF(7, 5, 18, 22));
    p.setPen(QPen(kInk, 1));
    for (int y = 10; y <= 22; y += 4)
        p.drawLine(QPointF(10, y), QPointF(22, y));
}

void Badge(QPainter& p, const QColor& colour, const QString& sign)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QRectF(16, 16, 15, 15));
    p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap));
    if (sign == QLatin1String("+")) {
        p.drawLine(QPointF(23.5, 19.5), QPointF(23.5, 27.5));
        p.drawLine(QPointF(19.5, 23.5), QPointF(27.5, 23.5));
    } else if (sign == QLatin1String("-")) {
        p.drawLine(QPointF(19.5, 23.5), QPointF(27.5, 23.5));
    } else {
        QPainterPath play;
        play.moveTo(21, 19);
        play.lineTo(28, 23.5);
        play.lineTo(21, 28);
        play.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPath(play);
    }
}

void Bubble(QPainter& p)
{
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(3, 4, 24, 17), 5, 5);
    QPainterPath tail;
    tail.moveTo(8, 19);
    tail.lineTo(6, 27);
    tail.lineTo(15, 20);
    tail.closeSubpath();
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(Qt::white);
    p.drawPath(bubble.united(tail));
    p.setPen(QPen(kInk, 1.5));
    for (int y = 9; y <= 15; y += 3)
        p.drawLine(QPointF(8, y), QPointF(22, y));
}

void Arrow(QPainter& p, const QColor& colour)
{
    QPainterPath arrow;
    arrow.moveTo(6, 3);
    arrow.lineTo(6, 25);
    arrow.lineTo(12, 19);
    arrow.lineTo(17, 29);
    arrow.lineTo(21, 27);
    arrow.lineTo(16, 17);
    arrow.lineTo(24, 17);
    arrow.closeSubpath();
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(colour);
    p.drawPath(arrow);
}

void Shield(QPainter& p, const QColor& colour)
{
    QPainterPath shield;
    shield.moveTo(16, 3);
    shield.lineTo(27, 7);
    shield.cubicTo(27, 18, 22, 25, 16, 29);
    shield.cubicTo(10, 25, 5, 18, 5, 7);
    shield.closeSubpath();
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(colour);
    p.drawPath(shield);
}

void Lifebuoy(QPainter& p)
{
    p.setPen(QPen(kRed, 6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(7, 7, 18, 18));
    p.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::FlatCap));
    for (int angle = 45; angle < 360; angle += 90)
        p.drawArc(QRectF(7, 7, 18, 18), angle * 16 - 160, 320);
}

void Letter(QPainter& p, const QColor& colour, const QString& letter)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QRectF(3, 3, 26, 26));
    QFont font = p.font();
    font.setPixelSize(20);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(3, 3, 26, 26), Qt::AlignCenter, letter);
}

QPixmap Drawn(const QString& name)
{
    QPixmap pixmap(kSide, kSide);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    if (name == QLatin1String("microphone2")) {
        Microphone(p, kGreen);
    } else if (name == QLatin1String("microphone2_off")) {
        Microphone(p, QColor(120, 120, 120));
        Slash(p);
    } else if (name == QLatin1String("hand_stop")) {
        Hand(p, kSkin);
    } else if (name == QLatin1String("message_add")) {
        Bubble(p);
        Badge(p, kGreen, QStringLiteral("+"));
    } else if (name == QLatin1String("hand_offer")) {
        Hand(p, kSkin);
        Badge(p, kBlue, QStringLiteral("-"));
    } else if (name.startsWith(QLatin1String("scroll"))) {
        Scroll(p);
        if (name == QLatin1String("scroll_run"))
            Badge(p, kGreen, QStringLiteral(">"));
        else if (name == QLatin1String("scroll_add"))
            Badge(p, kGreen, QStringLiteral("+"));
        else if (name == QLatin1String("scroll_stop"))
            Badge(p, kRed, QStringLiteral("-"));
    } else if (name.startsWith(QLatin1String("remotecontrol"))) {
        Arrow(p, Qt::white);
        if (name.endsWith(QLatin1String("_not")))
            Slash(p);
    } else if (name == QLatin1String("remotesupport")) {
        Lifebuoy(p);
        Badge(p, kGreen, QStringLiteral("+"));
    } else if (name.startsWith(QLatin1String("support"))) {
        Lifebuoy(p);
        if (name.endsWith(QLatin1String("_not")))
            Slash(p);
    } else if (name.startsWith(QLatin1String("moderate"))) {
        Shield(p, kBlue);
        if (name.endsWith(QLatin1String("_not")))
            Slash(p);
    } else if (name == QLatin1String("magician")) {
        Shield(p, kGold);
    } else if (name == QLatin1String("information")) {
        Letter(p, kBlue, QStringLiteral("i"));
    } else if (name == QLatin1String("error")) {
        Letter(p, kRed, QStringLiteral("!"));
    }
    // "blank" and anything unknown stay empty on purpose.
    return pixmap;
}

} // namespace

QIcon ParticipantIcon(const QString& path)
{
    return QFile::exists(path) ? QIcon(path) : QIcon(Drawn(QFileInfo(path).completeBaseName()));
}
