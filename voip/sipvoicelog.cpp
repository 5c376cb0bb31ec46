#include "voip/sipvoicelog.h"

#include "core/services/logredaction.h"

#include <QDateTime>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>

#include <linphone/core.h>
#include <linphone/logging.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QMutex g_mutex;
QFile* g_file = nullptr;
QString g_path;
bool g_hooked = false;

void writeLocked(const QString& text)
{
    if (!g_file)
        return;
    const QString line = QDateTime::currentDateTime().toString(QStringLiteral("HH:mm:ss.zzz ")) + redactSecrets(text);
    QByteArray bytes = line.toUtf8();
    if (!bytes.endsWith('\n'))
        bytes.append('\n');
    g_file->write(bytes);
    g_file->flush();
}

void libraryLine(LinphoneLoggingService*, const char* domain, LinphoneLogLevel, const char* message)
{
    QMutexLocker lock(&g_mutex);
    if (g_file)
        writeLocked(QStringLiteral("%1: %2").arg(QString::fromUtf8(domain ? domain : "sip"), QString::fromUtf8(message)));
}

void hookLibraryLocked()
{
    LinphoneLoggingService* service = linphone_logging_service_get();
    if (!g_hooked) {
        LinphoneLoggingServiceCbs* cbs = linphone_factory_create_logging_service_cbs(linphone_factory_get());
        linphone_logging_service_cbs_set_log_message_written(cbs, libraryLine);
        linphone_logging_service_add_callbacks(service, cbs);
        linphone_logging_service_cbs_unref(cbs);
        g_hooked = true;
    }
    linphone_logging_service_set_log_level(service, g_file ? LinphoneLogLevelMessage : LinphoneLogLevelFatal);
}

} // namespace

namespace SipVoiceLog {

bool SetFile(const QString& path)
{
    QMutexLocker lock(&g_mutex);
    if (g_file) {
        g_file->close();
        delete g_file;
        g_file = nullptr;
    }
    g_path.clear();
    bool ok = true;
    if (!path.isEmpty()) {
        const QByteArray native = QFile::encodeName(path);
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
    hookLibraryLocked();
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

} // namespace SipVoiceLog
