#pragma once

// A translation catalogue (.ts) as its texts stand in it: what the suites compare the client's
// windows and the compiled catalogues with.
#include <QFile>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace KxTest {

struct CatalogueEntry
{
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
    // "unfinished", "vanished" or "obsolete"; empty when finished.
    QString type;
    // The translation, or its plural forms.
    QStringList translations;
};

// The text of the element the reader stands on, with lupdate's <byte value="xd"/> for a carriage
// return.
inline QString CatalogueText(QXmlStreamReader& xml)
{
    QString text;
    const QString end = xml.name().toString();
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == QLatin1String("byte"))
            text += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16));
        else if (xml.isEndElement() && xml.name() == end)
            break;
    }
    return text;
}

// The entries of the catalogue at `path`, and its language ("pl_PL"); none when it cannot be read.
inline QList<CatalogueEntry> ReadCatalogue(const QString& path, QString* language = nullptr)
{
    QList<CatalogueEntry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    QXmlStreamReader xml(&file);
    QString context;
    CatalogueEntry current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QStringRef name = xml.name();
        if (name == QLatin1String("TS") && language) {
            *language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            current = CatalogueEntry();
            current.context = context;
            current.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            current.source = CatalogueText(xml);
        } else if (name == QLatin1String("comment")) {
            current.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            current.type = xml.attributes().value(QLatin1String("type")).toString();
            if (current.numerus) {
                while (xml.readNextStartElement())
                    current.translations << CatalogueText(xml);
            } else {
                current.translations << CatalogueText(xml);
            }
            entries << current;
        }
    }
    return entries;
}

// Texts that stay as they are in every language: key names of shortcuts, the languages' own names
// in the language menu, the names of the product, the service and the protocols, the link's
// syntax, an example address and the dial pad's letters.
inline const QStringList kKeptEverywhere{
    QStringLiteral("Ctrl+W"), QStringLiteral("Meta+W"), QStringLiteral("Ctrl+Shift+R"), QStringLiteral("Ctrl+Shift+V"),
    QStringLiteral("Ctrl+D"), QStringLiteral("Ctrl+H"), QStringLiteral("Ctrl+B"), QStringLiteral("Ctrl+P"),
    QStringLiteral("X"), QStringLiteral("D, Ctrl+Shift+S"),
    QStringLiteral("English"), QStringLiteral("Português"), QStringLiteral("język polski"), QStringLiteral("中文"),
    QStringLiteral("한국어"),
    QStringLiteral("URL"), QStringLiteral("URL: "), QStringLiteral("&SIP"), QStringLiteral("PIN=%1"),
    QStringLiteral("PZ4"), QStringLiteral("PzPhone"), QStringLiteral("Parzel Teleconferencing Services"),
    QStringLiteral("panoptix:<number>|<options><br />"), QStringLiteral("guest@example.com"),
    QStringLiteral("2 abc"), QStringLiteral("3 def"), QStringLiteral("4 ghi"), QStringLiteral("5 jkl"),
    QStringLiteral("6 mno"), QStringLiteral("7 pqrs"), QStringLiteral("8 tuv"), QStringLiteral("9 wxyz"),
};

// Words a language writes as English does.
inline const QHash<QString, QStringList> kKeptIn{
    {QStringLiteral("pt"),
     {QStringLiteral("OK"), QStringLiteral("Ok"), QStringLiteral("OK (%1)"), QStringLiteral("Normal"),
      QStringLiteral("Magenta"), QStringLiteral("Mini"), QStringLiteral("< 1 min"), QStringLiteral(" (Mod)"),
      QStringLiteral("Chat"), QStringLiteral("Gateway"), QStringLiteral("emoticons %1"), QStringLiteral("Premium")}},
    {QStringLiteral("pl"),
     {QStringLiteral("OK"), QStringLiteral("OK (%1)"), QStringLiteral("Moderator"), QStringLiteral("Mini"),
      QStringLiteral("< 1 min"), QStringLiteral(" (Mod)"), QStringLiteral("Premium")}},
};

// Whether `source` is a text `language` ("pl_PL", or the menu's "pl") shows as English writes it:
// one of the lists above, or a text without a letter (times, counts, degrees, placeholders).
inline bool StaysAsItIs(const QString& language, const QString& source)
{
    static const QRegularExpression placeholder(QStringLiteral("%(?:L?\\d+|n)"));
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    QString letters = source;
    letters.remove(placeholder);
    if (!letters.contains(letter))
        return true;
    return kKeptEverywhere.contains(source) || kKeptIn.value(language.left(2)).contains(source);
}

// A text as a screen reader names it: the mnemonic's ampersand gone ("&&" stays one "&").
inline QString WithoutMnemonic(const QString& text)
{
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&')) {
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&'))
                out += QLatin1Char('&'), ++i;
            continue;
        }
        out += text.at(i);
    }
    return out;
}

// Looks texts up as the client shows them: the translation in the context given, else in any
// context that has the source.
class Catalogue
{
public:
    Catalogue() = default;
    explicit Catalogue(const QString& path)
    {
        for (const CatalogueEntry& entry : ReadCatalogue(path)) {
            if (entry.translations.isEmpty())
                continue;
            m_byContext.insert(entry.context + QLatin1Char('\x1f') + entry.source, entry.translations.first());
            m_anyContext.insert(entry.source, entry.translations.first());
            // As a screen reader names it, mnemonic gone, on both sides.
            const QString named = WithoutMnemonic(entry.source);
            if (named != entry.source) {
                const QString key = entry.context + QLatin1Char('\x1f') + named;
                if (!m_byContext.contains(key))
                    m_byContext.insert(key, WithoutMnemonic(entry.translations.first()));
                if (!m_anyContext.contains(named))
                    m_anyContext.insert(named, WithoutMnemonic(entry.translations.first()));
            }
        }
    }
    // The English sources, as a screen reader names them, that `language` (the menu's code) shows
    // in words of its own: looked up by Translate with any context, each answers itself. A source
    // the catalogue leaves in English is among them.
    static Catalogue EnglishSources(const QString& path, const QString& language)
    {
        Catalogue sources;
        for (const CatalogueEntry& entry : ReadCatalogue(path)) {
            const QString named = WithoutMnemonic(entry.source).trimmed();
            if (!named.isEmpty() && !StaysAsItIs(language, entry.source) && !StaysAsItIs(language, named))
                sources.m_anyContext.insert(named, named);
        }
        return sources;
    }
    // The texts `language` shows in words of its own, as a screen reader names them: looked up
    // by Translate with any context, each answers its English source.
    static Catalogue Translations(const QString& path, const QString& language)
    {
        Catalogue translations;
        for (const CatalogueEntry& entry : ReadCatalogue(path)) {
            if (entry.translations.isEmpty() || StaysAsItIs(language, entry.source))
                continue;
            const QString named = WithoutMnemonic(entry.translations.first()).trimmed();
            if (!named.isEmpty() && named != WithoutMnemonic(entry.source).trimmed())
                translations.m_anyContext.insert(named, entry.source);
        }
        return translations;
    }
    bool IsEmpty() const { return m_anyContext.isEmpty(); }
    // The translation of `source` (also of the source as a screen reader names it, without its
    // mnemonic); a null string when the catalogue has none.
    QString Translate(const QString& context, const QString& source) const
    {
        const QString exact = m_byContext.value(context + QLatin1Char('\x1f') + source);
        return exact.isNull() ? m_anyContext.value(source) : exact;
    }

private:
    QHash<QString, QString> m_byContext;
    QHash<QString, QString> m_anyContext;
};

} // namespace KxTest
