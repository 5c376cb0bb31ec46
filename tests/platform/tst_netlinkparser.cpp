/*
 * Builds rtnetlink datagrams by hand and checks what NetlinkParser concludes from them, with no
 * socket involved. Message() frames the bodies that Link(), Address() and Done() fill in, and the
 * availability rows join them into one dump ending in NLMSG_DONE. Each dump is fed whole and then
 * message by message, with the same answer expected. The malformed rows damage one good link
 * message, which feed() must refuse.
 */
#include "platform/netlinkparser.h"

#include <QtTest>

#include <linux/if.h>
#include <linux/if_addr.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>

using Platform::NetlinkParser;

namespace {

// One message as the kernel frames it: header, body, padding to four bytes.
template <typename Body>
QByteArray Message(unsigned short type, const Body& body)
{
    nlmsghdr header{};
    header.nlmsg_len = NLMSG_LENGTH(sizeof(Body));
    header.nlmsg_type = type;
    QByteArray bytes(reinterpret_cast<const char*>(&header), sizeof(header));
    bytes.append(reinterpret_cast<const char*>(&body), sizeof(Body));
    // The length field leaves the padding out, so a reader must round it up to find the next
    // message. The three bodies used here are multiples of four, so nothing is added for them.
    bytes.append(QByteArray(int(NLMSG_ALIGN(header.nlmsg_len) - header.nlmsg_len), '\0'));
    return bytes;
}

QByteArray Link(int index, unsigned flags, unsigned short type = RTM_NEWLINK)
{
    ifinfomsg info{};
    info.ifi_index = index;
    info.ifi_flags = flags;
    return Message(type, info);
}

QByteArray Address(int index, unsigned char scope, unsigned char family = AF_INET, unsigned short type = RTM_NEWADDR)
{
    ifaddrmsg address{};
    address.ifa_index = unsigned(index);
    address.ifa_scope = scope;
    address.ifa_family = family;
    return Message(type, address);
}

QByteArray Done()
{
    int error = 0;
    return Message(NLMSG_DONE, error);
}

// IFF_UP alone means switched on; IFF_RUNNING adds that the link is operational, which the "no
// carrier" row leaves out.
constexpr unsigned kUp = IFF_UP | IFF_RUNNING;

} // namespace

class TestNetlinkParser : public QObject
{
    Q_OBJECT

private slots:
    void availability_data();
    void availability();
    void malformed_data();
    void malformed();
};

void TestNetlinkParser::availability_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<bool>("available");
    QTest::newRow("up, carrier, global address")
        << Link(1, kUp | IFF_LOOPBACK) + Link(2, kUp) + Address(1, RT_SCOPE_HOST) + Address(2, RT_SCOPE_UNIVERSE) + Done()
        << true;
    // The address has global scope here, so it is the loopback flag alone that must rule the link
    // out.
    QTest::newRow("loopback only") << Link(1, kUp | IFF_LOOPBACK) + Address(1, RT_SCOPE_UNIVERSE) + Done() << false;
    QTest::newRow("no carrier") << Link(2, IFF_UP) + Address(2, RT_SCOPE_UNIVERSE) + Done() << false;
    QTest::newRow("link-local address only") << Link(2, kUp) + Address(2, RT_SCOPE_LINK) + Done() << false;
    QTest::newRow("IPv6 address only") << Link(2, kUp) + Address(2, RT_SCOPE_UNIVERSE, AF_INET6) + Done() << false;
    // Link 2 runs without an address and link 3 has one without a carrier; the conditions must
    // meet on one link.
    QTest::newRow("address on another link") << Link(2, kUp) + Link(3, IFF_UP) + Address(3, RT_SCOPE_UNIVERSE) + Done()
                                             << false;
    // The flags still say up and running, so the message type has to decide.
    QTest::newRow("link removed") << Link(2, kUp) + Address(2, RT_SCOPE_UNIVERSE) + Link(2, kUp, RTM_DELLINK) + Done()
                                  << false;
    QTest::newRow("address removed")
        << Link(2, kUp) + Address(2, RT_SCOPE_UNIVERSE) + Address(2, RT_SCOPE_UNIVERSE, AF_INET, RTM_DELADDR) + Done()
        << false;
}

void TestNetlinkParser::availability()
{
    QFETCH(QByteArray, datagram);
    QFETCH(bool, available);
    NetlinkParser parser;
    QVERIFY(parser.feed(datagram));
    QVERIFY(parser.dumpDone());
    QVERIFY(parser.changed());
    QCOMPARE(parser.available(), available);

    // The same messages one per datagram give the same answer.
    NetlinkParser split;
    for (int offset = 0; offset < datagram.size();) {
        nlmsghdr header;
        // Copied out because a byte offset into the array does not promise the alignment nlmsghdr
        // needs.
        memcpy(&header, datagram.constData() + offset, sizeof(header));
        const int length = int(NLMSG_ALIGN(header.nlmsg_len));
        QVERIFY(split.feed(datagram.mid(offset, length)));
        // For the first row the offsets are 0, 32, 64, 88 and 112, ending at 132.
        offset += length;
    }
    QCOMPARE(split.available(), available);
}

void TestNetlinkParser::malformed_data()
{
    QTest::addColumn<QByteArray>("datagram");
    const QByteArray link = Link(2, kUp);
    // Leaves 24 bytes where the header announces 32.
    QTest::newRow("cut in the body") << link.left(link.size() - 8);
    QByteArray tooLong = link;
    // The non-const data() detaches the copy, so link stays whole for the cases after it.
    reinterpret_cast<nlmsghdr*>(tooLong.data())->nlmsg_len = 4096;
    QTest::newRow("length past the datagram") << tooLong;
    QByteArray tooShort = link;
    // Below the 16 bytes of the header itself, so it cannot be a valid step to a next message.
    reinterpret_cast<nlmsghdr*>(tooShort.data())->nlmsg_len = 4;
    QTest::newRow("length inside the header") << tooShort;
    QTest::newRow("header cut") << link.left(10);
}

void TestNetlinkParser::malformed()
{
    QFETCH(QByteArray, datagram);
    NetlinkParser parser;
    QVERIFY(!parser.feed(datagram));
    // The damaged message describes a running link; refusing it must not leave the parser
    // reporting a network.
    QVERIFY(!parser.available());
}

QTEST_APPLESS_MAIN(TestNetlinkParser)
#include "tst_netlinkparser.moc"
