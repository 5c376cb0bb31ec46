#pragma once

#include "core/result.h"

#include <QString>

class CParticipant;
class QWidget;

// What the session panels need of the main window. The main window implements it and hands
// itself to the docks and views; without one these calls are simply not made.
class IPanelHost
{
public:
    virtual ~IPanelHost() = default;

    // The parent of the panels' menus.
    virtual QWidget* MainWidget() = 0;

    // Peer texts and chat: the local status text to a call (everybody for an empty text), a
    // peer text command, a private chat line.
    virtual void SendStatus(const QString& callGuid) = 0;
    virtual void SendCommandToCall(const QString& callGuid, const QString& text) = 0;
    virtual void SendChatToCall(const QString& callGuid, const QString& text) = 0;

    // Voice: mutes or unmutes a participant's phone channel (the local one through the phone);
    // the local microphone's state; the local phone muted from the bridge.
    virtual KX::HRESULT MuteParticipantByCall(CParticipant* participant, bool mute) = 0;
    virtual KX::HRESULT GetMicMuted(bool* muted) = 0;
    virtual void SetPhoneMuted(bool muted) = 0;
    // Opens (muted false) or closes a participant's phone channel on the bridge; a raised hand
    // that is accepted is answered this way.
    virtual KX::HRESULT MuteCallChannel(CParticipant* participant, bool muted) = 0;

    // Presenting the local screen.
    virtual void ActionStartPresentation() = 0;
    virtual void ActionStopPresentation() = 0;

    // The shared whiteboard: its rights, the local participant, a participant's pointer.
    virtual bool UpdateWbRights(bool allow) = 0;
    virtual void ForwardWbParticipant(const QString& displayName, const QString& callGuid) = 0;
    virtual void RemoveRemotePointer(const QString& callGuid) = 0;

    // Chat. Runs one word of the peer command vocabulary for a sender (empty: the local user); a
    // status not below zero with a reply is an answer.
    virtual KX::HRESULT ExecuteRemoteCommand(const QString& senderCall, const QString& command, QString* reply) = 0;
    // The QML views' chat notices; nothing while the QML layer has no notification object.
    virtual void NotifyTextChatReceived() = 0;
    virtual void NotifyTextChatReceivedWhileNotVisible() = 0;
    // The undocked text-chat panel moves with drags over its content only while this is on, so
    // a drag over the chat text can select it.
    virtual void SetChatPanelDraggable(bool draggable) = 0;
    // Whether the session the user is in is open (its public chat stays while it is).
    virtual bool IsCurrentSessionOpen() = 0;
};
