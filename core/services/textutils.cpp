#include "core/services/textutils.h"

#include "core/services/kx.h"
#include "core/services/servicelinks.h"

#include <QFontMetrics>
#include <QTextDocument>

const char* const kApplicationVersion = "5.0.63.26";

namespace {
constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerDay = 86400;
constexpr int kMinutesPerHour = 60;
constexpr int kHoursPerDay = 24;
constexpr int kMsPerSecond = 1000;
constexpr int kHttpPort = 80;
constexpr int kHttpsPort = 443;
} // namespace

QString plainToolTip(const QString& text)
{
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}

QString plainMenuText(const QString& text)
{
    return QString(text).replace(QLatin1Char('&'), QLatin1String("&&"));
}

QString peerMenuText(const QString& text, const QFont& font)
{
    constexpr int kPeerTextChars = 40;
    const QFontMetrics metrics(font);
    QString line = text;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return plainMenuText(metrics.elidedText(line, Qt::ElideRight, metrics.averageCharWidth() * kPeerTextChars));
}

QString formatDuration(int seconds)
{
    if (seconds < 1)
        return Kx::tr("< 1 min");
    // Each count in the plural form the language gives it ("1 dzień", "2 dni").
    QString text = Kx::tr("%n secs", nullptr, seconds % kSecondsPerMinute);
    if (const int minutes = seconds / kSecondsPerMinute; minutes >= 1)
        text = Kx::tr("%n mins %1", nullptr, minutes % kMinutesPerHour).arg(text);
    if (const int hours = seconds / kSecondsPerHour; hours >= 1)
        text = Kx::tr("%n hours %1", nullptr, hours % kHoursPerDay).arg(text);
    if (const int days = seconds / kSecondsPerDay; days >= 1)
        text = Kx::tr("%n days %1", nullptr, days).arg(text);
    return text;
}

QString formatDurationMs(int milliseconds)
{
    return formatDuration(milliseconds / kMsPerSecond);
}

QString numberText(int number)
{
    return QStringLiteral("%1").arg(number);
}

QString joinWithSemicolons(const QStringList& texts)
{
    return texts.join(QStringLiteral("; "));
}

QUrl getHostAddressText(const QString& address)
{
    QUrl url(address, QUrl::TolerantMode);
    if (url.host().isEmpty())
        url = QUrl(QStringLiteral("http://") + address, QUrl::TolerantMode);
    if (url.scheme().isEmpty())
        url.setScheme(QStringLiteral("http"));
    if (url.port() == -1)
        url.setPort(url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? kHttpsPort : kHttpPort);
    return url;
}

QString addIdentityParameters(const QString& url)
{
    const ServiceLinks links = serviceLinks();
    QString body;
    if (url.startsWith(QLatin1Char('/')) && links.webServerBase)
        body = links.webServerBase();
    body += url;
    // Everything after "#" stays the fragment: the parameters go before it.
    QString fragment;
    if (const int hash = body.indexOf(QLatin1Char('#')); hash >= 0) {
        fragment = body.mid(hash);
        body.truncate(hash);
    }
    const QString userName = links.accountUserName ? links.accountUserName() : QString();
    body += body.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?');
    body += QStringLiteral("_uname=") + QString::fromLatin1(QUrl::toPercentEncoding(userName));
    body += QStringLiteral("&_version=pz")
            + QString::fromLatin1(QUrl::toPercentEncoding(QString::fromLatin1(kApplicationVersion)));
    return body + fragment;
}
