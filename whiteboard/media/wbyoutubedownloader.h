#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>

class QNetworkReply;
class QTemporaryFile;

namespace KX {

// Turns a link of the public video service into a local file the video item plays while it still
// arrives: asks the service's information endpoint for the stream list, downloads the one stream
// it plays into a private temporary file and reports progress. A stream that does not start is
// requested again a bounded number of times; one that flows is never restarted under the player.
class WbYoutubeDownloader : public QObject
{
    Q_OBJECT

public:
    // The stream format the player is given.
    static constexpr int kPlayableFormat = 18;
    static constexpr int kStartTimeoutMs = 2000;
    static constexpr int kTokenRetryDelayMs = 200;
    static constexpr int kMaxTokenRetries = 3;
    // Above this many restarts (or repeated information requests) the download is given up.
    static constexpr int kMaxAttempts = 5;
    // Below this many bytes a stream is not worth handing to the player yet.
    static constexpr qint64 kMinPlayableBytes = 300;
    // Handed over early once this much arrived, a second after the stream started.
    static constexpr qint64 kEarlyHandOverBytes = 196608;
    static constexpr qint64 kReportIntervalMs = 1000;
    static constexpr qint64 kMaxVideoBytes = qint64(2) << 30;
    static constexpr qint64 kMaxInfoBytes = 4 << 20;

    struct Stream
    {
        int format = 0;
        QString url;
    };
    struct VideoInfo
    {
        bool hasToken = false;
        QString token;
        bool hasStreamMap = false;
        QList<Stream> streams;
    };
    // Reads an information answer (form-encoded text); the fields the download uses.
    static VideoInfo parseVideoInfo(const QByteArray& body);
    // The video id of a page link: the run after its last "v="; empty when it has none.
    static QString videoId(const QString& pageUrl);
    // Percent-decodes until nothing changes any more.
    static QString decodedToken(const QString& token);

    WbYoutubeDownloader();
    ~WbYoutubeDownloader() override;

    void getVideoInfo(const QString& pageUrl);

    // Where the information requests go: the service's endpoint from the build's configuration.
    void setInfoEndpoint(const QUrl& endpoint) { m_infoEndpoint = endpoint; }
    QUrl infoEndpoint() const { return m_infoEndpoint; }
    void setStartTimeoutMs(int ms) { m_startTimer.setInterval(ms); }
    void setMaxVideoBytes(qint64 bytes) { m_maxBytes = bytes; }
    // Milliseconds of a monotonic clock; tests step it.
    void setClock(std::function<qint64()> clock) { m_clock = std::move(clock); }
    // Shows a warning to the user; tests record instead.
    static std::function<void(const QString& text)>& warningRunner();

    QString streamUrl() const { return m_streamUrl; }
    QString filePath() const;
    int attempts() const { return m_attempts; }
    bool isSourceDelivered() const { return m_sourceDelivered; }
    qint64 bytesWritten() const { return m_written; }

public slots:
    void SlotGotStreamUrl(const QString& link);

signals:
    void SignalSetCurrentSource(QFile* file);
    void SignalProgress(qreal percent);
    void SignalReadyForPlayback();
    void SignalDownloadAborted();
    void SignalFailedToGetVideoInfo();
    void SignalDownloadAttemptFailed();

private slots:
    void SlotGotVideoInfo(QNetworkReply* reply);
    void SlotStreamReadNow();
    void SlotDownloadProgress(qint64 received, qint64 total);
    void SlotDownloadStartTimeOut();
    void SlotRetryYoutubeUrlInfo();
    void SlotDownloadFinished();

private:
    void requestInfo();
    void releaseStream();
    void releaseFiles();
    void deliverSource();
    void abortDownload(const QString& why);
    qint64 now() const { return m_clock(); }

    std::unique_ptr<QTemporaryFile> m_writeFile;
    std::unique_ptr<QFile> m_readFile;
    QNetworkAccessManager m_infoManager;
    QNetworkAccessManager m_streamManager;
    qint64 m_received = 0;
    qint64 m_total = 0;
    qint64 m_written = 0;
    bool m_dataArrived = false;
    QString m_streamUrl;
    QString m_videoId;
    QString m_pageUrl;
    int m_attempts = 0;
    QPointer<QNetworkReply> m_streamReply;
    QTimer m_startTimer;
    bool m_readyAnnounced = false;
    bool m_sourceDelivered = false;
    int m_tokenRetries = 0;
    qint64 m_streamStartMs = 0;
    qint64 m_reportStartMs = 0;
    QUrl m_infoEndpoint;
    qint64 m_maxBytes = kMaxVideoBytes;
    QElapsedTimer m_monotonic;
    std::function<qint64()> m_clock;
};

} // namespace KX
