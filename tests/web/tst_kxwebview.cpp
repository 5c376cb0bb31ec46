// The room view against stand-in web servers over TLS: the service on 127.0.0.1 and a foreign host
// on 127.0.0.2. Loading and the load time-out, offline mode from the disk cache, the bridge and who
// may use it, authentication challenges, and the room the view follows.
#include "web/kxnetworkmanager.h"
#include "web/kxwebhost.h"
#include "web/kxwebview.h"
#include "web/webtypes.h"
#include "web/webviewbridgeobject.h"

#include "core/services/logwindow.h"
#include "core/services/settingsstore.h"
#include "qml/kxqmlhost.h"
#include "voip/ui/dialogvoiptuner.h"

#include "tests/support/boxanswerer.h"
#include "tests/support/isolatedhome.h"
#include "tests/support/loopbackports.h"
#include "tests/support/standinwebserver.h"
#include "tests/support/testca.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QNetworkReply>
#include <QQuickItem>
#include <QQuickWidget>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace KX;

namespace {

const QByteArray kRoomPage = R"(<html><head><title>Rooms</title>
<style>
body { font-family: 'Liberation Sans', sans-serif; margin: 0; background: #f4f6f8; color: #1d3b57; }
header { background: #1d4f7a; color: white; padding: 12px 16px; font-size: 18px; }
ul { list-style: none; padding: 0 16px; }
li { background: white; margin: 8px 0; padding: 10px; border-radius: 4px; }
a, form { display: block; margin: 8px 16px; }
</style>
<script>
var received = [];
var Ext = { app: { onCmd: function (cmd) { received.push(JSON.stringify(cmd)); } } };
</script></head><body>
<header>Your rooms</header>
<ul><li>Weekly planning &mdash; 1234567</li><li>Design review &mdash; 7654321</li></ul>
<a id="away" href="FOREIGN/help">Help centre</a>
<form action="/login" method="get"><input id="username" name="username"><input id="password" name="password">
<input type="submit" value="Sign in"></form>
</body></html>)";

const QByteArray kBasicChallenge = "WWW-Authenticate: Basic realm=\"portal\"";
const QByteArray kFallbackAuthorization = "Basic " + QByteArray("username:tavernlow").toBase64();

// The notifications object of the main view: records every page command passed to QML.
class NotificationsRecorder : public QObject
{
    Q_OBJECT
public:
    QStringList commands;
public slots:
    void emitGenericCmd(const QString& cmd) { commands << cmd; }
};

class QmlHost : public KxQmlHost
{
public:
    NotificationsRecorder notifications;
    std::unique_ptr<DialogVoipTuner> tuner;
    bool inCall = false;

    QObject* Notifications() override { return &notifications; }
    bool IsConnectedCall() override { return inCall; }
    DialogVoipTuner* AudioTuner() override { return tuner.get(); }
    void SetAudioTuner(DialogVoipTuner* created) override { tuner.reset(created); }
};

class WebHost : public KxWebHost
{
public:
    CAccountInfo serverAccount;
    CAccountInfo preferencesAccount;
    QString sessionUrl;
    bool confirmLeave = false;
    QStringList calls;
    QList<CPlannedSession> sessions;

    QStringList origins; // the service's stand-in, https on its own port
    QStringList ServiceOrigins() override { return origins; }
    CAccountInfo ServerAccount() override { return serverAccount; }
    QString SessionUrl() override { return sessionUrl; }
    CAccountInfo PreferencesAccount() override { return preferencesAccount; }
    void Dial(const QString& code) override { calls << QStringLiteral("Dial ") + code; }
    void ConfirmLeaveMeeting(std::function<void(bool)> decided) override
    {
        calls << QStringLiteral("ConfirmLeaveMeeting");
        decided(confirmLeave);
    }
    void EnterRoom(const QString& code) override
    {
        calls << QStringLiteral("EnterRoom ") + code;
        KxWebHost::EnterRoom(code);
    }
    bool PlannedSession(const QString& id, CPlannedSession& session) override
    {
        for (const CPlannedSession& s : qAsConst(sessions)) {
            if (QString::number(s.meetingId) == id) {
                session = s;
                return true;
            }
        }
        return false;
    }
    void RemovePlannedSession(const CPlannedSession& session) override
    {
        calls << QStringLiteral("Remove %1").arg(session.meetingId);
    }
    void CheckIfOnline(const QString& id) override { calls << QStringLiteral("CheckIfOnline ") + id; }
};

// Receives what the desktop would open in the browser.
class Browser : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

// A surface that says it shows `url` and does nothing else.
class ClaimedPage : public WebSurface
{
public:
    ClaimedPage(QWidget* widget, const QUrl& url) : m_widget(widget), m_url(url) {}
    QWidget* widget() override { return m_widget; }
    void setEvents(const WebSurfaceEvents&) override {}
    void newPage(QNetworkAccessManager*, bool) override {}
    QNetworkAccessManager* networkAccessManager() const override { return nullptr; }
    void enablePersistentStorage(const QString&) override {}
    void load(const QUrl&) override {}
    void setHtml(const QString&, const QUrl&) override {}
    void reload() override {}
    QUrl url() const override { return m_url; }
    QUrl frameUrl() const override { return m_url; }
    QUrl failedUrl() const override { return {}; }
    QString title() const override { return {}; }
    QString plainText() const override { return {}; }
    QVariant evaluate(const QString&) override { return {}; }
    void evaluateOnDocument(const QString&) override {}
    void addWindowObject(const QString&, QObject*) override {}
    void submitLoginForm(const QString&, const QString&) override {}
    void setClock(std::function<qint64()>) override {}
    bool askInterruptScript() override { return false; }
    void failLoad(const QUrl&, bool, int, const QString&) override {}

private:
    QWidget* m_widget;
    QUrl m_url;
};

QString Evaluate(WebSurface* view, const QString& script)
{
    return view->evaluate(script).toString();
}

} // namespace

class TestKxWebView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void roomPageInWebView();
    void engineStartsWhenTheTabShows();
    void plainPageWaitsUntilShown();
    void doneLoadingWithWhiteboardOnly();
    void callJsReachesPage();
    void bridgeOrigin_data();
    void bridgeOrigin();
    void foreignNavigationGoesToBrowser();
    void challenges_data();
    void challenges();
    void setUrlTable_data();
    void setUrlTable();
    void timeoutResubmits();
    void timeoutQueuedBeforeSuccessDoesNotReload();
    void offlineFromCache();
    void networkError203GoesOffline();
    void initializeUrlTable_data();
    void initializeUrlTable();
    void bridgeSlots();
    void confirmDeleteRoom_data();
    void confirmDeleteRoom();
    void dialWhileInCall_data();
    void dialWhileInCall();
    void openUrlSchemes_data();
    void openUrlSchemes();
    void loginFormSubmitted();
    void pinAndLongScripts();
    void meetingPageOpensOrSaysWhyNot();

private:
    // A fresh main view with its room page element.
    KxWebView* NewView();
    QString Service(const QString& path) const;
    QString Foreign(const QString& path) const;
    // `path` at "service", "foreign", "plain" (the service's host over http) or "other port".
    QString Address(const QString& origin, const QString& path) const;
    // Loads the room page of the service into `view` for the access code.
    bool LoadRoom(KxWebView* view, const QString& code = QStringLiteral("1234567"));
    StandInReply Answer(const RecordedRequest& request, bool foreign);
    QStringList Received(KxWebView* view);

