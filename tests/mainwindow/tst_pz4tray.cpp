// The status-area icon on an X server of the suite's own with a status area: the icon follows the
// presenter state, every menu entry reaches its action, the entries follow the call, the host menu
// lists the planned sessions, balloons appear, and closing can hide the window into the tray.
#include "tests/mainwindow/pz4bed.h"
#include "tests/mainwindow/pz4suite.h"
#include "tests/mainwindow/traystandin.h"

#include "mainwindow/dialoghidewindow.h"
#include "mainwindow/kxsystemtray.h"

#include "sessions/dialogbeguest.h"

#include "prefs/pref.h"

#include <QMenu>
#include <QPushButton>

// Runs the real window with its tray icon and tests the two from both sides: window signals go in
// and the icon's image, menu and balloons are read back, or a menu entry is triggered and the
// window's reactions are recorded. The accessor here writes window fields directly; tests set such
// a field first and emit the matching signal afterwards, because the signal does not carry that
// fact. init() and cleanup() decide whether the window in m_bed lives on for the next data row,
// and m_seen gathers what a row's action did. main() puts up the status area before any of this
// starts.
struct Pz4TestAccess
{
    static void SetModerator(pz4* window, bool moderator) { window->moderator = moderator; }
    static void SetHostAccount(pz4* window, bool host) { window->accountInfo.isHost = host; }
    static void SetInCall(pz4* window, bool inCall) { window->inCall = inCall; }
    static void SetSignedIn(pz4* window, bool signedIn) { window->accountInfo.validated = signedIn; }
};

namespace {

// The ampersand of the mnemonic is part of the compared text, so a moved mnemonic gives null just
// as a missing entry does. Hidden and disabled entries are found too, which lets the tests ask for
// their state.
QAction* entry(KxSystemTray* tray, const QString& text)
{
    for (QAction* action : tray->ContextMenu()->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// QBalloonTip is internal to Qt Widgets and has no public header to cast with, so the balloon is
// recognised by its class name. Hidden top-level widgets are listed as well, hence the visibility
// check.
QWidget* visibleBalloon()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && QLatin1String(widget->metaObject()->className()) == QLatin1String("QBalloonTip"))
            return widget;
    }
    return nullptr;
}

} // namespace

class TestPz4Tray : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void cleanupTestCase();
    void iconFollowsPresenterState_data();
    void iconFollowsPresenterState();
    void entriesReachActions_data();
    void entriesReachActions();
    void entriesFollowTheCall_data();
    void entriesFollowTheCall();
    void hostMenuFollowsAccountAndCall();
    void hostMenuListsPlannedSessions();
    void balloonsAppear();
    void windowBalloonsAndQuitReachTheIcon();
    void clickRaisesOnlyAVisibleWindow();
    void hideAndShow();
    void closeHidesIntoTheTray();

private:
    void DropBed();
    // This and tray() dereference m_bed unchecked: they may be called after init() has made the
    // window and before DropBed().
    pz4* window() { return m_bed->window; }
    KxSystemTray* tray() { return m_bed->window->SystemTray(); }
    std::unique_ptr<KxTest::Pz4Bed> m_bed;
    // A dial from the host menu goes nowhere here; the failure's question is answered.
    std::unique_ptr<BoxCollector> m_boxes;
    // What the actions of an entry did.
    QStringList m_seen;
    // The function whose rows share the bed: each function starts on a new window.
    QByteArray m_bedFunction;
};

// Keeps the window while rows of one function follow each other and replaces it when the function
// changes. For example, "join" and "leave" of entriesReachActions share one window, and the first
// row of entriesFollowTheCall gets another.
void TestPz4Tray::init()
{
    // A new collector for each row, so that its texts hold just the questions asked in this row.
    m_boxes = std::make_unique<BoxCollector>();
    if (m_bed && m_bedFunction != QTest::currentTestFunction())
        DropBed();
    if (!m_bed) {
        m_bed = std::make_unique<KxTest::Pz4Bed>(true, true, QUrl(), KxTest::pz4App());
        m_bedFunction = QTest::currentTestFunction();
    }
    QVERIFY(KxSystemTray::IsAvailable());
    // The tray is reached through a static instance as well; it has to be the one of this window
    // and not one left by an earlier window.
    QCOMPARE(KxSystemTray::Instance(), tray());
    QVERIFY(tray()->Icon()->isVisible());
}

