#include "engine/capture/displaycontext.h"
#include "engine/capture/framestreamwriter.h"
#include "engine/capture/fullframezipdecoder.h"
#include "engine/capture/iremotedrawevent.h"
#include "engine/capture/tilebuffer.h"
#include "engine/capture/tileencoder.h"
#include "engine/net/packetallocator.h"
#include "tests/support/keptframepackets.h"
#include "tests/support/screencorpus.h"

#include <QRandomGenerator>
#include <QtTest>

#include <zlib.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

using namespace KX;
using namespace KX::FrameStream;

namespace {

// Keeps what the writer sends, as the call would take it, and can refuse one.
class PacketLog : public Test::KeptFramePackets
{
public:
    HRESULT SendFramePacket(IPacket* packet) override
    {
        if (failNext) {
            failNext = false;
            return E_FAIL;
        }
        return KeptFramePackets::SendFramePacket(packet);
    }
    QByteArray Bytes(std::size_t i) const
    {
        std::uint8_t* data = nullptr;
        std::uint32_t length = 0;
        packets[i]->GetData(&data, &length);
        return QByteArray(reinterpret_cast<char*>(data), int(length));
    }
    int Flags(std::size_t i) const { return std::uint8_t(Bytes(i).at(3)); }
    int Flush(std::size_t i) const
    {
        std::uint8_t mark = 0;
        packets[i]->GetFlush(&mark);
        return mark;
    }
    bool failNext = false;
};

struct DrawnTile
{
    int number;
    QRect rect;
    bool last;
    QImage image;
    std::uint32_t coded;
};

class DrawLog : public IRemoteDrawEvent, public IDecoderError
{
public:
    HRESULT OnDisplayFormat(const QSize& frame, int bpp, int, int, int tileWidth, int, int, int) override
    {
        formats << QStringLiteral("%1x%2x%3 tile %4").arg(frame.width()).arg(frame.height()).arg(bpp).arg(tileWidth);
        return S_OK;
    }
    HRESULT OnRegionOfInterest(const QRect& rect) override
    {
        regions << rect;
        return S_OK;
    }
    HRESULT OnEndOfPresentation() override
    {
        ++ends;
        return S_OK;
    }
    HRESULT OnTile(int number, const QRect& rect, bool last, const QImage& tile, std::uint32_t coded) override
    {
        tiles.push_back({number, rect, last, tile, coded});
        return S_FALSE; // what the sink answers must not stop the stream
    }
    HRESULT OnDecoderError() override
    {
        ++errors;
        return S_OK;
    }
    HRESULT OnDecoderErrorText(const QString& text) override
    {
        errorTexts << text;
        return S_OK;
    }
    QStringList formats;
    QList<QRect> regions;
    int ends = 0;
    std::vector<DrawnTile> tiles;
    int errors = 0;
    QStringList errorTexts;
};

QByteArray Pattern(int length)
{
    QByteArray bytes(length, '\0');
    for (int i = 0; i < length; ++i)
        bytes[i] = char(i * 7 + (i >> 8));
    return bytes;
}

const std::uint8_t* U8(const QByteArray& bytes)
{
    return reinterpret_cast<const std::uint8_t*>(bytes.constData());
}

QByteArray FormatRecord(int bpp, int width, int height)
{
    QByteArray record = QByteArray::fromHex("0a");
    record += char(bpp);
    record += char(width >> 8) + QByteArray(1, char(width));
    record += char(height >> 8) + QByteArray(1, char(height));
    return record + QByteArray(10, '\0');
}

QByteArray TileRecord(int coder, int number, bool last, const QByteArray& data)
{
    QByteArray record(1, char(coder));
    const int word = number | (last ? 0x8000 : 0);
    record += char(word >> 8);
    record += char(word);
    record += char(data.size() >> 8);
    record += char(data.size());
    return record + data;
}

QByteArray Deflate(const QByteArray& plain)
{
    QByteArray out(int(compressBound(uLong(plain.size()))), '\0');
    uLongf length = uLongf(out.size());
    compress(reinterpret_cast<Bytef*>(out.data()), &length, U8(plain), uLong(plain.size()));
    out.resize(int(length));
    return out;
}

} // namespace

