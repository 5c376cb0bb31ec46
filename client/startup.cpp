#include "client/startup.h"

#include "client/quitsignals.h"

#include "app/launchname.h"
#include "app/moduleini.h"
#include "app/pzapp.h"
#include "app/singleinstance.h"
#include "core/desktop/pictures.h"
#include "mainwindow/pz4.h"
#include "net/kxproxylist.h"
#include "net/trustedcertificates.h"
#include "panels/kxprogressbar.h"
#include "panels/kxstyle.h"
#include "platform/audiodevicewatch.h"
#include "prefs/options.h"
#include "prefs/skin.h"
#include "qml/scenegraphbackend.h"
#include "server/xps.h"
#include "session/kxstateengine.h"
#include "voip/pzphone.h"

#include "core/services/logwindow.h"
#include "core/services/secretstore.h"
#include "core/services/settingsstore.h"

#include <QApplication>
#include <QStandardPaths>

#include <memory>

namespace {

constexpr int kExitEnded = -1;
constexpr int kExitHandedOver = 0;
constexpr int kDetailLevel = 99;
const QString kProcessSerialPrefix = QStringLiteral("-psn_");

void trace(const QString& text)
{
    LogWindow::Log(QStringLiteral("Start-up: ") + text, kDetailLevel);
}

void traceTeardown(const QString& text)
{
    LogWindow::Log(QStringLiteral("Teardown: ") + text, kDetailLevel);
}

QString settingsFailureText()
{
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Kestrix");
    return QStringLiteral("E1010002: ")
           + QCoreApplication::translate("KxState",
                                         "The settings cannot be saved in %1. Make sure that folder can be "
                                         "written, then start the client again.")
                 .arg(folder);
}

// The process-wide objects, deleted in reverse order of their making; each step skips what was
// never made, so every way out of start-up ends here.
void teardown(std::unique_ptr<pzApp> application, std::unique_ptr<QuitSignals> quitSignals)
{
    SecretStore::ForgetHeld();
    if (pz4* window = pz4::Instance()) {
        delete window;
        traceTeardown(QStringLiteral("main window deleted"));
    }
    // The main window deletes the phone controller it shares; this finds one only when no window was made.
    if (pzphone* phone = pzphone::Instance()) {
        delete phone;
        traceTeardown(QStringLiteral("phone controller deleted"));
    }
    if (KxProxyList* proxies = KxProxyList::Instance()) {
        delete proxies;
        traceTeardown(QStringLiteral("proxy list deleted"));
    }
    // The store's thread ends before the application object goes: its objects' connections reach
    // the application, and their ends must not run while it is destroyed. Writes after this wait
    // in its queue, which goes with the store.
    if (KxStateEngine* state = KxStateEngine::Instance()) {
        state->quit();
        state->wait();
        traceTeardown(QStringLiteral("state store thread stopped"));
    }
    quitSignals.reset();
    if (application) {
        application.reset();
        traceTeardown(QStringLiteral("application object destroyed"));
    }
    if (Xps* xps = Xps::Instance()) {
        delete xps;
        traceTeardown(QStringLiteral("server command client deleted"));
    }
    if (KxStateEngine* state = KxStateEngine::Instance()) {
        // Nothing that could write to the store is left.
        delete state;
        traceTeardown(QStringLiteral("state store deleted"));
    }
    if (Skin* skin = Skin::Instance()) {
        delete skin;
        traceTeardown(QStringLiteral("edition table deleted"));
    }
    if (KX::Succeeded(settingsClose()))
        traceTeardown(QStringLiteral("settings store closed"));
}

} // namespace

QStringList StartupArguments(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]).trimmed();
        if (argument.isEmpty() || argument.startsWith(kProcessSerialPrefix))
            continue;
        arguments.append(argument);
    }
    return arguments;
}

