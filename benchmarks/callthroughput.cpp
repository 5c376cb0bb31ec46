// Data-channel throughput of one call over loopback, beside a bare QSslSocket pair moving the
// same bytes in the same packet sizes. Prints MB/s per run and the median of the runs.
#include "tests/engine-net/callpeer.h"
#include "tests/support/loopbackpair.h"
#include "tests/support/testca.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <vector>

using namespace KX;

namespace {
qint64 kTotalBytes = 128ll * 1024 * 1024;
constexpr int kPacketBytes = PacketHeader::kMaxBuilt;
constexpr int kWindowBytes = 1024 * 1024;  // what the sender lets queue before it waits
int kRuns = 5;
constexpr int kTimeoutMs = 120000;

double MegabytesPerSecond(qint64 bytes, qint64 ms)
{
    return ms > 0 ? double(bytes) / (1024.0 * 1024.0) / (double(ms) / 1000.0) : 0.0;
}

bool WaitFor(const std::function<bool()>& done)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > kTimeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

double CallRun(bool tls, const TestCa& ca)
{
    CallPeer callee(QStringLiteral("Callee"));
    callee.manager->GetNetworkContext()->SetServerTls(ca.ServerConfiguration());
    const quint16 port = callee.ListenAndAccept();
    qint64 received = 0;
    callee.facade->keepPackets = false;
    callee.facade->onPacket = [&received](int, IPacket* packet) {
        std::uint8_t* data = nullptr;
        std::uint32_t length = 0;
        packet->GetData(&data, &length);
        received += length;
    };
    CallPeer caller(QStringLiteral("Caller"));
    caller.manager->Connect(QStringLiteral("127.0.0.1"), port, tls, QStringLiteral("bluefern"));
    const int stands = tls ? CallState::ConnectedEncrypted : CallState::Connected;
    if (!WaitFor([&] { return caller.facade->LastState() == stands && callee.facade->LastState() == stands; }))
        return 0;
    ComPtr<INetworkCallStatistics> statistics;
    caller.Call().QueryTo(Iid::NetworkCallStatistics, &statistics);
    // A sender holds its call and pool, as the screen-sharing engine does; the packet is taken,
    // filled and sent per packet.
    ComPtr<INetworkCallDelivery> delivery;
    caller.Call().QueryTo(Iid::NetworkCallDelivery, &delivery);
    ComPtr<IPacketAllocator> pool;
    caller.manager->GetNetworkContext()->GetPacketAllocator(pool.Out());
    if (!statistics || !delivery || !pool)
        return 0;
    const QByteArray payload(kPacketBytes - PacketHeader::kSize, 'x');
    callee.facade->packets.clear();
    QElapsedTimer timer;
    timer.start();
    for (qint64 sent = 0; sent < kTotalBytes; sent += kPacketBytes) {
        int count = 0;
        int pending = 0;
        while (statistics->GetDataQueue(&count, &pending), pending > kWindowBytes)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        ComPtr<IPacket> packet;
        if (Failed(pool->GetPacket(packet.Out())))
            return 0;
        std::uint8_t* buffer = nullptr;
        std::uint32_t size = 0;
        packet->GetSendBuffer(&buffer, &size);
        PacketHeader::Write(buffer, PacketType::MediaData, PacketHeader::kFlagSingle, std::uint16_t(kPacketBytes));
        std::memcpy(buffer + PacketHeader::kSize, payload.constData(), size_t(payload.size()));
        if (Failed(delivery->Send(1, packet.Get())))
            return 0;
    }
    if (!WaitFor([&] { return received >= kTotalBytes; }))
        return 0;
    return MegabytesPerSecond(kTotalBytes, timer.elapsed());
}

double SocketRun(bool tls, const TestCa& ca)
{
    LoopbackPair pair;
    if (!pair.Connect())
        return 0;
    std::unique_ptr<QSslSocket> sender(pair.client);
    std::unique_ptr<QSslSocket> receiver(pair.server);
    // Like the call's sockets: without it the reference now and then waits out a delayed
    // acknowledgement at the end of a burst, and the ratio swings with it.
    sender->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    receiver->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    if (tls) {
        receiver->setSslConfiguration(ca.ServerConfiguration());
        receiver->startServerEncryption();
        sender->startClientEncryption();
        if (!WaitFor([&] { return sender->isEncrypted() && receiver->isEncrypted(); }))
            return 0;
    }
    qint64 received = 0;
    QByteArray sink(kPacketBytes, Qt::Uninitialized);
    QObject::connect(receiver.get(), &QIODevice::readyRead, [&] {
        qint64 n = 0;
        while ((n = receiver->read(sink.data(), sink.size())) > 0)
            received += n;
    });
    const QByteArray packet(kPacketBytes, 'x');
    QElapsedTimer timer;
    timer.start();
    for (qint64 sent = 0; sent < kTotalBytes; sent += kPacketBytes) {
        while (sender->bytesToWrite() > kWindowBytes)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        sender->write(packet);
    }
    if (!WaitFor([&] { return received >= kTotalBytes; }))
        return 0;
    return MegabytesPerSecond(kTotalBytes, timer.elapsed());
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Optional: megabytes per run, number of runs, "plain" or "tls" alone.
    if (argc > 1)
        kTotalBytes = qint64(std::max(1, atoi(argv[1]))) * 1024 * 1024;
    if (argc > 2)
        kRuns = std::max(1, atoi(argv[2]));
    const QByteArray only = argc > 3 ? QByteArray(argv[3]) : QByteArray();
    TestCa ca;
    if (!ca.IsValid()) {
        std::fprintf(stderr, "test CA: %s\n", qPrintable(ca.Error()));
        return 1;
    }
    ca.TrustOnlyThisCa();
    std::printf("%lld MB in %d-byte packets, median of %d runs\n", kTotalBytes / (1024 * 1024), kPacketBytes, kRuns);
    double ratios[2] = {};
    for (bool tls : {false, true}) {
        if (!only.isEmpty() && only != (tls ? "tls" : "plain"))
            continue;
        std::vector<double> call;
        std::vector<double> socket;
        for (int i = 0; i < kRuns; ++i) {
            call.push_back(CallRun(tls, ca));
            socket.push_back(SocketRun(tls, ca));
        }
        const double c = Median(call);
        const double s = Median(socket);
        ratios[tls] = s > 0 ? c / s : 0.0;
        std::printf("%-5s call %8.1f MB/s   QSslSocket pair %8.1f MB/s   ratio %.2f\n", tls ? "tls" : "plain", c, s,
                    ratios[tls]);
    }
    std::printf("\ngoals, one run (call / bare QSslSocket pair, %d-byte packets, goal >= 0.90)\n", kPacketBytes);
    for (bool tls : {false, true}) {
        if (only.isEmpty() || only == (tls ? "tls" : "plain"))
            std::printf("%-5s %4.2f  %s\n", tls ? "tls" : "plain", ratios[tls], ratios[tls] >= 0.9 ? "met" : "missed");
    }
    return 0;
}
