/*
 * Drives KxConnection over loopback sockets against servers running in the same process, and
 * compares both the bytes they receive and the replies the caller gets. A test sets the server's
 * handler, creates a connection, starts a request or transfer, and then waits in the event loop
 * until the catcher holds the reply. The server and the catcher are made anew for each test row,
 * while settings, certificates and the temporary folder last for the whole run. Proxy list,
 * timeouts and application state belong to the process, so the order of setup, teardown and tests
 * matters.
 */
#include "httptestpeers.h"

#include "net/kxhttprequest.h"
#include "net/kxproxylist.h"

#include "core/services/kxstate.h"
#include "core/services/settingsstore.h"
#include "net/cprogressinfo.h"
#include "net/iconnectionnotify.h"
#include "tests/support/isolatedhome.h"
#include "tests/support/loopbackports.h"
#include "tests/support/socks5relay.h"
#include "tests/support/standinwebserver.h"
#include "tests/support/testca.h"

#include <QApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

using namespace KX;

namespace {

// An upper bound, not a delay: waits end as soon as their condition holds. It has to stay well
// above the 300 ms timeouts set in timeoutGivesOneFailure.
constexpr int kWaitMs = 10000;
const QString kHost = QStringLiteral("127.0.0.1");

// The expected requests take the user agent from the connection class itself, so they check where
// the header stands and not what it says.
QByteArray Ua()
{
    return KxConnection::UserAgent().toUtf8();
}

QByteArray RandomBytes(int size)
{
    // The array starts with undefined content, which is fine only because the loop writes each
    // byte. The bound of 256 is exclusive, so values run from 0 to 255 and include NULs and line
    // breaks.
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& c : bytes)
        c = char(QRandomGenerator::global()->bounded(256));
    return bytes;
}

// Returns the file content between the multipart opening and trailer. A 1171-byte body gives
// mid(139, 1000), and an empty file gives an empty result. Wrong framing yields a marker text
// instead, so the caller's comparison fails with a readable value.
QByteArray FilePart(const QByteArray& multipartBody)
{
    const QByteArray opening = KxHttpRequest::MultipartOpening();
    const QByteArray trailer = KxHttpRequest::MultipartTrailer();
    if (!multipartBody.startsWith(opening) || !multipartBody.endsWith(trailer))
        return QByteArray("<not multipart>");
    return multipartBody.mid(opening.size(), multipartBody.size() - opening.size() - trailer.size());
}

// The connectivity test's side of a raw exchange: send a marker, expect it back.
class MarkerTest : public IConnectionNotify
{
public:
    // Takes up to four bytes a call and appends just the count that was read, so an echo arriving
    // in several pieces still adds up to the full marker.
    int OnReadyRead(KxConnection* connection, QVariant*) override
    {
        char buffer[5] = {};
        int count = 0;
        if (Succeeded(connection->Read(buffer, 0, 4, &count)))
            echoed += QByteArray(buffer, count);
        return 0;
    }
    // The peer speaks only after it has received something, so this write starts the exchange. The
    // context is copied for the test to compare later.
    int OnConnected(KxConnection* connection, QVariant* context) override
    {
        contextSeen = *context;
        connection->Write(QStringLiteral("KX01"));
        return 0;
    }
    // The flag is set from the result of Finish, so a test waiting for it also learns that closing
    // succeeded.
    int OnFinished(KxConnection* connection, QVariant*) override
    {
        finished = connection->Finish() == S_OK;
        return 0;
    }
    QByteArray echoed;
    QVariant contextSeen;
    bool finished = false;
};

} // namespace

// Qt Test runs the private slots in the order of their declaration, with init and cleanup around
// each data row. New tests therefore belong above exitStopsEverything, which leaves the process in
// its exit state.
class TestKxConnection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void goldenRequests_data();
    void goldenRequests();
    void goldenThroughHttpProxy_data();
    void goldenThroughHttpProxy();
    void sendBeforeAndAfterConnect();
    void controlCharactersAreRefused_data();
    void controlCharactersAreRefused();
    void replyForms_data();
    void replyForms();
    void endTagDeliversBeforeClose();
    void timeoutGivesOneFailure();
    void refusedConnection();
    void httpsDirect();
    void httpsWithUntrustedCertificateFails();
    void socks5RecordIsASocksProxy();
    void jsonBodyAndTransferRecord();
    void uploadThenDownloadIsIdentical_data();
    void uploadThenDownloadIsIdentical();
    void truncatedDownloadLeavesNoFile();
    void downloadNot200_data();
    void downloadNot200();
    void progressStopEndsUpload();
    void uploadOfReadOnlyFile();
    void unopenableDownloadTarget();
    void wrongRequestIdForTransfer();
    void rawExchange();
    void exitStopsEverything();

