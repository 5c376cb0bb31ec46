#pragma once

#include <QHash>
#include <QString>
#include <QStringRef>
#include <QVector>

#include <functional>

// Finds elements of the web server's replies with QXmlStreamReader, bounded in size and depth.
// Replies are read leniently: elements complete before a fault still count, so a value can be
// read from a reply that is cut short; IsComplete tells whether a whole reply arrived.
class XpsXml
{
public:
    static constexpr int kMaxChars = 4 * 1024 * 1024;
    static constexpr int kMaxDepth = 32;

    // One element; offsets index the text that was searched.
    struct Element
    {
        int start = -1;        // the "<" of the start tag
        int contentStart = -1; // after the start tag
        int contentEnd = -1;   // at the end tag
        int end = -1;          // after the end tag
        int depth = 0;         // 1 for an element at the top of the text
        bool insideMatch = false; // within another element of the same name
    };

    // The element named `name` nearest the top of the text, the first of them in document order.
    static Element FindShallowest(const QString& text, const QString& name);
    // An element and, for each element name within it, the one FindShallowest would find there.
    struct Entry
    {
        Element element;
        QHash<QString, Element> shallowest;
    };
    // The elements FindAll finds, with what lies within each, in one pass over the whole text.
    static QVector<Entry> FindEntries(const QString& text, const QString& name);
    // The first element named `name` in document order.
    static Element FindFirst(const QString& text, const QString& name);
    // The elements named `name` that lie within no other of that name, in document order.
    static QVector<Element> FindAll(const QString& text, const QString& name);
    // The text of the first child of the root element named `name`, as XML text (no trimming).
    static bool ReadRootChild(const QString& text, const QString& name, QString* value);
    // True when the text is one well-formed document within the bounds.
    static bool IsComplete(const QString& text);
    // IsComplete, and its root element is named `root`.
    static bool IsDocument(const QString& text, const QString& root);

    // An HTML fragment as plain text: markup dropped, character references decoded, white space
    // collapsed, "<br>" as a line break.
    static QString HtmlToPlain(const QString& html);
    // The character an HTML named reference stands for; null when unknown.
    static QChar NamedCharacter(const QString& name);

private:
    // Visits complete elements of that name until the visitor answers false.
    static void Scan(const QString& text, const QString& name, const std::function<bool(const Element&)>& visit);
    // Visits every complete element with its name until the visitor answers false; insideMatch
    // tells of an element within another one named `name`.
    static void ScanElements(const QString& text, const QString& name,
                             const std::function<bool(const Element&, const QStringRef&)>& visit);
};
