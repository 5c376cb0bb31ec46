// Stand-in pictures of the emoticons, drawn while the application's resources do not hold them.
#include "panels/chatemoticons.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

// DrawEyes and DrawMouth have a case for each of these values; a new one needs its case there, or
// that part of the face stays blank.
enum class Eyes { Dots, Wink, Shades, Closed, Glasses, Up, Angry, Tears };
enum class Mouth { Smile, Grin, Round, Tongue, Sad, Wavy, Flat, Teeth, Cross, Pucker, Smirk };
// Each mark is one bit, so a face can combine them: Horns | Red is 2 + 64 = 66, and DrawFace tests
// the bits one by one.
enum Extra { None = 0, Halo = 1, Horns = 2, Blush = 4, Hat = 8, Question = 16, Green = 32, Red = 64, Bubble = 128 };

struct Face
{
    // The picture's file name without directory and extension, compared by Picture with its case.
    const char* image;
    Eyes eyes;
    Mouth mouth;
    int extras;
};

// Picture searches this table first and takes the first match, so a name must appear once and must
// not be one that DrawObject handles, whose shape would then not be reached.
constexpr Face kFaces[] = {
    {"regular_smile", Eyes::Dots, Mouth::Smile, None},   {"teeth_smile", Eyes::Dots, Mouth::Grin, None},
    {"omg_smile", Eyes::Dots, Mouth::Round, None},       {"tongue_smile", Eyes::Dots, Mouth::Tongue, None},
    {"wink_smile", Eyes::Wink, Mouth::Smile, None},      {"sad_smile", Eyes::Dots, Mouth::Sad, None},
    {"confused_smile", Eyes::Dots, Mouth::Wavy, None},   {"what_smile", Eyes::Dots, Mouth::Flat, None},
    {"cry_smile", Eyes::Tears, Mouth::Sad, None},        {"red_smile", Eyes::Dots, Mouth::Flat, Blush},
    {"shades_smile", Eyes::Shades, Mouth::Smile, None},  {"angry_smile", Eyes::Angry, Mouth::Sad, Red},
    {"angel_smile", Eyes::Dots, Mouth::Smile, Halo},     {"devil_smile", Eyes::Angry, Mouth::Grin, Horns | Red},
    {"47_47", Eyes::Dots, Mouth::Cross, None},           {"48_48", Eyes::Angry, Mouth::Teeth, None},
    {"49_49", Eyes::Glasses, Mouth::Grin, None},         {"50_50", Eyes::Up, Mouth::Smirk, None},
    {"51_51", Eyes::Wink, Mouth::Pucker, None},          {"52_52", Eyes::Closed, Mouth::Wavy, Green},
    {"71_71", Eyes::Dots, Mouth::Flat, Question},        {"72_72", Eyes::Up, Mouth::Flat, Bubble},
    {"74_74", Eyes::Dots, Mouth::Grin, Hat},             {"75_75", Eyes::Up, Mouth::Flat, None},
    {"77_77", Eyes::Closed, Mouth::Round, None},
};

const QColor kInk(60, 40, 20);

QPolygonF Poly(std::initializer_list<QPointF> points)
{
    return QPolygonF(QVector<QPointF>(points));
}

