#include "xpstestbed.h"

#include "tests/support/boxanswerer.h"
#include "tests/support/shownmarkup.h"
#include "tests/support/isolatedhome.h"

#include <QDesktopServices>
#include <QLabel>

using namespace KX;

namespace {

// Catches what the client would open in a browser.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // In order of opening. init() empties the list, so a test counts only the pages it caused
    // itself.
    QList<QUrl> opened;
public slots:
    // QDesktopServices calls this by its name, so it has to stay a slot that takes one QUrl;
    // renaming it means changing the string in initTestCase() too.
    void Open(const QUrl& url) { opened.append(url); }
};

// The target is kept in its percent-encoded form, which is plain ASCII, so Latin-1 loses nothing
// and the tests compare the escapes themselves rather than the decoded text.
QString Target(const RecordedRequest& request)
{
    return QString::fromLatin1(request.target);
}

} // namespace

// The request frame of every command and the common handling of every reply, against the
// stand-in command API over TLS.
class TestXpsCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void goldenRequests_data();
    void goldenRequests();
    void sequenceRestartsPerServer();
    void nothingLeavesWithoutLocationKey();
    void httpsIsNeverDowngraded();
    void passwordOnlyOverHttps();
    void replyCodes_data();
    void replyCodes();
    void requesterWithoutSlotIsNoProblem();
    void noticesAreShownAsPlainText();
    void expiredAccountNoticeOnce();
    void recorderTimeOutIsAnnounced();

private:
    // Sends one "ping" and returns it as the server recorded it, or a default RecordedRequest if
    // building, sending or waiting failed.
    RecordedRequest Ping(XpsReceiver& receiver);

    TestCa m_ca;
    std::unique_ptr<XpsTestBed> m_bed;
    UrlCatcher m_urls;
};

void TestXpsCommands::initTestCase()
{
    XpsTestBed::InitOnce(m_ca, QStringLiteral("PanoptixTestXpsCommands"));
    // Routes https links opened through QDesktopServices to m_urls for the whole run, so that no
    // real browser starts and the expired-account test can read the address.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_urls, "Open");
}

// Qt Test runs this before each test function and before each data row, so even the rows of one
// table share no bed.
void TestXpsCommands::init()
{
    // passwordOnlyOverHttps() switches this setting on. Resetting it here keeps a run that stopped
    // halfway through that test from changing the ones after it.
    settingsSetValue(QStringLiteral("custom_allowPlainWebServer"), false);
    m_bed = std::make_unique<XpsTestBed>(m_ca);
    m_urls.opened.clear();
}

void TestXpsCommands::cleanup()
{
    m_bed.reset();
}

RecordedRequest TestXpsCommands::Ping(XpsReceiver& receiver)
{
    QString path;
    if (Failed(m_bed->xps->BuildAccountRequest(path, QStringLiteral("ping"), QString())))
        return RecordedRequest();
    // Counted before sending, so the wait below is for this very request and not for one already
    // recorded. last() is the ping only as long as nothing else is sent at the same time.
    const int before = m_bed->Commands().size();
    if (Failed(m_bed->xps->Get(path, &receiver)))
        return RecordedRequest();
    if (!m_bed->WaitForCommands(before + 1))
        return RecordedRequest();
    return m_bed->Commands().last();
}

void TestXpsCommands::goldenRequests_data()
{
    QTest::addColumn<QString>("session");
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<QString>("expected");

    // The sequence number is 1 because SignIn() has already used 0 on the same bed.
    const QString head = QStringLiteral("/Control?cmdseq=1&command=setMyInfo&skin=pz&version=5.0.63.26");
    const QString tail = QStringLiteral("&ln=L&a=Annie&c=&p=&t=&us=12345&pr=1&pu=0&l=1&OS_ID=7&fs=0");
    // The optional parameters have fixed places: "curac" comes before the location key, "server"
    // after it, and both are left out altogether when there is no session or data server.
    QTest::newRow("plain") << QString() << QString() << QStringLiteral("Ann")
                           << head + "&locationkey=LK-1&eMail=ann%40example.com&fn=Ann" + tail;
    QTest::newRow("blanks, &, +, #, = and non-ASCII")
        << QString() << QString() << QStringLiteral("A B&C+D#E=F ü€")
        << head + "&locationkey=LK-1&eMail=ann%40example.com&fn=A%20B%26C%2BD%23E%3DF%20%C3%BC%E2%82%AC" + tail;
    QTest::newRow("in a session") << QStringLiteral("12 34#5") << QString() << QStringLiteral("Ann")
                                  << head + "&curac=12%2034%235&locationkey=LK-1&eMail=ann%40example.com&fn=Ann" + tail;
    QTest::newRow("data server") << QString() << QStringLiteral("eu west") << QStringLiteral("Ann")
                                 << head + "&locationkey=LK-1&server=eu%20west&eMail=ann%40example.com&fn=Ann" + tail;
}

