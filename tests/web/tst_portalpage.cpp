// Portal pages reach the grading-file and troubleshooting APIs the whole way: page script, the page
// bridge with its origin check, the notifications object, the view's dispatch, the session options
// and back into the page as Ext.app.onCmd(...). The service is a stand-in over TLS on 127.0.0.1.
#include "web/kxwebhost.h"
#include "web/kxwebview.h"
#include "web/troubleshootingapi.h"
#include "web/tutoramaapi.h"
#include "web/webtypes.h"

#include "core/services/settingsstore.h"
#include "qml/kxnotifications.h"
#include "qml/kxqmlhost.h"
#include "qml/kxsessionoptions.h"

#include "tests/support/boxanswerer.h"
#include "tests/support/isolatedhome.h"
#include "tests/support/standinwebserver.h"
#include "tests/support/testca.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWidget>
#include <QtTest>

#include <memory>

using namespace KX;
using namespace std::chrono_literals;

namespace {

// Sends every request of the support page, asks again from inside the mute answer, and keeps a
// grading file's round trip going from one answer to the next.
const QByteArray kPage = R"(<html><head><title>Support</title><script>
var received = [];
function send(o) { webviewbridgeobject.genericCmd(JSON.stringify(o)); }
var Ext = { app: { onCmd: function (cmd) {
    received.push(JSON.stringify(cmd));
    if (cmd.action === "promiseResult" && cmd.id === "m1")
        send({action: "muteMic", id: "m2"});
    if (cmd.action === "onGbListFiles" && cmd.files.length === 1 && !window.read) {
        window.read = true;
        send({action: "getItem", filename: cmd.files[0].filename});
        send({action: "deleteFile", filename: "../" + cmd.files[0].filename});
    }
} } };
function troubleshoot() {
    send({action: "dialAccessCode", id: "1", accessCode: "123 456 789"});
    send({action: "hangUpCall", id: "2"});
    send({action: "muteMic", id: "m1"});
    send({action: "unmuteMic", id: 4});
    send({action: "installPacketCaptureDriver", id: "5"});
    send({action: "startPacketCapture", id: "6"});
    send({action: "stopPacketCapture", id: "7"});
    send({action: "uploadLastCapture", id: "8"});
    send({action: "getInfo", id: "9"});
    send({action: "downloadUpdate", id: "10"});
    send({action: "muteMic", id: "dup"});
    send({action: "muteMic", id: "dup"});
}
function grade() {
    send({action: "updateItem", filename: "../../essay.txt", text: "Grüße ✓ \u2028 done"});
    send({action: "listFiles"});
}
</script></head><body>Support</body></html>)";

// Only the window is played here. Both APIs handed out below are the real ones, so what the page
// sees is their own behaviour.
class QmlHost : public KxQmlHost
{
public:
    // Held by value, so its address stays the same for as long as the host lives. The QML context
    // keeps that address, which is why the view has to go before the host.
    KxNotifications notifications;
    QString dialled;
    QObject* Notifications() override { return &notifications; }
    QString LoginUserName() override { return QStringLiteral("student"); }
    KxPortalFileApi* CreatePortalFileApi(QObject* parent) override { return new TutoramaApi(parent); }
    KxTroubleshootingApi* CreateTroubleshootingApi(QObject* parent) override
    {
        auto* api = new TroubleShootingApi(parent);
        // The stop request gets no event from the web host, so it ends by one of these time-outs.
        // They are kept below the 400 ms wait at the end of troubleshootingPage(), which relies on
        // every time-out having run by then.
        api->setTimeouts(300ms, 300ms);
        return api;
    }
    // The window's answers come at once, as a connected call would report them.
    int Dial(const QString& number, bool, bool, bool) override
    {
        // Stored before the signal goes out: a direct receiver runs inside the emit and may ask
        // CurrentCallNumber() which call was connected.
        dialled = number;
        emit SignalConnectedCall(true);
        return 0;
    }
    QString CurrentCallNumber() override { return dialled; }
    void DisconnectAction() override { emit SignalConnectedCall(false); }
    void MuteLocalParticipant(bool mute) override { emit SignalLocalMuted(mute); }
};

