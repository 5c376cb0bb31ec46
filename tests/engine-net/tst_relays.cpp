#include "engine/net/chatmgr.h"
#include "engine/net/networkcontext.h"
#include "engine/net/packetallocator.h"
#include "engine/net/whiteboardmgr.h"
#include "tests/engine-net/callpeer.h"

#include <QRandomGenerator>
#include <QtTest>

#include <vector>

using namespace KX;

namespace {
constexpr int kTimeoutMs = 15000;

// Keeps what the chat and whiteboard relays hand to the facade.
class RelayRecorder : public RefCountObject, public IChatEvents, public IWhiteboardEvents
{
public:
    RelayRecorder() : RefCountObject(QStringLiteral("RelayRecorder")) {}
    HRESULT QueryInterface(const IID& iid, void** out) override
    {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        if (iid == Iid::ChatEvents)
            return AnswerInterface(static_cast<IChatEvents*>(this), out);
        if (iid == Iid::WhiteboardEvents)
            return AnswerInterface(static_cast<IWhiteboardEvents*>(this), out);
        return BaseQueryInterface(iid, out);
    }
    std::int32_t AddRef() override { return RefCountObject::AddRef(); }
    std::int32_t Release() override { return RefCountObject::Release(); }
    HRESULT OnChat(const QUuid& call, const QString& text, bool isPrivate) override
    {
        chats.append({call, text, isPrivate});
        return S_OK;
    }
    HRESULT OnWhiteboardData(const QUuid& call, std::uint32_t channel, const QByteArray& data, bool isPrivate) override
    {
        blocks.append({call, channel, data, isPrivate});
        return S_OK;
    }
    struct Chat {
        QUuid from;
        QString text;
        bool isPrivate;
    };
    struct Block {
        QUuid from;
        std::uint32_t channel;
        QByteArray data;
        bool isPrivate;
    };
    QList<Chat> chats;
    QList<Block> blocks;
};

// The relays of one end, fed the way the engine facade routes packets by their media tag.
struct Relays {
    ComPtr<ChatMgr> chat{new ChatMgr(QStringLiteral("ChatMgr"))};
    ComPtr<WhiteboardMgr> whiteboard{new WhiteboardMgr(QStringLiteral("WhiteboardMgr"))};
    ComPtr<RelayRecorder> recorder{new RelayRecorder};
    std::unique_ptr<ScopedAdvice> chatAdvice;
    std::unique_ptr<ScopedAdvice> whiteboardAdvice;

    explicit Relays(CallPeer& end)
    {
        NetworkContext* context = end.manager->GetNetworkContext();
        chat->SetContext(context);
        whiteboard->SetContext(context);
        chat->Attach(end.Call().Get());
        whiteboard->Attach(end.Call().Get());
        chatAdvice = std::make_unique<ScopedAdvice>(chat->BaseObject(), recorder.Get(), Iid::ChatEvents);
        whiteboardAdvice = std::make_unique<ScopedAdvice>(whiteboard->BaseObject(), recorder.Get(), Iid::WhiteboardEvents);
        end.facade->onPacket = [this](int channel, IPacket* packet) {
            std::uint8_t* data = nullptr;
            std::uint32_t length = 0;
            packet->GetData(&data, &length);
            const int type = data[2];
            const std::uint32_t at = std::uint32_t(PacketHeader::PayloadOffset(data[3]));
            const std::uint32_t tag = length >= at + 4 ? PacketHeader::GetU32(data + at) : 0;
            if (type == PacketType::MediaData && tag == MediaTag::Chat)
                chat->OnPacket(packet);
            else if ((type == PacketType::MediaData || type == PacketType::WhiteboardLong
                      || type == PacketType::WhiteboardMarked)
                     && tag == MediaTag::Whiteboard)
                whiteboard->OnPacket(std::uint32_t(channel), packet);
        };
    }
    ~Relays()
    {
        chat->Detach();
        whiteboard->Detach();
    }
};

// A call stand-in that keeps every packet handed to it, stamped with a chosen sender id.
class CaptureDelivery : public RefCountObject, public INetworkCallDelivery
{
public:
    explicit CaptureDelivery(const QUuid& sender) : RefCountObject(QStringLiteral("Capture")), m_sender(sender) {}
    HRESULT QueryInterface(const IID& iid, void** out) override
    {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        if (iid == Iid::NetworkCallDelivery)
            return AnswerInterface(static_cast<INetworkCallDelivery*>(this), out);
        return BaseQueryInterface(iid, out);
    }
    std::int32_t AddRef() override { return RefCountObject::AddRef(); }
    std::int32_t Release() override { return RefCountObject::Release(); }
    HRESULT Send(std::uint16_t channel, IPacket* packet) override
    {
        std::uint8_t* data = nullptr;
        std::uint32_t length = 0;
        packet->GetData(&data, &length);
        PacketHeader::PutGuid(data + PacketHeader::kGuidOffset, m_sender);
        sent.append({channel, QByteArray(reinterpret_cast<char*>(data), int(length))});
        return S_OK;
    }
    QList<QPair<int, QByteArray>> sent;

private:
    QUuid m_sender;
};

QByteArray Random(int size, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& c : bytes)
        c = char(random.bounded(256));
    return bytes;
}

