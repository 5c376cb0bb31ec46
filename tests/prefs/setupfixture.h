/*
 * Runs a real preferences dialog whose surroundings are replaced by callbacks into one fixture
 * object. A test sets the fixture's plain fields to choose the answers, calls Create(), works the
 * dialog and then reads the log. The callbacks read the fields when they are called, so a field
 * changed after Create() counts from the next call on. Create() forgets the earlier dialog and its
 * registrations but leaves the settings store alone, so values stored beforehand are there for the
 * new dialog; Reset() empties the store too.
 */
#pragma once

#include "prefs/pref.h"
#include "prefs/setup.h"
#include "prefs/skin.h"

#include "server/xps.h"

#include "core/services/settingsstore.h"
#include "net/kxproxylist.h"

#include <QSettings>
#include <QStringList>
#include <QUrl>

#include <memory>

namespace KxTest {

// A preferences dialog whose neighbours above it record what the dialog asks of them, in order
// ("name arguments"); the phone's requested devices behave as the controller's do. The server
// command client is a real one: the test's own (a test bed's) or one made here without a server.
struct SetupFixture
{
    QStringList mics;
    QStringList speakers;
    QStringList ringers;
    QStringList calls;
    // Ports are kept as numbers apart from the call log, so their order relative to other calls is
    // not recorded.
    QList<int> sourcePorts;
    // Holds microphone, speaker and ringer in that order; requestedDevices reads all three places,
    // so the list must keep three entries.
    QStringList requested{QString(), QString(), QString()};
    bool speakerPhone = false;
    bool primary = true;
    bool sessionBusy = false;
    bool callActive = false;
    bool soundSettingsInstalled = true;
    // Stays empty when the test already has a client. Members are destroyed in reverse order, so
    // the dialog goes first, then the skin, and this client last.
    std::unique_ptr<Xps> ownXps;
    std::unique_ptr<Skin> skin;
    std::unique_ptr<Setup> setup;

    void Note(const QString& call) { calls << call; }

    // The calls of one name, arguments only.
    QStringList Calls(const QString& name) const
    {
        // The name must match as a whole word: "setRegistration 1 0" is found as "1 0" under
        // setRegistration, but not under a shorter beginning of that name. A call without
        // arguments adds an empty string, so the size of the result is still the number of calls.
        QStringList found;
        for (const QString& call : calls) {
            if (call == name || call.startsWith(name + QLatin1Char(' ')))
                found << call.mid(name.size() + 1);
        }
        return found;
    }