    TestCa m_ca;
    StandInWebServer m_service;
    StandInWebServer m_foreign;
    StandInWebServer m_plain;
    // A hostile https server on another port of the service's host.
    StandInWebServer m_otherPort;
    std::unique_ptr<QmlHost> m_qmlHost;
    std::unique_ptr<WebHost> m_webHost;
    std::unique_ptr<QQuickWidget> m_quick;
    Browser m_browser;
    QStringList m_log;
};

void TestKxWebView::initTestCase()
{
    QVERIFY2(m_ca.IsValid(), qPrintable(m_ca.Error()));
    m_ca.TrustOnlyThisCa();
    QVERIFY(Succeeded(settingsOpen()));
    const QSslConfiguration tls = m_ca.ServerConfiguration();
    QVERIFY(m_service.Start(&tls));
    QVERIFY(m_foreign.Start(&tls, QHostAddress(QStringLiteral("127.0.0.2"))));
    QVERIFY(m_plain.Start());
    QVERIFY(m_otherPort.Start(&tls));
    m_service.SetHandler([this](const RecordedRequest& r) { return Answer(r, false); });
    m_otherPort.SetHandler([this](const RecordedRequest& r) { return Answer(r, false); });
    m_foreign.SetHandler([this](const RecordedRequest& r) { return Answer(r, true); });
    m_plain.SetHandler([this](const RecordedRequest& r) { return Answer(r, false); });
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_browser, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_browser, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &m_browser, "open");
    LogWindow::SetTap([this](const QString& text, int) { m_log << text; });
    RegisterWebTypes();
}

void TestKxWebView::init()
{
    m_quick.reset();
    // One host of each kind at a time: the first one made is the process's.
    m_webHost.reset();
    m_qmlHost.reset();
    m_webHost = std::make_unique<WebHost>();
    m_webHost->origins = QStringList{Service(QString())};
    m_qmlHost = std::make_unique<QmlHost>();
    // Cached pages would answer in place of the servers.
    QDir(KxWebView::CacheFolder()).removeRecursively();
    m_browser.opened.clear();
    m_log.clear();
    settingsRemove(QStringLiteral("WBOnly"));
    settingsRemove(QLatin1String(KxWebView::kOfflineUrlKey));
}

void TestKxWebView::cleanupTestCase()
{
    LogWindow::SetTap(nullptr);
    m_quick.reset();
    m_qmlHost.reset();
    m_webHost.reset();
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
}

StandInReply TestKxWebView::Answer(const RecordedRequest& request, bool foreign)
{
    StandInReply reply;
    reply.contentType = "text/html; charset=utf-8";
    // Kept by the disk cache for offline mode.
    reply.extraHeaders << "Cache-Control: max-age=600";
    const QByteArray path = request.target.split('?').value(0);
    if (path == "/auth" && !request.headers.contains("authorization")) {
        reply.status = 401;
        reply.reason = "Unauthorized";
        reply.extraHeaders = {kBasicChallenge};
        return reply;
    }
    if (path == "/silent") {
        reply.silent = true;
        return reply;
    }
    if (path == "/favicon.ico") {
        reply.status = 404;
        reply.reason = "Not Found";
        return reply;
    }
    reply.body = kRoomPage;
    reply.body.replace("FOREIGN", Foreign(QString()).toUtf8());
    if (foreign)
        reply.body.replace("Your rooms", "Somebody else's page");
    return reply;
}

