// "My Sessions" against the stand-in command API: the list follows the server's answers, the
// add, edit and delete flows send their requests and change rows only from the replies, one row
// per access code, the help panel while nothing is listed, the menus by account and edition, and
// no PIN in the log.
#include "sessions/session.h"
#include "sessions/sessionlistdockwidget.h"
#include "sessions/sessiontableview.h"

#include "sessionsfixture.h"
#include "tests/server/xpstestbed.h"

#include "core/services/logwindow.h"
#include "panels/kxhelppanel.h"
#include "panels/kxlistmodel.h"
#include "prefs/setup.h"
#include "prefs/skin.h"
#include "tests/support/boxanswerer.h"
#include "tests/support/isolatedhome.h"

#include <QHeaderView>
#include <QMainWindow>
#include <QMutex>
#include <QPushButton>
#include <QRegularExpression>

using namespace KX;
using namespace SessionsTest;

namespace {

const QString kWeekly = QStringLiteral("555001");
const QString kBoard = QStringLiteral("555002");

// Every log line, as the log would keep it.
QMutex g_logLock;
QStringList g_log;

} // namespace

class TestSessionsDock : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void signInListsTheSessions();
    void helpPanel_data();
    void helpPanel();
    void addFromTheEmptyAreaMenu();
    void editFromTheRowMenu();
    void deleteFromTheRowMenu();
    void oneRowPerNumber();
    void menus_data();
    void menus();
    void joining_data();
    void joining();
    void sortFromTheMenu();
    void screenshot();

private:
    void SignIn(const QString& variant = QStringLiteral("ok"));
    void SignInAndList();
    int RowOf(const QString& number) const;
    QPoint RowPoint(const QString& number, int column = SessionTableView::NameColumn) const;
    QPoint EmptyPoint() const;
    // Right-clicks at `point` and hands the menu that opens to `act`.
    void OnMenu(const QPoint& point, std::function<void(QMenu*)> act);
    QStringList CommandsNamed(const QString& command) const;

    TestCa m_ca;
    std::unique_ptr<Skin> m_skin;
    std::unique_ptr<XpsTestBed> m_bed;
    std::unique_ptr<QMainWindow> m_window;
    SessionListDockWidget* m_dock = nullptr;
    SessionTableView* m_table = nullptr;
    // Stands in for the main window: it notes the calls the dock makes and can pass them on
    // through onCall.
    RecordingHost m_host;
};

void TestSessionsDock::initTestCase()
{
    XpsTestBed::InitOnce(m_ca, QStringLiteral("PanoptixTestSessionsDock"));
    m_skin = std::make_unique<Skin>();
    // Collects the lines of the whole run, across tests, for the PIN check in cleanupTestCase().
    // The list is a file-level variable, so the lambda needs no capture.
    LogWindow::SetTap([](const QString& text, int) {
        QMutexLocker lock(&g_logLock);
        g_log << text;
    });
}

void TestSessionsDock::init()
{
    // Skin, telephone switch and host setting outlast a test, and menus(), joining() and
    // helpPanel() change them. They go back to a known state here, so the order of tests doesn't
    // matter.
    m_skin->SelectSkin(QString());
    Setup::SetEnablePhone(true, true);
    settingsRemove(QStringLiteral("file__host"));
    m_bed = std::make_unique<XpsTestBed>(m_ca);
    // Chosen before anyone signs in, because a sign-in makes the dock request the list.
    m_bed->api.SetVariant(QStringLiteral("getMeetings"), QStringLiteral("planned"));
    m_window = std::make_unique<QMainWindow>();
    m_window->setCentralWidget(new QWidget(m_window.get()));
    // Built as the main window's form and initialisation build them.
    m_dock = new SessionListDockWidget(m_window.get());
    m_dock->setMinimumWidth(180);
    m_table = new SessionTableView(m_dock);
    m_dock->setWidget(m_table);
    m_table->SetSortingEnabled(true);
    m_dock->SetTableView(m_table);
    m_dock->SetMainWindow(&m_host);
    // The assignment empties the recorded calls and drops the onCall of an earlier test. The
    // object keeps its address, so the pointer given to the dock stays valid. The main widget has
    // to be set after it, or it would be overwritten.
    m_host = RecordingHost();
    m_host.mainWidget = m_window.get();
    m_window->addDockWidget(Qt::LeftDockWidgetArea, m_dock);
    m_window->resize(520, 360);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->activateWindow();
}

