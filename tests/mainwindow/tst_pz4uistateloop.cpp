// The interface state over a real call: a second engine process on loopback accepts the call and
// the window follows it and the hang-up; statuses that come in are never answered with ours.
#include "tests/mainwindow/pz4bed.h"

#include "panels/kxlineedit.h"
#include "panels/kxpushbutton.h"

#include "tests/engine/hostprocess.h"
#include "tests/server/xpstestbed.h"

#include <QAction>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>

using namespace KxTest;

namespace {

int statusesFrom(const HostProcess& far)
{
    return far.Events().filter(QRegularExpression(QStringLiteral("^ClientCommandReceived peer \\d s:"))).size();
}

} // namespace

class TestPz4UiStateLoop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void connectAndDisconnect();

private:
    TestCa m_ca;
};

void TestPz4UiStateLoop::initTestCase()
{
    XpsTestBed::InitOnce(m_ca, QStringLiteral("PanoptixTestPz4UiStateLoop"));
    QCOMPARE(settingsSetValue(QStringLiteral("pref_encryption"), true), KX::S_OK);
}

void TestPz4UiStateLoop::connectAndDisconnect()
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
    server.api.SetVariable(QStringLiteral("DATA_PORT"), QString::number(port));

    {
        Pz4Bed bed(true, false);
        Setup::SetEnablePhone(false, true);
        BoxCollector boxes;
        PanoptixClient* client = bed.client();
        QVERIFY(client->Engine());
        client->SetCallTimeout(XpsTestBed::kWaitMs);
        CAccountInfo account;
        account.validated = true;
        bed.window->SlotXpsAccountInfo(account);
        Ui::pz4Class& ui = bed.ui();
        QVERIFY(!ui.actionStartPresentation->isVisible());

        bed.window->SetDialNumberText(QStringLiteral("123456789"));
        bed.window->SlotDialNumberInGui();
        QVERIFY(far.WaitForEvent("Incoming Tester"));
        QVERIFY(far.Run("accept") >= 0);
        QTRY_VERIFY_WITH_TIMEOUT(bed.window->IsConnectedCall(), XpsTestBed::kWaitMs);
        QTRY_VERIFY(ui.actionStartPresentation->isVisible());
        QVERIFY(ui.editNumber->isReadOnly());
        QVERIFY(!ui.btnDial->isEnabled());
        QVERIFY(ui.btnDisconnect->isEnabled());

        // A version line behind our statuses on the same connection: once it is there, so are they.
        auto flush = [&far, &bed](int versions) {
            bed.window->SendVersion(QString());
            QTRY_COMPARE_WITH_TIMEOUT(far.Events().filter(QStringLiteral(" v:")).size(), versions, XpsTestBed::kWaitMs);
        };
        // The window greeted the far end with its version when it entered.
        flush(2);
        const int sent = statusesFrom(far);
        // Statuses from the far end and a chat line behind them; the state recomputed with nothing
        // changed. None of it is answered with a status of ours.
        QSignalSpy chat(client, &PanoptixClient::SignalChatReceived);
        for (const char* status : {"s:0101", "s:1111", "s:0101"})
            QVERIFY(far.Run(QStringLiteral("command peer ") + QLatin1String(status)) >= 0);
        QVERIFY(far.Run("chat peer marker") >= 0);
        QTRY_VERIFY_WITH_TIMEOUT(chat.count() >= 1, XpsTestBed::kWaitMs);
        bed.window->UpdateUiState(false);
        bed.window->SlotUpdateActionsWidget(true);
        flush(3);
        QCOMPARE(statusesFrom(far), sent);

        bed.window->SlotActionDisconnect();
        QTRY_VERIFY_WITH_TIMEOUT(!bed.window->IsConnectedCall(), XpsTestBed::kWaitMs);
        QVERIFY(far.WaitForEvent("Disconnected"));
        QTRY_VERIFY(!ui.actionStartPresentation->isVisible());
        QVERIFY(!ui.editNumber->isReadOnly());
        QVERIFY(ui.btnDial->isEnabled());
        QVERIFY(!ui.btnDisconnect->isEnabled());
    }
    QVERIFY(far.Run("quit") >= 0);
    QCOMPARE(far.Finish(), 0);
    settingsRemove(QStringLiteral("custom_webserver_url"));
    settingsRemove(QStringLiteral("file__xps"));
}

QTEST_MAIN(TestPz4UiStateLoop)
#include "tst_pz4uistateloop.moc"
