#include "engine/capture/displaycontext.h"
#include "engine/capture/jpeghuffmanrecoder.h"
#include "engine/capture/tilebuffer.h"
#include "engine/capture/tileencoder.h"
#include "tests/support/plainjpeg.h"
#include "tests/support/screencorpus.h"

#include <QtTest>

#include <cstdio>
#include <memory>
#include <set>

#include <jpeglib.h>

// The library's own optimal table (Annex K.2 and K.3), exported though not in its public header.
extern "C" void jpeg_gen_optimal_table(j_compress_ptr info, JHUFF_TBL* table, long frequency[]);

using namespace KX;

namespace {

using Frequencies = std::vector<std::uint32_t>;  // 256 counts

std::vector<std::uint8_t> Coded(const CoderBuffer& buffer)
{
    return std::vector<std::uint8_t>(buffer.GetBuffer(), buffer.GetBuffer() + buffer.GetLength());
}

// A tile of the photo as the capture side codes it.
std::vector<std::uint8_t> OurTile(TileEncoder& encoder, TileBuffer& tile)
{
    const QImage image = Test::LoadScreenCorpus(QStringLiteral("photo"));
    DisplayContext frame;
    Test::LoadFrame(frame, Test::ScreenPixels(image, 24), 24, image.width(), image.height());
    encoder.PrepareFrame(frame.LargestTileBytes());
    if (image.isNull() || !Test::LoadTile(frame, 7, 4, tile) || Failed(encoder.Jpeg().CompressTile(&tile, 75)))
        return {};
    return Coded(encoder.Jpeg());
}

// Bits the symbols take under a table given as codes per length and the symbols in code order.
std::uint64_t CodedBits(const std::uint8_t* bits, const std::uint8_t* values, const Frequencies& frequency)
{
    std::uint64_t total = 0;
    for (int length = 1, k = 0; length <= 16; ++length) {
        for (int n = 0; n < bits[length]; ++n, ++k)
            total += std::uint64_t(frequency[values[k]]) * std::uint64_t(length);
    }
    return total;
}

// The same under the table libjpeg makes for these counts.
std::uint64_t LibraryBits(const Frequencies& frequency)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    long counts[257] = {};
    for (int i = 0; i < 256; ++i)
        counts[i] = long(frequency[std::size_t(i)]);
    JHUFF_TBL* table = jpeg_alloc_huff_table(reinterpret_cast<j_common_ptr>(&info));
    jpeg_gen_optimal_table(&info, table, counts);
    const std::uint64_t total = CodedBits(table->bits, table->huffval, frequency);
    jpeg_destroy_compress(&info);
    return total;
}

// Where the segment with `marker` starts (the scan's header too), or -1.
int FindMarker(const std::vector<std::uint8_t>& stream, std::uint8_t marker)
{
    std::size_t at = 2;
    while (at + 4 <= stream.size() && stream[at] == 0xFF) {
        if (stream[at + 1] == marker)
            return int(at);
        if (stream[at + 1] == 0xDA)
            return -1;
        at += 2 + std::size_t(stream[at + 2] << 8 | stream[at + 3]);
    }
    return -1;
}

} // namespace

class TestJpegRecoder : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void tablesKeepTheRules_data();
    void tablesKeepTheRules();
    void refusesOtherStreams_data();
    void refusesOtherStreams();
    void damagedDataNeverReadsPastIt();

private:
    std::unique_ptr<TileEncoder> m_encoder;
    TileBuffer m_tile;
    JpegHuffmanRecoder m_recoder;
};

void TestJpegRecoder::init()
{
    m_encoder = std::make_unique<TileEncoder>();
}

void TestJpegRecoder::tablesKeepTheRules_data()
{
    QTest::addColumn<Frequencies>("frequency");
    QTest::addColumn<int>("longest");  // expected longest code, 0 to skip
    Frequencies one(256, 0);
    one[0] = 500;
    QTest::newRow("one symbol") << one << 1;
    Frequencies two(256, 0);
    two[0] = two[0xF0] = 1;
    QTest::newRow("two rare symbols") << two << 2;
    Frequencies even(256, 0);
    for (int i = 0; i < 162; ++i)
        even[std::size_t(i)] = 1000;
    QTest::newRow("162 alike") << even << 8;
    // Weights growing like Fibonacci numbers give a code of 40 bits before the limit.
    Frequencies skewed(256, 0);
    std::uint32_t a = 1, b = 1;
    for (int i = 0; i < 40; ++i) {
        skewed[std::size_t(i)] = a;
        const std::uint32_t next = a + b;
        a = b;
        b = next;
    }
    QTest::newRow("longer than 16 bits before the limit") << skewed << 16;
    Frequencies all(256, 0);
    for (int i = 0; i < 256; ++i)
        all[std::size_t(i)] = std::uint32_t(1 + i * i);
    QTest::newRow("all 256") << all << 0;
    // Light symbols are sorted by counting, heavy ones by comparison: equal weights on both
    // sides of the divide, in a scattered order.
    Frequencies across(256, 0);
    for (int i = 0; i < 200; ++i)
        across[std::size_t((i * 37) % 256)] = std::uint32_t(200 + (i * 7) % 100);
    QTest::newRow("weights across the counted ones") << across << 0;
}

