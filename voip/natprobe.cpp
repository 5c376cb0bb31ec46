/*
 * Finds out how a STUN server sees this machine and reports it in one signal. Start() takes the
 * servers in order until one resolves to an IPv4 address, then opens a socket and sends the
 * binding request, repeated by a timer until an answer or the last try. Read() compares the mapped
 * address with the local ones. Everything after Start() runs from the event loop, and m_done marks
 * that a result is out.
 */
#include "voip/natprobe.h"

#include "voip/sipengine.h"
#include "voip/sipxrules.h"

#include <QHostInfo>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QTimer>
#include <QUdpSocket>


namespace {

// Host without brackets and port of a "host[:port]" entry; empty host when it is none.
QString HostOf(const QString& entry, quint16* port)
{
    const SipxRules::Server s = SipxRules::ParseServer(entry);
    if (s.host.isEmpty())
        return QString();
    // A colon counts as the port separator only behind the closing bracket: "[::1]:5000" has port
    // 5000, while "[::1]" gets the default.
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
    m_stun = SipEngineLibrary();
    if (!m_stun) {
        m_done = true;
        // Emitted from within Start(), so the receiver must be connected before the call.
        emit Failed(kStatusNoLibrary);
        return;
    }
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
            // No lookup is pending any more, so the destructor has nothing to abort.
            m_lookup = -1;
            for (const QHostAddress& a : info.addresses()) {
                if (a.protocol() == QAbstractSocket::IPv4Protocol) {
                    m_server = a;
                    break;
                }
            }
            if (m_server.isNull()) {
                // Only a failed lookup moves on to the next server; one that resolves but stays
                // silent ends as "Blocked".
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
            m_request = m_stun->stunBindingRequest(&m_transaction);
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
    // The wait doubles with each try: starting from 100 ms it is 100, 200, 400.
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
        QString ip;
        int port = 0;
        if (!m_stun->stunMappedAddress(d.data(), m_transaction, &ip, &port))
            continue;
        const QHostAddress mapped(ip);
        // Both port and address must be unchanged; an own address with another port still counts
        // as translated.
        const bool ours = port == m_socket->localPort() &&
                          QNetworkInterface::allAddresses().contains(mapped);
        Finish(ours ? QStringLiteral("Open") : QStringLiteral("Translating"));
    }
}

void NatProbe::Finish(const QString& type)
{
    // Set before the signal, so that datagrams still queued are drained without a second result.
    m_done = true;
    m_retry->stop();
    emit Detected(type);
}
