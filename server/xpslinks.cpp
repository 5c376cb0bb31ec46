#include "server/xpslinks.h"

#include "server/caccountinfo.h"

#include "core/services/settingsstore.h"
#include "core/services/textutils.h"

#include <QMutex>

namespace {

QMutex g_linksMutex;
XpsLinks g_links;

// The service's endpoints; a deployment replaces them through its provisioning settings.
const QString kDefaultFileServer = QStringLiteral("files.kestrix.com");
const QString kDefaultTestServer = QStringLiteral("test.kestrix.com");
constexpr int kDefaultFileServerPort = 80;
constexpr int kDefaultTestServerPort = 443;

int storeText(const char* key, const QString& value)
{
    const QString name = QLatin1String(key);
    if (settingsGetString(name, QString(), false) == value)
        return 1;
    return settingsSetOrRemoveString(name, value);
}

int storeInt(const char* key, int value, int defaultValue)
{
    const QString name = QLatin1String(key);
    if (settingsGetInt(name, defaultValue, false) == value)
        return 1;
    return settingsSetValue(name, value);
}

QString encoded(const char* key, const QString& defaultValue = QString())
{
    return settingsGetEncoded(QLatin1String(key), defaultValue);
}

} // namespace

XpsLinks xpsLinks()
{
    QMutexLocker locker(&g_linksMutex);
    return g_links;
}

void updateXpsLinks(const std::function<void(XpsLinks&)>& change)
{
    QMutexLocker locker(&g_linksMutex);
    change(g_links);
}

namespace XpsSettings {

QUrl webServerUrl()
{
    const QString stored = settingsGetString(QStringLiteral("custom_webserver_url"), QString(), false);
    return stored.isEmpty() ? QUrl() : getHostAddressText(stored);
}

QString currentSkinKey()
{
    const bool signedIn = !settingsGetEncoded(QStringLiteral("pref_acctUsername"), QString()).isEmpty();
    QString key = signedIn ? settingsGetString(QStringLiteral("pref_acctSkin"), QString(), false) : QString();
    if (key.isEmpty())
        key = settingsGetString(QStringLiteral("file__skin"), QString(), false);
    return key.isEmpty() ? QStringLiteral("pz") : key;
}

void loadAccountInfo(CAccountInfo& account)
{
    account.Clear();
    account.isHost = settingsGetBool(QStringLiteral("file__host"), false, false);
    account.username = encoded("pref_acctUsername");
    account.password = encoded("pref_acctPassword");
    account.firstName = encoded("pref_acctFirstname");
    account.lastName = encoded("pref_acctLastname");
    account.eMail = encoded("pref_acctEMail");
    account.company = encoded("pref_acctCompany");
    account.title = encoded("pref_acctTitle");
    account.phone = encoded("pref_acctPhone");
    account.alias = encoded("pref_acctAlias", QStringLiteral("Guest"));
    account.fixedAlias = encoded("pref_voipFixedAlias");
    account.voipUser = encoded("pref_voipUser");
    account.voipPassword = encoded("pref_voipPassword");
    account.voipCallerId = encoded("pref_voipCallerid");
    account.locationId = encoded("pref_locationId", QStringLiteral("0")).toInt();
    account.skin = currentSkinKey();
    account.editionName = account.skin;
    if (!account.fixedAlias.isEmpty())
        account.alias = account.fixedAlias;
    else if (account.alias.isEmpty())
        account.alias = account.firstName.isEmpty() ? QStringLiteral("Guest") : account.firstName;
    if (account.voipUser.isEmpty()) {
        account.voipPassword.clear();
        account.voipCallerId.clear();
        account.voiceQueueCount = 0;
    }
}

QString fileServerDns()
{
    return settingsGetString(QStringLiteral("custom_fileserver_dns"), kDefaultFileServer, false);
}

QString fileServerIp()
{
    return settingsGetString(QStringLiteral("custom_fileserver_ip"), QString(), false);
}

int fileServerPort()
{
    return settingsGetInt(QStringLiteral("custom_fileserver_port"), kDefaultFileServerPort, false);
}

QString testServerDns()
{
    return settingsGetString(QStringLiteral("custom_testserver_dns"), kDefaultTestServer, false);
}

QString testServerIp()
{
    return settingsGetString(QStringLiteral("custom_testserver_ip"), QString(), false);
}

int testServerPort()
{
    return settingsGetInt(QStringLiteral("custom_testserver_port"), kDefaultTestServerPort, false);
}

int setFileServerDns(const QString& host)
{
    return storeText("custom_fileserver_dns", host);
}

int setFileServerIp(const QString& address)
{
    return storeText("custom_fileserver_ip", address);
}

int setFileServerPort(int port)
{
    return storeInt("custom_fileserver_port", port, kDefaultFileServerPort);
}

int setTestServerDns(const QString& host)
{
    return storeText("custom_testserver_dns", host);
}

int setTestServerIp(const QString& address)
{
    return storeText("custom_testserver_ip", address);
}

int setTestServerPort(int port)
{
    return storeInt("custom_testserver_port", port, kDefaultTestServerPort);
}

bool plainWebServerAllowed()
{
    return settingsGetBool(QStringLiteral("custom_allowPlainWebServer"), false, false);
}

} // namespace XpsSettings
