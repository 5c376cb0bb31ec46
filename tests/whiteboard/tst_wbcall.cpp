#include "engine/net/networkcontext.h"
#include "engine/net/whiteboardmgr.h"
#include "tests/engine-net/callpeer.h"
#include "tests/whiteboard/wbstreamsupport.h"
#include "whiteboard/document/shapecommands.h"
#include "whiteboard/document/undostack.h"
#include "whiteboard/items/ellipse.h"
#include "whiteboard/items/image.h"
#include "whiteboard/stream/wbnetworking.h"
#include "whiteboard/stream/whiteboardnetworkcallback.h"

#include <QtTest>

using namespace KX;

namespace {

constexpr int kTimeoutMs = 15000;

// Hands what the engine's whiteboard relay delivers to the whiteboard's live sink.
class RelayToWhiteboard : public RefCountObject, public IWhiteboardEvents
{
public:
    WbNetworking* live = nullptr;
    bool offGuiThread = false;
    RelayToWhiteboard() : RefCountObject(QStringLiteral("RelayToWhiteboard")) {}
    HRESULT QueryInterface(const IID& iid, void** out) override
    {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        if (iid == Iid::WhiteboardEvents)
            return AnswerInterface(static_cast<IWhiteboardEvents*>(this), out);
        return BaseQueryInterface(iid, out);
    }
    std::int32_t AddRef() override { return RefCountObject::AddRef(); }
    std::int32_t Release() override { return RefCountObject::Release(); }
    HRESULT OnWhiteboardData(const QUuid& call, std::uint32_t channel, const QByteArray& data, bool) override
    {
        offGuiThread |= QThread::currentThread() != qApp->thread();
        live->receive(call, channel, data);
        return S_OK;
    }
};

// A slide host whose sent commands go out through the live sink, as the window's sender does.
class SendingHost : public KxTest::RecordingHost
{
public:
    WbNetworkImpl* sink = nullptr;
    bool sendCommand(int wb, int slide, int item, int position, const QVariantMap& map, bool clearAbove) override
    {
        RecordingHost::sendCommand(wb, slide, item, position, map, clearAbove);
        return sink->sendCommand(wb, slide, item, position, map);
    }
};

// One participant: the engine end, its whiteboard relay, and a whiteboard with its live sink.
struct Participant
{
    CallPeer& end;
    SendingHost host; // before the window: its slides use it to the end
    ComPtr<WhiteboardMgr> relay{new WhiteboardMgr(QStringLiteral("WhiteboardMgr"))};
    ComPtr<RelayToWhiteboard> toWhiteboard{new RelayToWhiteboard};
    std::unique_ptr<ScopedAdvice> advice;
    KxTest::FakeWindow window;
    KxTest::FixedRoles roles;
    WhiteboardNetworkCallback receiver{&window, true, -1, -1};
    WbNetworking live{&window, &receiver};

    explicit Participant(CallPeer& peer) : end(peer)
    {
        relay->SetContext(end.manager->GetNetworkContext());
        relay->Attach(end.Call().Get());
        advice = std::make_unique<ScopedAdvice>(relay->BaseObject(), toWhiteboard.Get(), Iid::WhiteboardEvents);
        toWhiteboard->live = &live;
        end.facade->onPacket = [this](int channel, IPacket* packet) {
            std::uint8_t* data = nullptr;
            std::uint32_t length = 0;
            packet->GetData(&data, &length);
            const int type = data[2];
            const std::uint32_t at = std::uint32_t(PacketHeader::PayloadOffset(data[3]));
            const std::uint32_t tag = length >= at + 4 ? PacketHeader::GetU32(data + at) : 0;
            if ((type == PacketType::MediaData || type == PacketType::WhiteboardLong || type == PacketType::WhiteboardMarked)
                && tag == MediaTag::Whiteboard)
                relay->OnPacket(std::uint32_t(channel), packet);
        };
        QObject::connect(&live, &WbNetworking::SignalWhiteboardPacketSend, &live,
                         [this](const QByteArray& packets, bool hello) { relay->SendData(QUuid(), packets, hello); });
        receiver.setSessionRoles(&roles);
        live.setSessionRoles(&roles);
        live.setCallState(true, false, true, false);
        host.sink = &live;
    }
    ~Participant() { relay->Detach(); }

