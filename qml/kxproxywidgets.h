#pragma once

namespace KX {

// The module the views import the proxy items and QML elements from.
constexpr const char* kProxyWidgetsModule = "KxProxyWidgets";
constexpr int kProxyWidgetsMajor = 1;
constexpr int kProxyWidgetsMinor = 0;

// Registers this layer's element types under "KxProxyWidgets" 1.0. Called once, before a view
// that imports the module is loaded.
void RegisterProxyWidgetTypes();

} // namespace KX
