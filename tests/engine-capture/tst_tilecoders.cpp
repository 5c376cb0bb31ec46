#include "engine/capture/coloursample.h"
#include "engine/capture/displaycontext.h"
#include "engine/capture/exactpalette.h"
#include "engine/capture/framestreamwriter.h"
#include "engine/capture/fullframezipdecoder.h"
#include "engine/capture/jpegdecoder.h"
#include "engine/capture/jpeghuffmanrecoder.h"
#include "engine/capture/pevdecoder.h"
#include "engine/capture/tilebuffer.h"
#include "engine/capture/tilecodingpool.h"
#include "engine/capture/tileencoder.h"
#include "engine/capture/zlibdecoder.h"
#include "engine/net/packetallocator.h"
#include "tests/engine-capture/remotescreen.h"
#include "tests/support/keptframepackets.h"
#include "tests/support/plainjpeg.h"
#include "tests/support/screencorpus.h"

#include <QtTest>

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <numeric>

using namespace KX;

namespace {

QByteArray Inflate(const CoderBuffer& coded)
{
    QByteArray out(1 << 20, '\0');
    uLongf length = uLongf(out.size());
    if (uncompress(reinterpret_cast<Bytef*>(out.data()), &length, coded.GetBuffer(), coded.GetLength()) != Z_OK)
        return QByteArray("inflate failed");
    out.resize(int(length));
    return out;
}

QByteArray Deflate(const QByteArray& plain)
{
    QByteArray out(int(compressBound(uLong(plain.size()))), '\0');
    uLongf length = uLongf(out.size());
    compress(reinterpret_cast<Bytef*>(out.data()), &length, reinterpret_cast<const Bytef*>(plain.constData()),
             uLong(plain.size()));
    out.resize(int(length));
    return out;
}

void FillTile(TileBuffer& tile, int bitsPerPixel, int width, int height, const QByteArray& pixels)
{
    tile.Reserve(std::uint32_t(pixels.size()));
    tile.Reset();
    tile.Append(pixels.constData(), std::uint32_t(pixels.size()));
    tile.SetFormat(bitsPerPixel, width, height);
}

QByteArray Bytes(const CoderBuffer& buffer)
{
    return QByteArray(reinterpret_cast<const char*>(buffer.GetBuffer()), int(buffer.GetLength()));
}

CaptureConfig::Coding PevCoding(int palette, int bits, int channelBits, int levels)
{
    return CaptureConfig::Coding{true, CaptureConfig::kQualityHigh, palette, bits, channelBits, levels};
}

} // namespace

class TestTileCoders : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void pevOneColour();
    void pevBuiltinGreys();
    void pevShortCodes();
    void pevDecode_data();
    void pevDecode();
    void pevNibblesStartEachTileOnAByte();
    void pevReducesToPalette();
    void zlibFailureThenRecovery();
    void jpegArguments();
    void jpegPixelOrder();
    void jpegFailureThenRecovery();
    void jpegRefusesOtherSize();
    void jpegGivesUpPastALimit();
    void jpegTileAloneAfterOthers();
    void exactPaletteFullToTheLastColour_data();
    void exactPaletteFullToTheLastColour();
    void exactPaletteKeeps15Bits_data();
    void exactPaletteKeeps15Bits();
    void exactPaletteListsMostUsedFirst_data();
    void exactPaletteListsMostUsedFirst();
    void oneColourTileHasNoCodes_data();
    void oneColourTileHasNoCodes();
    void budgetsAndQualities();
    void corpusRoundTrip_data();
    void corpusRoundTrip();
    void coderChoice();
    void manyColoursGoAsTheSmaller_data();
    void manyColoursGoAsTheSmaller();
    void choiceKeepsTextExactAndSmaller_data();
    void choiceKeepsTextExactAndSmaller();
    void highestQualityPicturesGoAsTheSmaller_data();
    void highestQualityPicturesGoAsTheSmaller();
    void fiveBitsKeepManyColours();
    void fiveBitColoursOfAnyWidth_data();
    void fiveBitColoursOfAnyWidth();
    void defaultPreferencesShare_data();
    void defaultPreferencesShare();
    void jpegTilesAreCompactAndDecodeAlike_data();
    void jpegTilesAreCompactAndDecodeAlike();
    void jpegDecoderSurvivesBadTiles();
    void poolCodesLikeOneThread_data();
    void poolCodesLikeOneThread();
    void colourSampleFindsPhotographs_data();
    void colourSampleFindsPhotographs();

private:
    // The coder choice for m_tile: its bytes, none when the choice failed.
    QByteArray ChooseTile(std::uint32_t budget, const CaptureConfig& config, std::int32_t& coder);
    // Whether a palette tile decodes to m_tile's own pixels.
    bool PaletteGivesTileBack(const QByteArray& bytes, int bitsPerPixel);
    // A screen of the corpus as a frame of that depth, the encoder readied for it; the screen's
    // image, null when it is missing.
    QImage LoadCorpusFrame(const QString& name, int bitsPerPixel, DisplayContext& frame);

    std::unique_ptr<TileEncoder> m_encoder;
    std::unique_ptr<PevDecoder> m_pevDecoder;
    TileBuffer m_tile;
    CoderBuffer m_output;
};

void TestTileCoders::init()
{
    m_encoder = std::make_unique<TileEncoder>();
    m_pevDecoder = std::make_unique<PevDecoder>();
}

void TestTileCoders::pevOneColour()
{
    const QByteArray pixel = QByteArray::fromHex("102030");
    FillTile(m_tile, 24, 4, 2, pixel.repeated(8));
    QCOMPARE(m_encoder->EncodePev(m_tile, PevCoding(-1, 24, 8, 0)), S_OK);
    QCOMPARE(Inflate(m_encoder->Pev()), QByteArray::fromHex("040001102030") + QByteArray(8, '\0'));

    QCOMPARE(m_pevDecoder->UnpackTile(m_encoder->Pev().GetBuffer(), m_encoder->Pev().GetLength(), 24, 4, 2, 12,
                                      m_output),
             S_OK);
    QCOMPARE(Bytes(m_output), pixel.repeated(8));
}

void TestTileCoders::pevBuiltinGreys()
{
    QByteArray pixels;
    for (int p = 1; p <= 5; ++p)
        pixels += QByteArray(3, char(17 * p));
    FillTile(m_tile, 24, 5, 1, pixels);
    QCOMPARE(m_encoder->EncodePev(m_tile, PevCoding(3, 24, 8, 0)), S_OK);
    QCOMPARE(Inflate(m_encoder->Pev()), QByteArray::fromHex("090300123450"));
    QCOMPARE(m_pevDecoder->UnpackTile(m_encoder->Pev().GetBuffer(), m_encoder->Pev().GetLength(), 24, 5, 1, 15,
                                      m_output),
             S_OK);
    QCOMPARE(Bytes(m_output), pixels);
}

void TestTileCoders::pevShortCodes()
{
    auto histogram = std::make_unique<Histogram>();
    histogram->AddEntry(1, 1, 1);
    histogram->AddEntry(2, 2, 2);
    histogram->SetFlags(Palette::kList24);
    std::uint8_t out[2] = {};
    histogram->Entry(0).index = 200;
    QCOMPARE(m_encoder->Pev().WriteIndex(out, 0, *histogram), 2);
    QCOMPARE(QByteArray(reinterpret_cast<char*>(out), 2), QByteArray::fromHex("c801"));
    histogram->Entry(1).index = 127;
    QCOMPARE(m_encoder->Pev().WriteIndex(out, 1, *histogram), 1);
    QCOMPARE(out[0], std::uint8_t(0x7F));
    // A position outside the histogram sends the first colour and is noted.
    QCOMPARE(m_encoder->Pev().WriteIndex(out, 9, *histogram), 1);
    QCOMPARE(out[0], std::uint8_t(0));
    QCOMPARE(histogram->LastError(), E_ABORT);
}

void TestTileCoders::pevDecode_data()
{
    QTest::addColumn<QByteArray>("inflated");
    QTest::addColumn<int>("bitsPerPixel");
    QTest::addColumn<int>("width");
    QTest::addColumn<KX::HRESULT>("result");
    QTest::addColumn<QByteArray>("pixels");
    // 16-bit pixels are little-endian words: (248, 0, 0) is 0x7C00.
    QTest::newRow("16-bit red") << QByteArray::fromHex("04000 1f80000 00").replace(' ', "") << 16 << 1 << S_OK
                                << QByteArray::fromHex("007c");
    QTest::newRow("32-bit opaque") << QByteArray::fromHex("04000110203000") << 32 << 1 << S_OK
                                   << QByteArray::fromHex("102030ff");
    QTest::newRow("code past the palette") << QByteArray::fromHex("04000110203005") << 24 << 1 << S_OK
                                           << QByteArray::fromHex("102030");
    QTest::newRow("codes cut short") << QByteArray::fromHex("04000110203000") << 24 << 2 << E_ABORT << QByteArray();
    QTest::newRow("header only") << QByteArray::fromHex("040001102030") << 24 << 1 << E_FAIL << QByteArray();
    QTest::newRow("bad header") << QByteArray::fromHex("40ffff") << 24 << 1 << E_FAIL << QByteArray();
    QTest::newRow("no index form") << QByteArray::fromHex("4400011020307777") << 24 << 2 << S_OK
                                   << QByteArray::fromHex("102030102030");
}

