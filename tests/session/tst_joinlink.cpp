/*
 * Checks how typed addresses are split into dial text, full text and one-time code, and how join
 * links are written and read back. Qt Test runs each private slot, once per row where a slot of
 * the same name ending in _data supplies a table. The address cases start from a filled Address,
 * so they also show which fields the parser leaves alone. The link cases send Build's output
 * through Parse against the same server, then offer Parse texts it has to reject.
 */
#include "session/joinlink.h"

#include <QtTest>

class TestJoinLink : public QObject
{
    Q_OBJECT

private slots:
    void addresses_data();
    void addresses();
    void tooLongKeepsResults();
    void buildAndParseBack_data();
    void buildAndParseBack();
    void foreignOrBrokenLinks_data();
    void foreignOrBrokenLinks();
};

void TestJoinLink::addresses_data()
{
    // QFETCH finds a column by its name and exact type, while the values of a row are matched by
    // position. A new column therefore needs a value in each row, in the same order.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("keepNumberForm");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("dial");
    QTest::addColumn<QString>("full");
    QTest::addColumn<QString>("oneTimeCode");

    // The value addresses() puts into oneTimeCode before parsing; a row that expects it says the
    // parser must not touch that field.
    const QString kept = QStringLiteral("kept");
    QTest::newRow("scheme, any case") << "PanOptix:12345678" << false << 0 << "12345678" << "12345678" << kept;
    // Dropping the dashes leaves 1234567890, which is ten digits, so a 1 goes in front:
    // 11234567890.
    QTest::newRow("ten digits get the country code") << "panoptix:123-456-7890" << false << 0 << "11234567890"
                                                     << "11234567890" << kept;
    QTest::newRow("international, blanks dropped") << "+44 20 7946 0018" << false << 0 << "+442079460018"
                                                   << "+442079460018" << kept;
    // Also ten digits, but the leading plus keeps the 1 from being added.
    QTest::newRow("international ten digits stay") << "+4420794600" << false << 0 << "+4420794600" << "+4420794600"
                                                    << kept;
    // The semicolon splits the text: what follows it becomes the one-time code, and the "!" stays
    // part of the number.
    QTest::newRow("test mark and one-time code") << "!1234567;s3cret" << false << 0 << "!1234567" << "!1234567"
                                                 << "s3cret";
    // Here the two texts differ: the dial text loses the scheme and the full text keeps it. With
    // the "panoptix" scheme both lose it.
    QTest::newRow("other scheme kept in full") << "sip:alice" << false << 0 << "alice" << "sip:alice" << kept;
    QTest::newRow("three digits stay") << "123" << false << 0 << "123" << "123" << kept;
    // The same input as the row above, now with keepNumberForm: the call still succeeds but both
    // texts come back empty, so success alone does not mean there is something to dial.
    QTest::newRow("three digits, number form") << "123" << true << 0 << "" << "" << kept;
    QTest::newRow("sixteen digits stay") << "1234567890123456" << false << 0 << "1234567890123456"
                                         << "1234567890123456" << kept;
    // A refusal for form still overwrites both texts with the input, unlike the refusal for length
    // in tooLongKeepsResults.
    QTest::newRow("second colon refused") << "panoptix:12:34" << false << int(KX::E_FAIL) << "panoptix:12:34"
                                          << "panoptix:12:34" << kept;
    QTest::newRow("scheme too long refused") << "abcdefghijklmnop:1234" << false << int(KX::E_FAIL)
                                             << "abcdefghijklmnop:1234" << "abcdefghijklmnop:1234" << kept;
    // After a leading backtick nothing is interpreted: the semicolon does not split off a code and
    // the blank stays. Only the dial text loses the mark.
    QTest::newRow("raw mark keeps everything") << "`12;34 x" << false << 0 << "12;34 x" << "`12;34 x" << kept;
    QTest::newRow("blanks around") << "  987654321 " << false << 0 << "987654321" << "987654321" << kept;
}

void TestJoinLink::addresses()
{
    QFETCH(QString, text);
    QFETCH(bool, keepNumberForm);
    QFETCH(int, result);
    QFETCH(QString, dial);
    QFETCH(QString, full);
    QFETCH(QString, oneTimeCode);

    JoinLink::Address address{"old dial", "old full", "kept"};
    QCOMPARE(int(JoinLink::ParseAddress(text, keepNumberForm, &address)), result);
    QCOMPARE(address.dialText, dial);
    QCOMPARE(address.fullText, full);
    QCOMPARE(address.oneTimeCode, oneTimeCode);
}

