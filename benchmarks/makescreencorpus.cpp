// Draws the full-screen test images of tests/data (screen-corpus-*.png): text and code, a web
// page, a synthetic photo and a gradient, all 1920 x 1080. Run with QT_QPA_PLATFORM=offscreen:
//   make_screen_corpus <output folder>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <cmath>
#include <vector>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// The order matters: CodeEditor takes the first word of a code line from the first four entries,
// and a changed list changes the text drawn from the fixed seeds.
const char* const kWords[] = {"return", "const", "auto", "tile", "width", "height", "stride", "palette",
                              "if", "for", "while", "buffer", "count", "index", "colour", "frame",
                              "HRESULT", "uint32_t", "Reserve", "Append", "nullptr", "std::size_t", "rows", "mask"};

// Takes one number from the generator for each word, so the word count also shifts what the caller
// draws next.
QString Line(QRandomGenerator& random, int words)
{
    QStringList parts;
    for (int i = 0; i < words; ++i)
        parts << QString::fromLatin1(kWords[random.bounded(int(sizeof kWords / sizeof *kWords))]);
    return parts.join(QLatin1Char(' '));
}

// The fixed seed repeats the same number sequence on each run. An added or removed draw changes
// everything drawn after it.
QImage CodeEditor()
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(QColor(250, 250, 248));
    QPainter p(&image);
    QRandomGenerator random(7);
    p.fillRect(0, 0, kWidth, 32, QColor(60, 63, 65));
    p.fillRect(0, 32, 64, kHeight, QColor(238, 238, 236));
    p.fillRect(kWidth - 320, 32, 320, kHeight, QColor(243, 243, 243));
    QFont mono(QStringLiteral("DejaVu Sans Mono"));
    mono.setPixelSize(15);
    p.setFont(mono);
    p.setPen(Qt::white);
    p.drawText(12, 22, QStringLiteral("capture.cpp  -  editor"));
    const QColor keyword(0, 0, 160), text(30, 30, 30), comment(0, 128, 0), number(150, 70, 0);
    int indent = 0;
    // Baselines run from 52 to 1059 in steps of 19, which makes 54 numbered lines.
    for (int line = 0, y = 52; y < kHeight - 8; ++line, y += 19) {
        p.setPen(QColor(140, 140, 140));
        p.drawText(8, y, QString::number(line + 1).rightJustified(4));
        // Of ten kinds, 0 is a comment line, 1 a blank line and the other eight are code.
        const int kind = random.bounded(10);
        // A random walk: each line moves one level left, stays or moves one right, held to 0 to 5,
        // so text starts between x = 76 and x = 256.
        indent = qBound(0, indent + random.bounded(3) - 1, 5);
        const int x = 76 + indent * 36;
        if (kind == 0) {
            p.setPen(comment);
            p.drawText(x, y, QStringLiteral("// ") + Line(random, 3 + random.bounded(6)));
        } else if (kind == 1) {
            // The loop still advances line and y, so a blank line keeps its number and its row.
            continue;
        } else {
            p.setPen(keyword);
            const QString head = QString::fromLatin1(kWords[random.bounded(4)]);
            p.drawText(x, y, head);
            p.setPen(text);
            // Measures the head with one space, so the rest of the line follows in another colour
            // without a gap or an overlap.
            const int after = x + p.fontMetrics().horizontalAdvance(head + QLatin1Char(' '));
            p.drawText(after, y, Line(random, 2 + random.bounded(7)) + QStringLiteral(" = ")
                                     + QString::number(random.bounded(4096)) + QLatin1Char(';'));
            p.setPen(number);
        }
    }
    p.setPen(QColor(80, 80, 80));
    for (int y = 60; y < kHeight; y += 22)
        p.drawText(kWidth - 300, y, Line(random, 2));
    return image;
}

QImage WebPage()
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRandomGenerator random(11);
    p.fillRect(0, 0, kWidth, 72, QColor(32, 90, 160));
    QFont sans(QStringLiteral("DejaVu Sans"));
    sans.setPixelSize(26);
    sans.setBold(true);
    p.setFont(sans);
    p.setPen(Qt::white);
    p.drawText(40, 46, QStringLiteral("Kestrix Conferencing"));
    sans.setPixelSize(16);
    sans.setBold(false);
    p.setFont(sans);
    for (int i = 0; i < 6; ++i)
        p.drawText(900 + i * 160, 44, QStringLiteral("Section %1").arg(i + 1));
    QLinearGradient banner(0, 72, 0, 372);
    banner.setColorAt(0, QColor(250, 200, 120));
    banner.setColorAt(1, QColor(220, 110, 90));
    p.fillRect(0, 72, kWidth, 300, banner);
    // Circles reach up to 159 pixels from their centres and can leave the banner. The column
    // panels are painted later and cover what falls on them.
    for (int i = 0; i < 12; ++i) {
        // An alpha of 40 to 99 lets the gradient show through, giving many blended shades.
        p.setBrush(QColor(255, 255, 255, 40 + random.bounded(60)));
        p.setPen(Qt::NoPen);
        const int r = 40 + random.bounded(120);
        p.drawEllipse(QPoint(random.bounded(kWidth), 72 + random.bounded(300)), r, r);
    }
    // The circles were drawn with no pen; without this the text below would not appear.
    p.setPen(QColor(40, 40, 40));
    for (int column = 0; column < 3; ++column) {
        // Columns start at 60, 680 and 1300; the last panel ends at 1860, inside the image.
        const int x = 60 + column * 620;
        p.fillRect(x, 410, 560, 200, QColor(235, 240, 247));
        sans.setPixelSize(22);
        sans.setBold(true);
        p.setFont(sans);
        p.drawText(x + 20, 650, QStringLiteral("Heading %1").arg(column + 1));
        sans.setPixelSize(15);
        sans.setBold(false);
        p.setFont(sans);
        for (int line = 0; line < 18; ++line)
            p.drawText(x, 690 + line * 21, Line(random, 6 + random.bounded(5)));
        // Painted after the text, so the button covers the parts of the lines beneath it.
        p.setBrush(QColor(32, 90, 160));
        p.drawRoundedRect(x, 1030 - 40, 140, 36, 6, 6);
    }
    return image;
}

