/*
 * Tests name resolution, outgoing connections, the acceptor and the opening handshake over real
 * loopback sockets. One fixture supplies the network context that the dialling and accepting ends
 * share; recorders subscribed to the objects collect states, requests and packets, and the tests
 * compare these histories. Most steps finish in the event loop, so tests wait on a recorder and do
 * not read a result straight after a call. Subscriptions are made before an object is started,
 * since some states are reported inside the starting call itself.
 */
#include "engine/net/acceptor.h"
#include "engine/net/callmessages.h"
#include "engine/net/clientconnection.h"
#include "engine/net/connector.h"
#include "engine/net/networkaddress.h"
#include "engine/net/networkcontext.h"
#include "engine/net/packetallocator.h"
#include "engine/net/packetheader.h"
#include "engine/net/serverconnection.h"
#include "tests/engine-net/connectionrecorder.h"
#include "tests/engine-net/scopedadvice.h"
#include "tests/support/loopbackports.h"
#include "tests/support/tinyproxy.h"

#include <QTcpSocket>
#include <QtTest>

#include <memory>
#include <vector>

using namespace KX;

namespace {
constexpr int kTimeoutMs = 15000;
// Fixed id, written into requests here and compared with what the server end reports.
const QUuid kCall(QStringLiteral("{11111111-2222-3333-4444-555555555555}"));

// Searches the whole history, not just the last entry, because a state can come and go between two
// polls of a wait. The code paired with the state is ignored.
bool Has(const QList<QPair<int, int>>& states, int state)
{
    for (const auto& s : states)
        if (s.first == state)
            return true;
    return false;
}

// An acceptor whose every accepted socket becomes a server connection the recorder listens to.
struct AcceptingEnd {
    // Held by reference, so the context must outlive this object; the tests declare the fixture
    // first for that reason.
    NetworkContext& context;
    ComPtr<Acceptor> acceptor{new Acceptor(QStringLiteral("Acceptor"))};
    ComPtr<ConnectionRecorder> acceptorEvents{new ConnectionRecorder};
    // One recorder serves all accepted connections, so with several clients their events end up in
    // the same lists.
    ComPtr<ConnectionRecorder> serverEvents{new ConnectionRecorder};
    // Keeps the accepted connections alive after the callback that made them returns, and lets the
    // destructor close them.
    QList<ComPtr<ServerConnection>> connections;
    std::vector<std::unique_ptr<ScopedAdvice>> advices;
    // Read anew for each accepted socket, so a test can still change it after construction, as
    // long as it does so before the client connects.
    int handshakeTimeoutMs = ServerConnection::kDefaultHandshakeTimeoutMs;

