#pragma once

#include "core/result.h"

#include <cstdint>

namespace KX {

// A decoder of a received media stream, fed packet by packet.
class IDecoder
{
public:
    virtual HRESULT Initialize() = 0;
    virtual HRESULT Shutdown() = 0;
    // The bytes behind the media tag and the packet's header flags.
    virtual HRESULT Decode(const std::uint8_t* data, std::uint32_t length, std::uint8_t flags) = 0;

protected:
    ~IDecoder() = default;
};

} // namespace KX
