#include "core/services/settingsstore.h"
#include "engine/net/call.h"
#include "engine/net/callpassword.h"
#include "engine/net/packetheader.h"
#include "engine/panoptixlib.h"
#include "engine/presentation.h"
#include "tests/engine/engineend.h"
#include "tests/engine/eventrecorder.h"
#include "tests/support/isolatedhome.h"
#include "tests/support/testca.h"

#include <QApplication>
#include <QPointer>
#include <QSettings>
#include <QtTest>

#include <cstring>

using namespace KX;
using EngineTest::End;

namespace {

constexpr int kTimeoutMs = 15000;

QByteArray Header(std::uint8_t type, std::uint8_t flags, int length, const QUuid& sender)
{
    QByteArray bytes(length, '\0');
    auto* p = reinterpret_cast<std::uint8_t*>(bytes.data());
    PacketHeader::Write(p, type, flags, std::uint16_t(length));
    PacketHeader::PutGuid(p + PacketHeader::kGuidOffset, sender);
    return bytes;
}

// A chat packet as a far end could write it, with whatever sender id it likes.
QByteArray ChatPacket(const QUuid& sender, const QByteArray& text)
{
    QByteArray bytes = Header(PacketType::MediaData, 0x0E, PacketHeader::kSize + 6 + text.size(), sender);
    auto* p = reinterpret_cast<std::uint8_t*>(bytes.data());
    PacketHeader::PutU32(p + PacketHeader::kSize, MediaTag::Chat);
    PacketHeader::PutU16(p + PacketHeader::kSize + 4, std::uint16_t(text.size()));
    std::memcpy(p + PacketHeader::kSize + 6, text.constData(), size_t(text.size()));
    return bytes;
}

// A directed control grant, as moderation writes one.
QByteArray ControlGrant(const QUuid& sender, const QUuid& about)
{
    QByteArray bytes = Header(PacketType::MediaGrant, PacketHeader::kFlagExtended, 60, sender);
    auto* p = reinterpret_cast<std::uint8_t*>(bytes.data());
    PacketHeader::PutGuid(p + PacketHeader::kSize, about);
    PacketHeader::PutGuid(p + PacketHeader::kExtendedSize, about);
    PacketHeader::PutU32(p + 54, MediaTag::RemoteInput);
    PacketHeader::PutU16(p + 58, 0);
    return bytes;
}

} // namespace

class TestPanoptix : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void factoryAndLifetime();
    void operationsWithoutCall();
    void callPasswordComesFromTheSetting();
    void captureSettingsComeBack();
    void sessionRules();
    void stopWithCallUpAndFramesQueued();
    void refusedCallerThenAccepted();
    void hostLeavesFromInsideAnEvent_data();
    void hostLeavesFromInsideAnEvent();

private:
    // A listens, B (announcing itself as the recorder) calls; both are connected on return.
    bool Connect(End& a, End& b);

    std::unique_ptr<TestCa> m_ca;
};

void TestPanoptix::initTestCase()
{
    settingsOpen();
    m_ca = std::make_unique<TestCa>();
    QVERIFY2(m_ca->IsValid(), qPrintable(m_ca->Error()));
    m_ca->TrustOnlyThisCa();
    QSslConfiguration::setDefaultConfiguration(m_ca->ServerConfiguration());
}