class TestFrameStream : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void packing_data();
    void packing();
    void sendFailureIsReturned();
    void controlRecords();
    void decoderTiles();
    void decoderRefusals_data();
    void decoderRefusals();
    void errorsReportedOnceAndRecovery();
    void corpusFrameThroughPackets_data();
    void corpusFrameThroughPackets();

private:
    PacketAllocator* m_pool = nullptr;
    PacketLog m_log;
    DrawLog m_draw;
};

void TestFrameStream::init()
{
    m_pool = new PacketAllocator(QStringLiteral("PacketAllocator"));
    m_pool->AddRef();
    m_draw = DrawLog();
}

void TestFrameStream::cleanup()
{
    m_log.Clear();
    m_pool->Release();
}

void TestFrameStream::packing_data()
{
    QTest::addColumn<QList<int>>("tiles"); // data lengths; the last one ends the frame
    QTest::addColumn<QList<int>>("lengths");
    QTest::addColumn<QList<int>>("flags");
    QTest::addColumn<QList<int>>("flush");
    QTest::newRow("one small tile") << QList<int>{100} << QList<int>{131} << QList<int>{0x0C} << QList<int>{1};
    QTest::newRow("two tiles share a packet") << QList<int>{100, 200} << QList<int>{336} << QList<int>{0x0C}
                                              << QList<int>{1};
    QTest::newRow("10000 bytes over three packets") << QList<int>{10000} << QList<int>{4096, 4096, 26 + 1865}
                                                    << QList<int>{0x04, 0x00, 0x08} << QList<int>{0, 0, 1};
    QTest::newRow("exact fit, then a fresh packet") << QList<int>{4065, 10} << QList<int>{4096, 41}
                                                    << QList<int>{0x0C, 0x0C} << QList<int>{0, 1};
    QTest::newRow("no room closes the packet") << QList<int>{3000, 2000} << QList<int>{3031, 2031}
                                               << QList<int>{0x0C, 0x0C} << QList<int>{0, 1};
}

void TestFrameStream::packing()
{
    QFETCH(QList<int>, tiles);
    QFETCH(QList<int>, lengths);
    QFETCH(QList<int>, flags);
    QFETCH(QList<int>, flush);
    FrameStreamWriter writer(m_pool, &m_log);
    QByteArray stream;
    for (int i = 0; i < tiles.size(); ++i) {
        const QByteArray data = Pattern(tiles[i]);
        const bool last = i + 1 == tiles.size();
        QCOMPARE(writer.WriteTile(std::uint32_t(i + 40), std::uint8_t(2 + i % 3), U8(data), std::uint32_t(data.size()),
                                  last),
                 S_OK);
        QCOMPARE(writer.FramePacked(), last);
        stream += TileRecord(2 + i % 3, i + 40, last, data);
    }
    QCOMPARE(int(m_log.packets.size()), lengths.size());
    QByteArray joined;
    for (std::size_t i = 0; i < m_log.packets.size(); ++i) {
        const QByteArray bytes = m_log.Bytes(i);
        QCOMPARE(bytes.size(), lengths[int(i)]);
        QCOMPARE(m_log.Flags(i), flags[int(i)]);
        QCOMPARE(m_log.Flush(i), flush[int(i)]);
        QCOMPARE(bytes.left(3), QByteArray::fromHex("584b10"));
        QCOMPARE(bytes.mid(6, 16), QByteArray(16, '\0'));
        QCOMPARE(bytes.mid(22, 4), QByteArray("KMRP"));
        joined += bytes.mid(26);
    }
    // The records, cut where the packets are cut, are the stream itself.
    QCOMPARE(joined, stream);
}

