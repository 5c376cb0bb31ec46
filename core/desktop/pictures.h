#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringList>

namespace KX {

// Every picture the client shows is asked for by the image name its form gives ("undo.png",
// ":/wb/Resources/undo.png" or "undo"): the table in picturetable.cpp maps that name to a
// freedesktop icon of the same meaning from the icon theme, or to a drawing the client ships for a
// meaning the theme lacks (diagram shapes, role marks, the logo, cursors, region handles, flags).

enum class PictureSource { None, Theme, Drawn, Empty };

// The table's answer for an image name: the theme icon name, or the resource path of the drawing.
struct PictureName
{
    PictureSource source = PictureSource::None;
    QString name;
};

PictureName LookUpPicture(const QString& imageName);

// The picture of an image name; a null icon when the table has none or the theme lacks the icon.
// "blank" is the one deliberately empty picture (a transparent square).
QIcon Picture(const QString& imageName);

// The picture at `size` logical pixels; an invalid size gives a drawing its own size (a cursor's
// hot spot is given in those pixels) and a theme icon its largest size.
QPixmap PicturePixmap(const QString& imageName, const QSize& size = QSize());

// Every image name of the table, as the forms write it without folder and extension.
QStringList PictureImageNames();

// Makes the icon theme the client's own: the theme's folder on the search path, "breeze" (or
// "breeze-dark" on a dark palette) as the theme and "breeze" as the fallback. Picture() calls it.
void UsePictureTheme();

} // namespace KX
