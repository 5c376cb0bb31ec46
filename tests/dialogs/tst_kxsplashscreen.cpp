// The splash window with pages of the stand-in service: its bridge's dial request, the HTTP
// challenges it answers, its size, placement, dragging and the "Show At Start" setting.
#include "dialogs/login/kxsplashscreen.h"

#include "core/services/logwindow.h"
#include "core/services/settingsstore.h"
#include "tests/dialogs/startwindowhost.h"
#include "tests/support/isolatedhome.h"
#include "tests/support/standinwebserver.h"
#include "tests/support/testca.h"
#include "web/kxwebhost.h"
#include "web/websurface.h"
#include "web/webviewbridgeobject.h"

#include <QGuiApplication>
#include <QNetworkReply>
#include <QScreen>
#include <QtTest>

#include <algorithm>

using namespace KX;

namespace {

constexpr int kWaitMs = 10000;
const QByteArray kChallenge = "WWW-Authenticate: Basic realm=\"portal\"";
// The tests wait for the word "Welcome" from this page, and its button makes the same bridge call
// that pageDialsThroughTheBridge runs itself.
const QByteArray kWelcome =
    "<html><body style='font-family: sans-serif; background: #eef4fb'>"
    "<h2>Welcome to Panoptix</h2><p>Your rooms are ready.</p>"
    "<button onclick='webviewbridgeobject.dialAccessCode(\"123\")'>Join room 123</button></body></html>";

// Records what the splash window asks of its host and gives one account for both account
// questions. `splash` is a borrowed pointer that only the dial test sets. splashVisibleAtDial
// starts as true, so a Dial that never comes can't pass for one made after the window was hidden.
class WebHost : public KxWebHost
{
public:
    CAccountInfo account;
    QStringList dials;
    QWidget* splash = nullptr;
    bool splashVisibleAtDial = true;
    void Dial(const QString& code) override
    {
        dials << code;
        splashVisibleAtDial = splash && splash->isVisible();
    }
    QStringList origins; // the service's stand-in, https on its own port
    QStringList ServiceOrigins() override { return origins; }
    CAccountInfo ServerAccount() override { return account; }
    CAccountInfo PreferencesAccount() override { return account; }
};

// Gives the value of a Basic authorization header: user and password joined by a colon, in Base64.
// Basic("a", "b") gives "Basic YTpi".
QByteArray Basic(const char* user, const char* password)
{
    return "Basic " + (QByteArray(user) + ':' + password).toBase64();
}

} // namespace

class TestKxSplashScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void pageDialsThroughTheBridge();
    void pageWaitsUntilShown();
    void foreignPageReachesNoBridge();
    void undefinedUrlIsNotLoaded();
    void challenges_data();
    void challenges();
    void contentSize();
    void showAtStartIsStored();
    void placement_data();
    void placement();
    void dragging();

private:
    // The path goes in last, so a percent sign followed by a digit in it can't be taken for the
    // place marker of a later value. With an empty path the result is a bare origin without a
    // closing slash, which init() uses for the service's origins.
    QString Url(StandInWebServer& server, const QString& path, bool tls = true) const
    {
        return QStringLiteral("%1://%2:%3%4")
            .arg(tls ? QStringLiteral("https") : QStringLiteral("http"), server.serverAddress().toString())
            .arg(server.Port())
            .arg(path);
    }
    static StandInReply Answer(const RecordedRequest& request);
    bool Load(const QString& url);

    TestCa m_ca;
    StandInWebServer m_service;
    StandInWebServer m_foreign;
    StandInWebServer m_plain;
    std::unique_ptr<StartWindowHost> m_host;
    std::unique_ptr<WebHost> m_webHost;
    std::unique_ptr<KxSplashScreen> m_splash;
    QStringList m_log;
};