void TestPanoptix::factoryAndLifetime()
{
    EventRecorder sink;
    IPanoptix* engine = nullptr;
    QCOMPARE(CreatePanoptix(nullptr, &engine, &sink), S_OK);
    QVERIFY(engine);
    // Heard once, before the factory returned, although no sink was installed.
    QCOMPARE(sink.viewerInitialized, 1);
    QVERIFY(sink.viewer);
    QCOMPARE(engine->Start(), S_OK);

    void* face = nullptr;
    QCOMPARE(engine->QueryInterface(Iid::Panoptix, nullptr), E_POINTER);
    QCOMPARE(engine->QueryInterface(Iid::NetworkNotification, &face), E_NOTIMPL);
    QVERIFY(!face);
    QCOMPARE(engine->QueryInterface(Iid::BaseObject, &face), S_OK);
    static_cast<IBaseObject*>(face)->Release();

    // Without a sink the engine's events reach nobody; SetEventSink answers 1 for null.
    QCOMPARE(engine->SetEventSink(nullptr), S_FALSE);
    QCOMPARE(engine->HangUp(), S_FALSE);
    QCOMPARE(engine->SetEventSink(&sink), S_OK);
    QCOMPARE(engine->UpdateHostOption(true), S_OK);
    QCOMPARE(sink.Take(), QStringList({"QueryOption"}));

    QCOMPARE(engine->Stop(), S_FALSE);
    QCOMPARE(engine->Stop(), S_FALSE);
    engine->SetEventSink(nullptr);
    QCOMPARE(ReleasePanoptix(&engine), S_OK);
    QVERIFY(!engine);
    QCOMPARE(ReleasePanoptix(&engine), E_FAIL);
    QCOMPARE(sink.viewerInitialized, 1);
    QVERIFY(sink.lines.isEmpty());
}

void TestPanoptix::operationsWithoutCall()
{
    End end;
    IPanoptix* e = end.engine;
    QString text;
    QCOMPARE(e->GetDisplayName(&text), S_OK);
    QCOMPARE(text, QStringLiteral("kestrix client!!!"));
    QCOMPARE(end.Presentation()->KeepAliveInterval(), CPresentation::kKeepAliveIntervalMs);
    QCOMPARE(end.Presentation()->SetKeepAliveInterval(CPresentation::kKeepAliveIntervalMs), S_FALSE);

    // Sends need a connected call and reach nobody without one.
    QCOMPARE(e->SendChat(QUuid(), "x"), E_UNEXPECTED);
    QCOMPARE(e->SendCommand(QUuid(), "x"), E_UNEXPECTED);
    QCOMPARE(e->SendData(QUuid(), "x", false), E_UNEXPECTED);
    bool flag = true;
    QCOMPARE(e->IsConnected(&flag), S_OK);
    QVERIFY(!flag);
    QVERIFY(Failed(e->RequestControl(true)));
    QCOMPARE(e->EnableRemoteControl(), E_UNEXPECTED);
    // Recorder commands without a recorder send nothing and reset no chat.
    QCOMPARE(e->Jump(true), E_FAIL);
    QCOMPARE(e->SetDedicatedRecorder(false), E_FAIL);

    QCOMPARE(e->Reserved7(), S_FALSE);
    int first = 7, second = 7;
    QCOMPARE(e->GetReservedValues(&first, &second), S_FALSE);
    QCOMPARE(first + second, 0);
    QCOMPARE(e->ShowSharingSettings(), E_FAIL);
    QCOMPARE(e->GetReservedFlagA(&flag), S_OK);
    QVERIFY(flag);
    QCOMPARE(e->GetReservedFlagB(&flag), S_OK);
    QVERIFY(!flag);

    int depth = 0;
    e->GetColorDepth(&depth);
    QCOMPARE(e->SetColorDepth(32), E_INVALIDARG);
    QCOMPARE(e->SetQuality(3), E_INVALIDARG);
    int after = -1;
    e->GetColorDepth(&after);
    QCOMPARE(after, depth);
    QCOMPARE(e->SetPort(443), S_FALSE);
    QCOMPARE(e->SetSessionId(QUuid()), E_INVALIDARG);
    QCOMPARE(e->ResizeViewer(0, 10), E_UNEXPECTED);

    QCOMPARE(e->SetProxy(7, "proxy", 8080, "u", "p"), S_OK);
    int type = 0;
    quint16 port = 0;
    QString host, user, password;
    QCOMPARE(e->GetProxy(&type, &host, &port, &user, &password), S_OK);
    QCOMPARE(type, -1);
    QCOMPARE(port, quint16(8080));

    // A connect the network refuses at once: failure 200, and the call is still to be hung up.
    QCOMPARE(e->SetHost(QString()), S_OK);
    QCOMPARE(e->Connect(), S_FALSE);
    QCOMPARE(end.sink.Take(), QStringList({"ConnectionFailed 200"}));
    QCOMPARE(e->HangUp(), S_OK);
    QCOMPARE(end.sink.Take(), QStringList({"MyStatusPresenter 0 0 0", "Disconnected"}));
}

