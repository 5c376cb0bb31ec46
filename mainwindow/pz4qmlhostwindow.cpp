// The QML host's window calls: the web view, the login and welcome windows, the window set the
// window manager lays out, the undocked panels given back, and the menus' actions.
#include "mainwindow/pz4qmlhost.h"

#include "mainwindow/pz4.h"

#include "annotation/annotationtoolbar.h"
#include "annotation/whiteboard.h"
#include "core/desktop/windowframe.h"
#include "dialogs/invite/addroom.h"
#include "dialogs/kxtranslator.h"
#include "dialogs/login/login.h"
#include "qml/kxdeclarativeview.h"
#include "server/xps.h"
#include "server/xpslinks.h"
#include "web/kxwebview.h"
#include "whiteboard/panels/colorpicker.h"
#include "whiteboard/window/sharedwhiteboard.h"

#include <QAction>
#include <QGuiApplication>
#include <QStatusBar>

// Does nothing until LoadMainView has found the web view, so an earlier call has to be repeated
// after the load.
void pz4QmlHost::LoadWebViewServerUrl()
{
    auto* view = qobject_cast<KX::KxWebView*>(m_window->webView.data());
    if (!view)
        return;
    const XpsLinks links = xpsLinks();
    // The link, when set, takes the place of the setting. The setting is read only when no link is
    // set: a link that returns an invalid address does not fall back to it.
    const QUrl server = links.webServerUrl ? links.webServerUrl() : XpsSettings::webServerUrl();
    // An invalid address leaves the view on the page it has.
    if (server.isValid())
        view->setUrl(server.toString());
}

void pz4QmlHost::SetWebViewOnline()
{
    if (auto* view = qobject_cast<KX::KxWebView*>(m_window->webView.data()))
        view->SlotOnlineMode();
}

// The view's own state decides when there is a view; otherwise the window's offline mode answers.
bool pz4QmlHost::IsWebViewOffline()
{
    if (auto* view = qobject_cast<KX::KxWebView*>(m_window->webView.data()))
        return view->isOffline();
    return m_window->IsOfflineMode();
}

// The login window is held under a general type. When it is absent or of another class, this call
// and the show, hide and close calls do nothing.
void pz4QmlHost::EnableLoginControls()
{
    if (auto* window = qobject_cast<KX::Login*>(m_window->login.data()))
        window->enableControls();
}

void pz4QmlHost::ShowLogin()
{
    if (auto* window = qobject_cast<KX::Login*>(m_window->login.data()))
        window->show();
}

bool pz4QmlHost::HiddenBySignOut()
{
    return m_window->hiddenBySignOut;
}

void pz4QmlHost::HideLogin()
{
    if (auto* window = qobject_cast<KX::Login*>(m_window->login.data()))
        window->hide();
}

// Unlike HideLogin, closing sends the window a close event, which its handler can act on or
// refuse.
void pz4QmlHost::CloseLogin()
{
    if (auto* window = qobject_cast<KX::Login*>(m_window->login.data()))
        window->close();
}

void pz4QmlHost::CloseSplash()
{
    if (m_window->startPage)
        m_window->startPage->close();
}

// Text typed in the login window goes before the stored account name. With an empty field, or no
// login window, the result is accountInfo.username, which may be empty too.
QString pz4QmlHost::LoginUserName()
{
    auto* window = qobject_cast<KX::Login*>(m_window->login.data());
    const QString typed = window ? window->getUsername() : QString();
    return typed.isEmpty() ? m_window->accountInfo.username : typed;
}

// Null until LoadMainView has made the view.
QQuickWidget* pz4QmlHost::MainView()
{
    return m_window->qmlView;
}

int pz4QmlHost::StatusBarHeight()
{
    // Only a bar below the view adds to the window: the one the view shows lies inside it.
    QStatusBar* bar = m_window->ui.statusBar;
    // A visible bar 22 pixels high whose parent is the window gives 22; the same bar placed inside
    // the view gives 0, as does a hidden one. isVisible is also false while the window itself is
    // not shown, so the height counts only from then on.
    return bar && bar->isVisible() && bar->parentWidget() == m_window ? bar->height() : 0;
}

QObject* pz4QmlHost::Translator()
{
    return m_window->Translator();
}

bool pz4QmlHost::IsAccountValid()
{
    return m_window->accountInfo.validated;
}

bool pz4QmlHost::JoinWithoutVoipOption()
{
    return m_window->accountInfo.optJoinNoVoip;
}

bool pz4QmlHost::IsAnnotationToolBarVisible()
{
    // Being a QWidget is enough to ask for visibility; the calls that need canvases cast to
    // AnnotationToolbar instead.
    if (QWidget* toolbar = qobject_cast<QWidget*>(m_window->annotationToolbar.data()))
        return toolbar->isVisible();
    return false;
}

