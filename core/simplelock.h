#pragma once

#include "core/result.h"

#include <atomic>
#include <cstdint>

#if defined(__SANITIZE_THREAD__)
#define KX_TSAN_LOCKS 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define KX_TSAN_LOCKS 1
#endif
#endif
#ifdef KX_TSAN_LOCKS
// Told to ThreadSanitizer as a mutex, so it checks the order in which threads take these as it
// does for pthread mutexes.
#include <sanitizer/tsan_interface.h>
#define KX_TSAN_LOCK_NOTE(call) call
#else
#define KX_TSAN_LOCK_NOTE(call)
#endif

namespace KX {

class ILock
{
public:
    virtual HRESULT Lock() = 0;
    virtual HRESULT Unlock() = 0;

protected:
    ~ILock() = default;
};

// Recursive so that an object's operation may call another of the same object while locked.
// Several of these are taken for every packet a call sends, so taking and giving back a free lock
// is inline: one compare-exchange and one exchange, where a recursive pthread mutex cost about 90
// instructions a pair through two library calls. A thread that finds the lock taken sleeps in the
// kernel until it is given back.
class SimpleLock : public ILock
{
public:
    SimpleLock() { KX_TSAN_LOCK_NOTE(__tsan_mutex_create(&m_state, __tsan_mutex_write_reentrant)); }
    virtual ~SimpleLock() { KX_TSAN_LOCK_NOTE(__tsan_mutex_destroy(&m_state, 0)); }
    SimpleLock(const SimpleLock&) = delete;
    SimpleLock& operator=(const SimpleLock&) = delete;

    HRESULT Lock() final
    {
        KX_TSAN_LOCK_NOTE(__tsan_mutex_pre_lock(&m_state, 0));
        const std::uintptr_t self = ThreadTag();
        if (m_owner.load(std::memory_order_relaxed) == self) {
            ++m_depth;
        } else {
            int expected = kFree;
            if (!m_state.compare_exchange_strong(expected, kHeld, std::memory_order_acquire,
                                                 std::memory_order_relaxed))
                Wait();
            m_owner.store(self, std::memory_order_relaxed);
            m_depth = 1;
        }
        KX_TSAN_LOCK_NOTE(__tsan_mutex_post_lock(&m_state, 0, 0));
        return S_OK;
    }
    HRESULT Unlock() final
    {
        KX_TSAN_LOCK_NOTE(__tsan_mutex_pre_unlock(&m_state, 0));
        if (--m_depth == 0) {
            m_owner.store(0, std::memory_order_relaxed);
            if (m_state.exchange(kFree, std::memory_order_release) == kContended)
                WakeOne();
        }
        KX_TSAN_LOCK_NOTE(__tsan_mutex_post_unlock(&m_state, 0));
        return S_OK;
    }

    // Unique among the threads alive: the thread's own block of thread-local storage.
    static std::uintptr_t ThreadTag() { return reinterpret_cast<std::uintptr_t>(__builtin_thread_pointer()); }

private:
    enum : int { kFree = 0, kHeld = 1, kContended = 2 };

    // Takes the lock after a failed first try, sleeping while another thread holds it.
    void Wait();
    void WakeOne();

    std::atomic<int> m_state{kFree};
    // The holding thread; only that thread writes its own tag here, so it alone can find it.
    std::atomic<std::uintptr_t> m_owner{0};
    int m_depth = 0; // touched by the holder only
};

// Holds a lock for one scope, so every return path gives it back.
class CAutoLock
{
public:
    explicit CAutoLock(ILock* lock) : m_lock(lock) { m_lock->Lock(); }
    // Engine objects pass their own SimpleLock: taken and given back without a virtual call.
    explicit CAutoLock(SimpleLock* lock) : m_lock(lock), m_simple(lock) { m_simple->Lock(); }
    virtual ~CAutoLock()
    {
        if (m_simple)
            m_simple->Unlock();
        else
            m_lock->Unlock();
    }
    CAutoLock(const CAutoLock&) = delete;
    CAutoLock& operator=(const CAutoLock&) = delete;

private:
    ILock* m_lock;
    SimpleLock* m_simple = nullptr;
};

} // namespace KX
