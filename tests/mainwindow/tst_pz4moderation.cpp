// Muting and hands, locking, leaving or ending the meeting, and quitting, against the stand-in of
// the service's command API: the server commands that go out, the phone's microphone, the peer
// texts, the questions asked and the order of the steps of quitting.
#include "tests/mainwindow/pz4bed.h"

#include "panels/cparticipant.h"
#include "panels/participantlistdockwidget.h"
#include "prefs/options.h"

#include "tests/server/xpstestbed.h"
#include "tests/support/isolatedhome.h"

#include <QAction>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSignalSpy>

using namespace KxTest;

namespace {

// The access code enter() joins with. It comes back as the "session" parameter of the mute
// command, so both sides of that check use this one constant.
const QString kCode = QStringLiteral("123456789");
// Given to the local participant in enter(). The mute command has to carry it as its "guid"
// parameter, which is how muteDecisions() tells that the right phone channel was muted.
const QString kChannel = QStringLiteral("SIP/0101");
const QString kToEveryone = QStringLiteral("{00000000-0000-0000-0000-000000000000}");

// What varies between the meetings of these tests. The defaults describe a plain guest with both a
// voice and a data call, so a row only sets the fields in which it differs.
struct Session
{
    bool moderator = false;
    bool host = false;
    bool unmuteSelf = false;
    bool voice = true;
    // Unlike the other fields this one has no counterpart in the session record: enter() joins
    // with data first and then reports the data channel as gone.
    bool data = true;
};

} // namespace

// Lets a Session travel through QTest's data table, which stores each column as a QVariant. The
// macro specialises a Qt template and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Session)

class TestPz4Moderation : public QObject
{
    Q_OBJECT

private:
    // One object for the whole run: initTestCase() and every XpsTestBed are given the same one, so
    // it is a member and outlives the beds, which are locals of the tests.
    TestCa m_ca;
    const QString own = callId("own");

    // Brings the window into a meeting as the local participant and leaves a blank recording
    // behind. Each test calls it after the window exists and before it creates its own
    // BoxCollector, so that only boxes of the step under test are counted.
    void enter(Pz4Bed& bed, const Session& s)
    {
        // What the session client's call set-up may say on this engine is not under test here.
        BoxCollector setUpNotices;
        CActiveSession record;
        // Requested and actual code are the same, as the tests are not about a meeting that
        // answers with another code.
        record.requestedAccessCode = record.accessCode = kCode;
        record.dataServerDns = QStringLiteral("127.0.0.1");
        record.isModerator = s.moderator;
        record.isHost = s.host;
        record.guestUnmuteSelf = s.unmuteSelf;
        record.voip = s.voice;
        // A meeting the service looked up: its texts all come through the meeting's data server.
        record.sessionGuid = QStringLiteral("{5e551011-0000-4000-8000-000000000001}");
        QVERIFY(bed.JoinDataCall(record, own));
        // The join above always sets up data, so a voice-only session is made by marking the data
        // channel as not connected afterwards.
        if (!s.data)
            bed.store->SetConnected(own, QString(), PanoptixClient::kDataChannel, false, true, false);
        bed.agent->callActive = s.voice;
        CParticipant* me = bed.ui().dockParticipants->LocalParticipant();
        QVERIFY(me);
        me->channel = kChannel;
        // The join itself puts lines on the wire. They are dropped here so that later comparisons
        // see only what the tested action sent.
        bed.engine->wire.clear();
        // Set-up boxes are written to the test's output and do not fail it, which helps when a
        // later check fails for want of a proper join.
        if (!setUpNotices.texts.isEmpty())
            qWarning() << "set-up notices:" << setUpNotices.texts;
    }

    // A window whose service is the stand-in; what the start-up says is not under test here.
    static std::unique_ptr<Pz4Bed> start(XpsTestBed& stand)
    {
        settingsSetValue(QStringLiteral("custom_webserver_url"), XpsTestBed::Url(true, stand.web.Port()).toString());
        stand.api.SetVariable(QStringLiteral("TEST_HOST"), QStringLiteral("127.0.0.1"));
        stand.api.SetVariable(QStringLiteral("TEST_PORT"), QString::number(connectivityTestPort()));
        // Lives until the new bed has been built, so it catches the boxes of the constructor; it
        // is gone before the caller's own collector starts.
        BoxCollector startNotices;
        return std::make_unique<Pz4Bed>();
    }

