/*
 * Resolves a video page to a stream address and saves that stream to a temporary file that can be
 * read while it grows. getVideoInfo asks the endpoint, SlotGotVideoInfo picks a stream or asks
 * again, and SlotGotStreamUrl opens the file and starts the transfer. Progress, the start timer
 * and the end of the stream can each trigger the hand-over, which happens once per stream.
 * Information requests and stream restarts share one attempt counter.
 */
#include "whiteboard/media/wbyoutubedownloader.h"

#include "core/services/dialoghelpers.h"
#include "core/services/logwindow.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QUrlQuery>

namespace KX {

namespace {
constexpr char kInfoPath[] = "/get_video_info";

bool isWebLink(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}
} // namespace

std::function<void(const QString&)>& WbYoutubeDownloader::warningRunner()
{
    static std::function<void(const QString&)> runner = [](const QString& text) {
        QMessageBox* box =
            showMessageBoxWithLogo(QString(), text, nullptr, false, QMessageBox::Warning, QMessageBox::Ok, false);
        // The text can contain the page link, which must not be rendered as markup.
        box->setTextFormat(Qt::PlainText);
        QObject::connect(box, &QDialog::finished, box, [box] {
            dialogParentTake(box);
            box->deleteLater();
        });
    };
    return runner;
}

WbYoutubeDownloader::WbYoutubeDownloader()
{
    // The elapsed time is only defined once the timer has been started, so this comes before the
    // clock can be read.
    m_monotonic.start();
    m_clock = [this] { return m_monotonic.elapsed(); };
    m_startTimer.setInterval(kStartTimeoutMs);
    connect(&m_infoManager, &QNetworkAccessManager::finished, this, &WbYoutubeDownloader::SlotGotVideoInfo);
    connect(&m_startTimer, &QTimer::timeout, this, &WbYoutubeDownloader::SlotDownloadStartTimeOut);
#ifdef KX_VIDEO_INFO_ENDPOINT
    m_infoEndpoint = QUrl(QStringLiteral(KX_VIDEO_INFO_ENDPOINT));
#endif
}

WbYoutubeDownloader::~WbYoutubeDownloader()
{
    // The transfer ends before the files close, so no late data looks for them.
    releaseStream();
    releaseFiles();
}

QString WbYoutubeDownloader::filePath() const { return m_writeFile ? m_writeFile->fileName() : QString(); }

void WbYoutubeDownloader::getVideoInfo(const QString& pageUrl)
{
    if (pageUrl.isEmpty())
        return;
    // A new video starts with fresh counts.
    m_pageUrl = pageUrl;
    m_attempts = 0;
    m_tokenRetries = 0;
    m_streamUrl.clear();
    m_videoId = videoId(pageUrl);
    if (m_videoId.isEmpty()) {
        warningRunner()(tr("Cannot get video id for %1").arg(pageUrl));
        return;
    }
    requestInfo();
}

void WbYoutubeDownloader::requestInfo()
{
    if (!isWebLink(m_infoEndpoint)) {
        abortDownload(QStringLiteral("WB: no video information endpoint configured"));
        return;
    }
    QUrl url = m_infoEndpoint;
    // Path and query of the configured endpoint are replaced, so it only contributes the scheme,
    // host and port.
    url.setPath(QLatin1String(kInfoPath));
    QUrlQuery query;
    query.setQueryItems({{QStringLiteral("video_id"), m_videoId},
                         {QStringLiteral("el"), QStringLiteral("embedded")},
                         {QStringLiteral("ps"), QStringLiteral("default")},
                         {QStringLiteral("eurl"), QString()},
                         {QStringLiteral("gl"), QStringLiteral("US")},
                         {QStringLiteral("hl"), QStringLiteral("en")}});
    url.setQuery(query);
    m_infoManager.get(QNetworkRequest(url));
}

void WbYoutubeDownloader::SlotRetryYoutubeUrlInfo() { requestInfo(); }

void WbYoutubeDownloader::SlotGotVideoInfo(QNetworkReply* reply)
{
    // The reply is still emitting its signal, so it is deleted later; doing this first covers
    // every return below.
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        // The endpoint did not answer: the video cannot be resolved.
        abortDownload(QStringLiteral("WB: video information request failed: %1").arg(reply->errorString()));
        return;
    }
    const QByteArray body = reply->read(kMaxInfoBytes);
    const VideoInfo info = parseVideoInfo(body);
    // Three delayed repeats are allowed. A fourth answer without a token is processed anyway,
    // since the choice of stream does not depend on it.
    if (!info.hasToken && m_tokenRetries < kMaxTokenRetries) {
        ++m_tokenRetries;
        QTimer::singleShot(kTokenRetryDelayMs, this, &WbYoutubeDownloader::SlotRetryYoutubeUrlInfo);
        return;
    }
    if (!info.hasStreamMap) {
        warningRunner()(tr("Error processing youtube information"));
        return;
    }
    for (const Stream& stream : info.streams) {
        if (stream.format != kPlayableFormat)
            continue;
        const QUrl link(stream.url, QUrl::StrictMode);
        // The answer names the address we fetch: only the web, never a local file or resource.
        if (!isWebLink(link))
            continue;
        // The first entry with the playable format and a web address wins.
        SlotGotStreamUrl(link.toString());
        return;
    }
    // The counter is tested before it is raised: starting from 0, six repeats go out, and the next
    // answer without a usable stream finds 6 and gives up.
    if (m_attempts > kMaxAttempts) {
        m_attempts = 0;
        emit SignalDownloadAborted();
        return;
    }
    if (m_streamUrl.isEmpty()) {
        ++m_attempts;
        requestInfo();
        emit SignalFailedToGetVideoInfo();
    }
}

