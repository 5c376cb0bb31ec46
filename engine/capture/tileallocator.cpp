#include "engine/capture/tileallocator.h"

#include "engine/capture/tile.h"

#include <cstdlib>

namespace KX {

TileAllocator::TileAllocator(std::int32_t maximum, const QString& name) : RefCountObject(name), m_maximum(maximum)
{
    CAutoLock lock(this);
    m_constructionResult = Grow(kBatch);
}

TileAllocator::~TileAllocator()
{
    FreeIdleTiles();
}

HRESULT TileAllocator::QueryInterface(const IID& iid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (iid == Iid::TileAllocator)
        return AnswerInterface(static_cast<ITileAllocator*>(this), out);
    return RefCountObject::QueryInterface(iid, out);
}

HRESULT TileAllocator::Grow(std::int32_t count)
{
    if (count <= 0 || m_created >= m_maximum)
        return E_OUTOFMEMORY;
    for (std::int32_t i = 0; i < count && m_created < m_maximum; ++i) {
        m_free.push_back(new Tile(this));
        ++m_created;
    }
    return S_OK;
}

HRESULT TileAllocator::GetTile(ITile** tile)
{
    if (!tile)
        return E_POINTER;
    CAutoLock lock(this);
    *tile = nullptr;
    if (m_free.empty()) {
        const HRESULT hr = Grow(kBatch);
        if (Failed(hr))
            return hr;
    }
    Tile* front = m_free.front();
    m_free.pop_front();
    front->AddRef();
    *tile = front;
    return S_OK;
}

HRESULT TileAllocator::FreeIdleTiles()
{
    CAutoLock lock(this);
    while (!m_free.empty()) {
        for (std::int32_t i = 0; i < kBatch && !m_free.empty(); ++i) {
            delete m_free.front();
            m_free.pop_front();
            --m_created;
        }
    }
    return S_OK;
}

void TileAllocator::ReturnTile(Tile* tile)
{
    CAutoLock lock(this);
    m_free.push_back(tile);
}

std::uint8_t* TileAllocator::AllocateBlock(std::uint32_t size)
{
    CAutoLock lock(this);
    auto* block = static_cast<std::uint8_t*>(std::calloc(size ? size : 1, 1));
    if (block) {
        m_allocatedBytes += size;
        if (m_allocatedBytes > m_peakBytes)
            m_peakBytes = m_allocatedBytes;
    }
    return block;
}

void TileAllocator::FreeBlock(std::uint8_t* block)
{
    CAutoLock lock(this);
    std::free(block);
}

std::int32_t TileAllocator::Created() const
{
    CAutoLock lock(const_cast<TileAllocator*>(this));
    return m_created;
}

std::int32_t TileAllocator::Idle() const
{
    CAutoLock lock(const_cast<TileAllocator*>(this));
    return std::int32_t(m_free.size());
}

std::uint32_t TileAllocator::AllocatedBytes() const
{
    CAutoLock lock(const_cast<TileAllocator*>(this));
    return m_allocatedBytes;
}

std::uint32_t TileAllocator::PeakBytes() const
{
    CAutoLock lock(const_cast<TileAllocator*>(this));
    return m_peakBytes;
}

} // namespace KX
