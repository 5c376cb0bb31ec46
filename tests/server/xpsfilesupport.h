#pragma once

#include "server/xps.h"

#include "core/services/iprogressupdate.h"
#include "net/cprogressinfo.h"

#include <QObject>
#include <QStringList>

// Follows a transfer the way a progress window does, and counts how it ended.
class RecordingSink : public IProgressUpdate
{
public:
    void ProgressStart(qint64 size, const QString& file, const QString& remote) override
    {
        started = size;
        localFile = file;
        remotePath = remote;
    }
    void ProgressSize(qint64 size) override { announced = size; }
    void ProgressFinished(int result) override
    {
        finished = result;
        ++finishes;
    }
    bool ProgressUpdate(qint64 bytes) override
    {
        moved += bytes;
        return true;
    }
    void ProgressMessage(const QString& text) override
    {
        message = text;
        ++messages;
    }

    int finished = 1000;
    int finishes = 0;
    int messages = 0;
    qint64 started = -1;
    qint64 announced = -1;
    qint64 moved = 0;
    QString localFile;
    QString remotePath;
    QString message;
};

// The requester of the file commands: every answer is counted.
class FileReceiver : public QObject
{
    Q_OBJECT

public:
    int answers = 0;
    QStringList calls;
    bool success = false;
    CProgressInfo info;
    CArchiveList files;
    CArchive file;
    CFileInfo module;

public slots:
    void SlotXpsDownloadFile(bool ok, const CProgressInfo& progress)
    {
        Note(QStringLiteral("download"), ok);
        info = progress;
    }
    void SlotXpsUploadFile(bool ok, const CProgressInfo& progress)
    {
        Note(QStringLiteral("upload"), ok);
        info = progress;
    }
    void SlotXpsListMyFiles(bool ok, const CArchiveList& list) { List(QStringLiteral("list"), ok, list); }
    void SlotXpsFileVisibleTo(bool ok, const CArchiveList& list) { List(QStringLiteral("share"), ok, list); }
    void SlotXpsFileHiddenFrom(bool ok, const CArchiveList& list) { List(QStringLiteral("unshare"), ok, list); }
    void SlotXpsFileDelete(bool ok, const CArchiveList& list) { List(QStringLiteral("delete"), ok, list); }
    void SlotXpsFileArchive(bool ok, const CArchiveList& list) { List(QStringLiteral("archive"), ok, list); }
    void SlotXpsFileEditInfo(bool ok, const CArchive& edited)
    {
        Note(QStringLiteral("edit"), ok);
        file = edited;
    }
    void SlotXpsModuleInfo(bool ok, const CFileInfo& info)
    {
        Note(QStringLiteral("module"), ok);
        module = info;
    }
    void SlotXpsS3(bool ok, const QString&, const QString&, const QString&, const QVariant&)
    {
        Note(QStringLiteral("s3"), ok);
    }

private:
    void Note(const QString& name, bool ok)
    {
        ++answers;
        calls.append(name);
        success = ok;
    }
    void List(const QString& name, bool ok, const CArchiveList& list)
    {
        Note(name, ok);
        files = list;
    }
};
