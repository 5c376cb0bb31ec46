#include "web/promiseobject.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace KX {

PromiseObject::PromiseObject(const QString& promiseId, const QString& actionName, QObject* parent)
    : QObject(parent)
    , id(promiseId)
    , action(actionName)
{
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, this, &PromiseObject::SlotActionTimeout);
}

QString PromiseObject::answer() const
{
    // The page reads "success" as a string, not a JSON boolean.
    const QJsonObject object{{QStringLiteral("action"), QStringLiteral("promiseResult")},
                             {QStringLiteral("id"), id},
                             {QStringLiteral("result"), result},
                             {QStringLiteral("success"), success ? QStringLiteral("true") : QStringLiteral("false")}};
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

void PromiseObject::SlotActionTimeout()
{
    timer.stop();
    success = false;
    emit SignalTimeout();
}

} // namespace KX
