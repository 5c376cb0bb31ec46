// Loads the voice module (and with it the voice library and the many libraries it needs) when the
// first stack or STUN probe is made, or before on a thread of its own, so that the client's start
// does not wait while the loader binds them all.
#include "voip/sipengine.h"

#include "core/services/moduleloader.h"
#include "voip/sipvoicelog.h"
#include "voip/sipxrules.h"

#include <QCoreApplication>
#include <QPointer>
#include <QStringList>
#include <QThread>
#include <QTimer>

#include <atomic>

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

QStringList moduleCandidates()
{
    return ModuleCandidates(QStringLiteral(KX_SIP_ENGINE_MODULE), QStringLiteral(KX_SIP_ENGINE_BUILD_ROOT),
                            QStringLiteral(KX_SIP_ENGINE_RELATIVE), QStringLiteral(KX_SIP_ENGINE_INSTALLED));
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
    const SipEngineApi* api = nullptr;
    OpenModule(paths, "kx_sip_engine_api", QStringLiteral("voice module"), [&api](void* entry) {
        api = reinterpret_cast<SipEngineEntry>(entry)(&kEngineHost);
        return api != nullptr;
    }, why);
    if (api)
        api->setLibraryLog(SipVoiceLog::IsOn());
    return api;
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
