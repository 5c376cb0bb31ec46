#include "dialogs/updater/kxupdater.h"

#include "dialogs/dialoglinks.h"
#include "dialogs/updater/updateinstaller.h"
#include "dialogs/updater/updatepackage.h"

#include "core/services/appversion.h"
#include "core/services/dialoghelpers.h"
#include "core/services/logwindow.h"
#include "core/services/savefile.h"
#include "core/services/settingsstore.h"
#include "server/xps.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QNetworkReply>
#include <QProcess>
#include <QSaveFile>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTimer>

using namespace KX;

namespace {

constexpr const char* kRelaunchWord = "-runAsUser";

QString PackageFileName(const QString& offered)
{
    const QString name = QFileInfo(offered).fileName();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QStringLiteral("update.tar");
    return name;
}

} // namespace

bool KxUpdater::MayInstall(const QString& version)
{
    // "Version To Appear As" changes what is asked for, never what counts as installed.
    return compareVersions(version, GetAppVersion()) == 1
           || settingsGetBool(QStringLiteral("custom_debug"), false, false);
}

bool KxUpdater::ProgressUpdate(qint64 received)
{
    if (m_cancelled)
        return false;
    m_received = received;
    if (m_module.size > 0)
        emit SignalProgress(m_received, m_module.size);
    return true;
}

void KxUpdater::downloadProgress(qint64 received, qint64 total)
{
    Q_UNUSED(total)
    ProgressUpdate(received);
}

void KxUpdater::SlotUpdateStarted()
{
    SlotXpsDownloadFile(true, CProgressInfo());
}

void KxUpdater::SlotXpsDownloadFile(bool ok, const CProgressInfo& info)
{
    Q_UNUSED(ok)
    if (!m_cancelled && !m_module.fileName.isEmpty()) {
        StartDownload();
        return;
    }
    if (m_forced && !m_cancelled && m_module.fileName.isEmpty()) {
        // A forced update before the service described any: the window says so and closes,
        // where it stood at 0% with Start greyed.
        LogWindow::Log(QStringLiteral("Updater: FAILED Downloaded only 0 of 0 bytes of ''"), 3);
        FailDownload(tr("The service has offered no update to download yet. Check for a new version again later."),
                     true);
        return;
    }
    if (m_module.size <= 0 || m_received != m_module.size) {
        LogWindow::Log(QStringLiteral("Updater: FAILED Downloaded only %1 of %2 bytes of '%3'")
                           .arg(m_received)
                           .arg(m_module.size)
                           .arg(info.localFile),
                       3);
        m_forced = false;
        ResumeHourlyChecks();
        emit SignalDownloadComplete(false);
        return;
    }
    LogWindow::Log(QStringLiteral("Updater: Ready to Install Update"), 0);
    emit SignalReadyToInstall();
}

void KxUpdater::StartDownload()
{
    if (m_download)
        return;
    DiscardDownload();
    const QString problem = UpdatePackage::CheckDescription(m_module, QLatin1String(kModuleName));
    if (!problem.isEmpty()) {
        FailDownload(problem);
        return;
    }
    if (!MayInstall(m_module.version)) {
        FailDownload(tr("Version %1 is not newer than the installed version %2.").arg(m_module.version, GetAppVersion()));
        return;
    }
    // A folder only this user can enter (0700), never a fixed name in the shared temporary folder.
    m_downloadFolder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/panoptix-update-XXXXXX"));
    const QString path = m_downloadFolder->path() + QLatin1Char('/') + PackageFileName(m_module.fileName);
    m_downloadFile = std::make_unique<QSaveFile>(path);
    if (!m_downloadFolder->isValid() || !m_downloadFile->open(QIODevice::WriteOnly)) {
        FailDownload(tr("No private folder for the update can be made in %1.").arg(QDir::tempPath()));
        return;
    }
    m_downloading = m_module;
    m_downloadHash.reset();
    m_written = 0;
    m_received = 0;
    // No hourly check while an update is under way; one that fails or is cancelled gives them back.
    m_heldCheckTimer = m_checkTimer;
    m_checkTimer = nullptr;
    LogWindow::Log(QStringLiteral("Updater: Downloading New Update to: '%1'").arg(path), 0);
    LogWindow::Log(QStringLiteral("Updater: Starting Download of %1 to %2").arg(m_module.url, path), 3);

    QNetworkRequest request{QUrl(m_module.url)};
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    request.setSslConfiguration(tls);
    m_download = m_manager.get(request);
    connect(m_download, &QNetworkReply::readyRead, this, &KxUpdater::ReadDownload);
    connect(m_download, &QNetworkReply::downloadProgress, this, &KxUpdater::downloadProgress);
}

void KxUpdater::ReadDownload()
{
    if (!m_download || !m_downloadFile)
        return;
    const QByteArray bytes = m_download->readAll();
    if (m_written + bytes.size() > m_downloading.size) {
        // More than described: nothing of it is kept, and the window says how much came.
        const qint64 received = m_written + bytes.size();
        DiscardDownload();
        m_received = received;
        emit SignalProgress(received, m_downloading.size);
        emit SignalReadyToInstall();
        ResumeHourlyChecks();
        emit SignalDownloadComplete(false);
        return;
    }
    m_downloadHash.addData(bytes);
    if (m_downloadFile->write(bytes) != bytes.size()) {
        FailDownload(tr("The update could not be written to %1.").arg(m_downloadFile->fileName()));
        return;
    }
    m_written += bytes.size();
}

