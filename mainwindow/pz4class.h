#pragma once

#include <QCoreApplication>

class ChatDockWidget;
class HandRaiseDockWidget;
class KxLineEdit;
class KxSlider;
class KxTextBrowser;
class KxTextEdit;
class ParticipantListDockWidget;
class ParticipantListView;
class PhoneDockWidget;
class QAction;
class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QMainWindow;
class QMenu;
class QMenuBar;
class QPushButton;
class QStatusBar;
class QVBoxLayout;
class QWidget;
class RecordedDockWidget;
class RecordedTableView;
class SessionListDockWidget;
class SessionTableView;
class VideoDockWidget;

namespace Ui {

// The main window's form: the classic window with its actions, menus, seven panels and status
// bar. A plain set of pointers that stay null until setupUi; the objects belong to the window's
// object tree. Members are declared in the order setupUi makes them.
class pz4Class
{
    Q_DECLARE_TR_FUNCTIONS(pz4Class)

public:
    QAction* actionPreferences = nullptr;
    QAction* actionExit = nullptr;
    QAction* actionShowLogWindow = nullptr;
    QAction* actionPhone = nullptr;
    QAction* actionPList = nullptr;
    QAction* actionHandList = nullptr;
    QAction* actionTextChat = nullptr;
    QAction* actionStartPresentation = nullptr;
    QAction* actionCheckForUpdate = nullptr;
    QAction* actionRemoteControl = nullptr;
    QAction* actionVoicemail = nullptr;
    QAction* actionLock = nullptr;
    QAction* actionViewPresentation = nullptr;
    QAction* actionHandRaise = nullptr;
    QAction* actionDisconnectAll = nullptr;
    QAction* actionPausePresentation = nullptr;
    QAction* actionDockLeft = nullptr;
    QAction* actionDockRight = nullptr;
    QAction* actionDockFloat = nullptr;
    QAction* actionDockFloatOnTop = nullptr;
    QAction* actionTestQueue = nullptr;
    // An action, whatever its name says.
    QAction* menuMicrophone = nullptr;
    QAction* actionValidateAccount = nullptr;
    QAction* actionInvite = nullptr;
    QAction* actionAnnotate = nullptr;
    QAction* actionSystemInfo = nullptr;
    QAction* actionSupport = nullptr;
    QAction* actionSpeakerPhone = nullptr;
    QAction* actionLoadPresenterModule = nullptr;
    QAction* actionEnableSip = nullptr;
    QAction* actionEnableVoip = nullptr;
    QAction* actionAudioWizard = nullptr;
    QAction* actionCallInfo = nullptr;
    QAction* actionWhatsNew = nullptr;
    QAction* actionUploadLogs = nullptr;
    QAction* actionUploadScreenShot = nullptr;
    QAction* actionShowSending = nullptr;
    QAction* actionFiles = nullptr;
    QAction* actionScale = nullptr;
    QAction* actionShortcut = nullptr;
    QAction* actionRunAsAdmin = nullptr;
    QAction* actionLangPolish = nullptr;
    QAction* actionLangEnglish = nullptr;
    QAction* actionLangNew = nullptr;
    QAction* actionLangPortuguese = nullptr;
    QAction* actionManage_Account_Profiles = nullptr;
    QAction* actionSIP_TCP = nullptr;
    QAction* actionSplashScreen = nullptr;
    QAction* actionLangChinese = nullptr;
    QAction* actionLogout = nullptr;
    QAction* actionLeave_Meeting = nullptr;
    QAction* actionChange_Moderators = nullptr;
    QAction* actionAuto_Support_Mode = nullptr;
    QAction* actionClear_Web_Cache = nullptr;
    QAction* actionGo_Online = nullptr;
    QAction* actionEnterLoginCredentials = nullptr;
    QAction* actionMeeting_Feedback = nullptr;
    QAction* actionUse_Web_Whiteboard = nullptr;
    QAction* actionReload_Web_Whiteboard = nullptr;
    QAction* actionLangKorean = nullptr;
    QAction* actionDeveloper_Function = nullptr;
    QAction* actionPlay_Recording = nullptr;
    QAction* actionLive_Support = nullptr;

    QWidget* centralWidget = nullptr;
    QVBoxLayout* verticalLayout_3 = nullptr;

