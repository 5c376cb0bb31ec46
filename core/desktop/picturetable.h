#pragma once

namespace KX {

// One row of the picture table: an image name and its icon name or drawing.
struct PictureRow
{
    const char* image;
    const char* picture;
};

extern const PictureRow kPictureTable[];
extern const int kPictureTableSize;

} // namespace KX
