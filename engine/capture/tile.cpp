#include "engine/capture/tile.h"

#include "engine/capture/tileallocator.h"

#include <cstring>

namespace KX {

Tile::Tile(TileAllocator* pool) : DebugObject(QStringLiteral("Tile")), m_pool(pool) {}

Tile::~Tile()
{
    if (m_data)
        m_pool->FreeBlock(m_data);
}

HRESULT Tile::QueryInterface(const IID& iid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (iid == Iid::Tile || iid == Iid::BaseObject)
        return AnswerInterface(static_cast<ITile*>(this), out);
    return E_NOINTERFACE;
}

std::int32_t Tile::AddRef()
{
    const std::int32_t previous = m_refCount.fetch_add(1, std::memory_order_acq_rel);
    // An idle tile holds no reference on its pool; one in use keeps the pool alive.
    if (previous == 0)
        m_pool->AddRef();
    return previous;
}

std::int32_t Tile::Release()
{
    const std::int32_t previous = m_refCount.fetch_sub(1, std::memory_order_acq_rel);
    if (previous == 1) {
        if (m_data)
            std::memset(m_data, 0, m_capacity);
        TileAllocator* pool = m_pool;
        pool->ReturnTile(this);
        pool->Release();
    }
    return previous;
}

HRESULT Tile::Prepare(std::uint32_t size)
{
    m_number = 0;
    m_coder = 0;
    m_length = 0;
    m_first = 0;
    m_last = 0;
    m_valid = false;
    if (m_capacity >= size && (m_data || size == 0))
        return S_FALSE;
    if (m_data)
        m_pool->FreeBlock(m_data);
    m_data = m_pool->AllocateBlock(size);
    m_capacity = m_data ? size : 0;
    return S_OK;
}

HRESULT Tile::SetNumber(std::int32_t number)
{
    if (m_number == number)
        return S_FALSE;
    m_number = number;
    return S_OK;
}

HRESULT Tile::GetNumber(std::int32_t* number)
{
    if (!number)
        return E_POINTER;
    *number = m_number;
    return S_OK;
}

HRESULT Tile::SetLast(std::uint8_t last)
{
    if (m_last == last)
        return S_FALSE;
    m_last = last;
    return S_OK;
}

HRESULT Tile::GetLast(std::uint8_t* last)
{
    if (!last)
        return E_POINTER;
    *last = m_last;
    return S_OK;
}

HRESULT Tile::SetData(std::int32_t number, std::int32_t coder, const std::uint8_t* bytes, std::uint32_t length,
                      std::uint8_t first, std::uint8_t last)
{
    if (!m_data || m_capacity == 0 || !bytes || length > m_capacity)
        return E_FAIL;
    std::memcpy(m_data, bytes, length);
    m_number = number;
    m_coder = coder;
    m_length = length;
    m_first = first;
    m_last = last;
    m_valid = true;
    return S_OK;
}

HRESULT Tile::GetData(std::int32_t* number, std::int32_t* coder, const std::uint8_t** bytes, std::uint32_t* length,
                      std::uint8_t* first, std::uint8_t* last)
{
    if (!m_valid)
        return E_FAIL;
    if (number)
        *number = m_number;
    if (coder)
        *coder = m_coder;
    if (bytes)
        *bytes = m_data;
    if (length)
        *length = m_length;
    if (first)
        *first = m_first;
    if (last)
        *last = m_last;
    return S_OK;
}

} // namespace KX
