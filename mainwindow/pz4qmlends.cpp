// The QML objects the window found in its view, as their own classes: the window calls them
// directly, so a call to an operation the object lacks does not build instead of doing nothing.
#include "mainwindow/pz4.h"

#include "qml/kxsessionoptions.h"
#include "qml/kxwindowmanager.h"
#include "web/kxwebview.h"

KX::KxWindowManager* pz4::WindowManagerEnd() const
{
    return qobject_cast<KX::KxWindowManager*>(windowManager.data());
}

KX::KxSessionOptions* pz4::SessionOptionsEnd() const
{
    return qobject_cast<KX::KxSessionOptions*>(sessionOptions.data());
}

KX::KxWebView* pz4::WebViewEnd() const
{
    return qobject_cast<KX::KxWebView*>(webView.data());
}
