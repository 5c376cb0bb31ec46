#pragma once

#include "engine/viewer/resourceicon.h"

// The pictures of the start windows and notices, by image name (core/desktop/pictures.h), the
// style's icon of the same meaning should the picture table lack it.
namespace DialogIcons {

inline QIcon Picture(const QString& name, QStyle::StandardPixmap fallback)
{
    return KX::ResourceIcon(QStringLiteral(":/Images/Resources/") + name, fallback);
}

inline QIcon Logo()
{
    return Picture(QStringLiteral("kestrix-new-logo.png"), QStyle::SP_ComputerIcon);
}

inline QIcon Logo2()
{
    return Picture(QStringLiteral("kestrix-new-logo2.png"), QStyle::SP_ComputerIcon);
}

} // namespace DialogIcons
