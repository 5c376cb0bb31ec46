// The dial routine every way into a session or call ends in, and the slots that feed it.
#include "mainwindow/pz4.h"


#include "app/launchname.h"
#include "dialogs/login/login.h"
#include "panels/kxlineedit.h"
#include "prefs/options.h"
#include "prefs/pref.h"
#include "prefs/setup.h"
#include "session/joinlink.h"
#include "session/panoptixclient.h"
#include "session/sessionlinks.h"
#include "sessions/dialogbeguest.h"
#include "sessions/sessiontableview.h"
#include "voip/pzphone.h"

#include "core/services/appversion.h"
#include "core/services/dialoghelpers.h"
#include "core/services/logwindow.h"

#include <QMenuBar>
#include <QPushButton>

namespace {

const QString kConfigPrefix = QStringLiteral("config");
const QString kDialSound = QStringLiteral(":/Sounds/Resources/ping2.raw");
constexpr int kDialSoundVolume = 20;

bool isOptionString(const QString& text)
{
    return text.startsWith(QLatin1String("c="), Qt::CaseInsensitive)
           || text.startsWith(QLatin1String("c:"), Qt::CaseInsensitive);
}

bool isWord(const QString& text, const char* word)
{
    return text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

void logRefused(const QString& what)
{
    LogWindow::Log(QStringLiteral("Dial: %1 from outside refused").arg(what), 0);
}

} // namespace

// Configuration links and option strings; true when the text was one (handled or refused).
bool pz4::DialConfigText(const QString& text, DialSource source)
{
    const bool configLink = text.startsWith(kConfigPrefix, Qt::CaseInsensitive);
    const bool optionString = isOptionString(text);
    if (!configLink && !optionString)
        return false;
    nextDialVoice = true;
    // Both rewrite the stored server and credentials: only the local user may ask for that.
    if (source == DialSource::Outside) {
        logRefused(configLink ? QStringLiteral("configuration link") : QStringLiteral("option string"));
        return true;
    }
    if (optionString) {
        CommandLineCommand(text.mid(2));
        ui.editNumber->clear();
        return true;
    }
    if ((client && client->HasData() && client->IsConnected()) || (phone && phone->IsCallActive(-1))) {
        openInfoDialogDefaultTitle(tr("You need to disconnect from the current meeting before you can use an "
                                      "autoconfig link. Please disconnect from the meeting and try again."),
                                   GetActiveWindow());
        return true;
    }
    dialedFromPendingString = false;
    if (Setup::Instance())
        Setup::Instance()->ApplyLaunchConfig(text.mid(kConfigPrefix.size()));
    ui.editNumber->clear();
    return true;
}

// A link from another start, the portal page or a redial dials as well: its refusals are shown and
// not waited for, so the next event is not handled inside this one.
bool pz4::Dial(const QString& number, bool voice, bool data, bool remember, DialSource source)
{
    if (SessionServices::mustUpdate()) {
        openErrorDialog(QStringLiteral("E3010701: ")
                            + tr("A required update must be installed before you can continue."),
                        GetActiveWindow());
        return false;
    }
    const QString voiceError = QStringLiteral("E9010602: ") + tr("VoIP stack not properly initialized.");
    // A meeting asked for before the start brought the voice stack up brings it up now.
    if (voice)
        StartVoice();
    if (voice && !(phone && phone->IsInitialized())) {
        // A voice stack that cannot start in this run (the user was told why) leaves the meeting
        // without voice, as with voice switched off; one still starting refuses the dial.
        if (!data || !phone || !phone->VoiceFailed()) {
            openErrorDialog(voiceError, GetActiveWindow());
            return false;
        }
        LogWindow::Log(QStringLiteral("Dial: the voice stack did not start: joining without voice"), 0);
        voice = false;
    }
    // A redial still waiting would follow this dial into a session the user did not choose.
    CancelRedial();
    QString n = number;
    SetVoipRegistration(true, false);
    if (DialConfigText(n, source))
        return false;
    ResetSessionRoles();
    // A voice-only call without the telephone would turn into a session lookup of a voice number.
    if (voice && !data && !Setup::IsPhoneEnabled()) {
        openErrorDialog(voiceError, GetActiveWindow());
        return false;
    }
    voice = voice && Setup::IsPhoneEnabled();
    if (!pendingDialString.isEmpty()) {
        n = pendingDialString;
        if (pendingDialSource == DialSource::Outside)
            source = DialSource::Outside;
        pendingDialString.clear();
        dialedFromPendingString = true;
    }
    QString display;
    if (client) {
        const QString input = n;
        client->ParseSessionAddress(input, n, display, false);
    }
    if (display.isEmpty())
        display = n;
    // With a call up, the dial goes on once that call has ended, without holding the window.
    if (HangUpBeforeRedial([=] { ContinueDial(n, display, voice, data, remember, source); }))
        return true;
    return ContinueDial(n, display, voice, data, remember, source);
}

bool pz4::ContinueDial(const QString& n, const QString& display, bool voice, bool data, bool remember,
                       DialSource source)
{
    const QString voiceError = QStringLiteral("E9010602: ") + tr("VoIP stack not properly initialized.");
    ui.btnDial->setEnabled(false);
    ui.editNumber->setReadOnly(true);
    lastCallIncoming = false;
    if (remember) {
        ui.editNumber->setText(display);
        numberFieldSource = source;
        StoreLastOutgoingNumber(n, display);
        AddRecentDialNumber(display);
    }
    if (isMinimized() && !isVisible())
        emit SignalRestoreWindow();

    if (!accountInfoReceived) {
        deferredDialNumber = n;
        deferredDialSource = source;
        if (voice && !data)
            UpdateDialControls(false);
        nextDialVoice = true;
        return true;
    }
    if (isWord(n, "host")) {
        QString adhoc;
        CPlannedSessionVector sessions;
        if (ui.listSessions && KX::Succeeded(ui.listSessions->GetSessions(sessions))) {
            for (const CPlannedSession& session : sessions) {
                if (session.name == tr("Adhoc Meeting"))
                    adhoc = session.accessCode;
            }
        }
        if (!adhoc.isEmpty()) {
            ui.editNumber->setText(adhoc);
            return Dial(adhoc, voice, data, remember, source);
        } else {
            deferredDialNumber = QStringLiteral("host");
            deferredDialSource = source;
            // Waiting for the room must not leave the user without a dial button.
            UpdateDialControls(false);
        }
        return true;
    }
    if (phone)
        phone->PlaySound(kDialSound, true, true, kDialSoundVolume, nullptr);

    if (voice && !data) {
        if (client)
            client->SetDialedSession(n, true);
        const KX::HRESULT dialled =
            phone ? phone->Dial(QString(), n, QString(), SessionServices::networkSpeedClass(), false) : KX::E_FAIL;
        if (KX::Failed(dialled)) {
            openErrorDialog(voiceError, GetActiveWindow());
            UpdateDialControls(false);
            nextDialVoice = true;
            return false;
        }
        SetConnecting(true);
        UpdateDialControls(false);
    } else {
        supportLetterAgreed = false;
        if (Options::IsOn('s')) {
            // Whoever asked for it, the person at this machine decides whether guests may take control.
            const bool agreed = askYesNo(tr("Enter Slave Mode?  This will allow guests to take control of of your "
                                            "system at any time."),
                                         GetActiveWindow(), true, true);
            Options::SetAutoAcceptConsent(agreed);
            supportLetterAgreed = agreed;
            if (!agreed) {
                ui.btnDial->setEnabled(true);
                ui.editNumber->setReadOnly(false);
                nextDialVoice = true;
                return false;
            }
            LogWindow::Log(QStringLiteral("Entering Slave Mode.  This will allow guests to take control of of your "
                                          "system at any time."),
                           0);
        }
        if (client && (client->SessionLookupPending() || client->IsConnecting() || client->IsConnected())) {
            // The session client refuses a second session without a word: say why here.
            openErrorDialog(tr("You need to disconnect your current meeting before dialing."), GetActiveWindow());
            UpdateDialControls(false);
            nextDialVoice = true;
            return false;
        }
        if (n.isEmpty()) {
            nextDialVoice = true;
            return false;
        }
        CallNow(n, voice);
    }
    nextDialVoice = true;
    return true;
}

void pz4::on_btnDial_clicked()
{
    SlotDialNumberInGui();
}

void pz4::on_editNumber_returnPressed()
{
    SlotDialNumberInGui();
}

void pz4::SlotDialNumberInGui()
{
    const QString number = ReadDialNumber();
    if (!number.isEmpty())
        Dial(number, nextDialVoice, true, true, numberFieldSource);
}

void pz4::SlotDialNow()
{
    if (pendingDialString.contains(WhiteboardOnlyKey(), Qt::CaseInsensitive)) {
        Pref::SetValue(WhiteboardOnlyKey(), true);
        pendingDialString.clear();
    }
    const QString text = pendingDialString;
    const DialSource source = pendingDialSource;
    pendingDialString = QString();
    // Two launches close together each schedule this; the first dials what the last one left,
    // and the second, finding nothing, must not empty the number field behind it.
    if (text.isEmpty())
        return;
    if (isOptionString(text)) {
        if (source == DialSource::Outside) {
            logRefused(QStringLiteral("option string"));
        } else {
            CommandLineCommand(text.mid(2));
            ui.editNumber->clear();
        }
        return;
    }
    if (isWord(text, "open")) {
        QTimer::singleShot(kRestoreFirstMs, this, &pz4::SignalRestoreWindow);
        QTimer::singleShot(kRestoreSecondMs, this, &pz4::SignalRestoreWindow);
        return;
    }
    if (isWord(text, "upgrade"))
        return;
    // A link to the meeting the user is in already: its window comes forward, and nothing is
    // dialled (a second join would only be refused).
    if (IsCurrentMeeting(text)) {
        LogWindow::Log(QStringLiteral("Dial: already in the meeting of the link"), 0);
        emit SignalRestoreWindow();
        return;
    }
    if (isMinimized())
        emit SignalRestoreWindow();
    const auto dial = [this, text, source] {
        ui.editNumber->setText(text);
        numberFieldSource = source;
        if (!accountInfo.validated || IsConnectedCall())
            QTimer::singleShot(kDialRetryMs, this, &pz4::SlotDialNumberInGui);
        else
            SlotDialNumberInGui();
    };
    if (!HangUpBeforeRedial(dial))
        dial();
}

bool pz4::IsCurrentMeeting(const QString& text) const
{
    if (!client || !(client->IsConnected() || client->IsConnecting() || client->SessionLookupPending()))
        return false;
    // Read apart from the session client, whose one-time code stays that of its own call.
    JoinLink::Address address{text, text, QString()};
    JoinLink::ParseAddress(text, false, &address);
    return !address.dialText.isEmpty() && address.dialText.compare(client->AccessCode(), Qt::CaseInsensitive) == 0;
}

void pz4::SlotDial(const QString& text)
{
    setWindowTitle(GetWindowTitleText());
    if (text.isEmpty() || text == QLatin1String("kluv")) {
        emit SignalRestoreWindow();
        return;
    }
    if (!text.startsWith(QLatin1String("panoptix:"), Qt::CaseInsensitive))
        return;
    const bool outside = browserDial;
    pendingDialString =
        ParseLaunchName(text, false, outside ? LaunchSource::Outside : LaunchSource::CommandLine);
    pendingDialSource = outside ? DialSource::Outside : DialSource::Local;
    if (!pendingDialString.isEmpty() && !Options::MinimizeOnStartup()
        && !Pref::GetBool(QStringLiteral("pref_startMinimized"), true))
        emit SignalRestoreWindow();
    QTimer::singleShot(kDialNowMs, this, &pz4::SlotDialNow);
}

void pz4::SlotCommandLineDial(const QString& text)
{
    if (text.isEmpty())
        return;
    browserDial = false;
    configStart = true;
    SlotDial(text);
}

void pz4::SlotBrowserDial(const QString& text)
{
    LogWindow::Log(QStringLiteral("Opening Dial/File: %1").arg(text), 3);
    if (text.isEmpty())
        return;
    configStart = true;
    if (text.contains(QLatin1String(".kxd"), Qt::CaseInsensitive)) {
        OpenStartWorkbook(text);
        return;
    }
    if (text.contains(QLatin1String("panoptix:ATW"), Qt::CaseInsensitive)) {
        if (auto* window = qobject_cast<KX::Login*>(login.data()))
            window->hideWindow();
        SlotActionAudioWizard();
        return;
    }
    if (!Pref::GetBool(WhiteboardOnlyKey(), false)) {
        browserDial = true;
        SlotDial(text);
        return;
    }
    Pref::SetValue(WhiteboardOnlyKey(), true);
    if (auto* window = qobject_cast<KX::Login*>(login.data()))
        window->hideWindow();
    if (ui.menuBar)
        ui.menuBar->hide();
}

void pz4::SlotJoinSession(const CPlannedSession& session)
{
    Dial(session.accessCode, session.voip, true, true, DialSource::Local);
}

void pz4::SlotActionJoinSession()
{
    if (IsConnectedCall()) {
        const auto answer =
            showConfirmDialog(tr("You need to disconnect your current meeting before dialing. Disconnect now?"),
                              GetActiveWindow(), true, QMessageBox::Yes | QMessageBox::No, false);
        if (answer != QMessageBox::Yes)
            return;
        if (IsConnectedCall())
            SlotActionDisconnect();
    }
    DialogBeGuest dialog(this);
    // The meeting chosen in My Sessions is the one to join.
    const QString chosen = ChosenSessionCode();
    if (!chosen.isEmpty())
        dialog.SetAccessCode(chosen);
    if (!dialog.Exec())
        return;
    const QString code = dialog.AccessCode().trimmed();
    if (!code.isEmpty())
        Dial(code, true, true, true, DialSource::Local);
}

void pz4::SlotUpdatePlannedSessions()
{
    UpdateUiState(ui.listSessions && ui.listSessions->SessionCount() <= 1);
    if (deferredDialNumber.isEmpty())
        return;
    const QString number = deferredDialNumber;
    deferredDialNumber.clear();
    Dial(number, true, true, false, deferredDialSource);
}
