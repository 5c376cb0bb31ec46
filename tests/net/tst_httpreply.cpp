/*
 * Checks the reply parser and the request builder as plain functions on byte arrays, without
 * sockets. Replies are fed whole or in pieces and must give the same status, length and body,
 * while bad ones must be refused for good. The remaining tests pin down the exact bytes that
 * paths, multipart framing and CONNECT requests put on the wire.
 */
#include "net/kxhttpreplyparser.h"
#include "net/kxhttprequest.h"

#include <QtTest>

class TestHttpReply : public QObject
{
    Q_OBJECT

private slots:
    void splits_data();
    void splits();
    void malformed_data();
    void malformed();
    void bodyLimit();
    void wirePath_data();
    void wirePath();
    void multipartFraming();
    void connectRequest();
};

void TestHttpReply::splits_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("status");
    QTest::addColumn<qint64>("contentLength");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("truncated");

    const QByteArray utf8 = QStringLiteral("<a>Zoë 日本</a>").toUtf8();
    // Content-Length counts UTF-8 bytes, not characters: this text has 13 characters but 18 bytes.
    QTest::newRow("plain") << "HTTP/1.0 200 OK\r\nContent-Length: " + QByteArray::number(utf8.size()) + "\r\n\r\n" + utf8
                           << 200 << qint64(utf8.size()) << utf8 << false;
    QTest::newRow("no blank after colon") << QByteArray("HTTP/1.0 200 OK\r\nContent-Length:3\r\n\r\nabcdef") << 200
                                          << qint64(3) << QByteArray("abc") << false;
    QTest::newRow("case and blanks") << QByteArray("HTTP/1.1 201 Created\r\nCONTENT-length :  2 \r\n\r\nxyz") << 201
                                     << qint64(2) << QByteArray("xy") << false;
    QTest::newRow("no length") << QByteArray("HTTP/1.0 404 Not Found\r\nServer: x\r\n\r\n<p>gone</p>") << 404 << qint64(-1)
                               << QByteArray("<p>gone</p>") << false;
    QTest::newRow("short") << QByteArray("HTTP/1.0 200 OK\r\nContent-Length: 10\r\n\r\nabc") << 200 << qint64(10)
                           << QByteArray("abc") << true;
    // An unreadable status is not a parse error: Feed still succeeds and the status stays 0.
    QTest::newRow("status not a number") << QByteArray("HTTP/1.0 abc OK\r\n\r\nx") << 0 << qint64(-1) << QByteArray("x")
                                         << false;
    QTest::newRow("empty body") << QByteArray("HTTP/1.0 204 No Content\r\nContent-Length: 0\r\n\r\n") << 204 << qint64(0)
                                << QByteArray() << false;
}

// Every way of cutting the reply into two or three pieces gives the same result.
void TestHttpReply::splits()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, status);
    QFETCH(qint64, contentLength);
    QFETCH(QByteArray, body);
    QFETCH(bool, truncated);

    // Cuts at 0 and at the end make empty pieces, which Feed must accept too. The second cut
    // starts on the first, so the middle piece is empty at first and then grows by three bytes.
    for (int first = 0; first <= reply.size(); ++first) {
        for (int second = first; second <= reply.size(); second += 3) {
            KxHttpReplyParser parser;
            QByteArray got;
            QVERIFY(parser.Feed(reply.left(first), &got));
            QVERIFY(parser.Feed(reply.mid(first, second - first), &got));
            QVERIFY(parser.Feed(reply.mid(second), &got));
            QVERIFY(parser.HeadParsed());
            QCOMPARE(parser.Status(), status);
            QCOMPARE(parser.ContentLength(), contentLength);
            QCOMPARE(got, body);
            QCOMPARE(parser.Truncated(), truncated);
        }
    }
}

void TestHttpReply::malformed_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("error");
    QTest::newRow("length with a sign") << QByteArray("HTTP/1.0 200 OK\r\nContent-Length: -5\r\n\r\n")
                                        << int(KxHttpReplyParser::Error::BadContentLength);
    QTest::newRow("length not a number") << QByteArray("HTTP/1.0 200 OK\r\nContent-Length: 5 5\r\n\r\n")
                                         << int(KxHttpReplyParser::Error::BadContentLength);
    QTest::newRow("two lengths") << QByteArray("HTTP/1.0 200 OK\r\nContent-Length: 5\r\nContent-Length: 6\r\n\r\n")
                                 << int(KxHttpReplyParser::Error::BadContentLength);
    // The 17 bytes of the status line push the head past kMaxHeadBytes whatever its value, and no
    // blank line ever ends it.
    QTest::newRow("endless head") << QByteArray("HTTP/1.0 200 OK\r\n") + QByteArray(KxHttpReplyParser::kMaxHeadBytes, 'h')
                                  << int(KxHttpReplyParser::Error::HeadTooLarge);
}

