#pragma once

#include "server/caccountinfo.h"

#include <QButtonGroup>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QWidget>

class QCompleter;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace KX {

class KxAccountInfo;
class KxSessionOptions;
class KxWindowManager;

// The form of the login window: the tab column and the four pages.
struct Ui_Login
{
    QStackedWidget* stackedWidget = nullptr;
    QWidget* page_3 = nullptr;
    QWidget* page_4 = nullptr;
    QWidget* page_5 = nullptr;
    QWidget* page_6 = nullptr;
    QWidget* widgetLogin = nullptr;
    QWidget* widgetJoinAMeeting = nullptr;
    QWidget* widgetTestMySetup = nullptr;
    QPushButton* btnSupport = nullptr;
    QPushButton* btnAudioTuning = nullptr;
    QPushButton* btnClear = nullptr;
    QPushButton* btnPreferences = nullptr;
    QLabel* label_2 = nullptr;
    QLineEdit* txtUsername = nullptr;
    QLineEdit* txtPassword = nullptr;
    QPushButton* btnLogin = nullptr;
    QLabel* lblInvalidAccount = nullptr;
    QPushButton* btnServer = nullptr;
    QPushButton* btnLogout = nullptr;
    QLabel* label = nullptr;
    QPushButton* btnJoin = nullptr;
    QLineEdit* txtAccessCode = nullptr;
    QLineEdit* txtEmail = nullptr;
    QLineEdit* txtName = nullptr;
    QLabel* lblServer = nullptr;
    QComboBox* changeServer = nullptr;
    QPushButton* btnServerJoinAMeeting = nullptr;
    QLabel* label_3 = nullptr;
    QPushButton* btnPlayTestRecording = nullptr;
    QPushButton* btnAudioTuningWizard = nullptr;
    QLabel* autoText = nullptr;
    QLabel* label_4 = nullptr;
    QPushButton* exitButton = nullptr;
    QPushButton* loginTabButton = nullptr;
    QPushButton* joinTabButton = nullptr;
    QPushButton* testTabButton = nullptr;
    QPushButton* btnOfflineMode = nullptr;
    QPushButton* configureTabButton = nullptr;

    void setupUi(QWidget* Login);
    void retranslateUi(QWidget* Login);
};

// The start window: sign in with an account, join a meeting as a guest, play the set-up test
// recording or tune the audio; in the school edition a fourth page explains its automatic login.
// It hears every account-validation reply, whoever asked for it. The password field holds only
// what the user typed: no reply and no stored account is ever put into it.
class Login : public QWidget
{
    Q_OBJECT

public:
    enum Page { LoginPage = 0, JoinPage = 1, TestPage = 2, AutoLoginPage = 3 };

    static constexpr int kWidth = 463;
    static constexpr int kMinHeight = 212;
    static constexpr int kMaxHeight = 265;
    static constexpr int kTabWidth = 160;
    static constexpr int kTabHeightFour = 48;
    static constexpr int kTabHeightThree = 63;
    static constexpr double kLargeScale = 1.1;
    static const char* const kSchoolEdition;
    static const char* const kTestRecordingKey;
    static const char* const kTestRecordingDefault;
    static const char* const kTestRecordingWrfKey;
    static const char* const kTestRecordingWrfDefault;
    static const char* const kAccessCodesKey;

    explicit Login(QWidget* parent = nullptr);
    ~Login() override;

    void setSessionOptions(KxSessionOptions* options) { m_sessionOptions = options; }
    void setWindowManager(KxWindowManager* manager) { m_windowManager = manager; }
    void setAccountInfo(KxAccountInfo* account);
    void setAccessCodeHistory(const QVariant& history);
    // Set by the window's logout action: a validation that got no reply then stays online.
    void setLoggedOutByUser(bool on) { m_loggedOutByUser = on; }

    void showLoginPage();
    void showJoinPage();
    // The code of a meeting the user lost, ready in the join page to join it again.
    void offerAccessCode(const QString& code);
    void showAutoLoginPage(bool on);
    void setFourthTabVisible(bool on);
    void showLoginButton();
    void enableControls();
    void disableControls();
    void hideWindow();
    void retranslateUi();
    void selectServerEntry();

    const Ui_Login& form() const { return *m_ui; }
    QString server() const { return m_server; }
    QStringList accessCodes() const { return m_accessCodes; }
    QCompleter* completer() const { return m_completer; }
    QString testRecordingCode() const { return m_testRecordingCode; }
    // The code the test-recording button plays now.
    QString testRecordingAccessCode() const;

signals:
    void SignalClosed();

public slots:
    void ValidateSuccess();
    void ClearInfo();
    void ValidateFail();
    void UpdateAccountInfo();
    QString getName() const;
    QString getUsername() const;
    QString getEmail() const;
    void setName(const QString& name);
    void setEmail(const QString& email);
    void SlotOfflineMode();
    void SlotLogin();
    // "Go Online": signs in again with the account the window or the settings hold; with none (a
    // guest who never signed in) the Login page opens for one to be typed, with no error shown.
    void SlotGoOnline();
    void SlotLogout();

private slots:
    void SlotJoinSession();
    void SlotClearAccount();
    void SlotAudioTuning();
    void SlotSupport();
    void SlotPref();
    void SlotPlayTestRecording();
    void SlotTabButtonToggled(QAbstractButton* button);
    void showInvalidAccount();
    void hideInvalidAccount();
    void SlotLoginDetailsTextChanged(const QString& text);
    void SlotCurrentWidgetChanged(int index);
    void SlotHideAfterLogin();
    void SlotSetServer();
    void SlotSetServerJoinAMeeting();
    void SlotServerChanged(int index);
    void SlotExit();
    void SlotXpsValidateAccount(int replyStatus, int errorCode, const CAccountInfo& account, const QString& text);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void wire();
    void watchOwnWindows();
    void updateStayOnTop();
    void styleTabButtons(int height);
    void applyLargeScaleStyle();
    void showPage(Page page, QPushButton* tab);
    void focusField(QLineEdit* field);
    void replaceCompleter();
    // Asks for a server in a modal text dialog; empty when cancelled.
    QString askServer(const QString& label, QLineEdit* focusAfter);
    void changeServer(const QString& url, bool logOut);
    bool accountValidated() const;
    bool setupVisible() const;
    QString storedPassword(const QString& user) const;
    void showMissingCredential(const QString& text, QLineEdit* field);

    QString m_testRecordingCode;
    Ui_Login* m_ui = nullptr;
    QCompleter* m_completer = nullptr;
    KxSessionOptions* m_sessionOptions = nullptr;
    QPointer<KxAccountInfo> m_accountInfo;
    KxWindowManager* m_windowManager = nullptr;
    QStringList m_accessCodes;
    QString m_server;
    QButtonGroup m_tabGroup;
    bool m_hideAllowed = false;
    bool m_loggedOutByUser = false;
    bool m_accountSet = false;
};

} // namespace KX
