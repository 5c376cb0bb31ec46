#pragma once

#include <QString>

// A text command of the session's server: the command word on the first line, then one field a
// line ("key:value"). Only the server sends these (a participant's text always carries its call).
struct ServerWord
{
    // The value of the first line that begins with `key` and ":", trimmed; empty without one. The
    // command line itself is never a field.
    static QString Field(const QString& text, const QString& key);
    static bool Flag(const QString& text, const QString& key) { return Field(text, key) == QLatin1String("true"); }

    // The server's "role:" word: which call is the host and which moderates.
    struct Role
    {
        QString call;
        bool host = false;
        bool moderator = false;
    };
    static bool IsRole(const QString& text);
    static Role ReadRole(const QString& text);
};
