#pragma once

#include "core/simplelock.h"

#include <atomic>
#include <vector>

namespace KX {

// The next layer a packet goes to on every send, read without the owner's lock or a reference of
// the sender's own: a send marks itself inside with one locked add and one locked subtract, where
// the lock and the reference cost four locked instructions per packet and layer. An object
// replaced or dropped while sends are inside stays alive, and is let go by the last of them to
// leave, so a send whose next layer hangs up under it (on its own thread too) still finishes.
template <typename T>
class SendTarget
{
public:
    SendTarget() = default;
    // Nothing sends through it any more by then.
    ~SendTarget()
    {
        Set(nullptr);
        ReleaseRetired();
    }
    SendTarget(const SendTarget&) = delete;
    SendTarget& operator=(const SendTarget&) = delete;

    // Points later sends at `next` (or at nothing); from any thread.
    void Set(T* next)
    {
        {
            CAutoLock lock(&m_lock);
            if (m_target.load(std::memory_order_relaxed) == next)
                return;
            if (next)
                next->AddRef();
            // Sequentially consistent with the sends' counts: one that finds the old object came
            // in before this, and is still counted when the count is read below.
            if (T* old = m_target.exchange(next, std::memory_order_seq_cst)) {
                m_retired.push_back(old);
                m_anyRetired.store(true, std::memory_order_seq_cst);
            }
        }
        if (m_inside.load(std::memory_order_seq_cst) == 0)
            ReleaseRetired();
    }

    // One send's hold on the target, for as long as it lives; Get() is null without a target.
    class Use
    {
    public:
        explicit Use(SendTarget* target) : m_owner(target)
        {
            m_owner->m_inside.fetch_add(1, std::memory_order_seq_cst);
            m_target = m_owner->m_target.load(std::memory_order_seq_cst);
        }
        ~Use()
        {
            if (m_owner->m_inside.fetch_sub(1, std::memory_order_seq_cst) == 1 &&
                m_owner->m_anyRetired.load(std::memory_order_seq_cst))
                m_owner->ReleaseRetired();
        }
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

        T* Get() const { return m_target; }

    private:
        SendTarget* const m_owner;
        T* m_target = nullptr;
    };

private:
    void ReleaseRetired()
    {
        std::vector<T*> gone;
        {
            CAutoLock lock(&m_lock);
            // A send that came in meanwhile may hold one of them: it lets them go as it leaves.
            if (m_inside.load(std::memory_order_seq_cst) != 0)
                return;
            gone.swap(m_retired);
            m_anyRetired.store(false, std::memory_order_relaxed);
        }
        for (T* object : gone)
            object->Release();
    }

    SimpleLock m_lock;
    std::atomic<T*> m_target{nullptr};
    std::atomic<int> m_inside{0};
    std::atomic<bool> m_anyRetired{false};
    std::vector<T*> m_retired; // under m_lock
};

} // namespace KX
