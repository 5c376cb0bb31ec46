#include "server/xps.h"

#include "server/ixpstransport.h"
#include "server/xpslinks.h"

#include "core/services/appversion.h"
#include "net/kxconnection.h"

using namespace KX;

namespace {

bool IsScheme(const QUrl& url, const char* scheme)
{
    return url.scheme().compare(QLatin1String(scheme), Qt::CaseInsensitive) == 0;
}

} // namespace

QString Xps::PercentEncode(const QString& text)
{
    // Only RFC 3986's unreserved characters stay: QUrl's encoder keeps exactly "-._~", letters
    // and digits, and writes upper-case hex digits.
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString Xps::Flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

QString& Xps::AppendParam(QString& text, const char* prefix)
{
    text += QLatin1String(prefix);
    return text;
}

HRESULT Xps::BuildCommandPath(QString& path, const QString& command, const QString& version)
{
    return BuildPath(path, command, version, true);
}

HRESULT Xps::BuildPath(QString& path, const QString& command, const QString& version, bool withServer)
{
    if (m_locationKey.isEmpty())
        return E_FAIL;
    QString built = QStringLiteral("/Control?cmdseq=%1&command=%2").arg(m_commandSequence).arg(PercentEncode(command));
    // Consumed whether or not the request leaves.
    ++m_commandSequence;
    const XpsLinks links = xpsLinks();
    const QString skin = links.currentSkinKey ? links.currentSkinKey() : XpsSettings::currentSkinKey();
    if (!skin.isEmpty())
        built += QStringLiteral("&skin=") + PercentEncode(skin);
    const QString appVersion = GetAppVersion();
    if (!appVersion.isEmpty())
        built += QStringLiteral("&version=") + PercentEncode(version.isEmpty() ? appVersion : version);
    if (m_inSession && !m_activeSession.accessCode.isEmpty())
        built += QStringLiteral("&curac=") + PercentEncode(m_activeSession.accessCode);
    built += QStringLiteral("&locationkey=") + PercentEncode(m_locationKey);
    path = built;
    if (m_dataServer.name.isEmpty() || !withServer)
        return S_FALSE;
    path += QStringLiteral("&server=") + PercentEncode(m_dataServer.name);
    return S_OK;
}

HRESULT Xps::BuildRequest(QString& path, const QString& eMail, const QString& command, const QString& parameters,
                          const QString& version)
{
    const HRESULT status = BuildCommandPath(path, command, version);
    if (Failed(status))
        return status;
    if (!eMail.isEmpty())
        path += QStringLiteral("&eMail=") + PercentEncode(eMail);
    path += parameters;
    return status;
}

HRESULT Xps::BuildAccountRequest(QString& path, const QString& command, const QString& parameters,
                                 const QString& version)
{
    const QString identity = m_account.username.isEmpty() ? m_account.eMail : m_account.username;
    return BuildRequest(path, identity, command, parameters, version);
}

HRESULT Xps::ConnectTo(const QUrl& server, KxConnection** connection, bool* secure)
{
    *connection = nullptr;
    *secure = false;
    const QString host = server.host();
    bool ssl = false;
    bool raw = false;
    quint16 port = quint16(server.port(kHttpPort));
    if (IsScheme(server, "https")) {
        // Never a silent step down to plain http: the caller gets a code it can show.
        if (!m_sslAvailable || !m_sslEnabled) {
            Log(QStringLiteral("Xps: %1 needs TLS, which is %2; nothing sent")
                    .arg(host, m_sslAvailable ? QStringLiteral("switched off") : QStringLiteral("not available")));
            return kErrorTlsUnavailable;
        }
        ssl = true;
    } else if (IsScheme(server, "tcp")) {
        // A raw connection always goes to the https port.
        raw = true;
        port = kHttpsPort;
    }
    KxConnection* created = KxConnection::Create(this, host, port, ssl, raw, nullptr, QVariant(0));
    if (!created)
        return E_FAIL;
    *connection = created;
    *secure = ssl;
    return S_OK;
}

HRESULT Xps::ConnectWebServer(KxConnection** connection)
{
    bool secure = false;
    return ConnectTo(m_webServerUrl, connection, &secure);
}

HRESULT Xps::ConnectFileServer(KxConnection** connection)
{
    *connection = nullptr;
    const QString host = m_fileServerHost.isEmpty() ? m_fileServerIp : m_fileServerHost;
    if (host.isEmpty() || m_fileServerPort == 0)
        return E_FAIL;
    KxConnection* created = KxConnection::Create(this, host, m_fileServerPort, false, false, nullptr, QVariant(0));
    if (!created)
        return E_FAIL;
    *connection = created;
    return S_OK;
}

void Xps::GetCredentials(QString& identity, QString& password) const
{
    identity = m_account.username.isEmpty() ? m_account.eMail : m_account.username;
    password = identity.isEmpty() ? QString() : m_account.password;
}

HRESULT Xps::SendTo(const QUrl& server, const QString& path, const QString& eMail, const QString& password,
                    int requestId, QObject* requester, const QVariant& userData)
{
    KxConnection* connection = nullptr;
    bool secure = false;
    const HRESULT status = ConnectTo(server, &connection, &secure);
    if (Failed(status))
        return status;
    // The password goes only where TLS protects it, unless the server is known to be plain.
    const bool withPassword = !password.isEmpty() && (secure || XpsSettings::plainWebServerAllowed());
    if (!password.isEmpty() && !withPassword && m_plainWarnedFor != server) {
        m_plainWarnedFor = server;
        Log(QStringLiteral("Xps: %1 is not https: the account is not sent to it").arg(server.host()));
    }
    connection->SetAccount(eMail, withPassword ? password : QString());
    const HRESULT sent = connection->Send(server.path() + path, requestId, requester, userData);
    if (Failed(sent))
        connection->Finish(); // nothing went out: no reply is owed
    return sent;
}

HRESULT Xps::SendWithCredentials(const QString& path, const QString& eMail, const QString& password, int requestId,
                                 QObject* requester, const QVariant& userData)
{
    return SendTo(m_webServerUrl, path, eMail, password, requestId, requester, userData);
}

HRESULT Xps::Send(const QString& path, int requestId, QObject* requester, const QVariant& userData)
{
    QString identity;
    QString password;
    GetCredentials(identity, password);
    return SendWithCredentials(path, identity, password, requestId, requester, userData);
}

HRESULT Xps::SendCommand(const QString& command, const QString& parameters, int requestId, QObject* requester,
                         const QVariant& userData)
{
    if (m_transport)
        return m_transport->SendCommand(command, parameters, requestId, userData);
    QString path;
    const HRESULT status = BuildAccountRequest(path, command, parameters);
    if (Failed(status))
        return status;
    return Send(path, requestId, requester, userData);
}

HRESULT Xps::DownloadFile(const QString& path, int requestId, const QString& localFile, IProgressUpdate* progress,
                          QObject* requester, const QVariant& userData)
{
    KxConnection* connection = nullptr;
    const HRESULT status = ConnectWebServer(&connection);
    if (Failed(status))
        return status;
    return connection->DownloadToFile(m_webServerUrl.path() + path, requestId, localFile, progress, requester,
                                      userData);
}

HRESULT Xps::Get(const QString& path, QObject* requester)
{
    return Send(path, kGetId, requester, QVariant(0));
}
