#include "mainwindow/signalrelay.h"

#include <QMetaMethod>
#include <QObject>

namespace {

QMetaMethod signalOf(const QObject* object, const char* signature)
{
    const int index = object->metaObject()->indexOfSignal(signature);
    return index < 0 ? QMetaMethod() : object->metaObject()->method(index);
}

} // namespace

void RelaySameSignals(QObject* from, QObject* to, std::initializer_list<const char*> signatures, QStringList* relayed,
                      QStringList* waiting)
{
    for (const char* signature : signatures) {
        const QMetaMethod signal = signalOf(from, signature);
        const QMetaMethod target = signalOf(to, signature);
        if (signal.isValid() && target.isValid() && QObject::connect(from, signal, to, target))
            *relayed << QLatin1String(signature);
        else
            *waiting << QLatin1String(signature);
    }
}
