/*
 * Runs the video downloader against a web server on the local machine and checks its signals, its
 * repeated requests and the file it hands over. Service answers an information request with a
 * form-encoded list of streams, and any other request with the reply the test has put into stream,
 * or with 404. The downloader resolves the link first and fetches a stream from the answer
 * afterwards, so a test prepares the replies, attaches its spies, calls getVideoInfo and then
 * waits. The start time-out is short where restarts are wanted and longer where one would spoil
 * the check.
 */
#include "tests/support/isolatedhome.h"
#include "tests/support/standinwebserver.h"
#include "whiteboard/media/wbyoutubedownloader.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

using namespace KX;

namespace {

// An upper bound for waiting, not a delay: the QTRY macros go on as soon as their condition holds.
constexpr int kTimeoutMs = 15000;
constexpr int kShortStartTimeoutMs = 150;
// Long enough for a loaded machine to start a whole stream in: a restart here is a fault.
constexpr int kWholeStreamStartTimeoutMs = 1000;

QByteArray videoBytes(int size)
{
    // The loop writes each byte, so the uninitialized memory is never read. The pattern repeats
    // after 26 bytes (i = 27 gives 'b'), which no power-of-two block size divides, so a lost or
    // swapped block shows in a comparison.
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char('a' + i % 26);
    return bytes;
}

// The stand-in of the service: its information endpoint names a stream on the same server.
struct Service
{
    StandInWebServer server;
    // Called once per stream request; while it is empty, the server answers such requests with
    // 404.
    std::function<StandInReply()> stream;
    QString streamLink;
    QByteArray infoBody;

    Service()
    {
        server.Start();
        // The port is known only once the server has started.
        streamLink = QStringLiteral("http://127.0.0.1:%1/video.mp4").arg(server.Port());
        // Format 22 comes first but leads to another port. The tests count requests for /video.mp4
        // on this server, so they pass only if the downloader picks format 18.
        setStreams({{22, QStringLiteral("http://127.0.0.1:1/hd")}, {18, streamLink}});
        // The handler captures this, so a Service must stay where it was built. It reads infoBody
        // and stream at the time of the request, which lets a test change them between two calls.
        server.SetHandler([this](const RecordedRequest& request) {
            if (request.target.startsWith("/get_video_info")) {
                StandInReply reply;
                reply.contentType = "application/x-www-form-urlencoded";
                reply.body = infoBody;
                return reply;
            }
            if (stream)
                return stream();
            StandInReply missing;
            missing.status = 404;
            missing.reason = "Not Found";
            return missing;
        });
    }
    // The default token is encoded more than once: %2525 decodes to %25 and then to a plain
    // percent sign.
    void setStreams(const QList<QPair<int, QString>>& streams, const QByteArray& token = "tok%2525en")
    {
        QStringList entries;
        // Each link is encoded for its entry, and the joined list is encoded again below, so a
        // colon travels as %253A. The commas and ampersands between entries and fields are encoded
        // once, which keeps them apart from those inside a link.
        for (const auto& s : streams)
            entries << QStringLiteral("itag=%1&url=%2").arg(s.first).arg(QString::fromLatin1(QUrl::toPercentEncoding(s.second)));
        // The status stands in front because a token is recognised only after an ampersand, as the
        // answers table shows.
        infoBody = "status=ok" + (token.isEmpty() ? QByteArray() : "&token=" + token)
            + "&url_encoded_fmt_stream_map=" + QUrl::toPercentEncoding(entries.join(QLatin1Char(','))) + "&x=1";
    }
    int requests(const QByteArray& prefix) const
    {
        int n = 0;
        for (const RecordedRequest& r : server.Requests())
            n += r.target.startsWith(prefix) ? 1 : 0;
        return n;
    }
    // Without a length the client learns where the video ends only from the end of the connection.
    void serveVideo(const QByteArray& bytes, bool withLength = true)
    {
        // The bytes are captured by value, since the reply is made long after this function has
        // returned.
        stream = [bytes, withLength] {
            StandInReply reply;
            reply.contentType = "video/mp4";
            reply.body = bytes;
            reply.contentLength = withLength;
            return reply;
        };
    }
    // Returned as a pointer so that a test can destroy the downloader early. It is declared after
    // the Service in the tests and so goes before the server does.
    std::unique_ptr<WbYoutubeDownloader> downloader(int startTimeoutMs = kShortStartTimeoutMs)
    {
        auto d = std::make_unique<WbYoutubeDownloader>();
        d->setInfoEndpoint(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server.Port())));
        d->setStartTimeoutMs(startTimeoutMs);
        return d;
    }
};

} // namespace

