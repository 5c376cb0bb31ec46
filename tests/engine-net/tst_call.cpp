/*
 * Sets up calls between two ends in one process over loopback and checks the states, packets and
 * refusals that each end reports. Most tests let a callee listen, let a caller dial its port and
 * then wait with the QTRY macros, whose event loop is what moves both ends forward. Others go
 * below the call managers and drive a bare call, a listener or a plain socket. Each test builds
 * its own ends; the certificate authority is the one object they share.
 */
#include "engine/net/call.h"
#include "engine/net/keepalivetimer.h"
#include "engine/net/listener.h"
#include "engine/net/networkthread.h"
#include "engine/net/packetallocator.h"
#include "tests/engine-net/callpeer.h"
#include "tests/engine-net/rawcaller.h"
#include "tests/support/testca.h"

#include <QTcpSocket>
#include <QtTest>

#include <algorithm>
#include <cstring>

using namespace KX;

namespace {
// An upper bound, not a delay: a QTRY wait ends as soon as its condition holds.
constexpr int kTimeoutMs = 15000;
const QString kPassword = QStringLiteral("bluefern");

// Answered: the callee accepted (5 and on) or refused (101 and on); a link turned away is not.
bool Answered(const CallPeer& caller)
{
    // Goes through the whole history, not just the last state, so a caller that was answered and
    // then dropped still counts as answered.
    for (int state : caller.facade->StateList())
        if ((state >= CallState::Accepted && state <= CallState::ConnectedEncrypted) || state >= CallState::Rejected)
            return true;
    return false;
}

// Two ends that give a call up after 600 ms of silence, their keep-alive timers sending every
// 100 ms: the only traffic of an idle call.
struct TimedCall
{
    // The ends are declared before the timers, so the timers are destroyed first and none is left
    // running on a manager that has gone.
    CallPeer callee{QStringLiteral("Callee")};
    CallPeer caller{QStringLiteral("Caller")};
    KeepAliveTimer callerTimer;
    KeepAliveTimer calleeTimer;

    // The silence limits are set before dialling. The timers may start this early because a
    // keep-alive round without a call does nothing and returns S_FALSE. A QCOMPARE that fails here
    // leaves only this function, so a test that uses it has to check currentTestFailed before
    // going on.
    void Connect()
    {
        callee.manager->SetPeerSilenceLimit(600);
        caller.manager->SetPeerSilenceLimit(600);
        const quint16 port = callee.ListenAndAccept();
        QCOMPARE(callerTimer.Start(caller.manager.Get(), 100), S_OK);
        QCOMPARE(calleeTimer.Start(callee.manager.Get(), 100), S_OK);
        caller.manager->Connect(QStringLiteral("127.0.0.1"), port, false, kPassword);
        QTRY_COMPARE_WITH_TIMEOUT(caller.facade->LastState(), int(CallState::Connected), kTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(callee.facade->LastState(), int(CallState::Connected), kTimeoutMs);
    }
};
} // namespace

class TestCall : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void twoEndsTalk_data();
    void twoEndsTalk();
    void password_data();
    void password();
    void refusedCall();
    void tlsWantedButNotOffered();
    void silentClientDoesNotBlockTheListener();
    void silentPeerIsNoticed();
    void keepAlivesKeepTheCall();
    void keepAliveTimerKeepsAnIdleCall();
    void callHeldUpAtBothEndsStands();
    void keepAliveTimerRules();
    void earlyPacketsAreDelivered();
    void terminalType2SharesTheCallId();
    void managerRules();
    void bareCallRules();
    void foreignChannelRequestIsRefused();
    void callersAreAskedAboutInTurn();
    void silentReopenerLocksNoCallerOut();
    void oneAddressCannotCrowdOthersOut();
    void acceptedCallWhoseLinkClosesIsDropped();
    void networkThreadForwards();

private:
    std::unique_ptr<TestCa> m_ca;
};

// Runs before the first test. If the authority is not valid, the failure here makes Qt Test leave
// out the test functions, so they do not fail later for a reason that is hard to see.
void TestCall::initTestCase()
{
    m_ca = std::make_unique<TestCa>();
    QVERIFY2(m_ca->IsValid(), qPrintable(m_ca->Error()));
    m_ca->TrustOnlyThisCa();
}

