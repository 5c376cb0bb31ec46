// Loads the voice module (and with it the voice library and the many libraries it needs) when the
// first stack or STUN probe is made, or before on a thread of its own, so that the client's start
// does not wait while the loader binds them all.
#include "voip/sipengine.h"

#include "voip/sipvoicelog.h"
#include "voip/sipxrules.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QStringList>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <dlfcn.h>

namespace {

std::atomic<const SipEngineApi*> g_loadedEngine{nullptr};
// Written once, before g_loadedEngine's first store; read after it.
QString g_loadError;
std::atomic<bool> g_loadTried{false};
// The background load's thread while it runs (GUI thread only).
QPointer<QThread> g_backgroundLoad;

void engineHostWrite(int level, const QString& text)
{
    SipVoiceLog::Write(level, text);
}

const SipEngineHost kEngineHost{&engineHostWrite, &SipVoiceLog::WriteLibraryLine, &SipxRules::FromAllowedPeer};

// Whether the running program lies in the build tree the module was built in.
bool runFromBuildTree()
{
    const QString build = QFileInfo(QStringLiteral(KX_SIP_ENGINE_BUILD_ROOT)).canonicalFilePath();
    const QString program = QFileInfo(QCoreApplication::applicationDirPath()).canonicalFilePath();
    return !build.isEmpty() && (program == build || program.startsWith(build + QLatin1Char('/')));
}

// Where the build put the module (for a program of that build only: an installed client never
// loads code from the folder it was once built in, which anybody may own by now), where
// installing puts it, then beside the program.
QStringList moduleCandidates()
{
    if (!QCoreApplication::instance())
        return {QStringLiteral(KX_SIP_ENGINE_INSTALLED)};
    QStringList paths;
    if (runFromBuildTree())
        paths << QStringLiteral(KX_SIP_ENGINE_MODULE);
    paths << QStringLiteral(KX_SIP_ENGINE_INSTALLED)
          << QCoreApplication::applicationDirPath() + QLatin1Char('/')
                 + QFileInfo(QStringLiteral(KX_SIP_ENGINE_MODULE)).fileName();
    return paths;
}

const SipEngineApi* loadModule()
{
    QString why;
    const SipEngineApi* api = SipEngineLoadFrom(moduleCandidates(), &why);
    if (!api) {
        g_loadError = why;
        SipVoiceLog::Write(1, QStringLiteral("sipx: the voice module did not load: %1").arg(why));
    }
    return api;
}

} // namespace

const SipEngineApi* SipEngineLoadFrom(const QStringList& paths, QString* why)
{
    QStringList missing;
    QStringList failed;
    for (const QString& path : paths) {
        if (!QFileInfo::exists(path)) {
            missing << path;
            continue;
        }
        // Never unloaded: the library keeps threads and handlers of its own.
        void* module = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            // The loader's text names the file (or the library it needs) and what is wrong.
            failed << QString::fromLocal8Bit(dlerror());
            continue;
        }
        auto entry = reinterpret_cast<SipEngineEntry>(dlsym(module, "kx_sip_engine_api"));
        if (const SipEngineApi* api = entry ? entry(&kEngineHost) : nullptr) {
            api->setLibraryLog(SipVoiceLog::IsOn());
            return api;
        }
        failed << QStringLiteral("%1: not a voice module of this client").arg(path);
        dlclose(module);
    }
    if (failed.isEmpty())
        failed << QStringLiteral("no voice module at %1").arg(missing.join(QStringLiteral(", ")));
    if (why)
        *why = failed.join(QStringLiteral("; "));
    return nullptr;
}

const SipEngineApi* SipEngineLibrary()
{
    static const SipEngineApi* const api = [] {
        const SipEngineApi* loaded = loadModule();
        g_loadedEngine.store(loaded);
        g_loadTried.store(true);
        return loaded;
    }();
    return api;
}

void SipEngineLoadInBackground(QObject* context, std::function<void()> done)
{
    if (g_loadTried.load() || g_backgroundLoad) {
        QTimer::singleShot(0, context, std::move(done));
        return;
    }
    QThread* thread = QThread::create([] { SipEngineLibrary(); });
    thread->setObjectName(QStringLiteral("voice module"));
    g_backgroundLoad = thread;
    QObject::connect(thread, &QThread::finished, context, std::move(done));
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

void SipEngineWaitForBackgroundLoad()
{
    if (QThread* thread = g_backgroundLoad.data()) {
        thread->wait();
        delete thread;
    }
}

const SipEngineApi* LoadedSipEngine()
{
    return g_loadedEngine.load();
}

QString SipEngineLoadError()
{
    // The first load has finished (and written the text) once this returns.
    SipEngineLibrary();
    return g_loadError;
}