// Positions are pixels of the unscaled picture. The eyes sit around x 6.5 and 12.5, three to
// either side of the middle line at 9.5. Pen and brush are set afresh, as the painter still
// carries those of earlier shapes.
void DrawEyes(QPainter& p, Eyes eyes)
{
    p.setPen(QPen(kInk, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(kInk);
    switch (eyes) {
    case Eyes::Dots:
    case Eyes::Tears:
        p.drawEllipse(QPointF(6.5, 7.5), 1.2, 1.6);
        p.drawEllipse(QPointF(12.5, 7.5), 1.2, 1.6);
        // Tears keep the plain eyes and add a drop below each. The ink outline is switched off, as
        // it would swamp drops only 2.6 wide.
        if (eyes == Eyes::Tears) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(80, 160, 240));
            p.drawEllipse(QPointF(5.5, 11), 1.3, 2);
            p.drawEllipse(QPointF(13.5, 11), 1.3, 2);
        }
        break;
    case Eyes::Wink:
        p.drawEllipse(QPointF(6.5, 7.5), 1.2, 1.6);
        p.drawLine(QPointF(11, 8), QPointF(14, 7));
        break;
    case Eyes::Shades:
        p.setBrush(Qt::black);
        p.drawRoundedRect(QRectF(3.5, 5.5, 5, 3.5), 1, 1);
        p.drawRoundedRect(QRectF(10.5, 5.5, 5, 3.5), 1, 1);
        // The bridge joins the inner edges of the lenses: the left one ends at 3.5 + 5 = 8.5, the
        // right one begins at 10.5.
        p.drawLine(QPointF(8.5, 6.5), QPointF(10.5, 6.5));
        break;
    case Eyes::Closed:
        p.drawLine(QPointF(5, 8), QPointF(8, 8));
        p.drawLine(QPointF(11, 8), QPointF(14, 8));
        break;
    case Eyes::Glasses:
        // Without a filling the skin shows through the lenses; a point takes the pen's round cap
        // and becomes a pupil 1.6 wide.
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(6.5, 7.5), 2.3, 2.3);
        p.drawEllipse(QPointF(12.5, 7.5), 2.3, 2.3);
        p.drawPoint(QPointF(6.5, 7.5));
        p.drawPoint(QPointF(12.5, 7.5));
        break;
    case Eyes::Up:
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(6.5, 7.5), 2, 2);
        p.drawEllipse(QPointF(12.5, 7.5), 2, 2);
        p.setBrush(kInk);
        p.drawEllipse(QPointF(6.5, 6.3), 0.7, 0.7);
        p.drawEllipse(QPointF(12.5, 6.3), 0.7, 0.7);
        break;
    case Eyes::Angry:
        p.drawEllipse(QPointF(6.5, 8), 1.1, 1.3);
        p.drawEllipse(QPointF(12.5, 8), 1.1, 1.3);
        p.drawLine(QPointF(4.5, 5), QPointF(8, 6.5));
        p.drawLine(QPointF(14.5, 5), QPointF(11, 6.5));
        break;
    }
}

void DrawMouth(QPainter& p, Mouth mouth)
{
    p.setPen(QPen(kInk, 1.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const QRectF smile(5, 7, 9, 7);
    switch (mouth) {
    case Mouth::Smile:
        // drawArc counts in sixteenths of a degree, anticlockwise from three o'clock: 200 to 340
        // degrees is the lower part of the ellipse.
        p.drawArc(smile, 200 * 16, 140 * 16);
        break;
    case Mouth::Grin:
    case Mouth::Teeth: {
        QPainterPath path;
        path.moveTo(5, 11);
        path.lineTo(14, 11);
        // Unlike drawArc, arcTo takes plain degrees. From the right end of the lip line a sweep of
        // -180 runs clockwise along the bottom back to the left, which encloses the area to fill.
        path.arcTo(QRectF(5, 7.5, 9, 7.5), 0, -180);
        p.setBrush(mouth == Mouth::Teeth ? Qt::white : QColor(150, 30, 30));
        p.drawPath(path);
        if (mouth == Mouth::Teeth)
            p.drawLine(QPointF(9.5, 11), QPointF(9.5, 14.5));
        break;
    }
    case Mouth::Round:
        p.setBrush(QColor(150, 30, 30));
        p.drawEllipse(QPointF(9.5, 13), 2, 2.3);
        break;
    case Mouth::Tongue:
        p.drawArc(smile, 200 * 16, 140 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 80, 100));
        p.drawEllipse(QRectF(8.5, 12.5, 3.5, 3.5));
        break;
    case Mouth::Sad:
        // The upper part of a lower ellipse, 20 to 160 degrees, turns the corners of the mouth
        // down.
        p.drawArc(QRectF(5, 12, 9, 6), 20 * 16, 140 * 16);
        break;
    case Mouth::Wavy: {
        QPainterPath path;
        path.moveTo(5, 13.5);
        path.cubicTo(7, 11.5, 8, 15.5, 9.5, 13.5);
        // The control points on both sides of (9.5, 13.5) lie on one straight line through it, so
        // the two curves join without a kink.
        path.cubicTo(11, 11.5, 12, 15.5, 14, 13.5);
        p.drawPath(path);
        break;
    }
    case Mouth::Flat:
        p.drawLine(QPointF(6, 13.5), QPointF(13, 13.5));
        break;
    case Mouth::Cross:
        p.drawLine(QPointF(6, 13.5), QPointF(13, 13.5));
        // Stitches at 7, 9.5 and 12. Steps of 2.5 are exact in binary, so the comparison reliably
        // includes the last.
        for (qreal x = 7; x <= 12; x += 2.5)
            p.drawLine(QPointF(x, 12), QPointF(x, 15));
        break;
    case Mouth::Pucker:
        p.setBrush(QColor(230, 80, 100));
        p.drawEllipse(QPointF(9.5, 13.5), 1.5, 1.2);
        break;
    case Mouth::Smirk:
        p.drawLine(QPointF(6, 14), QPointF(13, 12.5));
        break;
    }
}

// The order of painting is the layering: halo and horns go before the head, whose disc covers
// their inner edges; blush, hat, eyes, mouth and the other marks go on top of it.
void DrawFace(QPainter& p, const Face& face)
{
    const int extras = face.extras;
    if (extras & Halo) {
        p.setPen(QPen(QColor(230, 190, 40), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(4, 0.5, 11, 3));
    }
    if (extras & Horns) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 20, 20));
        p.drawPolygon(Poly({QPointF(3, 5), QPointF(3, 0.5), QPointF(7, 3)}));
        p.drawPolygon(Poly({QPointF(16, 5), QPointF(16, 0.5), QPointF(12, 3)}));
    }
    QColor skin(255, 215, 60);
    if (extras & Red)
        skin = QColor(240, 110, 70);
    else if (extras & Green)
        skin = QColor(170, 215, 90);
    p.setPen(QPen(QColor(200, 140, 20), 1));
    p.setBrush(skin);
    p.drawEllipse(QRectF(1.5, 2.5, 16, 16));
    if (extras & Blush) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 100, 100, 170));
        p.drawEllipse(QPointF(4.5, 11.5), 2, 1.3);
        p.drawEllipse(QPointF(14.5, 11.5), 2, 1.3);
    }
    if (extras & Hat) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 120, 230));
        p.drawPolygon(Poly({QPointF(6, 4), QPointF(13, 4), QPointF(9.5, -1)}));
    }
    DrawEyes(p, face.eyes);
    DrawMouth(p, face.mouth);
    // Set after the mouth, which leaves its own pen behind; the question mark takes its colour
    // from this pen and the bubble its outline.
    p.setPen(QPen(QColor(40, 40, 160), 1.4));
    if (extras & Question) {
        QFont font = p.font();
        font.setPixelSize(9);
        font.setBold(true);
        p.setFont(font);
        p.drawText(QRectF(12, 0, 7, 9), Qt::AlignCenter, QStringLiteral("?"));
    }
    if (extras & Bubble) {
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(13, 0, 5.5, 4.5));
    }
}

