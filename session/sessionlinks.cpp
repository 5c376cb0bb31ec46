/*
 * Holds one shared set of callbacks and wraps them in functions that answer even when an entry is
 * empty. Owners change the set through updateSessionLinks. The SessionServices functions take a
 * copy through sessionLinks, test the entry they need and call it or use the fallback. The mutex
 * covers the copying and the changing, not the callbacks themselves.
 */
#include "session/sessionlinks.h"

#include "core/services/settingsstore.h"

#include <QMutex>

namespace {

QMutex g_linksMutex;
SessionLinks g_links;

constexpr int kDefaultSpeedClass = 2;

} // namespace

SessionLinks sessionLinks()
{
    // Returning a copy lets a callback run without the lock, so it may itself read or update the
    // links. A copy taken earlier keeps its entries whatever later updates do.
    QMutexLocker lock(&g_linksMutex);
    return g_links;
}

void updateSessionLinks(const std::function<void(SessionLinks&)>& change)
{
    // The change runs under the lock and QMutex is not recursive, so calling sessionLinks or
    // updateSessionLinks from inside it would deadlock.
    QMutexLocker lock(&g_linksMutex);
    change(g_links);
}

namespace SessionServices {

bool mustUpdate()
{
    const auto link = sessionLinks().mustUpdate;
    // The test must come first, because calling an empty std::function throws.
    return link && link();
}

bool isPhoneEnabled()
{
    const auto link = sessionLinks().isPhoneEnabled;
    return link ? link() : settingsGetBool(QStringLiteral("pref_enablePhone"), false, false);
}

int networkSpeedClass()
{
    const auto link = sessionLinks().networkSpeedClass;
    return link ? link() : kDefaultSpeedClass;
}

QString storedAlias()
{
    const auto link = sessionLinks().storedAlias;
    // An installed entry has the last word: an empty alias from it does not lead to the setting.
    return link ? link() : settingsGetEncoded(QStringLiteral("pref_acctAlias"), QString());
}

void storeAlias(const QString& alias)
{
    const auto link = sessionLinks().storeAlias;
    if (link)
        link(alias);
    else
        settingsSetEncoded(QStringLiteral("pref_acctAlias"), alias);
}

KX::HRESULT dial(const QString& callerId, const QString& number, const QString& server, int speed, bool mute)
{
    const auto link = sessionLinks().dial;
    return link ? link(callerId, number, server, speed, mute) : KX::E_FAIL;
}

bool isCallActive()
{
    const auto link = sessionLinks().isCallActive;
    return link && link();
}

bool isIncomingCall()
{
    const auto link = sessionLinks().isIncomingCall;
    return link && link();
}

void setParticipantState(const QString& callGuid, int kind, bool on)
{
    if (const auto link = sessionLinks().setParticipantState)
        link(callGuid, kind, on);
}

QString participantNameByCall(const QString& callGuid)
{
    const auto link = sessionLinks().participantNameByCall;
    return link ? link(callGuid) : QString();
}

KX::HRESULT participantCallByClient(const QString& clientGuid, QString* callGuid)
{
    const auto link = sessionLinks().participantCallByClient;
    // Without an entry callGuid is left unwritten, so check the result before using it.
    return link ? link(clientGuid, callGuid) : KX::E_FAIL;
}

// False when nobody installed the action, so the caller stops sharing itself.
bool stopPresentationAction()
{
    const auto link = sessionLinks().stopPresentationAction;
    if (link)
        link();
    return bool(link);
}

void switchToMiniToolbar()
{
    if (const auto link = sessionLinks().switchToMiniToolbar)
        link();
}

} // namespace SessionServices