    // The values of the "b" parameter of every request of `command` the stand-in received.
    static QStringList sent(const XpsTestBed& server, const QString& command, const QString& parameter = "b")
    {
        QStringList values;
        // Values keep the order of arrival and repeats are kept too. Comparing with a one-element
        // list therefore also proves that the command went out only once, and asking for the
        // parameter "command" gives a plain count.
        for (const RecordedRequest& request : server.Commands()) {
            if (StandInControlApi::Command(request) == command)
                values << StandInControlApi::Value(request, parameter);
        }
        return values;
    }

private slots:
    void initTestCase()
    {
        XpsTestBed::InitOnce(m_ca, QStringLiteral("PanoptixTestPz4Moderation"));
        // A static switch, so setting it once covers the engines of all beds created later.
        // Without it the expected GrantMedia, RequestMedia and SendCommand lines could not be
        // compared.
        WireEngine::recordModeration = true;
    }
    // QTest runs this before each data row as well as before each test, so options changed by one
    // row do not reach the next.
    void init() { Options::Reset(); }

    void muteDecisions_data();
    void muteDecisions();
    void muteAllFromAModerator();
    void claimedRolesCountForNothing();
    void lock_data();
    void lock();
    void leaveQuestions_data();
    void leaveQuestions();
    void exitOrder_data();
    void exitOrder();
};

// Each row gives a role, the call that is made and the state of the hand, then the outcome in four
// places: server command, microphone, wire and return value. The wire lists are compared in order,
// so a row also fixes the sequence of the steps.
void TestPz4Moderation::muteDecisions_data()
{
    QTest::addColumn<Session>("session");
    QTest::addColumn<bool>("direct");
    QTest::addColumn<bool>("mute");
    QTest::addColumn<QString>("hand"); // "", "raised", "accepted"
    QTest::addColumn<QString>("server"); // the "mute" command's b; empty: none sent
    QTest::addColumn<bool>("micMuted");
    QTest::addColumn<QStringList>("wire");
    QTest::addColumn<int>("result");

    // The wire shows the id in upper case, whereas the member of the same name, used for joining,
    // keeps the case callId() gives it. This local hides that member.
    const QString own = callId("own").toUpper();
    const QString done = QStringLiteral("SendCommand %1 c:hand:done").arg(kToEveryone);
    // The final 0 takes the request back; the last row expects the same request with 1, which
    // raises the hand.
    const QString withdraw = QStringLiteral("RequestMedia 444e4148 0");
    // The result column holds an int, so the status is converted once here instead of in every
    // row.
    const int ok = KX::S_OK;

    Session voiceOnly;
    voiceOnly.data = false;
    Session noVoiceCall;
    noVoiceCall.voice = false;
    Session selfUnmute;
    selfUnmute.unmuteSelf = true;
    Session moderator;
    moderator.moderator = true;
    const Session guest;

    // Asked to unmute, the window still reports success, but the microphone stays muted and
    // neither the server nor the peers hear of it.
    QTest::newRow("no voice call: the phone is muted, even to unmute") << noVoiceCall << false << false << "" << ""
                                                                        << true << QStringList() << ok;
    // The server still gets its "1" because that command does not need the data call; the wire
    // stays empty because peer texts do.
    QTest::newRow("a: no data call") << voiceOnly << false << true << "" << "1" << true << QStringList() << ok;
    // The grant is taken back first, then the request is withdrawn, and only then are the others
    // told that the hand is done.
    QTest::newRow("b: direct mute revokes an accepted hand")
        << guest << true << true << "accepted" << "1" << true
        << QStringList{QStringLiteral("GrantMedia %1 444e4148 0").arg(own), withdraw, done} << ok;
    QTest::newRow("c: may unmute himself, raised hand withdrawn")
        << selfUnmute << false << false << "raised" << "0" << false << QStringList{withdraw, done} << ok;
    // No hand is needed and none is touched, so only the server's "0" goes out.
    QTest::newRow("d: a moderator unmutes at once") << moderator << false << false << "" << "0" << false << QStringList()
                                                    << ok;
    QTest::newRow("e: a participant mutes, his hand goes down")
        << guest << false << true << "raised" << "1" << true << QStringList{withdraw, done} << ok;
    // The accepted hand is what allows the unmuting, and it stays accepted: nothing about it
    // appears on the wire.
    QTest::newRow("f: accepted hand unmutes") << guest << false << false << "accepted" << "0" << false << QStringList()
                                              << ok;
    // Asking again while waiting takes the hand down. The call fails, the microphone stays muted
    // and no command reaches the server.
    QTest::newRow("f: raised, not accepted: the hand is withdrawn")
        << guest << false << false << "raised" << "" << true << QStringList{withdraw, done} << int(KX::E_FAIL);
    // Success here means that the request was made, not that the phone is open: the microphone
    // stays muted and the server is not asked.
    QTest::newRow("f: no hand: it is raised instead of unmuting")
        << guest << false << false << "" << "" << true << QStringList{"RequestMedia 444e4148 1"} << ok;
}

