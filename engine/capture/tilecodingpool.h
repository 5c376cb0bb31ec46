#pragma once

#include "engine/capture/tileencoder.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace KX {

// Codes the changed tiles of one frame on a few threads. Tiles are independent, so each worker
// runs a coder of its own; the results come back indexed like the tiles, and the caller (the
// capture thread) still writes them in its own order. The calling thread codes too, so a pool
// without workers codes everything itself.
class TileCodingPool
{
public:
    struct Coded
    {
        HRESULT result = E_FAIL;
        std::int32_t coder = 0;
        std::vector<std::uint8_t> bytes;
    };

    // Workers besides the calling thread; DefaultWorkers() fits the machine.
    explicit TileCodingPool(int workers = DefaultWorkers());
    ~TileCodingPool();
    TileCodingPool(const TileCodingPool&) = delete;
    TileCodingPool& operator=(const TileCodingPool&) = delete;

    static int DefaultWorkers();
    int Workers() const { return int(m_threads.size()); }

    // Codes tiles[0..count) with the coder choice of TileEncoder::EncodeTile; returns once every
    // tile is done. results grows to count; result[i].result is the tile's own outcome. Once
    // *cancel turns true (any thread), the tiles not yet started end with E_ABORT.
    void EncodeTiles(const ICoderTile* const* tiles, std::size_t count, std::uint32_t largestTileBytes,
                     std::uint32_t budget, const CaptureConfig& config, std::vector<Coded>& results,
                     const std::atomic<bool>* cancel = nullptr);

private:
    struct Job
    {
        const ICoderTile* const* tiles = nullptr;
        std::size_t count = 0;
        std::uint32_t largestTileBytes = 0;
        std::uint32_t budget = 0;
        const CaptureConfig* config = nullptr;
        Coded* results = nullptr;
        const std::atomic<bool>* cancel = nullptr;
    };

    void WorkerLoop(std::size_t index);
    void Drain(TileEncoder& encoder, const Job& job);

    std::vector<std::unique_ptr<TileEncoder>> m_encoders; // [0] is the caller's
    std::vector<std::thread> m_threads;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    Job m_job;
    std::uint64_t m_generation = 0;
    std::size_t m_busy = 0;
    bool m_stopping = false;
    std::atomic<std::size_t> m_next{0};
};

} // namespace KX
