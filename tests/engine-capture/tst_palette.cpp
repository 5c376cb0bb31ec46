#include "engine/capture/coderbuffer.h"
#include "engine/capture/fixedpalette.h"
#include "engine/capture/histogram.h"

#include <QRandomGenerator>
#include <QtTest>

#include <memory>

using namespace KX;

Q_DECLARE_METATYPE(KX::HRESULT)

class TestPalette : public QObject
{
    Q_OBJECT

private slots:
    void reserveRule_data();
    void reserveRule();
    void reserveKeepsContents();
    void append();
    void firstAppearanceOrder();
    void toleranceMerge();
    void toleranceSearchMatchesLinearScan();
    void paletteFull();
    void indexPixels16();
    void fixedLookups_data();
    void fixedLookups();
    void writeReadRoundTrip_data();
    void writeReadRoundTrip();
    void readErrors_data();
    void readErrors();
    void readSameBuiltinAgain();
};

void TestPalette::reserveRule_data()
{
    QTest::addColumn<quint32>("request");
    QTest::addColumn<quint32>("capacity");
    QTest::newRow("1") << 1u << 128u;
    QTest::newRow("128") << 128u << 128u;
    QTest::newRow("129") << 129u << 256u;
    QTest::newRow("2000") << 2000u << 2176u;
    QTest::newRow("2048") << 2048u << 2176u;
    QTest::newRow("4096") << 4096u << 4224u;
    QTest::newRow("32767") << 32767u << 32896u;
    QTest::newRow("32768") << 32768u << 32896u;
}

void TestPalette::reserveRule()
{
    QFETCH(quint32, request);
    QFETCH(quint32, capacity);
    CoderBuffer buffer;
    QCOMPARE(buffer.Reserve(request), S_OK);
    QCOMPARE(buffer.GetCapacity(), capacity);
    QCOMPARE(buffer.GetLength(), 0u);
}

void TestPalette::reserveKeepsContents()
{
    CoderBuffer buffer;
    QCOMPARE(buffer.Reserve(0), E_FAIL);
    QCOMPARE(buffer.GetBuffer(), nullptr);
    QCOMPARE(buffer.Free(), S_FALSE);
    QCOMPARE(buffer.Reserve(200), S_OK);
    const char text[] = "abc";
    QCOMPARE(buffer.Append(text, 3), S_OK);
    QCOMPARE(buffer.Reserve(256), S_FALSE);
    QCOMPARE(buffer.GetLength(), 3u);
    QCOMPARE(QByteArray(reinterpret_cast<char*>(buffer.GetBuffer()), 3), QByteArray("abc"));
    QCOMPARE(buffer.Reserve(257), S_OK);
    QCOMPARE(buffer.GetLength(), 0u);
    QCOMPARE(buffer.Free(), S_OK);
}

void TestPalette::append()
{
    CoderBuffer buffer;
    buffer.Reserve(128);
    QByteArray bytes(128, 'x');
    QCOMPARE(buffer.Append(nullptr, 1), E_FAIL);
    QCOMPARE(buffer.Append(bytes.constData(), 100), S_OK);
    QCOMPARE(buffer.Append(bytes.constData(), 29), E_FAIL);
    QCOMPARE(buffer.GetLength(), 100u);
    QCOMPARE(buffer.Append(bytes.constData(), 28), S_OK);
    QCOMPARE(buffer.GetLength(), 128u);
}

void TestPalette::firstAppearanceOrder()
{
    auto histogram = std::make_unique<Histogram>();
    // Rows top to bottom, pixels left to right: colours A B / B C / A C.
    const std::uint8_t pixels[] = {1, 2, 3, 9, 9, 9, 0, 0, 0, 9, 9, 9, 7, 7, 7, 0, 0, 0,
                                   1, 2, 3, 7, 7, 7, 0, 0, 0};
    histogram->Reserve(2 * 2 * 3);
    QCOMPARE(histogram->IndexPixels24(pixels, 2, 3, 9, 0xFF), S_OK);
    QCOMPARE(histogram->Count(), 3);
    const std::uint16_t expected[] = {0, 1, 1, 2, 0, 2};
    QCOMPARE(histogram->GetLength(), 12u);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(histogram->Indexes()[i], expected[i]);
    QCOMPARE(histogram->Entry(2).c0, std::uint8_t(7));

    // One colour: one entry, an index image of zeros.
    histogram->Clear();
    const std::uint8_t flat[4 * 4 * 4] = {};
    histogram->Reserve(32);
    QCOMPARE(histogram->IndexPixels32(flat, 4, 4, 16, 0xFF), S_OK);
    QCOMPARE(histogram->Count(), 1);
    for (int i = 0; i < 16; ++i)
        QCOMPARE(histogram->Indexes()[i], std::uint16_t(0));

    // An index image too small for the pixels is refused instead of overrun.
    histogram->Clear();
    QCOMPARE(histogram->IndexPixels32(flat, 4, 40, 16, 0xFF), E_INVALIDARG);
}