QString TestKxWebView::Service(const QString& path) const
{
    return QStringLiteral("https://127.0.0.1:%1%2").arg(m_service.Port()).arg(path);
}

QString TestKxWebView::Foreign(const QString& path) const
{
    return QStringLiteral("https://127.0.0.2:%1%2").arg(m_foreign.Port()).arg(path);
}

QString TestKxWebView::Address(const QString& origin, const QString& path) const
{
    if (origin == QLatin1String("service"))
        return Service(path);
    if (origin == QLatin1String("foreign"))
        return Foreign(path);
    if (origin == QLatin1String("other port"))
        return QStringLiteral("https://127.0.0.1:%1%2").arg(m_otherPort.Port()).arg(path);
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_plain.Port()).arg(path);
}

KxWebView* TestKxWebView::NewView()
{
    m_quick = std::make_unique<QQuickWidget>();
    m_quick->setResizeMode(QQuickWidget::SizeRootObjectToView);
    m_quick->resize(900, 600);
    m_quick->setSource(QUrl::fromLocalFile(QStringLiteral(KX_WEB_TEST_VIEWS "/PortalView.qml")));
    if (m_quick->status() != QQuickWidget::Ready) {
        for (const QQmlError& e : m_quick->errors())
            qWarning() << e.toString();
        return nullptr;
    }
    m_quick->show();
    return m_quick->rootObject()->findChild<KxWebView*>(QStringLiteral("webView"));
}

bool TestKxWebView::LoadRoom(KxWebView* view, const QString& code)
{
    QSignalSpy finished(view->webView(), SIGNAL(loadFinished(bool)));
    view->setCurrentAccessCode(code);
    view->setUrl(Service(QStringLiteral("/room?ac=%1")));
    // A load this one cut short reports its failure first.
    const auto succeeded = [&finished] {
        return std::any_of(finished.cbegin(), finished.cend(), [](const QList<QVariant>& a) { return a.value(0).toBool(); });
    };
    constexpr int kLoadWaitMs = 10000;
    QElapsedTimer waited;
    waited.start();
    while (!succeeded() && waited.elapsed() < kLoadWaitMs)
        finished.wait(kLoadWaitMs - int(waited.elapsed()));
    return succeeded() && view->surface()->title() == QLatin1String("Rooms");
}

QStringList TestKxWebView::Received(KxWebView* view)
{
    return Evaluate(view->surface(), QStringLiteral("received.join('\\n')")).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The main view holds the room page on a tab that the start does not show: the web engine starts
// when the tab comes up (or a page is asked for), not with the view.
void TestKxWebView::engineStartsWhenTheTabShows()
{
    m_quick = std::make_unique<QQuickWidget>();
    m_quick->resize(900, 600);
    m_quick->setSource(QUrl::fromLocalFile(QStringLiteral(KX_WEB_TEST_VIEWS "/HiddenPortalView.qml")));
    QCOMPARE(m_quick->status(), QQuickWidget::Ready);
    m_quick->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_quick.get()));
    auto* view = m_quick->rootObject()->findChild<KxWebView*>(QStringLiteral("webView"));
    auto* tab = m_quick->rootObject()->findChild<QQuickItem*>(QStringLiteral("overviewTab"));
    QVERIFY(view && tab);
    QVERIFY(!view->widget());
    const QList<QWidget*> widgets = m_quick->findChildren<QWidget*>();
    QVERIFY(std::none_of(widgets.cbegin(), widgets.cend(), [](const QWidget* w) { return w->inherits("QWebView"); }));
    tab->setVisible(true);
    QVERIFY(view->widget());
    QCOMPARE(view->widget()->parentWidget(), m_quick.get());
    QTRY_VERIFY(view->widget()->isVisible());
    QCOMPARE(view->widget()->geometry(), QRect(0, 0, 900, 600));
}

// The meeting's feedback page is named at the meeting's start, in a panel that is hidden until the
// meeting shows it: the page, and the engine, come when the panel shows.
void TestKxWebView::plainPageWaitsUntilShown()
{
    m_quick = std::make_unique<QQuickWidget>();
    m_quick->resize(900, 600);
    m_quick->setSource(QUrl::fromLocalFile(QStringLiteral(KX_WEB_TEST_VIEWS "/HiddenPortalView.qml")));
    QCOMPARE(m_quick->status(), QQuickWidget::Ready);
    m_quick->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_quick.get()));
    auto* view = m_quick->rootObject()->findChild<KxWebView*>(QStringLiteral("webView"));
    auto* tab = m_quick->rootObject()->findChild<QQuickItem*>(QStringLiteral("overviewTab"));
    QVERIFY(view && tab);
    const int before = m_service.Requests().size();
    view->setBasicUrl(Service(QStringLiteral("/feedback")));
    QTest::qWait(200);
    QVERIFY(!view->widget());
    QCOMPARE(m_service.Requests().size(), before);
    tab->setVisible(true);
    QTRY_COMPARE_WITH_TIMEOUT(view->surface()->title(), QStringLiteral("Rooms"), 10000);
    QCOMPARE(m_service.Requests().at(before).target, QByteArray("/feedback"));
    // Cut off from the session as a page shown at once is.
    emit m_webHost->SignalCallJS(QStringLiteral("Ext.app.onCmd({'action':'sessionEnter'})"));
    QVERIFY(Received(view).isEmpty());
}