void TestJoinLink::tooLongKeepsResults()
{
    JoinLink::Address address{"old dial", "old full", "kept"};
    // 31 characters are refused and the old texts survive; the 30 below are accepted, which pins
    // the limit from both sides.
    QCOMPARE(JoinLink::ParseAddress(QString(31, QLatin1Char('1')), false, &address), KX::E_FAIL);
    QCOMPARE(address.dialText, QStringLiteral("old dial"));
    QCOMPARE(address.fullText, QStringLiteral("old full"));
    QCOMPARE(JoinLink::ParseAddress(QString(30, QLatin1Char('1')), false, &address), KX::S_OK);
}

// What the client writes, it reads back to the same fields.
void TestJoinLink::buildAndParseBack_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<bool>("noGuestMark");
    QTest::addColumn<bool>("support");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("code");

    QTest::newRow("guest link") << "https://meet.example.com" << false << false
                                << "https://meet.example.com/join?p=123456789&guest" << "123456789";
    QTest::newRow("plain link") << "https://meet.example.com" << true << false
                                << "https://meet.example.com/join?p=123456789" << "123456789";
    QTest::newRow("support before guest") << "https://meet.example.com" << false << true
                                          << "https://meet.example.com/join?p=123456789&support&guest" << "123456789";
    QTest::newRow("support only") << "https://meet.example.com:8443" << true << true
                                  << "https://meet.example.com:8443/join?p=123456789&support" << "123456789";
    // Port 80 is the default for http and is left out, while 8443 in the row above is written. The
    // trailing slash of the server must not be doubled.
    QTest::newRow("port 80 left out") << "http://meet.example.com:80/" << false << false
                                      << "http://meet.example.com/join?p=123456789&guest" << "123456789";
    // The code is data: "&", "#" and "%" in it change nothing else the link says.
    QTest::newRow("code with link characters") << "https://meet.example.com" << true << false
                                               << "https://meet.example.com/join?p=12%26guest%23x%2541" << "12&guest#x%41";
}

void TestJoinLink::buildAndParseBack()
{
    QFETCH(QString, server);
    QFETCH(bool, noGuestMark);
    QFETCH(bool, support);
    QFETCH(QString, link);

    const QUrl web(server);
    QFETCH(QString, code);
    QCOMPARE(JoinLink::Build(web, code, noGuestMark, support), link);
    JoinLink::Link back;
    // In the port 80 row the link names no port but `web` does, so Parse has to take both as the
    // same server.
    QVERIFY(JoinLink::Parse(link, web, &back));
    QCOMPARE(back.code, code);
    // The flag is negative when building and positive when read back, hence the negation.
    QCOMPARE(back.guest, !noGuestMark);
    QCOMPARE(back.support, support);
    // Without a code there is no link at all, whatever the two flags say.
    QVERIFY(JoinLink::Build(web, QString(), noGuestMark, support).isEmpty());
}

void TestJoinLink::foreignOrBrokenLinks_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("other host") << "https://evil.example.net/join?p=123456789";
    // The expected host is only the beginning of this one, so the whole host name must be
    // compared, not a prefix.
    QTest::newRow("host as a suffix") << "https://meet.example.com.evil.net/join?p=123456789";
    // Everything before the "@" is user information; the host of this link is evil.net.
    QTest::newRow("host in user part") << "https://meet.example.com@evil.net/join?p=123456789";
    QTest::newRow("other scheme") << "ftp://meet.example.com/join?p=123456789";
    // The parameter is present but empty, which counts as having no code.
    QTest::newRow("no code") << "https://meet.example.com/join?p=&guest";
    QTest::newRow("other path") << "https://meet.example.com/leave?p=123456789";
    QTest::newRow("not a link") << "call me at 555 0100";
}

void TestJoinLink::foreignOrBrokenLinks()
{
    QFETCH(QString, text);
    JoinLink::Link link;
    QVERIFY(!JoinLink::Parse(text, QUrl("https://meet.example.com"), &link));
}

// The moc output is included below because a class with Q_OBJECT is declared in this .cpp file
// rather than in a header.
QTEST_MAIN(TestJoinLink)
#include "tst_joinlink.moc"
