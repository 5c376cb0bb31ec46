#pragma once

#include "engine/viewer/resourceicon.h"

// The pictures of the start windows and notices: the application's resource of that name, the
// style's icon of the same meaning while the resource is not built in.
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
