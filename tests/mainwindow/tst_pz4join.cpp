// End to end on loopback: an access code typed into the number field is looked up on the stand-in
// web server and joins a listening engine process over TLS; the window follows the call and goes
// back to idle on hang-up.
#include "tests/mainwindow/pz4bed.h"

#include "panels/kxlineedit.h"
#include "panels/kxdockwidget.h"
#include "session/kxevent.h"
#include "sessions/sessionlistdockwidget.h"

#include "tests/engine/hostprocess.h"
#include "tests/server/xpstestbed.h"

#include <QAction>
#include <QPushButton>
#include <QSignalSpy>

using namespace KxTest;

// Two processes take part: this one runs the window and its client, and the far one hosts the
// meeting. The far side has to be listening before the web server's replies can name its port, and
// those replies have to be in place before the code is typed, because the lookup is what leads the
// client there. After that each step is confirmed from both ends, by events the far process
// reports and by the window's own state. Both ends draw on the same test certificate authority.
class TestPz4Join : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void typedCodeJoinsAndHangUpRestoresIdle();

private:
    TestCa m_ca;
};

void TestPz4Join::initTestCase()
{
    XpsTestBed::InitOnce(m_ca, QStringLiteral("PanoptixTestPz4Join"));
    QCOMPARE(settingsSetValue(QStringLiteral("pref_encryption"), true), KX::S_OK);
}

void TestPz4Join::typedCodeJoinsAndHangUpRestoresIdle()
{
    XpsTestBed server(m_ca);
    // The installation's service is the stand-in: start-up applies the stored address.
    const QString web = XpsTestBed::Url(true, server.web.Port()).toString();
    settingsSetValue(QStringLiteral("custom_webserver_url"), web);
    settingsSetValue(QStringLiteral("file__xps"), web);
    HostProcess far;
    QVERIFY(far.Start(QStringLiteral(PANOPTIX_HOST_PATH), {m_ca.Directory(), QStringLiteral("serve")}));
    server.api.SetVariant(QStringLiteral("getSessionGuidFromPin"), QStringLiteral("loopback"));
    // Start-up's network test goes where the nearest-server reply sends it.
    server.api.SetVariable(QStringLiteral("TEST_HOST"), QStringLiteral("127.0.0.1"));
    server.api.SetVariable(QStringLiteral("TEST_PORT"), QString::number(connectivityTestPort()));
    QVERIFY(far.Run("name Presenter") >= 0);
    const quint16 port = far.ListenOnFreePort();
    QVERIFY(port);
    server.api.SetVariable(QStringLiteral("DATA_DNS"), QStringLiteral("127.0.0.1"));
    // The port is known only once the far process listens, so this reply cannot be prepared along
    // with the earlier ones.
    server.api.SetVariable(QStringLiteral("DATA_PORT"), QString::number(port));

    {
        // Leaving this block destroys the window and its client while the far process still runs
        // and the address settings still stand. The log is declared before the bed, so it outlives
        // it.
        LogCapture log;
        Pz4Bed bed(true, false);
        Setup::SetEnablePhone(false, true);
        BoxCollector boxes;
        PanoptixClient* client = bed.client();
        QVERIFY(client->Engine());
        client->SetCallTimeout(XpsTestBed::kWaitMs);
        CAccountInfo account;
        account.validated = true;
        bed.window->SlotXpsAccountInfo(account);
        bed.window->resize(900, 640);
        bed.window->show();

        QTest::keyClicks(bed.ui().editNumber, QStringLiteral("123456789"));
        QTest::keyClick(bed.ui().editNumber, Qt::Key_Return);
        // Read at once, without polling: the field and button must already be locked when the key
        // press returns, before any reply has come.
        QVERIFY(bed.ui().editNumber->isReadOnly());
        QVERIFY(!bed.ui().btnDial->isEnabled());
        QVERIFY2(far.WaitForEvent("Incoming Tester"), qPrintable(log.Lines().join(QLatin1Char('\n'))));
        QVERIFY(far.Run("accept") >= 0);
        // Polled, because the far side's acceptance reaches the window only through the event
        // loop.
        QTRY_VERIFY_WITH_TIMEOUT(bed.window->IsConnectedCall(), XpsTestBed::kWaitMs);
        QCOMPARE(bed.window->StatusText(), QStringLiteral("Meeting: Loopback Review"));
        QVERIFY(bed.ui().dockSessions->isHidden());
        QVERIFY(bed.ui().actionLeave_Meeting->isVisible());
        // Waiting for one full clock tick shows that the duration advances, not just that the call
        // began.
        QTRY_VERIFY(bed.window->CallDurationMs() >= pz4::kClockTickMs);
        if (qEnvironmentVariableIsSet("KX_SCREENSHOT_DIR"))
            bed.window->grab().save(qEnvironmentVariable("KX_SCREENSHOT_DIR") + QStringLiteral("/pz4-joined.png"));

        bed.window->SlotActionDisconnect();
        QTRY_VERIFY_WITH_TIMEOUT(!bed.window->IsConnectedCall(), XpsTestBed::kWaitMs);
        QVERIFY(far.WaitForEvent("Disconnected"));
        QCOMPARE(bed.window->StatusText(), pz4::tr("Ready"));
        QVERIFY(bed.ui().btnDial->isEnabled());
        QVERIFY(!bed.ui().editNumber->isReadOnly());
        QVERIFY(!bed.ui().actionLeave_Meeting->isVisible());
        // A hang-up the user asked for must leave no redial waiting.
        QCOMPARE(bed.window->PendingRedialMs(), -1);
        // The collector has stood since before the code was typed, so an empty list covers
        // joining, meeting and hang-up alike.
        QCOMPARE(boxes.texts, QStringList());
    }
    QVERIFY(far.Run("quit") >= 0);
    QCOMPARE(far.Finish(), 0);
    settingsRemove(QStringLiteral("custom_webserver_url"));
    settingsRemove(QStringLiteral("file__xps"));
}

QTEST_MAIN(TestPz4Join)
#include "tst_pz4join.moc"
