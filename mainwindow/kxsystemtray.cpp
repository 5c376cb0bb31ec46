// The status-area icon, its menu and balloons, and the server error texts the balloons log.
#include "mainwindow/kxsystemtray.h"

#include "core/desktop/pictures.h"

#include "mainwindow/pz4.h"

#include "dialogs/updater/kxupdater.h"

#include "core/services/logwindow.h"

#include <QAction>
#include <QHash>
#include <QIcon>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

namespace {

// Shown whenever the client is not presenting, and also the window icon of the notice that
// replaces a balloon.
const char* const kLogo = ":/Images/Resources/kestrix-new-logo.png";
const char* const kPresentingDesktop = ":/Images/Resources/pz4agentred.png";
const char* const kPresentingApplication = ":/Images/Resources/pz4agentredapp.png";

// Not owned. The constructor does not register the object: SetInstance() does, and the destructor
// clears the pointer only while it still names the object being destroyed.
KxSystemTray* g_tray = nullptr;

} // namespace

// Zero has a text as well ("No errors."), so a non-empty result does not by itself mean failure.
// 411 gives "Invalid OTP.", while 404 is not in the table and gives an empty string.
QString ServerErrorText(int error)
{
    // Built once, at the first call, and only read afterwards.
    static const QHash<int, const char*> kTexts = {
        {-1, "Connection timed out."},
        {0, "No errors."},
        {99, "Unknown error."},
        {100, "Invalid access code."},
        {101, "Not logged in."},
        {102, "Logged in from another location."},
        {103, "Logged in from the same location."},
        {403, "Invalid account."},
        {410, "Server not available."},
        {411, "Invalid OTP."},
        {412, "Requires an active account."},
        {413, "Too many concurrent sessions."},
        {414, "Invalid session."},
        {415, "File not found or you are not the owner of file."},
        {416, "Invalid parameter value."},
        {417, "Access not allowed outside scheduled times."},
        {418, "Not Allowed. Please confirm your login and access rights and try again."},
        {419, "Access Denied. Please confirm your login and access rights and try again."},
        {420, "Invalid recording cannot be played back."},
        {421, "Invalid Credentials.  Please enter your username and password again."},
    };
    return QString::fromLatin1(kTexts.value(error, ""));
}

// Builds a tray that works without a main window: until SetMainWindow() is called the entries are
// there, but their slots find m_mainWindow null and do nothing.
KxSystemTray::KxSystemTray(QWidget* parent)
    : QWidget(parent)
{
    m_icon = new QSystemTrayIcon(this);
    m_menu = new QMenu(this);
    m_icon->setToolTip(QStringLiteral("PZ5"));
    // Needs m_icon to exist. m_iconImage is still empty here, so the same-path shortcut in
    // setIconImage() does not swallow this first image.
    setIconImage(QLatin1String(kLogo));
    m_icon->setContextMenu(m_menu);
    m_icon->setVisible(true);
    connect(m_icon, &QSystemTrayIcon::messageClicked, this, &KxSystemTray::messageClicked);
    connect(m_icon, &QSystemTrayIcon::activated, this, &KxSystemTray::iconActivated);

    m_hide = addAction(QString(), &KxSystemTray::slotActionHide);
    m_show = addAction(QString(), &KxSystemTray::slotActionShow);
    m_join = addAction(QString(), &KxSystemTray::slotActionJoin);
    m_disconnectSelf = addAction(QString(), &KxSystemTray::slotActionDisconnectSelf);
    m_disconnectAll = addAction(QString(), &KxSystemTray::slotActionDisconnectAll);
    m_annotate = addAction(QString(), &KxSystemTray::slotActionAnnotate);
    m_start = addAction(QString(), &KxSystemTray::slotActionPresentationStart);
    m_pause = addAction(QString(), &KxSystemTray::slotActionPresentationPause);
    m_resume = addAction(QString(), &KxSystemTray::slotActionPresentationResume);
    m_quit = addAction(QString(), &KxSystemTray::slotActionExit);
    // Has to follow the ten addAction() calls above, which create the entries with empty texts:
    // retranslate() dereferences each of those pointers.
    retranslate();
    m_hostMenu = new QMenu(QStringLiteral("&Host..."), this);
    // The entries are made when the menu is about to open, so they reflect the sessions the window
    // knows at that moment.
    connect(m_hostMenu, &QMenu::aboutToShow, this, &KxSystemTray::slotActionHostMenu);

    // The order of these calls is the order in the menu; the order of creation above has no effect
    // on it.
    m_menu->addAction(m_hide);
    m_menu->addAction(m_show);
    m_menu->addAction(m_join);
    m_menu->addMenu(m_hostMenu);
    m_menu->addAction(m_disconnectSelf);
    m_menu->addAction(m_disconnectAll);
    m_menu->addAction(m_annotate);
    m_menu->addAction(m_start);
    m_menu->addAction(m_pause);
    m_menu->addAction(m_resume);
    m_menu->addSeparator();
    m_menu->addAction(m_quit);
    // Hiding is offered only where the icon can bring the window back.
    m_hide->setVisible(IsAvailable());
}