void TestTileCoders::pevDecode()
{
    QFETCH(QByteArray, inflated);
    QFETCH(int, bitsPerPixel);
    QFETCH(int, width);
    QFETCH(KX::HRESULT, result);
    QFETCH(QByteArray, pixels);
    const QByteArray data = Deflate(inflated);
    QCOMPARE(m_pevDecoder->UnpackTile(reinterpret_cast<const std::uint8_t*>(data.constData()),
                                      std::uint32_t(data.size()), bitsPerPixel, width, 1, width * bitsPerPixel / 8,
                                      m_output),
             result);
    if (result == S_OK)
        QCOMPARE(Bytes(m_output), pixels);
}

void TestTileCoders::pevNibblesStartEachTileOnAByte()
{
    const QByteArray first = Deflate(QByteArray::fromHex("0903001230"));
    const QByteArray second = Deflate(QByteArray::fromHex("09030045"));
    QCOMPARE(m_pevDecoder->UnpackTile(reinterpret_cast<const std::uint8_t*>(first.constData()),
                                      std::uint32_t(first.size()), 24, 3, 1, 9, m_output),
             S_OK);
    QCOMPARE(Bytes(m_output), QByteArray::fromHex("111111222222333333"));
    // The greys are already loaded: the header costs nothing and the codes start on a fresh byte.
    QCOMPARE(m_pevDecoder->UnpackTile(reinterpret_cast<const std::uint8_t*>(second.constData()),
                                      std::uint32_t(second.size()), 24, 2, 1, 6, m_output),
             S_OK);
    QCOMPARE(Bytes(m_output), QByteArray::fromHex("444444555555"));
}

void TestTileCoders::pevReducesToPalette()
{
    // 300 colours spread over the cube: levels 0 must climb until 255 colours or fewer remain.
    QByteArray pixels;
    for (int i = 0; i < 300; ++i)
        pixels += QByteArray::fromRawData("", 0) + char((i * 37) & 0xFF) + char((i * 91) & 0xFF) + char(i & 0xFF);
    FillTile(m_tile, 24, 30, 10, pixels);
    QCOMPARE(m_encoder->EncodePev(m_tile, PevCoding(-1, 24, 8, 0)), S_OK);
    const QByteArray inflated = Inflate(m_encoder->Pev());
    QCOMPARE(inflated.at(0), char(4));
    const int count = (std::uint8_t(inflated.at(1)) << 8) | std::uint8_t(inflated.at(2));
    QVERIFY2(count <= 255 && count > 1, qPrintable(QString::number(count)));
    QCOMPARE(m_pevDecoder->UnpackTile(m_encoder->Pev().GetBuffer(), m_encoder->Pev().GetLength(), 24, 30, 10, 90,
                                      m_output),
             S_OK);
    int worst = 0;
    for (int i = 0; i < pixels.size(); ++i)
        worst = qMax(worst, qAbs(int(std::uint8_t(pixels[i])) - int(m_output.GetBuffer()[i])));
    QVERIFY(worst <= 127);
    QVERIFY(worst > 0);
}

void TestTileCoders::zlibFailureThenRecovery()
{
    ZlibEncoder encoder;
    ZlibDecoder decoder;
    QVERIFY(encoder.IsInitialised() && decoder.IsInitialised());
    QByteArray plain;
    for (int i = 0; i < 3000; ++i)
        plain += char((i * i) >> 3);
    const auto* source = reinterpret_cast<const std::uint8_t*>(plain.constData());
    std::uint8_t out[8192];
    std::uint32_t length = 16;
    QCOMPARE(encoder.Encode(source, std::uint32_t(plain.size()), out, length), E_ABORT);
    length = sizeof out;
    QCOMPARE(encoder.Encode(source, std::uint32_t(plain.size()), out, length), S_OK);
    const std::uint32_t coded = length;

    std::uint8_t back[3000];
    length = 2999;
    QCOMPARE(decoder.Decode(out, coded, back, length), E_ABORT);
    length = 3000;
    QCOMPARE(decoder.Decode(out, coded, back, length), S_OK);
    QCOMPARE(length, 3000u);
    QCOMPARE(QByteArray(reinterpret_cast<char*>(back), 3000), plain);
    QCOMPARE(decoder.Decode(nullptr, coded, back, length), E_INVALIDARG);
    QCOMPARE(encoder.EncodeBuffer(source, 10), E_INVALIDARG); // no buffer reserved
    QCOMPARE(BaseCoder().Encode(source, 1, out, length), S_OK);
    QCOMPARE(length, 0u);
}

void TestTileCoders::jpegArguments()
{
    JpegEncoder& jpeg = m_encoder->Jpeg();
    std::uint32_t length = jpeg.GetCapacity();
    QCOMPARE(jpeg.CompressPixels(nullptr, 24, 8, 8, 24, jpeg.GetBuffer(), length, 75), E_INVALIDARG);
    const QByteArray pixels(64, '\x40');
    const auto* p = reinterpret_cast<const std::uint8_t*>(pixels.constData());
    QCOMPARE(jpeg.CompressPixels(p, 8, 8, 8, 8, jpeg.GetBuffer(), length, 75), E_NOTIMPL);
    QCOMPARE(jpeg.CompressTile(nullptr, 75), E_INVALIDARG);
}

void TestTileCoders::jpegPixelOrder()
{
    JpegDecoder decoder;
    // 16 bits: 00 7C is pure red, read little-endian.
    FillTile(m_tile, 16, 8, 8, QByteArray::fromHex("007c").repeated(64));
    QCOMPARE(m_encoder->Jpeg().CompressTile(&m_tile, 100), S_OK);
    QCOMPARE(decoder.DecompressTile(m_encoder->Jpeg().GetBuffer(), m_encoder->Jpeg().GetLength(), 24, 8, 8, 24,
                                    m_output),
             S_OK);
    QVERIFY(m_output.GetBuffer()[0] < 8 && m_output.GetBuffer()[1] < 8 && m_output.GetBuffer()[2] > 240);

    // 24 bits: blue, green, red in memory, and written back in that order.
    FillTile(m_tile, 24, 8, 8, QByteArray::fromHex("102030").repeated(64));
    QCOMPARE(m_encoder->Jpeg().CompressTile(&m_tile, 100), S_OK);
    QCOMPARE(decoder.DecompressTile(m_encoder->Jpeg().GetBuffer(), m_encoder->Jpeg().GetLength(), 24, 8, 8, 24,
                                    m_output),
             S_OK);
    QCOMPARE(m_output.GetLength(), 192u);
    const std::uint8_t b = m_output.GetBuffer()[0], g = m_output.GetBuffer()[1], r = m_output.GetBuffer()[2];
    QVERIFY(qAbs(b - 0x10) <= 2 && qAbs(r - 0x30) <= 2);

    QCOMPARE(decoder.DecompressTile(m_encoder->Jpeg().GetBuffer(), m_encoder->Jpeg().GetLength(), 16, 8, 8, 16,
                                    m_output),
             S_OK);
    const unsigned word = unsigned(r >> 3) << 10 | unsigned(g >> 3) << 5 | unsigned(b >> 3);
    QCOMPARE(m_output.GetBuffer()[0], std::uint8_t(word));
    QCOMPARE(m_output.GetBuffer()[1], std::uint8_t(word >> 8));
}

void TestTileCoders::jpegFailureThenRecovery()
{
    QByteArray noise;
    for (int i = 0; i < 64 * 48 * 3; ++i)
        noise += char((i * 7919) ^ (i >> 3));
    FillTile(m_tile, 24, 64, 48, noise);
    JpegEncoder jpeg;
    jpeg.Reserve(600);
    QCOMPARE(jpeg.CompressTile(&m_tile, 100), E_ABORT);
    QCOMPARE(jpeg.LastError(), E_ABORT);
    FillTile(m_tile, 24, 8, 8, QByteArray::fromHex("102030").repeated(64));
    QCOMPARE(jpeg.CompressTile(&m_tile, 75), S_OK);

    JpegDecoder decoder;
    QByteArray coded = Bytes(jpeg);
    QCOMPARE(decoder.DecompressTile(reinterpret_cast<const std::uint8_t*>(coded.constData()),
                                    std::uint32_t(coded.size() / 2), 24, 8, 8, 24, m_output),
             E_ABORT);
    QByteArray damaged = coded;
    for (int i = 20; i < damaged.size(); i += 3)
        damaged[i] = char(0xFF);
    QVERIFY(Failed(decoder.DecompressTile(reinterpret_cast<const std::uint8_t*>(damaged.constData()),
                                          std::uint32_t(damaged.size()), 24, 8, 8, 24, m_output)));
    QCOMPARE(decoder.DecompressTile(reinterpret_cast<const std::uint8_t*>(coded.constData()),
                                    std::uint32_t(coded.size()), 24, 8, 8, 24, m_output),
             S_OK);
}

