#include "engine/capture/captureconfig.h"
#include "engine/inputmgr.h"
#include "engine/net/packetallocator.h"
#include "engine/remotecontrolgate.h"
#include "tests/engine/inputfixture.h"
#include "tests/engine/inputpeers.h"
#include "tests/support/ownxserver.h"

#include <QApplication>
#include <QClipboard>
#include <QtTest>

using namespace KX;

namespace {

using InputPeers::kOwn;
using InputPeers::kPeer;
const QUuid kThird("{33333333-3333-3333-3333-333333333333}");

enum Side { Presenter, Controller, PresenterNoGrant };

// This end presents and granted control to the peer; or the peer presents and granted it to us;
// or the peer's control came while this end did not present, so not from here.
void SetUpGate(RemoteControlGate* gate, Side side)
{
    gate->Reset(kOwn);
    if (side == Controller) {
        gate->OnPresentationGranted(kPeer, true);
        gate->OnControlGranted(kOwn, true);
    } else if (side == PresenterNoGrant) {
        gate->OnControlGranted(kPeer, true);
    } else {
        gate->OnPresentationGranted(kOwn, true);
        gate->OnControlGranted(kPeer, true);
    }
}

QByteArray Mouse(const QUuid& from, const QUuid& to, int event = 3)
{
    return FromSender(Written([&](std::uint8_t* b, std::uint32_t n) { return WriteMouseRecord(b, n, QUuid(), to, event, 10, 20, 0); }), from);
}
QByteArray Key(const QUuid& from, const QUuid& to, int action = 1)
{
    return FromSender(Written([&](std::uint8_t* b, std::uint32_t n) { return WriteKeyRecord(b, n, QUuid(), to, action, 'a', 0x0001, 65); }), from);
}
QByteArray Pointer(const QUuid& from)
{
    return FromSender(Written([&](std::uint8_t* b, std::uint32_t n) { return WritePointerRecord(b, n, QUuid(), 0, 5, 6); }), from);
}
QByteArray Clip(const QUuid& from, const QUuid& to, const QByteArray& text)
{
    return FromSender(Written([&](std::uint8_t* b, std::uint32_t n) { return WriteClipboardRecord(b, n, QUuid(), to, text); }), from);
}

} // namespace

class TestInputMgr : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void receivedRecords_data();
    void receivedRecords();
    void revokeClosesAtOnce();
    void keyFilterFollowsWhatIsShared();
    void writersLimitAndAddress();
    void clipboardOnlyWhileControlHolds();
    void receivedClipboardIsCheckedAndNotEchoed();

private:
    void Feed(const QByteArray& record) { m_mgr->OnInputRecord(reinterpret_cast<const std::uint8_t*>(record.constData()), std::uint32_t(record.size()), m_gate); }

    CaptureConfig m_config;
    RemoteControlGate m_gate;
    InputRecorder m_sink;
    std::unique_ptr<InputMgr> m_mgr;
    ComPtr<PacketAllocator> m_pool;
    ComPtr<SentPackets> m_delivery;
    qint64 m_now = 1000;
};

void TestInputMgr::init()
{
    m_config.SetShareDesktop(true);
    m_config.SetClipboard(true);
    m_sink.calls.clear();
    m_now = 1000;
    m_mgr = std::make_unique<InputMgr>(&m_config, &m_gate);
    m_mgr->SetClock([this] { return m_now; });
    m_mgr->SetInputSink(&m_sink);
    m_pool = ComPtr<PacketAllocator>(new PacketAllocator(QStringLiteral("PacketAllocator")));
    m_delivery = ComPtr<SentPackets>(new SentPackets(kOwn));
    QCOMPARE(m_mgr->Bind(kOwn, m_pool.Get(), m_delivery.Get()), S_OK);
}

void TestInputMgr::cleanup()
{
    m_mgr.reset();
    m_delivery.Reset();
    m_pool.Reset();
}

