/*
 * Turns the bundled page images into the packet stream of a shared screen, to be played as a
 * recording. Records loads each page into a frame buffer, cuts it into tiles, compresses them and
 * passes them to one stream writer, whose finished packets come back through Collect with a time
 * stamp. The display format goes out once, before the first tile, so all pages must share one
 * size. Any failure gives an empty list instead of a partial recording.
 */
#include "localservice/instructionsrecording.h"

#include "engine/capture/displaycontext.h"
#include "engine/capture/framestreamwriter.h"
#include "engine/capture/iframesender.h"
#include "engine/capture/tilebuffer.h"
#include "engine/capture/tileencoder.h"
#include "engine/net/comptr.h"
#include "engine/net/ipacket.h"
#include "engine/net/packetallocator.h"
#include "engine/net/packetheader.h"

#include <cstring>

// Stands outside the namespace because Q_INIT_RESOURCE declares an external function, which must
// be in the global scope to link.
static void LoadInstructionPages()
{
    Q_INIT_RESOURCE(instructions);
}

namespace InstructionsRecording {

namespace {

constexpr std::uint32_t kBitsPerPixel = 24;

// Keeps each packet the writer finishes as a record at the page's time.
class Collect : public KX::IFrameSender
{
public:
    explicit Collect(QVector<RecordingFile::Record>* records) : m_records(records) {}
    std::uint32_t atMs = 0;

    KX::HRESULT SendFramePacket(KX::IPacket* packet) override
    {
        std::uint8_t* buffer = nullptr;
        std::uint32_t size = 0;
        const KX::HRESULT hr = packet->GetSendBuffer(&buffer, &size);
        // The bytes are copied, so a record does not depend on the packet's buffer afterwards.
        // Their length comes from the packet's own header, not from size.
        if (KX::Succeeded(hr))
            m_records->append({atMs, QByteArray(reinterpret_cast<const char*>(buffer),
                                                KX::PacketHeader::TotalLength(buffer))});
        return hr;
    }

private:
    QVector<RecordingFile::Record>* m_records;
};

// The page's pixels in the frame buffer, as a 24-bit grab leaves them (blue, green, red).
bool LoadPage(const QImage& page, KX::DisplayContext& frame)
{
    // In RGB32 a scan line can be read as an array of QRgb, whatever format the page was stored
    // in.
    const QImage rgb = page.convertToFormat(QImage::Format_RGB32);
    if (KX::Failed(frame.Init(kBitsPerPixel, std::uint32_t(rgb.width()), std::uint32_t(rgb.height()), 0, 0))
        || KX::Failed(frame.AllocateFrameBuffer()))
        return false;
    std::uint8_t* out = frame.FrameBuffer();
    // The output pointer runs on from row to row, so rows are packed without padding: on a page
    // 100 pixels wide, pixel (2, 1) begins at byte (100 + 2) * 3 = 306.
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x, out += 3) {
            out[0] = std::uint8_t(qBlue(line[x]));
            out[1] = std::uint8_t(qGreen(line[x]));
            out[2] = std::uint8_t(qRed(line[x]));
        }
    }
    frame.SetBufferSize(frame.OwnedSize());
    return true;
}

// Every tile of the page, or only the first when `firstOnly`; the last one ends the frame.
bool WriteTiles(const KX::DisplayContext& frame, KX::FrameStreamWriter& writer, bool firstOnly)
{
    KX::TileEncoder encoder;
    KX::TileBuffer tile;
    if (KX::Failed(encoder.PrepareFrame(frame.LargestTileBytes())))
        return false;
    const std::uint32_t count = firstOnly ? 1 : frame.TileCount();
    for (std::uint32_t n = 0; n < count; ++n) {
        // Tiles are numbered row by row: with 5 across, tile 7 is column 2, row 1.
        const std::uint32_t column = n % frame.TilesAcross(), row = n / frame.TilesAcross();
        std::uint32_t width = 0, height = 0;
        frame.GetTileSize(column, row, width, height);
        tile.Reserve(frame.LargestTileBytes());
        const std::uint32_t bytes = frame.CopyTileOut(tile.GetBuffer(), column, row);
        if (bytes == 0)
            return false;
        tile.SetLength(bytes);
        tile.SetFormat(std::int32_t(frame.BitsPerPixel()), std::int32_t(width), std::int32_t(height));
        tile.ComputeCrc();
        if (KX::Failed(encoder.Zlib().EncodeFrom(&tile))
            || KX::Failed(writer.WriteTile(n, KX::TileEncoder::kZlib, encoder.Zlib().GetBuffer(),
                                           encoder.Zlib().GetLength(), n + 1 == count)))
            return false;
    }
    return true;
}

} // namespace

QVector<QImage> Pages()
{
    LoadInstructionPages();
    return {QImage(QStringLiteral(":/instructions/page-1.png")), QImage(QStringLiteral(":/instructions/page-2.png"))};
}

QVector<RecordingFile::Record> Records()
{
    QVector<RecordingFile::Record> records;
    const QVector<QImage> pages = Pages();
    KX::ComPtr<KX::PacketAllocator> pool(new KX::PacketAllocator(QStringLiteral("instructions")));
    Collect collect(&records);
    KX::FrameStreamWriter writer(pool.Get(), &collect);
    KX::DisplayContext frame;
    for (int i = 0; i < pages.size(); ++i) {
        const QImage& page = pages.at(i);
        // A page that fails to load is a null image. Later pages must match the first in size,
        // because the display format is written for the first page only.
        if (page.isNull() || (i > 0 && page.size() != pages.constFirst().size()) || !LoadPage(page, frame))
            return {};
        // Set before the page is written, since Collect stamps packets with whatever time stands
        // here. Two pages of 8 seconds start at 0 and 8000 ms, and the closing tile comes at
        // 16000.
        collect.atMs = std::uint32_t(i * kPageSecs * 1000);
        if (i == 0
            && (KX::Failed(writer.WriteDisplayFormat(frame))
                || KX::Failed(writer.WriteRegionOfInterest(page.rect()))))
            return {};
        if (!WriteTiles(frame, writer, false))
            return {};
    }
    // The last page stands its time too: the recording lasts until its first tile comes again.
    collect.atMs = std::uint32_t(pages.size() * kPageSecs * 1000);
    if (!WriteTiles(frame, writer, true))
        return {};
    return records;
}

} // namespace InstructionsRecording