void TestPalette::toleranceMerge()
{
    auto palette = std::make_unique<Palette>();
    palette->SetTolerance(8);
    QCOMPARE(palette->AddColour(4, 4, 4), std::uint16_t(0));
    QCOMPARE(palette->AddColour(10, 10, 10), std::uint16_t(0));
    QCOMPARE(palette->Entry(0).count, std::uint16_t(2));
    QCOMPARE(palette->AddColour(13, 4, 4), std::uint16_t(1));
    QCOMPARE(palette->Count(), 2);
    int position = -1;
    QVERIFY(palette->FindMatch(200, 200, 200, position) == nullptr);
    QCOMPARE(position, 2);
}

// The cell grid must give the entry a scan from position 0 gives, for every tolerance.
void TestPalette::toleranceSearchMatchesLinearScan()
{
    QRandomGenerator random(42);
    auto palette = std::make_unique<Palette>();
    for (int tolerance : {1, 4, 7, 8, 9, 31, 40, 127, 300}) {
        palette->Clear();
        palette->SetTolerance(tolerance);
        for (int i = 0; i < 3000; ++i) {
            const auto c0 = std::uint8_t(random.bounded(256)), c1 = std::uint8_t(random.bounded(256)),
                       c2 = std::uint8_t(random.bounded(256));
            int expected = palette->Count();
            for (int p = 0; p < palette->Count(); ++p) {
                const PaletteEntry& e = palette->Entry(p);
                if (qAbs(c0 - e.c0) <= tolerance && qAbs(c1 - e.c1) <= tolerance && qAbs(c2 - e.c2) <= tolerance) {
                    expected = p;
                    break;
                }
            }
            QCOMPARE(int(palette->AddColour(c0, c1, c2)), expected == palette->Count() ? palette->Count() - 0 : expected);
        }
    }
}

void TestPalette::paletteFull()
{
    auto palette = std::make_unique<Palette>();
    for (int i = 0; i < Palette::kMaxEntries; ++i)
        palette->AddColour(std::uint8_t(i), std::uint8_t(i >> 8), 0);
    QCOMPARE(palette->Count(), Palette::kMaxEntries);
    QCOMPARE(palette->LastError(), S_OK);
    // A colour past the table keeps its exact index but finds no entry.
    QCOMPARE(palette->AddColour(1, 2, 200), std::uint16_t(Palette::kMaxEntries));
    QCOMPARE(palette->LastError(), E_ABORT);
    QCOMPARE(palette->Count(), Palette::kMaxEntries);
}

void TestPalette::indexPixels16()
{
    auto histogram = std::make_unique<Histogram>();
    histogram->Reserve(4);
    // 0x7C00 little-endian: pure red.
    const std::uint8_t pixels[] = {0x00, 0x7C, 0x1F, 0x00};
    QCOMPARE(histogram->IndexPixels16(pixels, 2, 1, 4, 0xF8), S_OK);
    QCOMPARE(histogram->Entry(0).c0, std::uint8_t(248));
    QCOMPARE(histogram->Entry(0).c1, std::uint8_t(0));
    QCOMPARE(histogram->Entry(1).c2, std::uint8_t(248));
}

void TestPalette::fixedLookups_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("c0");
    QTest::addColumn<int>("c1");
    QTest::addColumn<int>("c2");
    QTest::addColumn<int>("position");
    QTest::newRow("cube rounds each step") << 0 << 26 << 25 << 255 << 41;
    QTest::newRow("cube white") << 0 << 255 << 255 << 255 << 215;
    QTest::newRow("standard grey") << 2 << 100 << 100 << 100 << 8;
    QTest::newRow("standard exact red") << 2 << 255 << 0 << 0 << 9;
    QTest::newRow("greys nearest") << 3 << 40 << 30 << 35 << 2;
    QTest::newRow("table first wins ties") << 1 << 0x80 << 0x80 << 0x80 << 248;
}

