/*
 * Turns image names into icons and pixmaps. LookUpPicture sorts a name into a theme icon, a
 * shipped drawing, a deliberate blank or no match, and Picture and PicturePixmap load what it
 * answers. Both call UsePictureTheme first, so that resources and theme are set up before anything
 * is loaded.
 */
#include "core/desktop/pictures.h"

#include "core/desktop/picturetable.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPalette>

#include <mutex>

// Outside a namespace, as the resource's initialiser must be.
static void InitPictureResources()
{
    Q_INIT_RESOURCE(pictures);
}

namespace KX {

namespace {

constexpr int kBlankSide = 24;
constexpr int kDarkLightness = 128;
constexpr int kLargestThemeSide = 64;
const char kThemeFolder[] = "/usr/share/icons";
const char kTheme[] = "breeze";
const char kDarkTheme[] = "breeze-dark";

const QHash<QString, QString>& Table()
{
    // Built once, on first use; were an image listed twice, its later row would replace the
    // earlier one.
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> rows;
        for (int i = 0; i < kPictureTableSize; ++i)
            rows.insert(QLatin1String(kPictureTable[i].image), QLatin1String(kPictureTable[i].picture));
        return rows;
    }();
    return table;
}

// "undo.png", ":/wb/Resources/undo.png" and "undo" all name "undo".
QString ImageKey(const QString& imageName)
{
    // Only the last extension goes, so "a.b.png" becomes "a.b"; letter case is kept and must match
    // the table.
    return QFileInfo(imageName).completeBaseName();
}

QIcon Blank()
{
    QPixmap empty(kBlankSide, kBlankSide);
    empty.fill(Qt::transparent);
    return QIcon(empty);
}

} // namespace

void UsePictureTheme()
{
    static std::once_flag once;
    std::call_once(once, [] {
        InitPictureResources();
        QStringList paths = QIcon::themeSearchPaths();
        if (!paths.contains(QLatin1String(kThemeFolder)))
            paths.append(QLatin1String(kThemeFolder));
        QIcon::setThemeSearchPaths(paths);
        QIcon::setFallbackThemeName(QLatin1String(kTheme));
        // The same pictures on every desktop, light or dark as the palette is.
        const bool dark = qGuiApp && QGuiApplication::palette().color(QPalette::Window).lightness() < kDarkLightness;
        // Decided a single time, under call_once: a later palette change does not switch the
        // theme. Lightness runs from 0 to 255, so a window colour of 127 is dark and 128 is light;
        // without an application object the light theme is taken.
        QIcon::setThemeName(QLatin1String(dark ? kDarkTheme : kTheme));
    });
}

PictureName LookUpPicture(const QString& imageName)
{
    // A drawing's own path names itself (for code below this library that cannot ask the table).
    if (imageName.startsWith(QLatin1String(":/pictures/")) || imageName.startsWith(QLatin1String(":/flags/")))
        return {PictureSource::Drawn, imageName};
    const auto row = Table().constFind(ImageKey(imageName));
    if (row == Table().constEnd())
        return {};
    // An empty entry is a known picture that shows nothing, unlike a missing row, which yields
    // PictureSource::None.
    if (row->isEmpty())
        return {PictureSource::Empty, QString()};
    if (row->startsWith(QLatin1Char(':')))
        return {PictureSource::Drawn, *row};
    return {PictureSource::Theme, *row};
}

QIcon Picture(const QString& imageName)
{
    UsePictureTheme();
    const PictureName picture = LookUpPicture(imageName);
    switch (picture.source) {
    case PictureSource::Theme:
        return QIcon::hasThemeIcon(picture.name) ? QIcon::fromTheme(picture.name) : QIcon();
    case PictureSource::Drawn:
        return QIcon(picture.name);
    case PictureSource::Empty:
        return Blank();
    case PictureSource::None:
        break;
    }
    return QIcon();
}

QPixmap PicturePixmap(const QString& imageName, const QSize& size)
{
    UsePictureTheme();
    const PictureName picture = LookUpPicture(imageName);
    if (picture.source == PictureSource::Drawn && !size.isValid())
        return QPixmap(picture.name);
    const QIcon icon = Picture(imageName);
    if (icon.isNull())
        return QPixmap();
    // The pixmap may come out smaller than asked: the 24 pixel blank square is not enlarged to 64.
    return icon.pixmap(size.isValid() ? size : QSize(kLargestThemeSide, kLargestThemeSide));
}

QStringList PictureImageNames()
{
    QStringList names;
    for (int i = 0; i < kPictureTableSize; ++i)
        names << QLatin1String(kPictureTable[i].image);
    return names;
}

} // namespace KX
