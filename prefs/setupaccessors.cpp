#include "prefs/setup.h"

#include "ui_setup.h"

#include "prefs/pref.h"
#include "prefs/servicehosts.h"

#include "server/xps.h"

#include "core/services/settingsstore.h"
#include "core/services/textutils.h"

// Server addresses and the preference values the rest of the client reads in a ready form. Every
// address without a scheme of its own is an https address: account credentials go to the web
// server, so nothing here hands out plain http by default.

namespace {

bool g_phoneEnabled = true;

const QString kHttps = QStringLiteral("https://");

QString withScheme(const QString& text)
{
    return text.startsWith(QLatin1String("http")) ? text : kHttps + text;
}

// The web server a text names, or an empty URL when the text names no host.
QUrl webServerOf(const QString& text)
{
    const QString t = withScheme(text.trimmed());
    if (QUrl(t, QUrl::TolerantMode).host().isEmpty())
        return QUrl();
    return getHostAddressText(t);
}

QString fallbackWebServer()
{
    return settingsGetString(QStringLiteral("file__xps"), QLatin1String(ServiceHosts::kWebServerHost), false);
}

int setString(const QString& key, const QString& text, const QString& current)
{
    if (text == current)
        return 1;
    return int(settingsSetOrRemoveString(key, text));
}

int setPort(const QString& key, int port, int current)
{
    if (port == current)
        return 1;
    return int(settingsSetValue(key, port));
}

QUrl serverUrl(const char* form, const QString& dns, const QString& ip, int port)
{
    return QUrl(QString::fromLatin1(form).arg(dns.isEmpty() ? ip : dns).arg(port));
}

} // namespace

QString Setup::DefaultWebServerUrl()
{
    return kHttps + QLatin1String(ServiceHosts::kWebServerHost);
}

QString Setup::GetWebServerUrl()
{
    QString url = Pref::GetString(QStringLiteral("custom_webserver_url"));
    if (url.isEmpty())
        url = Pref::GetString(QStringLiteral("pref_acctServer"));
    if (url.isEmpty())
        url = fallbackWebServer();
    return withScheme(url);
}

QUrl Setup::GetWebServerQUrl()
{
    return getHostAddressText(GetWebServerUrl());
}

int Setup::SetWebServer(const QString& text)
{
    const QString key = QStringLiteral("custom_webserver_url");
    const QString current = settingsGetString(key, QString(), false);
    if (text == current)
        return 1;
    // Without a host: back to the server in use before, else the installation's.
    QUrl url = webServerOf(text);
    if (url.isEmpty())
        url = webServerOf(current);
    if (url.isEmpty())
        url = webServerOf(fallbackWebServer());
    settingsSetOrRemoveString(key, text);
    // The name, never a whole URL: readers of this key expect a host.
    settingsSetOrRemoveString(QStringLiteral("custom_webserver_dns"), url.host());
    ui->editAuthenticationServer->setText(text);
    const int result = Client() ? Client()->SetWebServerQUrl(url) : 1;
    if (result == 0)
        ScheduleNetworkInit(true, kNetworkInitDelayMs);
    return result;
}

QString Setup::GetFileServerDns()
{
    return settingsGetString(QStringLiteral("custom_fileserver_dns"), QLatin1String(ServiceHosts::kFileServerHost),
                             false);
}

QString Setup::GetFileServerIp()
{
    return settingsGetString(QStringLiteral("custom_fileserver_ip"), QString(), false);
}

int Setup::GetFileServerPort()
{
    return settingsGetInt(QStringLiteral("custom_fileserver_port"), kDefaultFileServerPort, false);
}

QString Setup::GetTestServerDns()
{
    return settingsGetString(QStringLiteral("custom_testserver_dns"), QLatin1String(ServiceHosts::kTestServerHost),
                             false);
}

QString Setup::GetTestServerIp()
{
    return settingsGetString(QStringLiteral("custom_testserver_ip"), QString(), false);
}

int Setup::GetTestServerPort()
{
    return settingsGetInt(QStringLiteral("custom_testserver_port"), kDefaultTestServerPort, false);
}

int Setup::SetFileServerDns(const QString& text)
{
    return setString(QStringLiteral("custom_fileserver_dns"), text, GetFileServerDns());
}

int Setup::SetFileServerIp(const QString& text)
{
    return setString(QStringLiteral("custom_fileserver_ip"), text, GetFileServerIp());
}

int Setup::SetFileServerPort(int port)
{
    return setPort(QStringLiteral("custom_fileserver_port"), port, GetFileServerPort());
}

int Setup::SetTestServerDns(const QString& text)
{
    return setString(QStringLiteral("custom_testserver_dns"), text, GetTestServerDns());
}

int Setup::SetTestServerIp(const QString& text)
{
    return setString(QStringLiteral("custom_testserver_ip"), text, GetTestServerIp());
}

