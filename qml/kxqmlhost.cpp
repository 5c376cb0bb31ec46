#include "qml/kxqmlhost.h"

#include <QMetaObject>

namespace KX {

namespace {
KxQmlHost* s_instance = nullptr;
} // namespace

KxQmlHost::KxQmlHost(QObject* parent)
    : QObject(parent)
{
    if (!s_instance)
        s_instance = this;
}

KxQmlHost::~KxQmlHost()
{
    if (s_instance == this)
        s_instance = nullptr;
}

KxQmlHost* KxQmlHost::Instance()
{
    return s_instance;
}

void KxQmlHost::Notify(const char* signal)
{
    // Fetched each time: the main view makes the object again whenever it reloads.
    if (QObject* notifications = Notifications())
        QMetaObject::invokeMethod(notifications, signal);
}

QWidget* KxQmlHost::TakeWidget(QmlWidget) { return nullptr; }
bool KxQmlHost::RegisterProxy(QmlWidget, KxProxyItem*) { return false; }
bool KxQmlHost::RegisterRecordingOptions(QObject*) { return false; }
QWidget* KxQmlHost::MainWidget() { return nullptr; }
IQmlWindowManager* KxQmlHost::WindowManager() { return nullptr; }
KxWbQmlHost* KxQmlHost::SharedWhiteBoard() { return nullptr; }
QObject* KxQmlHost::Notifications() { return nullptr; }
QObject* KxQmlHost::SessionOptions() { return nullptr; }
bool KxQmlHost::IsConnectedCall() { return false; }
bool KxQmlHost::IsPresentationGranted() { return false; }
int KxQmlHost::ParticipantCount() { return 0; }
ParticipantListDockWidget* KxQmlHost::ParticipantDock() { return nullptr; }
HandRaiseDockWidget* KxQmlHost::HandRaiseDock() { return nullptr; }
void KxQmlHost::SendChat() {}
QString KxQmlHost::CurrentCallNumber() { return QString(); }
bool KxQmlHost::ScheduleInitialDial() { return false; }
SessionTableView* KxQmlHost::SessionTable() { return nullptr; }
QString KxQmlHost::SessionAccessCode(QWidget*) { return QString(); }
KxViewer* KxQmlHost::SharedScreenViewer() { return nullptr; }
void KxQmlHost::SetSharedScreenScaling(bool) {}
void KxQmlHost::LoadWebViewServerUrl() {}
void KxQmlHost::UpdateQmlView() {}
DialogVoipTuner* KxQmlHost::AudioTuner() { return nullptr; }
void KxQmlHost::SetAudioTuner(DialogVoipTuner*) {}
void KxQmlHost::SetAudioTunerOpen(bool) {}
bool KxQmlHost::GetMicMuted() { return false; }
void KxQmlHost::MuteLocalParticipant(bool) {}
IRecordedVideoList* KxQmlHost::RecordedVideoList() { return nullptr; }
bool KxQmlHost::IsRecordingPlaying() { return false; }
bool KxQmlHost::IsRecordingPlaybackPaused() { return false; }
void KxQmlHost::RecordingPauseGo() {}
void KxQmlHost::RecordingPlayGo() {}
DialogRecord* KxQmlHost::RecordDialog() { return nullptr; }
RecordedTableView* KxQmlHost::RecordingTable() { return nullptr; }
KxSessionList* KxQmlHost::SessionListModel() { return nullptr; }
Qt::KeyboardModifiers KxQmlHost::HeldKeys() { return Qt::NoModifier; }

} // namespace KX
