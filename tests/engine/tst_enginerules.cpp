/*
 * Checks two decisions without a network or a screen: where ClassifyPacket sends a packet, and
 * what RemoteControlGate lets a sender do. Each is a Qt data-driven test, in which the _data slot
 * fills a table and the slot of the same name runs once per row. The routing rows build packets
 * around the length limits and tag positions. The gate rows replay grants as short text steps on a
 * fresh gate and then ask about one sender.
 */
#include "engine/net/packetheader.h"
#include "engine/packetroute.h"
#include "engine/remotecontrolgate.h"

#include <QtTest>

using namespace KX;

// QtTest stores a column's values in QVariant, so the enum has to be a known metatype for
// addColumn and QFETCH.
Q_DECLARE_METATYPE(KX::PacketRoute)

namespace {

// Builds a zero-filled packet whose header states its real length and puts the tag at tagAt. Tag
// bytes beyond the end are dropped: length 25 with the tag at 22 holds only its first three
// characters.
QByteArray Packet(std::uint8_t type, std::uint8_t flags, int length, const char* tag, int tagAt)
{
    QByteArray bytes(length, '\0');
    auto* p = reinterpret_cast<std::uint8_t*>(bytes.data());
    PacketHeader::Write(p, type, flags, std::uint16_t(length));
    for (int i = 0; i < 4 && tagAt + i < length; ++i)
        bytes[tagAt + i] = tag[i];
    return bytes;
}

const QUuid kOwn("{00000000-0000-0000-0000-00000000000a}");
const QUuid kPeer("{00000000-0000-0000-0000-00000000000b}");
const QUuid kThird("{00000000-0000-0000-0000-00000000000c}");

QUuid Id(const QString& name)
{
    // Any other name gives the null id. The "-" row uses this for a missing sender, and the "auto"
    // step, which names nobody, gets it too.
    return name == "own" ? kOwn : name == "peer" ? kPeer : name == "third" ? kThird : QUuid();
}

} // namespace

// The demultiplexer's rule, and the one rule for performing received remote input.
class TestEngineRules : public QObject
{
    Q_OBJECT
private slots:
    void route_data();
    void route();
    void gate_data();
    void gate();
};

void TestEngineRules::route_data()
{
    QTest::addColumn<QByteArray>("packet");
    QTest::addColumn<int>("result");
    QTest::addColumn<KX::PacketRoute>("route");
    const std::uint8_t ext = PacketHeader::kFlagExtended;
    // A four-byte tag at 22 ends at byte 26, so 25 bytes are refused and 26 pass. In the extended
    // form the tag starts at 38, which moves the limit to 42.
    QTest::newRow("media 25 bytes") << Packet(0x10, 0, 25, "TAHC", 22) << int(E_INVALIDARG) << PacketRoute::None;
    QTest::newRow("chat 26 bytes") << Packet(0x10, 0, 26, "TAHC", 22) << int(S_OK) << PacketRoute::Chat;
    QTest::newRow("extended 41 bytes") << Packet(0x10, ext, 41, "TAHC", 38) << int(E_INVALIDARG) << PacketRoute::None;
    QTest::newRow("extended 42 bytes") << Packet(0x10, ext, 42, "TAHC", 38) << int(S_OK) << PacketRoute::Chat;
    // Long enough for the extended form, but the bytes at 38 are zero; the valid tag at 22 must
    // not be picked up.
    QTest::newRow("extended tag read at 38, not 22")
        << Packet(0x10, ext, 42, "KMRP", 22) << int(E_INVALIDARG) << PacketRoute::None;
    QTest::newRow("frame") << Packet(0x10, 0, 30, "KMRP", 22) << int(S_OK) << PacketRoute::Frame;
    QTest::newRow("remote input") << Packet(0x10, 0, 30, "KMOI", 22) << int(S_OK) << PacketRoute::RemoteInput;
    QTest::newRow("whiteboard as media") << Packet(0x10, 0, 30, "KXWB", 22) << int(S_OK) << PacketRoute::Whiteboard;
    QTest::newRow("long whiteboard") << Packet(0x12, 0, 30, "KXWB", 22) << int(S_OK) << PacketRoute::Whiteboard;
    QTest::newRow("marked whiteboard") << Packet(0x13, ext, 50, "KXWB", 38) << int(S_OK) << PacketRoute::Whiteboard;
    QTest::newRow("frame tag in a whiteboard packet")
        << Packet(0x12, 0, 30, "KMRP", 22) << int(E_INVALIDARG) << PacketRoute::None;
    QTest::newRow("marked whiteboard too short") << Packet(0x13, 0, 25, "KXWB", 22) << int(E_INVALIDARG) << PacketRoute::None;
    QTest::newRow("unknown tag") << Packet(0x10, 0, 30, "ABCD", 22) << int(E_INVALIDARG) << PacketRoute::None;
    // Accepted, yet with no route. The result column is what tells this row from the rejected
    // packets, whose route is None as well.
    QTest::newRow("keep-alive") << Packet(0x11, 0x0C, 22, "", 22) << int(S_OK) << PacketRoute::None;
    QTest::newRow("shorter than a header") << Packet(0x10, 0, 21, "", 22) << int(E_INVALIDARG) << PacketRoute::None;
}

