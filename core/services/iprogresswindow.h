#pragma once

#include <QString>

class IProgressUpdate;
class QWidget;

// A window that shows one transfer at a time (the session panels' progress bar). When it is a
// QObject it also emits SignalFileComplete(bool, QString, QString, bool) as a transfer ends.
class IProgressWindow
{
public:
    virtual ~IProgressWindow() = default;
    virtual void StartTransfer(const QString& caption, const QString& localFile, bool upload, QWidget* parent) = 0;
    virtual IProgressUpdate* ProgressSink() = 0;
};
