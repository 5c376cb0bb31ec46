#pragma once

#include "core/result.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace KX {

// Recycled objects, made in batches up to a maximum and handed out from the front. Each object is
// made as new T(owner) and comes back through Return. The owner locks around every call.
template <typename T, typename Owner>
class ObjectPool
{
public:
    ObjectPool(Owner* owner, int batch, int maximum) : m_owner(owner), m_batch(batch), m_maximum(maximum) {}
    ~ObjectPool() { FreeIdle(); }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    HRESULT Grow(int count)
    {
        if (count <= 0 || m_created >= m_maximum)
            return E_OUTOFMEMORY;
        for (int i = 0; i < count && m_created < m_maximum; ++i) {
            T* object = new T(m_owner);
            ++m_created;
            Fit(std::size_t(m_created));
            Push(object);
        }
        return S_OK;
    }

    // One object with a reference for the caller; a batch more is made when none is idle.
    HRESULT Take(T** out)
    {
        const HRESULT hr = TakeIdle(out);
        if (Succeeded(hr))
            (*out)->AddRef();
        return hr;
    }
    // The same without the reference, for an owner that gives it without a locked instruction.
    HRESULT TakeIdle(T** out)
    {
        *out = nullptr;
        if (m_idle == 0) {
            const HRESULT hr = Grow(m_batch);
            if (Failed(hr))
                return hr;
        }
        *out = Pop();
        return S_OK;
    }

    // Every object made is out or idle, and the ring holds as many as were made: never full here.
    void Return(T* object) { Push(object); }

    void FreeIdle()
    {
        while (m_idle > 0) {
            delete Pop();
            --m_created;
        }
    }

    int Created() const { return m_created; }
    int Idle() const { return int(m_idle); }
    int Maximum() const { return m_maximum; }

private:
    // The idle objects in a ring, oldest at m_head: taken and given back on every packet, where a
    // deque's blocks cost more than the object's trip itself.
    void Push(T* object)
    {
        std::size_t at = m_head + m_idle;
        if (at >= m_ring.size())
            at -= m_ring.size();
        m_ring[at] = object;
        ++m_idle;
    }
    T* Pop()
    {
        T* object = m_ring[m_head];
        m_head = m_head + 1 < m_ring.size() ? m_head + 1 : 0;
        --m_idle;
        return object;
    }
    // Room for `count` objects, the idle ones kept in order.
    void Fit(std::size_t count)
    {
        if (count <= m_ring.size())
            return;
        std::vector<T*> ring(std::max(count, 2 * m_ring.size()));
        for (std::size_t i = 0; i < m_idle; ++i)
            ring[i] = m_ring[(m_head + i) % m_ring.size()];
        m_ring.swap(ring);
        m_head = 0;
    }

    Owner* const m_owner;
    const int m_batch;
    const int m_maximum;
    std::vector<T*> m_ring;
    std::size_t m_head = 0;
    std::size_t m_idle = 0;
    int m_created = 0;
};

} // namespace KX