void TestSessionsDock::cleanup()
{
    // The dock goes before the client whose answers it follows.
    m_window.reset();
    m_bed.reset();
}

void TestSessionsDock::cleanupTestCase()
{
    // The tap is removed before the lines are examined, so the list is complete and no longer
    // growing.
    LogWindow::SetTap(nullptr);
    m_skin.reset();
    // The planned-session PINs typed or listed in these tests never reach the log.
    QMutexLocker lock(&g_logLock);
    // An empty log would pass the search below without proving anything.
    QVERIFY(!g_log.isEmpty());
    // Whole numbers only: the stand-in's port may hold the same digits.
    for (const char* pin : {"4242", "4321", "9911"}) {
        // The word boundaries match 4242 in "vp=4242&" but not inside a longer number such as
        // 54242.
        const QStringList leaks = g_log.filter(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QLatin1String(pin))));
        QVERIFY2(leaks.isEmpty(), qPrintable(leaks.join(QLatin1Char('\n'))));
    }
}

// Returns once the sign-in is answered, which a refusal does too; the session list may still be on
// its way. The receiver is a local, so the wait also keeps it alive until its answer has come.
void TestSessionsDock::SignIn(const QString& variant)
{
    m_bed->api.SetVariant(QStringLiteral("validateLogin"), variant);
    XpsReceiver receiver;
    QVERIFY(Succeeded(m_bed->xps->ValidateLogin(QStringLiteral("ann@example.com"), QStringLiteral("s3cret"), &receiver,
                                                QString())));
    QTRY_COMPARE_WITH_TIMEOUT(receiver.answers, 1, XpsTestBed::kWaitMs);
}

void TestSessionsDock::SignInAndList()
{
    // The spy has to exist before SignIn(), since the list can arrive during the wait in there.
    QSignalSpy updated(m_dock, &SessionListDockWidget::SignalUpdateSessions);
    SignIn();
    // The signal may have come already while an earlier wait ran the event loop: count, not wait.
    QTRY_VERIFY_WITH_TIMEOUT(!updated.isEmpty(), XpsTestBed::kWaitMs);
    QCOMPARE(m_dock->SessionCount(), 2);
}

// Compares the displayed access codes from the top and returns -1 when no row has the number. Call
// it again after a sort or a removal, as an earlier result may then name another row.
int TestSessionsDock::RowOf(const QString& number) const
{
    for (int row = 0; row < m_dock->Model()->rowCount(); ++row) {
        if (m_dock->Model()->index(row, SessionTableView::NumberColumn).data().toString() == number)
            return row;
    }
    return -1;
}

// Centre of the cell in viewport coordinates, which the simulated mouse events need. The row is
// looked up at the call, so the point is right for the current order. The number has to be listed.
QPoint TestSessionsDock::RowPoint(const QString& number, int column) const
{
    return m_table->visualRect(m_dock->Model()->index(RowOf(number), column)).center();
}

QPoint TestSessionsDock::EmptyPoint() const
{
    // Just above the lower edge of the table, which the two or three short rows of these tests
    // don't reach.
    return QPoint(20, m_table->viewport()->height() - 10);
}

void TestSessionsDock::OnMenu(const QPoint& point, std::function<void(QMenu*)> act)
{
    bool shown = false;
    // Arranged before the click, as the menu may run its own event loop and keep the click from
    // returning. The callback refers to locals of this function, which is one more reason to wait
    // for it below.
    whenShown<QMenu>([&](QMenu* menu) {
        shown = true;
        act(menu);
    });
    QTest::mouseClick(m_table->viewport(), Qt::RightButton, Qt::NoModifier, point);
    QTRY_VERIFY(shown);
}

