#pragma once

#include <QPixmap>
#include <QString>

namespace KX {

// The region overlay's picture of the given image name (a handle, a resize arrow, the cancel
// cross), at the drawing's own size.
QPixmap SharePixmap(const QString& name);

} // namespace KX