void TestXpsCommands::goldenRequests()
{
    QFETCH(QString, session);
    QFETCH(QString, server);
    QFETCH(QString, firstName);
    QFETCH(QString, expected);

    // Signing in first supplies the address and password that the headers are compared with below,
    // and takes the first place in the recorded commands.
    m_bed->SignIn();
    Xps& xps = *m_bed->xps;
    if (!session.isEmpty()) {
        CActiveSession active;
        active.accessCode = session;
        xps.SetActiveSession(active);
        // The first call changes the state and gives S_OK, the repeat gives S_FALSE. S_FALSE also
        // counts as success in Succeeded(), so the exact code is compared.
        QCOMPARE(xps.SetInSession(true), S_OK);
        QCOMPARE(xps.SetInSession(true), S_FALSE);
    }
    if (!server.isEmpty())
        QCOMPARE(xps.SetDataServer(CServer{7, server, QStringLiteral("Europe")}), S_OK);
    XpsReceiver receiver;
    // The nickname is passed with blanks around it, yet the expected request has "a=Annie": it is
    // trimmed before it is sent. Empty texts still go out as "c=&p=&t=".
    QVERIFY(Succeeded(xps.SetMyInfo(firstName, QStringLiteral("L"), QStringLiteral("  Annie "), QString(), QString(),
                                    QString(), 12345, false, true, true, 7, false, &receiver)));
    // Two commands are the sign-in at index 0 and the profile at index 1.
    QVERIFY(m_bed->WaitForCommands(2));
    const RecordedRequest request = m_bed->Commands().at(1);
    // The whole target is compared as one string, so the order of the parameters and their
    // escaping count too: a blank must be %20 and a plus sign %2B, and "ü€" becomes the UTF-8
    // bytes C3 BC E2 82 AC.
    QCOMPARE(Target(request), expected);
    // The account rides in headers, over TLS only.
    QVERIFY(request.encrypted);
    QCOMPARE(request.headers.value("x-kestrix-email"), QByteArray("ann@example.com"));
    QCOMPARE(request.headers.value("x-kestrix-password"), QByteArray("s3cret"));
    QTRY_COMPARE(receiver.calls, QStringList{QStringLiteral("setMyInfo")});
    QVERIFY(receiver.success);
    // The same profile again is not sent.
    QCOMPARE(xps.SetMyInfo(firstName, QStringLiteral("L"), QStringLiteral("Annie"), QString(), QString(), QString(),
                           12345, false, true, true, 7, false, &receiver),
             S_FALSE);
}

// Numbers are used up by building a request, not by sending it. The two pings take 0 and 1, the
// build without TLS takes 2, and the next ping shows 3. Changing to another server starts again at
// 0.
void TestXpsCommands::sequenceRestartsPerServer()
{
    XpsReceiver receiver;
    QCOMPARE(StandInControlApi::Value(Ping(receiver), QStringLiteral("cmdseq")), QStringLiteral("0"));
    QCOMPARE(StandInControlApi::Value(Ping(receiver), QStringLiteral("cmdseq")), QStringLiteral("1"));

    // A build whose connection cannot be made still used up its number.
    m_bed->xps->SlotSslEnabled(false);
    QString path;
    // The missing TLS shows as S_FALSE at this stage, and the path is still built; only Get()
    // turns it into an error.
    QCOMPARE(m_bed->xps->BuildAccountRequest(path, QStringLiteral("ping"), QString()), S_FALSE);
    QCOMPARE(m_bed->xps->Get(path, &receiver), Xps::kErrorTlsUnavailable);
    m_bed->xps->SlotSslEnabled(true);
    QCOMPARE(StandInControlApi::Value(Ping(receiver), QStringLiteral("cmdseq")), QStringLiteral("3"));

    StandInWebServer other;
    // The second server shares the bed's command handler but listens on its own port, and that
    // difference in the address is enough to count as a new server.
    other.SetHandler(m_bed->api.Handler());
    const QSslConfiguration tls = m_ca.ServerConfiguration();
    QVERIFY(other.Start(&tls));
    QCOMPARE(m_bed->xps->SetWebServerQUrl(XpsTestBed::Url(true, other.Port())), S_OK);
    // Setting the same address again reports no change.
    QCOMPARE(m_bed->xps->SetWebServerQUrl(XpsTestBed::Url(true, other.Port())), S_FALSE);
    QVERIFY(Succeeded(m_bed->xps->BuildAccountRequest(path, QStringLiteral("ping"), QString())));
    // Only the built path is looked at here; nothing is sent to the second server.
    QVERIFY(path.startsWith(QStringLiteral("/Control?cmdseq=0&")));
}

