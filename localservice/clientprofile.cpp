#include "localservice/clientprofile.h"

#include "core/services/settingsstore.h"

#include <QFile>
#include <QSettings>
#include <QUrl>

namespace ClientProfile {

namespace {

const QString kServerKey = QStringLiteral("custom_webserver_url");
const QString kServerHostKey = QStringLiteral("custom_webserver_dns");
const QString kTrustKey = QStringLiteral("custom_trustedCertificates");
const QString kUserKey = QStringLiteral("pref_acctUsername");
const QString kPasswordKey = QStringLiteral("pref_acctPassword");
const QString kAliasKey = QStringLiteral("pref_acctAlias");
// A guest learns no voice server or credential from an account: the profile names the service's.
const QString kVoiceServerKey = QStringLiteral("pref_voipServerAddress_Pz5");
const QString kVoiceUserKey = QStringLiteral("custom_voipFallbackUser");
const QString kVoicePasswordKey = QStringLiteral("custom_voipFallbackPassword");
const QString kAutoSupportKey = QStringLiteral("pref_autoRemote");
const QString kAutoSupportCodeKey = QStringLiteral("pref_autoRemoteAC");
const QString kAutoSupportPinKey = QStringLiteral("pref_autoRemotePin");
// The local service keeps no welcome page: after signing in its window would show an error page.
const QString kWelcomeAtStartKey = QStringLiteral("pref_splashShowAtStart");
const QString kCloudTestImageKey = QStringLiteral("custom_wbCloudTestImageUrl");
// The host's participant-list hint shows on its first three calls with data.
const QString kHostHintCountKey = QStringLiteral("count_hostData");
constexpr int kHostHintTimes = 3;

bool ReadSecret(const QString& path, QString* secret, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read a password from %1").arg(path);
        return false;
    }
    *secret = QString::fromUtf8(file.readAll()).trimmed();
    return true;
}

bool Protected(const QString& key, const QString& value, QString* error)
{
    QString why;
    const KX::HRESULT status = value.isEmpty() ? settingsRemoveEncoded(key, &why) : settingsSetEncoded(key, value, &why);
    if (KX::Succeeded(status))
        return true;
    *error = QStringLiteral("the Secret Service did not keep %1: %2").arg(key, why);
    return false;
}

} // namespace

bool ReadService(const QString& folder, Service* out, QString* error)
{
    const QString path = folder + QStringLiteral("/service.ini");
    if (!QFile::exists(path)) {
        *error = QStringLiteral("%1 does not exist: is the local service running?").arg(path);
        return false;
    }
    QSettings ini(path, QSettings::IniFormat);
    out->webUrl = ini.value(QStringLiteral("service/web")).toString();
    out->caFile = ini.value(QStringLiteral("service/ca")).toString();
    out->user = ini.value(QStringLiteral("host/user")).toString();
    out->passwordFile = ini.value(QStringLiteral("host/passwordFile")).toString();
    out->guestUser = ini.value(QStringLiteral("guest/user")).toString();
    out->guestPasswordFile = ini.value(QStringLiteral("guest/passwordFile")).toString();
    out->accessCode = ini.value(QStringLiteral("meeting/accessCode")).toString();
    out->voiceServer = ini.value(QStringLiteral("voice/server")).toString();
    out->voiceUser = ini.value(QStringLiteral("voice/user")).toString();
    out->voicePasswordFile = ini.value(QStringLiteral("voice/passwordFile")).toString();
    out->testImageUrl = ini.value(QStringLiteral("service/testImage")).toString();
    if (out->webUrl.isEmpty() || out->caFile.isEmpty() || out->user.isEmpty() || out->accessCode.isEmpty()) {
        *error = QStringLiteral("%1 lacks the service's address, authority, host or meeting").arg(path);
        return false;
    }
    return true;
}

bool Write(const Service& service, Role role, const QString& alias, QString* error)
{
    const bool host = role == Role::Host;
    const bool account = host || role == Role::GuestAccount;
    if (role == Role::GuestAccount && service.guestUser.isEmpty()) {
        *error = QStringLiteral("the service names no guest account");
        return false;
    }
    QString password;
    if (account && !ReadSecret(host ? service.passwordFile : service.guestPasswordFile, &password, error))
        return false;
    // An account calls with its own voice credential; a guest without one with the service's.
    const bool guestVoice = !account && !service.voiceUser.isEmpty();
    QString voicePassword;
    if (guestVoice && !ReadSecret(service.voicePasswordFile, &voicePassword, error))
        return false;
    const QUrl url(service.webUrl);
    QVector<QPair<QString, QVariant>> values{{kServerKey, service.webUrl}, {kServerHostKey, url.host()},
                                           {kTrustKey, service.caFile}, {kWelcomeAtStartKey, false}};
    if (!service.voiceServer.isEmpty())
        values.append({kVoiceServerKey, service.voiceServer});
    if (!service.testImageUrl.isEmpty())
        values.append({kCloudTestImageKey, service.testImageUrl});
    values.append({kVoiceUserKey, guestVoice ? service.voiceUser : QString()});
    if (KX::Failed(settingsSetValues(values))) {
        *error = QStringLiteral("the profile's settings cannot be written");
        return false;
    }
    const QString user = host ? service.user : account ? service.guestUser : QString();
    return Protected(kUserKey, user, error) && Protected(kPasswordKey, password, error)
           && Protected(kAliasKey, alias, error) && Protected(kVoicePasswordKey, voicePassword, error);
}

bool WriteAutoSupport(const Service& service, const QString& pin, QString* error)
{
    if (KX::Failed(settingsSetValues({{kAutoSupportKey, true}, {kAutoSupportCodeKey, service.accessCode}}))) {
        *error = QStringLiteral("the profile's settings cannot be written");
        return false;
    }
    return Protected(kAutoSupportPinKey, pin, error);
}

bool WriteHintsSeen(QString* error)
{
    if (KX::Succeeded(settingsSetValues({{kHostHintCountKey, kHostHintTimes}})))
        return true;
    *error = QStringLiteral("the profile's settings cannot be written");
    return false;
}

} // namespace ClientProfile
