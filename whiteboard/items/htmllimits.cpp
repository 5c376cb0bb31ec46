/*
 * Measures html in a single left-to-right scan that builds no document. check() keeps a stack of
 * open element names and running counts, and gives up at the first limit it finds passed.
 * Meanwhile it gathers the text characters into one string, with a line break wherever a block
 * begins or ends. Only when the scan is through does longestUnbreakable() split that string at its
 * line break opportunities to find the longest word. The small name tables decide which tags join
 * the stack, close a sibling or break a line.
 */
#include "whiteboard/items/htmllimits.h"

#include <QSet>
#include <QTextBoundaryFinder>
#include <QVector>

namespace KX {

namespace {

// Counted from the "&" up to, but without, the ";": "&amp;" gives 4. A semicolon further off is
// taken as later text, and the "&" then stands for itself.
constexpr int kMaxEntityChars = 10;
constexpr QChar kNoBreakSpace(0x00a0);

// Elements that never hold content.
bool isVoid(const QString& name)
{
    static const QSet<QString> names{"area", "base", "basefont", "br", "col", "embed", "frame", "hr", "img",
                                     "input", "keygen", "link", "meta", "param", "source", "track", "wbr"};
    return names.contains(name);
}

// Elements that a new one of the same name closes, as the html parser does for unclosed
// paragraphs, list items and table rows and cells.
bool closesItsSibling(const QString& name)
{
    static const QSet<QString> names{"p", "li", "dt", "dd", "tr", "td", "th", "option"};
    return names.contains(name);
}

// Elements inside a line: every other element starts a new line, where a line may break.
bool isInline(const QString& name)
{
    static const QSet<QString> names{"a",    "abbr", "b",   "big", "cite",  "code", "del",  "dfn",    "em",  "font",
                                     "i",    "ins",  "kbd", "label", "nobr", "q",   "s",    "samp", "small", "span",
                                     "strike", "strong", "sub", "sup", "tt",  "u",    "var"};
    return names.contains(name);
}

bool isTableCell(const QString& name) { return name == QLatin1String("td") || name == QLatin1String("th"); }

// The longest stretch of `text` in which a line cannot break, trailing blanks left out.
int longestUnbreakable(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    int longest = 0;
    int start = 0;
    for (int at = finder.toNextBoundary(); at != -1; at = finder.toNextBoundary()) {
        // Blanks before a break are cut off: "hello world " breaks at 6 and 12, and both stretches
        // measure 5. isSpace() also accepts a no-break space, but that one glues words together,
        // so it stays in the length.
        int end = at;
        while (end > start && text.at(end - 1).isSpace() && text.at(end - 1) != kNoBreakSpace)
            --end;
        longest = qMax(longest, end - start);
        start = at;
    }
    return longest;
}

} // namespace

bool HtmlLimits::check(const QString& html, QString* why)
{
    auto refuse = [why](const QString& reason) {
        if (why)
            *why = reason;
        return false;
    };
    // Names of the elements still open, outermost first; the size is the nesting depth.
    QVector<QString> open;
    int tables = 0, elements = 0, cells = 0, textChars = 0;
    QString text; // what is laid out, with a line break for every block boundary
    auto breakLine = [&text] {
        if (!text.isEmpty() && text.back() != QLatin1Char('\n'))
            text.append(QLatin1Char('\n'));
    };
    // Removals from the stack go through here, which keeps `tables` equal to the number of "table"
    // entries in `open`.
    auto popTo = [&open, &tables](int depth) {
        while (open.size() > depth) {
            if (open.back() == QLatin1String("table"))
                --tables;
            open.removeLast();
        }
    };

    const int n = html.size();
    int i = 0;
    while (i < n) {
        const QChar c = html.at(i);
        if (c == QLatin1Char('&')) {
            const int semicolon = html.indexOf(QLatin1Char(';'), i + 1);
            if (semicolon > i + 1 && semicolon - i <= kMaxEntityChars) {
                const QStringRef entity = html.midRef(i + 1, semicolon - i - 1);
                const bool noBreak = entity == QLatin1String("nbsp") || entity == QLatin1String("#160")
                                     || entity.compare(QLatin1String("#xa0"), Qt::CaseInsensitive) == 0;
                // A whole entity is one character of text. Which one matters only for a no-break
                // space; any other is entered as an "x" and so counts as part of a word.
                text.append(noBreak ? kNoBreakSpace : QChar(QLatin1Char('x')));
                i = semicolon + 1;
            } else {
                text.append(c);
                ++i;
            }
            ++textChars;
        } else if (c != QLatin1Char('<')) {
            text.append(c);
            ++textChars;
            ++i;
        } else if (html.midRef(i, 4) == QLatin1String("<!--")) {
            // This branch has to come before the next one, which stops at the first ">": a comment
            // may hold one. Nothing is added to the text, so "ab<!-- -->cd" measures as one word
            // of 4.
            const int end = html.indexOf(QLatin1String("-->"), i + 4);
            i = end < 0 ? n : end + 3;
        } else if (i + 1 < n && (html.at(i + 1) == QLatin1Char('!') || html.at(i + 1) == QLatin1Char('?'))) {
            const int end = html.indexOf(QLatin1Char('>'), i + 2);
            i = end < 0 ? n : end + 1;
        } else {
            int j = i + 1;
            const bool closing = j < n && html.at(j) == QLatin1Char('/');
            if (closing)
                ++j;
            const int nameStart = j;
            while (j < n && html.at(j).isLetterOrNumber())
                ++j;
            if (j == nameStart) { // a "<" that opens no tag is text
                text.append(c);
                ++textChars;
                ++i;
                continue;
            }
            const QString name = html.mid(nameStart, j - nameStart).toLower();
            QChar quote;
            // A ">" inside a quoted attribute value does not end the tag, as in title="a>b". When
            // no closing ">" follows, j reaches n and the scan ends with this tag.
            for (; j < n; ++j) {
                const QChar d = html.at(j);
                if (!quote.isNull()) {
                    if (d == quote)
                        quote = QChar();
                } else if (d == QLatin1Char('"') || d == QLatin1Char('\'')) {
                    quote = d;
                } else if (d == QLatin1Char('>')) {
                    break;
                }
            }
            const bool selfClosed = j < n && html.at(j - 1) == QLatin1Char('/');
            i = j < n ? j + 1 : n;
            // Inline tags leave the words on both sides joined: "foo<b>bar</b>" measures 6. A name
            // that isInline() does not list, even an unknown one, breaks the line.
            if (!isInline(name))
                breakLine();
            if (closing) {
                // An end tag also closes whatever was opened inside its element: with div, b and i
                // open, "</b>" leaves just div. One that matches nothing open is ignored.
                const int at = open.lastIndexOf(name);
                if (at >= 0)
                    popTo(at);
                continue;
            }
            if (++elements > kMaxElements)
                return refuse(QStringLiteral("html has more than %1 elements").arg(kMaxElements));
            if (name == QLatin1String("style") || name == QLatin1String("script")) {
                // Not laid out: skip to the end tag.
                const int end = html.indexOf(QLatin1String("</") + name, i, Qt::CaseInsensitive);
                // The end tag itself is left for the next round; as neither name is ever pushed,
                // it closes nothing there.
                i = end < 0 ? n : end;
                continue;
            }
            // Only the innermost element is compared: in "<p>a<p>b" the depth stays 1, while an li
            // in a list inside another li remains its child.
            if (closesItsSibling(name) && !open.isEmpty() && open.back() == name)
                popTo(open.size() - 1);
            // Cells add up over the whole html, not per table, and closing one does not lower the
            // count.
            if (isTableCell(name) && ++cells > kMaxTableCells)
                return refuse(QStringLiteral("html has more than %1 table cells").arg(kMaxTableCells));
            // These must not reach the push below, since no end tag is expected that would take
            // them off the stack.
            if (isVoid(name) || selfClosed)
                continue;
            open.append(name);
            // Checked after the push, so the limit itself is still allowed: with kMaxNesting at
            // 32, the 33rd open element is refused.
            if (open.size() > kMaxNesting)
                return refuse(QStringLiteral("html nests elements more than %1 deep").arg(kMaxNesting));
            if (name == QLatin1String("table") && ++tables > kMaxTableNesting)
                return refuse(QStringLiteral("html nests tables more than %1 deep").arg(kMaxTableNesting));
        }
        if (textChars > kMaxTextChars)
            return refuse(QStringLiteral("html holds more than %1 characters of text").arg(kMaxTextChars));
    }
    // Measured last because a word can run across inline tags and entities.
    if (longestUnbreakable(text) > kMaxWordChars)
        return refuse(QStringLiteral("html holds a word longer than %1 characters").arg(kMaxWordChars));
    return true;
}

} // namespace KX