void TestKxWebView::roomPageInWebView()
{
    KxWebView* view = NewView();
    QVERIFY(view);
    QVERIFY(QTest::qWaitForWindowExposed(m_quick.get()));
    QVERIFY(LoadRoom(view));
    QCOMPARE(m_service.Last().target, QByteArray("/room?ac=1234567"));
    QVERIFY(!view->isUrlLoadPending());
    QVERIFY(!view->loadTimer()->isActive());
    QCOMPARE(view->webView()->parentWidget(), m_quick.get());
    QVERIFY(view->webView()->isVisible());
    QCOMPARE(view->webView()->geometry(), QRect(0, 40, 900, 560));
    QTRY_VERIFY(!view->webView()->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly)->isVisible());
    if (const QString dir = qEnvironmentVariable("KX_SCREENSHOT_DIR"); !dir.isEmpty())
        m_quick->grab().save(QDir(dir).filePath(QStringLiteral("web_room_page.png")));
}

void TestKxWebView::doneLoadingWithWhiteboardOnly()
{
    KxWebView* view = NewView();
    QVERIFY(LoadRoom(view));
    QVERIFY(Succeeded(settingsSetValue(QStringLiteral("WBOnly"), true)));
    view->loadTimer()->start(KxWebView::kRetryTimeoutMs);
    // From the page's own script, as the portal calls it.
    Evaluate(view->surface(), QStringLiteral("webviewbridgeobject.genericCmd('{\"action\":\"doneLoading\"}')"));
    QVERIFY(!view->loadTimer()->isActive());
    QCOMPARE(m_qmlHost->notifications.commands,
             (QStringList{QStringLiteral("{\"action\":\"wbOnly\"}"), QStringLiteral("{\"action\":\"wbShow\"}"),
                          QStringLiteral("{\"action\":\"doneLoading\"}")}));

    // The word anywhere, in any case, stops the time-out too; without WBOnly nothing is added.
    QVERIFY(Succeeded(settingsSetValue(QStringLiteral("WBOnly"), false)));
    m_qmlHost->notifications.commands.clear();
    view->loadTimer()->start(KxWebView::kRetryTimeoutMs);
    const QString other = QStringLiteral("{\"action\":\"roomRename\",\"name\":\"DONELOADING\"}");
    view->bridge()->genericCmd(other);
    QVERIFY(!view->loadTimer()->isActive());
    QCOMPARE(m_qmlHost->notifications.commands, QStringList{other});
}

void TestKxWebView::callJsReachesPage()
{
    KxWebView* view = NewView();
    QVERIFY(LoadRoom(view));
    emit m_webHost->SignalCallJS(QStringLiteral("Ext.app.onCmd({'action':'sessionEnter'})"));
    emit m_webHost->SignalEnterRoom(QStringLiteral("it's \"7\""));
    QCOMPARE(Received(view), (QStringList{QStringLiteral("{\"action\":\"sessionEnter\"}"),
                                          QStringLiteral("{\"action\":\"showRoom\",\"accesscode\":\"it's \\\"7\\\"\"}")}));
    // The feedback view, cut off the session, hears none of it.
    view->detachFromSession();
    emit m_webHost->SignalCallJS(QStringLiteral("Ext.app.onCmd({'action':'sessionLeave'})"));
    QCOMPARE(Received(view).size(), 2);
}

void TestKxWebView::bridgeOrigin_data()
{
    QTest::addColumn<QString>("origin");
    QTest::addColumn<bool>("acts");
    QTest::newRow("service over https") << QStringLiteral("service") << true;
    QTest::newRow("foreign host") << QStringLiteral("foreign") << false;
    QTest::newRow("service over http") << QStringLiteral("plain") << false;
    QTest::newRow("another port of the service's host") << QStringLiteral("other port") << false;
}

// A page the views never show (their pages refuse to go there), as a surface that claims to show
// it: the bridge still checks who calls, at each call.
void TestKxWebView::bridgeOrigin()
{
    QFETCH(QString, origin);
    QFETCH(bool, acts);
    QWidget widget;
    ClaimedPage page(&widget, QUrl(Address(origin, QStringLiteral("/room"))));
    WebViewBridgeObject bridge;
    bridge.setPage(&page);
    QSignalSpy refresh(&bridge, &WebViewBridgeObject::SignalRefresh);
    bridge.genericCmd(QStringLiteral("{\"action\":\"doneLoading\"}"));
    bridge.enterRoom(QStringLiteral("1234567"), QStringLiteral("My%20Room"));
    bridge.dialAccessCode(QStringLiteral("1234567"));
    bridge.openUrl(QStringLiteral("https://127.0.0.1/x"));
    bridge.doRefresh();
    QCOMPARE(!m_qmlHost->notifications.commands.isEmpty(), acts);
    QCOMPARE(!m_webHost->calls.isEmpty(), acts);
    QCOMPARE(!m_browser.opened.isEmpty(), acts);
    QCOMPARE(refresh.count(), acts ? 1 : 0);
}

