// The deferred start: what the start string asks for once the event loop runs, the whiteboard-only
// start and the login window's edition.
#include "mainwindow/pz4.h"

#include "mainwindow/pz4byname.h"

#include "dialogs/login.h"
#include "prefs/pref.h"
#include "prefs/setup.h"
#include "prefs/skin.h"

#include "core/services/logwindow.h"
#include "core/services/settingsstore.h"

#include <QMenuBar>

namespace {

const char* const kWhiteboardOnlyKey = "WBOnly";

} // namespace

pz4::StartAction pz4::ClassifyStartString(const QString& startString, bool whiteboardOnly)
{
    if (startString.isEmpty())
        return StartAction::Nothing;
    if (startString.contains(QLatin1String(".kxd"), Qt::CaseInsensitive))
        return StartAction::OpenWorkbook;
    if (startString.contains(QLatin1String("panoptix:ATW"), Qt::CaseInsensitive))
        return StartAction::AudioWizard;
    if (!whiteboardOnly)
        return StartAction::Dial;
    return StartAction::WhiteboardOnly;
}

void pz4::InitializeLater()
{
    if (setup)
        setup->InitVoicePreferences();
    // The start-up steps go by name: a window made for a start-up check stands in for them.
    callByName(this, "LoadAudioLevels()");
    initialized = true;

    switch (ClassifyStartString(startupString, Pref::GetBool(QLatin1String(kWhiteboardOnlyKey), false))) {
    case StartAction::Nothing:
        return;
    case StartAction::OpenWorkbook:
        LogWindow::Log(QStringLiteral("Opening File: %1").arg(startupString), 0);
        callByName(this, "SlotSetWb(bool)", Q_ARG(bool, true));
        if (whiteboard)
            QMetaObject::invokeMethod(whiteboard, "openFileFromUrl", Q_ARG(QString, startupString));
        if (sessionOptions)
            QMetaObject::invokeMethod(sessionOptions, "wbOpened");
        return;
    case StartAction::AudioWizard:
        if (auto* window = qobject_cast<KX::Login*>(login.data()))
            window->hideWindow();
        callByName(this, "SlotActionAudioWizard()");
        return;
    case StartAction::Dial:
        // The app shell vetted the start string: only the local command line may configure.
        callByName(this, "SlotCommandLineDial(QString)", Q_ARG(QString, startupString));
        return;
    case StartAction::WhiteboardOnly:
        EnterWhiteboardOnly();
        return;
    }
}

void pz4::EnterWhiteboardOnly()
{
    auto* window = qobject_cast<KX::Login*>(login.data());
    if (window)
        window->SlotOfflineMode();
    Pref::SetValue(QLatin1String(kWhiteboardOnlyKey), true);
    if (window)
        window->hideWindow();
    if (notifications) {
        for (const char* command : {R"({"action":"wbOnly"})", R"({"action":"wbShow"})"})
            QMetaObject::invokeMethod(notifications, "emitGenericCmd", Q_ARG(QString, QLatin1String(command)));
    }
    ui.menuBar->hide();
}

void pz4::RefreshLoginEdition(bool suppressAutoLogin)
{
    auto* window = qobject_cast<KX::Login*>(login.data());
    if (!window)
        return;
    const QString edition = Skin::CurrentSkinKey();
    const QString userName = Pref::GetString(QStringLiteral("pref_acctUsername"), true);
    settingsSetValue(QStringLiteral("fresh_install"), false);
    const bool wrf = edition == QLatin1String("wrf");
    window->setFourthTabVisible(wrf);
    autoLoginPageShown = wrf && userName.isEmpty() && !suppressAutoLogin;
    window->showAutoLoginPage(autoLoginPageShown);
}