// Returns the recorded requests for one command in a form that can be compared as text. What comes
// before "&command=" is cut off, and the skin and version parameters are removed. A target ending
// in "&command=getMeetings&skin=a&version=1&i=5" becomes "&command=getMeetings&i=5".
QStringList TestSessionsDock::CommandsNamed(const QString& command) const
{
    QStringList targets;
    for (const RecordedRequest& request : m_bed->Commands()) {
        if (StandInControlApi::Command(request) == command) {
            const QString target = QString::fromLatin1(request.target);
            targets << target.mid(target.indexOf(QStringLiteral("&command=")))
                           .remove(QRegularExpression(QStringLiteral("&skin=[^&]*|&version=[^&]*")));
        }
    }
    return targets;
}

void TestSessionsDock::signInListsTheSessions()
{
    SignInAndList();
    QCOMPARE(CommandsNamed(QStringLiteral("getMeetings")).size(), 1);
    QCOMPARE(m_dock->GetHelpPanelKind(), HelpPanelNone);
    QVERIFY(m_table->isColumnHidden(SessionTableView::KeyColumn));
    // Sorted by name; names from the server are shown as text.
    const QModelIndex first = m_dock->Model()->index(0, SessionTableView::NameColumn);
    // The name contains markup on purpose. It must appear letter for letter in the cell and in the
    // tooltip, not as bold text.
    QCOMPARE(first.data().toString(), QStringLiteral("Board <b>"));
    QCOMPARE(first.data(Qt::ToolTipRole).toString(),
             QStringLiteral("Double-Click to Host the Session,\n Right-Click for more Options\n\"Board <b>\" (555002)"));
    QVERIFY(!first.data(Qt::DecorationRole).value<QIcon>().isNull());
    CPlannedSession board;
    // Besides the stored record this fills in the calculated voice texts, which depend on the
    // signed-in account.
    QCOMPARE(m_dock->GetSessionWithVoiceTexts(kBoard, board), S_OK);
    // Toll-free access: the account's toll-free number.
    QCOMPARE(board.calcVoiceDialIn, QStringLiteral("+1 800 0003"));

    // A second sign-in lists again, into an emptied table.
    QSignalSpy added(m_table, &SessionTableView::SignalSessionAdded);
    SignIn();
    // Two added signals show that the table was emptied first. A code that still had its row would
    // be reported as updated, as oneRowPerNumber() shows.
    QTRY_COMPARE(added.size(), 2);
    QCOMPARE(m_dock->Model()->rowCount(), 2);
    QVERIFY(m_host.calls.contains(QStringLiteral("SendCrashReportsOnce(1)")));
    QCOMPARE(CommandsNamed(QStringLiteral("getMeetings")).size(), 2);
}

void TestSessionsDock::helpPanel_data()
{
    QTest::addColumn<QString>("login");
    // Variant of the list answer. Empty means that no list is expected, because the sign-in is
    // refused.
    QTest::addColumn<QString>("list");
    QTest::addColumn<bool>("hostInstallation");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("prompt");

    QTest::newRow("empty list") << "ok" << "empty" << false << int(HelpPanelCreateSession)
                                << "Please create your first Session.";
    QTest::newRow("refused, host installation") << "refused" << "" << true << int(HelpPanelAccountSetup)
                                                << "Please finish Account Setup to see your Sessions.";
    QTest::newRow("refused, guest installation") << "refused" << "" << false << int(HelpPanelNone) << "";
}