void TestTileCoders::jpegRefusesOtherSize()
{
    FillTile(m_tile, 24, 8, 8, QByteArray::fromHex("102030").repeated(64));
    QCOMPARE(m_encoder->Jpeg().CompressTile(&m_tile, 75), S_OK);
    JpegDecoder decoder;
    QCOMPARE(decoder.DecompressTile(m_encoder->Jpeg().GetBuffer(), m_encoder->Jpeg().GetLength(), 24, 16, 8, 48,
                                    m_output),
             E_FAIL);
    QCOMPARE(decoder.DecompressTile(m_encoder->Jpeg().GetBuffer(), m_encoder->Jpeg().GetLength(), 8, 8, 8, 8,
                                    m_output),
             E_NOTIMPL);
}

// The coder choice asks for a JPEG only if it comes out below the lossless tile: one that
// cannot is given up, and the encoder codes the next tile as before.
void TestTileCoders::jpegGivesUpPastALimit()
{
    const QImage image = Test::LoadScreenCorpus(QStringLiteral("photo"));
    QVERIFY(!image.isNull());
    DisplayContext frame;
    Test::LoadFrame(frame, Test::ScreenPixels(image, 24), 24, image.width(), image.height());
    m_encoder->PrepareFrame(frame.LargestTileBytes());
    QVERIFY(Test::LoadTile(frame, 10, 10, m_tile));
    JpegEncoder& jpeg = m_encoder->Jpeg();
    QCOMPARE(jpeg.CompressTile(&m_tile, 75), S_OK);
    const QByteArray whole = Bytes(jpeg);
    QCOMPARE(jpeg.CompressTile(&m_tile, 75, std::uint32_t(whole.size())), S_OK);
    QCOMPARE(Bytes(jpeg), whole);
    for (const std::uint32_t limit : {std::uint32_t(whole.size() - 1), std::uint32_t(whole.size() / 4), 0u})
        QCOMPARE(jpeg.CompressTile(&m_tile, 75, limit), E_ABORT);
    QCOMPARE(jpeg.CompressTile(&m_tile, 75), S_OK);
    QCOMPARE(Bytes(jpeg), whole);
}

// One compressor codes every tile and keeps its settings from one to the next: a tile coded
// after tiles of other qualities and depths, and after one given up, comes out byte for byte as
// from an encoder that never coded anything else.
void TestTileCoders::jpegTileAloneAfterOthers()
{
    const QImage image = Test::LoadScreenCorpus(QStringLiteral("photo"));
    QVERIFY(!image.isNull());
    DisplayContext frames[2];
    TileBuffer tiles[2];
    const int depths[2] = {24, 16};
    for (int i = 0; i < 2; ++i) {
        Test::LoadFrame(frames[i], Test::ScreenPixels(image, depths[i]), depths[i], image.width(), image.height());
        QVERIFY(Test::LoadTile(frames[i], 7, 9, tiles[i]));
    }
    m_encoder->PrepareFrame(frames[0].LargestTileBytes());
    const struct
    {
        int tile;
        int quality;
        std::uint32_t limit; // 0: the encoder's whole room
    } steps[] = {{0, 100, 0}, {1, 75, 0}, {0, 75, 0}, {0, 100, 40}, {0, 100, 0}, {1, 50, 0}, {1, 75, 0}, {0, 25, 0}};
    for (const auto& step : steps) {
        JpegEncoder& jpeg = m_encoder->Jpeg();
        TileBuffer& tile = tiles[step.tile];
        if (step.limit) {
            QCOMPARE(jpeg.CompressTile(&tile, step.quality, step.limit), E_ABORT);
            continue;
        }
        QCOMPARE(jpeg.CompressTile(&tile, step.quality), S_OK);
        const auto fresh = std::make_unique<TileEncoder>();
        fresh->PrepareFrame(frames[0].LargestTileBytes());
        QCOMPARE(fresh->Jpeg().CompressTile(&tile, step.quality), S_OK);
        QVERIFY2(Bytes(jpeg) == Bytes(fresh->Jpeg()),
                 qPrintable(QStringLiteral("%1 bits at quality %2").arg(depths[step.tile]).arg(step.quality)));
    }
}

void TestTileCoders::oneColourTileHasNoCodes_data()
{
    QTest::addColumn<int>("bitsPerPixel");
    QTest::addColumn<QByteArray>("pixel");
    QTest::addColumn<QByteArray>("inflated");
    // The list's colour, then the one byte that stands for every code.
    QTest::newRow("15 bits") << 16 << QByteArray::fromHex("de7b") << QByteArray::fromHex("4200017bde00");
    QTest::newRow("24 bits") << 24 << QByteArray::fromHex("102030") << QByteArray::fromHex("44000110203000");
}

// A tile of one colour, as most of a screen's background is, goes as its colour alone, and the
// viewer's decoder fills the whole tile with it.
void TestTileCoders::oneColourTileHasNoCodes()
{
    QFETCH(int, bitsPerPixel);
    QFETCH(QByteArray, pixel);
    QFETCH(QByteArray, inflated);
    constexpr int kWidth = 60, kHeight = 34;
    FillTile(m_tile, bitsPerPixel, kWidth, kHeight, pixel.repeated(kWidth * kHeight));
    m_encoder->PrepareFrame(m_tile.GetLength());
    CaptureConfig config;
    std::int32_t coder = 0;
    const std::uint8_t* bytes = nullptr;
    std::uint32_t length = 0;
    QCOMPARE(m_encoder->EncodeTile(m_tile, TileEncoder::SizeBudget(m_tile.GetLength()), config, coder, bytes, length),
             S_OK);
    QCOMPARE(coder, std::int32_t(TileEncoder::kPev));
    QCOMPARE(Inflate(m_encoder->Pev()), inflated);
    QCOMPARE(m_pevDecoder->UnpackTile(bytes, length, bitsPerPixel, kWidth, kHeight, m_tile.GetStride(), m_output), S_OK);
    QCOMPARE(Bytes(m_output), pixel.repeated(kWidth * kHeight));
}

void TestTileCoders::budgetsAndQualities()
{
    QCOMPARE(TileEncoder::SizeBudget(4096), 3584u);
    QCOMPARE(TileEncoder::SizeBudget(12288), 3996u);
    QCOMPARE(TileEncoder::StartQuality(8), 100);
    QCOMPARE(TileEncoder::StartQuality(4), 75);
    QCOMPARE(TileEncoder::StartQuality(2), 50);
    QCOMPARE(TileEncoder::StartQuality(1), 25);
}

void TestTileCoders::exactPaletteFullToTheLastColour_data()
{
    QTest::addColumn<int>("colours");
    QTest::addColumn<bool>("lastInLastPixel"); // else every colour comes in within the first rows
    QTest::newRow("255 up front") << 255 << false;
    QTest::newRow("256 up front") << 256 << false;
    QTest::newRow("255, the last at the end") << 255 << true;
    QTest::newRow("256, the last at the end") << 256 << true;
    QTest::newRow("200 up front") << 200 << false;
}

// A 24-bit tile whose colours come in fast is counted ahead of its codes: a tile of 255 colours
// still goes as its palette, with every pixel's code, and one of 256 never does, wherever the
// last colour sits.
void TestTileCoders::exactPaletteFullToTheLastColour()
{
    QFETCH(int, colours);
    QFETCH(bool, lastInLastPixel);
    constexpr int kWidth = 60, kHeight = 33;
    const auto colour = [](int i) {
        const char bytes[3] = {char(i), char(255 - i), char(i * 7)}; // distinct by their first byte
        return QByteArray(bytes, 3);
    };
    QByteArray pixels;
    const int upFront = lastInLastPixel ? colours - 1 : colours;
    for (int i = 0; i < kWidth * kHeight; ++i)
        pixels += colour(i < upFront ? i : 0);
    if (lastInLastPixel)
        pixels.replace(pixels.size() - 3, 3, colour(colours - 1));
    FillTile(m_tile, 24, kWidth, kHeight, pixels);

    ExactPalette palette;
    std::vector<std::uint8_t> out(2 * std::size_t(pixels.size()));
    std::uint32_t headerBytes = 0, rowBytes = 0;
    const std::uint32_t written = palette.Write(m_tile, out.data(), std::uint32_t(out.size()), headerBytes, rowBytes);
    if (colours > ExactPalette::kMaxColours) {
        QCOMPARE(written, 0u);
        return;
    }
    QCOMPARE(palette.Count(), colours);
    QCOMPARE(int(out[1]) << 8 | out[2], colours);
    QCOMPARE(headerBytes, std::uint32_t(3 + 3 * colours));
    QCOMPARE(written, headerBytes + std::uint32_t(kWidth * kHeight));
    for (int i = 0; i < kWidth * kHeight; ++i) {
        const int code = out[headerBytes + std::size_t(i)];
        QVERIFY(code < colours);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(out.data()) + 3 + 3 * code, 3), pixels.mid(3 * i, 3));
    }
}

