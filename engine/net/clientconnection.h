/*
 * Declares the link end that dials out. It takes an address, a port and a proxy, and hears how its
 * connector gets on through OnConnectorState.
 */
#pragma once

#include "engine/net/baseconnection.h"

#include <QNetworkProxy>

namespace KX {

// The outgoing side: dials through a connector, then streams.
class ClientConnection : public BaseConnection, public IConnectorEvents
{
public:
    explicit ClientConnection(const QString& name);
    ~ClientConnection() override;

    HRESULT QueryInterface(const IID& iid, void** out) override;
    // BaseConnection and IConnectorEvents both declare the counting calls; this and Release route
    // them to the single count in BaseConnection.
    std::int32_t AddRef() override { return BaseConnection::AddRef(); }
    std::int32_t Release() override { return BaseConnection::Release(); }

    HRESULT SetType(bool control) override;
    HRESULT Close() override;

    HRESULT OnConnectorState(int state, int code) override;

    HRESULT SetAddress(INetworkAddress* address);
    HRESULT SetPort(quint16 port);
    void SetProxy(const QNetworkProxy& proxy) { m_proxy = proxy; }

private:
    HRESULT Connect();
    void ReleaseConnector();

    quint16 m_port = 0;
    unsigned m_connectorCookie = 0;
    QNetworkProxy m_proxy;
};

} // namespace KX