void TestFrameStream::sendFailureIsReturned()
{
    FrameStreamWriter writer(m_pool, &m_log);
    const QByteArray data = Pattern(5000);
    m_log.failNext = true;
    QCOMPARE(writer.WriteTile(1, 2, U8(data), 5000, true), E_FAIL);
    QVERIFY(!writer.FramePacked());
    QCOMPARE(writer.WriteTile(1, 2, U8(data), 5000, true), S_OK);
    QCOMPARE(writer.WriteTile(1024, 2, U8(data), 10, true), E_INVALIDARG);
    FrameStreamWriter orphan(nullptr, &m_log);
    QCOMPARE(orphan.WriteEndMarker(), E_POINTER);
}

void TestFrameStream::controlRecords()
{
    FrameStreamWriter writer(m_pool, &m_log);
    DisplayContext grid;
    grid.Init(24, 1920, 1080, 0, 0);
    QCOMPARE(writer.WriteDisplayFormat(grid), S_OK);
    QCOMPARE(writer.WriteRegionOfInterest(QRect(QPoint(0, 0), QPoint(1439, 899))), S_OK);
    QCOMPARE(writer.WriteEndMarker(), S_OK);
    QCOMPARE(m_log.packets.size(), std::size_t(3));
    QCOMPARE(m_log.Bytes(0).mid(26), QByteArray::fromHex("0a1807800438" "2020" "003c003c00210039"));
    QCOMPARE(m_log.Bytes(0).size(), 42);
    QCOMPARE(m_log.Bytes(1).mid(26), QByteArray::fromHex("0b" "0000" "0000" "05a0" "0384"));
    QCOMPARE(m_log.Bytes(1).size(), 35);
    QCOMPARE(m_log.Bytes(2).mid(26), QByteArray::fromHex("0c"));
    QCOMPARE(m_log.Bytes(2).size(), 27);
    for (std::size_t i = 0; i < 3; ++i)
        QCOMPARE(m_log.Flags(i), 0x0C);
    QCOMPARE(m_log.Flush(0), 1);
    QCOMPARE(m_log.Flush(1), 1);
    QCOMPARE(m_log.Flush(2), 0);

    // And back through the decoder.
    FullFrameZipDecoder decoder(&m_draw, &m_draw, QStringLiteral("FullFrameZipDecoder"));
    QCOMPARE(decoder.Initialize(), S_OK);
    for (IPacket* packet : m_log.packets)
        decoder.DecodePacket(packet);
    QCOMPARE(m_draw.formats, QStringList{QStringLiteral("1920x1080x24 tile 60")});
    QCOMPARE(m_draw.regions, QList<QRect>{QRect(QPoint(0, 0), QPoint(1439, 899))});
    QCOMPARE(m_draw.ends, 1);
    // Only frame packets reach the decoder: another type or tag is refused untouched.
    std::uint8_t* bytes = nullptr;
    std::uint32_t length = 0;
    m_log.packets[2]->GetData(&bytes, &length);
    bytes[22] = 'X';
    QCOMPARE(decoder.DecodePacket(m_log.packets[2]), E_INVALIDARG);
    bytes[22] = 'K';
    bytes[2] = 0x11;
    QCOMPARE(decoder.DecodePacket(m_log.packets[2]), E_INVALIDARG);
    QCOMPARE(decoder.DecodePacket(nullptr), E_POINTER);
    QCOMPARE(m_draw.ends, 1);
    // The short form sets the grid the same way.
    QCOMPARE(decoder.Decode(U8(FormatRecord(16, 1024, 768).left(6)), 6, 0x0C), S_OK);
    QCOMPARE(m_draw.formats.last(), QStringLiteral("1024x768x16 tile 32"));
    QCOMPARE(m_draw.errors + m_draw.errorTexts.size(), 0);
}

