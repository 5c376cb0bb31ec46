#include "dialogs/login/login.h"

#include "dialogs/dialogicons.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

namespace {

constexpr int kPageWidth = 332;
constexpr int kStackX = 150;
constexpr int kStackWidth = 331;
constexpr int kStackHeight = 251;
constexpr int kFieldLength = 60;
constexpr int kPasswordLength = 40;
constexpr int kHeadingPoint = 14;
// The auto-login heading is the longest; at the others' size it runs past the page.
constexpr int kLongHeadingPoint = 12;
constexpr int kFieldPoint = 10;
constexpr int kAutoTextPoint = 9;
constexpr int kIconButton = 26;
constexpr int kTabIcon = 24;

const char* const kWindowStyle =
    "QWidget#Login { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f6f6f6, stop:1 #d9d9d9); }"
    "QPushButton { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fdfdfd, stop:1 #d2d2d2);"
    " border: 1px solid #8a8a8a; border-radius: 3px; padding: 2px 8px; }"
    "QPushButton:pressed { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #d2d2d2, stop:1 #fdfdfd); }"
    "QPushButton:focus { border: 1px solid black; }"
    "QPushButton:disabled { color: #8a8a8a; }"
    "QToolTip { background-color: #ffffdc; color: black; border: 1px solid #a0a0a0; }";

// lupdate reads LoginFormTexts::tr as the context the texts are looked up in.
struct LoginFormTexts
{
    Q_DECLARE_TR_FUNCTIONS(Login)
};

template <typename W>
W* named(W* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QLabel* heading(QWidget* parent, const char* name, int pointSize = kHeadingPoint)
{
    auto* label = named(new QLabel(parent), name);
    QFont font = label->font();
    font.setPointSize(pointSize);
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(4, 4, kPageWidth - 8, 26);
    return label;
}

QLineEdit* field(QWidget* parent, const char* name, const QRect& place, int maxLength, bool large = false)
{
    auto* edit = named(new QLineEdit(parent), name);
    edit->setGeometry(place);
    edit->setMaxLength(maxLength);
    if (large) {
        QFont font = edit->font();
        font.setPointSize(kFieldPoint);
        edit->setFont(font);
    }
    return edit;
}

QPushButton* button(QWidget* parent, const char* name, const QRect& place)
{
    auto* b = named(new QPushButton(parent), name);
    b->setGeometry(place);
    return b;
}

QPushButton* iconButton(QWidget* parent, const char* name, const QRect& place, const char* picture,
                        QStyle::StandardPixmap fallback, int iconSize)
{
    QPushButton* b = button(parent, name, place);
    b->setIcon(DialogIcons::Picture(QLatin1String(picture), fallback));
    b->setIconSize(QSize(iconSize, iconSize));
    return b;
}

QPushButton* tab(QWidget* parent, const char* name, int y, const char* picture, QStyle::StandardPixmap fallback)
{
    QPushButton* b = iconButton(parent, name, QRect(0, y, 178, 66), picture, fallback, kTabIcon);
    b->setCheckable(true);
    return b;
}

QWidget* page(QStackedWidget* stack, const char* name)
{
    auto* p = named(new QWidget(stack), name);
    stack->addWidget(p);
    return p;
}

QWidget* container(QWidget* page, const char* name)
{
    auto* c = named(new QWidget(page), name);
    c->setGeometry(0, 0, kPageWidth, kStackHeight);
    return c;
}

} // namespace

namespace KX {

void Ui_Login::setupUi(QWidget* Login)
{
    if (Login->objectName().isEmpty())
        Login->setObjectName(QStringLiteral("Login"));
    Login->resize(Login::kWidth, Login::kMaxHeight);
    Login->setMinimumSize(Login::kWidth, Login::kMinHeight);
    Login->setMaximumSize(Login::kWidth, Login::kMaxHeight);
    Login->setWindowIcon(DialogIcons::Logo2());
    Login->setAttribute(Qt::WA_StyledBackground);
    Login->setStyleSheet(QLatin1String(kWindowStyle));

    stackedWidget = named(new QStackedWidget(Login), "stackedWidget");
    stackedWidget->setGeometry(kStackX, 0, kStackWidth, kStackHeight);

    page_3 = page(stackedWidget, "page_3");
    widgetLogin = container(page_3, "widgetLogin");
    label_2 = heading(widgetLogin, "label_2");
    txtUsername = field(widgetLogin, "txtUsername", QRect(40, 36, 250, 26), kFieldLength, true);
    txtPassword = field(widgetLogin, "txtPassword", QRect(40, 66, 250, 26), kPasswordLength, true);
    txtPassword->setEchoMode(QLineEdit::Password);
    lblInvalidAccount = named(new QLabel(widgetLogin), "lblInvalidAccount");
    lblInvalidAccount->setGeometry(4, 93, kPageWidth - 8, 34);
    lblInvalidAccount->setAlignment(Qt::AlignCenter);
    lblInvalidAccount->setWordWrap(true);
    lblInvalidAccount->setStyleSheet(QStringLiteral("QLabel { color: red; font-weight: bold; }"));
    btnClear = button(widgetLogin, "btnClear", QRect(40, 128, 122, 26));
    btnServer = button(widgetLogin, "btnServer", QRect(168, 128, 122, 26));
    btnLogin = button(widgetLogin, "btnLogin", QRect(40, 160, 142, 30));
    btnLogout = button(widgetLogin, "btnLogout", QRect(40, 160, 142, 30));
    btnAudioTuning = iconButton(widgetLogin, "btnAudioTuning", QRect(188, 160, 30, 30), "audio-headset.png",
                                QStyle::SP_MediaVolume, kIconButton);
    btnPreferences = iconButton(widgetLogin, "btnPreferences", QRect(224, 160, 30, 30), "gears.png",
                                QStyle::SP_FileDialogDetailedView, kIconButton);
    btnSupport = iconButton(widgetLogin, "btnSupport", QRect(260, 160, 30, 30), "support.png",
                            QStyle::SP_DialogHelpButton, kIconButton);

    page_4 = page(stackedWidget, "page_4");
    widgetJoinAMeeting = container(page_4, "widgetJoinAMeeting");
    label = heading(widgetJoinAMeeting, "label");
    txtAccessCode = field(widgetJoinAMeeting, "txtAccessCode", QRect(40, 36, 250, 26), kFieldLength);
    txtName = field(widgetJoinAMeeting, "txtName", QRect(40, 66, 250, 26), kFieldLength);
    txtEmail = field(widgetJoinAMeeting, "txtEmail", QRect(40, 96, 250, 26), kFieldLength);
    // The service to join on is named as the fields above it are, and read with its choice.
    lblServer = named(new QLabel(widgetJoinAMeeting), "lblServer");
    lblServer->setGeometry(40, 126, 60, 26);
    changeServer = named(new QComboBox(widgetJoinAMeeting), "changeServer");
    changeServer->setGeometry(104, 126, 186, 26);
    lblServer->setBuddy(changeServer);
    btnServerJoinAMeeting = button(widgetJoinAMeeting, "btnServerJoinAMeeting", QRect(40, 160, 122, 30));
    btnJoin = button(widgetJoinAMeeting, "btnJoin", QRect(40, 160, 250, 30));

    page_5 = page(stackedWidget, "page_5");
    widgetTestMySetup = container(page_5, "widgetTestMySetup");
    label_3 = heading(widgetTestMySetup, "label_3");
    btnPlayTestRecording = iconButton(widgetTestMySetup, "btnPlayTestRecording", QRect(40, 50, 250, 40), "film.png",
                                      QStyle::SP_MediaPlay, kTabIcon);
    btnAudioTuningWizard = iconButton(widgetTestMySetup, "btnAudioTuningWizard", QRect(40, 100, 250, 40),
                                      "audio-headset.png", QStyle::SP_MediaVolume, kTabIcon);

    page_6 = page(stackedWidget, "page_6");
    label_4 = heading(page_6, "label_4", kLongHeadingPoint);
    autoText = named(new QLabel(page_6), "autoText");
    autoText->setGeometry(14, 32, kPageWidth - 28, 122);
    autoText->setTextFormat(Qt::RichText);
    autoText->setWordWrap(true);
    QFont autoFont = autoText->font();
    autoFont.setPointSize(kAutoTextPoint);
    autoText->setFont(autoFont);
    exitButton = button(page_6, "exitButton", QRect(110, 160, 110, 30));

    btnOfflineMode = button(Login, "btnOfflineMode", QRect(0, 0, 91, 20));
    loginTabButton = tab(Login, "loginTabButton", 20, "key.png", QStyle::SP_DialogYesButton);
    joinTabButton = tab(Login, "joinTabButton", 86, "join_24x24.png", QStyle::SP_ArrowRight);
    testTabButton = tab(Login, "testTabButton", 152, "remotecontrol.png", QStyle::SP_ComputerIcon);
    configureTabButton = tab(Login, "configureTabButton", 218, "key.png", QStyle::SP_DialogYesButton);

    QWidget::setTabOrder(txtUsername, txtPassword);
    QWidget::setTabOrder(txtPassword, btnClear);
    QWidget::setTabOrder(btnClear, btnServer);
    QWidget::setTabOrder(btnServer, btnLogin);
    QWidget::setTabOrder(btnLogin, btnAudioTuning);
    QWidget::setTabOrder(btnAudioTuning, btnPreferences);
    QWidget::setTabOrder(btnPreferences, btnSupport);
    QWidget::setTabOrder(btnSupport, btnPlayTestRecording);
    QWidget::setTabOrder(btnPlayTestRecording, btnAudioTuningWizard);
    QWidget::setTabOrder(btnAudioTuningWizard, txtAccessCode);
    QWidget::setTabOrder(txtAccessCode, txtName);
    QWidget::setTabOrder(txtName, txtEmail);
    QWidget::setTabOrder(txtEmail, btnServerJoinAMeeting);
    QWidget::setTabOrder(btnServerJoinAMeeting, btnJoin);
    QWidget::setTabOrder(btnJoin, btnOfflineMode);

    retranslateUi(Login);
    stackedWidget->setCurrentIndex(Login::LoginPage);
}

void Ui_Login::retranslateUi(QWidget* Login)
{
    Login->setWindowTitle(QString());
    btnSupport->setToolTip(LoginFormTexts::tr("Support"));
    btnAudioTuning->setToolTip(LoginFormTexts::tr("Audio Tuning Wizard"));
    btnClear->setText(LoginFormTexts::tr("Clear Account"));
    btnPreferences->setToolTip(LoginFormTexts::tr("Preferences"));
    label_2->setText(LoginFormTexts::tr("Login Information"));
    txtUsername->setToolTip(LoginFormTexts::tr("Username"));
    txtUsername->setPlaceholderText(LoginFormTexts::tr("Username..."));
    txtPassword->setToolTip(LoginFormTexts::tr("Password"));
    txtPassword->setPlaceholderText(LoginFormTexts::tr("Password..."));
    btnLogin->setText(LoginFormTexts::tr("Login"));
    lblInvalidAccount->setText(LoginFormTexts::tr("Invalid username or password"));
    btnServer->setText(LoginFormTexts::tr("Change Server"));
    btnLogout->setText(LoginFormTexts::tr("Logout"));
    label->setText(LoginFormTexts::tr("Join a Meeting"));
    lblServer->setText(LoginFormTexts::tr("Server:"));
    btnJoin->setText(LoginFormTexts::tr("Join"));
    txtAccessCode->setToolTip(LoginFormTexts::tr("Access Code"));
    txtAccessCode->setPlaceholderText(LoginFormTexts::tr("Access Code..."));
    txtEmail->setToolTip(LoginFormTexts::tr("Email Address"));
    txtEmail->setPlaceholderText(LoginFormTexts::tr("Email..."));
    txtName->setToolTip(LoginFormTexts::tr("Display Name"));
    txtName->setPlaceholderText(LoginFormTexts::tr("Name..."));
    btnServerJoinAMeeting->setText(LoginFormTexts::tr("Change Server"));
    label_3->setText(LoginFormTexts::tr("Test My Setup"));
    btnPlayTestRecording->setText(LoginFormTexts::tr("Play Instructions Recording"));
    btnAudioTuningWizard->setText(LoginFormTexts::tr("Run Audio Tuning Wizard"));
    autoText->setText(LoginFormTexts::tr("<p align=\"center\" style=\"font-size:11pt\">New users, or to switch users, please close "
                         "this window by clicking the &quot;Exit&quot; button below, and in Tutorama click</p>"
                         "<p align=\"center\" style=\"font-size:11pt\"><b>PZ5 As Me</b></p>"));
    label_4->setText(LoginFormTexts::tr("Auto-Login (Tutorama Users)"));
    exitButton->setText(LoginFormTexts::tr("Exit"));
    loginTabButton->setText(LoginFormTexts::tr("Login"));
    joinTabButton->setText(LoginFormTexts::tr("Join A Meeting/\nPlay Recording"));
    testTabButton->setText(LoginFormTexts::tr("Test My Setup"));
    btnOfflineMode->setText(LoginFormTexts::tr("Offline Mode"));
    configureTabButton->setText(LoginFormTexts::tr("Auto-Login"));
}

} // namespace KX