void TestSessionsDock::helpPanel()
{
    QFETCH(QString, login);
    QFETCH(QString, list);
    QFETCH(bool, hostInstallation);
    QFETCH(int, kind);
    QFETCH(QString, prompt);
    if (!list.isEmpty())
        m_bed->api.SetVariant(QStringLiteral("getMeetings"), list);
    // A refused sign-in keeps what the installation says it is; set before the sign-in, as the dock
    // may choose its panel as soon as the refusal is answered.
    settingsSetValue(QStringLiteral("file__host"), hostInstallation);
    SignIn(login);
    if (!list.isEmpty()) {
        // Waits until two commands are recorded, so that the list request has gone out as well as
        // the sign-in. The panel is then polled, because the answer still has to be handled.
        QVERIFY(m_bed->WaitForCommands(2));
        QTRY_COMPARE(int(m_dock->GetHelpPanelKind()), kind);
    } else {
        QTRY_COMPARE(int(m_dock->GetHelpPanelKind()), kind);
    }
    const QLabel* label = m_dock->HelpPanel()->Prompt();
    const QPushButton* button = m_dock->HelpPanel()->Button();
    QVERIFY(label && button);
    // isHidden() tells whether the label itself was hidden, whereas isVisible() would also depend
    // on its parents.
    QCOMPARE(!label->isHidden(), kind != HelpPanelNone);
    if (kind != HelpPanelNone) {
        QCOMPARE(label->text(), prompt);
        QCOMPARE(button->text(),
                 kind == HelpPanelCreateSession ? QStringLiteral("Add New Meeting") : QStringLiteral("Setup My Account"));
    }
    // Floating the panel while a help panel covers the table keeps the header hidden.
    m_dock->SlotDockFloat(true);
    QCOMPARE(m_table->horizontalHeader()->isVisible(), kind == HelpPanelNone);
}

void TestSessionsDock::addFromTheEmptyAreaMenu()
{
    SignInAndList();
    // The menu entry just calls the host, so the test passes the action on to the dock, which then
    // opens the editor.
    m_host.onCall = [this](const QString& call) {
        if (call == QLatin1String("ActionAddSession"))
            m_dock->AddSession(m_window.get());
    };
    m_bed->api.SetVariant(QStringLiteral("addMeeting"), QStringLiteral("no-name"));
    // Switched after the first listing, so the list loaded after the add holds three sessions
    // instead of two.
    m_bed->api.SetVariant(QStringLiteral("getMeetings"), QStringLiteral("added"));
    QSignalSpy added(m_table, &SessionTableView::SignalSessionAdded);
    bool editorShown = false;
    // Arranged before the menu is opened, because choosing the entry there leads straight to the
    // editor.
    whenShown<Session>([&](Session* editor) {
        editorShown = true;
        const Ui::SessionClass& f = editor->Form();
        QCOMPARE(f.editSessionName->selectedText(), Session::NewMeetingName());
        // The default name is selected, so typing replaces it. The & and ; are there to test the
        // encoding of the request.
        QTest::keyClicks(f.editSessionName, QStringLiteral("Q&A; Board"));
        f.chkPrefVoIP->setChecked(true);
        f.buttonBox->button(QDialogButtonBox::Ok)->click();
    });
    OnMenu(EmptyPoint(), [](QMenu* menu) { choose(menu, QStringLiteral("Add New Meeting")); });
    QTRY_VERIFY(editorShown);
    QTRY_COMPARE_WITH_TIMEOUT(CommandsNamed(QStringLiteral("addMeeting")).size(), 1, XpsTestBed::kWaitMs);
    // In the name, & and ; arrive as %26 and %3B; left as they are, they could be read as
    // separators and cut the name short. The value vtn=2 is VoIP alone, and vp is empty because no
    // telephone access was chosen.
    QCOMPARE(CommandsNamed(QStringLiteral("addMeeting")).first(),
             QStringLiteral("&command=addMeeting&locationkey=LK-1&eMail=ann%40example.com&vtn=2&unmuteSelf=0&l=0&pr=0&pu=0&s=2"
                            "&n=Q%26A%3B%20Board&vp=&vn=&vg=&vf=Mw1m"));
    // The row comes from the server's answer, with the code it gave.
    QTRY_VERIFY_WITH_TIMEOUT(!added.isEmpty(), XpsTestBed::kWaitMs);
    QCOMPARE(added.first().at(0).toString(), QStringLiteral("Q&A; Board"));
    QCOMPARE(added.first().at(1).toString(), QStringLiteral("654322"));
    // The count is polled, since the row from the add answer and the reloaded list arrive
    // separately. The new session is in both, yet the total is 2 + 1 = 3.
    QTRY_COMPARE_WITH_TIMEOUT(m_dock->SessionCount(), 3, XpsTestBed::kWaitMs);
    QVERIFY(RowOf(QStringLiteral("654322")) >= 0);
}

