// The main window's side of the web layer: the page bridge's and the portal APIs' calls mapped to
// the window's own routines, the about dialog's and the updater's diagnostics, and the signals the
// pages hear.
#include "mainwindow/pz4webhost.h"

#include "mainwindow/pz4.h"
#include "mainwindow/pz4qmlhost.h"
#include "mainwindow/signalrelay.h"

#include "dialogs/support/dialogabout.h"
#include "dialogs/updater/kxupdater.h"
#include "panels/kxprogressbar.h"
#include "qml/kxsessionlist.h"

#include "core/services/dialoghelpers.h"

#include <QPointer>

namespace {

// The window's signals and the host's of the same signature.
const std::initializer_list<const char*> kRelayedWebSignals = {
    "SignalEnterRoom(QString)",
    "SignalQmlClearWebCache()",
    "SignalCallJS(QString)",
};

} // namespace

pz4WebHost::pz4WebHost(pz4* window)
    : KX::KxWebHost(nullptr)
    , m_window(window)
{
    RelaySignals();
}

void pz4WebHost::RelaySignals()
{
    RelaySameSignals(m_window, this, kRelayedWebSignals, &m_relayed, &m_waiting);
    if (DialogAbout* about = m_window->aboutDialog) {
        connect(about, &DialogAbout::SignalCapturingPackets, this, &KX::KxWebHost::SignalCapturingPackets);
        connect(about, &DialogAbout::SignalPacketCaptureStartFailed, this,
                &KX::KxWebHost::SignalPacketCaptureStartFailed);
        connect(about, &DialogAbout::SignalUploadStarted, this, &KX::KxWebHost::SignalCaptureUploadStarted);
        // The dialog's own completion signal carries no result, and crash reports share its progress:
        // the page hears only its capture's upload, with the transfer's real outcome.
        connect(about->progress(), &KxProgressBar::SignalFileComplete, this,
                [this, about](bool ok, const QString&, const QString& local, bool upload) {
                    if (upload && !local.isEmpty() && local == about->captureFilePath())
                        emit SignalCaptureUploadComplete(ok);
                });
    }
    if (KxUpdater* updater = m_window->updater)
        connect(updater, &KxUpdater::SignalDownloadComplete, this, &KX::KxWebHost::SignalUpdateDownloadComplete);
}

// A page passes access codes only: never a configuration link or option string.
void pz4WebHost::Dial(const QString& accessCode)
{
    m_window->Dial(accessCode, true, true, true, pz4::DialSource::Outside);
}

// Asked, not waited for: the page's call returns, and the page and the meeting go on meanwhile.
void pz4WebHost::ConfirmLeaveMeeting(std::function<void(bool)> decided)
{
    QPointer<pz4WebHost> self(this);
    askYesNoThen(tr("Exit current meeting?"), m_window->GetActiveWindow(), false, [self, decided](bool yes) {
        if (yes && self) {
            // The room page then starts its next room afresh.
            if (QObject* options = self->m_window->sessionOptions.data())
                options->setProperty("newRoom", true);
            self->m_window->SlotActionDisconnect();
        }
        if (decided)
            decided(yes && self);
    });
}

void pz4WebHost::EnterRoom(const QString& accessCode)
{
    m_window->EnterRoom(accessCode);
}

QWidget* pz4WebHost::ActiveWindow()
{
    return m_window->GetActiveWindow();
}

bool pz4WebHost::PlannedSession(const QString& id, CPlannedSession& session)
{
    ISessionsHost* sessions = m_window->SessionsHost();
    return sessions && KX::Succeeded(sessions->GetPlannedSession(id, &session));
}

void pz4WebHost::ShowCallInfo()
{
    m_window->SlotActionCallInfo();
}

void pz4WebHost::ShowAudioTuningWizard()
{
    m_window->SlotActionAudioWizard();
}

bool pz4WebHost::IsAudioTunerOpen()
{
    return m_window->audioTunerOpen;
}

void pz4WebHost::OpenInOnlineMode()
{
    m_window->OpenInOnlineMode();
}

void pz4WebHost::StartPacketCapture()
{
    DialogAbout* about = m_window->aboutDialog;
    if (!about)
        return;
    if (!DialogAbout::isCaptureDriverInstalled()) {
        emit about->SignalPacketCaptureStartFailed();
        return;
    }
    about->SlotCaptureDetect();
    about->SlotCaptureStart();
}

void pz4WebHost::StopPacketCapture()
{
    if (DialogAbout* about = m_window->aboutDialog)
        about->SlotCaptureStop();
}

void pz4WebHost::UploadPacketCapture()
{
    if (DialogAbout* about = m_window->aboutDialog)
        about->SlotCaptureSend();
}

bool pz4WebHost::OpenCaptureHelp()
{
    DialogAbout* about = m_window->aboutDialog;
    return about && about->openCaptureHelp();
}

void pz4WebHost::DownloadUpdate()
{
    if (KxUpdater* updater = KxUpdater::Instance())
        updater->emitNewUpdate();
}

QString pz4WebHost::SystemInfoText()
{
    return m_window->SystemInfoText();
}
