// Linked pictures fetched from a stand-in storage server over TLS: pictures, redirects of every
// kind and their limits, what is not a picture or too large, foreign hosts and plain http, login
// requests, a server stuck at TLS 1.1, and links put off while a workbook uploads.
// Runs under an OpenSSL policy that admits TLS 1.1 (OPENSSL_CONF from the test's environment), so
// only the slide's own floor keeps the old peer out.
#include "wbeditingsupport.h"

#include "tests/support/isolatedhome.h"
#include "tests/support/legacytlspeer.h"
#include "tests/support/standinwebserver.h"
#include "tests/support/testca.h"

#include "whiteboard/document/shapecommands.h"
#include "whiteboard/items/image.h"
#include "whiteboard/items/linkpolicy.h"

#include <QBuffer>
#include <QtTest>
#include <QtEndian>

using namespace KX;
using KxTest::EditingBoard;

namespace {

// Upper bound in milliseconds for the polling waits; a wait ends as soon as its condition holds,
// so only a failing test takes this long.
constexpr int kWaitMs = 15000;

QByteArray png(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(200, 60, 60));
    QByteArray bytes;
    // The buffer writes straight into bytes, which therefore has to be declared first and outlive
    // it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The CRC-32 that PNG puts after every chunk, worked out bit by bit without a table. The register
// starts as all ones and is inverted at the end; for the four bytes IEND the result is AE426082.
quint32 crc32(const QByteArray& bytes)
{
    quint32 crc = 0xffffffffu;
    for (char c : bytes) {
        // Plain char may be signed. Without the cast a byte such as 0x89 would be sign-extended
        // and disturb the upper 24 bits.
        crc ^= quint8(c);
        // The subtraction turns the lowest bit into a mask of all ones or all zeros, so the
        // polynomial is applied only when a 1 is shifted out.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A PNG whose header claims 30000 x 30000 pixels (3.6 GB decoded).
QByteArray hugeHeaderPng()
{
    // Lays out length, type, data and checksum, numbers big-endian. The length counts the data
    // alone while the checksum covers type and data: a 13-byte IHDR takes 4 + 4 + 13 + 4 = 25
    // bytes.
    auto chunk = [](const QByteArray& type, const QByteArray& data) {
        QByteArray out(4, 0);
        qToBigEndian(quint32(data.size()), out.data());
        QByteArray crc(4, 0);
        qToBigEndian(crc32(type + data), crc.data());
        return out + type + data + crc;
    };
    QByteArray ihdr(13, 0);
    qToBigEndian(quint32(30000), ihdr.data());
    qToBigEndian(quint32(30000), ihdr.data() + 4);
    // Eight bits per channel and colour type 6, which is RGBA, give 4 bytes a pixel: 30000 x 30000
    // x 4 = 3.6 GB. The three bytes left at zero are the default compression, filter and no
    // interlacing.
    ihdr[8] = 8;
    ihdr[9] = 6;
    // A deflate stream of nothing: the header reads as whole, the pixels are missing.
    const QByteArray idat = QByteArray::fromHex("789c030000000001");
    // The checksums are correct, so a decoder does not turn the file away for a damaged header
    // before it has seen the size.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr) + chunk("IDAT", idat) + chunk("IEND", QByteArray());
}

StandInReply redirect(int status, const QByteArray& location)
{
    StandInReply reply;
    reply.status = status;
    reply.reason = "Moved";
    // The location goes out as given, so a caller can pass a full address or just a path, as /r302
    // does.
    reply.extraHeaders << "Location: " + location;
    return reply;
}

} // namespace

// One certificate authority and one TLS server serve all tests; initTestCase starts them and sets
// the handler that answers by path. Each test makes its own board, asks its document for a link
// and waits for the debug log or the pixmap to change. The server's request list grows through the
// whole run, so tests compare it with a count taken beforehand.
class TestWbLinkedImages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // The storage hosts are a static setting, not part of a board, so they are emptied when the
    // tests are done.
    void cleanupTestCase() { LinkPolicy::setStorageHosts({}); }
    void fetches_data();
    void fetches();
    void backgroundIsFittedAndCached();
    void shownPictureIsNotFetchedAgain();
    void loginOnlyForTheServiceHost_data();
    void loginOnlyForTheServiceHost();
    void tls11ServerIsRefused();
    void linkSkippedDuringUploadIsFetchedAfter();

private:
    // The port is known only once the server has started. The path is filled in last, so a percent
    // sign in it cannot be taken for a place marker.
    QString url(const QByteArray& path, const QByteArray& host = "localhost") const
    {
        return QStringLiteral("https://%1:%2%3").arg(QString::fromLatin1(host)).arg(m_server.Port()).arg(QString::fromLatin1(path));
    }

    TestCa m_ca;
    StandInWebServer m_server;
    // Passed to the server by address and used again for the TLS 1.1 peer, so it is a member and
    // not a local of initTestCase.
    QSslConfiguration m_tls;
    QByteArray m_picture = png(64, 32);
};

void TestWbLinkedImages::initTestCase()
{
    // A failure in initTestCase keeps the test functions from running. This only sees that a
    // policy is named; tls11ServerIsRefused checks that it really admits the old protocol.
    QVERIFY2(!qEnvironmentVariableIsEmpty("OPENSSL_CONF"), "run through ctest: it sets the legacy OpenSSL policy");
    QVERIFY2(m_ca.IsValid(), qPrintable(m_ca.Error()));
    m_ca.TrustOnlyThisCa();
    m_tls = m_ca.ServerConfiguration();
    QVERIFY(m_server.Start(&m_tls));
    LinkPolicy::setStorageHosts({QStringLiteral("localhost")});
    const QByteArray port = QByteArray::number(m_server.Port());
    m_server.SetHandler([this, port](const RecordedRequest& request) {
        // Paths are matched without their query, which leaves tests free to add one that makes a
        // link unique.
        const QByteArray path = request.target.split('?').first();
        StandInReply reply;
        if (path == "/pic.png") {
            reply.body = m_picture;
        } else if (path == "/r301") {
            // The from query keeps the target's address different from other rows' pictures, so
            // the second request really reaches the server and is counted.
            reply = redirect(301, "https://localhost:" + port + "/pic.png?from=301");
        } else if (path == "/r302") {
            reply = redirect(302, "/pic.png?from=302");
        } else if (path == "/r307") {
            reply = redirect(307, "https://localhost:" + port + "/pic.png?from=307");
        } else if (path == "/r308") {
            reply = redirect(308, "https://localhost:" + port + "/pic.png?from=308");
        } else if (path == "/loop") {
            // Leads back to this branch every time, so only the client's own limit ends it. The
            // query soon settles: a first target of 47 characters gives again=47, that target has
            // 14, and from then on it is again=14.
            reply = redirect(302, "/loop?again=" + QByteArray::number(request.target.size()));
        } else if (path == "/foreign") {
            // This address is the same server, so a redirect wrongly followed would show up as a
            // second request.
            reply = redirect(302, "https://127.0.0.1:" + port + "/pic.png");
        } else if (path == "/tohttp") {
            reply = redirect(302, "http://localhost:" + port + "/pic.png");
        } else if (path == "/page") {
            reply.body = "<html>no picture here</html>";
        } else if (path == "/huge.png") {
            reply.body = hugeHeaderPng();
        } else if (path == "/endless.png") {
            reply.body = m_picture;
            // Only the announced length is beyond the limit; the body is the small picture, so no
            // huge transfer is needed. The cast comes before the doubling so that the product is
            // worked out in 64 bits.
            reply.announcedLength = qint64(Document::kMaxLinkedImageBytes) * 2;
        } else if (path == "/login.png") {
            if (request.headers.value("authorization") == "Basic " + QByteArray("ann@example.org:secret").toBase64()) {
                reply.body = m_picture;
            } else {
                // A missing or different login gets the Basic challenge, which is what makes the
                // client ask for credentials.
                reply.status = 401;
                reply.reason = "Unauthorized";
                reply.extraHeaders << "WWW-Authenticate: Basic realm=\"storage\"";
            }
        } else {
            reply.status = 404;
            reply.reason = "Not Found";
        }
        return reply;
    });
}

void TestWbLinkedImages::fetches_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("requests");
    QTest::addColumn<QString>("logged"); // a line the slide's debug log must hold
    QTest::newRow("picture") << QByteArray("/pic.png") << true << 1 << "WB downloaded image successfully from: https://localhost";
    QTest::newRow("301 is followed") << QByteArray("/r301") << true << 2 << "WB download image redirected for: https://localhost";
    QTest::newRow("302 is followed") << QByteArray("/r302") << true << 2 << "redirected for";
    QTest::newRow("307 is followed") << QByteArray("/r307") << true << 2 << "redirected for";
    QTest::newRow("308 is followed") << QByteArray("/r308") << true << 2 << "redirected for";
    // The first request plus five followed redirects make 6; the sixth redirect is refused.
    QTest::newRow("a loop stops after 5 redirects") << QByteArray("/loop") << false << 6 << "WB linked image refused: more than 5 redirects";
    // A count of 1 shows that the refusal comes before the target is contacted.
    QTest::newRow("a redirect to a foreign host") << QByteArray("/foreign") << false << 1 << "redirected away from https on a storage host";
    QTest::newRow("a redirect to plain http") << QByteArray("/tohttp") << false << 1 << "redirected away from https on a storage host";
    QTest::newRow("not a picture") << QByteArray("/page") << false << 1
                                   << "WB error: downloaded image contents as string: <html>no picture here</html>";
    QTest::newRow("30000 x 30000 header") << QByteArray("/huge.png") << false << 1
                                          << "WB error: downloaded image could not be loaded from byte array";
    QTest::newRow("larger than the limit") << QByteArray("/endless.png") << false << 1
                                           << QStringLiteral("larger than %1 bytes").arg(Document::kMaxLinkedImageBytes);
    QTest::newRow("not found") << QByteArray("/gone.png") << false << 1 << "WB downloaded image failed from: https://localhost";
}