void TestEngineRules::route()
{
    QFETCH(QByteArray, packet);
    QFETCH(int, result);
    QFETCH(KX::PacketRoute, route);
    // Starts as Frame, not None, so the rows that expect None also prove that ClassifyPacket
    // writes its output, even when it fails.
    PacketRoute got = PacketRoute::Frame;
    QCOMPARE(int(ClassifyPacket(reinterpret_cast<const std::uint8_t*>(packet.constData()), std::uint32_t(packet.size()),
                                &got)),
             result);
    QCOMPARE(got, route);
}

// Steps: "present X", "unpresent X", "control X", "uncontrol X", "auto". The answer is for mouse
// and key input from `sender`.
void TestEngineRules::gate_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("sender");
    QTest::addColumn<bool>("inject");
    QTest::addColumn<bool>("pointer");

    QTest::newRow("control granted here while presenting")
        << QStringList{"present own", "control peer"} << "peer" << true << false;
    QTest::newRow("only the controller") << QStringList{"present own", "control peer"} << "third" << false << false;
    // The third party got control while the peer was presenting. When this end presents later,
    // that old grant must open neither input nor pointer.
    QTest::newRow("a grant that arrived before this end presented")
        << QStringList{"present peer", "control third", "present own"} << "third" << false << false;
    // The mirror of the first row: with the peer presenting, its control allows moving the pointer
    // here but no mouse or key input.
    QTest::newRow("control over someone else's screen")
        << QStringList{"present peer", "control peer"} << "peer" << false << true;
    QTest::newRow("control taken back") << QStringList{"present own", "control peer", "uncontrol peer"} << "peer"
                                        << false << false;
    QTest::newRow("presentation lost") << QStringList{"present own", "control peer", "unpresent own"} << "peer"
                                       << false << false;
    QTest::newRow("never from this end itself") << QStringList{"present own", "control own"} << "own" << false
                                                << false;
    QTest::newRow("no sender id") << QStringList{"present own", "control peer"} << "-" << false << false;
    QTest::newRow("auto-accept opens nothing by itself")
        << QStringList{"auto", "present own"} << "peer" << false << false;
}

void TestEngineRules::gate()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, sender);
    QFETCH(bool, inject);
    QFETCH(bool, pointer);
    RemoteControlGate gate;
    // Tells the gate which id is this end before any step runs; the rows that present or control
    // as "own" depend on it.
    gate.Reset(kOwn);
    for (const QString& step : steps) {
        const QString verb = step.section(' ', 0, 0);
        const QUuid who = Id(step.section(' ', 1, 1));
        if (verb == "present")
            gate.OnPresentationGranted(who, true);
        else if (verb == "unpresent")
            gate.OnPresentationGranted(who, false);
        else if (verb == "control")
            gate.OnControlGranted(who, true);
        else if (verb == "uncontrol")
            gate.OnControlGranted(who, false);
        else if (verb == "auto")
            gate.SetAutoAccept(true);
    }
    QCOMPARE(gate.MayInject(Id(sender)), inject);
    QCOMPARE(gate.MayMovePointer(Id(sender)), pointer);
    // After a reset without an id, input must be refused in each row, including the first, where
    // it was allowed a moment before.
    gate.Reset();
    QVERIFY(!gate.MayInject(Id(sender)));
}

// Needs no display, because it creates a QCoreApplication. The moc file is included below since
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestEngineRules)
#include "tst_enginerules.moc"
