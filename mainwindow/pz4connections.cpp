// The main window's connection table: which component's signal reaches which slot, in which
// order and with which connection type. The initialisation makes it group by group.
#include "mainwindow/pz4.h"

#include "mainwindow/pz4connectiontable.h"
#include "panels/participantlistdockwidget.h"
#include "mainwindow/pz4qmlhost.h"

#include "app/kxmac.h"
#include "app/pzapp.h"
#include "qml/kxdeclarativeview.h"
#include "qml/kxproxyitem.h"
#include "server/xps.h"
#include "session/kxevent.h"
#include "session/kxstateengine.h"
#include "session/panoptixclient.h"
#include "session/pantrapresenter.h"
#include "prefs/setup.h"
#include "prefs/skin.h"
#include "sessions/dialogrecord.h"
#include "dialogs/support/dialogabout.h"
#include "dialogs/support/dialogsupport.h"
#include "panels/chatdockwidget.h"
#include "voip/pzphone.h"

#include "core/services/logwindow.h"

#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>

namespace {

using C = Pz4Connection;
// Must stay equal to the number of the "desktop" row in the table below. MakeConnections skips
// that row by its sender name and files its state under this number, so renumbering one without
// the other would leave the row at NotMade and mark some other number as connected.
constexpr int kDesktopResizedRow = 82;
// For rows whose two ends must both exist when their group is made. If an end or a signature is
// missing then, the row ends as Failed and is logged.
constexpr C::Presence Now = C::Now;
// For rows with an end that may appear only after their group has been made: 188, 193 and 201.
// When such a row cannot be resolved it is recorded as Waiting without a log line, and it gets
// connected only if MakeConnections runs again for its group.
constexpr C::Presence Later = C::Later;

// Each row holds number, group letter, sender, signal, receiver, method, connection type and
// presence. The number is an identity, not a position: 211 and 212 stand between 144 and 145
// because rows are connected in the order written here. Qt calls the slots of one signal in the
// order they were connected, so for SignalParticipantLeave(QString) row 35 puts the window's slot
// ahead of the participant panel's in row 36. Signatures are plain text that the compiler does not
// check; a typing error shows only when the group is made. Numbers must be unique, since the
// states are kept by number.
const std::vector<Pz4Connection> kConnections = {
    {1, 'A', "setup", "SignalAccountProfiles(QList<QString>,int,bool)", "window", "SlotAccountProfiles(QList<QString>,int,bool)", Qt::AutoConnection, Now},
    {2, 'B', "xps", "SignalXpsAccountInfo(CAccountInfo)", "window", "SlotXpsAccountInfo(CAccountInfo)", Qt::QueuedConnection, Now},
    {3, 'B', "xps", "SignalXpsGetSessions(bool,CPlannedSessionVector)", "window", "SlotXpsGetSessions(bool,CPlannedSessionVector)", Qt::QueuedConnection, Now},
    {4, 'B', "xps", "SignalXpsVoiceQueues(CAccountInfo,CVoipQueueList)", "window", "SlotXpsVoiceQueues(CAccountInfo,CVoipQueueList)", Qt::QueuedConnection, Now},
    {5, 'B', "xps", "SignalXPSRecorderCommandTimeOut()", "window", "SlotXpsRecorderCommandTimeOut()", Qt::AutoConnection, Now},
    {6, 'B', "xps", "SignalXpsS3(bool,QString,QString,QString,QVariant)", "window", "SlotXpsS3(bool,QString,QString,QString,QVariant)", Qt::AutoConnection, Now},
    {7, 'B', "xps", "SignalXpsImageCheck(bool,QVariantMap)", "window", "SlotXpsImageCheck(bool,QVariantMap)", Qt::AutoConnection, Now},
    {8, 'C', "dockSessions", "SignalHelpPanel(EHelpPanel)", "window", "SlotHelpPanel(EHelpPanel)", Qt::AutoConnection, Now},
    {9, 'C', "dockSessions", "SignalUpdateSessions()", "window", "SlotUpdatePlannedSessions()", Qt::QueuedConnection, Now},
    {10, 'C', "dockSessions", "topLevelChanged(bool)", "window", "SlotSessionDockFloat(bool)", Qt::QueuedConnection, Now},
    {11, 'C', "listSessions", "SignalSelectSession(CPlannedSession)", "window", "SlotSelectSession(CPlannedSession)", Qt::QueuedConnection, Now},
    {12, 'C', "listSessions", "SignalJoinSession(CPlannedSession)", "window", "SlotJoinSession(CPlannedSession)", Qt::QueuedConnection, Now},
    {13, 'C', "listSessions", "SignalEditSession(CPlannedSession)", "window", "SlotEditSession(CPlannedSession)", Qt::QueuedConnection, Now},
    {14, 'C', "listSessions", "SignalRemoveSession(CPlannedSession)", "window", "SlotRemoveSession(CPlannedSession)", Qt::QueuedConnection, Now},
    {15, 'C', "actionLogout", "triggered()", "window", "SlotActionLogout()", Qt::AutoConnection, Now},
    {16, 'C', "actionAuto_Support_Mode", "triggered()", "window", "SlotActionAuto_Support_Mode()", Qt::AutoConnection, Now},
    {17, 'C', "dockVideos", "SignalHelpPanel(EHelpPanel)", "window", "SlotHelpPanel(EHelpPanel)", Qt::QueuedConnection, Now},
    {18, 'C', "dockVideos", "topLevelChanged(bool)", "window", "SlotVideoDockFloat(bool)", Qt::QueuedConnection, Now},
    {19, 'C', "listVideos", "SignalSelectSession(CRecordedSession)", "window", "SlotSelectSession(CRecordedSession)", Qt::QueuedConnection, Now},
    {20, 'C', "listVideos", "SignalJoinSession(CRecordedSession)", "window", "SlotJoinSession(CRecordedSession)", Qt::QueuedConnection, Now},
    {21, 'C', "listVideos", "SignalEditSession(CRecordedSession)", "window", "SlotEditSession(CRecordedSession)", Qt::QueuedConnection, Now},
    {22, 'C', "listVideos", "SignalRemoveSession(CRecordedSession)", "window", "SlotRemoveSession(CRecordedSession)", Qt::QueuedConnection, Now},
    {23, 'C', "dockRecordings", "SignalHelpPanel(EHelpPanel)", "window", "SlotHelpPanel(EHelpPanel)", Qt::AutoConnection, Now},
    {24, 'C', "dockRecordings", "topLevelChanged(bool)", "window", "SlotRecordingDockFloat(bool)", Qt::QueuedConnection, Now},
    {25, 'C', "listRecordings", "SignalSelectSession(CRecordedSession)", "window", "SlotSelectSession(CRecordedSession)", Qt::QueuedConnection, Now},
    {26, 'C', "listRecordings", "SignalJoinSession(CRecordedSession)", "window", "SlotJoinSession(CRecordedSession)", Qt::QueuedConnection, Now},
    {27, 'C', "listRecordings", "SignalEditSession(CRecordedSession)", "window", "SlotEditSession(CRecordedSession)", Qt::QueuedConnection, Now},
    {28, 'C', "listRecordings", "SignalRemoveSession(CRecordedSession)", "window", "SlotRemoveSession(CRecordedSession)", Qt::QueuedConnection, Now},
    {29, 'D', "window", "SignalUserIdleSeconds(bool,quint32)", "window", "SlotUserIdleSeconds(bool,quint32)", Qt::QueuedConnection, Now},
    {30, 'D', "idleTimer", "timeout()", "window", "SlotCheckUserIdle()", Qt::QueuedConnection, Now},
    {31, 'D', "statusBarTimer", "timeout()", "window", "SlotStatusBarTimer()", Qt::QueuedConnection, Now},
    {32, 'D', "uploadTimer", "timeout()", "window", "SlotUploadTimer()", Qt::QueuedConnection, Now},
    {33, 'D', "statusBar", "messageChanged(QString)", "window", "SlotStatusBarMsgChanged(QString)", Qt::AutoConnection, Now},
    {34, 'E', "window", "SignalParticipantStatus(QString,QString)", "dockParticipants", "SlotParticipantStatus(QString,QString)", Qt::AutoConnection, Now},
    {35, 'E', "window", "SignalParticipantLeave(QString)", "window", "SlotParticipantLeave(QString)", Qt::AutoConnection, Now},
    {36, 'E', "window", "SignalParticipantLeave(QString)", "dockParticipants", "SlotParticipantLeave(QString)", Qt::AutoConnection, Now},
    {37, 'E', "dockParticipants", "SignalParticipantLeave(CParticipant*)", "dockChat", "SlotParticipantLeave(CParticipant*)", Qt::AutoConnection, Now},
    {38, 'E', "dockParticipants", "SignalParticipantUpdate(CParticipant*)", "dockChat", "SlotParticipantUpdate(CParticipant*)", Qt::AutoConnection, Now},
    {39, 'E', "dockParticipants", "SignalParticipantEnter(CParticipant*)", "dockChat", "SlotParticipantEnter(CParticipant*)", Qt::DirectConnection, Now},
    {40, 'E', "dockParticipants", "SignalInit(ParticipantListDockWidget*)", "dockChat", "SlotInit(ParticipantListDockWidget*)", Qt::AutoConnection, Now},
    {41, 'E', "dockParticipants", "SignalUpdateActionsWidget(bool)", "window", "SlotUpdateActionsWidget(bool)", Qt::AutoConnection, Now},
    {42, 'E', "editChatInput", "SignalEnterPressed()", "dockChat", "SlotEnterPressed()", Qt::AutoConnection, Now},
    {43, 'F', "actionShortcut", "triggered()", "window", "SlotActionShortcut()", Qt::AutoConnection, Now},
    {44, 'F', "actionSpeakerPhone", "triggered()", "window", "SlotActionSpeakerPhone()", Qt::AutoConnection, Now},
    {45, 'F', "actionSIP_TCP", "triggered()", "window", "SlotActionSIP_TCP()", Qt::AutoConnection, Now},
    {46, 'F', "actionEnableVoip", "triggered()", "window", "SlotActionEnableVoip()", Qt::AutoConnection, Now},
    {47, 'F', "actionAudioWizard", "triggered()", "window", "SlotActionAudioWizard()", Qt::AutoConnection, Now},
    {48, 'F', "actionFiles", "triggered()", "window", "SlotActionFiles()", Qt::AutoConnection, Now},
    {49, 'F', "actionWhatsNew", "triggered()", "window", "SlotActionWhatsNew()", Qt::AutoConnection, Now},
    {50, 'F', "actionShowSending", "triggered()", "window", "SlotActionShowSending()", Qt::AutoConnection, Now},
    {51, 'F', "actionLoadPresenterModule", "triggered()", "window", "SlotActionLoadPresenterModule()", Qt::AutoConnection, Now},
    {52, 'F', "actionSupport", "triggered()", "window", "SlotActionSupport()", Qt::AutoConnection, Now},
    {53, 'F', "actionSystemInfo", "triggered()", "window", "SlotActionSystemInfo()", Qt::AutoConnection, Now},
    {54, 'F', "actionCallInfo", "triggered()", "window", "SlotActionCallInfo()", Qt::AutoConnection, Now},
    {55, 'F', "actionExit", "triggered()", "window", "SlotActionExit()", Qt::AutoConnection, Now},
    {56, 'F', "actionValidateAccount", "triggered()", "window", "SlotActionValidateAccount()", Qt::AutoConnection, Now},
    {57, 'F', "actionDockFloatOnTop", "triggered()", "window", "SlotActionDockFloatOnTop()", Qt::AutoConnection, Now},
    {58, 'F', "actionDockFloat", "triggered()", "window", "SlotActionDockFloat()", Qt::AutoConnection, Now},
    {59, 'F', "actionDockRight", "triggered()", "window", "SlotActionDockRight()", Qt::AutoConnection, Now},
    {60, 'F', "actionDockLeft", "triggered()", "window", "SlotActionDockLeft()", Qt::AutoConnection, Now},
    {61, 'F', "actionStartPresentation", "triggered()", "window", "SlotActionStartPresentation()", Qt::AutoConnection, Now},
    {62, 'F', "actionViewPresentation", "triggered()", "window", "SlotActionViewPresentation()", Qt::AutoConnection, Now},
    {63, 'F', "actionPausePresentation", "triggered()", "window", "SlotActionPausePresentation()", Qt::AutoConnection, Now},
    {64, 'F', "actionDisconnectAll", "triggered()", "window", "SlotActionDisconnectAll()", Qt::AutoConnection, Now},
    {65, 'F', "actionInvite", "triggered()", "window", "SlotActionInvite()", Qt::AutoConnection, Now},
    {66, 'F', "actionLock", "triggered()", "window", "SlotActionLock()", Qt::AutoConnection, Now},
    {67, 'F', "actionHandRaise", "triggered()", "window", "SlotActionHandRaise()", Qt::AutoConnection, Now},
    {68, 'F', "actionRemoteControl", "triggered()", "window", "SlotActionRemoteControl()", Qt::AutoConnection, Now},
    {69, 'F', "actionShowLogWindow", "triggered()", "window", "SlotActionShowLogWindow()", Qt::AutoConnection, Now},
    {70, 'F', "actionCheckForUpdate", "triggered()", "window", "SlotActionCheckForUpdate()", Qt::AutoConnection, Now},
    {71, 'F', "actionPreferences", "triggered()", "window", "SlotActionPreferences()", Qt::AutoConnection, Now},
    {72, 'F', "actionPhone", "triggered()", "window", "SlotActionPhone()", Qt::AutoConnection, Now},
    {73, 'F', "actionPList", "triggered()", "window", "SlotActionPList()", Qt::AutoConnection, Now},
    {74, 'F', "actionHandList", "triggered()", "window", "SlotActionHandList()", Qt::AutoConnection, Now},
    {75, 'F', "actionTextChat", "triggered()", "window", "SlotActionTextChat()", Qt::AutoConnection, Now},
    {76, 'F', "actionLangEnglish", "triggered()", "window", "SlotActionLangEnglish()", Qt::AutoConnection, Now},
    {77, 'F', "actionLangPolish", "triggered()", "window", "SlotActionLangPolish()", Qt::AutoConnection, Now},
    {78, 'F', "actionLangPortuguese", "triggered()", "window", "SlotActionLangPortuguese()", Qt::AutoConnection, Now},
    {79, 'F', "actionLangNew", "triggered()", "window", "SlotActionLangNew()", Qt::AutoConnection, Now},
    {80, 'F', "actionLangChinese", "triggered()", "window", "SlotActionLangChinese()", Qt::AutoConnection, Now},
    {81, 'F', "actionLangKorean", "triggered()", "window", "SlotActionLangKorean()", Qt::AutoConnection, Now},
    {82, 'G', "desktop", "resized(int)", "window", "SlotScreenResized(int)", Qt::AutoConnection, Now},
    {83, 'G', "application", "messageReceived(QString)", "window", "SlotBrowserDial(QString)", Qt::AutoConnection, Now},
    {84, 'G', "appleEvents", "SignalBrowserDial(QString)", "window", "SlotBrowserDial(QString)", Qt::AutoConnection, Now},
    {85, 'G', "application", "SignalHotKey(int)", "window", "SlotHotKey(int)", Qt::QueuedConnection, Now},
    {86, 'G', "application", "SignalDockPosition(QRect)", "window", "SlotDockPosition(QRect)", Qt::DirectConnection, Now},
    {87, 'G', "application", "SignalPz4Exit()", "window", "SlotActionExit()", Qt::AutoConnection, Now},
    {88, 'G', "application", "SignalPz4Restore()", "window", "SlotRestoreWindow()", Qt::QueuedConnection, Now},
    {89, 'G', "window", "SignalSendStatus(QString,QString)", "window", "SlotSendStatus(QString,QString)", Qt::AutoConnection, Now},
    {90, 'G', "window", "SignalSendVersion(QString)", "window", "SlotSendVersion(QString)", Qt::AutoConnection, Now},
    {91, 'G', "window", "SignalDockWindow()", "window", "SlotDockWindow()", Qt::QueuedConnection, Now},
    // Direct: the window is restored before the emit returns.
    {92, 'G', "window", "SignalRestoreWindow()", "window", "SlotRestoreWindow()", Qt::DirectConnection, Now},
    {93, 'G', "window", "SignalPlaybackStarted(bool)", "window", "SlotPlaybackStarted(bool)", Qt::QueuedConnection, Now},
    {94, 'G', "window", "SignalRecordStarted(bool)", "window", "SlotRecordStarted(bool)", Qt::QueuedConnection, Now},
    {95, 'G', "clockTimer", "timeout()", "window", "SlotShowTime()", Qt::AutoConnection, Now},
    {96, 'H', "stateHub", "SignalRunningAsAdmin(bool)", "window", "SlotRunningAsAdmin(bool)", Qt::QueuedConnection, Now},
    {97, 'H', "stateHub", "SignalSslAvailable(bool)", "window", "SlotSslAvailable(bool)", Qt::QueuedConnection, Now},
    {98, 'H', "stateHub", "SignalConnectedData(bool,bool,bool)", "window", "SlotConnectedData(bool,bool,bool)", Qt::QueuedConnection, Now},
    {99, 'H', "stateHub", "SignalConnectedVoip(bool,bool,bool)", "window", "SlotConnectedVoip(bool,bool,bool)", Qt::QueuedConnection, Now},
    {100, 'H', "stateHub", "SignalConnectedCall(bool)", "window", "SlotConnectedCall(bool)", Qt::QueuedConnection, Now},
    {101, 'H', "stateHub", "SignalSessionAccessCode(QString)", "window", "SlotSessionAccessCode(QString)", Qt::QueuedConnection, Now},
    {102, 'H', "stateHub", "SignalSessionTitle(QString)", "window", "SlotSessionTitle(QString)", Qt::QueuedConnection, Now},
    {103, 'H', "stateHub", "SignalSessionDialInNumbers(QString,QString)", "window", "SlotSessionDialInNumbers(QString,QString)", Qt::QueuedConnection, Now},
    {104, 'H', "stateHub", "SignalUnrecognizedMedia()", "window", "SlotUnrecognizedMedia()", Qt::QueuedConnection, Now},
    {105, 'H', "stateHub", "SignalCorruptMedia(QString)", "window", "SlotCorruptMedia(QString)", Qt::QueuedConnection, Now},
    {106, 'H', "stateHub", "SignalReBootRequired(QString)", "window", "SlotReBootRequired(QString)", Qt::QueuedConnection, Now},
    {107, 'H', "stateHub", "SignalDriverDisabled(QString)", "window", "SlotDriverDisabled(QString)", Qt::QueuedConnection, Now},
    {108, 'H', "stateHub", "SignalDriverNotFound(QString)", "window", "SlotDriverNotFound(QString)", Qt::QueuedConnection, Now},
    {109, 'H', "stateHub", "SignalUsingDriver(bool)", "window", "SlotUsingDriver(bool)", Qt::QueuedConnection, Now},
    {110, 'H', "stateHub", "SignalLocalBitmap(QImage)", "window", "SlotLocalBitmap(QImage)", Qt::QueuedConnection, Now},
    {111, 'H', "stateHub", "SignalTryCloseWindow()", "window", "SlotTryCloseWindow()", Qt::QueuedConnection, Now},
    {112, 'H', "stateHub", "SignalChatReset()", "window", "SlotChatReset()", Qt::QueuedConnection, Now},
    {113, 'I', "phone", "SignalVoipSubsystemFailure()", "window", "SlotVoipSubsystemFailure()", Qt::QueuedConnection, Now},
    {114, 'I', "phone", "SignalVoipMail(int,int)", "window", "SlotVoipMail(int,int)", Qt::AutoConnection, Now},
    {115, 'I', "phone", "SignalVoipConnected(int,bool,bool)", "window", "SlotVoipConnected(int,bool,bool)", Qt::AutoConnection, Now},
    {116, 'I', "phone", "SignalVoipDisconnected(int,bool)", "window", "SlotVoipDisconnected(int,bool)", Qt::AutoConnection, Now},
    {117, 'I', "phone", "SignalVoipErrorConnecting(int,QString)", "window", "SlotVoipErrorConnecting(int,QString)", Qt::AutoConnection, Now},
    {118, 'I', "phone", "SignalVoipOutRinging(int)", "window", "SlotVoipOutRinging(int)", Qt::AutoConnection, Now},
    {119, 'I', "phone", "SignalVoipOutBlocked(int)", "window", "SlotVoipOutBlocked(int)", Qt::AutoConnection, Now},
    {120, 'I', "phone", "SignalVoipInRinging(int,bool,QString,QString,QString,QString)", "window", "SlotVoipInRinging(int,bool,QString,QString,QString,QString)", Qt::AutoConnection, Now},
    {121, 'I', "phone", "SignalVoipRecvText(int,QString)", "window", "SlotVoipRecvText(int,QString)", Qt::AutoConnection, Now},
    {122, 'I', "phone", "SignalVoipRecvUrl(int,QString)", "window", "SlotVoipRecvUrl(int,QString)", Qt::AutoConnection, Now},
    {123, 'I', "phone", "SignalVoipMicMuteChanged(bool)", "window", "SlotVoipMicMuteChanged(bool)", Qt::AutoConnection, Now},
    {124, 'I', "phone", "SignalVoipMicLevelChanged(int)", "sliderMic", "SlotVolume(int)", Qt::AutoConnection, Now},
    {125, 'I', "phone", "SignalVoipSpeakerLevelChanged(int)", "sliderSpeaker", "SlotVolume(int)", Qt::AutoConnection, Now},
    {126, 'I', "phone", "SignalVoipMicGainChanged(int)", "window", "SlotVoipMicGainChanged(int)", Qt::AutoConnection, Now},
    {127, 'I', "phone", "SignalVoipSpeakerGainChanged(int)", "window", "SlotVoipSpeakerGainChanged(int)", Qt::AutoConnection, Now},
    {128, 'I', "sliderMic", "valueChanged(int)", "window", "SlotVoipSetMicGain(int)", Qt::AutoConnection, Now},
    {129, 'I', "sliderSpeaker", "valueChanged(int)", "window", "SlotVoipSetSpeakerGain(int)", Qt::AutoConnection, Now},
    {130, 'I', "phone", "SignalVoipEvent(QMap<QString,QVariant>)", "window", "SlotVoipPhoneEvent(QMap<QString,QVariant>)", Qt::AutoConnection, Now},
    {131, 'I', "phone", "SignalVoipErrorEvent(QString,QString)", "window", "SlotVoipError(QString,QString)", Qt::AutoConnection, Now},
    {132, 'J', "aboutDialog", "SignalCrashSendComplete(QStringList)", "window", "SlotCrashSendComplete(QStringList)", Qt::QueuedConnection, Now},
    {133, 'J', "supportDialog", "SignalOpenPacketCapture()", "window", "SlotActionPacketCapture()", Qt::QueuedConnection, Now},
    {134, 'J', "window", "SignalPromptForAccountInfo()", "setup", "SlotPromptForAccountInfo()", Qt::AutoConnection, Now},
    {135, 'J', "setup", "SignalSetupChanged()", "window", "SlotSetupChanged()", Qt::QueuedConnection, Now},
    {136, 'J', "skin", "SignalNewSkin()", "window", "SlotNewSkin()", Qt::AutoConnection, Now},
    {137, 'K', "client", "SignalPresentationInformation(bool,bool,bool,bool)", "window", "SlotPXPresentationInformation(bool,bool,bool,bool)", Qt::QueuedConnection, Now},
    {138, 'K', "client", "SignalActiveSession(EAccountType,bool,bool,bool,bool,bool,bool,bool,bool,int)", "window", "SlotPXActiveSession(EAccountType,bool,bool,bool,bool,bool,bool,bool,bool,int)", Qt::QueuedConnection, Now},
    {139, 'K', "client", "SignalLockStatus(bool)", "window", "SlotPXLockStatus(bool)", Qt::QueuedConnection, Now},
    {140, 'K', "client", "SignalIncoming(QString,QString)", "window", "SlotPXIncoming(QString,QString)", Qt::QueuedConnection, Now},
    {141, 'K', "client", "SignalResolving()", "window", "SlotPXResolving()", Qt::QueuedConnection, Now},
    {142, 'K', "client", "SignalConnecting()", "window", "SlotPXConnecting()", Qt::QueuedConnection, Now},
    {143, 'K', "client", "SignalConnected(QString,bool)", "window", "SlotPXConnected(QString,bool)", Qt::QueuedConnection, Now},
    {144, 'K', "client", "SignalDisconnected()", "window", "SlotPXDisconnected()", Qt::QueuedConnection, Now},
    {211, 'K', "client", "SignalMeetingLost(QString,qint64)", "window", "SlotPXMeetingLost(QString,qint64)", Qt::QueuedConnection, Now},
    {212, 'K', "client", "SignalMeetingAnswering(bool)", "window", "SlotPXMeetingAnswering(bool)", Qt::QueuedConnection, Now},
    {145, 'K', "client", "SignalConnectionFailed(EPz4Result,QString)", "window", "SlotPXConnectionFailed(EPz4Result,QString)", Qt::QueuedConnection, Now},
    {146, 'K', "client", "SignalMyStatusPresenter(bool,bool,bool)", "window", "SlotPXMyStatusPresenter(bool,bool,bool)", Qt::QueuedConnection, Now},
    {147, 'K', "client", "SignalPresentationVisible(bool,bool)", "window", "SlotPXPresentationVisible(bool,bool)", Qt::QueuedConnection, Now},
    {148, 'K', "client", "SignalPresentationRequested(QString,bool)", "window", "SlotPXPresentationRequested(QString,bool)", Qt::QueuedConnection, Now},
    {149, 'K', "client", "SignalControlRequested(QString,bool)", "window", "SlotPXControlRequested(QString,bool)", Qt::QueuedConnection, Now},
    {150, 'K', "client", "SignalMediaRequested(QString,quint32,bool)", "window", "SlotPXMediaRequested(QString,quint32,bool)", Qt::QueuedConnection, Now},
    {151, 'K', "client", "SignalPresentationGranted(QString,bool)", "window", "SlotPXPresentationGranted(QString,bool)", Qt::QueuedConnection, Now},
    {152, 'K', "client", "SignalControlGranted(QString,bool)", "window", "SlotPXControlGranted(QString,bool)", Qt::QueuedConnection, Now},
    {153, 'K', "client", "SignalMediaGranted(QString,quint32,bool)", "window", "SlotPXMediaGranted(QString,quint32,bool)", Qt::QueuedConnection, Now},
    {154, 'K', "client", "SignalRateControl(quint32)", "window", "SlotPXRateControl(quint32)", Qt::QueuedConnection, Now},
    {155, 'K', "client", "SignalParticipantEnter(QString,QString,ETerminalType,QString)", "window", "SlotPXParticipantEnter(QString,QString,ETerminalType,QString)", Qt::QueuedConnection, Now},
    {156, 'K', "client", "SignalParticipantLeave(QString)", "window", "SlotPXParticipantLeave(QString)", Qt::QueuedConnection, Now},
    {157, 'K', "client", "SignalServerCommandReceived(QString,bool)", "window", "SlotPXServerCommandReceived(QString,bool)", Qt::QueuedConnection, Now},
    {158, 'K', "client", "SignalChatReceived(QString,QString,bool)", "window", "SlotPXChatReceived(QString,QString,bool)", Qt::QueuedConnection, Now},
    {159, 'K', "client", "SignalWhiteboardDataReceived(QString,quint32,QByteArray,bool)", "window", "SlotPXWhiteboardDataReceived(QString,quint32,QByteArray,bool)", Qt::QueuedConnection, Now},
    {160, 'K', "client", "SignalClientCommandReceived(QString,QString,bool)", "window", "SlotPXClientCommandReceived(QString,QString,bool)", Qt::QueuedConnection, Now},
    {161, 'K', "window", "SignalPXGrantPresentation(QString,bool)", "client", "SlotGrantPresentation(QString,bool)", Qt::QueuedConnection, Now},
    {162, 'K', "window", "SignalPXShowPresentation(bool)", "client", "SlotShowPresentation(bool)", Qt::QueuedConnection, Now},
    {163, 'K', "window", "SignalPXStartPresentation(bool)", "client", "SlotStartPresentation(bool)", Qt::QueuedConnection, Now},
    {164, 'K', "window", "SignalPXShowShareDialog()", "client", "SlotShowShareDialog()", Qt::QueuedConnection, Now},
    {165, 'K', "window", "SignalPXStopPresentation()", "client", "SlotStopPresentation()", Qt::QueuedConnection, Now},
    {166, 'K', "window", "SignalPXSendCommand(QString,QString)", "client", "SlotSendCommand(QString,QString)", Qt::QueuedConnection, Now},
    {167, 'K', "window", "SignalPXSendChat(QString,QString)", "client", "SlotSendChat(QString,QString)", Qt::QueuedConnection, Now},
    {168, 'K', "window", "SignalPXCallNow(QString,bool)", "client", "SlotCallNow(QString,bool)", Qt::QueuedConnection, Now},
    {169, 'K', "window", "SignalPXCheckForSessionInformation(QString)", "client", "SlotCheckForSessionInformation(QString)", Qt::QueuedConnection, Now},
    {170, 'K', "client", "SEventMyStatusPresenter(bool,bool,bool)", "window", "SignalMyStatusPresenter(bool,bool,bool)", Qt::AutoConnection, Now},
    {171, 'K', "client", "SEventSharingSettingsClosed()", "window", "SlotSharingSettingsClosed()", Qt::AutoConnection, Now},
    {172, 'K', "client", "SEventStopPresentation()", "client", "QEventStopPresentation()", Qt::AutoConnection, Now},
    {173, 'K', "window", "SignalPXHangUp()", "client", "SlotHangUp()", Qt::DirectConnection, Now},
    {174, 'K', "presenterInstaller", "SignalPantraPresenterInstallerCompleted(bool)", "window", "SlotPantraPresenterInstallerCompleted(bool)", Qt::AutoConnection, Now},
    {175, 'L', "clock300", "timeout()", "window", "SlotShowTime()", Qt::AutoConnection, Now},
    {176, 'M', "window", "SignalQmlViewUpdate()", "window", "SlotUpdateQmlView()", Qt::AutoConnection, Now},
    {177, 'N', "login", "SignalClosed()", "window", "SlotLoginWindowClosed()", Qt::AutoConnection, Now},
    {178, 'O', "qmlView", "statusChanged(QQuickWidget::Status)", "window", "SlotQmlViewStateChanged(QQuickWidget::Status)", Qt::AutoConnection, Now},
    {179, 'P', "whiteboard", "SignalwbImageCheck(QString,QVariantMap)", "xps", "SlotwbImageCheck(QString,QVariantMap)", Qt::AutoConnection, Now},
    {180, 'P', "whiteboard", "SignalRequestQmlViewUpdate()", "window", "SlotUpdateQmlView()", Qt::AutoConnection, Now},
    {181, 'W', "qmlView", "SignalResized()", "windowManager", "SlotEmitResizeEvent()", Qt::AutoConnection, Now},
    {182, 'W', "whiteboard", "SignalCurrentHostSlideChanged()", "windowManager", "SlotCurrentHostWhiteBoardSlideChanged()", Qt::AutoConnection, Now},
    {183, 'W', "whiteboard", "SignalCurrentWorkbookChanged()", "windowManager", "SlotCurrentWorkbookChanged()", Qt::AutoConnection, Now},
    {184, 'W', "whiteboard", "SignalShowEvent()", "window", "SlotShowPz4Now()", Qt::AutoConnection, Now},
    {185, 'W', "whiteboard", "SignalHideParentWindows()", "window", "SlotHidePz4Now()", Qt::AutoConnection, Now},
    {186, 'W', "whiteboard", "SignalWb(bool)", "window", "SlotSetWb(bool)", Qt::AutoConnection, Now},
    {187, 'W', "client", "SignalHideAllPz4Windows()", "windowManager", "hideAll()", Qt::AutoConnection, Now},
    {188, 'Q', "actionLeave_Meeting", "triggered()", "sessionOptions", "leaveSessionPromptForEnd()", Qt::AutoConnection, Later},
    {189, 'Q', "moderatorsMenu", "aboutToShow()", "window", "SlotManageModeratorsAboutToShow()", Qt::AutoConnection, Now},
    {190, 'Q', "client", "SignalViewerInit(QWidget*)", "window", "SlotSetSharedScreenViewer(QWidget*)", Qt::AutoConnection, Now},
    {191, 'Q', "annotationToolbar", "SignalHidePz4Now()", "window", "SlotHidePz4Now()", Qt::AutoConnection, Now},
    {192, 'Q', "actionClear_Web_Cache", "triggered()", "window", "SlotActionClearWebCache()", Qt::AutoConnection, Now},
    {193, 'Q', "windowManager", "undockedTextChatPanelClosed()", "chatRecipientProxy", "SlotTextChatUndocked()", Qt::AutoConnection, Later},
    {194, 'R', "application", "SignalMediaDeviceChanged()", "window", "SlotMediaDeviceChanged()", Qt::QueuedConnection, Now},
    {195, 'R', "setup", "SignalAudioDevicesChanged()", "window", "SlotAudioDevicesChanged()", Qt::AutoConnection, Now},
    {196, 'R', "recordDialog", "SignalIsPlayingRecordingChanged(bool)", "whiteboard", "SlotIsPlayingRecordingChanged(bool)", Qt::AutoConnection, Now},
    {197, 'R', "dockChat", "SignalEnableChatWidgetShortcut(bool)", "window", "SlotSetChatShortcutsEnabled(bool)", Qt::AutoConnection, Now},
    {198, 'R', "actionLive_Support", "triggered()", "window", "SlotActionLiveSupport()", Qt::AutoConnection, Now},
    {199, 'R', "actionSplashScreen", "triggered()", "window", "SlotActionSplashScreen()", Qt::AutoConnection, Now},
    {200, 'R', "setup", "SignalGotHVUrl(QString,int,int)", "window", "SlotGotVHUrl(QString,int,int)", Qt::AutoConnection, Now},
    {201, 'R', "dockParticipants", "SignalLocalParticipantEnter(CParticipant*)", "window", "SlotLocalParticipantEnter(CParticipant*)", Qt::AutoConnection, Later},
    {202, 'S', "menuAudio", "aboutToShow()", "window", "SlotAudioMenuOpening()", Qt::AutoConnection, Now},
    {203, 'S', "offlineTimer", "timeout()", "window", "SlotOfflineModeTimerTick()", Qt::AutoConnection, Now},
    {204, 'S', "offlinePrompt", "finished(int)", "window", "SlotOfflineMessageBoxResult(int)", Qt::AutoConnection, Now},
    {205, 'S', "actionGo_Online", "triggered()", "window", "OpenInOnlineMode()", Qt::AutoConnection, Now},
    {206, 'S', "actionEnterLoginCredentials", "triggered()", "window", "SlotOpenLoginWindow()", Qt::AutoConnection, Now},
    {207, 'T', "actionUse_Web_Whiteboard", "toggled(bool)", "window", "SlotUseWebWhiteboard(bool)", Qt::AutoConnection, Now},
    {208, 'T', "actionReload_Web_Whiteboard", "triggered()", "window", "SlotReloadWebWhiteboard()", Qt::AutoConnection, Now},
    {209, 'T', "actionDeveloper_Function", "triggered()", "window", "SlotActionAuto_Developer()", Qt::AutoConnection, Now},
    {210, 'T', "actionPlay_Recording", "triggered()", "window", "SlotActionPlay_Recording()", Qt::AutoConnection, Now},
};

// What the Qt string connection wants: the method's kind code before its signature.
QByteArray signalCode(const char* signature)
{
    // Builds by hand the text that Qt's SIGNAL() macro would give, because the signature comes
    // from a table and not from a literal: "timeout()" becomes "2timeout()". Normalizing removes
    // extra spaces and turns a const reference parameter into the plain type, which is the form
    // Qt's meta-objects store.
    return QByteArray("2") + QMetaObject::normalizedSignature(signature);
}

// The receiving end may be a slot or another signal, and Qt wants a different digit for each, so
// the kind is read from the receiver's meta-object. The signature must be normalized already and
// must exist in that meta-object; MakeConnections checks both before it calls this.
QByteArray methodCode(const QMetaObject* meta, const QByteArray& signature)
{
    // The search covers inherited classes too, so a method declared in a base class is found. For
    // an unknown signature the index would be -1 and the method below invalid, hence the check
    // made by the caller.
    const int index = meta->indexOfMethod(signature);
    // Row 170 forwards one signal to another and gets "2SignalMyStatusPresenter(bool,bool,bool)",
    // while row 100 ends in a slot and gets "1SlotConnectedCall(bool)". With the wrong digit Qt
    // would look among the wrong kind of methods and the connect would fail.
    return QByteArray(meta->method(index).methodType() == QMetaMethod::Signal ? "2" : "1") + signature;
}

} // namespace

