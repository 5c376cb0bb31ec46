/*
 * Exercises a pool of reference-counted tiles: how a tile gets a block and data, which interfaces
 * it answers, how the pool grows to its limit, and what state a released tile comes back in. Each
 * test makes its own pool, takes the first reference with AddRef and drops it at the end, so no
 * state passes between tests. Tiles go out through GetTile and return to the pool with their last
 * Release, which the Idle and Created counts follow.
 */
#include "engine/capture/tile.h"
#include "engine/capture/tileallocator.h"

#include <QtTest>

#include <vector>

using namespace KX;

class TestTilePool : public QObject
{
    Q_OBJECT

private slots:
    void prepareAndData();
    void interfaces();
    void poolLimits();
    void growsByTheRemainder();
    void releaseRecyclesAndZeroes();
};

void TestTilePool::prepareAndData()
{
    auto* pool = new TileAllocator(16, QStringLiteral("TileAllocator"));
    pool->AddRef();
    ITile* tile = nullptr;
    QCOMPARE(pool->GetTile(&tile), S_OK);
    const std::uint8_t bytes[5] = {1, 2, 3, 4, 5};
    QCOMPARE(tile->SetData(1, 2, bytes, 5, 1, 0), E_FAIL); // no block yet
    // Prepare answers S_OK when the tile gets a block and S_FALSE when the one it holds is large
    // enough: 4 bytes also serve a request for 3, but not the later one for 5.
    QCOMPARE(tile->Prepare(4), S_OK);
    QCOMPARE(tile->Prepare(3), S_FALSE);
    // Five bytes do not fit the 4-byte block. GetData then fails too, as no SetData has succeeded
    // so far.
    QCOMPARE(tile->SetData(7, 4, bytes, 5, 1, 0), E_FAIL);
    QCOMPARE(tile->GetData(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), E_FAIL);
    QCOMPARE(tile->Prepare(5), S_OK);
    QCOMPARE(tile->SetData(7, 4, bytes, 5, 1, 0), S_OK);
    std::int32_t number = 0, coder = 0;
    const std::uint8_t* data = nullptr;
    std::uint32_t length = 0;
    std::uint8_t first = 0, last = 0;
    QCOMPARE(tile->GetData(&number, &coder, &data, &length, &first, &last), S_OK);
    QCOMPARE(number, 7);
    QCOMPARE(coder, 4);
    QCOMPARE(length, 5u);
    QCOMPARE(data[4], std::uint8_t(5));
    QCOMPARE(first, std::uint8_t(1));
    // The setters tell a change from a repeat: SetData stored 0 for last, so the first call
    // changes it and the second does not. The number is already 7.
    QCOMPARE(tile->SetLast(1), S_OK);
    QCOMPARE(tile->SetLast(1), S_FALSE);
    QCOMPARE(tile->SetNumber(7), S_FALSE);
    tile->Release();
    pool->Release();
}

void TestTilePool::interfaces()
{
    auto* pool = new TileAllocator(4, QStringLiteral("pool"));
    pool->AddRef();
    ITileAllocator* allocator = nullptr;
    QCOMPARE(pool->QueryInterface(Iid::TileAllocator, reinterpret_cast<void**>(&allocator)), S_OK);
    ITile* tile = nullptr;
    QCOMPARE(allocator->GetTile(&tile), S_OK);
    ITile* again = nullptr;
    QCOMPARE(tile->QueryInterface(Iid::Tile, reinterpret_cast<void**>(&again)), S_OK);
    QCOMPARE(again, tile);
    void* other = nullptr;
    QCOMPARE(tile->QueryInterface(Iid::Packet, &other), E_NOINTERFACE);
    QCOMPARE(tile->QueryInterface(Iid::Tile, nullptr), E_POINTER);
    again->Release();
    tile->Release();
    allocator->Release();
    // A tile in use keeps its pool alive after the owner lets go.
    QCOMPARE(pool->GetTile(&tile), S_OK);
    pool->Release();
    tile->Release();
}

void TestTilePool::poolLimits()
{
    auto* pool = new TileAllocator(1024, QStringLiteral("TileAllocator"));
    pool->AddRef();
    std::vector<ITile*> tiles(1024, nullptr);
    for (ITile*& tile : tiles)
        QCOMPARE(pool->GetTile(&tile), S_OK);
    QCOMPARE(pool->Created(), 1024);
    // Starts as a non-null value, so the null check below proves that a failed GetTile clears its
    // output.
    ITile* extra = reinterpret_cast<ITile*>(1);
    QCOMPARE(pool->GetTile(&extra), E_OUTOFMEMORY);
    QCOMPARE(extra, nullptr);
    // One release makes room for one more tile. The pop keeps the loop below from releasing that
    // tile twice; 1023 tiles plus extra make the 1024 idle ones.
    tiles.back()->Release();
    tiles.pop_back();
    QCOMPARE(pool->GetTile(&extra), S_OK);
    extra->Release();
    for (ITile* tile : tiles)
        tile->Release();
    QCOMPARE(pool->Idle(), 1024);
    QCOMPARE(pool->FreeIdleTiles(), S_OK);
    QCOMPARE(pool->Created(), 0);
    pool->Release();
}

void TestTilePool::growsByTheRemainder()
{
    auto* pool = new TileAllocator(200, QStringLiteral("TileAllocator"));
    pool->AddRef();
    QCOMPARE(pool->ConstructionResult(), S_OK);
    // The pool starts with 128 tiles. The 129th request makes it grow by the 72 left up to 200,
    // not by another 128, which leaves 200 - 129 = 71 idle.
    QCOMPARE(pool->Idle(), 128);
    std::vector<ITile*> tiles(129, nullptr);
    for (ITile*& tile : tiles)
        QCOMPARE(pool->GetTile(&tile), S_OK);
    QCOMPARE(pool->Created(), 200);
    QCOMPARE(pool->Idle(), 71);
    for (ITile* tile : tiles)
        tile->Release();
    pool->Release();
}

void TestTilePool::releaseRecyclesAndZeroes()
{
    // With a limit of one tile, the second GetTile has to hand out the same object again.
    auto* pool = new TileAllocator(1, QStringLiteral("TileAllocator"));
    pool->AddRef();
    ITile* tile = nullptr;
    pool->GetTile(&tile);
    tile->Prepare(8);
    const std::uint8_t bytes[8] = {9, 9, 9, 9, 9, 9, 9, 9};
    tile->SetData(3, 2, bytes, 8, 0, 1);
    ITile* first = tile;
    tile->Release();
    QCOMPARE(pool->GetTile(&tile), S_OK);
    QCOMPARE(tile, first);
    // S_FALSE shows that the 8-byte block stayed with the tile through its release.
    QCOMPARE(tile->Prepare(8), S_FALSE);
    // A length of 0 writes nothing into the block, so data[7] shows what the release left there: 0
    // instead of the earlier 9.
    QCOMPARE(tile->SetData(3, 2, bytes, 0, 0, 1), S_OK);
    const std::uint8_t* data = nullptr;
    tile->GetData(nullptr, nullptr, &data, nullptr, nullptr, nullptr);
    QCOMPARE(data[7], std::uint8_t(0));
    QCOMPARE(pool->AllocatedBytes(), 8u);
    tile->Release();
    pool->Release();
}

QTEST_APPLESS_MAIN(TestTilePool)
#include "tst_tilepool.moc"