class WebHost : public KxWebHost
{
public:
    QStringList origins; // the service's stand-in, https on its own port
    QStringList ServiceOrigins() override { return origins; }
    bool OpenCaptureHelp() override { return true; }
    void StartPacketCapture() override { emit SignalCapturingPackets(true); }
    // The capture never reports its end: the request ends in its time-out.
    void StopPacketCapture() override {}
    void UploadPacketCapture() override
    {
        // The start is reported inside the call and the end from the event loop, so the request
        // has to stay open between the two. With this host as the timer's context, the end is
        // dropped if the host is destroyed first.
        emit SignalCaptureUploadStarted(true);
        QTimer::singleShot(0, this, [this] { emit SignalCaptureUploadComplete(true); });
    }
    void DownloadUpdate() override
    {
        QTimer::singleShot(0, this, [this] { emit SignalUpdateDownloadComplete(true); });
    }
};

} // namespace

class TestPortalPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void troubleshootingPage();
    void gradingPage();

private:
    QList<QJsonObject> Received() const;
    QVariant Run(const QString& script) const;

    TestCa m_ca;
    StandInWebServer m_service;
    std::unique_ptr<QmlHost> m_qmlHost;
    std::unique_ptr<WebHost> m_webHost;
    std::unique_ptr<KxSessionOptions> m_options;
    std::unique_ptr<QQuickWidget> m_quick;
    std::unique_ptr<QTemporaryDir> m_base;
    // Owned by the QML tree inside m_quick. It is set anew in init() and must not be used once
    // cleanup() has run.
    KxWebView* m_view = nullptr;
};

void TestPortalPage::initTestCase()
{
    QVERIFY2(m_ca.IsValid(), qPrintable(m_ca.Error()));
    m_ca.TrustOnlyThisCa();
    QVERIFY(Succeeded(settingsOpen()));
    const QSslConfiguration tls = m_ca.ServerConfiguration();
    QVERIFY(m_service.Start(&tls));
    // The path is not looked at: each request gets the same page, so only the origin of the URL
    // matters to these tests.
    m_service.SetHandler([](const RecordedRequest&) {
        StandInReply reply;
        reply.contentType = "text/html; charset=utf-8";
        reply.body = kPage;
        return reply;
    });
    // The QML engine can only create types that are registered, so this has to come before init()
    // loads the view.
    RegisterWebTypes();
}

void TestPortalPage::init()
{
    m_base = std::make_unique<QTemporaryDir>();
    // Points the grading files at a fresh temporary folder before any host or view exists, so that
    // nothing can pick up the value of an earlier test.
    QVERIFY(Succeeded(settingsSetValue(QLatin1String(TutoramaApi::kGradingFolderKey), m_base->path())));
    m_qmlHost = std::make_unique<QmlHost>();
    m_webHost = std::make_unique<WebHost>();
    // The port is known only once the server has started. Scheme, host and port have to match the
    // URL loaded below, or the page would not count as one of the service's.
    m_webHost->origins = QStringList{QStringLiteral("https://127.0.0.1:%1").arg(m_service.Port())};
    m_options = std::make_unique<KxSessionOptions>();
    m_quick = std::make_unique<QQuickWidget>();
    // Both context properties are set before setSource(), because the bindings are evaluated while
    // the file loads and would otherwise find the names undefined.
    m_quick->rootContext()->setContextProperty(QStringLiteral("notifications"), &m_qmlHost->notifications);
    m_quick->rootContext()->setContextProperty(QStringLiteral("sessionOptions"), m_options.get());
    m_quick->setSource(QUrl::fromLocalFile(QStringLiteral(KX_WEB_TEST_VIEWS "/PortalPageView.qml")));
    QCOMPARE(m_quick->status(), QQuickWidget::Ready);
    m_quick->show();
    m_view = m_quick->rootObject()->findChild<KxWebView*>(QStringLiteral("webView"));
    QVERIFY(m_view);
    // The view evaluates the options' answers in the page, as the main window wires the room view.
    connect(m_options.get(), &KxSessionOptions::SignalCallJS, m_view, &KxWebView::callJS);
    // Loaded only after callJS is connected, so an answer to the page always has a way back into
    // it.
    m_view->setBasicUrl(QStringLiteral("https://127.0.0.1:%1/support").arg(m_service.Port()));
    QTRY_VERIFY_WITH_TIMEOUT(m_view->surface()->title() == QLatin1String("Support"), 10000);
    // The questions before a capture and an update download.
    KxTest::pollWhileTestRuns([] {
        for (const DialogParentEntry& entry : dialogParentEntries()) {
            auto* box = qobject_cast<QMessageBox*>(entry.object.data());
            // Agrees to each visible message box. The callback goes on returning false so that the
            // polling continues, since one run of the page brings up more than one question.
            if (box && box->isVisible())
                box->button(QMessageBox::Yes)->click();
        }
        return false;
    });
}

