/*
 * Passes an upload's progress calls on to its window and notes in m_started whether ProgressStart
 * has come since the last StartTransfer. An end with a result of 0 or less and no start goes to
 * the m_refused callback instead.
 */
#include "dialogs/uploadwatch.h"

#include "panels/kxprogressbar.h"

// The window is held by plain pointer and not deleted here, so it must outlive the watch.
UploadWatch::UploadWatch(KxProgressBar* window, std::function<void()> refused)
    : m_window(window)
    , m_refused(std::move(refused))
{
}

void UploadWatch::StartTransfer(const QString& caption, const QString& localFile, bool upload, QWidget* parent)
{
    // Otherwise an earlier upload's start would hide this one's refusal.
    m_started = false;
    m_window->StartTransfer(caption, localFile, upload, parent);
}

void UploadWatch::ProgressStart(qint64 size, const QString& localFile, const QString& remotePath)
{
    m_started = true;
    m_window->ProgressStart(size, localFile, remotePath);
}

void UploadWatch::ProgressSize(qint64 size)
{
    m_window->ProgressSize(size);
}

void UploadWatch::ProgressFinished(int result)
{
    // Refused before the transfer began: the end is ours to report.
    if (!m_started && result <= 0) {
        m_window->SetValue(0);
        if (m_refused)
            m_refused();
        return;
    }
    m_window->ProgressFinished(result);
}

bool UploadWatch::ProgressUpdate(qint64 bytes)
{
    return m_window->ProgressUpdate(bytes);
}

void UploadWatch::ProgressMessage(const QString& text)
{
    m_window->ProgressMessage(text);
}
