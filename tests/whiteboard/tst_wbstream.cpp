/*
 * Checks the whiteboard's binary messages from single values up to whole sinks. Writers on
 * WbNetworkImpl turn a call into packets, each an 8-byte big-endian length and a body that starts
 * with a one-byte message kind, and pass them to send(), which the sinks implement for memory, a
 * device or a live signal. The way back runs through WbPacketStream, fed first a header and then a
 * body, and dispatchWhiteboardMessage, which replays the message into a CallLog as one line of
 * text. Most tests compare bytes or such lines, so a change to the layout or to the log's wording
 * shows up here.
 */
#include "tests/whiteboard/wbstreamsupport.h"
#include "core/services/logwindow.h"
#include "whiteboard/stream/wbnetworking.h"
#include "whiteboard/stream/wbpacketstream.h"
#include "whiteboard/stream/wbsave2array.h"
#include "whiteboard/stream/wbsave2file.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

using namespace KX;
using KxTest::CallLog;

using Writer = std::function<void(WbNetworkImpl&)>;
// QTest keeps column values by metatype, so a std::function can be a data column only once it is
// declared. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Writer)

namespace {

// Collects what a sink sends, one entry per send call.
class ArraySink : public WbNetworkImpl
{
public:
    // Sending and reading share one base class, so a test can also call startReading() on this
    // sink and use it purely as a dispatcher.
    ArraySink() : WbNetworkImpl(nullptr) {}
    QList<QByteArray> sends;
    bool send(const QByteArray& packets) override
    {
        sends << packets;
        return true;
    }
    QByteArray all() const { return sends.join(); }
};

// Runs one write on a fresh stream and drops the 8-byte length that packet() puts in front, so
// callers compare the payload alone.
QByteArray body(const std::function<void(WbPacketStream&)>& write)
{
    WbPacketStream out;
    write(out);
    return out.packet().mid(8);
}

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// The 8-byte length header of a packet.
QByteArray header(quint64 length)
{
    // Big-endian: i = 0 puts the lowest byte last. A length of 5000 is 0x1388, so bytes[7] becomes
    // 88, bytes[6] becomes 13 and the other six stay 0.
    QByteArray bytes(8, 0);
    for (int i = 0; i < 8; ++i)
        bytes[7 - i] = char(length >> (8 * i));
    return bytes;
}

// Loads `bodyBytes` into a reader as one packet.
void load(WbPacketStream& in, const QByteArray& bodyBytes)
{
    // feed() returns true once a body is complete, so a header alone must give false. For an empty
    // body the result is not judged. A failing QVERIFY leaves this helper only; the calling test
    // goes on, though it is marked as failed.
    QVERIFY(!in.feed(header(quint64(bodyBytes.size()))) || bodyBytes.isEmpty());
    if (!bodyBytes.isEmpty())
        QVERIFY(in.feed(bodyBytes));
}

// One map with many value types at once, including a non-ASCII string and a nested list. The byte
// array needs its explicit size of 2, because its first byte is zero and would otherwise end the
// literal at length 0.
QVariantMap sampleMap()
{
    return {{"commandId", 1}, {"type", 1}, {"p", QPointF(30, 40)}, {"c", QColor(Qt::red)},
            {"r", QRectF(0, 0, 10, 20)}, {"l", QLineF(1, 2, 3, 4)}, {"h", QStringLiteral("<b>é</b>")},
            {"ph", QVariantList{QPointF(1, 1), QPointF(2, 2)}}, {"cl", true}, {"o", 0.5}, {"b", QByteArray("\x00\x01", 2)}};
}

// Every writer, for the stream and cut tests.
QList<Writer> everyKind()
{
    // Order matters here: the batch begin is followed directly by its end. A command for 3, 2
    // placed between them would be held and sent with the batch, and an unmatched begin would keep
    // its messages back. The 5000-byte image makes one packet far longer than the others. The
    // hello message is absent because its writer belongs to WbNetworking, not to the shared base.
    return {[](WbNetworkImpl& s) { s.sendCommand(3, 2, 7, 1, sampleMap()); },
            [](WbNetworkImpl& s) { s.sendParticipantMap(-1, -1, 5, true, {{"p", QPointF(1, 2)}, {"name", "Ann"}}); },
            [](WbNetworkImpl& s) { s.sendCurrentSlide(3, 2, false); },
            [](WbNetworkImpl& s) { s.sendUndoIndex(3, 2, 5, false); },
            [](WbNetworkImpl& s) { s.sendImageData(3, 12, "png", QByteArray(5000, 'x')); },
            [](WbNetworkImpl& s) { s.sendSlideMap(3, -1, {{"slideIndex", 2}}); },
            [](WbNetworkImpl& s) { s.sendControlMap({{"openUrl", "https://example.org/"}}); },
            [](WbNetworkImpl& s) { s.sendImageLink(3, 2, 12, true); },
            [](WbNetworkImpl& s) { s.sendRemove(3, -1); },
            [](WbNetworkImpl& s) { s.sendBatchMarker(3, 2, true); },
            [](WbNetworkImpl& s) { s.sendBatchMarker(3, 2, false); },
            [](WbNetworkImpl& s) { s.sendPointerMap(3, 2, 200, false, {{"r", QRectF(1, 1, 5, 5)}}); }};
}

} // namespace

