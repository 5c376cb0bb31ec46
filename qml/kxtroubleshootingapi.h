#pragma once

#include <QObject>
#include <QString>

namespace KX {

// What the session options need of the troubleshooting API of the support pages, which the web
// layer implements and the main window creates for them. Answers come back as JSON texts.
class KxTroubleshootingApi : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void dialAccessCode(const QString& promiseId, const QString& accessCode) = 0;
    virtual void hangUpCall(const QString& promiseId) = 0;
    virtual void muteMic(const QString& promiseId) = 0;
    virtual void unmuteMic(const QString& promiseId) = 0;
    virtual void installPacketCaptureDriver(const QString& promiseId) = 0;
    virtual void startPacketCapture(const QString& promiseId) = 0;
    virtual void stopPacketCapture(const QString& promiseId) = 0;
    virtual void uploadLastCapture(const QString& promiseId) = 0;
    virtual void getInfo(const QString& promiseId) = 0;
    virtual void downloadUpdate(const QString& promiseId) = 0;
    // The user said no to the request `action` of `promiseId`: answer the page's promise.
    virtual void declined(const QString& promiseId, const QString& action) = 0;

signals:
    void SignalResult(const QString& json);
};

} // namespace KX
