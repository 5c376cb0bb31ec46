#include "server/xpsxml.h"

#include <QVector>
#include <QXmlStreamReader>

namespace {

const QString kWrapOpen = QStringLiteral("<x>");
const QString kWrapClose = QStringLiteral("</x>");

// Latin-1 names from U+00A0 on, in code order.
const char* const kLatin1Names[] = {
    "nbsp", "iexcl", "cent", "pound", "curren", "yen", "brvbar", "sect", "uml", "copy", "ordf", "laquo",
    "not", "shy", "reg", "macr", "deg", "plusmn", "sup2", "sup3", "acute", "micro", "para", "middot",
    "cedil", "sup1", "ordm", "raquo", "frac14", "frac12", "frac34", "iquest", "Agrave", "Aacute", "Acirc",
    "Atilde", "Auml", "Aring", "AElig", "Ccedil", "Egrave", "Eacute", "Ecirc", "Euml", "Igrave", "Iacute",
    "Icirc", "Iuml", "ETH", "Ntilde", "Ograve", "Oacute", "Ocirc", "Otilde", "Ouml", "times", "Oslash",
    "Ugrave", "Uacute", "Ucirc", "Uuml", "Yacute", "THORN", "szlig", "agrave", "aacute", "acirc", "atilde",
    "auml", "aring", "aelig", "ccedil", "egrave", "eacute", "ecirc", "euml", "igrave", "iacute", "icirc",
    "iuml", "eth", "ntilde", "ograve", "oacute", "ocirc", "otilde", "ouml", "divide", "oslash", "ugrave",
    "uacute", "ucirc", "uuml", "yacute", "thorn", "yuml"};

struct NamedChar
{
    const char* name;
    ushort code;
};
const NamedChar kOtherNames[] = {{"amp", '&'},      {"lt", '<'},       {"gt", '>'},       {"quot", '"'},
                                 {"apos", '\''},    {"euro", 0x20AC},  {"hellip", 0x2026}, {"mdash", 0x2014},
                                 {"ndash", 0x2013}, {"lsquo", 0x2018}, {"rsquo", 0x2019}, {"ldquo", 0x201C},
                                 {"rdquo", 0x201D}, {"trade", 0x2122}, {"bull", 0x2022}};

// HTML references in a reply are not XML; the parser needs a character for each, and the raw
// text keeps the reference for the readers.
class HtmlEntities : public QXmlStreamEntityResolver
{
public:
    QString resolveUndeclaredEntity(const QString& name) override
    {
        const QChar known = XpsXml::NamedCharacter(name);
        return QString(known.isNull() ? QChar(QChar::ReplacementCharacter) : known);
    }
};

// A leading XML declaration must stay first; everything else goes inside a wrapper element so a
// fragment with several top-level elements reads like one document.
int DeclarationEnd(const QString& text)
{
    int i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    if (!text.midRef(i, 5).startsWith(QLatin1String("<?xml")))
        return 0;
    const int end = text.indexOf(QLatin1String("?>"), i);
    return end < 0 ? text.size() : end + 2;
}

void AppendReference(QString& out, const QString& reference)
{
    // reference is what stands between "&" and ";"
    if (reference.startsWith(QLatin1Char('#'))) {
        bool ok = false;
        const bool hex = reference.size() > 1 && (reference.at(1) == QLatin1Char('x') || reference.at(1) == QLatin1Char('X'));
        const uint code = hex ? reference.midRef(2).toUInt(&ok, 16) : reference.midRef(1).toUInt(&ok, 10);
        const bool valid = ok && code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
        const uint shown = valid ? code : uint(QChar::ReplacementCharacter);
        out += QString::fromUcs4(&shown, 1);
        return;
    }
    const QChar named = XpsXml::NamedCharacter(reference);
    if (named.isNull())
        out += QLatin1Char('&') + reference + QLatin1Char(';');
    else
        out += named;
}

} // namespace

