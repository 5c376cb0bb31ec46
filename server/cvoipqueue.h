#pragma once

#include <QMetaType>
#include <QString>
#include <QVector>

// One voice queue of the account; the client carries the fields without reading them.
struct CVoipQueue
{
    QString i;
    QString d;
    QString n;
    QString vm;
    qint32 ac = 0;
    qint32 vc = 0;
    qint32 vco = 0;
    qint32 hc = 0;
    bool l = false;
};

using CVoipQueueList = QVector<CVoipQueue>;

// A sign-in as the service hands it over; carried, never filled.
struct CClientLoginInfo
{
    QString user;
    QString password;
    QString server;
    int port = 0;
    CVoipQueueList queues;
};

Q_DECLARE_METATYPE(CVoipQueue)
Q_DECLARE_METATYPE(CVoipQueueList)
Q_DECLARE_METATYPE(CClientLoginInfo)
