/*
 * Connects a client to a listener that lives only for the call and hands out both ends, with no
 * TLS handshake started.
 */
#include "tests/support/loopbackpair.h"

namespace {
constexpr int kConnectTimeoutMs = 5000;

class Server : public QTcpServer
{
public:
    QSslSocket* accepted = nullptr;

protected:
    void incomingConnection(qintptr descriptor) override
    {
        // Created without a parent, because the listener is destroyed when Connect returns and
        // would take a child socket with it.
        accepted = new QSslSocket();
        accepted->setSocketDescriptor(descriptor);
    }
};
} // namespace

bool LoopbackPair::Connect()
{
    Server listener;
    if (!listener.listen(QHostAddress::LocalHost, 0))
        return false;
    client = new QSslSocket();
    client->connectToHost(QHostAddress::LocalHost, listener.serverPort());
    if (!client->waitForConnected(kConnectTimeoutMs) || !listener.waitForNewConnection(kConnectTimeoutMs))
        return false;
    server = listener.accepted;
    return server != nullptr;
}
