#pragma once

#include <QTcpServer>

// A loopback port nobody listens on at the moment, for a listener the test starts next.
inline quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}
