#include "dialogs/updater/kxupdater.h"

#include "dialogs/dialoglinks.h"
#include "dialogs/updater/updater.h"

#include "app/launchname.h"
#include "core/services/appversion.h"
#include "core/services/dialoghelpers.h"
#include "core/services/logwindow.h"
#include "core/services/settingsstore.h"
#include "prefs/skin.h"
#include "server/xps.h"
#include "server/xpslinks.h"
#include "session/sessionlinks.h"

#include <QDir>
#include <QFile>
#include <QNetworkReply>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QInputDialog>
#include <QRegularExpression>
#include <QTimer>

using namespace KX;

namespace {

KxUpdater* g_instance = nullptr;

constexpr const char* kProduct = "PZ5";
constexpr qint64 kMaxReleaseNotesBytes = 256 * 1024;

// The part of `text` before its first character that is not an ASCII digit, as a number (0 when
// empty); `text` loses that part and the character.
qint64 TakeNumber(QString& text)
{
    static const QRegularExpression split(QStringLiteral("[^0-9]"));
    const int at = text.indexOf(split);
    const QString part = at < 0 ? text : text.left(at);
    text = at < 0 ? QString() : text.mid(at + 1);
    bool ok = false;
    const qint64 number = part.toLongLong(&ok, 10);
    return ok ? number : 0;
}

} // namespace

KxUpdater::KxUpdater()
    : m_window(std::make_unique<updater>())
{
    g_instance = this;
    connect(this, &KxUpdater::SignalReadyToInstall, m_window.get(), &updater::SlotReadyToInstall);
    connect(this, &KxUpdater::SignalNewUpdate, m_window.get(), &updater::SlotNewUpdate);
    connect(this, &KxUpdater::SignalProgress, m_window.get(), &updater::SlotProgress);
    connect(this, &KxUpdater::SignalError, m_window.get(), &updater::SlotError);
    connect(this, &KxUpdater::SignalNotice, m_window.get(), &updater::SlotNotice);
    connect(m_window.get(), &updater::SignalUpdateCancelled, this, &KxUpdater::SlotUpdateCancelled);
    connect(m_window.get(), &updater::SignalUpdateStarted, this, &KxUpdater::SlotUpdateStarted, Qt::QueuedConnection);
    connect(m_window.get(), &updater::SignalInstallStarted, this, &KxUpdater::SlotInstallStarted);
    connect(&m_manager, &QNetworkAccessManager::finished, this, &KxUpdater::SlotFileDownloaded);
    m_applicationVersion = GetAppVersion();

    updateXpsLinks([this](XpsLinks& links) {
        links.setVersionLimits = [this](const QString& minimum, const QString& recommended) {
            setVersionLimits(minimum, recommended);
        };
    });
    updateSessionLinks([this](SessionLinks& links) { links.mustUpdate = [this] { return mustUpdate(); }; });
}

KxUpdater::~KxUpdater()
{
    updateXpsLinks([](XpsLinks& links) { links.setVersionLimits = nullptr; });
    updateSessionLinks([](SessionLinks& links) { links.mustUpdate = nullptr; });
    DiscardDownload();
    if (g_instance == this)
        g_instance = nullptr;
}

KxUpdater* KxUpdater::Instance()
{
    return g_instance;
}

int KxUpdater::compareVersions(const QString& text, const QString& base)
{
    if (text.isEmpty())
        return 0;
    QString theirs = text + QLatin1Char('.');
    QString ours = base + QLatin1Char('.');
    while (!theirs.isEmpty() && !ours.isEmpty()) {
        const qint64 a = TakeNumber(theirs);
        const qint64 b = TakeNumber(ours);
        if (a != b)
            return a > b ? 1 : -1;
    }
    return 0;
}

void KxUpdater::RequestModule(const QString& version)
{
    Xps* xps = Xps::Instance();
    // Without a request out no reply restarts the timer: keep the hourly checks going.
    if (!xps || Failed(xps->GetModuleDetails(QLatin1String(kModuleName), Skin::CurrentSkinKey(), this, version)))
        restartCheckTimer();
}

int KxUpdater::checkForUpdate(bool prompt)
{
    m_applicationVersion = GetAppVersion();
    const int level = settingsGetInt(QStringLiteral("pref_miscUpdateLevel2"), 1, false);
    if (startupFlags().upgrade || isRequired() || level != kProductionLevel || prompt) {
        if (m_logCheckOnce) {
            m_logCheckOnce = false;
            LogWindow::Log(QStringLiteral("Updater: Checking for New Update"), 0);
        }
        m_prompt = prompt;
        RequestModule(QString());
        return 0;
    }
    if (m_logCheckOnce) {
        m_logCheckOnce = false;
        LogWindow::Log(QStringLiteral("Updater: Ignoring Check for New Update"), 2);
    }
    return 1;
}

