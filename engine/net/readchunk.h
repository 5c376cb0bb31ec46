#pragma once

#include <atomic>
#include <cstdint>

namespace KX {

// A block a stream reads into and cuts its packets from in place. The framer holds it, and so
// does every packet still pointing into it: the framer reads into a block nobody else holds, and
// takes a fresh one while a listener keeps a packet of the old. Released on any thread.
class ReadChunk
{
public:
    static constexpr int kBytes = 65536;

    static ReadChunk* Create() { return new ReadChunk; }
    ReadChunk(const ReadChunk&) = delete;
    ReadChunk& operator=(const ReadChunk&) = delete;

    void AddRef() { m_refs.fetch_add(1, std::memory_order_relaxed); }
    void Release()
    {
        // Release orders a holder's last reads of the bytes before the framer's next read into
        // them; the framer's acquiring count below pairs with it.
        if (m_refs.fetch_sub(1, std::memory_order_acq_rel) == 1)
            delete this;
    }
    // Only one holder can take new references, the framer: a count it reads can only fall after.
    int Holders() const { return m_refs.load(std::memory_order_acquire); }
    std::uint8_t* Data() { return m_data; }

private:
    ReadChunk() = default;
    ~ReadChunk() = default;

    std::atomic<int> m_refs{1};
    alignas(64) std::uint8_t m_data[kBytes];
};

} // namespace KX
