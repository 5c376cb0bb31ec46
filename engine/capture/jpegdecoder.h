#pragma once

#include "engine/capture/jpegcoder.h"

namespace KX {

// Decodes JPEG tile data from a peer into pixels of the tile's format.
class JpegDecoder : public JpegCoder
{
public:
    JpegDecoder();
    ~JpegDecoder() override;
    JpegDecoder(const JpegDecoder&) = delete;
    JpegDecoder& operator=(const JpegDecoder&) = delete;
    HRESULT Reset() override;

    // The image must have exactly the tile's size; output holds height x stride bytes afterwards.
    HRESULT DecompressTile(const std::uint8_t* data, std::uint32_t dataLength, int bitsPerPixel, int width,
                           int height, int stride, CoderBuffer& output);

private:
    struct Source
    {
        jpeg_source_mgr library;
        JpegDecoder* decoder;
    };

    // The library part, kept free of C++ objects because it may be left by longjmp.
    HRESULT RunDecompression(int bitsPerPixel, int width, int height, int stride, std::uint8_t* output);
    void ConvertRow(std::uint8_t* out, int bitsPerPixel, int width) const;

    static void StartSource(j_decompress_ptr info);
    static boolean FillSource(j_decompress_ptr info);
    static void SkipSource(j_decompress_ptr info, long count);
    static void EndSource(j_decompress_ptr) {}

    const std::uint8_t* m_data = nullptr;
    std::uint32_t m_dataLength = 0;
    CoderBuffer m_row;
    Source m_source{};
    // One decompressor for every tile: creating one per tile cost more than decoding a small tile.
    jpeg_decompress_struct m_info{};
    bool m_initialised = false;
};

} // namespace KX
