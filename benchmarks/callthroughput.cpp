// Data-channel throughput of one call over loopback, beside a bare QSslSocket pair moving the
// same bytes in the same packet sizes: filled in as many buffers in turn as the call's pool hands
// its sender, handed to the socket and read from it in the same pieces, the window looked at as
// often, written to and read from the kernel as the call's stream does (over plain TCP written ahead
// and read straight from the kernel), both ends on this one thread, every kind taking turns a slice
// at a time within each run. The goal is read against that pair, so what is left beside it is the
// call's own work on each packet; side lines change one thing of it each, and one is the pair as Qt
// reads and writes by itself.
// Prints the median of the runs in MB per second of wall time and per second of processor time: on a
// loaded machine the wall time also counts the waits for a core, which the processor time leaves out.
#include "core/blockcopy.h"
#include "core/heappolicy.h"
#include "engine/net/callmessages.h"
#include "engine/net/packetallocator.h"
#include "engine/net/packetframer.h"
#include "engine/net/streamer.h"
#include "tests/engine-net/callpeer.h"
#include "tests/support/loopbackpair.h"
#include "tests/support/testca.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <sys/resource.h>
#include <sys/socket.h>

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
// What each kind is fed in one turn: a few milliseconds, 2048 packets, eight windows.
qint64 kSliceBytes = 8ll * 1024 * 1024;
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

// Wall and processor time summed over the slices one kind was fed.
struct Spent
{
    qint64 bytes = 0;
    qint64 wallNs = 0;
    double cpu = 0;
    long faults = 0; // minor page faults
    Rate AsRate() const
    {
        const double megabytes = double(bytes) / (1024.0 * 1024.0);
        const double wall = double(wallNs) / 1e9;
        return {wall > 0 ? megabytes / wall : 0.0, cpu > 0 ? megabytes / cpu : 0.0};
    }
};

// One kind's sender and receiver, connected once and then fed any number of slices of bytes; a
// slice ends once the receiver has read all of it.
class Side
{
public:
    virtual ~Side() = default;
    virtual bool Open(bool tls, const TestCa& ca) = 0;
    // Sends `bytes` more and waits until they have all arrived; timed into `spent`.
    bool Feed(qint64 bytes, Spent* spent)
    {
        rusage before{};
        getrusage(RUSAGE_SELF, &before);
        QElapsedTimer wall;
        wall.start();
        const double cpu = ProcessCpuSeconds();
        const bool fed = Send(bytes) && WaitFor([&] { return Received() >= m_sent; });
        spent->wallNs += wall.nsecsElapsed();
        spent->cpu += ProcessCpuSeconds() - cpu;
        spent->bytes += bytes;
        rusage after{};
        getrusage(RUSAGE_SELF, &after);
        spent->faults += after.ru_minflt - before.ru_minflt;
        return fed;
    }

protected:
    virtual bool Send(qint64 bytes) = 0;
    virtual qint64 Received() const = 0;
    qint64 m_sent = 0; // over all slices: the window is looked at every kWindowLookBytes of them
};

class CallSide final : public Side
{
public:
    explicit CallSide(bool countBuffers = false) : m_countBuffers(countBuffers) {}
    ~CallSide() override
    {
        m_caller.reset();
        m_callee.reset();
        if (m_countBuffers && !m_buffers.empty())
            g_senderBuffers = std::max<int>(1, int(m_buffers.size()));
    }

