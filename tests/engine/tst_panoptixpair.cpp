#include "tests/engine/hostprocess.h"
#include "tests/support/testca.h"

#include <QCryptographicHash>
#include <QTcpServer>
#include <QtTest>

namespace {

quint16 FreePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// The digest the host prints for a whiteboard block of `size` bytes.
QString BlockDigest(int size)
{
    QByteArray block(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        block[i] = char((i * 7 + size) & 0xFF);
    return QString::fromLatin1(QCryptographicHash::hash(block, QCryptographicHash::Sha1).toHex().left(12));
}

} // namespace

class TestPanoptixPair : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void sessionBetweenTwoProcesses();

private:
    std::unique_ptr<TestCa> m_ca;
};

void TestPanoptixPair::initTestCase()
{
    m_ca = std::make_unique<TestCa>();
    QVERIFY2(m_ca->IsValid(), qPrintable(m_ca->Error()));
}

// The listening end (A) accepts a call over TLS from the calling end (B), which the handshake makes
// the moderating end. Each process prints what its IPanoptixEvents sink hears.
void TestPanoptixPair::sessionBetweenTwoProcesses()
{
    const QString program = QStringLiteral(PANOPTIX_HOST_PATH);
    HostProcess a;
    HostProcess b;
    QVERIFY(a.Start(program, {m_ca->Directory(), QStringLiteral("serve")}));
    QVERIFY(b.Start(program, {m_ca->Directory()}));
    const QString port = QString::number(FreePort());
    QVERIFY(a.Run("name Listener") >= 0);
    QVERIFY(b.Run("name Caller") >= 0);
    QVERIFY(a.Run("port " + port) >= 0);
    QVERIFY(a.Run("listen") >= 0);
    QVERIFY(b.Run("port " + port) >= 0);
    QVERIFY(b.Run("ssl 1") >= 0);
    QVERIFY(b.Run("connect") >= 0);
    QVERIFY(a.WaitForEvent("Incoming Caller"));
    QVERIFY(a.Run("accept") >= 0);
    QVERIFY(a.WaitForEvent("Connected 1"));
    QVERIFY(b.WaitForEvent("Connected 1"));
    QVERIFY(a.WaitForEvent("PresentationGranted peer 1"));
    QCOMPARE(a.TakeEvents(), QStringList({"Incoming Caller", "Connected 1", "ParticipantEnter peer 1 Caller",
                                          "PresentationGranted peer 1", "ControlGranted peer 1"}));
    // The moderating end takes the presentation before its call reports itself connected, so its
    // host hears of its own grants under an id it does not know yet.
    QCOMPARE(b.TakeEvents(), QStringList({"Resolving", "Connecting", "ParticipantEnter peer 1 Listener",
                                          "PresentationGranted other 1", "ControlGranted other 1", "Connected 1"}));

    // Chat and commands, to one participant and to everybody.
    QVERIFY(b.Run("chat peer hello there") >= 0);
    QVERIFY(a.Run("chat - hi all") >= 0);
    QVERIFY(a.Run("command peer viewer:zoom 2") >= 0);
    QVERIFY(a.WaitForEvent("ChatReceived peer 1 hello there"));
    QVERIFY(b.WaitForEvent("ClientCommandReceived peer 1 viewer:zoom 2"));
    QCOMPARE(a.TakeEvents(), QStringList({"ChatReceived peer 1 hello there"}));
    QCOMPARE(b.TakeEvents(), QStringList({"ChatReceived peer 0 hi all", "ClientCommandReceived peer 1 viewer:zoom 2"}));

    // Whiteboard blocks: short, long (cut into pieces and put together again) and marked.
    QVERIFY(b.Run("wb peer 120 0") >= 0);
    QVERIFY(b.Run("wb - 70000 0") >= 0);
    QVERIFY(b.Run("wb - 64 1") >= 0);
    const QString longBlock = "WhiteboardDataReceived peer 0 70000 " + BlockDigest(70000);
    QVERIFY(a.WaitForEvent(longBlock));
    QVERIFY(a.WaitForEvent("WhiteboardDataReceived peer 0 64 " + BlockDigest(64)));
    QStringList blocks = a.TakeEvents();
    std::sort(blocks.begin(), blocks.end());
    QCOMPARE(blocks, QStringList({"WhiteboardDataReceived peer 0 64 " + BlockDigest(64), longBlock,
                                  "WhiteboardDataReceived peer 1 120 " + BlockDigest(120)}));

    // The moderating end hands the presentation over, the presenter gives control back and takes
    // it again, and the moderating end ends the presentation.
    QVERIFY(b.Run("grantpresentation peer 1") >= 0);
    QVERIFY(a.WaitForEvent("ControlGranted own 1"));
    QVERIFY(b.Run("requestcontrol 1") >= 0);
    QVERIFY(a.WaitForEvent("ControlRequested peer 1"));
    QVERIFY(a.Run("grantcontrol peer 1") >= 0);
    QVERIFY(b.WaitForEvent("ControlGranted own 1"));
    QVERIFY(a.Run("grantcontrol peer 0") >= 0);
    QVERIFY(b.WaitForEvent("ControlGranted own 0", 2));
    QVERIFY(b.Run("grantpresentation peer 0") >= 0);
    QVERIFY(a.WaitForEvent("ControlGranted own 0", 2));
    QVERIFY(b.WaitForEvent("PresentationGranted peer 0"));
    QCOMPARE(a.TakeEvents(),
             QStringList({"PresentationGranted peer 0", "ControlGranted peer 0", "PresentationGranted own 1",
                          "ControlGranted own 1", "ControlRequested peer 1", "ControlGranted own 0",
                          "ControlGranted peer 1", "ControlRequested peer 0", "ControlGranted peer 0",
                          "ControlGranted own 1", "PresentationGranted own 0", "ControlGranted own 0"}));
    QCOMPARE(b.TakeEvents(),
             QStringList({"PresentationGranted own 0", "ControlGranted own 0", "PresentationGranted peer 1",
                          "ControlGranted peer 1", "ControlGranted peer 0", "ControlGranted peer 1",
                          "ControlGranted peer 0", "ControlGranted own 1", "ControlGranted own 0",
                          "PresentationGranted peer 0"}));

    // One hang-up: each side hears Disconnected once.
    QVERIFY(b.Run("hangup") >= 0);
    QVERIFY(a.WaitForEvent("Disconnected"));
    QTest::qWait(200);
    QCOMPARE(b.TakeEvents(), QStringList({"MyStatusPresenter 0 0 0", "Disconnected"}));
    QCOMPARE(a.TakeEvents(), QStringList({"MyStatusPresenter 0 0 0", "Disconnected"}));
    QVERIFY(a.Run("quit") >= 0);
    QVERIFY(b.Run("quit") >= 0);
    QCOMPARE(a.Finish(), 0);
    QCOMPARE(b.Finish(), 0);
}

QTEST_GUILESS_MAIN(TestPanoptixPair)
#include "tst_panoptixpair.moc"
