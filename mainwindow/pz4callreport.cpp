// The plain-text status report that heads every log and uploaded log: the current call, this
// installation and its account, the network, the audio devices and the presentation driver. It
// goes to support, so it carries no password, PIN or call password.
#include "mainwindow/pz4.h"

#include "app/kxmac.h"
#include "app/launchname.h"
#include "net/kxproxyinfo.h"
#include "net/kxproxylist.h"
#include "mainwindow/accounttypetext.h"
#include "prefs/options.h"
#include "prefs/pref.h"
#include "prefs/setup.h"
#include "prefs/skin.h"
#include "server/xps.h"
#include "session/panoptixclient.h"
#include "voip/pzphone.h"

#include "core/services/appversion.h"
#include "core/services/logwindow.h"
#include "core/services/platformutils.h"
#include "core/services/settingsstore.h"

#include <QScreen>

namespace {

constexpr int kLabelWidth = 18;
constexpr int kHeaderWidth = 79;
// A GUID text this short is an empty pair of braces or less: not worth a line.
constexpr int kShortestGuidText = 4;

class ReportWriter
{
public:
    explicit ReportWriter(const QString& lineEnd) : m_end(lineEnd) {}

    void Section(const QString& name)
    {
        m_text += m_end;
        m_text += (QStringLiteral("- ") + name + QLatin1Char(' ')).leftJustified(kHeaderWidth, QLatin1Char('-'));
        m_text += m_end;
    }
    void Line(const QString& label, const QString& value)
    {
        m_text += label.leftJustified(kLabelWidth) + value + m_end;
    }
    void Line(const QString& label, bool value) { Line(label, QLatin1String(value ? "true" : "false")); }
    void Line(const QString& label, qint64 value) { Line(label, QString::number(value)); }
    void Text(const QString& text) { m_text += text + m_end; }
    QString Finish()
    {
        m_text += m_end + QString(kHeaderWidth, QLatin1Char('-')) + m_end + m_end + m_end;
        return m_text;
    }

private:
    const QString m_end;
    QString m_text;
};

QString joined(const QVector<QString>& names)
{
    return QStringList(names.toList()).join(QStringLiteral("; "));
}

QString proxyModeText(int mode)
{
    switch (mode) {
    case KxProxyList::NoProxies:
        return QStringLiteral("No Proxies");
    case KxProxyList::AutoDiscover:
        return QStringLiteral("Auto Discover Proxies");
    case KxProxyList::SpecifyWebProxies:
        return QStringLiteral("Specify Web Proxies");
    default:
        return QStringLiteral("Unknown");
    }
}

} // namespace

int pz4::Dpi() const
{
    const QScreen* shown = screen();
    return shown ? qRound(shown->logicalDotsPerInch()) : 0;
}

