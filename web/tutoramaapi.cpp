#include "web/tutoramaapi.h"

#include "core/services/dialoghelpers.h"
#include "core/services/logwindow.h"
#include "core/services/settingsstore.h"
#include "platform/filemanager.h"
#include "qml/kxqmlhost.h"
#include "web/kxwebhost.h"

#include <QAuthenticator>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QStandardPaths>

namespace KX {

namespace {

const QString kDefaultUser = QStringLiteral("defaultUser");
const QString kDefaultAccount = QStringLiteral("default");
const QString kDefaultBase = QStringLiteral("default");
constexpr int kMinBaseLength = 2;

QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}


} // namespace

void TutoramaApi::log(const QString& text)
{
    LogWindow::Log(text, kLogLevel);
}

TutoramaApi::TutoramaApi(QObject* parent)
    : KxPortalFileApi(parent)
{
    for (auto signal : {&TutoramaApi::SignalMethodResult, &TutoramaApi::SignalOnlineMode,
                        &TutoramaApi::SignalOfflineMode, &TutoramaApi::SignalUploadFinished,
                        &TutoramaApi::SignalDownloadFinished})
        connect(this, signal, this, &KxPortalFileApi::SignalResult);
    connect(&m_downloadManager, &QNetworkAccessManager::finished, this, &TutoramaApi::SlotNAMFinished);
    connect(&m_uploadManager, &QNetworkAccessManager::finished, this, &TutoramaApi::SlotNAMUploadFinished);
    for (QNetworkAccessManager* manager : {&m_downloadManager, &m_uploadManager}) {
        connect(manager, &QNetworkAccessManager::sslErrors, this, &TutoramaApi::handleSslErrors);
        connect(manager, &QNetworkAccessManager::authenticationRequired, this, &TutoramaApi::authenticationRequired);
    }
    gradingFolder(kDefaultUser, QString(), QString(), kDefaultAccount);
}

TutoramaApi::~TutoramaApi()
{
    // Transfers in progress end with their managers, which must not report back into a half-gone
    // object.
    m_downloadManager.disconnect(this);
    m_uploadManager.disconnect(this);
}

void TutoramaApi::setAccount(const QString& userName, const QString& password, const QString& userAgent,
                             const QString& accountId)
{
    gradingFolder(userName, password, userAgent, accountId);
}

void TutoramaApi::gradingFolder(const QString& user, const QString& password, const QString& userAgent,
                                const QString& accountId)
{
    m_user = user;
    m_password = password;
    m_userAgent = userAgent;
    m_accountId = accountId;

    QString base = settingsGetString(QLatin1String(kGradingFolderKey), kDefaultBase, false);
    bool mayCreate = true;
    if (base == kDefaultBase || user == kDefaultUser || base.size() < kMinBaseLength) {
        base = documentsFolder();
    } else if (!QFileInfo(base).isDir()) {
        mayCreate = false;
        // Shown, not waited for: the page's call returns, and the page goes on.
        auto* box = new QMessageBox(QMessageBox::Warning, tr("Cannot Access Folder"),
                                    tr("Cannot access the Grading Folder : %1").arg(base), QMessageBox::Ok);
        openRegistered(box, box->text(), nullptr);
    }
    // The account and user segments come from the server and the login box: each is reduced to
    // a plain name, so neither can climb out of the grading tree.
    const QString folder = QDir::cleanPath(base + QStringLiteral("/pz5/tutorama/%1/%2")
                                                      .arg(pageFileName(accountId), pageFileName(user)));
    if (mayCreate && user != kDefaultUser)
        createFolder(folder);
    m_folder = folder;
}

void TutoramaApi::createFolder(const QString& path) const
{
    if (!QFileInfo(path).isDir() && !QDir().mkpath(path))
        log(QStringLiteral("Tutorama: could not create: ") + path);
}