// QTest runs each private slot as a test, except those ending in _data, which fill the rows for
// the slot of the same name. QFETCH looks columns up by name and type, so both halves have to
// change together.
class TestWbStream : public QObject
{
    Q_OBJECT

private slots:
    void valueBytes_data();
    void valueBytes();
    void readerEdges();
    void oversizedBodyIsSkipped();
    void readerLimitsAreLogged();
    void tooLargeToWrite();
    void messageBytes_data();
    void messageBytes();
    void unknownAndCutBodies();
    void batches();
    void pointerNumbers();
    void liveSendFollowsCallState();
    void randomCutsGiveTheSameMessages();
    void sendersAndChannelsFrameApart();
    void arraySink();
    void fileSinkReportsShortWrites();
    void fileEndingInsidePacket();
};

void TestWbStream::valueBytes_data()
{
    // The value read back has its own column because it may differ from the one written: an int
    // returns as a qlonglong, and some values lose information on the way.
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QVariant>("readBack");
    QTest::newRow("empty map") << QVariant(QVariantMap()) << hex("00 00") << QVariant(QVariantMap());
    QTest::newRow("empty list") << QVariant(QVariantList()) << hex("0a 00 00") << QVariant(QVariantList());
    QTest::newRow("int -1") << QVariant(-1) << hex("01 ff ff ff ff ff ff ff ff") << QVariant(qlonglong(-1));
    // Doubles are little-endian while integers and lengths are big-endian. 1.0 is
    // 0x3ff0000000000000, so its bytes end in f0 3f, whereas the 64-bit integer 1 ends in 01.
    QTest::newRow("double 1.0") << QVariant(1.0) << hex("02 00 00 00 00 00 00 f0 3f") << QVariant(1.0);
    QTest::newRow("double -2.5") << QVariant(-2.5) << hex("02 00 00 00 00 00 00 04 c0") << QVariant(-2.5);
    // After tag 04 come four 16-bit numbers, 00ff 0000 0000 00ff: red 255, two zero channels and
    // alpha 255.
    QTest::newRow("red") << QVariant(QColor(Qt::red)) << hex("04 00 ff 00 00 00 00 00 ff") << QVariant(QColor(Qt::red));
    QTest::newRow("abc") << QVariant(QStringLiteral("abc")) << hex("05 00 00 00 00 00 00 00 03 61 62 63")
                         << QVariant(QStringLiteral("abc"));
    // QVariantMap sorts by key, so tvc is written before tvp although it was listed second. Each
    // entry is an 8-byte key length, the key without a tag, then the value with its tag. The
    // leading 00 02 is the 16-bit entry count.
    QTest::newRow("keys in order") << QVariant(QVariantMap{{"tvp", 1}, {"tvc", "5.0"}})
                                   << hex("00 02 0000000000000003 747663 05 0000000000000003 352e30"
                                          "0000000000000003 747670 01 0000000000000001")
                                   << QVariant(QVariantMap{{"tvc", "5.0"}, {"tvp", qlonglong(1)}});
    QTest::newRow("point") << QVariant(QPointF(1, -2.5)) << hex("09 000000000000f03f 00000000000004c0") << QVariant(QPointF(1, -2.5));
    QTest::newRow("bool") << QVariant(true) << hex("03 01") << QVariant(true);
    // The writer keeps all three bytes and says so in the length. The reader takes all three as
    // well but ends the string at the zero, so whatever follows is still read from the right
    // place.
    QTest::newRow("string with U+0000 reads cut") << QVariant(QString::fromUtf8("a\0b", 3)) << hex("05 0000000000000003 610062")
                                                  << QVariant(QStringLiteral("a"));
    // Bit 40 falls in the third byte of eight, which shows both the big-endian order and that
    // nothing is narrowed to 32 bits.
    QTest::newRow("64-bit int keeps its value") << QVariant(qlonglong(1) << 40) << hex("01 0000010000000000")
                                                << QVariant(qlonglong(1) << 40);
    // A type without a tag of its own is lost: a single 00 goes out, without payload, and an empty
    // string comes back.
    QTest::newRow("other types write tag 0") << QVariant(QSize(1, 2)) << hex("00") << QVariant(QString());
}

