#include "engine/capture/zlibencoder.h"

namespace KX {

namespace {
constexpr int kLevel = 9;
constexpr int kWindowBits = 15;
constexpr int kMemoryLevel = 9;
} // namespace

ZlibEncoder::ZlibEncoder()
{
    SetInitResult(deflateInit2(&m_stream, kLevel, Z_DEFLATED, kWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY));
}

ZlibEncoder::~ZlibEncoder()
{
    if (m_initialised)
        deflateEnd(&m_stream);
}

HRESULT ZlibEncoder::Reset()
{
    if (m_initialised && m_used)
        deflateReset(&m_stream);
    m_used = false;
    return ZlibCoder::Reset();
}

HRESULT ZlibEncoder::Encode(const std::uint8_t* source, std::uint32_t sourceLength, std::uint8_t* destination,
                            std::uint32_t& destinationLength)
{
    // One reset per tile: with memory level 9 each reset clears a 128 KiB hash table.
    if (m_initialised && m_used)
        deflateReset(&m_stream);
    m_used = false;
    const HRESULT start = StartCall(source, sourceLength, destination, destinationLength);
    if (Failed(start))
        return start;
    m_used = true;
    const std::uint32_t capacity = destinationLength;
    destinationLength = 0;
    HRESULT hr = S_OK;
    int rc = deflate(&m_stream, Z_NO_FLUSH);
    if (rc != Z_OK && rc != Z_STREAM_END)
        hr = E_ABORT;
    else if (deflate(&m_stream, Z_FINISH) != Z_STREAM_END)
        hr = E_ABORT;
    if (hr == S_OK)
        destinationLength = capacity - m_stream.avail_out;
    return hr;
}

} // namespace KX