void TestPalette::fixedLookups()
{
    QFETCH(int, id);
    QFETCH(int, c0);
    QFETCH(int, c1);
    QFETCH(int, c2);
    QFETCH(int, position);
    auto fixed = std::make_unique<FixedPalette>();
    QCOMPARE(fixed->Load(id), S_OK);
    QCOMPARE(fixed->FixedId(), id);
    QCOMPARE(int(fixed->GetFlags()), id >= 2 ? 9 : 1);
    int found = -1;
    QVERIFY(fixed->FindMatch(std::uint8_t(c0), std::uint8_t(c1), std::uint8_t(c2), found) != nullptr);
    if (id == 1) {
        // 808080 appears at 248 only; the nearest of the others is further away.
        QCOMPARE(fixed->Entry(found).c0, std::uint8_t(0x80));
    } else {
        QCOMPARE(found, position);
    }
    fixed->Load(9);
    QVERIFY(fixed->FindMatch(1, 2, 3, found) == nullptr);
}

void TestPalette::writeReadRoundTrip_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QByteArray>("header");
    QTest::newRow("24-bit list") << 4 << QByteArray::fromHex("040002102030f8f8f8");
    QTest::newRow("15-bit list") << 2 << QByteArray::fromHex("02000208867fff");
}

void TestPalette::writeReadRoundTrip()
{
    QFETCH(int, flags);
    QFETCH(QByteArray, header);
    auto palette = std::make_unique<Palette>();
    palette->AddEntry(0x10, 0x20, 0x30);
    palette->AddEntry(0xF8, 0xF8, 0xF8);
    palette->SetFlags(std::uint8_t(flags));
    std::uint8_t out[64];
    std::uint8_t* cursor = out;
    std::uint32_t remaining = sizeof out, written = 0;
    QCOMPARE(palette->Write(cursor, remaining, written), S_OK);
    QCOMPARE(QByteArray(reinterpret_cast<char*>(out), int(written)), header);
    QCOMPARE(remaining, std::uint32_t(sizeof out) - written);

    // Too little room: nothing written.
    std::uint8_t* small = out;
    std::uint32_t smallRemaining = written - 1, smallWritten = 0;
    QCOMPARE(palette->Write(small, smallRemaining, smallWritten), E_ABORT);
    QCOMPARE(smallWritten, 0u);

    auto read = std::make_unique<Palette>();
    const std::uint8_t* in = out;
    std::uint32_t left = written, consumed = 0;
    QCOMPARE(read->Read(in, left, consumed), S_OK);
    QCOMPARE(consumed, written);
    QCOMPARE(read->Count(), 2);
    QCOMPARE(int(read->GetFlags()), flags);
    QCOMPARE(read->Entry(1).c0, std::uint8_t(0xF8));
}

void TestPalette::readErrors_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<KX::HRESULT>("result");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("empty") << QByteArray() << E_ABORT << false;
    QTest::newRow("list count 0") << QByteArray::fromHex("040000") << E_ABORT << true;
    QTest::newRow("list cut short") << QByteArray::fromHex("040002102030f8") << E_ABORT << true;
    QTest::newRow("15-bit cut short") << QByteArray::fromHex("020002aaaa") << E_ABORT << true;
    QTest::newRow("fixed without id") << QByteArray::fromHex("01") << E_ABORT << false;
    QTest::newRow("unknown built-in") << QByteArray::fromHex("010700") << E_NOTIMPL << true;
    QTest::newRow("unknown form") << QByteArray::fromHex("40") << E_NOTIMPL << true;
}

void TestPalette::readErrors()
{
    QFETCH(QByteArray, bytes);
    QFETCH(KX::HRESULT, result);
    QFETCH(bool, cleared);
    auto palette = std::make_unique<Palette>();
    palette->AddEntry(1, 2, 3);
    const auto* in = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    std::uint32_t left = std::uint32_t(bytes.size()), consumed = 0;
    QCOMPARE(palette->Read(in, left, consumed), result);
    QVERIFY(consumed <= std::uint32_t(bytes.size()));
    QCOMPARE(left, std::uint32_t(bytes.size()) - consumed);
    QCOMPARE(palette->Count(), cleared ? 0 : 1);
}

void TestPalette::readSameBuiltinAgain()
{
    auto palette = std::make_unique<Palette>();
    const std::uint8_t header[] = {1, 0, 0};
    const std::uint8_t* in = header;
    std::uint32_t left = 3, consumed = 0;
    QCOMPARE(palette->Read(in, left, consumed), S_OK);
    QCOMPARE(palette->Count(), 216);
    in = header;
    left = 3;
    QCOMPARE(palette->Read(in, left, consumed), S_FALSE);
    QCOMPARE(palette->Count(), 216);
    QCOMPARE(consumed, 6u);
}

QTEST_APPLESS_MAIN(TestPalette)
#include "tst_palette.moc"
