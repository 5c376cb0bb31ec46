// The main window's form: the window, its actions and its menus (the panels are in
// pz4classpanels.cpp, the texts in pz4classtexts.cpp).
#include "mainwindow/pz4class.h"

#include "core/desktop/pictures.h"

#include "mainwindow/pz4formparts.h"
#include "mainwindow/statusline.h"

#include "panels/kxlineedit.h"
#include "panels/kxtextedit.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QStatusBar>
#include <QVBoxLayout>

#include <iterator>

namespace Ui {

namespace {

constexpr QSize kWindowSize(1024, 716);
constexpr QSize kWindowMinimum(800, 600);
constexpr QSize kWindowIconSize(24, 24);
constexpr QRect kMenuBarGeometry(0, 0, 1024, 20);
constexpr int kCentralMinimumWidth = 176;
constexpr int kPanelSpacing = 6;
constexpr int kPanelMargin = 11;
constexpr int kStatusBarMinimumHeight = 21;

enum ActionFlag { Plain = 0, Checkable = 1, Checked = 2, Hidden = 4 };

struct ActionRow
{
    QAction* pz4Class::*member;
    const char* name;
    const char* icon;
    int flags;
};

// In the order the form makes them.
const ActionRow kActions[] = {
    {&pz4Class::actionPreferences, "actionPreferences", "gears.png", Plain},
    {&pz4Class::actionExit, "actionExit", "error.png", Plain},
    {&pz4Class::actionShowLogWindow, "actionShowLogWindow", "window_gear.png", Plain},
    {&pz4Class::actionPhone, "actionPhone", "mobilephone1.png", Plain},
    {&pz4Class::actionPList, "actionPList", "users3.png", Plain},
    {&pz4Class::actionHandList, "actionHandList", "hand_stop.png", Plain},
    {&pz4Class::actionTextChat, "actionTextChat", "message.png", Plain},
    {&pz4Class::actionStartPresentation, "actionStartPresentation", "scroll_add.png", Plain},
    {&pz4Class::actionCheckForUpdate, "actionCheckForUpdate", "kestrix-new-logo.png", Plain},
    {&pz4Class::actionRemoteControl, "actionRemoteControl", "remotecontrol.png", Plain},
    {&pz4Class::actionVoicemail, "actionVoicemail", "mailbox_empty.png", Plain},
    {&pz4Class::actionLock, "actionLock", "lock_open.png", Plain},
    {&pz4Class::actionViewPresentation, "actionViewPresentation", "console_network.png", Plain},
    {&pz4Class::actionHandRaise, "actionHandRaise", "hand_offer.png", Plain},
    {&pz4Class::actionDisconnectAll, "actionDisconnectAll", "stop.png", Plain},
    {&pz4Class::actionPausePresentation, "actionPausePresentation", "scroll_pause.png", Plain},
    {&pz4Class::actionDockLeft, "actionDockLeft", nullptr, Checkable},
    {&pz4Class::actionDockRight, "actionDockRight", nullptr, Checkable},
    {&pz4Class::actionDockFloat, "actionDockFloat", nullptr, Checkable},
    {&pz4Class::actionDockFloatOnTop, "actionDockFloatOnTop", nullptr, Checkable},
    {&pz4Class::actionTestQueue, "actionTestQueue", "user1_telephone.png", Plain},
    {&pz4Class::menuMicrophone, "menuMicrophone", "user1_telephone_not.png", Plain},
    {&pz4Class::actionValidateAccount, "actionValidateAccount", "document_certificate.png", Plain},
    {&pz4Class::actionInvite, "actionInvite", "businessman_add.png", Plain},
    {&pz4Class::actionAnnotate, "actionAnnotate", "monitor_brush2.png", Plain},
    {&pz4Class::actionSystemInfo, "actionSystemInfo", "server_information.png", Plain},
    {&pz4Class::actionSupport, "actionSupport", "support_24x24.png", Plain},
    {&pz4Class::actionSpeakerPhone, "actionSpeakerPhone", "headset.png", Checkable},
    {&pz4Class::actionLoadPresenterModule, "actionLoadPresenterModule", "scroll.png", Hidden},
    {&pz4Class::actionEnableSip, "actionEnableSip", nullptr, Checkable},
    {&pz4Class::actionEnableVoip, "actionEnableVoip", "user_headset.png", Checkable},
    {&pz4Class::actionAudioWizard, "actionAudioWizard", "headset.png", Plain},
    {&pz4Class::actionCallInfo, "actionCallInfo", "info.png", Plain},
    {&pz4Class::actionWhatsNew, "actionWhatsNew", "lightbulb_on.png", Plain},
    {&pz4Class::actionUploadLogs, "actionUploadLogs", "window_gear_support.png", Plain},
    {&pz4Class::actionUploadScreenShot, "actionUploadScreenShot", "monitor_support.png", Plain},
    {&pz4Class::actionShowSending, "actionShowSending", "scroll_view.png", Plain},
    {&pz4Class::actionFiles, "actionFiles", "disk_blue.png", Plain},
    {&pz4Class::actionScale, "actionScale", "fit_to_size.png", Plain},
    {&pz4Class::actionShortcut, "actionShortcut", "blank.png", Plain},
    {&pz4Class::actionRunAsAdmin, "actionRunAsAdmin", "magician.png", Plain},
    {&pz4Class::actionLangPolish, "actionLangPolish", "flag_poland.png", Checkable},
    {&pz4Class::actionLangEnglish, "actionLangEnglish", "flag_usa.png", Checkable},
    {&pz4Class::actionLangNew, "actionLangNew", "blank.png", Checkable},
    {&pz4Class::actionLangPortuguese, "actionLangPortuguese", "flag_portugal.png", Checkable},
    {&pz4Class::actionManage_Account_Profiles, "actionManage_Account_Profiles", nullptr, Plain},
    {&pz4Class::actionSIP_TCP, "actionSIP_TCP", nullptr, Checkable | Checked},
    {&pz4Class::actionSplashScreen, "actionSplashScreen", "monitor_support.png", Plain},
    {&pz4Class::actionLangChinese, "actionLangChinese", "china.jpg", Plain},
    {&pz4Class::actionLogout, "actionLogout", nullptr, Plain},
    {&pz4Class::actionLeave_Meeting, "actionLeave_Meeting", nullptr, Plain},
    {&pz4Class::actionChange_Moderators, "actionChange_Moderators", "moderators.png", Plain},
    {&pz4Class::actionAuto_Support_Mode, "actionAuto_Support_Mode", "remotesupport.png", Checkable},
    {&pz4Class::actionClear_Web_Cache, "actionClear_Web_Cache", "delete2.png", Plain},
    {&pz4Class::actionGo_Online, "actionGo_Online", nullptr, Plain},
    {&pz4Class::actionEnterLoginCredentials, "actionEnterLoginCredentials", nullptr, Plain},
    {&pz4Class::actionMeeting_Feedback, "actionMeeting_Feedback", "star-mod-on.png", Plain},
    {&pz4Class::actionUse_Web_Whiteboard, "actionUse_Web_Whiteboard", nullptr, Checkable},
    {&pz4Class::actionReload_Web_Whiteboard, "actionReload_Web_Whiteboard", "refresh.png", Plain},
    {&pz4Class::actionLangKorean, "actionLangKorean", "korea.png", Plain},
    {&pz4Class::actionDeveloper_Function, "actionDeveloper_Function", nullptr, Plain},
    {&pz4Class::actionPlay_Recording, "actionPlay_Recording", nullptr, Plain},
    {&pz4Class::actionLive_Support, "actionLive_Support", "help_earth.png", Plain},
};
static_assert(std::size(kActions) == 63, "the form has 63 actions");

} // namespace

QIcon FormIcon(const char* file)
{
    return KX::Picture(QLatin1String(file));
}

QString FormImagePath(const char* file)
{
    return FormImagePath(QLatin1String(file));
}

QString FormImagePath(const QString& file)
{
    return QStringLiteral(":/Images/Resources/") + file;
}

void pz4Class::setupUi(QMainWindow* window)
{
    setupWindow(window);
    setupActions(window);

    centralWidget = new QWidget(window);
    centralWidget->setObjectName(QStringLiteral("centralWidget"));
    centralWidget->setMinimumSize(kCentralMinimumWidth, 0);
    verticalLayout_3 = new QVBoxLayout(centralWidget);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setSpacing(kPanelSpacing);
    verticalLayout_3->setContentsMargins(kPanelMargin, kPanelMargin, kPanelMargin, kPanelMargin);

    setupPhonePanel();
    setupListPanels();
    setupHandRaisePanel();
    setupChatPanel();
    window->setCentralWidget(centralWidget);

    setupMenus(window);

    statusBar = new StatusLine(window);
    statusBar->setObjectName(QStringLiteral("statusBar"));
    statusBar->setMinimumHeight(kStatusBarMinimumHeight);
    window->setStatusBar(statusBar);

    lbl->setBuddy(editNumber);
    lblChat->setBuddy(editChatInput);

    menuBar->addAction(menuOptions->menuAction());
    menuBar->addAction(menuSetup->menuAction());
    menuBar->addAction(menuAudio->menuAction());
    menuBar->addAction(menuHelp->menuAction());
    for (QAction* entry : {actionDockLeft, actionDockRight, actionDockFloat, actionDockFloatOnTop})
        menuOptions->addAction(entry);
    menuOptions->addSeparator();
    menuOptions->addAction(menuSelect_Language->menuAction());
    menuOptions->addSeparator();
    menuOptions->addAction(menuProfileManage->menuAction());
    menuOptions->addSeparator();
    menuOptions->addAction(actionPlay_Recording);
    menuOptions->addSeparator();
    for (QAction* entry : {actionLeave_Meeting, actionLogout, actionGo_Online, actionEnterLoginCredentials, actionExit})
        menuOptions->addAction(entry);
    for (QAction* entry : {actionLangEnglish, actionLangPortuguese, actionLangPolish, actionLangChinese, actionLangKorean})
        menuSelect_Language->addAction(entry);
    menuSelect_Language->addSeparator();
    menuSelect_Language->addAction(actionLangNew);
    for (QAction* entry : {actionLoadPresenterModule, actionEnableVoip, actionAudioWizard, actionValidateAccount,
                           actionAuto_Support_Mode, actionShowLogWindow, actionClear_Web_Cache, actionPreferences,
                           actionChange_Moderators, actionUse_Web_Whiteboard, actionReload_Web_Whiteboard,
                           actionDeveloper_Function})
        menuSetup->addAction(entry);
    // A greyed entry's tip says why it cannot be chosen now.
    menuSetup->setToolTipsVisible(true);
    for (QAction* entry : {actionWhatsNew, actionRunAsAdmin, actionShowSending, actionCheckForUpdate, actionSystemInfo,
                           actionSupport, actionLive_Support, actionSplashScreen})
        menuHelp->addAction(entry);

    retranslateUi(window);
    QMetaObject::connectSlotsByName(window);
}

void pz4Class::setupWindow(QMainWindow* window)
{
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("pz4Class"));
    window->resize(kWindowSize);
    window->setMinimumSize(kWindowMinimum);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window->setBaseSize(0, 0);
    window->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    window->setMouseTracking(true);
    window->setFocusPolicy(Qt::NoFocus);
    window->setContextMenuPolicy(Qt::PreventContextMenu);
    window->setWindowIcon(FormIcon("kestrix-new-logo.png"));
    window->setAutoFillBackground(true);
    window->setIconSize(kWindowIconSize);
    window->setToolButtonStyle(Qt::ToolButtonIconOnly);
    window->setAnimated(true);
    window->setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks);
    window->setUnifiedTitleAndToolBarOnMac(true);
}

