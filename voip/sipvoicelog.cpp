/*
 * Appends time-stamped, redacted lines to a single log file, with one mutex guarding both the file
 * and its path. SetFile swaps the file under that mutex and then tells an engine that is already
 * loaded whether logging is on. Write takes the agent's own lines and WriteLibraryLine the
 * library's, and both end in the same locked writer.
 */
#include "voip/sipvoicelog.h"

#include "core/services/logredaction.h"
#include "voip/sipengine.h"

#include <QDateTime>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QMutex g_mutex;
QFile* g_file = nullptr;
QString g_path;

// The caller must hold g_mutex. The mutex is not recursive, so locking it again here would
// deadlock.
void writeLocked(const QString& text)
{
    if (!g_file)
        return;
    const QString line = QDateTime::currentDateTime().toString(QStringLiteral("HH:mm:ss.zzz ")) + redactSecrets(text);
    QByteArray bytes = line.toUtf8();
    if (!bytes.endsWith('\n'))
        bytes.append('\n');
    g_file->write(bytes);
    // Flushed line by line, so that the last lines before a crash are not left in the buffer.
    g_file->flush();
}

bool openLogFile(const QString& path)
{
    QMutexLocker lock(&g_mutex);
    if (g_file) {
        g_file->close();
        delete g_file;
        g_file = nullptr;
    }
    g_path.clear();
    // An empty path counts as success: the old file is closed and none is opened.
    bool ok = true;
    if (!path.isEmpty()) {
        const QByteArray native = QFile::encodeName(path);
        // O_NOFOLLOW makes the open fail when the last part of the path is a symbolic link. The
        // mode 0600 applies only to a file created here, so fchmod sets it on one that existed
        // before.
        const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd >= 0 && ::fchmod(fd, 0600) == 0) {
            g_file = new QFile;
            ok = g_file->open(fd, QIODevice::WriteOnly | QIODevice::Append, QFileDevice::AutoCloseHandle);
            if (ok) {
                g_path = path;
            } else {
                delete g_file;
                g_file = nullptr;
            }
        } else {
            if (fd >= 0)
                ::close(fd);
            ok = false;
        }
    }
    return ok;
}

} // namespace

namespace SipVoiceLog {

bool SetFile(const QString& path)
{
    // The mutex is free again when openLogFile returns; IsOn below takes it itself.
    const bool ok = openLogFile(path);
    // A module not loaded yet takes the state when it loads.
    if (const SipEngineApi* engine = LoadedSipEngine())
        engine->setLibraryLog(IsOn());
    return ok;
}

QString File()
{
    QMutexLocker lock(&g_mutex);
    return g_path;
}

bool IsOn()
{
    QMutexLocker lock(&g_mutex);
    return g_file != nullptr;
}

void Write(int, const QString& text)
{
    QMutexLocker lock(&g_mutex);
    writeLocked(text);
}

void WriteLibraryLine(const char* domain, const char* message)
{
    QMutexLocker lock(&g_mutex);
    // Both strings go into one arg call, so a "%2" inside the domain is not taken for a
    // placeholder.
    if (g_file)
        writeLocked(QStringLiteral("%1: %2").arg(QString::fromUtf8(domain), QString::fromUtf8(message)));
}

} // namespace SipVoiceLog