    // The callbacks hold a pointer to this fixture, so it must stay in place and outlive whatever
    // uses the links.
    SetupLinks Links()
    {
        SetupLinks links;
        links.micNames = [this] { return mics; };
        links.speakerNames = [this] { return speakers; };
        links.ringerNames = [this] { return ringers; };
        // Booleans are logged as 1 or 0, here and in the other notes.
        links.reinitialisePhone = [this](bool reset) { Note(QStringLiteral("reinitialisePhone %1").arg(reset)); };
        links.rescanDevices = [this](bool) { Note(QStringLiteral("rescanDevices")); };
        // Writes through all three pointers, so none of them may be null.
        links.requestedDevices = [this](QString* mic, QString* speaker, QString* ringer) {
            *mic = requested[0];
            *speaker = requested[1];
            *ringer = requested[2];
            return true;
        };
        links.setRequestedDevices = [this](const QString& mic, const QString& speaker, const QString& ringer) {
            // Kept as well as logged, so the next requestedDevices call answers with these names.
            // selectDevicesByName below just logs and leaves them as they were.
            requested = QStringList{mic, speaker, ringer};
            // One arg() call with three texts fills the places in a single pass, so a "%2" inside
            // a device name is not replaced.
            Note(QStringLiteral("setRequestedDevices %1|%2|%3").arg(mic, speaker, ringer));
        };
        links.selectDevicesByName = [this](const QString& mic, const QString& speaker, const QString& ringer) {
            Note(QStringLiteral("selectDevicesByName %1|%2|%3").arg(mic, speaker, ringer));
        };
        links.setSourcePort = [this](int port) { sourcePorts << port; };
        links.setSpeakerLatency = [this](int ms) { Note(QStringLiteral("setSpeakerLatency %1").arg(ms)); };
        links.setPhoneDebug = [this](bool on) { Note(QStringLiteral("setPhoneDebug %1").arg(on)); };
        links.setOutgoingAccount = [this](bool only) { Note(QStringLiteral("setOutgoingAccount %1").arg(only)); };
        links.setRegistration = [this](bool on, bool force) {
            Note(QStringLiteral("setRegistration %1 %2").arg(on).arg(force));
        };
        links.setPreferredQuality = [this](int speed) { Note(QStringLiteral("setPreferredQuality %1").arg(speed)); };
        links.isCallActive = [this] { return callActive; };
        links.reinitializeVoip = [this] { Note(QStringLiteral("reinitializeVoip")); };
        links.updateAutoSupportAction = [this] { Note(QStringLiteral("updateAutoSupportAction")); };
        links.isSpeakerPhoneChecked = [this] { return speakerPhone; };
        links.setSpeakerPhoneEnabled = [this](bool on) {
            // The new state is what isSpeakerPhoneChecked answers from now on.
            speakerPhone = on;
            Note(QStringLiteral("setSpeakerPhoneEnabled %1").arg(on));
        };
        links.setValidateActionEnabled = [this](bool on) { Note(QStringLiteral("setValidateActionEnabled %1").arg(on)); };
        links.setLoginControlsEnabled = [this](bool on) { Note(QStringLiteral("setLoginControlsEnabled %1").arg(on)); };
        links.accountInfoClearFailSwitch = [this] { Note(QStringLiteral("accountInfoClearFailSwitch")); };
        links.askOfflineMode = [this](const QString& text) { Note(QStringLiteral("askOfflineMode ") + text); };
        links.setSignedIn = [this](bool in) { Note(QStringLiteral("setSignedIn %1").arg(in)); };
        links.checkForUpdate = [this] { Note(QStringLiteral("checkForUpdate")); };
        links.setEngineOptions = [this](bool pev2, bool jp2k, bool driver, bool scale) {
            Note(QStringLiteral("setEngineOptions %1 %2 %3 %4").arg(pev2).arg(jp2k).arg(driver).arg(scale));
        };
        links.sessionBusy = [this] { return sessionBusy; };
        links.isPrimaryInstance = [this] { return primary; };
        links.openSoundPreferences = [this] {
            Note(QStringLiteral("openSoundPreferences"));
            return soundSettingsInstalled;
        };
        return links;
    }

    Setup* Create(bool general = true, bool voice = true)
    {
        // Assigning a new object would build it while the old one still exists. Resetting first
        // keeps two dialogs or two skins from overlapping, and lets the old ones go before the
        // registrations are deleted.
        setup.reset();
        skin.reset();
        Pref::DeleteAll();
        if (!Xps::Instance())
            ownXps = std::make_unique<Xps>();
        skin = std::make_unique<Skin>();
        setup = std::make_unique<Setup>(nullptr, Links());
        // The client made here uses the server the dialog shows, as the application's does.
        if (ownXps && ownXps.get() == Xps::Instance())
            ownXps->SetWebServerQUrl(Setup::GetWebServerQUrl());
        if (general) {
            setup->InitGeneralPreferences();
            setup->InitProfiles();
        }
        if (voice)
            setup->InitVoicePreferences();
        // Drops what the dialog asked for while it was being built and filled, so the log starts
        // with the test's own actions.
        calls.clear();
        sourcePorts.clear();
        return setup.get();
    }

    // Back to an empty store and registry.
    void Reset()
    {
        mics.clear();
        speakers.clear();
        ringers.clear();
        calls.clear();
        sourcePorts.clear();
        requested = QStringList{QString(), QString(), QString()};
        speakerPhone = false;
        primary = true;
        sessionBusy = false;
        callActive = false;
        soundSettingsInstalled = true;
        // Same order as in Create(), with the server client released after the dialog and skin.
        setup.reset();
        skin.reset();
        ownXps.reset();
        Pref::DeleteAll();
        KxProxyList::Reset();
        // The keys are a list of their own, so removing settings inside the loop does not disturb
        // it.
        for (const QString& key : QSettings(settingsFileName(), QSettings::IniFormat).allKeys())
            settingsRemove(key);
    }
};

// Syncs the store first so that pending writes reach the file. An absent key gives an invalid
// QVariant, which lets a test tell "not written" from a written false or 0.
inline QVariant onDisk(const QString& key)
{
    settingsSync();
    return QSettings(settingsFileName(), QSettings::IniFormat).value(key);
}

} // namespace KxTest
