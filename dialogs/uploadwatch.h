#pragma once

#include "core/services/iprogressupdate.h"
#include "core/services/iprogresswindow.h"

#include <functional>

class KxProgressBar;

// Stands between one upload and its progress window. The window hears everything except the end
// of an upload that the server command client refused before it began (an empty or unreadable
// file): that the watch reports to its owner instead, since the window would only close and never
// tell anyone that the upload is over.
class UploadWatch : public IProgressUpdate, public IProgressWindow
{
public:
    UploadWatch(KxProgressBar* window, std::function<void()> refused);

    // IProgressWindow, for the log window's upload.
    void StartTransfer(const QString& caption, const QString& localFile, bool upload, QWidget* parent) override;
    IProgressUpdate* ProgressSink() override { return this; }

    void ProgressStart(qint64 size, const QString& localFile, const QString& remotePath) override;
    void ProgressSize(qint64 size) override;
    void ProgressFinished(int result) override;
    bool ProgressUpdate(qint64 bytes) override;
    void ProgressMessage(const QString& text) override;

private:
    KxProgressBar* m_window;
    std::function<void()> m_refused;
    bool m_started = false;
};
