#pragma once

#include <QByteArray>
#include <QMetaObject>
#include <QObject>

// Calls a method of `target` by its normalised signature, for a slot that a later part of the
// client adds: until it exists the call is left out. Returns whether the method ran; a return
// value comes back through Q_RETURN_ARG as with invokeMethod.
template<typename... Args>
bool callByName(QObject* target, const char* signature, Args... args)
{
    if (!target || target->metaObject()->indexOfMethod(signature) < 0)
        return false;
    const QByteArray name = QByteArray(signature).left(QByteArray(signature).indexOf('('));
    return QMetaObject::invokeMethod(target, name.constData(), Qt::DirectConnection, args...);
}