void TestKxWebView::foreignNavigationGoesToBrowser()
{
    KxWebView* view = NewView();
    QVERIFY(LoadRoom(view));
    const int foreignRequests = m_foreign.Requests().size();
    // A click on a link elsewhere opens the browser; the view stays on the portal.
    Evaluate(view->surface(), QStringLiteral("document.getElementById('away').click()"));
    QTRY_COMPARE(m_browser.opened, QList<QUrl>{QUrl(Foreign(QStringLiteral("/help")))});
    // A script's or the client's own move elsewhere is refused.
    Evaluate(view->surface(), QStringLiteral("window.location = '%1'").arg(Foreign(QStringLiteral("/room"))));
    view->setUrl(QStringLiteral("http://127.0.0.1:%1/room").arg(m_plain.Port()));
    QTest::qWait(200);
    QCOMPARE(view->surface()->url(), QUrl(Service(QStringLiteral("/room?ac=1234567"))));
    QCOMPARE(m_foreign.Requests().size(), foreignRequests);
    QCOMPARE(m_browser.opened.size(), 1);
}

void TestKxWebView::challenges_data()
{
    QTest::addColumn<QString>("origin");
    QTest::addColumn<bool>("answered");
    QTest::newRow("service over https") << QStringLiteral("service") << true;
    QTest::newRow("foreign host") << QStringLiteral("foreign") << false;
    QTest::newRow("service over http") << QStringLiteral("plain") << false;
    QTest::newRow("another port of the service's host") << QStringLiteral("other port") << false;
}

void TestKxWebView::challenges()
{
    QFETCH(QString, origin);
    QFETCH(bool, answered);
    KxWebView* view = NewView();
    StandInWebServer& server = origin == QLatin1String("service") ? m_service
        : origin == QLatin1String("foreign")                        ? m_foreign
        : origin == QLatin1String("other port")                     ? m_otherPort
                                                                    : m_plain;
    const QString url = Address(origin, QStringLiteral("/auth"));
    const int before = server.Requests().size();
    std::unique_ptr<QNetworkReply> reply(view->networkManager()->get(QNetworkRequest(QUrl(url))));
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    QVERIFY(finished.wait(10000));
    QCOMPARE(reply->error() == QNetworkReply::NoError, answered);
    const QList<RecordedRequest> requests = server.Requests().mid(before);
    QCOMPARE(requests.size(), answered ? 2 : 1);
    QCOMPARE(requests.last().headers.value("authorization"), answered ? kFallbackAuthorization : QByteArray());
    for (const QString& line : qAsConst(m_log))
        QVERIFY2(!line.contains(QLatin1String("tavernlow")), qPrintable(line));
}

void TestKxWebView::setUrlTable_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("offline");
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<bool>("remembered");

    QTest::newRow("code in every %1") << "/room?ac=%1&again=%1" << "1234567" << false
                                      << "/room?ac=1234567&again=1234567" << true;
    QTest::newRow("code encoded") << "/room?ac=%1" << "12 34&x" << false << "/room?ac=12%2034%26x" << true;
    QTest::newRow("no code, online") << "/room" << "" << false << "" << false;
    QTest::newRow("no code, offline") << "/room" << "" << true << "" << true;
    QTest::newRow("undefined") << "/room?ac=undefined" << "1" << false << "" << false;
    QTest::newRow("pz5Auth") << "/room?pz5Auth=abc" << "1" << false << "/room?pz5Auth=abc" << false;
    QTest::newRow("about:blank") << "about:blank" << "1" << false << "" << false;
}

void TestKxWebView::setUrlTable()
{
    QFETCH(QString, url);
    QFETCH(QString, code);
    QFETCH(bool, offline);
    QFETCH(QString, loaded);
    QFETCH(bool, remembered);

    KxWebView* view = NewView();
    if (offline)
        view->networkManager()->cachePolicy = KxNetworkManager::kOffline;
    view->setCurrentAccessCode(code);
    const QString address = url.startsWith(QLatin1Char('/')) ? Service(url) : url;
    // The engine asks for a site's icon on its own, at times after the view of the row before is gone.
    const auto pages = [this] {
        QList<QByteArray> targets;
        for (const RecordedRequest& request : m_service.Requests())
            if (request.target != "/favicon.ico")
                targets << request.target;
        return targets;
    };
    const int before = pages().size();
    view->setUrl(address);
    QCOMPARE(view->savedUrl(), address);
    if (!loaded.isEmpty()) {
        QTRY_COMPARE(pages().size(), before + 1);
        QCOMPARE(pages().last(), loaded.toUtf8());
    } else {
        QTest::qWait(100);
        QCOMPARE(pages().size(), before);
    }
    const QString stored = settingsGetString(QLatin1String(KxWebView::kOfflineUrlKey), QString(), false);
    QCOMPARE(!stored.isEmpty(), remembered);
    // An address the portal moves to later is remembered by the same rule.
    if (!remembered && !loaded.isEmpty())
        QTRY_VERIFY(!view->isUrlLoadPending());
    QCOMPARE(settingsGetString(QLatin1String(KxWebView::kOfflineUrlKey), QString(), false), stored);
}