void TestSessionsDock::editFromTheRowMenu()
{
    SignInAndList();
    QSignalSpy updated(m_table, &SessionTableView::SignalSessionUpdated);
    whenShown<Session>([](Session* editor) {
        const Ui::SessionClass& f = editor->Form();
        // The stored name is selected explicitly, so typing replaces it whatever the editor
        // selected when it opened.
        f.editSessionName->selectAll();
        QTest::keyClicks(f.editSessionName, QStringLiteral("Weekly sync"));
        f.chkPrefPhone->setChecked(true);
        f.chkTollFreePhone->setChecked(true);
        // Toll-free telephone access needs a four-digit PIN. This one is also among those searched
        // for in the log at the end.
        QTest::keyClicks(f.editVoiceModeratorPin, QStringLiteral("4321"));
        f.buttonBox->button(QDialogButtonBox::Ok)->click();
    });
    OnMenu(RowPoint(kWeekly), [](QMenu* menu) { choose(menu, QStringLiteral("Edit Details")); });
    QTRY_COMPARE_WITH_TIMEOUT(CommandsNamed(QStringLiteral("updateMeeting")).size(), 1, XpsTestBed::kWaitMs);
    // VoIP (2) and toll-free (8) add up to vtn=10. The session is named by its meeting id, i=9101,
    // and not by its access code. The PIN has to reach the server in vp.
    QCOMPARE(CommandsNamed(QStringLiteral("updateMeeting")).first(),
             QStringLiteral("&command=updateMeeting&locationkey=LK-1&eMail=ann%40example.com&i=9101&vtn=10&unmuteSelf=0&l=1"
                            "&pr=0&pu=1&s=0"
                            "&n=Weekly%20sync&vp=4321&vn=&vg=&vf=Mw1m"));
    QTRY_VERIFY_WITH_TIMEOUT(!updated.isEmpty(), XpsTestBed::kWaitMs);
    // The row is changed in place, under the code it was listed with.
    QCOMPARE(m_dock->Model()->rowCount(), 2);
    QCOMPARE(m_dock->Model()->index(RowOf(kWeekly), SessionTableView::NameColumn).data().toString(),
             QStringLiteral("Weekly sync"));
    CPlannedSession weekly;
    QCOMPARE(m_dock->GetSession(kWeekly, weekly), S_OK);
    QCOMPARE(weekly.voiceOptions, CPlannedSession::kVoip | CPlannedSession::kTollFree);

    // Cancelled: nothing is sent.
    whenShown<Session>([](Session* editor) { editor->Form().buttonBox->button(QDialogButtonBox::Cancel)->click(); });
    OnMenu(RowPoint(kWeekly), [](QMenu* menu) { choose(menu, QStringLiteral("Edit Details")); });
    QTRY_VERIFY(!QApplication::activeModalWidget());
    // Still the one request from the first edit, so the cancelled editor added none.
    QCOMPARE(CommandsNamed(QStringLiteral("updateMeeting")).size(), 1);
}