// Hands captured packet bytes to a relay as a pooled packet, as the streamer would.
HRESULT Feed(IPacketAllocator* pool, WhiteboardMgr* relay, int channel, const QByteArray& bytes)
{
    ComPtr<IPacket> packet;
    pool->GetPacket(packet.Out());
    std::uint8_t* buffer = nullptr;
    std::uint32_t size = 0;
    packet->GetReceiveBuffer(&buffer, &size);
    std::memcpy(buffer, bytes.constData(), size_t(bytes.size()));
    return relay->OnPacket(std::uint32_t(channel), packet.Get());
}
} // namespace

class TestRelays : public QObject
{
    Q_OBJECT
private slots:
    void chatOverACall();
    void chatLimits_data();
    void chatLimits();
    void malformedChatIsIgnored();
    void whiteboardRoundTrip_data();
    void whiteboardRoundTrip();
    void longBlocksOnTheWire();
    void interleavedSendersKeepTheirBlocks();
    void oversizedLongBlockIsDropped();
    void lowPoolDoesNotBlockTheEventLoop();
};

void TestRelays::chatOverACall()
{
    CallPair pair;
    QVERIFY(pair.Stand());
    Relays a(pair.a);
    Relays b(pair.b);
    QVERIFY(Succeeded(a.chat->SendChat(QUuid(), QStringLiteral("hi"), false)));
    QTRY_COMPARE_WITH_TIMEOUT(b.recorder->chats.size(), 1, kTimeoutMs);
    const QByteArray hi = QByteArray::fromHex("584b100e001e") + pair.a.CallId().toRfc4122() + "TAHC" + QByteArray::fromHex("0002") + "hi";
    QCOMPARE(pair.b.facade->packets.last().second, hi);
    QCOMPARE(pair.b.facade->packets.last().first, 0);
    QCOMPARE(b.recorder->chats.first().from, pair.a.CallId());
    QCOMPARE(b.recorder->chats.first().text, QStringLiteral("hi"));
    QVERIFY(!b.recorder->chats.first().isPrivate);

    QVERIFY(Succeeded(b.chat->SendChat(pair.a.CallId(), QStringLiteral("psst \u00e9"), true)));
    QTRY_COMPARE_WITH_TIMEOUT(a.recorder->chats.size(), 1, kTimeoutMs);
    QCOMPARE(a.recorder->chats.first().text, QStringLiteral("psst \u00e9"));
    QVERIFY(a.recorder->chats.first().isPrivate);
    QCOMPARE(pair.a.facade->packets.last().second.left(22 + 16),
             QByteArray::fromHex("584b100f0033") + pair.b.CallId().toRfc4122() + pair.a.CallId().toRfc4122());
    // Private to nobody is public.
    QVERIFY(Succeeded(b.chat->SendChat(QUuid(), QStringLiteral("all"), true)));
    QTRY_COMPARE_WITH_TIMEOUT(a.recorder->chats.size(), 2, kTimeoutMs);
    QVERIFY(!a.recorder->chats.last().isPrivate);
    // The control keep-alive: the bare header on channel 0.
    QVERIFY(Succeeded(a.chat->SendControlKeepAlive()));
    QTRY_COMPARE_WITH_TIMEOUT(pair.b.facade->PacketsOfType(PacketType::KeepAlive), 1, kTimeoutMs);
    QCOMPARE(pair.b.facade->packets.last().first, 0);
    a.chat->Detach();
    QCOMPARE(a.chat->SendChat(QUuid(), QStringLiteral("gone"), false), E_FAIL);
}

