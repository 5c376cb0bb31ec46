// Data-channel throughput of one call over loopback, beside a bare QSslSocket pair moving the
// same bytes in the same packet sizes: filled in as many buffers in turn as the call's pool hands
// its sender, handed to the socket and read from it in the same pieces, the window looked at as
// often, both ends on this one thread, the two kinds taking turns. Prints the median of the runs in
// MB per second of wall time and per second of processor time: on a loaded machine the wall time
// also counts the waits for a core, which the processor time leaves out.
#include "core/blockcopy.h"
#include "engine/net/packetallocator.h"
#include "tests/engine-net/callpeer.h"
#include "tests/support/loopbackpair.h"
#include "tests/support/testca.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <set>
#include <vector>

using namespace KX;

namespace {
qint64 kTotalBytes = 128ll * 1024 * 1024;
constexpr int kPacketBytes = PacketHeader::kMaxBuilt;
constexpr int kWindowBytes = 1024 * 1024;  // what the sender lets queue before it waits
// Packets sent between two looks at the window. The screen-sharing engine looks at its call's
// queue once a frame (a pacing tick), not once a packet; both sides look as often.
constexpr qint64 kWindowLookBytes = 16 * kPacketBytes;
// What the call's stream hands its socket at a time, and takes from it: the reference does the
// same, so both copy with memcpy's vector loop and neither meets the distances at which its
// `rep movsb` crawls.
constexpr qint64 kSocketPiece = 2048;
int kRuns = 5;
constexpr int kTimeoutMs = 120000;
// How many buffers the call's sender fills in turn: its pool hands out its idle packets first in,
// first out, so each packet lands in another of them. Counted in the untimed warm-up of the call;
// the reference fills as many in the same turn. What the pool keeps idle beside the two receiving
// streams' packets when nothing else is counted.
int g_senderBuffers = PacketAllocator::kBatch - 2;

double ProcessCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// One run's rates in MB/s; zero when it failed.
struct Rate
{
    double wall = 0;
    double cpu = 0;
};

// Times the bytes of one run from its first packet on.
class RunClock
{
public:
    RunClock() : m_cpu(ProcessCpuSeconds()) { m_wall.start(); }
    Rate Done(qint64 bytes) const
    {
        const double megabytes = double(bytes) / (1024.0 * 1024.0);
        const double wall = double(m_wall.nsecsElapsed()) / 1e9;
        const double cpu = ProcessCpuSeconds() - m_cpu;
        return {wall > 0 ? megabytes / wall : 0.0, cpu > 0 ? megabytes / cpu : 0.0};
    }

private:
    QElapsedTimer m_wall;
    double m_cpu;
};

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

Rate CallRun(bool tls, const TestCa& ca, qint64 totalBytes, bool countBuffers = false)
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
        return {};
    ComPtr<INetworkCallStatistics> statistics;
    caller.Call().QueryTo(Iid::NetworkCallStatistics, &statistics);
    // A sender holds its call and pool, as the screen-sharing engine does; the packet is taken,
    // filled and sent per packet.
    ComPtr<INetworkCallDelivery> delivery;
    caller.Call().QueryTo(Iid::NetworkCallDelivery, &delivery);
    ComPtr<IPacketAllocator> pool;
    caller.manager->GetNetworkContext()->GetPacketAllocator(pool.Out());
    if (!statistics || !delivery || !pool)
        return {};
    const QByteArray payload(kPacketBytes - PacketHeader::kSize, 'x');
    callee.facade->packets.clear();
    std::set<std::uint8_t*> buffers;
    const RunClock clock;
    for (qint64 sent = 0; sent < totalBytes; sent += kPacketBytes) {
        int count = 0;
        int pending = 0;
        while (sent % kWindowLookBytes == 0 && (statistics->GetDataQueue(&count, &pending), pending > kWindowBytes))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        ComPtr<IPacket> packet;
        if (Failed(pool->GetPacket(packet.Out())))
            return {};
        std::uint8_t* buffer = nullptr;
        std::uint32_t size = 0;
        packet->GetSendBuffer(&buffer, &size);
        if (countBuffers)
            buffers.insert(buffer);
        PacketHeader::Write(buffer, PacketType::MediaData, PacketHeader::kFlagSingle, std::uint16_t(kPacketBytes));
        CopyBlock(buffer + PacketHeader::kSize, payload.constData(), size_t(payload.size()));
        if (Failed(delivery->Send(1, packet.Get())))
            return {};
    }
    if (!WaitFor([&] { return received >= totalBytes; }))
        return {};
    if (countBuffers)
        g_senderBuffers = std::max<int>(1, int(buffers.size()));
    return clock.Done(totalBytes);
}

