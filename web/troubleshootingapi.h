#pragma once

#include "qml/kxtroubleshootingapi.h"

#include <QList>
#include <QString>

#include <chrono>
#include <functional>

namespace KX {

class PromiseObject;

// The service's troubleshooting page drives a few diagnostics: joining by access code, hanging
// up, the microphone, the support packet capture and its upload, the client's information and
// the update download. Every request carries the page's promise id and is answered exactly once,
// by the event that ends it or by its time-out, with a "promiseResult" through
// SignalCallbackResult. The session events come from the QML host, the diagnostics from the web
// host; without them a request ends in its time-out.
class TroubleShootingApi : public KxTroubleshootingApi
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kActionTimeout{10000};
    // A capture file may take a while to reach the service.
    static constexpr std::chrono::milliseconds kUploadTimeout{120000};

    explicit TroubleShootingApi(QObject* parent = nullptr);
    ~TroubleShootingApi() override;

    void setTimeouts(std::chrono::milliseconds action, std::chrono::milliseconds upload);
    // The requests still waiting for their answer.
    int openPromises() const { return promises.size(); }

    void dialAccessCode(const QString& promiseId, const QString& accessCode) override;
    void hangUpCall(const QString& promiseId) override;
    void muteMic(const QString& promiseId) override;
    void unmuteMic(const QString& promiseId) override;
    void installPacketCaptureDriver(const QString& promiseId) override;
    void startPacketCapture(const QString& promiseId) override;
    void stopPacketCapture(const QString& promiseId) override;
    void uploadLastCapture(const QString& promiseId) override;
    void getInfo(const QString& promiseId) override;
    void downloadUpdate(const QString& promiseId) override;
    void declined(const QString& promiseId, const QString& action) override;

signals:
    void SignalCallbackResult(const QString& json);

private slots:
    void SlotActionTimeout();
    void SlotConnectedCall(bool connected);
    void SlotLocalMuted(bool muted);
    void SlotPacketCapturingPackets(bool capturing);
    void SlotPacketCaptureUploadComplete(bool ok);
    void SlotUpateDownloadComplete(bool ok);
    void SlotPacketCaptureStartFailed();
    void SlotUploadStarted(bool started);

private:
    static constexpr int kLogLevel = 3;

    PromiseObject* createPromise(const QString& id, const QString& action);
    // Answers every open promise of `action` that `accepts`; each is out of the table before its
    // answer goes, so a page that asks again from inside an answer starts a new promise.
    void completeAction(const QString& action, const std::function<bool(const PromiseObject&)>& accepts = {});
    void failAction(const QString& action, const QString& text = QString());
    void answer(PromiseObject* promise);

    // Open requests in the order they came; two with one id are two requests.
    QList<PromiseObject*> promises;
    std::chrono::milliseconds m_actionTimeout = kActionTimeout;
    std::chrono::milliseconds m_uploadTimeout = kUploadTimeout;
};

} // namespace KX
