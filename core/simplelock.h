#pragma once

#include "core/result.h"

#include <mutex>

namespace KX {

class ILock
{
public:
    virtual HRESULT Lock() = 0;
    virtual HRESULT Unlock() = 0;

protected:
    ~ILock() = default;
};

// Recursive so that an object's operation may call another of the same object while locked. A
// standard mutex rather than Qt's: its uncontended pair is cheaper, and ThreadSanitizer sees the
// ordering it makes (Qt's recursive mutex synchronises inside an uninstrumented library).
class SimpleLock : public ILock
{
public:
    SimpleLock() = default;
    virtual ~SimpleLock() = default;
    SimpleLock(const SimpleLock&) = delete;
    SimpleLock& operator=(const SimpleLock&) = delete;

    HRESULT Lock() override
    {
        m_mutex.lock();
        return S_OK;
    }
    HRESULT Unlock() override
    {
        m_mutex.unlock();
        return S_OK;
    }

private:
    std::recursive_mutex m_mutex;
};

// Holds a lock for one scope, so every return path gives it back.
class CAutoLock
{
public:
    explicit CAutoLock(ILock* lock) : m_lock(lock) { m_lock->Lock(); }
    virtual ~CAutoLock() { m_lock->Unlock(); }
    CAutoLock(const CAutoLock&) = delete;
    CAutoLock& operator=(const CAutoLock&) = delete;

private:
    ILock* m_lock;
};

} // namespace KX
