#include "panels/kxstyle.h"

#include <QApplication>
#include <QStyleFactory>

KxStyle::KxStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void KxStyle::Install()
{
    QApplication::setStyle(new KxStyle);
}
