#include "localservice/xmlreply.h"

XmlReply& XmlReply::Add(const char* tag, const QString& value)
{
    m_elements += '<' + QByteArray(tag) + '>' + value.toHtmlEscaped().toUtf8() + "</" + QByteArray(tag) + '>';
    return *this;
}

XmlReply& XmlReply::Nest(const char* tag, const XmlReply& inner)
{
    m_elements += '<' + QByteArray(tag) + '>' + inner.m_elements + "</" + QByteArray(tag) + '>';
    return *this;
}

XmlReply XmlReply::Error(int code, const QString& text)
{
    XmlReply reply;
    reply.Add("error", code > 0 ? QStringLiteral("%1 %2").arg(code).arg(text) : text);
    return reply;
}

QByteArray XmlReply::Document() const
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kestrix><status>ok</status>" + m_elements + "</kestrix>\n";
}