void TestWbStream::valueBytes()
{
    QFETCH(QVariant, value);
    QFETCH(QByteArray, bytes);
    QFETCH(QVariant, readBack);
    // Maps are written bare (no tag); every other value as a variant.
    const bool bareMap = value.userType() == QMetaType::QVariantMap;
    const QByteArray written = body([&](WbPacketStream& out) {
        if (bareMap)
            out << value.toMap();
        else
            out << value;
    });
    QCOMPARE(written.toHex(' '), bytes.toHex(' '));
    WbPacketStream in;
    load(in, written);
    QVariant got;
    if (bareMap) {
        QVariantMap map;
        in >> map;
        got = map;
    } else {
        in >> got;
    }
    QCOMPARE(got, readBack);
    // QVariant equality converts between number types, so an int 1 would pass as a qlonglong 1.
    // Comparing the types separately closes that gap.
    QCOMPARE(got.userType(), readBack.userType());
    // The reader must use up exactly what the writer produced. A leftover byte would shift each
    // later field of a real message.
    QCOMPARE(in.position(), in.end());
}

void TestWbStream::readerEdges()
{
    // A 5000-byte body: one contiguous body after its length, whatever the blocks.
    WbPacketStream big;
    // 4992 bytes plus their own 8-byte length give a body of 5000, or 0x1388. The packet header
    // adds 8 more, hence 5008 in all and the data starting at offset 16.
    big << QByteArray(4992, 'z');
    const QByteArray packet = big.packet();
    QCOMPARE(packet.left(8), hex("0000000000001388"));
    QCOMPARE(packet.size(), 5008);
    QCOMPARE(packet.mid(16), QByteArray(4992, 'z'));

    // Values cut by the body's end keep their leading bytes; later reads give zero and empty.
    {
        WbPacketStream in;
        load(in, hex("1234"));
        qint32 v = -1;
        QString s = "x";
        in >> v >> s;
        // The two bytes present fill the high half of the big-endian number, and the two missing
        // ones count as zero.
        QCOMPARE(quint32(v), 0x12340000u);
        QCOMPARE(s, QString());
    }
    // An array longer than what is left reads empty; the next read starts after its length.
    {
        WbPacketStream in;
        load(in, hex("0000000000000010 aabb"));
        QByteArray b = "x";
        quint16 next = 0;
        in >> b >> next;
        QVERIFY(b.isEmpty());
        QCOMPARE(next, quint16(0xaabb));
    }
    // An array above the limit empties the rest of the body.
    {
        WbPacketStream in;
        // The announced length is 209715200. Unlike the shorter overrun above, it does not leave
        // the following bytes readable: next would be 0x0102030405060708 if they were still there,
        // and it must be 0.
        load(in, hex("000000000c800000 0102030405060708"));
        QByteArray b = "x";
        quint64 next = 1;
        in >> b >> next;
        QVERIFY(b.isEmpty());
        QCOMPARE(next, quint64(0));
    }
    // An unknown tag is a null string with nothing consumed after it; an empty packet is skipped.
    {
        WbPacketStream in;
        // Only the unknown tag 0c is consumed, so 03 01 right after it still reads as the bool
        // true.
        load(in, hex("0c 03 01"));
        QVariant v, w;
        in >> v >> w;
        QCOMPARE(v, QVariant(QString()));
        QCOMPARE(w, QVariant(true));
        WbPacketStream framing;
        // Eight zero bytes announce an empty body. No message results, and need() asks for another
        // 8-byte header straight away.
        QVERIFY(!framing.feed(QByteArray(8, 0)));
        QCOMPARE(framing.need(), quint64(8));
    }
    // Lists nested deeper than the limit end the body instead of recursing further.
    {
        QByteArray deep;
        // Each 0a 0001 opens a list with one entry, so this makes 10000 levels around a single
        // bool. The final ff shows whether the rest of the body was given up: after must read 0,
        // not ff.
        for (int i = 0; i < 10000; ++i)
            deep += hex("0a 0001");
        deep += hex("03 01");
        WbPacketStream in;
        load(in, deep + hex("ff"));
        QVariant v;
        quint8 after = 1;
        in >> v >> after;
        QCOMPARE(after, quint8(0));
        int depth = 0;
        // Follows the first entry downwards, counting one for each non-empty list, to measure how
        // deep the reader really went.
        for (QVariant at = v; at.userType() == QMetaType::QVariantList && !at.toList().isEmpty(); at = at.toList().first())
            ++depth;
        QVERIFY(depth <= WbPacketStream::kMaxListDepth);
    }
    // A count far above what the body holds adds no entries past its end.
    {
        WbPacketStream in;
        // The count says 65535 but the body holds one bool, so the list must end after a single
        // entry.
        load(in, hex("0a ffff 03 01"));
        QVariant v;
        in >> v;
        QCOMPARE(v.toList(), QVariantList{true});
    }
}

