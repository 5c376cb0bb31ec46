#pragma once

#include <QIcon>
#include <QStyle>

namespace KX {

// The picture the application's resources hold under `path`; the style's own icon of the same
// meaning while that resource is not built in, so no button goes blank.
QIcon ResourceIcon(const QString& path, QStyle::StandardPixmap fallback);

} // namespace KX
