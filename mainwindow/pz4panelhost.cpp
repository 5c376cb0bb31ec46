/*
 * Turns the session panels' requests into calls on the one pz4 pointer given at construction,
 * which this object does not own, so the window must outlive every call made here. Some methods
 * pass arguments and result straight through; others emit one of the window's signals or first
 * look up its phone, whiteboard or QML objects. When such an object is missing, the call does
 * nothing or returns a failure value.
 */
#include "mainwindow/pz4panelhost.h"

#include "mainwindow/pz4.h"

#include "qml/kxdeclarativeview.h"
#include "qml/kxnotifications.h"
#include "qml/kxsessionoptions.h"
#include "qml/kxwindowmanager.h"
#include "voip/pzphone.h"
#include "whiteboard/window/sharedwhiteboard.h"

pz4PanelHost::pz4PanelHost(pz4* window)
    : m_window(window)
{
}

QWidget* pz4PanelHost::MainWidget()
{
    return m_window;
}

void pz4PanelHost::SendStatus(const QString& callGuid)
{
    m_window->SendStatus(callGuid);
}

void pz4PanelHost::SendCommandToCall(const QString& callGuid, const QString& text)
{
    // Qt makes signals public, so the window's signal can be emitted from here; what follows
    // depends on the slots connected to it.
    emit m_window->SignalPXSendCommand(callGuid, text);
}

void pz4PanelHost::SendChatToCall(const QString& callGuid, const QString& text)
{
    emit m_window->SignalPXSendChat(callGuid, text);
}

KX::HRESULT pz4PanelHost::MuteParticipantByCall(CParticipant* participant, bool mute)
{
    return m_window->MuteParticipantByCall(participant, mute);
}

KX::HRESULT pz4PanelHost::GetMicMuted(bool* muted)
{
    // On E_FAIL *muted keeps its old value, so a caller must check the result before reading it.
    if (!muted || !m_window->phone)
        return KX::E_FAIL;
    *muted = m_window->phone->IsMicMuted();
    return KX::S_OK;
}

void pz4PanelHost::SetPhoneMuted(bool muted)
{
    m_window->SetPhoneMuted(muted);
}

KX::HRESULT pz4PanelHost::MuteCallChannel(CParticipant* participant, bool muted)
{
    return m_window->MuteCallChannel(participant, muted);
}

void pz4PanelHost::ActionStartPresentation()
{
    // May not return until the user has answered: the slot can put a question through askYesNo and
    // waits for its result.
    m_window->SlotActionStartPresentation();
}

void pz4PanelHost::ActionStopPresentation()
{
    // The slot's result is dropped, so the panel cannot tell a stop from having nothing to stop.
    m_window->SlotActionStopPresentation();
}

bool pz4PanelHost::UpdateWbRights(bool allow)
{
    return m_window->UpdateWbRights(allow);
}

void pz4PanelHost::ForwardWbParticipant(const QString& displayName, const QString& callGuid)
{
    m_window->ForwardWbParticipant(displayName, callGuid);
}

void pz4PanelHost::RemoveRemotePointer(const QString& callGuid)
{
    if (KX::SharedWhiteBoard* board = m_window->SharedBoard())
        board->removeRemotePointer(callGuid);
}

KX::HRESULT pz4PanelHost::ExecuteRemoteCommand(const QString& senderCall, const QString& command, QString* reply)
{
    // The chat dock asks only for what the local user typed at its input.
    QString answer;
    const KX::HRESULT result = m_window->ExecuteRemoteCommand(senderCall, command, answer, pz4::CommandOrigin::Local);
    // The reply is optional, and it is written whatever the result: a failed command also replaces
    // the caller's old text.
    if (reply)
        *reply = answer;
    return result;
}

void pz4PanelHost::NotifyTextChatReceived()
{
    if (auto* notifications = qobject_cast<KX::KxNotifications*>(m_window->notifications.data()))
        notifications->emitTextChatReceived();
}

void pz4PanelHost::NotifyTextChatReceivedWhileNotVisible()
{
    if (auto* notifications = qobject_cast<KX::KxNotifications*>(m_window->notifications.data()))
        notifications->emitTextChatReceivedWhileNotVisible();
}

void pz4PanelHost::SetChatPanelDraggable(bool draggable)
{
    auto* manager = qobject_cast<KX::KxWindowManager*>(m_window->windowManager.data());
    // Both steps may yield null, the manager and then its chat view; the setting is not kept for a
    // view made later.
    if (KX::KxDeclarativeView* panel = manager ? manager->textChatView() : nullptr)
        panel->setDraggable(draggable);
}

bool pz4PanelHost::IsCurrentSessionOpen()
{
    auto* options = qobject_cast<KX::KxSessionOptions*>(m_window->sessionOptions.data());
    // Without a session options object the answer is false, the same as for a closed session.
    return options && options->isCurrentSessionOpen();
}