class TestWbVideoDownload : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void videoIds_data();
    void videoIds();
    void answers_data();
    void answers();
    void downloads_data();
    void downloads();
    void stalledStreamHandedOverAtTimeOut();
    void silentStreamGivesUpAfterBoundedRestarts();
    void byteCap();
    void endpointDown();
    void onlyWebStreams();
    void noLinkId();

private:
    QStringList m_warnings;
};

void TestWbVideoDownload::init()
{
    m_warnings.clear();
    // The hook is static and shared by the downloaders, so it is set again before each test and
    // data row; it writes into the list just cleared.
    WbYoutubeDownloader::warningRunner() = [this](const QString& text) { m_warnings << text; };
}

void TestWbVideoDownload::videoIds_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("id");
    QTest::newRow("plain") << "https://video.example/watch?v=abc_-9X" << "abc_-9X";
    // The text after the last "v=" counts, and the id ends where the next parameter or a fragment
    // begins, so "id1#t=30" gives "id1". A link without an id gives an empty string.
    QTest::newRow("v= twice: the last") << "https://video.example/watch?v=first&list=x&v=second" << "second";
    QTest::newRow("more after the id") << "https://video.example/watch?v=id1#t=30" << "id1";
    QTest::newRow("no v=") << "https://video.example/watch?list=x" << "";
    QTest::newRow("empty id") << "https://video.example/watch?v=" << "";
}

void TestWbVideoDownload::videoIds()
{
    QFETCH(QString, link);
    QFETCH(QString, id);
    QCOMPARE(WbYoutubeDownloader::videoId(link), id);
}

void TestWbVideoDownload::answers_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("hasToken");
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("streams");
    // The third entry has its fields in another order, and its link carries a query of its own.
    // The %26 in there must not split the entry, so links are decoded only after the fields have
    // been separated.
    const QByteArray map = QUrl::toPercentEncoding(QStringLiteral("itag=22&url=http%3A%2F%2Fh%2F22,itag=43&url=http%3A%2F%2Fh%2F43,"
                                                                  "quality=small&itag=18&url=http%3A%2F%2Fh%2F18%3Fa%3D1%26b%3D2"));
    QTest::newRow("three formats") << "a=1&token=t1&url_encoded_fmt_stream_map=" + map << true << "t1"
                                   << "22 http://h/22,43 http://h/43,18 http://h/18?a=1&b=2";
    // One decoding turns %252F into %2F, the next into a slash.
    QTest::newRow("token encoded twice") << QByteArray("a=1&token=a%252Fb&url_encoded_fmt_stream_map=x") << true << "a/b"
                                         << "";
    // ab%2541%2520 becomes ab%41%20 and then "abA " with a trailing space; decoding stops when
    // nothing changes any more.
    QTest::newRow("decoded until stable") << QByteArray("a=1&token=ab%2541%2520&url_encoded_fmt_stream_map=x") << true
                                          << "abA " << "";
    QTest::newRow("token first is no token") << QByteArray("token=t&url_encoded_fmt_stream_map=x") << false << "" << "";
    // One entry has no format, one has no link and one has a format that is not a number; each is
    // left out without ending the parsing.
    QTest::newRow("entries without format or link") << "a=1&url_encoded_fmt_stream_map="
            + QUrl::toPercentEncoding(QStringLiteral("url=http%3A%2F%2Fh%2F1,itag=18,itag=x18&url=u"))
                                                    << false << "" << "";
}

void TestWbVideoDownload::answers()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, hasToken);
    QFETCH(QString, token);
    QFETCH(QString, streams);
    const WbYoutubeDownloader::VideoInfo info = WbYoutubeDownloader::parseVideoInfo(body);
    QCOMPARE(info.hasToken, hasToken);
    QCOMPARE(info.token, token);
    // Holds for all rows, also where the map yields no stream: an empty list and a missing map are
    // different cases.
    QVERIFY(info.hasStreamMap);
    QStringList seen;
    for (const WbYoutubeDownloader::Stream& s : info.streams)
        seen << QStringLiteral("%1 %2").arg(s.format).arg(s.url);
    QCOMPARE(seen.join(QLatin1Char(',')), streams);
}

void TestWbVideoDownload::downloads_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("withLength");
    QTest::newRow("with length") << 64 * 1024 << true;
    QTest::newRow("no length, read to the end") << 40 * 1024 << false;
    QTest::newRow("250 bytes: plays, no restart") << 250 << true;
}