// How the reference hands its bytes to the socket.
enum class Writes {
    // Each packet filled in a buffer of the sender's, as the call's sender fills its pooled
    // packet, and written from there: the socket copies it in, as it must for any new data. The
    // buffers are as many as the call's sender is handed in turn (g_senderBuffers), of a pooled
    // packet's size, so the filling finds them in the caches as the call's does.
    Filled,
    // The same in one buffer, which stays in the processor's nearest cache: a sender whose pool
    // handed out the packet it took back last.
    OneBuffer,
    // One QByteArray written again and again: Qt queues the array itself and copies nothing, which
    // no sender of new data gets.
    Shared,
};

Rate SocketRun(bool tls, const TestCa& ca, Writes writes, qint64 totalBytes)
{
    LoopbackPair pair;
    if (!pair.Connect())
        return {};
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
            return {};
    }
    qint64 received = 0;
    QByteArray sink(kPacketBytes, Qt::Uninitialized);
    QObject::connect(receiver.get(), &QIODevice::readyRead, [&] {
        qint64 n = 0;
        while ((n = receiver->read(sink.data(), kSocketPiece)) > 0)
            received += n;
    });
    const QByteArray packet(kPacketBytes, 'x');
    const QByteArray payload(kPacketBytes - PacketHeader::kSize, 'x');
    // Each on its own, as the pool allocates its packets' buffers.
    std::vector<std::unique_ptr<std::uint8_t[]>> buffers;
    for (int i = 0; i < (writes == Writes::Filled ? g_senderBuffers : 1); ++i)
        buffers.emplace_back(new std::uint8_t[PacketHeader::kMaxReceived]());
    std::size_t turn = 0;
    const RunClock clock;
    for (qint64 sent = 0; sent < totalBytes; sent += kPacketBytes) {
        // The same window as the call's: its pending bytes count what TLS has encrypted and
        // not yet written as well.
        while (sent % kWindowLookBytes == 0 && sender->bytesToWrite() + sender->encryptedBytesToWrite() > kWindowBytes)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (writes == Writes::Shared) {
            sender->write(packet);
            continue;
        }
        std::uint8_t* buffer = buffers[turn].get();
        turn = turn + 1 < buffers.size() ? turn + 1 : 0;
        PacketHeader::Write(buffer, PacketType::MediaData, PacketHeader::kFlagSingle, std::uint16_t(kPacketBytes));
        CopyBlock(buffer + PacketHeader::kSize, payload.constData(), size_t(payload.size()));
        for (qint64 piece = 0; piece < kPacketBytes; piece += kSocketPiece)
            sender->write(reinterpret_cast<const char*>(buffer) + piece, std::min(kSocketPiece, kPacketBytes - piece));
    }
    if (!WaitFor([&] { return received >= totalBytes; }))
        return {};
    return clock.Done(totalBytes);
}

