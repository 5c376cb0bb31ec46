#pragma once

#include <QImage>
#include <QObject>
#include <QString>

// The signal hub of the session state store. It lives in the store's thread, so listeners on the
// GUI thread always get its signals through their event queue whichever thread wrote the fact.
class KxEvent : public QObject
{
    Q_OBJECT

public:
    // SlotInitialize runs this long after Initialize, on the hub's thread.
    static constexpr int kInitializeDelayMs = 10;

    void Initialize();

signals:
    void SignalRunningAsAdmin(bool bRunningAsAdmin);
    void SignalSslAvailable(bool bSslAvailable);
    void SignalConnectedData(bool bConnected, bool bOutGoing, bool bEncrypted);
    void SignalConnectedVoip(bool bConnected, bool bOutGoing, bool bEncrypted);
    void SignalConnectedCall(bool bConnected);
    void SignalSessionAccessCode(QString strAccessCode);
    void SignalSessionTitle(QString title);
    void SignalSessionDialInNumbers(QString number1, QString number2);
    void SignalUnrecognizedMedia();
    void SignalCorruptMedia(QString strMessage);
    void SignalReBootRequired(QString strMessage);
    void SignalDriverDisabled(QString strMessage);
    void SignalDriverNotFound(QString strMessage);
    void SignalUsingDriver(bool bUsingDriver);
    void SignalLocalBitmap(QImage rLocalBitmap);
    void SignalTryCloseWindow();
    void SignalChatReset();

public slots:
    void SlotInitialize();
};