void TestKxWebView::timeoutResubmits()
{
    KxWebView* view = NewView();
    view->setLoadTimeouts(100, 300);
    view->setCurrentAccessCode(QStringLiteral("1"));
    const int before = m_service.Requests().size();
    view->setUrl(Service(QStringLiteral("/silent")));
    QTRY_COMPARE(m_service.Requests().size(), before + 1);
    QTRY_COMPARE_WITH_TIMEOUT(m_service.Requests().size(), before + 2, 5000);
    QCOMPARE(view->loadTimeoutMs(), 300);
    QVERIFY(m_log.contains(QStringLiteral("WebView URL Timeout, resubmitting.")));
    // A load that finishes brings the short interval back and stops the timer.
    QVERIFY(LoadRoom(view));
    QCOMPARE(view->loadTimeoutMs(), 100);
    QVERIFY(!view->loadTimer()->isActive());
}

void TestKxWebView::timeoutQueuedBeforeSuccessDoesNotReload()
{
    KxWebView* view = NewView();
    view->setLoadTimeouts(50, 300);
    view->setCurrentAccessCode(QStringLiteral("1"));
    // The time-out fires and a load finishes before its queued call runs.
    connect(view->loadTimer(), &QTimer::timeout, view,
            [view] { QMetaObject::invokeMethod(view, "SlotLoadFinished", Qt::DirectConnection, Q_ARG(bool, true)); });
    const int before = m_service.Requests().size();
    view->setUrl(Service(QStringLiteral("/silent")));
    QTRY_COMPARE(m_service.Requests().size(), before + 1);
    QTest::qWait(400);
    QCOMPARE(m_service.Requests().size(), before + 1);
    QVERIFY(!m_log.contains(QStringLiteral("WebView URL Timeout, resubmitting.")));
    QCOMPARE(view->loadTimeoutMs(), 50);
}

void TestKxWebView::offlineFromCache()
{
    StandInWebServer server;
    const QSslConfiguration tls = m_ca.ServerConfiguration();
    QVERIFY(server.Start(&tls));
    server.SetHandler([this](const RecordedRequest& r) { return Answer(r, false); });
    const QString room = QStringLiteral("https://127.0.0.1:%1/room?ac=%2").arg(server.Port());
    m_webHost->origins << QStringLiteral("https://127.0.0.1:%1").arg(server.Port());

    KxWebView* view = NewView();
    QSignalSpy finished(view->webView(), SIGNAL(loadFinished(bool)));
    view->setCurrentAccessCode(QStringLiteral("42"));
    view->setUrl(room.arg(QStringLiteral("%1")));
    QVERIFY(finished.wait(10000));
    QVERIFY(finished.last().value(0).toBool());
    QCOMPARE(settingsGetString(QLatin1String(KxWebView::kOfflineUrlKey), QString(), false), room.arg(42));
    server.close();

    view->surface()->setHtml(QString());
    finished.clear();
    QSignalSpy started(view->webView(), SIGNAL(loadStarted()));
    view->SlotOfflineMode();
    QTRY_VERIFY(!finished.isEmpty() && finished.last().value(0).toBool());
    QCOMPARE(view->surface()->title(), QStringLiteral("Rooms"));
    QVERIFY(view->isOffline());
    QCOMPARE(m_webHost->calls, QStringList{QStringLiteral("CheckIfOnline -123")});
    const int starts = started.count();
    view->SlotOfflineMode();
    QTest::qWait(100);
    QCOMPARE(started.count(), starts);
    view->SlotOnlineMode();
    QVERIFY(!view->isOffline());
}

void TestKxWebView::networkError203GoesOffline()
{
    KxWebView* view = NewView();
    view->surface()->failLoad(QUrl(Service(QStringLiteral("/room?token=secret"))), true,
                              WebSurface::kNetworkErrorContentNotFound, QStringLiteral("not found"));
    QVERIFY(view->isOffline());
    QVERIFY(m_log.contains(QStringLiteral("Error loading web page:  %1").arg(Service(QStringLiteral("/room")))));
    QVERIFY(m_log.contains(QStringLiteral("Network error (203):")));

    // Another error does not.
    KxWebView* other = NewView();
    other->surface()->failLoad(QUrl(Service(QStringLiteral("/room"))), false, 404, QStringLiteral("not found"));
    QVERIFY(!other->isOffline());
}