// The rows of a function share its window: each row sets the role and call state it reads, and
// what a row's entry leaves behind is put back here. A function without rows, a failed row and a
// row that quit (the icon is gone) end the window.
void TestPz4Tray::cleanup()
{
    // The routine is static and outlives the row, and the one set by entriesReachActions writes to
    // m_seen. It goes before the list is read and cleared.
    pz4::SetExitRoutine(nullptr);
    // Read before the list is cleared on the next line; the answer decides at the end whether the
    // window can be used again.
    const bool quit = m_seen.contains(QStringLiteral("exit"));
    m_seen.clear();
    m_boxes.reset();
    if (!m_bed)
        return;
    // Removes what the row connected from the window to this object. Left in place, the
    // connections would add up on the shared window, and the next row would record "hang up" twice
    // for one signal.
    disconnect(window(), nullptr, this, nullptr);
    // The annotate row leaves its overlay open, so it is switched off here before another row uses
    // the window.
    if (auto* toolbar = window()->GetAnnotationToolbar(); toolbar && !toolbar->isHidden())
        window()->SlotActionAnnotate(false);
    // The data tag is null for a function without rows, which is how such a function is told
    // apart.
    if (!QTest::currentDataTag() || QTest::currentTestFailed() || quit)
        DropBed();
}

void TestPz4Tray::cleanupTestCase()
{
    DropBed();
}

// Harmless when no window exists, so cleanupTestCase() can call it after cleanup() already has.
// The final check makes sure the tray has withdrawn its static instance; init() compares that
// instance with the next window's tray.
void TestPz4Tray::DropBed()
{
    m_bed.reset();
    m_bedFunction.clear();
    QVERIFY(!KxSystemTray::Instance());
}

void TestPz4Tray::iconFollowsPresenterState_data()
{
    QTest::addColumn<bool>("moderator");
    QTest::addColumn<bool>("presenter");
    QTest::addColumn<bool>("presenting");
    QTest::addColumn<bool>("desktop");
    QTest::addColumn<QString>("image");
    // One word naming which of the three presentation entries is visible: "start", "pause" or
    // "resume". An empty string matches none of them, so all three must be hidden.
    QTest::addColumn<QString>("entries");
    const QString logo = QStringLiteral(":/Images/Resources/kestrix-new-logo.png");
    const QString red = QStringLiteral(":/Images/Resources/pz4agentred.png");
    const QString redApp = QStringLiteral(":/Images/Resources/pz4agentredapp.png");
    QTest::newRow("moderator, nobody presents") << true << false << false << false << logo << QStringLiteral("start");
    // Moderator and presenter at once: the pause entry replaces the start entry that the moderator
    // role alone gives in the row above.
    QTest::newRow("presenting the desktop") << true << true << true << true << red << QStringLiteral("pause");
    QTest::newRow("presenting a window") << false << true << true << false << redApp << QStringLiteral("pause");
    QTest::newRow("paused") << false << true << false << false << logo << QStringLiteral("resume");
    // The icon follows presenting even without the presenter role.
    QTest::newRow("presenting, not presenter") << false << false << true << true << red << QString();
}

void TestPz4Tray::iconFollowsPresenterState()
{
    QFETCH(bool, moderator);
    QFETCH(bool, presenter);
    QFETCH(bool, presenting);
    QFETCH(bool, desktop);
    QFETCH(QString, entries);
    // The signal below has no argument for the moderator role, so the field has to be right before
    // it is emitted.
    Pz4TestAccess::SetModerator(window(), moderator);
    emit window()->SignalMyStatusPresenter(presenter, presenting, desktop);
    QTEST(tray()->IconImage(), "image");
    // All three entries are compared in each row, so one that stays visible beside the expected
    // one fails the test too. There is no wait: the menu has to be up to date when the emit
    // returns.
    QCOMPARE(entry(tray(), QStringLiteral("&Start Presentation"))->isVisible(), entries == QLatin1String("start"));
    QCOMPARE(entry(tray(), QStringLiteral("&Pause Presentation"))->isVisible(), entries == QLatin1String("pause"));
    QCOMPARE(entry(tray(), QStringLiteral("&Resume Presentation"))->isVisible(), entries == QLatin1String("resume"));
}

