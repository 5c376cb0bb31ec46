// Prints the screen Huffman tables of engine/capture/jpegscreentables.cpp: run
// `make_jpeg_tables [data folder]`. Every tile of the screen corpus is compressed with the
// library's optimal tables, luma and chroma sharing one pair; the symbol counts the library
// gathers are summed, every baseline symbol is counted at least once, and the library turns the
// sums into one complete, length-limited table pair.
#include "engine/capture/displaycontext.h"
#include "engine/capture/tilebuffer.h"
#include "tests/support/screencorpus.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <jpeglib.h>

using namespace KX;

namespace {

// Indexed by Huffman symbol. The library's routine takes 257 counts and uses the last for a
// reserved symbol that keeps any real code from being all ones; only the first 256 are summed
// here.
long g_dc[257];
long g_ac[257];
bool g_counting = true;

using GenerateTable = void (*)(j_compress_ptr, JHUFF_TBL*, long*);

// RTLD_NEXT finds the definition after this program's own, which is the shared library's. Calling
// the routine by name would come back to the replacement below and recurse without end.
GenerateTable LibraryGenerate()
{
    static auto real = reinterpret_cast<GenerateTable>(dlsym(RTLD_NEXT, "jpeg_gen_optimal_table"));
    return real;
}

// The coded stream is thrown away; the tile is compressed only for the symbol counts that pass
// through jpeg_gen_optimal_table on the way.
void CompressTile(const TileBuffer& tile, int bitsPerPixel, int quality)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long length = 0;
    // With a null buffer and length 0 the library allocates the output itself, and the caller has
    // to free it.
    jpeg_mem_dest(&info, &out, &length);
    info.image_width = JDIMENSION(tile.GetWidth());
    info.image_height = JDIMENSION(tile.GetHeight());
    info.input_components = bitsPerPixel / 8;
    // Set before jpeg_set_defaults, which chooses the stream's colour space and components from
    // it.
    info.in_color_space = bitsPerPixel == 24 ? JCS_EXT_BGR : JCS_EXT_BGRX;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    // Makes the library count symbols in a pass of its own and build tables from them before it
    // writes any coded data.
    info.optimize_coding = TRUE;
    // The defaults give the chroma components table 1. Pointing them at table 0 adds their counts
    // to luma's, so one DC and one AC table serve all components.
    for (int c = 1; c < info.num_components; ++c) {
        info.comp_info[c].dc_tbl_no = 0;
        info.comp_info[c].ac_tbl_no = 0;
    }
    jpeg_start_compress(&info, TRUE);
    for (int y = 0; y < tile.GetHeight(); ++y) {
        JSAMPROW row = const_cast<JSAMPROW>(tile.GetBuffer() + std::size_t(y) * std::size_t(tile.GetStride()));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::free(out);
}

// Uses up the counts: the library's routine overwrites them while it merges symbols, so each array
// can be printed once. The table belongs to the compressor's pool and goes with it.
void PrintTable(const char* name, j_compress_ptr info, long* counts)
{
    JHUFF_TBL* table = jpeg_alloc_huff_table(reinterpret_cast<j_common_ptr>(info));
    LibraryGenerate()(info, table, counts);
    int symbols = 0;
    std::printf("%s bits: 0,", name);
    for (int i = 1; i <= 16; ++i) {
        std::printf(" %d,", table->bits[i]);
        // bits[i] is the number of codes of length i, so the sum over all lengths is the number of
        // entries used in huffval.
        symbols += table->bits[i];
    }
    std::printf("\n%s values:", name);
    for (int i = 0; i < symbols; ++i)
        std::printf(" 0x%02X,", table->huffval[i]);
    std::printf("\n");
}

} // namespace

// Stands in for the library's own routine while the corpus is compressed, to see the counts.
extern "C" void jpeg_gen_optimal_table(j_compress_ptr info, JHUFF_TBL* table, long freq[])
{
    // Summing comes before the call below, which destroys the counts.
    if (g_counting) {
        // Only AC tables count symbols above 11.
        bool ac = false;
        for (int i = 12; i < 256 && !ac; ++i)
            ac = freq[i] != 0;
        long* sums = ac ? g_ac : g_dc;
        for (int i = 0; i < 256; ++i)
            sums[i] += freq[i];
    }
    LibraryGenerate()(info, table, freq);
}

int main(int argc, char** argv)
{
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    for (const QString& name : Test::ScreenCorpusNames()) {
        const QImage image = Test::LoadScreenCorpus(name, folder);
        if (image.isNull()) {
            std::fprintf(stderr, "missing corpus image %s (give the data folder)\n", qPrintable(name));
            return 1;
        }
        for (int bitsPerPixel : {24, 32}) {
            DisplayContext frame;
            Test::LoadFrame(frame, Test::ScreenPixels(image, bitsPerPixel), bitsPerPixel, image.width(),
                            image.height());
            for (int quality : {75, 65, 55}) {
                for (std::uint32_t row = 0; row < frame.TilesDown(); ++row) {
                    for (std::uint32_t column = 0; column < frame.TilesAcross(); ++column) {
                        TileBuffer tile;
                        Test::LoadTile(frame, column, row, tile);
                        CompressTile(tile, bitsPerPixel, quality);
                    }
                }
            }
        }
    }
    g_counting = false;
    // A symbol with a count of zero gets no code, and a tile that needed it could not be coded
    // with the fixed tables. Baseline DC symbols are the size categories 0 to 11.
    for (int i = 0; i < 12; ++i)
        ++g_dc[i];
    // End of block, and the run of sixteen zeros: the two AC symbols with size 0.
    ++g_ac[0x00];
    ++g_ac[0xF0];
    for (int run = 0; run < 16; ++run) {
        // The run of zeros is the high half and the size the low half: run 2 with size 5 is 0x25.
        // With the two above this makes 162 symbols.
        for (int size = 1; size <= 10; ++size)
            ++g_ac[run << 4 | size];
    }
    // No image goes through this compressor; it only lends its memory pool and error handler to
    // the tables.
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    PrintTable("dc", &info, g_dc);
    PrintTable("ac", &info, g_ac);
    jpeg_destroy_compress(&info);
    return 0;
}
