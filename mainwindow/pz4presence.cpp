// Presence: a login elsewhere, the user's idle time and the SIP registration that follows it; and
// the process log's feeds: capture-driver states, log uploads the whiteboard asks for, the system
// information text, SSL, administrator rights, the presenter module and whiteboard image uploads.
#include "mainwindow/pz4.h"

#include "mainwindow/kxsystemtray.h"

#include "prefs/pref.h"
#include "prefs/setup.h"
#include "server/xps.h"

#include "core/services/appversion.h"
#include "core/services/dialoghelpers.h"
#include "core/services/logwindow.h"

#include <QAction>
#include <QMessageBox>

namespace {

const char* const kLogUploadFile = "logs.txt";

} // namespace

// Joins the two parts with a colon only when both exist: address A and description "Office" give
// "A: Office", while an empty part leaves the other alone, and two empty parts give an empty text.
// The two-argument arg fills both places in one pass, so a percent sign inside the address is not
// taken for a placeholder.
QString pz4::LocationText(const QString& publicAddress, const QString& description)
{
    if (description.isEmpty())
        return publicAddress;
    if (publicAddress.isEmpty())
        return description;
    return QStringLiteral("%1: %2").arg(publicAddress, description);
}

void pz4::SlotNewLoginLocation(const QString& location)
{
    // The question waits for its answer: ask it after the poller has finished reading its reply.
    QMetaObject::invokeMethod(
        this, [this, location] { SlotXpsPresenceEventLogin(QString(), location); }, Qt::QueuedConnection);
}

void pz4::SlotXpsPresenceEventLogin(const QString& loginId, const QString& location)
{
    const QString question = QStringLiteral("%1\n'%2'\n%3")
                                 .arg(tr("You are already logged in at:"), location,
                                      tr("Log in from this location instead?"));
    // At most one question is open at a time; presenceQuestion is set exactly while a box waits
    // for its answer.
    if (presenceQuestion) {
        presenceQuestion->setText(question);
        return;
    }
    QMessageBox* box = showMessageBoxWithLogo(QStringLiteral("PZ5"), question, GetActiveWindow(), true,
                                              QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, false);
    presenceQuestion = box;
    // Answered later, not waited for: the service's next presence news only changes the question.
    connect(box, &QMessageBox::finished, this, [this, box, location, loginId](int answer) {
        dialogParentRemove(box);
        // Cleared before the box goes, so that the next login news opens a new box and does not
        // write to a dying one. The box itself is deleted later because this code runs inside its
        // own finished signal.
        presenceQuestion = nullptr;
        box->deleteLater();
        // Any result other than Yes takes the path below, which clears the login and gives up the
        // VoIP registration here.
        if (answer == QMessageBox::Yes) {
            LogWindow::Log(QStringLiteral("VoIP: Logging Me Out From %1 %2").arg(location, loginId), 0);
            // Without the xps service the address is empty and the text is just the description
            // from the preferences.
            const QString here = LocationText(xps ? xps->GetPublicIp() : QString(),
                                              Pref::GetString(QStringLiteral("pref_locationDescription"), true));
            emit SignalPresenceLogin(here);
            SetVoipRegistration(true, true);
            return;
        }
        emit SignalPresenceClearLogin();
        SetVoipRegistration(false, false);
    });
}

void pz4::SlotUserIdleSeconds(bool idle, quint32 seconds)
{
    // Only a change of state is acted on. Idle reports of 300 and then 360 seconds leave
    // idleSeconds at 300, and the registration is dropped once, not at each report.
    if (idle == userIdle)
        return;
    // Stored before the calls below, so code they reach already sees the new state.
    userIdle = idle;
    idleSeconds = seconds;
    if (idle) {
        LogWindow::Log(QStringLiteral("User has been IDLE for %1 seconds").arg(seconds), 0);
        SetVoipRegistration(false, false);
        emit SignalPresenceAtKeyboard(false);
    } else {
        LogWindow::Log(QStringLiteral("User is no longer IDLE."), 0);
        SetVoipRegistration(true, true);
        emit SignalPresenceAtKeyboard(true);
    }
    SlotShowTime();
}

void pz4::SendLogs(const QString& name, const QString& description)
{
    // The log holds names, addresses and access codes: it leaves only when the user agrees. Asked,
    // not waited for: the whiteboard asks from a download's answer.
    askYesNoThen(tr("The whiteboard asks to send your log file to support (%1).\n\nSend it now?").arg(description),
                 GetActiveWindow(), false, [self = QPointer<pz4>(this), name, description](bool yes) {
                     // The window may be destroyed while the question is open; the QPointer is
                     // then null and nothing is sent.
                     if (!self)
                         return;
                     if (!yes) {
                         LogWindow::Log(QStringLiteral("Log upload declined (%2 --FROM -- %1)").arg(name, description),
                                        kDetailLevel);
                         return;
                     }
                     self->SendLogsAgreed(name, description);
                 });
}

void pz4::SendLogsAgreed(const QString& name, const QString& description)
{
    if (logWindow) {
        logWindow->raise();
        logWindow->showNormal();
    }
    LogWindow::Log(QStringLiteral("Automatically uploading Log File (%2 --FROM -- %1)").arg(name, description),
                   kDetailLevel);
    // Kept in members because SlotSendLogs, run by the timer, takes no arguments.
    logUploadName = name;
    logUploadDescription = description;
    // With this as the timer's context, the upload is dropped if the window is destroyed first.
    QTimer::singleShot(kSendLogsMs, this, &pz4::SlotSendLogs);
}