// A missing or hidden toolbar gives a null rectangle, so callers should test for that before using
// its position.
QRect pz4QmlHost::AnnotationToolBarFrame()
{
    QWidget* toolbar = qobject_cast<QWidget*>(m_window->annotationToolbar.data());
    return toolbar && toolbar->isVisible() ? windowFrame(toolbar) : QRect();
}

// Picks the canvas of the screen under a point given in global desktop coordinates. Null comes
// back when there is no toolbar, or when the toolbar has no primary canvas to fall back on.
QWidget* pz4QmlHost::AnnotationCanvasAt(const QPoint& point)
{
    auto* toolbar = qobject_cast<AnnotationToolbar*>(m_window->annotationToolbar.data());
    if (!toolbar)
        return nullptr;
    // screenAt gives null for a point outside every screen, and indexOf then gives -1. With two
    // screens, a point on the second gives 1 and so asks for canvas(1).
    const int screen = QGuiApplication::screens().indexOf(QGuiApplication::screenAt(point));
    QWidget* canvas = screen >= 0 ? toolbar->canvas(screen) : nullptr;
    // The primary canvas stands in both for a point off the screens and for a screen that has no
    // canvas.
    return canvas ? canvas : toolbar->primaryCanvas();
}

void pz4QmlHost::ShowAnnotationToolBar(bool show, bool force)
{
    if (auto* toolbar = qobject_cast<AnnotationToolbar*>(m_window->annotationToolbar.data()))
        toolbar->showAnnotation(show, force);
}

void pz4QmlHost::HideMiniToolbar(bool hide)
{
    m_window->HideMiniToolbar(hide);
}

void pz4QmlHost::DockParticipantPanel()
{
    m_window->DockParticipantPanel();
}

void pz4QmlHost::DockHandRaisePanel()
{
    m_window->DockHandRaisePanel();
}

// The chat's widgets go back into the sidebar's proxies; the undocked chat panel closes first.
void pz4QmlHost::DockChatPanel()
{
    m_window->UpdateProxyWidgets(false);
}

void pz4QmlHost::SetWbPasteEnabled(bool enabled)
{
    m_window->SetWbPasteEnabled(enabled);
}

void pz4QmlHost::EnableWbToolTips(bool enabled)
{
    m_window->EnableWbToolTips(enabled);
}

// The colour picker is updated apart from the view, and each part is skipped when it does not
// exist. update() queues a repaint for the event loop, so nothing has been redrawn yet when this
// returns.
void pz4QmlHost::RepaintWhiteboard()
{
    if (KX::SharedWhiteBoard* board = m_window->SharedBoard(); board && board->colorPicker())
        board->colorPicker()->update();
    if (m_window->qmlView)
        m_window->qmlView->update();
}

void pz4QmlHost::ShowJoinMeeting()
{
    m_window->ShowJoinMeeting();
}

void pz4QmlHost::PlayTest()
{
    m_window->PlayTest();
}

// The two directions are separate window slots, so the flag picks the slot and is not passed on.
void pz4QmlHost::MuteAllAction(bool mute)
{
    if (mute)
        m_window->SlotActionMuteAll();
    else
        m_window->SlotActionUnMuteAll();
}

void pz4QmlHost::PreferencesAction()
{
    m_window->SlotActionPreferences();
}

void pz4QmlHost::SupportAction()
{
    m_window->SlotActionSupport();
}

void pz4QmlHost::FilesAction()
{
    m_window->SlotActionFiles();
}

void pz4QmlHost::CallInfoAction()
{
    m_window->SlotActionCallInfo();
}

void pz4QmlHost::CreateRoomDialog()
{
    // The dialog sends the new room to the service itself and goes once it is done or cancelled.
    (new addRoom(nullptr))->show();
}

void pz4QmlHost::OpenSoundSettings()
{
    m_window->SlotShowMicVolumeControl();
}

void pz4QmlHost::LogoutAction()
{
    m_window->SlotActionLogout();
}

bool pz4QmlHost::WhiteboardEnabled()
{
    return m_window->whiteboardEnabled;
}

// Just the flag changes here, the one WhiteboardEnabled() reads; nothing is shown, hidden or
// signalled by this call.
void pz4QmlHost::SetWhiteboardEnabled(bool enabled)
{
    m_window->whiteboardEnabled = enabled;
}

// The bar's button, as the window's own invite button: whatever the invite action's state.
void pz4QmlHost::InviteAction()
{
    m_window->SlotActionInvite();
}

// Goes through the action and not straight to a slot, so a disabled action does nothing, and a
// checkable one changes its checked state as if clicked.
void pz4QmlHost::PhoneAction()
{
    if (m_window->ui.actionPhone)
        m_window->ui.actionPhone->trigger();
}
