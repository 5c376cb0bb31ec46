#pragma once

#include "core/debugobject.h"
#include "engine/capture/itile.h"

#include <atomic>

namespace KX {

class TileAllocator;

// A pooled coded tile. Its data block comes from the pool's heap and is zeroed on return.
class Tile final : public ITile, public DebugObject
{
public:
    explicit Tile(TileAllocator* pool);
    ~Tile() override;
    Tile(const Tile&) = delete;
    Tile& operator=(const Tile&) = delete;

    HRESULT QueryInterface(const IID& iid, void** out) override;
    std::int32_t AddRef() override;
    std::int32_t Release() override;
    HRESULT Prepare(std::uint32_t size) override;
    HRESULT SetNumber(std::int32_t number) override;
    HRESULT GetNumber(std::int32_t* number) override;
    HRESULT SetLast(std::uint8_t last) override;
    HRESULT GetLast(std::uint8_t* last) override;
    HRESULT SetData(std::int32_t number, std::int32_t coder, const std::uint8_t* bytes, std::uint32_t length,
                    std::uint8_t first, std::uint8_t last) override;
    HRESULT GetData(std::int32_t* number, std::int32_t* coder, const std::uint8_t** bytes, std::uint32_t* length,
                    std::uint8_t* first, std::uint8_t* last) override;

    std::uint32_t Capacity() const { return m_capacity; }

private:
    TileAllocator* m_pool;
    std::atomic<std::int32_t> m_refCount{0};
    std::int32_t m_number = 0;
    std::int32_t m_coder = 0;
    std::uint8_t* m_data = nullptr;
    std::uint32_t m_length = 0;
    std::uint32_t m_capacity = 0;
    std::uint8_t m_first = 0;
    std::uint8_t m_last = 0;
    bool m_valid = false;
};

} // namespace KX