void KxUpdater::SlotFileDownloaded(QNetworkReply* reply)
{
    if (reply != m_download) {
        reply->deleteLater();
        return;
    }
    ReadDownload();
    if (!m_download)
        return; // refused while reading
    const QNetworkReply::NetworkError error = reply->error();
    const QString errorText = reply->errorString();
    m_download = nullptr;
    reply->deleteLater();

    if (error != QNetworkReply::NoError && m_written == m_downloading.size) {
        FailDownload(tr("The download failed: %1").arg(errorText));
        return;
    }
    if (m_written != m_downloading.size) {
        const qint64 written = m_written;
        LogWindow::Log(QStringLiteral("Updater: FAILED Downloaded only %1 of %2 bytes of '%3'")
                           .arg(written)
                           .arg(m_downloading.size)
                           .arg(m_downloading.fileName),
                       3);
        DiscardDownload();
        m_received = written;
        emit SignalProgress(written, m_downloading.size);
        emit SignalReadyToInstall(); // the window tells the user how much is missing
        ResumeHourlyChecks();
        emit SignalDownloadComplete(false);
        return;
    }
    if (QString::fromLatin1(m_downloadHash.result().toHex()) != m_downloading.sha256) {
        FailDownload(QStringLiteral("E3010709: ")
                     + tr("The downloaded update does not match the digest the service gave; it was deleted."));
        return;
    }
    const QString path = m_downloadFile->fileName();
    if (!commitSaveFile(*m_downloadFile)) {
        FailDownload(tr("The update could not be written to %1.").arg(path));
        return;
    }
    m_downloadFile.reset();
    m_packagePath = path;
    m_received = m_written;
    LogWindow::Log(QStringLiteral("Updater: Ready to Install Update"), 0);
    emit SignalProgress(m_written, m_downloading.size);
    emit SignalReadyToInstall();
    emit SignalDownloadComplete(true);
}

void KxUpdater::DiscardDownload()
{
    if (QNetworkReply* reply = m_download) {
        m_download = nullptr;
        disconnect(reply, nullptr, this, nullptr);
        reply->abort();
        reply->deleteLater();
    }
    m_downloadFile.reset(); // uncommitted: its temporary file goes with it
    m_downloadFolder.reset();
    m_packagePath.clear();
    m_written = 0;
}

void KxUpdater::FailDownload(const QString& text, bool notice)
{
    DiscardDownload();
    m_forced = false;
    LogWindow::Log(QStringLiteral("Updater: FAILED %1").arg(text), 0);
    ResumeHourlyChecks();
    emit SignalDownloadComplete(false);
    if (notice)
        emit SignalNotice(text);
    else
        emit SignalError(text);
}

void KxUpdater::SlotUpdateCancelled()
{
    m_cancelled = true;
    m_forced = false;
    // Nothing of a cancelled update stays behind, downloaded or not.
    DiscardDownload();
    ResumeHourlyChecks();
}

void KxUpdater::ResumeHourlyChecks()
{
    if (m_checkTimer || !m_heldCheckTimer)
        return;
    m_checkTimer = m_heldCheckTimer;
    m_heldCheckTimer = nullptr;
    restartCheckTimer();
}

void KxUpdater::SlotInstallStarted()
{
    LogWindow::Log(QStringLiteral("Updater: Starting install at %1 (file=%2)")
                       .arg(QFileInfo(m_packagePath).absolutePath(), QFileInfo(m_packagePath).fileName()),
                   0);
    QTimer::singleShot(kInstallDelayMs, this, &KxUpdater::SlotRunApplicationAsReplacement);
}

void KxUpdater::SlotRunApplicationAsReplacement()
{
    // The window asked "Disconnect from Call and Close Application?" before it started this.
    if (m_packagePath.isEmpty()) {
        emit SignalError(QStringLiteral("E3010710: ") + tr("No verified update is ready to install."));
        return;
    }
    const UpdateInstaller installer(m_programPath.isEmpty() ? QCoreApplication::applicationFilePath() : m_programPath);
    if (!installer.IsPerUserInstall()) {
        // Never root: the user installs the package the way the system's copy was installed.
        LogWindow::Log(QStringLiteral("Updater: installed for all users; the download page is shown instead"), 0);
        const QString version = m_downloading.version;
        DiscardDownload();
        QString base;
        if (Xps* xps = Xps::Instance())
            xps->GetWebServerBase(base);
        showInfoDialog(tr("Update"),
                       tr("This copy of the client was installed for all users of this computer and cannot update "
                          "itself. Version %1 can be installed from the download page, which opens now.")
                           .arg(version),
                       nullptr);
        if (!base.isEmpty())
            QDesktopServices::openUrl(QUrl(base + QStringLiteral("/download")));
        return;
    }
    QString program;
    QString error;
    const bool installed = installer.Install(m_packagePath, m_downloading.version, &program, &error);
    DiscardDownload();
    if (!installed) {
        emit SignalError(QStringLiteral("E3010710: ") + tr("The update could not be installed: %1").arg(error));
        return;
    }
    LogWindow::Log(QStringLiteral("Updater: version %1 installed; starting %2").arg(m_downloading.version, program), 0);
    if (!QProcess::startDetached(program, {QLatin1String(kRelaunchWord)}, QFileInfo(program).absolutePath())) {
        emit SignalError(QStringLiteral("E3010710: ") + tr("The new version could not be started: %1").arg(program));
        return;
    }
    DialogServices::quitApplication();
}
