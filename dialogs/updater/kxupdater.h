#pragma once

#include "core/result.h"
#include "core/services/iprogressupdate.h"
#include "net/cprogressinfo.h"
#include "server/cfileinfo.h"

#include <QCryptographicHash>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QNetworkReply;
class QSaveFile;
class QTemporaryDir;
class QTimer;
class updater;

// Keeps the client current: asks the service for the newest package of the user's edition, tells
// required from optional updates, downloads the package into a private folder, checks it against
// the release key and the digest the service gave, and installs it beside a per-user installation
// (UpdateInstaller). One per process, made by the main window; it owns its window.
class KxUpdater : public QObject, public IProgressUpdate
{
    Q_OBJECT

public:
    static constexpr const char* kModuleName = "pz5";
    static constexpr const char* kReleaseNotesFile = "px-whatsnew.txt";
    static constexpr int kCheckPeriodMs = 3600000;
    static constexpr int kInstallDelayMs = 100;
    static constexpr int kProductionLevel = 0;

    KxUpdater();
    ~KxUpdater() override;

    // The process's updater; null while there is none.
    static KxUpdater* Instance();

    // 1, 0 or -1 as `text` is newer than, as new as or older than `base`: numbers split at any
    // character that is not a digit, compared in order until one text runs out.
    static int compareVersions(const QString& text, const QString& base);
    // The same against the application version.
    int compareVersions(const QString& text) const { return compareVersions(text, m_applicationVersion); }
    bool isNewer(const QString& text) const { return compareVersions(text) == 1; }

    int checkForUpdate(bool prompt);
    bool mustUpdate();
    void setVersionLimits(const QString& minimum, const QString& recommended);
    void emitNewUpdate();
    void setUpdateAvailable();
    void showVersionDialog();
    int showWhatsNew();
    void createCheckTimer();
    KX::HRESULT restartCheckTimer();
    // The server's minimum version is newer, or the user forced an update that has not ended yet.
    bool isRequired() const { return m_required || m_forced; }
    bool isCancelled() const { return m_cancelled; }
    void noop() {}

    QString applicationVersion() const { return m_applicationVersion; }
    updater* window() const { return m_window.get(); }
    QTimer* checkTimer() const { return m_checkTimer; }
    // The program a per-user installation replaces; the running program by default.
    void setProgramPath(const QString& path) { m_programPath = path; }
    // The verified package waiting to be installed; empty while there is none.
    QString packagePath() const { return m_packagePath; }

    void ProgressStart(qint64, const QString&, const QString&) override {}
    void ProgressSize(qint64) override {}
    void ProgressFinished(int) override {}
    bool ProgressUpdate(qint64 received) override;
    void ProgressMessage(const QString&) override {}

signals:
    void SignalProgress(qint64 received, qint64 expected);
    void SignalError(const QString& text);
    // Nothing went wrong, there is just nothing to do: told as information.
    void SignalNotice(const QString& text);
    void SignalNewUpdate(bool autoStart);
    void SignalReadyToInstall();
    void SignalDownloadComplete(bool ok);

public slots:
    void SlotRunApplicationAsReplacement();
    KX::HRESULT CheckForUpdate();
    void SlotUpdateCancelled();
    void SlotUpdateStarted();
    void SlotInstallStarted();
    void SlotFileDownloaded(QNetworkReply* reply);
    void SlotXpsModuleInfo(bool ok, const CFileInfo& info);
    void SlotXpsDownloadFile(bool ok, const CProgressInfo& info);
    void downloadProgress(qint64 received, qint64 total);

private:
    void RequestModule(const QString& version);
    void KeepDescription(const CFileInfo& info);
    void StartDownload();
    void ReadDownload();
    void FinishDownload(QNetworkReply* reply);
    // Forgets the download and every byte of it.
    void DiscardDownload();
    void FailDownload(const QString& text, bool notice = false);
    void ResumeHourlyChecks();
    // The package's version is newer than the one installed, or downgrades are allowed ("custom_debug").
    static bool MayInstall(const QString& version);

    QNetworkAccessManager m_manager;
    QPointer<QNetworkReply> m_download;
    bool m_logCheckOnce = true;
    bool m_logLatestOnce = true;
    bool m_prompt = false;
    bool m_cancelled = false;
    QTimer* m_checkTimer = nullptr;
    // The check timer while a download runs.
    QTimer* m_heldCheckTimer = nullptr;
    CFileInfo m_module; // the description kept last
    qint64 m_received = 0;
    std::unique_ptr<updater> m_window;
    QString m_minimumVersion;
    QString m_recommendedVersion;
    bool m_required = false;
    bool m_requiredRechecked = false;
    // A forced update (Shift with the check action) holds joins only while it runs: refused,
    // failed or cancelled, the server's minimum decides again.
    bool m_forced = false;
    QString m_applicationVersion;

    // The download: a folder only this user can enter, the file written as it arrives, its digest.
    std::unique_ptr<QTemporaryDir> m_downloadFolder;
    std::unique_ptr<QSaveFile> m_downloadFile;
    QCryptographicHash m_downloadHash{QCryptographicHash::Sha256};
    CFileInfo m_downloading;
    qint64 m_written = 0;
    QString m_packagePath;
    QString m_programPath;
};
