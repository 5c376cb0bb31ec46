/*
 * Extends Qt's default TLS configuration with certificates from a PEM file. AddFromSettings takes
 * the file name from the settings and logs the outcome; Add checks and parses the file, then
 * merges its certificates into the default list. Connections take that configuration when they are
 * created, so this has to run before them.
 */
#include "net/trustedcertificates.h"

#include "core/services/logwindow.h"
#include "core/services/settingsstore.h"

#include <QFile>
#include <QSslCertificate>
#include <QSslConfiguration>

#include <algorithm>

namespace TrustedCertificates {

namespace {
// A bundle of authorities is a few hundred kilobytes at most; anything far larger is not one.
constexpr qint64 kMaxFileBytes = 4 * 1024 * 1024;
} // namespace

bool Add(const QString& pemFile, QString* error)
{
    QFile file(pemFile);
    // Checked before reading, so that an oversized file is not loaded into memory; exactly 4 MiB
    // still passes. A missing file has size 0 and fails at the open below.
    if (file.size() > kMaxFileBytes) {
        *error = QStringLiteral("%1 is too large for a list of certificates").arg(pemFile);
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1 cannot be read: %2").arg(pemFile, file.errorString());
        return false;
    }
    QList<QSslCertificate> added = QSslCertificate::fromData(file.readAll(), QSsl::Pem);
    added.erase(std::remove_if(added.begin(), added.end(), [](const QSslCertificate& c) { return c.isNull(); }),
                added.end());
    if (added.isEmpty()) {
        *error = QStringLiteral("%1 holds no certificate").arg(pemFile);
        return false;
    }
    // Setting a list ends Qt's on-demand loading of the system's authorities: name them too.
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    QList<QSslCertificate> authorities = config.caCertificates();
    if (authorities.isEmpty())
        authorities = QSslConfiguration::systemCaCertificates();
    for (const QSslCertificate& certificate : added) {
        // Certificates already listed are skipped, so adding the same file twice does not lengthen
        // the list.
        if (!authorities.contains(certificate))
            authorities.append(certificate);
    }
    config.setCaCertificates(authorities);
    // Until this call only a local copy has changed, which is why the early returns leave the
    // default untouched.
    QSslConfiguration::setDefaultConfiguration(config);
    return true;
}

void AddFromSettings()
{
    const QString file = settingsGetString(QString::fromLatin1(kSettingKey), QString(), false).trimmed();
    if (file.isEmpty())
        return;
    QString error;
    if (Add(file, &error))
        LogWindow::Log(QStringLiteral("TLS: also trusting the authorities in %1").arg(file), 0);
    else
        LogWindow::Log(QStringLiteral("TLS: no authority added: %1").arg(error), 0);
}

} // namespace TrustedCertificates
