// The far end of the two-process test: listens on 127.0.0.1 with the test CA's server identity,
// accepts one call, echoes every media packet on the channel it came on, and exits when the call
// ends (0 after a hang-up, 1 after a failure, 2 when nothing happens in time).
#include "engine/net/networkthread.h"
#include "engine/net/packetheader.h"

#include <QCoreApplication>
#include <QFile>
#include <QSslKey>
#include <QTimer>

#include <cstdio>
#include <cstring>

using namespace KX;

namespace {
// Counts from the start of listening and covers the whole run, so a call still going after 60
// seconds also ends with code 2.
constexpr int kGiveUpMs = 60000;

// Gives an empty array when the file cannot be opened. The certificate and key built from it are
// then null objects.
QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Drives the call from the notifications: it accepts, sends media back and turns the final state
// into the exit code. The accept and the exit are put off to the event loop, while the echo is
// sent from within OnPacket.
class Echo : public RefCountObject, public INetworkNotification
{
public:
    explicit Echo(NetworkThread* network) : RefCountObject(QStringLiteral("Echo")), m_network(network) {}

    HRESULT QueryInterface(const IID& iid, void** out) override
    {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        if (iid == Iid::NetworkNotification)
            return AnswerInterface(static_cast<INetworkNotification*>(this), out);
        return BaseQueryInterface(iid, out);
    }
    std::int32_t AddRef() override { return RefCountObject::AddRef(); }
    std::int32_t Release() override { return RefCountObject::Release(); }

    HRESULT OnIncomingCall(const QUuid&, const QString&) override
    {
        // The zero timer lets this notification return before the call is accepted.
        QTimer::singleShot(0, [this] { m_network->AcceptIncomingCall(true); });
        return S_OK;
    }
    HRESULT OnCallState(int state, int) override
    {
        // State 9 exits with 0 and states from 100 up with 1; the others pass without effect.
        // QCoreApplication::exit does nothing unless an event loop is running, so the timer leaves
        // it to app.exec().
        if (state == 9 || state >= 100)
            QTimer::singleShot(0, [state] { QCoreApplication::exit(state == 9 ? 0 : 1); });
        return S_OK;
    }
    HRESULT OnPacket(std::uint16_t channel, IPacket* packet) override
    {
        int type = 0;
        packet->GetType(&type);
        if (type != PacketType::MediaData)
            return S_OK;
        std::uint8_t* data = nullptr;
        std::uint32_t length = 0;
        packet->GetData(&data, &length);
        ComPtr<INetworkCall> call;
        ComPtr<INetworkCallDelivery> delivery;
        ComPtr<IPacketAllocator> pool;
        ComPtr<IPacket> echo;
        m_network->GetCall(call.Out());
        m_network->GetNetworkContext()->GetPacketAllocator(pool.Out());
        // The order matters: the call is tested for null before it is queried, and a packet is
        // taken from the pool last.
        if (!call || Failed(call.QueryTo(Iid::NetworkCallDelivery, &delivery)) || Failed(pool->GetPacket(echo.Out())))
            return E_FAIL;
        std::uint8_t* buffer = nullptr;
        std::uint32_t size = 0;
        echo->GetSendBuffer(&buffer, &size);
        // The received bytes include the header, so type and length come along with the copy and
        // no new header has to be written.
        std::memcpy(buffer, data, length);
        return delivery->Send(channel, echo.Get());
    }
    HRESULT OnMediaRequested(const QUuid&, std::uint32_t, bool) override { return S_OK; }
    HRESULT OnMediaGranted(const QUuid&, std::uint32_t, bool) override { return S_OK; }
    HRESULT OnRateControl(std::uint32_t) override { return S_OK; }
    HRESULT OnParticipantEnter(const QUuid&, const QUuid&, std::uint16_t, const QString&) override { return S_OK; }
    HRESULT OnParticipantLeave(const QUuid&) override { return S_OK; }

private:
    // Not owned. In main the network is declared before the echo and so outlives it.
    NetworkThread* m_network;
};
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: net_peer <directory with ca.pem, server.pem, server.key>\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setCaCertificates({QSslCertificate(Read(dir + QStringLiteral("ca.pem")))});
    // The default configuration is set while tls holds the CA alone. The server certificate and
    // key are added afterwards and reach just the network context.
    QSslConfiguration::setDefaultConfiguration(tls);
    tls.setLocalCertificate(QSslCertificate(Read(dir + QStringLiteral("server.pem"))));
    tls.setPrivateKey(QSslKey(Read(dir + QStringLiteral("server.key")), QSsl::Ec));

    ComPtr<NetworkThread> network(new NetworkThread());
    network->Start();
    NetworkMgr* manager = network->Manager();
    manager->GetNetworkContext()->SetServerTls(tls);
    manager->GetNetworkContext()->GetEndpointDescriptor()->SetName(QStringLiteral("Peer process"));
    manager->SetListenAddress(QHostAddress::LocalHost);
    ComPtr<Echo> echo(new Echo(network.Get()));
    unsigned cookie = 0;
    // Done before listening starts, so that the first caller cannot be missed.
    echo->AdviseTo(manager->BaseObject(), echo->BaseObject(), Iid::NetworkNotification, &cookie);
    if (Failed(network->StartListening(0)))
        return 2;
    std::printf("PORT %u\n", unsigned(manager->ListeningPort()));
    // Output to a pipe is buffered, and the process now stays in its event loop. Without the flush
    // the starting process would wait for the port in vain.
    std::fflush(stdout);
    QTimer::singleShot(kGiveUpMs, [] { QCoreApplication::exit(2); });
    const int result = app.exec();
    // Taken back before Stop, so nothing reported during the shutdown reaches the echo.
    echo->UnadviseFrom(manager->BaseObject(), Iid::NetworkNotification, &cookie);
    network->Stop();
    return result;
}