// A whole stream lands in a private temporary file that the player gets once; the file goes with
// the downloader.
void TestWbVideoDownload::downloads()
{
    QFETCH(int, size);
    QFETCH(bool, withLength);
    Service service;
    const QByteArray bytes = videoBytes(size);
    service.serveVideo(bytes, withLength);
    auto downloader = service.downloader(kWholeStreamStartTimeoutMs);
    // The spies are attached before the request starts, so no signal can be missed.
    QSignalSpy source(downloader.get(), &WbYoutubeDownloader::SignalSetCurrentSource);
    QSignalSpy progress(downloader.get(), &WbYoutubeDownloader::SignalProgress);
    QSignalSpy failed(downloader.get(), &WbYoutubeDownloader::SignalDownloadAttemptFailed);
    downloader->getVideoInfo(QStringLiteral("https://video.example/watch?v=abc"));
    QTRY_COMPARE_WITH_TIMEOUT(source.count(), 1, kTimeoutMs);
    // The file may be handed over before the stream is complete, so the end of the download is
    // awaited separately.
    QTRY_COMPARE_WITH_TIMEOUT(progress.last().first().toReal(), 100.0, kTimeoutMs);
    // Longer than the start time-out: nothing is restarted under the player.
    QTest::qWait(kWholeStreamStartTimeoutMs * 3 / 2);
    QCOMPARE(source.count(), 1);
    QCOMPARE(failed.count(), 0);
    QCOMPARE(service.requests("/video.mp4"), 1);
    // The first request is the one for the information; it carries the id taken from the link.
    QVERIFY(service.server.Requests().first().target.contains("video_id=abc&el=embedded"));

    // The file belongs to the downloader, so the pointer is good until the reset below; the path
    // is copied out for the check after it.
    auto* file = source.first().first().value<QFile*>();
    QVERIFY(file && file->isOpen());
    const QString path = file->fileName();
    QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(QStandardPaths::writableLocation(QStandardPaths::TempLocation)).absoluteFilePath());
    // The token in the answer begins with these letters and must not show in the file name.
    QVERIFY(!path.contains(QLatin1String("tok")));
    // Reading from the current position yields the whole video, so the file is handed over with
    // its read position at the start.
    QCOMPARE(file->readAll(), bytes);
    downloader.reset();
    QVERIFY(!QFileInfo::exists(path));
}

// Bytes arrive and then stop: the player gets the file at the start time-out, and the stream is
// left to go on.
void TestWbVideoDownload::stalledStreamHandedOverAtTimeOut()
{
    Service service;
    service.stream = [] {
        StandInReply reply;
        reply.contentType = "video/mp4";
        reply.body = videoBytes(100000);
        reply.cuts = {2000};
        // Well past the start time-out; the test is over before the rest comes.
        reply.pauseMs = 4000;
        return reply;
    };
    // The first bytes must beat the start time-out even on a busy machine, or the attempt is
    // rightly given up and made again.
    constexpr int startTimeoutMs = 1000;
    auto downloader = service.downloader(startTimeoutMs);
    QSignalSpy source(downloader.get(), &WbYoutubeDownloader::SignalSetCurrentSource);
    QSignalSpy failed(downloader.get(), &WbYoutubeDownloader::SignalDownloadAttemptFailed);
    downloader->getVideoInfo(QStringLiteral("https://video.example/watch?v=abc"));
    QTRY_VERIFY_WITH_TIMEOUT(downloader->bytesWritten() > 0, kTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(source.count(), 1, kTimeoutMs);
    // Roughly 1000 ms until the hand-over plus these 2000 ms stay below the pause of 4000 ms, so a
    // restart would show while the rest is still held back.
    QTest::qWait(2 * startTimeoutMs);
    QCOMPARE(failed.count(), 0);
    QCOMPARE(service.requests("/video.mp4"), 1);
    // The part before the pause (the cut counts the reply's head too), not the rest.
    QVERIFY(downloader->bytesWritten() > WbYoutubeDownloader::kMinPlayableBytes);
    QVERIFY(downloader->bytesWritten() <= 2000);
}

// A stream that never starts is asked for seven times in all, then given up; a new video starts
// with fresh counts.
void TestWbVideoDownload::silentStreamGivesUpAfterBoundedRestarts()
{
    Service service;
    service.stream = [] {
        StandInReply reply;
        reply.silent = true;
        return reply;
    };
    auto downloader = service.downloader();
    QSignalSpy failed(downloader.get(), &WbYoutubeDownloader::SignalDownloadAttemptFailed);
    QSignalSpy aborted(downloader.get(), &WbYoutubeDownloader::SignalDownloadAborted);
    downloader->getVideoInfo(QStringLiteral("https://video.example/watch?v=abc"));
    QTRY_COMPARE_WITH_TIMEOUT(aborted.count(), 1, kTimeoutMs);
    // With seven requests in all, kMaxAttempts is 5: the first six time-outs each report a failed
    // attempt, and the seventh ends in the abort.
    QCOMPARE(failed.count(), WbYoutubeDownloader::kMaxAttempts + 1);
    QTRY_COMPARE_WITH_TIMEOUT(service.requests("/video.mp4"), WbYoutubeDownloader::kMaxAttempts + 2, kTimeoutMs);
    // Three more time-outs pass to show that no timer is left running after the abort.
    QTest::qWait(3 * kShortStartTimeoutMs);
    QCOMPARE(aborted.count(), 1);
    QCOMPARE(service.requests("/video.mp4"), WbYoutubeDownloader::kMaxAttempts + 2);

    downloader->getVideoInfo(QStringLiteral("https://video.example/watch?v=other"));
    // Read straight after the call, before the event loop can run and a new attempt can fail.
    QCOMPARE(downloader->attempts(), 0);
}

void TestWbVideoDownload::byteCap()
{
    Service service;
    // No length is announced, so the cap can take effect only by counting the bytes as they
    // arrive.
    service.serveVideo(videoBytes(50000), false);
    auto downloader = service.downloader();
    downloader->setMaxVideoBytes(10000);
    QSignalSpy aborted(downloader.get(), &WbYoutubeDownloader::SignalDownloadAborted);
    QSignalSpy source(downloader.get(), &WbYoutubeDownloader::SignalSetCurrentSource);
    downloader->getVideoInfo(QStringLiteral("https://video.example/watch?v=abc"));
    QTRY_COMPARE_WITH_TIMEOUT(aborted.count(), 1, kTimeoutMs);
    QVERIFY(downloader->bytesWritten() <= 10000);
    // An abort at the cap is final: no restart follows, and the player does not get the partial
    // file.
    QTest::qWait(3 * kShortStartTimeoutMs);
    QCOMPARE(source.count(), 0);
    QCOMPARE(service.requests("/video.mp4"), 1);
}

// The information endpoint does not answer: the video cannot be resolved.
void TestWbVideoDownload::endpointDown()
{
    // Starting and closing a server yields a port on which nothing listens, so the connection is
    // refused at once.
    StandInWebServer closed;
    QVERIFY(closed.Start());
    const quint16 port = closed.Port();
    closed.close();
    WbYoutubeDownloader downloader;
    downloader.setInfoEndpoint(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port)));
    QSignalSpy aborted(&downloader, &WbYoutubeDownloader::SignalDownloadAborted);
    downloader.getVideoInfo(QStringLiteral("https://video.example/watch?v=abc"));
    QTRY_COMPARE_WITH_TIMEOUT(aborted.count(), 1, kTimeoutMs);

    // No endpoint configured at all: the same.
    WbYoutubeDownloader unconfigured;
    QSignalSpy none(&unconfigured, &WbYoutubeDownloader::SignalDownloadAborted);
    unconfigured.getVideoInfo(QStringLiteral("https://video.example/watch?v=abc"));
    // This signal comes during the call itself, so there is nothing to wait for.
    QCOMPARE(none.count(), 1);
}

