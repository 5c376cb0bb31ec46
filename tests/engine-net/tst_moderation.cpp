#include "engine/net/moderationslave.h"
#include "tests/engine-net/callpeer.h"
#include "tests/engine-net/scriptedserver.h"

#include <QtTest>

#include <vector>

using namespace KX;

namespace {
constexpr int kTimeoutMs = 15000;
constexpr int kSettleMs = 150;

// A grant as any end could write it: broadcast, about `call`.
QByteArray GrantPayload(const QUuid& call, std::uint32_t medium, bool revoke)
{
    QByteArray payload = call.toRfc4122();
    payload.append(QByteArray(4, '\0')).append(QByteArray(2, '\0'));
    PacketHeader::PutU32(reinterpret_cast<std::uint8_t*>(payload.data()) + 16, medium);
    payload[21] = revoke ? 1 : 0;
    return payload;
}
} // namespace

class TestModeration : public QObject
{
    Q_OBJECT
private slots:
    void masterStarts();
    void scenarios_data();
    void scenarios();
    void slavesRefuseGrantsFromNonAuthority();
    void masterOnTheWire();
    void failedSendChangesNothing();
};

void TestModeration::masterStarts()
{
    CallPair pair;
    QVERIFY(pair.Stand());
    QCOMPARE(pair.a.facade->ModerationLines(), QStringList({QStringLiteral("enter peer 1 Callee"),
                                                     QStringLiteral("granted local KMRP 1"),
                                                     QStringLiteral("granted local KMOI 1")}));
    QCOMPARE(pair.b.facade->ModerationLines(), QStringList({QStringLiteral("enter peer 1 Caller"),
                                                     QStringLiteral("granted peer KMRP 1"),
                                                     QStringLiteral("granted peer KMOI 1")}));
}

void TestModeration::scenarios_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("linesA");
    QTest::addColumn<QStringList>("linesB");

    QTest::newRow("slave asks to present, twice")
        << QStringList{"B requestPresentation 1", "B requestPresentation 1"}
        << QStringList{"requested peer KMRP 1"} << QStringList{};
    QTest::newRow("master grants presentation")
        << QStringList{"A grantPresentation peer 1"}
        << QStringList{"granted local KMRP 0", "granted local KMOI 0", "granted peer KMRP 1", "granted peer KMOI 1",
                       "granted peer KMOI 0", "granted peer KMOI 1"}
        << QStringList{"granted peer KMRP 0", "granted peer KMOI 0", "granted local KMRP 1", "granted local KMOI 1"};
    QTest::newRow("master grants, then revokes presentation")
        << QStringList{"A grantPresentation peer 1", "clear", "A grantPresentation peer 0"}
        << QStringList{"granted peer KMRP 0", "granted peer KMOI 0"}
        << QStringList{"granted local KMRP 0", "granted local KMOI 0", "granted local KMOI 0"};
    QTest::newRow("slave asks for control, master grants and revokes")
        << QStringList{"B requestControl 1", "B requestControl 1", "A grantControl peer 1", "A grantControl peer 0"}
        << QStringList{"requested peer KMOI 1", "granted local KMOI 0", "granted peer KMOI 1", "requested peer KMOI 0",
                       "granted peer KMOI 0", "granted local KMOI 1"}
        << QStringList{"granted peer KMOI 0", "granted local KMOI 1", "granted local KMOI 0"};
    QTest::newRow("presenting slave hands control to the master")
        << QStringList{"A grantPresentation peer 1", "clear", "A requestControl 1", "B grantControl peer 1"}
        << QStringList{"granted peer KMOI 0", "granted local KMOI 1"}
        << QStringList{"requested peer KMOI 1", "granted local KMOI 0", "granted peer KMOI 1", "requested peer KMOI 0"};
    QTest::newRow("forged presentation grant from the slave")
        << QStringList{"B forge KMRP self 0"} << QStringList{} << QStringList{};
    QTest::newRow("forged control grant from the slave")
        << QStringList{"B forge KMOI self 0"} << QStringList{} << QStringList{};
    QTest::newRow("master takes presentation back")
        << QStringList{"A grantPresentation peer 1", "clear", "A requestPresentation 1"}
        << QStringList{"granted peer KMRP 0", "granted local KMRP 1", "granted peer KMOI 0", "granted local KMOI 1",
                       "granted local KMOI 0", "granted local KMOI 1"}
        << QStringList{"granted local KMRP 0", "granted local KMOI 0", "granted peer KMRP 1", "granted peer KMOI 1"};
}