void TestTileCoders::exactPaletteKeeps15Bits_data()
{
    QTest::addColumn<int>("topBitAt"); // the pixel whose top bit is set; -1: none
    QTest::newRow("none") << -1;
    QTest::newRow("first") << 0;
    QTest::newRow("second of a pair") << 3;
    QTest::newRow("last of an odd row") << 4;
    QTest::newRow("last") << 14;
}

// A 16-bit pixel with its top bit set has no place in a palette of 15-bit colours, wherever it
// sits in its row.
void TestTileCoders::exactPaletteKeeps15Bits()
{
    QFETCH(int, topBitAt);
    constexpr int kWidth = 5, kHeight = 3;
    QByteArray pixels;
    for (int i = 0; i < kWidth * kHeight; ++i) {
        const int word = (i % 2 ? 0x7C00 : 0x001F) | (i == topBitAt ? 0x8000 : 0);
        pixels += char(word & 0xFF);
        pixels += char(word >> 8);
    }
    FillTile(m_tile, 16, kWidth, kHeight, pixels);
    ExactPalette palette;
    std::vector<std::uint8_t> out(256);
    std::uint32_t headerBytes = 0, rowBytes = 0;
    const std::uint32_t written = palette.Write(m_tile, out.data(), std::uint32_t(out.size()), headerBytes, rowBytes);
    if (topBitAt >= 0) {
        QCOMPARE(written, 0u);
        return;
    }
    QCOMPARE(palette.Count(), 2);
    // The list, high byte first, then two codes a byte.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(out.data()) + 1, 6), QByteArray::fromHex("0002001f7c00"));
    QCOMPARE(written, 3u + 4u + std::uint32_t(kWidth * kHeight + 1) / 2);
    QCOMPARE(int(out[7]), 0x01);
}

void TestTileCoders::exactPaletteListsMostUsedFirst_data()
{
    QTest::addColumn<int>("bitsPerPixel");
    QTest::addColumn<int>("colours");
    QTest::newRow("24 bits, 40 colours") << 24 << 40;
    QTest::newRow("15 bits, 60 colours") << 16 << 60;
    QTest::newRow("24 bits, 150 colours") << 24 << 150;
    // Few colours keep the order in which they came.
    QTest::newRow("24 bits, 12 colours") << 24 << 12;
}

// A tile of many colours lists the colour of most pixels first and so on, colours of as many
// pixels in the order they came, and each pixel's code names its own colour.
void TestTileCoders::exactPaletteListsMostUsedFirst()
{
    QFETCH(int, bitsPerPixel);
    QFETCH(int, colours);
    constexpr int kWidth = 60, kHeight = 34, kSorted = 33;
    const int colourBytes = bitsPerPixel == 16 ? 2 : 3;
    const auto colour = [&](int i) {
        // Distinct 15-bit words, or three distinct bytes.
        const int word = 0x0123 * i;
        const char bytes[3] = {char(bitsPerPixel == 16 ? word & 0xFF : i), char(bitsPerPixel == 16 ? word >> 8 : 200 - i),
                               char(i * 3)};
        return QByteArray(bytes, colourBytes);
    };
    // Colours in runs of 1 to 13 pixels, many alike, the rest of the tile in the last one.
    std::vector<int> uses(std::size_t(colours), 0);
    QByteArray pixels;
    for (int i = 0; i < colours - 1; ++i) {
        uses[std::size_t(i)] = 1 + i * 7 % 13;
        pixels += colour(i).repeated(uses[std::size_t(i)]);
    }
    uses.back() = kWidth * kHeight - int(pixels.size()) / colourBytes;
    while (pixels.size() < kWidth * kHeight * colourBytes)
        pixels += colour(colours - 1);
    FillTile(m_tile, bitsPerPixel, kWidth, kHeight, pixels);
    std::vector<int> expected(static_cast<std::size_t>(colours));
    std::iota(expected.begin(), expected.end(), 0);
    if (colours >= kSorted)
        std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) { return uses[std::size_t(a)] > uses[std::size_t(b)]; });

    ExactPalette palette;
    std::vector<std::uint8_t> out(2 * std::size_t(pixels.size()));
    std::uint32_t headerBytes = 0, rowBytes = 0;
    const std::uint32_t written = palette.Write(m_tile, out.data(), std::uint32_t(out.size()), headerBytes, rowBytes);
    QCOMPARE(palette.Count(), colours);
    QCOMPARE(headerBytes, std::uint32_t(3 + colourBytes * colours));
    QCOMPARE(written, headerBytes + std::uint32_t(kWidth * kHeight));
    QCOMPARE(palette.MostUsedPixels(), uses.back());
    const auto listed = [&](int code) {
        QByteArray c(reinterpret_cast<const char*>(out.data()) + 3 + colourBytes * code, colourBytes);
        if (bitsPerPixel == 16) {
            const char high = c[0]; // the list's words are high byte first
            c[0] = c[1];
            c[1] = high;
        }
        return c;
    };
    for (int code = 0; code < colours; ++code)
        QCOMPARE(listed(code), colour(expected[std::size_t(code)]));
    for (int i = 0; i < kWidth * kHeight; ++i)
        QCOMPARE(listed(out[headerBytes + std::size_t(i)]), pixels.mid(colourBytes * i, colourBytes));
}

void TestTileCoders::corpusRoundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("bitsPerPixel");
    for (const QString& name : Test::ScreenCorpusNames()) {
        QTest::newRow(qPrintable(name + QStringLiteral(" 24"))) << name << 24;
        QTest::newRow(qPrintable(name + QStringLiteral(" 16"))) << name << 16;
    }
}

// Every coder over every tile of a screen: zlib and PEV (exact palette) give the pixels back,
// JPEG stays within a PSNR bound.
void TestTileCoders::corpusRoundTrip()
{
    QFETCH(QString, name);
    QFETCH(int, bitsPerPixel);
    const QImage image = Test::LoadScreenCorpus(name);
    QVERIFY2(!image.isNull(), "corpus image missing");
    DisplayContext frame;
    Test::LoadFrame(frame, Test::ScreenPixels(image, bitsPerPixel), bitsPerPixel, image.width(), image.height());
    m_encoder->PrepareFrame(frame.LargestTileBytes());
    ZlibDecoder zlib;
    JpegDecoder jpeg;
    auto histogram = std::make_unique<Histogram>();
    double squaredError = 0;
    std::uint64_t bytes = 0;
    std::vector<std::uint8_t> original(frame.LargestTileBytes());
    for (std::uint32_t row = 0; row < frame.TilesDown(); ++row) {
        for (std::uint32_t column = 0; column < frame.TilesAcross(); ++column) {
            QVERIFY(Test::LoadTile(frame, column, row, m_tile));
            const std::uint32_t size = m_tile.GetLength();
            const int stride = m_tile.GetStride();

            QCOMPARE(m_encoder->Zlib().EncodeTile(m_tile, TileDeflater::Effort::kFast), S_OK);
            zlib.Reserve(size);
            QCOMPARE(zlib.DecodeFrom(&m_encoder->Zlib()), S_OK);
            QCOMPARE(zlib.GetLength(), size);
            QVERIFY(std::memcmp(zlib.GetBuffer(), m_tile.GetBuffer(), size) == 0);

            histogram->Clear();
            histogram->Reserve(2 * size);
            if (bitsPerPixel == 24)
                histogram->IndexPixels24(m_tile.GetBuffer(), m_tile.GetWidth(), m_tile.GetHeight(), stride, 0xFF);
            else
                histogram->IndexPixels16(m_tile.GetBuffer(), m_tile.GetWidth(), m_tile.GetHeight(), stride, 0xF8);
            QCOMPARE(m_encoder->Pev().PackTile(&m_tile, 0, 24, *histogram), S_OK);
            QCOMPARE(m_pevDecoder->UnpackTile(m_encoder->Pev().GetBuffer(), m_encoder->Pev().GetLength(),
                                              bitsPerPixel, m_tile.GetWidth(), m_tile.GetHeight(), stride, m_output),
                     S_OK);
            QVERIFY(std::memcmp(m_output.GetBuffer(), m_tile.GetBuffer(), size) == 0);

            if (bitsPerPixel != 24)
                continue;
            QCOMPARE(m_encoder->Jpeg().CompressTile(&m_tile, 75), S_OK);
            QCOMPARE(jpeg.DecompressTile(m_encoder->Jpeg().GetBuffer(), m_encoder->Jpeg().GetLength(), 24,
                                         m_tile.GetWidth(), m_tile.GetHeight(), stride, m_output),
                     S_OK);
            for (std::uint32_t i = 0; i < size; ++i) {
                const double d = double(m_output.GetBuffer()[i]) - m_tile.GetBuffer()[i];
                squaredError += d * d;
            }
            bytes += size;
        }
    }
    if (bitsPerPixel == 24) {
        const double psnr = 10 * std::log10(255.0 * 255.0 / (squaredError / double(bytes)));
        QVERIFY2(psnr > 30.0, qPrintable(QStringLiteral("PSNR %1 dB").arg(psnr)));
    }
}

