#pragma once
// The three ways a module file fails to load, made for a loader's suite to offer it.
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace KxTest {

// "missing": the path of a file that does not exist; "damaged": a file of that name that is not a
// library at all; "other": otherLibrary, a real library without the module's entry point. The
// first two lie in folder.
inline QString UnloadableModule(const QString& kind, const QTemporaryDir& folder, const QString& fileName,
                                const QString& otherLibrary)
{
    if (kind == QLatin1String("other"))
        return otherLibrary;
    const QString path = folder.filePath(fileName);
    if (kind == QLatin1String("damaged")) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(4096, 'x')) != 4096)
            return QString();
    }
    return path;
}

} // namespace KxTest