void TestPz4Moderation::muteDecisions()
{
    QFETCH(Session, session);
    QFETCH(bool, direct);
    QFETCH(bool, mute);
    QFETCH(QString, hand);
    QFETCH(QString, server);
    QFETCH(bool, micMuted);
    QFETCH(QStringList, wire);
    QFETCH(int, result);

    // Declared before the window so that it is destroyed after it; the window may still use the
    // service while closing.
    XpsTestBed stand(m_ca);
    std::unique_ptr<Pz4Bed> made = start(stand);
    Pz4Bed& bed = *made;
    enter(bed, session);
    CParticipant* me = bed.ui().dockParticipants->LocalParticipant();
    // Both hand states are set on every run, so an empty hand column clears both. This comes
    // before the wire is cleared, because changing a state sends texts of its own.
    bed.ui().dockParticipants->UpdateParticipantState(me, EParticipantState::handRaised, hand == QLatin1String("raised"));
    bed.ui().dockParticipants->UpdateParticipantState(me, EParticipantState::handAccepted,
                                                      hand == QLatin1String("accepted"));
    // Starts from the opposite of what is asked. For mute = true the phone is open beforehand, so
    // a muted microphone afterwards can only come from the call; in the refused unmute rows it has
    // to stay as set here.
    bed.phone->SetMicMute(!mute);
    bed.engine->wire.clear();

    QCOMPARE(bed.window->MuteParticipant(me, mute, direct), result);
    QCOMPARE(bed.phone->IsMicMuted(), micMuted);
    // The participant states each change sends ("s:") are the participant list's, not checked here.
    QStringList moderation;
    for (const QString& line : qAsConst(bed.engine->wire)) {
        if (!line.contains(QLatin1String(" s:")))
            moderation << line;
    }
    QVERIFY2(moderation == wire, qPrintable(moderation.join(QLatin1Char('\n'))));
    // That nothing was sent can only be shown by waiting a while; checking at once would pass even
    // if a command were still on its way.
    if (server.isEmpty()) {
        QTest::qWait(XpsTestBed::kSilenceMs);
        QCOMPARE(sent(stand, QStringLiteral("mute")), QStringList());
    } else {
        // The request travels over a real connection, so it is polled for. Once it has arrived,
        // its other parameters can be compared directly.
        QTRY_COMPARE_WITH_TIMEOUT(sent(stand, QStringLiteral("mute")), QStringList{server}, XpsTestBed::kWaitMs);
        QCOMPARE(sent(stand, QStringLiteral("mute"), QStringLiteral("guid")), QStringList{kChannel});
        QCOMPARE(sent(stand, QStringLiteral("mute"), QStringLiteral("session")), QStringList{kCode});
    }
}

// Checks both directions of the command for everybody, then takes the role away and expects the
// same call to be refused.
void TestPz4Moderation::muteAllFromAModerator()
{
    XpsTestBed stand(m_ca);
    std::unique_ptr<Pz4Bed> made = start(stand);
    Pz4Bed& bed = *made;
    Session session;
    session.moderator = true;
    enter(bed, session);
    bed.window->SlotActionMuteAll();
    // Waiting for the first request before the second action fixes the order in which they arrive;
    // the lists compared below rely on it.
    QTRY_COMPARE_WITH_TIMEOUT(sent(stand, QStringLiteral("muteAll")).size(), 1, XpsTestBed::kWaitMs);
    bed.window->SlotActionUnMuteAll();
    QTRY_COMPARE_WITH_TIMEOUT(sent(stand, QStringLiteral("muteAll")).size(), 2, XpsTestBed::kWaitMs);
    QCOMPARE(sent(stand, QStringLiteral("muteAll")), (QStringList{"1", "0"}));
    // Muting everybody spares the moderators; unmuting includes them.
    QCOMPARE(sent(stand, QStringLiteral("muteAll"), QStringLiteral("moderators")), (QStringList{"0", "1"}));

    // A participant has no such right.
    bed.client()->ApplyModeratorFromModerator(false);
    bed.window->SlotUpdateActionsWidget(false);
    QCOMPARE(bed.window->MuteAll(true, false), int(KX::E_FAIL));
}

