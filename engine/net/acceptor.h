#pragma once

#include "engine/net/connectioninitiator.h"

#include <QHostAddress>

class QTcpServer;

namespace KX {

// Listens on a TCP port and takes over each accepted socket for a server connection.
class Acceptor : public ConnectionInitiator
{
    Q_OBJECT
public:
    static constexpr quint16 kDefaultPort = 443;

    explicit Acceptor(const QString& name);
    ~Acceptor() override;

    HRESULT Start() override;
    HRESULT Stop() override;
    HRESULT Close() override { return Stop(); }

    HRESULT SetPort(quint16 port);
    // Every IPv4 address of the host unless set.
    void SetListenAddress(const QHostAddress& address) { m_listenAddress = address; }
    // The port actually listened on (the given one, or the one the system chose for port 0).
    quint16 ListeningPort() const;
    // Turns away the accepted socket that no stream took.
    HRESULT Reject();
    // Where the accepted socket that no stream took yet comes from.
    QHostAddress PendingPeer() const;

private slots:
    void SlotNewConnection();

protected:
    void OnStreamCreated() override;

private:
    QTcpServer* m_server = nullptr;
    quint16 m_port = kDefaultPort;
    QHostAddress m_listenAddress{QHostAddress::AnyIPv4};
};

} // namespace KX
