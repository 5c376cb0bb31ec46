#pragma once

// jpeglib.h uses size_t and FILE without including their headers.
#include <cstdio>

#include <jpeglib.h>

namespace KX {

// One Huffman table pair for all three components of a screen tile, written into every tile
// stream in place of the library's four standard tables. The code lengths fit screen content (text,
// flat areas, photos) at the tile qualities the engine uses, and every baseline symbol has a code,
// so any tile encodes with them. Half the table bytes, shorter codes, the same decoded pixels.
void UseScreenHuffmanTables(jpeg_compress_struct& compressor);

} // namespace KX
