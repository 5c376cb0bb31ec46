#pragma once

#include "core/result.h"

#include <deque>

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
            m_free.push_back(new T(m_owner));
            ++m_created;
        }
        return S_OK;
    }

    // One object with a reference for the caller; a batch more is made when none is idle.
    HRESULT Take(T** out)
    {
        *out = nullptr;
        if (m_free.empty()) {
            const HRESULT hr = Grow(m_batch);
            if (Failed(hr))
                return hr;
        }
        T* object = m_free.front();
        m_free.pop_front();
        object->AddRef();
        *out = object;
        return S_OK;
    }

    void Return(T* object) { m_free.push_back(object); }

    void FreeIdle()
    {
        while (!m_free.empty()) {
            delete m_free.front();
            m_free.pop_front();
            --m_created;
        }
    }

    int Created() const { return m_created; }
    int Idle() const { return int(m_free.size()); }
    int Maximum() const { return m_maximum; }

private:
    Owner* const m_owner;
    const int m_batch;
    const int m_maximum;
    std::deque<T*> m_free;
    int m_created = 0;
};

} // namespace KX
