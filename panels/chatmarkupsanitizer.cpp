/*
 * Rebuilds HTML from markup, keeping a short list of tags and attributes. Sanitize walks the text
 * from left to right: entities are decoded, comments and declarations are dropped, and ReadTag
 * parses each tag into a Tag. The Writer then produces new output from those parsed values,
 * escaping text again. It keeps a stack of open elements so that closing tags pair up, and Finish
 * must come last to close what is still open. Tags not on the list vanish while their text stays,
 * except for a few whose content goes too.
 */
#include "panels/chatmarkupsanitizer.h"

#include "panels/chatemoticons.h"
#include "panels/chatformatter.h"

#include <QStringList>
#include <QVector>

namespace {

// A colour name has letters only; nothing else but "#" and three or six hexadecimal digits.
constexpr int kMaxColourNameLength = 20;
constexpr int kMaxEntityNameLength = 32;
constexpr uint kReplacementCharacter = 0xFFFD;
// The chat's own tags are far shorter; a longer one is text. It bounds the work a line of many
// unfinished tags can cause.
constexpr int kMaxTagLength = 8192;

struct Attribute
{
    QString name;
    QString value;
};

// Filled by ReadTag and complete only when that returns true; names are in lower case and
// attribute values decoded.
struct Tag
{
    QString name;
    bool closing = false;
    QVector<Attribute> attributes;
    int end = 0; // just past ">"
};

bool IsAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

bool IsAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool IsHexDigit(QChar c)
{
    return IsAsciiDigit(c) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
           || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

uint HexValue(QChar c)
{
    if (IsAsciiDigit(c))
        return uint(c.unicode() - '0');
    return uint(c.toLower().unicode() - 'a' + 10);
}

void AppendCodePoint(QString& out, uint code)
{
    // Zero, surrogates and values past the Unicode range are replaced. Above 0xFFFF one QChar
    // isn't enough: 128512 is written as a surrogate pair.
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        code = kReplacementCharacter;
    if (code > 0xFFFF)
        out += QString::fromUcs4(&code, 1);
    else
        out += QChar(ushort(code));
}

// Decodes the entity at `position` ("&" included) into `out`; returns its length, 0 when it is
// none the chat knows (the "&" is then text of its own).
int DecodeEntity(const QString& text, int position, QString& out)
{
    int i = position + 1;
    if (i < text.size() && text.at(i) == QLatin1Char('#')) {
        ++i;
        const bool hex = i < text.size() && (text.at(i) == QLatin1Char('x') || text.at(i) == QLatin1Char('X'));
        if (hex)
            ++i;
        const int digitsStart = i;
        uint code = 0;
        // At most 8 digits, so even "FFFFFFFF" fits in 32 bits without overflow. A ninth digit
        // stands where the ";" must be, and the whole is left as text. "&#x41;" gives 4 * 16 + 1 =
        // 65 and a length of 6.
        while (i < text.size() && (hex ? IsHexDigit(text.at(i)) : IsAsciiDigit(text.at(i))) && i - digitsStart < 8) {
            code = code * (hex ? 16 : 10) + HexValue(text.at(i));
            ++i;
        }
        if (i == digitsStart || i >= text.size() || text.at(i) != QLatin1Char(';'))
            return 0;
        AppendCodePoint(out, code);
        return i + 1 - position;
    }
    const int nameStart = i;
    while (i < text.size() && (IsAsciiLetter(text.at(i)) || IsAsciiDigit(text.at(i))) && i - nameStart < kMaxEntityNameLength)
        ++i;
    if (i == nameStart || i >= text.size() || text.at(i) != QLatin1Char(';'))
        return 0;
    static const QPair<QLatin1String, QChar> kNamed[] = {
        {QLatin1String("amp"), QLatin1Char('&')},   {QLatin1String("lt"), QLatin1Char('<')},
        {QLatin1String("gt"), QLatin1Char('>')},    {QLatin1String("quot"), QLatin1Char('"')},
        {QLatin1String("apos"), QLatin1Char('\'')}, {QLatin1String("nbsp"), QChar(0x00A0)},
    };
    // Names are compared with case, so "&AMP;" is unknown. Whenever 0 is returned, out is
    // untouched.
    const QStringRef name = text.midRef(nameStart, i - nameStart);
    for (const auto& entity : kNamed) {
        if (name == entity.first) {
            out += entity.second;
            return i + 1 - position;
        }
    }
    return 0;
}

QString DecodeText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size();) {
        // Decodes one level: "&amp;lt;" becomes "&lt;" and not "<", because the scan goes on
        // behind what it has decoded.
        if (text.at(i) == QLatin1Char('&')) {
            if (const int length = DecodeEntity(text, i, out)) {
                i += length;
                continue;
            }
        }
        out += text.at(i++);
    }
    return out;
}

bool IsSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r')
           || c == QLatin1Char('\f');
}

