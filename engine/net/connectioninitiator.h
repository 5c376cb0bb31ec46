#pragma once

#include "core/eventcontainer.h"
#include "engine/net/iconnector.h"

#include <QObject>
#include <QSslSocket>

namespace KX {

class NetworkContext;

// Produces one connected socket and wraps it in a stream on request.
class ConnectionInitiator : public QObject, public EventContainer, public IConnector
{
    Q_OBJECT
public:
    explicit ConnectionInitiator(const QString& name);
    ~ConnectionInitiator() override;

    HRESULT QueryInterface(const IID& iid, void** out) override;
    std::int32_t AddRef() override { return EventContainer::AddRef(); }
    std::int32_t Release() override { return EventContainer::Release(); }

    HRESULT GetState(int* state, int* code) override;
    HRESULT Start() override { return E_NOTIMPL; }
    HRESULT Stop() override;
    HRESULT Close() override { return Stop(); }
    HRESULT CreateStream(INetworkStream** out, bool control) override;

    HRESULT SetContext(NetworkContext* context);

protected:
    HRESULT SetState(int state, int code = -2);
    // Called once the socket went to a stream.
    virtual void OnStreamCreated() {}
    // Derived destructors call this first, so the final stop raises no event.
    void BeginDestroy() { m_destroying = true; }

    NetworkContext* m_context = nullptr;
    int m_state = ConnectorState::Stopped;
    int m_code = -2;
    QSslSocket* m_socket = nullptr;
    Dispatcher* m_sinks = nullptr;
    bool m_destroying = false;
};

} // namespace KX
