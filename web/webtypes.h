#pragma once

namespace KX {

// Registers KxWebView and KxSettings in the QML module of the proxy items. Called once, before a
// view that uses them is loaded.
void RegisterWebTypes();

} // namespace KX
