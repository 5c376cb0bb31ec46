#include "engine/net/comptr.h"
#include "engine/net/packet.h"
#include "engine/net/packetallocator.h"
#include "engine/net/packetheader.h"

#include <QtTest>

#include <cstring>
#include <vector>

using namespace KX;

class TestPackets : public QObject
{
    Q_OBJECT
private slots:
    void freshPoolIsFullyAvailable();
    void growsByBatchesUpToTheBudget();
    void releasedPacketsAreReusedInOrderAndCleared();
    void reusedPacketHoldsNoStaleBytes_data();
    void reusedPacketHoldsNoStaleBytes();
    void packetToFillKeepsNoStaleBytesPastItsLength_data();
    void packetToFillKeepsNoStaleBytesPastItsLength();
    void getData_data();
    void getData();
    void flushMarkAndLookup();
    void headerHelpersRoundTrip();
};

void TestPackets::freshPoolIsFullyAvailable()
{
    ComPtr<PacketAllocator> pool(new PacketAllocator(QStringLiteral("pool")));
    QCOMPARE(pool->Created(), PacketAllocator::kBatch);
    std::uint8_t availability = 0;
    QCOMPARE(pool->GetAvailability(&availability), S_OK);
    QCOMPARE(int(availability), 100);
}

void TestPackets::growsByBatchesUpToTheBudget()
{
    ComPtr<PacketAllocator> pool(new PacketAllocator(QStringLiteral("pool")));
    std::vector<ComPtr<IPacket>> held;
    for (int i = 0; i < PacketAllocator::kBatch + 1; ++i) {
        ComPtr<IPacket> packet;
        QCOMPARE(pool->GetPacket(packet.Out()), S_OK);
        held.push_back(packet);
    }
    QCOMPARE(pool->Created(), 2 * PacketAllocator::kBatch);
    while (int(held.size()) < PacketAllocator::kMaximum) {
        ComPtr<IPacket> packet;
        QCOMPARE(pool->GetPacket(packet.Out()), S_OK);
        held.push_back(packet);
    }
    ComPtr<IPacket> extra;
    QCOMPARE(pool->GetPacket(extra.Out()), E_OUTOFMEMORY);
    QVERIFY(!extra);
    std::uint8_t availability = 1;
    pool->GetAvailability(&availability);
    QCOMPARE(int(availability), 0);
    // Packets in use keep the pool alive after its owner lets go.
    IPacket* survivor = held.back().Get();
    pool.Reset();
    held.clear();
    Q_UNUSED(survivor);
}

void TestPackets::releasedPacketsAreReusedInOrderAndCleared()
{
    ComPtr<PacketAllocator> pool(new PacketAllocator(QStringLiteral("pool")));
    std::vector<IPacket*> all;
    for (int i = 0; i < PacketAllocator::kBatch; ++i) {
        IPacket* p = nullptr;
        pool->GetPacket(&p);
        all.push_back(p);
    }
    std::uint8_t* buffer = nullptr;
    std::uint32_t size = 0;
    QCOMPARE(all[3]->GetSendBuffer(&buffer, &size), S_OK);
    QCOMPARE(size, std::uint32_t(PacketHeader::kMaxBuilt));
    std::memset(buffer, 0xAB, size);
    all[3]->Release();
    all[1]->Release();
    IPacket* again = nullptr;
    pool->GetPacket(&again);
    QCOMPARE(again, all[3]);
    again->GetReceiveBuffer(&buffer, &size);
    QCOMPARE(size, std::uint32_t(PacketHeader::kMaxReceived));
    for (std::uint32_t i = 0; i < size; ++i)
        QCOMPARE(int(buffer[i]), 0);
    IPacket* next = nullptr;
    pool->GetPacket(&next);
    QCOMPARE(next, all[1]);
    again->Release();
    next->Release();
    for (int i = 0; i < PacketAllocator::kBatch; ++i)
        if (i != 1 && i != 3)
            all[i]->Release();
}

using Steps = QVector<QPair<int, int>>;

