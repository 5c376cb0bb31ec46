#include "core/services/platformutils.h"
#include "core/services/servicelinks.h"
#include "core/services/textutils.h"
#include "server/xps.h"

#include "tests/support/shownmarkup.h"

#include <QHostAddress>
#include <QtTest>

#include <unistd.h>

using namespace KX;

class TestTextUtils : public QObject
{
    Q_OBJECT

private slots:
    void duration_data();
    void duration();
    void durationMs();
    void smallTexts();
    void plainToolTips_data();
    void plainToolTips();
    void hostAddress_data();
    void hostAddress();
    void identityParameters_data();
    void identityParameters();
    void identityWithoutServerClient();
    void osName_data();
    void osName();
    void platformAnswers();
};

void TestTextUtils::duration_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << QStringLiteral("< 1 min");
    QTest::newRow("-5") << -5 << QStringLiteral("< 1 min");
    QTest::newRow("1") << 1 << QStringLiteral("1 secs");
    QTest::newRow("59") << 59 << QStringLiteral("59 secs");
    QTest::newRow("60") << 60 << QStringLiteral("1 mins 0 secs");
    QTest::newRow("3599") << 3599 << QStringLiteral("59 mins 59 secs");
    QTest::newRow("3600") << 3600 << QStringLiteral("1 hours 0 mins 0 secs");
    QTest::newRow("86399") << 86399 << QStringLiteral("23 hours 59 mins 59 secs");
    QTest::newRow("90061") << 90061 << QStringLiteral("1 days 1 hours 1 mins 1 secs");
    QTest::newRow("400 days") << 400 * 86400 << QStringLiteral("400 days 0 hours 0 mins 0 secs");
}

void TestTextUtils::duration()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);
    QCOMPARE(formatDuration(seconds), text);
}

void TestTextUtils::durationMs()
{
    QCOMPARE(formatDurationMs(999), QStringLiteral("< 1 min"));
    QCOMPARE(formatDurationMs(61999), QStringLiteral("1 mins 1 secs"));
    QCOMPARE(formatDurationMs(-1999), QStringLiteral("< 1 min"));
}

void TestTextUtils::smallTexts()
{
    QCOMPARE(numberText(-42), QStringLiteral("-42"));
    QCOMPARE(joinWithSemicolons({}), QString());
    QCOMPARE(joinWithSemicolons({QStringLiteral("10.0.0.1")}), QStringLiteral("10.0.0.1"));
    QCOMPARE(joinWithSemicolons({QStringLiteral("a"), QStringLiteral("b")}), QStringLiteral("a; b"));
}

void TestTextUtils::plainToolTips_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << QStringLiteral("Ann [Moderator]");
    QTest::newRow("ampersand") << QStringLiteral("Café & Co");
    QTest::newRow("markup name") << KxTest::kMarkupName + QStringLiteral(" [Presenter]");
    QTest::newRow("markup over lines") << QStringLiteral("<b>Is Shared</b>: 'x'\nSelect to share");
}

// Whatever the text, the tip shows it as written.
void TestTextUtils::plainToolTips()
{
    QFETCH(QString, text);
    const QString tip = plainToolTip(text);
    QCOMPARE(KxTest::shownToolTip(tip).replace(QChar::LineSeparator, QLatin1Char('\n')), text);
}

void TestTextUtils::hostAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("url");
    QTest::newRow("bare host") << QStringLiteral("www.example.com") << QStringLiteral("http://www.example.com:80");
    QTest::newRow("host with port") << QStringLiteral("www.example.com:8080")
                                    << QStringLiteral("http://www.example.com:8080");
    QTest::newRow("https") << QStringLiteral("https://secure.example.com") << QStringLiteral("https://secure.example.com:443");
    QTest::newRow("HTTPS capitals") << QStringLiteral("HTTPS://secure.example.com/x")
                                    << QStringLiteral("https://secure.example.com:443/x");
    QTest::newRow("http with path") << QStringLiteral("http://h.example.com/portal")
                                    << QStringLiteral("http://h.example.com:80/portal");
    QTest::newRow("ip") << QStringLiteral("10.1.2.3") << QStringLiteral("http://10.1.2.3:80");
}

void TestTextUtils::hostAddress()
{
    QFETCH(QString, address);
    QFETCH(QString, url);
    QCOMPARE(getHostAddressText(address).toString(), url);
}

