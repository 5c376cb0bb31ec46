/*
 * Forwards an image name to KX::Picture and returns its icon.
 */
#include "sessions/sessionicons.h"

#include "core/desktop/pictures.h"

QIcon SessionIcon(const QString& name)
{
    return KX::Picture(name);
}
