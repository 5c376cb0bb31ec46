#pragma once

// The engine's test host as a participant of a journey's meeting: a peer that speaks the data
// server's protocol itself, far lighter than a client, for rows that need many participants or
// one that says what no client would.
#include "localservice/localservice.h"
#include "tests/engine/hostprocess.h"
#include "tests/journeys/journeyclient.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <functional>

// Enters `peer` into the meeting of `accessCode` as `name` with a guest's ticket; true once the
// service seats it (`inRoom` lists the seated names) and the peer's own call is up.
inline bool JoinPeer(HostProcess& peer, LocalService& service, const QString& accessCode, const QString& name,
                     const std::function<QStringList()>& inRoom, int timeoutMs, QString* why)
{
    const ServiceStore::Meeting* meeting = service.Store().MeetingByCode(accessCode);
    if (!meeting || !peer.Start(QStringLiteral(PANOPTIX_HOST_PATH), {QFileInfo(service.CaFile()).absolutePath()})) {
        *why = QStringLiteral("the engine's test host did not start");
        return false;
    }
    const QUuid session = QUuid::fromString(meeting->sessionGuid);
    for (const QString& command :
         {QStringLiteral("name ") + name, QStringLiteral("host 127.0.0.1"),
          QStringLiteral("port %1").arg(service.DataPort()), QStringLiteral("ssl 1"),
          QStringLiteral("session ") + session.toString(),
          QStringLiteral("client ") + service.Data().IssueTicket(session, false, false).toString(),
          QStringLiteral("connect")}) {
        if (peer.Run(command) < 0) {
            *why = name + QStringLiteral(" could not run ") + command;
            return false;
        }
    }
    if (!WaitUntil([&] { return inRoom().contains(name); }, timeoutMs)) {
        *why = name + QStringLiteral(" did not enter: ") + inRoom().join(QLatin1Char(','));
        return false;
    }
    // The service seats a peer before the peer's own engine hears that its call is up; until then
    // the engine has no call to send a request on and refuses it (on a busy machine that moment
    // is long enough for the next command to come).
    static const QRegularExpression connected(QStringLiteral("^Connected "));
    if (!WaitUntil([&] { return !peer.Events().filter(connected).isEmpty(); }, timeoutMs)) {
        *why = name + QStringLiteral("'s call did not come up: ") + peer.Events().join(QLatin1Char('|'));
        return false;
    }
    return true;
}
