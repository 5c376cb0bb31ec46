#include "voip/natprobe.h"

#include "voip/sipxrules.h"

#include <QHostInfo>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QTimer>
#include <QUdpSocket>

#include <mediastreamer2/stun.h>

#include <memory>

namespace {

struct StunMessageDeleter
{
    void operator()(MSStunMessage* m) const { ms_stun_message_destroy(m); }
};
using StunMessage = std::unique_ptr<MSStunMessage, StunMessageDeleter>;

QByteArray TransactionOf(const MSStunMessage* m)
{
    const UInt96 id = ms_stun_message_get_tr_id(m);
    return QByteArray(reinterpret_cast<const char*>(id.octet), sizeof id.octet);
}

// Host without brackets and port of a "host[:port]" entry; empty host when it is none.
QString HostOf(const QString& entry, quint16* port)
{
    const SipxRules::Server s = SipxRules::ParseServer(entry);
    if (s.host.isEmpty())
        return QString();
    const int colon = s.hostPort.lastIndexOf(QLatin1Char(':'));
    *port = colon > s.hostPort.lastIndexOf(QLatin1Char(']')) ? quint16(s.hostPort.mid(colon + 1).toUInt())
                                                             : NatProbe::kDefaultPort;
    QString host = s.host;
    if (host.startsWith(QLatin1Char('[')))
        host = host.mid(1, host.size() - 2);
    return *port ? host : QString();
}

} // namespace

NatProbe::NatProbe(QObject* parent, int firstRetryMs)
    : QObject(parent), m_retry(new QTimer(this)), m_firstRetryMs(firstRetryMs)
{
    m_retry->setSingleShot(true);
    connect(m_retry, &QTimer::timeout, this, &NatProbe::Send);
}

NatProbe::~NatProbe()
{
    if (m_lookup >= 0)
        QHostInfo::abortHostLookup(m_lookup);
}

void NatProbe::Start(const QStringList& servers)
{
    m_servers = servers;
    ResolveNext();
}

void NatProbe::ResolveNext()
{
    while (!m_servers.isEmpty()) {
        const QString host = HostOf(m_servers.takeFirst(), &m_serverPort);
        if (host.isEmpty())
            continue;
        m_lookup = QHostInfo::lookupHost(host, this, [this](const QHostInfo& info) {
            m_lookup = -1;
            for (const QHostAddress& a : info.addresses()) {
                if (a.protocol() == QAbstractSocket::IPv4Protocol) {
                    m_server = a;
                    break;
                }
            }
            if (m_server.isNull()) {
                ResolveNext();
                return;
            }
            m_socket = new QUdpSocket(this);
            if (!m_socket->bind(QHostAddress::AnyIPv4, 0)) {
                m_done = true;
                emit Failed(kStatusNoSocket);
                return;
            }
            connect(m_socket, &QUdpSocket::readyRead, this, &NatProbe::Read);
            StunMessage request(ms_stun_binding_request_create());
            ms_stun_message_set_random_tr_id(request.get());
            char* bytes = nullptr;
            const size_t size = ms_stun_message_encode(request.get(), &bytes);
            m_request = QByteArray(bytes, int(size));
            ms_free(bytes);
            m_transaction = TransactionOf(request.get());
            Send();
        });
        return;
    }
    m_done = true;
    emit Failed(kStatusNoServer);
}

void NatProbe::Send()
{
    if (m_done)
        return;
    if (m_tries == kTries) {
        Finish(QStringLiteral("Blocked"));
        return;
    }
    m_socket->writeDatagram(m_request, m_server, m_serverPort);
    m_retry->start(m_firstRetryMs << m_tries);
    ++m_tries;
}

void NatProbe::Read()
{
    while (m_socket->hasPendingDatagrams()) {
        const QNetworkDatagram d = m_socket->receiveDatagram();
        // Only the server we asked can answer: anything else could make up what it saw.
        if (m_done || !d.senderAddress().isEqual(m_server, QHostAddress::TolerantConversion) ||
            d.senderPort() != m_serverPort)
            continue;
        const QByteArray data = d.data();
        StunMessage reply(ms_stun_message_create_from_buffer_parsing(
            reinterpret_cast<const uint8_t*>(data.constData()), data.size()));
        if (!reply || !ms_stun_message_is_success_response(reply.get()) || TransactionOf(reply.get()) != m_transaction)
            continue;
        const MSStunAddress* seen = ms_stun_message_get_xor_mapped_address(reply.get());
        if (!seen)
            seen = ms_stun_message_get_mapped_address(reply.get());
        if (!seen)
            continue;
        char ip[64] = {};
        int port = 0;
        ms_stun_address_to_ip_address(seen, ip, sizeof ip, &port);
        const QHostAddress mapped(QString::fromLatin1(ip));
        const bool ours = port == m_socket->localPort() &&
                          QNetworkInterface::allAddresses().contains(mapped);
        Finish(ours ? QStringLiteral("Open") : QStringLiteral("Translating"));
    }
}

void NatProbe::Finish(const QString& type)
{
    m_done = true;
    m_retry->stop();
    emit Detected(type);
}