    bool Open(bool tls, const TestCa& ca) override
    {
        m_callee = std::make_unique<CallPeer>(QStringLiteral("Callee"));
        m_callee->manager->GetNetworkContext()->SetServerTls(ca.ServerConfiguration());
        const quint16 port = m_callee->ListenAndAccept();
        m_callee->facade->keepPackets = false;
        m_callee->facade->onPacket = [this](int, IPacket* packet) {
            std::uint8_t* data = nullptr;
            std::uint32_t length = 0;
            packet->GetData(&data, &length);
            m_received += length;
        };
        m_caller = std::make_unique<CallPeer>(QStringLiteral("Caller"));
        m_caller->manager->Connect(QStringLiteral("127.0.0.1"), port, tls, QStringLiteral("bluefern"));
        const int stands = tls ? CallState::ConnectedEncrypted : CallState::Connected;
        if (!WaitFor([&] {
                return m_caller->facade->LastState() == stands && m_callee->facade->LastState() == stands;
            }))
            return false;
        // A sender holds its call and pool, as the screen-sharing engine does; the packet is
        // taken, filled and sent per packet, and taken as the screen frames' writer takes the
        // packets it writes whole: uncleared.
        m_caller->Call().QueryTo(Iid::NetworkCallStatistics, &m_statistics);
        m_caller->Call().QueryTo(Iid::NetworkCallDelivery, &m_delivery);
        m_caller->manager->GetNetworkContext()->GetPacketAllocator(m_pool.Out());
        if (m_pool)
            m_pool.QueryTo(PacketFillSourceIid, &m_fill);
        m_callee->facade->packets.clear();
        return m_statistics && m_delivery && m_fill;
    }

protected:
    bool Send(qint64 bytes) override
    {
        for (const qint64 end = m_sent + bytes; m_sent < end; m_sent += kPacketBytes) {
            int count = 0;
            int pending = 0;
            while (m_sent % kWindowLookBytes == 0 &&
                   (m_statistics->GetDataQueue(&count, &pending), pending > kWindowBytes))
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            ComPtr<IPacket> packet;
            std::uint8_t* buffer = nullptr;
            std::uint32_t size = 0;
            if (Failed(m_fill->GetPacketToFill(packet.Out(), &buffer, &size)))
                return false;
            if (m_countBuffers)
                m_buffers.insert(buffer);
            PacketHeader::Write(buffer, PacketType::MediaData, PacketHeader::kFlagSingle,
                                std::uint16_t(kPacketBytes));
            CopyBlock(buffer + PacketHeader::kSize, m_payload.constData(), size_t(m_payload.size()));
            if (Failed(m_delivery->Send(1, packet.Get())))
                return false;
        }
        return true;
    }
    qint64 Received() const override { return m_received; }

private:
    const bool m_countBuffers;
    const QByteArray m_payload{kPacketBytes - PacketHeader::kSize, 'x'};
    std::unique_ptr<CallPeer> m_callee;
    std::unique_ptr<CallPeer> m_caller;
    ComPtr<INetworkCallStatistics> m_statistics;
    ComPtr<INetworkCallDelivery> m_delivery;
    ComPtr<IPacketAllocator> m_pool;
    ComPtr<IPacketFillSource> m_fill;
    qint64 m_received = 0;
    std::set<std::uint8_t*> m_buffers;
};

// How the reference fills what it hands to the socket.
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

// How the reference's socket hands its buffer to the kernel over plain TCP.
enum class Flush {
    // Qt's own way: one block of the buffer each time the event loop finds the socket writable.
    Qt,
    // The rest of the buffer written on as each write is confirmed, as the call's plain stream
    // does. TLS sockets are left to Qt either way, as the call's TLS stream is.
    Ahead,
};

// How the reference's receiver takes its bytes over plain TCP.
enum class Reads {
    // From the socket in the call's pieces, after Qt took them in.
    Qt,
    // Straight from the kernel in chunks of the call's framer, as the call's plain stream does,
    // after the little the socket took in on its own; the socket held to the same bound.
    Straight,
};

class SocketSide final : public Side
{
public:
    SocketSide(Writes writes, Flush flush, Reads reads = Reads::Qt) : m_writes(writes), m_flush(flush), m_reads(reads)
    {
        // Each on its own, as the pool allocates its packets' buffers.
        for (int i = 0; i < (writes == Writes::Filled ? g_senderBuffers : 1); ++i)
            m_buffers.emplace_back(new std::uint8_t[PacketHeader::kMaxReceived]());
    }