void TestTileCoders::coderChoice()
{
    const QImage image = Test::LoadScreenCorpus(QStringLiteral("photo"));
    const QImage code = Test::LoadScreenCorpus(QStringLiteral("code"));
    QVERIFY(!image.isNull() && !code.isNull());
    CaptureConfig config;
    DisplayContext frame;
    std::int32_t coder = 0;
    const std::uint8_t* bytes = nullptr;
    std::uint32_t length = 0;

    // Text of few colours goes as its exact palette.
    Test::LoadFrame(frame, Test::ScreenPixels(code, 16), 16, code.width(), code.height());
    const std::uint32_t budget = TileEncoder::SizeBudget(frame.LargestTileBytes());
    m_encoder->PrepareFrame(frame.LargestTileBytes());
    QVERIFY(Test::LoadTile(frame, 2, 3, m_tile));
    QCOMPARE(m_encoder->EncodeTile(m_tile, budget, config, coder, bytes, length), S_OK);
    QCOMPARE(coder, std::int32_t(TileEncoder::kPev));
    QVERIFY(length <= budget && bytes != nullptr);

    // A photograph's tile of many colours at 24 bits: the JPEG is the smaller.
    Test::LoadFrame(frame, Test::ScreenPixels(image, 24), 24, image.width(), image.height());
    QVERIFY(Test::LoadTile(frame, 10, 10, m_tile));
    QCOMPARE(m_encoder->EncodeTile(m_tile, TileEncoder::SizeBudget(frame.LargestTileBytes()), config, coder, bytes,
                                   length),
             S_OK);
    QCOMPARE(coder, std::int32_t(TileEncoder::kJpeg));
    QVERIFY(length < TileEncoder::SizeBudget(frame.LargestTileBytes()));

    // With PEV at 24 bits text goes to PEV.
    config.SetUsePev(true);
    config.SetQuality(8);
    Test::LoadFrame(frame, Test::ScreenPixels(code, 24), 24, code.width(), code.height());
    QVERIFY(Test::LoadTile(frame, 2, 3, m_tile));
    QCOMPARE(m_encoder->EncodeTile(m_tile, TileEncoder::SizeBudget(frame.LargestTileBytes()), config, coder, bytes,
                                   length),
             S_OK);
    QCOMPARE(coder, std::int32_t(TileEncoder::kPev));
    QCOMPARE(m_pevDecoder->UnpackTile(bytes, length, 24, m_tile.GetWidth(), m_tile.GetHeight(), m_tile.GetStride(),
                                      m_output),
             S_OK);

    // A budget nothing meets: the tile is not sent.
    QCOMPARE(m_encoder->EncodeTile(m_tile, 8, config, coder, bytes, length), E_OUTOFMEMORY);
    QCOMPARE(coder, 0);
}

void TestTileCoders::manyColoursGoAsTheSmaller_data()
{
    QTest::addColumn<bool>("noise");
    QTest::addColumn<int>("expected"); // 0: either, the smaller
    QTest::newRow("scattered") << true << int(TileEncoder::kPev);
    QTest::newRow("diagonal bands") << false << 0;
}

// A 24-bit tile of 200 colours, none of them on many pixels, fits a palette: at the highest
// quality it goes as the smaller of the JPEG and its exact palette, which it is when the
// colours are scattered, where the JPEG is far larger.
void TestTileCoders::manyColoursGoAsTheSmaller()
{
    QFETCH(bool, noise);
    QFETCH(int, expected);
    constexpr int kWidth = 64, kHeight = 32, kColours = 200;
    QByteArray pixels;
    std::uint32_t state = 12345;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            state = state * 1103515245u + 12345u;
            const int i = noise ? int(state >> 16) % kColours : (3 * x + 2 * y) % kColours;
            const char bytes[3] = {char(i), char(255 - i), char(i / 2 + 40)};
            pixels.append(bytes, 3);
        }
    }
    FillTile(m_tile, 24, kWidth, kHeight, pixels);
    CaptureConfig config;
    config.SetQuality(CaptureConfig::kQualityHigh);
    const std::uint32_t budget = TileEncoder::SizeBudget(std::uint32_t(pixels.size()));
    m_encoder->PrepareFrame(std::uint32_t(pixels.size()));
    std::int32_t coder = 0;
    const QByteArray chosen = ChooseTile(budget, config, coder);
    QVERIFY(!chosen.isEmpty());
    const std::uint32_t length = std::uint32_t(chosen.size());
    if (expected)
        QCOMPARE(coder, expected);
    std::int32_t losslessCoder = 0;
    std::uint32_t lossless = 0;
    QCOMPARE(m_encoder->EncodeLossless(m_tile, budget, losslessCoder, lossless), S_OK);
    QCOMPARE(losslessCoder, std::int32_t(TileEncoder::kPev));
    if (coder == TileEncoder::kJpeg) {
        QVERIFY2(std::uint32_t(chosen.size()) < lossless, qPrintable(QStringLiteral("%1 / %2").arg(chosen.size()).arg(lossless)));
        return;
    }
    QCOMPARE(m_encoder->Jpeg().CompressTile(&m_tile, TileEncoder::StartQuality(CaptureConfig::kQualityHigh)), S_OK);
    QVERIFY(m_encoder->Jpeg().GetLength() > length);
    QCOMPARE(m_pevDecoder->UnpackTile(reinterpret_cast<const std::uint8_t*>(chosen.constData()), length, 24, kWidth,
                                      kHeight, m_tile.GetStride(), m_output),
             S_OK);
    QVERIFY(std::memcmp(m_output.GetBuffer(), m_tile.GetBuffer(), std::size_t(pixels.size())) == 0);
}

QByteArray TestTileCoders::ChooseTile(std::uint32_t budget, const CaptureConfig& config, std::int32_t& coder)
{
    const std::uint8_t* bytes = nullptr;
    std::uint32_t length = 0;
    if (Failed(m_encoder->EncodeTile(m_tile, budget, config, coder, bytes, length)))
        return QByteArray();
    return QByteArray(reinterpret_cast<const char*>(bytes), int(length));
}

QImage TestTileCoders::LoadCorpusFrame(const QString& name, int bitsPerPixel, DisplayContext& frame)
{
    const QImage image = Test::LoadScreenCorpus(name);
    if (image.isNull())
        return image;
    Test::LoadFrame(frame, Test::ScreenPixels(image, bitsPerPixel), bitsPerPixel, image.width(), image.height());
    m_encoder->PrepareFrame(frame.LargestTileBytes());
    return image;
}

bool TestTileCoders::PaletteGivesTileBack(const QByteArray& bytes, int bitsPerPixel)
{
    return Succeeded(m_pevDecoder->UnpackTile(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                              std::uint32_t(bytes.size()), bitsPerPixel, m_tile.GetWidth(),
                                              m_tile.GetHeight(), m_tile.GetStride(), m_output))
        && std::memcmp(m_output.GetBuffer(), m_tile.GetBuffer(), m_tile.GetLength()) == 0;
}

void TestTileCoders::choiceKeepsTextExactAndSmaller_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("bitsPerPixel");
    QTest::addColumn<int>("quality");
    QTest::addColumn<qulonglong>("mostBytes");
    // The share chooser's two qualities and the depths they code at; the bytes a little above
    // what the frames take, below what they took before the colours were listed by use and short
    // copies from far back left as codes.
    QTest::newRow("code high") << QStringLiteral("code") << 16 << int(CaptureConfig::kQualityGood) << 144700ull;
    QTest::newRow("code highest") << QStringLiteral("code") << 24 << int(CaptureConfig::kQualityHigh) << 264500ull;
    QTest::newRow("web high") << QStringLiteral("web") << 16 << int(CaptureConfig::kQualityGood) << 138600ull;
    QTest::newRow("web highest") << QStringLiteral("web") << 24 << int(CaptureConfig::kQualityHigh) << 296500ull;
}