void TestSessionsDock::deleteFromTheRowMenu()
{
    SignInAndList();
    // No sends nothing.
    QString question;
    KxTest::whenBoxShown([&](QMessageBox* box) {
        question = box->text();
        box->button(QMessageBox::No)->click();
    });
    OnMenu(RowPoint(kBoard), [](QMenu* menu) { choose(menu, QStringLiteral("Delete Meeting")); });
    // The markup in the session's name must reach the question as it was stored.
    QTRY_COMPARE(question, QStringLiteral("Are you sure you want to delete Board <b>?"));
    QTRY_VERIFY(!QApplication::activeModalWidget());

    for (const QString& number : {kBoard, kWeekly}) {
        // A new spy for each round, so first() is the removal of this number and not of the one
        // before.
        QSignalSpy removed(m_table, &SessionTableView::SignalSessionRemoved);
        KxTest::answerWith(QMessageBox::Yes);
        OnMenu(RowPoint(number), [](QMenu* menu) { choose(menu, QStringLiteral("Delete Meeting")); });
        QTRY_VERIFY_WITH_TIMEOUT(!removed.isEmpty(), XpsTestBed::kWaitMs);
        QCOMPARE(removed.first().at(0).toString(), number);
        // The row is gone by the time the signal has been seen. The next line checks that rows and
        // kept records still agree in number.
        QCOMPARE(RowOf(number), -1);
        QCOMPARE(m_dock->Model()->rowCount(), m_dock->SessionCount());
    }
    // Two requests for three uses of the menu: the question answered with No sent nothing. They
    // come in the order of the loop, 9102 for the Board session and then 9101.
    QCOMPARE(CommandsNamed(QStringLiteral("removeMeeting")),
             (QStringList{"&command=removeMeeting&locationkey=LK-1&eMail=ann%40example.com&i=9102",
                          "&command=removeMeeting&locationkey=LK-1&eMail=ann%40example.com&i=9101"}));
    // The last row gone, the panel asks for a first session again; an added one hides it.
    QCOMPARE(m_dock->GetHelpPanelKind(), HelpPanelCreateSession);
    CPlannedSession added;
    added.name = QStringLiteral("Fresh");
    added.accessCode = QStringLiteral("777");
    // The slot is called as an add reply would call it, with no request behind it, to see that a
    // first row hides the panel again.
    m_dock->SlotXpsAddSession(true, added);
    QCOMPARE(m_dock->GetHelpPanelKind(), HelpPanelNone);
    QCOMPARE(m_dock->SessionCount(), 1);
}

// The same code listed again (an add answer, then the reloaded list) is one row, changed in place,
// and its removal leaves no row behind.
void TestSessionsDock::oneRowPerNumber()
{
    QSignalSpy addedSpy(m_table, &SessionTableView::SignalSessionAdded);
    QSignalSpy updatedSpy(m_table, &SessionTableView::SignalSessionUpdated);
    CPlannedSession session;
    session.name = QStringLiteral("First");
    session.accessCode = QStringLiteral("777");
    QCOMPARE(m_table->AddSession(session), S_OK);
    session.name = QStringLiteral("Renamed");
    session.voiceOptions = CPlannedSession::kVoip;
    // The access code is unchanged, so this call updates the row instead of adding one: one added
    // and one updated signal in total.
    QCOMPARE(m_table->AddSession(session), S_OK);
    QCOMPARE(m_dock->Model()->rowCount(), 1);
    QCOMPARE(addedSpy.size(), 1);
    QCOMPARE(updatedSpy.size(), 1);
    QCOMPARE(m_dock->Model()->index(0, SessionTableView::NameColumn).data().toString(), QStringLiteral("Renamed"));
    QCOMPARE(m_table->RemoveSession(session), S_OK);
    QCOMPARE(m_dock->Model()->rowCount(), 0);
    // With the session gone, a second removal fails instead of being ignored.
    QCOMPARE(m_table->RemoveSession(session), E_FAIL);
    // A record without a row is kept, but no row appears for it.
    QCOMPARE(m_table->UpdateSession(session), S_OK);
    QCOMPARE(m_dock->Model()->rowCount(), 0);
    // SessionCount() counts the kept records while FirstSessionNumber() goes by the rows. With one
    // record and no row they give 1 and an empty string.
    QCOMPARE(m_table->SessionCount(), 1);
    QCOMPARE(m_table->FirstSessionNumber(), QString());
}

