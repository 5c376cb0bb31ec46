#pragma once

#include <QString>
#include <QUrl>

#include <functional>

#include "server/caccountinfo.h"

// What the command client needs of the layers above it: the preferences, the editions, the main
// window, the updater and the application. Each owner installs its entries when its process-wide
// object comes up and clears them when it goes, so server/ never links upwards. An empty entry
// falls back to the settings store (same keys) or to a neutral answer.
struct XpsLinks
{
    // The web server's address; fallback: "custom_webserver_url" as a full URL.
    std::function<QUrl()> webServerUrl;
    // Fills the account from the stored preferences; fallback: the stored values, same keys.
    std::function<void(CAccountInfo&)> loadAccountInfo;
    // Stores a new web server (as typed or as the server named it).
    std::function<void(const QString&)> setWebServer;
    std::function<bool()> isPhoneEnabled;
    std::function<QString()> currentSkinKey;
    // The display name of an edition key; fallback: the key.
    std::function<QString(const QString&)> skinFromServer;
    // The main window's pending start-up dial and room list.
    std::function<bool()> scheduleInitialDial;
    std::function<void()> hideRoomList;
    // The updater's version limits (minimum, recommended).
    std::function<void(const QString&, const QString&)> setVersionLimits;
    // The user interface language code; fallback "en".
    std::function<QString()> language;
    // The session client's current session GUID and dialled access code; fallback: none, and the
    // access code of the client's own session record.
    std::function<QString()> currentSessionGuid;
    std::function<QString()> currentAccessCode;
    // The account record the preferences keep for the signed-in account.
    std::function<CAccountInfo()> signedInAccount;

    // What the session lookup needs of the main window and the phone controller; fallback: off,
    // empty, nothing told.
    // The automatic remote-support mode flag.
    std::function<bool()> autoRemoteMode;
    std::function<QString()> micDeviceName;
    std::function<QString()> speakerDeviceName;
    // The feedback page and after-session survey addresses of the session just found.
    std::function<void(const QString& feedback, const QString& survey)> setSessionUrls;
    // While set, the main window shows no message for a failed connection.
    std::function<void(bool)> suppressConnectionFailures;
    // Shows a session's notice (plain text, never markup) and returns at once, without waiting for
    // it (it comes with a reply of the service); `closed` (may be empty) runs once the notice is
    // closed. Fallback: a box of the client's own whose OK is disabled for the first five seconds.
    std::function<void(const QString&, std::function<void()> closed)> showSessionNotice;

    // The edition key of the signed-in account; fallback: "pref_acctSkin", else "pz".
    std::function<QString()> accountSkinKey;
};

XpsLinks xpsLinks();
void updateXpsLinks(const std::function<void(XpsLinks&)>& change);

// The fallbacks, also what the preferences read and write under the same keys.
namespace XpsSettings {
QUrl webServerUrl();
void loadAccountInfo(CAccountInfo& account);
QString currentSkinKey();

QString fileServerDns();
QString fileServerIp();
int fileServerPort();
QString testServerDns();
QString testServerIp();
int testServerPort();
// 1 when the stored value is the same (nothing written); an empty text removes the key.
int setFileServerDns(const QString& host);
int setFileServerIp(const QString& address);
int setFileServerPort(int port);
int setTestServerDns(const QString& host);
int setTestServerIp(const QString& address);
int setTestServerPort(int port);

// A web server reached by plain http may receive the account's password only when this is on
// (tests, or a user who runs the service without TLS).
bool plainWebServerAllowed();
} // namespace XpsSettings
