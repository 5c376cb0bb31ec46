/*
 * Supplies the default answers of KxWebHost. The account, address and system readers ask the Xps
 * client or the preferences afresh on each call and store nothing, while several window operations
 * do nothing or answer false. The shared state is s_instance, the host that Instance() returns.
 * Xps, Setup and KxQmlHost may each be absent, so their pointers are tested before use.
 */
#include "web/kxwebhost.h"

#include "core/services/appversion.h"
#include "core/services/settingsstore.h"
#include "prefs/setup.h"
#include "qml/kxqmlhost.h"
#include "server/xps.h"
#include "server/xpslinks.h"

#include <QMetaObject>

namespace KX {

namespace {
KxWebHost* s_instance = nullptr;
} // namespace

KxWebHost::KxWebHost(QObject* parent)
    : QObject(parent)
{
    // A second host made while the first lives does not replace it. When the first is destroyed
    // the pointer becomes null and stays so until another host is constructed; one already alive
    // does not move up.
    if (!s_instance)
        s_instance = this;
}

KxWebHost::~KxWebHost()
{
    if (s_instance == this)
        s_instance = nullptr;
}

KxWebHost* KxWebHost::Instance()
{
    return s_instance;
}

namespace {

QString originText(const QUrl& url)
{
    if (url.host().isEmpty())
        return QString();
    // Scheme and port stay in the text, so the same host on two ports gives two different origins.
    return url.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
}

} // namespace

QStringList KxWebHost::ServiceOrigins()
{
    return DefaultServiceOrigins();
}

QStringList KxWebHost::DefaultServiceOrigins()
{
    QStringList origins;
    if (const Xps* xps = Xps::Instance()) {
        // The server names its own hosts without ports: https on 443.
        origins << originText(xps->webServerUrl()) << xps->GetOwnHostList() << originText(QUrl(xps->GetSessionUrl()));
    } else {
        // Without a client there is no list of own hosts and no session address, so the configured
        // web server is the only origin.
        origins << originText(XpsSettings::webServerUrl());
    }
    // originText gives an empty text for an address without a host, such as a session address not
    // set yet; those entries must not stay in the list as origins.
    origins.removeAll(QString());
    return origins;
}

CAccountInfo KxWebHost::ServerAccount()
{
    const Xps* xps = Xps::Instance();
    return xps ? xps->GetAccount() : CAccountInfo();
}

QString KxWebHost::SessionUrl()
{
    const Xps* xps = Xps::Instance();
    return xps ? xps->GetSessionUrl() : QString();
}

CAccountInfo KxWebHost::PreferencesAccount()
{
    const Setup* setup = Setup::Instance();
    return setup ? setup->HeldAccount() : CAccountInfo();
}

void KxWebHost::RevalidateAccount()
{
    if (Setup* setup = Setup::Instance())
        setup->SlotValidateAccount();
}

void KxWebHost::Dial(const QString&) {}
void KxWebHost::ConfirmLeaveMeeting(std::function<void(bool)> decided)
{
    // The answer comes during the call itself, not later. The test is needed because calling an
    // empty std::function throws.
    if (decided)
        decided(false);
}
void KxWebHost::EnterRoom(const QString& accessCode) { emit SignalEnterRoom(accessCode); }

QWidget* KxWebHost::ActiveWindow()
{
    KxQmlHost* host = KxQmlHost::Instance();
    return host ? host->MainWidget() : nullptr;
}

bool KxWebHost::PlannedSession(const QString&, CPlannedSession&) { return false; }

void KxWebHost::RemovePlannedSession(const CPlannedSession& session)
{
    if (Xps* xps = Xps::Instance())
        xps->RemoveMeeting(session, nullptr);
}

void KxWebHost::ShowCallInfo() {}
void KxWebHost::ShowAudioTuningWizard() {}
bool KxWebHost::IsAudioTunerOpen() { return false; }

void KxWebHost::CheckIfOnline(const QString& id)
{
    // The session options are a QML object made by the main view; it may not exist yet.
    KxQmlHost* host = KxQmlHost::Instance();
    if (QObject* options = host ? host->SessionOptions() : nullptr)
        QMetaObject::invokeMethod(options, "checkIfOnline", Q_ARG(QString, id));
}

void KxWebHost::OpenInOnlineMode() {}
void KxWebHost::StartPacketCapture() {}
void KxWebHost::StopPacketCapture() {}
void KxWebHost::UploadPacketCapture() {}
bool KxWebHost::OpenCaptureHelp() { return false; }
void KxWebHost::DownloadUpdate() {}

QString KxWebHost::SystemInfoText()
{
    const Xps* xps = Xps::Instance();
    // Each line is filled by its own arg() call, so a "%1" inside one value cannot be taken for
    // the place of the next.
    return QStringLiteral("Version: %1\n").arg(GetAppVersion())
           + QStringLiteral("Public IP: %1\n").arg(xps ? xps->GetPublicIp() : QString())
           + QStringLiteral("Username: %1\n").arg(settingsGetString(QStringLiteral("pref_acctUsername"), QString(), false));
}

} // namespace KX
