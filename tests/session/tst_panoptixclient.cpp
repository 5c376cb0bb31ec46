/*
 * Runs a PanoptixClient against a scripted engine and checks how engine events come out as client
 * signals, store facts and role queries. Scripts are lists of short texts; raise turns a text into
 * a call on the client's event sink, and a recorder attached to both client and store writes one
 * line per signal. The same events can be raised on the GUI thread or on another one, and results
 * are read after the event loop has run, because signals may arrive queued. The engine factory
 * must be installed before a client is constructed. Other cases cover failure codes and their
 * texts, shutdown during a burst of events, a client without an engine, and the presenter driver
 * check.
 */
#include "session/connectionfailure.h"
#include "session/kxstateengine.h"
#include "session/panoptixclient.h"
#include "session/pantrapresenter.h"
#include "tests/session/clientrecorder.h"
#include "tests/session/scriptedengine.h"

#include "core/services/settingsstore.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>

namespace {

// Fixed ids that the scripts call "own" and "peer". This one has lower-case letters on purpose of
// the comparison in callIdTexts, which expects capitals.
const QUuid kOwn(QStringLiteral("{6f1c2d3e-0000-4000-8000-00000000a001}"));
const QUuid kPeer(QStringLiteral("{6f1c2d3e-0000-4000-8000-00000000b002}"));

QUuid idOf(const QString& name)
{
    // A name other than the two gives the null id.
    return name == QLatin1String("own") ? kOwn : name == QLatin1String("peer") ? kPeer : QUuid();
}

// One engine event from its script form, e.g. "Connected own 1" or "ConnectionFailed 105".
void raise(IPanoptixEvents* sink, const QString& event)
{
    // Words are split at single blanks. A chat text starts at the fourth word and is joined again,
    // so "Chat peer 0 hello there" carries "hello there"; a participant's name is a single word.
    // Media types are read as hexadecimal.
    const QStringList w = event.split(QLatin1Char(' '));
    // A word that matches no branch fails the test, so a misspelt event cannot pass unnoticed.
    const QString& e = w.at(0);
    // value() returns an empty text past the end of the list, so a word left out reads as false
    // here and as 0 in num.
    const auto flag = [&w](int i) { return w.value(i) == QLatin1String("1"); };
    const auto num = [&w](int i) { return w.value(i).toLongLong(); };
    if (e == "Resolving")
        sink->Resolving();
    else if (e == "Connecting")
        sink->Connecting();
    else if (e == "Connected")
        sink->Connected(idOf(w.value(1)), flag(2));
    else if (e == "Disconnected")
        sink->Disconnected();
    else if (e == "ConnectionFailed")
        sink->ConnectionFailed(std::int32_t(num(1)));
    else if (e == "ParticipantEnter")
        sink->ParticipantEnter(idOf(w.value(1)), QUuid::createUuid(), std::int32_t(num(2)), w.value(3));
    else if (e == "ParticipantLeave")
        sink->ParticipantLeave(idOf(w.value(1)));
    else if (e == "PresentationRequested")
        sink->PresentationRequested(idOf(w.value(1)), flag(2));
    else if (e == "PresentationGranted")
        sink->PresentationGranted(idOf(w.value(1)), flag(2));
    else if (e == "ControlGranted")
        sink->ControlGranted(idOf(w.value(1)), flag(2));
    else if (e == "MediaGranted")
        sink->MediaGranted(idOf(w.value(1)), std::uint32_t(w.value(2).toUInt(nullptr, 16)), flag(3));
    else if (e == "ServerCommand")
        sink->ServerCommandReceived(w.value(1), flag(2));
    else if (e == "Chat")
        sink->ChatReceived(idOf(w.value(1)), w.mid(3).join(' '), flag(2));
    else if (e == "DisplayChanged")
        sink->DisplayChanged(std::uint32_t(num(1)), std::uint32_t(num(2)), std::uint32_t(num(3)));
    else if (e == "PausePresentation")
        sink->PausePresentation();
    else if (e == "EndOfPresentation")
        sink->EndOfPresentation();
    else if (e == "MyStatusPresenter")
        sink->MyStatusPresenter(flag(1), flag(2), flag(3));
    else if (e == "DriverNotFound")
        sink->DriverNotFound(w.value(1));
    else if (e == "UsingDriver")
        sink->UsingDriver(flag(1));
    else if (e == "ChatReset")
        sink->ChatReset();
    else
        QFAIL(qPrintable("unknown event " + e));
}

} // namespace

