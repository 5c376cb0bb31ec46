#pragma once

#include "voip/iphonehost.h"

class pz4;

// The main window and the session state store as the phone controller and its windows reach
// them. Installed with setPhoneHost while the window lives.
class pz4PhoneHost : public IPhoneHost
{
public:
    explicit pz4PhoneHost(pz4* window);

    void SetVoiceConnecting(bool connecting) override;
    void SetVoiceConnected(bool connected, bool outgoing, bool encrypted) override;

    void Dial(const QString& number, bool voice, bool data, bool remember) override;
    KX::HRESULT KeypadPressed(char key, bool playLocal) override;
    bool IsConnectedCall() override;
    void LeaveMeeting() override;
    void SetHidden(bool hide) override;
    void ReportEvent(const QVariantMap& details) override;
    void ShowAllWindows() override;

    void NetworkStartup() override;
    KX::HRESULT CallerIdLookup(const QString& number, bool quick, QObject* receiver) override;

private:
    pz4* m_window;
};