void TestInputMgr::receivedRecords_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QStringList>("performed");

    QTest::newRow("mouse from the controller") << int(Presenter) << Mouse(kPeer, kOwn) << QStringList{"mouse 3 10,20 0"};
    QTest::newRow("key from the controller") << int(Presenter) << Key(kPeer, kOwn) << QStringList{"key 1 97 0x0001 65"};
    QTest::newRow("mouse from a third end") << int(Presenter) << Mouse(kThird, kOwn) << QStringList();
    QTest::newRow("key from a third end") << int(Presenter) << Key(kThird, kOwn) << QStringList();
    QTest::newRow("mouse for another end") << int(Presenter) << Mouse(kPeer, kThird) << QStringList();
    QTest::newRow("key claiming to be this end") << int(Presenter) << Key(kOwn, kOwn) << QStringList();
    QTest::newRow("control not granted here") << int(PresenterNoGrant) << Mouse(kPeer, kOwn) << QStringList();
    QTest::newRow("mouse reaching the controller") << int(Controller) << Mouse(kPeer, kOwn) << QStringList();
    QTest::newRow("pointer from the presenter") << int(Controller) << Pointer(kPeer) << QStringList{"pointer 0 5,6"};
    QTest::newRow("pointer from the controller") << int(Presenter) << Pointer(kPeer) << QStringList();
    QTest::newRow("pointer from a third end") << int(Controller) << Pointer(kThird) << QStringList();
    QTest::newRow("mouse cut short") << int(Presenter) << Mouse(kPeer, kOwn).left(51) << QStringList();
    QTest::newRow("key cut short") << int(Presenter) << Key(kPeer, kOwn).left(47) << QStringList();
    QByteArray otherTag = Mouse(kPeer, kOwn);
    otherTag[38] = 'X';
    QTest::newRow("another tag") << int(Presenter) << otherTag << QStringList();
    QByteArray kind = Mouse(kPeer, kOwn);
    kind[42] = 9;
    QTest::newRow("unknown kind") << int(Presenter) << kind << QStringList();
    QByteArray wheel = Mouse(kPeer, kOwn, 2);
    KX::PacketHeader::PutU32(reinterpret_cast<std::uint8_t*>(wheel.data()) + 48, std::uint32_t(-120));
    QTest::newRow("wheel towards the user") << int(Presenter) << wheel << QStringList{"mouse 2 10,20 -120"};
}

void TestInputMgr::receivedRecords()
{
    QFETCH(int, side);
    QFETCH(QByteArray, record);
    QFETCH(QStringList, performed);
    SetUpGate(&m_gate, Side(side));
    Feed(record);
    QCOMPARE(m_sink.calls, performed);
}

void TestInputMgr::revokeClosesAtOnce()
{
    SetUpGate(&m_gate, Presenter);
    Feed(Key(kPeer, kOwn));
    m_gate.OnControlGranted(kPeer, false);
    Feed(Key(kPeer, kOwn));
    Feed(Mouse(kPeer, kOwn));
    QCOMPARE(m_sink.calls, QStringList{"key 1 97 0x0001 65"});
    // A new presenter ends control too: the old controller's records stay out.
    SetUpGate(&m_gate, Presenter);
    m_gate.OnPresentationGranted(kPeer, true);
    Feed(Mouse(kPeer, kOwn, 5));
    QCOMPARE(m_sink.calls.size(), 1);
    m_mgr->ReleaseHeld();
    QCOMPARE(m_sink.calls.last(), QStringLiteral("release"));
}

void TestInputMgr::keyFilterFollowsWhatIsShared()
{
    SetUpGate(&m_gate, Presenter);
    m_config.SetShareDesktop(false);
    m_config.ClearSharedApplications();
    m_config.ShareApplication(7);
    Feed(Key(kPeer, kOwn, 1));
    Feed(Key(kPeer, kOwn, 2));
    QCOMPARE(m_sink.calls, QStringList{"key 2 97 0x0001 65"});
}

void TestInputMgr::writersLimitAndAddress()
{
    SetUpGate(&m_gate, Controller);
    // Nothing goes out before remote control is switched on; pointer records always do.
    QCOMPARE(m_mgr->SendMouseEvent(1, 5, 5, 0), S_FALSE);
    QCOMPARE(m_mgr->SendKeyEvent(1, 'a', 1, 65), S_FALSE);
    QCOMPARE(m_mgr->SendPointer(0, 40, 50), S_OK);
    m_mgr->SetRemoteControlActive(true);
    QCOMPARE(m_mgr->SendMouseEvent(1, 5, 5, 0), S_OK);
    m_now += 40;
    QCOMPARE(m_mgr->SendMouseEvent(1, 6, 6, 0), S_FALSE);   // 40 ms after the last move
    m_now += 10;
    QCOMPARE(m_mgr->SendMouseEvent(3, 6, 6, 0), S_OK);      // a press is not rate-limited
    QCOMPARE(m_mgr->SendMouseEvent(3, 6, 6, 0), S_FALSE);   // an exact repeat is
    QCOMPARE(m_mgr->SendKeyEvent(1, 0, 0x0013, 160), E_FAIL); // modifier with both action bits
    QCOMPARE(m_mgr->SendKeyEvent(1, 'a', 0x0001, 65), S_OK);
    QCOMPARE(m_delivery->sent.size(), 4);

    InputRecord r;
    const QByteArray& key = m_delivery->sent.last();
    QVERIFY(ReadInputRecord(reinterpret_cast<const std::uint8_t*>(key.constData()), std::uint32_t(key.size()), &r));
    QCOMPARE(r.kind, int(InputRecord::Key));
    QCOMPARE(r.destination, kPeer);
    QCOMPARE(r.sender, kOwn);
    const QByteArray& pointer = m_delivery->sent.first();
    QCOMPARE(pointer.size(), InputRecord::kPointerSize);
    QCOMPARE(quint8(pointer.at(3)), quint8(0x0C));

    // After a new bind the first move goes out even when it repeats the last one.
    QCOMPARE(m_mgr->Bind(kOwn, m_pool.Get(), m_delivery.Get()), S_OK);
    m_mgr->SetRemoteControlActive(true);
    QCOMPARE(m_mgr->SendMouseEvent(3, 6, 6, 0), S_OK);
}

