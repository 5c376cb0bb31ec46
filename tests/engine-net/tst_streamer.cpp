#include "engine/net/networkcontext.h"
#include "engine/net/packetallocator.h"
#include "engine/net/packetframer.h"
#include "engine/net/packetheader.h"
#include "engine/net/streamer.h"
#include "tests/engine-net/streamrecorder.h"
#include "tests/support/loopbackpair.h"
#include "tests/support/testca.h"

#include <QRandomGenerator>
#include <QtTest>

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <thread>

using namespace KX;

namespace {
constexpr int kTimeoutMs = 20000;

QByteArray RandomPacket(QRandomGenerator* random, int length)
{
    QByteArray bytes(length, Qt::Uninitialized);
    for (int i = 0; i < length; ++i)
        bytes[i] = char(random->bounded(256));
    PacketHeader::Write(reinterpret_cast<std::uint8_t*>(bytes.data()), std::uint8_t(random->bounded(256)),
                        std::uint8_t(bytes[3]), std::uint16_t(length));
    return bytes;
}

void AddPlainAndTlsRows()
{
    QTest::addColumn<bool>("tls");
    QTest::newRow("plain") << false;
    QTest::newRow("tls") << true;
}

// One end: a context with its own pool, a streamer over a socket, and a recorder listening to it.
struct End {
    NetworkContext context;
    ComPtr<Streamer> streamer;
    ComPtr<StreamRecorder> recorder{new StreamRecorder};
    unsigned cookie = 0;

    explicit End(QSslSocket* socket)
    {
        ComPtr<PacketAllocator> pool(new PacketAllocator(QStringLiteral("pool")));
        context.SetPacketAllocator(pool.Get());
        streamer = new Streamer(QStringLiteral("Streamer"));
        streamer->SetContext(&context);
        streamer->SetSocket(socket, true);
        recorder->AdviseTo(streamer->BaseObject(), recorder->BaseObject(), Iid::NetworkStreamNotification, &cookie);
    }
    ~End()
    {
        recorder->UnadviseFrom(streamer->BaseObject(), Iid::NetworkStreamNotification, &cookie);
        streamer->Close();
    }
    HRESULT Send(const QByteArray& bytes)
    {
        ComPtr<IPacketAllocator> pool;
        context.GetPacketAllocator(pool.Out());
        ComPtr<IPacket> packet;
        HRESULT hr = pool->GetPacket(packet.Out());
        if (Failed(hr))
            return hr;
        std::uint8_t* buffer = nullptr;
        std::uint32_t size = 0;
        packet->GetReceiveBuffer(&buffer, &size);
        std::memcpy(buffer, bytes.constData(), size_t(bytes.size()));
        return streamer->Send(packet.Get());
    }
};
} // namespace

class TestStreamer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void framerReassemblesAnySplit_data();
    void framerReassemblesAnySplit();
    void framerPauseKeepsTheRest();
    void framerCutsInPlace_data();
    void framerCutsInPlace();
    void framerRefillsOnlyUnkeptPackets_data();
    void framerRefillsOnlyUnkeptPackets();
    void randomPacketsArriveInOrder_data();
    void randomPacketsArriveInOrder();
    void rawChunksReassemble_data();
    void rawChunksReassemble();
    void framingErrorsCloseTheStream_data();
    void framingErrorsCloseTheStream();
    void pendingBytesAndEmptyPackets();
    void sendRateCountsEveryByteOfABurst_data();
    void sendRateCountsEveryByteOfABurst();
    void sendFromAnotherThread();
    void listenerActsMidBurst_data();
    void listenerActsMidBurst();
    void slowListenerKeepsTheSenderWaiting();
    void peerEndIsToldAfterWhatItSent_data();
    void peerEndIsToldAfterWhatItSent();
    void sendOnClosedStreamFails();
    void setSocketKeepsTheSocketItHolds();
    void untrustedServerEndsWithoutEncryption();

private:
    // Opens both ends' streams, over TLS when asked; the caller checks QTest::currentTestFailed().
    void OpenBoth(End* sender, End* receiver, bool tls);

    std::unique_ptr<TestCa> m_ca;
};

