#include "engine/capture/framestream.h"
#include "engine/capture/iremotedrawevent.h"
#include "engine/capture/idecodererror.h"
#include "engine/net/comptr.h"
#include "engine/net/packetallocator.h"
#include "engine/viewer/renderthread.h"
#include "tests/engine-viewer/framepackets.h"
#include "tests/support/screencorpus.h"
#include "tests/support/screenframefeed.h"

#include <QPainter>
#include <QtTest>

#include <cstring>
#include <thread>

using namespace KX;

namespace {

// Rebuilds the picture from what the decoder draws, and notes the thread of every call.
class Canvas : public IRemoteDrawEvent, public IDecoderError
{
public:
    HRESULT OnDisplayFormat(const QSize& frame, int, int, int, int, int, int, int) override
    {
        Note();
        image = QImage(frame, QImage::Format_RGB32);
        image.fill(Qt::black);
        ++formats;
        return S_OK;
    }
    HRESULT OnRegionOfInterest(const QRect&) override { Note(); return S_OK; }
    HRESULT OnEndOfPresentation() override
    {
        Note();
        ++ends;
        return S_OK;
    }
    HRESULT OnTile(int, const QRect& rect, bool last, const QImage& tile, std::uint32_t) override
    {
        Note();
        QPainter(&image).drawImage(rect.topLeft(), tile);
        ++tiles;
        frames += last ? 1 : 0;
        if (onTile)
            onTile();
        return S_OK;
    }
    HRESULT OnDecoderError() override { ++errors; return S_OK; }
    HRESULT OnDecoderErrorText(const QString&) override { ++errors; return S_OK; }

    void Note()
    {
        if (QThread::currentThread() != QCoreApplication::instance()->thread())
            ++offGuiThread;
    }

    QImage image;
    int formats = 0, ends = 0, tiles = 0, frames = 0, errors = 0, offGuiThread = 0;
    std::function<void()> onTile;
};

} // namespace

class TestRenderThread : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void startAndStopAnswerOnce();
    void corpusFrameQueuedFromAnotherThread();
    void refusesWhatIsNoScreenFrame_data();
    void refusesWhatIsNoScreenFrame();
    void boundDropsToTheNextRecordStart();
    void stopInsideADrawCallback();
    void stopReleasesTheQueue();

private:
    HRESULT Queue(std::uint8_t flags, const QByteArray& records, std::uint32_t tag = MediaTag::Presentation,
                  std::uint8_t type = PacketType::MediaData)
    {
        ComPtr<IPacket> packet;
        const HRESULT hr = MakePacket(m_pool.Get(), type, flags, tag, records, packet.Out());
        return Failed(hr) ? hr : m_render->QueuePacket(packet.Get());
    }

    ComPtr<PacketAllocator> m_pool;
    std::unique_ptr<RenderThread> m_render;
    Canvas m_canvas;
    FramePackets m_sent;
};

void TestRenderThread::init()
{
    m_render.reset();
    m_pool = ComPtr<PacketAllocator>(new PacketAllocator(QStringLiteral("pool")));
    m_canvas = Canvas();
    m_sent.Clear();
    m_sent.forward = nullptr;
    m_render = std::make_unique<RenderThread>();
    m_render->SetPresentation(&m_canvas, &m_canvas);
}