// Nanoseconds per copy of a packet body into a buffer 14 bytes past it modulo 4 KiB, the
// distance at which memcpy's `rep movsb` crawls on AMD Zen.
double CopyNanoseconds(bool blockCopy)
{
    constexpr std::size_t kPage = 4096;
    constexpr int kCopies = 20000;
    std::vector<std::uint8_t> from(3 * kPage, 1);
    std::vector<std::uint8_t> to(3 * kPage, 0);
    const auto page = [](std::uint8_t* p) {
        return reinterpret_cast<std::uint8_t*>((reinterpret_cast<std::uintptr_t>(p) + kPage - 1) & ~(kPage - 1));
    };
    const std::uint8_t* source = page(from.data()) + PacketHeader::kSize;
    std::uint8_t* target = page(to.data()) + PacketHeader::kSize + 14;
    const std::size_t bytes = kPacketBytes - PacketHeader::kSize;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kCopies; ++i) {
        if (blockCopy)
            CopyBlock(target, source, bytes);
        else
            std::memcpy(target, source, bytes);
        asm volatile("" : : "r"(target) : "memory"); // each copy counts
    }
    return double(timer.nsecsElapsed()) / kCopies;
}

// The median run's rates, each taken on its own.
Rate Median(std::vector<Rate> runs)
{
    const std::size_t middle = runs.size() / 2;
    std::sort(runs.begin(), runs.end(), [](const Rate& a, const Rate& b) { return a.wall < b.wall; });
    Rate median;
    median.wall = runs[middle].wall;
    std::sort(runs.begin(), runs.end(), [](const Rate& a, const Rate& b) { return a.cpu < b.cpu; });
    median.cpu = runs[middle].cpu;
    return median;
}

double Ratio(double a, double b)
{
    return b > 0 ? a / b : 0.0;
}

// The median and the spread of the ratios of runs taken side by side: a pair runs within a second
// or so, so load that comes and goes mostly hits both of it, where the medians of the two kinds
// taken apart can each fall on a different spell of load.
struct Spread
{
    double median = 0;
    double low = 0;
    double high = 0;
};

