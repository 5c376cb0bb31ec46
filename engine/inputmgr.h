#pragma once

#include "core/debugobject.h"
#include "engine/iremoteinputhandler.h"
#include "engine/net/comptr.h"
#include "engine/viewer/iviewerinput.h"

#include <QObject>
#include <QPointer>
#include <QUuid>

#include <cstdint>
#include <functional>

class IPanoptixEvents;
class QClipboard;

namespace KX {

class CaptureConfig;
class INetworkCall;
class INetworkCallDelivery;
class IPacketAllocator;
class IPanoptixInternalEvents;
class NetworkContext;
struct InputRecord;

// Reads and writes remote-input records. Received records are performed through the input sink
// only when the gate says their sender holds control this end granted (pointer records: when it
// presents) and they are addressed to this end. Mouse and key records go out only while this end
// has remote control switched on; clipboard text goes only between the presenter and the
// controller while control holds.
class InputMgr : public QObject, public DebugObject, public IRemoteInputHandler, public IViewerInput
{
    Q_OBJECT
public:
    // A move or a pointer record this soon after the last one is not sent.
    static constexpr int kMinIntervalMs = 50;

    InputMgr(CaptureConfig* config, const RemoteControlGate* gate, const QString& name = QStringLiteral("InputMgr"));
    ~InputMgr() override;

    HRESULT SetEventSink(IPanoptixEvents* sink);
    HRESULT SetEngine(NetworkContext* context);
    HRESULT SetInputSink(IPanoptixInternalEvents* sink);
    // Binds to a connected call: its delivery, this end's id and the context's packet pool.
    HRESULT Start(INetworkCall* call);
    // The same with the parts given (tests).
    HRESULT Bind(const QUuid& own, IPacketAllocator* pool, INetworkCallDelivery* delivery);
    HRESULT Reset() override;
    void SetRemoteControlActive(bool active) { m_active = active; }
    bool IsRemoteControlActive() const { return m_active; }
    HRESULT Reserved() { return S_FALSE; }
    // Control ended or changed hands: the sink lets go of every key and button it holds.
    void ReleaseHeld();
    // Rate limits run on this clock (milliseconds); tests give their own.
    void SetClock(std::function<qint64()> clock);

    HRESULT OnInputPacket(IPacket* packet, const RemoteControlGate& gate) override;
    HRESULT OnInputRecord(const std::uint8_t* data, std::uint32_t length, const RemoteControlGate& gate);

    HRESULT SendMouseEvent(int event, int x, int y, int extra) override;
    HRESULT SendKeyEvent(int action, int character, int flags, int keyCode) override;
    HRESULT SendPointer(int code, int x, int y) override;
    HRESULT SendClipboard(const QString& text);

public slots:
    void ClipboardDataChanged();
    void stopMouse() {}

private:
    HRESULT Send(const std::function<std::uint32_t(std::uint8_t*, std::uint32_t)>& write);
    HRESULT ApplyClipboard(const InputRecord& record);
    bool ClipboardPeer(QUuid* to) const;
    HRESULT KeyFilter(int action) const;
    void WatchClipboard(bool on);

    CaptureConfig* m_config;
    const RemoteControlGate* m_gate;
    NetworkContext* m_context = nullptr;
    ComPtr<IPacketAllocator> m_pool;
    ComPtr<INetworkCallDelivery> m_delivery;
    bool m_active = false;
    QUuid m_own;
    IPanoptixInternalEvents* m_input = nullptr;
    IPanoptixEvents* m_events = nullptr;
    std::function<qint64()> m_clock;
    qint64 m_pointerAt = 0;
    bool m_pointerFirst = true;
    int m_lastPointer[3] = {0, 0, 0};
    qint64 m_mouseAt = 0;
    bool m_mouseFirst = true;
    int m_lastMouse[4] = {0, 0, 0, 0};
    QPointer<QClipboard> m_clipboard;
    bool m_applyingClipboard = false;
    QString m_lastApplied;
    bool m_watching = false;
};

} // namespace KX
