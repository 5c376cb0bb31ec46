#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVector>

// A recording on the service (or, in the recorder commands, the session being recorded).
struct CRecordedSession
{
    QString name;
    QString description;
    QString u;
    QString pw;
    // A recording's playback number; in the recorder commands the recorded session's access code.
    QString number;
    QString key;
    QString createdDate;
    qint64 duration = -1;
    bool au = false;
    bool hasData = false;
    bool hasVoice = false;
    bool isMine = false;
    bool mayPlayIntoSession = false;
    bool isInTrashCan = false;
    bool isLocked = false;
    QStringList shares;
};

using CRecordedSessionVector = QVector<CRecordedSession>;

Q_DECLARE_METATYPE(CRecordedSession)
Q_DECLARE_METATYPE(CRecordedSessionVector)