// The view goes first because its context holds plain pointers to the options and to the
// notifications inside the QML host. The temporary folder stays until the next init() replaces it.
void TestPortalPage::cleanup()
{
    m_quick.reset();
    m_options.reset();
    m_webHost.reset();
    m_qmlHost.reset();
}

QVariant TestPortalPage::Run(const QString& script) const
{
    return m_view->surface()->evaluate(script);
}

// The page keeps each answer as a JSON string, so the script's array arrives as a list of texts
// and is parsed here one by one. A text that is no JSON object would give an empty object, which
// fails the checks of the callers.
QList<QJsonObject> TestPortalPage::Received() const
{
    QList<QJsonObject> received;
    for (const QVariant& text : Run(QStringLiteral("received")).toList())
        received << QJsonDocument::fromJson(text.toString().toUtf8()).object();
    return received;
}

void TestPortalPage::troubleshootingPage()
{
    Run(QStringLiteral("troubleshoot()"));
    // Thirteen requests: the ten kinds, one asked from inside an answer, one id twice.
    QTRY_COMPARE_WITH_TIMEOUT(Received().size(), 13, 10000);
    // A multi-hash, so that both answers to the id "dup" are kept. A plain hash would hide the
    // first behind the second.
    QMultiHash<QString, QString> success;
    for (const QJsonObject& answer : Received()) {
        QCOMPARE(answer.value(QStringLiteral("action")).toString(), QStringLiteral("promiseResult"));
        // The page sends one id as the number 4. The answer must carry it as the string "4", which
        // is also how it is looked up below.
        QVERIFY(answer.value(QStringLiteral("id")).isString());
        success.insert(answer.value(QStringLiteral("id")).toString(), answer.value(QStringLiteral("success")).toString());
    }
    for (const QString& id : {"1", "2", "m1", "m2", "4", "5", "6", "8", "9", "10"})
        QCOMPARE(success.values(id), QStringList{QStringLiteral("true")});
    // Stopping the capture is the one request whose event never comes, so its time-out answers it
    // with a failure.
    QCOMPARE(success.values(QStringLiteral("7")), QStringList{QStringLiteral("false")});
    QCOMPARE(success.values(QStringLiteral("dup")), QStringList({"true", "true"}));
    QCOMPARE(m_qmlHost->dialled, QStringLiteral("123 456 789"));
    // Longer than the 300 ms time-outs: one left running for a request already answered would show
    // up here as a fourteenth answer.
    QTest::qWait(400);
    QCOMPARE(Received().size(), 13);
}

void TestPortalPage::gradingPage()
{
    // A failed validation still gives the typed user a grading folder.
    emit m_qmlHost->SignalValidateFail();
    // There is no account part in this path: after a failed validation the folder is named by the
    // user alone, here the host's "student".
    const QString folder = m_base->path() + QStringLiteral("/pz5/tutorama/student");
    QVERIFY(QFileInfo(folder).isDir());
    Run(QStringLiteral("grade()"));
    // Three answers for four requests: a save that worked sends none. The listing makes the page
    // ask for the item and then for its deletion, and each of those is answered.
    QTRY_COMPARE_WITH_TIMEOUT(Received().size(), 3, 10000);
    const QList<QJsonObject> received = Received();
    QCOMPARE(received.at(0).value(QStringLiteral("action")).toString(), QStringLiteral("onGbListFiles"));
    // The text went out in a request and came back inside a script call. U+2028 is the delicate
    // character, since older JavaScript takes it for a line end within a string literal.
    QCOMPARE(received.at(1), QJsonObject({{"action", "onGbItem"},
                                          {"content", QStringLiteral("Grüße ✓ \u2028 done")},
                                          {"filename", "essay.txt"}}));
    // The answer repeats the name just as the page sent it, "../" included, although the file
    // deleted is essay.txt inside the folder.
    QCOMPARE(received.at(2), QJsonObject({{"action", "onGbDeletedFile"}, {"filename", "../essay.txt"},
                                          {"success", "true"}}));
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/essay.txt")));
    // Two steps up from pz5/tutorama/student is pz5, so this is where "../../essay.txt" would have
    // landed had the name been followed literally.
    QVERIFY(!QFileInfo::exists(m_base->path() + QStringLiteral("/pz5/essay.txt")));
}

KX_TEST_MAIN_ISOLATED(TestPortalPage)
#include "tst_portalpage.moc"
