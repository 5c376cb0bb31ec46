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
    out->accessCode = ini.value(QStringLiteral("meeting/accessCode")).toString();
    if (out->webUrl.isEmpty() || out->caFile.isEmpty() || out->user.isEmpty() || out->accessCode.isEmpty()) {
        *error = QStringLiteral("%1 lacks the service's address, authority, host or meeting").arg(path);
        return false;
    }
    return true;
}

bool Write(const Service& service, Role role, const QString& alias, QString* error)
{
    QString password;
    if (role == Role::Host) {
        QFile file(service.passwordFile);
        if (!file.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("cannot read the host's password from %1").arg(service.passwordFile);
            return false;
        }
        password = QString::fromUtf8(file.readAll()).trimmed();
    }
    const QUrl url(service.webUrl);
    if (KX::Failed(settingsSetValues({{kServerKey, service.webUrl}, {kServerHostKey, url.host()},
                                      {kTrustKey, service.caFile}}))) {
        *error = QStringLiteral("the profile's settings cannot be written");
        return false;
    }
    const bool host = role == Role::Host;
    return Protected(kUserKey, host ? service.user : QString(), error) && Protected(kPasswordKey, password, error)
           && Protected(kAliasKey, alias, error);
}

} // namespace ClientProfile
