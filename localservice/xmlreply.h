#pragma once

#include <QByteArray>
#include <QString>

// A reply of the command API: the flat "kestrix" document the client reads by element name.
// Values are escaped, so nothing a person typed can open an element of its own.
class XmlReply
{
public:
    XmlReply& Add(const char* tag, const QString& value);
    XmlReply& Add(const char* tag, qint64 value) { return Add(tag, QString::number(value)); }
    XmlReply& Flag(const char* tag, bool value) { return Add(tag, value ? QStringLiteral("true") : QStringLiteral("false")); }
    // An element holding other elements built the same way.
    XmlReply& Nest(const char* tag, const XmlReply& inner);
    // Leads the text with a three-digit code when one is given, as the client reads it.
    static XmlReply Error(int code, const QString& text);

    QByteArray Document() const;
    QByteArray Elements() const { return m_elements; }

private:
    QByteArray m_elements;
};
