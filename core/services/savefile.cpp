#include "core/services/savefile.h"

#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

void fail(QSaveFile& file, const QString& reason, QString* error)
{
    if (error)
        *error = reason.isEmpty() ? QStringLiteral("The file could not be written.") : reason;
    // A cancelled file's commit only removes the temporary file.
    file.cancelWriting();
    file.commit();
}

} // namespace

bool commitSaveFile(QSaveFile& file, QString* error)
{
    if (!file.isOpen()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    if (file.error() != QFileDevice::NoError || !file.flush()) {
        fail(file, file.errorString(), error);
        return false;
    }
    // A file system that reserves its blocks late (delayed allocation, network shares) reports the
    // missing space only here; one that cannot sync at all is no failure.
    const int handle = file.handle();
    if (handle >= 0 && ::fsync(handle) != 0 && errno != EINVAL && errno != EROFS && errno != ENOTSUP) {
        fail(file, QString::fromLocal8Bit(std::strerror(errno)), error);
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

bool saveFileBytes(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        fail(file, file.errorString(), error);
        return false;
    }
    return commitSaveFile(file, error);
}