int RunPanoptix(int& argc, char** argv, const StartupHooks& hooks)
{
    // The OpenGL renderer is read while the settings and the account are opened.
    KX::SceneGraphBackendChoice backendChoice;
    const QStringList arguments = StartupArguments(argc, argv);
    if (KX::Failed(settingsOpen())) {
        // Running on would lose every change the user makes.
        ShowEarlyError(settingsFailureText());
        return kExitEnded;
    }
    trace(QStringLiteral("settings store opened"));

    if (!Skin::Instance()) {
        new Skin;
        trace(QStringLiteral("edition table created"));
    }
    if (!KxStateEngine::Instance()) {
        KxStateEngine::SetInstance(new KxStateEngine);
        trace(QStringLiteral("state store created"));
    }
    if (!Xps::Instance()) {
        new Xps;
        trace(QStringLiteral("server command client created"));
    }

    if (!ReadModuleIni(arguments)) {
        trace(QStringLiteral("provisioning ended the run"));
        teardown(nullptr, nullptr);
        return kExitEnded;
    }
    trace(QStringLiteral("provisioning done"));
    Xps::Instance()->Init();
    trace(QStringLiteral("account loaded"));
    const StartupFlags flags = startupFlags();
    const bool restarted = flags.runAsAdmin || flags.runAsUser;

    // Before the application object: on a software rasteriser the views draw faster without OpenGL.
    backendChoice.Apply();
    auto application = std::make_unique<pzApp>(argc, argv);
    backendChoice.Started();
    trace(QStringLiteral("application object created"));
    // A tool window asked for its native window (the annotation toolbar, a dialog whose window the
    // share leaves out) would otherwise turn its parent's children into native windows: the main
    // window's view, drawn with OpenGL, then stays black wherever it shows through them.
    QApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    // The icon theme and the program's own pictures, before the first window or box asks for one.
    KX::UsePictureTheme();
    QApplication::setWindowIcon(KX::Picture(QStringLiteral("kestrix-new-logo.png")));
    if (hooks.applicationCreated)
        hooks.applicationCreated();
    TrustedCertificates::AddFromSettings();
    auto quitSignals = std::make_unique<QuitSignals>();
    if (!KxProxyList::Instance()) {
        new KxProxyList;
        trace(QStringLiteral("proxy list created"));
    }

    QString launchText = GetLaunchText();
    const QString options = Options::GetOptionString();
    if (!launchText.isEmpty() && !options.isEmpty())
        launchText += QLatin1Char(':') + options;
    const HandOver handOver = HandOverLaunchText(application->singleInstance(), &launchText, QString(), restarted);
    if (handOver == HandOver::NotAnswered) {
        trace(QStringLiteral("another instance runs but does not answer; this start ends"));
        ShowEarlyError(NoAnswerText());
        teardown(std::move(application), std::move(quitSignals));
        return kExitEnded;
    }
    if (handOver == HandOver::HandedOver) {
        trace(QStringLiteral("another instance runs; this start ends"));
        teardown(std::move(application), std::move(quitSignals));
        return kExitHandedOver;
    }
    if (!IsPrimaryInstance())
        trace(QStringLiteral("further instance"));
    else
        trace(restarted ? QStringLiteral("primary instance (restarted)") : QStringLiteral("primary instance"));

    if (!pzphone::Instance()) {
        new pzphone;
        trace(QStringLiteral("phone controller created"));
    }
    if (!pz4::Instance()) {
        new pz4(application.get());
        trace(QStringLiteral("main window created"));
    }
    KxStyle::Install();
    trace(QStringLiteral("style KxStyle set"));
    // Uploads of the process services (the log window's) show their progress in this window.
    KxProgressBar::InstallAsProgressWindow();
    pz4* window = pz4::Instance();
    window->Initialize(launchText, arguments, restarted);
    trace(QStringLiteral("main window initialised"));

    // Only the exit path ends the client; closing its last window does not.
    application->setQuitOnLastWindowClosed(false);
    if (hooks.running)
        hooks.running(*window);
    trace(QStringLiteral("event loop runs"));
    const int status = application->exec();
    traceTeardown(QStringLiteral("event loop ended with status %1").arg(status));
    teardown(std::move(application), std::move(quitSignals));
    return status;
}
