#pragma once

#include "web/websurface.h"

#include <QString>

class QWidget;

namespace KX {

// The web engine lives in a module of its own, loaded (on the GUI thread) when the first web
// surface is made: the program's start never maps the engine and the many libraries it needs.

// The module, loaded on the first call; null when it cannot be loaded, `why` then naming each file
// tried and what was wrong with it.
const WebEngineApi* WebEngineLibrary(QString* why = nullptr);
// Whether the module has been loaded; never loads it.
bool WebEngineLoaded();
// A surface of the module whose widget is a child of `parent` (may be null); null, with `why`,
// when the module cannot be loaded.
WebSurface* CreateWebSurface(QWidget* parent, QString* why);
// What a window shows in place of its page when the module cannot be loaded.
QWidget* WebEngineMissingNotice(const QString& why, QWidget* parent);
// Loads the first of `paths` that is a web engine module (tests).
const WebEngineApi* WebEngineLoadFrom(const QStringList& paths, QString* why);

} // namespace KX