// A participant's status text says what it does, never what it may: one that claims moderator and
// host in it is neither, here or in the list, and its notices, orders and debug commands go
// unheard.
void TestPz4Moderation::claimedRolesCountForNothing()
{
    XpsTestBed stand(m_ca);
    std::unique_ptr<Pz4Bed> made = start(stand);
    Pz4Bed& bed = *made;
    // The local side is a plain guest too, so a role appearing on either side could only come from
    // the claimant's texts.
    enter(bed, Session{});
    const QString mal = callId("mal");
    CParticipant* claimant = bed.AddParticipant(mal, QStringLiteral("Mal"));
    QVERIFY(claimant);

    BoxCollector boxes;
    bed.window->SlotPXClientCommandReceived(mal, QStringLiteral("s:1100101000000000"), false);
    // Shows that the status text was read and applied. Without this, the missing roles in the next
    // check could just mean that the text was ignored altogether.
    QVERIFY(claimant->onVoice);
    QVERIFY(!claimant->moderator && !claimant->host);
    bed.window->SlotPXClientCommandReceived(mal, QStringLiteral("zap"), false);
    bed.window->SlotPXClientCommandReceived(mal, QStringLiteral("c:mute:1"), false);
    bed.window->SlotPXClientCommandReceived(mal, QStringLiteral("c:moderator:true"), false);
    bed.window->SlotPXChatReceived(mal, QStringLiteral("##dbg version"), true);
    // The silence is checked from every side: no box from the notice, no muting from the order, no
    // role gained here, and no chat line in reply to the debug command.
    QCOMPARE(boxes.texts, QStringList());
    QVERIFY(!bed.phone->IsMicMuted());
    QVERIFY(!bed.client()->Moderator());
    QVERIFY2(bed.engine->wire.filter(QStringLiteral("SendChat")).isEmpty(), qPrintable(bed.engine->wire.join('\n')));
}

// The button names the next action, not the state, so "Un&lock Meeting" as the expected text means
// that the meeting is locked at the end.
void TestPz4Moderation::lock_data()
{
    QTest::addColumn<QString>("command"); // "lock" or "unlock"
    QTest::addColumn<bool>("serverAgrees");
    QTest::addColumn<QString>("buttonText");
    QTest::addColumn<QStringList>("notices");
    QTest::newRow("locked") << "lock" << true << "Un&lock Meeting" << QStringList();
    QTest::newRow("refused: the failure and the real state show")
        << "lock" << false << "&Lock Meeting" << QStringList{"The meeting could not be locked."};
    QTest::newRow("unlocked") << "unlock" << true << "&Lock Meeting" << QStringList();
    QTest::newRow("unlock refused: still locked, and said so")
        << "unlock" << false << "Un&lock Meeting" << QStringList{"The meeting could not be unlocked."};
}