// Each entry runs the window's own action; what that action does shows which one ran. The
// questions the actions ask are answered Yes.
void TestPz4Tray::entriesReachActions_data()
{
    QTest::addColumn<QString>("text");
    // The complete list of recorded effects in their order. An effect missing, doubled or out of
    // order makes the row fail.
    QTest::addColumn<QStringList>("seen");
    QTest::addColumn<QStringList>("questions");
    QTest::newRow("join") << QStringLiteral("&Join") << QStringList{"guest prompt"} << QStringList();
    QTest::newRow("leave") << QStringLiteral("Disconnect Myself") << QStringList{"hang up"} << QStringList();
    QTest::newRow("end for all") << QStringLiteral("Disconnect All") << QStringList{"hang up"}
                                 << QStringList{"Exit current meeting?"};
    // The overlay starts with pictures of the screens.
    QTest::newRow("annotate") << QStringLiteral("&Annotate") << QStringList{"screens captured"} << QStringList();
    // A bool is written as 0 or 1, so this row expects the signal first with false and then with
    // true, and one question asked.
    QTest::newRow("start") << QStringLiteral("&Start Presentation") << QStringList{"requested 0", "requested 1"}
                           << QStringList{"Request presentation?"};
    QTest::newRow("pause") << QStringLiteral("&Pause Presentation") << QStringList{"share 1"} << QStringList();
    QTest::newRow("resume toggles the pause") << QStringLiteral("&Resume Presentation") << QStringList{"share 1"}
                                              << QStringList();
    // The order counts: the call is hung up before the exit routine runs. The word "exit" also
    // tells cleanup() that this window is finished.
    QTest::newRow("quit") << QStringLiteral("&Quit") << QStringList{"hang up", "exit"} << QStringList();
}

void TestPz4Tray::entriesReachActions()
{
    QFETCH(QString, text);
    QFETCH(QStringList, seen);
    // Refers to the member and not to a local list, so a slot or poll that still runs after this
    // function has returned writes to an object that exists.
    QStringList& actual = m_seen;
    connect(window(), &pz4::SignalPXHangUp, this, [&actual] { actual << QStringLiteral("hang up"); });
    connect(window(), &pz4::SignalRequestedPresentation, this,
            [&actual](bool requested) { actual << QStringLiteral("requested %1").arg(requested); });
    connect(window(), &pz4::SignalPXStartPresentation, this,
            [&actual](bool start) { actual << QStringLiteral("share %1").arg(start); });
    connect(window(), &pz4::SignalCaptureConfirm, this, [&actual] { actual << QStringLiteral("screens captured"); });
    pz4::SetExitRoutine([&actual] { actual << QStringLiteral("exit"); });
    // Set up before the trigger, because a prompt can hold its caller in an event loop of its own;
    // code placed after trigger() might then come too late to close it.
    KxTest::pollWhileTestRuns([&actual] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* prompt = qobject_cast<DialogBeGuest*>(widget); prompt && prompt->isVisible()) {
                actual << QStringLiteral("guest prompt");
                prompt->reject();
                return true;
            }
        }
        return false;
    });
    QAction* action = entry(tray(), text);
    QVERIFY(action);
    action->trigger();
    // Waits, since an action's effects may arrive after trigger() has returned. The questions are
    // compared afterwards, when the row's effects are complete.
    QTRY_COMPARE(actual, seen);
    QTEST(m_boxes->texts, "questions");
}

void TestPz4Tray::entriesFollowTheCall_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<bool>("moderator");
    QTest::addColumn<bool>("join");
    QTest::addColumn<bool>("leave");
    QTest::addColumn<bool>("endForAll");
    // The moderator role is set here although there is no call: ending the meeting for all needs
    // both, and the role alone leaves that entry disabled.
    QTest::newRow("no call") << false << true << true << false << false;
    QTest::newRow("in a call") << true << false << false << true << false;
    QTest::newRow("moderating a call") << true << true << false << true << true;
}

void TestPz4Tray::entriesFollowTheCall()
{
    QFETCH(bool, connected);
    QFETCH(bool, moderator);
    Pz4TestAccess::SetModerator(window(), moderator);
    emit window()->SignalConnectedCall(connected);
    QTEST(entry(tray(), QStringLiteral("&Join"))->isEnabled(), "join");
    QTEST(entry(tray(), QStringLiteral("Disconnect Myself"))->isEnabled(), "leave");
    QTEST(entry(tray(), QStringLiteral("Disconnect All"))->isEnabled(), "endForAll");
}

