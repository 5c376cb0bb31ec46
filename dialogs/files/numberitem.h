#pragma once

#include <QStandardItem>

// A table cell that shows a number and sorts by its value, so 100 follows 20.
class NumberItem : public QStandardItem
{
public:
    explicit NumberItem(qint64 value)
        : QStandardItem(QString::number(value))
        , m_value(value)
    {
    }
    explicit NumberItem(quint64 value)
        : QStandardItem(QString::number(value))
        , m_unsigned(true)
        , m_unsignedValue(value)
    {
    }

    bool operator<(const QStandardItem& other) const override
    {
        const auto* number = dynamic_cast<const NumberItem*>(&other);
        if (!number)
            return QStandardItem::operator<(other);
        if (m_unsigned && number->m_unsigned)
            return m_unsignedValue < number->m_unsignedValue;
        return m_value < number->m_value;
    }

private:
    qint64 m_value = 0;
    bool m_unsigned = false;
    quint64 m_unsignedValue = 0;
};
