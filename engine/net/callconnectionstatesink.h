#pragma once

#include "engine/net/call.h"

namespace KX {

// Carries the events of one of the call's connections to the call, and knows which one it is.
class Call::CallConnectionStateSink final : public RefCountObject, public IConnectionEvents
{
public:
    CallConnectionStateSink(const QString& name, Call* call, bool control);
    ~CallConnectionStateSink() override;

    HRESULT QueryInterface(const IID& iid, void** out) override;
    std::int32_t AddRef() override { return RefCountObject::AddRef(); }
    std::int32_t Release() override { return RefCountObject::Release(); }

    HRESULT Attach(IConnection* connection);
    HRESULT Detach();

    HRESULT OnConnectionState(int state, int code) override;
    HRESULT OnConnectionPacket(IPacket* packet) override;

private:
    Call* const m_owner;
    const bool m_controlKind;
    ComPtr<IConnection> m_connection;
    unsigned m_cookie = 0;
    // Counted while attached, so the call outlives every event it receives.
    ComPtr<Call> m_call;
};

} // namespace KX
