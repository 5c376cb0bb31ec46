#include "engine/capture/tilecodingpool.h"

#include <QThread>

#include <sched.h>

#include <algorithm>

namespace KX {

namespace {
// A frame costs the same processor time on any number of threads; more threads only bring its tiles
// to the viewer sooner. Eight code a whole changed 1080p frame in a few milliseconds, and most frames
// change far fewer tiles.
constexpr int kMaxThreads = 8;

// The cores this process may run on: a presenter held to a few cores by its affinity gains nothing
// from threads beyond them, which only wait for each other there.
int UsableCores()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return std::max(1, CPU_COUNT(&set));
    return QThread::idealThreadCount();
}
} // namespace

int TileCodingPool::DefaultWorkers()
{
    return std::max(0, std::min(UsableCores(), kMaxThreads) - 1);
}

TileCodingPool::TileCodingPool(int workers)
{
    workers = std::max(0, workers);
    for (int i = 0; i <= workers; ++i)
        m_encoders.push_back(std::make_unique<TileEncoder>());
    for (int i = 1; i <= workers; ++i)
        m_threads.emplace_back(&TileCodingPool::WorkerLoop, this, std::size_t(i));
}

TileCodingPool::~TileCodingPool()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    for (std::thread& thread : m_threads)
        thread.join();
}

void TileCodingPool::EncodeTiles(const ICoderTile* const* tiles, std::size_t count, std::uint32_t largestTileBytes,
                                 std::uint32_t budget, const CaptureConfig& config, std::vector<Coded>& results,
                                 const std::atomic<bool>* cancel)
{
    if (results.size() < count)
        results.resize(count);
    if (count == 0)
        return;
    Job job{tiles, count, largestTileBytes, budget, &config, results.data(), cancel};
    m_next.store(0, std::memory_order_relaxed);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_job = job;
        m_busy = m_threads.size();
        ++m_generation;
    }
    m_wake.notify_all();
    Drain(*m_encoders[0], job);
    std::unique_lock<std::mutex> lock(m_mutex);
    m_done.wait(lock, [this] { return m_busy == 0; });
}

void TileCodingPool::WorkerLoop(std::size_t index)
{
    std::uint64_t seen = 0;
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [&] { return m_stopping || m_generation != seen; });
            if (m_stopping)
                return;
            seen = m_generation;
            job = m_job;
        }
        Drain(*m_encoders[index], job);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            --m_busy;
        }
        m_done.notify_one();
    }
}

void TileCodingPool::Drain(TileEncoder& encoder, const Job& job)
{
    encoder.PrepareFrame(job.largestTileBytes);
    for (;;) {
        const std::size_t i = m_next.fetch_add(1, std::memory_order_relaxed);
        if (i >= job.count)
            return;
        Coded& out = job.results[i];
        const std::uint8_t* bytes = nullptr;
        std::uint32_t length = 0;
        out.coder = 0;
        if (job.cancel && job.cancel->load(std::memory_order_relaxed)) {
            out.result = E_ABORT;
            out.bytes.clear();
            continue;
        }
        out.result = job.tiles[i] ? encoder.EncodeTile(*job.tiles[i], job.budget, *job.config, out.coder, bytes, length)
                                  : E_INVALIDARG;
        if (Succeeded(out.result))
            out.bytes.assign(bytes, bytes + length);
        else
            out.bytes.clear();
    }
}

} // namespace KX
