#pragma once

#include <QMetaType>
#include <QString>
#include <QUuid>
#include <QVector>

// A caller on the service's telephone bridge, as the bridge reports it.
struct CVoiceParticipant
{
    // "$:" when the bridge named the caller by the participant's GUID (then in `guid`).
    QString callerName;
    QString callerId;
    QString channel;
    // The data participant the caller also is; null when none.
    QUuid guid;
    bool muted = false;
};

using CVoiceParticipantList = QVector<CVoiceParticipant>;

Q_DECLARE_METATYPE(CVoiceParticipant)
Q_DECLARE_METATYPE(CVoiceParticipantList)