private:
    // Port 0 stands for the port of m_server; tests with a server of their own pass its port.
    KxConnection* Connect(bool ssl = false, quint16 port = 0, const QString& host = kHost);
    // The count is one-based: WaitReply(2) waits until two replies are there and returns the
    // second.
    const ReplyCatcher::Reply& WaitReply(int count = 1);

    TestCa m_ca;
    TestCa m_otherCa;
    StandInWebServer* m_server = nullptr;
    ReplyCatcher* m_catcher = nullptr;
    // The folder outlives the single test, so files of earlier tests and rows are still there.
    // Tests that check for a file's absence need a name nobody else writes.
    QTemporaryDir m_files;
};

// Both authorities must be able to issue certificates, but only m_ca becomes trusted. m_otherCa
// stays outside the trust list so that httpsWithUntrustedCertificateFails has a server to reject.
void TestKxConnection::initTestCase()
{
    QVERIFY2(m_ca.IsValid(), qPrintable(m_ca.Error()));
    m_ca.TrustOnlyThisCa();
    QVERIFY2(m_otherCa.IsValid(), qPrintable(m_otherCa.Error()));
    // A name of its own: the Secret Service is shared by every test of the session.
    QCOMPARE(settingsOpenApplication(QStringLiteral("PanoptixTestKxConnection")), S_OK);
}

void TestKxConnection::init()
{
    // The proxy list and the timeouts are static, so what an earlier test set, such as a proxy
    // record or the 300 ms limits, would otherwise carry over into this one.
    KxProxyList::Reset();
    KxConnection::SetTimeouts(0, 0);
    m_server = new StandInWebServer;
    QVERIFY(m_server->Start());
    m_catcher = new ReplyCatcher;
}

void TestKxConnection::cleanup()
{
    // Connections hold a pointer to the catcher and may still be talking to the server, so they
    // have to go before either is deleted.
    KxConnection::DestroyAll();
    KxConnection::PurgeFinished();
    delete m_server;
    delete m_catcher;
}

KxConnection* TestKxConnection::Connect(bool ssl, quint16 port, const QString& host)
{
    return KxConnection::Create(m_catcher, host, port ? port : m_server->Port(), ssl, false, nullptr, QVariant());
}

// Runs the event loop until enough replies have arrived. On timeout it returns a static empty
// reply with status 0, so callers fail in a comparison instead of reading past the list. The
// reference points into the catcher's list: use it before another reply can be appended, or take a
// copy.
const ReplyCatcher::Reply& TestKxConnection::WaitReply(int count)
{
    static const ReplyCatcher::Reply none;
    if (!QTest::qWaitFor([&] { return m_catcher->replies.size() >= count; }, kWaitMs))
        return none;
    return m_catcher->replies.at(count - 1);
}

void TestKxConnection::goldenRequests_data()
{
    QTest::addColumn<int>("requestId");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("expected");

    // The tail stops before the blank line that ends a request, so that account headers can follow
    // it. Rows without them add just the closing CR LF.
    const QByteArray tail = "Connection: Close\r\nHost: 127.0.0.1\r\nUser-Agent: " + Ua() + "\r\n";
    const QByteArray get = "GET /Control?cmd=x&a=1 HTTP/1.0\r\nAccept: */*\r\n" + tail;
    QTest::newRow("get") << 1 << "/Control?cmd=x&a=1" << "" << "" << get + "\r\n";
    QTest::newRow("no leading slash") << 1 << "Control?cmd=x&a=1" << "" << "" << get + "\r\n";
    QTest::newRow("account headers")
        << 1 << " Control?cmd=x&a=1 " << "ann@example.com" << "pw 1"
        << get + "X-Kestrix-eMail: ann@example.com\r\nX-Kestrix-pAssword: pw 1\r\n\r\n";
    // The account headers go out as a pair: with the e-mail or the password missing, the request
    // must equal the one without any account.
    QTest::newRow("e-mail only") << 1 << "Control?cmd=x&a=1" << "ann@example.com" << "" << get + "\r\n";
    QTest::newRow("password only") << 1 << "Control?cmd=x&a=1" << "" << "pw" << get + "\r\n";
    QTest::newRow("blanks and non-ASCII")
        << 1 << "files/my file.bin?n=Zoë" << "" << ""
        << "GET /files/my+file.bin?n=Zo%C3%AB HTTP/1.0\r\nAccept: */*\r\n" + tail + "\r\n";
    QTest::newRow("download is a GET")
        << KxHttpRequest::kDownloadId << "/get?f=1" << "" << ""
        << "GET /get?f=1 HTTP/1.0\r\nAccept: */*\r\n" + tail + "\r\n";
}

