#pragma once

#include "core/coarseclock.h"
#include "core/simplelock.h"

#include <atomic>
#include <vector>

namespace KX {

// Whether a thread is inside a send through any SendTarget: one count per thread, on a line of its
// own, read by whoever wants to let go of a layer a send may still be in. Where the system can
// make every thread of the process pass a memory barrier at once (Linux's membarrier), a send
// marks itself with plain stores and the rare reader of the marks pays for that barrier;
// elsewhere, and under ThreadSanitizer, which does not know that barrier, a thread's first mark is
// a locked exchange.
class SendPresence
{
public:
    struct alignas(64) Slot {
        std::atomic<int> depth{0};
        std::atomic<bool> taken{false};
        Slot* next = nullptr;
    };

    // This thread's slot, taken on its first send and freed for another thread when it ends.
    static Slot* Mine()
    {
        Slot* slot = t_slot;
        return slot ? slot : Register();
    }
    // Whether a send's plain marks are seen by AnyInside; known once any thread has a slot.
    static bool MarksArePlain() { return s_plainMarks.load(std::memory_order_relaxed); }
    // Whether any thread is inside a send now, or was when a send read a layer given up before
    // this was asked.
    static bool AnyInside();

private:
    struct Holder;
    static Slot* Register();
    static inline thread_local Slot* t_slot = nullptr;
    static inline std::atomic<bool> s_plainMarks{false};
};

// The next layer a packet goes to on every send, read without the owner's lock or a reference of
// the sender's own. A send marks its thread inside (SendPresence), the sends it makes within that
// (the layers below it) and its leaving with plain stores, where the lock and the reference cost
// four locked instructions per packet and layer, and the first of them waited for all the stores
// of the packet's filling. An object replaced or dropped while a thread is inside a send stays
// alive until no thread is, so a send whose next layer hangs up under it (on its own thread too)
// still finishes; it goes at the next change, a later send that leaves, or with the target.
template <typename T>
class SendTarget
{
public:
    SendTarget() = default;
    // Nothing sends through it any more by then.
    ~SendTarget()
    {
        if (T* last = m_target.exchange(nullptr))
            last->Release();
        for (T* object : m_retired)
            object->Release();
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
            // Sequentially consistent with the sends' marks: a send that finds the old object
            // marked its thread before this, and is still seen inside when the marks are read.
            if (T* old = m_target.exchange(next, std::memory_order_seq_cst)) {
                m_retired.push_back(old);
                m_anyRetired.store(true, std::memory_order_relaxed);
            }
        }
        ReleaseRetired();
    }

    // One send's hold on the target, for as long as it lives; Get() is null without a target.
    class Use
    {
    public:
        explicit Use(SendTarget* target) : m_owner(target), m_slot(SendPresence::Mine())
        {
            const int depth = m_slot->depth.load(std::memory_order_relaxed);
            // The first mark is seen before the target is read (by the barrier AnyInside makes
            // every thread pass, or by the exchange); within it the thread is seen inside already.
            if (depth == 0 && !SendPresence::MarksArePlain())
                m_slot->depth.exchange(1, std::memory_order_seq_cst);
            else
                m_slot->depth.store(depth + 1, std::memory_order_relaxed);
            std::atomic_signal_fence(std::memory_order_seq_cst);
            m_target = m_owner->m_target.load(std::memory_order_seq_cst);
        }
        ~Use()
        {
            const int depth = m_slot->depth.load(std::memory_order_relaxed) - 1;
            // Release: what the send did with the layer comes before its letting go.
            m_slot->depth.store(depth, std::memory_order_release);
            if (depth == 0 && m_owner->m_anyRetired.load(std::memory_order_relaxed))
                m_owner->ReleaseRetiredNow();
        }
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

        T* Get() const { return m_target; }

    private:
        SendTarget* const m_owner;
        SendPresence::Slot* const m_slot;
        T* m_target = nullptr;
    };

private:
    // From a send that leaves: a look at the marks costs a barrier on every thread, so while
    // another thread keeps sending, one tick of the coarse clock passes between two looks.
    void ReleaseRetiredNow()
    {
        const qint64 now = CoarseMonotonicMs();
        if (m_lastLookMs.exchange(now, std::memory_order_relaxed) != now)
            ReleaseRetired();
    }
    void ReleaseRetired()
    {
        std::vector<T*> gone;
        {
            CAutoLock lock(&m_lock);
            if (m_retired.empty() || SendPresence::AnyInside())
                return;
            gone.swap(m_retired);
            m_anyRetired.store(false, std::memory_order_relaxed);
        }
        for (T* object : gone)
            object->Release();
    }

    SimpleLock m_lock;
    std::atomic<T*> m_target{nullptr};
    std::atomic<bool> m_anyRetired{false};
    std::atomic<qint64> m_lastLookMs{-1};
    std::vector<T*> m_retired; // under m_lock
};

} // namespace KX
