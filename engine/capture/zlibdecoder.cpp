#include "engine/capture/zlibdecoder.h"

namespace KX {

ZlibDecoder::ZlibDecoder()
{
    SetInitResult(inflateInit2(&m_stream, MAX_WBITS));
}

ZlibDecoder::~ZlibDecoder()
{
    if (m_initialised)
        inflateEnd(&m_stream);
}

HRESULT ZlibDecoder::Reset()
{
    if (m_initialised)
        inflateReset(&m_stream);
    return ZlibCoder::Reset();
}

HRESULT ZlibDecoder::Decode(const std::uint8_t* source, std::uint32_t sourceLength, std::uint8_t* destination,
                            std::uint32_t& destinationLength)
{
    if (m_initialised)
        inflateReset(&m_stream);
    const HRESULT start = StartCall(source, sourceLength, destination, destinationLength);
    if (Failed(start))
        return start;
    const std::uint32_t capacity = destinationLength;
    destinationLength = 0;
    // inflate never writes past avail_out, so a peer's stream cannot overrun the tile.
    const int rc = inflate(&m_stream, Z_NO_FLUSH);
    const HRESULT hr = rc == Z_STREAM_END ? S_OK : E_ABORT;
    if (hr == S_OK)
        destinationLength = capacity - m_stream.avail_out;
    inflateReset(&m_stream);
    return hr;
}

} // namespace KX