void TestKxConnection::goldenRequests()
{
    QFETCH(int, requestId);
    QFETCH(QString, path);
    QFETCH(QString, email);
    QFETCH(QString, password);
    QFETCH(QByteArray, expected);

    KxConnection* connection = Connect();
    connection->SetAccount(email, password);
    // The download id goes with DownloadToFile, while other ids use Send. Send may return S_FALSE
    // here because the socket is not connected yet, hence Succeeded instead of a comparison with
    // S_OK.
    if (requestId == KxHttpRequest::kDownloadId)
        QCOMPARE(connection->DownloadToFile(path, requestId, m_files.filePath("d.bin"), nullptr, this, QVariant()), S_OK);
    else
        QVERIFY(Succeeded(connection->Send(path, requestId, this, QVariant())));
    // The reply itself does not matter; waiting for it ensures that the server has recorded the
    // complete request.
    WaitReply();
    QCOMPARE(m_server->Last().raw, expected);
}

void TestKxConnection::goldenThroughHttpProxy_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("proxyLines");

    QTest::newRow("no credentials") << "" << "" << QByteArray();
    // The password contains a colon on purpose. Basic authentication splits at the first colon
    // only, so it must go out unescaped as part of bob:p:ss.
    QTest::newRow("credentials") << "bob" << "p:ss"
                                 << QByteArray("Proxy-Connection: Keep-Alive\r\nProxy-Authorization: Basic ")
            + QByteArray("bob:p:ss").toBase64() + "\r\n";
}

void TestKxConnection::goldenThroughHttpProxy()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QByteArray, proxyLines);

    // The stand-in plays the proxy: it sees exactly what a proxy would.
    KxProxyList::SetFixedPair(KxProxyList::SpecifyWebProxies, kHost, m_server->Port(), kHost, m_server->Port());
    KxProxyList::Accept(true);
    if (!user.isEmpty())
        QCOMPARE(KxProxyList::SetCredentials(kHost, m_server->Port(), user, password, nullptr), S_OK);

    KxConnection* connection = KxConnection::Create(m_catcher, QStringLiteral("web.example"), 8080, false, false,
                                                    nullptr, QVariant());
    connection->SetAccount(QStringLiteral("ann@example.com"), QStringLiteral("pw"));
    // S_FALSE means that the request was accepted but waits for the connection. With a plain proxy
    // the request line carries the full address including port 8080, while the Host line names the
    // host without its port.
    QCOMPARE(connection->Send(QStringLiteral("Control?cmd=x"), 1, this, QVariant()), S_FALSE);
    const auto& reply = WaitReply();
    QCOMPARE(m_server->Last().raw,
             "GET http://web.example:8080/Control?cmd=x HTTP/1.0\r\nAccept: */*\r\nConnection: Close\r\n"
             "Host: web.example\r\nUser-Agent: " + Ua() + "\r\n" + proxyLines
                 + "X-Kestrix-eMail: ann@example.com\r\nX-Kestrix-pAssword: pw\r\n\r\n");
    QCOMPARE(reply.url, QStringLiteral("[proxy 127.0.0.1:%1] http://web.example:8080/Control?cmd=x").arg(m_server->Port()));
    QCOMPARE(connection->Route(),
             QStringLiteral("http://web.example:8080 via http://127.0.0.1:%1").arg(m_server->Port()));

    // An https server behind the same proxy is reached through a tunnel: the proxy sees CONNECT only.
    m_server->SetHandler([](const RecordedRequest&) {
        StandInReply refuse;
        refuse.status = 403;
        refuse.reason = "Forbidden";
        return refuse;
    });
    connection = KxConnection::Create(m_catcher, QStringLiteral("web.example"), 443, true, false, nullptr, QVariant());
    connection->SetAccount(QStringLiteral("ann@example.com"), QStringLiteral("pw"));
    connection->Send(QStringLiteral("Control?cmd=x"), 1, this, QVariant());
    // A refused tunnel counts as a failed connection, so the caller sees -1 and not the proxy's
    // 403. The bytes compared next contain no account headers: those belong inside the tunnel,
    // which never opened.
    QCOMPARE(WaitReply(2).status, -1);
    QCOMPARE(m_server->Last().raw,
             "CONNECT web.example:443 HTTP/1.0\r\nHost: web.example:443\r\n" + proxyLines + "\r\n");
}

// A request may be sent at any stage. Before the connection is up, Send returns S_FALSE and the
// request goes out once connected; afterwards it returns S_OK. The second half runs the event loop
// until the state is Connected to reach that other branch.
void TestKxConnection::sendBeforeAndAfterConnect()
{
    KxConnection* early = Connect();
    QCOMPARE(early->Send(QStringLiteral("ok.xml"), 1, this, QVariant()), S_FALSE);
    QCOMPARE(WaitReply().status, 200);

    KxConnection* late = Connect();
    QTRY_COMPARE(late->GetState(), int(KxConnection::Connected));
    QCOMPARE(late->Send(QStringLiteral("ok.xml"), 1, this, QVariant()), S_OK);
    const auto& reply = WaitReply(2);
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.requester, this);
    QCOMPARE(reply.url, QStringLiteral("http://127.0.0.1:%1/ok.xml").arg(m_server->Port()));
}