// Each case starts with a started store, a presenter check and a client whose factory has handed
// out a ScriptedEngine. Cases raise events through m_engine and read the recorder, the client or
// the store.
class TestPanoptixClient : public QObject
{
    Q_OBJECT

private slots:
    // Settings are opened once for the whole run under a name of their own; presenterDriverCheck
    // writes to them.
    void initTestCase() { QCOMPARE(settingsOpenApplication(QStringLiteral("PanoptixTestSessionClient")), KX::S_OK); }
    void init();
    void cleanup();

    void bridgeOrder_data();
    void bridgeOrder();
    void rolesFollowGrants();
    void silenceAndLoss();
    void engineFailureMapping_data();
    void engineFailureMapping();
    void failureTexts_data();
    void failureTexts();
    void everyEventOnceInOrderWhenReleasedDuringBurst();
    void withoutEngine();
    void presenterDriverCheck_data();
    void presenterDriverCheck();
    void callIdTexts();

private:
    // Kept apart from init because withoutEngine builds a second client after changing the
    // factory.
    void MakeClient();

    std::unique_ptr<KxStateEngine> m_store;
    // Made before the client and released after it, as its outcome reaches the client through a
    // connection.
    std::unique_ptr<PantraPresenter> m_presenterCheck;
    std::unique_ptr<PanoptixClient> m_client;
    std::unique_ptr<ClientRecorder> m_recorder;
    ScriptedEngine* m_engine = nullptr; // owned by the client through its reference
};

void TestPanoptixClient::init()
{
    m_store = std::make_unique<KxStateEngine>();
    QVERIFY(m_store->StartHub());
    // Neither the presenter check nor the client is handed a store, so the instance is set before
    // both are made.
    KxStateEngine::SetInstance(m_store.get());
    m_presenterCheck = std::make_unique<PantraPresenter>();
    // Runs inside the client's constructor, which is how m_engine is already valid when init ends.
    PanoptixClient::SetEngineFactory([this](QWidget*, IPanoptix** out, IPanoptixEvents* sink) {
        m_engine = new ScriptedEngine;
        *out = m_engine;
        sink->ViewerInitialized(nullptr);
        return KX::S_OK;
    });
    MakeClient();
}

void TestPanoptixClient::MakeClient()
{
    m_client = std::make_unique<PanoptixClient>(nullptr);
    m_recorder = std::make_unique<ClientRecorder>(m_client.get(), m_store->GetEvent());
    // Lets the recorder write "own" and "peer" in place of the ids, so expected lines read like
    // the scripts.
    m_recorder->own = kOwn;
    m_recorder->peer = kPeer;
}

void TestPanoptixClient::cleanup()
{
    m_recorder.reset();
    m_client.reset();
    // The client held the engine's reference, so the pointer must not be used once the client is
    // gone.
    m_engine = nullptr;
    PanoptixClient::SetEngineFactory(nullptr);
    m_presenterCheck.reset();
    m_store.reset();
}