void TestRelays::chatLimits_data()
{
    QTest::addColumn<int>("bytes");
    QTest::addColumn<bool>("isPrivate");
    QTest::addColumn<bool>("sent");
    QTest::newRow("4068 public") << 4068 << false << true;
    QTest::newRow("4069 public") << 4069 << false << false;
    QTest::newRow("4052 private") << 4052 << true << true;
    QTest::newRow("4053 private") << 4053 << true << false;
}

void TestRelays::chatLimits()
{
    QFETCH(int, bytes);
    QFETCH(bool, isPrivate);
    QFETCH(bool, sent);
    CallPair pair;
    QVERIFY(pair.Stand());
    Relays a(pair.a);
    Relays b(pair.b);
    const QString text(bytes, QLatin1Char('x'));
    const HRESULT hr = a.chat->SendChat(isPrivate ? pair.b.CallId() : QUuid(), text, isPrivate);
    if (!sent) {
        QCOMPARE(hr, E_UNEXPECTED);
        QTest::qWait(100);
        QVERIFY(b.recorder->chats.isEmpty());
        return;
    }
    QVERIFY(Succeeded(hr));
    QTRY_COMPARE_WITH_TIMEOUT(b.recorder->chats.size(), 1, kTimeoutMs);
    QCOMPARE(b.recorder->chats.first().text, text);
    QCOMPARE(pair.b.facade->packets.last().second.size(), 4096);
}

void TestRelays::malformedChatIsIgnored()
{
    NetworkContext context;
    ComPtr<PacketAllocator> pool(new PacketAllocator(QStringLiteral("pool")));
    context.SetPacketAllocator(pool.Get());
    ComPtr<ChatMgr> chat(new ChatMgr(QStringLiteral("ChatMgr")));
    ComPtr<RelayRecorder> recorder(new RelayRecorder);
    ScopedAdvice advice(chat->BaseObject(), recorder.Get(), Iid::ChatEvents);
    auto feed = [&](const QByteArray& bytes) {
        ComPtr<IPacket> packet;
        pool->GetPacket(packet.Out());
        std::uint8_t* buffer = nullptr;
        std::uint32_t size = 0;
        packet->GetReceiveBuffer(&buffer, &size);
        std::memcpy(buffer, bytes.constData(), size_t(bytes.size()));
        return chat->OnPacket(packet.Get());
    };
    // Flags 0x0F with only 10 payload bytes: read from byte 22, public.
    feed(QByteArray::fromHex("584b100f0020") + QByteArray(16, '\1') + "TAHC" + QByteArray::fromHex("0004") + "abcd");
    QCOMPARE(recorder->chats.size(), 1);
    QCOMPARE(recorder->chats.first().text, QStringLiteral("abcd"));
    QVERIFY(!recorder->chats.first().isPrivate);
    // A length past the end is dropped.
    feed(QByteArray::fromHex("584b100e001f") + QByteArray(16, '\1') + "TAHC" + QByteArray::fromHex("0004") + "abc");
    QCOMPARE(recorder->chats.size(), 1);
}

void TestRelays::whiteboardRoundTrip_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("isPrivate");
    QTest::addColumn<bool>("marked");
    for (int size : {0, 3999, 4000, 5000, 100 * 1024}) {
        QTest::addRow("%d public", size) << size << false << false;
        QTest::addRow("%d private", size) << size << true << false;
    }
    QTest::newRow("marked short") << 300 << false << true;
}

