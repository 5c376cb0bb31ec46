#pragma once

#include "engine/net/callmessages.h"
#include "engine/net/comptr.h"
#include "engine/net/endpointdescriptor.h"
#include "engine/net/inetworkcall.h"
#include "engine/net/listener.h"
#include "engine/net/packetheader.h"

#include <QByteArray>
#include <QList>
#include <QUuid>

namespace KX {

// The host of a bare listener: accepts every announced caller at once and keeps the call.
class AcceptingHost : public RefCountObject, public IListenerEvents
{
public:
    explicit AcceptingHost(Listener* listener) : RefCountObject(QStringLiteral("AcceptingHost")), m_listener(listener) {}
    HRESULT QueryInterface(const IID& iid, void** out) override
    {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        if (iid == Iid::ListenerEvents)
            return AnswerInterface(static_cast<IListenerEvents*>(this), out);
        return BaseQueryInterface(iid, out);
    }
    std::int32_t AddRef() override { return RefCountObject::AddRef(); }
    std::int32_t Release() override { return RefCountObject::Release(); }
    HRESULT OnIncomingCall(const QUuid&, const QString&) override
    {
        calls.append(ComPtr<INetworkCall>());
        return m_listener->AcceptIncomingCall(calls.last().Out());
    }
    QList<ComPtr<INetworkCall>> calls;

private:
    Listener* m_listener;
};

// The opening a caller sends on its control link, as raw bytes for a plain socket.
inline QByteArray ConnectRequestBytes(const QUuid& call)
{
    EndpointDescriptor caller;
    caller.SetName(QStringLiteral("Raw"));
    caller.SetClientGuid(QUuid::createUuid());
    QByteArray bytes(PacketHeader::kMaxReceived, '\0');
    const int n = CallMessages::WriteConnectRequest(reinterpret_cast<std::uint8_t*>(bytes.data()), call, caller, false,
                                                    nullptr);
    return bytes.left(n);
}

} // namespace KX