// Answers for all three servers alike and keeps no state. /auth gets a 401 with the challenge
// until a request carries an authorization header; the header's value is not checked here,
// challenges() compares it from the recorded request. Other paths, except the icon's, get the
// welcome page.
StandInReply TestKxSplashScreen::Answer(const RecordedRequest& request)
{
    StandInReply reply;
    reply.contentType = "text/html; charset=utf-8";
    const QByteArray path = request.target.split('?').value(0);
    if (path == "/auth" && !request.headers.contains("authorization")) {
        reply.status = 401;
        reply.reason = "Unauthorized";
        reply.extraHeaders = {kChallenge};
        return reply;
    }
    if (path == "/favicon.ico") {
        reply.status = 404;
        reply.reason = "Not Found";
        return reply;
    }
    reply.body = kWelcome;
    return reply;
}

void TestKxSplashScreen::initTestCase()
{
    QVERIFY2(m_ca.IsValid(), qPrintable(m_ca.Error()));
    m_ca.TrustOnlyThisCa();
    QVERIFY(Succeeded(settingsOpen()));
    const QSslConfiguration tls = m_ca.ServerConfiguration();
    QVERIFY(m_service.Start(&tls));
    // The foreign server has the same TLS configuration but another host address, so the tests
    // tell the two apart by host.
    QVERIFY(m_foreign.Start(&tls, QHostAddress(QStringLiteral("127.0.0.2"))));
    QVERIFY(m_plain.Start());
    for (StandInWebServer* server : {&m_service, &m_foreign, &m_plain})
        server->SetHandler(&TestKxSplashScreen::Answer);
    // The tap holds `this`, so cleanupTestCase() removes it before the object goes.
    LogWindow::SetTap([this](const QString& text, int) { m_log << text; });
}

void TestKxSplashScreen::cleanupTestCase()
{
    LogWindow::SetTap(nullptr);
}

// Both hosts exist, with the service's origin set, before the window is made, and cleanup() takes
// them down in the reverse order. The servers live for the whole run, so their request lists keep
// growing from test to test.
void TestKxSplashScreen::init()
{
    m_host = std::make_unique<StartWindowHost>();
    m_webHost = std::make_unique<WebHost>();
    m_webHost->origins = QStringList{Url(m_service, QString())};
    m_splash = std::make_unique<KxSplashScreen>();
    m_log.clear();
}

void TestKxSplashScreen::cleanup()
{
    m_splash.reset();
    m_webHost.reset();
    m_host.reset();
    settingsRemove(QLatin1String(KxSplashScreen::kShowAtStartKey));
    settingsRemove(QLatin1String(KxSplashScreen::kAuthPasswordKey));
}

// Also works in a window that was never shown, as foreignPageReachesNoBridge uses it. The spy is
// connected before loadUrl(), and the result is true only for a load that ended with success
// within kWaitMs; on a timeout the && keeps first() from being called on an empty list.
bool TestKxSplashScreen::Load(const QString& url)
{
    QSignalSpy finished(m_splash->view()->widget(), SIGNAL(loadFinished(bool)));
    m_splash->loadUrl(url);
    return finished.wait(kWaitMs) && finished.first().first().toBool();
}

void TestKxSplashScreen::pageDialsThroughTheBridge()
{
    m_splash->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_splash.get()));
    QVERIFY(m_splash->wasShown());
    QVERIFY(Load(Url(m_service, QStringLiteral("/welcome"))));
    QTRY_VERIFY(m_splash->view()->plainText().contains(QLatin1String("Welcome")));
    SaveScreenshot(m_splash.get(), QStringLiteral("splash-welcome"));
    // The bridge is there again after the page navigates within the service.
    QVERIFY(Load(Url(m_service, QStringLiteral("/rooms"))));
    m_webHost->splash = m_splash.get();
    m_splash->view()->evaluate(
        QStringLiteral("webviewbridgeobject.dialAccessCode(\"123\")"));
    // No retry here: the host has to hear of the dial before evaluate() returns. With
    // splashVisibleAtDial false, the window was hidden before Dial() was called, not after.
    QCOMPARE(m_webHost->dials, QStringList{QStringLiteral("123")});
    QVERIFY(!m_webHost->splashVisibleAtDial);
    QVERIFY(!m_splash->isVisible());
}

