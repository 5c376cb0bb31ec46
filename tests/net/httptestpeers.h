/*
 * Gives the network tests two recording ends: a slot that stores delivered replies, and a progress
 * sink that logs the calls a transfer makes. Tests hand them to a connection, let the event loop
 * run and then compare what was collected. The recorders do no checking and are not cleared, so a
 * test that counts entries needs a fresh one.
 */
#pragma once

#include "net/kxconnection.h"

#include "core/services/iprogressupdate.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariant>

// The receiver every connection of the tests reports to.
class ReplyCatcher : public QObject
{
    Q_OBJECT

public:
    struct Reply
    {
        const KxConnection* connection = nullptr;
        QString url;
        int status = 0;
        QString body;
        int requestId = 0;
        QObject* requester = nullptr;
        QVariant context;
    };
    QList<Reply> replies;

public slots:
    void SlotConnectionResponse(const KxConnection* connection, const QString& url, int status, const QString& body,
                                int requestId, QObject* requester, const QVariant& context)
    {
        replies.append({connection, url, status, body, requestId, requester, context});
    }
};

// Records the calls a transfer makes; can ask to stop at the n-th update.
class ProgressRecorder : public IProgressUpdate
{
public:
    void ProgressStart(qint64 size, const QString& local, const QString& remote) override
    {
        calls << QStringLiteral("start %1 %2 %3").arg(size).arg(local, remote);
    }
    void ProgressSize(qint64 size) override { calls << QStringLiteral("size %1").arg(size); }
    void ProgressFinished(int result) override { calls << QStringLiteral("finished %1").arg(result); }
    bool ProgressUpdate(qint64 bytes) override
    {
        // The bytes are counted even in the call that asks to stop. With stopAtUpdate at 1, the
        // first call makes updateCalls 1, and 1 < 1 returns false; at 0 or below no stop is
        // requested.
        updates += bytes;
        ++updateCalls;
        return stopAtUpdate <= 0 || updateCalls < stopAtUpdate;
    }
    void ProgressMessage(const QString& text) override { calls << QStringLiteral("message %1").arg(text); }

    QStringList calls;
    qint64 updates = 0;
    int updateCalls = 0;
    int stopAtUpdate = 0;
};
