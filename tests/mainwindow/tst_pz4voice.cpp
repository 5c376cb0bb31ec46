// The window's side of the phone and the network monitor: internet availability, an offered call
// shown, answered unasked or registered, and the voice-mail box.
#include "tests/mainwindow/pz4bed.h"

#include "panels/kxlineedit.h"
#include "prefs/pref.h"
#include "voip/ui/incomingdialog.h"

#include "tests/support/isolatedhome.h"
#include "tests/support/popupmenu.h"

#include <QMenu>
#include <QPushButton>
#include <QToolButton>

using namespace KxTest;

// Writes window state directly, so a test can begin with a chosen voice-mail count, or with a
// window that counts as having had no network report yet.
struct Pz4TestAccess
{
    static void SetVoiceMailCount(pz4* window, int count) { window->newVoiceMailCount = count; }
    static void ForgetInternetState(pz4* window) { window->internetStateKnown = false; }
};

namespace {

} // namespace

// One bed serves every test, so what a test leaves in the window, the agent or the store is still
// there for the next. Qt Test runs the slots in the order they are declared, which makes that
// order part of the suite.
class TestPz4Voice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A failed check returns before the bed exists. Qt Test then runs none of the test
        // functions, so they can use m_bed without checking it.
        QCOMPARE(settingsOpenApplication(QStringLiteral("PanoptixTestPz4Voice")), KX::S_OK);
        m_bed = std::make_unique<Pz4Bed>();
        // Dials wait for the account reply.
        CAccountInfo account;
        account.validated = true;
        account.username = QStringLiteral("ann@example.com");
        m_bed->window->SlotXpsAccountInfo(account);
    }
    void cleanupTestCase() { m_bed.reset(); }
    void internetAvailability();
    void incomingTitle_data();
    void incomingTitle();
    void incomingCall_data();
    void incomingCall();
    void voiceMailMenu_data();
    void voiceMailMenu();
    void busyInADataSession();

private:
    std::unique_ptr<Pz4Bed> m_bed;
};

void TestPz4Voice::internetAvailability()
{
    pz4* window = m_bed->window;
    // The monitor's first report is the state at start, not a change: it only sets the state.
    Pz4TestAccess::ForgetInternetState(window);
    window->SlotInternetAvailable(false);
    QVERIFY(!window->IsInternetAvailable());
    QCOMPARE(window->StatusText(), QStringLiteral("Ready"));
    // A repeat of the known state is no change either, so the status text stays.
    window->SlotInternetAvailable(false);
    QCOMPARE(window->StatusText(), QStringLiteral("Ready"));

    // Disabled by hand, so that finding the button enabled below proves the report did it.
    m_bed->ui().btnDial->setEnabled(false);
    // Read before the report, so that connections made earlier are not taken for the new test.
    const int tests = connectivityTestServer()->connections;
    window->SlotInternetAvailable(true);
    QCOMPARE(window->StatusText(), QStringLiteral("Ready"));
    QVERIFY(m_bed->ui().btnDial->isEnabled());
    QCOMPARE(m_bed->ui().btnDial->toolTip(), QStringLiteral("Press to Dial"));
    // The network is tested again.
    Pz4Bed::WaitForNetworkTest(tests);

    // The same call that left "Ready" at the start now sets the status text, because the state is
    // known and goes from true to false.
    window->SlotInternetAvailable(false);
    QCOMPARE(window->StatusText(), QStringLiteral("Network cable unplugged"));
    QVERIFY(!m_bed->ui().editNumber->isReadOnly());
}

void TestPz4Voice::incomingTitle_data()
{
    // Always four entries, read by position: the caller's name and number, then the local name and
    // number. An empty string drops its part, and the "from" or "to" goes when both parts of that
    // end are empty.
    QTest::addColumn<QStringList>("parties");
    QTest::addColumn<QString>("title");

    QTest::newRow("nobody") << QStringList{"", "", "", ""} << "InComing Call";
    QTest::newRow("both ends")
        << QStringList{"Ann", "5551", "Me", "200"} << "InComing Call from 'Ann' [caller-id 5551] to 'Me' [200]";
    QTest::newRow("number only") << QStringList{"", "5551", "", ""} << "InComing Call from [caller-id 5551]";
    QTest::newRow("local number only") << QStringList{"", "", "", "200"} << "InComing Call to [200]";
}

void TestPz4Voice::incomingTitle()
{
    QFETCH(QStringList, parties);
    QFETCH(QString, title);
    QCOMPARE(pz4::IncomingCallTitle(parties[0], parties[1], parties[2], parties[3]), title);
}

void TestPz4Voice::incomingCall_data()
{
    QTest::addColumn<bool>("autoAnswer");
    QTest::addColumn<bool>("ringing");
    QTest::addColumn<bool>("shown");

    QTest::newRow("offered") << false << true << true;
    QTest::newRow("auto-answer, ringing") << true << true << false;
    // The dialog stays hidden and the accept button disabled, yet the call id, the number and the
    // description must still be recorded.
    QTest::newRow("auto-answer, not ringing: only registered") << true << false << false;
}