// An answer that names a local file (or anything but the web) as the stream is never fetched.
void TestWbVideoDownload::onlyWebStreams()
{
    Service service;
    // The file really exists, so a downloader that tried to open the link would succeed and hand
    // it over.
    QTemporaryFile local;
    QVERIFY(local.open());
    service.setStreams({{18, QUrl::fromLocalFile(local.fileName()).toString()}});
    auto downloader = service.downloader();
    QSignalSpy again(downloader.get(), &WbYoutubeDownloader::SignalFailedToGetVideoInfo);
    QSignalSpy source(downloader.get(), &WbYoutubeDownloader::SignalSetCurrentSource);
    downloader->getVideoInfo(QStringLiteral("https://video.example/watch?v=abc"));
    // At least once, since the downloader may ask for the information again while the test waits.
    QTRY_VERIFY_WITH_TIMEOUT(again.count() >= 1, kTimeoutMs);
    QCOMPARE(source.count(), 0);
    QVERIFY(downloader->streamUrl().isEmpty());
}

void TestWbVideoDownload::noLinkId()
{
    Service service;
    auto downloader = service.downloader();
    downloader->getVideoInfo(QStringLiteral("https://video.example/watch?list=1"));
    QCOMPARE(m_warnings, QStringList{QStringLiteral("Cannot get video id for https://video.example/watch?list=1")});
    // Lets the event loop run, so that a request sent by mistake would reach the server and be
    // counted.
    QTest::qWait(50);
    QCOMPARE(service.server.Requests().size(), 0);

    // An answer without a stream map.
    service.infoBody = "status=fail&token=t";
    downloader->getVideoInfo(QStringLiteral("https://video.example/watch?v=abc"));
    // The list is cleared between tests, not within one, so this warning is the second.
    QTRY_COMPARE_WITH_TIMEOUT(m_warnings.size(), 2, kTimeoutMs);
    QCOMPARE(m_warnings.last(), QStringLiteral("Error processing youtube information"));
}

KX_TEST_MAIN_ISOLATED(TestWbVideoDownload)
#include "tst_wbvideodownload.moc"
