#include "server/xps.h"

#include "server/xpslinks.h"

#include "core/services/logwindow.h"
#include "core/services/settingsstore.h"
#include "net/kxconnection.h"

using namespace KX;

namespace {

constexpr int kServerLogLevel = 1;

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
    m_fileServerHost = ReadTagText(QStringLiteral("fsDns"), body, m_fileServerHost);
    m_fileServerIp = ReadTagText(QStringLiteral("fsIp"), body, m_fileServerIp);
    m_fileServerPort = ReadPort(QStringLiteral("fsPort"), body, m_fileServerPort);
}

void Xps::HandleNearestServerReply(const Reply& reply)
{
    const QString context = reply.userData.toString();
    m_networkTestPassed = false;
    QString error;
    if (reply.success) {
        const QString& body = reply.body;
        m_account.voipDns = ReadTagText(QStringLiteral("voipdns"), body);
        m_account.voipIp = ReadTagText(QStringLiteral("voipip"), body);
        m_testServerHost = ReadTagText(QStringLiteral("ipdns"), body, m_testServerHost);
        m_testServerIp = ReadTagText(QStringLiteral("ip"), body, m_testServerIp);
        m_testServerPort = ReadPort(QStringLiteral("port"), body, m_testServerPort);
        m_minVersion = ReadTagText(QStringLiteral("minversion"), body);
        m_recVersion = ReadTagText(QStringLiteral("recversion"), body);
        m_sesUrl = ReadTagText(QStringLiteral("sesurl"), body);
        m_hvUrl = ReadTagText(QStringLiteral("hvurl"), body);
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
        QString options = ReadTag(QStringLiteral("supportOptions"), body);
        while (!options.isEmpty()) {
            const QString entry = TakeTag(QStringLiteral("supportOption"), options);
            if (entry.isEmpty())
                break;
            m_supportOptions.insert(ReadTagInt(QStringLiteral("id"), entry, 0), ReadTagText(QStringLiteral("reason"), entry));
        }

        m_dataServers.clear();
        QString servers = ReadTag(QStringLiteral("servers"), body);
        while (!servers.isEmpty()) {
            const QString entry = TakeTag(QStringLiteral("server"), servers);
            if (entry.isEmpty())
                break;
            CServer server;
            server.id = ReadTagInt(QStringLiteral("OS_ID"), entry, 0);
            server.name = ReadTagText(QStringLiteral("OS_NAME"), entry);
            server.displayName = ReadTagText(QStringLiteral("OS_NAMESHOW"), entry);
            m_dataServers.append(server);
        }

        QString ips = ReadTag(QStringLiteral("ips"), body);
        if (!ips.isEmpty()) {
            m_ownHosts.clear();
            while (!ips.isEmpty()) {
                const QString ip = TakeTag(QStringLiteral("ip"), ips);
                if (ip.isEmpty())
                    break;
                m_ownHosts.append(ip);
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
