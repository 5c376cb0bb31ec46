#pragma once

#include <QString>
#include <QUrl>

namespace KX {

struct WebEngineHost;

// The program's side as the module's code reaches it: set once by the module's entry.
void SetEngineHost(const WebEngineHost& host);
void EngineLog(const QString& text, int level);
// False while no host is set: nothing is trusted then.
bool EngineIsServicePage(const QUrl& url);

} // namespace KX
