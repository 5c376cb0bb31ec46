/*
 * Builds chat HTML from plain text in a left-to-right scan. At each position FormatMessageText
 * asks LinkLength for a link, then the emoticon table for a shortcut, and otherwise escapes one
 * character, so what it has written is not scanned again. Line wraps a label and a message that
 * are already HTML, and NormalizeLineBreaks can then work on the finished line. The functions keep
 * no state between calls.
 */
#include "panels/chatformatter.h"

#include "panels/chatemoticons.h"

#include <QRegularExpression>
#include <QUrl>

#include <cctype>

namespace {

const QLatin1String kSchemes[] = {QLatin1String("https://"), QLatin1String("http://"), QLatin1String("ftp://")};
const QLatin1String kMarkupBreaks[] = {QLatin1String("<br/>"), QLatin1String("<br />")};

bool EndsLink(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('"') || c == QLatin1Char('\r') || c == QLatin1Char('\t')
           || c == QLatin1Char('\n') || c == QLatin1Char('<');
}

// Single quotes pass unchanged, so attributes filled with escaped text must be written in double
// quotes.
void AppendEscaped(QString& out, QChar c)
{
    switch (c.unicode()) {
    case '&':
        out += QLatin1String("&amp;");
        break;
    case '<':
        out += QLatin1String("&lt;");
        break;
    case '>':
        out += QLatin1String("&gt;");
        break;
    case '"':
        out += QLatin1String("&quot;");
        break;
    default:
        out += c;
    }
}

// Length of the line end at `position`, 0 for none.
int LineEndLength(const QString& text, int position)
{
    // Expects a position inside the text. CR LF is tested before a lone CR so that the pair counts
    // as one line end of length 2.
    const QChar c = text.at(position);
    if (c == QLatin1Char('\r'))
        return position + 1 < text.size() && text.at(position + 1) == QLatin1Char('\n') ? 2 : 1;
    if (c == QLatin1Char('\n'))
        return 1;
    if (c == QLatin1Char('<')) {
        const QStringRef rest = text.midRef(position);
        for (const QLatin1String& tag : kMarkupBreaks)
            if (rest.startsWith(tag))
                return tag.size();
    }
    return 0;
}

} // namespace

QString ChatFormatter::EscapeHtml(const QString& text)
{
    QString out;
    out.reserve(text.size() + text.size() / 8);
    for (const QChar c : text)
        AppendEscaped(out, c);
    return out;
}

int ChatFormatter::LinkLength(const QString& text, int position)
{
    const QStringRef rest = text.midRef(position);
    for (const QLatin1String& scheme : kSchemes) {
        if (!rest.startsWith(scheme))
            continue;
        int end = position + scheme.size();
        while (end < text.size() && !EndsLink(text.at(end)))
            ++end;
        return end > position + scheme.size() ? end - position : 0;
    }
    return 0;
}

QString ChatFormatter::FormatMessageText(const QString& text, bool emoticons, QStringList* links)
{
    QString out;
    out.reserve(text.size() + text.size() / 4);
    for (int i = 0; i < text.size();) {
        // Links come before emoticons, so "(8)" inside an address stays part of it. Each branch
        // moves i by at least 1.
        if (const int length = LinkLength(text, i)) {
            const QString link = text.mid(i, length);
            const QString escaped = EscapeHtml(link);
            out += QStringLiteral("<a href=\"%1\">%1</a>").arg(escaped);
            if (links && !links->contains(link))
                links->append(link);
            i += length;
            continue;
        }
        if (emoticons) {
            if (const ChatEmoticons::Shortcut* s = ChatEmoticons::Match(text, i)) {
                out += ChatEmoticons::ImageTag(*s);
                i += s->text.size();
                continue;
            }
        }
        AppendEscaped(out, text.at(i));
        ++i;
    }
    return out;
}

QString ChatFormatter::NormalizeLineBreaks(const QString& line)
{
    QString out;
    out.reserve(line.size() + 16);
    for (int i = 0; i < line.size();) {
        int length = LineEndLength(line, i);
        if (length == 0) {
            out += line.at(i++);
            continue;
        }
        // Swallows the whole run: "a", CR LF, CR LF, "<br/>", "b" steps by 2, 2 and 5 and writes
        // one break. A line already normalized comes out unchanged, since "<br />" and its CR LF
        // form one run.
        while (length > 0) {
            i += length;
            length = i < line.size() ? LineEndLength(line, i) : 0;
        }
        out += QLatin1String(kLineBreak);
    }
    return out;
}

QString ChatFormatter::Line(const QString& colour, bool italic, const QString& label, const QString& message)
{
    // Nothing is escaped here: label and message must be HTML already, and colour six digits
    // without "#".
    return QStringLiteral("<font color=\"#%1\">%2<strong>%3</strong>%4: %5</font>")
        .arg(colour, italic ? QStringLiteral("<i>") : QString(), label, italic ? QStringLiteral("</i>") : QString(),
             message);
}

QString ChatFormatter::LinkForLog(const QString& link)
{
    const QUrl url(link, QUrl::TolerantMode);
    if (url.isValid() && !url.host().isEmpty())
        return url.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
    QString shown = link;
    const int cut = shown.indexOf(QRegularExpression(QStringLiteral("[?#]")));
    if (cut >= 0)
        shown.truncate(cut);
    const int hostStart = shown.indexOf(QLatin1String("://"));
    const int at = shown.indexOf(QLatin1Char('@'));
    if (hostStart >= 0 && at > hostStart)
        shown.remove(hostStart + 3, at - hostStart - 2);
    return shown;
}

bool ChatFormatter::IsColour(const QString& colour)
{
    if (colour.size() != 6)
        return false;
    // std::isxdigit is defined for unsigned char values and EOF, so larger code units are turned
    // away before the call.
    for (const QChar c : colour)
        if (c.unicode() > 0x7F || !std::isxdigit(c.unicode()))
            return false;
    return true;
}
