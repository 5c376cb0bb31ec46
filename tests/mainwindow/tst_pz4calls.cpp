// A session's call failing, coming up and ending: the boxes of each failure code, the controls,
// the docks, the status text, the call clock and the redials.
#include "tests/mainwindow/pz4bed.h"

#include "panels/kxlineedit.h"
#include "panels/participantlistdockwidget.h"
#include "prefs/options.h"
#include "voip/ui/phonedockwidget.h"

#include "tests/support/isolatedhome.h"

#include <QAction>
#include <QInputDialog>
#include <QPushButton>
#include <QSignalSpy>

using namespace KxTest;

// Each case makes its own Pz4Bed and calls the window's slots directly, in the order a session
// would. It then reads the outcome from the widgets, the signal spies, the message boxes that
// BoxCollector gathers and the counters of the bed's agent.
class TestPz4Calls : public QObject
{
    Q_OBJECT

private slots:
    // A name of its own: suites running side by side share one Secret Service.
    void initTestCase() { QCOMPARE(settingsOpenApplication(QStringLiteral("PanoptixTestPz4Calls")), KX::S_OK); }
    // Options outlive a test bed: without this reset the letter "r" that some cases set would
    // schedule redials in the cases after them.
    void init() { Options::Reset(); }

    void failureCodes_data();
    void failureCodes();
    void failureInOfflineMode();
    void connectedAndDisconnected();
    void redials_data();
    void redials();
    void dataLostUnderFarEndVoiceCall();
    void resetSessionRoles();
    void logoutLeavesTheMeeting();
};

void TestPz4Calls::failureCodes_data()
{
    // An icon of -1 stands for a failure that shows no box and sends no signal. The shown text is
    // only the beginning of what the box must say.
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("offline");

    QTest::newRow("700 offers offline mode") << 700 << QString() << int(QMessageBox::Information) << "E2010900: "
                                             << true;
    QTest::newRow("804 is information") << 804 << QString() << int(QMessageBox::Information) << "E0010805: " << false;
    QTest::newRow("805 is information") << 805 << QString() << int(QMessageBox::Information) << "E0010806: " << false;
    // With a text from the far side the box shows that text; without one it falls back to a
    // message with a code, as the next row checks.
    QTest::newRow("900 says its text") << 900 << "The host ended the meeting." << int(QMessageBox::Critical)
                                       << "The host ended the meeting." << false;
    QTest::newRow("900 without text") << 900 << QString() << int(QMessageBox::Critical) << "E3010800: " << false;
    // A text comes along here too, but the box has to start with the code instead.
    QTest::newRow("701 is an error") << 701 << "ignored" << int(QMessageBox::Critical) << "E1010901: " << false;
    QTest::newRow("901 is silent") << 901 << QString() << -1 << QString() << false;
}

void TestPz4Calls::failureCodes()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QFETCH(int, icon);
    QFETCH(QString, shown);
    QFETCH(bool, offline);

    Pz4Bed bed;
    QSignalSpy failed(bed.window, &pz4::SignalConnectFail);
    // "Stay Offline" (its OK button) for the question of code 700, which waits without blocking.
    BoxCollector boxes(QMessageBox::Ignore);
    // Locked by hand first, so that the checks below prove the failure unlocks the dial controls,
    // not that they were free all along.
    bed.ui().btnDial->setEnabled(false);
    bed.ui().editNumber->setReadOnly(true);
    bed.window->SlotPXConnectionFailed(EPz4Result(code), text);

    QTRY_COMPARE(boxes.texts.size(), icon < 0 ? 0 : 1);
    QCOMPARE(failed.count(), icon < 0 ? 0 : 1);
    // Guards the calls of first(), which need a list that is not empty; the silent code leaves
    // both lists empty.
    if (icon >= 0) {
        QVERIFY2(boxes.texts.first().startsWith(shown), qPrintable(boxes.texts.first()));
        QCOMPARE(boxes.icons.value(0), icon);
        // The signal's second argument starts with the same text as the box, so listeners learn
        // the reason the user sees.
        QVERIFY(failed.first().at(1).toString().startsWith(shown));
    }
    // Waited for, because the window goes offline only once the box has been answered.
    QTRY_COMPARE(bed.window->IsOfflineMode(), offline);
    QVERIFY(bed.ui().btnDial->isEnabled());
    QVERIFY(!bed.ui().editNumber->isReadOnly());
    // The voice part ends once, not once per step that mentions it.
    QTRY_COMPARE(bed.agent->hangUps, 1);
    // The wait above ends as soon as the count reaches one. This pause gives a second hang-up,
    // still queued, the time to arrive and be noticed.
    QTest::qWait(20);
    QCOMPARE(bed.agent->hangUps, 1);
}