void TestPackets::reusedPacketHoldsNoStaleBytes_data()
{
    // Each step fills the first n bytes of a fresh hand-out, then declares length L and reads the
    // data (L < 0: never read). A released packet clears only what it used; nothing of it may
    // reach the next user.
    QTest::addColumn<Steps>("steps");
    QTest::newRow("declared and read") << Steps{{300, 300}};
    QTest::newRow("grown after a read") << Steps{{100, 100}, {3000, 3000}};
    QTest::newRow("shortened after a read") << Steps{{3000, 3000}, {100, 100}};
    QTest::newRow("filled, never read") << Steps{{PacketHeader::kMaxReceived, -1}};
    QTest::newRow("declared past the buffer") << Steps{{PacketHeader::kMaxReceived, 6000}};
    QTest::newRow("filled again after a read") << Steps{{100, 100}, {PacketHeader::kMaxBuilt, -1}};
}

void TestPackets::reusedPacketHoldsNoStaleBytes()
{
    QFETCH(Steps, steps);
    ComPtr<PacketAllocator> pool(new PacketAllocator(QStringLiteral("pool")));
    // Every packet of the pool is held, so the one given back is the one handed out next.
    std::vector<ComPtr<IPacket>> held(PacketAllocator::kBatch);
    for (auto& packet : held)
        QCOMPARE(pool->GetPacket(packet.Out()), S_OK);
    IPacket* used = held.front().Get();
    for (const auto& step : steps) {
        std::uint8_t* buffer = nullptr;
        std::uint32_t size = 0;
        QCOMPARE(used->GetReceiveBuffer(&buffer, &size), S_OK);
        std::memset(buffer, 0xAB, size_t(step.first));
        if (step.second < 0)
            continue;
        PacketHeader::Write(buffer, PacketType::MediaData, PacketHeader::kFlagSingle, std::uint16_t(step.second));
        std::uint8_t* data = nullptr;
        std::uint32_t length = 0;
        used->GetData(&data, &length);
    }
    held.front().Reset();
    ComPtr<IPacket> again;
    QCOMPARE(pool->GetPacket(again.Out()), S_OK);
    QCOMPARE(again.Get(), used);
    std::uint8_t* buffer = nullptr;
    std::uint32_t size = 0;
    again->GetReceiveBuffer(&buffer, &size);
    for (std::uint32_t i = 0; i < size; ++i) {
        if (buffer[i] != 0)
            QFAIL(qPrintable(QStringLiteral("stale byte at %1").arg(i)));
    }
}

void TestPackets::packetToFillKeepsNoStaleBytesPastItsLength_data()
{
    // An earlier user fills `earlier` bytes and gives the packet back; a builder then takes it to
    // fill, writes `length` bytes and declares them.
    QTest::addColumn<int>("earlier");
    QTest::addColumn<int>("length");
    QTest::newRow("shorter than before") << PacketHeader::kMaxReceived << 300;
    QTest::newRow("as long as before") << PacketHeader::kMaxBuilt << PacketHeader::kMaxBuilt;
    QTest::newRow("longer than before") << 100 << 3000;
    QTest::newRow("header only") << PacketHeader::kMaxBuilt << PacketHeader::kSize;
}

