/*
 * Passes the path unchanged to the shared picture table's lookup.
 */
#include "panels/participanticons.h"

#include "core/desktop/pictures.h"

QIcon ParticipantIcon(const QString& path)
{
    return KX::Picture(path);
}
