#pragma once

#include "core/services/iprogressupdate.h"
#include "core/services/iprogresswindow.h"
#include "net/cprogressinfo.h"

#include <QWidget>

#include <memory>

class QDialog;
namespace Ui {
class KxProgressBarClass;
}

// The window that follows one upload or download to the service's web server: its progress, a
// Stop button and, for a download, Open File. A transfer is complete when every byte moved (or
// more) and the server's reply says "<status>ok</status>"; a completed upload is confirmed to the
// server, and every transfer's end is reported to the server (uploads) and the owner once. The
// window is reused: StartTransfer begins the next transfer.
class KxProgressBar : public QWidget, public IProgressUpdate, public IProgressWindow
{
    Q_OBJECT

public:
    static constexpr const char* kOkReply = "<status>ok</status>";

    // With an owner the window is the owner's inline bar (no info text, no OK); without one it is
    // a window of its own, hidden until a transfer starts.
    explicit KxProgressBar(QDialog* owner = nullptr);
    ~KxProgressBar() override;

    // Makes this window the one the process services use for their uploads (the log window's).
    static void InstallAsProgressWindow();

    void StartTransfer(const QString& info, const QString& localPath, bool upload, QWidget* parent) override;
    IProgressUpdate* ProgressSink() override { return this; }
    void SetValue(int value);
    bool IsRunning() const;
    bool IsComplete() const { return m_complete; }
    const Ui::KxProgressBarClass& Form() const { return *m_form; }

    void ProgressStart(qint64 size, const QString& localName, const QString& remoteName) override;
    void ProgressSize(qint64 size) override;
    void ProgressFinished(int result) override;
    bool ProgressUpdate(qint64 bytes) override;
    void ProgressMessage(const QString& text) override;

signals:
    void SignalFileComplete(bool ok, const QString& remoteName, const QString& localPath, bool upload);

public slots:
    void SlotXpsUploadFileSuccess(bool ok, const CProgressInfo& info);

private slots:
    void on_btnCancel_clicked();
    void on_btnOpen_clicked();
    void on_btnOK_clicked();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FinishTransfer(bool ok);
    void ShowOver(QWidget* parent);
    void SetCaption(const QString& info);
    void KeepOnScreen();
    void KeepApart();
    QRect AvailableArea() const;
    QString DoneWord() const;

    std::unique_ptr<Ui::KxProgressBarClass> m_form;
    qint64 m_expectedSize = 0;
    qint64 m_transferred = 0;
    int m_percent = 0;
    bool m_upload = false;
    bool m_cancelled = false;
    QString m_remoteName;
    QString m_localPath;
    bool m_complete = false;
    qint64 m_reportedSize = 0;
    QString m_replyText;
    QDialog* m_owner;
    // The transfer's end was reported (to the server for an upload, to the owner for a download).
    bool m_ended = false;
    // An upload's confirmation is out and its answer not yet in.
    bool m_awaitingConfirmation = false;
    bool m_stopping = false;
};
