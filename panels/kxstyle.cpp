#include "panels/kxstyle.h"

#include <QApplication>
#include <QStyleFactory>

KxStyle::KxStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int KxStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                       QStyleHintReturn* returnData) const
{
    if (hint == SH_ToolButton_PopupDelay)
        return kToolButtonPopupDelayMs;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void KxStyle::Install()
{
    QApplication::setStyle(new KxStyle);
}
