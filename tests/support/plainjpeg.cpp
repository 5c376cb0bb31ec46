/*
 * Compresses screen pixels to a JPEG in memory and decompresses one to RGB, with a libjpeg object
 * that lives for one call. Decoding turns a fatal library error into an empty result by a long
 * jump; encoding keeps the library's default handler, which ends the process.
 */
#include "tests/support/plainjpeg.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace KX::Test {

namespace {

struct Errors
{
    // Has to stay the first member: the library hands back only this struct's address, and Escape
    // casts it to Errors to reach the jump buffer.
    jpeg_error_mgr library;
    std::jmp_buf escape;
};

void Escape(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<Errors*>(info->err)->escape, 1);
}

} // namespace

std::vector<std::uint8_t> PlainJpegEncode(const std::uint8_t* pixels, int bitsPerPixel, int width, int height,
                                          int stride, int quality, bool optimisedPair)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&info, &out, &length);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    std::vector<std::uint8_t> row;
    if (bitsPerPixel == 16) {
        info.input_components = 3;
        info.in_color_space = JCS_RGB;
        row.resize(std::size_t(width) * 3);
    } else {
        info.input_components = bitsPerPixel / 8;
        info.in_color_space = bitsPerPixel == 24 ? JCS_EXT_BGR : JCS_EXT_BGRX;
    }
    // Needs in_color_space set beforehand, since the defaults, including the component tables
    // changed below, are derived from it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    if (optimisedPair) {
        for (int c = 0; c < info.num_components; ++c)
            info.comp_info[c].dc_tbl_no = info.comp_info[c].ac_tbl_no = 0;
        info.optimize_coding = TRUE;
        info.write_JFIF_header = FALSE;
    }
    jpeg_start_compress(&info, TRUE);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* line = pixels + std::size_t(y) * std::size_t(stride);
        JSAMPROW r = const_cast<JSAMPROW>(line);
        if (bitsPerPixel == 16) {
            for (int x = 0; x < width; ++x) {
                // Little-endian 5-5-5 pixel with red on top: bytes 0x00 0x7C give w = 0x7C00, so
                // red is 31 << 3 = 248, green and blue 0. Full intensity is therefore 248, not
                // 255.
                const unsigned w = unsigned(line[2 * x]) | unsigned(line[2 * x + 1]) << 8;
                row[std::size_t(3 * x)] = std::uint8_t(((w >> 10) & 31) << 3);
                row[std::size_t(3 * x + 1)] = std::uint8_t(((w >> 5) & 31) << 3);
                row[std::size_t(3 * x + 2)] = std::uint8_t((w & 31) << 3);
            }
            r = row.data();
        }
        jpeg_write_scanlines(&info, &r, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::vector<std::uint8_t> stream(out, out + length);
    // The library allocated this buffer with malloc and jpeg_destroy_compress leaves it to the
    // caller.
    std::free(out);
    return stream;
}

std::vector<std::uint8_t> PlainJpegDecode(const std::uint8_t* data, std::size_t length, int& width, int& height)
{
    jpeg_decompress_struct info{};
    Errors errors{};
    info.err = jpeg_std_error(&errors.library);
    errors.library.error_exit = &Escape;
    std::vector<std::uint8_t> rgb;
    jpeg_create_decompress(&info);
    // Errors from any later library call land here. rgb is declared above so that the jump skips
    // no destructor; width and height may already be set when the result is empty.
    if (setjmp(errors.escape) != 0) {
        jpeg_destroy_decompress(&info);
        return {};
    }
    jpeg_mem_src(&info, data, static_cast<unsigned long>(length));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    width = int(info.output_width);
    height = int(info.output_height);
    rgb.resize(std::size_t(width) * std::size_t(height) * 3);
    while (info.output_scanline < info.output_height) {
        JSAMPROW r = rgb.data() + std::size_t(info.output_scanline) * std::size_t(width) * 3;
        jpeg_read_scanlines(&info, &r, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return rgb;
}

} // namespace KX::Test