void TestWbLinkedImages::fetches()
{
    QFETCH(QByteArray, path);
    QFETCH(bool, shown);
    QFETCH(int, requests);
    QFETCH(QString, logged);
    EditingBoard board;
    board.host.nextImageId = 70;
    // Starts with no pixmap and no image id. The shape id 12 has to match the one in the request
    // below, since that is how the picture finds its shape.
    auto* image = new Image(12, QPixmap(), -1, nullptr);
    image->setRect(QRectF(0, 0, 32, 16));
    new AddShapeCommand(board.doc.get(), image, false);
    const int before = m_server.Requests().size();
    // A distinct query per row keeps the slide's disk cache out of the way; signed queries stay
    // out of the log.
    const QString link = url(path + "?sig=secret-" + QByteArray(QTest::currentDataTag()).replace(' ', '-'));
    board.doc->requestLinkedImage(12, link, QStringLiteral("2031-01-01 10:00:00"));
    // Done when the picture is shown, or when the last word on it is in the log.
    QTRY_VERIFY_WITH_TIMEOUT(!board.host.debugLog.filter(logged).isEmpty() && (!shown || !image->pixmap().isNull()), kWaitMs);
    // Leaves time for a surplus request to arrive, which the count would otherwise miss.
    QTest::qWait(100);
    QCOMPARE(m_server.Requests().size() - before, requests);
    QVERIFY2(board.host.debugLog.filter("secret").isEmpty(), qPrintable(board.host.debugLog.join('\n')));
    QCOMPARE(!image->pixmap().isNull(), shown);
    if (shown) {
        QCOMPARE(image->pixmap().size(), QSize(64, 32));
        // The image keeps the link it was asked for, not the address a redirect led to.
        QCOMPARE(image->url(), link);
        QCOMPARE(image->expiry(), QStringLiteral("2031-01-01 10:00:00"));
        QCOMPARE(image->imageId(), 70);
    } else {
        QVERIFY(image->url().isEmpty());
    }
}

