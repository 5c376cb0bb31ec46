#include "qml/kxqmlhost.h"

#include "core/result.h"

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
bool KxQmlHost::RegisterSessionOptions(QObject*) { return false; }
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
KxParticipantList* KxQmlHost::ParticipantListModel() { return nullptr; }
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
void KxQmlHost::UnmuteAction()
{
    MuteLocalParticipant(false);
}
IRecordedVideoList* KxQmlHost::RecordedVideoList() { return nullptr; }
bool KxQmlHost::IsRecordingPlaying() { return false; }
bool KxQmlHost::IsRecordingPlaybackPaused() { return false; }
void KxQmlHost::RecordingPauseGo() {}
void KxQmlHost::RecordingPlayGo() {}
DialogRecord* KxQmlHost::RecordDialog() { return nullptr; }
RecordedTableView* KxQmlHost::RecordingTable() { return nullptr; }
KxSessionList* KxQmlHost::SessionListModel() { return nullptr; }
Qt::KeyboardModifiers KxQmlHost::HeldKeys() { return Qt::NoModifier; }
int KxQmlHost::Dial(const QString&, bool, bool, bool) { return E_FAIL; }
void KxQmlHost::DialNow(const QString&) {}
void KxQmlHost::HangUp(int, bool) {}
void KxQmlHost::AfterCallEnded(std::function<void()> then)
{
    if (then)
        then();
}
void KxQmlHost::DisconnectAction() {}
void KxQmlHost::DisconnectAllAction(bool) {}
QWidget* KxQmlHost::ActiveWindow() { return MainWidget(); }
QString KxQmlHost::RecentRoomNumber() { return QString(); }
bool KxQmlHost::IsMyselfPresenter() { return false; }
bool KxQmlHost::ViewerState() { return false; }
bool KxQmlHost::GuestParticipantListAllowed() { return false; }
QString KxQmlHost::FeedbackUrl() { return QString(); }
QString KxQmlHost::SurveyUrl() { return QString(); }
bool KxQmlHost::IsRecordStartConfirmed() { return false; }
void KxQmlHost::PrintChat() {}
void KxQmlHost::SaveChat() {}
void KxQmlHost::StartPresentationAction() {}
void KxQmlHost::PausePresentationAction() {}
void KxQmlHost::StopPresentationAction() {}
void KxQmlHost::StopWbPresenter(const QString&) {}
void KxQmlHost::GiveWbPresenter(const QString&) {}
KxPortalFileApi* KxQmlHost::CreatePortalFileApi(QObject*) { return nullptr; }
KxTroubleshootingApi* KxQmlHost::CreateTroubleshootingApi(QObject*) { return nullptr; }
void KxQmlHost::SetWebViewOnline() {}
void KxQmlHost::EnableLoginControls() {}
void KxQmlHost::ShowLogin() {}
void KxQmlHost::HideLogin() {}
void KxQmlHost::CloseLogin() {}
void KxQmlHost::CloseSplash() {}
QString KxQmlHost::LoginUserName() { return QString(); }
bool KxQmlHost::HiddenBySignOut() { return false; }
QQuickWidget* KxQmlHost::MainView() { return nullptr; }
int KxQmlHost::StatusBarHeight() { return 0; }
QObject* KxQmlHost::Translator() { return nullptr; }
bool KxQmlHost::IsAccountValid() { return false; }
bool KxQmlHost::JoinWithoutVoipOption() { return false; }
bool KxQmlHost::IsWebViewOffline() { return false; }
bool KxQmlHost::IsAnnotationToolBarVisible() { return false; }
QRect KxQmlHost::AnnotationToolBarFrame() { return QRect(); }
QWidget* KxQmlHost::AnnotationCanvasAt(const QPoint&) { return nullptr; }
void KxQmlHost::ShowAnnotationToolBar(bool, bool) {}
void KxQmlHost::HideMiniToolbar(bool) {}
void KxQmlHost::DockParticipantPanel() {}
void KxQmlHost::DockHandRaisePanel() {}
void KxQmlHost::DockChatPanel() {}
void KxQmlHost::SetWbPasteEnabled(bool) {}
void KxQmlHost::EnableWbToolTips(bool) {}
void KxQmlHost::RepaintWhiteboard() {}
void KxQmlHost::ShowJoinMeeting() {}
void KxQmlHost::InviteAction() {}
void KxQmlHost::PhoneAction() {}
void KxQmlHost::PlayTest() {}
void KxQmlHost::MuteAllAction(bool) {}
void KxQmlHost::PreferencesAction() {}
void KxQmlHost::SupportAction() {}
void KxQmlHost::FilesAction() {}
void KxQmlHost::CallInfoAction() {}
void KxQmlHost::CreateRoomDialog() {}
void KxQmlHost::OpenSoundSettings() {}
void KxQmlHost::LogoutAction() {}
bool KxQmlHost::WhiteboardEnabled() { return false; }
void KxQmlHost::SetWhiteboardEnabled(bool) {}

} // namespace KX