void TestSessionsDock::menus_data()
{
    QTest::addColumn<QString>("login"); // "" signs nobody in
    QTest::addColumn<QString>("edition");
    QTest::addColumn<bool>("phone");
    QTest::addColumn<QString>("target"); // an access code, or "" for the empty area
    // The expected menu from top to bottom, where "-" is a separator and "(off)" marks a disabled
    // entry.
    QTest::addColumn<QStringList>("entries");

    const QString weekly = QStringLiteral("\"Weekly\" (555001)");
    const QString board = QStringLiteral("\"Board <b>\" (555002)");
    QTest::newRow("member, VoIP session") << "ok" << "" << true << kWeekly
                                          << QStringList{"Host " + weekly + " (use VoIP for me)",
                                                         "Host " + weekly + " (disable VoIP for me)", "Edit Details",
                                                         "Invite Others", "-", "Delete Meeting", "-", "Sort by Name"};
    // With the telephone switched off, the entry that offers VoIP is missing and just the one
    // without it remains.
    QTest::newRow("member, VoIP session, telephone off")
        << "ok" << "" << false << kWeekly
        << QStringList{"Host " + weekly + " (disable VoIP for me)", "Edit Details", "Invite Others", "-",
                       "Delete Meeting", "-", "Sort by Name"};
    // Toll-free access of a premium account reaches the dial-in conference by VoIP too.
    QTest::newRow("member, VoIP through the dial-in, not editable")
        << "ok" << "" << false << kBoard
        << QStringList{"Host " + board + " (disable VoIP for me)", "Edit Details (off)", "Invite Others", "-",
                       "Delete Meeting", "-", "Sort by Name"};
    QTest::newRow("guest account, row") << "guest" << "" << true << kWeekly
                                        << QStringList{"Join " + weekly, "-", "Sort by Name"};
    QTest::newRow("member, empty area") << "ok" << "" << true << ""
                                        << QStringList{"Host a Meeting", "Invite Others", "Join a Meeting",
                                                       "Add New Meeting"};
    // A guest account is offered neither hosting nor adding in the empty area. The two rows after
    // this one show that the edition can take away the invitation as well.
    QTest::newRow("guest account, empty area") << "guest" << "" << true << ""
                                               << QStringList{"Invite Others", "Join a Meeting"};
    QTest::newRow("guest account, edition without invitations") << "guest" << "marlo" << true << ""
                                                                << QStringList{"Join a Meeting"};
    QTest::newRow("nobody signed in, guest joins") << "" << "marlo" << true << "" << QStringList{"Join a Meeting"};
}

void TestSessionsDock::menus()
{
    QFETCH(QString, login);
    QFETCH(QString, edition);
    QFETCH(bool, phone);
    QFETCH(QString, target);
    // Edition and telephone switch are set before the sign-in and before the menu opens, so both
    // take part in what it offers.
    m_skin->SelectSkin(edition);
    Setup::SetEnablePhone(phone, true);
    if (!login.isEmpty()) {
        SignIn(login);
        QTRY_COMPARE_WITH_TIMEOUT(m_dock->SessionCount(), 2, XpsTestBed::kWaitMs);
    }
    QStringList entries;
    OnMenu(target.isEmpty() ? EmptyPoint() : RowPoint(target), [&](QMenu* menu) {
        // The entries are read before one is chosen, since choosing ends the menu.
        entries = SessionsTest::entries(menu);
        choose(menu, target.isEmpty() ? QStringLiteral("Join a Meeting") : QString());
    });
    QTEST(entries, "entries");
    // The filter leaves out other calls to the host, such as SendCrashReportsOnce after a sign-in.
    // Exactly one action must remain.
    if (target.isEmpty())
        QTRY_COMPARE(m_host.calls.filter(QStringLiteral("Action")), QStringList{"ActionJoinSession"});
}

void TestSessionsDock::joining_data()
{
    QTest::addColumn<bool>("phone");
    QTest::addColumn<QString>("number");
    // The voip flag expected in the joined record. The Weekly session gets true with the telephone
    // on and false with it off, although the session itself stays the same.
    QTest::addColumn<bool>("voip");
    QTest::newRow("VoIP session") << true << kWeekly << true;
    QTest::newRow("telephone off") << false << kWeekly << false;
    QTest::newRow("VoIP through the dial-in") << true << kBoard << true;
}

