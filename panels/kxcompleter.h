#pragma once

#include <QCompleter>

// Popup completion over a list (the phone number field's recently dialled numbers).
class KxCompleter : public QCompleter
{
    Q_OBJECT

public:
    KxCompleter(const QStringList& list, QObject* parent = nullptr);
};