void TestRenderThread::startAndStopAnswerOnce()
{
    QCOMPARE(m_render->objectName(), QStringLiteral("KX PX Rendering Thread"));
    QCOMPARE(m_render->Start(), S_OK);
    QVERIFY(m_render->isRunning());
    QCOMPARE(m_render->Start(), S_FALSE);
    QCOMPARE(m_render->Stop(), S_OK);
    QVERIFY(m_render->isFinished());
    QCOMPARE(m_render->Stop(), S_FALSE);

    // A second start makes a fresh decoder that knows no format yet: a tile alone is refused.
    Test::ScreenFrameFeed feed(m_pool.Get(), &m_sent);
    m_sent.forward = [this](IPacket* p) { return m_render->QueuePacket(p); };
    QCOMPARE(m_render->Start(), S_OK);
    const QImage image = Test::LoadScreenCorpus(QStringLiteral("code"));
    QCOMPARE(feed.SendFormat(image), S_OK);
    QCOMPARE(feed.SendFrame(image, {5}), S_OK);
    QTRY_COMPARE(m_canvas.tiles, 1);
    QCOMPARE(m_render->Stop(), S_OK);
    QCOMPARE(m_render->Start(), S_OK);
    QCOMPARE(feed.SendFrame(image, {6}), S_OK);
    QCoreApplication::processEvents();
    QCOMPARE(m_canvas.tiles, 1);
}

// The network side queues from a thread of its own; every draw happens on the GUI thread and the
// picture comes out as it went in.
void TestRenderThread::corpusFrameQueuedFromAnotherThread()
{
    const QImage image = Test::LoadScreenCorpus(QStringLiteral("web"));
    QVERIFY(!image.isNull());
    Test::ScreenFrameFeed feed(m_pool.Get(), &m_sent);
    QCOMPARE(feed.SendFormat(image), S_OK);
    QCOMPARE(m_render->Start(), S_OK);
    // Copied as they are queued: the pool budget (500) is far below one frame's packets.
    std::vector<QByteArray> frame;
    m_sent.forward = [&](IPacket* p) {
        std::uint8_t* data = nullptr;
        std::uint32_t length = 0;
        p->GetData(&data, &length);
        frame.emplace_back(reinterpret_cast<const char*>(data), int(length));
        return S_OK;
    };
    QCOMPARE(feed.SendFormat(image), S_OK);
    QCOMPARE(feed.SendFrame(image), S_OK);
    QVERIFY(frame.size() > 10);

    int refused = 0;
    std::thread network([&] {
        ComPtr<PacketAllocator> pool(new PacketAllocator(QStringLiteral("network")));
        for (const QByteArray& bytes : frame) {
            ComPtr<IPacket> packet;
            pool->GetPacket(packet.Out());
            std::uint8_t* buffer = nullptr;
            std::uint32_t size = 0;
            packet->GetSendBuffer(&buffer, &size);
            std::memcpy(buffer, bytes.constData(), std::size_t(bytes.size()));
            refused += m_render->QueuePacket(packet.Get()) != S_OK;
        }
    });
    network.join();
    QCOMPARE(refused, 0);
    QTRY_COMPARE(m_canvas.frames, 1);
    QCOMPARE(m_canvas.tiles, int(feed.TileCount()));
    QCOMPARE(m_canvas.offGuiThread, 0);
    QCOMPARE(m_canvas.errors, 0);
    QVERIFY(m_canvas.image == image);
    QCOMPARE(m_render->QueuedBytes(), std::size_t(0));
}

void TestRenderThread::refusesWhatIsNoScreenFrame_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<quint32>("tag");
    QTest::addColumn<int>("payload");
    QTest::newRow("chat packet type") << 0x11 << MediaTag::Presentation << 10;
    QTest::newRow("remote input tag") << 0x10 << MediaTag::RemoteInput << 10;
    QTest::newRow("tag cut short") << 0x10 << MediaTag::Presentation << -2;
}

void TestRenderThread::refusesWhatIsNoScreenFrame()
{
    QFETCH(int, type);
    QFETCH(quint32, tag);
    QFETCH(int, payload);
    QCOMPARE(m_render->QueuePacket(nullptr), E_POINTER);
    ComPtr<IPacket> packet;
    QCOMPARE(MakePacket(m_pool.Get(), std::uint8_t(type), PacketHeader::kFlagSingle, tag,
                        QByteArray(std::max(payload, 0), '\x0c'), packet.Out()),
             S_OK);
    if (payload < 0) {
        std::uint8_t* buffer = nullptr;
        std::uint32_t size = 0;
        packet->GetSendBuffer(&buffer, &size);
        PacketHeader::Write(buffer, std::uint8_t(type), PacketHeader::kFlagSingle,
                            std::uint16_t(PacketHeader::kSize + 4 + payload));
    }
    QCOMPARE(m_render->QueuePacket(packet.Get()), E_INVALIDARG);
    QCOMPARE(m_render->QueuedBytes(), std::size_t(0));
}