void TestCall::twoEndsTalk_data()
{
    QTest::addColumn<bool>("tls");
    QTest::newRow("plain") << false;
    QTest::newRow("tls") << true;
}

// Follows one call from dialling to hanging up, once in plain text and once over TLS. The order
// matters: the packet counts checked further down build on the packets sent before them.
void TestCall::twoEndsTalk()
{
    QFETCH(bool, tls);
    CallPeer callee(QStringLiteral("Callee"));
    // Set for both rows, so the plain row also shows that a callee able to encrypt still takes a
    // call that does not ask for it.
    callee.manager->GetNetworkContext()->SetServerTls(m_ca->ServerConfiguration());
    const quint16 port = callee.ListenAndAccept();
    CallPeer caller(QStringLiteral("Caller"));
    QCOMPARE(caller.manager->Connect(QStringLiteral("127.0.0.1"), port, tls, kPassword), S_OK);
    const int connected = tls ? CallState::ConnectedEncrypted : CallState::Connected;
    QTRY_COMPARE_WITH_TIMEOUT(caller.facade->LastState(), connected, kTimeoutMs);
    // The whole list is compared, so a skipped, repeated or reordered state fails. The caller
    // reports each step on its way, while the callee, checked next, reports just the final one.
    QCOMPARE(caller.facade->StateList(), QList<int>({1, 2, 3, 4, 5, 6, connected}));
    QTRY_COMPARE_WITH_TIMEOUT(callee.facade->StateList(), QList<int>{connected}, kTimeoutMs);
    QCOMPARE(callee.facade->incoming.size(), 1);
    QCOMPARE(callee.facade->incoming.first(), qMakePair(caller.CallId(), QStringLiteral("Caller")));
    QString name;
    caller.Call()->GetName(&name);
    QCOMPARE(name, QStringLiteral("Callee"));

    // Keep-alives flow both ways on the data channel; other traffic on either channel.
    QCOMPARE(caller.SendKeepAlive(), S_FALSE);
    // S_FALSE is the success code these sends give on a standing call. Without a link the answer
    // is E_UNEXPECTED, as bareCallRules shows.
    QCOMPARE(callee.SendKeepAlive(), S_FALSE);
    QTRY_COMPARE_WITH_TIMEOUT(callee.facade->PacketsOfType(PacketType::KeepAlive), 1, kTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(caller.facade->PacketsOfType(PacketType::KeepAlive), 1, kTimeoutMs);
    // Each recorded packet is a pair of channel and bytes: 1 is the data channel, 0 the control
    // channel.
    QCOMPARE(callee.facade->packets.first().first, 1);
    QCOMPARE(caller.Send(0, PacketType::MediaData, "TAHC\0\0"), S_FALSE);
    QTRY_COMPARE_WITH_TIMEOUT(callee.facade->packets.size(), 2, kTimeoutMs);
    QCOMPARE(callee.facade->packets.last().first, 0);
    QCOMPARE(PacketHeader::GetGuid(reinterpret_cast<const std::uint8_t*>(callee.facade->packets.last().second.constData())
                                   + PacketHeader::kGuidOffset),
             caller.CallId());

    // Hanging up ends the call on both ends.
    QCOMPARE(caller.manager->HangUp(), S_OK);
    // The end that hangs up has its state before HangUp returns, so a plain compare will do. The
    // other end learns of it over the network and needs a wait.
    QCOMPARE(caller.facade->LastState(), int(CallState::Disconnected));
    QTRY_COMPARE_WITH_TIMEOUT(callee.facade->LastState(), int(CallState::Disconnected), kTimeoutMs);
}

void TestCall::password_data()
{
    QTest::addColumn<QString>("required");
    QTest::addColumn<QString>("offered");
    QTest::addColumn<int>("state");
    QTest::newRow("right password") << kPassword << kPassword << int(CallState::Connected);
    QTest::newRow("wrong password") << kPassword << QStringLiteral("bluefir") << int(CallState::WrongPassword);
    // Offering nothing and offering the wrong word end in different states, so a caller can tell
    // whether to ask for a password or to ask again.
    QTest::newRow("no password") << kPassword << QString() << int(CallState::PasswordRequired);
    QTest::newRow("none asked") << QString() << QString() << int(CallState::Connected);
}

void TestCall::password()
{
    QFETCH(QString, required);
    QFETCH(QString, offered);
    QFETCH(int, state);
    CallPeer callee(QStringLiteral("Callee"));
    // Set before listening starts, so no caller can get in ahead of the requirement.
    callee.manager->SetCallPassword(required);
    const quint16 port = callee.ListenAndAccept();
    CallPeer caller(QStringLiteral("Caller"));
    caller.manager->Connect(QStringLiteral("127.0.0.1"), port, false, offered);
    QTRY_COMPARE_WITH_TIMEOUT(caller.facade->LastState(), state, kTimeoutMs);
    // The host hears of a caller only after the password check has passed: the two failing rows
    // leave the list empty. No wait is needed, since the caller already has its answer.
    QCOMPARE(callee.facade->incoming.size(), state == CallState::Connected ? 1 : 0);
}

void TestCall::refusedCall()
{
    CallPeer callee(QStringLiteral("Callee"));
    // With false the callee turns the announced call down. Unlike a failed password this is the
    // host's decision, so the call does show up once in its incoming list.
    const quint16 port = callee.ListenAndAccept(false);
    CallPeer caller(QStringLiteral("Caller"));
    caller.manager->Connect(QStringLiteral("127.0.0.1"), port, false, kPassword);
    QTRY_COMPARE_WITH_TIMEOUT(caller.facade->LastState(), int(CallState::Rejected), kTimeoutMs);
    QCOMPARE(callee.facade->incoming.size(), 1);
    // The current call is untouched by a refusal: there is none on the callee.
    ComPtr<INetworkCall> none;
    QCOMPARE(callee.manager->GetCall(none.Out()), E_UNEXPECTED);
}

void TestCall::tlsWantedButNotOffered()
{
    CallPeer callee(QStringLiteral("Callee"));  // no server certificate: it cannot encrypt
    const quint16 port = callee.ListenAndAccept();
    CallPeer caller(QStringLiteral("Caller"));
    caller.manager->Connect(QStringLiteral("127.0.0.1"), port, true, kPassword);
    QTRY_COMPARE_WITH_TIMEOUT(caller.facade->LastState(), int(CallState::TlsUnavailable), kTimeoutMs);
    // The caller gives up rather than going on in plain text: at no point does it report the call
    // as accepted.
    QVERIFY(!caller.facade->StateList().contains(CallState::Accepted));
}

void TestCall::silentClientDoesNotBlockTheListener()
{
    CallPeer callee(QStringLiteral("Callee"));
    // Shortened so that the listener drops the silent client soon. The wait below may take 15
    // seconds, so 300 ms leaves a wide margin on a slow machine.
    callee.manager->SetHandshakeTimeout(300);
    const quint16 port = callee.ListenAndAccept();
    QTcpSocket silent;
    silent.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(silent.waitForConnected(kTimeoutMs));
    // The client itself does not close, so reaching this state means that the listener ended the
    // connection. The real caller dials after that and must still get through.
    QTRY_COMPARE_WITH_TIMEOUT(silent.state(), QAbstractSocket::UnconnectedState, kTimeoutMs);
    CallPeer caller(QStringLiteral("Caller"));
    caller.manager->Connect(QStringLiteral("127.0.0.1"), port, false, kPassword);
    QTRY_COMPARE_WITH_TIMEOUT(caller.facade->LastState(), int(CallState::Connected), kTimeoutMs);
}

void TestCall::silentPeerIsNoticed()
{
    // Only the caller watches closely, so it is the one that notices; the callee sees the link go.
    CallPeer callee(QStringLiteral("Callee"));
    const quint16 port = callee.ListenAndAccept();
    CallPeer caller(QStringLiteral("Caller"));
    caller.manager->SetPeerSilenceLimit(400);
    caller.manager->Connect(QStringLiteral("127.0.0.1"), port, false, kPassword);
    QTRY_COMPARE_WITH_TIMEOUT(caller.facade->LastState(), int(CallState::Connected), kTimeoutMs);
    // The pair holds the state and its error code. The time-out code tells silence apart from a
    // link that failed for another reason.
    QTRY_COMPARE_WITH_TIMEOUT(caller.facade->states.last(),
                              qMakePair(int(CallState::Failed), int(QAbstractSocket::SocketTimeoutError)), kTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(callee.facade->LastState(), int(CallState::Disconnected), kTimeoutMs);
}

void TestCall::keepAlivesKeepTheCall()
{
    CallPeer callee(QStringLiteral("Callee"));
    callee.manager->SetPeerSilenceLimit(1000);
    const quint16 port = callee.ListenAndAccept();
    CallPeer caller(QStringLiteral("Caller"));
    caller.manager->SetPeerSilenceLimit(1000);
    caller.manager->Connect(QStringLiteral("127.0.0.1"), port, false, kPassword);
    QTRY_COMPARE_WITH_TIMEOUT(caller.facade->LastState(), int(CallState::Connected), kTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(callee.facade->LastState(), int(CallState::Connected), kTimeoutMs);
    QElapsedTimer elapsed;
    elapsed.start();
    // 2500 ms is two and a half times the allowed silence of 1000 ms, so a call whose keep-alives
    // did not count would be given up inside the loop.
    while (elapsed.elapsed() < 2500) {
        caller.SendKeepAlive();
        callee.SendKeepAlive();
        // qWait runs the event loop, which both ends need to send and to receive. A plain sleep
        // would hold both of them up.
        QTest::qWait(100);
    }
    QCOMPARE(caller.facade->LastState(), int(CallState::Connected));
    QCOMPARE(callee.facade->LastState(), int(CallState::Connected));
}

void TestCall::keepAliveTimerKeepsAnIdleCall()
{
    TimedCall call;
    call.Connect();
    // A failed compare inside Connect returns from Connect alone. Without this check the test
    // would go on with a call that does not stand.
    if (QTest::currentTestFailed())
        return;
    // More than three times the 600 ms limit, with nothing but the timers sending.
    QTest::qWait(2000);
    QCOMPARE(call.caller.facade->LastState(), int(CallState::Connected));
    QCOMPARE(call.callee.facade->LastState(), int(CallState::Connected));

    // Without the caller's timer the callee hears nothing and gives the call up.
    call.callerTimer.Stop();
    // The callee's own timer still runs, so what it sends does not count as a sign of life from
    // the peer: it must hear something.
    QTRY_COMPARE_WITH_TIMEOUT(call.callee.facade->LastState(), int(CallState::Failed), kTimeoutMs);
}

void TestCall::callHeldUpAtBothEndsStands()
{
    // Both ends in this process, held up together for longer than the silence they allow (a
    // machine swapping, a process stopped): neither heard the other meanwhile, and neither gives
    // the call up for it once they run again.
    TimedCall call;
    call.Connect();
    if (QTest::currentTestFailed())
        return;
    // Blocks the thread and with it the event loop for 1500 ms, more than twice the 600 ms that
    // either end allows.
    QThread::msleep(1500);
    // Time for both ends to run again and for their silence checks to act. If the pause were
    // counted as the peer's silence, one of them would report Failed in this stretch and the next
    // two compares would catch it.
    QTest::qWait(1500);
    QCOMPARE(call.caller.facade->LastState(), int(CallState::Connected));
    QCOMPARE(call.callee.facade->LastState(), int(CallState::Connected));

    // A peer that then stays silent is still given up.
    call.callerTimer.Stop();
    QTRY_COMPARE_WITH_TIMEOUT(call.callee.facade->LastState(), int(CallState::Failed), kTimeoutMs);
}

// A start that is refused leaves the timer usable: after a null manager and a zero interval it
// still starts properly, and then with its default interval.
void TestCall::keepAliveTimerRules()
{
    KeepAliveTimer timer;
    QCOMPARE(timer.Start(nullptr), E_INVALIDARG);
    QVERIFY(!timer.IsActive());
    CallPeer idle(QStringLiteral("Idle"));
    QCOMPARE(timer.Start(idle.manager.Get(), 0), E_INVALIDARG);
    QCOMPARE(timer.Start(idle.manager.Get()), S_OK);
    QCOMPARE(timer.Interval(), KeepAliveTimer::kDefaultIntervalMs);
    // No call yet: nothing to keep alive.
    QCOMPARE(timer.SendKeepAlives(), S_FALSE);
    timer.Stop();
    QVERIFY(!timer.IsActive());
    // A stopped timer gives the same answer as a running one without a call, so the result alone
    // does not tell the two apart.
    QCOMPARE(timer.SendKeepAlives(), S_FALSE);
}

void TestCall::earlyPacketsAreDelivered()
{
    CallPeer callee(QStringLiteral("Callee"));
    // The callee stands first and talks at once, before the caller has its channel reply.
    callee.facade->onState = [&callee](int state) {
        // Sends on this one state, so exactly one packet goes out. The hook is set before
        // listening starts, because the callee may stand as soon as a caller arrives.
        if (state == CallState::Connected)
            callee.Send(0, PacketType::MediaData, "early");
    };
    const quint16 port = callee.ListenAndAccept();
    CallPeer caller(QStringLiteral("Caller"));
    caller.manager->Connect(QStringLiteral("127.0.0.1"), port, false, kPassword);
    QTRY_COMPARE_WITH_TIMEOUT(caller.facade->packets.size(), 1, kTimeoutMs);
    QVERIFY(caller.facade->packets.first().second.endsWith("early"));
    // Compared without a wait: by the time the early packet is reported, the caller must already
    // have reported its call as connected.
    QCOMPARE(caller.facade->LastState(), int(CallState::Connected));
}

void TestCall::terminalType2SharesTheCallId()
{
    CallPeer callee(QStringLiteral("Recorder"));
    // Has to come before a caller arrives, since the type goes out in the connect reply and the
    // caller learns it from there.
    callee.manager->GetNetworkContext()->GetEndpointDescriptor()->SetClientType(2);
    const quint16 port = callee.ListenAndAccept();
    CallPeer caller(QStringLiteral("Caller"));
    caller.manager->Connect(QStringLiteral("127.0.0.1"), port, false, kPassword);
    QTRY_COMPARE_WITH_TIMEOUT(callee.facade->LastState(), int(CallState::Connected), kTimeoutMs);
    QCOMPARE(callee.CallId(), caller.CallId());
    bool type2 = false;
    QTRY_COMPARE_WITH_TIMEOUT(caller.facade->LastState(), int(CallState::Connected), kTimeoutMs);
    caller.Call()->IsPeerType2(&type2);
    QVERIFY(type2);
}

void TestCall::managerRules()
{
    CallPeer callee(QStringLiteral("Callee"));
    const quint16 port = callee.ListenAndAccept();
    // Starting again is not an error. The standing listener keeps its port even though the second
    // call asks for 0, which would otherwise mean any free port.
    QCOMPARE(callee.manager->StartListening(0), S_FALSE);
    QCOMPARE(callee.manager->ListeningPort(), port);
    CallPeer caller(QStringLiteral("Caller"));
    ComPtr<INetworkCall> none;
    QCOMPARE(caller.manager->GetCall(none.Out()), E_UNEXPECTED);
    caller.manager->Connect(QStringLiteral("127.0.0.1"), port, false, kPassword);
    QTRY_COMPARE_WITH_TIMEOUT(caller.facade->LastState(), int(CallState::Connected), kTimeoutMs);
    const QUuid first = caller.CallId();
    // A new call ends the standing one first, with a fresh call id.
    caller.facade->states.clear();
    caller.manager->Connect(QStringLiteral("127.0.0.1"), port, false, kPassword);
    // The old call ends inside Connect, before it returns. The list was cleared just above, so its
    // first entry belongs to the second Connect; value(0) gives 0 on an empty list, where first()
    // would not be allowed.
    QCOMPARE(caller.facade->StateList().value(0), int(CallState::Disconnected));
    QTRY_COMPARE_WITH_TIMEOUT(caller.facade->LastState(), int(CallState::Connected), kTimeoutMs);
    QVERIFY(caller.CallId() != first);
    // The id belongs to the call, not to the context: after two calls the shared descriptor still
    // has none, so the next call cannot pick up an old one.
    QVERIFY(caller.manager->GetNetworkContext()->GetEndpointDescriptor()->CallGuid().isNull());
    caller.manager->HangUp();
    // After hanging up the manager has no current call and answers as it did before the first one.
    QCOMPARE(caller.manager->GetCall(none.Out()), E_UNEXPECTED);
}

void TestCall::bareCallRules()
{
    // Declared first and so destroyed last, because the call below is handed its bare address.
    NetworkContext context;
    ComPtr<PacketAllocator> pool(new PacketAllocator(QStringLiteral("pool")));
    context.SetPacketAllocator(pool.Get());
    ComPtr<KX::Call> call(new KX::Call(QStringLiteral("Call")));
    ComPtr<NotificationRecorder> events(new NotificationRecorder);
    ScopedAdvice advice(call->BaseObject(), events.Get(), Iid::NetworkCallNotification);
    QCOMPARE(call->SetNetworkContext(nullptr), E_FAIL);
    QCOMPARE(call->SetNetworkContext(&context), S_OK);
    call->SetLocalDescriptor(EndpointDescriptor());
    // The descriptor handed in has no call id set, and the call fills one in for itself.
    QVERIFY(!call->LocalDescriptor().CallGuid().isNull());
    QCOMPARE(call->SetPort(Call::kDefaultPort), S_FALSE);
    ComPtr<IPacket> packet;
    pool->GetPacket(packet.Out());
    // Neither a channel number beyond 0 and 1 nor a channel that is not open yet takes a packet,
    // and both give the same error.
    QCOMPARE(call->Send(2, packet.Get()), E_UNEXPECTED);
    QCOMPARE(call->Send(1, packet.Get()), E_UNEXPECTED);
    QCOMPARE(call->SendKeepAlive(), E_UNEXPECTED);
    int count = -1;
    int bytes = -1;
    QCOMPARE(call->GetDataQueue(&count, &bytes), E_UNEXPECTED);
    // The outputs are written even though the query fails. Both start at -1, so values left
    // untouched would add up to -2.
    QCOMPARE(count + bytes, 0);
    call->HangUp();
    call->HangUp();
    // Two hang-ups give one report: ending a call that has ended is silent.
    QCOMPARE(events->StateList(), QList<int>{CallState::Disconnected});
    // A hung-up call does not dial again.
    QCOMPARE(call->Connect(), S_OK);
    // Connect on the ended call returns S_OK but reports no new state, so the return value does
    // not show that a call is under way.
    QCOMPARE(events->StateList(), QList<int>{CallState::Disconnected});
}

void TestCall::foreignChannelRequestIsRefused()
{
    CallPeer callee(QStringLiteral("Callee"));
    const quint16 port = callee.ListenAndAccept();
    QTcpSocket raw;
    raw.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(raw.waitForConnected(kTimeoutMs));
    QByteArray request(24, '\0');
    CallMessages::WriteChannelRequest(reinterpret_cast<std::uint8_t*>(request.data()), 1);
    // WriteChannelRequest leaves the 16 id bytes at offset 6 empty. A fresh random id goes in
    // there, one that belongs to no call the callee knows.
    PacketHeader::PutGuid(reinterpret_cast<std::uint8_t*>(request.data()) + 6, QUuid::createUuid());
    raw.write(request);
    QTRY_VERIFY_WITH_TIMEOUT(raw.bytesAvailable() >= 24, kTimeoutMs);
    // The answer is a channel reply, type 4, of 0x0018 = 24 bytes with an empty id and status 1 in
    // its last two bytes. The listener then closes the link, and no call comes of it.
    QCOMPARE(raw.read(24), QByteArray::fromHex("584b04000018") + QByteArray(16, '\0') + QByteArray::fromHex("0001"));
    QTRY_COMPARE_WITH_TIMEOUT(raw.state(), QAbstractSocket::UnconnectedState, kTimeoutMs);
    ComPtr<INetworkCall> none;
    QCOMPARE(callee.manager->GetCall(none.Out()), E_UNEXPECTED);
}

void TestCall::callersAreAskedAboutInTurn()
{
    CallPeer callee(QStringLiteral("Callee"));
    // Set up by hand instead of with ListenAndAccept, because here the callee must leave the
    // callers waiting until the test decides.
    callee.manager->SetListenAddress(QHostAddress::LocalHost);
    callee.manager->StartListening(0);
    const quint16 port = callee.manager->ListeningPort();
    QCOMPARE(callee.manager->AcceptIncomingCall(true), E_UNEXPECTED);  // nobody is waiting
    CallPeer first(QStringLiteral("First"));
    first.manager->Connect(QStringLiteral("127.0.0.1"), port, false, kPassword);
    QTRY_COMPARE_WITH_TIMEOUT(callee.facade->incoming.size(), 1, kTimeoutMs);
    // While the host decides on the first, a second caller is heard but waits its turn.
    CallPeer second(QStringLiteral("Second"));
    second.manager->Connect(QStringLiteral("127.0.0.1"), port, false, kPassword);
    // Gives the second request time to arrive, so the unchanged count below means it is being held
    // back and not merely late.
    QTest::qWait(300);
    QCOMPARE(callee.facade->incoming.size(), 1);
    QVERIFY(Succeeded(callee.manager->AcceptIncomingCall(false)));
    QTRY_COMPARE_WITH_TIMEOUT(first.facade->LastState(), int(CallState::Rejected), kTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(callee.facade->incoming.size(), 2, kTimeoutMs);
    QCOMPARE(callee.facade->incoming.last().second, QStringLiteral("Second"));
    // AcceptIncomingCall takes no caller: it answers the one the host was last asked about. The
    // next one is announced only after that answer, so there is no doubt whom it means.
    QCOMPARE(callee.manager->AcceptIncomingCall(true), S_OK);
    QTRY_COMPARE_WITH_TIMEOUT(second.facade->LastState(), int(CallState::Connected), kTimeoutMs);
}

void TestCall::silentReopenerLocksNoCallerOut()
{
    CallPeer callee(QStringLiteral("Callee"));  // the real 10 s handshake time-out
    const quint16 port = callee.ListenAndAccept();
    // A client that opens a connection, says nothing, and opens the next as soon as one ends.
    QTcpSocket silent;
    // Dials again on each disconnect, so the listener has a silent opening to deal with nearly all
    // the time.
    QObject::connect(&silent, &QAbstractSocket::disconnected, &silent,
                     [&silent, port] { silent.connectToHost(QHostAddress::LocalHost, port); });
    silent.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(silent.waitForConnected(kTimeoutMs));

    std::vector<std::unique_ptr<CallPeer>> callers;
    for (int i = 0; i < 10; ++i) {
        callers.push_back(std::make_unique<CallPeer>(QStringLiteral("Caller %1").arg(i)));
        callers.back()->manager->Connect(QStringLiteral("127.0.0.1"), port, false, kPassword);
    }
    // Two seconds is far less than the 10 s handshake time-out. The callers can all be answered in
    // that time only if they need not wait for the silent opening to run out. A refusal counts as
    // an answer too, since the callee can't take ten calls at once.
    QTRY_VERIFY_WITH_TIMEOUT(std::all_of(callers.begin(), callers.end(), [](const auto& c) { return Answered(*c); }),
                             2000);
    // Without this, closing the socket at the end of the test would fire the handler and dial once
    // more.
    QObject::disconnect(&silent, nullptr, nullptr, nullptr);
}

// One host opens every place the listener has, and more, and says nothing; callers from another
// address still get their answer long before those openings would time out.
void TestCall::oneAddressCannotCrowdOthersOut()
{
    NetworkContext context;
    ComPtr<PacketAllocator> pool(new PacketAllocator(QStringLiteral("pool")));
    context.SetPacketAllocator(pool.Get());
    ComPtr<Listener> listener(new Listener(QStringLiteral("Listener")));
    listener->SetNetworkContext(&context);
    listener->SetListenAddress(QHostAddress::LocalHost);
    // 150 seconds, ten times the longest single wait, so no place comes free through a time-out
    // while the test runs.
    listener->SetHandshakeTimeout(10 * kTimeoutMs);
    ComPtr<AcceptingHost> host(new AcceptingHost(listener.Get()));
    ScopedAdvice advice(listener->BaseObject(), host.Get(), Iid::ListenerEvents);
    QCOMPARE(listener->StartListening(0), S_OK);
    // Binding before connecting fixes the source address, which is what lets the listener tell the
    // crowd from the callers although they all come from this machine.
    const auto open = [&](const QHostAddress& from) {
        auto socket = std::make_unique<QTcpSocket>();
        socket->bind(from);
        socket->connectToHost(QHostAddress::LocalHost, listener->ListeningPort());
        return socket;
    };

    std::vector<std::unique_ptr<QTcpSocket>> crowd;
    for (int i = 0; i < Listener::kMaxOpenings + 4; ++i) {
        crowd.push_back(open(QHostAddress(QStringLiteral("127.0.0.2"))));
        QVERIFY(crowd.back()->waitForConnected(kTimeoutMs));
    }
    // Four more were opened than there are places, and the count still stops at the limit.
    QTRY_COMPARE_WITH_TIMEOUT(listener->LinkCount(), Listener::kMaxOpenings, kTimeoutMs);

    std::vector<std::unique_ptr<QTcpSocket>> callers;
    for (int i = 0; i < 6; ++i) {
        callers.push_back(open(QHostAddress::LocalHost));
        QVERIFY(callers.back()->waitForConnected(kTimeoutMs));
        callers.back()->write(ConnectRequestBytes(QUuid::createUuid()));
    }
    // 60 bytes is the length of a connect reply with an empty name, so this many bytes means a
    // caller has its full fixed part and not just a header.
    QTRY_VERIFY_WITH_TIMEOUT(std::all_of(callers.begin(), callers.end(),
                                         [](const auto& caller) { return caller->bytesAvailable() >= 60; }),
                             kTimeoutMs);
    QCOMPARE(host->calls.size(), 6);
    const auto stillOpen = std::count_if(crowd.begin(), crowd.end(), [](const auto& socket) {
        return socket->state() == QAbstractSocket::ConnectedState;
    });
    // The crowd may lose places to the callers, but not below the share that one address is
    // allowed.
    QVERIFY(stillOpen >= Listener::kAddressShare);
}

void TestCall::acceptedCallWhoseLinkClosesIsDropped()
{
    NetworkContext context;
    ComPtr<PacketAllocator> pool(new PacketAllocator(QStringLiteral("pool")));
    context.SetPacketAllocator(pool.Get());
    ComPtr<Listener> listener(new Listener(QStringLiteral("Listener")));
    listener->SetNetworkContext(&context);
    listener->SetListenAddress(QHostAddress::LocalHost);
    ComPtr<AcceptingHost> host(new AcceptingHost(listener.Get()));
    ScopedAdvice advice(listener->BaseObject(), host.Get(), Iid::ListenerEvents);
    QCOMPARE(listener->StartListening(0), S_OK);

    QTcpSocket raw;
    raw.connectToHost(QHostAddress::LocalHost, listener->ListeningPort());
    QVERIFY(raw.waitForConnected(kTimeoutMs));
    raw.write(ConnectRequestBytes(QUuid::createUuid()));
    QTRY_VERIFY_WITH_TIMEOUT(raw.bytesAvailable() >= 60, kTimeoutMs);
    QCOMPARE(host->calls.size(), 1);
    QCOMPARE(listener->LinkCount(), 1);  // the accepted call waits for its data channel
    // The caller goes before opening it: the listener lets the call go at once, and the call
    // itself hears that its link closed, so it lets go of the link and nothing holds it but its host.
    raw.abort();
    QTRY_COMPARE_WITH_TIMEOUT(listener->LinkCount(), 0, kTimeoutMs);
    // A bare pointer on purpose: a ComPtr would hold a reference of its own and spoil the count
    // below. The host's list keeps the call alive.
    INetworkCall* call = host->calls.first().Get();
    const auto callState = [call] {
        int state = 0;
        int code = 0;
        call->GetState(&state, &code);
        return state;
    };
    QTRY_COMPARE_WITH_TIMEOUT(callState(), int(CallState::Disconnected), kTimeoutMs);
    // Release returns the count that is left. With the host as sole holder, AddRef makes it 2 and
    // Release gives back 1.
    const auto references = [call] {
        call->AddRef();
        return call->Release();
    };
    QTRY_COMPARE_WITH_TIMEOUT(references(), 1, kTimeoutMs);
    listener->StopListening();
}

// Before Start and after Stop the thread answers E_FAIL by itself. In between, GetCall gives
// E_UNEXPECTED, the manager's answer when there is no call, which shows that the request was
// passed on.
void TestCall::networkThreadForwards()
{
    ComPtr<NetworkThread> thread(new NetworkThread());
    ComPtr<INetworkCall> call;
    QCOMPARE(thread->Connect(QStringLiteral("127.0.0.1"), 1, false, QString()), E_FAIL);
    QVERIFY(!thread->GetNetworkContext());
    QCOMPARE(thread->Start(), S_OK);
    QVERIFY(thread->GetNetworkContext());
    QCOMPARE(thread->GetCall(call.Out()), E_UNEXPECTED);
    QCOMPARE(thread->Stop(), S_OK);
    QCOMPARE(thread->HangUp(), E_FAIL);
    QCOMPARE(thread->GetCall(call.Out()), E_FAIL);
}

// Gives the tests an event loop without a GUI, so they also run where there is no display.
QTEST_GUILESS_MAIN(TestCall)
#include "tst_call.moc"
