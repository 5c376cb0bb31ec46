/*
 * At construction, adopts the StatusBar widget with the Show option.
 */
#include "qml/kxstatusbar.h"

namespace KX {

KxStatusBar::KxStatusBar(QQuickItem* parent)
    : KxHostedProxy(parent)
{
    adopt(QmlWidget::StatusBar, Show);
}

} // namespace KX
