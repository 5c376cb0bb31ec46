/*
 * Runs single tiles through libjpeg with the entropy coder swapped for stubs, so that colour
 * conversion, DCT and quantisation are done but no coefficient is coded. One compressor is set up
 * by the constructor and reused by each Tile call, which redoes the parameters only when they
 * change. What the library still writes goes to a sink that is overwritten and never read. A
 * library error jumps back into Tile, which then returns false.
 */
#include "benchmarks/jpeglibraryshare.h"

#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

#include <jpegint.h>

namespace KX::Bench {

namespace {
constexpr int kRgbBytes = 3;
constexpr std::size_t kSink = 1 << 16;

void NoStart(j_compress_ptr, boolean) {}
// FALSE would tell the library that the output is full, and it would suspend instead of going on
// to the next blocks.
boolean NoBlocks(j_compress_ptr, JBLOCKROW*)
{
    return TRUE;
}
void NoFinish(j_compress_ptr) {}
} // namespace

struct JpegLibraryShare::State
{
    jpeg_compress_struct info{};
    struct Errors
    {
        // Must stay the first member: Escape gets a pointer to it and casts that to the whole
        // struct to reach the jump buffer.
        jpeg_error_mgr library;
        std::jmp_buf escape;
    } errors{};
    jpeg_destination_mgr destination{};
    std::vector<std::uint8_t> sink = std::vector<std::uint8_t>(kSink);
    std::vector<std::uint8_t> row;
    int quality = 0;
    int components = 0;

    static void Escape(j_common_ptr info) { std::longjmp(reinterpret_cast<Errors*>(info->err)->escape, 1); }
    static void Start(j_compress_ptr info)
    {
        auto* self = static_cast<State*>(info->client_data);
        info->dest->next_output_byte = self->sink.data();
        info->dest->free_in_buffer = self->sink.size();
    }
    // Rewinds to the start of the sink, so output of any length fits in its 65536 bytes.
    static boolean Full(j_compress_ptr info)
    {
        Start(info);
        return TRUE;
    }
    static void End(j_compress_ptr) {}
};

JpegLibraryShare::JpegLibraryShare() : m_state(new State)
{
    State& s = *m_state;
    s.info.err = jpeg_std_error(&s.errors.library);
    s.errors.library.error_exit = &State::Escape;
    jpeg_create_compress(&s.info);
    s.info.client_data = &s;
    s.destination.init_destination = &State::Start;
    s.destination.empty_output_buffer = &State::Full;
    s.destination.term_destination = &State::End;
    s.info.dest = &s.destination;
}

JpegLibraryShare::~JpegLibraryShare()
{
    jpeg_destroy_compress(&m_state->info);
    delete m_state;
}

bool JpegLibraryShare::Tile(const std::uint8_t* pixels, int bitsPerPixel, int width, int height, int stride,
                            int quality)
{
    State& s = *m_state;
    if (setjmp(s.errors.escape) != 0) {
        // Returns the compressor to its idle state for the next tile. The cleared quality makes
        // the next call with a nonzero quality set the parameters again.
        jpeg_abort_compress(&s.info);
        s.quality = 0;
        return false;
    }
    const bool direct = bitsPerPixel != 16;
    s.info.image_width = JDIMENSION(width);
    s.info.image_height = JDIMENSION(height);
    const int components = direct ? bitsPerPixel / 8 : kRgbBytes;
    if (quality != s.quality || components != s.components) {
        s.info.input_components = components;
        s.info.in_color_space = !direct ? JCS_RGB : bitsPerPixel == 24 ? JCS_EXT_BGR : JCS_EXT_BGRX;
        // Needs the input colour space to be set already, and resets the quality, so
        // jpeg_set_quality has to follow.
        jpeg_set_defaults(&s.info);
        jpeg_set_quality(&s.info, quality, TRUE);
        s.info.write_JFIF_header = FALSE;
        // The tile coder writes its tables itself, and libjpeg none.
        jpeg_suppress_tables(&s.info, TRUE);
        s.quality = quality;
        s.components = components;
    }
    // TRUE would turn the suppressed tables on again.
    jpeg_start_compress(&s.info, FALSE);
    static jpeg_entropy_encoder nowhere = {&NoStart, &NoBlocks, &NoFinish};
    // jpeg_start_compress installs the library's own entropy coder for each image, so the swap has
    // to come after it, before the first row, and on each call.
    s.info.entropy = &nowhere;
    if (!direct)
        s.row.resize(std::size_t(width) * kRgbBytes);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* line = pixels + std::size_t(y) * std::size_t(stride);
        JSAMPROW r = const_cast<JSAMPROW>(line);
        if (!direct) {
            for (int x = 0; x < width; ++x) {
                // Little-endian 5-5-5 pixels: bytes 0x00 0x7C give w = 0x7C00, hence red 31 << 3 =
                // 248, green 0 and blue 0.
                const unsigned w = unsigned(line[2 * x]) | unsigned(line[2 * x + 1]) << 8;
                s.row[std::size_t(3 * x)] = std::uint8_t(((w >> 10) & 31) << 3);
                s.row[std::size_t(3 * x + 1)] = std::uint8_t(((w >> 5) & 31) << 3);
                s.row[std::size_t(3 * x + 2)] = std::uint8_t((w & 31) << 3);
            }
            r = s.row.data();
        }
        jpeg_write_scanlines(&s.info, &r, 1);
    }
    jpeg_finish_compress(&s.info);
    return true;
}

} // namespace KX::Bench
