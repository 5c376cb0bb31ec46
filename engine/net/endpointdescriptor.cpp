/*
 * Stores the identity of one call end and reports through each setter whether anything changed.
 * The setters share one helper, and Copy goes through them field by field.
 */
#include "engine/net/endpointdescriptor.h"

namespace KX {

namespace {
template <typename T>
HRESULT Store(T* field, const T& value)
{
    // S_FALSE means the value was already there, which still counts as success. Setting client
    // type 2 twice gives S_OK, then S_FALSE.
    if (*field == value)
        return S_FALSE;
    *field = value;
    return S_OK;
}
} // namespace

// The name goes to DebugObject only; the endpoint's own m_name stays empty until SetName.
EndpointDescriptor::EndpointDescriptor(const QString& name, int clientType)
    : DebugObject(name), m_clientType(clientType)
{
}

// This and the getters below write straight through the pointer, so it must not be null.
HRESULT EndpointDescriptor::GetCallGuid(QUuid* out) const { *out = m_call; return S_OK; }
HRESULT EndpointDescriptor::GetSessionGuid(QUuid* out) const { *out = m_session; return S_OK; }
HRESULT EndpointDescriptor::GetClientGuid(QUuid* out) const { *out = m_client; return S_OK; }
HRESULT EndpointDescriptor::GetClientType(int* out) const { *out = m_clientType; return S_OK; }
HRESULT EndpointDescriptor::GetName(QString* out) const { *out = m_name; return S_OK; }

HRESULT EndpointDescriptor::SetCallGuid(const QUuid& value) { return Store(&m_call, value); }
HRESULT EndpointDescriptor::SetSessionGuid(const QUuid& value) { return Store(&m_session, value); }
HRESULT EndpointDescriptor::SetClientGuid(const QUuid& value) { return Store(&m_client, value); }
HRESULT EndpointDescriptor::SetClientType(int value) { return Store(&m_clientType, value); }
HRESULT EndpointDescriptor::SetName(const QString& value) { return Store(&m_name, value); }

HRESULT EndpointDescriptor::Copy(const EndpointDescriptor& other)
{
    // Results are dropped: Copy returns S_OK even when nothing differed, and copying an object
    // onto itself changes nothing.
    SetCallGuid(other.m_call);
    SetClientGuid(other.m_client);
    SetSessionGuid(other.m_session);
    SetClientType(other.m_clientType);
    SetName(other.m_name);
    return S_OK;
}

void EndpointDescriptor::Clear()
{
    m_client = m_call = m_session = QUuid();
    // The type becomes 0, not the value given to the constructor.
    m_clientType = 0;
    m_name.clear();
}

} // namespace KX
