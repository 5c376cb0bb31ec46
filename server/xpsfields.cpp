#include "server/xpsfields.h"

XpsFields::XpsFields(const QString& text, const QHash<QString, XpsXml::Element>& elements)
    : m_text(text), m_elements(elements)
{
}

QVector<XpsFields> XpsFields::Entries(const QString& text, const QString& name)
{
    QVector<XpsFields> entries;
    for (const XpsXml::Entry& entry : XpsXml::FindEntries(text, name)) {
        const XpsXml::Element& e = entry.element;
        // Like a walk of TakeTag calls, the list ends at the first empty entry.
        if (text.midRef(e.contentStart, e.contentEnd - e.contentStart).trimmed().isEmpty())
            break;
        entries.append(XpsFields(text, entry.shallowest));
    }
    return entries;
}

QString XpsFields::Text(const QString& tag, const QString& defaultValue) const
{
    return TextOf(m_text, m_elements.value(tag), defaultValue);
}

int XpsFields::Int(const QString& tag, int defaultValue) const
{
    return IntOf(Text(tag), defaultValue);
}

bool XpsFields::Bool(const QString& tag, bool defaultValue) const
{
    return BoolOf(Text(tag), defaultValue);
}

QString XpsFields::TextOf(const QString& text, const XpsXml::Element& element, const QString& defaultValue)
{
    if (element.start < 0)
        return defaultValue.trimmed();
    return XpsXml::HtmlToPlain(text.mid(element.contentStart, element.contentEnd - element.contentStart));
}

int XpsFields::IntOf(const QString& value, int defaultValue)
{
    const QString lower = value.toLower();
    if (lower.isEmpty())
        return defaultValue;
    if (lower == QLatin1String("false"))
        return 0;
    if (lower == QLatin1String("true"))
        return 1;
    bool ok = false;
    const int number = lower.toInt(&ok, 10);
    return ok ? number : defaultValue;
}

bool XpsFields::BoolOf(const QString& value, bool defaultValue)
{
    const QString lower = value.toLower();
    if (lower.isEmpty())
        return defaultValue;
    return lower == QLatin1String("true") || lower == QLatin1String("1");
}
