#include "core/services/logredaction.h"

#include <QRegularExpression>

namespace {

const QString kHidden = QStringLiteral("<hidden>");

// Names of values that must not be logged: anything spelled like a password, secret or token, PINs
// ("pin", "voip_pin", "voipPin", but not "spin"), one-time passwords ("otp") and the command API's
// planned-session PINs ("vp" of the moderator, "vg" of the guests).
const QString kSecretName = QStringLiteral(
    R"((?:[\w.-]*(?i:password|passwd|secret|token)[\w.-]*|(?i:pwd|pin|otp)|[\w.-]*(?i:_pin)|[\w.-]*[a-z]Pin|vp|vg))");

const QRegularExpression& headerPattern()
{
    static const QRegularExpression re(QStringLiteral(R"(\b((?:proxy-)?authorization)\s*:[^\r\n]*)"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

const QRegularExpression& assignmentPattern()
{
    // name=value or name: value, the value up to a separator, or quoted.
    static const QRegularExpression re(QStringLiteral(R"((?<![\w.-])()") + kSecretName
                                       + QStringLiteral(R"()(\s*[=:]\s*)("[^"]*"|'[^']*'|[^\s&;,'"<>]+))"));
    return re;
}

const QRegularExpression& elementPattern()
{
    static const QRegularExpression re(QStringLiteral("<(") + kSecretName + QStringLiteral(R"()>[^<]*</\1>)"));
    return re;
}

bool mayHoldSecret(const QString& text)
{
    static const char* const kHints[] = {"pass", "pwd", "pin", "secret", "token", "auth", "otp", "vp", "vg"};
    for (const char* hint : kHints) {
        if (text.contains(QLatin1String(hint), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace

QString redactSecrets(const QString& text)
{
    if (!mayHoldSecret(text))
        return text;
    QString out = text;
    out.replace(headerPattern(), QStringLiteral("\\1: ") + kHidden);
    out.replace(elementPattern(), QStringLiteral("<\\1>") + kHidden + QStringLiteral("</\\1>"));
    out.replace(assignmentPattern(), QStringLiteral("\\1\\2") + kHidden);
    return out;
}

QString logSecret(const QString& value)
{
    return value.isEmpty() ? QStringLiteral("<empty>") : kHidden;
}