QChar XpsXml::NamedCharacter(const QString& name)
{
    for (int i = 0; i < int(sizeof(kLatin1Names) / sizeof(kLatin1Names[0])); ++i) {
        if (name == QLatin1String(kLatin1Names[i]))
            return QChar(ushort(0xA0 + i));
    }
    for (const NamedChar& entry : kOtherNames) {
        if (name == QLatin1String(entry.name))
            return QChar(entry.code);
    }
    return QChar();
}

void XpsXml::Scan(const QString& text, const QString& name, const std::function<bool(const Element&)>& visit)
{
    if (name.isEmpty())
        return;
    ScanElements(text, name, [&name, &visit](const Element& element, const QStringRef& elementName) {
        return elementName != name || visit(element);
    });
}

void XpsXml::ScanElements(const QString& text, const QString& name,
                          const std::function<bool(const Element&, const QStringRef&)>& visit)
{
    if (text.size() > kMaxChars)
        return;
    const int skip = DeclarationEnd(text);
    const QString wrapped = kWrapOpen + text.midRef(skip) + kWrapClose;
    // Offsets in `wrapped` minus this give offsets in `text`.
    const int shift = kWrapOpen.size() - skip;

    QXmlStreamReader reader(wrapped);
    reader.setNamespaceProcessing(false);
    HtmlEntities entities;
    reader.setEntityResolver(&entities);
    QVector<Element> open;
    int openMatches = 0; // open elements named `name`
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (open.size() > kMaxDepth)
                return;
            const int after = int(reader.characterOffset());
            Element element;
            element.depth = open.size(); // the wrapper is depth 0
            element.contentStart = after;
            const bool selfClosing = wrapped.midRef(after - 2, 2) == QLatin1String("/>");
            element.start = wrapped.lastIndexOf(QLatin1Char('<'), after - 1);
            if (selfClosing)
                element.contentEnd = after;
            element.insideMatch = openMatches > 0;
            open.append(element);
            if (element.depth > 0 && reader.name() == name)
                ++openMatches;
        } else if (token == QXmlStreamReader::EndElement) {
            if (open.isEmpty())
                return;
            Element element = open.takeLast();
            if (element.depth == 0)
                continue;
            const QStringRef elementName = reader.name();
            if (elementName == name)
                --openMatches;
            element.end = int(reader.characterOffset());
            if (element.contentEnd < 0)
                element.contentEnd = qMax(element.contentStart, int(wrapped.lastIndexOf(QLatin1String("</"), element.end - 1)));
            element.start -= shift;
            element.contentStart -= shift;
            element.contentEnd -= shift;
            element.end -= shift;
            if (element.end > text.size())
                return; // the wrapper's own end tag closed it: the text was cut short
            if (!visit(element, elementName))
                return;
        }
    }
}

XpsXml::Element XpsXml::FindShallowest(const QString& text, const QString& name)
{
    Element best;
    Scan(text, name, [&best](const Element& element) {
        if (best.start < 0 || element.depth < best.depth || (element.depth == best.depth && element.start < best.start))
            best = element;
        return element.depth > 1; // a closed top-level match comes before anything still to come
    });
    return best;
}

QVector<XpsXml::Entry> XpsXml::FindEntries(const QString& text, const QString& name)
{
    QVector<Entry> entries;
    if (name.isEmpty())
        return entries;
    // Everything within an entry closes before it; depths are the whole text's, which orders
    // them as the entry's own would.
    Entry open;
    ScanElements(text, name, [&entries, &open, &name](const Element& element, const QStringRef& elementName) {
        if (element.insideMatch) {
            Element& kept = open.shallowest[elementName.toString()];
            if (kept.start < 0 || element.depth < kept.depth || (element.depth == kept.depth && element.start < kept.start))
                kept = element;
        } else if (elementName == name) {
            open.element = element;
            entries.append(open);
            open = Entry();
        }
        return true;
    });
    return entries;
}