void TestWbStream::oversizedBodyIsSkipped()
{
    // A peer announces a body above the limit: its bytes are taken and dropped in bounded steps,
    // and the packet after it is read as usual.
    const quint64 announced = WbPacketStream::kMaxBodyBytes + 1;
    WbPacketStream in;
    QVERIFY(!in.feed(header(announced)));
    // The body counts as skipped as soon as its header is read, before any of its bytes arrive.
    QCOMPARE(in.skippedBodies(), 1);
    const QByteArray chunk(int(WbPacketStream::kSkipChunk), '\x55');
    quint64 left = announced;
    // The caller has to hand over exactly need() bytes each time. While skipping, that is at most
    // kSkipChunk, so an announced length never decides how much is asked for at once. The shared
    // chunk is passed as it is, and only a shorter step copies a part of it.
    while (left) {
        const quint64 n = in.need();
        QVERIFY(n <= WbPacketStream::kSkipChunk);
        QVERIFY(!in.feed(n == quint64(chunk.size()) ? chunk : chunk.left(int(n))));
        left -= n;
    }
    QCOMPARE(in.need(), quint64(8));
    WbPacketStream out;
    // A body begins with its kind as one byte, then the fields. Writing it by hand keeps this test
    // independent of the sinks' writers.
    out << quint8(WbControlMap) << QVariantMap{{"k", 1}};
    const QByteArray next = out.packet();
    QVERIFY(!in.feed(next.left(8)));
    QVERIFY(in.feed(next.mid(8)));
    CallLog log;
    ArraySink sink;
    sink.startReading(&log);
    QVERIFY(sink.dispatchWhiteboardMessage(in));
    QCOMPARE(log.calls, QStringList{"control {k=QVariant(qlonglong, 1)}"});
}

void TestWbStream::readerLimitsAreLogged()
{
    LogWindow logWindow;
    // A spy records only what is emitted after it is built, so it has to exist before the first
    // receive().
    QSignalSpy lines(&logWindow, &LogWindow::SignalAddMessage);
    // Counts matching lines since the spy was made, not since the last call, so the expected
    // numbers below add up: 2 for the live senders, then 3 once the clipboard has added its own.
    auto logged = [&](const char* what) {
        int n = 0;
        for (const QList<QVariant>& line : lines)
            n += line.first().toString().contains(QLatin1String(what)) ? 1 : 0;
        return n;
    };
    // Kind 07, a control map, with one entry whose key is k. The nested lists appended below
    // become its value, one level more than kMaxListDepth.
    QByteArray deep = hex("07 0001 0000000000000001 6b");
    for (int i = 0; i <= WbPacketStream::kMaxListDepth; ++i)
        deep += hex("0a 0001");
    deep += hex("03 01");
    const QByteArray deepPacket = header(quint64(deep.size())) + deep;
    const QByteArray oversized = header(WbPacketStream::kMaxBodyBytes + 1);

    CallLog log;
    WbNetworking live(nullptr, &log);
    const QUuid a = QUuid::createUuid(), b = QUuid::createUuid();
    live.receive(a, 0, deepPacket + deepPacket);
    live.receive(b, 0, deepPacket);
    // Exceeding the depth cuts the value short but does not stop the message: all three still
    // reach the log.
    QCOMPARE(log.calls.size(), 3);
    QCOMPARE(logged("nests lists deeper than 32"), 2); // once per sender
    // Three oversized headers from two senders give two lines. Each is a bare header, so a is
    // forgotten in between; otherwise its second header would be taken as part of the body still
    // being skipped.
    live.receive(a, 0, oversized);
    live.forgetSender(a);
    live.receive(a, 0, oversized);
    live.receive(b, 1, oversized);
    QCOMPARE(logged("is larger than"), 2);

    // Read from a document or the clipboard, such a body is logged as well.
    WbSave2Array clipboard(nullptr, deepPacket);
    clipboard.startReading(&log);
    clipboard.readArray();
    QCOMPARE(logged("nests lists deeper than 32"), 3);
}

