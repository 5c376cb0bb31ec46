/*
 * Registers two web classes for QML under the proxy items' module name and version; KxQmlSettings
 * is known there as KxSettings.
 */
#include "web/webtypes.h"

#include "web/kxqmlsettings.h"
#include "web/kxwebview.h"

#include "qml/kxproxywidgets.h"

#include <QtQml>

namespace KX {

void RegisterWebTypes()
{
    qmlRegisterType<KxWebView>(kProxyWidgetsModule, kProxyWidgetsMajor, kProxyWidgetsMinor, "KxWebView");
    qmlRegisterType<KxQmlSettings>(kProxyWidgetsModule, kProxyWidgetsMajor, kProxyWidgetsMinor, "KxSettings");
}

} // namespace KX