void TestFrameStream::decoderTiles()
{
    FullFrameZipDecoder decoder(&m_draw, &m_draw, QStringLiteral("FullFrameZipDecoder"));
    decoder.Initialize();
    // Before any display format, tiles are dropped.
    const QByteArray tile33 = Deflate(QByteArray(32 * 24 * 3, '\x40'));
    QByteArray packet = TileRecord(2, 33, false, tile33);
    decoder.Decode(U8(packet), std::uint32_t(packet.size()), 0x0C);
    QVERIFY(m_draw.tiles.empty());

    const QByteArray format = FormatRecord(24, 1024, 768);
    decoder.Decode(U8(format), 16, 0x0C);
    // Two tiles in one packet, the second ends the frame.
    packet = TileRecord(2, 33, false, tile33) + TileRecord(2, 34, true, tile33);
    decoder.Decode(U8(packet), std::uint32_t(packet.size()), 0x0C);
    QCOMPARE(m_draw.tiles.size(), std::size_t(2));
    QCOMPARE(m_draw.tiles[0].rect, QRect(32, 24, 32, 24));
    QVERIFY(!m_draw.tiles[0].last && m_draw.tiles[1].last);
    QCOMPARE(m_draw.tiles[0].image.pixel(5, 5), qRgb(0x40, 0x40, 0x40));
    QCOMPARE(m_draw.tiles[0].coded, std::uint32_t(tile33.size()));

    // One tile over three packets: drawn after the third.
    QByteArray noise(32 * 24 * 3, '\0');
    QRandomGenerator random(3);
    for (char& c : noise)
        c = char(random.bounded(256));
    const QByteArray big = TileRecord(2, 0, true, Deflate(noise));
    QVERIFY(big.size() > 1500);
    const int third = big.size() / 3;
    decoder.Decode(U8(big), std::uint32_t(third), 0x04);
    // A control packet between the pieces does not disturb the tile.
    decoder.Decode(U8(format), 16, 0x0C);
    decoder.Decode(U8(big) + third, std::uint32_t(third), 0x00);
    QCOMPARE(m_draw.tiles.size(), std::size_t(2));
    decoder.Decode(U8(big) + 2 * third, std::uint32_t(big.size() - 2 * third), 0x08);
    QCOMPARE(m_draw.tiles.size(), std::size_t(3));
    QCOMPARE(m_draw.tiles[2].number, 0);
    QCOMPARE(m_draw.tiles[2].image.pixel(0, 0), qRgb(std::uint8_t(noise[2]), std::uint8_t(noise[1]),
                                                     std::uint8_t(noise[0])));
    QCOMPARE(m_draw.errors + m_draw.errorTexts.size(), 0);
}

void TestFrameStream::decoderRefusals_data()
{
    QTest::addColumn<QList<QByteArray>>("packets"); // each: flags byte, then the bytes behind the tag
    QTest::addColumn<int>("errors");
    QTest::addColumn<QStringList>("texts");
    const QByteArray format = QByteArray(1, '\x0c') + FormatRecord(24, 1024, 768);
    const QByteArray tileBytes = QByteArray(32 * 24 * 3, '\x10');
    QTest::newRow("record longer than what arrives")
        << QList<QByteArray>{format, "\x04" + TileRecord(2, 0, false, Deflate(tileBytes)).left(20),
                             "\x0c" + TileRecord(2, 1, true, Deflate(tileBytes))}
        << 0 << QStringList();
    QTest::newRow("tile number past the grid")
        << QList<QByteArray>{format, "\x0c" + TileRecord(2, 1024, true, Deflate(tileBytes))} << 0
        << QStringList{QStringLiteral("Invalid tile number")};
    QTest::newRow("tile larger than its tile")
        << QList<QByteArray>{format, "\x0c" + TileRecord(2, 0, true, Deflate(tileBytes + "x"))} << 0
        << QStringList{QString()};
    QTest::newRow("tile smaller than its tile")
        << QList<QByteArray>{format, "\x0c" + TileRecord(2, 0, true, Deflate(tileBytes.left(100)))} << 0
        << QStringList{QString()};
    QTest::newRow("absurd display format")
        << QList<QByteArray>{QByteArray(1, '\x0c') + FormatRecord(24, 65535, 65535),
                             "\x0c" + TileRecord(2, 0, true, Deflate(tileBytes))}
        << 1 << QStringList();
    QTest::newRow("absurd depth") << QList<QByteArray>{QByteArray(1, '\x0c') + FormatRecord(200, 64, 48)} << 1
                                  << QStringList();
    QTest::newRow("undecodable kinds") << QList<QByteArray>{QByteArray::fromHex("0c07"), QByteArray::fromHex("0c0d"),
                                                            QByteArray::fromHex("0c01")}
                                       << 1 << QStringList();
    QTest::newRow("full frame inflating to too much")
        << QList<QByteArray>{format, "\x0c" + QByteArray(1, '\0') + QByteArray(128, '\xff') + Deflate("tiny")} << 0
        << QStringList{QStringLiteral("Error while inflating ZIP stream")};
    QTest::newRow("header cut short") << QList<QByteArray>{format, QByteArray::fromHex("0c02000001")} << 0
                                      << QStringList{QStringLiteral("Invalid tile number")};
}