// Gives other code read access to the rows themselves, without their outcome; that is asked for
// with ConnectionState. The table is a namespace-scope object built during static initialization,
// so this must not be called from the static initializers of another source file.
const std::vector<Pz4Connection>& Pz4ConnectionTable()
{
    return kConnections;
}

// Turns a name from the table into a live object. Names with an entry in the map are answered from
// the window's members; any other name is taken as the object name of a form element and searched
// first among the window's children, then in the detached panels. Null means that the object does
// not exist at this moment, which the caller treats as a failure or as a reason to wait. Nothing
// is created here and ownership does not change.
QObject* pz4::ConnectionEnd(const QString& name) const
{
    // Maps each name to a small function, not to an object, because the map is built once, on the
    // first call, and kept from then on. Each lookup therefore reads the member as it is now, and
    // a dialog or client made after the first lookup is still found. The window is passed in as an
    // argument and not captured, as only lambdas without captures convert to plain function
    // pointers. The const_casts are needed because this method is const while connecting takes
    // non-const objects.
    static const QHash<QString, QObject* (*)(const pz4*)> kMembers = {
        {QStringLiteral("window"), [](const pz4* w) -> QObject* { return const_cast<pz4*>(w); }},
        {QStringLiteral("setup"), [](const pz4* w) -> QObject* { return w->setup; }},
        {QStringLiteral("xps"), [](const pz4* w) -> QObject* { return w->xps; }},
        {QStringLiteral("stateHub"),
         [](const pz4* w) -> QObject* { return w->stateEngine ? w->stateEngine->GetEvent() : nullptr; }},
        {QStringLiteral("phone"), [](const pz4* w) -> QObject* { return w->phone; }},
        {QStringLiteral("client"), [](const pz4* w) -> QObject* { return w->client; }},
        {QStringLiteral("presenterInstaller"), [](const pz4* w) -> QObject* { return w->presenterInstaller; }},
        {QStringLiteral("skin"), [](const pz4* w) -> QObject* { return w->skin; }},
        {QStringLiteral("application"), [](const pz4* w) -> QObject* { return w->application; }},
        {QStringLiteral("appleEvents"), [](const pz4*) -> QObject* { return KxMac::Instance(); }},
        {QStringLiteral("aboutDialog"), [](const pz4* w) -> QObject* { return w->aboutDialog; }},
        {QStringLiteral("supportDialog"), [](const pz4* w) -> QObject* { return w->supportDialog; }},
        {QStringLiteral("recordDialog"), [](const pz4* w) -> QObject* { return w->recordDialog; }},
        {QStringLiteral("idleTimer"), [](const pz4* w) -> QObject* { return const_cast<QTimer*>(&w->idleTimer); }},
        {QStringLiteral("statusBarTimer"),
         [](const pz4* w) -> QObject* { return const_cast<QTimer*>(&w->statusBarTimer); }},
        {QStringLiteral("uploadTimer"), [](const pz4* w) -> QObject* { return const_cast<QTimer*>(&w->uploadTimer); }},
        {QStringLiteral("clockTimer"), [](const pz4* w) -> QObject* { return const_cast<QTimer*>(&w->clockTimer); }},
        {QStringLiteral("clock300"), [](const pz4* w) -> QObject* { return w->clock300; }},
        {QStringLiteral("offlineTimer"), [](const pz4* w) -> QObject* { return w->offlineTimer; }},
        {QStringLiteral("offlinePrompt"), [](const pz4* w) -> QObject* { return w->offlinePrompt; }},
        {QStringLiteral("moderatorsMenu"), [](const pz4* w) -> QObject* { return w->moderatorsMenu; }},
        {QStringLiteral("qmlView"), [](const pz4* w) -> QObject* { return w->qmlView; }},
        {QStringLiteral("login"), [](const pz4* w) -> QObject* { return w->login; }},
        {QStringLiteral("whiteboard"), [](const pz4* w) -> QObject* { return w->whiteboard; }},
        {QStringLiteral("annotationToolbar"), [](const pz4* w) -> QObject* { return w->annotationToolbar; }},
        {QStringLiteral("windowManager"), [](const pz4* w) -> QObject* { return w->windowManager; }},
        {QStringLiteral("sessionOptions"), [](const pz4* w) -> QObject* { return w->sessionOptions; }},
        // The chat panel lives on in the view's proxies, outside the window's children.
        {QStringLiteral("dockChat"), [](const pz4* w) -> QObject* { return w->ui.dockChat; }},
        {QStringLiteral("chatRecipientProxy"), [](const pz4* w) -> QObject* {
             // There is no proxy to ask for until the QML host exists, so the name gives null
             // before that. Row 193, the one row that uses it, is marked Later for such a case.
             return w->qmlHost ? w->qmlHost->Proxy(KX::QmlWidget::ChatComboBox) : nullptr;
         }},
        // The participant panel too: the view's proxies hold its list by the time its rows are made.
        {QStringLiteral("dockParticipants"), [](const pz4* w) -> QObject* { return w->ui.dockParticipants; }},
    };
    // An unknown name yields a null function pointer and falls through to the searches below. A
    // known name ends here even when its member is null: with no whiteboard, "whiteboard" returns
    // null and no form object of the same name is tried in its place.
    if (const auto member = kMembers.value(name))
        return member(this);
    // A form object: in the window, or in the panels the window detached for the proxies.
    if (QObject* found = findChild<QObject*>(name))
        return found;
    // These panels are no longer children of the window, so the search above cannot reach them.
    // The list holds guarded pointers, which turn null when a panel is deleted, and such entries
    // are passed over. The first match in list order wins.
    for (const QPointer<QWidget>& widget : detachedWidgets) {
        if (!widget)
            continue;
        // findChild looks only below the object it is called on, so the panel's own name has to be
        // compared separately or the panel itself could never be an end of a connection.
        if (widget->objectName() == name)
            return widget;
        // The search goes down through all levels, so an input field nested in layouts and
        // containers of a detached panel is found by its name alone. Object names therefore need
        // to be unique across the window and these panels.
        if (QObject* found = widget->findChild<QObject*>(name))
            return found;
    }
    // MakeConnections reports this as "(absent)" for a Now row, which sets a missing object apart
    // from one that exists but lacks the signal or method.
    return nullptr;
}