void pz4Class::setupActions(QMainWindow* window)
{
    for (const ActionRow& row : kActions) {
        auto* action = new QAction(window);
        action->setObjectName(QLatin1String(row.name));
        if (row.icon)
            action->setIcon(FormIcon(row.icon));
        if (row.flags & Checkable)
            action->setCheckable(true);
        if (row.flags & Checked)
            action->setChecked(true);
        if (row.flags & Hidden)
            action->setVisible(false);
        this->*row.member = action;
    }
}

void pz4Class::setupMenus(QMainWindow* window)
{
    menuBar = new QMenuBar(window);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    menuBar->setGeometry(kMenuBarGeometry);
    menuBar->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto menu = [](QWidget* parent, const char* name) {
        auto* created = new QMenu(parent);
        created->setObjectName(QLatin1String(name));
        created->setTearOffEnabled(false);
        return created;
    };
    menuOptions = menu(menuBar, "menuOptions");
    menuSelect_Language = menu(menuOptions, "menuSelect_Language");
    menuProfileManage = menu(menuOptions, "menuProfileManage");
    menuSetup = menu(menuBar, "menuSetup");
    menuHelp = menu(menuBar, "menuHelp");
    menuAudio = menu(menuBar, "menuAudio");
    // Enabled and filled once the account profiles have arrived.
    menuProfileManage->setEnabled(false);
    window->setMenuBar(menuBar);
}

} // namespace Ui