// Reads the tag at `position` ("<" included); false when the text there is no complete tag of at
// most kMaxTagLength characters.
bool ReadTag(const QString& text, int position, Tag& tag)
{
    const int limit = qMin(text.size(), position + kMaxTagLength);
    int i = position + 1;
    if (i < limit && text.at(i) == QLatin1Char('/')) {
        tag.closing = true;
        ++i;
    }
    const int nameStart = i;
    // A letter must follow at once, so "<3" and "< b" remain text.
    if (i >= limit || !IsAsciiLetter(text.at(i)))
        return false;
    while (i < limit && (IsAsciiLetter(text.at(i)) || IsAsciiDigit(text.at(i))))
        ++i;
    tag.name = text.mid(nameStart, i - nameStart).toLower();
    for (;;) {
        while (i < limit && (IsSpace(text.at(i)) || text.at(i) == QLatin1Char('/')))
            ++i;
        if (i >= limit)
            return false;
        if (text.at(i) == QLatin1Char('>')) {
            tag.end = i + 1;
            return true;
        }
        const int attributeStart = i;
        // With "=" as the first character the name is empty; the "=" is still consumed below, so
        // the loop moves on, and the nameless attribute is dropped.
        while (i < limit && !IsSpace(text.at(i)) && text.at(i) != QLatin1Char('/') && text.at(i) != QLatin1Char('>')
               && text.at(i) != QLatin1Char('='))
            ++i;
        Attribute attribute{text.mid(attributeStart, i - attributeStart).toLower(), QString()};
        while (i < limit && IsSpace(text.at(i)))
            ++i;
        if (i < limit && text.at(i) == QLatin1Char('=')) {
            ++i;
            while (i < limit && IsSpace(text.at(i)))
                ++i;
            if (i >= limit)
                return false;
            const QChar quote = text.at(i);
            if (quote == QLatin1Char('"') || quote == QLatin1Char('\'')) {
                // A ">" inside quotes belongs to the value. The search stops at the limit, so an
                // unclosed quote costs no more than one tag's length and makes the "<" plain text.
                const int found = text.midRef(i + 1, limit - i - 1).indexOf(quote);
                if (found < 0)
                    return false;
                const int close = i + 1 + found;
                // Decoding here lets later checks see the real value: "&amp;" in an href is "&"
                // when tested as a link and is escaped again on output.
                attribute.value = DecodeText(text.mid(i + 1, close - i - 1));
                i = close + 1;
            } else {
                const int valueStart = i;
                // A slash doesn't end a bare value, so an unquoted address stays whole.
                while (i < limit && !IsSpace(text.at(i)) && text.at(i) != QLatin1Char('>'))
                    ++i;
                attribute.value = DecodeText(text.mid(valueStart, i - valueStart));
            }
        }
        if (!attribute.name.isEmpty())
            tag.attributes.append(attribute);
    }
}

QString Value(const Tag& tag, const QLatin1String& name, bool* present = nullptr)
{
    // The first of duplicate attributes wins. The present flag tells an empty value from a missing
    // one.
    for (const Attribute& a : tag.attributes) {
        if (a.name == name) {
            if (present)
                *present = true;
            return a.value;
        }
    }
    if (present)
        *present = false;
    return QString();
}

bool IsColourValue(const QString& colour)
{
    // "#f00" and "#ff0000" pass, "#ff00" and "ff0000" don't. What passes can't hold a quote or
    // "<", so Element writes it unescaped.
    if (colour.startsWith(QLatin1Char('#'))) {
        const QStringRef digits = colour.midRef(1);
        if (digits.size() != 3 && digits.size() != 6)
            return false;
        for (const QChar c : digits)
            if (!IsHexDigit(c))
                return false;
        return true;
    }
    if (colour.isEmpty() || colour.size() > kMaxColourNameLength)
        return false;
    for (const QChar c : colour)
        if (!IsAsciiLetter(c))
            return false;
    return true;
}

// Skips a tag's whole content up to and including its closing tag; the end of the text when it
// has none.
int SkipContent(const QString& text, int from, const QString& name)
{
    const QString close = QStringLiteral("</") + name;
    for (int i = text.indexOf(close, from, Qt::CaseInsensitive); i >= 0;
         i = text.indexOf(close, i + 1, Qt::CaseInsensitive)) {
        const int after = i + close.size();
        // The name must end here, or "</styles>" would close "style".
        if (after < text.size() && (text.at(after) == QLatin1Char('>') || IsSpace(text.at(after)))) {
            const int end = text.indexOf(QLatin1Char('>'), after);
            return end < 0 ? text.size() : end + 1;
        }
    }
    return text.size();
}