QString pz4::CurrentCallReport(const QString& lineEnd) const
{
    ReportWriter report(lineEnd);
    const bool dataUp = client && client->HasData() && client->IsConnected();
    if (dataUp || (phone && phone->IsCallActive(-1))) {
        const CActiveSession session = client ? client->ActiveSession() : CActiveSession();
        report.Section(QStringLiteral("Current Call"));
        report.Line(QStringLiteral("Access Code:"), session.accessCode);
        report.Line(QStringLiteral("Meeting GUID:"), session.sessionGuid);
        report.Line(QStringLiteral("Data Server:"),
                    session.dataServerIp + QLatin1Char(':') + QString::number(session.dataServerPort));
        report.Line(QStringLiteral("Voice Server:"), session.voipIp);
        report.Line(QStringLiteral("DNS:"), session.dataServerDns);
        report.Line(QStringLiteral("NAT:"), session.dataServerNatIp);
        report.Line(QStringLiteral("IP2:"), session.dataServerIp2);
        if (client && client->MyClientGuid().size() >= kShortestGuidText)
            report.Line(QStringLiteral("Client GUID:"), client->MyClientGuid());
        if (client && client->MyCallGuid().size() >= kShortestGuidText)
            report.Line(QStringLiteral("Call GUID:"), client->MyCallGuid());
        KxProxyInfo* proxy = nullptr;
        if (client && KX::Succeeded(client->GetProxy(&proxy)) && proxy)
            report.Line(QStringLiteral("Data Proxy:"), proxy->GetDescription());
        delete proxy;
    }

    const QString installedName = skin ? skin->SkinDisplayName(Skin::FileSkinKey()) : QString();
    const QString accountName = skin ? skin->SkinDisplayName(Skin::AccountSkinKey()) : QString();
    const QString installedText = QStringLiteral("%1 %2").arg(installedName, Skin::HostGuestLabel());
    const QString accountText = QStringLiteral("%1 %2").arg(accountName, Skin::AccountHostGuestLabel());
    const bool differs = installedName.compare(accountName, Qt::CaseInsensitive) != 0
                         || Skin::HostGuestLabel() != Skin::AccountHostGuestLabel();
    const QString installedMarker = differs ? QStringLiteral("  *[Installed: %1]").arg(installedText) : QString();

    report.Section(QStringLiteral("General"));
    report.Line(QStringLiteral("Location Id:"), LocationId());
    report.Line(QStringLiteral("Account Info:"), AccountTypeText(accountInfo) + installedMarker);
    report.Line(QStringLiteral("Version:"), GetAppVersion());
    report.Line(QStringLiteral("OS:"), getOsVersionString());
    report.Line(QStringLiteral("Memory:"), KxMac::GetSystemMemoryInfo());
    report.Line(QStringLiteral("DPI:"), qint64(Dpi()));
    report.Line(QStringLiteral("Premium:"), accountInfo.premium);
    report.Line(QStringLiteral("Username:"), Pref::GetString(QStringLiteral("pref_acctUsername"), true));
    report.Line(QStringLiteral("Type:"), QStringLiteral("Account: %1, Installed: %2").arg(accountText, installedText));
    report.Line(QStringLiteral("Log Level:"), qint64(LogWindow::LogLevel()));
    report.Line(QStringLiteral("Path:"), GetExecutablePath(true));
    report.Line(QStringLiteral("Options:"), Options::GetOptionString());
    if (offlineMode)
        report.Text(QStringLiteral("Currently in Offline mode!"));

    report.Section(QStringLiteral("Network"));
    const CServer server = xps ? xps->GetDataServer() : CServer();
    report.Line(QStringLiteral("Pref Server:"), QStringLiteral("%1 (%2)").arg(server.displayName, server.name));
    report.Line(QStringLiteral("File Server:"), Setup::GetFileServerUrl().toString());
    report.Line(QStringLiteral("Web  Server:"), Setup::GetWebServerQUrl().toString());
    report.Line(QStringLiteral("Test Server:"), Setup::GetTestServerUrl().toString());
    report.Line(QStringLiteral("VoIP Server:"), Pref::GetString(QStringLiteral("pref_voipServerAddress_Pz5")));
    report.Line(QStringLiteral("Speed Index:"), qint64(setup ? setup->GetNetworkSpeedClass() : 0));
    report.Line(QStringLiteral("Upload Speed:"),
                QString::number(setup ? setup->GetUploadSpeedKbps() : 0) + QStringLiteral(" kbps"));
    report.Line(QStringLiteral("Public IP:"), xps ? xps->GetPublicIp() : QString());
    report.Line(QStringLiteral("Private IPs:"), getLocalIPv4Addresses().join(QLatin1Char(',')));
    report.Line(QStringLiteral("SSL Available:"), sslAvailable);
    int mode = -1;
    KxProxyList::GetProxyMode(&mode);
    report.Line(QStringLiteral("User Proxy:"), proxyModeText(mode));
    // The selected proxies stay the list's own.
    KxProxyInfo* selected = nullptr;
    if (KX::Succeeded(KxProxyList::SelectProxy(true, &selected)) && selected)
        report.Line(QStringLiteral("Https Proxy:"), selected->GetDescription());
    selected = nullptr;
    if (KX::Succeeded(KxProxyList::SelectProxy(false, &selected)) && selected)
        report.Line(QStringLiteral("Http Proxy:"), selected->GetDescription());

    if (initialized) {
        report.Section(QStringLiteral("Audio"));
        report.Line(QStringLiteral("Input:"), Pref::GetString(QStringLiteral("pref_voiceInputdevice")));
        report.Line(QStringLiteral("Output:"), Pref::GetString(QStringLiteral("pref_voiceOutputdevice")));
        report.Line(QStringLiteral("InputSP:"), Pref::GetString(QStringLiteral("pref_voiceInputdeviceSP")));
        report.Line(QStringLiteral("OutputSP:"), Pref::GetString(QStringLiteral("pref_voiceOutputdeviceSP")));
        report.Line(QStringLiteral("Ring:"), Pref::GetString(QStringLiteral("pref_voiceRingdevice")));
        report.Line(QStringLiteral("Mics:"), phone ? joined(phone->GetMicDeviceNames()) : QString());
        report.Line(QStringLiteral("Speakers:"), phone ? joined(phone->GetSpeakerDeviceNames()) : QString());
        report.Line(QStringLiteral("Out Latency:"), qint64(Pref::GetInt(QStringLiteral("pref_audioOutlatency"), true)));
    }

    report.Section(QStringLiteral("Presentation"));
    report.Line(QStringLiteral("Can Present:"), client && client->CanPresent());
    report.Line(QStringLiteral("Driver Available:"), client && client->IsDriverAvailable());
    report.Line(QStringLiteral("Driver Permitted:"), client && client->IsDriverPermitted());
    report.Line(QStringLiteral("Driver Installed:"), client && client->IsDriverInstalled());
    return report.Finish();
}
