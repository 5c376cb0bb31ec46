#include "engine/viewer/resourceicon.h"

#include "core/desktop/pictures.h"

#include <QApplication>

namespace KX {

QIcon ResourceIcon(const QString& path, QStyle::StandardPixmap fallback)
{
    const QIcon picture = Picture(path);
    return picture.isNull() ? QApplication::style()->standardIcon(fallback) : picture;
}

} // namespace KX