void TestWbStream::tooLargeToWrite()
{
    // Counts are 16 bits: a longer list or map cannot be written without misstating the message.
    QVariantList points;
    // The <= makes kMaxEntries + 1 entries, the smallest count that must be refused. Using the
    // number as key in the map below keeps its keys distinct.
    for (int i = 0; i <= WbPacketStream::kMaxEntries; ++i)
        points << QPointF(i, 1);
    QVariantMap keys;
    for (int i = 0; i <= WbPacketStream::kMaxEntries; ++i)
        keys.insert(QString::number(i), i);
    ArraySink sink;
    QVERIFY(!sink.sendCommand(1, 1, 1, 1, {{"commandId", 7}, {"newPoly", points}}));
    QVERIFY(!sink.sendSlideMap(1, -1, keys));
    QVERIFY(!sink.sendPointerMap(1, 1, 2, true, {{"ph", points}}));
    // A refusal is complete: nothing reaches send(), not even a header, and each of the three
    // attempts is counted.
    QVERIFY(sink.sends.isEmpty());
    QCOMPARE(sink.refusedWrites(), 3);

    // At the limit the message is whole.
    points.removeLast();
    QVERIFY(sink.sendCommand(1, 1, 1, 1, {{"commandId", 7}, {"newPoly", points}}));
    CallLog log;
    WbSave2Array reader(nullptr, sink.all());
    reader.startReading(&log);
    reader.readArray();
    QCOMPARE(log.calls.size(), 1);

    QBuffer device;
    device.open(QIODevice::WriteOnly);
    // The buffer has room to spare, so writeFailed() here stems from the refused message and not
    // from the device. A caller saving a document can therefore check this one flag for both
    // causes.
    WbSave2File file(nullptr, &device);
    file.sendControlMap(keys);
    QVERIFY(file.writeFailed());
}

void TestWbStream::messageBytes_data()
{
    QTest::addColumn<Writer>("write");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("call");
    const QVariantMap one{{"k", 1}};
    // The map {k: 1} as bytes: count 0001, key length 1, 6b for k, tag 01 and the 64-bit number 1.
    const char* k1 = "0001 0000000000000001 6b 01 0000000000000001";
    const QString k1Call = "{k=QVariant(qlonglong, 1)}";
    // Taking the lambda as a Writer parameter converts it first. QTest compares the streamed type
    // with the column's, and a bare lambda would not match.
    auto row = [&](const char* name, Writer w, const QByteArray& bytes, const QString& call) {
        QTest::newRow(name) << w << bytes << call;
    };
    // sendHello() is not part of WbNetworkImpl. The cast holds because messageBytes() runs the
    // writers on a WbNetworking; another sink must not be given this row.
    row("0 hello", [](WbNetworkImpl& s) { static_cast<WbNetworking&>(s).sendHello("5.0"); },
        hex("00 0002 0000000000000003 747663 05 0000000000000003 352e30 0000000000000003 747670 01 0000000000000001"),
        "hello {tvc=QVariant(QString, \"5.0\"),tvp=QVariant(qlonglong, 1)}");
    // The first two numbers take 16 bits and the last two 32. Negative numbers are two's
    // complement, so -1 shows as ffff in the rows below.
    row("1 command", [one](WbNetworkImpl& s) { s.sendCommand(3, 2, 7, 1, one); },
        hex("01 0003 0002 00000007 00000001") + hex(k1), "command 3 2 7 1 " + k1Call);
    row("2 participant", [one](WbNetworkImpl& s) { s.sendParticipantMap(-1, -1, 5, true, one); },
        hex("02 ffff ffff 05 01") + hex(k1), "participant -1 -1 5 1 " + k1Call);
    row("3 current slide", [](WbNetworkImpl& s) { s.sendCurrentSlide(-2, -2, true); }, hex("03 fffe fffe 01"), "current -2 -2 1");
    row("4 undo index", [](WbNetworkImpl& s) { s.sendUndoIndex(3, 2, 5, true); }, hex("04 0003 0002 00000005 01"), "undo 3 2 5 1");
    row("5 image data", [](WbNetworkImpl& s) { s.sendImageData(3, 12, "png", "ab"); },
        hex("05 0003 000c 0000000000000003 706e67 0000000000000002 6162"), "image 3 12 png 6162");
    row("6 slide map", [one](WbNetworkImpl& s) { s.sendSlideMap(3, -1, one); }, hex("06 0003 ffff") + hex(k1), "slide 3 -1 " + k1Call);
    row("7 control map", [one](WbNetworkImpl& s) { s.sendControlMap(one); }, hex("07") + hex(k1), "control " + k1Call);
    row("8 image link", [](WbNetworkImpl& s) { s.sendImageLink(3, 2, 12, false); }, hex("08 0003 0002 000c 00"), "link 3 2 12 0");
    row("9 remove", [](WbNetworkImpl& s) { s.sendRemove(3, -1); }, hex("09 0003 ffff"), "remove 3 -1");
    row("10 batch marker", [](WbNetworkImpl& s) { s.sendBatchMarker(3, 2, false); }, hex("0a 0003 0002 00"), "batch 3 2 0");
    // The pointer number travels as one signed byte: 200 is c8, which the receiving side reads as
    // 200 - 256 = -56.
    row("11 pointer map", [one](WbNetworkImpl& s) { s.sendPointerMap(3, 2, 200, false, one); },
        hex("0b 0003 0002 c8 00") + hex(k1), "pointer 3 2 -56 0 " + k1Call);
}