// Whichever of the two changed last, hosting needs a host account and no call.
void TestPz4Tray::hostMenuFollowsAccountAndCall()
{
    // The three account signals below carry the same arguments. What differs is the host account
    // field and the call state, so the menu's state must come from those.
    QMenu* host = tray()->HostMenu();
    Pz4TestAccess::SetHostAccount(window(), false);
    emit window()->SignalAccountValidation(true, false);
    emit window()->SignalConnectedCall(false);
    QVERIFY(!host->isEnabled());
    Pz4TestAccess::SetHostAccount(window(), true);
    emit window()->SignalAccountValidation(true, false);
    QVERIFY(host->isEnabled());
    Pz4TestAccess::SetInCall(window(), true);
    emit window()->SignalConnectedCall(true);
    QVERIFY(!host->isEnabled());
    // The account is confirmed again during the call. It is still a host account, and yet this
    // must not enable the menu.
    emit window()->SignalAccountValidation(true, false);
    QVERIFY(!host->isEnabled());
}

void TestPz4Tray::hostMenuListsPlannedSessions()
{
    CPlannedSessionVector sessions;
    // Makes ten named sessions and slips one without a name in after the third, eleven in total.
    // The codes are padded to two digits: session 1 gets 5551001 and session 10 gets 5551010.
    for (int i = 1; i <= 10; ++i) {
        CPlannedSession session;
        session.name = QStringLiteral("Meeting %1").arg(i);
        session.accessCode = QStringLiteral("55510%1").arg(i, 2, 10, QLatin1Char('0'));
        sessions << session;
        if (i == 3) {
            CPlannedSession unnamed;
            unnamed.accessCode = QStringLiteral("5559999");
            sessions << unnamed;
        }
    }
    emit Xps::Instance()->SignalXpsGetSessions(true, sessions);
    // The lambda runs anew at each attempt. The window keeps the unnamed session, so it knows
    // eleven; the menu below lists ten.
    QTRY_VERIFY([this] {
        QList<CPlannedSession> known;
        window()->GetPlannedSessions(known);
        return known.size() == 11;
    }());
    tray()->slotActionHostMenu();
    const QList<QAction*> entries = tray()->HostMenu()->actions();
    QCOMPARE(entries.size(), 10);
    // The positions 1 to 8 have a mnemonic on their digit, while 9 and 10 are plain numbers; the
    // checks sit on both sides of that border.
    QCOMPARE(entries.at(0)->text(), QStringLiteral("&1 Meeting 1"));
    QCOMPARE(entries.at(7)->text(), QStringLiteral("&8 Meeting 8"));
    QCOMPARE(entries.at(8)->text(), QStringLiteral("9 Meeting 9"));
    QCOMPARE(entries.at(9)->text(), QStringLiteral("10 Meeting 10"));
    // Index 3 holds Meeting 4, which shows that the unnamed session after Meeting 3 was passed
    // over and takes up no number.
    QCOMPARE(entries.at(3)->data().toString(), QStringLiteral("5551004"));
    // Refilled, not added to.
    tray()->slotActionHostMenu();
    QCOMPARE(tray()->HostMenu()->actions().size(), 10);
    QSignalSpy calls(window(), &pz4::SignalPXCallNow);
    // The second entry is Meeting 2, so the code to be dialled is 5551002, taken from the entry's
    // data and not from its text.
    tray()->HostMenu()->actions().at(1)->trigger();
    QTRY_VERIFY(!calls.isEmpty());
    QCOMPARE(calls.first().at(0).toString(), QStringLiteral("5551002"));
}

void TestPz4Tray::balloonsAppear()
{
    KxTest::LogCapture log;
    tray()->ShowUpdateMessage(QStringLiteral("New Update Available"), QStringLiteral("Downloading PZ5 version 9.9"));
    // The flag is set as soon as the message is handed over, while the balloon itself may take a
    // moment to appear and is waited for.
    QVERIFY(tray()->IsUpdateBalloon());
    QTRY_VERIFY(visibleBalloon());
    tray()->ShowInfoMessage(QStringLiteral("Connected"), QStringLiteral("A Phone Call has been added to your Data Session"));
    // A click on this balloon no longer starts the download.
    QVERIFY(!tray()->IsUpdateBalloon());
    QTRY_VERIFY(visibleBalloon());
    QVERIFY(!tray()->Notice());
    // The log line joins title and text with a colon and ends in a full stop that the text passed
    // in does not have.
    QVERIFY(log.Lines().contains(QStringLiteral("Connected: A Phone Call has been added to your Data Session.")));
    if (qEnvironmentVariableIsSet("KX_SCREENSHOT_DIR"))
        QVERIFY(visibleBalloon()->grab().save(qEnvironmentVariable("KX_SCREENSHOT_DIR") + QStringLiteral("/balloon.png")));
}