int Setup::SetTestServerPort(int port)
{
    return setPort(QStringLiteral("custom_testserver_port"), port, GetTestServerPort());
}

QUrl Setup::GetFileServerUrl()
{
    return serverUrl("https://%1:%2", GetFileServerDns(), GetFileServerIp(), GetFileServerPort());
}

QUrl Setup::GetTestServerUrl()
{
    return serverUrl("tcp://%1:%2", GetTestServerDns(), GetTestServerIp(), GetTestServerPort());
}

// Speed and telephone ------------------------------------------------------------------------------

qint64 Setup::GetUploadSpeedKbps() const
{
    return m_uploadSpeed * 8 / 1024;
}

int Setup::SpeedClassForIndex(int index) const
{
    switch (index) {
    case 1:
        return 0;
    case 2:
        return 1;
    case 3:
        return 2;
    default:
        break;
    }
    const qint64 kbps = GetUploadSpeedKbps();
    if (kbps == 0)
        return 2; // never measured
    if (kbps <= 55)
        return 0;
    return kbps < 128 ? 1 : 2;
}

int Setup::GetNetworkSpeedClass() const
{
    return SpeedClassForIndex(Pref::GetInt(QStringLiteral("pref_networkSpeedIndex")));
}

bool Setup::IsPhoneEnabled()
{
    return g_phoneEnabled;
}

int Setup::SetEnablePhone(bool enable, bool force)
{
    if (!force && enable == g_phoneEnabled)
        return 1;
    g_phoneEnabled = enable;
    if (Setup* setup = Instance())
        emit setup->SignalEnableVoipChanged(enable);
    settingsSetValue(QStringLiteral("pref_enablePhone"), enable);
    return 0;
}

// Capture, quality and session switches --------------------------------------------------------------

bool Setup::GetScale()
{
    return settingsGetBool(QStringLiteral("pref_scale"), false, false);
}

void Setup::SetScale(bool on)
{
    settingsSetValue(QStringLiteral("pref_scale"), on);
}

bool Setup::UsePev2()
{
    return settingsGetBool(QStringLiteral("pref_usePev2"), true, false);
}

bool Setup::UseJp2k()
{
    return settingsGetBool(QStringLiteral("pref_useJp2k"), false, false);
}

bool Setup::UseCaptureDriver()
{
    return !Pref::GetBool(QStringLiteral("pref_useGdiCapture2"));
}

int Setup::GetColorTolerance()
{
    return settingsGetInt(QStringLiteral("custom_colorTolerance"), 0, false);
}

bool Setup::UseHighQuality()
{
    return settingsGetBool(QStringLiteral("pref_useHighQuality"), true, false);
}

bool Setup::UseGoodQuality()
{
    return settingsGetBool(QStringLiteral("pref_useGoodQuality"), true, false);
}

bool Setup::UseMediumQuality()
{
    return settingsGetBool(QStringLiteral("pref_useMediumQuality"), true, false);
}

bool Setup::UseLowQuality()
{
    return settingsGetBool(QStringLiteral("pref_useLowQuality"), true, false);
}

bool Setup::ShareClipboard()
{
    return settingsGetBool(QStringLiteral("pref_shareClipboard"), true, false);
}

bool Setup::AutoRecord()
{
    return settingsGetBool(QStringLiteral("pref_autoRecord"), false, false);
}

bool Setup::UseEncryption()
{
    return Pref::GetBool(QStringLiteral("pref_encryption"));
}

// Voice buffers, shortcuts, launch configuration -----------------------------------------------------

bool Setup::SetAudioInLatency(int ms)
{
    return Pref::SetValue(QStringLiteral("pref_audioInlatency"), ms, true);
}

bool Setup::SetAudioOutLatency(int ms)
{
    return Pref::SetValue(QStringLiteral("pref_audioOutlatency"), ms, true);
}

int Setup::EnableLinkAutoShare()
{
    Pref::SetValue(QStringLiteral("pref_link_autoDesktop2"), true, true);
    Pref::SetValue(QStringLiteral("pref_link_autoPrograms"), true, true);
    return CreateLinks();
}

void Setup::ApplyLaunchConfig(const QString& code)
{
    Pref::SetValue(QStringLiteral("custom_webserver_url"), QString(), true);
    Pref::SetValue(QStringLiteral("pref_acctServer"), QString(), true);
    // Credentials are protected values also while the dialog has not registered them.
    Pref::SetValue(QStringLiteral("pref_acctUsername"), QString(), true, Pref::LeaveEnabled, true);
    Pref::SetValue(QStringLiteral("pref_acctPassword"), QString(), true, Pref::LeaveEnabled, true);
    if (Client())
        Client()->ValidateLogin(QStringLiteral("config"), code, this, QStringLiteral("init"));
}
