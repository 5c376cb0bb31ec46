#pragma once

#include <QNetworkRequest>
#include <QObject>
#include <QTimer>

class QNetworkAccessManager;
class QNetworkReply;

// The request of one portal presence command: account and location in the query and the
// account headers, every value percent-encoded; an invalid request when a value cannot be sent.
QNetworkRequest webCommandRequest(const QString& command, const QString& extra);

// The presence poller's delays; tests shorten them.
struct PresenceTiming
{
    static constexpr int kFirstPollMs = 15000;
    static constexpr int kDefaultIntervalMs = 300000;
    // The portal's interval is kept within these, so a zero or absurd value cannot flood or stop polling.
    static constexpr int kMinIntervalMs = 10000;
    static constexpr int kMaxIntervalMs = 3600000;
    // After a failed poll the next one waits this long, doubling up to the maximum.
    static constexpr int kRetryFirstMs = 15000;
    static constexpr int kRetryMaxMs = 300000;

    int firstPollMs = kFirstPollMs;
    int minIntervalMs = kMinIntervalMs;
    int maxIntervalMs = kMaxIntervalMs;
    int retryFirstMs = kRetryFirstMs;
    int retryMaxMs = kRetryMaxMs;
};

// Reports this client's presence to the portal and polls it for events: another login of the
// account, a new polling interval, the account's voice queues. Main thread.
class Presence : public QObject
{
    Q_OBJECT

public:
    using Timing = PresenceTiming;
    static constexpr int kDefaultIntervalMs = PresenceTiming::kDefaultIntervalMs;
    static constexpr qint64 kMaxReplyBytes = 1024 * 1024;

    explicit Presence(const Timing& timing = Timing());

    static void ConnectTo(Presence* presence, QObject* mainWindow);

    qint64 LastSequence() const { return m_lastSequence; }
    int PollInterval() const { return m_interval; }
    bool PollScheduled() const { return m_timer->isActive(); }
    int PollDelay() const { return m_timer->interval(); }

signals:
    void SignalNewLoginLocation(const QString& location);
    void SignalQueueInfo(const QString& xml);

public slots:
    void SlotTimerGetEvents();
    void SlotPresenceLogin(const QString& location);
    void SlotPresenceClearLogin();
    void SlotPresenceRunning(bool running);
    void SlotPresenceCallStatus(const QString& accessCode, bool voice, bool data, bool detail);
    void SlotPresenceAtKeyboard(bool atKeyboard);
    void replyFinished(QNetworkReply* reply);

private:
    void Send(const QString& command, const QString& extra = QString());
    QString LastSeq() const;
    void ProcessReply(const QByteArray& body);
    void RetryLater();

    QNetworkAccessManager* m_manager;
    qint64 m_lastSequence = 0;
    QTimer* m_timer;
    int m_interval = kDefaultIntervalMs;
    Timing m_timing;
    int m_retryMs;
};
