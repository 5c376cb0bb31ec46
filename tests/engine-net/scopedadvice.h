#pragma once

#include "core/refcountobject.h"
#include "engine/net/comptr.h"

// A sink's connection to one event source for as long as the holder lives; keeps the source's
// object alive so the disconnect always finds it.
class ScopedAdvice
{
public:
    ScopedAdvice(KX::IBaseObject* target, KX::RefCountObject* sink, const KX::IID& iid)
        : m_target(target), m_sink(sink), m_iid(iid)
    {
        m_sink->AdviseTo(target, sink->BaseObject(), iid, &m_cookie);
    }
    ~ScopedAdvice() { m_sink->UnadviseFrom(m_target.Get(), m_iid, &m_cookie); }
    ScopedAdvice(const ScopedAdvice&) = delete;
    ScopedAdvice& operator=(const ScopedAdvice&) = delete;

    bool IsConnected() const { return m_cookie != 0; }

private:
    KX::ComPtr<KX::IBaseObject> m_target;
    KX::ComPtr<KX::RefCountObject> m_sink;
    KX::IID m_iid;
    unsigned m_cookie = 0;
};
