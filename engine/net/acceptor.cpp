#include "engine/net/acceptor.h"

#include <QTcpServer>

namespace KX {

namespace {
// Accepted sockets are TLS-capable from the start, so the handshake can switch to TLS later.
class SslServer : public QTcpServer
{
public:
    using QTcpServer::QTcpServer;

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto* socket = new QSslSocket(this);
        if (socket->setSocketDescriptor(descriptor, QAbstractSocket::ConnectedState, QIODevice::ReadWrite))
            addPendingConnection(socket);
        else
            delete socket;
    }
};
} // namespace

Acceptor::Acceptor(const QString& name) : ConnectionInitiator(name) {}

Acceptor::~Acceptor()
{
    BeginDestroy();
    Stop();
}

HRESULT Acceptor::SetPort(quint16 port)
{
    if (port == m_port)
        return S_FALSE;
    m_port = port;
    return S_OK;
}

quint16 Acceptor::ListeningPort() const
{
    return m_server ? m_server->serverPort() : 0;
}

HRESULT Acceptor::Start()
{
    if (m_server) {
        Stop();
        return E_FAIL;
    }
    m_server = new SslServer(this);
    if (!m_server->listen(m_listenAddress, m_port)) {
        Stop();
        return E_FAIL;
    }
    connect(m_server, &QTcpServer::newConnection, this, &Acceptor::SlotNewConnection, Qt::QueuedConnection);
    SetState(ConnectorState::Listening);
    return S_OK;
}

void Acceptor::SlotNewConnection()
{
    // Each queued signal takes the sockets that are there; one may be left for the next.
    while (m_server && m_server->hasPendingConnections()) {
        // A socket no sink took or turned away would block every later client.
        if (m_socket)
            Reject();
        auto* socket = qobject_cast<QSslSocket*>(m_server->nextPendingConnection());
        if (!socket) {
            SetState(ConnectorState::Failed);
            continue;
        }
        socket->setParent(nullptr);
        socket->setProtocol(QSsl::TlsV1_2OrLater);
        m_socket = socket;
        SetState(ConnectorState::Connected);
        // A sink that neither took nor turned away the socket leaves it held.
        if (m_state == ConnectorState::Connected)
            return;
    }
}

void Acceptor::OnStreamCreated()
{
    SetState(ConnectorState::Listening);
}

QHostAddress Acceptor::PendingPeer() const
{
    return m_socket ? m_socket->peerAddress() : QHostAddress();
}

HRESULT Acceptor::Reject()
{
    QSslSocket* socket = std::exchange(m_socket, nullptr);
    if (!socket)
        return S_FALSE;
    socket->abort();
    delete socket;
    if (m_server)
        SetState(ConnectorState::Listening);
    return S_OK;
}

HRESULT Acceptor::Stop()
{
    if (m_server) {
        m_server->close();
        delete std::exchange(m_server, nullptr);
    }
    ConnectionInitiator::Stop();
    return S_FALSE;
}

} // namespace KX
