#pragma once

#include <QImage>
#include <QList>
#include <QSemaphore>
#include <QString>
#include <QThread>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>

class KxEvent;

// The facts of the current session that several components need at once: connection states of
// the voice (channel 0) and data (channel 1) channels, the session's access code, title and
// dial-in numbers, and the media and driver reports of the engine. Writers are on the GUI thread
// and on the engine's threads; every change is announced by the hub, KxEvent, which lives in this
// thread.
//
// Signals are never emitted while `mutex` is held: a change queues its emission under the lock,
// and after the outermost lock is released one caller at a time delivers the queue in order.
// A listener called directly may therefore read or write the store from its slot, and an engine
// thread that writes can never wait on a GUI thread that is inside a slot.
class KxStateEngine : public QThread
{
    Q_OBJECT

public:
    KxStateEngine();
    ~KxStateEngine() override;

    // The process-wide store (null until the start-up routine made one).
    static KxStateEngine* Instance();
    static void SetInstance(KxStateEngine* store);

    // Starts the thread and returns once the hub exists, so listeners can connect at once.
    bool StartHub(std::chrono::milliseconds timeout = std::chrono::seconds(10));
    KxEvent* GetEvent() const { return pEvent.load(); }

    void SetConnecting(int channel, bool outGoing);
    // The connect of that channel was given up (refused before it started, or the join failed);
    // a channel that is connected stays so.
    void ClearConnecting(int channel);
    void SetConnected(const QString& callId, const QString& clientId, int channel, bool connected, bool outGoing,
                      bool encrypted);
    bool IsConnected(int channel);
    bool IsDisconnected(int channel);
    bool IsConnecting(int channel);
    bool IsConnectedOrConnecting();
    bool GetConnectedDetail(int channel);

    void SetSessionAccessCode(const QString& code);
    void ClearSessionAccessCode();
    QString GetSessionAccessCode();
    void SetSessionTitle(const QString& title);
    QString GetSessionTitle();
    void SetSessionDialInNumbers(const QString& number1, const QString& number2);
    QString GetSessionDialInNumber1();
    QString GetSessionDialInNumber2();

    void SetUnrecognizedMedia();
    void SetCorruptMedia(const QString& text);
    void SetReBootRequired(const QString& text);
    void SetDriverDisabled(const QString& text);
    void SetDriverNotFound(const QString& text);
    void SetUsingDriver(bool using_);
    void ReplayPendingStates();
    void ClearPendingStates();
    bool GetUnrecognizedMedia();
    bool GetCorruptMedia(QString& text);
    bool GetReBootRequired(QString& text);
    bool GetDriverDisabled(QString& text);
    bool GetDriverNotFound(QString& text);
    bool GetUsingDriver(bool& using_);
    bool HasDriverProblem();

    // Pass-through: nothing stored, no check.
    void ChatReset();
    void TryCloseWindow();
    void SetLocalBitmap(const QImage& image);

    // The text the hub check shows when the hub does not exist.
    static QString NotInitializedText();

protected:
    void run() override;

private:
    using Emission = std::function<void(KxEvent*)>;
    // Holds `mutex` for one operation; the outermost scope delivers what the operation queued once
    // the lock is released.
    class Scope
    {
    public:
        explicit Scope(KxStateEngine* store) : m_store(store)
        {
            m_store->mutex.lock();
            ++m_store->m_lockDepth;
        }
        ~Scope()
        {
            const bool outermost = --m_store->m_lockDepth == 0;
            m_store->mutex.unlock();
            if (outermost)
                m_store->Deliver();
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        KxStateEngine* m_store;
    };

    void HubCheck();
    // Under `mutex`: queues the emission, or drops it while there is no hub.
    void Queue(Emission emission);
    void Deliver();
    void ClearCallTexts();
    QString NotAvailable(const QString& text) const;

    bool bUnrecognizedMedia = false;
    bool bCorruptMedia = false;
    bool bReBootRequired = false;
    bool bDriverDisabled = false;
    bool bDriverNotFound = false;
    bool bUsingDriverKnown = false;
    bool bDataConnecting = false;
    bool bDataConnected = false;
    bool bDataEncrypted = false;
    bool bVoipConnecting = false;
    bool bVoipConnected = false;
    bool bVoipEncrypted = false;
    // Standard mutexes rather than Qt's: their locking is visible to ThreadSanitizer.
    std::recursive_mutex mutex;
    QString strAccessCode;
    QString strTitle;
    QString strDialInNumber1;
    QString strDialInNumber2;
    QString strCorruptMedia;
    QString strReBootRequired;
    QString strDriverDisabled;
    QString strDriverNotFound;
    bool bUsingDriver = false;
    std::atomic<KxEvent*> pEvent{nullptr};

    int m_lockDepth = 0; // guarded by `mutex`
    std::mutex m_queueMutex; // guards the two below, never held while emitting
    QList<Emission> m_queue;
    bool m_delivering = false;
    QSemaphore m_hubReady;
};
