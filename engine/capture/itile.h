#pragma once

#include "core/ibaseobject.h"

namespace KX {

// One coded screen tile on its way from the capture engine to the frame packer.
class ITile : public IBaseObject
{
public:
    virtual HRESULT Prepare(std::uint32_t size) = 0;
    virtual HRESULT SetNumber(std::int32_t number) = 0;
    virtual HRESULT GetNumber(std::int32_t* number) = 0;
    virtual HRESULT SetLast(std::uint8_t last) = 0;
    virtual HRESULT GetLast(std::uint8_t* last) = 0;
    virtual HRESULT SetData(std::int32_t number, std::int32_t coder, const std::uint8_t* bytes, std::uint32_t length,
                            std::uint8_t first, std::uint8_t last) = 0;
    virtual HRESULT GetData(std::int32_t* number, std::int32_t* coder, const std::uint8_t** bytes,
                            std::uint32_t* length, std::uint8_t* first, std::uint8_t* last) = 0;

protected:
    ~ITile() = default;
};

// A pool that recycles tiles: the last Release puts a tile back instead of freeing it.
class ITileAllocator : public IBaseObject
{
public:
    virtual HRESULT FreeIdleTiles() = 0;
    virtual HRESULT GetTile(ITile** tile) = 0;

protected:
    ~ITileAllocator() = default;
};

} // namespace KX
