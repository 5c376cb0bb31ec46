#pragma once

#include "engine/capture/coderbuffer.h"

namespace KX {

// One tile handed to an encoder: pixel rows packed one after another.
class ICoderTile
{
public:
    virtual std::int32_t GetBitsPerPixel() const = 0;
    virtual std::int32_t GetWidth() const = 0;
    virtual std::int32_t GetHeight() const = 0;
    virtual std::int32_t GetStride() const = 0;
    virtual std::uint32_t GetCrc() const = 0;
    virtual const ICoderBuffer* GetPixels() const = 0;

protected:
    ~ICoderTile() = default;
};

} // namespace KX
