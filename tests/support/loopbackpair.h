#pragma once

#include <QSslSocket>
#include <QTcpServer>

// Two connected TLS-capable sockets over 127.0.0.1; the caller takes ownership of both.
class LoopbackPair
{
public:
    bool Connect();
    QSslSocket* client = nullptr;
    QSslSocket* server = nullptr;
};
