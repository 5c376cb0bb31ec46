/*
 * Declares two adapters between the engine's event interfaces and plain std::function callbacks,
 * one for a listener's incoming calls and one for a single call's states and packets. Each is both
 * a counted object and an interface, so whoever holds it by either side shares one lifetime. The
 * callbacks are fixed at construction and can afterwards only be emptied.
 */
#pragma once

#include "core/refcountobject.h"
#include "engine/net/ilistener.h"
#include "engine/net/inetworkcall.h"

#include <functional>

// The engine reports through reference-counted sinks; these hand its reports to the relay's own
// functions. A sink is let go (Clear) before what it calls into goes away.
class ListenerSink : public KX::RefCountObject, public KX::IListenerEvents
{
public:
    using Incoming = std::function<void(const QUuid& call, const QString& name)>;

    explicit ListenerSink(Incoming incoming) : RefCountObject(QStringLiteral("ListenerSink")), m_incoming(std::move(incoming)) {}

    KX::HRESULT QueryInterface(const KX::IID& iid, void** out) override;
    // Forwarded so that a reference taken through the interface counts in the same place as one
    // taken on the object.
    std::int32_t AddRef() override { return RefCountObject::AddRef(); }
    std::int32_t Release() override { return RefCountObject::Release(); }
    KX::HRESULT OnIncomingCall(const QUuid& call, const QString& name) override;
    void Clear() { m_incoming = nullptr; }

private:
    Incoming m_incoming;
};

class CallSink : public KX::RefCountObject, public KX::INetworkCallNotification
{
public:
    using State = std::function<void(int state)>;
    using Packet = std::function<void(std::uint16_t channel, KX::IPacket* packet)>;

    // Either function may be empty; the matching report is then ignored.
    CallSink(State state, Packet packet)
        : RefCountObject(QStringLiteral("CallSink")), m_state(std::move(state)), m_packet(std::move(packet))
    {
    }

    KX::HRESULT QueryInterface(const KX::IID& iid, void** out) override;
    std::int32_t AddRef() override { return RefCountObject::AddRef(); }
    std::int32_t Release() override { return RefCountObject::Release(); }
    KX::HRESULT OnCallState(int state, int code) override;
    KX::HRESULT OnPacket(std::uint16_t channel, KX::IPacket* packet) override;
    void Clear();

private:
    State m_state;
    Packet m_packet;
};
