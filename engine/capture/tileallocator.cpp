#include "engine/capture/tileallocator.h"

#include "engine/capture/tile.h"

#include <cstdlib>

namespace KX {

TileAllocator::TileAllocator(std::int32_t maximum, const QString& name) : RefCountObject(name), m_tiles(this, kBatch, maximum)
{
    CAutoLock lock(this);
    m_constructionResult = m_tiles.Grow(kBatch);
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

HRESULT TileAllocator::GetTile(ITile** tile)
{
    if (!tile)
        return E_POINTER;
    CAutoLock lock(this);
    Tile* front = nullptr;
    const HRESULT hr = m_tiles.Take(&front);
    *tile = front;
    return hr;
}

HRESULT TileAllocator::FreeIdleTiles()
{
    CAutoLock lock(this);
    m_tiles.FreeIdle();
    return S_OK;
}

void TileAllocator::ReturnTile(Tile* tile)
{
    CAutoLock lock(this);
    m_tiles.Return(tile);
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
    return m_tiles.Created();
}

std::int32_t TileAllocator::Idle() const
{
    CAutoLock lock(const_cast<TileAllocator*>(this));
    return m_tiles.Idle();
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