void pz4::SlotSendLogs()
{
    // Checked again here because the log window may have gone during the delay.
    if (logWindow)
        logWindow->UploadLogs(logUploadName, QLatin1String(kLogUploadFile), logUploadDescription, nullptr);
}

QString pz4::SystemInfoText() const
{
    // Each value is filled into its own line before the lines are joined, so a percent sign in one
    // cannot disturb the next. Without the xps service the address line stays, with nothing after
    // its label.
    return QStringLiteral("Version: %1\n").arg(GetAppVersion())
           + QStringLiteral("Public IP: %1\n").arg(xps ? xps->GetPublicIp() : QString())
           + QStringLiteral("Username: %1\n").arg(Pref::GetString(QStringLiteral("pref_acctUsername"), true));
}

void pz4::SlotDriverDisabled(const QString& text)
{
    LogWindow::Log(QStringLiteral("Capture Driver: Disabled ") + text, 0);
}

void pz4::SlotDriverNotFound(const QString& text)
{
    LogWindow::Log(QStringLiteral("Capture Driver: Driver Not Found ") + text, 0);
}

void pz4::SlotUsingDriver(bool usingDriver)
{
    LogWindow::Log(usingDriver ? QStringLiteral("Capture Driver: Using Driver")
                               : QStringLiteral("Capture Driver: NOT Using Driver"),
                   0);
}

void pz4::SlotSslAvailable(bool available)
{
    // The log window is refreshed only on a change, while xps and setup below are told every time,
    // repeats included.
    if (available != sslAvailable) {
        sslAvailable = available;
        if (logWindow)
            logWindow->SlotRefreshInfo();
    }
    if (xps)
        xps->SlotSslAvailable(available);
    if (setup)
        setup->SlotSslAvailable(available);
}

void pz4::SlotRunningAsAdmin(bool admin)
{
    // Recorded even when the menu action is hidden; only its text and enabled state depend on its
    // being visible.
    runningAsAdmin = admin;
    if (!ui.actionRunAsAdmin->isVisible())
        return;
    ui.actionRunAsAdmin->setText(admin ? tr("Running as Administrator") : tr("Run as Administrator"));
    ui.actionRunAsAdmin->setEnabled(!admin);
}

void pz4::SlotPantraPresenterInstallerCompleted(bool ok)
{
    const QString title = ok ? tr("Presenter Module Installed Successfully") : tr("Presenter Error");
    const QString text = ok ? tr("Congratulations!  You will be able to present during a session.")
                            : tr("Could not install the Presenter Module.  This module requires Administrator "
                                 "Rights.  Please contact Support if you experience any issues.");
    // After a failure the action is left as it was, so an enabled one can be tried again.
    if (ok)
        ui.actionLoadPresenterModule->setEnabled(false);
    // The tray logs its balloons; without one the log still has the outcome.
    if (!systemTray)
        LogWindow::Log(title + QStringLiteral(": ") + text, 0);
    else if (ok)
        systemTray->ShowInfoMessage(title, text);
    else
        systemTray->ShowErrorMessage(title, text);
}

void pz4::SlotWbImagesUploadStarted(int count)
{
    LogWindow::Log(QStringLiteral("WB: Images upload started on opening document."), 3);
    // The box stays up to 2 s after the last image: Qt's own close at the maximum would flash it.
    imageUploadProgress.setAutoClose(false);
    // With auto reset on, QProgressDialog would reset itself on reaching the maximum, and the
    // finished count would not stay on show.
    imageUploadProgress.setAutoReset(false);
    // A count of 0 gives the range 0 to 0, which Qt shows as a busy indicator without a
    // percentage.
    imageUploadProgress.setRange(0, count);
    bool loading = false;
    bool sendingWorkbook = false;
    if (whiteboard) {
        // Called by name, so the whiteboard must expose both methods to Qt's meta-object system.
        // If there is no whiteboard or a call fails, the flag stays false and does not open the
        // box.
        QMetaObject::invokeMethod(whiteboard, "isLoading", Q_RETURN_ARG(bool, loading));
        QMetaObject::invokeMethod(whiteboard, "isUploadingWorkbook", Q_RETURN_ARG(bool, sendingWorkbook));
    }
    // A workbook sent from the menu shows its progress too: the person who asked waits for it.
    if (loading || sendingWorkbook) {
        // The start time is taken only when the box is shown; SlotWbImagesUploadProgress uses it
        // to decide how soon the box may close.
        imageUploadStartMs = QDateTime::currentMSecsSinceEpoch();
        imageUploadProgress.show();
    }
}

void pz4::SlotWbImagesUploadProgress(int done, int total)
{
    if (total != 0) {
        LogWindow::Log(QStringLiteral("WB: Images upload progress: %1/%2").arg(done).arg(total), 3);
        imageUploadProgress.setValue(done);
        // Each report restarts the timer, so it runs out only after a gap of kUploadTimerMs
        // without progress.
        uploadTimer.start(kUploadTimerMs);
    } else {
        LogWindow::Log(QStringLiteral("WB: Images upload : %1").arg(done), 3);
        imageUploadProgress.setValue(done);
    }
    // Reports 3/5 and 4/5 return here and 5/5 goes on to finish. A total of 0 also finishes at
    // once, since no count is below it.
    if (done < total)
        return;
    uploadTimer.stop();
    // A box open for less than kUploadShownMs is left to SlotUploadTimer, after a full
    // kUploadShownMs counted from now rather than just the rest of that time.
    if (QDateTime::currentMSecsSinceEpoch() - imageUploadStartMs >= kUploadShownMs)
        imageUploadProgress.hide();
    else
        QTimer::singleShot(kUploadShownMs, this, &pz4::SlotUploadTimer);
}
