// The main window's form: every text it shows, from the catalogue.
#include "mainwindow/pz4class.h"

#include "panels/chatdockwidget.h"
#include "panels/handraisedockwidget.h"
#include "panels/kxlineedit.h"
#include "panels/participantlistdockwidget.h"
#include "panels/participantlistview.h"
#include "sessions/recordeddockwidget.h"
#include "sessions/sessionlistdockwidget.h"
#include "sessions/videodockwidget.h"
#include "voip/ui/phonedockwidget.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>

namespace Ui {

namespace {

QString tr(const char* text)
{
    return QApplication::translate("pz4Class", text, nullptr);
}

struct ActionText
{
    QAction* pz4Class::*member;
    const char* text;
};

const ActionText kActionTexts[] = {
    {&pz4Class::actionPreferences, QT_TRANSLATE_NOOP("pz4Class", "&Preferences")},
    {&pz4Class::actionExit, QT_TRANSLATE_NOOP("pz4Class", "E&xit")},
    {&pz4Class::actionShowLogWindow, QT_TRANSLATE_NOOP("pz4Class", "Show &Logs")},
    {&pz4Class::actionPhone, QT_TRANSLATE_NOOP("pz4Class", "&Call")},
    {&pz4Class::actionPList, QT_TRANSLATE_NOOP("pz4Class", "Show Participant List")},
    {&pz4Class::actionHandList, QT_TRANSLATE_NOOP("pz4Class", "Show Hand Raise List")},
    {&pz4Class::actionTextChat, QT_TRANSLATE_NOOP("pz4Class", "&Text Chat")},
    {&pz4Class::actionStartPresentation, QT_TRANSLATE_NOOP("pz4Class", "&Share")},
    {&pz4Class::actionCheckForUpdate, QT_TRANSLATE_NOOP("pz4Class", "Check for &New Version")},
    {&pz4Class::actionRemoteControl, QT_TRANSLATE_NOOP("pz4Class", "Remote &Control")},
    {&pz4Class::actionVoicemail, QT_TRANSLATE_NOOP("pz4Class", "Voicemail")},
    {&pz4Class::actionLock, QT_TRANSLATE_NOOP("pz4Class", "Click to Lock Session")},
    {&pz4Class::actionViewPresentation, QT_TRANSLATE_NOOP("pz4Class", "Show Remote View")},
    {&pz4Class::actionHandRaise, QT_TRANSLATE_NOOP("pz4Class", "Click to Raise Your Hand")},
    {&pz4Class::actionDisconnectAll, QT_TRANSLATE_NOOP("pz4Class", "End Session")},
    {&pz4Class::actionPausePresentation, QT_TRANSLATE_NOOP("pz4Class", "Pause Sharing")},
    {&pz4Class::actionDockLeft, QT_TRANSLATE_NOOP("pz4Class", "Dock Left")},
    {&pz4Class::actionDockRight, QT_TRANSLATE_NOOP("pz4Class", "Dock Right")},
    {&pz4Class::actionDockFloat, QT_TRANSLATE_NOOP("pz4Class", "Floating Window")},
    {&pz4Class::actionDockFloatOnTop, QT_TRANSLATE_NOOP("pz4Class", "Floating Window On Top")},
    {&pz4Class::actionTestQueue, QT_TRANSLATE_NOOP("pz4Class", "Test Q")},
    {&pz4Class::menuMicrophone, QT_TRANSLATE_NOOP("pz4Class", "No Queue Memberships")},
    {&pz4Class::actionValidateAccount, QT_TRANSLATE_NOOP("pz4Class", "&Login")},
    {&pz4Class::actionInvite, QT_TRANSLATE_NOOP("pz4Class", "Invite")},
    {&pz4Class::actionAnnotate, QT_TRANSLATE_NOOP("pz4Class", "Annotate")},
    {&pz4Class::actionSystemInfo, QT_TRANSLATE_NOOP("pz4Class", "System &Information")},
    {&pz4Class::actionSupport, QT_TRANSLATE_NOOP("pz4Class", "&Support")},
    {&pz4Class::actionSpeakerPhone, QT_TRANSLATE_NOOP("pz4Class", "Speaker Phone")},
    {&pz4Class::actionLoadPresenterModule, QT_TRANSLATE_NOOP("pz4Class", "Load Presenter &Module")},
    {&pz4Class::actionEnableSip, QT_TRANSLATE_NOOP("pz4Class", "&SIP")},
    {&pz4Class::actionEnableVoip, QT_TRANSLATE_NOOP("pz4Class", "Enable &VoIP")},
    {&pz4Class::actionAudioWizard, QT_TRANSLATE_NOOP("pz4Class", "Audio Tuning Wizard")},
    {&pz4Class::actionCallInfo, QT_TRANSLATE_NOOP("pz4Class", "Call Info")},
    {&pz4Class::actionWhatsNew, QT_TRANSLATE_NOOP("pz4Class", "What's New...")},
    {&pz4Class::actionUploadLogs, QT_TRANSLATE_NOOP("pz4Class", "Upload Logs to Support Team")},
    {&pz4Class::actionUploadScreenShot, QT_TRANSLATE_NOOP("pz4Class", "Upload Screen Shot to Support Team")},
    {&pz4Class::actionShowSending, QT_TRANSLATE_NOOP("pz4Class", "What Am I Sending")},
    {&pz4Class::actionFiles, QT_TRANSLATE_NOOP("pz4Class", "Files")},
    {&pz4Class::actionScale, QT_TRANSLATE_NOOP("pz4Class", "Viewer Scaling")},
    {&pz4Class::actionShortcut, QT_TRANSLATE_NOOP("pz4Class", "Create Shortcut")},
    {&pz4Class::actionRunAsAdmin, QT_TRANSLATE_NOOP("pz4Class", "Run as Administrator")},
    {&pz4Class::actionLangPolish, QT_TRANSLATE_NOOP("pz4Class", "język polski")},
    {&pz4Class::actionLangEnglish, QT_TRANSLATE_NOOP("pz4Class", "English")},
    {&pz4Class::actionLangNew, QT_TRANSLATE_NOOP("pz4Class", "New Translation")},
    {&pz4Class::actionLangPortuguese, QT_TRANSLATE_NOOP("pz4Class", "Português")},
    {&pz4Class::actionManage_Account_Profiles, QT_TRANSLATE_NOOP("pz4Class", "Manage Account Profiles")},
    {&pz4Class::actionSIP_TCP, QT_TRANSLATE_NOOP("pz4Class", "SIP TCP Signalling")},
    {&pz4Class::actionSplashScreen, QT_TRANSLATE_NOOP("pz4Class", "Splash Screen")},
    {&pz4Class::actionLangChinese, QT_TRANSLATE_NOOP("pz4Class", "中文")},
    {&pz4Class::actionLogout, QT_TRANSLATE_NOOP("pz4Class", "Logout")},
    {&pz4Class::actionLeave_Meeting, QT_TRANSLATE_NOOP("pz4Class", "Leave Meeting")},
    {&pz4Class::actionChange_Moderators, QT_TRANSLATE_NOOP("pz4Class", "Manage Moderators")},
    {&pz4Class::actionAuto_Support_Mode, QT_TRANSLATE_NOOP("pz4Class", "Set Automatic Remote Support")},
    {&pz4Class::actionClear_Web_Cache, QT_TRANSLATE_NOOP("pz4Class", "Clear Web Cache")},
    {&pz4Class::actionGo_Online, QT_TRANSLATE_NOOP("pz4Class", "Go Online")},
    {&pz4Class::actionEnterLoginCredentials, QT_TRANSLATE_NOOP("pz4Class", "Login...")},
    {&pz4Class::actionMeeting_Feedback, QT_TRANSLATE_NOOP("pz4Class", "Meeting Feedback")},
    {&pz4Class::actionUse_Web_Whiteboard, QT_TRANSLATE_NOOP("pz4Class", "Use Web Whiteboard")},
    {&pz4Class::actionReload_Web_Whiteboard, QT_TRANSLATE_NOOP("pz4Class", "Reload Web Whiteboard")},
    {&pz4Class::actionLangKorean, QT_TRANSLATE_NOOP("pz4Class", "한국어")},
    {&pz4Class::actionDeveloper_Function, QT_TRANSLATE_NOOP("pz4Class", "Developer Function")},
    {&pz4Class::actionPlay_Recording, QT_TRANSLATE_NOOP("pz4Class", "Play Recording...")},
    {&pz4Class::actionLive_Support, QT_TRANSLATE_NOOP("pz4Class", "Live Support")},
};

struct KeyText
{
    QPushButton* pz4Class::*member;
    const char* text;
    const char* toolTip;
};

const KeyText kKeyTexts[] = {
    {&pz4Class::btn1, QT_TRANSLATE_NOOP("pz4Class", "1"), QT_TRANSLATE_NOOP("pz4Class", "1")},
    {&pz4Class::btn2, QT_TRANSLATE_NOOP("pz4Class", "2"), QT_TRANSLATE_NOOP("pz4Class", "2 abc")},
    {&pz4Class::btn3, QT_TRANSLATE_NOOP("pz4Class", "3"), QT_TRANSLATE_NOOP("pz4Class", "3 def")},
    {&pz4Class::btn4, QT_TRANSLATE_NOOP("pz4Class", "4"), QT_TRANSLATE_NOOP("pz4Class", "4 ghi")},
    {&pz4Class::btn5, QT_TRANSLATE_NOOP("pz4Class", "5"), QT_TRANSLATE_NOOP("pz4Class", "5 jkl")},
    {&pz4Class::btn6, QT_TRANSLATE_NOOP("pz4Class", "6"), QT_TRANSLATE_NOOP("pz4Class", "6 mno")},
    {&pz4Class::btn7, QT_TRANSLATE_NOOP("pz4Class", "7"), QT_TRANSLATE_NOOP("pz4Class", "7 pqrs")},
    {&pz4Class::btn8, QT_TRANSLATE_NOOP("pz4Class", "8"), QT_TRANSLATE_NOOP("pz4Class", "8 tuv")},
    {&pz4Class::btn9, QT_TRANSLATE_NOOP("pz4Class", "9"), QT_TRANSLATE_NOOP("pz4Class", "9 wxyz")},
    {&pz4Class::btnStar, QT_TRANSLATE_NOOP("pz4Class", "*"), QT_TRANSLATE_NOOP("pz4Class", "*")},
    {&pz4Class::btn0, QT_TRANSLATE_NOOP("pz4Class", "0"), QT_TRANSLATE_NOOP("pz4Class", "0")},
    {&pz4Class::btnPound, QT_TRANSLATE_NOOP("pz4Class", "#"), QT_TRANSLATE_NOOP("pz4Class", "#")},
};

void panelTexts(QWidget* panel, const char* title, const char* toolTip)
{
    panel->setWindowTitle(tr(title));
    if (toolTip)
        panel->setToolTip(tr(toolTip));
}

} // namespace

void pz4Class::retranslateUi(QMainWindow* window)
{
    window->setWindowTitle(tr("PZ4"));
    for (const ActionText& row : kActionTexts)
        (this->*row.member)->setText(tr(row.text));
    actionValidateAccount->setToolTip(tr("Login"));

    panelTexts(dockPhone, QT_TRANSLATE_NOOP("pz4Class", "PzPhone"), QT_TRANSLATE_NOOP("pz4Class", "Dial Number"));
    lbl->setText(tr("Number"));
    editNumber->setToolTip(tr("Enter Access Code or Voice Number Here"));
    btnDisconnect->setText(tr("HangUp"));
    btnDial->setText(tr("Dial"));
    for (const KeyText& key : kKeyTexts) {
        (this->*key.member)->setToolTip(tr(key.toolTip));
        (this->*key.member)->setText(tr(key.text));
    }
    btnAccept->setText(tr("Answer"));
    btnMute->setText(tr("Unmute"));
    imageSpeaker->setText(QString());
    imageMic->setText(QString());

    panelTexts(dockRecordings, QT_TRANSLATE_NOOP("pz4Class", "My Recordings"), QT_TRANSLATE_NOOP("pz4Class", "My Recordings"));
    panelTexts(dockVideos, QT_TRANSLATE_NOOP("pz4Class", "How-to Videos"), QT_TRANSLATE_NOOP("pz4Class", "How-to Videos"));
    panelTexts(dockSessions, QT_TRANSLATE_NOOP("pz4Class", "My Sessions"), QT_TRANSLATE_NOOP("pz4Class", "My Sessions"));
    panelTexts(dockParticipants, QT_TRANSLATE_NOOP("pz4Class", "Participant List"), QT_TRANSLATE_NOOP("pz4Class", "Participant List"));
    const QString listHelp =
        tr("Click on a name to provide remote control, co-presenter or remote support functionality.");
    listParticipants->setToolTip(listHelp);
    // The host's first calls show it as the panel's hint.
    dockParticipants->setWhatsThis(listHelp);
    panelTexts(dockHandRaise, QT_TRANSLATE_NOOP("pz4Class", "Hand Raise"), QT_TRANSLATE_NOOP("pz4Class", "Hand Raise"));
    chkAutoAccept->setText(tr("Auto Accept"));
    panelTexts(dockChat, QT_TRANSLATE_NOOP("pz4Class", "Chat"), nullptr);
    cmbChatTo->setToolTip(tr("Select the person you want to chat to"));
    lblChat->setText(tr("Enter Chat Here:"));
    btnScroll->setToolTip(tr("Click here to always view most recent chat"));
    btnSendChat->setToolTip(tr("Click here to send your text chat"));

    menuOptions->setTitle(tr("&File"));
    menuSelect_Language->setTitle(tr("Select Language"));
    menuProfileManage->setTitle(tr("Select Account Profile"));
    menuSetup->setTitle(tr("&Tools"));
    menuHelp->setTitle(tr("&Help"));
    menuAudio->setTitle(tr("&Audio"));
}

} // namespace Ui