// A screen of text comes to the viewer with its exact pixels, in fewer bytes than its pixels
// deflated tile by tile and no more than it has come in; a tile goes as JPEG only where that is
// smaller than its lossless form.
void TestTileCoders::choiceKeepsTextExactAndSmaller()
{
    QFETCH(QString, name);
    QFETCH(int, bitsPerPixel);
    QFETCH(int, quality);
    QFETCH(qulonglong, mostBytes);
    DisplayContext frame;
    QVERIFY2(!LoadCorpusFrame(name, bitsPerPixel, frame).isNull(), "corpus image missing");
    const std::uint32_t budget = TileEncoder::SizeBudget(frame.LargestTileBytes());
    CaptureConfig config;
    config.SetQuality(quality);
    ZlibDecoder zlib;
    std::uint64_t chosen = 0, deflated = 0, jpegTiles = 0;
    for (std::uint32_t row = 0; row < frame.TilesDown(); ++row) {
        for (std::uint32_t column = 0; column < frame.TilesAcross(); ++column) {
            QVERIFY(Test::LoadTile(frame, column, row, m_tile));
            const std::uint32_t size = m_tile.GetLength();
            std::int32_t coder = 0;
            const QByteArray tileBytes = ChooseTile(budget, config, coder);
            QVERIFY(!tileBytes.isEmpty());
            const auto length = std::uint32_t(tileBytes.size());
            chosen += length;
            if (coder == TileEncoder::kJpeg) {
                ++jpegTiles;
                std::int32_t losslessCoder = 0;
                std::uint32_t lossless = 0;
                QVERIFY(Failed(m_encoder->EncodeLossless(m_tile, budget, losslessCoder, lossless))
                        || lossless > std::uint32_t(tileBytes.size()));
            } else if (coder == TileEncoder::kPev) {
                QVERIFY(PaletteGivesTileBack(tileBytes, bitsPerPixel));
            } else {
                QCOMPARE(coder, std::int32_t(TileEncoder::kZlib));
                zlib.Reserve(size);
                QCOMPARE(zlib.DecodeBuffer(reinterpret_cast<const std::uint8_t*>(tileBytes.constData()), length), S_OK);
                QVERIFY(std::memcmp(zlib.GetBuffer(), m_tile.GetBuffer(), size) == 0);
            }
            QCOMPARE(m_encoder->Zlib().EncodeTile(m_tile, TileDeflater::Effort::kFast), S_OK);
            deflated += m_encoder->Zlib().GetLength();
        }
    }
    QVERIFY2(jpegTiles < frame.TilesAcross() * frame.TilesDown() / 10,
             qPrintable(QStringLiteral("%1 JPEG tiles").arg(jpegTiles)));
    QVERIFY2(chosen < deflated, qPrintable(QStringLiteral("%1 bytes, deflated %2").arg(chosen).arg(deflated)));
    QVERIFY2(chosen <= mostBytes, qPrintable(QStringLiteral("%1 bytes, at most %2").arg(chosen).arg(mostBytes)));
}

void TestTileCoders::highestQualityPicturesGoAsTheSmaller_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("gradient") << QStringLiteral("gradient");
    QTest::newRow("photo") << QStringLiteral("photo");
}

// Smooth colours and a photograph at the highest quality: each palette tile gives its exact
// pixels back, a tile goes as JPEG only where that is smaller than its lossless form, and the
// frame takes no more than the smaller of all its tiles lossless and all of them JPEG.
void TestTileCoders::highestQualityPicturesGoAsTheSmaller()
{
    QFETCH(QString, name);
    DisplayContext frame;
    QVERIFY2(!LoadCorpusFrame(name, 24, frame).isNull(), "corpus image missing");
    const std::uint32_t budget = TileEncoder::SizeBudget(frame.LargestTileBytes());
    CaptureConfig config;
    config.SetQuality(CaptureConfig::kQualityHigh);
    const int quality = TileEncoder::StartQuality(CaptureConfig::kQualityHigh);
    std::uint64_t chosen = 0, lossless = 0, jpeg = 0;
    for (std::uint32_t row = 0; row < frame.TilesDown(); ++row) {
        for (std::uint32_t column = 0; column < frame.TilesAcross(); ++column) {
            QVERIFY(Test::LoadTile(frame, column, row, m_tile));
            std::int32_t coder = 0;
            const QByteArray tileBytes = ChooseTile(budget, config, coder);
            QVERIFY(!tileBytes.isEmpty());
            const auto length = std::uint32_t(tileBytes.size());
            chosen += length;
            std::int32_t losslessCoder = 0;
            std::uint32_t losslessLength = 0;
            const bool fits = Succeeded(m_encoder->EncodeLossless(m_tile, budget, losslessCoder, losslessLength));
            lossless += fits ? losslessLength : budget;
            QCOMPARE(m_encoder->Jpeg().CompressTile(&m_tile, quality), S_OK);
            jpeg += m_encoder->Jpeg().GetLength();
            if (coder == TileEncoder::kJpeg) {
                QVERIFY(!fits || losslessLength > length);
                continue;
            }
            QCOMPARE(coder, std::int32_t(TileEncoder::kPev));
            QVERIFY(PaletteGivesTileBack(tileBytes, 24));
        }
    }
    QVERIFY2(chosen <= std::min(lossless, jpeg),
             qPrintable(QStringLiteral("%1 bytes, all lossless %2, all JPEG %3").arg(chosen).arg(lossless).arg(jpeg)));
}

// A smooth tile of more colours than a palette holds, even at five bits a colour, shared at High
// Quality with the palette coder on: its colours are not merged into a palette, which shows
// contours (27 dB here), but go as the smaller of its deflated pixels and its JPEG.
void TestTileCoders::fiveBitsKeepManyColours()
{
    constexpr int kWidth = 64, kHeight = 32;
    QByteArray pixels;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const char bytes[3] = {char(x * 4), char(y * 8), char((x + y) * 2)};
            pixels.append(bytes, 3);
        }
    }
    FillTile(m_tile, 24, kWidth, kHeight, pixels);
    CaptureConfig config;
    config.SetUsePev(true);
    config.SetQuality(CaptureConfig::kQualityGood);
    const std::uint32_t budget = TileEncoder::SizeBudget(std::uint32_t(pixels.size()));
    m_encoder->PrepareFrame(std::uint32_t(pixels.size()));
    std::int32_t coder = 0;
    const QByteArray chosen = ChooseTile(budget, config, coder);
    QVERIFY(!chosen.isEmpty());
    const std::uint32_t length = std::uint32_t(chosen.size());
    const auto* data = reinterpret_cast<const std::uint8_t*>(chosen.constData());
    QVERIFY2(coder != TileEncoder::kPev, "colours merged into a palette");
    const std::uint8_t* seen = nullptr;
    JpegDecoder jpeg;
    ZlibDecoder zlib;
    if (coder == TileEncoder::kJpeg) {
        QCOMPARE(jpeg.DecompressTile(data, length, 24, kWidth, kHeight, m_tile.GetStride(), m_output), S_OK);
        seen = m_output.GetBuffer();
    } else {
        QCOMPARE(coder, std::int32_t(TileEncoder::kZlib));
        zlib.Reserve(std::uint32_t(pixels.size()));
        QCOMPARE(zlib.DecodeBuffer(data, length), S_OK);
        QCOMPARE(zlib.GetLength(), std::uint32_t(pixels.size()));
        seen = zlib.GetBuffer();
    }
    double squared = 0;
    for (int i = 0; i < pixels.size(); ++i) {
        const double d = double(seen[i]) - double(std::uint8_t(pixels[i]));
        squared += d * d;
    }
    const double psnr = 10 * std::log10(255.0 * 255.0 / std::max(squared / pixels.size(), 1e-9));
    QVERIFY2(psnr >= 34, qPrintable(QStringLiteral("coder %1, %2 bytes, PSNR %3 dB").arg(coder).arg(length).arg(psnr)));
}

void TestTileCoders::fiveBitColoursOfAnyWidth_data()
{
    QTest::addColumn<int>("width");
    for (int width : {1, 2, 3, 4, 5, 7, 61})
        QTest::newRow(qPrintable(QStringLiteral("%1 wide").arg(width))) << width;
}

