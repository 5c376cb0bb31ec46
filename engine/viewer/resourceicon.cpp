#include "engine/viewer/resourceicon.h"

#include <QApplication>
#include <QFile>

namespace KX {

QIcon ResourceIcon(const QString& path, QStyle::StandardPixmap fallback)
{
    if (QFile::exists(path))
        return QIcon(path);
    return QApplication::style()->standardIcon(fallback);
}

} // namespace KX
