#include "engine/capture/jpegencoder.h"

#include <algorithm>
#include <cstdint>

namespace KX {

namespace {
// Room in the scratch stream beyond twice the destination: tables and headers of a tiny tile.
constexpr std::uint32_t kScratchSlack = 4096;
constexpr std::uint64_t kLeastRecodedPercent = 55;
} // namespace

JpegEncoder::JpegEncoder()
{
    m_compressor.err = &m_errors.library;
    if (setjmp(m_errors.escape) == 0) {
        jpeg_create_compress(&m_compressor);
        m_compressor.client_data = this;
        m_destination.library.init_destination = &JpegEncoder::StartDestination;
        m_destination.library.empty_output_buffer = &JpegEncoder::DestinationFull;
        m_destination.library.term_destination = &JpegEncoder::EndDestination;
        m_destination.encoder = this;
        m_compressor.dest = &m_destination.library;
        m_initialised = true;
    }
}

JpegEncoder::~JpegEncoder()
{
    if (m_initialised)
        jpeg_destroy_compress(&m_compressor);
}

HRESULT JpegEncoder::Reset()
{
    m_outputLength = 0;
    m_row.Reset();
    return JpegCoder::Reset();
}

HRESULT JpegEncoder::CompressTile(const ICoderTile* tile, int quality)
{
    return CompressTile(tile, quality, GetCapacity());
}

HRESULT JpegEncoder::CompressTile(const ICoderTile* tile, int quality, std::uint32_t limit)
{
    if (!tile || !GetBuffer() || GetCapacity() == 0)
        return E_INVALIDARG;
    const ICoderBuffer* pixels = tile->GetPixels();
    if (!pixels)
        return E_INVALIDARG;
    const std::int64_t needed = std::int64_t(tile->GetStride()) * (tile->GetHeight() - 1)
        + std::int64_t(tile->GetWidth()) * tile->GetBitsPerPixel() / 8;
    if (tile->GetHeight() > 0 && needed > pixels->GetLength())
        return E_INVALIDARG;
    std::uint32_t produced = std::min(limit, GetCapacity());
    if (produced == 0)
        return E_ABORT;
    // The tables made for a tile's own symbols took no stream below 62 % of the library's on the
    // screen corpus (73 % at the median): a library stream past the limit over 55 % is given up
    // before it is recoded, as soon as it grows past that.
    m_libraryLimit = limit < GetCapacity() ? std::uint32_t(std::uint64_t(limit) * 100 / kLeastRecodedPercent + 1) : 0;
    const HRESULT hr = CompressPixels(pixels->GetBuffer(), tile->GetBitsPerPixel(), tile->GetWidth(),
                                      tile->GetHeight(), tile->GetStride(), GetBuffer(), produced, quality);
    m_libraryLimit = 0;
    if (Succeeded(hr))
        SetLength(produced);
    return hr;
}

HRESULT JpegEncoder::CompressPixels(const std::uint8_t* pixels, int bitsPerPixel, int width, int height, int stride,
                                    std::uint8_t* destination, std::uint32_t& destinationLength, int quality)
{
    Reset();
    if (!pixels || bitsPerPixel == 0 || width <= 0 || height <= 0 || stride <= 0 || !destination
        || destinationLength == 0)
        return E_INVALIDARG;
    if (bitsPerPixel != 16 && bitsPerPixel != 24 && bitsPerPixel != 32)
        return E_NOTIMPL;
    if (!m_initialised || stride < width * bitsPerPixel / 8)
        return E_INVALIDARG;
    if (Failed(m_row.Reserve(std::uint32_t(width) * kRgbBytes)))
        return E_OUTOFMEMORY;
    // The library codes into a scratch stream with its standard tables; the recoder then gives it
    // a pair made for its symbols. The scratch has room for what the standard tables add.
    const std::uint64_t scratch = std::min<std::uint64_t>(std::uint64_t(destinationLength) * 2 + kScratchSlack,
                                                          UINT32_MAX);
    if (m_scratch.GetCapacity() < scratch && Failed(m_scratch.Reserve(std::uint32_t(scratch))))
        return E_OUTOFMEMORY;
    m_target = m_scratch.GetBuffer();
    // The library stops as soon as its stream passes what could still come out small enough.
    m_targetCapacity = std::uint32_t(std::min<std::uint64_t>(m_scratch.GetCapacity(), scratch));
    if (m_libraryLimit)
        m_targetCapacity = std::min(m_targetCapacity, m_libraryLimit);
    const HRESULT hr = RunCompression(pixels, bitsPerPixel, width, height, stride, quality);
    if (Failed(hr))
        return hr;
    std::uint32_t written = 0;
    const HRESULT recoded = m_recoder.Recode(m_target, m_outputLength, destination, destinationLength, written);
    if (Failed(recoded))
        return recoded;
    destinationLength = written;
    return S_OK;
}

HRESULT JpegEncoder::RunCompression(const std::uint8_t* pixels, int bitsPerPixel, int width, int height, int stride,
                                    int quality)
{
    if (setjmp(m_errors.escape) != 0) {
        // The compressor stays usable for the next tile once the failed one is aborted.
        jpeg_abort_compress(&m_compressor);
        return m_status < 0 ? m_status : E_ABORT;
    }
    // 24- and 32-bit screen pixels are blue, green, red in memory: the library reads them as they
    // are; only 16-bit words need a converted row.
    const bool direct = bitsPerPixel != 16;
    m_compressor.image_width = JDIMENSION(width);
    m_compressor.image_height = JDIMENSION(height);
    m_compressor.input_components = direct ? bitsPerPixel / 8 : kRgbBytes;
    m_compressor.in_color_space = !direct ? JCS_RGB : bitsPerPixel == 24 ? JCS_EXT_BGR : JCS_EXT_BGRX;
    jpeg_set_defaults(&m_compressor);
    jpeg_set_quality(&m_compressor, quality, TRUE);
    // Every tile is a complete baseline stream that any decoder reads alone, so its Huffman tables
    // travel with it and would be most of a small tile's bytes. The three components share one
    // pair here, which the recoder then replaces with one made for the tile's own symbols. A tile
    // has no use for the JFIF marker.
    for (int c = 0; c < m_compressor.num_components; ++c) {
        m_compressor.comp_info[c].dc_tbl_no = 0;
        m_compressor.comp_info[c].ac_tbl_no = 0;
    }
    m_compressor.write_JFIF_header = FALSE;
    jpeg_start_compress(&m_compressor, TRUE);
    if (direct) {
        JSAMPROW rows[kRowBatch];
        for (int y = 0; y < height && m_status >= 0;) {
            const int count = height - y < kRowBatch ? height - y : kRowBatch;
            for (int i = 0; i < count; ++i)
                rows[i] = const_cast<JSAMPROW>(pixels + std::size_t(y + i) * std::size_t(stride));
            y += int(jpeg_write_scanlines(&m_compressor, rows, JDIMENSION(count)));
        }
    } else {
        JSAMPROW row = m_row.GetBuffer();
        for (int y = 0; y < height && m_status >= 0; ++y) {
            ConvertRow(pixels + std::size_t(y) * std::size_t(stride), bitsPerPixel, width);
            jpeg_write_scanlines(&m_compressor, &row, 1);
        }
    }
    jpeg_finish_compress(&m_compressor);
    return m_status < 0 ? m_status : S_OK;
}

void JpegEncoder::ConvertRow(const std::uint8_t* source, int, int width)
{
    // Screen pixels of 16 bits are little-endian 0rrrrrgg gggbbbbb words.
    std::uint8_t* out = m_row.GetBuffer();
    for (int x = 0; x < width; ++x, source += 2, out += 3) {
        const unsigned w = unsigned(source[0]) | unsigned(source[1]) << 8;
        out[0] = std::uint8_t(((w >> 10) & 31) << 3);
        out[1] = std::uint8_t(((w >> 5) & 31) << 3);
        out[2] = std::uint8_t((w & 31) << 3);
    }
}

void JpegEncoder::StartDestination(j_compress_ptr info)
{
    auto* self = reinterpret_cast<Destination*>(info->dest)->encoder;
    self->m_status = S_OK;
    info->dest->next_output_byte = self->m_target;
    info->dest->free_in_buffer = self->m_targetCapacity;
}

boolean JpegEncoder::DestinationFull(j_compress_ptr info)
{
    // The tile no longer fits its budget: stop now instead of compressing the rest for nothing.
    Abort(reinterpret_cast<j_common_ptr>(info), E_ABORT);
}

void JpegEncoder::EndDestination(j_compress_ptr info)
{
    auto* self = reinterpret_cast<Destination*>(info->dest)->encoder;
    self->m_outputLength = self->m_targetCapacity - std::uint32_t(info->dest->free_in_buffer);
}

} // namespace KX
