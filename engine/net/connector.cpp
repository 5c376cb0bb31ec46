/*
 * Drives an outgoing connection from host name to connected socket. Start uses an address that is
 * already resolved or subscribes to one and begins the lookup; both ways lead to OnResolved, which
 * creates the socket and dials. The socket's signals then arrive as queued slots that turn into
 * connector states. Stop undoes all of this, and Start can run again afterwards with the
 * remembered host name.
 */
#include "engine/net/connector.h"

#include "engine/net/networkaddress.h"

#include <QAuthenticator>

#include <sys/socket.h>

namespace KX {

Connector::Connector(const QString& name) : ConnectionInitiator(name) {}

Connector::~Connector()
{
    // Must come before Stop, which would otherwise raise a Stopped event from a half-destroyed
    // object. Stop has to run here, while m_address and its cookie still exist.
    BeginDestroy();
    Stop();
}

HRESULT Connector::QueryInterface(const IID& iid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (iid == Iid::NetworkAddressNotification)
        return AnswerInterface(static_cast<INetworkAddressNotification*>(this), out);
    return ConnectionInitiator::QueryInterface(iid, out);
}

HRESULT Connector::SetAddress(INetworkAddress* address)
{
    // Null still has an effect: it drops the current address and cancels its lookup before the
    // error is returned.
    if (!address) {
        ReleaseAddress();
        return E_POINTER;
    }
    if (address == m_address.Get())
        return S_FALSE;
    ReleaseAddress();
    m_address = address;
    // The name is kept apart from the address, because Stop releases the address and a later Start
    // needs the name for a new one.
    return m_address->GetName(&m_hostName);
}

HRESULT Connector::SetPort(quint16 port)
{
    if (port == m_port)
        return S_FALSE;
    m_port = port;
    return S_OK;
}

void Connector::ReleaseAddress()
{
    if (!m_address)
        return;
    // Unsubscribing before the abort keeps anything the abort reports from coming back into this
    // connector.
    UnadviseFrom(m_address.Get(), Iid::NetworkAddressNotification, &m_addressCookie);
    m_address->Abort();
    m_address.Reset();
}

HRESULT Connector::Start()
{
    if (!m_address) {
        auto* address = new NetworkAddress(QStringLiteral("NetworkAddress"));
        m_address = static_cast<INetworkAddress*>(address);
    }
    m_address->SetName(m_hostName);
    int state = 0;
    int code = -2;
    m_address->GetState(&state, &code);
    HRESULT hr = S_OK;
    // A finished lookup is used at once, without subscribing, so the states go straight to
    // Resolved and skip LookupStarted and Resolving.
    if (state == AddressState::Resolved) {
        QHostInfo info;
        m_address->GetHostInfo(&info);
        hr = OnResolved(info);
    } else {
        // Subscribing comes before Resolve, so that an answer given during that call is not
        // missed.
        hr = AdviseTo(m_address.Get(), static_cast<INetworkAddressNotification*>(this), Iid::NetworkAddressNotification,
                      &m_addressCookie);
        if (Succeeded(hr)) {
            SetState(ConnectorState::LookupStarted);
            hr = m_address->Resolve();
        }
    }
    if (Failed(hr))
        Stop();
    return hr;
}

HRESULT Connector::OnAddressState(int state, int code)
{
    // The two enums number their states differently: Resolving is 1 for an address and 2 for a
    // connector. Other address states are ignored here, since the outcome comes through OnResolved
    // or OnAddressError.
    if (state == AddressState::Resolving)
        return SetState(ConnectorState::Resolving, code);
    return S_FALSE;
}

HRESULT Connector::OnAddressError(int code)
{
    return SetState(ConnectorState::Failed, code);
}

HRESULT Connector::OnResolved(const QHostInfo& info)
{
    m_resolvedName = info.hostName();
    SetState(ConnectorState::Resolved);
    // A second result replaces the socket of the first, so at most one is held.
    delete std::exchange(m_socket, nullptr);
    m_socket = new QSslSocket();
    SetState(ConnectorState::Connecting);
    // Queued slots run later from the event loop, not inside the socket's own call, so a listener
    // may stop the connector and delete the socket from there.
    connect(m_socket, &QAbstractSocket::disconnected, this, &Connector::SlotSocketDisconnected, Qt::QueuedConnection);
    connect(m_socket, &QAbstractSocket::errorOccurred, this,
            &Connector::SlotSocketError, Qt::QueuedConnection);
    // Direct, because Qt needs the authenticator answered before the signal returns.
    connect(m_socket, &QAbstractSocket::proxyAuthenticationRequired, this,
            &Connector::SlotSocketProxyAuthenticationRequired, Qt::DirectConnection);
    m_socket->setProxy(m_proxy);
    connect(m_socket, &QAbstractSocket::connected, this, &Connector::SlotSocketConnected, Qt::QueuedConnection);
    m_socket->connectToHost(m_resolvedName, m_port, QIODevice::ReadWrite);
    return S_OK;
}

void Connector::SlotSocketConnected()
{
    // A queued signal can still arrive after Stop or CreateStream took the socket; the null check
    // drops it here and in the two slots below.
    if (!m_socket)
        return;
    const qintptr fd = m_socket->socketDescriptor();
    if (fd != -1) {
        // Buffer sizes are left to the kernel: fixing them switches off Linux's auto-tuning, and
        // a 7300-byte send buffer holds less than one TLS record (1.4 MB/s instead of 160 MB/s).
        const int keepAlive = 1;
        ::setsockopt(int(fd), SOL_SOCKET, SO_KEEPALIVE, &keepAlive, sizeof keepAlive);
    }
    SetState(ConnectorState::Connected);
}

void Connector::SlotSocketDisconnected()
{
    if (m_socket)
        SetState(ConnectorState::Disconnected);
}

void Connector::SlotSocketError(QAbstractSocket::SocketError error)
{
    // Failure shows in the state, not in the code: a refused connection is Failed with code 0, as
    // ConnectionRefusedError is 0.
    if (m_socket)
        SetState(ConnectorState::Failed, int(error));
}

void Connector::SlotSocketProxyAuthenticationRequired(const QNetworkProxy& proxy, QAuthenticator* authenticator)
{
    // Credentials come only from the proxy settings given beforehand.
    Q_UNUSED(proxy);
    Q_UNUSED(authenticator);
}

HRESULT Connector::Stop()
{
    // The address goes first, so no late lookup result can create a new socket.
    ReleaseAddress();
    if (QSslSocket* socket = std::exchange(m_socket, nullptr)) {
        disconnect(socket, nullptr, this, nullptr);
        socket->abort();
        delete socket;
    }
    return ConnectionInitiator::Stop();
}

} // namespace KX
