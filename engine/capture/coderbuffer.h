#pragma once

#include "core/result.h"

#include <cstdint>

namespace KX {

// Root of the coder family.
class CoderMem
{
public:
    virtual ~CoderMem() = default;
};

// Read-only view of a coder buffer.
class ICoderBuffer
{
public:
    virtual std::uint8_t* GetBuffer() const = 0;
    virtual std::uint32_t GetLength() const = 0;
    virtual std::uint32_t GetCapacity() const = 0;

protected:
    ~ICoderBuffer() = default;
};

// Growable byte buffer shared by every coder. It only grows, in steps of 128 bytes, so that
// coding a tile allocates nothing once the buffer has reached its working size.
class CoderBuffer : public CoderMem, public ICoderBuffer
{
public:
    CoderBuffer() = default;
    ~CoderBuffer() override;
    CoderBuffer(const CoderBuffer&) = delete;
    CoderBuffer& operator=(const CoderBuffer&) = delete;

    virtual HRESULT Reset();
    virtual HRESULT Reserve(std::uint32_t size);
    virtual HRESULT Free();
    virtual HRESULT Append(const void* bytes, std::uint32_t count);
    std::uint8_t* GetBuffer() const override { return m_buffer; }
    std::uint32_t GetLength() const override { return m_length; }
    std::uint32_t GetCapacity() const override { return m_capacity; }

    // The size Reserve allocates for a request (0 for a request of 0 or one too large).
    static std::uint32_t ReservedSize(std::uint32_t size);

    // Coders that write into the buffer directly record how much they produced.
    HRESULT SetLength(std::uint32_t length)
    {
        if (length > m_capacity)
            return E_FAIL;
        m_length = length;
        return S_OK;
    }

private:
    std::uint8_t* m_buffer = nullptr;
    std::uint32_t m_length = 0;
    std::uint32_t m_capacity = 0;
};

} // namespace KX
