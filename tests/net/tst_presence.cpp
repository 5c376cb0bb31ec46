#include "net/presence.h"
#include "net/server.h"

#include "tests/support/isolatedhome.h"
#include "tests/support/standinwebserver.h"
#include "tests/support/testca.h"

#include <QApplication>
#include <QSignalSpy>
#include <QUrlQuery>

namespace {

constexpr int kWaitMs = 10000;

Presence::Timing FastTiming()
{
    Presence::Timing timing;
    timing.firstPollMs = 3600000; // the tests poll by hand unless they say otherwise
    timing.minIntervalMs = 200;
    timing.maxIntervalMs = 5000;
    timing.retryFirstMs = 100;
    timing.retryMaxMs = 400;
    return timing;
}

QByteArray Command(const RecordedRequest& request)
{
    return QUrlQuery(QString::fromUtf8(request.target.mid(request.target.indexOf('?') + 1)))
        .queryItemValue(QStringLiteral("command"))
        .toUtf8();
}

StandInReply Xml(const QByteArray& body)
{
    StandInReply reply;
    reply.body = body;
    return reply;
}

} // namespace

class TestPresence : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void loginRequest_data();
    void loginRequest();
    void eventsInSequenceOrder();
    void ownLocationInOtherCaseIsNoNews();
    void intervalIsBounded_data();
    void intervalIsBounded();
    void failedPollsBackOff();
    void clearedLoginStopsPolling();
    void malformedReplyIsNoEvents();
    void overHttps();

private:
    void UseServer(const QString& scheme, quint16 port);
    QList<RecordedRequest> WaitRequests(int count);

    TestCa m_ca;
    StandInWebServer* m_server = nullptr;
    QList<QByteArray> m_replies; // answers for the next requests, in order; then an empty event list
    int m_status = 200;
};

void TestPresence::initTestCase()
{
    QVERIFY2(m_ca.IsValid(), qPrintable(m_ca.Error()));
    m_ca.TrustOnlyThisCa();
}

void TestPresence::init()
{
    m_server = new StandInWebServer;
    QVERIFY(m_server->Start());
    m_replies.clear();
    m_status = 200;
    m_server->SetHandler([this](const RecordedRequest&) {
        StandInReply reply = Xml(m_replies.isEmpty() ? QByteArray("<kestrix/>") : m_replies.takeFirst());
        reply.status = m_status;
        return reply;
    });
    UseServer(QStringLiteral("http"), m_server->Port());
}

void TestPresence::cleanup()
{
    delete m_server;
}

void TestPresence::UseServer(const QString& scheme, quint16 port)
{
    Server::SetConnectionInfo(QStringLiteral("%1://localhost:%2").arg(scheme).arg(port), QStringLiteral("a+b@example.com"),
                              QStringLiteral("pw & more"), QStringLiteral("KEY&1"), QStringLiteral("PZ5 (test)"));
}

QList<RecordedRequest> TestPresence::WaitRequests(int count)
{
    static_cast<void>(QTest::qWaitFor([&] { return m_server->Requests().size() >= count; }, kWaitMs));
    return m_server->Requests();
}

void TestPresence::loginRequest_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QByteArray>("query");
    const QByteArray head = "/Control?eMail=a%2Bb%40example.com&locationkey=KEY%261&command=";
    QTest::newRow("login") << "login" << head + "presence.login&lastseq=0&loc=Room%20%26%202";
    QTest::newRow("away") << "away" << head + "presence.away&lastseq=0";
    QTest::newRow("present") << "present" << head + "presence.present&lastseq=0";
    QTest::newRow("stop") << "stop" << head + "presence.stop&lastseq=0";
    QTest::newRow("call status") << "call" << head + "presence.callStatus&lastseq=0&ac=12%2034&vo=1&da=0&ic=1";
}

void TestPresence::loginRequest()
{
    QFETCH(QString, slot);
    QFETCH(QByteArray, query);
    Presence presence(FastTiming());
    if (slot == QLatin1String("login"))
        presence.SlotPresenceLogin(QStringLiteral("Room & 2"));
    else if (slot == QLatin1String("away"))
        presence.SlotPresenceAtKeyboard(false);
    else if (slot == QLatin1String("present"))
        presence.SlotPresenceAtKeyboard(true);
    else if (slot == QLatin1String("stop"))
        presence.SlotPresenceRunning(false);
    else
        presence.SlotPresenceCallStatus(QStringLiteral("12 34"), true, false, true);
    const RecordedRequest request = WaitRequests(1).value(0);
    QCOMPARE(request.target, query);
    QCOMPARE(request.headers.value("x-kestrix-email"), QByteArray("a+b@example.com"));
    QCOMPARE(request.headers.value("x-kestrix-password"), QByteArray("pw & more"));
    QCOMPARE(request.headers.value("user-agent"), QByteArray("PZ5 (test)"));
    // A processed reply arms the poll with the current interval.
    QTRY_COMPARE(presence.PollDelay(), Presence::kDefaultIntervalMs);
    QVERIFY(presence.PollScheduled());
}