void TestPz4Moderation::lock()
{
    QFETCH(QString, command);
    QFETCH(bool, serverAgrees);
    QFETCH(QString, buttonText);
    QFETCH(QStringList, notices);

    XpsTestBed stand(m_ca);
    if (!serverAgrees) {
        StandInControlApi::Behaviour refusal;
        refusal.failStatus = 500;
        stand.api.Set(command, refusal);
    }
    std::unique_ptr<Pz4Bed> made = start(stand);
    Pz4Bed& bed = *made;
    Session session;
    session.host = true;
    enter(bed, session);
    const bool unlocking = command == QLatin1String("unlock");
    if (unlocking) {
        // The session reports the meeting locked.
        bed.client()->QEventServerCommandReceived(QStringLiteral("lock"), false);
        QTRY_VERIFY(bed.client()->Locked());
    }
    // Refreshes the actions after the role and lock state are known, so that the button exists
    // with the right text before it is read.
    bed.window->SlotUpdateActionsWidget(true);
    KxPushButton* button = bed.window->GetActionButton(pz4::LockButton);
    QVERIFY(button);
    if (unlocking)
        QTRY_COMPARE(button->text(), QStringLiteral("Un&lock Meeting"));

    // Answers Yes to whatever is asked and records it. It is created only now so that its first
    // text is the lock question.
    BoxCollector boxes(QMessageBox::Yes);
    bed.window->SlotActionLock();
    // Compared without waiting: the button changes before the slot returns, ahead of the server's
    // answer.
    QCOMPARE(button->text(), QStringLiteral("Updating..."));
    QTRY_COMPARE_WITH_TIMEOUT(sent(stand, command, QStringLiteral("command")).size(), 1, XpsTestBed::kWaitMs);
    // After a refusal there is no session report to imitate; the button then has to find its way
    // back to the old text without one.
    if (serverAgrees) {
        // The server's word is followed by the session's own report of the change.
        QTRY_VERIFY_WITH_TIMEOUT(button->text() != QLatin1String("Updating..."), XpsTestBed::kWaitMs);
        bed.client()->QEventServerCommandReceived(command, false);
    }
    QTRY_COMPARE_WITH_TIMEOUT(button->text(), buttonText, XpsTestBed::kWaitMs);
    // Locking asks first; unlocking does not.
    const QStringList questions = unlocking ? QStringList() : boxes.texts.mid(0, 1);
    // Skips the question and compares the rest. A refused lock collects two texts, the question
    // and the failure, so one is skipped and one is left; a refused unlock collects only the
    // failure and skips none.
    QTRY_VERIFY2(boxes.texts.mid(questions.size()) == notices, qPrintable(boxes.texts.join(QLatin1Char('|'))));
    if (!unlocking)
        QVERIFY(questions.value(0).startsWith(QLatin1String("Are you sure you want to lock this session?")));
    // Checks that the opposite command never went out. In the unlock rows the lock was only
    // reported to the client, not ordered, so the count is zero there too.
    QCOMPARE(sent(stand, unlocking ? QStringLiteral("lock") : QStringLiteral("unlock"), QStringLiteral("command")),
             QStringList());
}

// The same answer is given to each question of a row, which is why the declining host sees both:
// the first No leads on to the second question.
void TestPz4Moderation::leaveQuestions_data()
{
    QTest::addColumn<bool>("host");
    QTest::addColumn<bool>("everyone");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("hungUp");

    const QString end = QStringLiteral("End meeting and disconnect everyone from room?");
    const QString exit = QStringLiteral("Exit current meeting?");
    const int yes = QMessageBox::Yes;
    const int no = QMessageBox::No;
    // Agreeing to end the meeting settles it: the second question is not asked, yet the host's own
    // call is hung up as well.
    QTest::newRow("host ends it for everyone") << true << true << yes << QStringList{end} << true << true;
    QTest::newRow("host declines both") << true << true << no << QStringList{end, exit} << false << false;
    QTest::newRow("host, only leaving") << true << false << yes << QStringList{exit} << false << true;
    // Asking to end it for everyone has no effect without the host role: only the plain question
    // comes and no closeSession is sent.
    QTest::newRow("participant leaves") << false << true << yes << QStringList{exit} << false << true;
}

void TestPz4Moderation::leaveQuestions()
{
    QFETCH(bool, host);
    QFETCH(bool, everyone);
    QFETCH(int, answer);
    QFETCH(QStringList, questions);
    QFETCH(bool, closed);
    QFETCH(bool, hungUp);

    XpsTestBed stand(m_ca);
    std::unique_ptr<Pz4Bed> made = start(stand);
    Pz4Bed& bed = *made;
    Session session;
    session.host = host;
    enter(bed, session);
    QSignalSpy hangUps(bed.window, &pz4::SignalPXHangUp);
    BoxCollector boxes{QMessageBox::StandardButton(answer)};
    bed.window->SlotActionDisconnectAll(everyone);
    // Compared right after the slot returns, since the questions are asked and answered within it.
    QCOMPARE(boxes.texts, questions);
    QCOMPARE(hangUps.count(), hungUp ? 1 : 0);
    if (closed) {
        QTRY_COMPARE_WITH_TIMEOUT(sent(stand, QStringLiteral("closeSession"), QStringLiteral("command")).size(), 1,
                                  XpsTestBed::kWaitMs);
    } else {
        // Waits out the time in which a stray closeSession could still arrive before counting
        // none.
        QTest::qWait(XpsTestBed::kSilenceMs);
        QCOMPARE(sent(stand, QStringLiteral("closeSession"), QStringLiteral("command")).size(), 0);
    }
}