    bool Open(bool tls, const TestCa& ca) override
    {
        if (!m_pair.Connect())
            return false;
        m_sender.reset(m_pair.client);
        m_receiver.reset(m_pair.server);
        // Like the call's sockets: without it the reference now and then waits out a delayed
        // acknowledgement at the end of a burst, and the ratio swings with it.
        m_sender->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        m_receiver->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        if (tls) {
            m_receiver->setSslConfiguration(ca.ServerConfiguration());
            m_receiver->startServerEncryption();
            m_sender->startClientEncryption();
            if (!WaitFor([&] { return m_sender->isEncrypted() && m_receiver->isEncrypted(); }))
                return false;
        }
        // As the call's data link opens: the caller's channel request and the callee's reply come
        // before any data. After an answer that came right after what it received, Linux takes a
        // socket for one side of a dialogue and holds back its acknowledgements (one for every
        // second write instead of every write, and a fresh buffer page for the sender when the last
        // one is still unacknowledged); without the exchange the pair's sockets ran in the other mode.
        auto* opening = reinterpret_cast<std::uint8_t*>(m_sink.data());
        if (!Exchange(m_sender.get(), m_receiver.get(),
                      CallMessages::WriteChannelRequest(opening, CallMessages::kDataChannel)) ||
            !Exchange(m_receiver.get(), m_sender.get(), CallMessages::WriteChannelReply(opening, ChannelStatus::Accepted)))
            return false;
        if (m_flush == Flush::Ahead && !tls)
            QObject::connect(m_sender.get(), &QIODevice::bytesWritten, [this] {
                if (!m_writingAhead) {
                    m_writingAhead = true;
                    m_sender->flush();
                    m_writingAhead = false;
                }
            });
        const bool straight = m_reads == Reads::Straight && !tls;
        if (straight)
            m_receiver->setReadBufferSize(Streamer::kStraightReadBufferBytes);
        QObject::connect(m_receiver.get(), &QIODevice::readyRead, [this, straight] {
            qint64 n = 0;
            while ((n = m_receiver->read(m_sink.data(), kSocketPiece)) > 0)
                m_received += n;
            if (!straight)
                return;
            ssize_t got = 0;
            while ((got = ::recv(int(m_receiver->socketDescriptor()), m_chunk.data(), size_t(m_chunk.size()),
                                 MSG_DONTWAIT)) > 0)
                m_received += got;
            char none = 0;
            m_receiver->read(&none, 1); // the socket watches its descriptor again
        });
        return true;
    }

protected:
    bool Send(qint64 bytes) override
    {
        for (const qint64 end = m_sent + bytes; m_sent < end; m_sent += kPacketBytes) {
            // The same window as the call's: its pending bytes count what TLS has encrypted and
            // not yet written as well.
            while (m_sent % kWindowLookBytes == 0 &&
                   m_sender->bytesToWrite() + m_sender->encryptedBytesToWrite() > kWindowBytes)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (m_writes == Writes::Shared) {
                m_sender->write(m_packet);
                continue;
            }
            std::uint8_t* buffer = m_buffers[m_turn].get();
            m_turn = m_turn + 1 < m_buffers.size() ? m_turn + 1 : 0;
            PacketHeader::Write(buffer, PacketType::MediaData, PacketHeader::kFlagSingle,
                                std::uint16_t(kPacketBytes));
            CopyBlock(buffer + PacketHeader::kSize, m_payload.constData(), size_t(m_payload.size()));
            for (qint64 piece = 0; piece < kPacketBytes; piece += kSocketPiece)
                m_sender->write(reinterpret_cast<const char*>(buffer) + piece,
                                std::min(kSocketPiece, kPacketBytes - piece));
        }
        return true;
    }
    qint64 Received() const override { return m_received; }

private:
    // Writes the `length` bytes in m_sink from `from` and reads them whole at `to`.
    bool Exchange(QSslSocket* from, QSslSocket* to, int length)
    {
        from->write(m_sink.constData(), length);
        if (!WaitFor([&] { return to->bytesAvailable() >= length; }))
            return false;
        return to->read(m_sink.data(), length) == length;
    }

    const Writes m_writes;
    const Flush m_flush;
    const Reads m_reads;
    LoopbackPair m_pair;
    std::unique_ptr<QSslSocket> m_sender;
    std::unique_ptr<QSslSocket> m_receiver;
    QByteArray m_sink{kPacketBytes, Qt::Uninitialized};
    QByteArray m_chunk{PacketFramer::kReadChunk, Qt::Uninitialized};
    const QByteArray m_packet{kPacketBytes, 'x'};
    const QByteArray m_payload{kPacketBytes - PacketHeader::kSize, 'x'};
    std::vector<std::unique_ptr<std::uint8_t[]>> m_buffers;
    std::size_t m_turn = 0;
    qint64 m_received = 0;
    bool m_writingAhead = false;
};

// One kind alone, fed `totalBytes` in one go.
Rate AloneRun(Side* side, bool tls, const TestCa& ca, qint64 totalBytes)
{
    Spent spent;
    if (!side->Open(tls, ca) || !side->Feed(totalBytes, &spent))
        return {};
    return spent.AsRate();
}