Spread PairRatios(const std::vector<Rate>& a, const std::vector<Rate>& b, double Rate::*field)
{
    std::vector<double> ratios;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        ratios.push_back(Ratio(a[i].*field, b[i].*field));
    if (ratios.empty())
        return {};
    std::sort(ratios.begin(), ratios.end());
    return {ratios[ratios.size() / 2], ratios.front(), ratios.back()};
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Optional: megabytes per run, number of runs, "plain" or "tls" alone, and "call", "filled",
    // "onebuffer" or "shared" alone (for a profiler; the ratios then read 0).
    if (argc > 1)
        kTotalBytes = qint64(std::max(1, atoi(argv[1]))) * 1024 * 1024;
    if (argc > 2)
        kRuns = std::max(1, atoi(argv[2]));
    const QByteArray only = argc > 3 ? QByteArray(argv[3]) : QByteArray();
    const QByteArray side = argc > 4 ? QByteArray(argv[4]) : QByteArray();
    const auto runs = [&side](const char* name) { return side.isEmpty() || side == name; };
    TestCa ca;
    if (!ca.IsValid()) {
        std::fprintf(stderr, "test CA: %s\n", qPrintable(ca.Error()));
        return 1;
    }
    ca.TrustOnlyThisCa();
    const double plainCopy = CopyNanoseconds(false);
    const double blockCopy = CopyNanoseconds(true);
    std::printf("packet body copied 14 bytes past its source modulo 4 KiB: memcpy %.0f ns, CopyBlock %.0f ns,"
                " ratio %.2f\n\n",
                plainCopy, blockCopy, blockCopy / plainCopy);
    std::printf("%lld MB in %d-byte packets, median of %d runs; MB/s of wall time, then of processor time\n",
                kTotalBytes / (1024 * 1024), kPacketBytes, kRuns);
    struct Goal
    {
        const char* mode;
        Spread wall;
        Spread cpu;
    };
    std::vector<Goal> goals;
    for (bool tls : {false, true}) {
        const char* mode = tls ? "tls" : "plain";
        if (!only.isEmpty() && only != mode)
            continue;
        // Untimed: a process's first run of each kind pays for the heap and the caches growing to
        // their working size (the first TLS run took up to ten times longer), which no later run
        // sees.
        const qint64 warmUp = std::min<qint64>(kTotalBytes, 16ll * 1024 * 1024);
        if (runs("call"))
            CallRun(tls, ca, warmUp, true);
        if (runs("filled") || runs("onebuffer") || runs("shared"))
            SocketRun(tls, ca, Writes::Filled, warmUp);
        std::vector<Rate> call;
        std::vector<Rate> filled;
        std::vector<Rate> oneBuffer;
        std::vector<Rate> shared;
        for (int i = 0; i < kRuns; ++i) {
            // Every other round the reference goes first, so neither kind always runs right after
            // the other's teardown.
            const bool callFirst = i % 2 == 0;
            if (!callFirst)
                filled.push_back(runs("filled") ? SocketRun(tls, ca, Writes::Filled, kTotalBytes) : Rate());
            call.push_back(runs("call") ? CallRun(tls, ca, kTotalBytes) : Rate());
            if (callFirst)
                filled.push_back(runs("filled") ? SocketRun(tls, ca, Writes::Filled, kTotalBytes) : Rate());
            oneBuffer.push_back(runs("onebuffer") ? SocketRun(tls, ca, Writes::OneBuffer, kTotalBytes) : Rate());
            shared.push_back(runs("shared") ? SocketRun(tls, ca, Writes::Shared, kTotalBytes) : Rate());
        }
        const Rate c = Median(call);
        const Rate s = Median(filled);
        const Rate o = Median(oneBuffer);
        const Rate a = Median(shared);
        std::printf("%-5s call                                 %8.1f  %8.1f\n"
                    "      QSslSocket pair, packets filled      %8.1f  %8.1f   ratio %.2f  %.2f   (%d buffers in turn)\n"
                    "      QSslSocket pair, one buffer filled   %8.1f  %8.1f   ratio %.2f  %.2f\n"
                    "      QSslSocket pair, one shared array    %8.1f  %8.1f   ratio %.2f  %.2f\n",
                    mode, c.wall, c.cpu, s.wall, s.cpu, Ratio(c.wall, s.wall), Ratio(c.cpu, s.cpu), g_senderBuffers,
                    o.wall, o.cpu, Ratio(c.wall, o.wall), Ratio(c.cpu, o.cpu), a.wall, a.cpu, Ratio(c.wall, a.wall),
                    Ratio(c.cpu, a.cpu));
        const Spread wall = PairRatios(call, filled, &Rate::wall);
        const Spread cpu = PairRatios(call, filled, &Rate::cpu);
        std::printf("      call / packets filled, run by run:   wall %.2f (%.2f-%.2f), processor %.2f (%.2f-%.2f)\n",
                    wall.median, wall.low, wall.high, cpu.median, cpu.low, cpu.high);
        // The fastest run of each kind: load from other processes only ever slows a run, so on a
        // busy machine the best runs come closest to what each costs alone.
        const auto best = [](const std::vector<Rate>& runs) {
            double top = 0;
            for (const Rate& r : runs)
                top = std::max(top, r.cpu);
            return top;
        };
        std::printf("      fastest runs, processor: call %.1f, packets filled %.1f, ratio %.2f\n", best(call),
                    best(filled), Ratio(best(call), best(filled)));
        goals.push_back({mode, wall, cpu});
    }
    std::printf("\ngoals, one run (call / bare QSslSocket pair filling and writing packets, %d-byte packets, the\n"
                "median of the run-by-run ratios and their range; goal >= 0.90; wall time, and processor time,\n"
                "which a loaded machine skews less)\n",
                kPacketBytes);
    for (const Goal& g : goals)
        std::printf("%-5s wall %4.2f (%4.2f-%4.2f) %-7s processor %4.2f (%4.2f-%4.2f) %s\n", g.mode, g.wall.median,
                    g.wall.low, g.wall.high, g.wall.median >= 0.9 ? "met" : "missed", g.cpu.median, g.cpu.low,
                    g.cpu.high, g.cpu.median >= 0.9 ? "met" : "missed");
    return 0;
}