void TestXpsCommands::nothingLeavesWithoutLocationKey()
{
    m_bed->xps->SetLocationKey(QString());
    XpsReceiver receiver;
    // A recognisable value, to show that a failed build leaves the caller's string alone instead
    // of emptying it.
    QString path = QStringLiteral("unchanged");
    QCOMPARE(m_bed->xps->BuildAccountRequest(path, QStringLiteral("ping"), QString()), E_FAIL);
    QCOMPARE(path, QStringLiteral("unchanged"));
    QCOMPARE(m_bed->xps->ValidateLogin(QStringLiteral("ann"), QStringLiteral("pw"), &receiver, QString()), E_FAIL);
    QCOMPARE(m_bed->xps->GetNearestServer(QString(), QString()), E_FAIL);
    // Gives a request sent by mistake time to arrive; without the pause the count below would be
    // zero in either case.
    QTest::qWait(100);
    QCOMPARE(m_bed->web.Requests().size(), 0);
    // The failure is told by the return value alone. A caller that gets E_FAIL must not wait for
    // its slot to be called.
    QCOMPARE(receiver.answers, 0);
}

void TestXpsCommands::httpsIsNeverDowngraded()
{
    XpsReceiver receiver;
    // Each round switches off just one of the two conditions: first TLS is enabled but not
    // available, then available but not enabled. Either one alone has to stop the sign-in.
    for (bool available : {false, true}) {
        m_bed->xps->SlotSslAvailable(available);
        m_bed->xps->SlotSslEnabled(!available);
        QCOMPARE(m_bed->xps->ValidateLogin(QStringLiteral("ann"), QStringLiteral("pw"), &receiver, QString()),
                 Xps::kErrorTlsUnavailable);
    }
    QTest::qWait(100);
    // Connections are counted rather than requests, so even a connection opened without sending
    // anything would fail the test.
    QCOMPARE(m_bed->web.Connections(), 0);
    QCOMPARE(receiver.answers, 0);
}

void TestXpsCommands::passwordOnlyOverHttps()
{
    // A second bed whose server speaks plain http, next to the TLS one from init(), which stays
    // unused in this test.
    XpsTestBed plain(m_ca, false);
    XpsReceiver receiver;
    // A sign-in over plain http would be nothing but the password in the clear.
    QCOMPARE(plain.xps->ValidateLogin(QStringLiteral("ann@example.com"), QStringLiteral("s3cret"), &receiver, QString()),
             Xps::kErrorPlainServer);
    QTest::qWait(50);
    QCOMPARE(plain.web.Connections(), 0);

    // A server the user declared plain gets it; once that is off again, commands go without it.
    settingsSetValue(QStringLiteral("custom_allowPlainWebServer"), true);
    plain.SignIn();
    QCOMPARE(plain.Commands().last().headers.value("x-kestrix-password"), QByteArray("s3cret"));
    // The setting is switched off after the sign-in, so the client still holds the password when
    // it builds the next command and has to leave it out by itself.
    settingsSetValue(QStringLiteral("custom_allowPlainWebServer"), false);
    QString path;
    QVERIFY(Succeeded(plain.xps->BuildAccountRequest(path, QStringLiteral("ping"), QString())));
    QVERIFY(Succeeded(plain.xps->Get(path, &receiver)));
    // The refused sign-in never connected, so the accepted one is the first command and this ping
    // the second.
    QVERIFY(plain.WaitForCommands(2));
    QVERIFY(!plain.Commands().last().headers.contains("x-kestrix-password"));
    // Searches the complete raw request, so the password would also be found in the address or
    // under another header name.
    QVERIFY(!plain.Commands().last().raw.contains("s3cret"));
}