void TestKxWebView::initializeUrlTable_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("accessCode");
    QTest::addColumn<bool>("validated");
    QTest::addColumn<bool>("tunerShown");
    QTest::addColumn<QString>("expectedCode");
    QTest::addColumn<bool>("expectBlank");
    QTest::addColumn<QString>("expectShowRoom");

    // The view has shown the room page for `current` (or nothing when it is empty).
    QTest::newRow("leading zeros") << "1234567" << "007" << true << false << "7" << false << "007";
    QTest::newRow("beyond 32 bits") << "1234567" << "12345678901" << true << false << "12345678901" << false
                                    << "12345678901";
    QTest::newRow("letters kept") << "1234567" << "12ab" << true << false << "12ab" << false << "12ab";
    QTest::newRow("same code, validated") << "1234567" << "1234567" << true << false << "1234567" << false << "";
    QTest::newRow("same code, not validated") << "1234567" << "1234567" << false << false << "1234567" << false
                                              << "1234567";
    QTest::newRow("none, nobody validated") << "" << "none" << false << false << "" << true << "";
    QTest::newRow("tuner shown") << "1234567" << "555" << true << true << "1234567" << false << "";
}

void TestKxWebView::initializeUrlTable()
{
    QFETCH(QString, current);
    QFETCH(QString, accessCode);
    QFETCH(bool, validated);
    QFETCH(bool, tunerShown);
    QFETCH(QString, expectedCode);
    QFETCH(bool, expectBlank);
    QFETCH(QString, expectShowRoom);

    m_webHost->serverAccount.validated = validated;
    m_webHost->preferencesAccount.validated = validated;
    m_webHost->sessionUrl = Service(QStringLiteral("/room?ac=%1"));
    KxWebView* view = NewView();
    if (!current.isEmpty()) {
        QVERIFY(LoadRoom(view, current));
        // The view has acted once: the page is no longer the blank one of a page reset.
        view->initializeUrl(current, false);
    }
    const int shown = Received(view).size();
    m_qmlHost->tuner = std::make_unique<DialogVoipTuner>(nullptr, nullptr);
    if (tunerShown)
        m_qmlHost->tuner->show();

    view->initializeUrl(accessCode, false);
    QCOMPARE(view->currentAccessCode(), expectedCode);
    QCOMPARE(view->isPageBlank(), expectBlank);
    if (expectBlank)
        QTRY_COMPARE(view->surface()->url(), QUrl(QStringLiteral("about:blank")));
    const QStringList received = current.isEmpty() ? QStringList() : Received(view).mid(shown);
    QCOMPARE(received, expectShowRoom.isEmpty()
                 ? QStringList()
                 : QStringList{QStringLiteral("{\"action\":\"showRoom\",\"accesscode\":\"%1\"}").arg(expectShowRoom)});
    m_qmlHost->tuner.reset();
}

void TestKxWebView::bridgeSlots()
{
    KxWebView* view = NewView();
    QVERIFY(LoadRoom(view));
    const int shown = Received(view).size();
    Evaluate(view->surface(), QStringLiteral("webviewbridgeobject.enterRoom('1234567', 'My%20Room%20%22A%22')"));
    QCOMPARE(m_webHost->calls, QStringList{QStringLiteral("EnterRoom 1234567")});
    // The room view heard the enter-room signal and told the page first.
    QCOMPARE(Received(view).mid(shown),
             QStringList{QStringLiteral("{\"action\":\"showRoom\",\"accesscode\":\"1234567\"}")});
    QCOMPARE(m_qmlHost->notifications.commands,
             QStringList{QStringLiteral("{\"ac\":\"1234567\",\"action\":\"hideList\",\"name\":\"My Room \\\"A\\\"\"}")});

    Evaluate(view->surface(), QStringLiteral("webviewbridgeobject.copyToClipboard('code 1234567')"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("code 1234567"));
    // A page cannot end the bridge's life or reach its owner's members.
    for (const char* member : {"setPage", "IsServicePage", "IsCallerTrusted"})
        QCOMPARE(Evaluate(view->surface(), QStringLiteral("typeof webviewbridgeobject.%1").arg(QLatin1String(member))),
                 QStringLiteral("undefined"));
    QPointer<WebViewBridgeObject> bridge = view->bridge();
    Evaluate(view->surface(), QStringLiteral("webviewbridgeobject.deleteLater()"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(bridge);
    Evaluate(view->surface(), QStringLiteral("webviewbridgeobject.showCallInfo()"));
}

void TestKxWebView::confirmDeleteRoom_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("yes") << "11" << int(QMessageBox::Yes) << QStringList{QStringLiteral("Remove 11")};
    QTest::newRow("no") << "11" << int(QMessageBox::No) << QStringList();
    QTest::newRow("not a planned session") << "99" << int(QMessageBox::Yes) << QStringList();
}

void TestKxWebView::confirmDeleteRoom()
{
    QFETCH(QString, id);
    QFETCH(int, answer);
    QFETCH(QStringList, calls);
    CPlannedSession session;
    session.meetingId = 11;
    m_webHost->sessions << session;
    KxWebView* view = NewView();
    QVERIFY(LoadRoom(view));
    // The page's call returns with its question open: the page goes on meanwhile, and the answer
    // decides later.
    const KxTest::OpenedDialog opened = KxTest::dialogOpenedBy(
        [&] { Evaluate(view->surface(), QStringLiteral("webviewbridgeobject.confirmDeleteRoom('%1')").arg(id)); });
    QVERIFY2(!opened.waitedInside, "the page's call waited for its question");
    auto* box = qobject_cast<QMessageBox*>(opened.dialog.data());
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), id);
    QCOMPARE(box->text(), QStringLiteral("Do you want to delete this room?"));
    Evaluate(view->surface(), QStringLiteral("webviewbridgeobject.copyToClipboard('while asked')"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("while asked"));
    QVERIFY(m_webHost->calls.isEmpty());
    box->button(QMessageBox::StandardButton(answer))->click();
    QTRY_VERIFY(!opened.dialog);
    QCOMPARE(m_webHost->calls, calls);
}

void TestKxWebView::dialWhileInCall_data()
{
    QTest::addColumn<bool>("inCall");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("idle") << false << false << QStringList{QStringLiteral("Dial 1234567")};
    QTest::newRow("in a call, stays") << true << false << QStringList{QStringLiteral("ConfirmLeaveMeeting")};
    QTest::newRow("in a call, leaves") << true << true
                                       << QStringList{QStringLiteral("ConfirmLeaveMeeting"),
                                                      QStringLiteral("Dial 1234567")};
}

void TestKxWebView::dialWhileInCall()
{
    QFETCH(bool, inCall);
    QFETCH(bool, confirm);
    QFETCH(QStringList, calls);
    m_qmlHost->inCall = inCall;
    m_webHost->confirmLeave = confirm;
    KxWebView* view = NewView();
    QVERIFY(LoadRoom(view));
    Evaluate(view->surface(), QStringLiteral("webviewbridgeobject.dialAccessCode('1234567')"));
    QCOMPARE(m_webHost->calls, calls);
}

void TestKxWebView::openUrlSchemes_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("opened");
    QTest::newRow("https") << "https://example.org/a?b=1" << true;
    QTest::newRow("http") << "http://example.org/" << true;
    QTest::newRow("mailto") << "mailto:help@example.org" << true;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("script") << "javascript:alert(1)" << false;
    QTest::newRow("other scheme") << "smb://host/share" << false;
}

