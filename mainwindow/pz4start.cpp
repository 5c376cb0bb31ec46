// The deferred start: what the start string asks for once the event loop runs, the whiteboard-only
// start and the login window's edition.
#include "mainwindow/pz4.h"

#include "app/launchname.h"
#include "dialogs/login/login.h"
#include "prefs/pref.h"
#include "prefs/setup.h"
#include "prefs/skin.h"
#include "qml/kxnotifications.h"
#include "qml/kxsessionoptions.h"
#include "whiteboard/window/sharedwhiteboard.h"

#include "core/services/logwindow.h"
#include "core/services/settingsstore.h"

#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QWindow>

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

namespace {

// Waits for the first exposure of a window: Qt answers it by drawing the widgets and flushing
// them to the screen before it takes the next event, so what is queued then runs after the
// first paint.
class FirstPaintWatch : public QObject
{
public:
    FirstPaintWatch(QWindow* window, std::function<void()> then, int waitMs, QObject* owner)
        : QObject(owner)
        , m_window(window)
        , m_then(std::move(then))
    {
        window->installEventFilter(this);
        connect(window, &QObject::destroyed, this, &FirstPaintWatch::Fire);
        QTimer::singleShot(waitMs, this, &FirstPaintWatch::Fire);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::Expose && m_window->isExposed())
            QTimer::singleShot(0, this, &FirstPaintWatch::Fire);
        return false;
    }

private:
    void Fire()
    {
        if (!m_then)
            return;
        if (m_window)
            m_window->removeEventFilter(this);
        QTimer::singleShot(0, parent(), std::move(m_then));
        m_then = nullptr;
        deleteLater();
    }

    QPointer<QWindow> m_window;
    std::function<void()> m_then;
};

} // namespace

void pz4::AfterFirstPaint(std::function<void()> then)
{
    QWidget* shown = nullptr;
    for (QWidget* candidate : {qobject_cast<QWidget*>(login.data()), static_cast<QWidget*>(this)}) {
        if (candidate && candidate->isVisible()) {
            shown = candidate;
            break;
        }
    }
    QWindow* window = shown ? shown->windowHandle() : nullptr;
    if (!window || window->isExposed()) {
        QTimer::singleShot(kDeferredStartMs, this, std::move(then));
        return;
    }
    new FirstPaintWatch(window, std::move(then), kFirstPaintWaitMs, this);
}

void pz4::StartVoice()
{
    if (voiceStarted)
        return;
    voiceStarted = true;
    if (setup)
        setup->InitVoicePreferences();
    LoadAudioLevels();
}

void pz4::InitializeLater()
{
    StartVoice();
    initialized = true;

    switch (ClassifyStartString(startupString, Pref::GetBool(WhiteboardOnlyKey(), false))) {
    case StartAction::Nothing:
        return;
    case StartAction::OpenWorkbook:
        LogWindow::Log(QStringLiteral("Opening File: %1").arg(startupString), 0);
        OpenStartWorkbook(startupString);
        return;
    case StartAction::AudioWizard:
        if (auto* window = qobject_cast<KX::Login*>(login.data()))
            window->hideWindow();
        SlotActionAudioWizard();
        return;
    case StartAction::Dial:
        // A link that started the client is dialled as one handed to the running client: only
        // what the user typed may configure or set option letters as the command line's.
        if (GetLaunchSource() == LaunchSource::Outside)
            SlotBrowserDial(startupString);
        else
            SlotCommandLineDial(startupString);
        return;
    case StartAction::WhiteboardOnly:
        EnterWhiteboardOnly();
        return;
    }
}

// A workbook handed over at start or by a link: the whiteboard view, the file, and the view's
// session options hear that it opened.
void pz4::OpenStartWorkbook(const QString& url)
{
    SlotSetWb(true);
    if (KX::SharedWhiteBoard* board = SharedBoard())
        board->openFileFromUrl(url);
    if (auto* options = qobject_cast<KX::KxSessionOptions*>(sessionOptions.data()))
        options->emitWbOpened();
    // The workbook asked for is in this window: it comes up beside the login window, which stays
    // for signing in.
    if (!isVisible())
        show();
}

void pz4::EnterWhiteboardOnly()
{
    auto* window = qobject_cast<KX::Login*>(login.data());
    if (window)
        window->SlotOfflineMode();
    Pref::SetValue(WhiteboardOnlyKey(), true);
    if (window)
        window->hideWindow();
    if (auto* channel = qobject_cast<KX::KxNotifications*>(notifications.data())) {
        for (const char* command : {R"({"action":"wbOnly"})", R"({"action":"wbShow"})"})
            channel->emitGenericCmd(QLatin1String(command));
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