void TestWbStream::messageBytes()
{
    QFETCH(Writer, write);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, call);
    WbNetworking live(nullptr, nullptr);
    // Without a call state that counts as connected, nothing would be emitted and the spy would
    // stay empty.
    live.setCallState(true, false, true, false);
    QSignalSpy spy(&live, &WbNetworking::SignalWhiteboardPacketSend);
    write(live);
    QCOMPARE(spy.count(), 1);
    const QByteArray packet = spy.first().first().toByteArray();
    QCOMPARE(packet.mid(8).toHex(' '), bytes.toHex(' '));
    // Writes the expected length as a plain 64-bit value and compares it with the header, so both
    // must use the same byte order.
    QCOMPARE(packet.left(8), body([&](WbPacketStream& o) { o << quint64(bytes.size()); }));
    // The signal's second argument is true for the hello, kind 0, and false for the other kinds.
    QCOMPARE(spy.first().at(1).toBool(), bytes.at(0) == 0);

    CallLog log;
    WbNetworking reader(nullptr, &log);
    reader.receive(0, packet);
    QCOMPARE(log.calls, QStringList{call});
}

void TestWbStream::unknownAndCutBodies()
{
    CallLog log;
    ArraySink sink;
    sink.startReading(&log);
    // 0c is the first number after the highest kind tested above, 0b, and ff is the largest a byte
    // can hold.
    for (const char* kind : {"0c", "ff"}) {
        WbPacketStream in;
        load(in, hex(kind) + hex("0003 0002 01"));
        QVERIFY(!sink.dispatchWhiteboardMessage(in));
    }
    WbPacketStream in;
    // The body stops after the first number. The two missing fields read as 0, and the message is
    // still delivered.
    load(in, hex("03 0003"));
    QVERIFY(sink.dispatchWhiteboardMessage(in));
    QCOMPARE(log.calls, QStringList{"current 3 0 0"});
}

void TestWbStream::batches()
{
    ArraySink sink;
    const QVariantMap map{{"commandId", 12}};
    // The begin opens a hold for the key 3:2. Commands with that key wait, and the matching end
    // releases them as one send. The command for 3, 4 has another key and leaves at once, so it
    // becomes the first send although it was written third.
    sink.sendBatchMarker(3, 2, true);
    sink.sendCommand(3, 2, 1, 1, map);
    sink.sendCommand(3, 2, 1, 2, map);
    sink.sendCommand(3, 4, 1, 1, map);
    sink.sendImageData(3, 9, "png", "p");     // not held: only a workbook-wide batch holds images
    sink.sendParticipantMap(3, 2, 1, true, {}); // direct kinds overtake open batches
    sink.sendBatchMarker(3, 2, true);         // a second begin does not split the batch
    sink.sendBatchMarker(3, 2, false);
    sink.sendBatchMarker(3, 2, false);        // a later end goes out alone
    QCOMPARE(sink.sends.size(), 5);

    CallLog log;
    ArraySink reader;
    reader.startReading(&log);
    // One send may contain several packets, so this cuts it by need(): 8 bytes of header, then the
    // body, until the bytes run out. Clearing the log first makes each result cover one send.
    auto replay = [&](const QByteArray& bytes) {
        log.calls.clear();
        WbPacketStream in;
        for (int at = 0; at < bytes.size();) {
            const int n = int(in.need());
            const bool whole = in.feed(bytes.mid(at, n));
            at += n;
            if (whole)
                reader.dispatchWhiteboardMessage(in);
        }
        return log.calls;
    };
    QCOMPARE(replay(sink.sends.at(0)).first(), QStringLiteral("command 3 4 1 1 {commandId=QVariant(qlonglong, 12)}"));
    QCOMPARE(replay(sink.sends.at(1)), QStringList{"image 3 9 png 70"});
    QCOMPARE(replay(sink.sends.at(2)).first().left(11), QStringLiteral("participant"));
    // Five packets in a single send, in the order they were written, with the second begin kept
    // where it came.
    QCOMPARE(replay(sink.sends.at(3)),
             (QStringList{"batch 3 2 1", "command 3 2 1 1 {commandId=QVariant(qlonglong, 12)}",
                          "command 3 2 1 2 {commandId=QVariant(qlonglong, 12)}", "batch 3 2 1", "batch 3 2 0"}));
    QCOMPARE(replay(sink.sends.at(4)), QStringList{"batch 3 2 0"});

    ArraySink workbookWide;
    workbookWide.sendBatchMarker(3, -1, true);
    workbookWide.sendImageData(3, 9, "png", "p");
    QCOMPARE(workbookWide.sends.size(), 0);
    workbookWide.sendBatchMarker(3, -1, false);
    QCOMPARE(workbookWide.sends.size(), 1);
    // A slide of -1 is left out of the key, while a negative first number is kept as it is.
    QCOMPARE(WbNetworkImpl::batchKey(3, -1), QStringLiteral("3"));
    QCOMPARE(WbNetworkImpl::batchKey(-3, 2), QStringLiteral("-3:2"));
}