void TestPanoptix::callPasswordComesFromTheSetting()
{
    QCOMPARE(settingsSetValue(QLatin1String(CallPassword::kSettingKey), "not the default"), S_OK);
    End end;
    QString password;
    QCOMPARE(end.engine->GetPassword(&password), S_OK);
    QCOMPARE(password, QStringLiteral("not the default"));
    settingsRemove(QLatin1String(CallPassword::kSettingKey));
}

// The sharing choices saved by an earlier run are in force as soon as the engine exists, with the
// tile coding that follows from them; a store that holds nothing gives the defaults' coding.
void TestPanoptix::captureSettingsComeBack()
{
    QSettings store(QStringLiteral("Kestrix"), QStringLiteral("Panoptix"));
    store.clear();
    store.sync();
    {
        End fresh;
        int depth = 0;
        QCOMPARE(fresh.engine->GetColorDepth(&depth), S_OK);
        QCOMPARE(depth, 16);
    }
    store.setValue(QStringLiteral("Quality"), 8);
    store.setValue(QStringLiteral("Clipboard"), false);
    store.setValue(QStringLiteral("AutoRecord"), true);
    store.setValue(QStringLiteral("AllowRecord"), true);
    store.setValue(QStringLiteral("Outline"), false);
    store.sync();
    {
        End later;
        int quality = 0, depth = 0;
        bool clipboard = true, autoRecord = false, allowRecord = false;
        QCOMPARE(later.engine->GetEffectiveQuality(&quality), S_OK);
        QCOMPARE(quality, 8);
        QCOMPARE(later.engine->GetColorDepth(&depth), S_OK);
        QCOMPARE(depth, 24);
        later.engine->GetClipboard(&clipboard);
        later.engine->GetAutoRecord(&autoRecord);
        later.engine->GetAllowRecord(&allowRecord);
        QVERIFY(!clipboard);
        QVERIFY(autoRecord);
        QVERIFY(allowRecord);
        QVERIFY(!later.Presentation()->LiveConfig().GetOutline());
    }
    store.clear();
}

bool TestPanoptix::Connect(End& a, End& b)
{
    b.Presentation()->Network()->GetNetworkContext()->GetEndpointDescriptor()->SetClientType(
        CPresentation::kRecorderTerminalType);
    const quint16 port = a.ListenOnFreePort();
    if (!port)
        return false;
    b.engine->SetHost("127.0.0.1");
    b.engine->SetPort(port);
    b.engine->SetUseSsl(true);
    a.sink.lines.clear();
    b.sink.lines.clear();
    b.engine->Connect();
    if (!QTest::qWaitFor([&] { return a.sink.Count("Incoming") == 1; }, kTimeoutMs))
        return false;
    a.engine->AcceptIncoming(true);
    return QTest::qWaitFor([&] { return a.sink.Count("Connected") && b.sink.Count("Connected"); }, kTimeoutMs);
}