void TestTextUtils::identityParameters_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("expected");
    const QString version = QStringLiteral("_version=pz5.0.63.26");
    QTest::newRow("path, no query") << QStringLiteral("https://www.example.com:443") << QStringLiteral("bob")
                                    << QStringLiteral("/help")
                                    << QStringLiteral("https://www.example.com/help?_uname=bob&") + version;
    QTest::newRow("path with query") << QStringLiteral("http://h.example.com:8080/portal") << QStringLiteral("bob")
                                     << QStringLiteral("/help?page=2")
                                     << QStringLiteral("http://h.example.com:8080/portal/help?page=2&_uname=bob&")
                                            + version;
    QTest::newRow("full url keeps its host") << QStringLiteral("https://www.example.com:443") << QString()
                                             << QStringLiteral("https://other.example.org/a")
                                             << QStringLiteral("https://other.example.org/a?_uname=&") + version;
    QTest::newRow("ampersand and equals") << QStringLiteral("https://w.example.com:443")
                                          << QStringLiteral("Tom & Jerry=1") << QStringLiteral("/x")
                                          << QStringLiteral("https://w.example.com/x?_uname=Tom%20%26%20Jerry%3D1&")
                                                 + version;
    QTest::newRow("hash in name") << QStringLiteral("https://w.example.com:443") << QStringLiteral("a#b")
                                  << QStringLiteral("/x") << QStringLiteral("https://w.example.com/x?_uname=a%23b&") + version;
    QTest::newRow("question mark in name") << QStringLiteral("https://w.example.com:443") << QStringLiteral("who?")
                                           << QStringLiteral("/x?y=1")
                                           << QStringLiteral("https://w.example.com/x?y=1&_uname=who%3F&") + version;
    QTest::newRow("fragment stays last") << QStringLiteral("https://w.example.com:443") << QStringLiteral("bob")
                                         << QStringLiteral("/faq#top")
                                         << QStringLiteral("https://w.example.com/faq?_uname=bob&") + version
                                                + QStringLiteral("#top");
    QTest::newRow("query in fragment") << QStringLiteral("https://w.example.com:443") << QStringLiteral("bob")
                                       << QStringLiteral("/app#/route?x=1")
                                       << QStringLiteral("https://w.example.com/app?_uname=bob&") + version
                                              + QStringLiteral("#/route?x=1");
    QTest::newRow("non-ascii name") << QStringLiteral("https://w.example.com:443") << QStringLiteral("Jürgen Ø 李")
                                    << QStringLiteral("/x")
                                    << QStringLiteral("https://w.example.com/x?_uname=J%C3%BCrgen%20%C3%98%20%E6%9D%8E&")
                                           + version;
}

void TestTextUtils::identityParameters()
{
    QFETCH(QString, server);
    QFETCH(QString, user);
    QFETCH(QString, url);
    QFETCH(QString, expected);
    Xps xps(nullptr);
    xps.SetWebServerQUrl(QUrl(server));
    updateServiceLinks([user](ServiceLinks& links) { links.accountUserName = [user] { return user; }; });
    QCOMPARE(addIdentityParameters(url), expected);
    QVERIFY(QUrl(addIdentityParameters(url), QUrl::StrictMode).isValid());
    updateServiceLinks([](ServiceLinks& links) { links.accountUserName = nullptr; });
}

void TestTextUtils::identityWithoutServerClient()
{
    // Before the server command client exists a path gets no base; nobody signed in: empty name.
    QCOMPARE(addIdentityParameters(QStringLiteral("/help")), QStringLiteral("/help?_uname=&_version=pz5.0.63.26"));
}

void TestTextUtils::osName_data()
{
    QTest::addColumn<QByteArray>("osRelease");
    QTest::addColumn<QString>("name");
    QTest::newRow("debian") << QByteArray("PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nNAME=\"Debian GNU/Linux\"\n"
                                          "VERSION_ID=\"12\"\nID=debian\n")
                            << QStringLiteral("Debian GNU/Linux 12");
    QTest::newRow("fedora") << QByteArray("NAME=Fedora\nVERSION_ID=39\n") << QStringLiteral("Linux Fedora 39");
    QTest::newRow("single quotes") << QByteArray("NAME='Arch Linux'\n") << QStringLiteral("Arch Linux");
    QTest::newRow("empty") << QByteArray() << QStringLiteral("Linux");
    QTest::newRow("control characters") << QByteArray("NAME=\"Evil\\r\\nX-Header: 1\"\nVERSION_ID=\"1\x01\"\n")
                                        << QStringLiteral("Linux EvilrnX-Header: 1 1");
    QTest::newRow("control bytes") << QByteArray("NAME=\"Evil\x01Name\x7f\"\nVERSION_ID=\"1\x02\"\n")
                                   << QStringLiteral("Linux EvilName 1");
}

void TestTextUtils::osName()
{
    QFETCH(QByteArray, osRelease);
    QFETCH(QString, name);
    QCOMPARE(osNameFromOsRelease(osRelease), name);
}

void TestTextUtils::platformAnswers()
{
    QVERIFY(getOsName().contains(QLatin1String("Linux"), Qt::CaseInsensitive));
    QCOMPARE(getOsVersionString(), getOsName());
    QVERIFY(isMacOsAfter5() && isMacOsAfter6() && isMacOsAfter7() && isMacOsAfter8() && isMacOsAfter10());
    QVERIFY(!canRestartAsAdministrator());
    bool admin = false;
    QCOMPARE(isRunningAsAdministrator(&admin), S_OK);
    QCOMPARE(admin, geteuid() == 0);
    bool ssl = false;
    const HRESULT sslResult = isSslSupported(&ssl);
    QCOMPARE(sslResult, ssl ? S_OK : S_FALSE);
    QVERIFY(ssl); // libssl is part of the build's packages
    const QStringList addresses = getLocalIPv4Addresses();
    QVERIFY(!addresses.contains(QStringLiteral("127.0.0.1")));
    for (const QString& address : addresses)
        QCOMPARE(QHostAddress(address).protocol(), QAbstractSocket::IPv4Protocol);
}

QTEST_GUILESS_MAIN(TestTextUtils)
#include "tst_textutils.moc"