void TestPanoptixClient::bridgeOrder_data()
{
    QTest::addColumn<bool>("fromEngineThread");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringList>("expected");

    // One complete meeting: connecting, a peer who joins and presents, control and media given to
    // this client, a chat message, and the end.
    const QStringList join{"Resolving",
                           "Connecting",
                           "Connected own 1",
                           "ParticipantEnter peer 2 Bob",
                           "PresentationRequested peer 1",
                           "PresentationGranted peer 1",
                           "ControlGranted own 1",
                           "MediaGranted own 444E4148 1",
                           "ControlGranted own 0",
                           "PresentationGranted peer 0",
                           "Chat peer 0 hello there",
                           "ParticipantLeave peer",
                           "Disconnected"};
    // Thirteen events give twenty-three lines. The store's lines come before the client's own
    // signal: "Connected own 1" first yields "Data 111" (connected, outgoing, encrypted) and "Call
    // 1". A change of presenter is followed by a "PresentationInformation" line, and so is the
    // disconnect, after the store has reset its texts.
    const QStringList joinSignals{"Resolving",
                                  "Connecting",
                                  "Data 111",
                                  "Call 1",
                                  "Connected own 1",
                                  "ParticipantEnter peer client 2 Bob",
                                  "PresentationRequested peer 1",
                                  "PresentationGranted peer 1",
                                  "PresentationInformation 0100",
                                  "ControlGranted own 1",
                                  "MediaGranted own 444e4148 1",
                                  "ControlGranted own 0",
                                  "PresentationGranted peer 0",
                                  "PresentationInformation 0000",
                                  "Chat peer 0 hello there",
                                  "ParticipantLeave peer",
                                  "Data 011",
                                  "AccessCode N/A",
                                  "Title N/A",
                                  "DialIn N/A N/A",
                                  "Call 0",
                                  "Disconnected",
                                  "PresentationInformation 0000"};
    // The same script and the same expected lines are used for both threads, so the raising thread
    // must not affect the order.
    QTest::newRow("join, roles, hang-up / GUI thread") << false << join << joinSignals;
    QTest::newRow("join, roles, hang-up / engine thread") << true << join << joinSignals;

    // A second connection after the first ended reports incoming to the store.
    QTest::newRow("second connection is not outgoing")
        << false << QStringList{"Connected own 0", "Disconnected", "Connected own 0"}
        << QStringList{"Data 110", "Call 1", "Connected own 0", "Data 010", "AccessCode N/A", "Title N/A",
                       "DialIn N/A N/A", "Call 0", "Disconnected", "PresentationInformation 0000", "Data 100",
                       "Call 1", "Connected own 0"};

    // Code 105 has a result of its own and no reason, while 150 falls to the general 900 with the
    // number in its text.
    QTest::newRow("failures while connecting / engine thread")
        << true << QStringList{"Connecting", "ConnectionFailed 105", "ConnectionFailed 150"}
        << QStringList{"Connecting", "ConnectionFailed 805 null",
                       "ConnectionFailed 900 Unknown Data Server Error (150).  Please try again."};
    // With flag 0, "lock" and "unlock" become lock states and the unknown "zap" yields nothing.
    // "Lock" with flag 1 passes through with its text unchanged.
    QTest::newRow("server commands")
        << false << QStringList{"ServerCommand zap 0", "ServerCommand lock 0", "ServerCommand unlock 0",
                                "ServerCommand Lock 1"}
        << QStringList{"LockStatus 1", "LockStatus 0", "ServerCommand Lock 1"};
    // The second event repeats the format and is swallowed. A pause makes the client forget the
    // format, so the same 800 by 600 by 32 is announced again afterwards. The end of the
    // presentation comes out as another "PausePresentation".
    QTest::newRow("display format changes only")
        << true
        << QStringList{"DisplayChanged 800 600 32", "DisplayChanged 800 600 32", "PausePresentation",
                       "DisplayChanged 800 600 32", "EndOfPresentation"}
        << QStringList{"PresentationInformation 0000", "DisplayChanged 800 600 32", "PausePresentation",
                       "PresentationInformation 0000", "DisplayChanged 800 600 32", "PausePresentation"};
    // The first event sets only the first flag and yields no line. The second turns on another
    // flag and is announced, and the third repeats it and is swallowed.
    QTest::newRow("presenter status compares two flags")
        << true << QStringList{"MyStatusPresenter 1 0 0", "MyStatusPresenter 1 1 0", "MyStatusPresenter 1 1 0"}
        << QStringList{"MyStatusPresenter 110"};
    // These three notices are recorded as store lines, in the order in which they were raised.
    QTest::newRow("engine notices reach the store / engine thread")
        << true << QStringList{"DriverNotFound none", "ChatReset", "UsingDriver 1"}
        << QStringList{"DriverNotFound none", "ChatReset", "UsingDriver 1"};
}

void TestPanoptixClient::bridgeOrder()
{
    QFETCH(bool, fromEngineThread);
    QFETCH(QStringList, events);
    QFETCH(QStringList, expected);

    // Raise returns false once the client has let go of the sink, so each event is also checked
    // for having been delivered.
    const auto script = [this, events] {
        for (const QString& event : events)
            QVERIFY(m_engine->Raise([&event](IPanoptixEvents* sink) { raise(sink, event); }));
    };
    if (fromEngineThread) {
        std::thread engine(script);
        // The whole script has been raised before any line is compared; what is left is queued
        // delivery on this thread.
        engine.join();
    } else {
        script();
    }
    // Waits for the number of lines first, running the event loop meanwhile, so the full
    // comparison below sees the complete list.
    QTRY_COMPARE(m_recorder->lines.size(), expected.size());
    QTest::qWait(20); // nothing more arrives
    QCOMPARE(m_recorder->Take(), expected);
}

