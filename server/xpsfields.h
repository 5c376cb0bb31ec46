#pragma once

#include "server/xpsxml.h"

#include <QHash>
#include <QString>
#include <QVector>

// The fields of one entry of a list: each read answers as Xps::ReadTagText, ReadTagInt and
// ReadTagBool would on the entry's text. A pass per field costs more than the list's markup
// itself, so a list's entries and all their fields are found in one pass over the list.
class XpsFields
{
public:
    // The entries TakeAll would take from `text`, in order.
    static QVector<XpsFields> Entries(const QString& text, const QString& name);

    QString Text(const QString& tag, const QString& defaultValue = QString()) const;
    int Int(const QString& tag, int defaultValue) const;
    bool Bool(const QString& tag, bool defaultValue) const;

    // What the readers make of an element found in `text` (none when its start is negative), and
    // of its plain text as a number or a flag.
    static QString TextOf(const QString& text, const XpsXml::Element& element, const QString& defaultValue);
    static int IntOf(const QString& value, int defaultValue);
    static bool BoolOf(const QString& value, bool defaultValue);

private:
    XpsFields(const QString& text, const QHash<QString, XpsXml::Element>& elements);

    QString m_text; // the whole list: the elements' offsets index it
    QHash<QString, XpsXml::Element> m_elements;
};
