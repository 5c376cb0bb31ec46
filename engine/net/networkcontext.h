#pragma once

#include "engine/net/comptr.h"
#include "engine/net/endpointdescriptor.h"
#include "engine/net/ipacket.h"

#include <QSslConfiguration>
#include <QSslKey>

namespace KX {

// What every part of the transport shares: the packet pool and this end's identity.
class NetworkContext : public DebugObject
{
public:
    static constexpr int kLocalClientType = 1;

    explicit NetworkContext(const QString& name = QStringLiteral("NetworkContext"));

    HRESULT GetPacketAllocator(IPacketAllocator** out);
    HRESULT SetPacketAllocator(IPacketAllocator* pool);
    EndpointDescriptor* GetEndpointDescriptor() { return &m_local; }

    // The certificate, key and trusted authorities an accepting end presents when a caller asks
    // for TLS. Without a certificate the accepting end cannot encrypt.
    void SetServerTls(const QSslConfiguration& config) { m_serverTls = config; }
    const QSslConfiguration& ServerTls() const { return m_serverTls; }
    bool CanServeTls() const { return !m_serverTls.localCertificate().isNull() && !m_serverTls.privateKey().isNull(); }

private:
    ComPtr<IPacketAllocator> m_pool;
    EndpointDescriptor m_local;
    QSslConfiguration m_serverTls;
};

} // namespace KX
