#include "engine/capture/jpegdecoder.h"

namespace KX {

namespace {
// A tile is small; a stream that asks the library for more working memory than this is hostile.
constexpr long kMaxLibraryMemory = 8L * 1024 * 1024;
} // namespace

JpegDecoder::JpegDecoder()
{
    m_source.library.init_source = &JpegDecoder::StartSource;
    m_source.library.fill_input_buffer = &JpegDecoder::FillSource;
    m_source.library.skip_input_data = &JpegDecoder::SkipSource;
    m_source.library.resync_to_restart = &jpeg_resync_to_restart;
    m_source.library.term_source = &JpegDecoder::EndSource;
    m_source.decoder = this;
    m_info.err = &m_errors.library;
    if (setjmp(m_errors.escape) == 0) {
        jpeg_create_decompress(&m_info);
        m_info.mem->max_memory_to_use = kMaxLibraryMemory;
        m_info.src = &m_source.library;
        m_initialised = true;
    }
}

JpegDecoder::~JpegDecoder()
{
    if (m_initialised)
        jpeg_destroy_decompress(&m_info);
}

HRESULT JpegDecoder::Reset()
{
    m_row.Reset();
    return JpegCoder::Reset();
}

HRESULT JpegDecoder::DecompressTile(const std::uint8_t* data, std::uint32_t dataLength, int bitsPerPixel, int width,
                                    int height, int stride, CoderBuffer& output)
{
    if (width <= 0 || height <= 0 || stride <= 0)
        return E_FAIL;
    const std::uint64_t size = std::uint64_t(height) * std::uint64_t(stride);
    if (size == 0 || size > UINT32_MAX / 2)
        return E_FAIL;
    if (Failed(output.Reserve(std::uint32_t(size))))
        return E_OUTOFMEMORY;
    if (bitsPerPixel != 16 && bitsPerPixel != 24 && bitsPerPixel != 32)
        return E_NOTIMPL;
    if (!data || dataLength == 0 || stride < width * bitsPerPixel / 8)
        return E_FAIL;
    if (!m_initialised)
        return E_OUTOFMEMORY;
    if (Failed(m_row.Reserve(std::uint32_t(width) * kRgbBytes)))
        return E_OUTOFMEMORY;
    m_data = data;
    m_dataLength = dataLength;
    m_status = S_OK;
    const HRESULT hr = RunDecompression(bitsPerPixel, width, height, stride, output.GetBuffer());
    // Back to the start state whatever happened, ready for the next tile.
    jpeg_abort_decompress(&m_info);
    m_data = nullptr;
    m_dataLength = 0;
    output.Reset();
    if (Failed(hr))
        return hr;
    return output.SetLength(std::uint32_t(size));
}

HRESULT JpegDecoder::RunDecompression(int bitsPerPixel, int width, int height, int stride, std::uint8_t* output)
{
    jpeg_decompress_struct* info = &m_info;
    if (setjmp(m_errors.escape) != 0)
        return m_status < 0 ? m_status : E_ABORT;
    if (jpeg_read_header(info, TRUE) != JPEG_HEADER_OK)
        return E_ABORT;
    // Checked before decompression starts, so a forged header cannot make the library allocate.
    if (info->image_width != JDIMENSION(width) || info->image_height != JDIMENSION(height))
        return E_FAIL;
    // 24- and 32-bit tiles are written by the library straight into the tile (blue, green, red and
    // an opaque fourth byte); 16-bit words go through a row of RGB.
    const bool direct = bitsPerPixel != 16;
    info->out_color_space = !direct ? JCS_RGB : bitsPerPixel == 24 ? JCS_EXT_BGR : JCS_EXT_BGRA;
    jpeg_start_decompress(info);
    if (info->output_width != JDIMENSION(width) || info->output_height != JDIMENSION(height)
        || info->output_components != (direct ? bitsPerPixel / 8 : kRgbBytes))
        return E_FAIL;
    if (direct) {
        JSAMPROW rows[kRowBatch];
        while (info->output_scanline < info->output_height && m_status >= 0) {
            const int y = int(info->output_scanline);
            const int count = height - y < kRowBatch ? height - y : kRowBatch;
            for (int i = 0; i < count; ++i)
                rows[i] = output + std::size_t(y + i) * std::size_t(stride);
            if (jpeg_read_scanlines(info, rows, JDIMENSION(count)) == 0)
                return E_ABORT;
        }
    } else {
        JSAMPROW row = m_row.GetBuffer();
        for (int y = 0; y < height && m_status >= 0; ++y) {
            if (jpeg_read_scanlines(info, &row, 1) != 1)
                return E_ABORT;
            ConvertRow(output + std::size_t(y) * std::size_t(stride), bitsPerPixel, width);
        }
    }
    jpeg_finish_decompress(info);
    return m_status < 0 ? m_status : S_OK;
}

void JpegDecoder::ConvertRow(std::uint8_t* out, int, int width) const
{
    const std::uint8_t* rgb = m_row.GetBuffer();
    for (int x = 0; x < width; ++x, rgb += 3, out += 2) {
        const unsigned w = unsigned(rgb[0] >> 3) << 10 | unsigned(rgb[1] >> 3) << 5 | unsigned(rgb[2] >> 3);
        out[0] = std::uint8_t(w);
        out[1] = std::uint8_t(w >> 8);
    }
}

void JpegDecoder::StartSource(j_decompress_ptr info)
{
    auto* self = reinterpret_cast<Source*>(info->src)->decoder;
    self->m_status = S_OK;
    info->src->next_input_byte = self->m_data;
    info->src->bytes_in_buffer = self->m_dataLength;
}

boolean JpegDecoder::FillSource(j_decompress_ptr info)
{
    // All data were given at once: asking for more means the stream is truncated. Starting over
    // from the first byte could loop for ever on a crafted stream, so the tile ends here.
    Abort(reinterpret_cast<j_common_ptr>(info), E_ABORT);
}

void JpegDecoder::SkipSource(j_decompress_ptr info, long count)
{
    if (count <= 0)
        return;
    if (std::size_t(count) > info->src->bytes_in_buffer)
        Abort(reinterpret_cast<j_common_ptr>(info), E_ABORT);
    info->src->next_input_byte += count;
    info->src->bytes_in_buffer -= std::size_t(count);
}

} // namespace KX