XpsXml::Element XpsXml::FindFirst(const QString& text, const QString& name)
{
    Element first;
    Scan(text, name, [&first](const Element& element) {
        // Elements arrive as they close, a nested match before the one around it.
        if (first.start < 0 || element.start < first.start)
            first = element;
        return element.insideMatch;
    });
    return first;
}

QVector<XpsXml::Element> XpsXml::FindAll(const QString& text, const QString& name)
{
    // Outer matches close in document order once the nested ones are left out.
    QVector<Element> found;
    Scan(text, name, [&found](const Element& element) {
        if (!element.insideMatch)
            found.append(element);
        return true;
    });
    return found;
}

bool XpsXml::ReadRootChild(const QString& text, const QString& name, QString* value)
{
    if (text.size() > kMaxChars)
        return false;
    QXmlStreamReader reader(text);
    reader.setNamespaceProcessing(false);
    HtmlEntities entities;
    reader.setEntityResolver(&entities);
    if (!reader.readNextStartElement())
        return false;
    while (reader.readNextStartElement()) {
        if (reader.name() != name) {
            reader.skipCurrentElement();
            continue;
        }
        int depth = 1;
        QString content;
        while (depth > 0 && !reader.atEnd()) {
            switch (reader.readNext()) {
            case QXmlStreamReader::StartElement:
                if (++depth > kMaxDepth)
                    return false;
                break;
            case QXmlStreamReader::EndElement:
                --depth;
                break;
            case QXmlStreamReader::Characters:
            case QXmlStreamReader::EntityReference:
                content += reader.text();
                break;
            default:
                break;
            }
        }
        if (depth > 0)
            return false;
        *value = content;
        return true;
    }
    return false;
}

bool XpsXml::IsComplete(const QString& text)
{
    return IsDocument(text, QString());
}

bool XpsXml::IsDocument(const QString& text, const QString& root)
{
    if (text.size() > kMaxChars)
        return false;
    QXmlStreamReader reader(text);
    reader.setNamespaceProcessing(false);
    HtmlEntities entities;
    reader.setEntityResolver(&entities);
    int depth = 0;
    bool sawElement = false;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (!sawElement && !root.isNull() && reader.name() != root)
                return false;
            sawElement = true;
            if (++depth > kMaxDepth)
                return false;
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    return sawElement && !reader.hasError();
}

QString XpsXml::HtmlToPlain(const QString& html)
{
    QString out;
    out.reserve(html.size());
    bool pendingSpace = false;
    auto append = [&out, &pendingSpace](const QString& piece) {
        if (pendingSpace && !out.isEmpty() && !out.endsWith(QLatin1Char('\n')))
            out += QLatin1Char(' ');
        pendingSpace = false;
        out += piece;
    };
    for (int i = 0; i < html.size(); ++i) {
        const QChar c = html.at(i);
        if (c == QLatin1Char('<') && i + 1 < html.size()
            && (html.at(i + 1).isLetter() || html.at(i + 1) == QLatin1Char('/') || html.at(i + 1) == QLatin1Char('!'))) {
            const int close = html.indexOf(QLatin1Char('>'), i);
            if (close < 0)
                break; // an unfinished tag is markup, not text
            const QStringRef tag = html.midRef(i + 1, close - i - 1).trimmed();
            if (tag.startsWith(QLatin1String("br"), Qt::CaseInsensitive)
                && (tag.size() == 2 || !tag.at(2).isLetterOrNumber())) {
                out += QLatin1Char('\n');
                pendingSpace = false;
            }
            i = close;
            continue;
        }
        if (c.isSpace()) {
            pendingSpace = true;
            continue;
        }
        if (c == QLatin1Char('&')) {
            const int semicolon = html.indexOf(QLatin1Char(';'), i);
            constexpr int kLongestReference = 10;
            if (semicolon > i + 1 && semicolon - i <= kLongestReference) {
                QString decoded;
                AppendReference(decoded, html.mid(i + 1, semicolon - i - 1));
                append(decoded);
                i = semicolon;
                continue;
            }
        }
        append(QString(c));
    }
    return out.trimmed();
}