void TestKxConnection::controlCharactersAreRefused_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("email");
    QTest::newRow("CR LF in the path") << "Control?n=a\r\nX-Evil: 1" << "";
    QTest::newRow("LF in the path") << "Control?n=a\nb" << "";
    QTest::newRow("CR LF in the e-mail") << "Control" << "a@b.c\r\nX-Evil: 1";
}

// The two refusals differ. A bad path is rejected by Send itself with E_INVALIDARG and no reply,
// and the connection stays usable. A bad e-mail shows up as one reply with status -1. In both
// cases the injected header must not appear in anything the server received.
void TestKxConnection::controlCharactersAreRefused()
{
    QFETCH(QString, path);
    QFETCH(QString, email);
    KxConnection* connection = Connect();
    connection->SetAccount(email, QStringLiteral("pw"));
    const HRESULT hr = connection->Send(path, 1, this, QVariant());
    if (email.isEmpty()) {
        QCOMPARE(hr, E_INVALIDARG);
        // Nothing was set up: the connection waits for a proper request.
        QTest::qWait(200);
        QVERIFY(m_catcher->replies.isEmpty());
        // The wait above let the connection come up, so this Send goes straight out and returns
        // S_OK instead of S_FALSE.
        QCOMPARE(connection->Send(QStringLiteral("ok.xml"), 1, this, QVariant()), S_OK);
    }
    WaitReply();
    for (const RecordedRequest& request : m_server->Requests())
        QVERIFY(!request.raw.contains("X-Evil"));
    QCOMPARE(m_catcher->replies.last().status, email.isEmpty() ? 200 : -1);
}

// The rows give raw reply bytes and the offsets at which the server cuts them. The last row needs
// its explicit length, because a plain C string would end at the NUL: 39 bytes of head and 22 of
// body make 61.
void TestKxConnection::replyForms_data()
{
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<QList<int>>("cuts");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("body");

    const QByteArray account = StandInWebServer::FixtureBytes(QStringLiteral("account.xml"));
    const QByteArray head = "HTTP/1.0 200 OK\r\nContent-Length: " + QByteArray::number(account.size()) + "\r\n\r\n";
    // The letter takes two bytes in UTF-8. A cut one byte after its start puts C3 and AB into
    // different reads, so decoding read by read would garble it.
    const int firstByteOfE = account.indexOf("\xc3\xab");
    QTest::newRow("character split across reads")
        << head + account << QList<int>{head.size() + firstByteOfE + 1} << 200 << QString::fromUtf8(account);
    // The first cut falls between the last header line and the blank line after it. The second
    // piece then holds the two bytes ending the head and the first three of the body.
    QTest::newRow("head split inside its end")
        << head + account << QList<int>{head.size() - 2, head.size() + 3} << 200 << QString::fromUtf8(account);
    QTest::newRow("Content-Length without a blank")
        << QByteArray("HTTP/1.0 200 OK\r\nContent-Length:5\r\n\r\nhelloEXTRA") << QList<int>{} << 200 << QStringLiteral("hello");
    // The head takes 17 + 19 + 2 = 38 bytes, so the cut at 40 leaves "he" in the first piece. Of
    // the second, "lloEXTRA", only three bytes still belong to the body.
    QTest::newRow("lower case, piece past the end")
        << "HTTP/1.0 200 OK\r\ncontent-length: 5\r\n\r\nhel" + QByteArray("loEXTRA") << QList<int>{40} << 200
        << QStringLiteral("hello");
    QTest::newRow("404 body unchanged")
        << QByteArray("HTTP/1.0 404 Not Found\r\n\r\n<html>missing</html>") << QList<int>{} << 404
        << QStringLiteral("<html>missing</html>");
    QTest::newRow("bad Content-Length") << QByteArray("HTTP/1.0 200 OK\r\nContent-Length: 5x\r\n\r\nhello") << QList<int>{} << -1
                                        << QString();
    // Without a status line the reply is still delivered, with status 0. This differs from the -1
    // given for a bad or unmet length.
    QTest::newRow("no status line") << QByteArray("garbage\r\n\r\n") << QList<int>{} << 0 << QString();
    QTest::newRow("short of its length") << QByteArray("HTTP/1.0 200 OK\r\nContent-Length: 50\r\n\r\nhello") << QList<int>{} << -1
                                         << QStringLiteral("hello");
    // A NUL is no part of a reply: the whole reply is malformed, not cut short before it.
    QTest::newRow("NUL before a refusal")
        << QByteArray("HTTP/1.0 200 OK\r\nContent-Length: 22\r\n\r\n\0<error>403 no</error>", 61) << QList<int>{}
        << KxConnection::kMalformedReply << QString();
}