// The icon goes before the menu it refers to. Both are children of this widget, and deleting them
// here takes them off its child list, so they are not deleted twice. The host menu, the actions
// and an open notice are left to the parent's cleanup.
KxSystemTray::~KxSystemTray()
{
    // Another tray may have been registered since; its registration must survive this one's end.
    if (g_tray == this)
        g_tray = nullptr;
    delete m_icon;
    delete m_menu;
}

KxSystemTray* KxSystemTray::Instance()
{
    return g_tray;
}

void KxSystemTray::SetInstance(KxSystemTray* tray)
{
    g_tray = tray;
}

bool KxSystemTray::IsAvailable()
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

// The action belongs to the tray, not to the menu it is later put in. The slot takes no argument,
// so the checked flag of triggered() is dropped.
QAction* KxSystemTray::addAction(const QString& text, void (KxSystemTray::*slot)())
{
    auto* action = new QAction(text, this);
    connect(action, &QAction::triggered, this, slot);
    return action;
}

// Show takes its mnemonic from the h, which leaves s to Start Presentation. Hide uses h too, but
// slotPz4IsMinimized() leaves at most one of the two visible.
void KxSystemTray::retranslate()
{
    m_join->setText(tr("&Join"));
    m_disconnectSelf->setText(tr("Disconnect Myself"));
    m_disconnectAll->setText(tr("Disconnect All"));
    m_annotate->setText(tr("&Annotate"));
    m_show->setText(tr("S&how"));
    m_hide->setText(tr("&Hide"));
    m_start->setText(tr("&Start Presentation"));
    m_pause->setText(tr("&Pause Presentation"));
    m_resume->setText(tr("&Resume Presentation"));
    m_quit->setText(tr("&Quit"));
}

// Call it once for a window: the connections are not unique, so a second call with the same window
// would run each slot twice per signal. Null only forgets the window, after which the menu entries
// do nothing.
int KxSystemTray::SetMainWindow(pz4* mainWindow)
{
    m_mainWindow = mainWindow;
    if (!mainWindow)
        return 0;
    connect(mainWindow, &pz4::SignalIsMinimized, this, &KxSystemTray::slotPz4IsMinimized);
    connect(mainWindow, &pz4::SignalConnectedCall, this, &KxSystemTray::slotPz4ConnectedCall);
    // The slot has two overloads, so the one with three flags must be picked explicitly.
    connect(mainWindow, &pz4::SignalMyStatusPresenter, this,
            qOverload<bool, bool, bool>(&KxSystemTray::slotPz4MyStatusPresenter));
    connect(mainWindow, &pz4::SignalAccountValidation, this, &KxSystemTray::slotPz4AccountValidation);
    // The window's connection news come as information balloons, or as the notice that stands in
    // for one where there is no status area.
    connect(mainWindow, &pz4::SignalTrayBalloon, this, &KxSystemTray::ShowInfoMessage);
    // When the window quits, the icon goes.
    connect(mainWindow, &pz4::SignalTrayRelease, this, &KxSystemTray::RemoveTrayIcon);
    // The signals report later changes only, so the present state is read here once. The second
    // call also brings the presentation entries and the icon image up to date.
    slotPz4IsMinimized(mainWindow->IsMinimizedFlag());
    slotPz4ConnectedCall(mainWindow->IsConnectedCall());
    return 0;
}

