#include "engine/capture/pevencoder.h"

namespace KX {

namespace {
constexpr unsigned kMaxByte = 255;
constexpr unsigned kMaxNibble = 15;
} // namespace

HRESULT PevEncoder::Reset()
{
    m_deflater.Reset();
    m_scratch.Reset();
    return PevCoder::Reset();
}

int PevEncoder::WriteIndex(std::uint8_t* cursor, int position, PaletteImage& histogram)
{
    unsigned value = 0;
    if (position >= histogram.Count())
        histogram.SetError(E_ABORT);
    else
        value = histogram.Entry(position).index;

    switch (FormOf(histogram.GetFlags())) {
    case IndexForm::Byte:
        if (value > kMaxByte) {
            SetError(E_ABORT);
            return 0;
        }
        cursor[0] = std::uint8_t(value);
        return 1;
    case IndexForm::ShortCode:
        if (value > kMaxShortCode) {
            SetError(E_ABORT);
            return 0;
        }
        if (value < kShortCodeLimit) {
            cursor[0] = std::uint8_t(value);
            return 1;
        }
        cursor[0] = std::uint8_t((value & 0x7F) | 0x80);
        cursor[1] = std::uint8_t((value >> 7) & 0x7F);
        return 2;
    case IndexForm::Nibble:
        if (value > kMaxNibble) {
            SetError(E_ABORT);
            return 0;
        }
        if (m_encoderNibbleToggle) {
            m_pending = std::uint8_t(value);
            m_encoderNibbleToggle = false;
            return 0;
        }
        cursor[0] = std::uint8_t(m_pending << 4 | value);
        m_encoderNibbleToggle = true;
        return 1;
    case IndexForm::None:
        break;
    }
    return 0;
}

HRESULT PevEncoder::PackTile(const ICoderTile* tile, int tolerance, int paletteBits, PaletteImage& histogram,
                             std::uint8_t indexForm)
{
    if (!tile || !GetBuffer())
        return E_INVALIDARG;
    const int width = tile->GetWidth();
    const int height = tile->GetHeight();
    Reset();
    if (!(histogram.GetFlags() & Palette::kFixed))
        histogram.SetFlags(paletteBits == 16 ? std::uint8_t(Palette::kList15 | indexForm)
                               : paletteBits == 24 ? std::uint8_t(Palette::kList24 | indexForm)
                                                   : 0);
    if (GetCapacity() == 0)
        return E_FAIL;
    if (Failed(m_scratch.Reserve(GetCapacity())))
        return E_OUTOFMEMORY;

    std::uint8_t* cursor = m_scratch.GetBuffer();
    std::uint32_t remaining = m_scratch.GetCapacity();
    std::uint32_t written = 0;
    HRESULT hr;
    if (tolerance != 0) {
        m_palette.Clear();
        m_palette.SetTolerance(tolerance);
        m_palette.SetFlags(histogram.GetFlags());
        // Near colours share the entry of the first colour that made it.
        for (int i = 0; i < histogram.Count(); ++i) {
            PaletteEntry& e = histogram.Entry(i);
            e.index = m_palette.AddColour(e.c0, e.c1, e.c2);
        }
        hr = m_palette.Write(cursor, remaining, written);
    } else {
        hr = histogram.Write(cursor, remaining, written);
    }
    if (Failed(hr))
        return hr;

    const std::uint64_t pixels = width > 0 && height > 0 ? std::uint64_t(width) * std::uint64_t(height) : 0;
    if (!histogram.GetBuffer() || pixels == 0 || histogram.GetLength() < pixels * 2)
        return E_INVALIDARG;
    const std::uint16_t* positions = histogram.Indexes();
    const std::uint32_t headerBytes = written;
    for (std::uint64_t i = 0; i < pixels; ++i) {
        if (remaining < std::uint32_t(kMaxCodeBytes))
            return E_ABORT;
        const int n = WriteIndex(cursor, positions[i], histogram);
        cursor += n;
        remaining -= std::uint32_t(n);
        written += std::uint32_t(n);
    }
    if (!m_encoderNibbleToggle) {
        if (remaining < 1)
            return E_ABORT;
        *cursor = std::uint8_t(m_pending << 4);
        ++written;
        m_encoderNibbleToggle = true;
    }
    // A code that had no form to go in would shift every later pixel: the tile is unusable.
    if (Failed(m_lastError))
        return E_ABORT;
    m_scratch.SetLength(written);
    const std::uint64_t codeBytes = written - headerBytes;

    // Codes of one byte each keep the tile's rows: the deflater then also looks a row up.
    const IndexForm form = FormOf(histogram.GetFlags());
    TileDeflater::Layout layout;
    if (codeBytes == pixels && (form == IndexForm::Byte || form == IndexForm::ShortCode))
        layout = TileDeflater::Layout{1, std::uint32_t(width), headerBytes};
    else if (form == IndexForm::Nibble && width % 2 == 0)
        layout = TileDeflater::Layout{1, std::uint32_t(width / 2), headerBytes};
    std::uint32_t produced = GetCapacity();
    hr = m_deflater.EncodeRows(m_scratch.GetBuffer(), written, layout, GetBuffer(), produced);
    if (Failed(hr))
        return E_ABORT;
    SetLength(produced);
    return S_OK;
}

HRESULT PevEncoder::DeflateScratch(const TileDeflater::Layout& layout)
{
    std::uint32_t produced = GetCapacity();
    if (!GetBuffer() || m_scratch.GetLength() <= layout.headerBytes)
        return E_INVALIDARG;
    const HRESULT hr = m_deflater.EncodeRows(m_scratch.GetBuffer(), m_scratch.GetLength(), layout, GetBuffer(), produced);
    SetLength(Succeeded(hr) ? produced : 0);
    return Succeeded(hr) ? S_OK : E_ABORT;
}

} // namespace KX
