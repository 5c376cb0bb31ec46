#pragma once

#include "engine/capture/basecoder.h"

#include <zlib.h>

namespace KX {

// A coder that drives one zlib stream, set up once and reset around every tile.
class ZlibCoder : public BaseCoder
{
public:
    ZlibCoder();
    ~ZlibCoder() override = default;

    z_stream& Stream() { return m_stream; }

protected:
    // Records the outcome of deflateInit2/inflateInit2.
    void SetInitResult(int zlibResult);
    // Checks the arguments of one coding call and points the stream at them.
    HRESULT StartCall(const std::uint8_t* source, std::uint32_t sourceLength, std::uint8_t* destination,
                      std::uint32_t destinationLength);

    z_stream m_stream{};

private:
    static voidpf Allocate(voidpf opaque, uInt items, uInt size);
    static void Release(voidpf opaque, voidpf address);
};

} // namespace KX