void TestInputMgr::clipboardOnlyWhileControlHolds()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    SetUpGate(&m_gate, Presenter);
    QCOMPARE(m_mgr->Bind(kOwn, m_pool.Get(), m_delivery.Get()), S_OK);
    clipboard->setText(QStringLiteral("to the controller"));
    QTRY_COMPARE(m_delivery->sent.size(), 1);
    InputRecord r;
    const QByteArray& sent = m_delivery->sent.first();
    QVERIFY(ReadInputRecord(reinterpret_cast<const std::uint8_t*>(sent.constData()), std::uint32_t(sent.size()), &r));
    QCOMPARE(r.destination, kPeer);
    QCOMPARE(r.text, QByteArray("to the controller"));

    m_gate.OnControlGranted(kPeer, false);
    clipboard->setText(QStringLiteral("nobody"));
    QTest::qWait(100);
    QCOMPARE(m_delivery->sent.size(), 1);
    // Nor to a controller whose control came from elsewhere, nor without a controller.
    SetUpGate(&m_gate, PresenterNoGrant);
    clipboard->setText(QStringLiteral("still nobody"));
    QTest::qWait(100);
    QCOMPARE(m_delivery->sent.size(), 1);
    // The controller sends only while its control is switched on; too long a text not at all.
    SetUpGate(&m_gate, Controller);
    QCOMPARE(m_mgr->SendClipboard(QStringLiteral("x")), S_FALSE);
    m_mgr->SetRemoteControlActive(true);
    QCOMPARE(m_mgr->SendClipboard(QString(InputRecord::kMaxClipboardBytes + 1, QLatin1Char('y'))), S_FALSE);
    QCOMPARE(m_mgr->SendClipboard(QString(InputRecord::kMaxClipboardBytes, QLatin1Char('y'))), S_OK);
    QCOMPARE(m_delivery->sent.size(), 2);
}

void TestInputMgr::receivedClipboardIsCheckedAndNotEchoed()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("local"));
    QTest::qWait(50);
    SetUpGate(&m_gate, Presenter);
    QCOMPARE(m_mgr->Bind(kOwn, m_pool.Get(), m_delivery.Get()), S_OK);

    QByteArray offByOne = Clip(kPeer, kOwn, "abc");
    offByOne.chop(1);
    Feed(offByOne);
    QByteArray format2 = Clip(kPeer, kOwn, "abc");
    format2[46] = 2;
    Feed(format2);
    Feed(Clip(kPeer, kOwn, "\xff\xfe"));  // not UTF-8
    Feed(Clip(kThird, kOwn, "third"));
    Feed(Clip(kPeer, kThird, "elsewhere"));
    Feed(Clip(kPeer, kOwn, ""));
    QCOMPARE(clipboard->text(), QStringLiteral("local"));

    Feed(Clip(kPeer, kOwn, "Gr\xc3\xbc\xc3\x9f" "e"));
    QTRY_COMPARE(clipboard->text(), QString::fromUtf8("Grüße"));
    QTest::qWait(100);
    QVERIFY(m_delivery->sent.isEmpty());
    m_gate.OnControlGranted(kPeer, false);
    Feed(Clip(kPeer, kOwn, "late"));
    QCOMPARE(clipboard->text(), QString::fromUtf8("Grüße"));
}

// The clipboard is the X server's: an own one keeps parallel tests out of it.
int main(int argc, char** argv)
{
    OwnXServer display("320x240x24");
    if (!display.IsRunning())
        return 1;
    QApplication app(argc, argv);
    TestInputMgr test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_inputmgr.moc"
