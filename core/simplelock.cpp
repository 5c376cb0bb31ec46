#include "core/simplelock.h"

#include <thread>

#ifdef __linux__
#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace KX {

namespace {
static_assert(sizeof(std::atomic<int>) == sizeof(int), "the kernel waits on the lock's word itself");

// Sleeps while *word still holds `value`; may return early, the caller looks again.
void SleepWhile(std::atomic<int>* word, int value)
{
#ifdef __linux__
    syscall(SYS_futex, reinterpret_cast<int*>(word), FUTEX_WAIT_PRIVATE, value, nullptr, nullptr, 0);
#else
    if (word->load(std::memory_order_relaxed) == value)
        std::this_thread::yield();
#endif
}

void WakeOneSleeper(std::atomic<int>* word)
{
#ifdef __linux__
    syscall(SYS_futex, reinterpret_cast<int*>(word), FUTEX_WAKE_PRIVATE, 1, nullptr, nullptr, 0);
#else
    (void)word;
#endif
}
} // namespace

void SimpleLock::Wait()
{
    // Marked contended before sleeping, so the holder's Unlock knows to wake a sleeper; a thread
    // woken takes it the same way and so keeps the mark for whoever still sleeps.
    while (m_state.exchange(kContended, std::memory_order_acquire) != kFree)
        SleepWhile(&m_state, kContended);
}

void SimpleLock::WakeOne()
{
    WakeOneSleeper(&m_state);
}

} // namespace KX
