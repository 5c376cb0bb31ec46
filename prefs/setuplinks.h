#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

// What the preferences dialog needs of the layers above it: the phone controller, the main window
// with its login window and updater, the session client and the application shell. The application
// fills these when it creates the dialog (the phone's entries through AddPhoneSetupLinks, the
// shell's through AddAppSetupLinks). An empty entry does nothing and answers false or an empty
// list; isPrimaryInstance answers true.
struct SetupLinks
{
    // Phone controller. Its SignalVoipDevicesChanged(QString,QString,QString) and
    // SignalVoipDeviceListsChanged() reach the dialog's slots of the same names.
    QPointer<QObject> phone;
    std::function<void(bool resetServer)> reinitialisePhone;
    std::function<QStringList()> micNames;
    std::function<QStringList()> speakerNames;
    std::function<QStringList()> ringerNames;
    std::function<void(bool refresh)> rescanDevices;
    // False when the controller has no voice agent to ask.
    std::function<bool(QString* mic, QString* speaker, QString* ringer)> requestedDevices;
    std::function<void(const QString& mic, const QString& speaker, const QString& ringer)> setRequestedDevices;
    std::function<void(const QString& mic, const QString& speaker, const QString& ringer)> selectDevicesByName;
    std::function<void(int port)> setSourcePort;
    std::function<void(int ms)> setSpeakerLatency;
    std::function<void(bool on)> setPhoneDebug;
    std::function<void(bool outgoingOnly)> setOutgoingAccount;
    std::function<void(bool on, bool force)> setRegistration;
    std::function<void(int speedClass)> setPreferredQuality;
    std::function<bool()> isCallActive;

    // Main window.
    std::function<void()> reinitializeVoip;
    std::function<void()> updateAutoSupportAction;
    std::function<bool()> isSpeakerPhoneChecked;
    // Checks its speaker-phone action; the window then applies the devices again.
    std::function<void(bool on)> setSpeakerPhoneEnabled;
    std::function<void(bool enabled)> setValidateActionEnabled;
    // The login window's buttons and fields, with the busy cursor while they are off.
    std::function<void(bool enabled)> setLoginControlsEnabled;
    std::function<void()> accountInfoClearFailSwitch;
    // The window's offline prompt, shown at once with this text.
    std::function<void(const QString& text)> askOfflineMode;
    // After every validation reply: the log-out or go-online action, the offline prompt (hidden
    // when signed in) and the offline mode of the QML views follow.
    std::function<void(bool signedIn)> setSignedIn;
    // The updater asks for the newest module unless a required update is already pending.
    std::function<void()> checkForUpdate;

    // Session client: the screen-sharing engine's options, and whether a session's voice part is
    // placed or its data connection is being made or up.
    std::function<void(bool pev2, bool jp2k, bool captureDriver, bool scale)> setEngineOptions;
    std::function<bool()> sessionBusy;

    // Application shell.
    std::function<bool()> isPrimaryInstance;
    // Starts the desktop's sound settings; false when none is installed or it did not start.
    std::function<bool()> openSoundPreferences;
};