// A double click joins once; so does Enter on the current row.
void TestSessionsDock::joining()
{
    QFETCH(bool, phone);
    QFETCH(QString, number);
    QFETCH(bool, voip);
    Setup::SetEnablePhone(phone, true);
    SignInAndList();
    // The signal is overloaded, so the variant that carries the whole record has to be named.
    QSignalSpy joined(m_table, qOverload<const CPlannedSession&>(&SessionTableView::SignalJoinSession));
    // As the window system reports a double click: press, release, double click, release.
    const QPoint point = RowPoint(number);
    QTest::mouseClick(m_table->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseDClick(m_table->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseRelease(m_table->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    QTRY_COMPARE(joined.size(), 1);
    QCOMPARE(joined.first().at(0).value<CPlannedSession>().accessCode, number);
    QCOMPARE(joined.first().at(0).value<CPlannedSession>().voip, voip);
    // Waits for the length of a double click, so that a second join set off late by one of the
    // clicks would be counted too.
    QTest::qWait(QApplication::doubleClickInterval());
    QCOMPARE(joined.size(), 1);

    m_table->setFocus();
    // The Enter key works on the current row, so the row is made current without a click that
    // might add a join of its own.
    m_table->setCurrentIndex(m_dock->Model()->index(RowOf(number), SessionTableView::NameColumn));
    QTest::keyClick(m_table, Qt::Key_Return);
    QTRY_COMPARE(joined.size(), 2);
    QCOMPARE(joined.last().at(0).value<CPlannedSession>().accessCode, number);
}

void TestSessionsDock::sortFromTheMenu()
{
    SignInAndList();
    // The list opens sorted by name in ascending order, so "Board <b>" stands before "Weekly".
    QCOMPARE(m_table->FirstSessionNumber(), kBoard);
    // Chosen for the column sorted by, the order flips; numbers sort as text.
    OnMenu(RowPoint(kWeekly), [](QMenu* menu) { choose(menu, QStringLiteral("Sort by Name")); });
    QTRY_COMPARE(m_table->FirstSessionNumber(), kWeekly);
    // The click is in the number column, and the last menu entry names the column clicked instead
    // of the name column.
    OnMenu(RowPoint(kWeekly, SessionTableView::NumberColumn), [](QMenu* menu) {
        QCOMPARE(entries(menu).last(), QStringLiteral("Sort by Number"));
        choose(menu, QStringLiteral("Sort by Number"));
    });
    QTRY_COMPARE(m_table->SortColumn(), int(SessionTableView::NumberColumn));
    // Changing the column keeps the descending order left by the previous step, so 555002 comes
    // before 555001 and the Board session is first.
    QCOMPARE(m_table->SortOrder(), Qt::DescendingOrder);
    QCOMPARE(m_table->FirstSessionNumber(), kBoard);
}

void TestSessionsDock::screenshot()
{
    SignInAndList();
    m_table->selectRow(RowOf(kWeekly));
    SessionsTest::screenshot(m_window.get(), QStringLiteral("sessions-dock.png"));
    m_bed->api.SetVariant(QStringLiteral("getMeetings"), QStringLiteral("empty"));
    // Asks for the list again without a new sign-in. The empty answer clears the two rows, which
    // brings up the help panel.
    m_bed->xps->GetMeetings(nullptr);
    // The picture must not be taken before the panel is there.
    QTRY_COMPARE_WITH_TIMEOUT(m_dock->GetHelpPanelKind(), HelpPanelCreateSession, XpsTestBed::kWaitMs);
    SessionsTest::screenshot(m_window.get(), QStringLiteral("sessions-dock-help-panel.png"));
}

KX_TEST_MAIN_ISOLATED(TestSessionsDock)
#include "tst_sessionsdock.moc"