    // Prepares the acceptor but doesn't start it. Port 0 lets the system choose a free port, which
    // tests read with ListeningPort() after Start().
    explicit AcceptingEnd(NetworkContext& c) : context(c)
    {
        acceptor->SetContext(&context);
        acceptor->SetPort(0);
        acceptor->SetListenAddress(QHostAddress::LocalHost);
        advices.push_back(std::make_unique<ScopedAdvice>(acceptor->BaseObject(), acceptorEvents.Get(), Iid::ConnectorEvents));
        // Runs on each acceptor state and acts when a socket has been accepted. The lambda uses
        // this object's members, so it must not be called once they are gone.
        acceptorEvents->onConnectorState = [this](int state) {
            if (state != ConnectorState::Connected)
                return;
            ComPtr<ServerConnection> connection(new ServerConnection(QStringLiteral("ServerConnection")));
            connection->SetContext(&context);
            connection->SetHandshakeTimeout(handshakeTimeoutMs);
            // Two subscriptions to the same recorder: one for the connection's states and packets,
            // one for the handshake notifications.
            advices.push_back(
                std::make_unique<ScopedAdvice>(connection->BaseObject(), serverEvents.Get(), Iid::ConnectionEvents));
            advices.push_back(std::make_unique<ScopedAdvice>(connection->BaseObject(), serverEvents.Get(),
                                                             Iid::ServerConnectionNotification));
            // The acceptor is handed over as the connector from which the connection gets its
            // stream. SetType(true) comes last because it sets the connection going, and by then
            // the context, time-out, listeners and initiator must be in place.
            connection->SetInitiator(static_cast<IConnector*>(acceptor.Get()));
            connection->SetType(true);
            connections.append(connection);
        };
    }
    // Connections close while their listeners are still subscribed. The subscriptions go before
    // Stop(), so states reported by stopping no longer reach the lambda. A test may have closed a
    // connection already, so Close() has to put up with a second call.
    ~AcceptingEnd()
    {
        for (auto& c : connections)
            c->Close();
        advices.clear();
        acceptor->Stop();
    }
};

struct Fixture {
    NetworkContext context;
    // Declared after the context, and so destroyed before it.
    std::vector<std::unique_ptr<ScopedAdvice>> advices;
    Fixture()
    {
        // The local reference ends with the constructor; from then on SendRequest gets the pool
        // through the context.
        ComPtr<PacketAllocator> pool(new PacketAllocator(QStringLiteral("pool")));
        context.SetPacketAllocator(pool.Get());
        context.GetEndpointDescriptor()->SetName(QStringLiteral("Caller"));
    }
    // Sets up a client connection and starts it at once. SetType(true) does the dialling, so the
    // recorder is subscribed just before it; otherwise the first state, resolving, could be
    // missed. The caller keeps the returned pointer, and thereby the link, for as long as the test
    // needs it.
    ComPtr<ClientConnection> Dial(quint16 port, const QNetworkProxy& proxy, ConnectionRecorder* events)
    {
        ComPtr<NetworkAddress> address(new NetworkAddress(QStringLiteral("NetworkAddress")));
        address->SetName(QStringLiteral("127.0.0.1"));
        ComPtr<ClientConnection> connection(new ClientConnection(QStringLiteral("ClientConnection")));
        connection->SetContext(&context);
        connection->SetAddress(static_cast<INetworkAddress*>(address.Get()));
        connection->SetPort(port);
        connection->SetProxy(proxy);
        advices.push_back(std::make_unique<ScopedAdvice>(connection->BaseObject(), events, Iid::ConnectionEvents));
        connection->SetType(true);
        return connection;
    }
    // Takes a packet from the shared pool, writes a request straight into its send buffer and
    // returns what Send() says. The request asks for encryption and carries the password "pw",
    // which the server side checks.
    HRESULT SendRequest(IConnection* connection)
    {
        ComPtr<IPacketAllocator> pool;
        context.GetPacketAllocator(pool.Out());
        ComPtr<IPacket> packet;
        pool->GetPacket(packet.Out());
        std::uint8_t* buffer = nullptr;
        std::uint32_t size = 0;
        packet->GetSendBuffer(&buffer, &size);
        const QString password = QStringLiteral("pw");
        CallMessages::WriteConnectRequest(buffer, kCall, *context.GetEndpointDescriptor(), true, &password);
        return connection->Send(packet.Get());
    }
};
} // namespace

class TestConnections : public QObject
{
    Q_OBJECT
private slots:
    void literalAddressResolvesAtOnce();
    void emptyAddressFails();
    void hostNameResolvesLater();
    void clientReachesAcceptor_data();
    void clientReachesAcceptor();
    void refusedConnectGivesFailedState();
    void silentClientTimesOut();
    void badOpeningEndsTheLinkAtOnce_data();
    void badOpeningEndsTheLinkAtOnce();
    void acceptorCyclesPerConnection();
    void connectorRules();
};

void TestConnections::literalAddressResolvesAtOnce()
{
    ComPtr<NetworkAddress> address(new NetworkAddress(QStringLiteral("a")));
    ComPtr<ConnectionRecorder> events(new ConnectionRecorder);
    ScopedAdvice advice(address->BaseObject(), events.Get(), Iid::NetworkAddressNotification);
    address->SetName(QStringLiteral("127.0.0.1"));
    QCOMPARE(address->Resolve(), S_OK);
    // Each entry is a state followed by its code. For a literal address the whole sequence, up to
    // the result, is there when Resolve() returns, so no wait is needed.
    QCOMPARE(events->events, QStringList({QStringLiteral("state 1 -2"), QStringLiteral("state 2 -2"),
                                          QStringLiteral("resolved 127.0.0.1")}));
    // The address has left its initial state, so a second Resolve() is refused; Abort() finds no
    // lookup to stop and says so with S_FALSE.
    QCOMPARE(address->Resolve(), E_UNEXPECTED);
    QCOMPARE(address->Abort(), S_FALSE);
}

