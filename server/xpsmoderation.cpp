/*
 * Turns moderator actions on a session into web server commands and their replies into signals.
 * The methods build a query string and pass it to SendCommand with a request id, the requester and
 * one remembered value. The reply comes to HandleModerationReply under the same id, with that
 * value in reply.userData. An id therefore ties together the sending method, the type of its user
 * data and the case that reads it back.
 */
#include "server/xps.h"

#include "server/xpslinks.h"

using namespace KX;

namespace {

QString CurrentSessionGuid()
{
    // The link is an optional callback; while none is set the GUID is empty, and the callers send
    // it on like that.
    const XpsLinks links = xpsLinks();
    return links.currentSessionGuid ? links.currentSessionGuid() : QString();
}

} // namespace

HRESULT Xps::AddModerator(const QString& clientGuid, const QString& sessionGuid, QObject* requester)
{
    // Both values go into one arg() call, which fills the markers in a single pass. Chained calls
    // could take a sequence such as %2C inside an already inserted value for the marker %2.
    return SendCommand(QStringLiteral("addModerator"),
                       QStringLiteral("&guid=%1&session=%2").arg(PercentEncode(clientGuid), PercentEncode(sessionGuid)),
                       kAddModeratorId, requester, QVariant(clientGuid));
}

HRESULT Xps::RemoveModerator(const QString& clientGuid, const QString& sessionGuid, QObject* requester)
{
    return SendCommand(QStringLiteral("removeModerator"),
                       QStringLiteral("&guid=%1&session=%2").arg(PercentEncode(clientGuid), PercentEncode(sessionGuid)),
                       kRemoveModeratorId, requester, QVariant(clientGuid));
}

HRESULT Xps::Mute(const QString& session, const QString& participantId, bool mute, QObject* requester)
{
    // Refused before anything is sent, so no signal follows this return value.
    if (session.isEmpty() || participantId.isEmpty())
        return E_INVALIDARG;
    return SendCommand(QStringLiteral("mute"),
                       QStringLiteral("&guid=%1&session=%2&b=%3")
                           .arg(PercentEncode(participantId), PercentEncode(session), Flag(mute)),
                       kMuteId, requester, QVariant(mute));
}

HRESULT Xps::MuteAll(const QString& session, bool mute, bool alsoModerators, const QStringList& excluded,
                     QObject* requester)
{
    if (session.isEmpty())
        return E_INVALIDARG;
    // The excluded ids are joined with commas first and then encoded as one value, so they travel
    // as a single parameter.
    return SendCommand(QStringLiteral("muteAll"),
                       QStringLiteral("&session=%1&b=%2&moderators=%3&exclude=%4")
                           .arg(PercentEncode(session), Flag(mute), Flag(alsoModerators),
                                PercentEncode(excluded.join(QLatin1Char(',')))),
                       kMuteAllId, requester, QVariant(mute));
}

// The first character of participantId decides what the session parameter holds: {A1} sends the
// current session GUID, while 17 sends the access code, taken from the link if one is set and
// otherwise from m_activeSession.
HRESULT Xps::Zap(const QString& participantId, QObject* requester)
{
    if (participantId.isEmpty())
        return E_INVALIDARG;
    // A GUID names a participant of the session; anything else one of its phone lines.
    const QString session = participantId.startsWith(QLatin1Char('{')) ? CurrentSessionGuid()
        : xpsLinks().currentAccessCode                                  ? xpsLinks().currentAccessCode()
                                                                        : m_activeSession.accessCode;
    return SendCommand(QStringLiteral("zap"),
                       QStringLiteral("&guid=%1&session=%2").arg(PercentEncode(participantId), PercentEncode(session)),
                       kZapId, requester, QVariant(participantId));
}

// Shared by lock, unlock and close; the session is named both by GUID and by access code. The
// access code is also the user data, so the signal reports the code the command was sent with,
// even if the session has changed by then.
HRESULT Xps::SendSessionCommand(const QString& command, int requestId, QObject* requester)
{
    const XpsLinks links = xpsLinks();
    const QString accessCode = links.currentAccessCode ? links.currentAccessCode() : m_activeSession.accessCode;
    return SendCommand(command,
                       QStringLiteral("&session=%1&pin=%2").arg(PercentEncode(CurrentSessionGuid()), PercentEncode(accessCode)),
                       requestId, requester, QVariant(accessCode));
}

HRESULT Xps::LockSession(QObject* requester)
{
    return SendSessionCommand(QStringLiteral("lock"), kLockId, requester);
}

HRESULT Xps::UnlockSession(QObject* requester)
{
    return SendSessionCommand(QStringLiteral("unlock"), kUnlockId, requester);
}

HRESULT Xps::CloseSession(QObject* requester)
{
    return SendSessionCommand(QStringLiteral("closeSession"), kCloseSessionId, requester);
}

void Xps::HandleModerationReply(int requestId, const Reply& reply)
{
    // The same user data is read both ways up front. Only the reading that fits the stored type
    // has meaning: text for GUIDs and access codes, flag for the mute commands.
    const QString text = reply.userData.toString();
    const bool flag = reply.userData.toBool();
    const bool ok = reply.success;
    switch (requestId) {
    case kAddModeratorId:
    case kRemoveModeratorId: {
        // The server says whether the change took effect.
        const bool changed = ok && ReadTagBool(QStringLiteral("result"), reply.body, false);
        const bool moderator = requestId == kAddModeratorId;
        Deliver(reply.requester, SIGNAL(SignalXpsModeratorStatus(bool, QString, bool)),
                [&] { emit SignalXpsModeratorStatus(changed, text, moderator); });
        break;
    }
    case kMuteId:
        Deliver(reply.requester, SIGNAL(SignalXpsMute(bool, bool)), [&] { emit SignalXpsMute(ok, flag); });
        break;
    case kMuteAllId:
        Deliver(reply.requester, SIGNAL(SignalXpsMuteAll(bool, bool)), [&] { emit SignalXpsMuteAll(ok, flag); });
        break;
    case kZapId:
        // Heard by those already connected to the signal; unlike the other cases, no slot of the
        // requester is bound for it.
        emit SignalXpsZap(ok, text);
        break;
    case kLockId:
        Deliver(reply.requester, SIGNAL(SignalXpsLock(bool, QString)), [&] { emit SignalXpsLock(ok, text); });
        break;
    case kUnlockId:
        Deliver(reply.requester, SIGNAL(SignalXpsUnLock(bool, QString)), [&] { emit SignalXpsUnLock(ok, text); });
        break;
    case kCloseSessionId:
        Deliver(reply.requester, SIGNAL(SignalXpsEndSession(bool, QString)),
                [&] { emit SignalXpsEndSession(ok, text); });
        break;
    default:
        break;
    }
}