void TestPanoptixClient::rolesFollowGrants()
{
    // Raises one event and delivers what it queued, so the client's state can be queried on the
    // next line.
    const auto run = [this](const QString& event) {
        m_engine->Raise([&event](IPanoptixEvents* sink) { raise(sink, event); });
        QCoreApplication::processEvents();
    };
    run("Connected own 1");
    QVERIFY(m_client->IsConnected());
    QCOMPARE(m_client->MyCallGuid(), PanoptixClient::CallIdText(kOwn));

    run("ControlGranted own 1");
    QVERIFY(m_client->IHaveControl());
    QCOMPARE(m_client->ControllerCallGuid(), m_client->MyCallGuid());
    // Taking control away clears the controller whichever id the event names: here the peer's id
    // ends the control this client holds.
    run("ControlGranted peer 0");
    QVERIFY(!m_client->IHaveControl());
    QVERIFY(m_client->ControllerCallGuid().isEmpty());

    // The engine asks the presenter to stop: only a presenter gives the role back.
    m_client->QEventStopPresentation();
    // Nobody presents yet, so the request to stop sends nothing to the engine.
    QVERIFY(!m_engine->Calls().contains("GrantPresentation 0"));
    run("PresentationGranted own 1");
    QVERIFY(m_client->IAmPresenter());
    QVERIFY(m_client->HasPresenter());
    m_client->QEventStopPresentation();
    QVERIFY(m_engine->Calls().contains("GrantPresentation 0"));
    // The role is given back in this client's own name.
    QCOMPARE(m_engine->lastGrant, kOwn);

    // A grant to the peer replaces the presenter directly; no event first takes the role from this
    // client.
    run("PresentationGranted peer 1");
    QVERIFY(!m_client->IAmPresenter());
    QCOMPARE(m_client->PresenterCallGuid(), PanoptixClient::CallIdText(kPeer));

    run("Disconnected");
    QVERIFY(!m_client->IsConnected());
    QVERIFY(!m_client->HasPresenter());
    QVERIFY(m_client->MyCallGuid().isEmpty());
    // Once a call has ended the client no longer counts as outgoing, so a further connection
    // reaches the store as incoming, as the bridgeOrder row "second connection is not outgoing"
    // expects.
    QVERIFY(!m_client->OutGoing());
}

// A far end silent for two keep-alive periods makes the meeting "not answering" until it is heard
// again. A call that ends without this client hanging up is a lost meeting, with the time the far
// end was last heard; one the client hangs up itself is not.
void TestPanoptixClient::silenceAndLoss()
{
    const auto run = [this](const QString& event) {
        m_engine->Raise([&event](IPanoptixEvents* sink) { raise(sink, event); });
        QCoreApplication::processEvents();
    };
    QSignalSpy answering(m_client.get(), &PanoptixClient::SignalMeetingAnswering);
    QSignalSpy lost(m_client.get(), &PanoptixClient::SignalMeetingLost);
    // Three watch periods leave room for more than one check of the silence before a wait gives
    // up.
    constexpr int kWaitMs = 3 * PanoptixClient::kLinkWatchMs;
    run("Connected own 1");
    // One second below the limit. The wait that follows is longer than one watch period, so a
    // check takes place and must not raise the signal.
    m_engine->silence = PanoptixClient::kNotAnsweringMs - 1000;
    QTest::qWait(PanoptixClient::kLinkWatchMs + 500);
    QCOMPARE(answering.count(), 0);
    m_engine->silence = PanoptixClient::kNotAnsweringMs + 1000;
    // Signalled on a change only: one false when the limit is passed, then one true when the far
    // end is heard again.
    QTRY_COMPARE_WITH_TIMEOUT(answering.count(), 1, kWaitMs);
    QCOMPARE(answering.at(0).at(0).toBool(), false);
    QVERIFY(!m_client->MeetingAnswering());
    m_engine->silence = 100;
    QTRY_COMPARE_WITH_TIMEOUT(answering.count(), 2, kWaitMs);
    QCOMPARE(answering.at(1).at(0).toBool(), true);

    // The call now ends with the far end silent for 20 seconds, so the time last heard should be
    // about 20000 ms before now.
    m_engine->silence = 20000;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    run("Disconnected");
    QCOMPARE(lost.count(), 1);
    const qint64 heardAt = lost.at(0).at(1).toLongLong();
    // Allows one second either way, 19000 to 21000 ms, for the time the test itself takes.
    QVERIFY2(heardAt >= now - 21000 && heardAt <= now - 19000, qPrintable(QString::number(now - heardAt)));

    m_engine->silence = -1;
    run("Connected own 1");
    // The hang-up comes before the engine's "Disconnected", so this end is expected and the count
    // of lost meetings stays at 1.
    m_client->SlotHangUp();
    run("Disconnected");
    QCOMPARE(lost.count(), 1);
}