void TestRelays::whiteboardRoundTrip()
{
    QFETCH(int, size);
    QFETCH(bool, isPrivate);
    QFETCH(bool, marked);
    CallPair pair;
    QVERIFY(pair.Stand());
    Relays a(pair.a);
    Relays b(pair.b);
    const QByteArray block = Random(size, quint32(size + 1));
    QVERIFY(Succeeded(a.whiteboard->SendData(isPrivate ? pair.b.CallId() : QUuid(), block, marked)));
    QTRY_COMPARE_WITH_TIMEOUT(b.recorder->blocks.size(), 1, kTimeoutMs);
    const auto& got = b.recorder->blocks.first();
    QCOMPARE(got.data, block);
    QCOMPARE(got.isPrivate, isPrivate);
    QCOMPARE(got.from, pair.a.CallId());
    QCOMPARE(int(got.channel), size < WhiteboardMgr::kLongBlockBytes ? 0 : 1);
}

void TestRelays::longBlocksOnTheWire()
{
    NetworkContext context;
    ComPtr<PacketAllocator> pool(new PacketAllocator(QStringLiteral("pool")));
    context.SetPacketAllocator(pool.Get());
    ComPtr<WhiteboardMgr> relay(new WhiteboardMgr(QStringLiteral("WhiteboardMgr")));
    ComPtr<CaptureDelivery> capture(new CaptureDelivery(QUuid()));
    relay->SetContext(&context);
    QCOMPARE(relay->Attach(capture->BaseObject()), S_OK);
    relay->SendData(QUuid(), Random(3999, 1), false);
    relay->SendData(QUuid(), Random(4000, 2), false);
    relay->SendData(QUuid(), Random(5000, 3), false);
    relay->SendData(QUuid(), Random(10, 4), true);
    const auto& s = capture->sent;
    QCOMPARE(s.size(), 5);
    auto flags = [](const QByteArray& p) { return int(std::uint8_t(p[3])); };
    QCOMPARE(s[0].first, 0);
    QCOMPARE(s[0].second.size(), 4025);
    QCOMPARE(s[1].first, 1);
    QCOMPARE(s[1].second.size(), 4034);
    QCOMPARE(flags(s[1].second), 0x0C);
    QCOMPARE(s[1].second.mid(22, 12), QByteArray("KXWB") + QByteArray::fromHex("0000000000000fa0"));
    QCOMPARE(s[2].second.size(), 4096);
    QCOMPARE(flags(s[2].second), 0x04);
    QCOMPARE(s[3].second.size(), 964);
    QCOMPARE(flags(s[3].second), 0x08);
    QCOMPARE(int(std::uint8_t(s[4].second[2])), int(PacketType::WhiteboardMarked));
    relay->Detach();
}

void TestRelays::interleavedSendersKeepTheirBlocks()
{
    NetworkContext context;
    ComPtr<PacketAllocator> pool(new PacketAllocator(QStringLiteral("pool")));
    context.SetPacketAllocator(pool.Get());
    const QUuid one = QUuid::createUuid();
    const QUuid two = QUuid::createUuid();
    ComPtr<WhiteboardMgr> senderOne(new WhiteboardMgr(QStringLiteral("one")));
    ComPtr<WhiteboardMgr> senderTwo(new WhiteboardMgr(QStringLiteral("two")));
    ComPtr<CaptureDelivery> captureOne(new CaptureDelivery(one));
    ComPtr<CaptureDelivery> captureTwo(new CaptureDelivery(two));
    senderOne->SetContext(&context);
    senderTwo->SetContext(&context);
    senderOne->Attach(captureOne->BaseObject());
    senderTwo->Attach(captureTwo->BaseObject());
    const QByteArray blockOne = Random(20000, 11);
    const QByteArray blockTwo = Random(30000, 12);
    senderOne->SendData(QUuid(), blockOne, false);
    senderTwo->SendData(QUuid::createUuid(), blockTwo, false);

    ComPtr<WhiteboardMgr> receiver(new WhiteboardMgr(QStringLiteral("receiver")));
    ComPtr<RelayRecorder> recorder(new RelayRecorder);
    ScopedAdvice advice(receiver->BaseObject(), recorder.Get(), Iid::WhiteboardEvents);
    const auto& a = captureOne->sent;
    const auto& b = captureTwo->sent;
    for (int i = 0; i < std::max(a.size(), b.size()); ++i) {
        if (i < a.size())
            Feed(pool.Get(), receiver.Get(), a[i].first, a[i].second);
        if (i < b.size())
            Feed(pool.Get(), receiver.Get(), b[i].first, b[i].second);
    }
    QCOMPARE(recorder->blocks.size(), 2);
    QCOMPARE(recorder->blocks[0].from, one);
    QCOMPARE(recorder->blocks[0].data, blockOne);
    QVERIFY(!recorder->blocks[0].isPrivate);
    QCOMPARE(recorder->blocks[1].from, two);
    QCOMPARE(recorder->blocks[1].data, blockTwo);
    QVERIFY(recorder->blocks[1].isPrivate);
    senderOne->Detach();
    senderTwo->Detach();
}