void TestFrameStream::decoderRefusals()
{
    QFETCH(QList<QByteArray>, packets);
    QFETCH(int, errors);
    QFETCH(QStringList, texts);
    FullFrameZipDecoder decoder(&m_draw, &m_draw, QStringLiteral("FullFrameZipDecoder"));
    decoder.Initialize();
    for (const QByteArray& packet : packets)
        decoder.Decode(U8(packet) + 1, std::uint32_t(packet.size() - 1), std::uint8_t(packet.at(0)));
    QCOMPARE(m_draw.errors, errors);
    QCOMPARE(m_draw.errorTexts, texts);
    for (const DrawnTile& tile : m_draw.tiles)
        QVERIFY(tile.number == 1); // only the sound tile after an abandoned one
}

void TestFrameStream::errorsReportedOnceAndRecovery()
{
    FullFrameZipDecoder decoder(&m_draw, &m_draw, QStringLiteral("FullFrameZipDecoder"));
    decoder.Initialize();
    const QByteArray kind7 = QByteArray::fromHex("07");
    QCOMPARE(decoder.Decode(U8(kind7), 1, 0x0C), E_FAIL);
    QCOMPARE(decoder.Decode(U8(kind7), 1, 0x0C), E_FAIL);
    QCOMPARE(m_draw.errors, 1);
    const QByteArray bad = FormatRecord(24, 40000, 40000);
    decoder.Decode(U8(bad), 16, 0x0C);
    QVERIFY(!decoder.FormatKnown());
    const QByteArray good = FormatRecord(24, 1024, 768);
    decoder.Decode(U8(good), 16, 0x0C);
    QVERIFY(decoder.FormatKnown());
    const QByteArray tile = TileRecord(2, 1, true, Deflate(QByteArray(32 * 24 * 3, '\x22')));
    decoder.Decode(U8(tile), std::uint32_t(tile.size()), 0x0C);
    QCOMPARE(m_draw.tiles.size(), std::size_t(1));
    QCOMPARE(m_draw.tiles[0].rect, QRect(32, 0, 32, 24));
    // Without an error sink every report fails and nothing happens.
    FullFrameZipDecoder quiet(nullptr, nullptr, QStringLiteral("quiet"));
    QCOMPARE(quiet.OnDecoderError(), E_FAIL);
    QCOMPARE(quiet.Decode(U8(good), 16, 0x0C), S_FALSE);
}

void TestFrameStream::corpusFrameThroughPackets_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("coder");
    QTest::addColumn<int>("bpp");
    QTest::newRow("code zlib 24") << QStringLiteral("code") << 2 << 24;
    QTest::newRow("web pev 24") << QStringLiteral("web") << 4 << 24;
    QTest::newRow("code pev 16") << QStringLiteral("code") << 4 << 16;
    QTest::newRow("photo jpeg 24") << QStringLiteral("photo") << 3 << 24;
    QTest::newRow("gradient zlib 16") << QStringLiteral("gradient") << 2 << 16;
}

