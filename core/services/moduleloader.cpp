#include "core/services/moduleloader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

namespace {

// Whether the running program lies in the build tree `buildRoot`.
bool runFromBuildTree(const QString& buildRoot)
{
    const QString build = QFileInfo(buildRoot).canonicalFilePath();
    const QString program = QFileInfo(QCoreApplication::applicationDirPath()).canonicalFilePath();
    return !build.isEmpty() && (program == build || program.startsWith(build + QLatin1Char('/')));
}

} // namespace

QStringList ModuleCandidates(const QString& builtPath, const QString& buildRoot, const QString& relativePath,
                             const QString& installedPath)
{
    if (!QCoreApplication::instance())
        return {installedPath};
    const QString program = QCoreApplication::applicationDirPath();
    QStringList paths;
    if (runFromBuildTree(buildRoot))
        paths << builtPath;
    paths << QDir::cleanPath(program + QStringLiteral("/../") + relativePath);
    if (!paths.contains(QDir::cleanPath(installedPath)))
        paths << installedPath;
    paths << program + QLatin1Char('/') + QFileInfo(builtPath).fileName();
    return paths;
}

void* OpenModule(const QStringList& paths, const char* symbol, const QString& kind,
                 const std::function<bool(void* entry)>& accept, QString* why)
{
    QStringList missing;
    QStringList failed;
    for (const QString& path : paths) {
        if (!QFileInfo::exists(path)) {
            missing << path;
            continue;
        }
        void* module = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            // The loader's text names the file (or the library it needs) and what is wrong.
            failed << QString::fromLocal8Bit(dlerror());
            continue;
        }
        void* entry = dlsym(module, symbol);
        if (entry && accept(entry))
            return module;
        failed << QStringLiteral("%1: not a %2 of this client").arg(path, kind);
        dlclose(module);
    }
    if (failed.isEmpty())
        failed << QStringLiteral("no %1 at %2").arg(kind, missing.join(QStringLiteral(", ")));
    if (why)
        *why = failed.join(QStringLiteral("; "));
    return nullptr;
}
