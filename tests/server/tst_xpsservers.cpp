#include "xpstestbed.h"

#include "tests/support/connectivitytestserver.h"
#include "tests/support/isolatedhome.h"
#include "tests/support/loopbackports.h"


using namespace KX;

using TestServer = KxTest::ConnectivityTestServer;

// The data-server list, the choice of a data server and the connectivity test.
class TestXpsServers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void serverList();
    void answerWithoutValues();
    void hostsAreChecked();
    void failures_data();
    void failures();
    void accountSelectsItsServer();
    void connectivity_data();
    void connectivity();

private:
    QList<QVariant> AskForServers(const QString& preferred = QStringLiteral("us-east"));

    TestCa m_ca;
    std::unique_ptr<XpsTestBed> m_bed;
    TestServer m_testServer;
};

void TestXpsServers::initTestCase()
{
    XpsTestBed::InitOnce(m_ca, QStringLiteral("PanoptixTestXpsServers"));
    QVERIFY(m_testServer.Start());
}

void TestXpsServers::init()
{
    m_bed = std::make_unique<XpsTestBed>(m_ca);
    m_bed->api.SetVariable(QStringLiteral("TEST_HOST"), QStringLiteral("127.0.0.1"));
    m_bed->api.SetVariable(QStringLiteral("TEST_PORT"), QString::number(m_testServer.serverPort()));
}

void TestXpsServers::cleanup()
{
    m_bed.reset();
}

QList<QVariant> TestXpsServers::AskForServers(const QString& preferred)
{
    QSignalSpy answered(m_bed->xps.get(), &Xps::SignalXpsGetClosestServers);
    if (Failed(m_bed->xps->GetNearestServer(preferred, QStringLiteral("ctx"))) || !answered.wait(XpsTestBed::kWaitMs))
        return {};
    return answered.first();
}

void TestXpsServers::serverList()
{
    QCOMPARE(m_bed->xps->SetDataServer(CServer{3, QStringLiteral("selected"), QString()}), S_OK);
    QCOMPARE(m_bed->xps->SetDataServer(CServer{3, QStringLiteral("selected"), QString()}), S_FALSE);
    const QList<QVariant> answer = AskForServers();
    QCOMPARE(answer.size(), 4);
    QVERIFY(answer.at(0).toBool());
    QCOMPARE(answer.at(2).toString(), QStringLiteral("ctx"));
    QCOMPARE(answer.at(3).toString(), QString());
    const auto servers = answer.at(1).value<CServerList>();
    QCOMPARE(servers.size(), 3);
    QCOMPARE(servers.at(0).id, 7);
    QCOMPARE(servers.at(0).name, QStringLiteral("eu west"));
    QCOMPARE(servers.at(0).displayName, QStringLiteral("Europe (West)"));
    QCOMPARE(servers.at(2).id, 0);
    QCOMPARE(servers.at(2).displayName, QString());

    // One "&server=": the one the command asks about.
    const QString target = QString::fromLatin1(m_bed->Commands().last().target);
    QCOMPARE(target.count(QStringLiteral("&server=")), 1);
    QVERIFY(target.endsWith(QStringLiteral("&server=us-east")));

    Xps& xps = *m_bed->xps;
    QCOMPARE(xps.GetSupportOptions().size(), 2);
    QCOMPARE(xps.GetSupportOptions().value(1), QStringLiteral("Call me back"));
    QCOMPARE(xps.GetSupportOptions().value(2), QStringLiteral("E-mail & chat"));
    QCOMPARE(xps.GetOwnHostList(), (QStringList{QStringLiteral("192.0.2.1"), QStringLiteral("192.0.2.2")}));
    QCOMPARE(xps.GetMinVersion(), QStringLiteral("5.0.1"));
    QCOMPARE(xps.GetRecommendedVersion(), QStringLiteral("5.0.63"));
    QCOMPARE(xps.GetAccount().voipDns, QStringLiteral("voice.example.com"));
    QCOMPARE(xps.GetFileServerPort(), m_bed->files.Port());
    QCOMPARE(settingsGetInt(QStringLiteral("custom_fileserver_port"), 0, false), int(m_bed->files.Port()));
    QCOMPARE(settingsGetInt(QStringLiteral("custom_testserver_port"), 0, false), int(m_testServer.serverPort()));
    QCOMPARE(xps.GetDataServer().name, QStringLiteral("selected"));
    QCOMPARE(xps.GetPublicIp(), QStringLiteral("203.0.113.7"));
    QCOMPARE(xps.GetHvUrl(), QStringLiteral("https://hv.example.com/h"));
}

// Host names and addresses go into the settings, the voice agent and the packet-capture filter:
// what is neither leaves the values before it in place.
void TestXpsServers::hostsAreChecked()
{
    AskForServers();
    const QString testHost = m_bed->xps->GetTestServerHost();
    m_bed->api.SetVariant(QStringLiteral("getNearestServer"), QStringLiteral("hostile"));
    QVERIFY(AskForServers().value(0).toBool());
    Xps& xps = *m_bed->xps;
    QCOMPARE(xps.GetTestServerHost(), testHost);
    QCOMPARE(settingsGetString(QStringLiteral("custom_testserver_dns"), QString(), false), testHost);
    QCOMPARE(settingsGetString(QStringLiteral("custom_testserver_ip"), QString(), false), QStringLiteral("127.0.0.1"));
    QCOMPARE(settingsGetString(QStringLiteral("custom_fileserver_dns"), QString(), false), QStringLiteral("127.0.0.1"));
    QCOMPARE(settingsGetString(QStringLiteral("custom_fileserver_ip"), QString(), false), QStringLiteral("127.0.0.1"));
    QCOMPARE(settingsGetString(QStringLiteral("pref_voipServerAddress_Pz5"), QString(), false),
             QStringLiteral("voice.example.com"));
    QCOMPARE(xps.GetAccount().voipIp, QString());
    QCOMPARE(xps.GetPublicIp(), QString());
    QCOMPARE(xps.GetOwnHostList(), QStringList{QStringLiteral("own.example.com")});
}

