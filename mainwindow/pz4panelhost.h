#pragma once

#include "panels/ipanelhost.h"

class pz4;

// The main window as the session panels reach it: the participant dock and its views, and the
// chat dock. Handed to them once the form exists, taken back at teardown. A call whose window
// member a later part of the client adds is made by name and joins then.
class pz4PanelHost : public IPanelHost
{
public:
    explicit pz4PanelHost(pz4* window);

    QWidget* MainWidget() override;
    void SendStatus(const QString& callGuid) override;
    void SendCommandToCall(const QString& callGuid, const QString& text) override;
    void SendChatToCall(const QString& callGuid, const QString& text) override;
    KX::HRESULT MuteParticipantByCall(CParticipant* participant, bool mute) override;
    KX::HRESULT GetMicMuted(bool* muted) override;
    void SetPhoneMuted(bool muted) override;
    KX::HRESULT MuteCallChannel(CParticipant* participant, bool muted) override;
    void ActionStartPresentation() override;
    void ActionStopPresentation() override;
    bool UpdateWbRights(bool allow) override;
    void ForwardWbParticipant(const QString& displayName, const QString& callGuid) override;
    void RemoveRemotePointer(const QString& callGuid) override;
    KX::HRESULT ExecuteRemoteCommand(const QString& senderCall, const QString& command, QString* reply) override;
    void NotifyTextChatReceived() override;
    void NotifyTextChatReceivedWhileNotVisible() override;
    void SetChatPanelDraggable(bool draggable) override;
    bool IsCurrentSessionOpen() override;

private:
    pz4* m_window;
};