// A whole frame: coded tile by tile, packed into pooled packets, decoded and drawn again.
void TestFrameStream::corpusFrameThroughPackets()
{
    QFETCH(QString, name);
    QFETCH(int, coder);
    QFETCH(int, bpp);
    const QImage image = Test::LoadScreenCorpus(name);
    QVERIFY(!image.isNull());
    DisplayContext frame;
    Test::LoadFrame(frame, Test::ScreenPixels(image, bpp), bpp, image.width(), image.height());
    auto encoder = std::make_unique<TileEncoder>();
    encoder->PrepareFrame(frame.LargestTileBytes());
    auto histogram = std::make_unique<Histogram>();
    FrameStreamWriter writer(m_pool, &m_log);
    FullFrameZipDecoder decoder(&m_draw, &m_draw, QStringLiteral("FullFrameZipDecoder"));
    QCOMPARE(decoder.Initialize(), S_OK);
    QCOMPARE(writer.WriteDisplayFormat(frame), S_OK);
    TileBuffer tile;
    const std::uint32_t count = frame.TileCount();
    for (std::uint32_t n = 0; n < count; ++n) {
        QVERIFY(Test::LoadTile(frame, n % 32, n / 32, tile));
        const CoderBuffer* out = nullptr;
        if (coder == 2) {
            QCOMPARE(encoder->Zlib().EncodeFrom(&tile), S_OK);
            out = &encoder->Zlib();
        } else if (coder == 3) {
            QCOMPARE(encoder->Jpeg().CompressTile(&tile, 75), S_OK);
            out = &encoder->Jpeg();
        } else {
            histogram->Clear();
            histogram->Reserve(2 * tile.GetLength());
            if (bpp == 24)
                histogram->IndexPixels24(tile.GetBuffer(), tile.GetWidth(), tile.GetHeight(), tile.GetStride(), 0xFF);
            else
                histogram->IndexPixels16(tile.GetBuffer(), tile.GetWidth(), tile.GetHeight(), tile.GetStride(), 0xF8);
            QCOMPARE(encoder->Pev().PackTile(&tile, 0, 24, *histogram), S_OK);
            out = &encoder->Pev();
        }
        QCOMPARE(writer.WriteTile(n, std::uint8_t(coder), out->GetBuffer(), out->GetLength(), n + 1 == count), S_OK);
        // Packets go to the decoder as they are sent, so the pool is not drained by one frame.
        for (IPacket* packet : m_log.packets)
            decoder.DecodePacket(packet);
        m_log.Clear();
    }
    QVERIFY(writer.FramePacked());
    QCOMPARE(m_draw.errors + m_draw.errorTexts.size(), 0);
    QCOMPARE(m_draw.tiles.size(), std::size_t(count));
    QVERIFY(m_draw.tiles.back().last);

    // The expected picture: the frame's own pixels through the same row converter.
    QImage expected(image.size(), QImage::Format_RGB32);
    DisplayContext::ConvertRows(std::uint32_t(image.width()), std::uint32_t(image.height()), frame.FrameBuffer(),
                                std::uint32_t(bpp), frame.RowStride(), expected.bits(), 32,
                                std::uint32_t(expected.bytesPerLine()));
    QImage rebuilt(image.size(), QImage::Format_RGB32);
    for (const DrawnTile& drawn : m_draw.tiles) {
        for (int y = 0; y < drawn.rect.height(); ++y)
            std::memcpy(rebuilt.scanLine(drawn.rect.top() + y) + 4 * drawn.rect.left(), drawn.image.constScanLine(y),
                        std::size_t(4 * drawn.rect.width()));
    }
    if (coder == 3) {
        const double psnr = Test::Psnr(rebuilt.constBits(), expected.constBits(), std::size_t(expected.sizeInBytes()));
        QVERIFY2(psnr > 30, qPrintable(QString::number(psnr)));
    } else {
        QVERIFY(rebuilt == expected);
    }
}

QTEST_APPLESS_MAIN(TestFrameStream)
#include "tst_framestream.moc"
