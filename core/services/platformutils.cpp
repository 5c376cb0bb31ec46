#include "core/services/platformutils.h"

#include <QFile>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QRegularExpression>
#include <QSslSocket>
#include <QSysInfo>

#include <unistd.h>

using namespace KX;

namespace {

// The Mac release numbering the callers compare against: minor version + 2. The X11 layer offers
// only the current capture and window paths, which those callers choose for 10.9 (11) and later.
constexpr int kPlatformGeneration = 11;
const char* const kOsReleaseFiles[] = {"/etc/os-release", "/usr/lib/os-release"};

QString osReleaseValue(const QByteArray& osRelease, const QString& key)
{
    const QRegularExpression line(QStringLiteral("^%1=(.*)$").arg(key), QRegularExpression::MultilineOption);
    const auto match = line.match(QString::fromUtf8(osRelease));
    if (!match.hasMatch())
        return QString();
    QString value = match.captured(1).trimmed();
    if (value.size() >= 2 && (value.startsWith(QLatin1Char('"')) || value.startsWith(QLatin1Char('\'')))
        && value.endsWith(value.at(0)))
        value = value.mid(1, value.size() - 2);
    // The text ends up in a header line: nothing but printable characters.
    value.remove(QRegularExpression(QStringLiteral("[\\x00-\\x1f\\x7f\\\\]")));
    return value.simplified();
}

} // namespace

bool isMacOsAfter5() { return kPlatformGeneration > 5; }
bool isMacOsAfter6() { return kPlatformGeneration > 6; }
bool isMacOsAfter7() { return kPlatformGeneration > 7; }
bool isMacOsAfter8() { return kPlatformGeneration > 8; }
bool isMacOsAfter10() { return kPlatformGeneration > 10; }

bool canRestartAsAdministrator()
{
    return false;
}

HRESULT isRunningAsAdministrator(bool* administrator)
{
    if (!administrator)
        return E_POINTER;
    *administrator = geteuid() == 0;
    return S_OK;
}

HRESULT isSslSupported(bool* supported)
{
    static const bool kSsl = QSslSocket::supportsSsl();
    if (supported)
        *supported = kSsl;
    return kSsl ? S_OK : S_FALSE;
}

QString osNameFromOsRelease(const QByteArray& osRelease)
{
    const QString name = osReleaseValue(osRelease, QStringLiteral("NAME"));
    const QString version = osReleaseValue(osRelease, QStringLiteral("VERSION_ID"));
    QString text = QStringLiteral("%1 %2").arg(name, version).simplified();
    if (!text.contains(QLatin1String("Linux"), Qt::CaseInsensitive))
        text = QStringLiteral("Linux %1").arg(text).trimmed();
    return text;
}

QString getOsName()
{
    static const QString kName = [] {
        for (const char* path : kOsReleaseFiles) {
            QFile file(QString::fromLatin1(path));
            if (file.open(QIODevice::ReadOnly))
                return osNameFromOsRelease(file.readAll());
        }
        return QStringLiteral("Linux %1").arg(QSysInfo::kernelVersion()).trimmed();
    }();
    return kName;
}

QString getOsVersionString()
{
    return getOsName();
}

QStringList getLocalIPv4Addresses()
{
    QStringList addresses;
    const QHostAddress loopback(QHostAddress::LocalHost);
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
        if (!address.isNull() && address.protocol() == QAbstractSocket::IPv4Protocol && address != loopback)
            addresses.append(address.toString());
    }
    return addresses;
}
