#pragma once

#include "web/kxwebhost.h"

class pz4;

// The main window as the web views, the page bridge and the portal APIs reach it. The window
// makes it as its main view loads, so the views and APIs that view builds find it through
// Instance(), and deletes it at teardown. A call whose window slot a later part of the client adds
// is made by name and joins then; until it does, the contract's neutral answer stands.
class pz4WebHost : public KX::KxWebHost
{
    Q_OBJECT

public:
    explicit pz4WebHost(pz4* window);

    void Dial(const QString& accessCode) override;
    void ConfirmLeaveMeeting(std::function<void(bool)> decided) override;
    void EnterRoom(const QString& accessCode) override;
    QWidget* ActiveWindow() override;
    bool PlannedSession(const QString& id, CPlannedSession& session) override;
    void ShowCallInfo() override;
    void ShowAudioTuningWizard() override;
    bool IsAudioTunerOpen() override;
    void OpenInOnlineMode() override;

    void StartPacketCapture() override;
    void StopPacketCapture() override;
    void UploadPacketCapture() override;
    bool OpenCaptureHelp() override;
    void DownloadUpdate() override;
    QString SystemInfoText() override;

    // Which of the window's signals reach this host now, by signature; the others wait for the
    // window signal a later part adds.
    QStringList RelayedSignals() const { return m_relayed; }
    QStringList WaitingSignals() const { return m_waiting; }

private:
    // The window's, the about dialog's and the updater's signals re-emitted as this host's.
    void RelaySignals();

    pz4* m_window;
    QStringList m_relayed;
    QStringList m_waiting;
};
