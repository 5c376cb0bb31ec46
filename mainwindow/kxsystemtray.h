#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QWidget>

class QAction;
class QMenu;
class pz4;

// The server command API client's error numbers as English texts; empty for a number without one.
QString ServerErrorText(int error);

// The client in the desktop's status area: an icon that shows whether this client presents, a menu
// of the main window's actions and balloon messages. It holds no session state: every entry
// forwards to the main window, and the entries follow what the main window signals. One per
// process, reachable through Instance() so that any component can show a balloon.
class KxSystemTray : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kBalloonSeconds = 15;
    static constexpr int kUpdateBalloonSeconds = 30;
    // Host menu entries up to this one carry a mnemonic on their number.
    static constexpr int kLastMnemonicEntry = 8;

    explicit KxSystemTray(QWidget* parent);
    ~KxSystemTray() override;

    // The process's tray; null when there is none.
    static KxSystemTray* Instance();
    static void SetInstance(KxSystemTray* tray);

    int SetMainWindow(pz4* mainWindow);
    void RemoveTrayIcon();

    void ShowErrorMessage(const QString& title, const QString& message);
    void ShowInfoMessage(const QString& title, const QString& message);
    void ShowUpdateMessage(const QString& title, const QString& message);
    int ShowMessage(QSystemTrayIcon::MessageIcon icon, int seconds, const QString& title, const QString& message);

    // Whether the desktop shows the icon; without it balloons become boxes and "Hide" is not offered.
    static bool IsAvailable();

    QSystemTrayIcon* Icon() const { return m_icon; }
    QMenu* ContextMenu() const { return m_menu; }
    QMenu* HostMenu() const { return m_hostMenu; }
    bool IsUpdateBalloon() const { return m_updateBalloon; }
    // The image the icon shows: the logo, or the red presenting images.
    QString IconImage() const { return m_iconImage; }
    // The notice shown in place of a balloon without a status area; null when none is open.
    QMessageBox* Notice() const { return m_notice; }
    // Takes the notice down before its time, as when the screen is captured without our windows.
    void WithdrawNotice();

public slots:
    void iconActivated(QSystemTrayIcon::ActivationReason reason);
    void messageClicked();
    void slotPz4IsMinimized(bool minimized);
    void slotPz4ConnectedCall(bool connected);
    void slotPz4AccountValidation(bool validated, bool host);
    void slotPz4MyStatusPresenter(bool presenter, bool presenting, bool desktop);
    void slotPz4MyStatusPresenter(bool presenter, bool presenting);
    void slotActionShow();
    void slotActionHide();
    void slotActionExit();
    void slotActionJoin();
    void slotActionHostMenu();
    void slotActionHostSession();
    void slotActionDisconnectSelf();
    void slotActionDisconnectAll();
    void slotActionAnnotate();
    void slotActionPresentationStart();
    void slotActionPresentationPause();
    void slotActionPresentationResume();

private:
    QAction* addAction(const QString& text, void (KxSystemTray::*slot)());
    void setIconImage(const QString& path);
    void retranslate();

    QPointer<pz4> m_mainWindow;
    QSystemTrayIcon* m_icon = nullptr;
    QMenu* m_menu = nullptr;
    QMenu* m_hostMenu = nullptr;
    bool m_updateBalloon = false;
    QString m_iconImage;
    QPointer<QMessageBox> m_notice;
    QAction* m_join = nullptr;
    QAction* m_disconnectSelf = nullptr;
    QAction* m_disconnectAll = nullptr;
    QAction* m_annotate = nullptr;
    QAction* m_show = nullptr;
    QAction* m_hide = nullptr;
    QAction* m_start = nullptr;
    QAction* m_pause = nullptr;
    QAction* m_resume = nullptr;
    QAction* m_quit = nullptr;
};