void TestConnections::emptyAddressFails()
{
    ComPtr<NetworkAddress> address(new NetworkAddress(QStringLiteral("a")));
    ComPtr<ConnectionRecorder> events(new ConnectionRecorder);
    ScopedAdvice advice(address->BaseObject(), events.Get(), Iid::NetworkAddressNotification);
    // No name was set. The failure comes in the return value and also as state 3 and an error
    // event, all before Resolve() returns.
    QCOMPARE(address->Resolve(), E_FAIL);
    QCOMPARE(events->events, QStringList({QStringLiteral("state 1 -2"), QStringLiteral("state 3 -2"),
                                          QStringLiteral("error -2")}));
}

void TestConnections::hostNameResolvesLater()
{
    ComPtr<NetworkAddress> address(new NetworkAddress(QStringLiteral("a")));
    ComPtr<ConnectionRecorder> events(new ConnectionRecorder);
    ScopedAdvice advice(address->BaseObject(), events.Get(), Iid::NetworkAddressNotification);
    address->SetName(QStringLiteral("localhost"));
    QCOMPARE(address->Resolve(), S_OK);
    // Refused because the first lookup is still pending: no event loop has run since it began.
    QCOMPARE(address->Resolve(), E_UNEXPECTED);
    QTRY_VERIFY_WITH_TIMEOUT(events->events.contains(QStringLiteral("state 2 -2")), kTimeoutMs);
    // An aborted lookup delivers nothing and can start again.
    ComPtr<NetworkAddress> other(new NetworkAddress(QStringLiteral("b")));
    ComPtr<ConnectionRecorder> quiet(new ConnectionRecorder);
    ScopedAdvice quietAdvice(other->BaseObject(), quiet.Get(), Iid::NetworkAddressNotification);
    other->SetName(QStringLiteral("localhost"));
    other->Resolve();
    QCOMPARE(other->Abort(), S_OK);
    // Gives a late lookup result time to show up if the abort did not hold it back.
    QTest::qWait(200);
    QCOMPARE(quiet->events, QStringList{QStringLiteral("state 1 -2")});
    // Starts at -1 so that the 0 checked below must come from GetState(). The return to state 0 is
    // silent: the recorder above saw state 1 and nothing after it.
    int state = -1;
    int code = 0;
    other->GetState(&state, &code);
    QCOMPARE(state, 0);
}

void TestConnections::clientReachesAcceptor_data()
{
    QTest::addColumn<bool>("viaProxy");
    QTest::newRow("direct") << false;
    QTest::newRow("through tinyproxy") << true;
}

// Follows one link from dialling to the peer's close, directly or through an HTTP proxy. The
// client's states and the request's contents have to be the same either way.
void TestConnections::clientReachesAcceptor()
{
    QFETCH(bool, viaProxy);
    Fixture f;
    AcceptingEnd server(f.context);
    QCOMPARE(server.acceptor->Start(), S_OK);
    // Known only once the acceptor listens, and needed by both the proxy and the client.
    const quint16 port = server.acceptor->ListeningPort();
    QVERIFY(port != 0);
    TinyProxy tinyproxy;
    QNetworkProxy proxy(QNetworkProxy::NoProxy);
    if (viaProxy) {
        QVERIFY2(tinyproxy.Start(port), qPrintable(tinyproxy.Error()));
        proxy = QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), tinyproxy.Port());
    }
    ComPtr<ConnectionRecorder> events(new ConnectionRecorder);
    ComPtr<ClientConnection> client = f.Dial(port, proxy, events.Get());
    QTRY_VERIFY_WITH_TIMEOUT(Has(events->states, ConnectionState::Connected), kTimeoutMs);
    QCOMPARE(events->states.first().first, ConnectionState::Resolving);
    QVERIFY(Has(events->states, ConnectionState::Resolved) && Has(events->states, ConnectionState::Connecting));
    // Connected must also be the latest state, with code -2, so nothing has gone wrong since the
    // wait above ended.
    QCOMPARE(events->states.last(), qMakePair(ConnectionState::Connected, -2));
    // S_FALSE is the expected result of a send on this live link; a check for S_OK would fail
    // here.
    QCOMPARE(f.SendRequest(client.Get()), S_FALSE);
    QTRY_COMPARE_WITH_TIMEOUT(server.serverEvents->requests.size(), 1, kTimeoutMs);
    const auto& request = server.serverEvents->requests.first();
    QCOMPARE(request.call, kCall);
    QCOMPARE(request.name, QStringLiteral("Caller"));
    QVERIFY(request.ssl);
    QCOMPARE(request.password, QByteArray("pw"));
    QTRY_VERIFY(Has(server.serverEvents->states, ConnectionState::Streaming));
    // After the handshake a connect request is an ordinary packet.
    QCOMPARE(f.SendRequest(client.Get()), S_FALSE);
    QTRY_COMPARE_WITH_TIMEOUT(server.serverEvents->packets.size(), 1, kTimeoutMs);
    // The peer's close reaches the client as state 8.
    server.connections.first()->Close();
    QTRY_VERIFY_WITH_TIMEOUT(Has(events->states, ConnectionState::Disconnected), kTimeoutMs);
    client->Close();
}

