/*
 * Finds the program's data folder, deletes files and folders, and hands addresses to the desktop.
 * Deleting a folder and opening a local file both depend on isInsideOwnFolders, which compares
 * resolved paths with the folders from ownFolders. Once deleteDirectory has accepted a root,
 * removeTree and deleteFile take it apart; deleteFile itself makes no folder check and takes its
 * path as given.
 */
#include "core/desktop/fileutils.h"

#include "core/services/logwindow.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

constexpr int kLogLevelFiles = 0;

// The folders the program writes itself.
QStringList ownFolders()
{
    QStringList roots{getDataDirectory()};
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (!appData.isEmpty())
        roots << appData;
    return roots;
}

bool isInsideOwnFolders(const QString& path)
{
    // Resolves links and ".." before comparing; a path that does not exist resolves to an empty
    // string and counts as outside.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonical.isEmpty())
        return false;
    for (const QString& root : ownFolders()) {
        const QString base = QFileInfo(root).canonicalFilePath();
        // The added slash keeps a neighbour out: with base /d/pz5, /d/pz5/a matches but /d/pz5x
        // does not.
        if (!base.isEmpty() && (canonical == base || canonical.startsWith(base + QLatin1Char('/'))))
            return true;
    }
    return false;
}

KX::HRESULT removeTree(const QString& path)
{
    LogWindow::Log(QStringLiteral("Deleting Dir Contents: %1").arg(path), kLogLevelFiles);
    const QDir dir(path);
    // Hidden entries and, through QDir::System, broken links must be listed too, since rmdir()
    // removes only an empty folder.
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo& entry : entries) {
        // A link is an entry of its own: removing it must leave whatever it points to alone.
        if (entry.isDir() && !entry.isSymLink())
            removeTree(entry.filePath());
        else
            deleteFile(entry.filePath());
    }
    LogWindow::Log(QStringLiteral("Deleting Dir: %1").arg(path), kLogLevelFiles);
    QDir().rmdir(path);
    return KX::S_OK;
}

} // namespace

QString getDataDirectory()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = documents + QLatin1Char('/') + QStringLiteral("pz5");
    if (!QFileInfo::exists(path))
        QDir().mkpath(path);
    return path;
}

bool deleteFile(const QString& path)
{
    LogWindow::Log(QStringLiteral("Deleting File: %1").arg(path), kLogLevelFiles);
    QFile file(path);
    // Permissions of a link are those of its target: never touch them through the link.
    if (!QFileInfo(path).isSymLink())
        file.setPermissions(file.permissions() | QFileDevice::WriteOwner);
    return !file.remove();
}

KX::HRESULT deleteDirectory(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isDir())
        return KX::S_FALSE;
    // The link test stands apart because canonical paths follow links: a link to one of the
    // program's own folders would pass isInsideOwnFolders.
    if (info.isSymLink() || !isInsideOwnFolders(path)) {
        LogWindow::Log(QStringLiteral("Refusing to delete a folder outside the program's data: %1").arg(path),
                       kLogLevelFiles);
        return KX::E_INVALIDARG;
    }
    return removeTree(info.absoluteFilePath());
}

bool shellOpen(const QString& text)
{
    // Text without a scheme becomes a local path, so "example.org" is tested as a file in the
    // current folder instead of being guessed to be a web address.
    const QUrl url = QUrl::fromUserInput(text, QDir::currentPath(), QUrl::AssumeLocalFile);
    const QString scheme = url.scheme().toLower();
    bool allowed = false;
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto"))
        allowed = url.isValid();
    else if (url.isLocalFile())
        allowed = QFileInfo::exists(url.toLocalFile()) && isInsideOwnFolders(url.toLocalFile());
    if (!allowed) {
        LogWindow::Log(QStringLiteral("Not opening: %1").arg(text), kLogLevelFiles);
        return false;
    }
    return QDesktopServices::openUrl(url);
}

bool hasWebBrowser()
{
    if (!qEnvironmentVariableIsEmpty("BROWSER"))
        return true;
    const QString mime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (!mime.isEmpty()) {
        QProcess query;
        query.start(mime, {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/https")});
        constexpr int kQueryMs = 3000;
        // A query can succeed with blank output when no handler is set, so only a printed name
        // counts; otherwise the list below decides.
        if (query.waitForFinished(kQueryMs) && query.exitCode() == 0
            && !query.readAllStandardOutput().trimmed().isEmpty())
            return true;
        // After 3000 ms the query may still be running; it is stopped and waited for before its
        // QProcess is destroyed.
        if (query.state() != QProcess::NotRunning) {
            query.kill();
            query.waitForFinished();
        }
    }
    for (const char* browser : {"x-www-browser", "www-browser", "firefox", "chromium", "chromium-browser", "google-chrome",
                                "epiphany", "konqueror", "seamonkey", "links2", "elinks", "links", "lynx", "w3m"})
        if (!QStandardPaths::findExecutable(QLatin1String(browser)).isEmpty())
            return true;
    return false;
}
