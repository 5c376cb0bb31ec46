#pragma once

#include "core/result.h"

#include <QString>

#include <functional>

// What the session client needs of the layers above it (preferences, updater, phone controller,
// participant list). Each owner installs its entries when its object comes up and clears them
// when it goes, so session/ never links upwards. An empty entry gives the neutral answer noted.
struct SessionLinks
{
    // The participant list's mark of one call (kind 3: presenter, kind 0: voice); none: ignored.
    std::function<void(const QString& callGuid, int kind, bool on)> setParticipantState;
    // The updater: a required update is pending; none: false.
    std::function<bool()> mustUpdate;
    // The preferences: phone enabled (none: setting "pref_enablePhone", default false), the
    // network speed class (none: 2).
    std::function<bool()> isPhoneEnabled;
    std::function<int()> networkSpeedClass;
    // The preferences' display name and its storing there, so that the preferences and the window
    // show the name a session joins with (none: the protected setting "pref_acctAlias").
    std::function<QString()> storedAlias;
    std::function<void(const QString& alias)> storeAlias;
    // The phone controller: place a call (none: 0x80004005), a call is up, an incoming call rings
    // (none: false).
    std::function<KX::HRESULT(const QString& callerId, const QString& number, const QString& server, int speed,
                              bool mute)>
        dial;
    std::function<bool()> isCallActive;
    std::function<bool()> isIncomingCall;

    // Presenting: the participant list's name of a call (none: empty, "Someone else" is shown)
    // and call of a client (none: 0x80004005); the main window's stop-presentation action (none:
    // the client stops sharing itself); the window manager's mini toolbar (none: nothing).
    std::function<QString(const QString& callGuid)> participantNameByCall;
    std::function<KX::HRESULT(const QString& clientGuid, QString* callGuid)> participantCallByClient;
    std::function<void()> stopPresentationAction;
    std::function<void()> switchToMiniToolbar;
};

SessionLinks sessionLinks();
void updateSessionLinks(const std::function<void(SessionLinks&)>& change);

// The answers with their fallbacks.
namespace SessionServices {
bool mustUpdate();
bool isPhoneEnabled();
int networkSpeedClass();
QString storedAlias();
void storeAlias(const QString& alias);
KX::HRESULT dial(const QString& callerId, const QString& number, const QString& server, int speed, bool mute);
bool isCallActive();
bool isIncomingCall();
void setParticipantState(const QString& callGuid, int kind, bool on);
QString participantNameByCall(const QString& callGuid);
KX::HRESULT participantCallByClient(const QString& clientGuid, QString* callGuid);
bool stopPresentationAction();
void switchToMiniToolbar();
} // namespace SessionServices
