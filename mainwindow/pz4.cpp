// Construction and teardown of the main window.
#include "mainwindow/pz4.h"

#include "mainwindow/kxsystemtray.h"

#include "mainwindow/pz4phonehost.h"
#include "mainwindow/pz4qmlhost.h"
#include "mainwindow/pz4webhost.h"

#include "app/pzapp.h"
#include "dialogs/support/dialogabout.h"
#include "dialogs/support/dialogsupport.h"
#include "dialogs/updater/kxupdater.h"
#include "net/netmonitor.h"
#include "net/presence.h"
#include "prefs/setup.h"
#include "qml/kxdeclarativeview.h"
#include "qml/kxhandraiselist.h"
#include "qml/kxmoderatorlist.h"
#include "qml/kxparticipantlist.h"
#include "qml/kxrecordedvideolist.h"
#include "qml/kxsessionlist.h"
#include "qml/kxvipparticipantlist.h"
#include "sessions/dialogrecord.h"
#include "voip/ui/dialogvoiptuner.h"
#include "prefs/pref.h"
#include "prefs/skin.h"
#include "server/xps.h"
#include "session/kxstateengine.h"
#include "session/panoptixclient.h"
#include "session/pantrapresenter.h"
#include "voip/pzphone.h"
#include "whiteboard/items/linkpolicy.h"

#include "core/services/logwindow.h"
#include "core/services/settingsstore.h"

#include <QMessageBox>

namespace {

pz4* g_window = nullptr;

// Title bar, system menu and minimise button; the initialisation sets the window's final flags.
constexpr Qt::WindowFlags kConstructionFlags(Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                             | Qt::WindowMinimizeButtonHint);

template<typename T, typename Make>
T* takeOrCreate(T* existing, const char* name, Make make)
{
    T* object = existing ? existing : make();
    pz4::TraceDetail(QLatin1String(name) + (existing ? QLatin1String(" taken") : QLatin1String(" created")));
    return object;
}

// Deletes the object a process-wide pointer names; its destructor clears the pointer.
template<typename T>
void deleteShared(T* object, const char* name)
{
    if (!object)
        return;
    delete object;
    pz4::TraceDetail(QLatin1String(name) + QLatin1String(" deleted"));
}

} // namespace

pz4::pz4(pzApp* app)
    : QMainWindow(nullptr, kConstructionFlags)
    , imageUploadProgress(this)
{
    if (!g_window)
        g_window = this;
    application = app;
    skin = Skin::Instance();
    stateEngine = KxStateEngine::Instance();
    xps = Xps::Instance();

    phone = takeOrCreate(pzphone::Instance(), "phone controller", [] { return new pzphone; });
    logWindow = takeOrCreate(LogWindow::Instance(), "log window", [this] { return new LogWindow(this); });
    presenterInstaller = takeOrCreate(PantraPresenter::Instance(), "presenter installer",
                                      [] { return new PantraPresenter; });
    client = takeOrCreate(PanoptixClient::Instance(), "session client", [this] { return new PanoptixClient(this); });

    sessionListModel = std::make_unique<KX::KxSessionList>();
    handRaiseListModel = std::make_unique<KX::KxHandRaiseList>();
    moderatorListModel = std::make_unique<KX::KxModeratorList>();

    offlineTimer = new QTimer(this);
    offlinePrompt = new QMessageBox(this);
    // A progress dialog shows itself once its minimum duration has passed, even when nothing is
    // in progress: this one waits for an upload.
    imageUploadProgress.reset();

    previousMessageHandler = qInstallMessageHandler(&pz4::QtMessageHandler);
    pz4::TraceDetail(QStringLiteral("message handler installed"));

    if (stateEngine) {
        // Returns once the state thread has made its signal hub, so listeners can connect at once.
        if (stateEngine->StartHub())
            pz4::TraceDetail(QStringLiteral("state store thread started"));
        else
            LogWindow::Log(KxStateEngine::NotInitializedText(), 0);
    }
    CreateSystemTray();
}

pz4::~pz4()
{
    // Written straight into the store: a desktop logout ends the process right after this. A run
    // that ended before its voice stack came up never read the levels: the stored ones stay.
    if (micGain >= 0)
        settingsSetValue(QStringLiteral("pref_mic_gain"), micGain);
    if (speakerGain >= 0)
        settingsSetValue(QStringLiteral("pref_speaker_gain"), speakerGain);
    const bool written = KX::Succeeded(settingsSetValue(QStringLiteral("pz5_has_run_only_once"), false));
    settingsSetValue(QStringLiteral("pref_startMaximized"), isMaximized());
    if (written)
        pz4::TraceDetail(QStringLiteral("window settings written"));

    if (application)
        application->ClearMainWindow();
    delete systemTray;
    systemTray = nullptr;
    RemoveLinks();
    KX::LinkPolicy::setStorageHostSource(nullptr);
    DeleteInitializedObjects();
    DeleteSharedObjects();

    Pref::DeleteAll();
    // The proxies give the widgets they hold back to their panels as the view goes.
    delete qmlView;
    qmlView = nullptr;
    qmlHost.reset();
    webHost.reset();
    delete offlinePrompt;
    offlinePrompt = nullptr;
    delete offlineTimer;
    offlineTimer = nullptr;
    for (const QPointer<QWidget>& widget : qAsConst(detachedWidgets))
        delete widget.data();
    detachedWidgets.clear();
    if (g_window == this)
        g_window = nullptr;
}

void pz4::DeleteInitializedObjects()
{
    if (netMonitor) {
        netMonitor->Stop();
        netMonitor.reset();
    }
    presence.reset();
    DeleteAuxiliaryWindows();
    delete annotationToolbar.data();
    delete whiteboard.data();
    delete supportDialog;
    supportDialog = nullptr;
    delete aboutDialog;
    aboutDialog = nullptr;
    delete recordDialog;
    recordDialog = nullptr;
    delete voipTuner;
    voipTuner = nullptr;
    delete statusLabel;
    statusLabel = nullptr;
}

void pz4::DeleteSharedObjects()
{
    if (KxUpdater::Instance()) {
        delete KxUpdater::Instance();
        pz4::TraceDetail(QStringLiteral("updater deleted"));
    }
    updater = nullptr;
    if (Setup::Instance()) {
        delete Setup::Instance();
        pz4::TraceDetail(QStringLiteral("preferences dialog deleted"));
    }
    setup = nullptr;
    deleteShared(PanoptixClient::Instance(), "session client");
    client = nullptr;
    deleteShared(PantraPresenter::Instance(), "presenter installer");
    presenterInstaller = nullptr;
    // Qt messages of any thread end in the log window: they go elsewhere before it does.
    qInstallMessageHandler(previousMessageHandler);
    previousMessageHandler = nullptr;
    pz4::TraceDetail(QStringLiteral("message handler restored"));
    deleteShared(LogWindow::Instance(), "log window");
    logWindow = nullptr;
    deleteShared(pzphone::Instance(), "phone controller");
    phone = nullptr;
    skin = nullptr;
    stateEngine = nullptr;
    xps = nullptr;
}

void pz4::TraceDetail(const QString& text)
{
    LogWindow::Log(QStringLiteral("Main window: ") + text, kDetailLevel);
}

pz4* pz4::Instance()
{
    return g_window;
}