void TestKxWebView::openUrlSchemes()
{
    QFETCH(QString, url);
    QFETCH(bool, opened);
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_browser, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("smb"), &m_browser, "open");
    KxWebView* view = NewView();
    QVERIFY(LoadRoom(view));
    view->bridge()->openUrl(url);
    QCOMPARE(m_browser.opened, opened ? QList<QUrl>{QUrl(url)} : QList<QUrl>());
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("smb"));
}

void TestKxWebView::loginFormSubmitted()
{
    KxWebView* view = NewView();
    QVERIFY(LoadRoom(view));
    const int before = m_service.Requests().size();
    view->submitLoginForm(QStringLiteral("anna"), QStringLiteral("p&ss"));
    QTRY_COMPARE(m_service.Requests().size(), before + 1);
    QCOMPARE(m_service.Last().target, QByteArray("/login?username=anna&password=p%26ss"));
}

void TestKxWebView::pinAndLongScripts()
{
    KxWebView* view = NewView();
    view->setY(KxWebView::kPinnedY);
    QCOMPARE(view->position(), QPointF(0, 0));
    view->setY(45);
    QCOMPARE(view->y(), 45.0);

    qint64 now = 0;
    WebSurface* page = view->surface();
    page->setClock([&now] { return now; });
    QVERIFY(!page->askInterruptScript());
    now += WebSurface::kLongScriptBoundMs / 2;
    QVERIFY(!page->askInterruptScript());
    now += WebSurface::kLongScriptBoundMs / 2;
    QVERIFY(page->askInterruptScript());
    // A later script starts its own count.
    now += WebSurface::kScriptAskGapMs + 1;
    QVERIFY(!page->askInterruptScript());
}

// Opening the meeting page loads the page the service named, once; a page that does not come says
// so in the view, and the next opening asks for it again.
void TestKxWebView::meetingPageOpensOrSaysWhyNot()
{
    KxTest::ClosedLoopbackPort closed;
    m_webHost->sessionUrl = QStringLiteral("https://127.0.0.1:%1/meeting").arg(closed.port());
    // The session address is one of the service's origins, as the window's host counts it.
    m_webHost->origins << QStringLiteral("https://127.0.0.1:%1").arg(closed.port());
    KxWebView* view = NewView();
    QVERIFY(!view->hasPage());
    view->openServicePage(QStringLiteral("007"));
    QCOMPARE(view->currentAccessCode(), QStringLiteral("7"));
    QCOMPARE(view->savedUrl(), m_webHost->sessionUrl);
    WebSurface* frame = view->surface();
    QTRY_VERIFY_WITH_TIMEOUT(frame->plainText().contains(QLatin1String("This page could not be loaded")), 20000);
    QVERIFY(frame->plainText().contains(QStringLiteral("127.0.0.1:%1").arg(closed.port())));
    QVERIFY(!view->hasPage());

    m_webHost->sessionUrl = Service(QStringLiteral("/room?ac=%1"));
    view->openServicePage(QStringLiteral("7"));
    QTRY_VERIFY_WITH_TIMEOUT(view->hasPage(), 20000);
    QTRY_VERIFY(!frame->plainText().contains(QLatin1String("could not be loaded")));
    const QString shown = view->savedUrl();
    view->openServicePage(QStringLiteral("7"));
    QCOMPARE(view->savedUrl(), shown);
}

KX_TEST_MAIN_ISOLATED(TestKxWebView)


#include "tst_kxwebview.moc"
