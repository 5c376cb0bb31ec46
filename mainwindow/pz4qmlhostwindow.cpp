// The QML host's window calls: the web view, the login and welcome windows, the window set the
// window manager lays out, the undocked panels given back, and the menus' actions.
#include "mainwindow/pz4qmlhost.h"

#include "mainwindow/pz4.h"
#include "mainwindow/pz4byname.h"

#include "annotation/annotationtoolbar.h"
#include "dialogs/addroom.h"
#include "dialogs/login.h"
#include "qml/kxdeclarativeview.h"
#include "server/xps.h"
#include "server/xpslinks.h"

#include <QStatusBar>

void pz4QmlHost::LoadWebViewServerUrl()
{
    if (!m_window->webView)
        return;
    const XpsLinks links = xpsLinks();
    const QUrl server = links.webServerUrl ? links.webServerUrl() : XpsSettings::webServerUrl();
    if (server.isValid())
        callByName(m_window->webView.data(), "setUrl(QString)", Q_ARG(QString, server.toString()));
}

void pz4QmlHost::SetWebViewOnline()
{
    callByName(m_window->webView.data(), "SlotOnlineMode()");
}

bool pz4QmlHost::IsWebViewOffline()
{
    bool offline = false;
    if (!callByName(m_window->webView.data(), "isOffline()", Q_RETURN_ARG(bool, offline)))
        return m_window->IsOfflineMode();
    return offline;
}

void pz4QmlHost::EnableLoginControls()
{
    if (auto* window = qobject_cast<KX::Login*>(m_window->login.data()))
        window->enableControls();
}

void pz4QmlHost::ShowLogin()
{
    callByName(m_window->login.data(), "show()");
}

void pz4QmlHost::HideLogin()
{
    callByName(m_window->login.data(), "hide()");
}

void pz4QmlHost::CloseLogin()
{
    callByName(m_window->login.data(), "close()");
}

void pz4QmlHost::CloseSplash()
{
    callByName(m_window->startPage.data(), "close()");
}

QString pz4QmlHost::LoginUserName()
{
    auto* window = qobject_cast<KX::Login*>(m_window->login.data());
    const QString typed = window ? window->getUsername() : QString();
    return typed.isEmpty() ? m_window->accountInfo.username : typed;
}

QQuickWidget* pz4QmlHost::MainView()
{
    return m_window->qmlView;
}

int pz4QmlHost::StatusBarHeight()
{
    QStatusBar* bar = m_window->ui.statusBar;
    return bar && bar->isVisible() ? bar->height() : 0;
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
    if (QWidget* toolbar = qobject_cast<QWidget*>(m_window->annotationToolbar.data()))
        return toolbar->isVisible();
    return false;
}

void pz4QmlHost::ShowAnnotationToolBar(bool show, bool force)
{
    if (auto* toolbar = qobject_cast<AnnotationToolbar*>(m_window->annotationToolbar.data()))
        toolbar->showAnnotation(show, force);
}

void pz4QmlHost::HideMiniToolbar(bool hide)
{
    callByName(m_window, "HideMiniToolbar(bool)", Q_ARG(bool, hide));
}

void pz4QmlHost::DockParticipantPanel()
{
    callByName(m_window, "DockParticipantPanel()");
}

void pz4QmlHost::DockHandRaisePanel()
{
    callByName(m_window, "DockHandRaisePanel()");
}

// The chat's widgets go back into the sidebar's proxies; the undocked chat panel closes first.
void pz4QmlHost::DockChatPanel()
{
    callByName(m_window, "UpdateProxyWidgets(bool)", Q_ARG(bool, false));
}

void pz4QmlHost::SetWbPasteEnabled(bool enabled)
{
    m_window->SetWbPasteEnabled(enabled);
}

void pz4QmlHost::EnableWbToolTips(bool enabled)
{
    m_window->EnableWbToolTips(enabled);
}

void pz4QmlHost::RepaintWhiteboard()
{
    callByName(m_window->whiteboard.data(), "updateColorPicker()");
    if (m_window->qmlView)
        m_window->qmlView->update();
}

void pz4QmlHost::ShowJoinMeeting()
{
    callByName(m_window, "ShowJoinMeeting()");
}

void pz4QmlHost::PlayTest()
{
    callByName(m_window, "PlayTest()");
}

void pz4QmlHost::MuteAllAction(bool mute)
{
    callByName(m_window, mute ? "SlotActionMuteAll()" : "SlotActionUnMuteAll()");
}

void pz4QmlHost::PreferencesAction()
{
    callByName(m_window, "SlotActionPreferences()");
}

void pz4QmlHost::SupportAction()
{
    callByName(m_window, "SlotActionSupport()");
}

void pz4QmlHost::FilesAction()
{
    callByName(m_window, "SlotActionFiles()");
}

void pz4QmlHost::CallInfoAction()
{
    callByName(m_window, "SlotActionCallInfo()");
}

void pz4QmlHost::CreateRoomDialog()
{
    // The dialog sends the new room to the service itself and goes once it is done or cancelled.
    (new addRoom(nullptr))->show();
}

void pz4QmlHost::OpenSoundSettings()
{
    callByName(m_window, "SlotShowMicVolumeControl()");
}

void pz4QmlHost::LogoutAction()
{
    m_window->SlotActionLogout();
}

bool pz4QmlHost::WhiteboardEnabled()
{
    return m_window->whiteboardEnabled;
}

void pz4QmlHost::SetWhiteboardEnabled(bool enabled)
{
    m_window->whiteboardEnabled = enabled;
}