void TestConnections::refusedConnectGivesFailedState()
{
    Fixture f;
    ComPtr<ConnectionRecorder> events(new ConnectionRecorder);
    // Supplies a loopback port on which nobody listens, so the dial is refused quickly and does
    // not run into a time-out.
    const KxTest::ClosedLoopbackPort closed;
    ComPtr<ClientConnection> client = f.Dial(closed.port(), QNetworkProxy(QNetworkProxy::NoProxy), events.Get());
    QTRY_VERIFY_WITH_TIMEOUT(Has(events->states, ConnectionState::Failed), kTimeoutMs);
    QCOMPARE(events->states.last(), qMakePair(ConnectionState::Failed, int(QAbstractSocket::ConnectionRefusedError)));
    // Not in state 0 any more: no second dial.
    QCOMPARE(client->SetType(true), S_FALSE);
    QCOMPARE(client->Send(nullptr), E_UNEXPECTED);
}

void TestConnections::silentClientTimesOut()
{
    Fixture f;
    AcceptingEnd server(f.context);
    // Takes effect because the client below has not connected yet; the callback reads the value
    // when the socket is accepted.
    server.handshakeTimeoutMs = 200;
    QCOMPARE(server.acceptor->Start(), S_OK);
    QTcpSocket silent;
    silent.connectToHost(QHostAddress::LocalHost, server.acceptor->ListeningPort());
    QVERIFY(silent.waitForConnected(kTimeoutMs));
    QTRY_VERIFY_WITH_TIMEOUT(server.serverEvents->states.contains(
                                 qMakePair(ConnectionState::Failed, int(QAbstractSocket::SocketTimeoutError))),
                             kTimeoutMs);
    // The server must close the socket too, not merely report the failure.
    QTRY_COMPARE_WITH_TIMEOUT(silent.state(), QAbstractSocket::UnconnectedState, kTimeoutMs);
}

void TestConnections::badOpeningEndsTheLinkAtOnce_data()
{
    QTest::addColumn<QByteArray>("opening");
    QTest::addColumn<bool>("refusedBySink");
    // A well-formed packet, 30 bytes long as its header says, but of a type that cannot open a
    // link.
    QByteArray media(30, '\0');
    PacketHeader::Write(reinterpret_cast<std::uint8_t*>(media.data()), PacketType::MediaData, 0x0C, 30);
    QByteArray channel(24, '\0');
    CallMessages::WriteChannelRequest(reinterpret_cast<std::uint8_t*>(channel.data()), 1);
    // The writer takes no call id, so it is put in afterwards, at bytes 6 to 21 of the 24.
    PacketHeader::PutGuid(reinterpret_cast<std::uint8_t*>(channel.data()) + 6, kCall);
    // 58 bytes precede the name, so the packet is 1043 bytes long. Its header and the name length
    // at offset 56 both agree with the data, which leaves the value 985 itself as the ground for
    // refusal.
    QByteArray longName(58 + 985, 'n');
    PacketHeader::Write(reinterpret_cast<std::uint8_t*>(longName.data()), PacketType::ConnectRequest, 0x0C,
                        std::uint16_t(longName.size()));
    PacketHeader::PutU16(reinterpret_cast<std::uint8_t*>(longName.data()) + 56, 985);
    QTest::newRow("not a handshake") << media << false;
    QTest::newRow("name length 985") << longName << false;
    QTest::newRow("refused by its listener") << channel << true;
}

