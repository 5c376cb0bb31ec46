#pragma once

#include <QByteArray>
#include <QMap>

namespace Platform {

// Reads rtnetlink messages (links, IPv4 addresses) as the kernel sends them. Bounds every length
// against the buffer, so recorded or hostile bytes cannot read past it.
class NetlinkParser
{
public:
    struct Link
    {
        unsigned flags = 0;
        bool loopback = false;
    };

    // Feeds one datagram; false when it is malformed (what was read before stays).
    bool feed(const QByteArray& datagram);

    // The datagrams fed so far told of a link, address or route change.
    bool changed() const { return m_changed; }
    // A dump ended (NLMSG_DONE) or failed (NLMSG_ERROR).
    bool dumpDone() const { return m_done; }
    void resetFlags();

    // Links by interface index, and the interfaces with a global-scope IPv4 address.
    const QMap<int, Link>& links() const { return m_links; }
    const QMap<int, int>& globalAddresses() const { return m_addresses; }

    bool available() const;

private:
    QMap<int, Link> m_links;
    QMap<int, int> m_addresses; // interface index -> count of global IPv4 addresses
    bool m_changed = false;
    bool m_done = false;
};

} // namespace Platform
