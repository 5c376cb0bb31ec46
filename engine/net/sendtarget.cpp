#include "engine/net/sendtarget.h"

#include <linux/membarrier.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace KX {

namespace {
// Every slot ever made, newest first; slots are never freed, only handed to a later thread.
std::atomic<SendPresence::Slot*> g_slots{nullptr};
} // namespace

// Frees this thread's slot for another thread as the thread ends.
struct SendPresence::Holder {
    Slot* slot = nullptr;
    ~Holder()
    {
        t_slot = nullptr;
        if (slot)
            slot->taken.store(false, std::memory_order_release);
    }
};

namespace {
bool RegisterBarrier()
{
#ifdef KX_TSAN_LOCKS
    return false;
#else
    return syscall(__NR_membarrier, MEMBARRIER_CMD_REGISTER_PRIVATE_EXPEDITED, 0, 0) == 0;
#endif
}
} // namespace

SendPresence::Slot* SendPresence::Register()
{
    // Before any thread's first mark: a thread that finds plain marks finds the barrier registered.
    static const bool s_barrier = [] {
        const bool registered = RegisterBarrier();
        s_plainMarks.store(registered, std::memory_order_relaxed);
        return registered;
    }();
    (void)s_barrier;
    thread_local Holder holder;
    Slot* slot = nullptr;
    for (Slot* at = g_slots.load(std::memory_order_acquire); at && !slot; at = at->next) {
        bool free = false;
        if (at->taken.compare_exchange_strong(free, true, std::memory_order_acquire))
            slot = at;
    }
    if (!slot) {
        slot = new Slot;
        slot->taken.store(true, std::memory_order_relaxed);
        slot->next = g_slots.load(std::memory_order_relaxed);
        while (!g_slots.compare_exchange_weak(slot->next, slot, std::memory_order_release, std::memory_order_relaxed)) {
        }
    }
    holder.slot = slot;
    t_slot = slot;
    return slot;
}

bool SendPresence::AnyInside()
{
    // Orders the caller's giving up of a layer (its exchange of the target) before the reads
    // below: a thread that read the old layer is seen with its mark, or with the release of it.
    if (!MarksArePlain() || syscall(__NR_membarrier, MEMBARRIER_CMD_PRIVATE_EXPEDITED, 0, 0) != 0)
        std::atomic_thread_fence(std::memory_order_seq_cst);
    for (Slot* at = g_slots.load(std::memory_order_acquire); at; at = at->next)
        if (at->depth.load(std::memory_order_acquire) != 0)
            return true;
    return false;
}

} // namespace KX