void TestPz4Calls::failureInOfflineMode()
{
    Pz4Bed bed;
    BoxCollector boxes(QMessageBox::Ignore);
    // The answer "Stay Offline" to this first failure puts the window in offline mode, the state
    // the second failure is meant to meet.
    bed.window->SlotPXConnectionFailed(Pz4ResultServerUnreachable, QString());
    QTRY_VERIFY(bed.window->IsOfflineMode());
    QSignalSpy failed(bed.window, &pz4::SignalConnectFail);
    bed.window->SlotPXConnectionFailed(EPz4Result(811), QString());
    // The one box belongs to the first failure. The second adds none, and the spy, made between
    // the two, sees no signal.
    QTRY_COMPARE(boxes.texts.size(), 1);
    QCOMPARE(failed.count(), 0);
    QVERIFY(bed.ui().btnDial->isEnabled());
}

void TestPz4Calls::connectedAndDisconnected()
{
    Pz4Bed bed;
    BoxCollector boxes;
    // A host's account: the voice entries of a guest's Tools menu stay hidden.
    CAccountInfo host;
    host.validated = true;
    host.isHost = true;
    bed.window->SlotXpsAccountInfo(host);
    bed.window->show();
    bed.ui().dockPhone->show();
    // Set before the call comes up, because the status text is made from the title at that moment.
    bed.store->SetSessionTitle(QStringLiteral("Weekly planning"));
    QSignalSpy connected(bed.window, &pz4::SignalConnectedCall);

    bed.window->SlotConnectedCall(true);
    QCOMPARE(connected.count(), 1);
    QVERIFY(bed.window->IsConnectedCall());
    QCOMPARE(bed.window->StatusText(), QStringLiteral("Meeting: Weekly planning"));
    QVERIFY(bed.ui().actionLeave_Meeting->isVisible());
    QVERIFY(!bed.ui().actionAudioWizard->isEnabled());
    QVERIFY(bed.ui().editNumber->isReadOnly());
    QVERIFY(!bed.ui().btnDial->isEnabled());
    // At least one tick must have been counted, which shows that the clock runs and was not merely
    // reset.
    QTRY_VERIFY(bed.window->CallDurationMs() >= pz4::kClockTickMs);

    // A repeated report changes nothing: one signal, the clock keeps counting.
    const int counted = bed.window->CallDurationMs();
    bed.window->SlotConnectedCall(true);
    QCOMPARE(connected.count(), 1);
    QVERIFY(bed.window->CallDurationMs() >= counted);

    // Saves a picture of the window during the call, only when the variable names a folder; a
    // plain run skips it.
    if (qEnvironmentVariableIsSet("KX_SCREENSHOT_DIR")) {
        bed.window->resize(900, 600);
        QTest::qWait(50);
        bed.window->grab().save(qEnvironmentVariable("KX_SCREENSHOT_DIR") + QStringLiteral("/pz4-in-call.png"));
    }

    bed.window->SlotConnectedCall(false);
    // One signal for the start and one for the end; the repeated report in between added none.
    QCOMPARE(connected.count(), 2);
    QCOMPARE(bed.window->StatusText(), pz4::tr("Ready"));
    QVERIFY(!bed.ui().actionLeave_Meeting->isVisible());
    QVERIFY(bed.ui().actionAudioWizard->isEnabled());
    QVERIFY(!bed.ui().editNumber->isReadOnly());
    QVERIFY(bed.ui().btnDial->isEnabled());
    // The phone dock was open before the call, so the end of the call must not close it.
    QVERIFY(!bed.ui().dockPhone->isHidden());
    QTRY_VERIFY(bed.agent->sounds.contains(QStringLiteral(":/Sounds/Resources/hangup.raw")));
    // -1 means that no redial is scheduled: without the option letter or automatic support a call
    // that ends stays ended.
    QCOMPARE(bed.window->PendingRedialMs(), -1);
    QCOMPARE(boxes.texts, QStringList());
}

void TestPz4Calls::redials_data()
{
    // In the plain row the delay is -1, so every check of a pending redial there proves that none
    // ever appears.
    QTest::addColumn<QString>("letters");
    QTest::addColumn<bool>("autoSupport");
    QTest::addColumn<int>("redialMs");
    QTest::newRow("plain") << QString() << false << -1;
    QTest::newRow("reconnect letter") << "r" << false << int(pz4::kRedialReconnectMs);
    QTest::newRow("automatic remote support") << QString() << true << int(pz4::kRedialAutoSupportMs);
}