void TestXpsServers::answerWithoutValues()
{
    AskForServers();
    const quint16 testPort = m_testServer.serverPort();
    m_bed->api.SetVariant(QStringLiteral("getNearestServer"), QStringLiteral("bare"));
    const QList<QVariant> answer = AskForServers();
    QVERIFY(answer.value(0).toBool());
    // An empty list empties the kept one; the addresses and ports the reply lacks stay, and a
    // port that is no port is not taken (nor stored).
    QVERIFY(answer.at(1).value<CServerList>().isEmpty());
    QCOMPARE(m_bed->xps->GetOwnHostList().size(), 2);
    QCOMPARE(m_bed->xps->GetTestServerHost(), QStringLiteral("127.0.0.1"));
    QCOMPARE(settingsGetInt(QStringLiteral("custom_testserver_port"), 0, false), int(testPort));
    QCOMPARE(m_bed->xps->GetFileServerPort(), m_bed->files.Port());
    QCOMPARE(settingsGetInt(QStringLiteral("custom_fileserver_port"), 0, false), int(m_bed->files.Port()));
}

void TestXpsServers::failures_data()
{
    QTest::addColumn<QString>("variant");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<QString>("error");
    QTest::newRow("410") << "none" << false << "No Data Servers Available";
    QTest::newRow("no answer") << "ok" << true << "Could Not Connect to the Web Server\n'https://127.0.0.1:%1'";
}

void TestXpsServers::failures()
{
    QFETCH(QString, variant);
    QFETCH(bool, silent);
    QFETCH(QString, error);
    AskForServers();
    KxConnection::SetTimeouts(XpsTestBed::kWaitMs, XpsTestBed::kSilenceMs);
    StandInControlApi::Behaviour behaviour;
    behaviour.variant = variant;
    behaviour.silent = silent;
    m_bed->api.Set(QStringLiteral("getNearestServer"), behaviour);
    const QList<QVariant> answer = AskForServers();
    QCOMPARE(answer.size(), 4);
    QVERIFY(!answer.at(0).toBool());
    QCOMPARE(answer.at(1).value<CServerList>().size(), 3);
    QCOMPARE(answer.at(3).toString(), error.replace(QLatin1String("%1"), QString::number(m_bed->web.Port())));
}

void TestXpsServers::accountSelectsItsServer()
{
    m_bed->SignIn(); // before any list: selects nothing
    QCOMPARE(m_bed->xps->GetDataServer().id, 0);
    AskForServers();
    m_bed->SignIn();
    QCOMPARE(m_bed->xps->GetDataServer().name, QStringLiteral("eu west"));
    QString path;
    QCOMPARE(m_bed->xps->BuildAccountRequest(path, QStringLiteral("ping"), QString()), S_OK);
    QVERIFY(path.contains(QStringLiteral("&server=eu%20west&eMail=")));
}

void TestXpsServers::connectivity_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("closedPort");
    QTest::addColumn<bool>("passed");
    QTest::newRow("echo") << int(TestServer::Echo) << false << true;
    QTest::newRow("echo in pieces") << int(TestServer::EchoInPieces) << false << true;
    QTest::newRow("other bytes") << int(TestServer::Wrong) << false << false;
    QTest::newRow("short answer, closed") << int(TestServer::Short) << false << false;
    QTest::newRow("no answer") << int(TestServer::Silent) << false << false;
    QTest::newRow("closed port") << int(TestServer::Echo) << true << false;
}

void TestXpsServers::connectivity()
{
    QFETCH(int, mode);
    QFETCH(bool, closedPort);
    QFETCH(bool, passed);
    m_testServer.mode = TestServer::Mode(mode);
    const KxTest::ClosedLoopbackPort closed;
    if (closedPort)
        m_bed->api.SetVariable(QStringLiteral("TEST_PORT"), QString::number(closed.port()));
    AskForServers();
    KxConnection::SetTimeouts(XpsTestBed::kWaitMs, XpsTestBed::kSilenceMs);
    XpsReceiver receiver;
    QVERIFY(Succeeded(m_bed->xps->TestNetwork(QStringLiteral("check 1"), &receiver)));
    QTRY_COMPARE_WITH_TIMEOUT(receiver.answers, 1, XpsTestBed::kWaitMs);
    QTest::qWait(100);
    QCOMPARE(receiver.answers, 1);
    QCOMPARE(receiver.success, passed);
    QCOMPARE(receiver.context, QStringLiteral("check 1"));
    QCOMPARE(receiver.text, passed ? QString() : QStringLiteral("Failed Initial Connectivity Test to Server 127.0.0.1."));
}

KX_TEST_MAIN_ISOLATED(TestXpsServers)
#include "tst_xpsservers.moc"
