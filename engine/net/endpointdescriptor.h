/*
 * Declares a plain value holder for three GUIDs, a client type and a name. Each can be read
 * through a result-returning getter or directly through an accessor.
 */
#pragma once

#include "core/debugobject.h"
#include "core/result.h"

#include <QUuid>

namespace KX {

// One end of a call as it presents itself in the connect request and reply.
class EndpointDescriptor : public DebugObject
{
public:
    explicit EndpointDescriptor(const QString& name = QStringLiteral("EndpointDescriptor"), int clientType = 0);

    HRESULT GetCallGuid(QUuid* out) const;
    HRESULT GetSessionGuid(QUuid* out) const;
    HRESULT GetClientGuid(QUuid* out) const;
    HRESULT GetClientType(int* out) const;
    HRESULT GetName(QString* out) const;

    HRESULT SetCallGuid(const QUuid& value);
    // Like the other setters, returns S_OK on a change and S_FALSE when the value is the same.
    HRESULT SetSessionGuid(const QUuid& value);
    HRESULT SetClientGuid(const QUuid& value);
    HRESULT SetClientType(int value);
    HRESULT SetName(const QString& value);

    HRESULT Copy(const EndpointDescriptor& other);
    void Clear();

    // The reference accessors show the live field: a later setter, Copy or Clear changes what the
    // caller sees, so copy the value to keep it.
    const QUuid& CallGuid() const { return m_call; }
    const QUuid& SessionGuid() const { return m_session; }
    const QUuid& ClientGuid() const { return m_client; }
    int ClientType() const { return m_clientType; }
    const QString& Name() const { return m_name; }

private:
    QUuid m_call;
    QUuid m_session;
    QUuid m_client;
    int m_clientType = 0;
    QString m_name;
};

} // namespace KX