void TestPanoptixClient::engineFailureMapping_data()
{
    QTest::addColumn<qint32>("code");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("reason");

    // The rows for 100, 105 and 110 each come out 700 higher and without a reason; 200 is a single
    // case that gives 811.
    QTest::newRow("100") << 100 << 800 << QString();
    QTest::newRow("105") << 105 << 805 << QString();
    QTest::newRow("110") << 110 << 810 << QString();
    QTest::newRow("200") << 200 << 811 << QString();
    // 99 and 111 lie just outside the run from 100 to 110. Both give 900, with the engine's number
    // kept in the reason.
    QTest::newRow("99") << 99 << 900 << "Unknown Data Server Error (99).  Please try again.";
    QTest::newRow("111") << 111 << 900 << "Unknown Data Server Error (111).  Please try again.";
    QTest::newRow("150") << 150 << 900 << "Unknown Data Server Error (150).  Please try again.";
    // The code is signed, so 0x80004005 appears in the text as -2147467259.
    QTest::newRow("top bit set") << qint32(0x80004005u) << 900
                                 << "Unknown Data Server Error (-2147467259).  Please try again.";
}

void TestPanoptixClient::engineFailureMapping()
{
    QFETCH(qint32, code);
    QFETCH(int, result);
    QFETCH(QString, reason);
    // Starts with a text, so a mapped code has to clear the reason and not just leave it alone.
    QString got = QStringLiteral("not set");
    QCOMPARE(int(PanoptixClient::MapEngineFailure(code, &got)), result);
    QCOMPARE(got, reason);
    // QString compares null and empty as equal, so the difference is checked on its own.
    QCOMPARE(got.isNull(), reason.isNull());
}

void TestPanoptixClient::failureTexts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");

    // Expected for codes without a text of their own, such as 714 and 812, which follow the known
    // ranges, and negative ones.
    const QString unknown = QStringLiteral("E3010800: Unknown Error (%1).\nPlease try again.");
    // Zero is no failure and gives an empty text, not the unknown error.
    QTest::newRow("0") << 0 << QString();
    QTest::newRow("700 two lines")
        << 700
        << "E2010900: PZ5 Could Not Connect to the Server. You may have lost internet connection, be blocked by a "
           "firewall, or be blocked by a content filter.\nPlease try again.";
    // The number inside the text is not the code: 701 shows 0901, 805 shows 0806 and 901 shows
    // 0701. Searching for a reported number therefore means looking at the text, not at the result
    // code.
    QTest::newRow("701") << 701 << "E1010901: Invalid Access Code.";
    QTest::newRow("702 names the product") << 702 << "E1010902: PZ5 not logged in.";
    QTest::newRow("704") << 704 << "E1010904: PZ5 already logged in from same location.";
    QTest::newRow("706") << 706 << "E2010906: Data Server Connection Error.\nPlease try again.";
    QTest::newRow("709 own second line")
        << 709 << "E1010909: Too many concurrent meetings.\nPlease try again later or Upgrade your Account.";
    QTest::newRow("710 has a row") << 710 << "E1010910: Invalid Meeting.";
    QTest::newRow("712 two blanks") << 712 << "E1010912: Data Service Parameter Error.  Please Update your Software.";
    QTest::newRow("800") << 800 << "E2010801: DNS Address Resolution Information Code.";
    QTest::newRow("805 own line break")
        << 805
        << "E0010806: This Meeting is Locked.\nPlease contact the host or moderator and request that the meeting be "
           "unlocked so that you may join.";
    QTest::newRow("811") << 811 << "E3010812: Data Call Information Code.\nPlease try again.";
    QTest::newRow("901") << 901 << "E3010701: Software Update Required.";
    QTest::newRow("900 default") << 900 << unknown.arg(900);
    QTest::newRow("-1 default") << -1 << unknown.arg(-1);
    QTest::newRow("714 default") << 714 << unknown.arg(714);
    QTest::newRow("812 default") << 812 << unknown.arg(812);
}

