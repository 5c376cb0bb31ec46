// Arbitrary packet sequences into the frame decoder. Each input is a run of packets:
// flags byte, 16-bit big-endian length, then that many bytes behind the media tag.
#include "engine/capture/fullframezipdecoder.h"
#include "engine/capture/iremotedrawevent.h"

namespace {

class Sink : public KX::IRemoteDrawEvent, public KX::IDecoderError
{
public:
    KX::HRESULT OnDisplayFormat(const QSize&, int, int, int, int, int, int, int) override { return KX::S_OK; }
    KX::HRESULT OnRegionOfInterest(const QRect&) override { return KX::S_OK; }
    KX::HRESULT OnEndOfPresentation() override { return KX::S_OK; }
    KX::HRESULT OnTile(int, const QRect& rect, bool, const QImage& tile, std::uint32_t) override
    {
        // Every drawn tile must be exactly its rectangle, with every pixel written.
        if (tile.size() != rect.size())
            __builtin_trap();
        volatile QRgb corner = tile.pixel(tile.width() - 1, tile.height() - 1);
        (void)corner;
        return KX::S_OK;
    }
    KX::HRESULT OnDecoderError() override { return KX::S_OK; }
    KX::HRESULT OnDecoderErrorText(const QString&) override { return KX::S_OK; }
};

// 1024 x 768 at 24 bits, so tiles decode without the fuzzer having to find a format first.
const std::uint8_t kFormat[] = {10, 24, 0x04, 0x00, 0x03, 0x00, 32, 32, 0, 32, 0, 32, 0, 24, 0, 24};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Sink sink;
    static KX::FullFrameZipDecoder decoder(&sink, &sink, QStringLiteral("FullFrameZipDecoder"));
    static const bool ready = KX::Succeeded(decoder.Initialize());
    if (!ready)
        return 0;
    decoder.Decode(kFormat, sizeof kFormat, 0x0C);
    while (size >= 3) {
        const std::uint8_t flags = data[0];
        std::size_t length = std::size_t(data[1]) << 8 | data[2];
        data += 3;
        size -= 3;
        if (length > size)
            length = size;
        decoder.Decode(data, std::uint32_t(length), flags);
        data += length;
        size -= length;
    }
    return 0;
}