void TestKxConnection::replyForms()
{
    QFETCH(QByteArray, raw);
    QFETCH(QList<int>, cuts);
    QFETCH(int, status);
    QFETCH(QString, body);
    m_server->SetHandler([&](const RecordedRequest&) {
        StandInReply reply;
        reply.raw = raw;
        reply.cuts = cuts;
        return reply;
    });
    Connect()->Send(QStringLiteral("x"), 1, this, QVariant());
    const auto& reply = WaitReply();
    QCOMPARE(reply.status, status);
    // Other failures are judged by their status alone; a malformed reply must also come with an
    // empty body.
    if (status > 0 || status == KxConnection::kMalformedReply)
        QCOMPARE(reply.body, body);
    QTest::qWait(100);
    // The extra wait gives a second report time to show up, for instance one from the socket
    // closing after the reply was delivered. It also shows that a status of 0 came from a real
    // reply and not from WaitReply timing out.
    QCOMPARE(m_catcher->replies.size(), 1);
}

void TestKxConnection::endTagDeliversBeforeClose()
{
    m_server->SetHandler([](const RecordedRequest&) {
        StandInReply reply;
        // With no Content-Length and a connection left open, neither a byte count nor a close can
        // mark the end of the reply. Only the closing kestrix tag is left to trigger delivery, and
        // the line breaks after it must stay in the body.
        reply.contentLength = false;
        reply.body = "<kestrix><x/></kestrix>\r\n\r\n";
        reply.close = false;
        return reply;
    });
    Connect()->Send(QStringLiteral("x"), 1, this, QVariant());
    const auto& reply = WaitReply();
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.body, QStringLiteral("<kestrix><x/></kestrix>\r\n\r\n"));
}

// The server takes the request and never answers. The failure must still carry the request id,
// requester and context of the call, since the caller has nothing else to match it by.
void TestKxConnection::timeoutGivesOneFailure()
{
    KxConnection::SetTimeouts(300, 300);
    m_server->SetHandler([](const RecordedRequest&) {
        StandInReply reply;
        reply.silent = true;
        return reply;
    });
    KxConnection* connection = Connect();
    connection->Send(QStringLiteral("x"), 7, this, QVariant(42));
    const auto& reply = WaitReply();
    QCOMPARE(reply.status, -1);
    QCOMPARE(reply.requestId, 7);
    QCOMPARE(reply.requester, this);
    QCOMPARE(reply.context, QVariant(42));
    // Waiting 800 ms covers more than two further timeout periods, so a timer left running after
    // the failure would be noticed as a second reply.
    QTest::qWait(800);
    QCOMPARE(m_catcher->replies.size(), 1);
}

// A refused connection can surface both as a socket error and as a disconnect, yet the caller must
// get exactly one reply for its request.
void TestKxConnection::refusedConnection()
{
    const KxTest::ClosedLoopbackPort closed;
    Connect(false, closed.port())->Send(QStringLiteral("x"), 1, this, QVariant());
    QCOMPARE(WaitReply().status, -1);
    QTest::qWait(100);
    QCOMPARE(m_catcher->replies.size(), 1);
}

void TestKxConnection::httpsDirect()
{
    StandInWebServer tls;
    const QSslConfiguration config = m_ca.ServerConfiguration();
    QVERIFY(tls.Start(&config));
    KxConnection* connection = Connect(true, tls.Port());
    connection->SetAccount(QStringLiteral("ann@example.com"), QStringLiteral("pw"));
    connection->Send(QStringLiteral("ok.xml"), 1, this, QVariant());
    const auto& reply = WaitReply();
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.url, QStringLiteral("https://127.0.0.1:%1/ok.xml").arg(tls.Port()));
    QVERIFY(tls.Last().encrypted);
    // Header names are looked up in lower case here, although the connection sends this one as
    // X-Kestrix-pAssword.
    QCOMPARE(tls.Last().headers.value("x-kestrix-password"), QByteArray("pw"));
}

// The certificate comes from the authority outside the trust list, so the handshake has to fail
// before the request is written. The check on the received bytes matters as much as the status:
// the password must not reach a server whose identity was not established.
void TestKxConnection::httpsWithUntrustedCertificateFails()
{
    StandInWebServer rogue;
    const QSslConfiguration config = m_otherCa.ServerConfiguration();
    QVERIFY(rogue.Start(&config));
    KxConnection* connection = Connect(true, rogue.Port());
    connection->SetAccount(QStringLiteral("ann@example.com"), QStringLiteral("pw"));
    connection->Send(QStringLiteral("ok.xml"), 1, this, QVariant());
    QCOMPARE(WaitReply().status, -1);
    QVERIFY(!rogue.Last().raw.contains("pw"));
}

