#pragma once

#include <QString>
#include <QStringList>

// The HTML of chat lines: escaping, links, emoticon pictures, line breaks and the line template.
// Everything a peer typed is escaped in full, in one pass over the text, so no part of a message
// or a name can become markup, a template marker or half of an entity.
class ChatFormatter
{
public:
    static constexpr const char* kLineBreak = "<br />\r\n";

    static QString EscapeHtml(const QString& text);
    // The text as chat HTML: escaped, each link an anchor to itself, and, when `emoticons` is on,
    // each shortcut its picture. `links` gets every link once, in order of discovery.
    static QString FormatMessageText(const QString& text, bool emoticons, QStringList* links = nullptr);
    // Every run of line ends (CR LF, CR, LF, and "<br/>" or "<br />" written by markup) becomes one
    // "<br />" followed by CR LF.
    static QString NormalizeLineBreaks(const QString& line);
    // The line template "<font color="#colour">[<i>]<strong>label</strong>[</i>]: message</font>",
    // filled at once: nothing put in is read as a marker again.
    static QString Line(const QString& colour, bool italic, const QString& label, const QString& message);

    // Length of the link ("ftp://", "http://" or "https://" and at least one more character up to
    // a blank, a double quote, CR, tab, LF or "<") that starts at `position`; 0 for none.
    static int LinkLength(const QString& text, int position);
    static bool IsLink(const QString& text) { return !text.isEmpty() && LinkLength(text, 0) == text.size(); }
    // A link as the log may show it: without user name, password, query and fragment, which can
    // carry tokens.
    static QString LinkForLog(const QString& link);
    // Six hexadecimal digits, the form a participant's chat colour takes.
    static bool IsColour(const QString& colour);
};