void TestRelays::oversizedLongBlockIsDropped()
{
    NetworkContext context;
    ComPtr<PacketAllocator> pool(new PacketAllocator(QStringLiteral("pool")));
    context.SetPacketAllocator(pool.Get());
    ComPtr<WhiteboardMgr> receiver(new WhiteboardMgr(QStringLiteral("receiver")));
    ComPtr<RelayRecorder> recorder(new RelayRecorder);
    ScopedAdvice advice(receiver->BaseObject(), recorder.Get(), Iid::WhiteboardEvents);
    QByteArray first = QByteArray::fromHex("584b1204002a") + QByteArray(16, '\7') + "KXWB"
        + QByteArray::fromHex("00000000ffffffff") + "abcdefgh";
    QCOMPARE(Feed(pool.Get(), receiver.Get(), 1, first), E_INVALIDARG);
    QByteArray rest = QByteArray::fromHex("584b12080022") + QByteArray(16, '\7') + "KXWB" + "abcdefgh";
    QCOMPARE(Feed(pool.Get(), receiver.Get(), 1, rest), E_FAIL);
    // A block that says it is short but runs on is dropped too.
    QByteArray small = QByteArray::fromHex("584b1204002a") + QByteArray(16, '\7') + "KXWB"
        + QByteArray::fromHex("0000000000000004") + "abcdefgh";
    QCOMPARE(Feed(pool.Get(), receiver.Get(), 1, small), E_INVALIDARG);
    QVERIFY(recorder->blocks.isEmpty());
    // Sending one above the cap is refused up front.
    ComPtr<CaptureDelivery> capture(new CaptureDelivery(QUuid()));
    receiver->SetContext(&context);
    receiver->Attach(capture->BaseObject());
    QByteArray huge;
    huge.resize(int(WhiteboardMgr::kMaxBlockBytes) + 1);
    QCOMPARE(receiver->SendData(QUuid(), huge, false), E_INVALIDARG);
    QVERIFY(capture->sent.isEmpty());
    receiver->Detach();
}

void TestRelays::lowPoolDoesNotBlockTheEventLoop()
{
    CallPair pair;
    QVERIFY(pair.Stand());
    Relays a(pair.a);
    Relays b(pair.b);
    ComPtr<IPacketAllocator> pool;
    pair.a.manager->GetNetworkContext()->GetPacketAllocator(pool.Out());
    std::vector<ComPtr<IPacket>> held;
    std::uint8_t availability = 100;
    while (pool->GetAvailability(&availability), availability > WhiteboardMgr::kLowAvailabilityPercent) {
        ComPtr<IPacket> packet;
        pool->GetPacket(packet.Out());
        held.push_back(packet);
    }
    const QByteArray block = Random(100 * 1024, 5);
    QElapsedTimer elapsed;
    elapsed.start();
    QVERIFY(Succeeded(a.whiteboard->SendData(QUuid(), block, false)));
    QVERIFY(elapsed.elapsed() < WhiteboardMgr::kPoolWaitMs);
    QCOMPARE(a.whiteboard->PendingLongBlocks(), 1);
    held.clear();
    QTRY_COMPARE_WITH_TIMEOUT(b.recorder->blocks.size(), 1, kTimeoutMs);
    QCOMPARE(b.recorder->blocks.first().data, block);
    QCOMPARE(a.whiteboard->PendingLongBlocks(), 0);
}

QTEST_GUILESS_MAIN(TestRelays)
#include "tst_relays.moc"
