#pragma once

#include "core/result.h"

#include <QString>
#include <QVariantMap>

class QObject;

// What the phone and its windows need of the session state store and the main window. The
// application implements it and installs it with SetPhoneHost; without one those calls do nothing.
class IPhoneHost
{
public:
    virtual ~IPhoneHost() = default;

    // Session state store, voice channel.
    virtual void SetVoiceConnecting(bool connecting) = 0;
    virtual void SetVoiceConnected(bool connected, bool outgoing, bool encrypted) = 0;

    // Main window.
    virtual void Dial(const QString& number, bool voice, bool data, bool remember) = 0;
    virtual KX::HRESULT KeypadPressed(char key, bool playLocal) = 0;
    virtual bool IsConnectedCall() = 0;
    virtual void LeaveMeeting() = 0;
    virtual void SetHidden(bool hide) = 0;
    virtual void ReportEvent(const QVariantMap& details) = 0;
    virtual void ShowAllWindows() = 0;

    // Preferences: restart the network start-up (proxies, servers).
    virtual void NetworkStartup() = 0;
    // Caller-id lookup of the server client. The reply reaches the receiver's slot
    // SlotCallerIdLookup(bool ok, QString key, QString show) with the number as key and the
    // caller's display text; an empty number sends nothing and returns E_INVALIDARG.
    virtual KX::HRESULT CallerIdLookup(const QString& number, bool quick, QObject* receiver) = 0;
};

IPhoneHost* phoneHost();
void setPhoneHost(IPhoneHost* host);
