#include "dialogs/kxtranslator.h"

#include <QCoreApplication>

namespace KX {

KxTranslator::KxTranslator(QObject* parent)
    : QObject(parent)
{
}

// Source texts are UTF-8 throughout, so a text outside ASCII finds its translation too.
QString KxTranslator::translate(const QString& str, const QString& context) const
{
    return QCoreApplication::translate(context.toUtf8().constData(), str.toUtf8().constData());
}

QString KxTranslator::translate(const QString& str) const
{
    return translate(str, QString());
}

} // namespace KX
