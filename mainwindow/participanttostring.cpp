#include "mainwindow/participanttostring.h"

#include "server/cvoiceparticipant.h"

// One pass of arg() with all five values, so a "%3" inside a caller's name stays as it came.
QString ParticipantToString(const CVoiceParticipant& participant)
{
    return QStringLiteral("caller-name:'%1' caller-id:'%2' channel:'%3' client-guid:'%4' muted:'%5'")
        .arg(participant.callerName, participant.callerId, participant.channel,
             participant.guid.toString(QUuid::WithBraces),
             participant.muted ? QStringLiteral("true") : QStringLiteral("false"));
}
