// Loads the voice module (and with it the voice library and the many libraries it needs) when the
// first stack or STUN probe is made, so that starting the client does not bind them all.
#include "voip/sipengine.h"

#include "voip/sipvoicelog.h"
#include "voip/sipxrules.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include <atomic>
#include <dlfcn.h>

namespace {

std::atomic<const SipEngineApi*> g_loadedEngine{nullptr};

void engineHostWrite(int level, const QString& text)
{
    SipVoiceLog::Write(level, text);
}

const SipEngineHost kEngineHost{&engineHostWrite, &SipVoiceLog::WriteLibraryLine, &SipxRules::FromAllowedPeer};

// Where the build put the module, where installing puts it, then beside the program.
QStringList moduleCandidates()
{
    QStringList paths{QStringLiteral(KX_SIP_ENGINE_MODULE), QStringLiteral(KX_SIP_ENGINE_INSTALLED)};
    if (QCoreApplication::instance())
        paths << QCoreApplication::applicationDirPath() + QLatin1Char('/')
                     + QFileInfo(QStringLiteral(KX_SIP_ENGINE_MODULE)).fileName();
    return paths;
}

const SipEngineApi* loadModule()
{
    for (const QString& path : moduleCandidates()) {
        // Never unloaded: the library keeps threads and handlers of its own.
        void* module = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!module)
            continue;
        auto entry = reinterpret_cast<SipEngineEntry>(dlsym(module, "kx_sip_engine_api"));
        if (const SipEngineApi* api = entry ? entry(&kEngineHost) : nullptr) {
            api->setLibraryLog(SipVoiceLog::IsOn());
            return api;
        }
        dlclose(module);
    }
    SipVoiceLog::Write(1, QStringLiteral("sipx: the voice module did not load: %1").arg(QString::fromLocal8Bit(dlerror())));
    return nullptr;
}

} // namespace

const SipEngineApi* SipEngineLibrary()
{
    static const SipEngineApi* const api = [] {
        const SipEngineApi* loaded = loadModule();
        g_loadedEngine.store(loaded);
        return loaded;
    }();
    return api;
}

const SipEngineApi* LoadedSipEngine()
{
    return g_loadedEngine.load();
}
