#pragma once

#include "engine/capture/zlibcoder.h"

namespace KX {

// Deflates one tile into one complete zlib stream (level 9).
class ZlibEncoder : public ZlibCoder
{
public:
    ZlibEncoder();
    ~ZlibEncoder() override;

    HRESULT Reset() override;
    HRESULT Encode(const std::uint8_t* source, std::uint32_t sourceLength, std::uint8_t* destination,
                   std::uint32_t& destinationLength) override;

private:
    bool m_used = false; // the stream holds state from a tile and needs a reset before the next
};

} // namespace KX
