/*
 * Keeps only allowed characters, then trims and cuts. A file name is cleaned whole, so its slashes
 * are dropped; a path is split at its slashes and each part is cleaned alone.
 */
#include "qml/safefilename.h"

#include <QStringList>

namespace KX {

namespace {

bool allowed(QChar c, bool colon)
{
    static const QString kPunctuation = QStringLiteral("-_.,()[]&'+#@! ");
    if (c.isLetterOrNumber() || kPunctuation.contains(c))
        return true;
    return colon && c == QLatin1Char(':');
}

QString cleanPart(const QString& text, bool colon)
{
    QString out;
    out.reserve(text.size());
    // Filtering comes before the dot check: in "*..a" the star would otherwise shield the dots.
    for (const QChar c : text) {
        if (allowed(c, colon))
            out += c;
    }
    // Leading dots would hide the file or climb a level; blanks at either end are lost by many tools.
    int start = 0;
    while (start < out.size() && (out.at(start) == QLatin1Char('.') || out.at(start).isSpace()))
        ++start;
    // The cut can leave a blank at the end, so trimming follows it.
    out = out.mid(start, kMaxFileNameLength).trimmed();
    return out;
}

} // namespace

QString StripFileNameChars(const QString& name)
{
    return cleanPart(name, false);
}

QString StripPathChars(const QString& path)
{
    QStringList parts;
    for (const QString& part : path.split(QLatin1Char('/'))) {
        const QString clean = cleanPart(part, true);
        // "/a/../b" becomes "/a/b": the ".." part is cleaned to nothing.
        if (!clean.isEmpty())
            parts << clean;
    }
    const QString joined = parts.join(QLatin1Char('/'));
    return path.startsWith(QLatin1Char('/')) ? QLatin1Char('/') + joined : joined;
}

} // namespace KX
