#pragma once

#include "core/services/iprogressupdate.h"
#include "net/cprogressinfo.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

class Xps;

// Measures how fast the client sends to the service's file server: uploads a file of random bytes,
// makes it larger until one upload takes four seconds (or the largest allowed size was sent), and
// reports bytes per second. It remembers the local address it last measured for and, unless
// forced, measures each address once. While it exists it answers the session's network speed class.
class KxSpeedTest : public QObject, public IProgressUpdate
{
    Q_OBJECT

public:
    static constexpr qint64 kFirstUploadBytes = 40000;
    static constexpr qint64 kResultMs = 4000;
    static constexpr qint64 kShortestMs = 1000;
    static constexpr int kPauseMs = 1000;
    // The largest upload; the server command client refuses more.
    static constexpr qint64 kMaxUploadBytes = 8 * 1024 * 1024;

    // `forward`, when given, hears every progress callback after the test and decides whether an
    // upload may go on.
    explicit KxSpeedTest(IProgressUpdate* forward = nullptr);
    ~KxSpeedTest() override;

    // Measures for `localAddress` when it is not the one measured last, or when forced. A start
    // while a measurement runs is refused: one run at a time.
    void Start(const QString& localAddress, bool force);
    // The same for the local address of the client's last connection to the service.
    void StartForLastConnection(bool force);

    bool IsRunning() const { return m_running; }
    bool IsMeasured() const { return m_measured; }
    qint64 TestSize() const { return m_testSize; }
    // Tests make the largest upload smaller.
    void SetMaxUploadBytes(qint64 bytes) { m_maxUploadBytes = bytes; }

    // The next upload's size after one of `size` bytes took `elapsedMs`.
    static qint64 NextSize(qint64 size, qint64 elapsedMs);
    // The class the voice codecs and the session set-up use: 2 unmeasured, 0 up to 55 kbit/s,
    // 1 below 128 kbit/s, else 2.
    static int SpeedClass(qint64 bytesPerSecond);

    void ProgressStart(qint64 size, const QString& local, const QString& remote) override;
    void ProgressSize(qint64 size) override;
    void ProgressFinished(int result) override;
    bool ProgressUpdate(qint64 count) override;
    void ProgressMessage(const QString& text) override;

signals:
    void SignalUploadSpeed(qint64 bytesPerSecond);

public slots:
    void SlotXpsUploadFile(bool ok, const CProgressInfo& info);
    void SlotSpeedTest();

private:
    void Upload();
    void Judge();
    void Report(qint64 bytesPerSecond);

    Xps* m_xps;
    bool m_measured = false;
    QString m_localAddress;
    qint64 m_testSize = kFirstUploadBytes;
    qint64 m_counted = 0;
    IProgressUpdate* m_forward;
    QElapsedTimer m_stopwatch;
    QTimer m_pause;
    qint64 m_maxUploadBytes = kMaxUploadBytes;
    bool m_running = false;   // from a start to its result or failure
    bool m_uploading = false; // an upload's reply is still to come
    bool m_judged = false;    // the running upload's bytes were all counted
};