// Both halves run between the tip at (9.5, 17) and the notch at (9.5, 5.5). Their control points
// mirror each other about x 9.5 (-2 and 21, 3 and 16), so a change on one side needs its
// counterpart on the other.
QPainterPath Heart()
{
    QPainterPath path;
    path.moveTo(9.5, 17);
    path.cubicTo(-2, 9, 3, 0, 9.5, 5.5);
    path.cubicTo(16, 0, 21, 9, 9.5, 17);
    return path;
}

// The few objects worth a shape of their own; the others are shown as a tile with their initial.
bool DrawObject(QPainter& p, const QString& image)
{
    p.setPen(QPen(kInk, 1));
    if (image == QLatin1String("heart") || image == QLatin1String("broken_heart")) {
        p.setBrush(QColor(220, 30, 50));
        p.drawPath(Heart());
        if (image == QLatin1String("broken_heart")) {
            p.setPen(QPen(Qt::white, 1.5));
            p.drawPolyline(Poly({QPointF(9.5, 5.5), QPointF(8, 9), QPointF(11, 11), QPointF(9.5, 16)}));
        }
        return true;
    }
    if (image == QLatin1String("star")) {
        QPolygonF star;
        // Ten corners, 36 degrees apart, alternate between radius 8.5 and 3.5. The first angle is
        // -90 degrees, which points up because y grows downwards: corner 0 is (9.5, 1.5), corner 5
        // the inner one at (9.5, 13.5).
        for (int i = 0; i < 10; ++i) {
            const qreal r = i % 2 ? 3.5 : 8.5;
            const qreal a = -M_PI / 2 + i * M_PI / 5;
            star << QPointF(9.5 + r * std::cos(a), 10 + r * std::sin(a));
        }
        p.setBrush(QColor(250, 200, 30));
        p.drawPolygon(star);
        return true;
    }
    if (image == QLatin1String("moon")) {
        QPainterPath moon;
        moon.addEllipse(QRectF(2, 2, 15, 15));
        QPainterPath cut;
        cut.addEllipse(QRectF(7, 0, 13, 13));
        p.setBrush(QColor(250, 220, 80));
        // Cutting away a disc shifted to the upper right leaves a crescent open on that side.
        p.drawPath(moon.subtracted(cut));
        return true;
    }
    if (image == QLatin1String("thumbs_up") || image == QLatin1String("thumbs_down")) {
        p.save();
        if (image == QLatin1String("thumbs_down")) {
            // Together these two map y to 19 - y: the thumb, from 1.5 to 10.5, comes to lie from
            // 8.5 to 17.5 and points down. The saved state keeps the flip from reaching later
            // drawing.
            p.translate(0, 19);
            p.scale(1, -1);
        }
        p.setBrush(QColor(255, 205, 60));
        p.drawRoundedRect(QRectF(5, 8, 10, 9), 2, 2);
        p.drawRoundedRect(QRectF(7, 1.5, 4, 9), 2, 2);
        p.setBrush(QColor(60, 110, 200));
        p.drawRect(QRectF(2, 8.5, 3, 8));
        p.restore();
        return true;
    }
    if (image == QLatin1String("coffee") || image == QLatin1String("beer_mug")) {
        const bool beer = image == QLatin1String("beer_mug");
        p.setBrush(Qt::NoBrush);
        // The half turn from -90 degrees is the right half of the ellipse, which serves as the
        // handle.
        p.drawArc(QRectF(12, 7, 6, 7), -90 * 16, 180 * 16);
        p.setBrush(beer ? QColor(240, 180, 40) : QColor(120, 70, 30));
        p.drawRoundedRect(QRectF(3, 5, 11, 12), 2, 2);
        if (beer) {
            p.setBrush(Qt::white);
            p.drawRoundedRect(QRectF(2.5, 3, 12, 4), 2, 2);
        }
        return true;
    }
    if (image == QLatin1String("clock")) {
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(1.5, 1.5, 16, 16));
        p.setPen(QPen(kInk, 1.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(9.5, 9.5), QPointF(9.5, 4.5));
        p.drawLine(QPointF(9.5, 9.5), QPointF(13, 11));
        return true;
    }
    if (image == QLatin1String("envelope")) {
        p.setBrush(Qt::white);
        p.drawRect(QRectF(1.5, 4.5, 16, 11));
        p.drawPolyline(Poly({QPointF(1.5, 4.5), QPointF(9.5, 11), QPointF(17.5, 4.5)}));
        return true;
    }
    if (image == QLatin1String("lightbulb")) {
        p.setBrush(QColor(255, 235, 90));
        p.drawEllipse(QRectF(4, 1.5, 11, 11));
        p.setBrush(QColor(150, 150, 150));
        p.drawRect(QRectF(7, 12, 5, 5));
        return true;
    }
    if (image == QLatin1String("note")) {
        p.setBrush(kInk);
        p.drawEllipse(QRectF(3, 12, 5, 4));
        p.drawEllipse(QRectF(11, 10, 5, 4));
        p.setPen(QPen(kInk, 1.5));
        p.drawPolyline(Poly({QPointF(7.5, 14), QPointF(7.5, 3), QPointF(15.5, 1.5), QPointF(15.5, 12)}));
        return true;
    }
    // Only the pen has been changed by now and nothing painted, so the caller can draw a tile
    // instead.
    return false;
}

