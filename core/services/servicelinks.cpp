/*
 * Hands out copies of one mutex-guarded table of links.
 */
#include "core/services/servicelinks.h"

#include <QMutex>

namespace {
QMutex g_linksMutex;
ServiceLinks g_links;
} // namespace

ServiceLinks serviceLinks()
{
    QMutexLocker locker(&g_linksMutex);
    return g_links;
}

void updateServiceLinks(const std::function<void(ServiceLinks&)>& change)
{
    QMutexLocker locker(&g_linksMutex);
    // The lock is not recursive: a change that calls serviceLinks() would deadlock.
    change(g_links);
}