void TestPz4Calls::redials()
{
    QFETCH(QString, letters);
    QFETCH(bool, autoSupport);
    QFETCH(int, redialMs);

    Pz4Bed bed;
    BoxCollector boxes;
    Options::SetOptions(letters, Options::Source::CommandLine);
    bed.window->SlotConnectedCall(true);
    if (autoSupport) {
        bed.ui().actionAuto_Support_Mode->setChecked(true);
        // The answer has to be arranged before the slot runs, since the slot asks for the PIN and
        // uses the reply before it returns.
        answerInput(QStringLiteral("2468"));
        bed.window->SlotActionAuto_Support_Mode();
        QVERIFY(bed.ui().actionAuto_Support_Mode->isChecked());
    }
    bed.window->SlotConnectedCall(false);
    QCOMPARE(bed.window->PendingRedialMs(), redialMs);

    // A new call, or the user's own hang-up, leaves no redial to take the window elsewhere.
    bed.window->SlotConnectedCall(true);
    QCOMPARE(bed.window->PendingRedialMs(), -1);
    bed.window->SlotConnectedCall(false);
    QCOMPARE(bed.window->PendingRedialMs(), redialMs);
    // The call is already down at this point, so what the user's hang-up cancels is the waiting
    // redial itself.
    bed.window->SlotActionDisconnect();
    QCOMPARE(bed.window->PendingRedialMs(), -1);
    bed.window->SlotConnectedCall(true);
    bed.window->SlotConnectedCall(false);
    QCOMPARE(bed.window->PendingRedialMs(), redialMs);
    // Dialling from outside cancels the redial as well, even though the call was dropped again
    // just before.
    bed.window->Dial(QStringLiteral("c=version"), false, true, false, pz4::DialSource::Outside);
    QCOMPARE(bed.window->PendingRedialMs(), -1);
    QCOMPARE(boxes.texts, QStringList());
}

void TestPz4Calls::dataLostUnderFarEndVoiceCall()
{
    Pz4Bed bed;
    BoxCollector boxes;
    // The far end called this phone, and the user answered.
    bed.phone->SlotVoipInRinging(3, true, QStringLiteral("Bob"), QStringLiteral("sip:bob@example.com"),
                                 QStringLiteral("Ann"), QStringLiteral("sip:ann@example.com"));
    bed.phone->SlotVoipConnected(3, false, false);
    bed.agent->callActive = true;
    QVERIFY(bed.phone->IsIncomingCall());
    QSignalSpy callState(bed.window, &pz4::SignalWhiteboardCallState);
    // Only the data part ends here. The whiteboard is told once, while the voice call goes on.
    bed.window->SlotPXDisconnected();
    QCOMPARE(callState.count(), 1);
    bed.window->SlotPXConnectionFailed(EPz4Result(811), QString());
    QTRY_COMPARE(boxes.texts.size(), 1);
    // A hang-up could still be queued, so the zero below counts only after a short wait. In the
    // other failure cases the count is one; here the user answered a call from the far end, and
    // losing the data must not cut it off.
    QTest::qWait(20);
    QCOMPARE(bed.agent->hangUps, 0);
}

void TestPz4Calls::resetSessionRoles()
{
    Pz4Bed bed;
    BoxCollector boxes;
    bed.window->SetRemoteControllerCall(callId("peer"));
    bed.window->ResetSessionRoles();
    // The second reset finds nothing left to clear and has to be harmless, because a session may
    // end by more than one path.
    bed.window->ResetSessionRoles();
    // No controller is left to ask for consent: a grant to the local user opens no question.
    bed.ui().dockParticipants->AddLocalParticipant(callId("own"), callId("ownclient"), QStringLiteral("Ann"));
    bed.window->SlotPXPresentationGranted(callId("own"), true);
    QCOMPARE(boxes.texts, QStringList());
}

void TestPz4Calls::logoutLeavesTheMeeting()
{
    Pz4Bed bed;
    BoxCollector boxes;
    // The letter makes the dropped call schedule a redial, which gives the logout something to
    // cancel.
    Options::SetOptions(QStringLiteral("r"), Options::Source::CommandLine);
    bed.window->show();
    bed.window->SlotConnectedCall(true);
    bed.window->SlotConnectedCall(false);
    // Without this check the -1 below could pass simply because no redial was ever waiting.
    QVERIFY(bed.window->PendingRedialMs() > 0);
    bed.window->SlotActionLogout();
    QCOMPARE(bed.window->PendingRedialMs(), -1);
    QVERIFY(!bed.window->isVisible());
    QTRY_COMPARE(bed.agent->hangUps, 1);
    QCOMPARE(boxes.texts, QStringList());
}

KX_TEST_MAIN_ISOLATED(TestPz4Calls)
#include "tst_pz4calls.moc"