void TestStreamer::OpenBoth(End* sender, End* receiver, bool tls)
{
    receiver->context.SetServerTls(m_ca->ServerConfiguration());
    QCOMPARE(sender->streamer->Open(), S_OK);
    QCOMPARE(receiver->streamer->Open(), S_OK);
    if (!tls)
        return;
    QCOMPARE(receiver->streamer->StartServerEncryption(), S_OK);
    QCOMPARE(sender->streamer->StartClientEncryption(), S_OK);
    QTRY_COMPARE_WITH_TIMEOUT(sender->recorder->states, QList<int>{StreamState::Encrypted}, kTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(receiver->recorder->states, QList<int>{StreamState::Encrypted}, kTimeoutMs);
}

void TestStreamer::initTestCase()
{
    m_ca = std::make_unique<TestCa>();
    QVERIFY2(m_ca->IsValid(), qPrintable(m_ca->Error()));
    m_ca->TrustOnlyThisCa();
}

void TestStreamer::framerReassemblesAnySplit_data()
{
    QTest::addColumn<int>("maxChunk");
    QTest::newRow("one byte at a time") << 1;
    QTest::newRow("random splits") << 7000;
}

void TestStreamer::framerReassemblesAnySplit()
{
    QFETCH(int, maxChunk);
    QRandomGenerator random(42);
    QList<QByteArray> sent;
    QByteArray stream;
    for (int i = 0; i < 2000; ++i) {
        sent.append(RandomPacket(&random, 22 + random.bounded(PacketHeader::kMaxReceived - 22 + 1)));
        stream += sent.last();
    }
    ComPtr<PacketAllocator> pool(new PacketAllocator(QStringLiteral("pool")));
    PacketFramer framer;
    framer.SetPool(pool.Get());
    QList<QByteArray> got;
    int position = 0;
    while (position < stream.size()) {
        const int chunk = std::min<int>(stream.size() - position, 1 + random.bounded(maxChunk));
        int offered = 0;
        const HRESULT hr = framer.Pass(
            [&](char* into, qint64 max) -> qint64 {
                const int n = int(std::min<qint64>(max, chunk - offered));
                std::memcpy(into, stream.constData() + position + offered, size_t(n));
                offered += n;
                return n;
            },
            [&](IPacket* packet) {
                std::uint8_t* data = nullptr;
                std::uint32_t length = 0;
                packet->GetData(&data, &length);
                got.append(QByteArray(reinterpret_cast<char*>(data), int(length)));
                return S_OK;
            });
        QCOMPARE(hr, S_FALSE);
        position += chunk;
    }
    QCOMPARE(got.size(), sent.size());
    QVERIFY(got == sent);
}

void TestStreamer::framerCutsInPlace_data()
{
    // Whether passes read whole chunks (cutting packets where they lie) always or every other
    // pass; which packets the listener keeps (every n-th, 0: none); whether the framer is gone
    // before the kept packets are read again.
    QTest::addColumn<bool>("everyPass");
    QTest::addColumn<int>("keepEvery");
    QTest::addColumn<bool>("framerGone");
    QTest::newRow("in place, none kept") << true << 0 << false;
    QTest::newRow("in place, every third kept") << true << 3 << false;
    QTest::newRow("in place, all kept past the framer") << true << 1 << true;
    QTest::newRow("in place and copied in turns, every other kept") << false << 2 << true;
}

void TestStreamer::framerCutsInPlace()
{
    QFETCH(bool, everyPass);
    QFETCH(int, keepEvery);
    QFETCH(bool, framerGone);
    QRandomGenerator random(11);
    QList<QByteArray> sent;
    QByteArray stream;
    // Fewer than the pool holds, so all of them may be kept.
    for (int i = 0; i < 400; ++i) {
        sent.append(RandomPacket(&random, 22 + random.bounded(PacketHeader::kMaxReceived - 22 + 1)));
        stream += sent.last();
    }
    ComPtr<PacketAllocator> pool(new PacketAllocator(QStringLiteral("pool")));
    auto framer = std::make_unique<PacketFramer>();
    framer->SetPool(pool.Get());
    QList<QByteArray> got;
    std::vector<ComPtr<IPacket>> kept;
    QList<QByteArray> keptSent;
    const auto deliver = [&](IPacket* packet) -> HRESULT {
        std::uint8_t* data = nullptr;
        std::uint32_t length = 0;
        if (Failed(packet->GetData(&data, &length)))
            return E_FAIL;
        got.append(QByteArray(reinterpret_cast<char*>(data), int(length)));
        if (keepEvery > 0 && got.size() % keepEvery == 0) {
            kept.emplace_back(packet);
            keptSent.append(got.last());
        }
        return S_OK;
    };
    int position = 0;
    for (int pass = 0; position < stream.size(); ++pass) {
        framer->SetWholeChunks(everyPass || pass % 2 == 0);
        // Reads of any size, so packets and headers end anywhere in a chunk.
        const int chunk = std::min<int>(stream.size() - position, 1 + random.bounded(3 * PacketFramer::kReadChunk / 2));
        int offered = 0;
        const HRESULT hr = framer->Pass(
            [&](char* into, qint64 max) -> qint64 {
                const int n = int(std::min<qint64>(max, chunk - offered));
                std::memcpy(into, stream.constData() + position + offered, size_t(n));
                offered += n;
                return n;
            },
            deliver);
        QCOMPARE(hr, S_FALSE);
        position += chunk;
    }
    QCOMPARE(got.size(), sent.size());
    QVERIFY(got == sent);
    if (framerGone)
        framer.reset();
    // What the listener kept still holds its own bytes, though the framer read on behind them.
    for (std::size_t i = 0; i < kept.size(); ++i) {
        std::uint8_t* data = nullptr;
        std::uint32_t length = 0;
        QCOMPARE(kept[i]->GetData(&data, &length), S_OK);
        QCOMPARE(QByteArray(reinterpret_cast<char*>(data), int(length)), keptSent.at(int(i)));
    }
}

void TestStreamer::framerPauseKeepsTheRest()
{
    // Five packets in one read; the listener pauses after the second.
    QRandomGenerator random(3);
    QList<QByteArray> sent;
    QByteArray stream;
    for (int i = 0; i < 5; ++i) {
        sent.append(RandomPacket(&random, 22 + random.bounded(300)));
        stream += sent.last();
    }
    ComPtr<PacketAllocator> pool(new PacketAllocator(QStringLiteral("pool")));
    PacketFramer framer;
    framer.SetPool(pool.Get());
    QList<QByteArray> got;
    auto keep = [&](IPacket* packet) {
        std::uint8_t* data = nullptr;
        std::uint32_t length = 0;
        packet->GetData(&data, &length);
        got.append(QByteArray(reinterpret_cast<char*>(data), int(length)));
        return got.size() == 2 ? S_FALSE : S_OK;
    };
    bool offered = false;
    auto once = [&](char* into, qint64 max) -> qint64 {
        if (std::exchange(offered, true))
            return 0;
        std::memcpy(into, stream.constData(), size_t(std::min<qint64>(max, stream.size())));
        return stream.size();
    };
    QCOMPARE(framer.Pass(once, keep), S_FALSE);
    QCOMPARE(got.size(), 2);
    // The rest was read already: the next pass hands it on before it asks for more.
    QCOMPARE(framer.Pass([](char*, qint64) -> qint64 { return 0; }, keep), S_FALSE);
    QCOMPARE(got, sent);
    // Reset drops what was read but not cut.
    offered = false;
    got.clear();
    QCOMPARE(framer.Pass(once, keep), S_FALSE);
    framer.Reset();
    QCOMPARE(framer.Pass([](char*, qint64) -> qint64 { return 0; }, keep), S_FALSE);
    QCOMPARE(got.size(), 2);
}

void TestStreamer::framerRefillsOnlyUnkeptPackets_data()
{
    // Packet lengths in stream order; which the listener keeps (every n-th, 0: none); bytes of one
    // more 5120-byte packet that arrive before the stream is dropped.
    QTest::addColumn<QVector<int>>("lengths");
    QTest::addColumn<int>("keepEvery");
    QTest::addColumn<int>("partial");
    QTest::newRow("none kept, lengths falling") << QVector<int>{5120, 4096, 300, 22, 23, 1000} << 0 << 0;
    QTest::newRow("none kept, dropped mid-packet") << QVector<int>{200, 100} << 0 << 3000;
    QTest::newRow("every other kept") << QVector<int>{5120, 22, 4096, 300, 2000, 100} << 2 << 0;
    QTest::newRow("all kept") << QVector<int>{4096, 100, 50} << 1 << 0;
}

void TestStreamer::framerRefillsOnlyUnkeptPackets()
{
    QFETCH(QVector<int>, lengths);
    QFETCH(int, keepEvery);
    QFETCH(int, partial);
    QRandomGenerator random(21);
    QList<QByteArray> sent;
    QByteArray stream;
    for (int length : lengths) {
        sent.append(RandomPacket(&random, length));
        stream += sent.last();
    }
    if (partial > 0)
        stream += RandomPacket(&random, PacketHeader::kMaxReceived).left(partial);
    ComPtr<PacketAllocator> pool(new PacketAllocator(QStringLiteral("pool")));
    PacketFramer framer;
    framer.SetPool(pool.Get());
    std::vector<ComPtr<IPacket>> kept;
    QList<QByteArray> keptSent;
    QList<IPacket*> seen;
    const auto deliver = [&](IPacket* packet) -> HRESULT {
        std::uint8_t* data = nullptr;
        std::uint32_t length = 0;
        if (Failed(packet->GetData(&data, &length)))
            return E_FAIL;
        const QByteArray& expected = sent.at(seen.size());
        // Whole, and nothing of an earlier packet after it.
        if (QByteArray(reinterpret_cast<char*>(data), int(length)) != expected)
            return E_FAIL;
        for (int i = int(length); i < PacketHeader::kMaxReceived; ++i)
            if (data[i] != 0)
                return E_FAIL;
        seen.append(packet);
        if (keepEvery > 0 && seen.size() % keepEvery == 0) {
            kept.emplace_back(packet);
            keptSent.append(expected);
        }
        return S_OK;
    };
    // One byte a read: every packet is filled over many reads.
    int position = 0;
    const auto byteAtATime = [&](char* into, qint64 max) -> qint64 {
        if (position >= stream.size() || max < 1)
            return 0;
        into[0] = stream.at(position++);
        return 1;
    };
    QCOMPARE(framer.Pass(byteAtATime, deliver), S_FALSE);
    QCOMPARE(seen.size(), sent.size());
    for (int i = 1; i < seen.size(); ++i) {
        // A packet the listener kept is never filled again; one nobody kept is.
        const bool previousKept = keepEvery > 0 && i % keepEvery == 0;
        QCOMPARE(seen.at(i) == seen.at(i - 1), !previousKept);
    }
    for (std::size_t i = 0; i < kept.size(); ++i) {
        std::uint8_t* data = nullptr;
        std::uint32_t length = 0;
        QCOMPARE(kept[i]->GetData(&data, &length), S_OK);
        QCOMPARE(QByteArray(reinterpret_cast<char*>(data), int(length)), keptSent.at(int(i)));
    }
    // Every packet goes back cleared, the one the framer still holds included, whatever it was
    // filled with.
    IPacket* held = seen.last();
    framer.Reset();
    kept.clear();
    std::vector<ComPtr<IPacket>> taken;
    for (int i = 0; i < PacketAllocator::kMaximum; ++i) {
        taken.emplace_back();
        QCOMPARE(pool->GetPacket(taken.back().Out()), S_OK);
        std::uint8_t* buffer = nullptr;
        std::uint32_t size = 0;
        taken.back()->GetReceiveBuffer(&buffer, &size);
        for (std::uint32_t at = 0; at < size; ++at)
            if (buffer[at] != 0)
                QFAIL(qPrintable(QStringLiteral("stale byte at %1").arg(at)));
        if (taken.back().Get() == held)
            break;
    }
    QCOMPARE(taken.back().Get(), held);
}

void TestStreamer::randomPacketsArriveInOrder_data()
{
    AddPlainAndTlsRows();
}

void TestStreamer::randomPacketsArriveInOrder()
{
    QFETCH(bool, tls);
    LoopbackPair pair;
    QVERIFY(pair.Connect());
    End sender(pair.client);
    End receiver(pair.server);
    OpenBoth(&sender, &receiver, tls);
    if (QTest::currentTestFailed())
        return;
    if (tls)
        QVERIFY(pair.client->sessionProtocol() >= QSsl::TlsV1_2);
    QRandomGenerator random(tls ? 7 : 8);
    QList<QByteArray> sent;
    for (int i = 0; i < 3000; ++i) {
        sent.append(RandomPacket(&random, 22 + random.bounded(PacketHeader::kMaxBuilt - 22 + 1)));
        QVERIFY(Succeeded(sender.Send(sent.last())));
        if (i % 100 == 0)
            QCoreApplication::processEvents();
    }
    QTRY_COMPARE_WITH_TIMEOUT(receiver.recorder->packets.size(), sent.size(), kTimeoutMs);
    QVERIFY(receiver.recorder->packets == sent);
}

void TestStreamer::rawChunksReassemble_data()
{
    AddPlainAndTlsRows();
}

void TestStreamer::rawChunksReassemble()
{
    QFETCH(bool, tls);
    LoopbackPair pair;
    QVERIFY(pair.Connect());
    std::unique_ptr<QSslSocket> raw(pair.client);
    End receiver(pair.server);
    receiver.context.SetServerTls(m_ca->ServerConfiguration());
    QCOMPARE(receiver.streamer->Open(), S_OK);
    if (tls) {
        QCOMPARE(receiver.streamer->StartServerEncryption(), S_OK);
        raw->startClientEncryption();
        QTRY_VERIFY_WITH_TIMEOUT(raw->isEncrypted(), kTimeoutMs);
    }
    QRandomGenerator random(tls ? 19 : 9);
    QList<QByteArray> sent;
    QByteArray stream;
    for (int i = 0; i < 1000; ++i) {
        sent.append(RandomPacket(&random, 22 + random.bounded(600)));
        stream += sent.last();
    }
    for (int position = 0; position < stream.size();) {
        // Single bytes for the first packets, random cuts after that; each write is its own
        // segment (and TLS record), so the reader meets the same cuts.
        const int chunk = position < 2000 ? 1 : 1 + random.bounded(900);
        raw->write(stream.mid(position, chunk));
        raw->flush();
        position += chunk;
        QCoreApplication::processEvents();
    }
    QTRY_COMPARE_WITH_TIMEOUT(receiver.recorder->packets.size(), sent.size(), kTimeoutMs);
    QVERIFY(receiver.recorder->packets == sent);
}

void TestStreamer::framingErrorsCloseTheStream_data()
{
    QTest::addColumn<QByteArray>("bad");
    QByteArray header(22, '\0');
    header[0] = 0x58;
    header[1] = 0x4B;
    QByteArray magic = header;
    magic[1] = 0x4C;
    magic[5] = 22;
    QByteArray tooLong = header;
    tooLong[4] = char(5121 >> 8);
    tooLong[5] = char(5121 & 0xFF);
    QByteArray tooShort = header;
    tooShort[5] = 21;
    QTest::newRow("bad magic") << magic;
    QTest::newRow("length 5121") << tooLong;
    QTest::newRow("length 21") << tooShort;
}

void TestStreamer::framingErrorsCloseTheStream()
{
    QFETCH(QByteArray, bad);
    LoopbackPair pair;
    QVERIFY(pair.Connect());
    std::unique_ptr<QSslSocket> raw(pair.client);
    End receiver(pair.server);
    QCOMPARE(receiver.streamer->Open(), S_OK);
    QRandomGenerator random(3);
    const QByteArray good = RandomPacket(&random, 5120);
    raw->write(good + bad + good);
    raw->flush();
    QTRY_COMPARE_WITH_TIMEOUT(receiver.recorder->states, QList<int>{StreamState::FramingError}, kTimeoutMs);
    QCOMPARE(receiver.recorder->packets, QList<QByteArray>{good});
    // The peer sees the link end instead of a call that looks alive.
    QTRY_COMPARE_WITH_TIMEOUT(raw->state(), QAbstractSocket::UnconnectedState, kTimeoutMs);
}

void TestStreamer::pendingBytesAndEmptyPackets()
{
    LoopbackPair pair;
    QVERIFY(pair.Connect());
    End sender(pair.client);
    End receiver(pair.server);
    QCOMPARE(sender.streamer->Open(), S_OK);
    QCOMPARE(receiver.streamer->Open(), S_OK);
    QRandomGenerator random(5);
    QCOMPARE(sender.Send(RandomPacket(&random, 100)), S_FALSE);
    QCOMPARE(sender.Send(RandomPacket(&random, 100)), S_FALSE);
    int pending = 0;
    sender.streamer->GetPendingBytes(&pending);
    QCOMPARE(pending, 200);
    QTRY_VERIFY_WITH_TIMEOUT((sender.streamer->GetPendingBytes(&pending), pending == 0), kTimeoutMs);
    // A packet whose length field is 0 is dropped unwritten; a header-only packet goes out.
    QCOMPARE(sender.Send(QByteArray(22, '\0')), S_FALSE);
    QByteArray header(22, '\0');
    PacketHeader::Write(reinterpret_cast<std::uint8_t*>(header.data()), PacketType::KeepAlive, 0x0C, 22);
    QCOMPARE(sender.Send(header), S_FALSE);
    QTRY_COMPARE_WITH_TIMEOUT(receiver.recorder->packets.size(), 3, kTimeoutMs);
    QCOMPARE(receiver.recorder->packets.last(), header);
    int queued = -1;
    sender.streamer->GetQueuedPackets(&queued);
    QCOMPARE(queued, 0);
}

void TestStreamer::sendRateCountsEveryByteOfABurst_data()
{
    AddPlainAndTlsRows();
}

// A burst the socket writes in many blocks, some of them outside its own write signals: the send
// rate counts all of it, and nothing stays pending.
void TestStreamer::sendRateCountsEveryByteOfABurst()
{
    QFETCH(bool, tls);
    LoopbackPair pair;
    QVERIFY(pair.Connect());
    End sender(pair.client);
    End receiver(pair.server);
    OpenBoth(&sender, &receiver, tls);
    if (QTest::currentTestFailed())
        return;
    QRandomGenerator random(13);
    const QByteArray packet = RandomPacket(&random, PacketHeader::kMaxBuilt);
    constexpr int kPackets = 256; // 1 MB
    QElapsedTimer sent;
    sent.start();
    for (int i = 0; i < kPackets; ++i)
        QVERIFY(Succeeded(sender.Send(packet)));
    QTRY_COMPARE_WITH_TIMEOUT(receiver.recorder->packets.size(), kPackets, kTimeoutMs);
    int pending = -1;
    QTRY_VERIFY_WITH_TIMEOUT((sender.streamer->GetPendingBytes(&pending), pending == 0), kTimeoutMs);
    int rate = -1;
    sender.streamer->GetSendRate(&rate);
    if (rate != 0)
        QSKIP("the burst took longer than the rate's window of a second");
    // The window closes with the first write confirmed a second or more after it opened. It opened
    // with the burst's first confirmed write, on a loaded machine a while after the first send: a
    // small packet goes every 100 ms until one closes it.
    QTRY_VERIFY_WITH_TIMEOUT(sent.elapsed() > Streamer::kRateWindowMs + 50, kTimeoutMs);
    const QByteArray last = RandomPacket(&random, 100);
    int extra = 0;
    QElapsedTimer waited;
    waited.start();
    while ((sender.streamer->GetSendRate(&rate), rate == 0) && waited.elapsed() < kTimeoutMs) {
        QVERIFY(Succeeded(sender.Send(last)));
        ++extra;
        QTest::qWait(100);
    }
    QVERIFY2(rate > 0, "no write closed the rate's window");
    const qint64 elapsedMs = sent.elapsed();
    const double kilobits = double(kPackets * packet.size() + extra * last.size()) * 8 / 1000;
    // Over a window between a second and the whole time taken, with the coarse clock's slack.
    QVERIFY2(rate >= 0.9 * kilobits * 1000 / double(elapsedMs) && rate <= 1.1 * kilobits,
             qPrintable(QStringLiteral("%1 kbit/s for %2 kbit in %3 ms").arg(rate).arg(kilobits).arg(elapsedMs)));
    QTRY_COMPARE_WITH_TIMEOUT(receiver.recorder->packets.size(), kPackets + extra, kTimeoutMs);
}

void TestStreamer::sendFromAnotherThread()
{
    LoopbackPair pair;
    QVERIFY(pair.Connect());
    End sender(pair.client);
    End receiver(pair.server);
    QCOMPARE(sender.streamer->Open(), S_OK);
    QCOMPARE(receiver.streamer->Open(), S_OK);
    QRandomGenerator random(11);
    QList<QByteArray> sent;
    for (int i = 0; i < 200; ++i)
        sent.append(RandomPacket(&random, 22 + random.bounded(2000)));
    std::thread worker([&] {
        for (const QByteArray& bytes : sent)
            sender.Send(bytes);
    });
    worker.join();
    QTRY_COMPARE_WITH_TIMEOUT(receiver.recorder->packets.size(), sent.size(), kTimeoutMs);
    QVERIFY(receiver.recorder->packets == sent);
}

void TestStreamer::listenerActsMidBurst_data()
{
    QTest::addColumn<bool>("closes");
    QTest::newRow("suspends reading") << false;
    QTest::newRow("closes the stream") << true;
}

void TestStreamer::listenerActsMidBurst()
{
    // The burst goes out as one write, so the receiver reads it in one go; the listener acts on
    // the first packet, while the socket is still handing it over.
    QFETCH(bool, closes);
    LoopbackPair pair;
    QVERIFY(pair.Connect());
    std::unique_ptr<QSslSocket> raw(pair.client);
    End receiver(pair.server);
    QCOMPARE(receiver.streamer->Open(), S_OK);
    QRandomGenerator random(13);
    QList<QByteArray> sent;
    QByteArray burst;
    for (int i = 0; i < 50; ++i) {
        sent.append(RandomPacket(&random, 22 + random.bounded(1000)));
        burst += sent.last();
    }
    receiver.recorder->onPacket = [&] {
        if (receiver.recorder->packets.size() != 1)
            return;
        if (closes)
            receiver.streamer->Close();
        else
            receiver.streamer->SetReadSuspended(true);
    };
    raw->write(burst);
    QTRY_COMPARE_WITH_TIMEOUT(receiver.recorder->packets.size(), 1, kTimeoutMs);
    QTest::qWait(50);
    QCOMPARE(receiver.recorder->packets.size(), 1);
    if (closes) {
        // Closed by its listener: no framing error, and the peer sees the link end.
        QCOMPARE(receiver.recorder->states, QList<int>{});
        QTRY_COMPARE_WITH_TIMEOUT(raw->state(), QAbstractSocket::UnconnectedState, kTimeoutMs);
        return;
    }
    // What was read with the first packet is held back too, and follows in order on resuming.
    receiver.streamer->SetReadSuspended(false);
    QTRY_COMPARE_WITH_TIMEOUT(receiver.recorder->packets.size(), sent.size(), kTimeoutMs);
    QCOMPARE(receiver.recorder->packets, sent);
}

// A listener that takes its time (2 ms a packet, as a loaded receiver may) leaves what it has not
// taken yet in the sender's hands: the open stream holds little more than its read bound of what
// came in, however fast the peer writes, and the event loop gets its turns between the reads.
void TestStreamer::slowListenerKeepsTheSenderWaiting()
{
    LoopbackPair pair;
    QVERIFY(pair.Connect());
    std::unique_ptr<QSslSocket> raw(pair.client);
    End receiver(pair.server);
    QCOMPARE(receiver.streamer->Open(), S_OK);
    constexpr int kPacket = 4096;
    constexpr int kPackets = 1500;
    QByteArray packet(kPacket, 'p');
    PacketHeader::Write(reinterpret_cast<std::uint8_t*>(packet.data()), PacketType::MediaData, PacketHeader::kFlagSingle,
                        std::uint16_t(kPacket));
    // The peer writes as fast as its socket takes it, from a thread of its own, as another
    // process would.
    const int fd = int(raw->socketDescriptor());
    std::atomic<bool> stop{false};
    std::thread writer([&] {
        for (int i = 0; i < kPackets && !stop; ++i) {
            const char* at = packet.constData();
            size_t left = kPacket;
            while (left > 0 && !stop) {
                const ssize_t n = ::send(fd, at, left, MSG_NOSIGNAL);
                if (n > 0) {
                    at += n;
                    left -= size_t(n);
                } else if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
                    return;
                } else {
                    pollfd wait{fd, POLLOUT, 0};
                    ::poll(&wait, 1, 50);
                }
            }
        }
    });
    qint64 held = 0;
    receiver.recorder->onPacket = [&] {
        held = std::max(held, pair.server->bytesAvailable());
        QThread::usleep(2000);
    };
    int turns = 0;
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, [&] { ++turns; });
    ticks.start(50);
    QTRY_COMPARE_WITH_TIMEOUT(receiver.recorder->packets.size(), kPackets, 60000);
    ticks.stop();
    stop = true;
    writer.join();
    // The packets took three seconds at least; a read pass holds the loop for half a second at most.
    QVERIFY2(turns >= 3, qPrintable(QStringLiteral("%1 turns of the event loop").arg(turns)));
    qInfo("the stream held at most %lld bytes read and not handed on", held);
    QVERIFY2(held <= Streamer::kReadBufferBytes + PacketFramer::kReadChunk,
             qPrintable(QStringLiteral("%1 bytes held").arg(held)));
}