void TestModeration::scenarios()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, linesA);
    QFETCH(QStringList, linesB);
    CallPair pair;
    QVERIFY(pair.Stand());
    pair.a.facade->moderation.clear();
    pair.b.facade->moderation.clear();
    for (const QString& step : steps) {
        const QStringList w = step.split(QLatin1Char(' '));
        if (w[0] == QLatin1String("clear")) {
            QTest::qWait(kSettleMs);
            pair.a.facade->moderation.clear();
            pair.b.facade->moderation.clear();
            continue;
        }
        CallPeer& end = w[0] == QLatin1String("A") ? pair.a : pair.b;
        const QUuid other = (&end == &pair.a ? pair.b : pair.a).CallId();
        ComPtr<INetworkModeration> m = CallPair::Moderation(end);
        QVERIFY(m);
        const bool on = w.last() == QLatin1String("1");
        if (w[1] == QLatin1String("requestPresentation"))
            m->RequestPresentation(on);
        else if (w[1] == QLatin1String("requestControl"))
            m->RequestControl(on);
        else if (w[1] == QLatin1String("grantPresentation"))
            m->GrantPresentation(other, on);
        else if (w[1] == QLatin1String("grantControl"))
            m->GrantControl(other, on);
        else if (w[1] == QLatin1String("forge"))
            end.Send(0, PacketType::MediaGrant,
                     GrantPayload(end.CallId(), w[2] == QLatin1String("KMRP") ? MediaTag::Presentation : MediaTag::RemoteInput,
                                  !on));
        QTest::qWait(kSettleMs);
    }
    QCOMPARE(pair.a.facade->ModerationLines(), linesA);
    QCOMPARE(pair.b.facade->ModerationLines(), linesB);
}

