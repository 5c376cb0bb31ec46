#include "platform/netlinkparser.h"

#include <linux/if.h>
#include <linux/if_addr.h>
#include <linux/if_link.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>

#include <cstring>

namespace Platform {

namespace {

template <typename T>
bool Read(const QByteArray& bytes, int offset, T* out)
{
    if (offset < 0 || offset + int(sizeof(T)) > bytes.size())
        return false;
    std::memcpy(out, bytes.constData() + offset, sizeof(T));
    return true;
}

} // namespace

void NetlinkParser::resetFlags()
{
    m_changed = false;
    m_done = false;
}

bool NetlinkParser::feed(const QByteArray& datagram)
{
    int offset = 0;
    while (offset + int(sizeof(nlmsghdr)) <= datagram.size()) {
        nlmsghdr header;
        Read(datagram, offset, &header);
        // Compared unsigned: a hostile length must not wrap the sum.
        if (header.nlmsg_len < sizeof(nlmsghdr) || header.nlmsg_len > unsigned(datagram.size() - offset))
            return false;
        const int body = offset + int(NLMSG_HDRLEN);
        switch (header.nlmsg_type) {
        case NLMSG_DONE:
        case NLMSG_ERROR:
            m_done = true;
            break;
        case RTM_NEWLINK:
        case RTM_DELLINK: {
            ifinfomsg info;
            if (!Read(datagram, body, &info))
                return false;
            if (header.nlmsg_type == RTM_DELLINK)
                m_links.remove(info.ifi_index);
            else
                m_links[info.ifi_index] = Link{info.ifi_flags, (info.ifi_flags & IFF_LOOPBACK) != 0};
            m_changed = true;
            break;
        }
        case RTM_NEWADDR:
        case RTM_DELADDR: {
            ifaddrmsg address;
            if (!Read(datagram, body, &address))
                return false;
            if (address.ifa_family == AF_INET && address.ifa_scope == RT_SCOPE_UNIVERSE) {
                int& count = m_addresses[int(address.ifa_index)];
                count += header.nlmsg_type == RTM_NEWADDR ? 1 : -1;
                if (count <= 0)
                    m_addresses.remove(int(address.ifa_index));
            }
            m_changed = true;
            break;
        }
        case RTM_NEWROUTE:
        case RTM_DELROUTE:
            m_changed = true;
            break;
        default:
            break;
        }
        offset += int(NLMSG_ALIGN(header.nlmsg_len));
    }
    return offset >= datagram.size();
}

bool NetlinkParser::available() const
{
    for (auto it = m_links.cbegin(); it != m_links.cend(); ++it) {
        const unsigned wanted = IFF_UP | IFF_RUNNING;
        if (!it->loopback && (it->flags & wanted) == wanted && m_addresses.value(it.key()) > 0)
            return true;
    }
    return false;
}

} // namespace Platform
