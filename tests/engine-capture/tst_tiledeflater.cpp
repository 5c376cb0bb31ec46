#include "engine/capture/deflateblock.h"
#include "engine/capture/displaycontext.h"
#include "engine/capture/tilebuffer.h"
#include "engine/capture/tiledeflater.h"
#include "tests/support/screencorpus.h"

#include <QRandomGenerator>
#include <QtTest>

#include <zlib.h>

#include <memory>

using namespace KX;

namespace {

using Effort = TileDeflater::Effort;

QByteArray Inflate(const std::uint8_t* data, std::uint32_t length, int expected)
{
    QByteArray out(expected + 16, '\0');
    uLongf produced = uLongf(out.size());
    if (uncompress(reinterpret_cast<Bytef*>(out.data()), &produced, data, length) != Z_OK)
        return QByteArray("inflate failed");
    out.resize(int(produced));
    return out;
}

QByteArray Deflate(TileDeflater& deflater, const QByteArray& in, const TileDeflater::Layout& layout, Effort effort)
{
    QByteArray out(in.size() + in.size() / 8 + 64, '\0');
    const std::uint32_t n = deflater.Compress(reinterpret_cast<const std::uint8_t*>(in.constData()),
                                              std::uint32_t(in.size()), layout, effort,
                                              reinterpret_cast<std::uint8_t*>(out.data()), std::uint32_t(out.size()));
    out.resize(int(n));
    return out;
}

// A 16-bit tile of text: a light background, dark glyph strokes that repeat along the rows.
QByteArray TextTile(int width, int height)
{
    QByteArray pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool ink = (y % 12 > 2 && y % 12 < 9) && ((x % 7 == 1) || (x % 7 == 4 && y % 3 == 0));
            const std::uint16_t w = ink ? 0x0842 : (x % 7 == 2 && y % 12 == 5) ? 0x4A52 : 0x7BDE;
            pixels += char(w & 0xFF);
            pixels += char(w >> 8);
        }
    }
    return pixels;
}

// The same picture with 32-bit pixels.
QByteArray Widened(const QByteArray& pixels16)
{
    QByteArray out;
    for (int i = 0; i + 1 < pixels16.size(); i += 2)
        out += pixels16.mid(i, 2) + pixels16.mid(i, 1) + '\0';
    return out;
}

QByteArray FewValues(int bytes)
{
    QByteArray out(bytes, '\0');
    QRandomGenerator random(7);
    for (char& c : out)
        c = char('a' + random.bounded(16));
    return out;
}

QByteArray Noise(int bytes, quint32 seed)
{
    QByteArray out(bytes, '\0');
    QRandomGenerator random(seed);
    for (char& c : out)
        c = char(random.bounded(256));
    return out;
}

// A 16-bit tile whose colour steps along its diagonals every few pixels: nearly every pixel
// repeats a neighbour, the one above right most of all, and runs end at odd places in a row.
QByteArray DiagonalTile(int width, int height)
{
    QByteArray pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned w = unsigned((x + y) / 5 * 0x0421) & 0x7FFF;
            pixels += char(w & 0xFF);
            pixels += char(w >> 8);
        }
    }
    return pixels;
}

// The type of a stream's first block: 0 stored, 1 fixed codes, 2 own codes.
int BlockType(const QByteArray& stream)
{
    return stream.size() > 2 ? (std::uint8_t(stream[2]) >> 1) & 3 : -1;
}

// A palette tile's inflated form: flags, count and `colours` distinct colours of `colourBytes`
// each, then one code a pixel for a tile of text 60 pixels wide.
QByteArray PaletteTile(int colours, int colourBytes, const QByteArray& codes)
{
    QByteArray out;
    out += char(colourBytes == 2 ? 0x12 : 0x14);
    out += char(colours >> 8);
    out += char(colours);
    QRandomGenerator random(11);
    for (int i = 0; i < colours; ++i) {
        for (int b = 0; b < colourBytes; ++b)
            out += char(b == 0 ? i : random.bounded(256));
    }
    return out + codes;
}

QByteArray TextCodes(int colours)
{
    const QByteArray text = TextTile(60, 34);
    QByteArray codes;
    for (int i = 0; i + 1 < text.size(); i += 2)
        codes += char((std::uint8_t(text[i]) + 3 * std::uint8_t(text[i + 1]) + i / 240) % colours);
    return codes;
}

} // namespace

