#pragma once

#include "server/caccountinfo.h"
#include "server/cplannedsession.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace KX {

// What the web views and the page bridge need of the main window beyond what the QML layer's host
// (KxQmlHost) already gives them. The main window implements it and re-emits its own signals
// through it; views and bridges find it through Instance(), as QML builds them without arguments.
// Each operation has a neutral answer for a host that lacks it; the account and address readers
// answer from the server command client and the preferences by default.
class KxWebHost : public QObject
{
    Q_OBJECT

public:
    // The first host made is the process's until it is gone.
    explicit KxWebHost(QObject* parent = nullptr);
    ~KxWebHost() override;
    static KxWebHost* Instance();

    // The addresses whose https pages may use the bridge and receive the account's credentials: the
    // web server, the hosts the server names as its own, and the session address. Each is an
    // origin ("https://host:port") or a host alone, which stands for https on port 443.
    virtual QStringList ServiceOrigins();
    // What ServiceOrigins answers by default, also while no host exists.
    static QStringList DefaultServiceOrigins();
    // The server command client's account record and session address ("sesurl").
    virtual CAccountInfo ServerAccount();
    virtual QString SessionUrl();
    // The copy of the last validated account that the preferences keep.
    virtual CAccountInfo PreferencesAccount();
    // Starts the preferences' account validation again.
    virtual void RevalidateAccount();

    // Joins the meeting of `accessCode` (voice, data, remembered).
    virtual void Dial(const QString& accessCode);
    // Asks "Exit current meeting?" without waiting and leaves on Yes; `decided` then hears
    // whether the user confirmed.
    virtual void ConfirmLeaveMeeting(std::function<void(bool)> decided);
    // Makes `accessCode` the current room; the window raises SignalEnterRoom with it.
    virtual void EnterRoom(const QString& accessCode);
    // The login window when it is visible, else the main window: parent of the bridge's questions.
    virtual QWidget* ActiveWindow();
    // Looks up a planned session by its identifier; false when there is none.
    virtual bool PlannedSession(const QString& id, CPlannedSession& session);
    // Asks the server to remove a planned session; nobody waits for the reply.
    virtual void RemovePlannedSession(const CPlannedSession& session);
    virtual void ShowCallInfo();
    virtual void ShowAudioTuningWizard();
    // Whether the audio tuner is open (the room page then keeps what it shows).
    virtual bool IsAudioTunerOpen();
    // The promise id of the connectivity checks that offline and online mode ask for; the page hears
    // its own checks without it.
    static QString ModeCheckId() { return QStringLiteral("-123"); }
    // Asks the session options to check connectivity; the answer goes to the page under `id`.
    virtual void CheckIfOnline(const QString& id);
    // Runs the login window's login again; a successful validation brings the client online.
    virtual void OpenInOnlineMode();

    // The support page's diagnostics, carried out by the about dialog and the updater. Each
    // reports back through the signals below; a host without them reports nothing.
    virtual void StartPacketCapture();
    virtual void StopPacketCapture();
    virtual void UploadPacketCapture();
    // Opens the capture driver's help page in the browser; true when the browser took it.
    virtual bool OpenCaptureHelp();
    // Starts the installer download of the waiting update.
    virtual void DownloadUpdate();
    // "Version: …", "Public IP: …" and "Username: …", each line ended by a line feed.
    virtual QString SystemInfoText();

signals:
    // The enter-room routine ran for an access code.
    void SignalEnterRoom(const QString& accessCode);
    // The Clear Web Cache menu action.
    void SignalQmlClearWebCache();
    // Script texts for the room page from the recordings dialog and the session options.
    void SignalCallJS(const QString& js);
    // The packet capture started (true) or ended (false); starting failed for want of a driver.
    void SignalCapturingPackets(bool capturing);
    void SignalPacketCaptureStartFailed();
    // The capture's upload could (or could not) be started, and it ended with `ok`.
    void SignalCaptureUploadStarted(bool started);
    void SignalCaptureUploadComplete(bool ok);
    // The update's installer download ended.
    void SignalUpdateDownloadComplete(bool ok);
};

} // namespace KX
