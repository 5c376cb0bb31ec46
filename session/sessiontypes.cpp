/*
 * Registers three enums under the names by which signal signatures refer to them.
 */
#include "session/sessiontypes.h"

#include "server/caccountinfo.h"

void registerSessionMetaTypes()
{
    qRegisterMetaType<EPz4Result>("EPz4Result");
    qRegisterMetaType<ETerminalType>("ETerminalType");
    qRegisterMetaType<EAccountType>("EAccountType");
}
