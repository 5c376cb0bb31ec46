/*
 * Reads fields out of a server command by searching the whole text for a line's key.
 */
#include "session/serverword.h"

QString ServerWord::Field(const QString& text, const QString& key)
{
    // The leading line feed ties the key to a line start: in "role:\nhost:true" the marker for
    // "host" is found at 5 and the value starts at 11.
    const QString marker = QLatin1Char('\n') + key + QLatin1Char(':');
    const int at = text.indexOf(marker);
    if (at < 0)
        return QString();
    const int start = at + marker.size();
    const int end = text.indexOf(QLatin1Char('\n'), start);
    return text.mid(start, end < 0 ? -1 : end - start).trimmed();
}

bool ServerWord::IsRole(const QString& text)
{
    return text.startsWith(QLatin1String("role:"), Qt::CaseInsensitive);
}

ServerWord::Role ServerWord::ReadRole(const QString& text)
{
    Role role;
    role.call = Field(text, QStringLiteral("call"));
    role.host = Flag(text, QStringLiteral("host"));
    role.moderator = Flag(text, QStringLiteral("mod"));
    return role;
}