void TestPanoptixClient::failureTexts()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    // The client is fresh, so this call is also what turns DnsFailed on for 800; asking for a text
    // is not without effect.
    QCOMPARE(m_client->ConnectionFailureText(EPz4Result(code)), text);
    // Only 800 marks the data server's name as not resolving.
    QCOMPARE(m_client->DnsFailed(), code == 800);
    // Asking a second time must give the same text, also after the mark has been set.
    QCOMPARE(m_client->ConnectionFailureText(EPz4Result(code)), text);
}

// The engine raises events from its own thread while the main thread shuts it down: every event
// that got into the sink reaches the main thread once and in order, and none comes after.
void TestPanoptixClient::everyEventOnceInOrderWhenReleasedDuringBurst()
{
    // Filled on the main thread, where this object lives, so it needs no lock although the events
    // come from another thread.
    QList<quint32> seen;
    connect(m_client.get(), &PanoptixClient::SignalRateControl, this, [&seen](quint32 n) { seen.append(n); });
    std::atomic<quint32> raised{0};
    std::atomic<bool> sinkGone{false};
    ScriptedEngine* engine = m_engine;
    engine->AddRef(); // keep it for the burst; the client drops its reference
    std::thread burst([&] {
        // Raises numbered events until Raise reports that the sink is gone. An event counts as
        // raised only after it was accepted, so raised ends as the exact number that must arrive.
        for (quint32 n = 0; !sinkGone; ++n) {
            if (!engine->Raise([n](IPanoptixEvents* sink) { sink->RateControl(n); }))
                sinkGone = true;
            else
                raised = n + 1;
        }
    });
    // Makes sure the burst is well under way, so the shutdown below really meets events in flight.
    QTRY_VERIFY(raised.load() > 500);
    QCOMPARE(m_client->ShutdownEngine(), KX::S_OK);
    QVERIFY(!m_client->Engine());
    // The count is final only after the join; events accepted before the shutdown may still be
    // queued at this point.
    burst.join();
    const quint32 total = raised.load();
    QTRY_COMPARE(quint32(seen.size()), total);
    // With the right length and each value equal to its index, nothing was lost, doubled or moved.
    for (quint32 n = 0; n < total; ++n)
        QCOMPARE(seen.at(int(n)), n);
    QTest::qWait(20);
    QCOMPARE(quint32(seen.size()), total);
    // Gives back the reference taken before the burst. It must come after the join, as the other
    // thread uses the engine until then.
    engine->Release();
}

void TestPanoptixClient::withoutEngine()
{
    // The factory is used at construction, so the client from init has to go before one without an
    // engine can be made.
    m_recorder.reset();
    m_client.reset();
    PanoptixClient::SetEngineFactory([](QWidget*, IPanoptix** out, IPanoptixEvents*) {
        *out = nullptr;
        // The factory's result is kept and can be read through InitResult; the client itself is
        // still constructed.
        return KX::E_OUTOFMEMORY;
    });
    MakeClient();
    QCOMPARE(m_client->InitResult(), KX::E_OUTOFMEMORY);
    QVERIFY(!m_client->Engine());
    // Calls that need an engine return an error when there is none.
    QCOMPARE(m_client->ResizeViewer(640, 480), KX::E_FAIL);
    QCOMPARE(m_client->RequestPresentation(), KX::E_FAIL);
    QCOMPARE(m_client->SlotNetworkProxyUpdated() < 0, true);
    QVERIFY(!m_client->CanPresent());
    // S_FALSE is a success code: there was nothing to shut down.
    QCOMPARE(m_client->ShutdownEngine(), KX::S_FALSE);
    QTRY_COMPARE(m_recorder->lines, QStringList{"PresentationInformation 0000"});
}