// The icon object stays alive until the destructor, so later image changes and messages can still
// use it. Being hidden, it makes ShowMessage() take the notice route from now on.
void KxSystemTray::RemoveTrayIcon()
{
    disconnect(m_icon, &QSystemTrayIcon::messageClicked, this, &KxSystemTray::messageClicked);
    disconnect(m_icon, &QSystemTrayIcon::activated, this, &KxSystemTray::iconActivated);
    m_icon->setContextMenu(nullptr);
    m_icon->hide();
}

void KxSystemTray::ShowErrorMessage(const QString& title, const QString& message)
{
    // messageClicked() carries no hint of which balloon was clicked, so the flag must describe the
    // latest one. Left over from an update balloon, it would make a click on this error announce
    // the update.
    m_updateBalloon = false;
    ShowMessage(QSystemTrayIcon::Critical, kBalloonSeconds, title, message);
}

void KxSystemTray::ShowInfoMessage(const QString& title, const QString& message)
{
    m_updateBalloon = false;
    ShowMessage(QSystemTrayIcon::Information, kBalloonSeconds, title, message);
}

void KxSystemTray::ShowUpdateMessage(const QString& title, const QString& message)
{
    // Makes a click on this balloon reach the updater. ShowMessage() leaves the flag alone, so a
    // direct call to it keeps the previous message's meaning.
    m_updateBalloon = true;
    ShowMessage(QSystemTrayIcon::Information, kUpdateBalloonSeconds, title, message);
}

int KxSystemTray::ShowMessage(QSystemTrayIcon::MessageIcon icon, int seconds, const QString& title,
                              const QString& message)
{
    // The balloon's own words only: the server's last error belongs to another request.
    LogWindow::Log(QStringLiteral("%1: %2.").arg(title, message), 0);
    // The second test matters after RemoveTrayIcon(): the desktop may have a status area while
    // this icon is hidden.
    if (IsAvailable() && m_icon->isVisible()) {
        // The time is taken in milliseconds, so 15 seconds become 15000; the platform may treat it
        // as a hint only.
        m_icon->showMessage(title, message, icon, seconds * 1000);
        return 0;
    }
    // No status area: a small notice instead, as a balloon is: it holds up neither the caller nor
    // the user (it takes no focus from the meeting's window) and goes after the balloon's time,
    // or at OK; a newer one replaces it.
    if (m_notice)
        m_notice->close();
    // Anything but Critical, a warning included, gets the information symbol.
    const QMessageBox::Icon kind = icon == QSystemTrayIcon::Critical ? QMessageBox::Critical : QMessageBox::Information;
    const Qt::WindowFlags flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint;
    auto* notice = new QMessageBox(kind, title, QString(), QMessageBox::Ok, nullptr, flags);
    // Set before the text, so that markup in a message is shown literally and not rendered.
    notice->setTextFormat(Qt::PlainText);
    notice->setText(message);
    notice->setWindowModality(Qt::NonModal);
    // Gives the notice an owner, so it cannot outlive the tray. The flags are passed again because
    // setParent() without them would turn the box into an embedded child instead of a window.
    notice->setParent(this, flags);
    notice->setWindowIcon(QIcon(QLatin1String(kLogo)));
    // Closing destroys the box, and the QPointer m_notice then becomes null by itself; the checks
    // before close() rely on that.
    notice->setAttribute(Qt::WA_DeleteOnClose);
    notice->setAttribute(Qt::WA_ShowWithoutActivating);
    // Not among the boxes that wait for an answer: nothing waits on the notice, which goes by
    // itself, and whoever answers the newest box must not take it for the question asked meanwhile.
    connect(notice, &QMessageBox::finished, notice, &QWidget::close);
    // The notice is the timer's context object, so nothing runs if it was closed earlier. done()
    // emits finished, which the connection above turns into a close and so into deletion.
    QTimer::singleShot(seconds * 1000, notice, [notice] { notice->done(QMessageBox::Ok); });
    notice->show();
    m_notice = notice;
    return 0;
}

