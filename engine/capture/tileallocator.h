#pragma once

#include "core/objectpool.h"
#include "core/refcountobject.h"
#include "engine/capture/itile.h"

namespace KX {

class Tile;

// Recycles coded tiles: at most `maximum` exist, made in batches of 128.
class TileAllocator final : public RefCountObject, public ITileAllocator
{
public:
    static constexpr std::int32_t kBatch = 128;

    // Check ConstructionResult(): growing the first batch may fail.
    TileAllocator(std::int32_t maximum, const QString& name);
    ~TileAllocator() override;

    HRESULT QueryInterface(const IID& iid, void** out) override;
    std::int32_t AddRef() override { return RefCountObject::AddRef(); }
    std::int32_t Release() override { return RefCountObject::Release(); }
    HRESULT FreeIdleTiles() override;
    HRESULT GetTile(ITile** tile) override;

    HRESULT ConstructionResult() const { return m_constructionResult; }
    std::int32_t Created() const;
    std::int32_t Idle() const;
    std::uint32_t AllocatedBytes() const;
    std::uint32_t PeakBytes() const;

private:
    friend class Tile;
    // The pool's heap: zero-filled blocks, counted.
    std::uint8_t* AllocateBlock(std::uint32_t size);
    void FreeBlock(std::uint8_t* block);
    void ReturnTile(Tile* tile);

    ObjectPool<Tile, TileAllocator> m_tiles;
    std::uint32_t m_allocatedBytes = 0;
    std::uint32_t m_peakBytes = 0;
    HRESULT m_constructionResult = S_OK;
};

} // namespace KX
