/*
 * Leaves styling to Fusion except for one hint, the popup delay of tool buttons.
 */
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

// The cast succeeds while the KxStyle is the application's style itself; under a style sheet the
// search goes one level down, among the wrapper's children. No style at all gives false.
bool KxStyle::IsInstalled()
{
    QStyle* style = QApplication::style();
    if (qobject_cast<KxStyle*>(style))
        return true;
    // The style sheet's style is the parent of the style it wraps.
    return style && style->inherits("QStyleSheetStyle")
           && style->findChild<KxStyle*>(QString(), Qt::FindDirectChildrenOnly);
}