void TestPackets::packetToFillKeepsNoStaleBytesPastItsLength()
{
    QFETCH(int, earlier);
    QFETCH(int, length);
    ComPtr<PacketAllocator> pool(new PacketAllocator(QStringLiteral("pool")));
    ComPtr<IPacketFillSource> fill;
    QCOMPARE(pool.QueryTo(PacketFillSourceIid, &fill), S_OK);
    std::vector<ComPtr<IPacket>> held(PacketAllocator::kBatch);
    for (auto& packet : held)
        QCOMPARE(pool->GetPacket(packet.Out()), S_OK);
    IPacket* used = held.front().Get();
    std::uint8_t* buffer = nullptr;
    std::uint32_t size = 0;
    used->GetReceiveBuffer(&buffer, &size);
    std::memset(buffer, 0xAB, size_t(earlier));
    held.front().Reset();

    ComPtr<IPacket> filled;
    QCOMPARE(fill->GetPacketToFill(filled.Out(), &buffer, &size), S_OK);
    QCOMPARE(filled.Get(), used);
    QCOMPARE(size, std::uint32_t(PacketHeader::kMaxBuilt));
    std::memset(buffer, 0xCD, size_t(length));
    PacketHeader::Write(buffer, PacketType::MediaData, PacketHeader::kFlagSingle, std::uint16_t(length));
    std::uint8_t* data = nullptr;
    std::uint32_t got = 0;
    QCOMPARE(filled->GetData(&data, &got), S_OK);
    QCOMPARE(int(got), length);
    for (int i = PacketHeader::kSize; i < length; ++i)
        QCOMPARE(int(data[i]), 0xCD);
    for (int i = length; i < PacketHeader::kMaxReceived; ++i) {
        if (data[i] != 0)
            QFAIL(qPrintable(QStringLiteral("stale byte at %1").arg(i)));
    }

    // Given back, it comes cleared from GetPacket.
    filled.Reset();
    ComPtr<IPacket> again;
    QCOMPARE(pool->GetPacket(again.Out()), S_OK);
    QCOMPARE(again.Get(), used);
    again->GetReceiveBuffer(&buffer, &size);
    for (std::uint32_t i = 0; i < size; ++i) {
        if (buffer[i] != 0)
            QFAIL(qPrintable(QStringLiteral("byte %1 left at %2").arg(int(buffer[i])).arg(i)));
    }
}

void TestPackets::getData_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("result");
    QTest::newRow("header only") << 22 << int(S_OK);
    QTest::newRow("largest received") << 5120 << int(S_OK);
    QTest::newRow("past the buffer") << 5121 << int(E_UNEXPECTED);
}

void TestPackets::getData()
{
    QFETCH(int, length);
    QFETCH(int, result);
    ComPtr<PacketAllocator> pool(new PacketAllocator(QStringLiteral("pool")));
    ComPtr<IPacket> packet;
    pool->GetPacket(packet.Out());
    std::uint8_t* buffer = nullptr;
    std::uint32_t size = 0;
    packet->GetReceiveBuffer(&buffer, &size);
    PacketHeader::Write(buffer, PacketType::KeepAlive, PacketHeader::kFlagSingle, std::uint16_t(length));
    std::uint8_t* data = nullptr;
    std::uint32_t got = 0;
    QCOMPARE(int(packet->GetData(&data, &got)), result);
    QCOMPARE(int(got), length);
    QCOMPARE(data, buffer);
}

void TestPackets::flushMarkAndLookup()
{
    ComPtr<PacketAllocator> pool(new PacketAllocator(QStringLiteral("pool")));
    ComPtr<IPacket> packet;
    pool->GetPacket(packet.Out());
    QCOMPARE(packet->SetFlush(1), S_OK);
    QCOMPARE(packet->SetFlush(1), S_FALSE);
    ComPtr<IBaseObject> other;
    QCOMPARE(packet->QueryInterface(Iid::Connection, other.OutVoid()), E_NOINTERFACE);
    QCOMPARE(packet->QueryInterface(Iid::Packet, other.OutVoid()), S_OK);
}

void TestPackets::headerHelpersRoundTrip()
{
    const QUuid id(QStringLiteral("{01020304-0506-0708-090A-0B0C0D0E0F10}"));
    std::uint8_t bytes[16] = {};
    PacketHeader::PutGuid(bytes, id);
    for (int i = 0; i < 16; ++i)
        QCOMPARE(int(bytes[i]), i + 1);
    QCOMPARE(PacketHeader::GetGuid(bytes), id);
    std::uint8_t header[22] = {};
    PacketHeader::Write(header, 0x10, 0x0C, 0x1234);
    QCOMPARE(QByteArray(reinterpret_cast<char*>(header), 6), QByteArray::fromHex("584b100c1234"));
    QCOMPARE(PacketHeader::PayloadOffset(0x0D), 38);
    QCOMPARE(PacketHeader::PayloadOffset(0x0C), 22);
    QCOMPARE(MediaTag::Chat, 0x54414843u);
}

QTEST_GUILESS_MAIN(TestPackets)
#include "tst_packets.moc"