// A failStatus of 0, a cutAt of -1 and an empty redirect leave that disturbance off, as the
// "success" row shows. "validations" is how often the client is expected to signal that the
// account has to be validated: once for both "not logged in" replies, which also share the code
// 421, and not at all otherwise.
void TestXpsCommands::replyCodes_data()
{
    QTest::addColumn<QString>("variant");
    QTest::addColumn<int>("failStatus");
    QTest::addColumn<int>("cutAt");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<QByteArray>("redirect");
    QTest::addColumn<bool>("success");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("validations");

    QTest::newRow("success") << "ok" << 0 << -1 << false << QByteArray() << true << 0 << 0;
    QTest::newRow("plain error text") << "plain-error" << 0 << -1 << false << QByteArray() << false << 99 << 0;
    QTest::newRow("coded error") << "coded-error" << 0 << -1 << false << QByteArray() << false << 417 << 0;
    QTest::newRow("000 is no code") << "zero-code" << 0 << -1 << false << QByteArray() << false << 99 << 0;
    QTest::newRow("blank too early") << "short-code" << 0 << -1 << false << QByteArray() << false << 99 << 0;
    QTest::newRow("not logged in") << "not-logged-in" << 0 << -1 << false << QByteArray() << false << 421 << 1;
    QTest::newRow("coded not logged in") << "coded-not-logged-in" << 0 << -1 << false << QByteArray() << false << 421
                                         << 1;
    QTest::newRow("HTTP 500 page") << "ok" << 500 << -1 << false << QByteArray() << false << 99 << 0;
    QTest::newRow("redirect") << "ok" << 0 << -1 << false << QByteArray("https://elsewhere.example/") << false << 99
                              << 0;
    // Only the server's document counts: anything else fails with its own code.
    QTest::newRow("cut short") << "ok" << 0 << 25 << false << QByteArray() << false << 98 << 0;
    QTest::newRow("empty") << "empty" << 0 << -1 << false << QByteArray() << false << 98 << 0;
    QTest::newRow("no markup") << "no-markup" << 0 << -1 << false << QByteArray() << false << 98 << 0;
    QTest::newRow("another root") << "other-root" << 0 << -1 << false << QByteArray() << false << 98 << 0;
    QTest::newRow("refusal behind a NUL") << "nul-refusal" << 0 << -1 << false << QByteArray() << false << 98 << 0;
    QTest::newRow("time-out") << "ok" << 0 << -1 << true << QByteArray() << false << -1 << 0;
}