void TestKxConnection::socks5RecordIsASocksProxy()
{
    Socks5Relay relay;
    QVERIFY(relay.Start(QStringLiteral("sam"), QStringLiteral("socks pw")));
    StandInWebServer tls;
    const QSslConfiguration config = m_ca.ServerConfiguration();
    QVERIFY(tls.Start(&config));
    settingsSetValue(QStringLiteral("proxy_count"), 1);
    settingsSetValue(QStringLiteral("proxyType0"), int(KxProxyInfo::Socks5));
    settingsSetValue(QStringLiteral("proxyAddress0"), kHost);
    settingsSetValue(QStringLiteral("proxyPort0"), relay.serverPort());
    settingsSetValue(QStringLiteral("proxyIsHttps0"), true);
    QCOMPARE(settingsSetEncoded(QStringLiteral("proxyUsername0"), QStringLiteral("sam")), S_OK);
    QCOMPARE(settingsSetEncoded(QStringLiteral("proxyPassword0"), QStringLiteral("socks pw")), S_OK);
    KxProxyList::Load(KxProxyList::AutoDiscover);
    // Load has already read the record, so the count can go back to 0. The settings outlast this
    // test, and a later Load would otherwise pick the relay up again.
    settingsSetValue(QStringLiteral("proxy_count"), 0);

    // The host is given by name so that the relay's target shows who resolves it: the name itself
    // must arrive there, not an address looked up locally.
    KxConnection* connection = Connect(true, tls.Port(), QStringLiteral("localhost"));
    QCOMPARE(connection->Route(),
             QStringLiteral("https://localhost:%1 via socks5://127.0.0.1:%2").arg(tls.Port()).arg(relay.serverPort()));
    connection->SetAccount(QStringLiteral("ann@example.com"), QStringLiteral("pw"));
    connection->Send(QStringLiteral("ok.xml"), 1, this, QVariant());
    const auto& reply = WaitReply();
    QCOMPARE(reply.status, 200);
    // TLS and the request stay end to end: the relay only learns where to go.
    QCOMPARE(relay.Targets(), QStringList(QStringLiteral("localhost:%1").arg(tls.Port())));
    QCOMPARE(relay.Logins(), QStringList(QStringLiteral("sam:socks pw")));
    QVERIFY(tls.Last().encrypted);
    QCOMPARE(tls.Last().target, QByteArray("/ok.xml"));
}

void TestKxConnection::jsonBodyAndTransferRecord()
{
    const QString json = QStringLiteral("{\"name\":\"Zoë\"}");
    CProgressInfo info;
    info.name = QStringLiteral("kept");
    KxConnection* connection = Connect();
    // For this request id the context doubles as the body, so the JSON text is passed where other
    // calls put their own data.
    QVERIFY(Succeeded(connection->Send(QStringLiteral("api"), KxHttpRequest::kJsonPostId, this, json)));
    WaitReply();
    // The length counts UTF-8 bytes: this text has 14 characters but 15 bytes. The two line breaks
    // sent after the body are not included in it.
    const QByteArray body = json.toUtf8();
    QCOMPARE(m_server->Last().raw, "POST /api HTTP/1.0\r\nAccept: */*\r\nContent-Length: " + QByteArray::number(body.size())
                                       + "\r\nContent-Type: application/json; charset=utf-8\r\nConnection: Close\r\nHost: 127.0.0.1\r\n"
                                         "User-Agent: " + Ua() + "\r\n\r\n" + body + "\r\n\r\n");

    // Times are compared in whole seconds, so start and end may be equal. The record travels as
    // the context and comes back stamped, with its name untouched.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    Connect()->Send(QStringLiteral("ok.xml"), 1, this, QVariant::fromValue(info));
    const auto stamped = WaitReply(2).context.value<CProgressInfo>();
    QCOMPARE(stamped.name, QStringLiteral("kept"));
    QVERIFY(stamped.startTime >= before);
    QVERIFY(stamped.endTime >= stamped.startTime);
}

void TestKxConnection::uploadThenDownloadIsIdentical_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("empty") << 0;
    QTest::newRow("1000 bytes") << 1000;
    QTest::newRow("70000 bytes") << 70000;
}

