#include "web/troubleshootingapi.h"

#include "web/kxwebhost.h"
#include "web/promiseobject.h"

#include "core/services/logwindow.h"
#include "qml/kxqmlhost.h"

namespace KX {

namespace {

const QString kDialAccessCode = QStringLiteral("action_dial_access_code");
const QString kHangUp = QStringLiteral("action_hang_up");
const QString kMuteMic = QStringLiteral("action_mute_mic");
const QString kUnmuteMic = QStringLiteral("action_unmute_mic");
const QString kInstallPacketCapture = QStringLiteral("action_install_packet_capture");
const QString kStartPacketCapture = QStringLiteral("action_start_packet_capture");
const QString kStopPacketCapture = QStringLiteral("action_stop_packet_capture");
const QString kUploadPacketCapture = QStringLiteral("action_upload_packet_capture");
const QString kGetInfo = QStringLiteral("action_get_info");
const QString kDownloadUpdate = QStringLiteral("action_download_update");

// Access codes are typed with blanks and dashes at will.
QString plainCode(QString code)
{
    code.remove(QLatin1Char(' ')).remove(QLatin1Char('-'));
    return code;
}

} // namespace

TroubleShootingApi::TroubleShootingApi(QObject* parent)
    : KxTroubleshootingApi(parent)
{
    connect(this, &TroubleShootingApi::SignalCallbackResult, this, &KxTroubleshootingApi::SignalResult);
    if (KxQmlHost* session = KxQmlHost::Instance()) {
        connect(session, &KxQmlHost::SignalConnectedCall, this, &TroubleShootingApi::SlotConnectedCall);
        connect(session, &KxQmlHost::SignalLocalMuted, this, &TroubleShootingApi::SlotLocalMuted);
    }
    if (KxWebHost* diagnostics = KxWebHost::Instance()) {
        connect(diagnostics, &KxWebHost::SignalCapturingPackets, this, &TroubleShootingApi::SlotPacketCapturingPackets);
        connect(diagnostics, &KxWebHost::SignalCaptureUploadStarted, this, &TroubleShootingApi::SlotUploadStarted);
        connect(diagnostics, &KxWebHost::SignalCaptureUploadComplete, this,
                &TroubleShootingApi::SlotPacketCaptureUploadComplete);
        connect(diagnostics, &KxWebHost::SignalPacketCaptureStartFailed, this,
                &TroubleShootingApi::SlotPacketCaptureStartFailed);
        connect(diagnostics, &KxWebHost::SignalUpdateDownloadComplete, this,
                &TroubleShootingApi::SlotUpateDownloadComplete);
    }
}

// Open requests go unanswered: the page that asked is gone with the view.
TroubleShootingApi::~TroubleShootingApi() = default;

void TroubleShootingApi::setTimeouts(std::chrono::milliseconds action, std::chrono::milliseconds upload)
{
    m_actionTimeout = action;
    m_uploadTimeout = upload;
}

PromiseObject* TroubleShootingApi::createPromise(const QString& id, const QString& action)
{
    auto* promise = new PromiseObject(id, action, this);
    connect(promise, &PromiseObject::SignalTimeout, this, &TroubleShootingApi::SlotActionTimeout);
    promises.append(promise);
    promise->timer.start(action == kUploadPacketCapture ? m_uploadTimeout : m_actionTimeout);
    return promise;
}

void TroubleShootingApi::answer(PromiseObject* promise)
{
    emit SignalCallbackResult(promise->answer());
    LogWindow::Log(QStringLiteral("Promise Object action completed - action:%1, id:%2, success:%3, result:%4")
                       .arg(promise->action, promise->id)
                       .arg(promise->success ? 1 : 0)
                       .arg(promise->result),
                   kLogLevel);
    // The page's reaction ran inside the emission; the promise may still be on the stack.
    promise->deleteLater();
}

void TroubleShootingApi::completeAction(const QString& action, const std::function<bool(const PromiseObject&)>& accepts)
{
    QList<PromiseObject*> done;
    for (auto it = promises.begin(); it != promises.end();) {
        if ((*it)->action == action && (!accepts || accepts(**it))) {
            done.append(*it);
            it = promises.erase(it);
        } else {
            ++it;
        }
    }
    for (PromiseObject* promise : done) {
        // A promise marked failed has its timer stopped already.
        promise->success = promise->timer.isActive();
        promise->timer.stop();
        answer(promise);
    }
}

void TroubleShootingApi::failAction(const QString& action, const QString& text)
{
    for (PromiseObject* promise : qAsConst(promises)) {
        if (promise->action != action)
            continue;
        promise->timer.stop();
        promise->success = false;
        if (!text.isNull())
            promise->result = text;
    }
}

void TroubleShootingApi::SlotActionTimeout()
{
    auto* promise = qobject_cast<PromiseObject*>(sender());
    // Answered already when its time ran out in the same turn.
    if (!promise || !promises.removeOne(promise))
        return;
    answer(promise);
}

void TroubleShootingApi::dialAccessCode(const QString& promiseId, const QString& accessCode)
{
    PromiseObject* promise = createPromise(promiseId, kDialAccessCode);
    promise->accessCode = plainCode(accessCode);
    KxQmlHost* session = KxQmlHost::Instance();
    if (!session || session->Dial(accessCode, true, true, true) != 0) {
        // The dial routine refused the code: no connection will come for it.
        promise->timer.stop();
        promise->result = QStringLiteral("dial failed");
        completeAction(kDialAccessCode, [promise](const PromiseObject& open) { return &open == promise; });
    }
}

void TroubleShootingApi::hangUpCall(const QString& promiseId)
{
    createPromise(promiseId, kHangUp);
    if (KxQmlHost* session = KxQmlHost::Instance())
        session->DisconnectAction();
}

void TroubleShootingApi::muteMic(const QString& promiseId)
{
    createPromise(promiseId, kMuteMic);
    if (KxQmlHost* session = KxQmlHost::Instance())
        session->MuteLocalParticipant(true);
}

void TroubleShootingApi::unmuteMic(const QString& promiseId)
{
    createPromise(promiseId, kUnmuteMic);
    if (KxQmlHost* session = KxQmlHost::Instance())
        session->MuteLocalParticipant(false);
}

void TroubleShootingApi::installPacketCaptureDriver(const QString& promiseId)
{
    createPromise(promiseId, kInstallPacketCapture);
    KxWebHost* diagnostics = KxWebHost::Instance();
    if (!diagnostics || !diagnostics->OpenCaptureHelp())
        failAction(kInstallPacketCapture);
    completeAction(kInstallPacketCapture);
}

void TroubleShootingApi::startPacketCapture(const QString& promiseId)
{
    createPromise(promiseId, kStartPacketCapture);
    if (KxWebHost* diagnostics = KxWebHost::Instance())
        diagnostics->StartPacketCapture();
}

void TroubleShootingApi::stopPacketCapture(const QString& promiseId)
{
    createPromise(promiseId, kStopPacketCapture);
    if (KxWebHost* diagnostics = KxWebHost::Instance())
        diagnostics->StopPacketCapture();
}

void TroubleShootingApi::uploadLastCapture(const QString& promiseId)
{
    createPromise(promiseId, kUploadPacketCapture);
    if (KxWebHost* diagnostics = KxWebHost::Instance())
        diagnostics->UploadPacketCapture();
}

void TroubleShootingApi::getInfo(const QString& promiseId)
{
    PromiseObject* promise = createPromise(promiseId, kGetInfo);
    KxWebHost* diagnostics = KxWebHost::Instance();
    promise->result = diagnostics ? diagnostics->SystemInfoText() : QString();
    completeAction(kGetInfo, [promise](const PromiseObject& open) { return &open == promise; });
}

void TroubleShootingApi::downloadUpdate(const QString& promiseId)
{
    createPromise(promiseId, kDownloadUpdate);
    if (KxWebHost* diagnostics = KxWebHost::Instance())
        diagnostics->DownloadUpdate();
}

void TroubleShootingApi::declined(const QString& promiseId, const QString& action)
{
    PromiseObject promise(promiseId, action);
    promise.result = QStringLiteral("declined");
    emit SignalCallbackResult(promise.answer());
    LogWindow::Log(QStringLiteral("Promise Object declined by the user - action:%1, id:%2").arg(action, promiseId),
                   kLogLevel);
}

void TroubleShootingApi::SlotConnectedCall(bool connected)
{
    if (!connected) {
        completeAction(kHangUp);
        return;
    }
    // Another meeting connecting answers no dial of this page.
    KxQmlHost* session = KxQmlHost::Instance();
    const QString connectedCode = plainCode(session ? session->CurrentCallNumber() : QString());
    completeAction(kDialAccessCode,
                   [&connectedCode](const PromiseObject& open) { return open.accessCode == connectedCode; });
}

void TroubleShootingApi::SlotLocalMuted(bool muted)
{
    completeAction(muted ? kMuteMic : kUnmuteMic);
}

void TroubleShootingApi::SlotPacketCapturingPackets(bool capturing)
{
    completeAction(capturing ? kStartPacketCapture : kStopPacketCapture);
}

void TroubleShootingApi::SlotUploadStarted(bool started)
{
    // A started upload is answered when it ends, with how it ended.
    if (started)
        return;
    failAction(kUploadPacketCapture, QStringLiteral("upload failed"));
    completeAction(kUploadPacketCapture);
}

void TroubleShootingApi::SlotPacketCaptureUploadComplete(bool ok)
{
    if (!ok)
        failAction(kUploadPacketCapture, QStringLiteral("upload failed"));
    completeAction(kUploadPacketCapture);
}

void TroubleShootingApi::SlotPacketCaptureStartFailed()
{
    failAction(kStartPacketCapture, QStringLiteral("driver not installed"));
    completeAction(kStartPacketCapture);
}

void TroubleShootingApi::SlotUpateDownloadComplete(bool ok)
{
    if (!ok)
        failAction(kDownloadUpdate);
    completeAction(kDownloadUpdate);
}

} // namespace KX
