#pragma once

#include <QString>
#include <QtGlobal>

// Follows one upload or download. Called on the main thread; the transport never owns the sink.
class IProgressUpdate
{
public:
    virtual ~IProgressUpdate() = default;
    virtual void ProgressStart(qint64 size, const QString& localFile, const QString& remotePath) = 0;
    virtual void ProgressSize(qint64 size) = 0;
    // Below 1: the transfer ended without error; 1 and above: a failure code.
    virtual void ProgressFinished(int result) = 0;
    // Bytes moved since the last call; false asks the transport to stop.
    virtual bool ProgressUpdate(qint64 bytes) = 0;
    virtual void ProgressMessage(const QString& text) = 0;
};
