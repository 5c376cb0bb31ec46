#pragma once

#include <QTcpServer>

// The service's connectivity test: the client writes a four-byte marker and passes once the same
// four bytes come back. Only those four are echoed, so the port is no relay for anything else.
class ConnectivityEcho : public QTcpServer
{
    Q_OBJECT

public:
    static constexpr int kMarkerBytes = 4;
    static constexpr int kIdleTimeoutMs = 10000;

    explicit ConnectivityEcho(QObject* parent = nullptr) : QTcpServer(parent) {}

protected:
    void incomingConnection(qintptr descriptor) override;
};