void TestHttpReply::malformed()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, error);
    KxHttpReplyParser parser;
    QByteArray body;
    QVERIFY(!parser.Feed(reply, &body));
    QCOMPARE(int(parser.LastError()), error);
    // A failed parser stays failed: later input is refused and adds nothing to the body.
    QVERIFY(!parser.Feed("more", &body));
    QVERIFY(body.isEmpty());
}

// The limit is inclusive. Ten bytes pass with a limit of 10, the eleventh fails, and the ten
// already delivered stay in the caller's buffer.
void TestHttpReply::bodyLimit()
{
    KxHttpReplyParser parser;
    parser.SetBodyLimit(10);
    QByteArray body;
    QVERIFY(parser.Feed("HTTP/1.0 200 OK\r\n\r\n0123456789", &body));
    QVERIFY(!parser.Feed("x", &body));
    QCOMPARE(parser.LastError(), KxHttpReplyParser::Error::BodyTooLarge);
    QCOMPARE(body, QByteArray("0123456789"));
}

void TestHttpReply::wirePath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("wire");
    QTest::newRow("trimmed, blanks") << " /Control?cmd=a b " << true << "/Control?cmd=a+b";
    QTest::newRow("already encoded") << "/x?e=a%40b.c&n=1" << true << "/x?e=a%40b.c&n=1";
    // The emoji is a surrogate pair in the QString, yet must be encoded as one four-byte
    // character, F0 9F 98 80, not as two halves.
    QTest::newRow("non-ASCII") << "/x?n=Zoë😀" << true << "/x?n=Zo%C3%AB%F0%9F%98%80";
    QTest::newRow("fragment and quotes") << "/x?n=#\"<>" << true << "/x?n=%23%22%3C%3E";
    QTest::newRow("CR LF") << "/x?n=a\r\nHost: evil" << false << "";
    QTest::newRow("tab") << "/x?n=a\tb" << false << "";
    QTest::newRow("DEL") << QString("/x?n=a") + QChar(0x7f) << false << "";
}

void TestHttpReply::wirePath()
{
    QFETCH(QString, path);
    QFETCH(bool, ok);
    QFETCH(QString, wire);
    // Starting from the opposite of the expected value proves that WirePath sets the flag in both
    // outcomes.
    bool valid = !ok;
    QCOMPARE(KxHttpRequest::WirePath(path, &valid), wire);
    QCOMPARE(valid, ok);
}

// Uploads announce their length before the file is sent, so the overhead must match the framing
// exactly: the trailer is 32 bytes, which leaves 139 for the opening. QueryValue also escapes &
// and =, and turns a blank into %20 where WirePath writes a plus sign.
void TestHttpReply::multipartFraming()
{
    QCOMPARE(KxHttpRequest::MultipartOverhead(), qint64(171));
    QCOMPARE(KxHttpRequest::MultipartTrailer(), QByteArray("\r\n--__--__7d7fab2e00de__--__--\r\n"));
    QCOMPARE(KxHttpRequest::MultipartOpening().size() + KxHttpRequest::MultipartTrailer().size(), 171);
    QCOMPARE(KxHttpRequest::QueryValue(QStringLiteral("a&b=c d")), QStringLiteral("a%26b%3Dc%20d"));
}

void TestHttpReply::connectRequest()
{
    QCOMPARE(KxHttpRequest::Connect(QStringLiteral("h"), 443, QString(), QString()),
             QByteArray("CONNECT h:443 HTTP/1.0\r\nHost: h:443\r\n\r\n"));
    // A line break in the user name would add a header of its own, so the builder returns no
    // request at all.
    QVERIFY(KxHttpRequest::Connect(QStringLiteral("h"), 443, QStringLiteral("u\r\nX: 1"), QString()).isEmpty());
}

QTEST_APPLESS_MAIN(TestHttpReply)
#include "tst_httpreply.moc"
