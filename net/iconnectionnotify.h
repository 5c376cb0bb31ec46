#pragma once

class KxConnection;
class QVariant;

// The callbacks of a raw ("tcp") connection, which carries the connectivity test without HTTP.
class IConnectionNotify
{
public:
    virtual ~IConnectionNotify() = default;
    // Bytes may be read with KxConnection::Read.
    virtual int OnReadyRead(KxConnection* connection, QVariant* context) = 0;
    // The exchange may start with KxConnection::Write.
    virtual int OnConnected(KxConnection* connection, QVariant* context) = 0;
    // The connection closed; the callee ends it with KxConnection::Finish.
    virtual int OnFinished(KxConnection* connection, QVariant* context) = 0;
};
