/*
 * Declares the initiator that dials a host. Address, port and proxy are stored by their setters
 * and read when Start and OnResolved run, so a change made after dialling affects only the next
 * attempt.
 */
#pragma once

#include "engine/net/comptr.h"
#include "engine/net/connectioninitiator.h"
#include "engine/net/inetworkaddress.h"

#include <QNetworkProxy>

namespace KX {

// Dials out: host lookup, then a TCP connect, directly or through a proxy.
class Connector : public ConnectionInitiator, public INetworkAddressNotification
{
    Q_OBJECT
public:
    explicit Connector(const QString& name);
    ~Connector() override;

    HRESULT QueryInterface(const IID& iid, void** out) override;
    // The class inherits the counting calls along two paths; both end in the one count of
    // ConnectionInitiator.
    std::int32_t AddRef() override { return ConnectionInitiator::AddRef(); }
    std::int32_t Release() override { return ConnectionInitiator::Release(); }

    HRESULT Start() override;
    HRESULT Stop() override;
    HRESULT Close() override { return Stop(); }

    HRESULT SetAddress(INetworkAddress* address);
    HRESULT SetPort(quint16 port);
    void SetProxy(const QNetworkProxy& proxy) { m_proxy = proxy; }

    HRESULT OnAddressState(int state, int code) override;
    HRESULT OnResolved(const QHostInfo& info) override;
    HRESULT OnAddressError(int code) override;

private slots:
    void SlotSocketConnected();
    void SlotSocketDisconnected();
    void SlotSocketError(QAbstractSocket::SocketError error);
    void SlotSocketProxyAuthenticationRequired(const QNetworkProxy& proxy, QAuthenticator* authenticator);

private:
    void ReleaseAddress();

    ComPtr<INetworkAddress> m_address;
    // Subscription made by Start, given back in ReleaseAddress.
    unsigned m_addressCookie = 0;
    // Name as asked for; it survives Stop and is written into the address at each Start.
    QString m_hostName;
    quint16 m_port = 0;
    // Name as the lookup returned it, and the one actually dialled.
    QString m_resolvedName;
    QNetworkProxy m_proxy;
};

} // namespace KX