// Text enters m_out escaped, and tags only under the names Element accepts. m_open holds the open
// elements, outermost first: Open adds one, and Close and Finish remove them as they write the
// closing tags.
class Writer
{
public:
    // A surrogate pair may arrive as two calls; escaping leaves each half as it is, so they join
    // up again.
    void Text(QChar c) { m_out += ChatFormatter::EscapeHtml(QString(c)); }
    void Text(const QString& text) { m_out += ChatFormatter::EscapeHtml(text); }
    void Element(const Tag& tag)
    {
        if (tag.closing) {
            Close(tag.name);
            return;
        }
        const QString& n = tag.name;
        if (n == QLatin1String("b") || n == QLatin1String("strong") || n == QLatin1String("i")) {
            Open(n, QString());
        } else if (n == QLatin1String("font")) {
            // A refused colour still opens the element, so its closing tag finds a partner.
            const QString colour = Value(tag, QLatin1String("color"));
            Open(n, IsColourValue(colour) ? QStringLiteral(" color=\"%1\"").arg(colour) : QString());
        } else if (n == QLatin1String("a")) {
            const QString href = Value(tag, QLatin1String("href"));
            // Links don't nest: an inner one writes no tag, its text joins the outer link, and its
            // closing tag ends the outer one.
            if (!m_open.contains(QLatin1String("a")) && ChatFormatter::IsLink(href))
                Open(n, QStringLiteral(" href=\"%1\"").arg(ChatFormatter::EscapeHtml(href)));
        } else if (n == QLatin1String("br")) {
            m_out += QLatin1String("<br />");
        } else if (n == QLatin1String("img")) {
            Image(tag);
        }
    }
    QString Finish()
    {
        while (!m_open.isEmpty())
            m_out += QStringLiteral("</%1>").arg(m_open.takeLast());
        return m_out;
    }

private:
    void Open(const QString& name, const QString& attributes)
    {
        m_out += QLatin1Char('<') + name + attributes + QLatin1Char('>');
        m_open.append(name);
    }
    void Close(const QString& name)
    {
        // Inner elements are closed first: "<b><i>x</b>" gives "<b><i>x</i></b>", and a later
        // "</i>" finds nothing open and is ignored.
        const int at = m_open.lastIndexOf(name);
        if (at < 0)
            return;
        while (m_open.size() > at)
            m_out += QStringLiteral("</%1>").arg(m_open.takeLast());
    }
    // Only the chat's own pictures: a source anywhere else would be fetched when the line shows.
    void Image(const Tag& tag)
    {
        const QString source = Value(tag, QLatin1String("src"));
        if (!ChatEmoticons::IsEmoticonPath(source))
            return;
        m_out += QStringLiteral("<img src=\"%1\"").arg(ChatFormatter::EscapeHtml(source));
        // An empty alt is kept and a missing one isn't added; attributes other than these and src
        // are dropped.
        for (const QLatin1String name : {QLatin1String("alt"), QLatin1String("title")}) {
            bool present = false;
            const QString value = Value(tag, name, &present);
            if (present)
                m_out += QStringLiteral(" %1=\"%2\"").arg(name, ChatFormatter::EscapeHtml(value));
        }
        m_out += QLatin1String(" />");
    }

    QString m_out;
    QStringList m_open;
};

// Elements whose content isn't message text; removing the tags alone would leave their code or
// title in the chat line.
bool SkipsContent(const QString& name)
{
    return name == QLatin1String("script") || name == QLatin1String("style") || name == QLatin1String("head")
           || name == QLatin1String("title");
}

} // namespace

QString ChatMarkupSanitizer::Sanitize(const QString& markup)
{
    // A "<" after the last ">" starts no tag: that alone keeps a line of many "<" linear.
    const int lastClose = markup.lastIndexOf(QLatin1Char('>'));
    Writer writer;
    for (int i = 0; i < markup.size();) {
        const QChar c = markup.at(i);
        if (c == QLatin1Char('&')) {
            QString decoded;
            if (const int length = DecodeEntity(markup, i, decoded)) {
                // Decoded text goes straight to the output and isn't scanned for tags, so
                // "&lt;b&gt;" stays visible as "<b>".
                writer.Text(decoded);
                i += length;
                continue;
            }
            writer.Text(c);
            ++i;
            continue;
        }
        if (c != QLatin1Char('<')) {
            writer.Text(c);
            ++i;
            continue;
        }
        const QStringRef rest = markup.midRef(i);
        if (i > lastClose) {
            writer.Text(c);
            ++i;
            continue;
        }
        // Has to come before the "<!" test, which would stop at the first ">" inside the comment.
        // An unclosed comment takes the rest of the text.
        if (rest.startsWith(QLatin1String("<!--"))) {
            const int end = markup.indexOf(QLatin1String("-->"), i + 4);
            i = end < 0 ? markup.size() : end + 3;
            continue;
        }
        if (rest.startsWith(QLatin1String("<!")) || rest.startsWith(QLatin1String("<?"))) {
            const int end = markup.indexOf(QLatin1Char('>'), i);
            if (end >= 0) {
                i = end + 1;
                continue;
            }
        }
        Tag tag;
        // Just the "<" is written and reading resumes at the next character, so what follows is
        // still decoded and checked.
        if (!ReadTag(markup, i, tag)) {
            writer.Text(c);
            ++i;
            continue;
        }
        i = tag.end;
        // A stray closing tag of such an element goes to Element, where Close ignores it.
        if (!tag.closing && SkipsContent(tag.name))
            i = SkipContent(markup, i, tag.name);
        else
            writer.Element(tag);
    }
    return writer.Finish();
}
