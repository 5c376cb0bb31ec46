/*
 * Keeps one shared host pointer, null until set, without owning it.
 */
#include "sessions/sessionshost.h"

namespace {

ISessionsHost* g_host = nullptr;

} // namespace

ISessionsHost* sessionsHost()
{
    return g_host;
}

void setSessionsHost(ISessionsHost* host)
{
    g_host = host;
}