// Does nothing when no notice is open. A balloon shown by the icon itself is not affected.
void KxSystemTray::WithdrawNotice()
{
    if (m_notice)
        m_notice->close();
}

// Reacts to a plain click only, and only brings forward a window that is already visible; a hidden
// one comes back through the Show entry.
void KxSystemTray::iconActivated(QSystemTrayIcon::ActivationReason reason)
{
    if (reason != QSystemTrayIcon::Trigger || !m_mainWindow || !m_mainWindow->isVisible())
        return;
    m_mainWindow->raise();
    m_mainWindow->activateWindow();
}

void KxSystemTray::messageClicked()
{
    if (!m_updateBalloon)
        return;
    if (KxUpdater* updater = KxUpdater::Instance())
        updater->emitNewUpdate();
}

// Show and Hide exclude each other. With the window up and no status area neither is offered.
void KxSystemTray::slotPz4IsMinimized(bool minimized)
{
    m_show->setVisible(minimized);
    m_hide->setVisible(!minimized && IsAvailable());
}

// Without a window, Disconnect All stays disabled, since nobody is known to be moderator, while
// the host menu depends on the call alone.
void KxSystemTray::slotPz4ConnectedCall(bool connected)
{
    const bool moderator = m_mainWindow && m_mainWindow->IsModerator();
    m_disconnectSelf->setEnabled(connected);
    m_disconnectAll->setEnabled(connected && moderator);
    m_join->setEnabled(!connected);
    m_hostMenu->setEnabled(!connected && (!m_mainWindow || m_mainWindow->IsHostAccount()));
    // The moderator role decides whether Start is visible, so the presentation entries are worked
    // out again with the call state.
    if (m_mainWindow)
        slotPz4MyStatusPresenter(m_mainWindow->IsMyselfPresenter(), m_mainWindow->IsPresenting(), false);
}

// The signal's own host flag counts only while no window is set. A host account validated during a
// call stays disabled here, and slotPz4ConnectedCall() enables the menu when the call ends.
void KxSystemTray::slotPz4AccountValidation(bool validated, bool host)
{
    Q_UNUSED(validated)
    // Hosting needs a host account and no running call, whichever of the two changed last; the
    // window's account record is the one that counts.
    if (m_mainWindow)
        host = m_mainWindow->IsHostAccount();
    m_hostMenu->setEnabled(host && !(m_mainWindow && m_mainWindow->IsConnectedCall()));
}

// At most one of the three entries shows. A presenter who is presenting sees Pause, one who is not
// sees Resume, and a moderator who is not presenter sees Start; anyone else sees none. The desktop
// flag matters only while presenting.
void KxSystemTray::slotPz4MyStatusPresenter(bool presenter, bool presenting, bool desktop)
{
    const bool moderator = m_mainWindow && m_mainWindow->IsModerator();
    m_start->setVisible(moderator && !presenter);
    m_pause->setVisible(presenter && presenting);
    m_resume->setVisible(presenter && !presenting);
    if (!presenting)
        setIconImage(QLatin1String(kLogo));
    else
        setIconImage(QLatin1String(desktop ? kPresentingDesktop : kPresentingApplication));
}