void TestStreamer::peerEndIsToldAfterWhatItSent_data()
{
    QTest::addColumn<bool>("tls");
    QTest::addColumn<bool>("fullFirst");
    QTest::newRow("plain") << false << false;
    // The socket took in all its bound lets it before the stream opened, and the rest waits in the
    // kernel: the stream reads the socket's first, then the kernel's, and the end after both.
    QTest::newRow("plain, socket full before opening") << false << true;
    QTest::newRow("tls") << true << false;
}

void TestStreamer::peerEndIsToldAfterWhatItSent()
{
    QFETCH(bool, tls);
    QFETCH(bool, fullFirst);
    LoopbackPair pair;
    QVERIFY(pair.Connect());
    std::unique_ptr<QSslSocket> raw(pair.client);
    End receiver(pair.server);
    receiver.context.SetServerTls(m_ca->ServerConfiguration());
    QRandomGenerator random(tls ? 23 : 29);
    QList<QByteArray> sent;
    QByteArray burst;
    while (burst.size() < 2 * Streamer::kReadBufferBytes) {
        sent.append(RandomPacket(&random, random.bounded(4) == 0 ? 22 + random.bounded(200) : 4096));
        burst += sent.last();
    }
    if (!fullFirst)
        QCOMPARE(receiver.streamer->Open(), S_OK);
    if (tls) {
        QCOMPARE(receiver.streamer->StartServerEncryption(), S_OK);
        raw->startClientEncryption();
        QTRY_VERIFY_WITH_TIMEOUT(raw->isEncrypted(), kTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(receiver.recorder->states, QList<int>{StreamState::Encrypted}, kTimeoutMs);
        receiver.recorder->states.clear();
    }
    raw->write(burst);
    raw->disconnectFromHost();
    if (fullFirst) {
        QTRY_VERIFY_WITH_TIMEOUT(pair.server->bytesAvailable() >= Streamer::kReadBufferBytes, kTimeoutMs);
        QCOMPARE(receiver.streamer->Open(), S_OK);
    }
    QTRY_COMPARE_WITH_TIMEOUT(receiver.recorder->states, QList<int>{StreamState::Disconnected}, kTimeoutMs);
    QCOMPARE(receiver.recorder->packets.size(), sent.size());
    QVERIFY(receiver.recorder->packets == sent);
}

void TestStreamer::sendOnClosedStreamFails()
{
    LoopbackPair pair;
    QVERIFY(pair.Connect());
    std::unique_ptr<QSslSocket> peer(pair.server);
    End sender(pair.client);
    QCOMPARE(sender.streamer->Open(), S_OK);
    sender.streamer->Close();
    QRandomGenerator random(1);
    QCOMPARE(sender.Send(RandomPacket(&random, 40)), E_FAIL);
}

void TestStreamer::setSocketKeepsTheSocketItHolds()
{
    LoopbackPair pair;
    QVERIFY(pair.Connect());
    std::unique_ptr<QSslSocket> peer(pair.server);
    End sender(pair.client);
    QCOMPARE(sender.streamer->SetSocket(pair.client, true), E_POINTER);
    QCOMPARE(sender.streamer->SetSocket(nullptr, true), E_POINTER);
    // Still the live socket (ASan reports a use after free otherwise).
    QCOMPARE(sender.streamer->Open(), S_OK);
    QRandomGenerator random(2);
    QVERIFY(Succeeded(sender.Send(RandomPacket(&random, 40))));
    QTRY_COMPARE_WITH_TIMEOUT(peer->bytesAvailable(), qint64(40), kTimeoutMs);
}

void TestStreamer::untrustedServerEndsWithoutEncryption()
{
    LoopbackPair pair;
    QVERIFY(pair.Connect());
    End client(pair.client);
    End server(pair.server);
    server.context.SetServerTls(m_ca->ServerConfiguration());
    QCOMPARE(client.streamer->Open(), S_OK);
    QCOMPARE(server.streamer->Open(), S_OK);
    // A client that trusts nobody refuses the test CA's certificate.
    QSslConfiguration none = QSslConfiguration::defaultConfiguration();
    none.setCaCertificates({});
    pair.client->setSslConfiguration(none);
    QCOMPARE(server.streamer->StartServerEncryption(), S_OK);
    QCOMPARE(client.streamer->StartClientEncryption(), S_OK);
    QTRY_COMPARE_WITH_TIMEOUT(client.recorder->states, QList<int>{StreamState::NoEncryption}, kTimeoutMs);
}

QTEST_GUILESS_MAIN(TestStreamer)
#include "tst_streamer.moc"