// Uploads random bytes, lets the server keep what it found between the multipart framing, and
// downloads that again. Source and copy can only match if framing, lengths and binary content
// survive both ways. The handler shares the stored bytes between the two requests, so the upload
// must be finished before the download starts.
void TestKxConnection::uploadThenDownloadIsIdentical()
{
    QFETCH(int, size);
    const QByteArray content = RandomBytes(size);
    const QString source = m_files.filePath(QStringLiteral("source.bin"));
    const QString copy = m_files.filePath(QStringLiteral("copy.bin"));
    {
        // The inner scope closes the file and so flushes it before the upload reads it.
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QByteArray stored;
    m_server->SetHandler([&](const RecordedRequest& request) {
        StandInReply reply;
        if (request.method == "POST") {
            stored = FilePart(request.body);
            reply.body = "<kestrix><status>ok</status></kestrix>";
        } else {
            reply.body = stored;
        }
        return reply;
    });

    ProgressRecorder progress;
    KxConnection* up = Connect();
    QCOMPARE(up->UploadFile(KxHttpRequest::kUploadId, QStringLiteral("upload file"), source, &progress, this, QVariant()),
             S_OK);
    const auto& uploaded = WaitReply();
    QCOMPARE(uploaded.status, 200);
    QCOMPARE(uploaded.body, QStringLiteral("<kestrix><status>ok</status></kestrix>"));
    // A copy is needed because the download below makes another request the last one.
    const RecordedRequest post = m_server->Last();
    QCOMPARE(post.target, QByteArray("/upload+file"));
    // The announced length is file plus framing: 171 for the empty file, 1171 for 1000 bytes and
    // 70171 for 70000.
    QCOMPARE(post.headers.value("content-length").toLongLong(), size + 171);
    QCOMPARE(post.headers.value("content-type"), QByteArray("multipart/form-data; boundary=__--__7d7fab2e00de__--__"));
    QVERIFY(post.raw.endsWith(KxHttpRequest::MultipartTrailer()));
    QCOMPARE(post.raw.count(KxHttpRequest::MultipartTrailer()), 1);
    // Progress counts file bytes only; the 171 bytes of framing must not be reported. The start
    // call names the remote path in its wire form, with the blank already turned into a plus sign.
    QCOMPARE(progress.updates, qint64(size));
    QCOMPARE(progress.calls.first(), QStringLiteral("start %1 %2 upload+file").arg(size).arg(source));

    ProgressRecorder downProgress;
    KxConnection* down = Connect();
    QCOMPARE(down->DownloadToFile(QStringLiteral("copy"), KxHttpRequest::kDownloadId, copy, &downProgress, this, QVariant()),
             S_OK);
    const auto& downloaded = WaitReply(2);
    QCOMPARE(downloaded.status, 200);
    QCOMPARE(downloaded.body, QStringLiteral("<status>ok</status>"));
    QFile file(copy);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), content);
    // A download learns its size from the reply, so the size call comes before the start. Reading
    // with value gives an empty string if a call is missing, which fails the comparison instead of
    // stopping the program.
    QCOMPARE(downProgress.calls.value(0), QStringLiteral("size %1").arg(size));
    QCOMPARE(downProgress.calls.value(1), QStringLiteral("start %1 %2 copy").arg(size).arg(copy));
    QCOMPARE(downProgress.calls.last(), QStringLiteral("message <status>ok</status>"));
    QCOMPARE(downProgress.updates, qint64(size));
}

// The server promises 10000 bytes but supplies 3000, so the transfer breaks off after data has
// arrived. The caller gets -1 with the fixed error body, the progress sink is told of the end, and
// the partial file must be gone.
void TestKxConnection::truncatedDownloadLeavesNoFile()
{
    m_server->SetHandler([](const RecordedRequest&) {
        StandInReply reply;
        reply.body = QByteArray(3000, 'a');
        reply.announcedLength = 10000;
        reply.cuts = {200};
        return reply;
    });
    ProgressRecorder progress;
    const QString target = m_files.filePath(QStringLiteral("partial.bin"));
    Connect()->DownloadToFile(QStringLiteral("f"), KxHttpRequest::kDownloadId, target, &progress, this, QVariant());
    const auto& reply = WaitReply();
    QCOMPARE(reply.status, -1);
    QCOMPARE(reply.body, QStringLiteral("<error>error</error>"));
    QVERIFY(!QFile::exists(target));
    QVERIFY(progress.calls.contains(QStringLiteral("finished 1")));
}

void TestKxConnection::downloadNot200_data()
{
    QTest::addColumn<int>("status");
    QTest::newRow("404") << 404;
    QTest::newRow("500") << 500;
}

// Unlike a broken transfer, this keeps the server's status. The page sent with it is replaced by
// the fixed error body, whereas an ordinary request gets a 404 body unchanged, and it must not end
// up in the target file.
void TestKxConnection::downloadNot200()
{
    QFETCH(int, status);
    m_server->SetHandler([&](const RecordedRequest&) {
        StandInReply reply;
        reply.status = status;
        reply.reason = "No";
        reply.body = "<html>no such file</html>";
        return reply;
    });
    const QString target = m_files.filePath(QStringLiteral("missing.bin"));
    Connect()->DownloadToFile(QStringLiteral("f"), KxHttpRequest::kDownloadId, target, nullptr, this, QVariant());
    const auto& reply = WaitReply();
    QCOMPARE(reply.status, status);
    QCOMPARE(reply.body, QStringLiteral("<error>error</error>"));
    QVERIFY(!QFile::exists(target));
}

void TestKxConnection::progressStopEndsUpload()
{
    const QString source = m_files.filePath(QStringLiteral("big.bin"));
    {
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(RandomBytes(20000));
    }
    ProgressRecorder progress;
    // The first update already returns false, since 1 < 1 does not hold. An update count of 1
    // afterwards shows that sending stopped at once, and the missing trailer shows that the
    // request was left incomplete.
    progress.stopAtUpdate = 1;
    Connect()->UploadFile(KxHttpRequest::kUploadId, QStringLiteral("u"), source, &progress, this, QVariant());
    const auto& reply = WaitReply();
    QCOMPARE(reply.status, -1);
    QCOMPARE(progress.updateCalls, 1);
    QVERIFY(!m_server->Last().raw.endsWith(KxHttpRequest::MultipartTrailer()));
}