// Over a real call: who may speak for the server, who may take control, what the recorder hears,
// and one hang-up heard once.
void TestPanoptix::sessionRules()
{
    End a;
    End b;
    const auto names = [&](const QUuid& id) {
        return id.isNull() ? "-" : id == a.Own() ? "A" : id == b.Own() ? "B" : "?";
    };
    a.sink.name = names;
    b.sink.name = names;
    QVERIFY(Connect(a, b));
    const QUuid aId = a.Own();
    const QUuid bId = b.Own();
    QTRY_VERIFY_WITH_TIMEOUT(a.sink.Count("ControlGranted"), kTimeoutMs);
    QCOMPARE(a.sink.Take(), QStringList({"Incoming B kestrix client!!!", "Connected A 1",
                                         "ParticipantEnter B 3 kestrix client!!!", "PresentationGranted B 1",
                                         "ControlGranted B 1"}));
    b.sink.Take();

    // A text without a call id: the calling end holds authority over A and may send one; A holds
    // none over B, so the same bytes from A are refused.
    QCOMPARE(a.Presentation()->OnPacket(0, a.Packet(ChatPacket(QUuid(), "session:end")).Get()), S_OK);
    QCOMPARE(a.sink.Take(), QStringList({"ServerCommandReceived 0 session:end"}));
    b.Presentation()->OnPacket(0, b.Packet(ChatPacket(QUuid(), "session:end")).Get());
    QVERIFY(b.sink.lines.isEmpty());

    // A presents; B grants itself control: refused, no event, no rights, no input.
    QVERIFY(Succeeded(b.engine->GrantPresentation(aId, true)));
    QTRY_VERIFY_WITH_TIMEOUT(a.sink.lines.contains("ControlGranted A 1"), kTimeoutMs);
    a.sink.Take();
    ComPtr<INetworkCall> call;
    a.Presentation()->Network()->GetCall(call.Out());
    auto* concrete = dynamic_cast<Call*>(call.Get());
    QVERIFY(concrete);
    concrete->OnControlPacket(a.Packet(ControlGrant(bId, bId)).Get());
    QVERIFY(a.sink.lines.isEmpty());
    QVERIFY(!a.Presentation()->ControlGate().MayInject(bId));

    // Control that A grants opens the gate for B alone, until A takes it back.
    QVERIFY(Succeeded(b.engine->RequestControl(true)));
    QTRY_VERIFY_WITH_TIMEOUT(a.sink.lines.contains("ControlRequested B 1"), kTimeoutMs);
    QVERIFY(Succeeded(a.engine->GrantControl(bId, true)));
    QVERIFY(a.Presentation()->ControlGate().MayInject(bId));
    QVERIFY(!a.Presentation()->ControlGate().MayInject(QUuid()));
    QTRY_VERIFY_WITH_TIMEOUT(b.sink.lines.contains("ControlGranted B 1"), kTimeoutMs);
    bool granted = false;
    QCOMPARE(b.engine->IsControlGranted(&granted), S_OK);
    QVERIFY(granted);
    QCOMPARE(b.engine->EnableRemoteControl(), S_OK);
    QVERIFY(Succeeded(a.engine->GrantControl(bId, false)));
    QVERIFY(!a.Presentation()->ControlGate().MayInject(bId));
    a.sink.Take();
    b.sink.Take();

    // B announced itself as the recorder: A's playback commands reach it privately.
    QVERIFY(Succeeded(a.engine->Jump(true)));
    QCOMPARE(a.sink.Take(), QStringList({"ChatReset"}));
    QVERIFY(Succeeded(a.engine->JumpTo(-5)));
    QVERIFY(Succeeded(a.engine->SetDedicatedRecorder(false)));
    QVERIFY(Succeeded(a.engine->PlayChat(true)));
    QTRY_COMPARE_WITH_TIMEOUT(b.sink.Count("ClientCommandReceived"), 4, kTimeoutMs);
    QCOMPARE(b.sink.Take().filter("ClientCommandReceived"), QStringList({"ClientCommandReceived A 1 recorder:jumpforward",
                                         "ClientCommandReceived A 1 recorder:jumpto:-5",
                                         "ClientCommandReceived A 1 recorder:undedicated",
                                         "ClientCommandReceived A 1 recorder:playchat:1"}));

    QCOMPARE(a.sink.Take(), QStringList({"ChatReset"}));
    QCOMPARE(b.engine->HangUp(), S_OK);
    QTRY_VERIFY_WITH_TIMEOUT(a.sink.lines.contains("Disconnected"), kTimeoutMs);
    QTest::qWait(100);
    // A was presenting: its status drops, then stopping the share reports it still holds the right
    // until the hang-up clears it.
    QCOMPARE(a.sink.Take(), QStringList({"MyStatusPresenter 0 0 0", "MyStatusPresenter 1 0 0", "Disconnected"}));
    QCOMPARE(b.sink.Take(), QStringList({"MyStatusPresenter 0 0 0", "Disconnected"}));
}