void TestXpsCommands::replyCodes()
{
    QFETCH(QString, variant);
    QFETCH(int, failStatus);
    QFETCH(int, cutAt);
    QFETCH(bool, silent);
    QFETCH(QByteArray, redirect);
    QFETCH(bool, success);
    QFETCH(int, code);
    QFETCH(int, validations);

    // Sets the time-outs from the bed's constants; the "time-out" row relies on them, because its
    // server never answers.
    KxConnection::SetTimeouts(XpsTestBed::kWaitMs, XpsTestBed::kSilenceMs);
    StandInControlApi::Behaviour behaviour;
    behaviour.variant = variant;
    behaviour.failStatus = failStatus;
    behaviour.cutAt = cutAt;
    behaviour.silent = silent;
    behaviour.redirectTo = redirect;
    m_bed->api.Set(QStringLiteral("ping"), behaviour);
    // Created before the request is sent, so that no signal can be missed.
    QSignalSpy validated(m_bed->xps.get(), &Xps::SignalXpsValidateAccount);

    XpsReceiver receiver;
    // An empty request would mean that Ping() failed, and the checks below would then say nothing
    // about the reply.
    QVERIFY(!Ping(receiver).raw.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(receiver.answers, 1, XpsTestBed::kWaitMs);
    // Leaves room for a second answer, which the comparison of the complete call list would then
    // reveal.
    QTest::qWait(50);
    // Exactly one answer, of the requester's own kind, whatever happened.
    QCOMPARE(receiver.calls, QStringList{QStringLiteral("get")});
    QCOMPARE(receiver.success, success);
    QCOMPARE(m_bed->xps->GetLastErrorCode(), code);
    QCOMPARE(validated.size(), validations);
    if (validations)
        QCOMPARE(validated.first().at(1).toInt(), 421);
}

void TestXpsCommands::requesterWithoutSlotIsNoProblem()
{
    QObject plainObject;
    QSignalSpy got(m_bed->xps.get(), &Xps::SignalXpsGet);
    QString path;
    QVERIFY(Succeeded(m_bed->xps->BuildAccountRequest(path, QStringLiteral("ping"), QString())));
    QVERIFY(Succeeded(m_bed->xps->Get(path, &plainObject)));
    // The signal is emitted even though the requester has no slot for it, so it serves as proof
    // that the reply was handled to the end.
    QVERIFY(got.wait(XpsTestBed::kWaitMs));

    // A requester gone before its reply is simply not told.
    auto* gone = new XpsReceiver;
    // The path is used again as it is: a number is taken only when a path is built, so this
    // request repeats the earlier one.
    QVERIFY(Succeeded(m_bed->xps->Get(path, gone)));
    // Deleted before the event loop runs again, so the reply cannot have been delivered yet. The
    // signal must still be emitted afterwards.
    delete gone;
    QVERIFY(got.wait(XpsTestBed::kWaitMs));
}

void TestXpsCommands::noticesAreShownAsPlainText()
{
    m_bed->api.SetVariant(QStringLiteral("ping"), QStringLiteral("notice"));
    QString shown;
    // Armed before the ping, because the box appears while the reply is being handled and has to
    // be closed for the test to go on.
    KxTest::whenBoxShown([&shown](QMessageBox* box) {
        shown = KxTest::shownText(box);
        box->button(QMessageBox::Ok)->click();
    });
    XpsReceiver receiver;
    Ping(receiver);
    QTRY_COMPARE_WITH_TIMEOUT(receiver.answers, 1, XpsTestBed::kWaitMs);
    // The tags and the ampersand have to appear letter for letter; a box that took the notice as
    // rich text would show "this" in bold and lose the tags.
    QTRY_COMPARE(shown, QStringLiteral("E2010505: Read <b>this</b> & that"));
    QVERIFY(receiver.success);
}

void TestXpsCommands::expiredAccountNoticeOnce()
{
    m_bed->api.SetVariant(QStringLiteral("ping"), QStringLiteral("expired"));
    int boxes = 0;
    // Arms the handler for one box. It is called again only where another box is expected, before
    // the first and the third ping.
    auto answer = [&boxes] {
        KxTest::whenBoxShown([&boxes](QMessageBox* box) {
            // Counts only the expired-account notice, but closes whichever box was shown.
            if (box->text().startsWith(QStringLiteral("E0010104: ")))
                ++boxes;
            box->button(QMessageBox::Ok)->click();
        });
    };
    answer();
    XpsReceiver receiver;
    QSignalSpy got(m_bed->xps.get(), &Xps::SignalXpsGet);
    Ping(receiver);
    QTRY_COMPARE_WITH_TIMEOUT(boxes, 1, XpsTestBed::kWaitMs);
    QTRY_COMPARE(m_urls.opened.size(), 1);
    QVERIFY(m_urls.opened.first().toString().contains(QStringLiteral("/enroll?pz4=true&locale=en&eMail=")));

    // Every request still gets its one answer, a refusal; the last code stays as it was.
    QTRY_COMPARE_WITH_TIMEOUT(receiver.answers, 1, XpsTestBed::kWaitMs);
    QVERIFY(!receiver.success);
    QCOMPARE(m_bed->xps->GetLastErrorCode(), -1);

    // Shown once per validation: the second reply shows nothing.
    Ping(receiver);
    QTRY_COMPARE_WITH_TIMEOUT(receiver.answers, 2, XpsTestBed::kWaitMs);
    QCOMPARE(boxes, 1);
    QCOMPARE(got.size(), 2);
    QVERIFY(!receiver.success);
    QCOMPARE(m_bed->xps->GetLastErrorCode(), -1);
    // Allows the notice again, which is why the third ping brings the count to 2.
    QCOMPARE(m_bed->xps->ResetAccountNotice(), false);
    answer();
    Ping(receiver);
    QTRY_COMPARE_WITH_TIMEOUT(boxes, 2, XpsTestBed::kWaitMs);
}

void TestXpsCommands::recorderTimeOutIsAnnounced()
{
    // The transport's time-out of a start-recording request.
    QSignalSpy timedOut(m_bed->xps.get(), &Xps::SignalXPSRecorderCommandTimeOut);
    // Hands the time-out straight to the slot that takes the transport's responses, so no server
    // or waiting is involved. The request id marks it as a start-recording request.
    m_bed->xps->SlotConnectionResponse(nullptr, QStringLiteral("https://h/Control?otp=1"), -1, QString(),
                                       Xps::kStartRecordingId, nullptr, QVariant());
    QCOMPARE(timedOut.size(), 1);
    QCOMPARE(m_bed->xps->GetLastErrorCode(), -1);
}

// The classes with Q_OBJECT are defined in a .cpp, so the generated moc code has to be included
// here, after their definitions.
KX_TEST_MAIN_ISOLATED(TestXpsCommands)
#include "tst_xpscommands.moc"