void TestPanoptixClient::presenterDriverCheck_data()
{
    QTest::addColumn<bool>("bypass");
    QTest::addColumn<bool>("canPresent");
    QTest::addColumn<bool>("permitted");
    QTest::addColumn<bool>("available");
    // The questions the engine is asked, in order. The check stops at the first answer that
    // settles it, so the list shows how far it got.
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QList<bool>>("outcomes");
    QTest::addColumn<bool>("installerRan");

    const QStringList all{"CanPresent", "IsDriverPermitted", "IsDriverAvailable"};
    // A bypassed check asks the engine nothing and reports no outcome.
    QTest::newRow("bypassed") << true << false << true << true << QStringList{} << QList<bool>{} << false;
    // An engine that can present already needs no driver: one question, the outcome false, and no
    // installer.
    QTest::newRow("can present already") << false << true << true << true << QStringList{"CanPresent"}
                                         << QList<bool>{false} << false;
    QTest::newRow("not permitted") << false << false << false << true << QStringList(all.mid(0, 2)) << QList<bool>{false} << false;
    QTest::newRow("not available") << false << false << true << false << all << QList<bool>{false} << false;
    // When all three questions have been asked and the driver is permitted and available, the
    // installer thread starts and no outcome has been reported when the call returns.
    QTest::newRow("installer needed") << false << false << true << true << all << QList<bool>{} << true;
}

void TestPanoptixClient::presenterDriverCheck()
{
    QFETCH(bool, bypass);
    QFETCH(bool, canPresent);
    QFETCH(bool, permitted);
    QFETCH(bool, available);
    QFETCH(QStringList, asked);
    QFETCH(QList<bool>, outcomes);
    QFETCH(bool, installerRan);

    QCOMPARE(settingsSetValue(QStringLiteral("driverDetectionBypass"), bypass), KX::S_OK);
    m_engine->canPresent = canPresent;
    m_engine->driverPermitted = permitted;
    m_engine->driverAvailable = available;
    // Calls made earlier, while the client was set up, are left out of the comparison.
    const int callsBefore = m_engine->Calls().size();
    QSignalSpy spy(m_presenterCheck.get(), &PantraPresenter::SignalPantraPresenterInstallerCompleted);
    // The presenter check is a QThread, so its started signal shows whether the installer thread
    // ran.
    QSignalSpy started(m_presenterCheck.get(), &QThread::started);

    // E_FAIL is returned in every row, the bypassed one included, so the result does not tell the
    // rows apart; the calls, outcomes and thread do.
    QCOMPARE(m_presenterCheck->CheckPresenterDriver(), KX::E_FAIL);
    QCOMPARE(m_engine->Calls().mid(callsBefore), asked);
    QList<bool> got;
    for (const auto& args : spy)
        got.append(args.at(0).toBool());
    QCOMPARE(got, outcomes);
    if (installerRan)
        QTRY_COMPARE(started.size(), 1);
    // Returns true at once for a thread that never started, so it can stand for all rows. Where
    // the thread did start, it must finish within five seconds, before cleanup destroys the
    // object.
    QVERIFY(m_presenterCheck->wait(5000));
    QCOMPARE(started.size(), installerRan ? 1 : 0);
    // The outcome reaches the client through its queued connection.
    QCoreApplication::processEvents();
    QVERIFY(!m_client->DriverInstalled());
    // The setting is stored outside the fixture, so it is put back for the cases that follow.
    settingsSetValue(QStringLiteral("driverDetectionBypass"), false);
}

void TestPanoptixClient::callIdTexts()
{
    QCOMPARE(PanoptixClient::CallIdText(QUuid()), QStringLiteral("{00000000-0000-0000-0000-000000000000}"));
    // The text form has braces and capitals, and reading it back gives the same id.
    QCOMPARE(PanoptixClient::CallIdText(kOwn), QStringLiteral("{6F1C2D3E-0000-4000-8000-00000000A001}"));
    QCOMPARE(PanoptixClient::CallIdFromText(PanoptixClient::CallIdText(kOwn)), kOwn);
    // Text that is no id gives the null id and not an error, so callers have to test for null.
    QVERIFY(PanoptixClient::CallIdFromText(QStringLiteral("{not a uuid}")).isNull());
    QVERIFY(PanoptixClient::CallIdFromText(QString()).isNull());
    // Starts at 7, so the zero checked below must have been written by the call.
    std::uint32_t option = 7;
    QCOMPARE(m_client->QueryOption(&option), KX::S_OK);
    QCOMPARE(option, 0u);
}

QTEST_MAIN(TestPanoptixClient)
#include "tst_panoptixclient.moc"
