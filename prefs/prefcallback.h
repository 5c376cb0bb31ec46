#pragma once

#include <QString>
#include <QVariant>

// Translates between a stored preference and what its dialog widget shows. toGui true: value and
// value2 hold the value about to be shown and the result is what the widget shows. toGui false:
// value and value2 hold the two readings of the widget (a combo box: index and text) and the
// result is the value read.
class Callback
{
public:
    virtual ~Callback() = default;
    virtual QVariant Invoke(const QString& key, const QVariant& current, const QVariant& value, const QVariant& value2,
                            bool toGui) = 0;
};

// A handler that is a member function of its owner.
template <class T>
class TCallback : public Callback
{
public:
    using Member = QVariant (T::*)(const QString&, const QVariant&, const QVariant&, const QVariant&, bool);

    TCallback(T* object, Member member) : m_object(object), m_member(member) {}

    QVariant Invoke(const QString& key, const QVariant& current, const QVariant& value, const QVariant& value2,
                    bool toGui) override
    {
        if (!m_member || !m_object)
            return QVariant(int(-1));
        return (m_object->*m_member)(key, current, value, value2, toGui);
    }

private:
    T* m_object;
    Member m_member;
};
