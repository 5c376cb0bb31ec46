#pragma once

#include "qml/kxproxyitem.h"
#include "qml/kxqmlhost.h"


class pz4;

// The main window as the QML layer sees it: the form's widgets the proxies take, the docks and
// tables the list models follow, the QML objects the main view made and the shared-screen viewer;
// and for the session options and the window manager, the window's actions and state.
//
// Hand-over, models and objects are in pz4qmlhost.cpp; the session, presenting and recordings
// calls in pz4qmlhostsession.cpp; the window set, login and menu calls in pz4qmlhostwindow.cpp.
// A call whose window slot a later part of the client adds is made by name, so it joins then.
class pz4QmlHost : public KX::KxQmlHost
{
    Q_OBJECT

public:
    explicit pz4QmlHost(pz4* window);

    QWidget* TakeWidget(KX::QmlWidget which) override;
    bool RegisterProxy(KX::QmlWidget which, KX::KxProxyItem* proxy) override;
    // The proxy registered for a widget, if any.
    KX::KxProxyItem* Proxy(KX::QmlWidget which) const;
    void ClearProxies();
    bool RegisterSessionOptions(QObject* options) override;

    QWidget* MainWidget() override;
    KX::IQmlWindowManager* WindowManager() override;
    KX::KxWbQmlHost* SharedWhiteBoard() override;
    QObject* Notifications() override;
    QObject* SessionOptions() override;
    ParticipantListDockWidget* ParticipantDock() override;
    HandRaiseDockWidget* HandRaiseDock() override;
    KX::KxParticipantList* ParticipantListModel() override;
    SessionTableView* SessionTable() override;
    QString SessionAccessCode(QWidget* sessionTable) override;
    KX::KxViewer* SharedScreenViewer() override;
    DialogVoipTuner* AudioTuner() override;
    void UpdateQmlView() override;
    KX::IRecordedVideoList* RecordedVideoList() override;
    DialogRecord* RecordDialog() override;
    RecordedTableView* RecordingTable() override;
    KX::KxSessionList* SessionListModel() override;
    Qt::KeyboardModifiers HeldKeys() override;
    int ParticipantCount() override;
    // The page APIs the session options own; they reach the window through the web host.
    KX::KxPortalFileApi* CreatePortalFileApi(QObject* parent) override;
    KX::KxTroubleshootingApi* CreateTroubleshootingApi(QObject* parent) override;

    // Session (pz4qmlhostsession.cpp).
    bool IsConnectedCall() override;
    bool IsPresentationGranted() override;
    bool IsMyselfPresenter() override;
    void SendChat() override;
    QString CurrentCallNumber() override;
    bool ScheduleInitialDial() override;
    void SetSharedScreenScaling(bool scaled) override;
    bool ViewerState() override;
    void SetAudioTuner(DialogVoipTuner* tuner) override;
    void SetAudioTunerOpen(bool open) override;
    bool GetMicMuted() override;
    void MuteLocalParticipant(bool mute) override;
    void UnmuteAction() override;
    bool IsRecordingPlaying() override;
    bool IsRecordingPlaybackPaused() override;
    void RecordingPauseGo() override;
    void RecordingPlayGo() override;
    bool IsRecordStartConfirmed() override;
    int Dial(const QString& number, bool voice, bool data, bool remember) override;
    void DialNow(const QString& number) override;
    void HangUp(int call, bool ask) override;
    void AfterCallEnded(std::function<void()> then) override;
    void DisconnectAction() override;
    void DisconnectAllAction(bool kill) override;
    QWidget* ActiveWindow() override;
    QString RecentRoomNumber() override;
    bool GuestParticipantListAllowed() override;
    QString FeedbackUrl() override;
    QString SurveyUrl() override;
    void PrintChat() override;
    void SaveChat() override;
    void StartPresentationAction() override;
    void PausePresentationAction() override;
    void StopPresentationAction() override;
    void StopWbPresenter(const QString& callGuid) override;
    void GiveWbPresenter(const QString& callGuid) override;

    // Window set, login and menus (pz4qmlhostwindow.cpp).
    void LoadWebViewServerUrl() override;
    void SetWebViewOnline() override;
    bool IsWebViewOffline() override;
    void EnableLoginControls() override;
    void ShowLogin() override;
    void HideLogin() override;
    bool HiddenBySignOut() override;
    void CloseLogin() override;
    void CloseSplash() override;
    QString LoginUserName() override;
    QQuickWidget* MainView() override;
    int StatusBarHeight() override;
    QObject* Translator() override;
    bool IsAccountValid() override;
    bool JoinWithoutVoipOption() override;
    bool IsAnnotationToolBarVisible() override;
    QRect AnnotationToolBarFrame() override;
    QWidget* AnnotationCanvasAt(const QPoint& point) override;
    void ShowAnnotationToolBar(bool show, bool force) override;
    void HideMiniToolbar(bool hide) override;
    void DockParticipantPanel() override;
    void DockHandRaisePanel() override;
    void DockChatPanel() override;
    void SetWbPasteEnabled(bool enabled) override;
    void EnableWbToolTips(bool enabled) override;
    void RepaintWhiteboard() override;
    void ShowJoinMeeting() override;
    void InviteAction() override;
    void PlayTest() override;
    void MuteAllAction(bool mute) override;
    void PreferencesAction() override;
    void SupportAction() override;
    void FilesAction() override;
    void CallInfoAction() override;
    void CreateRoomDialog() override;
    void OpenSoundSettings() override;
    void LogoutAction() override;
    bool WhiteboardEnabled() override;
    void SetWhiteboardEnabled(bool enabled) override;
    void PhoneAction() override;

private:
    pz4* m_window;
};