// The main window makes this window at its start and names its page after sign-in: neither brings
// the web engine, which comes when the window is first shown, with the page.
void TestKxSplashScreen::pageWaitsUntilShown()
{
    const int before = m_service.Requests().size();
    m_splash->loadUrl(Url(m_service, QStringLiteral("/welcome")));
    QTest::qWait(200);
    QCOMPARE(m_service.Requests().size(), before);
    // Looks for the engine's widget by class name and leaves view() alone until the window is
    // shown, since asking for the view could itself bring the engine.
    const QList<QWidget*> widgets = m_splash->findChildren<QWidget*>();
    QVERIFY(std::none_of(widgets.cbegin(), widgets.cend(), [](const QWidget* w) { return w->inherits("QWebView"); }));
    m_splash->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_splash.get()));
    QTRY_VERIFY_WITH_TIMEOUT(m_splash->view()->plainText().contains(QLatin1String("Welcome")), kWaitMs);
    // The first new request must be for the page named before the window was shown; an icon
    // request may follow it.
    QCOMPARE(m_service.Requests().at(before).target.split('?').value(0), QByteArray("/welcome"));
}

void TestKxSplashScreen::foreignPageReachesNoBridge()
{
    QVERIFY(Load(Url(m_service, QStringLiteral("/welcome"))));
    const QUrl shown = m_splash->view()->url();
    // Another host's page is never shown in the window, so it never meets the bridge.
    m_splash->loadUrl(Url(m_foreign, QStringLiteral("/welcome")));
    QTest::qWait(200);
    QCOMPARE(m_splash->view()->url(), shown);
    // Holds only while no earlier test has sent anything to the foreign server. Test functions run
    // in the order of their declaration, so challenges(), whose foreign row does reach it, has to
    // stay after this one.
    QVERIFY(m_foreign.Requests().isEmpty());
}

void TestKxSplashScreen::undefinedUrlIsNotLoaded()
{
    const int before = m_service.Requests().size();
    m_splash->loadUrl(Url(m_service, QStringLiteral("/welcome?name=undefined")));
    QCOMPARE(m_splash->url(), Url(m_service, QStringLiteral("/welcome?name=undefined")));
    QTest::qWait(100);
    QCOMPARE(m_service.Requests().size(), before);
    QVERIFY(m_splash->view()->plainText().contains(QLatin1String("Loading...")));
}

void TestKxSplashScreen::challenges_data()
{
    QTest::addColumn<QString>("origin");
    QTest::addColumn<bool>("validated");
    QTest::addColumn<QByteArray>("authorization"); // empty: not answered
    // Without a validated account the built-in pair is sent, otherwise the account's own. The last
    // two rows have a validated account too, so what holds its password back is the host or the
    // missing TLS.
    QTest::newRow("service, no account") << "service" << false << Basic("username", "opendoors");
    QTest::newRow("service, validated account") << "service" << true << Basic("ann@example.com", "s3cret");
    QTest::newRow("foreign host") << "foreign" << true << QByteArray();
    QTest::newRow("service over http") << "plain" << true << QByteArray();
}

void TestKxSplashScreen::challenges()
{
    QFETCH(QString, origin);
    QFETCH(bool, validated);
    QFETCH(QByteArray, authorization);
    m_webHost->account.validated = validated;
    // Name and password are set in each row, so the first row shows that `validated` decides
    // whether they are used.
    m_webHost->account.username = QStringLiteral("ann@example.com");
    m_webHost->account.password = QStringLiteral("s3cret");
    StandInWebServer& server = origin == QLatin1String("service") ? m_service
        : origin == QLatin1String("foreign")                        ? m_foreign
                                                                    : m_plain;
    const int before = server.Requests().size();
    QNetworkAccessManager* network = m_splash->view()->networkAccessManager();
    std::unique_ptr<QNetworkReply> reply(
        network->get(QNetworkRequest(QUrl(Url(server, QStringLiteral("/auth"), origin != QLatin1String("plain"))))));
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    QVERIFY(finished.wait(kWaitMs));
    const QList<RecordedRequest> requests = server.Requests().mid(before);
    QCOMPARE(reply->error() == QNetworkReply::NoError, !authorization.isEmpty());
    // An answered challenge takes two requests, the refused one and its repeat with the header. An
    // unanswered one ends after the first, whose missing header compares equal to the empty byte
    // array.
    QCOMPARE(requests.size(), authorization.isEmpty() ? 1 : 2);
    QCOMPARE(requests.last().headers.value("authorization"), authorization);
    for (const QString& line : qAsConst(m_log)) {
        QVERIFY2(!line.contains(QLatin1String("opendoors")), qPrintable(line));
        QVERIFY2(!line.contains(QLatin1String("s3cret")), qPrintable(line));
    }
}