// Every symbol in use gets exactly one code, none longer than 16 bits, and the code of all ones
// stays unused, as a baseline decoder requires.
void TestJpegRecoder::tablesKeepTheRules()
{
    QFETCH(Frequencies, frequency);
    QFETCH(int, longest);
    std::uint32_t counts[257] = {};
    std::set<int> used;
    for (int i = 0; i < 256; ++i) {
        counts[i] = frequency[std::size_t(i)];
        if (counts[i])
            used.insert(i);
    }
    JpegHuffmanRecoder::Table table;
    QVERIFY(JpegHuffmanRecoder::BuildOptimal(counts, table));
    QCOMPARE(table.count, int(used.size()));
    QCOMPARE(std::set<int>(table.values, table.values + table.count), used);
    int codes = 0;
    std::uint64_t space = 0;  // in units of a 16-bit code
    int maxLength = 0;
    for (int length = 1; length <= 16; ++length) {
        codes += table.bits[length];
        space += std::uint64_t(table.bits[length]) << (16 - length);
        if (table.bits[length])
            maxLength = length;
    }
    QCOMPARE(codes, table.count);
    QVERIFY2(space < (1u << 16), "the code of all ones is taken");
    if (longest)
        QCOMPARE(maxLength, longest);
    // No longer than under the library's optimal table where no code had to be shortened to 16
    // bits (on equal weights the two may pick other trees of the same length).
    if (maxLength < 16) {
        const std::uint64_t ours = CodedBits(table.bits, table.values, frequency);
        const std::uint64_t library = LibraryBits(frequency);
        QVERIFY2(ours <= library, qPrintable(QStringLiteral("%1 vs %2").arg(ours).arg(library)));
    }
}

void TestJpegRecoder::refusesOtherStreams_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<HRESULT>("expected");
    QTest::newRow("the library's two pairs") << "standard" << E_FAIL;
    QTest::newRow("progressive") << "progressive" << E_FAIL;
    QTest::newRow("restart intervals") << "restart" << E_FAIL;
    QTest::newRow("cut in the data") << "cut" << E_FAIL;
    QTest::newRow("no end marker") << "no end" << E_FAIL;
    QTest::newRow("no scan") << "no scan" << E_FAIL;
    QTest::newRow("not a JPEG stream") << "text" << E_FAIL;
    QTest::newRow("one byte more than the room") << "room" << E_ABORT;
}

void TestJpegRecoder::refusesOtherStreams()
{
    QFETCH(QString, change);
    QFETCH(HRESULT, expected);
    std::vector<std::uint8_t> stream = OurTile(*m_encoder, m_tile);
    QVERIFY(stream.size() > 100);
    std::uint32_t room = 64 * 1024;
    if (change == "standard") {
        stream = Test::PlainJpegEncode(m_tile.GetBuffer(), 24, m_tile.GetWidth(), m_tile.GetHeight(),
                                       m_tile.GetStride(), 75);
    } else if (change == "progressive") {
        const int sof = FindMarker(stream, 0xC0);
        QVERIFY(sof > 0);
        stream[std::size_t(sof) + 1] = 0xC2;
    } else if (change == "restart") {
        const std::uint8_t dri[] = {0xFF, 0xDD, 0x00, 0x04, 0x00, 0x01};
        stream.insert(stream.begin() + 2, std::begin(dri), std::end(dri));
    } else if (change == "cut") {
        stream.resize(stream.size() - 40);
    } else if (change == "no end") {
        stream.resize(stream.size() - 2);
    } else if (change == "no scan") {
        stream.resize(std::size_t(FindMarker(stream, 0xDA)));
        stream.push_back(0xFF);
        stream.push_back(0xD9);
    } else if (change == "text") {
        const QByteArray text("GIF89a, not a picture of ours");
        stream.assign(text.begin(), text.end());
    } else if (change == "room") {
        room = std::uint32_t(stream.size()) - 1;
    }
    std::vector<std::uint8_t> out(room);
    std::uint32_t written = 7;
    QCOMPARE(m_recoder.Recode(stream.data(), std::uint32_t(stream.size()), out.data(), room, written), expected);
    QCOMPARE(written, 0u);
    // The recoder is ready for the next tile.
    const std::vector<std::uint8_t> good = OurTile(*m_encoder, m_tile);
    out.resize(64 * 1024);
    QCOMPARE(m_recoder.Recode(good.data(), std::uint32_t(good.size()), out.data(), std::uint32_t(out.size()), written),
             S_OK);
    QCOMPARE(written, std::uint32_t(good.size()));
}

// Damaged entropy-coded data either still parses or is refused; the reads stay inside the stream
// (the sanitizers watch).
void TestJpegRecoder::damagedDataNeverReadsPastIt()
{
    const std::vector<std::uint8_t> good = OurTile(*m_encoder, m_tile);
    QVERIFY(good.size() > 100);
    const auto scan = std::size_t(FindMarker(good, 0xDA));
    const std::size_t data = scan + 2 + std::size_t(good[scan + 2] << 8 | good[scan + 3]);
    std::vector<std::uint8_t> out(64 * 1024);
    int refused = 0;
    for (std::size_t at = data; at + 2 < good.size(); at += 3) {
        for (std::uint8_t flip : {std::uint8_t(0x01), std::uint8_t(0x80), std::uint8_t(0xFF)}) {
            std::vector<std::uint8_t> damaged = good;
            damaged[at] ^= flip;
            std::uint32_t written = 0;
            const HRESULT hr = m_recoder.Recode(damaged.data(), std::uint32_t(damaged.size()), out.data(),
                                                std::uint32_t(out.size()), written);
            QVERIFY(hr == S_OK || hr == E_FAIL);
            refused += hr == E_FAIL;
        }
    }
    QVERIFY(refused > 0);
}

QTEST_GUILESS_MAIN(TestJpegRecoder)
#include "tst_jpegrecoder.moc"