// When the viewer falls behind, whole records go: after a drop nothing is queued until a packet
// that starts a record, except the small control records, which are kept beyond the bound.
void TestRenderThread::boundDropsToTheNextRecordStart()
{
    QCOMPARE(m_render->Start(), S_OK);
    const QByteArray middle(4000, '\xee'); // an unknown kind if it ever reached the decoder's start
    const std::uint32_t packetBytes = std::uint32_t(middle.size()) + FrameStream::kRecordsOffset;
    std::size_t queued = 0;
    while (Queue(0, middle) == S_OK)
        ++queued;
    QCOMPARE(queued, RenderThread::kMaxQueuedBytes / packetBytes);
    QCOMPARE(m_render->DroppedPackets(), std::uint64_t(1));

    QByteArray end(1, char(FrameStream::EndMarker));
    QCOMPARE(Queue(PacketHeader::kFlagSingle, end), S_OK);
    QByteArray tileStart(4000, '\0');
    tileStart[0] = char(FrameStream::ZlibTile);
    QCOMPARE(Queue(FrameStream::FlagRecordStart, tileStart), E_OUTOFMEMORY);

    QTRY_COMPARE(m_render->QueuedBytes(), std::size_t(0));
    QCOMPARE(m_canvas.ends, 1);
    // Room again, but the record this one continues was lost.
    QCOMPARE(Queue(0, middle), E_OUTOFMEMORY);
    QCOMPARE(m_render->DroppedPackets(), std::uint64_t(3));
    QCOMPARE(Queue(FrameStream::FlagRecordStart, tileStart), S_OK);
    QCOMPARE(Queue(0, middle), S_OK);
}

// A draw sink may stop the render thread (the presentation ends): the decode in progress finishes
// on a decoder that stays alive, and nothing more is drawn.
void TestRenderThread::stopInsideADrawCallback()
{
    const QImage image = Test::LoadScreenCorpus(QStringLiteral("gradient"));
    Test::ScreenFrameFeed feed(m_pool.Get(), &m_sent);
    m_sent.forward = [this](IPacket* p) { return m_render->QueuePacket(p); };
    QCOMPARE(m_render->Start(), S_OK);
    QCOMPARE(feed.SendFormat(image), S_OK);
    // Two frames in packets of their own: the packet being decoded finishes, the next one goes.
    QCOMPARE(feed.SendFrame(image, {1, 2, 3, 4}), S_OK);
    QCOMPARE(feed.SendFrame(image, {5, 6, 7, 8}), S_OK);
    m_canvas.onTile = [this] {
        if (m_canvas.tiles == 2)
            QCOMPARE(m_render->Stop(), S_OK);
    };
    QTRY_COMPARE(m_canvas.tiles, 4);
    QCoreApplication::processEvents();
    QCOMPARE(m_canvas.tiles, 4);
    QVERIFY(!m_render->IsStarted());
}

void TestRenderThread::stopReleasesTheQueue()
{
    QCOMPARE(m_render->Start(), S_OK);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(Queue(PacketHeader::kFlagSingle, QByteArray(1, char(FrameStream::EndMarker))), S_OK);
    QCOMPARE(m_render->Stop(), S_OK);
    QCOMPARE(m_render->QueuedBytes(), std::size_t(0));
    QCoreApplication::processEvents();
    QCOMPARE(m_canvas.ends, 0);
}

QTEST_GUILESS_MAIN(TestRenderThread)
#include "tst_renderthread.moc"
