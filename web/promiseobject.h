#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

namespace KX {

// One open request of the troubleshooting page: the page's promise id, the action that will
// answer it, and the time it has to do so.
class PromiseObject : public QObject
{
    Q_OBJECT

public:
    PromiseObject(const QString& id, const QString& action, QObject* parent = nullptr);

    QString id;
    bool success = false;
    QString result;
    QString action;
    QTimer timer;
    // For a dial: the access code whose connection answers it.
    QString accessCode;

    // The answer for the page: {"action":"promiseResult","id":…,"result":…,"success":"true"|"false"}.
    QString answer() const;

signals:
    void SignalTimeout();

public slots:
    void SlotActionTimeout();
};

} // namespace KX
