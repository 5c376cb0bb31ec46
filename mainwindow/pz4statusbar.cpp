// The status bar's time line (the call's duration, or the clock, with the status text), its
// temporary messages, the user-idle check, the image upload's progress box and the recording
// announcements.
#include "mainwindow/pz4.h"

#include "panels/chatdockwidget.h"
#include "session/panoptixclient.h"
#include "sessions/dialogrecord.h"
#include "voip/pzphone.h"

#include "platform/useridle.h"

#include <QStatusBar>
#include <QTime>

namespace {

const char* const kClockFormat = "hh:mmAP";
constexpr int kMsPerSecond = 1000;
// How often the idle check looks once it runs: a third of the threshold, within these bounds.
constexpr int kShortestIdleCheckMs = 1000;
constexpr int kLongestIdleCheckMs = 60000;
const char* const kStartSound = ":/Sounds/Resources/startrec.raw";
const char* const kStopSound = ":/Sounds/Resources/stoprec.raw";
constexpr int kRecordSoundVolume = 10;

} // namespace

void pz4::SlotShowTime()
{
    if (statusUpdatesSuspended || !ui.statusBar)
        return;
    // Only the duration timer's own ticks count: the 300 ms clock only repaints.
    if (inCall && sender() == &clockTimer)
        callDurationMs += clockTimer.interval();
    // A temporary message keeps its 3 s; the status-message timer brings the time line back.
    if (statusBarTimer.isActive())
        return;
    QString text = statusText;
    if (userIdle)
        text += tr(" (idle)");
    const QDateTime current = Now();
    const QString clock = current.time().toString(QLatin1String(kClockFormat));
    if (!inCall) {
        callDurationMs = 0;
        clockTimer.stop();
        ui.statusBar->showMessage(
            tr("%1  %2  %3", "current time ; user name ; call info").arg(clock, accountInfo.username, text), 0);
        return;
    }
    const QString duration = QTime(0, 0).addMSecs(callDurationMs).toString(QStringLiteral("hh:mm:ss"));
    // The presenter's panels at the top of each screen show the duration, not the clock they
    // were made with.
    if (client)
        client->SetPresenterPanelsText(tr("Duration: %1 (%2)", "call duration ; access code").arg(duration, client->AccessCode()));
    if (callDurationMs % kDurationCycleMs < kDurationShownMs)
        ui.statusBar->showMessage(tr("%1  %2", "call duration ; call info").arg(duration, text), 0);
    else
        ui.statusBar->showMessage(tr("%1  %2", "current time ; call info").arg(clock, text), 0);
}

void pz4::SlotStatusBarTimer()
{
    SlotShowTime();
}

void pz4::SetStatusText(const QString& text)
{
    if (defaultStatusText.isEmpty())
        defaultStatusText = tr("Ready");
    statusText = text.isEmpty() ? defaultStatusText : text;
    SlotShowTime();
}

void pz4::RetranslateStatusText()
{
    const QString ready = defaultStatusText;
    defaultStatusText = tr("Ready");
    if (!ready.isEmpty() && statusText == ready)
        statusText = defaultStatusText;
    else if (!meetingStatusText.isEmpty() && statusText == meetingStatusText)
        statusText = meetingStatusText = tr("Meeting: %1").arg(meetingStatusTitle);
    SlotShowTime();
}

void pz4::SlotStatusBarMsgChanged(const QString& message)
{
    // A message of someone else's stays 3 s; then the time line comes back.
    if (message.endsWith(statusText)) {
        if (statusBarTimer.isActive())
            statusBarTimer.stop();
        return;
    }
    if (!statusBarTimer.isActive()) {
        statusBarTimer.setSingleShot(true);
        statusBarTimer.start(kStatusMessageMs);
    }
}

void pz4::SlotUploadTimer()
{
    imageUploadProgress.hide();
    if (uploadTimer.isActive())
        uploadTimer.stop();
}

void pz4::SlotCheckUserIdle()
{
    if (userIdleSeconds <= 0)
        return;
    if (!idleClockStarted) {
        idleClockStarted = true;
        idleTimer.setInterval(qBound(kShortestIdleCheckMs, userIdleSeconds * kMsPerSecond / 3, kLongestIdleCheckMs));
        return;
    }
    // The desktop's idle time: typing into another program counts as presence too.
    const quint32 seconds = idleSource ? idleSource() : Platform::userIdleSeconds();
    const bool idle = seconds >= quint32(userIdleSeconds);
    if (idle != userIdle)
        emit SignalUserIdleSeconds(idle, seconds);
}

int pz4::SlotRecordStarted(bool confirmed)
{
    if (confirmed == recordingConfirmed)
        return KX::S_FALSE;
    recordingConfirmed = confirmed;
    if (recordDialog)
        recordDialog->SlotRecordStartConfirmed(confirmed, false);
    if (phone) {
        int played = 0;
        phone->PlaySound(QLatin1String(confirmed ? kStartSound : kStopSound), true, false, kRecordSoundVolume,
                         &played);
    }
    if (ChatDockWidget* chat = GetChatDock())
        chat->AddSystemMessage(recorderCallId, confirmed ? tr("Recording In Progress") : tr("Recording Stopped"));
    QTimer::singleShot(kRecordStateMs, this, &pz4::SlotRecordState);
    return KX::S_OK;
}

void pz4::SlotOfflineModeTimerTick()
{
    if (offlineTimer)
        offlineTimer->stop();
}
