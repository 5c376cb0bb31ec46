#pragma once

#include "engine/capture/zlibcoder.h"

namespace KX {

// Inflates one complete zlib stream; the result must fit the destination whole.
class ZlibDecoder : public ZlibCoder
{
public:
    ZlibDecoder();
    ~ZlibDecoder() override;

    HRESULT Reset() override;
    HRESULT Decode(const std::uint8_t* source, std::uint32_t sourceLength, std::uint8_t* destination,
                   std::uint32_t& destinationLength) override;
};

} // namespace KX
