#pragma once

#include <QTcpServer>

#include <functional>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace KxTest {

// A loopback port where nobody listens, for as long as this object lives. A port that a probe
// server gave back may be handed to any other process's server a moment later (suites run in
// parallel), which then answers what the test expected to be refused. This one stays bound without
// listening, and without address reuse, so the kernel gives it to nobody else and refuses every
// connection to it. Programs the test starts do not inherit it, so it is free again when this goes.
class ClosedLoopbackPort
{
public:
    ClosedLoopbackPort()
        : m_socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (m_socket >= 0 && ::bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0
            && ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            m_port = ntohs(address.sin_port);
    }
    ~ClosedLoopbackPort()
    {
        if (m_socket >= 0)
            ::close(m_socket);
    }
    ClosedLoopbackPort(const ClosedLoopbackPort&) = delete;
    ClosedLoopbackPort& operator=(const ClosedLoopbackPort&) = delete;

    // 0 when no port could be reserved.
    quint16 port() const { return m_port; }

private:
    int m_socket;
    quint16 m_port = 0;
};

// Has `listen(port)` bind a free loopback port and returns the port, 0 when none could be had. For
// servers that take a port number rather than 0: a probed port given back may go to another
// process before the server binds it (suites run in parallel), so a refused bind tries another.
inline quint16 listenOnFreePort(const std::function<bool(quint16)>& listen)
{
    for (int attempt = 0; attempt < 5; ++attempt) {
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost, 0))
            continue;
        const quint16 port = probe.serverPort();
        probe.close();
        if (listen(port))
            return port;
    }
    return 0;
}

} // namespace KxTest
