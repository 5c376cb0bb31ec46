#include "core/desktop/pictures.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

using KX::PictureSource;

namespace {

// File names in the code that are not pictures the client shows: what it uploads or writes.
const QSet<QString> kNotPictures{QStringLiteral("uploadimage"), QStringLiteral("screenshot")};

// Names the code composes at run time instead of writing them out with an extension.
const char* const kComposedNames[] = {
    // the recorder's buttons
    "media_beginning", "media_step_back", "media_rewind", "media_record_red", "media_play", "media_stop",
    "media_fast_forward", "media_step_forward", "media_end", "movie_view", "navigate_down2", "refresh",
    // the chat view's menu
    "copy", "selection", "printer3", "disk_blue", "disk_blue_window",
    // the planned sessions
    "loudspeaker", "loudspeaker_off", "mobilephone1", "freehand", "businessman_add", "delete2", "users1", "window_new",
};

QString sourceRoot()
{
    return QDir(qEnvironmentVariable("KX_TEST_DATA")).absoluteFilePath(QStringLiteral("../.."));
}

// Every image name written in the client's sources ("undo.png", ":/wb/Resources/undo.png",
// ":/pictures/panoptix.svg"), with the file that names it.
QMap<QString, QString> namesInSources()
{
    static const QRegularExpression literal(QStringLiteral(R"re("((?:[A-Za-z0-9_:/.-]*/)?([A-Za-z0-9_-]+)\.(?:png|PNG|jpg|svg))")re"));
    QMap<QString, QString> names;
    const QString root = sourceRoot();
    QDirIterator it(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(root).relativeFilePath(path);
        if (relative.startsWith(QLatin1String("build")) || relative.startsWith(QLatin1String("tests/"))
            || relative.startsWith(QLatin1String("benchmarks/")) || relative.startsWith(QLatin1Char('.'))
            // The local service's own resources (its recordings' pages) are not the client's pictures.
            || relative.startsWith(QLatin1String("localservice/"))
            || relative == QLatin1String("core/desktop/picturetable.cpp"))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QString text;
        // Comments name example files, not pictures.
        for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')))
            if (!line.trimmed().startsWith(QLatin1String("//")))
                text += line + QLatin1Char('\n');
        for (auto match = literal.globalMatch(text); match.hasNext();) {
            const QRegularExpressionMatch found = match.next();
            if (!kNotPictures.contains(found.captured(2)))
                names.insert(found.captured(1), relative);
        }
    }
    return names;
}

// The share of pixels that something is painted on.
double paintedShare(const QImage& image)
{
    if (image.isNull())
        return 0;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    int painted = 0;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            painted += qAlpha(argb.pixel(x, y)) > 64;
    return double(painted) / (argb.width() * argb.height());
}

int alphaNear(const QImage& image, const QPoint& spot)
{
    int best = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint p = spot + QPoint(dx, dy);
            if (image.rect().contains(p))
                best = qMax(best, qAlpha(image.pixel(p)));
        }
    return best;
}

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KX::UsePictureTheme();
        QVERIFY2(!namesInSources().isEmpty(), qPrintable(sourceRoot()));
    }

    // Each row of the table shows a picture, at 100 % and at 200 %: a theme icon of the breeze
    // theme itself (not one another theme happens to have) or a drawing the client ships.
    void everyRowShowsAPicture_data()
    {
        QTest::addColumn<QString>("image");
        for (const QString& name : KX::PictureImageNames())
            QTest::newRow(qPrintable(name)) << name;
    }
    void everyRowShowsAPicture()
    {
        QFETCH(QString, image);
        const KX::PictureName picture = KX::LookUpPicture(image);
        QVERIFY(picture.source != PictureSource::None);
        if (picture.source == PictureSource::Empty)
            return;
        if (picture.source == PictureSource::Theme) {
            bool inTheme = false;
            for (const char* folder : {"actions", "apps", "devices", "places", "status", "emblems", "emotes", "mimetypes", "preferences", "categories"})
                for (const char* side : {"16", "22", "24", "32", "48", "64"})
                    inTheme = inTheme || QFile::exists(QStringLiteral("/usr/share/icons/breeze/%1/%2/%3.svg").arg(QLatin1String(folder), QLatin1String(side), picture.name));
            QVERIFY2(inTheme, qPrintable(picture.name));
        }
        const QIcon icon = KX::Picture(image);
        QVERIFY(!icon.isNull());
        for (int side : {22, 44}) {
            const QImage drawn = icon.pixmap(side, side).toImage();
            QVERIFY2(!drawn.isNull(), qPrintable(QString::number(side)));
            QVERIFY2(paintedShare(drawn) > 0.03, qPrintable(QStringLiteral("%1 px: nearly empty").arg(side)));
        }
    }

    // Every image name the client's sources write, and the ones they compose, has a row.
    void everyNameTheCodeUsesHasAPicture()
    {
        QMap<QString, QString> names = namesInSources();
        for (const char* composed : kComposedNames)
            names.insert(QLatin1String(composed), QStringLiteral("(composed)"));
        QStringList missing;
        for (auto it = names.cbegin(); it != names.cend(); ++it)
            if (const KX::PictureName picture = KX::LookUpPicture(it.key());
                picture.source == PictureSource::None || (picture.source == PictureSource::Drawn && !QFile::exists(picture.name)))
                missing << it.key() + QStringLiteral(" (") + it.value() + QLatin1Char(')');
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    }

    void namesAreFoundInAnyForm_data()
    {
        QTest::addColumn<QString>("written");
        QTest::newRow("file") << QStringLiteral("undo.png");
        QTest::newRow("resource path") << QStringLiteral(":/wb/Resources/undo.png");
        QTest::newRow("bare name") << QStringLiteral("undo");
    }
    void namesAreFoundInAnyForm()
    {
        QFETCH(QString, written);
        const KX::PictureName picture = KX::LookUpPicture(written);
        QCOMPARE(int(picture.source), int(PictureSource::Theme));
        QCOMPARE(picture.name, QStringLiteral("edit-undo"));
    }

    void unknownNamesHaveNoPicture()
    {
        QVERIFY(KX::Picture(QStringLiteral(":/Images/Resources/no-such-picture.png")).isNull());
        QVERIFY(KX::PicturePixmap(QStringLiteral("no-such-picture.png")).isNull());
        // "blank" is the one deliberate empty picture: transparent, not missing.
        const QIcon blank = KX::Picture(QStringLiteral("blank.png"));
        QVERIFY(!blank.isNull());
        QCOMPARE(paintedShare(blank.pixmap(24, 24).toImage()), 0.0);
    }

    void theThemeIsTheClientsOwn()
    {
        KX::UsePictureTheme();
        QVERIFY(QIcon::themeName().startsWith(QLatin1String("breeze")));
        QCOMPARE(QIcon::fallbackThemeName(), QStringLiteral("breeze"));
        QVERIFY(QIcon::themeSearchPaths().contains(QStringLiteral("/usr/share/icons")));
    }

    // Cursors are drawn so that something is painted where their hot spot is, at the size the
    // cursor tables give (0: the drawing's own size).
    void cursorsPointAtTheirHotSpot_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<int>("side");
        QTest::addColumn<QPoint>("hotSpot");
        for (const char* tool : {"rectangle", "ellipse", "text", "arrow", "line", "triangle", "freehand"})
            QTest::newRow(tool) << QStringLiteral("cursor-draw-%1.png").arg(QLatin1String(tool)) << 0 << QPoint(9, 9);
        QTest::newRow("brush") << QStringLiteral("brush.png") << 32 << QPoint(0, 26);
        QTest::newRow("highlighter") << QStringLiteral("highlighter.png") << 24 << QPoint(1, 22);
        QTest::newRow("highlighter rectangle") << QStringLiteral("highlighter-rectangle.png") << 24 << QPoint(1, 22);
        QTest::newRow("hand") << QStringLiteral("hand_point4.png") << 24 << QPoint(0, 0);
        QTest::newRow("rotation") << QStringLiteral("rotate-cursor.png") << 0 << QPoint(16, 16);
        QTest::newRow("slide pointer") << QStringLiteral("pointer-up-left.png") << 0 << QPoint(1, 1);
        QTest::newRow("viewer pointer") << QStringLiteral(":/cursors/Resources/c0.png") << 0 << QPoint(12, 12);
        for (const char* name : {"pen_blue", "HighlighterPen", "textcursor", "brush1"})
            QTest::newRow(name) << QStringLiteral("%1.png").arg(QLatin1String(name)) << 0 << QPoint(0, 0);
        const std::pair<const char*, QPoint> pan[] = {{"up", {24, 0}},      {"up_right", {47, 0}}, {"right", {47, 24}},
                                                      {"down_right", {47, 47}}, {"down", {24, 47}},  {"down_left", {0, 47}},
                                                      {"left", {0, 24}},    {"up_left", {0, 0}}};
        for (const auto& [direction, spot] : pan)
            QTest::newRow(direction) << QStringLiteral("nav_%1_green.png").arg(QLatin1String(direction)) << 48 << spot;
    }
    void cursorsPointAtTheirHotSpot()
    {
        QFETCH(QString, image);
        QFETCH(int, side);
        QFETCH(QPoint, hotSpot);
        QPixmap picture = KX::PicturePixmap(image);
        QVERIFY(!picture.isNull());
        if (side > 0)
            picture = picture.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        const QImage shown = picture.toImage().convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(shown.rect().contains(hotSpot), qPrintable(QStringLiteral("%1x%2").arg(shown.width()).arg(shown.height())));
        QVERIFY2(alphaNear(shown, hotSpot) > 128, qPrintable(QStringLiteral("nothing drawn at the hot spot")));
    }
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
