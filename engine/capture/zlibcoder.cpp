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

voidpf ZlibCoder::Allocate(voidpf, uInt items, uInt size)
{
    return std::calloc(items, size);
}

void ZlibCoder::Release(voidpf, voidpf address)
{
    std::free(address);
}

} // namespace KX
