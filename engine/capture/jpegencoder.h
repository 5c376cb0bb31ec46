#pragma once

#include "engine/capture/icodertile.h"
#include "engine/capture/jpegcoder.h"
#include "engine/capture/jpeghuffmanrecoder.h"

#include <vector>

namespace KX {

// JPEG-compresses tiles of 16, 24 or 32 bits per pixel into its own buffer.
class JpegEncoder : public JpegCoder
{
public:
    JpegEncoder();
    ~JpegEncoder() override;

    HRESULT Reset() override;
    virtual HRESULT CompressTile(const ICoderTile* tile, int quality);
    // The same, giving up with E_ABORT as soon as the tile cannot come out within `limit` bytes.
    HRESULT CompressTile(const ICoderTile* tile, int quality, std::uint32_t limit);
    virtual HRESULT CompressPixels(const std::uint8_t* pixels, int bitsPerPixel, int width, int height, int stride,
                                   std::uint8_t* destination, std::uint32_t& destinationLength, int quality);

private:
    struct Destination
    {
        jpeg_destination_mgr library;
        JpegEncoder* encoder;
    };

    // The library part of CompressPixels, kept free of C++ objects because it may be left by longjmp.
    HRESULT RunCompression(const std::uint8_t* pixels, int bitsPerPixel, int width, int height, int stride,
                           int quality);
    void ConvertRow(const std::uint8_t* source, int bitsPerPixel, int width);

    // Takes the place of the library's coder of the scan data: the quantised blocks become the
    // recoder's symbols, so the scan is coded once, with the tables made for it.
    static boolean GatherBlocks(j_compress_ptr info, JBLOCKROW* blocks);
    static jpeg_entropy_encoder* Gatherer();
    // Bits of a symbol and its extra bits under the library's standard pair, for the early end of
    // a stream that grows past the limit.
    void LoadStandardSizes();
    // The quantisation tables of the settings made, as a quantisation segment's payload.
    void KeepQuantisation();

    static void StartDestination(j_compress_ptr info);
    static boolean DestinationFull(j_compress_ptr info);
    static void EndDestination(j_compress_ptr info);

    std::uint32_t m_outputLength = 0;
    CoderBuffer m_row;
    CoderBuffer m_scratch;
    std::vector<std::uint8_t> m_quantisation;
    JpegHuffmanRecoder m_recoder;
    jpeg_compress_struct m_compressor{};
    Destination m_destination{};
    std::uint8_t* m_target = nullptr;
    std::uint32_t m_targetCapacity = 0;
    std::uint32_t m_libraryLimit = 0; // 0: the library's stream may take all of the scratch
    int m_lastDc[MAX_COMPS_IN_SCAN] = {};
    std::uint64_t m_standardBits = 0; // of the symbols gathered, under the standard pair
    std::uint8_t m_standardSize[2][256] = {};
    bool m_haveStandardSizes = false;
    bool m_startingStream = false; // the stream's first byte is not yet written
    int m_settingsQuality = 0; // of the settings the compressor holds; 0: none yet
};

} // namespace KX
