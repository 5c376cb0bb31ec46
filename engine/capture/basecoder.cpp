/*
 * Runs a coding step over the caller's bytes and leaves the result in this object's own buffer.
 * EncodeFrom and DecodeFrom unpack a source buffer for EncodeBuffer and DecodeBuffer, which check
 * the input, call the virtual Encode or Decode and record the length. The buffer must have
 * capacity before the first call.
 */
#include "engine/capture/basecoder.h"

namespace KX {

HRESULT BaseCoder::Reset()
{
    m_lastError = S_OK;
    return CoderBuffer::Reset();
}

HRESULT BaseCoder::EncodeFrom(const ICoderBuffer* source)
{
    if (!source)
        return E_INVALIDARG;
    return EncodeBuffer(source->GetBuffer(), source->GetLength());
}

HRESULT BaseCoder::EncodeBuffer(const std::uint8_t* source, std::uint32_t sourceLength)
{
    if (!source || sourceLength == 0 || !GetBuffer() || GetCapacity() == 0)
        return E_INVALIDARG;
    // Goes in as the room available and comes back as the bytes written: a 4096-byte buffer filled
    // with 700 bytes ends at length 700.
    std::uint32_t produced = GetCapacity();
    const HRESULT hr = Encode(source, sourceLength, GetBuffer(), produced);
    if (Succeeded(hr))
        SetLength(produced);
    return hr;
}

HRESULT BaseCoder::Encode(const std::uint8_t*, std::uint32_t, std::uint8_t*, std::uint32_t& destinationLength)
{
    destinationLength = 0;
    return S_OK;
}

HRESULT BaseCoder::DecodeFrom(const ICoderBuffer* source)
{
    if (!source)
        return E_INVALIDARG;
    return DecodeBuffer(source->GetBuffer(), source->GetLength());
}

HRESULT BaseCoder::DecodeBuffer(const std::uint8_t* source, std::uint32_t sourceLength)
{
    if (!source || sourceLength == 0 || !GetBuffer() || GetCapacity() == 0)
        return E_INVALIDARG;
    std::uint32_t produced = GetCapacity();
    const HRESULT hr = Decode(source, sourceLength, GetBuffer(), produced);
    if (Succeeded(hr))
        SetLength(produced);
    return hr;
}

HRESULT BaseCoder::Decode(const std::uint8_t*, std::uint32_t, std::uint8_t*, std::uint32_t& destinationLength)
{
    destinationLength = 0;
    return S_OK;
}

} // namespace KX
