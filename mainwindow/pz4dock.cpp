// Where the window stands: docked to a screen edge as a bar, floating or floating on top; and the
// whole window set hidden and shown again.
#include "mainwindow/pz4.h"

#include "app/pzapp.h"
#include "prefs/options.h"
#include "prefs/pref.h"
#include "qml/kxwindowmanager.h"
#include "session/panoptixclient.h"

#include "core/services/logwindow.h"
#include "core/services/settingsstore.h"

#include <QShowEvent>

namespace {

const char* const kDockPositionKey = "pz5_pref_dockPostition";

bool isEdge(int position)
{
    return position >= 0 && position <= 3;
}

} // namespace

void pz4::SlotActionDockLeft()
{
    SetDockPosition(0);
}

void pz4::SlotActionDockRight()
{
    SetDockPosition(2);
}

void pz4::SlotActionDockFloat()
{
    SetDockPosition(kNotDocked);
}

void pz4::SlotActionDockFloatOnTop()
{
    SetDockPosition(kDockFloatOnTop);
}

void pz4::SlotDockPosition(const QRect& rect)
{
    dockRect = rect;
}

void pz4::SlotDockWindow()
{
    SetDockPosition(dockPosition);
}

KX::HRESULT pz4::SetDockPosition(int position)
{
    const bool startMinimised =
        Options::MinimizeOnStartup() || Pref::GetBool(QStringLiteral("pref_startMinimized"), true);
    const bool wasDocked = isEdge(dockPosition);
    const bool changed = position != dockPosition;
    if (changed) {
        settingsSetValue(QLatin1String(kDockPositionKey), position);
        settingsSync();
        dockPosition = position;
    }
    docked = isEdge(position);
    // Floating on top is the window manager's "above" state; a change of flags re-creates the
    // window, so only when it changes.
    const bool onTop = position == kDockFloatOnTop;
    if (bool(windowFlags() & Qt::WindowStaysOnTopHint) != onTop) {
        const bool shown = isVisible();
        setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
        if (shown)
            show();
    }

    if (placementInitialised) {
        if (!changed)
            return KX::S_FALSE;
        KX::HRESULT result = KX::S_FALSE;
        if (docked) {
            // The edge decides the place, also for a window shown later.
            placeWhenHidden.reset();
            result = application ? application->DockAppBar(this, position, dockRect) : KX::E_FAIL;
        } else if (wasDocked) {
            wasUndocked = true;
            if (application)
                application->UndockAppBar();
        }
        emit SignalRestoreWindow();
        return result;
    }

    placementInitialised = true;
    KX::HRESULT result = KX::S_FALSE;
    if (startMinimised) {
        setFocus();
        HideWindowSet(false, false);
    } else {
        if (docked) {
            placeWhenHidden.reset();
            result = application ? application->DockAppBar(this, position, dockRect) : KX::E_FAIL;
        }
        emit SignalRestoreWindow();
    }
    if (accountPromptPending) {
        accountPromptPending = false;
        QTimer::singleShot(kAccountPromptMs, this, [this] { emit SignalPromptForAccountInfo(); });
    }
    return result;
}

void pz4::SetMinimized(bool value)
{
    if (value != minimized) {
        minimized = value;
        emit SignalIsMinimized(value);
    }
    if (!client || capturing)
        return;
    bool whiteboardShare = false;
    if (KX::Succeeded(client->IsWhiteboardAreaShared(&whiteboardShare)) && whiteboardShare && WindowManagerEnd())
        WindowManagerEnd()->shareWhiteboard();
}

KX::HRESULT pz4::HideMiniToolbar(bool force)
{
    if (!minimized && !force)
        return KX::S_FALSE;
    SetMinimized(false);
    hiddenByRequest = false;
    if (KX::KxWindowManager* manager = WindowManagerEnd())
        manager->showAll();
    return KX::S_OK;
}

void pz4::HideAllWindows(bool exit, bool balloon)
{
    Q_UNUSED(exit)
    Q_UNUSED(balloon)
    hiddenByRequest = true;
    KX::KxWindowManager* manager = WindowManagerEnd();
    if (!manager)
        return;
    // Minimised first: the window's own hide event marks it minimised without telling anyone.
    SetMinimized(true);
    manager->hideAll();
}

void pz4::SetWindowsHidden(bool hide, bool exit, bool balloon)
{
    if (hide) {
        HideAllWindows(exit, balloon);
        return;
    }
    if (restoreBlocked)
        return;
    HideMiniToolbar(true);
    activateWindow();
}

void pz4::HideWindowSet(bool exit, bool balloon)
{
    SetWindowsHidden(true, exit, balloon);
}

void pz4::HideIfVisible(bool force)
{
    if (force || isVisible())
        HideWindowSet(false, false);
}

KX::HRESULT pz4::HideMainWindow(bool hide)
{
    Q_UNUSED(hide)
    return KX::S_FALSE;
}

void pz4::SlotHidePz4Now()
{
    if (KX::KxWindowManager* manager = WindowManagerEnd())
        manager->hideAll();
    else
        hide();
}

void pz4::SlotShowPz4Now()
{
    if (KX::KxWindowManager* manager = WindowManagerEnd())
        manager->showAll();
    else
        show();
    auto* board = qobject_cast<QWidget*>(whiteboard.data());
    if (board && board->isVisible())
        board->raise();
}

void pz4::SlotCapturing()
{
    capturing = true;
}

void pz4::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The window manager's showAll shows this window too: only once per real show. Before an
    // account was validated it would put the login window back in this window's place, which
    // start-up decides itself.
    KX::KxWindowManager* manager = WindowManagerEnd();
    if (manager && accountInfo.validated && !event->spontaneous() && !showingAll) {
        showingAll = true;
        manager->showAll();
        showingAll = false;
    }
    SetMinimized(false);
}