void TestWbLinkedImages::backgroundIsFittedAndCached()
{
    EditingBoard board(QSize(320, 240));
    board.host.nextImageId = 5;
    // Stretched ignores the picture's proportions: 64 x 32 becomes exactly the board's 320 x 240.
    board.doc->backgroundStyle = GraphicsScene::Stretched;
    const QString link = url("/pic.png?background");
    // The id -1 stands for the slide's background instead of a shape. The link is recorded at
    // once, before the picture has come.
    board.doc->requestLinkedImage(-1, link, QString());
    QCOMPARE(board.doc->backgroundLink, link);
    QTRY_VERIFY_WITH_TIMEOUT(!board.doc->backgroundPixmap.isNull(), kWaitMs);
    QCOMPARE(board.doc->backgroundPixmap.size(), QSize(320, 240));
    QCOMPARE(board.doc->backgroundImageId, 5);
    // The cache keeps the whole picture.
    QCOMPARE(board.host.cached, QStringList{"pixmap 3 1 64x32"});
    // Refused before any request: a foreign host, plain http, a file.
    const int before = m_server.Requests().size();
    // Emptied first, so that a background already on show cannot be the reason why no request goes
    // out.
    board.doc->backgroundPixmap = QPixmap();
    for (const QString& other : {url("/pic.png", "127.0.0.1"), QStringLiteral("http://localhost:%1/pic.png").arg(m_server.Port()),
                                 QStringLiteral("file:///etc/hostname")})
        board.doc->requestLinkedImage(-1, other, QString());
    QCOMPARE(board.host.debugLog.filter("refused (not https from a storage host)").size(), 3);
    QTest::qWait(100);
    QCOMPARE(m_server.Requests().size(), before);
}

