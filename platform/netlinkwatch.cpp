#include "platform/netlinkwatch.h"

#include "platform/netlinkparser.h"

#include <QFile>

#include <fcntl.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <poll.h>
#include <sched.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

namespace Platform {

namespace {

constexpr int kReceiveBytes = 64 * 1024;
constexpr int kDumpTimeoutMs = 2000;

QString SystemError(const char* what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

int NetlinkSocket(unsigned groups)
{
    const int fd = ::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_ROUTE);
    if (fd < 0)
        return -1;
    sockaddr_nl address{};
    address.nl_family = AF_NETLINK;
    address.nl_groups = groups;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

void CloseFd(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

} // namespace

std::unique_ptr<NetworkWatch> NetworkWatch::create(const QString& netnsPath)
{
    return std::make_unique<NetlinkWatch>(netnsPath);
}

NetlinkWatch::NetlinkWatch(const QString& netnsPath) : m_netnsPath(netnsPath)
{
}

NetlinkWatch::~NetlinkWatch()
{
    CloseFd(m_events);
    CloseFd(m_query);
    CloseFd(m_wake);
}

bool NetlinkWatch::openSockets(QString* error)
{
    m_events = NetlinkSocket(RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV4_ROUTE);
    if (m_events < 0) {
        *error = SystemError("netlink events");
        return false;
    }
    m_query = NetlinkSocket(0);
    if (m_query < 0) {
        *error = SystemError("netlink query");
        return false;
    }
    return true;
}

bool NetlinkWatch::open(QString* error)
{
    QString failure;
    bool ok = false;
    if (m_netnsPath.isEmpty()) {
        ok = openSockets(&failure);
    } else {
        // A netlink socket belongs to the namespace of the thread that makes it; only a helper
        // thread moves, so the caller's thread stays where it is.
        std::thread helper([&] {
            const int ns = ::open(QFile::encodeName(m_netnsPath).constData(), O_RDONLY | O_CLOEXEC);
            if (ns < 0 || ::setns(ns, CLONE_NEWNET) != 0) {
                failure = SystemError("setns");
                if (ns >= 0)
                    ::close(ns);
                return;
            }
            ::close(ns);
            ok = openSockets(&failure);
        });
        helper.join();
    }
    if (ok) {
        m_wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        ok = m_wake >= 0;
        if (!ok)
            failure = SystemError("eventfd");
    }
    if (!ok) {
        CloseFd(m_events);
        CloseFd(m_query);
        if (error)
            *error = failure;
    }
    return ok;
}

bool NetlinkWatch::dump(int type, NetlinkParser* parser)
{
    struct
    {
        nlmsghdr header;
        union {
            ifinfomsg link;
            ifaddrmsg address;
        };
    } request{};
    request.header.nlmsg_len = NLMSG_LENGTH(type == RTM_GETLINK ? sizeof(ifinfomsg) : sizeof(ifaddrmsg));
    request.header.nlmsg_type = type;
    request.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
    request.header.nlmsg_seq = ++m_sequence;
    if (type == RTM_GETADDR)
        request.address.ifa_family = AF_INET;
    else
        request.link.ifi_family = AF_UNSPEC;
    if (::send(m_query, &request, request.header.nlmsg_len, 0) < 0)
        return false;
    QByteArray buffer(kReceiveBytes, Qt::Uninitialized);
    parser->resetFlags();
    while (!parser->dumpDone()) {
        pollfd readable{m_query, POLLIN, 0};
        if (::poll(&readable, 1, kDumpTimeoutMs) <= 0)
            return false;
        const ssize_t got = ::recv(m_query, buffer.data(), size_t(buffer.size()), 0);
        if (got <= 0 || !parser->feed(buffer.left(int(got))))
            return false;
    }
    return true;
}

bool NetlinkWatch::available()
{
    if (m_query < 0)
        return false;
    NetlinkParser parser;
    return dump(RTM_GETLINK, &parser) && dump(RTM_GETADDR, &parser) && parser.available();
}

bool NetlinkWatch::waitForChange(int timeoutMs)
{
    if (m_events < 0)
        return false;
    pollfd fds[2] = {{m_events, POLLIN, 0}, {m_wake, POLLIN, 0}};
    if (::poll(fds, 2, timeoutMs) <= 0)
        return false;
    if (fds[1].revents & POLLIN) {
        eventfd_t value = 0;
        ::eventfd_read(m_wake, &value);
        return false;
    }
    NetlinkParser parser;
    QByteArray buffer(kReceiveBytes, Qt::Uninitialized);
    bool overflowed = false;
    for (;;) {
        const ssize_t got = ::recv(m_events, buffer.data(), size_t(buffer.size()), MSG_DONTWAIT);
        // A burst overflowed the socket and events were lost: what is left tells nothing sure,
        // so the caller must read the whole state again.
        if (got < 0 && errno == ENOBUFS) {
            overflowed = true;
            continue;
        }
        if (got <= 0)
            break;
        parser.feed(buffer.left(int(got)));
    }
    return overflowed || parser.changed();
}

void NetlinkWatch::interrupt()
{
    if (m_wake >= 0)
        ::eventfd_write(m_wake, 1);
}

} // namespace Platform