// With the palette coder on at High Quality a 24-bit tile's colours are cut to five bits a
// channel, four pixels at a time and the rest of each row one by one: at any width the palette
// tile gives every pixel its own colour back at those bits.
void TestTileCoders::fiveBitColoursOfAnyWidth()
{
    QFETCH(int, width);
    constexpr int kHeight = 64;
    static const std::uint32_t kColours[] = {0x102030, 0xF0E0D0, 0x7F007F, 0x00FF00, 0x123456, 0xFEDCBA};
    QRandomGenerator random(7);
    QByteArray pixels;
    QByteArray cut;
    for (int i = 0; i < width * kHeight; ++i) {
        // The bits below the five kept differ from pixel to pixel.
        const std::uint32_t colour = kColours[random.bounded(6)] ^ random.bounded(8) * 0x010101u;
        for (int shift : {0, 8, 16}) {
            pixels.append(char(colour >> shift));
            cut.append(char(colour >> shift & 0xF8));
        }
    }
    FillTile(m_tile, 24, width, kHeight, pixels);
    CaptureConfig config;
    config.SetUsePev(true);
    config.SetQuality(CaptureConfig::kQualityGood);
    m_encoder->PrepareFrame(std::uint32_t(pixels.size()));
    std::int32_t coder = 0;
    const QByteArray chosen = ChooseTile(TileEncoder::SizeBudget(std::uint32_t(pixels.size())), config, coder);
    QCOMPARE(coder, std::int32_t(TileEncoder::kPev));
    QCOMPARE(m_pevDecoder->UnpackTile(reinterpret_cast<const std::uint8_t*>(chosen.constData()),
                                      std::uint32_t(chosen.size()), 24, width, kHeight, m_tile.GetStride(), m_output),
             S_OK);
    QCOMPARE(Bytes(m_output), cut);
}

void TestTileCoders::defaultPreferencesShare_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("quality");
    QTest::addColumn<bool>("exact");
    QTest::addColumn<qulonglong>("mostBytes");
    // Text comes exactly, at the colours the quality keeps, in no more bytes than without the
    // palette coder on; the photograph at the highest quality without the contours its colours
    // merged into a palette showed (41.8 dB, though no channel was off by more than 4), as
    // JPEG tiles whose error stays small.
    QTest::newRow("code high") << QStringLiteral("code") << int(CaptureConfig::kQualityGood) << true << 144700ull;
    QTest::newRow("code highest") << QStringLiteral("code") << int(CaptureConfig::kQualityHigh) << true << 264500ull;
    QTest::newRow("photo high") << QStringLiteral("photo") << int(CaptureConfig::kQualityGood) << true << 277000ull;
    QTest::newRow("photo highest") << QStringLiteral("photo") << int(CaptureConfig::kQualityHigh) << false
                                   << 880000ull;
}

// A share with the client's default preferences, the palette coder on and 24-bit tiles, as the
// viewer's frame decoder rebuilds it.
void TestTileCoders::defaultPreferencesShare()
{
    QFETCH(QString, name);
    QFETCH(int, quality);
    QFETCH(bool, exact);
    QFETCH(qulonglong, mostBytes);
    const QImage image = Test::LoadScreenCorpus(name);
    QVERIFY2(!image.isNull(), "corpus image missing");
    DisplayContext frame;
    Test::LoadFrame(frame, Test::ScreenPixels(image, 24), 24, image.width(), image.height());
    const std::uint32_t budget = TileEncoder::SizeBudget(frame.LargestTileBytes());
    m_encoder->PrepareFrame(frame.LargestTileBytes());
    CaptureConfig config;
    config.SetUsePev(true);
    config.SetQuality(quality);
    auto* allocator = new PacketAllocator(QStringLiteral("PacketAllocator"));
    allocator->AddRef();
    std::uint64_t bytes = 0;
    RemoteScreen viewer;
    {
        Test::KeptFramePackets sent;
        FrameStreamWriter writer(allocator, &sent);
        QCOMPARE(writer.WriteDisplayFormat(frame), S_OK);
        const std::uint32_t tiles = frame.TilesAcross() * frame.TilesDown();
        for (std::uint32_t n = 0; n < tiles; ++n) {
            QVERIFY(Test::LoadTile(frame, n % frame.TilesAcross(), n / frame.TilesAcross(), m_tile));
            std::int32_t coder = 0;
            const std::uint8_t* out = nullptr;
            std::uint32_t length = 0;
            QCOMPARE(m_encoder->EncodeTile(m_tile, budget, config, coder, out, length), S_OK);
            bytes += length;
            QCOMPARE(writer.WriteTile(n, std::uint8_t(coder), out, length, n + 1 == tiles), S_OK);
        }
        FullFrameZipDecoder decoder(&viewer, &viewer, QStringLiteral("FullFrameZipDecoder"));
        decoder.Initialize();
        for (IPacket* packet : sent.packets)
            QCOMPARE(decoder.DecodePacket(packet), S_OK);
        decoder.Shutdown();
    }
    allocator->Release();
    QCOMPARE(viewer.errors, 0);
    QCOMPARE(viewer.frames, 1);
    QCOMPARE(viewer.picture.size(), image.size());

    // High keeps five bits a colour, Highest all eight.
    const int mask = quality == CaptureConfig::kQualityHigh ? 0xFF : 0xF8;
    int worst = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb seen = viewer.picture.pixel(x, y), shown = image.pixel(x, y);
            for (int shift : {0, 8, 16})
                worst = std::max(worst, std::abs(int(seen >> shift & 0xFF) - int(shown >> shift & mask)));
        }
    }
    const double psnr = Psnr(viewer.picture, image);
    const QString figures = QStringLiteral("%1 bytes, PSNR %2 dB, worst channel off by %3").arg(bytes).arg(psnr).arg(worst);
    if (exact)
        QVERIFY2(worst == 0, qPrintable(figures));
    else
        QVERIFY2(psnr >= 48 && worst <= 8, qPrintable(figures));
    QVERIFY2(bytes <= mostBytes, qPrintable(figures));
}

void TestTileCoders::jpegTilesAreCompactAndDecodeAlike_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("bitsPerPixel");
    for (const QString& name : Test::ScreenCorpusNames()) {
        for (int bits : {24, 16})
            QTest::newRow(qPrintable(name + QLatin1Char(' ') + QString::number(bits))) << name << bits;
    }
}

// Tiles carry tables made for them and no JFIF marker, yet stay baseline streams that a plain
// decoder reads, decoding to exactly the pixels of the library's standard-table stream. Their
// tables are as good as the pair the library makes in a second pass, and recoding a tile again
// changes nothing.
void TestTileCoders::jpegTilesAreCompactAndDecodeAlike()
{
    QFETCH(QString, name);
    QFETCH(int, bitsPerPixel);
    const QImage image = Test::LoadScreenCorpus(name);
    QVERIFY2(!image.isNull(), "corpus image missing");
    DisplayContext frame;
    Test::LoadFrame(frame, Test::ScreenPixels(image, bitsPerPixel), bitsPerPixel, image.width(), image.height());
    m_encoder->PrepareFrame(frame.LargestTileBytes());
    JpegDecoder ours;
    CoderBuffer plainPixels;
    std::uint64_t ourBytes = 0;
    std::uint64_t plainBytes = 0;
    std::uint64_t optimisedBytes = 0;
    JpegHuffmanRecoder recoder;
    std::vector<std::uint8_t> again(64 * 1024);
    // A sample of tiles across the screen is enough for the stream's form and the pixels.
    for (std::uint32_t row = 0; row < frame.TilesDown(); row += 5) {
        for (std::uint32_t column = row % 3; column < frame.TilesAcross(); column += 4) {
            QVERIFY(Test::LoadTile(frame, column, row, m_tile));
            const int w = m_tile.GetWidth();
            const int h = m_tile.GetHeight();
            const int stride = m_tile.GetStride();
            QCOMPARE(m_encoder->Jpeg().CompressTile(&m_tile, 75), S_OK);
            const std::uint8_t* coded = m_encoder->Jpeg().GetBuffer();
            const std::uint32_t length = m_encoder->Jpeg().GetLength();
            QVERIFY(length > 4 && coded[0] == 0xFF && coded[1] == 0xD8);
            QVERIFY2(!(coded[2] == 0xFF && coded[3] == 0xE0), "JFIF marker written");
            const std::vector<std::uint8_t> plain
                = Test::PlainJpegEncode(m_tile.GetBuffer(), bitsPerPixel, w, h, stride, 75);
            ourBytes += length;
            plainBytes += plain.size();
            optimisedBytes += Test::PlainJpegEncode(m_tile.GetBuffer(), bitsPerPixel, w, h, stride, 75, true).size();
            std::uint32_t written = 0;
            QCOMPARE(recoder.Recode(coded, length, again.data(), std::uint32_t(again.size()), written), S_OK);
            QVERIFY(written == length && std::equal(coded, coded + length, again.begin()));

            int pw = 0, ph = 0, qw = 0, qh = 0;
            const std::vector<std::uint8_t> a = Test::PlainJpegDecode(coded, length, pw, ph);
            const std::vector<std::uint8_t> b = Test::PlainJpegDecode(plain.data(), plain.size(), qw, qh);
            QVERIFY(!a.empty() && pw == w && ph == h);
            QVERIFY(a == b);

            QCOMPARE(ours.DecompressTile(coded, length, bitsPerPixel, w, h, stride, m_output), S_OK);
            QCOMPARE(ours.DecompressTile(plain.data(), std::uint32_t(plain.size()), bitsPerPixel, w, h, stride,
                                         plainPixels),
                     S_OK);
            QVERIFY(std::memcmp(m_output.GetBuffer(), plainPixels.GetBuffer(), std::size_t(h) * stride) == 0);
        }
    }
    // Standard tables repeated in every tile cost a third of the bytes.
    QVERIFY2(ourBytes * 10 <= plainBytes * 7, qPrintable(QStringLiteral("%1 vs %2").arg(ourBytes).arg(plainBytes)));
    QVERIFY2(ourBytes <= optimisedBytes,
             qPrintable(QStringLiteral("%1 vs %2").arg(ourBytes).arg(optimisedBytes)));
}

