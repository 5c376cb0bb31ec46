#include "server/xps.h"

#include "server/xpsfields.h"

using namespace KX;

HRESULT Xps::GetVoiceParticipants(const QString& accessCode, QObject* requester)
{
    if (accessCode.isEmpty())
        return E_INVALIDARG;
    return SendCommand(QStringLiteral("asterisk.getParticipants"), QStringLiteral("&pin=") + PercentEncode(accessCode),
                       kVoiceParticipantsId, requester, QVariant(0));
}

HRESULT Xps::JoinVoiceQueue(const QString& queue, QObject* requester)
{
    if (queue.isEmpty())
        return E_INVALIDARG;
    return SendCommand(QStringLiteral("asterisk.joinQ"), QStringLiteral("&q=") + PercentEncode(queue),
                       kJoinVoiceQueueId, requester, QVariant(0));
}

HRESULT Xps::LeaveVoiceQueue(const QString& queue, QObject* requester)
{
    if (queue.isEmpty())
        return E_INVALIDARG;
    return SendCommand(QStringLiteral("asterisk.leaveQ"), QStringLiteral("&q=") + PercentEncode(queue),
                       kLeaveVoiceQueueId, requester, QVariant(0));
}

void Xps::ParseVoiceParticipants(const QString& body, CVoiceParticipantList& participants)
{
    for (const XpsFields& fields : XpsFields::Entries(body, QStringLiteral("p"))) {
        CVoiceParticipant participant;
        participant.channel = fields.Text(QStringLiteral("c"));
        participant.callerId = fields.Text(QStringLiteral("i"));
        participant.callerName = fields.Text(QStringLiteral("n"));
        participant.muted = fields.Bool(QStringLiteral("m"), false);
        participant.guid = QUuid(fields.Text(QStringLiteral("g")));
        // The bridge names a caller who is also in the data session by that participant's GUID.
        const QUuid named(participant.callerName);
        if (participant.guid.isNull() && !named.isNull()) {
            participant.guid = named;
            participant.callerName = QStringLiteral("$:");
        }
        participants.append(participant);
    }
}

void Xps::HandleVoiceParticipantsReply(const Reply& reply)
{
    CVoiceParticipantList participants;
    if (reply.success)
        ParseVoiceParticipants(reply.body, participants);
    Deliver(reply.requester, SIGNAL(SignalXpsVoiceParticipants(bool, CVoiceParticipantList)),
            [&] { emit SignalXpsVoiceParticipants(reply.success, participants); });
}
