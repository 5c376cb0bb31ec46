#include "server/xps.h"

#include "server/xpslinks.h"

#include "core/desktop/fileutils.h"
#include "core/services/logwindow.h"
#include "core/services/settingsstore.h"
#include "core/services/textutils.h"

#include <QHostAddress>

using namespace KX;

namespace {

constexpr int kAccountLogLevel = 3;

bool SameHost(const QUrl& a, const QUrl& b)
{
    return a.host().compare(b.host(), Qt::CaseInsensitive) == 0;
}

// The service's hosts: the configured one and its siblings under the same parent domain
// ("www.kestrix.com" admits "eu.kestrix.com"); an address admits only itself.
bool IsServiceHost(const QString& host, const QString& configured)
{
    if (host.compare(configured, Qt::CaseInsensitive) == 0)
        return true;
    if (QHostAddress(configured).protocol() != QAbstractSocket::UnknownNetworkLayerProtocol)
        return false;
    QStringList labels = configured.toLower().split(QLatin1Char('.'), Qt::SkipEmptyParts);
    constexpr int kDomainLabels = 2;
    if (labels.size() > kDomainLabels)
        labels.removeFirst();
    if (labels.size() < kDomainLabels)
        return false;
    const QString domain = labels.join(QLatin1Char('.'));
    const QString candidate = host.toLower();
    return candidate == domain || candidate.endsWith(QLatin1Char('.') + domain);
}

QString VoipParameter()
{
    const XpsLinks links = xpsLinks();
    const bool phone = links.isPhoneEnabled ? links.isPhoneEnabled()
                                            : settingsGetBool(QStringLiteral("pref_enablePhone"), false, false);
    return QStringLiteral("&voip=") + (phone ? QLatin1Char('1') : QLatin1Char('0'));
}

} // namespace

HRESULT Xps::ValidateLogin(const QString& user, const QString& password, QObject* requester, const QString& context)
{
    if (user.trimmed().isEmpty())
        return SignalValidateAccountNow(context, requester);
    CCredentials credentials{user.trimmed(), password.trimmed(), context, QUrl()};
    const bool secure = m_webServerUrl.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
    if (!secure && !XpsSettings::plainWebServerAllowed()) {
        // A sign-in is nothing but the password: it never goes out in the clear.
        Log(QStringLiteral("Xps: sign-in refused: %1 is not https").arg(m_webServerUrl.host()));
        return kErrorPlainServer;
    }
    QString path;
    const HRESULT status = BuildRequest(path, user, QStringLiteral("validateLogin"), VoipParameter(), QString());
    if (Failed(status))
        return status;
    return SendWithCredentials(path, user, password, kValidateLoginId, requester, QVariant::fromValue(credentials));
}

void Xps::HandleAccountReply(const Reply& reply)
{
    const CCredentials credentials = reply.userData.value<CCredentials>();
    const XpsLinks links = xpsLinks();
    const bool dialPending = links.scheduleInitialDial && links.scheduleInitialDial();
    if (dialPending && links.hideRoomList)
        links.hideRoomList();

    if (reply.code == kCodeNoReply) {
        CAccountInfo fresh;
        const QUrl asked = credentials.server.isEmpty() ? m_webServerUrl : credentials.server;
        fresh.authUrl = QStringLiteral("%1://%2:%3").arg(asked.scheme(), asked.host()).arg(asked.port());
        Deliver(reply.requester, SIGNAL(SignalXpsValidateAccount(int, int, CAccountInfo, QString)),
                [&] { emit SignalXpsValidateAccount(reply.status, kCodeNoReply, fresh, credentials.context); });
        emit SignalXpsAccountInfo(fresh);
        return;
    }
    int code = reply.code;
    QString errorText = reply.errorText;
    if (code == 0 && !CheckAuthenticationServer(reply, credentials))
        return; // asked again at the account's own server; that answer counts
    if (code == 0 && !credentials.server.isEmpty()) {
        // The other server accepted: from now on it is the web server.
        if (links.setWebServer)
            links.setWebServer(credentials.server.toString());
        else
            settingsSetOrRemoveString(QStringLiteral("custom_webserver_url"), credentials.server.toString());
        SetWebServerQUrl(credentials.server);
    }
    m_lastErrorCode = code;
    if (code != 0) {
        LogWindow::Log(QStringLiteral("Xps: Validate Login failed '%1'").arg(errorText), kAccountLogLevel);
        ClearAccount();
        const CAccountInfo account = m_account;
        Deliver(reply.requester, SIGNAL(SignalXpsValidateAccount(int, int, CAccountInfo, QString)),
                [&] { emit SignalXpsValidateAccount(reply.status, code, account, credentials.context); });
        emit SignalXpsAccountInfo(account);
        return;
    }

    ReadAccount(reply.body);
    const CAccountInfo account = m_account;
    Deliver(reply.requester, SIGNAL(SignalXpsValidateAccount(int, int, CAccountInfo, QString)),
            [&] { emit SignalXpsValidateAccount(reply.status, 0, account, credentials.context); });
    CVoipQueueList queues;
    ParseVoiceQueueList(reply.body, queues);
    m_voiceQueues = queues;
    emit SignalXpsVoiceQueues(m_account, queues);
    emit SignalXpsAccountInfo(m_account);
}

bool Xps::CheckAuthenticationServer(const Reply& reply, const CCredentials& credentials)
{
    const QString authUrl = ReadTagText(QStringLiteral("authurl"), reply.body);
    const QUrl answered = credentials.server.isEmpty() ? m_webServerUrl : credentials.server;
    if (authUrl.isEmpty())
        return true; // no other server named: the one that answered is the account's
    const QUrl named = getHostAddressText(authUrl);
    // The scheme and the port are the current server's own: only another host is another server.
    if (SameHost(named, answered))
        return true;

    Reply refused = reply;
    refused.code = kCodeOther;
    const bool https = named.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
    if (!credentials.server.isEmpty()) {
        refused.errorText = tr("The sign-in server passed the sign-in on to yet another server.");
    } else if (!https || !IsServiceHost(named.host(), m_webServerUrl.host())) {
        refused.errorText = tr("The service named a sign-in server that is not its own: %1").arg(named.host());
    } else {
        // One hop to the account's own server; it is adopted only when it accepts.
        CCredentials retry = credentials;
        retry.server = named;
        QString path;
        HRESULT status = BuildRequest(path, retry.user, QStringLiteral("validateLogin"), VoipParameter(), QString());
        if (Succeeded(status))
            status = SendTo(named, path, retry.user, retry.password, kValidateLoginId, reply.requester,
                            QVariant::fromValue(retry));
        if (Succeeded(status)) {
            Log(QStringLiteral("Xps: the account belongs to %1; asking there").arg(named.host()));
            return false;
        }
        refused.errorText = tr("The sign-in server %1 could not be reached.").arg(named.host());
    }
    Log(QStringLiteral("Xps: authentication server refused: %1").arg(named.toString()));
    Reply failed = refused;
    failed.userData = QVariant::fromValue(CCredentials{credentials.user, credentials.password, credentials.context, QUrl()});
    HandleAccountReply(failed);
    return false;
}