void TutoramaApi::changeDirectory()
{
    QString start = settingsGetString(QLatin1String(kGradingFolderKey), kDefaultBase, false);
    if (start == kDefaultBase || start.size() < kMinBaseLength)
        start = documentsFolder();
    const QString chosen = QFileDialog::getExistingDirectory(nullptr, tr("Select Grading Base Folder"), start,
                                                             QFileDialog::ShowDirsOnly);
    if (chosen.isEmpty())
        return;
    settingsSetValue(QLatin1String(kGradingFolderKey), chosen);
    const QString folder = QDir::cleanPath(chosen + QStringLiteral("/pz5/tutorama/%1/%2")
                                                        .arg(pageFileName(m_accountId), pageFileName(m_user)));
    createFolder(folder);
    m_folder = folder;
}

QString TutoramaApi::pageFileName(const QString& name)
{
    const QString last = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    if (last == QLatin1String(".") || last == QLatin1String(".."))
        return QString();
    return last;
}

QString TutoramaApi::resolve(const QString& name) const
{
    const QString file = pageFileName(name);
    if (file.isEmpty() || file.contains(QChar(0)))
        return QString();
    const QString path = QDir(m_folder).absoluteFilePath(file);
    // A link in the folder may point anywhere, a dangling one too (writing would create its
    // target): only links that end inside the folder are followed.
    const QFileInfo info(path);
    if (info.isSymLink()) {
        const QString target = info.canonicalFilePath();
        const QString inside = QFileInfo(m_folder).canonicalFilePath();
        if (target.isEmpty() || inside.isEmpty() || !target.startsWith(inside + QLatin1Char('/')))
            return QString();
    }
    return path;
}

QString TutoramaApi::answer(QJsonObject object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

void TutoramaApi::openFile(const QString& fileName)
{
    const QString path = resolve(fileName);
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        log(QStringLiteral("Tutorama: Failed to open file, does not exist: %1").arg(path.isEmpty() ? fileName : path));
        return;
    }
    // A page's file may have come from anywhere: the desktop runs what it opens, so the user decides.
    // Asked, not waited for: the page's call returns, and the answer opens the file later.
    KxQmlHost* host = KxQmlHost::Instance();
    QPointer<TutoramaApi> self(this);
    askYesNoThen(tr("The portal page asks to open \"%1\" from your grading folder. Open it?")
                     .arg(QFileInfo(path).fileName()),
                 host ? host->ActiveWindow() : nullptr, true, [self, path](bool yes) {
                     if (!self)
                         return;
                     if (!yes)
                         self->log(QStringLiteral("Tutorama: Opening declined by the user: %1").arg(path));
                     else if (QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
                         self->log(QStringLiteral("Tutorama: Opened file: %1").arg(path));
                     else
                         self->log(QStringLiteral("Tutorama: Failed to opened file: %1").arg(path));
                 });
}

void TutoramaApi::openFileDialog(const QString& fileName)
{
    const QString path = resolve(fileName);
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        log(QStringLiteral("Tutorama: Failed to open file, does not exist: %1").arg(path.isEmpty() ? fileName : path));
        return;
    }
    log(QStringLiteral("Tutorama: Opening directory for file: %1").arg(pageFileName(fileName)));
    Platform::revealInFileManager(path);
}

void TutoramaApi::checkIfOnline(const QString& promiseId)
{
    QJsonObject object{{QStringLiteral("action"), QStringLiteral("onGbOnlineStatus")}};
    if (promiseId != KxWebHost::ModeCheckId())
        object.insert(QStringLiteral("id"), promiseId);
    KxQmlHost* host = KxQmlHost::Instance();
    const bool offline = host && host->IsWebViewOffline();
    object.insert(QStringLiteral("isOnline"), !offline);
    if (offline)
        emit SignalOfflineMode(answer(object));
    else
        emit SignalOnlineMode(answer(object));
}

void TutoramaApi::tryGoOnline()
{
    if (KxWebHost* host = KxWebHost::Instance())
        host->OpenInOnlineMode();
}

QString TutoramaApi::getAvailableDiskSpace()
{
    return QString();
}

} // namespace KX
