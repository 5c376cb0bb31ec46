/*
 * Implements the coders' byte buffer: Reserve sizes it, Append fills it and Reset empties it
 * without giving up the memory. The length never exceeds the capacity, which Append relies on.
 */
#include "engine/capture/coderbuffer.h"

#include <cstdlib>
#include <cstring>

namespace KX {

namespace {
constexpr std::uint32_t kGranule = 128;
constexpr std::uint32_t kPageStep = 2048;
} // namespace

CoderBuffer::~CoderBuffer()
{
    std::free(m_buffer);
}

HRESULT CoderBuffer::Reset()
{
    m_length = 0;
    return S_OK;
}

std::uint32_t CoderBuffer::ReservedSize(std::uint32_t size)
{
    // The margin of two granules leaves room for rounding up and for the extra granule without
    // overflow.
    if (size == 0 || size > UINT32_MAX - 2 * kGranule)
        return 0;
    // 100 becomes 128; 2000 becomes 2048 and then, with the extra granule, 2176.
    std::uint32_t rounded = (size + kGranule - 1) / kGranule * kGranule;
    // Exact multiples of 2048 get one more granule: the allocator's block header then does not
    // push the block into the next size class.
    if (rounded >= kPageStep && rounded % kPageStep == 0)
        rounded += kGranule;
    return rounded;
}

HRESULT CoderBuffer::Reserve(std::uint32_t size)
{
    if (size == 0)
        return E_FAIL;
    const std::uint32_t wanted = ReservedSize(size);
    if (wanted == 0)
        return E_OUTOFMEMORY;
    if (m_capacity >= wanted)
        return S_FALSE;
    // Growing discards the old bytes and sets the length to 0, and pointers from GetBuffer become
    // invalid. If malloc fails, the buffer is left empty but usable.
    Free();
    m_buffer = static_cast<std::uint8_t*>(std::malloc(wanted));
    if (!m_buffer)
        return E_OUTOFMEMORY;
    m_capacity = wanted;
    return S_OK;
}

HRESULT CoderBuffer::Free()
{
    m_length = 0;
    m_capacity = 0;
    if (!m_buffer)
        return S_FALSE;
    std::free(m_buffer);
    m_buffer = nullptr;
    return S_OK;
}

HRESULT CoderBuffer::Append(const void* bytes, std::uint32_t count)
{
    // Append never grows the buffer. Subtracting instead of adding keeps a huge count from
    // wrapping past the check.
    if (!bytes || count > m_capacity - m_length)
        return E_FAIL;
    if (count)
        std::memcpy(m_buffer + m_length, bytes, count);
    m_length += count;
    return S_OK;
}

} // namespace KX
