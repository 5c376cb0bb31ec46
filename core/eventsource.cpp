/*
 * Connects sinks to one event interface: Advise and Unadvise work on the dispatcher the source
 * contains, the same one the container hands to those who fire. The source also keeps its
 * interface id, a plain pointer back to the container and the last cookie given out.
 */
#include "core/eventsource.h"

#include "core/eventcontainer.h"
#include "core/tracesettings.h"

namespace KX {

EventSource::EventSource(EventContainer* container, const IID& iid, const QString& name)
    : RefCountObject(name), m_iid(iid), m_container(container), m_dispatcher(name)
{
    SetDebugClass(QStringLiteral("EventSource"));
}

EventSource::~EventSource() = default;

HRESULT EventSource::QueryInterface(const IID& iid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (iid == Iid::EventSource)
        return AnswerInterface(static_cast<IEventSource*>(this), out);
    return BaseQueryInterface(iid, out);
}

int EventSource::DebugDump(int indent)
{
    if (KXTraceSettings::Instance().IsEnabled()) {
        // Tracing has no output in this program; the line is built only when it is switched on.
        const QString line = QStringLiteral("  guid:%1  container:%2  lastcookie:%3")
                                 .arg(m_iid.toString().toUpper(),
                                      m_container ? QStringLiteral("<non-null>") : QStringLiteral("<*NULL*>"))
                                 .arg(m_lastCookie);
        Q_UNUSED(line);
    }
    return indent;
}

HRESULT EventSource::GetInterfaceId(IID* out)
{
    if (!out)
        return E_POINTER;
    *out = m_iid;
    return S_OK;
}

HRESULT EventSource::GetContainer(IEventSourceContainer** out)
{
    // A null container gets the same E_POINTER as a null out, and *out is then left as it was.
    if (!out || !m_container)
        return E_POINTER;
    *out = nullptr;
    return m_container->QueryInterface(Iid::EventSourceContainer, reinterpret_cast<void**>(out));
}

HRESULT EventSource::Advise(IBaseObject* sink, unsigned* cookie)
{
    if (!sink || !cookie)
        return E_POINTER;
    // One lock covers both steps, so two threads can't draw the same cookie. Counting up before
    // use makes the first cookie 1; after 1 and 2, removing 1 still gives the next sink 3.
    CAutoLock lock(&m_dispatcher);
    *cookie = ++m_lastCookie;
    return m_dispatcher.Insert(*cookie, sink);
}

HRESULT EventSource::Unadvise(unsigned cookie)
{
    // Zero is where m_lastCookie starts, before a sink has been given a cookie, so the dispatcher
    // isn't asked.
    if (cookie == 0)
        return E_POINTER;
    return m_dispatcher.Remove(cookie);
}

HRESULT EventSource::EnumConnections(void** out)
{
    Q_UNUSED(out);
    return E_NOTIMPL;
}

} // namespace KX