// The decoder keeps one library object for every tile: a broken tile must leave it ready for the
// next one.
void TestTileCoders::jpegDecoderSurvivesBadTiles()
{
    const QImage image = Test::LoadScreenCorpus(QStringLiteral("photo"));
    QVERIFY(!image.isNull());
    DisplayContext frame;
    Test::LoadFrame(frame, Test::ScreenPixels(image, 32), 32, image.width(), image.height());
    m_encoder->PrepareFrame(frame.LargestTileBytes());
    QVERIFY(Test::LoadTile(frame, 5, 5, m_tile));
    QCOMPARE(m_encoder->Jpeg().CompressTile(&m_tile, 75), S_OK);
    const QByteArray good = Bytes(m_encoder->Jpeg());
    const auto* g = reinterpret_cast<const std::uint8_t*>(good.constData());
    const int w = m_tile.GetWidth(), h = m_tile.GetHeight(), stride = m_tile.GetStride();
    JpegDecoder decoder;
    QCOMPARE(decoder.DecompressTile(g, std::uint32_t(good.size()), 32, w, h, stride, m_output), S_OK);
    const QByteArray first(reinterpret_cast<const char*>(m_output.GetBuffer()), h * stride);
    QByteArray garbage = good;
    for (int i = 20; i < garbage.size(); i += 7)
        garbage[i] = char(garbage[i] ^ 0x5A);
    const auto* bad = reinterpret_cast<const std::uint8_t*>(garbage.constData());
    for (int round = 0; round < 3; ++round) {
        QVERIFY(Failed(decoder.DecompressTile(g, std::uint32_t(good.size() / 2), 32, w, h, stride, m_output)));
        decoder.DecompressTile(bad, std::uint32_t(garbage.size()), 32, w, h, stride, m_output);
        QCOMPARE(decoder.DecompressTile(g, std::uint32_t(good.size()), 32, w + 1, h, stride + 4, m_output), E_FAIL);
        QCOMPARE(decoder.DecompressTile(g, std::uint32_t(good.size()), 32, w, h, stride, m_output), S_OK);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(m_output.GetBuffer()), h * stride), first);
    }
}

void TestTileCoders::poolCodesLikeOneThread_data()
{
    QTest::addColumn<int>("workers");
    QTest::addColumn<bool>("usePev");
    QTest::addColumn<int>("bitsPerPixel");
    QTest::newRow("no workers, default, 16") << 0 << false << 16;
    QTest::newRow("3 workers, default, 16") << 3 << false << 16;
    QTest::newRow("3 workers, PEV, 24") << 3 << true << 24;
}

// Coding on several threads gives each tile exactly the bytes and coder of the one-thread path.
void TestTileCoders::poolCodesLikeOneThread()
{
    QFETCH(int, workers);
    QFETCH(bool, usePev);
    QFETCH(int, bitsPerPixel);
    CaptureConfig config;
    config.SetUsePev(usePev);
    TileCodingPool pool(workers);
    QCOMPARE(pool.Workers(), workers);
    std::vector<TileCodingPool::Coded> results;
    for (const QString& name : {QStringLiteral("code"), QStringLiteral("photo")}) {
        const QImage image = Test::LoadScreenCorpus(name).copy(0, 0, 1920, 270);
        QVERIFY(!image.isNull());
        DisplayContext frame;
        Test::LoadFrame(frame, Test::ScreenPixels(image, bitsPerPixel), bitsPerPixel, image.width(), image.height());
        std::vector<std::unique_ptr<TileBuffer>> tiles;
        std::vector<const ICoderTile*> list;
        for (std::uint32_t row = 0; row < frame.TilesDown(); ++row) {
            for (std::uint32_t column = 0; column < frame.TilesAcross(); ++column) {
                tiles.push_back(std::make_unique<TileBuffer>());
                QVERIFY(Test::LoadTile(frame, column, row, *tiles.back()));
                list.push_back(tiles.back().get());
            }
        }
        list.push_back(nullptr); // a missing tile fails alone
        const std::uint32_t budget = TileEncoder::SizeBudget(frame.LargestTileBytes());
        pool.EncodeTiles(list.data(), list.size(), frame.LargestTileBytes(), budget, config, results);
        QVERIFY(results.size() >= list.size());
        QCOMPARE(results[list.size() - 1].result, E_INVALIDARG);
        m_encoder->PrepareFrame(frame.LargestTileBytes());
        for (std::size_t i = 0; i + 1 < list.size(); ++i) {
            std::int32_t coder = 0;
            const std::uint8_t* bytes = nullptr;
            std::uint32_t length = 0;
            const HRESULT hr = m_encoder->EncodeTile(*list[i], budget, config, coder, bytes, length);
            QCOMPARE(results[i].result, hr);
            if (Failed(hr))
                continue;
            QCOMPARE(results[i].coder, coder);
            QVERIFY(results[i].bytes == std::vector<std::uint8_t>(bytes, bytes + length));
        }
    }
}

void TestTileCoders::colourSampleFindsPhotographs_data()
{
    QTest::addColumn<int>("bitsPerPixel");
    QTest::addColumn<int>("colours");    // drawn at random, 0: a smooth photograph's
    QTest::addColumn<int>("commonShare"); // percent of the pixels on colour 0
    QTest::addColumn<bool>("expected");
    QTest::newRow("photograph") << 24 << 0 << 0 << true;
    QTest::newRow("400 scattered colours") << 24 << 400 << 0 << true;
    // Every pixel differs from the one before, but there are too few colours for a photograph's
    // palette.
    QTest::newRow("160 scattered colours, the mark") << 24 << 160 << 0 << false;
    QTest::newRow("400 colours, one on a fifth") << 24 << 400 << 20 << false;
    QTest::newRow("text") << 24 << 2 << 90 << false;
    QTest::newRow("photograph at 16 bits") << 16 << 0 << 0 << false;
}

// A tile is taken for a photograph, whose palette need not be made, only when it surely holds
// more colours than the mark and none of them is common: with fewer, or a common one, its
// palette may still be the smaller tile.
void TestTileCoders::colourSampleFindsPhotographs()
{
    QFETCH(int, bitsPerPixel);
    QFETCH(int, colours);
    QFETCH(int, commonShare);
    QFETCH(bool, expected);
    constexpr int kWidth = 64, kHeight = 32, kMark = 160;
    QByteArray pixels;
    std::uint32_t state = 987654321u;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            state = state * 1103515245u + 12345u;
            const int draw = int(state >> 8);
            int r = 0, g = 0, b = 0;
            if (draw % 100 < commonShare) {
                r = g = b = 255;
            } else if (colours == 0) {
                r = 60 + 2 * x + (draw & 7);
                g = 40 + 3 * y + (draw >> 3 & 7);
                b = 90 + x + y + (draw >> 6 & 3);
            } else {
                const int i = (draw >> 8) % colours;
                r = i & 0xFF;
                g = i >> 8;
                b = 7;
            }
            if (bitsPerPixel == 16) {
                const int word = (r >> 3) << 10 | (g >> 3) << 5 | b >> 3;
                pixels.append(char(word & 0xFF)).append(char(word >> 8));
            } else {
                const char bytes[3] = {char(b), char(g), char(r)};
                pixels.append(bytes, 3);
            }
        }
    }
    FillTile(m_tile, bitsPerPixel, kWidth, kHeight, pixels);
    ColourSample sample;
    QCOMPARE(sample.ManyColours(m_tile, kMark), expected);
    // The same sample again, after another tile, answers alike.
    QCOMPARE(sample.ManyColours(m_tile, kMark), expected);
}

QTEST_APPLESS_MAIN(TestTileCoders)
#include "tst_tilecoders.moc"
