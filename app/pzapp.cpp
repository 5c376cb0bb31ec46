#include "app/pzapp.h"

#include "app/launchname.h"

#include "platform/audiodevicewatch.h"

#include "core/desktop/hotkeymgr.h"
#include "core/services/dialoghelpers.h"
#include "core/services/logwindow.h"
#include "core/services/settingsstore.h"

#include <QCloseEvent>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>

namespace {

QString g_language = QStringLiteral("en");
const QString kPlaceholder = QStringLiteral("kluv");
// A hand-over may carry up to 64 KiB; the log keeps what identifies it.
constexpr int kLoggedMessageChars = 200;

// The catalogue a language loads first: built into the program, or for "new" the user's own file
// in the translations folder; then its name for the translator's search in that folder.
QString catalogueFile(const QString& language, const QString& folder)
{
    return language == QLatin1String("new") ? folder + QStringLiteral("lang_new.qm")
                                            : QStringLiteral(":/lang_%1.qm").arg(language);
}

QString catalogueName(const QString& language)
{
    return QStringLiteral("lang_%1").arg(language);
}

} // namespace

pzApp::pzApp(int& argc, char** argv, std::unique_ptr<Platform::AudioDeviceWatch> devices)
    : QApplication(argc, argv), m_instance(QStringLiteral("Panoptix Client")), m_devices(std::move(devices))
{
    m_deviceTimer.setSingleShot(true);
    m_deviceTimer.setInterval(kDeviceSettleMs);
    connect(&m_deviceTimer, &QTimer::timeout, this, &pzApp::MediaDeviceChangedFire);
    connect(&m_instance, &SingleInstance::messageReceived, this, &pzApp::OnInstanceMessage);
    // The catalogues are resources of a library that may be linked statically.
    Q_INIT_RESOURCE(translations);
    LoadTranslation(QString());
    installEventFilter(this);
    if (!m_devices)
        m_devices = Platform::AudioDeviceWatch::create();
    // The watcher calls from its own thread: only a queued call crosses over.
    m_devices->Start([this] { QMetaObject::invokeMethod(this, &pzApp::MediaDeviceChanged, Qt::QueuedConnection); });
}

pzApp::~pzApp()
{
    m_hotKeys.reset();
    m_devices.reset();
}

SingleInstance::Send pzApp::sendMessage(const QString& message, int timeoutMs)
{
    return m_instance.SendMessage(message, timeoutMs);
}

bool pzApp::isRunning()
{
    return m_instance.IsRunning();
}

void pzApp::OnInstanceMessage(const QString& message)
{
    LogWindow::Log(QStringLiteral("Single instance: received '%1'").arg(message.left(kLoggedMessageChars)), 3);
    // Another process's text is no more trusted than a link.
    if (message == kPlaceholder || IsWhiteboardDocument(message)) {
        emit messageReceived(message);
        return;
    }
    const QString code = ParseLaunchName(message, true, LaunchSource::Outside);
    if (!code.isEmpty())
        emit messageReceived(code);
}

KX::HRESULT pzApp::SetMainWindow(QWidget* window)
{
    KX::HRESULT result = KX::E_FAIL;
    if (window) {
        m_mainWindow = window;
        if (IsPrimaryInstance() && !m_hotKeys) {
            m_hotKeys = std::make_unique<HotKeyMgr>();
            connect(m_hotKeys.get(), &HotKeyMgr::SignalHotKey, this, &pzApp::SlotHotKey, Qt::QueuedConnection);
        }
        result = KX::S_OK;
    }
    // Setting the sheet polishes every widget again, even when it is the same.
    const QString sheet = QStringLiteral("QLineEdit:disabled { background: lightgray; }");
    if (styleSheet() != sheet)
        setStyleSheet(sheet);
    emit SignalPz4Initialized();
    return result;
}

KX::HRESULT pzApp::ClearMainWindow()
{
    if (!m_mainWindow)
        return KX::S_FALSE;
    m_mainWindow = nullptr;
    return KX::S_OK;
}