// Makes the rows of one group, in table order, and records an outcome for each. Call it once the
// objects of that group exist, since ends are looked up at this moment. Calling it again for the
// same letter retries the rows that are Waiting or Failed; this is how a Later row is completed
// once its object has appeared. A letter that no row carries does nothing. Group 'G' has an
// additional step after its rows, for the screens.
void pz4::MakeConnections(char group)
{
    // The whole table is walked for each call and filtered by letter, so the rows of a group need
    // not stand together. What counts is their relative order, which becomes the order of
    // connecting.
    for (const Pz4Connection& row : kConnections) {
        // A group made twice keeps the connections it has.
        if (row.group != group || connectionStates.value(row.number) == Pz4ConnectionState::Connected)
            continue;
        // The desktop's resized(int) is the screens' geometry signals here, connected below.
        if (qstrcmp(row.sender, "desktop") == 0)
            continue;
        // Looked up afresh for each row and each call, so a retry sees objects made since the last
        // attempt. Sender and receiver may be the same object, as in row 172, where the client
        // listens to itself.
        QObject* sender = ConnectionEnd(QLatin1String(row.sender));
        // The receiver is looked up even when the sender is missing, so that a failure line can
        // describe the trouble at both ends at once.
        QObject* receiver = ConnectionEnd(QLatin1String(row.receiver));
        // The lookup below compares text exactly, so the table's spelling has to be brought to
        // Qt's stored form first. Type names are compared as written: an alias or a namespace
        // prefix that differs from the declaration makes a different signature, even if the type
        // is the same.
        const QByteArray signal = QMetaObject::normalizedSignature(row.signal);
        const QByteArray method = QMetaObject::normalizedSignature(row.method);
        // Checked before connecting so that the log can say which part is missing. A signal with
        // default arguments is also known to Qt in its shorter forms, which is why "triggered()"
        // matches a QAction although that signal can carry a bool.
        const bool hasSignal = sender && sender->metaObject()->indexOfSignal(signal) >= 0;
        // Asks for any method, not just a slot, because a receiver's signal or invokable method is
        // a valid target as well. Asking for slots alone would reject row 170, whose target is a
        // signal.
        const bool hasMethod = receiver && receiver->metaObject()->indexOfMethod(method) >= 0;
        // Requires both signatures, and with them both objects, since each flag is false for a
        // null object. Past this test neither pointer can be null.
        const bool ends = hasSignal && hasMethod;
        // Failure is the starting assumption, and only a successful connect or a permitted wait
        // replaces it. With no phone object, row 113 keeps this state and logs
        // "phone.SignalVoipSubsystemFailure() (absent) to window.SlotVoipSubsystemFailure()" after
        // its number.
        Pz4ConnectionState state = Pz4ConnectionState::Failed;
        if (ends) {
            // Kept in a named variable because connect takes a plain character pointer, which is
            // valid only as long as the array behind it. The temporary from signalCode lives until
            // the connect call is over, which is enough for it too.
            const QByteArray code = methodCode(receiver->metaObject(), method);
            // The type decides when the slot runs. Queued slots wait for the receiver's event
            // loop: SlotPlaybackStarted (row 93) runs after CallEnded, which emits the signal, has
            // returned. Direct ones run inside the emit: SignalPXHangUp (row 173) reaches the
            // client at once, so it overtakes a SignalPXCallNow (row 168) emitted just before it.
            // Auto is direct while emitter and receiver share a thread, otherwise queued. Queued
            // arguments are copied, so Qt must know their types as metatypes or the connect fails.
            // A refused connect leaves the state at Failed, also for a Later row.
            if (QObject::connect(sender, signalCode(row.signal), receiver, code, row.type))
                state = Pz4ConnectionState::Connected;
        } else if (row.presence == Later) {
            // Reached when an object is missing, but equally when the object is there and lacks
            // the signature. A mistyped signature in a Later row therefore shows as a row that
            // stays Waiting after its object has come, not as a line in the log.
            state = Pz4ConnectionState::Waiting;
        }
        // Rows that wait are listed by ConnectionState; a failure is a fault worth a line.
        if (state == Pz4ConnectionState::Failed)
            LogWindow::Log(QStringLiteral("Main window: connection %1 failed: %2.%3%6 to %4.%5%7")
                               .arg(row.number)
                               .arg(QLatin1String(row.sender), QLatin1String(row.signal), QLatin1String(row.receiver),
                                    QLatin1String(row.method),
                                    QLatin1String(!sender ? " (absent)" : hasSignal ? "" : " (no such signal)"),
                                    QLatin1String(!receiver ? " (absent)" : hasMethod ? "" : " (no such method)")),
                           0);
        // Replaces the outcome of an earlier attempt, so a row goes from Waiting to Connected when
        // its group is made again. The state tells how this attempt ended; Qt drops a connection
        // by itself when either object is destroyed, and that does not change the entry.
        connectionStates.insert(row.number, state);
    }
    // Stands in for the skipped "desktop" row. It comes after the loop, so the other rows of the
    // group are already made when the first screen change can arrive.
    if (group == 'G') {
        // The desktop's size changes arrive per screen, and screens come and go.
        auto watch = [this](QScreen* screen) {
            // The index is worked out when the signal arrives and not when the connection is made,
            // because it shifts as screens come and go: with two screens the second has index 1,
            // and index 0 once the first is unplugged. A stored number would then name the wrong
            // screen. The available geometry leaves out areas such as a taskbar, so moving or
            // resizing one is reported as well. The connection ends with the screen or with the
            // window, whichever goes first.
            connect(screen, &QScreen::availableGeometryChanged, this,
                    [this, screen] { SlotScreenResized(QGuiApplication::screens().indexOf(screen)); });
        };
        // Screens present at startup are announced by no signal and have to be picked up here.
        // This only starts watching them; SlotScreenResized is not called until something changes.
        for (QScreen* screen : QGuiApplication::screens())
            watch(screen);
        // The lambda takes its own copy of watch, since the local one is gone when this function
        // returns and screens may be added much later. A reference to it would dangle.
        connect(qApp, &QGuiApplication::screenAdded, this, [this, watch](QScreen* screen) {
            // Without this, a screen plugged in later would be reported once, on arrival, and its
            // later size changes would go unnoticed.
            watch(screen);
            // A new screen counts as a size change, so the slot runs at once with that screen's
            // place in the list. The place is looked up and not taken to be the last one.
            SlotScreenResized(QGuiApplication::screens().indexOf(screen));
        });
        // The removed screen is not passed on, as it no longer has a place in the list that the
        // slot could use. The slot gets 0, the index of the first screen in the list, whichever
        // screen went away. The window as context object ends the connection together with the
        // window.
        connect(qApp, &QGuiApplication::screenRemoved, this, [this] { SlotScreenResized(0); });
        // The loop passed over this row and left no entry for it, so without this line it would
        // read as NotMade although its work is done by the screen signals above.
        connectionStates.insert(kDesktopResizedRow, Pz4ConnectionState::Connected);
    }
}

// Tells how the last attempt at a row ended: Connected, Waiting for an object that may still come,
// or Failed. It takes the row's own number from the table, not its position, so 211 asks for the
// lost-meeting row that stands right after 144. It only reads what MakeConnections recorded and
// does not test the connection again.
Pz4ConnectionState pz4::ConnectionState(int number) const
{
    // The explicit default keeps a row whose group has not been made apart from one that was tried
    // and failed. A number that is not in the table, such as 500, gives NotMade too.
    return connectionStates.value(number, Pz4ConnectionState::NotMade);
}