class TestTileDeflater : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void refusesWhatDoesNotFit();
    void headerInABlockOfItsOwn_data();
    void headerInABlockOfItsOwn();
    void codeLengthsKeepTheRules_data();
    void codeLengthsKeepTheRules();
    void corpusAgainstZlib_data();
    void corpusAgainstZlib();
};

void TestTileDeflater::roundTrip_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("pixelBytes");
    QTest::addColumn<int>("rowBytes");
    QTest::addColumn<int>("blockType"); // -1: any

    const QByteArray text = TextTile(60, 34);
    QTest::newRow("one byte") << QByteArray("x") << 1 << 0 << 1;
    QTest::newRow("one colour, 16 bits") << QByteArray::fromHex("de7b").repeated(60 * 34) << 2 << 120 << -1;
    QTest::newRow("text, 16 bits") << text << 2 << 120 << -1;
    QTest::newRow("text without rows") << text << 2 << 0 << -1;
    QTest::newRow("text as bytes") << text << 1 << 0 << -1;
    QTest::newRow("text, pixel size not dividing the length") << text + 'x' << 2 << 120 << -1;
    QTest::newRow("rows of one pixel") << text << 2 << 2 << -1;
    QTest::newRow("text, 32 bits, copies a pixel long") << Widened(text) << 4 << 240 << -1;
    QTest::newRow("diagonal steps, 16 bits") << DiagonalTile(61, 33) << 2 << 122 << -1;
    // Bytes of sixteen values and no repeats: codes made for them beat the fixed ones.
    QTest::newRow("few byte values") << FewValues(3000) << 1 << 0 << 2;
    QTest::newRow("24 bits") << QByteArray::fromHex("102030405060").repeated(1000) + Noise(300, 3) << 3 << 180 << -1;
    QTest::newRow("32 bits") << QByteArray::fromHex("10203000").repeated(2000) + Noise(400, 4) << 4 << 240 << -1;
    QTest::newRow("noise is stored") << Noise(4000, 1) << 2 << 120 << 0;
    // Past deflate's 32 KiB window and a stored block's 65535 bytes.
    QTest::newRow("far repeat past the window")
        << Noise(500, 2) + QByteArray(33000, 'a') + Noise(500, 2) << 1 << 0 << -1;
    QTest::newRow("noise over two stored blocks") << Noise(70000, 5) << 1 << 0 << 0;
    // Rows too long for the window: the pixel above is out of reach.
    QTest::newRow("rows past the window") << text.repeated(20) << 2 << 40800 << -1;
}

// Whatever the layout and effort, zlib gives back exactly the input; each form of block is used
// where it is the shortest.
void TestTileDeflater::roundTrip()
{
    QFETCH(QByteArray, input);
    QFETCH(int, pixelBytes);
    QFETCH(int, rowBytes);
    QFETCH(int, blockType);
    TileDeflater deflater;
    for (Effort effort : {Effort::kFast, Effort::kThorough}) {
        const QByteArray coded =
            Deflate(deflater, input, {std::uint32_t(pixelBytes), std::uint32_t(rowBytes)}, effort);
        QVERIFY(!coded.isEmpty());
        QCOMPARE(Inflate(reinterpret_cast<const std::uint8_t*>(coded.constData()), std::uint32_t(coded.size()),
                         input.size()),
                 input);
        if (blockType >= 0)
            QCOMPARE(BlockType(coded), blockType);
    }
}

void TestTileDeflater::refusesWhatDoesNotFit()
{
    TileDeflater deflater;
    const QByteArray text = TextTile(60, 34);
    const QByteArray coded = Deflate(deflater, text, {2, 120}, Effort::kFast);
    std::vector<std::uint8_t> out(std::size_t(coded.size()) + 64, 0xEE);
    const auto* in = reinterpret_cast<const std::uint8_t*>(text.constData());
    // Exactly the room it needs, without room to spare after it, then one byte less.
    QCOMPARE(deflater.Compress(in, std::uint32_t(text.size()), {2, 120}, Effort::kFast, out.data(),
                               std::uint32_t(coded.size())),
             std::uint32_t(coded.size()));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(out.data()), coded.size()), coded);
    QCOMPARE(out[std::size_t(coded.size())], std::uint8_t(0xEE));
    QCOMPARE(deflater.Compress(in, std::uint32_t(text.size()), {2, 120}, Effort::kFast, out.data(),
                               std::uint32_t(coded.size() - 1)),
             0u);
    // The tables carry nothing from a refused tile into the next one.
    QCOMPARE(Deflate(deflater, text, {2, 120}, Effort::kFast), coded);
    QCOMPARE(deflater.Compress(nullptr, 10, {}, Effort::kFast, out.data(), std::uint32_t(out.size())), 0u);
}