void TestPz4Voice::incomingCall()
{
    QFETCH(bool, autoAnswer);
    QFETCH(bool, ringing);
    QFETCH(bool, shown);
    Pref::SetValue(QStringLiteral("pref_autoAnswer"), autoAnswer, true);
    pz4* window = m_bed->window;
    // The markup in the name has to come back unchanged in the stored description below.
    emit m_bed->phone->SignalVoipInRinging(7, ringing, QStringLiteral("<b>Ann</b>"), QStringLiteral("5551"),
                                           QString(), QString());
    InComingDialog* dialog = window->GetIncomingDialog();
    // Checked with no event loop run since the signal, so the window must have handled the call
    // before emit returned.
    QCOMPARE(dialog->isVisible(), shown);
    QCOMPARE(dialog->GetCallId(), 7);
    // Follows the ringing flag and not the dialog: an auto-answered ringing call has the button
    // enabled while the dialog is hidden.
    QCOMPARE(m_bed->ui().btnAccept->isEnabled(), ringing);
    QCOMPARE(window->GetLastIncomingNumber(), QStringLiteral("5551"));
    QCOMPARE(settingsGetString(QStringLiteral("pref_pxLastInComingDesc"), QString(), false),
             QStringLiteral("InComing Call from '<b>Ann</b>' [caller-id 5551]"));
    // The rows share the window: a dialog left open would still be visible in the next row, which
    // expects it hidden.
    dialog->hide();
    Pref::SetValue(QStringLiteral("pref_autoAnswer"), false, true);
}

void TestPz4Voice::voiceMailMenu_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("choose");
    QTest::addColumn<QString>("entry");

    // Only a count of 1 takes the singular; 0 is plural like 3.
    QTest::newRow("none, closed") << 0 << false << "My Voice Mail (0 new voicemails)";
    QTest::newRow("one, chosen") << 1 << true << "My Voice Mail (1 new voicemail)";
    QTest::newRow("several, chosen") << 3 << true << "My Voice Mail (3 new voicemails)";
}

void TestPz4Voice::voiceMailMenu()
{
    QFETCH(int, count);
    QFETCH(bool, choose);
    QFETCH(QString, entry);
    Pz4TestAccess::SetVoiceMailCount(m_bed->window, count);
    // The menu opens from an active window, as the user's click gives one: with none, the client
    // going inactive a moment after the menu took the keyboard closed it (on a busy machine,
    // before it was seen).
    QWidget bar;
    QToolButton button(&bar);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    bar.activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(bar.isActiveWindow(), 30000);
    QObject closer; // takes the timer with it when the test ends
    KxTest::closeMenusAfter(&closer);
    // The agent's list grows across rows. The "several" row starts with the 8500 dialled by the
    // "one" row already in it, so only entries past this size are counted.
    const int dialled = m_bed->agent->dialled.size();
    m_bed->window->SlotVoiceMailMenu(&button, QPoint());
    // Open once the call returned: the menu holds it in no loop of its own.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    // value(0) gives null for an empty menu, which then fails the comparison instead of being
    // dereferenced.
    QCOMPARE(menu->actions().value(0) ? menu->actions().first()->text() : QString(), entry);
    if (choose) {
        // Return triggers the active entry, so one has to be made active first.
        menu->setActiveAction(menu->actions().first());
        QTest::keyClick(menu, Qt::Key_Return);
    } else {
        QTest::keyClick(menu, Qt::Key_Escape);
    }
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(button.focusProxy(), nullptr);
    // The dial may arrive after the menu has closed, so it is polled for.
    if (choose)
        QTRY_COMPARE(m_bed->agent->dialled.mid(dialled).filter(QStringLiteral("8500")).size(), 1);
    else
        QCOMPARE(m_bed->agent->dialled.size(), dialled);
}

// Last: the data session stays up.
void TestPz4Voice::busyInADataSession()
{
    m_bed->store->SetConnected(callId("own"), QString(), PanoptixClient::kDataChannel, true, true, true);
    // Has to exist before the call is offered, to catch the line logged while it is refused.
    LogCapture log;
    emit m_bed->agent->SignalVoipInRinging(9, true, QStringLiteral("Ann"), QStringLiteral("5551"), QString(),
                                           QString());
    // Compares the whole list: call 9 is refused exactly once, and no call offered by an earlier
    // test was refused.
    QTRY_COMPARE(m_bed->agent->refused, QList<int>{9});
    QVERIFY(!m_bed->window->GetIncomingDialog()->isVisible());
    QCOMPARE(log.Lines().filter(QStringLiteral("&&& Busy InComing Call from 'Ann' [caller-id 5551]")).size(), 1);
}

KX_TEST_MAIN_ISOLATED(TestPz4Voice)
#include "tst_pz4voice.moc"
