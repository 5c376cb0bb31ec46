#pragma once

#include "net/packetcapture.h"
#include "server/caccountinfo.h"

#include <QDialog>
#include <QStringList>

#include <memory>

class KxProgressBar;
class QGroupBox;
class QLabel;
class QPushButton;
class Xps;

// The about box and the packet-capture console of support: version, account, links, and the
// controls that detect the right to capture, capture the traffic to the service's own hosts into a
// file, stop, and send that file to support. The same object offers the run's crash reports for
// upload (dialogaboutcrash.cpp). One per run, made by the main window with itself as parent.
class DialogAbout : public QDialog
{
    Q_OBJECT

public:
    enum class CrashAnswer { NotAsked, Upload, Delete };

    explicit DialogAbout(QWidget* parent = nullptr);
    ~DialogAbout() override;

    void updateAccountDetails();
    bool openCaptureHelp();
    static bool isCaptureDriverInstalled();
    void attachAndActivate(QWidget* widget);
    // "host a or host b" for the service's own hosts; names that are not host names are left out.
    QString captureFilter() const;
    // The name the capture file is sent under: pz5-<version>-<date>-<time>.cap.
    static QString captureFileName(const QString& version, const QDateTime& time);
    void sendCrashReports();

    // A crash-report archive: a "zip" whose name begins with "PZ5", in any letter case.
    static bool isCrashArchive(const QString& fileName);

    QString captureHelpUrl() const { return m_captureHelpUrl; }
    QString captureFilePath() const { return m_captureFilePath; }
    KxProgressBar* progress() const { return m_progress.get(); }
    PacketCapture* capture() const { return m_capture.get(); }
    CrashAnswer crashAnswer() const { return m_crashAnswer; }

signals:
    void SignalCapturingPackets(bool capturing);
    void SignalCrashSend();
    void SignalCrashSendComplete(const QStringList& sent);
    void SignalUploadComplete();
    void SignalPacketCaptureStartFailed();
    void SignalUploadStarted(bool started);

public slots:
    void SlotXpsAccountInfo(const CAccountInfo& account);
    void SlotPacketCaptureStart(kxuint32 limit);
    void SlotPacketCaptureStop(kxuint32 limit, kxuint32 count);
    void SlotPacketCaptureProgress(kxuint32 count);
    void SlotPacketCaptureFailed(const QString& error);
    void SlotCaptureDetect();
    void SlotCaptureStart();
    void SlotCaptureStop();
    void SlotCaptureSend();
    void SlotCrashSend();
    void SlotFileComplete(bool ok, const QString& remote, const QString& local, bool upload);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildForm();
    void RetranslateForm();
    void EndCrashPass();

    Xps* m_xps;
    CAccountInfo m_account;
    std::unique_ptr<PacketCapture> m_capture;
    std::unique_ptr<KxProgressBar> m_progress;
    QString m_captureFileName;
    QString m_captureFilePath;
    QStringList m_sentCrashReports;
    CrashAnswer m_crashAnswer = CrashAnswer::NotAsked;
    QString m_crashUpload; // the archive whose upload runs
    QString m_captureHelpUrl;

    // The form.
    QLabel* lblLogo = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblAccountType = nullptr;
    QGroupBox* grpPacketCapture = nullptr;
    QLabel* lblCaptureInfo = nullptr;
    QPushButton* btnCaptureDetect = nullptr;
    QPushButton* btnCaptureStart = nullptr;
    QPushButton* btnCaptureStop = nullptr;
    QPushButton* btnCaptureSend = nullptr;
    QLabel* lblCaptured = nullptr;
    QLabel* lblCount = nullptr;
    QLabel* lblCaptureDetails = nullptr; // what a capture records and where
    QLabel* lblUrl = nullptr;
    QLabel* lblCopyRight = nullptr;
    QPushButton* btnOk = nullptr;
};