void TestWbStream::pointerNumbers()
{
    QCOMPARE(int(WbNetworkImpl::wirePointerNumber(0)), 0);
    QCOMPARE(int(WbNetworkImpl::wirePointerNumber(-1)), -1);
    QSet<int> seen;
    // 1 to 127 keep their value and 128 to 254 become -128 to -2, together 254 different bytes
    // that avoid 0 and -1.
    for (int n = 1; n <= 254; ++n)
        seen.insert(WbNetworkImpl::wirePointerNumber(n));
    QCOMPARE(seen.size(), 254); // one wire value per pointer of the first 254
    // Cutting these numbers to one byte would not do: 255, 511 and INT_MAX would turn into -1, and
    // 256, 512 and INT_MIN into 0, the results that belong to -1 and 0 themselves.
    for (int n : {1, 127, 128, 255, 256, 511, 512, 100000, -2, -255, INT_MAX, INT_MIN}) {
        const int wire = WbNetworkImpl::wirePointerNumber(n);
        QVERIFY2(wire != 0 && wire != -1, qPrintable(QString::number(n)));
    }
    QCOMPARE(int(WbNetworkImpl::wirePointerNumber(127)), 127);
    QCOMPARE(int(WbNetworkImpl::wirePointerNumber(128)), -128);
    QCOMPARE(int(WbNetworkImpl::wirePointerNumber(254)), -2);
}

void TestWbStream::liveSendFollowsCallState()
{
    CallLog log;
    WbNetworking live(nullptr, &log);
    QSignalSpy spy(&live, &WbNetworking::SignalWhiteboardPacketSend);
    QVERIFY(!live.send("x"));
    live.sendHello("5.0");
    QVERIFY(!live.isConnected());
    QCOMPARE(spy.count(), 0);
    live.setCallState(true, false, true, false);
    QCOMPARE(log.calls, QStringList{"state 1 0 1 0"});
    QVERIFY(live.isConnected());
    QVERIFY(live.send("x"));
    QCOMPARE(spy.count(), 1);
    live.setCallState(false, false, false, false);
    QVERIFY(!live.send("x"));

    WbPeer2Peer fallback(nullptr);
    QVERIFY(!fallback.isConnected());
    QVERIFY(!fallback.send("x"));
    QVERIFY(!fallback.startSending(&log));
    QVERIFY(fallback.sendCommand(1, 1, 1, 1, {})); // writers report true whatever happened
}

void TestWbStream::randomCutsGiveTheSameMessages()
{
    ArraySink sink;
    for (const Writer& w : everyKind())
        w(sink);
    WbPacketStream empty;
    // The empty packet in the middle must produce no call and must not disturb the framing of the
    // second half, hence exactly twice the number of writers.
    const QByteArray stream = sink.all() + empty.packet() + sink.all();

    CallLog whole;
    WbNetworking reference(nullptr, &whole);
    reference.receive(0, stream);
    QCOMPARE(whole.calls.size(), 2 * everyKind().size());

    // A fixed seed makes the cuts the same in each run, so a failing round can be repeated.
    QRandomGenerator random(20261216);
    for (int round = 0; round < 200; ++round) {
        CallLog log;
        WbNetworking live(nullptr, &log);
        for (int at = 0; at < stream.size();) {
            // Every tenth round delivers single bytes; the others take pieces of 1 to 600. Headers
            // and bodies are thus split at many places, and one piece can hold the end of one
            // packet and the start of the next.
            const int n = round % 10 == 0 ? 1 : 1 + int(random.bounded(600));
            live.receive(0, stream.mid(at, n));
            at += n;
        }
        QCOMPARE(log.calls, whole.calls);
    }
}

