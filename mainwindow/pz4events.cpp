// Window events: tool tips, user activity, moves and minimising, Shift and Control, and closing
// over the test recording and the close prompt.
#include "mainwindow/pz4.h"

#include "qml/kxwindowmanager.h"
#include "session/panoptixclient.h"

#include "core/services/dialoghelpers.h"
#include "core/services/logwindow.h"
#include "core/services/settingsstore.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QToolTip>

namespace {

// The access code of the recording the login window's "Test My Setup" plays.
const char* const kTestRecordingKey = "custom_testRecordingAccessCode";

bool isUserActivity(QEvent::Type type)
{
    switch (type) {
    case QEvent::Leave:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::HoverLeave:
    case QEvent::HoverMove:
    case QEvent::NonClientAreaMouseMove:
        return true;
    default:
        return false;
    }
}

} // namespace

void pz4::ResetUserIdle()
{
    if (userIdle)
        emit SignalUserIdleSeconds(false, 1);
}

bool pz4::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        // Qt asks for a tip once the pointer rests. The main view's items show theirs as the
        // pointer enters them: over the view that tip stays, it goes when the pointer leaves its item.
        const QPoint at = static_cast<QHelpEvent*>(event)->globalPos();
        if (!qmlView || QApplication::widgetAt(at) != qmlView)
            QToolTip::showText(QPoint(), QString());
        if (!toolTipsEnabled)
            return true;
        return QMainWindow::eventFilter(watched, event);
    }
    if (watched != this)
        return QMainWindow::eventFilter(watched, event);
    if (isUserActivity(event->type()))
        ResetUserIdle();

    switch (event->type()) {
    case QEvent::Hide:
        if (capturePending)
            emit SignalCaptureRequestInternal();
        minimized = true;
        break;
    case QEvent::Show:
        hiddenBySignOut = false;
        break;
    case QEvent::Move:
        // Moving (or resizing) does not stop presenting: this client shows no sharing toolbar
        // over the shared screen whose presence would make a move of the window end the share.
        SaveWindowGeometry();
        break;
    case QEvent::WindowActivate:
        if (hiddenState)
            return true;
        if (KX::KxWindowManager* manager = WindowManagerEnd())
            manager->raiseDockWidgets();
        break;
    case QEvent::WindowDeactivate:
        emit SignalWindowDeactivated();
        break;
    case QEvent::WindowStateChange:
        if (windowState() == Qt::WindowMinimized) {
            SaveWindowGeometry();
            if (KX::KxWindowManager* manager = WindowManagerEnd())
                manager->detachUndockedPanels();
        } else {
            capturing = false;
            // X11 window managers unmap the window while it is minimised: the widgets the QML
            // proxies hold come back with it.
            LogWindow::Log(QStringLiteral("Re-adjusting Chat Widget on window restore"), kDetailLevel);
            UpdateProxyWidgets(true);
        }
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const bool pressed = event->type() == QEvent::KeyPress;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Shift)
            shiftHeld = pressed;
        else if (key == Qt::Key_Control)
            controlHeld = pressed;
        break;
    }
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void pz4::closeEvent(QCloseEvent* event)
{
    // The exit action ends the process itself once it is done.
    if (exitUnderWay || quitting) {
        event->ignore();
        return;
    }
    const QString testRecording = settingsGetString(QLatin1String(kTestRecordingKey), QString(), false);
    const QString current = client ? client->AccessCode() : QString();
    if (!testRecording.isEmpty() && current == testRecording) {
        if (!askYesNo(tr("Disconnect from the Test My Setup playback?"), this, true, false)) {
            event->ignore();
            return;
        }
        SlotActionDisconnect();
    }
    switch (AskCloseChoice()) {
    case CloseChoice::Stay:
        event->ignore();
        return;
    case CloseChoice::Hide:
        event->ignore();
        HideToTray();
        return;
    case CloseChoice::Exit:
        // The application outlives its last window: the exit action asks its questions, hangs up
        // and ends the process; declined, the window stays.
        event->ignore();
        SlotActionExit();
        return;
    }
}