// Frames still waiting to be drawn when a connected engine is released.
void TestPanoptix::stopWithCallUpAndFramesQueued()
{
    End a;
    End b;
    QVERIFY(Connect(a, b));
    QByteArray frame = Header(PacketType::MediaData, 0, PacketHeader::kSize + 8, b.Own());
    PacketHeader::PutU32(reinterpret_cast<std::uint8_t*>(frame.data()) + PacketHeader::kSize, MediaTag::Presentation);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(a.Presentation()->OnPacket(1, a.Packet(frame).Get()), S_OK);
    a.engine->Stop();
    a.engine->SetEventSink(nullptr);
    QCOMPARE(ReleasePanoptix(&a.engine), S_OK);
    QVERIFY(a.sink.lines.size() > 0);
    const QStringList heard = a.sink.Take();
    QTest::qWait(50);
    QVERIFY(a.sink.lines.isEmpty());
    QVERIFY(!heard.contains("CorruptMedia"));
}

// Refusing one caller leaves the listening end free to accept the next.
void TestPanoptix::refusedCallerThenAccepted()
{
    End a;
    End b;
    const quint16 port = a.ListenOnFreePort();
    QVERIFY(port);
    b.engine->SetHost("127.0.0.1");
    b.engine->SetPort(port);
    b.engine->SetUseSsl(true);
    QVERIFY(Succeeded(b.engine->Connect()));
    QTRY_COMPARE_WITH_TIMEOUT(a.sink.Count("Incoming"), 1, kTimeoutMs);
    QVERIFY(Succeeded(a.engine->AcceptIncoming(false)));
    QTRY_COMPARE_WITH_TIMEOUT(b.sink.Count("ConnectionFailed"), 1, kTimeoutMs);
    QCOMPARE(a.sink.Count("Disconnected"), 0);

    QVERIFY(Succeeded(b.engine->Connect()));
    QTRY_COMPARE_WITH_TIMEOUT(a.sink.Count("Incoming"), 2, kTimeoutMs);
    QVERIFY(Succeeded(a.engine->AcceptIncoming(true)));
    QTRY_VERIFY_WITH_TIMEOUT(a.sink.Count("Connected") && b.sink.Count("Connected"), kTimeoutMs);
}

// A host that clears its sink, or clears it and lets the engine go, from inside the handler of an
// event that arrived from the network: the call returns, nothing more reaches the host, and a
// released engine goes away once the event loop runs.
void TestPanoptix::hostLeavesFromInsideAnEvent_data()
{
    QTest::addColumn<bool>("release");
    QTest::newRow("clears its sink") << false;
    QTest::newRow("clears its sink and releases the engine") << true;
}

void TestPanoptix::hostLeavesFromInsideAnEvent()
{
    QFETCH(bool, release);
    End a;
    End b;
    QVERIFY(Connect(a, b));
    QPointer<QWidget> viewer = a.sink.viewer;
    a.sink.onEvent = [&](const QString& line) {
        if (line != QLatin1String("Disconnected"))
            return;
        QCOMPARE(a.engine->SetEventSink(nullptr), S_FALSE);
        if (release)
            QCOMPARE(ReleasePanoptix(&a.engine), S_OK);
    };
    a.sink.Take();
    QCOMPARE(b.engine->HangUp(), S_OK);
    QTRY_VERIFY_WITH_TIMEOUT(a.sink.lines.contains("Disconnected"), kTimeoutMs);
    a.sink.onEvent = nullptr;
    if (release) {
        QVERIFY(!a.engine);
        QTRY_VERIFY_WITH_TIMEOUT(viewer.isNull(), kTimeoutMs);
    } else {
        a.engine->UpdateHostOption(true);
    }
    QCOMPARE(a.sink.Take().filter("QueryOption"), QStringList());
}

KX_TEST_MAIN_ISOLATED(TestPanoptix)
#include "tst_panoptix.moc"
