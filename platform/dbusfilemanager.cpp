#include "platform/filemanager.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace Platform {

namespace {
constexpr const char* kFileManagerPath = "/org/freedesktop/FileManager1";
// A file manager that is installed but not yet running is started by the bus; that may take a while,
// but a reveal that never comes is worse than one that comes late.
constexpr int kFileManagerReplyMs = 5000;
} // namespace

bool revealInFileManager(const QString& path)
{
    const QUrl file = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(kFileManagerService),
                                                           QLatin1String(kFileManagerPath),
                                                           QLatin1String(kFileManagerService),
                                                           QStringLiteral("ShowItems"));
        call << QStringList{file.toString(QUrl::FullyEncoded)} << QString();
        const QDBusMessage reply = bus.call(call, QDBus::Block, kFileManagerReplyMs);
        if (reply.type() == QDBusMessage::ReplyMessage)
            return true;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
}

} // namespace Platform
