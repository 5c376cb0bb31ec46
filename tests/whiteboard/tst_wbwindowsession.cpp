// The whiteboard window joined to the session client: the far end is the engine's test host in a
// second process over TLS on loopback, which prints every whiteboard block it receives.
#include "core/services/settingsstore.h"
#include "session/kxstateengine.h"
#include "session/panoptixclient.h"
#include "tests/engine/hostprocess.h"
#include "tests/support/isolatedhome.h"
#include "tests/support/testca.h"
#include "whiteboard/stream/wbnetworking.h"
#include "whiteboard/window/sharedwhiteboard.h"
#include "whiteboard/window/whiteboardsessionhost.h"

#include <QCryptographicHash>
#include <QtTest>

#include <memory>

using namespace KX;

class TestWbWindowSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowOverTheSession();

private:
    std::unique_ptr<TestCa> m_ca;
};

void TestWbWindowSession::initTestCase()
{
    m_ca = std::make_unique<TestCa>();
    QVERIFY2(m_ca->IsValid(), qPrintable(m_ca->Error()));
    m_ca->TrustOnlyThisCa();
    QCOMPARE(settingsOpenApplication(QStringLiteral("PanoptixTestWbWindowSession")), S_OK);
}

void TestWbWindowSession::windowOverTheSession()
{
    KxStateEngine store;
    QVERIFY(store.StartHub());
    KxStateEngine::SetInstance(&store);
    auto client = std::make_unique<PanoptixClient>(nullptr);
    QCOMPARE(client->InitResult(), S_OK);
    WhiteboardSessionHost host(client.get());
    QWidget hostWidget;
    auto window = std::make_unique<SharedWhiteBoard>(&hostWidget, 0, QStringLiteral("9.1.0"));
    window->connectToHost(&host);
    window->initialize();
    QList<QPair<QUuid, QByteArray>> delivered;
    connect(&host, &WhiteboardSessionHost::SignalWhiteboardPacketReceived, this,
            [&](const QUuid& sender, quint32, const QByteArray& bytes) { delivered.append({sender, bytes}); });
    QByteArray sent;
    connect(window->liveSink(), &WbNetworking::SignalWhiteboardPacketSend, this,
            [&](const QByteArray& bytes, bool hello) {
                if (hello)
                    sent = bytes;
            });

    HostProcess far;
    QVERIFY(far.Start(QStringLiteral(PANOPTIX_HOST_PATH), {m_ca->Directory(), QStringLiteral("serve")}));
    QVERIFY(far.Run("name Listener") >= 0);
    const quint16 port = far.ListenOnFreePort();
    QVERIFY(port);
    IPanoptix* engine = client->Engine();
    QCOMPARE(engine->SetHost(QStringLiteral("127.0.0.1")), S_OK);
    QCOMPARE(engine->SetPort(port), S_OK);
    QCOMPARE(engine->SetUseSsl(true), S_OK);
    QCOMPARE(engine->SetDisplayName(QStringLiteral("Caller")), S_OK);
    QVERIFY(Succeeded(engine->Connect()));
    QVERIFY(far.WaitForEvent("Incoming Caller"));
    QVERIFY(far.Run("accept") >= 0);

    // The session's call state reaches the window: connected, and the caller presents.
    QTRY_VERIFY_WITH_TIMEOUT(window->isConnected() && window->isPresenter(), 20000);
    QVERIFY(window->hasPresenter());
    const QUuid own = PanoptixClient::CallIdFromText(client->MyCallGuid());
    QVERIFY(host.isPresenter(own));

    // The hello the window sent on connecting reached the far end whole.
    QTRY_VERIFY(!sent.isEmpty());
    const QString digest = QString::fromLatin1(QCryptographicHash::hash(sent, QCryptographicHash::Sha1).toHex().left(12));
    QVERIFY(far.WaitForEvent(QStringLiteral("WhiteboardDataReceived peer 0 %1 %2").arg(sent.size()).arg(digest)));

    // A block from the far end comes to the window with its sender, who does not present.
    QVERIFY(far.Run("wb all 64 0") >= 0);
    QTRY_COMPARE_WITH_TIMEOUT(delivered.size(), 1, 10000);
    QVERIFY(!delivered.first().first.isNull() && delivered.first().first != own);
    QCOMPARE(delivered.first().second.size(), 64);
    QVERIFY(!host.isPresenter(delivered.first().first) && !host.isModerator(delivered.first().first));

    engine->HangUp();
    QTRY_VERIFY_WITH_TIMEOUT(!window->isConnected(), 10000);
    far.Run("quit");
    QCOMPARE(far.Finish(), 0);
    window.reset();
    client.reset();
    KxStateEngine::SetInstance(nullptr);
}

KX_TEST_MAIN_ISOLATED(TestWbWindowSession)
#include "tst_wbwindowsession.moc"