void TestTileDeflater::headerInABlockOfItsOwn_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("header");
    QTest::addColumn<int>("rowBytes");
    QTest::addColumn<bool>("ownBlock");
    QTest::addColumn<int>("firstType"); // of the first block: 0 stored, 1 fixed codes, 2 own codes
    QTest::addColumn<int>("ownBlockFrom");

    const int weighed = int(TileDeflater::Layout().ownBlockFrom);
    // Colours whose bytes are codes too: a block of their own would only add its frame.
    const QByteArray fiveColours = QByteArray::fromHex("1200050001000200030004000000") + TextCodes(5);
    QTest::newRow("two colours stay with their codes")
        << QByteArray::fromHex("12000200010100") + TextCodes(2) << 7 << 60 << false << 2 << weighed;
    QTest::newRow("five colours weighed, one block") << fiveColours << 13 << 60 << false << 2 << weighed;
    // A layout that puts such a header in a block of its own without weighing.
    QTest::newRow("five colours from the layout's bound") << fiveColours << 13 << 60 << true << 1 << 13;
    // Colour bytes with 9-bit fixed codes: the short list goes stored, and the codes start on the
    // byte after it.
    QByteArray highBytes = QByteArray::fromHex("14000c");
    for (int i = 0; i < 36; ++i)
        highBytes += char(0xF0 + i % 16);
    QTest::newRow("short list stored") << highBytes + TextCodes(12) << 39 << 60 << true << 0 << 13;
    QTest::newRow("40 15-bit colours, fixed codes")
        << PaletteTile(40, 2, TextCodes(40)) << 83 << 60 << true << 1 << weighed;
    QTest::newRow("255 24-bit colours, stored")
        << PaletteTile(255, 3, TextCodes(255)) << 768 << 60 << true << 0 << weighed;
    // Codes that do not compress: all of it is stored in one block, a few bytes shorter.
    QTest::newRow("noise after the colours") << PaletteTile(40, 2, Noise(2040, 9)) << 83 << 60 << false << 0 << weighed;
    // A header with codes of its own ahead of stored bytes, which then start inside a byte and
    // pad to the next one.
    QTest::newRow("few values before noise") << QByteArray("\x12\0\x64") + FewValues(200) + Noise(2040, 9) << 203
                                             << 60 << true << 2 << weighed;
}

// The colours, each used once, go in a block ahead of the codes where that is shorter, or from
// the layout's bound on: the stream is then smaller than the same bytes in one block where both
// were weighed, and comes back whole.
void TestTileDeflater::headerInABlockOfItsOwn()
{
    QFETCH(QByteArray, input);
    QFETCH(int, header);
    QFETCH(int, rowBytes);
    QFETCH(bool, ownBlock);
    QFETCH(int, firstType);
    QFETCH(int, ownBlockFrom);
    TileDeflater deflater;
    for (Effort effort : {Effort::kFast, Effort::kThorough}) {
        const QByteArray coded = Deflate(
            deflater, input, {1, std::uint32_t(rowBytes), std::uint32_t(header), std::uint32_t(ownBlockFrom)}, effort);
        QVERIFY(!coded.isEmpty());
        QCOMPARE(Inflate(reinterpret_cast<const std::uint8_t*>(coded.constData()), std::uint32_t(coded.size()),
                         input.size()),
                 input);
        const bool final = std::uint8_t(coded[2]) & 1;
        QCOMPARE(!final, ownBlock);
        QCOMPARE(BlockType(coded), firstType);
        if (ownBlock && ownBlockFrom == int(TileDeflater::Layout().ownBlockFrom)) {
            const QByteArray asOne = Deflate(deflater, input, {1, std::uint32_t(rowBytes)}, effort);
            QVERIFY2(coded.size() < asOne.size(), qPrintable(QStringLiteral("%1 bytes, in one block %2")
                                                                 .arg(coded.size())
                                                                 .arg(asOne.size())));
        }
    }
}

void TestTileDeflater::codeLengthsKeepTheRules_data()
{
    QTest::addColumn<QVector<quint32>>("frequencies");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("longest");

    QTest::newRow("one symbol") << QVector<quint32>{0, 0, 9, 0} << 15 << 1;
    QTest::newRow("two symbols") << QVector<quint32>{5, 0, 0, 1} << 15 << 1;
    QVector<quint32> fibonacci{1, 1};
    while (fibonacci.size() < 30)
        fibonacci << fibonacci[fibonacci.size() - 1] + fibonacci[fibonacci.size() - 2];
    // Unlimited, the rarest of these would need 29 bits.
    QTest::newRow("fibonacci, 15 bits") << fibonacci << 15 << 15;
    QTest::newRow("fibonacci, code length code") << fibonacci.mid(0, 19) << 7 << 7;
    QTest::newRow("286 alike") << QVector<quint32>(286, 3) << 15 << 9;
}