void WbYoutubeDownloader::releaseStream()
{
    if (m_streamReply) {
        QNetworkReply* reply = m_streamReply;
        // abort() emits finished, so the pointer is cleared and the signals are cut first;
        // otherwise the slots would treat the cancelled reply as the current one.
        m_streamReply = nullptr;
        disconnect(reply, nullptr, this, nullptr);
        reply->abort();
        reply->deleteLater();
    }
}

void WbYoutubeDownloader::releaseFiles()
{
    // The reader closes before the writer removes the file, because Windows does not delete a file
    // that is still open.
    m_readFile.reset();
    // A temporary file of our own: it goes from the disk with the object.
    m_writeFile.reset();
}

void WbYoutubeDownloader::SlotGotStreamUrl(const QString& link)
{
    const QUrl url(link, QUrl::StrictMode);
    if (!isWebLink(url))
        return;
    releaseStream();
    releaseFiles();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    auto file = std::make_unique<QTemporaryFile>(folder + QStringLiteral("/kx-video-XXXXXX"));
    if (!file->open()) {
        abortDownload(QStringLiteral("WB: cannot create the video's temporary file in %1").arg(folder));
        return;
    }
    // A second handle on the same path gives the reader its own position, independent of the
    // writer's. The temporary file has a name only after open().
    m_readFile = std::make_unique<QFile>(file->fileName());
    m_readFile->open(QIODevice::ReadOnly);
    m_writeFile = std::move(file);
    // Everything about the previous stream is reset except m_attempts, which must survive to bound
    // the restarts.
    m_written = 0;
    m_received = 0;
    m_total = 0;
    m_dataArrived = false;
    m_sourceDelivered = false;
    m_readyAnnounced = false;
    m_streamUrl = url.toString();
    // Streams have their own manager, so their finished signal does not reach SlotGotVideoInfo.
    QNetworkReply* reply = m_streamManager.get(QNetworkRequest(url));
    m_streamReply = reply;
    connect(reply, &QNetworkReply::readyRead, this, &WbYoutubeDownloader::SlotStreamReadNow);
    connect(reply, &QNetworkReply::downloadProgress, this, &WbYoutubeDownloader::SlotDownloadProgress);
    connect(reply, &QNetworkReply::finished, this, &WbYoutubeDownloader::SlotDownloadFinished, Qt::QueuedConnection);
    m_streamStartMs = now();
    m_reportStartMs = m_streamStartMs;
    m_startTimer.start();
}

void WbYoutubeDownloader::SlotStreamReadNow()
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply || reply != m_streamReply || !m_writeFile)
        return;
    const QByteArray bytes = reply->readAll();
    // Checked before writing, so the file never grows past the limit; reaching it exactly is
    // allowed.
    if (m_written + bytes.size() > m_maxBytes) {
        abortDownload(QStringLiteral("WB: video download stopped at its size limit of %1 bytes").arg(m_maxBytes));
        return;
    }
    m_writeFile->write(bytes);
    // Without the flush the bytes could sit in the write buffer, out of reach of the reading
    // handle.
    m_writeFile->flush();
    m_written += bytes.size();
    // Progress reports are rate-limited; what is on the disk counts as arrived too.
    m_dataArrived = m_dataArrived || m_written > 0;
}