    PhoneDockWidget* dockPhone = nullptr;
    QWidget* dockWidgetContentsPhone = nullptr;
    QWidget* widget = nullptr;
    QWidget* verticalLayout_2 = nullptr;
    QVBoxLayout* vboxLayout = nullptr;
    QHBoxLayout* hboxLayout = nullptr;
    QLabel* lbl = nullptr;
    KxLineEdit* editNumber = nullptr;
    QHBoxLayout* hboxLayout1 = nullptr;
    QPushButton* btnDisconnect = nullptr;
    QPushButton* btnDial = nullptr;
    QPushButton* btn1 = nullptr;
    QPushButton* btn2 = nullptr;
    QPushButton* btn3 = nullptr;
    QPushButton* btn4 = nullptr;
    QPushButton* btn5 = nullptr;
    QPushButton* btn6 = nullptr;
    QPushButton* btn7 = nullptr;
    QPushButton* btn8 = nullptr;
    QPushButton* btn9 = nullptr;
    QPushButton* btnStar = nullptr;
    QPushButton* btn0 = nullptr;
    QPushButton* btnPound = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnMute = nullptr;
    QLabel* imageSpeaker = nullptr;
    KxSlider* sliderSpeaker = nullptr;
    KxSlider* sliderMic = nullptr;
    QLabel* imageMic = nullptr;

    RecordedDockWidget* dockRecordings = nullptr;
    QWidget* dockWidgetContentsRecorded = nullptr;
    QVBoxLayout* vboxLayout1 = nullptr;
    RecordedTableView* listRecordings = nullptr;

    VideoDockWidget* dockVideos = nullptr;
    QWidget* dockWidgetContentsVideos = nullptr;
    QVBoxLayout* vboxLayout2 = nullptr;
    RecordedTableView* listVideos = nullptr;

    SessionListDockWidget* dockSessions = nullptr;
    QWidget* dockWidgetContentsSessions = nullptr;
    QVBoxLayout* vboxLayout3 = nullptr;
    SessionTableView* listSessions = nullptr;

    ParticipantListDockWidget* dockParticipants = nullptr;
    QWidget* dockWidgetContentsParticipants = nullptr;
    QVBoxLayout* vboxLayout4 = nullptr;
    ParticipantListView* listParticipants = nullptr;

    HandRaiseDockWidget* dockHandRaise = nullptr;
    QWidget* dockWidgetContentHandRaise = nullptr;
    QVBoxLayout* vboxLayout5 = nullptr;
    QVBoxLayout* vboxLayout6 = nullptr;
    ParticipantListView* listHandRaise = nullptr;
    QCheckBox* chkAutoAccept = nullptr;

    ChatDockWidget* dockChat = nullptr;
    QWidget* dockWidgetContentsChat = nullptr;
    QVBoxLayout* vboxLayout7 = nullptr;
    QVBoxLayout* vboxLayout8 = nullptr;
    QComboBox* cmbChatTo = nullptr;
    KxTextBrowser* browserChat = nullptr;
    QLabel* lblChat = nullptr;
    QHBoxLayout* hboxLayout2 = nullptr;
    KxTextEdit* editChatInput = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QPushButton* btnScroll = nullptr;
    QPushButton* btnSendChat = nullptr;

    QMenuBar* menuBar = nullptr;
    QMenu* menuOptions = nullptr;
    QMenu* menuSelect_Language = nullptr;
    QMenu* menuProfileManage = nullptr;
    QMenu* menuSetup = nullptr;
    QMenu* menuHelp = nullptr;
    QMenu* menuAudio = nullptr;
    QStatusBar* statusBar = nullptr;

    // Builds the form on the window, once; ends with retranslateUi and the connections by name.
    void setupUi(QMainWindow* window);
    // Sets every text of the form from the catalogue (context "pz4Class"), overwriting what the
    // window changed since.
    void retranslateUi(QMainWindow* window);

private:
    void setupWindow(QMainWindow* window);
    void setupActions(QMainWindow* window);
    void setupPhonePanel();
    void setupListPanels();
    void setupHandRaisePanel();
    void setupChatPanel();
    void setupMenus(QMainWindow* window);
};

} // namespace Ui