void DrawTile(QPainter& p, const QString& toolTip)
{
    p.setPen(QPen(QColor(90, 110, 150), 1));
    p.setBrush(QColor(215, 225, 245));
    p.drawRoundedRect(QRectF(1.5, 1.5, 16, 16), 4, 4);
    QFont font = p.font();
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(40, 60, 110));
    // An empty tool tip gives a tile without a letter.
    p.drawText(QRectF(1.5, 1.5, 16, 16), Qt::AlignCenter, toolTip.left(1).toUpper());
}

} // namespace

// Tries the sources in order: the existing file, a face from the table, a drawn object, a lettered
// tile. A path that is not an emoticon's gives a null image; a name that none of them knows gives
// a fully transparent one.
QImage ChatEmoticons::Picture(const QString& path)
{
    if (!IsEmoticonPath(path))
        return QImage();
    if (QFile::exists(path))
        return QImage(path);
    // For "dir/heart.png" this is "heart"; only the last extension is removed.
    const QString image = QFileInfo(path).completeBaseName();
    QImage picture(kImageSide, kImageSide, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it has to be cleared before painting.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    for (const Face& face : kFaces) {
        if (image == QLatin1String(face.image)) {
            DrawFace(p, face);
            return picture;
        }
    }
    if (!DrawObject(p, image)) {
        for (const Shortcut& s : All())
            if (s.image == image) {
                DrawTile(p, s.toolTip);
                break;
            }
    }
    return picture;
}