// Each symbol in use gets a code, none longer than the limit, and the code is complete (the sum
// of 2^-length is 1), as inflate requires of every code with more than one symbol.
void TestTileDeflater::codeLengthsKeepTheRules()
{
    QFETCH(QVector<quint32>, frequencies);
    QFETCH(int, limit);
    QFETCH(int, longest);
    std::vector<std::uint8_t> lengths(std::size_t(frequencies.size()));
    LimitedCodeLengths(frequencies.constData(), frequencies.size(), limit, lengths.data());
    double kraft = 0;
    int used = 0;
    int deepest = 0;
    for (int s = 0; s < frequencies.size(); ++s) {
        QCOMPARE(lengths[std::size_t(s)] != 0, frequencies[s] != 0);
        if (!lengths[std::size_t(s)])
            continue;
        ++used;
        deepest = std::max<int>(deepest, lengths[std::size_t(s)]);
        kraft += std::ldexp(1.0, -lengths[std::size_t(s)]);
    }
    QCOMPARE(deepest, longest);
    if (used > 1)
        QCOMPARE(kraft, 1.0);
}

void TestTileDeflater::corpusAgainstZlib_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("bitsPerPixel");
    QTest::addColumn<double>("mostOverZlib");
    // 16 bits is what the engine grabs by default; deeper tiles seldom come to zlib (JPEG first).
    for (const QString& name : Test::ScreenCorpusNames()) {
        QTest::newRow(qPrintable(name + QStringLiteral(" 16"))) << name << 16 << 1.06;
        QTest::newRow(qPrintable(name + QStringLiteral(" 24"))) << name << 24 << 1.09;
        QTest::newRow(qPrintable(name + QStringLiteral(" 32"))) << name << 32 << 1.09;
    }
}

// Every tile of a screen comes back through inflate, and the whole frame costs at most a few
// per cent more than zlib's level 9 (at a fraction of its time): a matcher that misses copies
// still decodes, this is where it shows.
void TestTileDeflater::corpusAgainstZlib()
{
    QFETCH(QString, name);
    QFETCH(int, bitsPerPixel);
    QFETCH(double, mostOverZlib);
    const QImage image = Test::LoadScreenCorpus(name);
    QVERIFY2(!image.isNull(), "corpus image missing");
    DisplayContext frame;
    Test::LoadFrame(frame, Test::ScreenPixels(image, bitsPerPixel), bitsPerPixel, image.width(), image.height());
    TileDeflater deflater;
    TileBuffer tile;
    std::vector<std::uint8_t> out(2 * frame.LargestTileBytes() + 64);
    std::vector<std::uint8_t> reference(compressBound(frame.LargestTileBytes()));
    std::uint64_t ours = 0;
    std::uint64_t zlib = 0;
    for (std::uint32_t row = 0; row < frame.TilesDown(); ++row) {
        for (std::uint32_t column = 0; column < frame.TilesAcross(); ++column) {
            QVERIFY(Test::LoadTile(frame, column, row, tile));
            const TileDeflater::Layout layout{std::uint32_t(bitsPerPixel / 8), std::uint32_t(tile.GetStride())};
            const std::uint32_t n = deflater.Compress(tile.GetBuffer(), tile.GetLength(), layout, Effort::kFast,
                                                      out.data(), std::uint32_t(out.size()));
            QVERIFY(n > 0);
            const QByteArray back = Inflate(out.data(), n, int(tile.GetLength()));
            QVERIFY2(back == QByteArray(reinterpret_cast<const char*>(tile.GetBuffer()), int(tile.GetLength())),
                     qPrintable(QStringLiteral("tile %1, %2").arg(column).arg(row)));
            ours += n;
            uLongf length = uLongf(reference.size());
            QCOMPARE(compress2(reference.data(), &length, tile.GetBuffer(), tile.GetLength(), 9), Z_OK);
            zlib += length;
        }
    }
    QVERIFY2(double(ours) <= mostOverZlib * double(zlib),
             qPrintable(QStringLiteral("%1 bytes against zlib's %2").arg(ours).arg(zlib)));
}

QTEST_APPLESS_MAIN(TestTileDeflater)
#include "tst_tiledeflater.moc"