void TestModeration::slavesRefuseGrantsFromNonAuthority()
{
    // B has terminal type 3: A defers to B, and B takes no presentation grant from A.
    CallPair pair(3);
    QTRY_COMPARE_WITH_TIMEOUT(pair.a.facade->LastState(), int(CallState::Connected), kTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(pair.b.facade->LastState(), int(CallState::Connected), kTimeoutMs);
    QVERIFY(pair.a.facade->moderation.isEmpty());
    pair.a.Send(0, PacketType::MediaGrant, GrantPayload(pair.a.CallId(), MediaTag::Presentation, false));
    QTest::qWait(kSettleMs);
    QVERIFY(pair.b.facade->moderation.isEmpty());
    // The other way round the grant counts.
    pair.b.Send(0, PacketType::MediaGrant, GrantPayload(pair.b.CallId(), MediaTag::Presentation, false));
    pair.a.facade->local = pair.a.CallId();
    pair.a.facade->peer = pair.b.CallId();
    QTRY_COMPARE_WITH_TIMEOUT(pair.a.facade->ModerationLines(),
                              QStringList({QStringLiteral("granted peer KMRP 1"), QStringLiteral("granted peer KMOI 1")}),
                              kTimeoutMs);
}

void TestModeration::masterOnTheWire()
{
    ScriptedServer server;
    const QUuid serverCall = QUuid::createUuid();
    server.onPacket = [&](int link, const QByteArray& packet) {
        const int type = std::uint8_t(packet[2]);
        QByteArray reply(type == PacketType::ConnectRequest ? 60 : 24, '\0');
        auto* r = reinterpret_cast<std::uint8_t*>(reply.data());
        if (type == PacketType::ConnectRequest) {
            PacketHeader::Write(r, PacketType::ConnectReply, 0, 60);
            PacketHeader::PutGuid(r + 6, serverCall);
            PacketHeader::PutU16(r + 56, 1);  // terminal type 1: the caller is master
            server.Send(link, reply);
        } else if (type == PacketType::ChannelRequest) {
            PacketHeader::Write(r, PacketType::ChannelReply, 0, 24);
            server.Send(link, reply);
        }
    };
    CallPeer master(QStringLiteral("M"));
    master.manager->Connect(QStringLiteral("127.0.0.1"), server.serverPort(), false, QString());
    QTRY_COMPARE_WITH_TIMEOUT(master.facade->LastState(), int(CallState::Connected), kTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(server.Received(0).size(), 3, kTimeoutMs);
    const QUuid id = master.CallId();
    const EndpointDescriptor& own = *master.manager->GetNetworkContext()->GetEndpointDescriptor();
    // ParticipantEnter, then one broadcast "KMRP" grant for itself; no "KMOI" message.
    QCOMPARE(server.Received(0)[1], QByteArray::fromHex("584b0600002b") + id.toRfc4122() + own.ClientGuid().toRfc4122()
                                        + QByteArray::fromHex("00010001") + "M");
    QCOMPARE(server.Received(0)[2], QByteArray::fromHex("584b2302002c") + id.toRfc4122() + id.toRfc4122()
                                        + QByteArray::fromHex("4b4d52500000"));
    QTest::qWait(kSettleMs);
    QCOMPARE(server.Received(0).size(), 3);

    // The same presentation request twice: one notification.
    QByteArray request = QByteArray::fromHex("584b2002001c") + serverCall.toRfc4122() + QByteArray::fromHex("4b4d52500000");
    server.Send(0, request + request);
    master.facade->local = id;
    master.facade->peer = serverCall;
    master.facade->moderation.clear();
    QTRY_COMPARE_WITH_TIMEOUT(master.facade->ModerationLines(), QStringList{QStringLiteral("requested peer KMRP 1")}, kTimeoutMs);
    // Granting it: the revokes of the master's own rights, then the grants, all on the wire.
    ComPtr<INetworkModeration> moderation;
    master.Call().QueryTo(Iid::NetworkModeration, &moderation);
    QVERIFY(Succeeded(moderation->GrantPresentation(serverCall, true)));
    QTRY_COMPARE_WITH_TIMEOUT(server.Received(0).size(), 7, kTimeoutMs);
    const QByteArray me = id.toRfc4122();
    const QByteArray peer = serverCall.toRfc4122();
    QCOMPARE(server.Received(0)[3], QByteArray::fromHex("584b2302002c") + me + me + QByteArray::fromHex("4b4d52500001"));
    QCOMPARE(server.Received(0)[4],
             QByteArray::fromHex("584b2301003c") + me + me + me + QByteArray::fromHex("4b4d4f490001"));
    QCOMPARE(server.Received(0)[5], QByteArray::fromHex("584b2302002c") + me + peer + QByteArray::fromHex("4b4d52500000"));
    QCOMPARE(server.Received(0)[6],
             QByteArray::fromHex("584b2301003c") + me + peer + peer + QByteArray::fromHex("4b4d4f490000"));
    // A type 0x25 packet is not moderation's: it reaches the facade.
    server.Send(0, QByteArray::fromHex("584b250c0016") + serverCall.toRfc4122());
    QTRY_COMPARE_WITH_TIMEOUT(master.facade->PacketsOfType(PacketType::ModerationOther), 1, kTimeoutMs);
    master.manager->HangUp();
}

void TestModeration::failedSendChangesNothing()
{
    CallPair pair;
    QVERIFY(pair.Stand());
    ComPtr<INetworkModeration> master = CallPair::Moderation(pair.a);
    // Every packet of the master's pool is taken: no grant can be sent, so nothing changes.
    ComPtr<IPacketAllocator> pool;
    pair.a.manager->GetNetworkContext()->GetPacketAllocator(pool.Out());
    std::vector<ComPtr<IPacket>> taken;
    for (;;) {
        ComPtr<IPacket> packet;
        if (Failed(pool->GetPacket(packet.Out())))
            break;
        taken.push_back(packet);
    }
    pair.a.facade->moderation.clear();
    QCOMPARE(master->GrantPresentation(pair.b.CallId(), true), E_OUTOFMEMORY);
    QCOMPARE(master->GrantControl(pair.b.CallId(), true), E_OUTOFMEMORY);
    QVERIFY(pair.a.facade->moderation.isEmpty());
    taken.clear();
    // With packets again the same grant goes through, from the unchanged state.
    QVERIFY(Succeeded(master->GrantPresentation(pair.b.CallId(), true)));
    QCOMPARE(pair.a.facade->ModerationLines().value(0), QStringLiteral("granted local KMRP 0"));
}

QTEST_GUILESS_MAIN(TestModeration)
#include "tst_moderation.moc"