void WbYoutubeDownloader::SlotDownloadProgress(qint64 received, qint64 total)
{
    // Drops reports from a reply that has since been replaced.
    if (sender() && sender() != m_streamReply)
        return;
    if (total > m_maxBytes) {
        abortDownload(QStringLiteral("WB: video of %1 bytes is above the size limit").arg(total));
        return;
    }
    m_dataArrived = received > 0 || m_written > 0;
    m_received = received;
    m_total = total;
    // Qt reports a total of -1 when the length is unknown. Then no percentage is emitted, and the
    // source is delivered by the early hand-over below, the start timer or the end of the stream.
    const bool sized = total > kMinPlayableBytes && received > kMinPlayableBytes;
    if (received < total) {
        if (sized) {
            // 250000 of 1000000 bytes give 25. Readiness waits for a full percent, so 9999 bytes
            // of that video are not enough.
            const int percent = int(double(received) * 100.0 / double(total));
            emit SignalProgress(percent);
            if (percent > 0 && !m_readyAnnounced) {
                m_readyAnnounced = true;
                emit SignalReadyForPlayback();
            }
        } else if (total == 0) {
            emit SignalProgress(0);
        }
    } else if (sized) {
        if (!m_readyAnnounced) {
            m_readyAnnounced = true;
            emit SignalReadyForPlayback();
        }
        deliverSource();
        emit SignalProgress(100);
    } else if (total == 0) {
        emit SignalProgress(0);
    }
    const qint64 t = now();
    if (t - m_reportStartMs > kReportIntervalMs) {
        m_reportStartMs = t;
        // For large videos the thousandth part is the higher bar: 500000000 bytes need more than
        // 500000, not just 196608.
        if (received > kEarlyHandOverBytes && received > total / 1000 && t - m_streamStartMs > kReportIntervalMs)
            deliverSource();
    }
}

void WbYoutubeDownloader::deliverSource()
{
    if (m_sourceDelivered || !m_readFile)
        return;
    // Set before the signal, so a direct receiver cannot cause a second delivery. The file remains
    // owned here.
    m_sourceDelivered = true;
    emit SignalSetCurrentSource(m_readFile.get());
}

void WbYoutubeDownloader::SlotDownloadStartTimeOut()
{
    // 301 bytes are enough at this point, far fewer than the early hand-over asks for.
    if (qMax(m_received, m_written) > kMinPlayableBytes)
        deliverSource();
    m_startTimer.stop();
    // Bytes are flowing: the player may hold the file already, and a stream is never restarted
    // under it.
    if (m_dataArrived || m_streamUrl.isEmpty())
        return;
    // The same bound as for information requests, and repeats made there have already used up part
    // of it.
    if (m_attempts > kMaxAttempts) {
        m_attempts = 0;
        releaseStream();
        emit SignalDownloadAborted();
        return;
    }
    emit SignalDownloadAttemptFailed();
    // SlotGotStreamUrl takes its argument by reference and rewrites m_streamUrl, so it gets a
    // copy. It also starts the timer again for the new try.
    const QString link = m_streamUrl;
    SlotGotStreamUrl(link);
    ++m_attempts;
}

void WbYoutubeDownloader::SlotDownloadFinished()
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    // The signal is queued and can arrive after its reply was replaced.
    if (!reply || reply != m_streamReply)
        return;
    // After an error or an empty stream nothing is emitted here; a start timer that is still
    // running decides about a restart.
    if (m_writeFile)
        m_writeFile->flush();
    // A short video is whole once its stream ends: it plays, however small.
    if (reply->error() == QNetworkReply::NoError && m_written > 0) {
        m_startTimer.stop();
        if (!m_readyAnnounced) {
            m_readyAnnounced = true;
            emit SignalReadyForPlayback();
        }
        deliverSource();
        emit SignalProgress(100);
    }
}

void WbYoutubeDownloader::abortDownload(const QString& why)
{
    LogWindow::Log(why, 3);
    // A pending timeout would otherwise request the stream again. The files stay open, since the
    // player may already hold the delivered one; the next stream or the destructor releases them.
    m_startTimer.stop();
    releaseStream();
    m_attempts = 0;
    emit SignalDownloadAborted();
}

} // namespace KX