HRESULT KxUpdater::CheckForUpdate()
{
    if (DialogServices::inSession()) {
        // Try again in an hour rather than never again in this run.
        restartCheckTimer();
        return E_FAIL;
    }
    m_cancelled = false;
    return checkForUpdate(false) == 0 ? S_OK : S_FALSE;
}

bool KxUpdater::mustUpdate()
{
    if (m_required && !m_requiredRechecked) {
        m_requiredRechecked = true;
        checkForUpdate(false);
    }
    return isRequired();
}

void KxUpdater::setVersionLimits(const QString& minimum, const QString& recommended)
{
    m_minimumVersion = minimum;
    m_recommendedVersion = recommended;
    m_required = isNewer(minimum);
}

void KxUpdater::KeepDescription(const CFileInfo& info)
{
    m_module = info;
    m_received = 0;
    m_cancelled = false;
}

void KxUpdater::SlotXpsModuleInfo(bool ok, const CFileInfo& info)
{
    if (!ok) {
        restartCheckTimer();
        return;
    }
    if (isRequired() || isNewer(info.version)) {
        KeepDescription(info);
        LogWindow::Log(QStringLiteral("Updater: New PZ5 Update Available: %1 '%2' at %3 %4 bytes")
                           .arg(info.version, info.fileName, info.url)
                           .arg(info.size),
                       0);
        if (m_prompt || isRequired()) {
            emit SignalNewUpdate(false);
        } else {
            DialogServices::showUpdateMessage(tr("New Update Available"),
                                              tr("Downloading %1 version %2").arg(QLatin1String(kProduct), info.version));
        }
    } else {
        if (m_logLatestOnce) {
            m_logLatestOnce = false;
            LogWindow::Log(QStringLiteral("Updater: You have the latest %1 version: %2.  Your Version: %3")
                               .arg(QLatin1String(kProduct), info.version, m_applicationVersion),
                           0);
            KeepDescription(info);
        }
        if (m_prompt) {
            // Shown, not waited for: the service's next answer is not handled inside this one.
            openInfoDialogDefaultTitle(QStringLiteral("%1 %2.\n\n%3:\t%4\n%5:\t%6")
                                           .arg(tr("You have the latest version of"), QLatin1String(kProduct),
                                                tr("Latest version"), info.version, tr("Your version"),
                                                m_applicationVersion),
                                       nullptr);
        }
    }
    restartCheckTimer();
}

void KxUpdater::emitNewUpdate()
{
    m_cancelled = false;
    emit SignalNewUpdate(true);
}

void KxUpdater::setUpdateAvailable()
{
    m_forced = true;
    m_cancelled = false;
    m_window->SlotNewUpdate(true);
    DialogServices::clearShiftFlag();
}

void KxUpdater::showVersionDialog()
{
    m_cancelled = false;
    bool accepted = false;
    const QString version = QInputDialog::getText(m_window.get(), tr("Version Number"), tr("Version To Appear As:"),
                                                  QLineEdit::Normal, m_applicationVersion, &accepted);
    if (accepted && !version.isEmpty() && !DialogServices::inSession()) {
        m_applicationVersion = version;
        m_prompt = true;
        RequestModule(version);
    }
    DialogServices::clearCommandFlag();
}

int KxUpdater::showWhatsNew()
{
    LogWindow::Log(QStringLiteral("Updater: PZ5 version %1%2")
                       .arg(m_applicationVersion, Skin::IsHost() ? QString() : QStringLiteral(" (guest)")),
                   0);
    m_prompt = false;
    // The installation is read-only: which version's notes were shown is remembered instead.
    const QString shownFor = settingsGetString(QStringLiteral("mem_whatsNewShown"), QString(), false);
    if (settingsGetBool(QStringLiteral("mem_wasRunBefore"), false, false) && shownFor != m_applicationVersion) {
        QFile notes(QDir(GetAppDirectory(true)).filePath(QLatin1String(kReleaseNotesFile)));
        if (notes.open(QIODevice::ReadOnly | QIODevice::Text)) {
            QByteArray text = notes.read(kMaxReleaseNotesBytes);
            const int zero = text.indexOf('\0');
            if (zero >= 0)
                text.truncate(zero);
            openInfoDialog(QStringLiteral("PZ5 ") + m_applicationVersion, QString::fromLatin1(text), nullptr);
        }
    }
    settingsSetValue(QStringLiteral("mem_whatsNewShown"), m_applicationVersion);
    settingsSetValue(QStringLiteral("mem_wasRunBefore"), true);
    return 1;
}

void KxUpdater::createCheckTimer()
{
    if (m_checkTimer)
        return;
    m_checkTimer = new QTimer(this);
    m_checkTimer->setSingleShot(true);
    connect(m_checkTimer, &QTimer::timeout, this, &KxUpdater::CheckForUpdate);
}

HRESULT KxUpdater::restartCheckTimer()
{
    if (!m_checkTimer)
        return E_FAIL;
    m_checkTimer->start(kCheckPeriodMs);
    return S_OK;
}
