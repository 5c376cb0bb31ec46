#include "engine/capture/pevdecoder.h"

#include <cstring>

namespace KX {

namespace {
// The largest header a peer can send: flags, a 16-bit count and that many 24-bit colours.
constexpr std::uint64_t kMaxHeaderBytes = 3 + 3 * 0xFFFF;
} // namespace

bool PevDecoder::ReadCode(IndexForm form, const std::uint8_t*& cursor, const std::uint8_t* end, unsigned& code)
{
    switch (form) {
    case IndexForm::Byte:
        if (cursor == end)
            return false;
        code = *cursor++;
        return true;
    case IndexForm::ShortCode:
        if (cursor == end)
            return false;
        code = *cursor++;
        if (code & 0x80) {
            if (cursor == end)
                return false;
            code = unsigned(*cursor++ & 0x7F) << 7 | (code & 0x7F);
        }
        return true;
    case IndexForm::Nibble:
        if (m_decoderNibbleToggle) {
            if (cursor == end)
                return false;
            m_pending = *cursor++;
            m_decoderNibbleToggle = false;
            code = m_pending >> 4;
        } else {
            code = m_pending & 0x0F;
            m_decoderNibbleToggle = true;
        }
        return true;
    case IndexForm::None:
        code = 0;
        return true;
    }
    return false;
}

HRESULT PevDecoder::UnpackTile(const std::uint8_t* data, std::uint32_t dataLength, int bitsPerPixel, int width,
                               int height, int stride, CoderBuffer& output)
{
    if (bitsPerPixel <= 0 || width <= 0 || height <= 0 || stride <= 0 || !data || dataLength == 0)
        return E_FAIL;
    const int bytesPerPixel = bitsPerPixel / 8;
    const std::uint64_t outputBytes = std::uint64_t(height) * std::uint64_t(stride);
    const std::uint64_t pixels = std::uint64_t(width) * std::uint64_t(height);
    if (std::int64_t(stride) < std::int64_t(width) * bytesPerPixel || outputBytes > UINT32_MAX / 4)
        return E_FAIL;
    if (Failed(output.Reserve(std::uint32_t(outputBytes))))
        return E_FAIL;
    output.Reset();
    // Room for the largest legal header and two-byte codes, so every valid tile fits and a
    // stream that inflates to more is refused by the inflater itself.
    if (Failed(m_inflater.Reserve(std::uint32_t(kMaxHeaderBytes + std::uint64_t(kMaxCodeBytes) * pixels))))
        return E_FAIL;
    m_inflater.Reset();
    if (Failed(m_inflater.DecodeBuffer(data, dataLength)))
        return E_FAIL;

    const std::uint8_t* cursor = m_inflater.GetBuffer();
    std::uint32_t remaining = m_inflater.GetLength();
    std::uint32_t consumed = 0;
    if (Failed(m_palette.Read(cursor, remaining, consumed)) || remaining == 0 || m_palette.Count() == 0)
        return E_FAIL;

    const IndexForm form = FormOf(m_palette.GetFlags());
    const std::uint8_t* end = cursor + remaining;
    const unsigned count = unsigned(m_palette.Count());
    m_decoderNibbleToggle = true;
    std::uint8_t* rowStart = output.GetBuffer();
    for (int y = 0; y < height; ++y, rowStart += stride) {
        std::uint8_t* out = rowStart;
        for (int x = 0; x < width; ++x) {
            unsigned code = 0;
            if (!ReadCode(form, cursor, end, code))
                return E_ABORT;
            if (code >= count) {
                m_palette.SetError(E_ABORT);
                code = 0;
            }
            const PaletteEntry& e = m_palette.Entry(int(code));
            switch (bitsPerPixel) {
            case 16: {
                const unsigned w = unsigned(e.c0 >> 3) << 10 | unsigned(e.c1 >> 3) << 5 | unsigned(e.c2 >> 3);
                out[0] = std::uint8_t(w);
                out[1] = std::uint8_t(w >> 8);
                out += 2;
                break;
            }
            case 24:
                out[0] = e.c0;
                out[1] = e.c1;
                out[2] = e.c2;
                out += 3;
                break;
            case 32:
                out[0] = e.c0;
                out[1] = e.c1;
                out[2] = e.c2;
                out[3] = 0xFF;
                out += 4;
                break;
            default:
                return E_FAIL;
            }
        }
    }
    return output.SetLength(std::uint32_t(outputBytes));
}

} // namespace KX