// The call and the references fed in turns, a slice at a time, each slice timed on its own; the
// one that goes first changes every turn. The processor on a loaded machine runs the same work
// slower for spells of tens to hundreds of milliseconds (other work's share of the caches and the
// memory bus: at a load of 4 to 6 the wall time equalled the processor time in every run, and still
// whole runs taken one after the other gave ratios from 0.62 to 1.35), so two whole runs could land
// in different spells; slices of a few milliseconds in turns share them, and each kind finds the
// caches as the others left them. A kind not wanted (for a profiler) is left out of the turns.
struct TurnRates
{
    std::vector<Rate> rates; // in the order of the kinds asked for; zero when not wanted
    std::vector<double> faults; // page faults per slice
};

TurnRates TurnRun(const std::vector<Side*>& sides, const std::vector<bool>& wanted, bool tls, const TestCa& ca,
                  qint64 totalBytes)
{
    const std::size_t kinds = sides.size();
    for (std::size_t k = 0; k < kinds; ++k)
        if (wanted[k] && !sides[k]->Open(tls, ca))
            return {std::vector<Rate>(kinds), std::vector<double>(kinds)};
    std::vector<Spent> spent(kinds);
    std::size_t turn = 0;
    for (qint64 done = 0; done < totalBytes; done += kSliceBytes, ++turn) {
        const qint64 slice = std::min(kSliceBytes, totalBytes - done);
        for (std::size_t i = 0; i < kinds; ++i) {
            const std::size_t k = (turn + i) % kinds;
            if (wanted[k] && !sides[k]->Feed(slice, &spent[k]))
                return {std::vector<Rate>(kinds), std::vector<double>(kinds)};
        }
    }
    const double slices = double(turn > 0 ? turn : 1);
    TurnRates rates;
    for (const Spent& s : spent) {
        rates.rates.push_back(s.AsRate());
        rates.faults.push_back(double(s.faults) / slices);
    }
    return rates;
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
    // As the client does: without it the heap handed the pages the sockets' buffers free at the end
    // of each burst back to the system, and the call's next slice after the reference's took 1.6 MB
    // of them again with page faults, a quarter of the slice's time on some runs.
    KeepFreedHeapForReuse();
    QCoreApplication app(argc, argv);
    // Optional: megabytes per run, number of runs, "plain" or "tls" alone, "call", "pair",
    // "qtreads", "qtwrites" or "qt" (plain only), "onebuffer" or "shared", alone or several split by
    // commas, as "call,pair" (for a profiler; the ratios of kinds left out then read 0; "all" for
    // every kind), and the megabytes of one turn.
    if (argc > 1)
        kTotalBytes = qint64(std::max(1, atoi(argv[1]))) * 1024 * 1024;
    if (argc > 2)
        kRuns = std::max(1, atoi(argv[2]));
    const QByteArray only = argc > 3 ? QByteArray(argv[3]) : QByteArray();
    const QByteArray side = argc > 4 ? QByteArray(argv[4]) : QByteArray();
    if (argc > 5)
        kSliceBytes = qint64(std::max(1, atoi(argv[5]))) * 1024 * 1024;
    const auto runs = [&side](const char* name) {
        return side.isEmpty() || side == "all" || side.split(',').contains(QByteArray(name));
    };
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
        // The first reference is the one the goal is measured against: the pair that fills its
        // packets as the call's sender does and writes and reads as the call's stream does (over
        // plain TCP written ahead and read straight, over TLS as Qt does); the others each differ
        // from it in one thing, but for the pair as Qt reads and writes by itself.
        struct Kind
        {
            const char* name;
            const char* label;
            Writes writes;
            Flush flush;
            Reads reads = Reads::Qt;
        };
        std::vector<Kind> references;
        if (!tls)
            references = {{"pair", "QSslSocket pair, ahead and straight", Writes::Filled, Flush::Ahead, Reads::Straight},
                          {"qtreads", "  Qt's own reads", Writes::Filled, Flush::Ahead},
                          {"qtwrites", "  Qt's own writes", Writes::Filled, Flush::Qt, Reads::Straight},
                          {"onebuffer", "  one buffer filled", Writes::OneBuffer, Flush::Ahead, Reads::Straight},
                          {"shared", "  one shared array", Writes::Shared, Flush::Ahead, Reads::Straight},
                          {"qt", "QSslSocket pair as Qt does it", Writes::Filled, Flush::Qt}};
        else
            references = {{"pair", "QSslSocket pair, packets filled", Writes::Filled, Flush::Qt},
                          {"onebuffer", "QSslSocket pair, one buffer filled", Writes::OneBuffer, Flush::Qt},
                          {"shared", "QSslSocket pair, one shared array", Writes::Shared, Flush::Qt}};
        std::vector<bool> wanted{runs("call")};
        for (const Kind& kind : references)
            wanted.push_back(runs(kind.name));
        // Untimed: a process's first run of each kind pays for the heap and the caches growing to
        // their working size (the first TLS run took up to ten times longer), which no later run
        // sees.
        const qint64 warmUp = std::min<qint64>(kTotalBytes, 16ll * 1024 * 1024);
        if (wanted[0]) {
            CallSide side(true);
            AloneRun(&side, tls, ca, warmUp);
        }
        if (std::count(wanted.begin() + 1, wanted.end(), true) > 0) {
            SocketSide side(Writes::Filled, Flush::Ahead);
            AloneRun(&side, tls, ca, warmUp);
        }
        const std::size_t kinds = wanted.size();
        std::vector<std::vector<Rate>> rates(kinds);
        std::vector<double> faults(kinds);
        for (int i = 0; i < kRuns; ++i) {
            CallSide call;
            std::vector<std::unique_ptr<SocketSide>> pairs;
            std::vector<Side*> sides{&call};
            for (const Kind& kind : references) {
                pairs.push_back(std::make_unique<SocketSide>(kind.writes, kind.flush, kind.reads));
                sides.push_back(pairs.back().get());
            }
            const TurnRates turns = TurnRun(sides, wanted, tls, ca, kTotalBytes);
            for (std::size_t k = 0; k < kinds; ++k) {
                rates[k].push_back(turns.rates[k]);
                faults[k] += turns.faults[k] / kRuns;
            }
        }
        const Rate c = Median(rates[0]);
        std::printf("%-5s call                                 %8.1f  %8.1f\n", mode, c.wall, c.cpu);
        for (std::size_t k = 1; k < kinds; ++k) {
            const Rate r = Median(rates[k]);
            std::printf("      %-35s  %8.1f  %8.1f   ratio %.2f  %.2f", references[k - 1].label, r.wall, r.cpu,
                        Ratio(c.wall, r.wall), Ratio(c.cpu, r.cpu));
            if (k == 1)
                std::printf("   (%d buffers in turn)", g_senderBuffers);
            std::printf("\n");
        }
        const std::vector<Rate>& call = rates[0];
        const std::vector<Rate>& pair = rates[1];
        const Spread wall = PairRatios(call, pair, &Rate::wall);
        const Spread cpu = PairRatios(call, pair, &Rate::cpu);
        std::printf("      call / pair, run by run:   wall %.2f (%.2f-%.2f), processor %.2f (%.2f-%.2f)\n",
                    wall.median, wall.low, wall.high, cpu.median, cpu.low, cpu.high);
        std::printf("      page faults per %lld MB turn: call %.0f, pair %.0f\n", kSliceBytes / (1024 * 1024),
                    faults[0], faults[1]);
        std::printf("      each run, wall:");
        for (std::size_t i = 0; i < call.size() && i < pair.size(); ++i)
            std::printf(" %.2f", Ratio(call[i].wall, pair[i].wall));
        std::printf("\n");
        // The fastest run of each kind: load from other processes only ever slows a run, so on a
        // busy machine the best runs come closest to what each costs alone.
        const auto best = [](const std::vector<Rate>& runs) {
            double top = 0;
            for (const Rate& r : runs)
                top = std::max(top, r.cpu);
            return top;
        };
        std::printf("      fastest runs, processor: call %.1f, pair %.1f, ratio %.2f\n", best(call), best(pair),
                    Ratio(best(call), best(pair)));
        goals.push_back({mode, wall, cpu});
    }
    std::printf("\ngoals, one run (call / bare QSslSocket pair filling, writing and reading %d-byte packets as\n"
                "the call's stream does: over plain TCP written ahead and read straight, over TLS as Qt does; the\n"
                "median of the run-by-run ratios and their range; goal >= 0.90; wall time, and processor time,\n"
                "which a loaded machine skews less)\n",
                kPacketBytes);
    for (const Goal& g : goals)
        std::printf("%-5s wall %4.2f (%4.2f-%4.2f) %-7s processor %4.2f (%4.2f-%4.2f) %s\n", g.mode, g.wall.median,
                    g.wall.low, g.wall.high, g.wall.median >= 0.9 ? "met" : "missed", g.cpu.median, g.cpu.low,
                    g.cpu.high, g.cpu.median >= 0.9 ? "met" : "missed");
    return 0;
}