void TestPz4Moderation::exitOrder_data()
{
    QTest::addColumn<bool>("inCall");
    QTest::addColumn<bool>("fakeClock"); // the pause before quitting on the test's clock
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<QStringList>("steps");
    // The fixed sequence of quitting. "quit" itself is left out, as it comes only after the pause
    // and is checked separately.
    const QStringList quitting{"presence off", "hang-up", "engine released", "tray off"};
    QTest::newRow("no connection: nothing asked") << false << false << QStringList() << quitting;
    // Leaving the call comes first, once the user agreed.
    QTest::newRow("in a data call") << true << true << QStringList{"Disconnect from Call and Close Application?"}
                                    << QStringList{"hang-up"} + quitting;
}

// Records every step in one list, so the comparison covers the order across signals and not just
// that each was sent.
void TestPz4Moderation::exitOrder()
{
    QFETCH(bool, inCall);
    QFETCH(bool, fakeClock);
    QFETCH(QStringList, questions);
    QFETCH(QStringList, steps);

    Pz4Bed bed;
    if (inCall)
        enter(bed, Session());
    QStringList trace;
    QElapsedTimer clock;
    qint64 quitAfterMs = -1;
    // Takes the place of really ending the process, so the test can go on and see when it would
    // have happened.
    pz4::SetExitRoutine([&] {
        trace << QStringLiteral("quit");
        quitAfterMs = clock.elapsed();
    });
    QList<int> pauses;
    std::function<void()> afterPause;
    // The two hooks are static and their lambdas refer to locals of this function. The guard is
    // declared after those locals and so runs before they are destroyed, also when a check returns
    // early.
    const auto restore = qScopeGuard([] {
        pz4::SetQuitTimer(nullptr);
        pz4::SetExitRoutine(nullptr);
    });
    if (fakeClock) {
        // Keeps the callback instead of starting a timer; the test decides when the pause is over
        // by calling it.
        pz4::SetQuitTimer([&](int ms, std::function<void()> quit) {
            pauses << ms;
            afterPause = std::move(quit);
        });
    }
    // Connected after enter(), so signals sent while joining do not show up in the trace.
    connect(bed.window, &pz4::SignalPresenceRunning, this,
            [&](bool running) { trace << QStringLiteral("presence %1").arg(running ? "on" : "off"); });
    connect(bed.window, &pz4::SignalPXHangUp, this, [&] { trace << QStringLiteral("hang-up"); });
    connect(bed.window, &pz4::SignalTrayRelease, this, [&] {
        // Not a signal but a look at the engine at the moment the tray is released: the engine has
        // to be gone by then.
        trace << QStringLiteral("engine %1").arg(bed.client()->Engine() ? "kept" : "released");
        trace << QStringLiteral("tray off");
    });
    BoxCollector boxes(QMessageBox::Yes);
    // Shown first, as otherwise the check that quitting hides the window would pass without
    // quitting doing anything.
    bed.window->show();
    // Started just before the exit, so the time taken at the quit includes the whole pause.
    clock.start();
    // No whiteboard window in this bed: quitting goes on all the same.
    bed.window->SlotActionExit();
    QCOMPARE(boxes.texts, questions);
    QVERIFY(!bed.window->isVisible());
    QCOMPARE(trace, steps);
    if (fakeClock) {
        // Nothing quits until the clock has run the whole pause, however long the test waits.
        QCOMPARE(pauses, QList<int>{pz4::kQuitDelayMs});
        // Twice the real delay: a timer started despite the hook would have fired by now and added
        // "quit" to the trace.
        QTest::qWait(2 * pz4::kQuitDelayMs);
        QCOMPARE(trace, steps);
        QVERIFY(!bed.window->IsQuitting());
        // Ends the pause by hand; the quit has to follow within this call, as the next line does
        // not wait.
        afterPause();
        QCOMPARE(trace, steps + QStringList{"quit"});
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(trace, steps + QStringList{"quit"}, 5000);
        // The quit must not come early. The wait above sets the upper limit, this the lower one.
        QVERIFY(quitAfterMs >= pz4::kQuitDelayMs);
    }
    QVERIFY(bed.window->IsQuitting());
}

// The generated moc file has to be included after the class, because a Q_OBJECT class defined in a
// .cpp file is not compiled with its meta-object otherwise.
KX_TEST_MAIN_ISOLATED(TestPz4Moderation)
#include "tst_pz4moderation.moc"