void TestWbLinkedImages::shownPictureIsNotFetchedAgain()
{
    EditingBoard board;
    // A pixmap that is not null from the start marks the picture as shown, and the request for it
    // must then stay off the network.
    auto* image = new Image(4, QPixmap(8, 8), -1, nullptr);
    new AddShapeCommand(board.doc.get(), image, false);
    const int before = m_server.Requests().size();
    board.doc->requestLinkedImage(4, url("/pic.png?again"), QString());
    QTest::qWait(100);
    QCOMPARE(m_server.Requests().size(), before);
    // A shape that is gone when its picture comes: the picture is dropped.
    board.doc->requestLinkedImage(99, url("/pic.png?gone"), QString());
    // The first link made no request, so this line can only come from the second one, for a shape
    // id that does not exist.
    QTRY_VERIFY_WITH_TIMEOUT(!board.host.debugLog.filter("successfully").isEmpty(), kWaitMs);
    QVERIFY(board.host.cached.isEmpty());
}

void TestWbLinkedImages::loginOnlyForTheServiceHost_data()
{
    QTest::addColumn<QString>("serviceHost");
    QTest::addColumn<bool>("shown");
    QTest::newRow("the service's own host") << "localhost" << true;
    // The link still points to localhost, so the login belongs to another host and must be
    // withheld; the server's 401 then stands.
    QTest::newRow("another host") << "www.panoptix.example" << false;
}

void TestWbLinkedImages::loginOnlyForTheServiceHost()
{
    QFETCH(QString, serviceHost);
    QFETCH(bool, shown);
    EditingBoard board;
    board.editing.login = {QStringLiteral("ann@example.org"), QStringLiteral("secret"), serviceHost};
    auto* image = new Image(3, QPixmap(), -1, nullptr);
    new AddShapeCommand(board.doc.get(), image, false);
    board.doc->requestLinkedImage(3, url("/login.png?" + QByteArray(QTest::currentDataTag()).replace(' ', '-')), QString());
    QTRY_VERIFY_WITH_TIMEOUT(!board.host.debugLog.filter(QRegularExpression("successfully|failed")).isEmpty(), kWaitMs);
    // Exactly one challenge in both rows: a login that is withheld does not lead to asking again
    // and again.
    QCOMPARE(board.host.debugLog.filter("Authentication Required").size(), 1);
    QCOMPARE(!image->pixmap().isNull(), shown);
    QVERIFY(board.host.debugLog.filter("secret").isEmpty());
}

void TestWbLinkedImages::tls11ServerIsRefused()
{
    LegacyTlsPeer peer(m_tls);
    // Proves first that a TLS 1.1 handshake can succeed here. Otherwise the policy, and not the
    // slide's own floor, could be what stops the connection.
    QVERIFY2(LegacyTlsIsAdmitted(&peer, kWaitMs), "the policy must admit TLS 1.1, or nothing is shown here");
    // Taken after the check above, whose own handshake would otherwise be counted against the
    // slide.
    const int handshakes = peer.encrypted;
    EditingBoard board;
    auto* image = new Image(6, QPixmap(), -1, nullptr);
    new AddShapeCommand(board.doc.get(), image, false);
    // The link is https on localhost and so passes the host rule, which leaves the protocol
    // version as the reason for the failure.
    board.doc->requestLinkedImage(6, QStringLiteral("https://localhost:%1/pic.png").arg(peer.serverPort()), QString());
    QTRY_VERIFY_WITH_TIMEOUT(!board.host.debugLog.filter("WB downloaded image failed from").isEmpty(), kWaitMs);
    QCOMPARE(peer.encrypted, handshakes);
    QVERIFY(image->pixmap().isNull());
}

void TestWbLinkedImages::linkSkippedDuringUploadIsFetchedAfter()
{
    EditingBoard board;
    auto* image = new Image(8, QPixmap(), -1, nullptr);
    new AddShapeCommand(board.doc.get(), image, false);
    // While this is set a link is put aside rather than fetched, together with its shape id.
    board.editing.uploading = true;
    const int before = m_server.Requests().size();
    board.doc->requestLinkedImage(8, url("/pic.png?upload"), QStringLiteral("2031-01-01 10:00:00"));
    QTest::qWait(100);
    QCOMPARE(m_server.Requests().size(), before);
    board.editing.uploading = false;
    // Called only after the flag is down. The total of one request below shows that the link put
    // aside is fetched once and not repeated.
    board.doc->requestSkippedLinkedImages();
    QTRY_VERIFY_WITH_TIMEOUT(!image->pixmap().isNull(), kWaitMs);
    QCOMPARE(m_server.Requests().size(), before + 1);
}

KX_TEST_MAIN_ISOLATED(TestWbLinkedImages)
#include "tst_wblinkedimages.moc"
