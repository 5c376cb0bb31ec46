#include "session/joinlink.h"

#include <QUrlQuery>

namespace JoinLink {

namespace {

constexpr int kMaxAddressLength = 30;
constexpr int kMaxSchemeColumn = 15;
constexpr int kMinDigits = 4;
constexpr int kMaxDigits = 15;
// Ten digits without "+" are a North American number and get its country code.
constexpr int kNorthAmericanDigits = 10;

const QChar kRawMark(0x60);

} // namespace

KX::HRESULT ParseAddress(const QString& text, bool keepNumberForm, Address* out)
{
    if (text.size() > kMaxAddressLength)
        return KX::E_FAIL;
    out->dialText = text;
    out->fullText = text;
    if (text.startsWith(kRawMark)) {
        out->dialText = text.mid(1);
        return KX::S_OK;
    }
    QString work = text;
    QString prefix;
    const bool testMark = work.startsWith(QLatin1Char('!'));
    if (testMark)
        work.remove(0, 1);
    work = work.trimmed();

    const int colon = work.indexOf(QLatin1Char(':'));
    if (colon >= 0) {
        if (colon >= kMaxSchemeColumn)
            return KX::E_FAIL;
        prefix = work.left(colon + 1);
        work = work.mid(colon + 1);
        if (prefix.compare(QLatin1String("panoptix:"), Qt::CaseInsensitive) == 0)
            prefix.clear();
        if (work.contains(QLatin1Char(':')))
            return KX::E_FAIL;
    }
    const int semicolon = work.indexOf(QLatin1Char(';'));
    if (semicolon >= 0) {
        out->oneTimeCode = work.mid(semicolon + 1);
        work = work.left(semicolon);
    }
    const bool plus = work.startsWith(QLatin1Char('+'));
    QString digits;
    for (const QChar c : work)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits.append(c);
    const int count = digits.size();
    if (count == kNorthAmericanDigits && !plus)
        digits.prepend(QLatin1Char('1'));
    if (count < kMinDigits || count > kMaxDigits)
        digits.clear();
    if (keepNumberForm || !digits.isEmpty())
        work = (plus ? QStringLiteral("+") : QString()) + digits;
    const QString mark = testMark ? QStringLiteral("!") : QString();
    out->dialText = mark + work;
    out->fullText = mark + prefix + work;
    return KX::S_OK;
}

QString Build(const QUrl& webServer, const QString& code, bool noGuestMark, bool support)
{
    if (code.isEmpty())
        return QString();
    constexpr int kPlainHttpPort = 80;
    QUrl::FormattingOptions form = QUrl::StripTrailingSlash;
    if (webServer.port() == kPlainHttpPort)
        form |= QUrl::RemovePort;
    QString base = webServer.toString(form);
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    // The code is data in the query: "&", "#" or "%" in it must not change what the link says.
    QString link = QStringLiteral("%1/join?p=%2").arg(base, QString::fromLatin1(QUrl::toPercentEncoding(code)));
    if (support)
        link += QLatin1String("&support");
    if (!noGuestMark)
        link += QLatin1String("&guest");
    return link;
}

bool Parse(const QString& text, const QUrl& webServer, Link* out)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")))
        return false;
    if (url.host().isEmpty() || url.host().compare(webServer.host(), Qt::CaseInsensitive) != 0)
        return false;
    if (!url.path().endsWith(QLatin1String("/join")))
        return false;
    const QUrlQuery query(url);
    const QString code = query.queryItemValue(QStringLiteral("p"), QUrl::FullyDecoded);
    if (code.isEmpty())
        return false;
    out->code = code;
    out->guest = query.hasQueryItem(QStringLiteral("guest"));
    out->support = query.hasQueryItem(QStringLiteral("support"));
    return true;
}

} // namespace JoinLink