void TestKxSplashScreen::contentSize()
{
    // The frame adds 12 to the width and 36 to the height: 800 by 500 of content gives 812 by 536,
    // and the initial 612 by 436 is 600 by 400 of content. Equal minimum and maximum fix the size.
    QCOMPARE(m_splash->size(), QSize(612, 436));
    m_splash->setContentSize(800, 500);
    QCOMPARE(m_splash->minimumSize(), QSize(812, 536));
    QCOMPARE(m_splash->maximumSize(), QSize(812, 536));
}

void TestKxSplashScreen::showAtStartIsStored()
{
    QVERIFY(m_splash->showAtStart());
    m_splash->setShowAtStart(false);
    QCOMPARE(settingsGetValue(QLatin1String(KxSplashScreen::kShowAtStartKey), QVariant(), false), QVariant(false));
    KxSplashScreen next;
    QVERIFY(!next.showAtStart());
    next.hideStartControls();
    // A child widget counts as invisible until its window is shown, so the checks below mean
    // something only after show().
    next.show();
    QVERIFY(QTest::qWaitForWindowExposed(&next));
    QVERIFY(!next.findChild<QCheckBox*>()->isVisible());
    QVERIFY(!next.findChild<QPushButton*>(QStringLiteral("btnClose"))->isVisible());
}

void TestKxSplashScreen::placement_data()
{
    QTest::addColumn<QRect>("mainWindow");
    QTest::addColumn<bool>("onMainWindow");
    QTest::newRow("over the main window") << QRect(100, 100, 800, 600) << true;
    QTest::newRow("main window off the desktop") << QRect(-9000, -9000, 400, 300) << false;
}

void TestKxSplashScreen::placement()
{
    QFETCH(QRect, mainWindow);
    QFETCH(bool, onMainWindow);
    m_host->window->setGeometry(mainWindow);
    QRect desktop;
    for (const QScreen* screen : QGuiApplication::screens())
        desktop |= screen->geometry();
    // For the main window at (100, 100) with 800 by 600, center() gives (499, 399); a splash of
    // 612 by 436 centred there has its corner at (194, 182). The expected position is worked out
    // with QRect as well, since even sizes have no exact middle and the rounding has to agree.
    const QPoint centre = onMainWindow ? mainWindow.center() : desktop.center();
    m_splash->show();
    QRect expected(QPoint(0, 0), m_splash->size());
    expected.moveCenter(centre);
    QCOMPARE(m_splash->pos(), expected.topLeft());
}

void TestKxSplashScreen::dragging()
{
    m_splash->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_splash.get()));
    const QPoint start = m_splash->pos();
    const QPoint margin(2, 2);
    QTest::mousePress(m_splash.get(), Qt::RightButton, Qt::NoModifier, margin);
    // Built by hand so that it states the held button: a move event has no button of its own, and
    // buttons() tells which drag it belongs to.
    QMouseEvent rightMove(QEvent::MouseMove, margin + QPoint(40, 30), m_splash->mapToGlobal(margin + QPoint(40, 30)),
                          Qt::NoButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(m_splash.get(), &rightMove);
    QTest::mouseRelease(m_splash.get(), Qt::RightButton, Qt::NoModifier, margin);
    QCOMPARE(m_splash->pos(), start);

    QTest::mousePress(m_splash.get(), Qt::LeftButton, Qt::NoModifier, margin);
    // The pressed point stays under the pointer: it was (2, 2) inside the window and the pointer
    // moves by (40, 30), so the window has to move by the same amount.
    const QPoint target = start + margin + QPoint(40, 30);
    QMouseEvent move(QEvent::MouseMove, margin + QPoint(40, 30), target, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_splash.get(), &move);
    QCOMPARE(m_splash->pos(), start + QPoint(40, 30));
}

KX_TEST_MAIN_ISOLATED(TestKxSplashScreen)
#include "tst_kxsplashscreen.moc"