void TestKxConnection::uploadOfReadOnlyFile()
{
    const QString source = m_files.filePath(QStringLiteral("readonly.bin"));
    {
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("read only content");
        // For an ordinary user, opening this file for writing would now fail, so the upload
        // succeeds only if it opens the file for reading alone.
        file.setPermissions(QFileDevice::ReadOwner);
    }
    m_server->SetHandler([](const RecordedRequest&) { return StandInWebServer::Fixture(QStringLiteral("ok.xml")); });
    Connect()->UploadFile(KxHttpRequest::kUploadId, QStringLiteral("u"), source, nullptr, this, QVariant());
    QCOMPARE(WaitReply().status, 200);
    QCOMPARE(FilePart(m_server->Last().body), QByteArray("read only content"));
}

// A target in a missing folder fails twice over: the call returns E_FAIL, and a single reply with
// status -1 still arrives. The sink hears only the end and the message, with no start or size,
// because no transfer began.
void TestKxConnection::unopenableDownloadTarget()
{
    // The error box is answered as soon as it shows.
    QTimer answer;
    // The error box is modal and blocks the download call in an event loop of its own. The timer
    // fires inside that loop and closes the box, without which the test would hang. Until the box
    // shows there is no modal widget and the tick does nothing.
    connect(&answer, &QTimer::timeout, [] {
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    });
    answer.start(50);
    ProgressRecorder progress;
    const QString target = m_files.filePath(QStringLiteral("no/such/folder/f.bin"));
    KxConnection* connection = Connect();
    QCOMPARE(connection->DownloadToFile(QStringLiteral("f"), KxHttpRequest::kDownloadId, target, &progress, this,
                                        QVariant()),
             E_FAIL);
    const auto& reply = WaitReply();
    QCOMPARE(reply.status, -1);
    QCOMPARE(reply.body, QStringLiteral("<error>error</error>"));
    QCOMPARE(progress.calls, QStringList({"finished 1", "message <error>error</error>"}));
    QTest::qWait(200);
    QCOMPARE(m_catcher->replies.size(), 1);
    QCOMPARE(m_server->Requests().size() <= 1, true);
}

// Transfers accept only their own request ids. A refusal must neither create the file nor use up
// the connection, so an ordinary request on it still works. That Send returns S_FALSE because no
// event loop has run yet to complete the connection.
void TestKxConnection::wrongRequestIdForTransfer()
{
    KxConnection* connection = Connect();
    QCOMPARE(connection->DownloadToFile(QStringLiteral("f"), 1, m_files.filePath("x"), nullptr, this, QVariant()), E_FAIL);
    QCOMPARE(connection->UploadFile(1, QStringLiteral("f"), m_files.filePath("x"), nullptr, this, QVariant()), E_FAIL);
    QVERIFY(!QFile::exists(m_files.filePath("x")));
    QCOMPARE(connection->Send(QStringLiteral("ok.xml"), 1, this, QVariant()), S_FALSE);
    QCOMPARE(WaitReply().status, 200);
}

void TestKxConnection::rawExchange()
{
    QTcpServer echo;
    QVERIFY(echo.listen(QHostAddress::LocalHost, 0));
    connect(&echo, &QTcpServer::newConnection, [&echo] {
        QTcpSocket* peer = echo.nextPendingConnection();
        connect(peer, &QTcpSocket::readyRead, [peer] {
            peer->write(peer->readAll());
            // The socket closes only after the pending echo has been written, so the marker
            // arrives before the disconnect that leads to OnFinished.
            peer->disconnectFromHost();
        });
    });
    MarkerTest notify;
    KxConnection* connection = KxConnection::Create(m_catcher, kHost, echo.serverPort(), false, true, &notify, 5);
    // A raw connection does not start through Send; StartRaw begins it and returns the same object
    // on success. Its events go to the notify object alone, so the catcher must stay empty.
    QCOMPARE(connection->StartRaw(), connection);
    QTRY_VERIFY(notify.finished);
    QCOMPARE(notify.echoed, QByteArray("KX01"));
    QCOMPARE(notify.contextSeen, QVariant(5));
    QVERIFY(m_catcher->replies.isEmpty());
}

void TestKxConnection::exitStopsEverything()
{
    // Last: the exit cannot be undone in this process.
    m_server->SetHandler([](const RecordedRequest&) { return StandInWebServer::Fixture(QStringLiteral("ok.xml")); });
    // The exit follows directly, with no event loop in between, so the request is still under way
    // when everything stops. The server would answer it, and the 300 ms give a stray reply the
    // time to arrive.
    Connect()->Send(QStringLiteral("x"), 1, this, QVariant());
    KxState::ExitApplication();
    QTest::qWait(300);
    QVERIFY(m_catcher->replies.isEmpty());
}

KX_TEST_MAIN_ISOLATED(TestKxConnection)
#include "tst_kxconnection.moc"
