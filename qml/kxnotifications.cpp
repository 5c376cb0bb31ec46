#include "qml/kxnotifications.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace KX {

namespace {
// A stack: a handler may send a command of its own while one is delivered.
QStringList s_delivering;
} // namespace

KxNotifications::KxNotifications(QObject* parent)
    : QObject(parent)
{
}

KxNotifications::~KxNotifications() = default;

QString KxNotifications::DeliveringAction()
{
    return s_delivering.isEmpty() ? QString() : s_delivering.last();
}

void KxNotifications::emitGenericCmd(const QString& cmd)
{
    const QJsonDocument doc = QJsonDocument::fromJson(cmd.toUtf8());
    s_delivering.append(doc.isObject() ? doc.object().value(QStringLiteral("action")).toString() : QString());
    emit genericCmd(cmd);
    s_delivering.removeLast();
}

} // namespace KX