// The window's own balloons (connection changes, the presenter module) appear on the icon, and
// quitting takes the icon away.
void TestPz4Tray::windowBalloonsAndQuitReachTheIcon()
{
    KxTest::LogCapture log;
    window()->SlotConnectedData(true, false, false);
    QTRY_VERIFY(visibleBalloon());
    QVERIFY(log.Lines().contains(QStringLiteral("Connected: You are now Connected to your Data Session.")));
    window()->SlotPantraPresenterInstallerCompleted(false);
    // The filter matches a part of the line, and a size of 1 also rules out the same error being
    // logged twice.
    QCOMPARE(log.Lines().filter(QStringLiteral("Presenter Error: Could not install")).size(), 1);
    QVERIFY(!tray()->Notice());

    // An empty routine takes the place of the real exit, so that SlotActionExit() returns here and
    // the icon can be checked.
    pz4::SetExitRoutine([] {});
    window()->SlotActionExit();
    QVERIFY(!tray()->Icon()->isVisible());
    pz4::SetExitRoutine(nullptr);
}

void TestPz4Tray::clickRaisesOnlyAVisibleWindow()
{
    // The hidden case comes first: a click on the icon must leave the window hidden.
    window()->hide();
    emit tray()->Icon()->activated(QSystemTrayIcon::Trigger);
    QVERIFY(!window()->isVisible());
    window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(window()));
    emit tray()->Icon()->activated(QSystemTrayIcon::DoubleClick);
    emit tray()->Icon()->activated(QSystemTrayIcon::Trigger);
    // Activation is granted by the window manager some time after the request, so it is waited
    // for.
    QTRY_VERIFY(window()->isActiveWindow());
}

void TestPz4Tray::hideAndShow()
{
    // Signed out, showing brings the login window instead.
    Pz4TestAccess::SetSignedIn(window(), true);
    window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(window()));
    // Both actions are looked up once and kept. Hiding and showing the window swaps their
    // visibility, so at any step one of them is offered.
    QAction* hide = entry(tray(), QStringLiteral("&Hide"));
    QAction* show = entry(tray(), QStringLiteral("S&how"));
    QVERIFY(hide->isVisible());
    hide->trigger();
    QTRY_VERIFY(!window()->isVisible());
    QVERIFY(show->isVisible());
    QVERIFY(!hide->isVisible());
    show->trigger();
    QTRY_VERIFY(window()->isVisible());
}

void TestPz4Tray::closeHidesIntoTheTray()
{
    Pref::SetValue(QStringLiteral("pref_closeAsk"), true, true);
    // Starts from 1 so that the 0 read further down can only come from the prompt's Hide button.
    Pref::SetValue(QStringLiteral("pref_closeOption"), 1, true);
    window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(window()));
    // Has to be started before close(): the prompt is answered while close() is still running, and
    // the result is checked right after it.
    KxTest::pollWhileTestRuns([] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* prompt = qobject_cast<DialogHideWindow*>(widget);
            if (prompt && prompt->isVisible()) {
                prompt->Form().btnHide->click();
                return true;
            }
        }
        return false;
    });
    // close() returns false when the window refuses the close event. Together with the hidden
    // window this tells hiding from a real close.
    QVERIFY(!window()->close());
    QVERIFY(!window()->isVisible());
    QCOMPARE(Pref::GetInt(QStringLiteral("pref_closeOption")), 0);
    QVERIFY(entry(tray(), QStringLiteral("S&how"))->isVisible());
    // Not asked again: the stored choice hides at once.
    Pref::SetValue(QStringLiteral("pref_closeAsk"), false, true);
    window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(window()));
    QVERIFY(!window()->close());
    QVERIFY(!window()->isVisible());
    // Puts back the two values the test started with, as preferences are not part of the window
    // and do not go with it.
    Pref::SetValue(QStringLiteral("pref_closeAsk"), true, true);
    Pref::SetValue(QStringLiteral("pref_closeOption"), 1, true);
}

int main(int argc, char** argv)
{
    // The status area comes before the application: the toolkit looks for it as it starts.
    TrayStandIn tray;
    // Without a status area each test would fail in init(), so the program stops here with one
    // clear message and a failing exit code.
    if (!tray.IsRunning()) {
        std::fprintf(stderr, "no status area could be made on this X server\n");
        return 1;
    }
    return KxTest::runPz4Suite<TestPz4Tray>(argc, argv);
}

#include "tst_pz4tray.moc"