KX::HRESULT pzApp::DockAppBar(QWidget* window, int edge, QRect rect)
{
    const KX::HRESULT hr = SetWindow(window);
    if (KX::Failed(hr))
        return hr;
    return Dock(edge, &rect);
}

KX::HRESULT pzApp::UndockAppBar()
{
    return Undock();
}

KX::HRESULT pzApp::OnDockPosition(const QRect& rect)
{
    emit SignalDockPosition(rect);
    return KX::S_OK;
}

void pzApp::SlotHotKey(int id)
{
    emit SignalHotKey(id);
}

void pzApp::MediaDeviceChanged()
{
    m_deviceTimer.start();
}

void pzApp::MediaDeviceChangedFire()
{
    emit SignalMediaDeviceChanged();
}

bool pzApp::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != this)
        return QApplication::eventFilter(watched, event);
    if (event->type() == QEvent::Close) {
        // Quitting is the main window's decision.
        event->ignore();
        emit SignalPz4Exit();
        return true;
    }
    return false;
}

QString pzApp::GetLanguage()
{
    return g_language;
}

QString pzApp::TranslationsFolder()
{
    QString appDirectory = GetAppDirectory(true);
    if (appDirectory.isEmpty())
        appDirectory = applicationDirPath() + QLatin1Char('/');
    // The install's share folder beside the program's: ".../bin/" gives ".../share/panoptix/translations/".
    return QDir::cleanPath(appDirectory + QStringLiteral("../share/panoptix/translations")) + QLatin1Char('/');
}

bool pzApp::HasTranslation(const QString& language)
{
    if (language == QLatin1String("en"))
        return true;
    // The same two loads as the switch makes, into a translator of its own.
    const QString folder = TranslationsFolder();
    QTranslator probe;
    return probe.load(catalogueFile(language, folder)) || probe.load(catalogueName(language), folder);
}

bool pzApp::LoadTranslation(QString language)
{
    if (!language.isEmpty())
        settingsSetValue(QStringLiteral("pref_translation"), language);
    else
        language = settingsGetString(QStringLiteral("pref_translation"), QLocale::system().name(), false);
    if (language == g_language)
        return true;
    removeTranslator(&m_translator);
    g_language = language;
    const QString folder = TranslationsFolder();
    bool loaded = m_translator.load(catalogueFile(language, folder));
    if (!loaded) {
        loaded = m_translator.load(catalogueName(language), folder);
        QDir dir(folder);
        if (dir.exists()) {
            // English is the program's own text and needs no file: going back to it is no error.
            if (!loaded && language != QLatin1String("en")
                && !dir.entryList({QStringLiteral("*.qm")}, QDir::Files).isEmpty()) {
                const QString title = QStringLiteral("E1010003: ")
                                      + QCoreApplication::translate("pz4", "Error Loading Locale") + QLatin1Char(' ')
                                      + language;
                QMessageBox* box = showMessageBoxWithLogo(
                    title,
                    QCoreApplication::translate(
                        "pz4", "Could not load the language file.\nPlease make sure the lang_*.qm is in the correct folder."),
                    m_mainWindow, true, QMessageBox::Warning, QMessageBox::Ok, true);
                box->exec();
                dialogParentRemove(box);
            }
        }
    }
    LoadQtTranslation(language);
    installTranslator(&m_translator);
    return loaded;
}

// Qt's own texts (the boxes' standard buttons, the file and colour dialogs, an edit field's menu)
// come from the catalogues Qt installs, where the system has them; ours are searched first.
void pzApp::LoadQtTranslation(const QString& language)
{
    removeTranslator(&m_qtTranslator);
    // The menu's code of Chinese is not a language code.
    const QLocale locale(language == QLatin1String("cn") ? QStringLiteral("zh_CN") : language);
    if (language == QLatin1String("en") || locale.language() == QLocale::C)
        return;
    if (m_qtTranslator.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                            QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        installTranslator(&m_qtTranslator);
}
