/*
 * Hands a picture name to PicturePixmap and returns its pixmap unchanged.
 */
#include "engine/share/sharepixmaps.h"

#include "core/desktop/pictures.h"

namespace KX {

QPixmap SharePixmap(const QString& name)
{
    return PicturePixmap(name);
}

} // namespace KX
