#include "engine/inputmgr.h"

#include "core/interfaceids.h"
#include "engine/capture/captureconfig.h"
#include "engine/inputrecord.h"
#include "engine/ipanoptixevents.h"
#include "engine/net/inetworkcall.h"
#include "engine/net/networkcontext.h"
#include "engine/remotecontrolgate.h"
#include "engine/viewer/ipanoptixinternalevents.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTextCodec>

#include <chrono>

namespace KX {

namespace {

qint64 SteadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

bool IsModifierCode(int code)
{
    return code == 16 || code == 17 || code == 18 || code == 91 || code == 92 || code == 93
        || (code >= 160 && code <= 165);
}

// Text only: bytes that are not UTF-8 are not a clipboard text.
bool DecodeUtf8(const QByteArray& bytes, QString* out)
{
    QTextCodec* codec = QTextCodec::codecForName("UTF-8");
    QTextCodec::ConverterState state(QTextCodec::ConvertInvalidToNull);
    *out = codec->toUnicode(bytes.constData(), bytes.size(), &state);
    return state.invalidChars == 0 && state.remainingChars == 0;
}

} // namespace

InputMgr::InputMgr(CaptureConfig* config, const RemoteControlGate* gate, const QString& name)
    : DebugObject(name), m_config(config), m_gate(gate), m_clock(SteadyMs)
{
    // The fuzzer and console tests run without a GUI application, hence without a clipboard.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        m_clipboard = QGuiApplication::clipboard();
}

InputMgr::~InputMgr()
{
    Reset();
    m_clipboard = nullptr;
}

HRESULT InputMgr::SetEventSink(IPanoptixEvents* sink)
{
    if (!sink)
        return E_POINTER;
    m_events = sink;
    return S_OK;
}

HRESULT InputMgr::SetEngine(NetworkContext* context)
{
    if (!context)
        return E_POINTER;
    if (context == m_context)
        return S_FALSE;
    m_context = context;
    return S_OK;
}

HRESULT InputMgr::SetInputSink(IPanoptixInternalEvents* sink)
{
    if (sink && sink == m_input)
        return S_FALSE;
    m_input = sink;
    return S_OK;
}

void InputMgr::SetClock(std::function<qint64()> clock)
{
    m_clock = clock ? std::move(clock) : std::function<qint64()>(SteadyMs);
}

HRESULT InputMgr::Start(INetworkCall* call)
{
    Reset();
    if (!call || !m_context)
        return E_POINTER;
    ComPtr<IPacketAllocator> pool;
    HRESULT hr = m_context->GetPacketAllocator(pool.Out());
    if (Failed(hr))
        return hr;
    ComPtr<INetworkCallDelivery> delivery;
    hr = call->QueryInterface(Iid::NetworkCallDelivery, delivery.OutVoid());
    if (Failed(hr))
        return hr;
    QUuid own;
    hr = call->GetId(&own);
    if (Failed(hr))
        return hr;
    return Bind(own, pool.Get(), delivery.Get());
}

HRESULT InputMgr::Bind(const QUuid& own, IPacketAllocator* pool, INetworkCallDelivery* delivery)
{
    Reset();
    if (!pool || !delivery)
        return E_POINTER;
    m_pool = ComPtr<IPacketAllocator>(pool);
    m_delivery = ComPtr<INetworkCallDelivery>(delivery);
    m_own = own;
    m_pointerFirst = m_mouseFirst = true;
    m_pointerAt = m_mouseAt = m_clock() - kMinIntervalMs - 1;
    WatchClipboard(m_config && m_config->GetClipboard());
    return S_OK;
}

HRESULT InputMgr::Reset()
{
    WatchClipboard(false);
    const bool had = m_pool || m_delivery;
    m_pool.Reset();
    m_delivery.Reset();
    m_own = QUuid();
    return had ? S_OK : S_FALSE;
}

void InputMgr::WatchClipboard(bool on)
{
    if (!m_clipboard || on == m_watching)
        return;
    if (on)
        connect(m_clipboard, &QClipboard::dataChanged, this, &InputMgr::ClipboardDataChanged, Qt::QueuedConnection);
    else
        disconnect(m_clipboard, &QClipboard::dataChanged, this, &InputMgr::ClipboardDataChanged);
    m_watching = on;
}

void InputMgr::ReleaseHeld()
{
    if (m_input)
        m_input->ReleaseRemoteInput();
}

HRESULT InputMgr::OnInputPacket(IPacket* packet, const RemoteControlGate& gate)
{
    if (!packet)
        return E_POINTER;
    std::uint8_t* data = nullptr;
    std::uint32_t length = 0;
    const HRESULT hr = packet->GetData(&data, &length);
    if (Failed(hr))
        return hr;
    return OnInputRecord(data, length, gate);
}

HRESULT InputMgr::OnInputRecord(const std::uint8_t* data, std::uint32_t length, const RemoteControlGate& gate)
{
    InputRecord r;
    if (!ReadInputRecord(data, length, &r))
        return S_OK;
    // The destination is this end or nobody: a record meant for another participant is not ours
    // to perform, whoever relayed it.
    const QUuid& own = gate.Own();
    if (r.addressed ? (own.isNull() || r.destination != own) : r.kind != InputRecord::Pointer)
        return S_OK;
    switch (r.kind) {
    case InputRecord::Pointer:
        if (!gate.MayMovePointer(r.sender) || !m_input)
            return S_OK;
        return m_input->OnRemotePointer(r.code, r.x, r.y);
    case InputRecord::Clipboard: {
        const bool fromController = gate.MayInject(r.sender);
        const bool fromPresenter = m_active && !own.isNull() && gate.Controller() == own && gate.MayMovePointer(r.sender);
        if (!fromController && !fromPresenter)
            return S_OK;
        return ApplyClipboard(r);
    }
    case InputRecord::Mouse:
        if (!gate.MayInject(r.sender) || !m_input)
            return S_OK;
        if (r.code > 1 && m_events) {
            m_events->Log(QStringLiteral("Received Remote Control MouseEvent=%1").arg(r.code));
            m_events->Log(QStringLiteral("Filtered Received Remote Control MouseEvent=%1 blocked=%2").arg(r.code).arg(0));
        }
        return m_input->OnRemoteMouse(r.code, r.x, r.y, r.extra);
    case InputRecord::Key: {
        if (!gate.MayInject(r.sender) || !m_input)
            return S_OK;
        const HRESULT hr = KeyFilter(r.code);
        if (Failed(hr))
            return hr;
        return m_input->OnRemoteKey(r.code, r.character, r.keyFlags, r.keyCode);
    }
    default:
        return S_OK;
    }
}

HRESULT InputMgr::KeyFilter(int action) const
{
    if (!m_config || m_config->GetShareDesktop())
        return S_OK;
    if (action == 2 || action == 3)
        return S_OK;
    if (action == 1 && !m_config->IsApplicationNotShared(0))
        return S_OK;
    return E_FAIL;
}

HRESULT InputMgr::Send(const std::function<std::uint32_t(std::uint8_t*, std::uint32_t)>& write)
{
    if (!m_pool)
        return E_FAIL;
    ComPtr<IPacket> packet;
    HRESULT hr = m_pool->GetPacket(packet.Out());
    if (Failed(hr))
        return hr;
    std::uint8_t* buffer = nullptr;
    std::uint32_t room = 0;
    hr = packet->GetSendBuffer(&buffer, &room);
    if (Failed(hr))
        return hr;
    if (write(buffer, room) == 0)
        return E_FAIL;
    return m_delivery->Send(0, packet.Get());
}

HRESULT InputMgr::SendMouseEvent(int event, int x, int y, int extra)
{
    const QUuid to = m_gate ? m_gate->Presenter() : QUuid();
    if (!m_delivery || !m_active || to.isNull())
        return S_FALSE;
    if (!m_mouseFirst && m_lastMouse[0] == event && m_lastMouse[1] == x && m_lastMouse[2] == y && m_lastMouse[3] == extra)
        return S_FALSE;
    if (event == 1) {
        const qint64 now = m_clock();
        if (now - m_mouseAt <= kMinIntervalMs)
            return S_FALSE;
        m_mouseAt = now;
    }
    const HRESULT hr = Send([&](std::uint8_t* b, std::uint32_t room) {
        return WriteMouseRecord(b, room, m_own, to, event, x, y, extra);
    });
    if (Succeeded(hr)) {
        m_mouseFirst = false;
        m_lastMouse[0] = event;
        m_lastMouse[1] = x;
        m_lastMouse[2] = y;
        m_lastMouse[3] = extra;
    }
    return hr;
}

HRESULT InputMgr::SendKeyEvent(int action, int character, int flags, int keyCode)
{
    if (action != 3 && (flags & 0x0003) == 0x0003 && IsModifierCode(keyCode))
        return E_FAIL;
    const QUuid to = m_gate ? m_gate->Presenter() : QUuid();
    if (!m_delivery || !m_active || to.isNull())
        return S_FALSE;
    return Send([&](std::uint8_t* b, std::uint32_t room) {
        return WriteKeyRecord(b, room, m_own, to, action, character, flags, keyCode);
    });
}

HRESULT InputMgr::SendPointer(int code, int x, int y)
{
    if (!m_pointerFirst && m_lastPointer[0] == code && m_lastPointer[1] == x && m_lastPointer[2] == y)
        return S_FALSE;
    const qint64 now = m_clock();
    if (now - m_pointerAt <= kMinIntervalMs)
        return S_FALSE;
    m_pointerAt = now;
    if (!m_delivery)
        return S_FALSE;
    const QPoint origin = m_config ? m_config->GetCapturedOrigin() : QPoint();
    const HRESULT hr = Send([&](std::uint8_t* b, std::uint32_t room) {
        return WritePointerRecord(b, room, m_own, code, x - origin.x(), y - origin.y());
    });
    if (Succeeded(hr)) {
        m_pointerFirst = false;
        m_lastPointer[0] = code;
        m_lastPointer[1] = x;
        m_lastPointer[2] = y;
    }
    return hr;
}

bool InputMgr::ClipboardPeer(QUuid* to) const
{
    if (!m_gate)
        return false;
    const QUuid& own = m_gate->Own();
    const QUuid& controller = m_gate->Controller();
    const QUuid& presenter = m_gate->Presenter();
    if (own.isNull() || controller.isNull() || presenter.isNull() || controller == presenter)
        return false;
    // The presenter answers only the controller it let in; the controller speaks only while its
    // control is switched on.
    if (m_gate->MayInject(controller)) {
        *to = controller;
        return true;
    }
    if (controller == own && m_active) {
        *to = presenter;
        return true;
    }
    return false;
}

HRESULT InputMgr::SendClipboard(const QString& text)
{
    QUuid to;
    if (!m_delivery || !ClipboardPeer(&to))
        return S_FALSE;
    const QByteArray utf8 = text.toUtf8();
    // Larger texts do not fit one record and are not sent at all: half a clipboard is worse.
    if (utf8.size() > InputRecord::kMaxClipboardBytes)
        return S_FALSE;
    return Send([&](std::uint8_t* b, std::uint32_t room) { return WriteClipboardRecord(b, room, m_own, to, utf8); });
}

void InputMgr::ClipboardDataChanged()
{
    if (!m_clipboard || m_applyingClipboard)
        return;
    const QString text = m_clipboard->text(QClipboard::Clipboard);
    // X reports a clipboard change when its selection owner changes, after setText returned: the
    // text just received must not go back, or two ends would echo it for ever.
    if (!text.isEmpty() && text != m_lastApplied)
        SendClipboard(text);
}

HRESULT InputMgr::ApplyClipboard(const InputRecord& record)
{
    if (!m_clipboard || !m_config || !m_config->GetClipboard() || record.format != InputRecord::kTextFormat)
        return S_OK;
    QString text;
    if (!DecodeUtf8(record.text, &text) || text.isEmpty())
        return S_OK;
    m_applyingClipboard = true;
    const bool watching = m_watching;
    WatchClipboard(false);
    m_lastApplied = text;
    m_clipboard->setText(text, QClipboard::Clipboard);
    WatchClipboard(watching);
    m_applyingClipboard = false;
    return S_OK;
}

} // namespace KX