// Value noise: a coarse random lattice, smoothly interpolated, summed over a few octaves.
double Lattice(int x, int y, int seed)
{
    // A hash, not a generator: the same point and seed give the same value, so neighbouring cells
    // agree on their shared corners. Unsigned arithmetic wraps, so overflow is well defined.
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + std::uint32_t(seed) * 2147483647u;
    h = (h ^ (h >> 13)) * 1274126177u;
    // The low 16 bits scaled to 0 to 1, both ends included.
    return double((h ^ (h >> 16)) & 0xFFFF) / 65535.0;
}

// Blends the four lattice values around the point, first along x on the upper and lower edges,
// then along y, so the result stays within 0 to 1.
double Smooth(double x, double y, int seed)
{
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    // Eases the fraction, 0.25 becoming about 0.156. The slope is zero at both ends, so cells join
    // without visible creases.
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double a = Lattice(x0, y0, seed) + (Lattice(x0 + 1, y0, seed) - Lattice(x0, y0, seed)) * sx;
    const double b = Lattice(x0, y0 + 1, seed) + (Lattice(x0 + 1, y0 + 1, seed) - Lattice(x0, y0 + 1, seed)) * sx;
    return a + (b - a) * sy;
}

// Cells shrink from 180 pixels to about 9 over the five octaves while the weight halves. The
// weights add up to about 1.066, so the sum can pass 1. Each octave uses its own seed: 1 to 5 for
// seed 1.
double Noise(double x, double y, int seed)
{
    double sum = 0, weight = 0.55, scale = 1.0 / 180;
    for (int octave = 0; octave < 5; ++octave, weight *= 0.5, scale *= 2.1) {
        sum += weight * Smooth(x * scale, y * scale, seed + octave);
    }
    return sum;
}

QImage Photo()
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (int y = 0; y < kHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kWidth; ++x) {
            const double sky = double(y) / kHeight;
            // The seeds lie far enough apart that the two fields share no octave. Red follows n,
            // blue follows m and green mixes both, so hues vary as well as brightness.
            const double n = Noise(x, y, 1), m = Noise(x, y, 17);
            // The clamp is needed: n = 1 on the bottom row gives 267, which qRgb would cut to its
            // low 8 bits, 11.
            const int r = qBound(0, int(255 * (0.25 + 0.6 * n + 0.2 * sky)), 255);
            const int g = qBound(0, int(255 * (0.2 + 0.5 * m + 0.3 * n)), 255);
            const int b = qBound(0, int(255 * (0.65 - 0.4 * sky + 0.3 * m)), 255);
            line[x] = qRgb(r, g, b);
        }
    }
    return image;
}

QImage Gradient()
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient linear(0, 0, kWidth, kHeight);
    linear.setColorAt(0, QColor(20, 30, 90));
    linear.setColorAt(0.5, QColor(120, 60, 140));
    linear.setColorAt(1, QColor(250, 180, 80));
    p.fillRect(image.rect(), linear);
    // Painted over the linear gradient; its alpha falls from 160 to 0 at 500 pixels from the
    // centre, and beyond that the background stays as it was.
    QRadialGradient glow(QPointF(1300, 400), 500);
    glow.setColorAt(0, QColor(255, 255, 255, 160));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(image.rect(), glow);
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    // Has to exist before the images are drawn, since fonts and text need the application object.
    QGuiApplication app(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    const std::vector<std::pair<const char*, QImage>> images = {
        {"screen-corpus-code.png", CodeEditor()},
        {"screen-corpus-web.png", WebPage()},
        {"screen-corpus-photo.png", Photo()},
        {"screen-corpus-gradient.png", Gradient()},
    };
    for (const auto& [name, image] : images) {
        // PNG is lossless, so quality 0 only asks for the strongest compression. The folder is not
        // created here: a missing one makes the save fail and ends the run with status 1.
        if (!image.save(out.filePath(QString::fromLatin1(name)), "PNG", 0))
            return 1;
    }
    return 0;
}