    // A slide of this participant's own workbook, whose commands are sent.
    Document* ownSlide(int workbookId, int slideId)
    {
        KxTest::FakeWindow::Book& book = window.makeBook(workbookId);
        auto doc = std::make_unique<Document>(&host, &book.workbook, slideId);
        doc->setSceneRect(0, 0, 800, 600);
        Document* raw = doc.get();
        book.slides[slideId] = std::move(doc);
        return raw;
    }
};

int countItems(Document* doc)
{
    int n = 0;
    for (QGraphicsItem* g : doc->items())
        n += doc->toItem(g) ? 1 : 0;
    return n;
}

} // namespace

class TestWbCall : public QObject
{
    Q_OBJECT

private slots:
    void twoWhiteboardsInOneCall();
};

void TestWbCall::twoWhiteboardsInOneCall()
{
    CallPair pair;
    QVERIFY(pair.Stand());
    Participant presenter(pair.a);
    Participant viewer(pair.b);
    presenter.roles.presenter = viewer.roles.presenter = pair.a.CallId();

    Document* drawn = presenter.ownSlide(3, 2);
    viewer.window.makeBook(0x10000003);
    presenter.live.sendSlideMap(3, 2, {{"slideRect", QRectF(0, 0, 800, 600)}});
    QTRY_VERIFY_WITH_TIMEOUT(viewer.window.document(0x10000003, 2), kTimeoutMs);
    Document* shown = viewer.window.document(0x10000003, 2);

    // Shapes drawn by the presenter appear at the viewer, at the same stack positions.
    for (int i = 0; i < 3; ++i) {
        auto* e = new Ellipse(-1, Item::SolidStyle, drawn, QRectF(0, 0, 30 + i, 20));
        e->setPos(QPointF(40 * i, 10));
        new AddShapeCommand(drawn, e, true);
    }
    QTRY_COMPARE_WITH_TIMEOUT(countItems(shown), 3, kTimeoutMs);
    QCOMPARE(shown->getUndoStack()->index(), 3);
    for (QGraphicsItem* g : drawn->items()) {
        Item* item = drawn->toItem(g);
        if (!item)
            continue;
        QVERIFY(shown->itemById(item->itemId));
        QCOMPARE(shown->itemById(item->itemId)->toMap(), item->toMap());
    }

    // Undo at the presenter travels as an undo index; nothing comes back.
    drawn->getUndoStack()->setIndex(1);
    presenter.live.sendUndoIndex(3, 2, 1, false);
    QTRY_COMPARE_WITH_TIMEOUT(shown->getUndoStack()->index(), 1, kTimeoutMs);
    QCOMPARE(countItems(shown), 1);
    QVERIFY(viewer.host.sent.isEmpty());

    // A picture travels (a long block through the data channel), then the item that shows it.
    QImage picture(300, 200, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    QVERIFY(png.size() > WhiteboardMgr::kLongBlockBytes);
    presenter.live.sendImageData(3, 9, "png", png);
    presenter.window.setImageData(3, 9, png, "png");
    auto* image = new Image(-1, QPixmap::fromImage(picture), 9, drawn);
    image->setRect(QRectF(0, 0, 300, 200));
    new AddShapeCommand(drawn, image, true);
    // The picture comes through the data channel and the command through the control channel,
    // so either may arrive first; the cache refresh puts the pixels in place either way.
    QTRY_VERIFY_WITH_TIMEOUT(shown->itemById(image->itemId), kTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(viewer.window.book(0x10000003)->images.value(9).first, png, kTimeoutMs);
    QCOMPARE(static_cast<Image*>(shown->itemById(image->itemId))->imageId(), 9);

    // The viewer's own commands reach the presenter but change nothing there.
    Document* presenterCopy = presenter.window.makeSlide(0x10000003, 2);
    viewer.live.sendCommand(3, 2, 50, 1, [] {
        Ellipse e(50, Item::SolidStyle, nullptr, QRectF(0, 0, 5, 5));
        QVariantMap m = e.toMap();
        m.insert("commandId", 1);
        return m;
    }());
    QTRY_COMPARE_WITH_TIMEOUT(presenter.receiver.refusedMessages(), 1, kTimeoutMs);
    QCOMPARE(countItems(presenterCopy), 0);
    QCOMPARE(countItems(drawn), 2);
    QVERIFY(!presenter.toWhiteboard->offGuiThread && !viewer.toWhiteboard->offGuiThread);
}

QTEST_MAIN(TestWbCall)
#include "tst_wbcall.moc"