void KxSystemTray::slotPz4MyStatusPresenter(bool presenter, bool presenting)
{
    slotPz4MyStatusPresenter(presenter, presenting, false);
}

// Repeated status signals mostly ask for the image already shown; comparing paths avoids loading
// and setting it again.
void KxSystemTray::setIconImage(const QString& path)
{
    if (path == m_iconImage)
        return;
    m_iconImage = path;
    m_icon->setIcon(KX::Picture(path));
}

// Like the other forwarding slots, relies on m_mainWindow being a QPointer, which turns null when
// the window is destroyed.
void KxSystemTray::slotActionShow()
{
    if (m_mainWindow)
        m_mainWindow->SlotRestoreWindow();
}

void KxSystemTray::slotActionHide()
{
    if (m_mainWindow)
        m_mainWindow->HideToTray();
}

void KxSystemTray::slotActionExit()
{
    if (m_mainWindow)
        m_mainWindow->SlotActionExit();
}

void KxSystemTray::slotActionJoin()
{
    if (m_mainWindow)
        m_mainWindow->SlotActionJoinSession();
}

void KxSystemTray::slotActionHostMenu()
{
    QList<CPlannedSession> sessions;
    if (m_mainWindow)
        m_mainWindow->GetPlannedSessions(sessions);
    // Also deletes the entries of the previous opening, as they are children of this menu. Without
    // a window the list is empty and so is the menu.
    m_hostMenu->clear();
    int number = 1;
    for (const CPlannedSession& session : qAsConst(sessions)) {
        // A nameless session uses up no number, so the entries stay numbered without gaps.
        if (session.name.isEmpty())
            continue;
        // The eighth entry reads "&8 name" and answers to the key 8; the ninth reads "9 name" and
        // has no mnemonic.
        const QString text = number <= kLastMnemonicEntry ? QStringLiteral("&%1 %2") : QStringLiteral("%1 %2");
        // The name goes in last, so a "%1" inside it is not taken for a placeholder.
        auto* action = new QAction(text.arg(number).arg(session.name), m_hostMenu);
        // The access code travels with the entry; slotActionHostSession() dials it from there.
        action->setData(session.accessCode);
        connect(action, &QAction::triggered, this, &KxSystemTray::slotActionHostSession);
        m_hostMenu->addAction(action);
        ++number;
    }
}

// Works only as the slot of a host menu entry: in a direct call sender() is null and nothing is
// dialled.
void KxSystemTray::slotActionHostSession()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action || !m_mainWindow)
        return;
    // The three flags ask for voice, for data and for the number to be remembered. The source must
    // be named, because Dial() otherwise takes the text as coming from outside.
    m_mainWindow->Dial(action->data().toString(), true, true, true, pz4::DialSource::Local);
}

void KxSystemTray::slotActionDisconnectSelf()
{
    if (m_mainWindow)
        m_mainWindow->SlotActionDisconnect();
}

void KxSystemTray::slotActionDisconnectAll()
{
    if (m_mainWindow)
        m_mainWindow->SlotActionDisconnectAll(true);
}

// The argument says that the request does not come from the whiteboard.
void KxSystemTray::slotActionAnnotate()
{
    if (m_mainWindow)
        m_mainWindow->SlotActionAnnotate(false);
}

void KxSystemTray::slotActionPresentationStart()
{
    if (m_mainWindow)
        m_mainWindow->SlotActionStartPresentation();
}

void KxSystemTray::slotActionPresentationPause()
{
    if (m_mainWindow)
        m_mainWindow->SlotActionPausePresentation();
}

// Uses the same window slot as Pause; slotPz4MyStatusPresenter() never shows both entries
// together.
void KxSystemTray::slotActionPresentationResume()
{
    if (m_mainWindow)
        m_mainWindow->SlotActionPausePresentation();
}