void TestWbStream::sendersAndChannelsFrameApart()
{
    ArraySink a, b;
    a.sendCommand(1, 1, 1, 1, sampleMap());
    b.sendControlMap({{"openUrl", "https://b.example/"}});
    const QUuid one = QUuid::createUuid(), two = QUuid::createUuid();
    CallLog log;
    WbNetworking live(nullptr, &log);
    const QByteArray pa = a.all(), pb = b.all();
    // Halves of packets from two senders and two channels interleave.
    live.receive(one, 0, pa.left(20));
    // Five bytes end inside the header, while the 20 and 9 used for the other two end inside a
    // body. Each pair of sender and channel needs its own partial packet, since sender one has two
    // open at the same time.
    live.receive(two, 0, pb.left(5));
    live.receive(one, 1, pb.left(9));
    live.receive(one, 0, pa.mid(20));
    live.receive(two, 0, pb.mid(5));
    live.receive(one, 1, pb.mid(9));
    QCOMPARE(log.calls.size(), 3);
    QCOMPARE(log.senders, (QList<QUuid>{one, two, one}));
    QVERIFY(log.calls.at(0).startsWith("command 1 1 1 1"));
    QCOMPARE(log.calls.at(1), log.calls.at(2));
}

void TestWbStream::arraySink()
{
    WbSave2Array sink(nullptr);
    QVERIFY(sink.isEmpty());
    sink.sendCommand(1, 2, 3, 4, {{"commandId", 12}});
    sink.sendRemove(1, 2);
    const QByteArray bytes = sink.data();

    CallLog log;
    WbSave2Array replay(nullptr, bytes);
    replay.startReading(&log);
    replay.readArray();
    // readArray() starts from the beginning each time and leaves the data in place: two messages
    // read twice make four calls, and calls 0 and 2 are the same command. takeData() below is what
    // empties the sink.
    replay.readArray();
    QCOMPARE(log.calls.size(), 4);
    QCOMPARE(log.calls.at(0), log.calls.at(2));
    QCOMPARE(replay.data(), bytes);

    QCOMPARE(sink.takeData(), bytes);
    QVERIFY(sink.takeData().isEmpty());
    QVERIFY(sink.isEmpty());
}

namespace {

// A device that takes `room` bytes and then refuses, as a full disk does.
class FullDevice : public QBuffer
{
public:
    qint64 room = 0;
    qint64 writeData(const char* data, qint64 len) override
    {
        // room is a total, so what is left is room minus what the buffer already holds. A write
        // that fits only in part returns the smaller count, and only a full device returns -1; the
        // sink has to notice both.
        const qint64 take = qMin(len, room - size());
        if (take <= 0)
            return -1;
        return QBuffer::writeData(data, take);
    }
};

} // namespace

void TestWbStream::fileSinkReportsShortWrites()
{
    FullDevice device;
    // Each command is 49 bytes: 8 of header, 1 of kind, 12 of numbers and 28 of map. The first
    // fits into 60, the second finds 11 left and is written short.
    device.room = 60;
    QVERIFY(device.open(QIODevice::WriteOnly));
    WbSave2File sink(nullptr, &device);
    sink.sendCommand(1, 1, 1, 1, {{"commandId", 12}});
    QVERIFY(!sink.writeFailed());
    sink.sendCommand(1, 1, 1, 2, {{"commandId", 12}});
    QVERIFY(sink.writeFailed());
    QVERIFY(!sink.send("more"));
}

void TestWbStream::fileEndingInsidePacket()
{
    WbSave2Array writer(nullptr);
    writer.sendCommand(1, 1, 1, 1, sampleMap());
    writer.sendRemove(1, 1);
    const QByteArray bytes = writer.data();
    // The cuts fall on nothing at all, inside a header, right after a header, inside the first
    // body, one byte before the end, and at the end. Only the first and last lie between packets.
    for (int cut : {0, 5, 8, 20, bytes.size() - 1, bytes.size()}) {
        QBuffer device;
        device.setData(bytes.left(cut));
        device.open(QIODevice::ReadOnly);
        CallLog log;
        WbSave2File sink(nullptr, &device);
        sink.startReading(&log);
        sink.readDevice(&device);
        const bool complete = cut == 0 || cut == bytes.size();
        QCOMPARE(sink.endedInsidePacket(), !complete);
        // One byte short loses just the final remove message; the command before it is already
        // whole and is still delivered.
        QCOMPARE(log.calls.size(), cut == bytes.size() ? 2 : cut >= bytes.size() - 11 ? 1 : 0);
    }
}

// The test class is declared in this .cpp, so its moc output has to be included below the class
// for the meta-object to be built.
QTEST_MAIN(TestWbStream)
#include "tst_wbstream.moc"
