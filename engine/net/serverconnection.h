#pragma once

#include "engine/net/baseconnection.h"

#include <QTimer>

namespace KX {

// The accepted side: takes its socket from an acceptor and reads the peer's first packet, a
// connect request or a channel open.
class ServerConnection : public BaseConnection
{
public:
    // A client that connects and says nothing must not hold the listener.
    static constexpr int kDefaultHandshakeTimeoutMs = 10000;

    explicit ServerConnection(const QString& name);
    ~ServerConnection() override;

    HRESULT SetType(bool control) override;
    HRESULT Close() override;
    HRESULT OnStreamPacket(IPacket* packet) override;

    HRESULT SetInitiator(IConnector* acceptor);
    void SetHandshakeTimeout(int milliseconds) { m_handshakeTimeoutMs = milliseconds; }
    // The peer is asked to repeat its request (over TLS, or with a password): read the next packet
    // as a handshake packet again.
    HRESULT ExpectHandshake();

private:
    HRESULT OnHandshakePacket(IPacket* packet);
    void OnHandshakeTimeout();

    int m_handshakeTimeoutMs = kDefaultHandshakeTimeoutMs;
    QTimer m_handshakeTimer;
    bool m_rehandshake = false;
};

} // namespace KX
