#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Modules the program loads at run time (the voice engine, the web engine): where to look for one,
// and opening it.

// Where a module may lie, in the order to try: where the build put it (`builtPath`, only for a
// program run from the build tree `buildRoot`: an installed client never loads code from the
// folder it was once built in, which anybody may own by now); `relativePath` below the folder the
// program was installed in (its "bin" folder's parent: an installed copy moves as one folder, and
// its module is the one it came with); where installing puts it (`installedPath`); then beside the
// program.
QStringList ModuleCandidates(const QString& builtPath, const QString& buildRoot, const QString& relativePath,
                             const QString& installedPath);

// Opens the first of `paths` that holds the entry `symbol` and whose entry `accept` takes; the
// module stays loaded for good (its library may keep threads and handlers). Without one, null, and
// `why` names each file tried and what was wrong with it, `kind` naming the module ("voice module").
void* OpenModule(const QStringList& paths, const char* symbol, const QString& kind,
                 const std::function<bool(void* entry)>& accept, QString* why);
