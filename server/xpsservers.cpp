#include "server/xps.h"

#include "server/xpsfields.h"
#include "server/xpslinks.h"

#include "core/services/logwindow.h"
#include "core/services/settingsstore.h"
#include "net/kxconnection.h"

#include <QHostAddress>
#include <QRegularExpression>

using namespace KX;

namespace {

constexpr int kServerLogLevel = 1;
constexpr int kLoggedHostChars = 100;

// A port from the server: a decimal number from 1 to 65535, else the current one stays.
quint16 ReadPort(const QString& tag, const QString& body, quint16 current)
{
    const QString text = Xps::ReadTagText(tag, body, QString::number(current));
    bool ok = false;
    const uint port = text.toUInt(&ok, 10);
    if (!ok || port == 0 || port > 0xFFFF) {
        Xps::Log(QStringLiteral("Xps: ignored the port '%1' of %2").arg(text, tag));
        return current;
    }
    return quint16(port);
}

} // namespace

bool Xps::IsHostText(const QString& text, bool port)
{
    static const QRegularExpression name(QStringLiteral(
        R"(\A(?=.{1,253}\z)[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?(?:\.[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*\z)"));
    static const QRegularExpression withPort(QStringLiteral(R"(\A(\[[^\]]+\]|[^:\[\]]+)(?::([0-9]{1,5}))?\z)"));
    QString host = text;
    if (port) {
        const QRegularExpressionMatch m = withPort.match(text);
        if (!m.hasMatch() || (m.capturedLength(2) > 0 && m.captured(2).toUInt() > 0xFFFF))
            return false;
        host = m.captured(1);
        if (host.startsWith(QLatin1Char('[')))
            return QHostAddress(host.mid(1, host.size() - 2)).protocol() == QAbstractSocket::IPv6Protocol;
    }
    return QHostAddress(host).protocol() != QAbstractSocket::UnknownNetworkLayerProtocol || name.match(host).hasMatch();
}

QString Xps::ReadHostTag(const QString& tag, const QString& text, const QString& defaultValue, bool port)
{
    const QString value = ReadTagText(tag, text, defaultValue);
    if (value.isEmpty() || value == defaultValue || IsHostText(value, port))
        return value;
    Log(QStringLiteral("Xps: ignored the host '%1' of %2").arg(value.left(kLoggedHostChars), tag));
    return defaultValue;
}

HRESULT Xps::GetNearestServer(const QString& server, const QString& context)
{
    m_networkTestPassed = false;
    QString path;
    // The preferred server is this command's one "&server=".
    HRESULT status = BuildPath(path, QStringLiteral("getNearestServer"), QString(), false);
    if (Failed(status))
        return status;
    const QString identity = m_account.username.isEmpty() ? m_account.eMail : m_account.username;
    if (!identity.isEmpty())
        path += QStringLiteral("&eMail=") + PercentEncode(identity);
    path += QStringLiteral("&server=") + PercentEncode(server);
    return Send(path, kGetNearestServerId, nullptr, QVariant(context));
}

void Xps::ReadServerAddresses(const QString& body)
{
    m_fileServerHost = ReadHostTag(QStringLiteral("fsDns"), body, m_fileServerHost);
    m_fileServerIp = ReadHostTag(QStringLiteral("fsIp"), body, m_fileServerIp);
    m_fileServerPort = ReadPort(QStringLiteral("fsPort"), body, m_fileServerPort);
}

void Xps::HandleNearestServerReply(const Reply& reply)
{
    const QString context = reply.userData.toString();
    m_networkTestPassed = false;
    QString error;
    if (reply.success) {
        const QString& body = reply.body;
        m_account.voipDns = ReadHostTag(QStringLiteral("voipdns"), body, QString(), true);
        m_account.voipIp = ReadHostTag(QStringLiteral("voipip"), body);
        m_testServerHost = ReadHostTag(QStringLiteral("ipdns"), body, m_testServerHost);
        m_testServerIp = ReadHostTag(QStringLiteral("ip"), body, m_testServerIp);
        m_natIp = ReadHostTag(QStringLiteral("natip"), body);
        m_hvUrl = ReadTagText(QStringLiteral("hvurl"), body);
        m_testServerPort = ReadPort(QStringLiteral("port"), body, m_testServerPort);
        m_minVersion = ReadTagText(QStringLiteral("minversion"), body);
        m_recVersion = ReadTagText(QStringLiteral("recversion"), body);
        m_sesUrl = ReadTagText(QStringLiteral("sesurl"), body);
        ReadServerAddresses(body);
        XpsSettings::setTestServerDns(m_testServerHost);
        XpsSettings::setTestServerIp(m_testServerIp);
        XpsSettings::setTestServerPort(m_testServerPort);
        XpsSettings::setFileServerDns(m_fileServerHost);
        XpsSettings::setFileServerIp(m_fileServerIp);
        XpsSettings::setFileServerPort(m_fileServerPort);
        if (!m_account.voipDns.isEmpty())
            settingsSetValue(QStringLiteral("pref_voipServerAddress_Pz5"), m_account.voipDns);

        m_supportOptions.clear();
        const QString options = ReadTag(QStringLiteral("supportOptions"), body);
        for (const XpsFields& fields : XpsFields::Entries(options, QStringLiteral("supportOption"))) {
            m_supportOptions.insert(fields.Int(QStringLiteral("id"), 0), fields.Text(QStringLiteral("reason")));
        }

        m_dataServers.clear();
        const QString servers = ReadTag(QStringLiteral("servers"), body);
        for (const XpsFields& fields : XpsFields::Entries(servers, QStringLiteral("server"))) {
            CServer server;
            server.id = fields.Int(QStringLiteral("OS_ID"), 0);
            server.name = fields.Text(QStringLiteral("OS_NAME"));
            server.displayName = fields.Text(QStringLiteral("OS_NAMESHOW"));
            m_dataServers.append(server);
        }

        QString ips = ReadTag(QStringLiteral("ips"), body);
        if (!ips.isEmpty()) {
            m_ownHosts.clear();
            for (const QString& host : TakeAll(QStringLiteral("ip"), ips)) {
                if (IsHostText(host))
                    m_ownHosts.append(host);
                else
                    Log(QStringLiteral("Xps: ignored the own host '%1'").arg(host.left(kLoggedHostChars)));
            }
        }
        const XpsLinks links = xpsLinks();
        if (links.setVersionLimits)
            links.setVersionLimits(m_minVersion, m_recVersion);
    } else if (reply.code == kCodeNoDataServers) {
        error = tr("No Data Servers Available");
    } else {
        const QString address = QStringLiteral("%1://%2:%3")
                                    .arg(m_webServerUrl.scheme(), m_webServerUrl.host())
                                    .arg(m_webServerUrl.port());
        error = QStringLiteral("%1\n'%2'").arg(tr("Could Not Connect to the Web Server"), address);
    }
    emit SignalXpsGetClosestServers(reply.success, m_dataServers, context, error);
}

int Xps::SetDataServer(const CServer& server)
{
    if (server == m_dataServer)
        return S_FALSE;
    const QString shown = server.name.trimmed();
    LogWindow::Log(QStringLiteral("Xps: Using data server: ") + (shown.isEmpty() ? QStringLiteral("default") : shown),
                   kServerLogLevel);
    m_dataServer = server;
    logRefreshInfo();
    return S_OK;
}
