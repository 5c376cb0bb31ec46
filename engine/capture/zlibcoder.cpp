#include "engine/capture/zlibcoder.h"

#include <cstdlib>

namespace KX {

ZlibCoder::ZlibCoder()
{
    m_stream.zalloc = &ZlibCoder::Allocate;
    m_stream.zfree = &ZlibCoder::Release;
    m_stream.opaque = this;
}

void ZlibCoder::SetInitResult(int zlibResult)
{
    m_initialised = zlibResult == Z_OK;
    if (!m_initialised)
        m_lastError = E_ABORT;
}

HRESULT ZlibCoder::StartCall(const std::uint8_t* source, std::uint32_t sourceLength, std::uint8_t* destination,
                             std::uint32_t destinationLength)
{
    if (!source || sourceLength == 0 || !destination || destinationLength == 0)
        return E_INVALIDARG;
    if (!m_initialised)
        return E_ABORT;
    m_stream.next_in = const_cast<Bytef*>(source);
    m_stream.avail_in = sourceLength;
    m_stream.next_out = destination;
    m_stream.avail_out = destinationLength;
    return S_OK;
}

voidpf ZlibCoder::Allocate(voidpf, uInt items, uInt size)
{
    return std::calloc(items, size);
}

void ZlibCoder::Release(voidpf, voidpf address)
{
    std::free(address);
}

} // namespace KX
