#pragma once

#include <QIcon>
#include <QStyle>

namespace KX {

// The picture of the image that `path` names (core/desktop/pictures.h); the style's own icon of the
// same meaning should the picture table lack it, so no button goes blank.
QIcon ResourceIcon(const QString& path, QStyle::StandardPixmap fallback);

} // namespace KX