void TestConnections::badOpeningEndsTheLinkAtOnce()
{
    QFETCH(QByteArray, opening);
    QFETCH(bool, refusedBySink);
    Fixture f;
    AcceptingEnd server(f.context);
    // Makes the listener refuse a request that is valid in itself. Set before Start(), so it is
    // there for the first handshake.
    server.serverEvents->handshakeAnswer = refusedBySink ? E_FAIL : S_OK;
    QCOMPARE(server.acceptor->Start(), S_OK);
    QTcpSocket raw;
    raw.connectToHost(QHostAddress::LocalHost, server.acceptor->ListeningPort());
    QVERIFY(raw.waitForConnected(kTimeoutMs));
    // A valid request follows at once; after a bad opening it must not be read.
    QByteArray channel(24, '\0');
    CallMessages::WriteChannelRequest(reinterpret_cast<std::uint8_t*>(channel.data()), 1);
    PacketHeader::PutGuid(reinterpret_cast<std::uint8_t*>(channel.data()) + 6, kCall);
    // One write for both packets, so the second may already be in the server's buffer when the
    // first is refused.
    raw.write(opening + channel);
    // Well before the 10 s handshake time-out, and not as a time-out.
    QTRY_COMPARE_WITH_TIMEOUT(raw.state(), QAbstractSocket::UnconnectedState, 3000);
    // A time-out would carry SocketTimeoutError in place of -2.
    QCOMPARE(server.serverEvents->states.last(), qMakePair(int(ConnectionState::Failed), -2));
    // In the refused case the one entry is the opening itself; a count of 2 would mean the request
    // behind it was read as well. The other openings must leave the list empty.
    QCOMPARE(server.serverEvents->channels.size(), refusedBySink ? 1 : 0);
    QVERIFY(server.serverEvents->packets.isEmpty());
    for (const auto& state : server.serverEvents->states)
        QVERIFY(state.first != ConnectionState::Streaming);
}

void TestConnections::acceptorCyclesPerConnection()
{
    Fixture f;
    AcceptingEnd server(f.context);
    QCOMPARE(server.acceptor->Start(), S_OK);
    QCOMPARE(server.acceptor->Start(), E_FAIL);  // already listening: stops
    QCOMPARE(server.acceptor->Start(), S_OK);
    QTcpSocket one;
    QTcpSocket two;
    one.connectToHost(QHostAddress::LocalHost, server.acceptor->ListeningPort());
    QVERIFY(one.waitForConnected(kTimeoutMs));
    // Waits for the first connection before the second client dials, so the acceptor goes through
    // two separate cycles.
    QTRY_COMPARE_WITH_TIMEOUT(server.connections.size(), 1, kTimeoutMs);
    two.connectToHost(QHostAddress::LocalHost, server.acceptor->ListeningPort());
    QVERIFY(two.waitForConnected(kTimeoutMs));
    QTRY_COMPARE_WITH_TIMEOUT(server.connections.size(), 2, kTimeoutMs);
    // Each match adds 1, so two clients must give exactly two connected states.
    int connected = 0;
    for (const auto& s : server.acceptorEvents->connectorStates)
        connected += s.first == ConnectorState::Connected;
    QCOMPARE(connected, 2);
}

void TestConnections::connectorRules()
{
    Fixture f;
    ComPtr<Connector> connector(new Connector(QStringLiteral("Connector")));
    ComPtr<ConnectionRecorder> events(new ConnectionRecorder);
    ScopedAdvice advice(connector->BaseObject(), events.Get(), Iid::ConnectorEvents);
    ComPtr<NetworkAddress> address(new NetworkAddress(QStringLiteral("a")));
    address->SetName(QStringLiteral("127.0.0.1"));
    connector->SetContext(&f.context);
    QCOMPARE(connector->SetAddress(static_cast<INetworkAddress*>(address.Get())), S_OK);
    // With no listener behind the port, the connector can't get as far as connected in this test.
    const KxTest::ClosedLoopbackPort closed;
    connector->SetPort(closed.port());
    ComPtr<INetworkStream> stream;
    // Refused before Start() and again while connecting: a stream needs an established connection.
    QCOMPARE(connector->CreateStream(stream.Out(), true), E_UNEXPECTED);
    QCOMPARE(connector->Start(), S_OK);
    // A literal address reaches "connecting" inside Start, without a lookup.
    int state = 0;
    int code = 0;
    connector->GetState(&state, &code);
    // The refusal by the closed port is not seen yet, because no event loop has run since Start().
    QCOMPARE(state, ConnectorState::Connecting);
    QCOMPARE(connector->CreateStream(stream.Out(), true), E_UNEXPECTED);
    connector->Stop();
}

QTEST_GUILESS_MAIN(TestConnections)
#include "tst_connections.moc"