void TestPresence::eventsInSequenceOrder()
{
    m_replies << "<kestrix><events>"
                 "<r><seq>5</seq><newLoginLocation><pz4>OTHER</pz4><loc>Home &amp; garden</loc></newLoginLocation>"
                 "<myQueues><qs><q id=\"1\">Sales</q></qs></myQueues></r>"
                 "<r><seq>4</seq><newLoginLocation><pz4>x</pz4><loc>stale</loc></newLoginLocation></r>"
                 "<r><seq>6</seq><setGetEventsInterval><secs>2</secs></setGetEventsInterval></r>"
                 "</events></kestrix>";
    Presence presence(FastTiming());
    QSignalSpy logins(&presence, &Presence::SignalNewLoginLocation);
    QSignalSpy queues(&presence, &Presence::SignalQueueInfo);
    presence.SlotTimerGetEvents();
    QTRY_COMPARE(presence.LastSequence(), qint64(6));
    QCOMPARE(logins.count(), 1);
    QCOMPARE(logins.first().first().toString(), QStringLiteral("Home & garden"));
    QCOMPARE(queues.count(), 1);
    QCOMPARE(queues.first().first().toString(), QStringLiteral("<myQueues><qs><q id=\"1\">Sales</q></qs></myQueues>"));
    QCOMPARE(presence.PollInterval(), 2000);
    // The next poll goes out by itself and carries the last sequence.
    const auto requests = WaitRequests(2);
    QCOMPARE(Command(requests.at(1)), QByteArray("presence.getEvents"));
    QVERIFY(requests.at(1).target.endsWith("&lastseq=6"));
}

void TestPresence::ownLocationInOtherCaseIsNoNews()
{
    m_replies << "<kestrix><r><seq>1</seq><newLoginLocation><pz4>key&amp;1</pz4><loc>here</loc></newLoginLocation></r>"
                 "</kestrix>";
    Presence presence(FastTiming());
    QSignalSpy logins(&presence, &Presence::SignalNewLoginLocation);
    presence.SlotTimerGetEvents();
    QTRY_COMPARE(presence.LastSequence(), qint64(1));
    QCOMPARE(logins.count(), 0);
}

void TestPresence::intervalIsBounded_data()
{
    QTest::addColumn<QByteArray>("secs");
    QTest::addColumn<int>("interval");
    QTest::newRow("zero") << QByteArray("<secs>0</secs>") << 200;
    QTest::newRow("missing") << QByteArray() << 200;
    QTest::newRow("not a number") << QByteArray("<secs>soon</secs>") << 200;
    QTest::newRow("negative") << QByteArray("<secs>-5</secs>") << 200;
    QTest::newRow("overflowing") << QByteArray("<secs>9223372036854775807</secs>") << 5000;
    QTest::newRow("in range") << QByteArray("<secs>3</secs>") << 3000;
}

void TestPresence::intervalIsBounded()
{
    QFETCH(QByteArray, secs);
    QFETCH(int, interval);
    m_replies << "<kestrix><r><seq>1</seq><setGetEventsInterval>" + secs + "</setGetEventsInterval></r></kestrix>";
    Presence presence(FastTiming());
    presence.SlotTimerGetEvents();
    QTRY_COMPARE(presence.LastSequence(), qint64(1));
    QCOMPARE(presence.PollInterval(), interval);
    QCOMPARE(presence.PollDelay(), interval);
}

void TestPresence::failedPollsBackOff()
{
    m_status = 500;
    Presence presence(FastTiming());
    presence.SlotTimerGetEvents();
    // Retries after 100, 200, 400, 400 ms: a handful, not a flood, and polling goes on.
    QTRY_VERIFY(presence.PollScheduled());
    QCOMPARE(presence.PollDelay(), 100);
    QTRY_COMPARE_WITH_TIMEOUT(m_server->Requests().size(), 4, kWaitMs);
    QTRY_COMPARE(presence.PollDelay(), 400);
    m_status = 200;
    m_replies << "<kestrix><r><seq>9</seq></r></kestrix>";
    QTRY_COMPARE_WITH_TIMEOUT(presence.LastSequence(), qint64(9), kWaitMs);
    QCOMPARE(presence.PollDelay(), Presence::kDefaultIntervalMs);
}

void TestPresence::clearedLoginStopsPolling()
{
    Presence::Timing timing = FastTiming();
    timing.firstPollMs = 10;
    Presence presence(timing);
    QTRY_COMPARE(m_server->Requests().size(), 1);
    presence.SlotPresenceClearLogin();
    QVERIFY(!presence.PollScheduled());
    presence.SlotPresenceAtKeyboard(true);
    presence.SlotTimerGetEvents();
    QTest::qWait(300);
    QCOMPARE(m_server->Requests().size(), 1);
    QVERIFY(!presence.PollScheduled());

    // The next login brings polling back.
    UseServer(QStringLiteral("http"), m_server->Port());
    presence.SlotPresenceLogin(QStringLiteral("desk"));
    QTRY_VERIFY(presence.PollScheduled());
    QCOMPARE(Command(m_server->Last()), QByteArray("presence.login"));
}

void TestPresence::malformedReplyIsNoEvents()
{
    m_replies << "<kestrix><r><seq>3</seq></r><unclosed>";
    Presence presence(FastTiming());
    presence.SlotTimerGetEvents();
    QTRY_VERIFY(presence.PollScheduled());
    QCOMPARE(presence.LastSequence(), qint64(0));
    QCOMPARE(presence.PollDelay(), Presence::kDefaultIntervalMs);
}

void TestPresence::overHttps()
{
    StandInWebServer tls;
    const QSslConfiguration config = m_ca.ServerConfiguration();
    QVERIFY(tls.Start(&config));
    tls.SetHandler([](const RecordedRequest&) { return Xml("<kestrix><r><seq>2</seq></r></kestrix>"); });
    UseServer(QStringLiteral("https"), tls.Port());
    Presence presence(FastTiming());
    presence.SlotPresenceLogin(QStringLiteral("desk"));
    QTRY_COMPARE(presence.LastSequence(), qint64(2));
    QVERIFY(tls.Last().encrypted);
    QCOMPARE(tls.Last().headers.value("x-kestrix-password"), QByteArray("pw & more"));
}

KX_TEST_MAIN_ISOLATED(TestPresence)
#include "tst_presence.moc"
