/*
 * Sends real requests through a password-protected tinyproxy to local web servers and follows a
 * 407 from login prompt to stored credentials and repeated request. UseProxy points both fixed
 * proxies at the tinyproxy, Get starts a request, and WaitReply runs the event loop until
 * m_catcher holds the reply. The servers, the proxy and Setup live for the whole run, while init
 * and cleanup renew the catcher and drop proxy settings and logins, so that a test starts without
 * a known password unless it stores one itself.
 */
#include "httptestpeers.h"

#include "net/kxhttprequest.h"
#include "net/kxproxyinfo.h"
#include "net/kxproxylist.h"
#include "net/proxylogindialog.h"
#include "prefs/setup.h"

#include "core/services/settingsstore.h"
#include "tests/support/isolatedhome.h"
#include "tests/support/proxyloginanswerer.h"
#include "tests/support/testpoll.h"
#include "tests/support/standinwebserver.h"
#include "tests/support/tinyproxy.h"
#include "tests/support/testca.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QThread>
#include <QTemporaryDir>

using namespace KX;

namespace {

// An upper bound only: the wait ends as soon as the replies are there, so a passing test does not
// spend this long.
constexpr int kWaitMs = 15000;
const QString kProxyUser = QStringLiteral("alice");
const QString kProxyPassword = QStringLiteral("s3cret.w");
// The server is named differently from the proxy's address, so the two are told apart.
const QString kServerHost = QStringLiteral("localhost");

} // namespace

using LoginAnswerer = KxTest::ProxyLoginAnswerer;

// Hears a proxy's refusal and never answers it.
class SilentPreferences : public QObject
{
    Q_OBJECT

public:
    // Polled by nobodyLeftToAnswer to learn that the 407 has come in and the request is now
    // waiting.
    int asked = 0;

signals:
    void SignalNewProxy();

public slots:
    // Counts and returns without emitting SignalNewProxy, which leaves the refused request
    // pending.
    void SlotPromptForCredentials(const QString&, quint16) { ++asked; }
};

class TestProxyLogin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void promptAfter407ThenSuccess();
    void promptIsNotWaitedFor();
    void cancelStoresNothing();
    void nobodyLeftToAnswer();
    void refusedTransferAsksButIsNotRepeated();
    void httpsGoesThroughTunnel();
    void everyFormThroughTinyproxy_data();
    void everyFormThroughTinyproxy();
    void credentialsStayWithTheirProxy();
    void emptySaveClearsOnlyThatProxy();
    void dialogForm();

private:
    const ReplyCatcher::Reply& WaitReply(int count = 1);
    KxConnection* Get(bool ssl = false);
    void UseProxy();

    TestCa m_ca;
    TinyProxy m_proxy;
    // Its list of requests carries over from test to test, so tests compare it with a count taken
    // at their own start.
    StandInWebServer m_plain;
    StandInWebServer m_tls;
    Setup* m_setup = nullptr;
    // Made by init and deleted by cleanup. Connections are created with this pointer, so they must
    // be gone before it is.
    ReplyCatcher* m_catcher = nullptr;
};

void TestProxyLogin::initTestCase()
{
    QVERIFY2(m_ca.IsValid(), qPrintable(m_ca.Error()));
    m_ca.TrustOnlyThisCa();
    // Order matters from here on: the proxy is started with the TLS server's port, so that server
    // has to be listening first.
    QVERIFY(m_plain.Start());
    const QSslConfiguration tls = m_ca.ServerConfiguration();
    QVERIFY(m_tls.Start(&tls));
    // CONNECT is allowed to the TLS server only.
    QVERIFY2(m_proxy.Start(m_tls.Port(), kProxyUser, kProxyPassword), qPrintable(m_proxy.Error()));
    // A name of its own: the Secret Service is shared by every test of the session.
    QCOMPARE(settingsOpenApplication(QStringLiteral("PanoptixTestProxyLogin")), S_OK);
    // Answers refusals for the whole run. nobodyLeftToAnswer replaces it for a while and must put
    // it back, or later tests would get no prompt.
    m_setup = new Setup;
}

void TestProxyLogin::init()
{
    // A new catcher starts with no replies, so WaitReply(1) means the first reply of the current
    // test.
    m_catcher = new ReplyCatcher;
}

void TestProxyLogin::cleanup()
{
    // Connections go before the catcher they were given, so that none can deliver to a deleted
    // object.
    KxConnection::DestroyAll();
    KxConnection::PurgeFinished();
    delete m_catcher;
    KxProxyList::Reset();
    KxProxyInfo::ForgetRemembered();
    // ForgetRemembered alone is not enough: credentialsStayWithTheirProxy reads a stored pair back
    // after calling it. With this setting left in place, the next test could find a login and
    // never meet the 407 it waits for.
    settingsRemove(QStringLiteral("mem_proxyCredentialsFor"));
}

void TestProxyLogin::UseProxy()
{
    // The same tinyproxy serves as the HTTP and the HTTPS proxy. No credentials are given, so a
    // request is refused with 407 unless the test calls SetCredentials or answers the prompt.
    KxProxyList::SetFixedPair(KxProxyList::SpecifyWebProxies, QStringLiteral("127.0.0.1"), m_proxy.Port(),
                              QStringLiteral("127.0.0.1"), m_proxy.Port());
    KxProxyList::Accept(true);
}

KxConnection* TestProxyLogin::Get(bool ssl)
{
    // Returns before any reply has come: the caller has to run the event loop, through WaitReply
    // or a QTRY macro. The connection is returned so that a test can watch its signals, as
    // promptIsNotWaitedFor does.
    KxConnection* connection = KxConnection::Create(m_catcher, kServerHost, ssl ? m_tls.Port() : m_plain.Port(), ssl,
                                                    false, nullptr, QVariant());
    connection->SetAccount(QStringLiteral("ann@example.com"), QStringLiteral("account pw"));
    connection->Send(QStringLiteral("/Control/ok.xml?cmd=ping"), 1, this, QVariant());
    return connection;
}

// The count is the total since init, not the number of further replies: after WaitReply() the next
// one is WaitReply(2), which reads index 1.
const ReplyCatcher::Reply& TestProxyLogin::WaitReply(int count)
{
    // Static because a reference to it is returned when the wait runs out. Indexing the list then
    // would go past its end.
    static const ReplyCatcher::Reply none;
    if (!QTest::qWaitFor([&] { return m_catcher->replies.size() >= count; }, kWaitMs))
        return none;
    return m_catcher->replies.at(count - 1);
}

void TestProxyLogin::promptAfter407ThenSuccess()
{
    UseProxy();
    // The blanks around the name are deliberate: the name is compared below with plain "alice", so
    // they have to be trimmed on the way. The last argument makes the answerer save;
    // cancelStoresNothing passes false.
    LoginAnswerer answerer(QStringLiteral("  ") + kProxyUser + QStringLiteral(" "), kProxyPassword, true);
    const int before = m_plain.Requests().size();
    Get();
    QTRY_COMPARE(answerer.shown, 1);
    // Nothing is stored yet, so the prompt must open with an empty user field.
    QCOMPARE(answerer.userFieldOnShow, QString());
    // The refused request waited for the answer and went out again with it.
    QCOMPARE(WaitReply().status, 200);
    // Polled, since the reply may arrive before the prompt's state is cleared.
    QTRY_VERIFY(!m_setup->IsPromptingForCredentials());
    // One more request, not two: the attempt that got the 407 ended at the proxy and never reached
    // the server.
    QCOMPARE(m_plain.Requests().size(), before + 1);

    KxProxyInfo* fixed = nullptr;
    // False asks for the HTTP entry and true for the HTTPS one; emptySaveClearsOnlyThatProxy gives
    // the two different hosts.
    QCOMPARE(KxProxyList::GetFixedProxy(false, &fixed), S_OK);
    QCOMPARE(fixed->GetUserName(), kProxyUser);
    QCOMPARE(fixed->GetPassword(), kProxyPassword);
    QVERIFY(!fixed->GetDescription().contains(kProxyPassword));

    // The remembered pair is in the Secret Service, never in the settings file.
    QCOMPARE(settingsGetEncoded(QStringLiteral("mem_proxyPassword"), QString()), kProxyPassword);
    QFile file(settingsFileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(!file.readAll().contains(kProxyPassword.toUtf8()));

    // The second request uses the stored pair at once, so the prompt count below stays at 1 while
    // the server's count goes up by one.
    Get();
    const auto& reply = WaitReply(2);
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.body, QString::fromUtf8(StandInWebServer::FixtureBytes(QStringLiteral("ok.xml"))));
    QCOMPARE(m_plain.Last().target, QByteArray("/Control/ok.xml?cmd=ping"));
    QCOMPARE(m_plain.Requests().size(), before + 2);
    QCOMPARE(answerer.shown, 1);
}

// The refusal's handling shows the prompt and returns: the event loop runs on at its own level
// while the user types, and a second request that meets the same refusal meanwhile waits for the
// same answer, with no second prompt.
void TestProxyLogin::promptIsNotWaitedFor()
{
    UseProxy();
    // The number of event loops now running on this thread. A prompt run with exec() would add
    // one, for example 1 instead of 0, while the QTRY waits only process events and add none.
    const int level = QThread::currentThread()->loopLevel();
    int levelWhenShown = -1;
    // Becomes null by itself if the dialog is deleted, and the wait below relies on it being null
    // until the prompt is seen.
    QPointer<ProxyLoginDialog> prompt;
    KxTest::pollWhileTestRuns([&] {
        auto* dialog = qobject_cast<ProxyLoginDialog*>(QApplication::activeModalWidget());
        // False until the dialog is really on screen, so the level is read once, at the moment the
        // prompt is up.
        if (!dialog || !dialog->isVisible())
            return false;
        prompt = dialog;
        levelWhenShown = QThread::currentThread()->loopLevel();
        // Shown inside a wait: let it go unanswered, so that the test can tell.
        if (levelWhenShown > level)
            dialog->reject();
        return true;
    });
    Get();
    QTRY_VERIFY(prompt);
    QVERIFY2(levelWhenShown == level, "the proxy's refusal waited for the prompt");
    // The spy is attached before the event loop runs again, so the second request's refusal cannot
    // be missed.
    QSignalSpy refused(Get(), SIGNAL(SignalPromptForCredentials(QString, quint16)));
    QTRY_COMPARE(refused.count(), 1);
    // Both requests have now been refused, yet the first prompt is still open and neither request
    // has ended.
    QVERIFY(prompt->isVisible());
    QVERIFY(m_catcher->replies.isEmpty());

    // Created only now, because an earlier answerer would have closed the prompt before the second
    // request met its refusal.
    LoginAnswerer answerer(kProxyUser, kProxyPassword, true);
    // Waiting for the second reply first covers both requests. One prompt has to release the two
    // of them.
    QCOMPARE(WaitReply(2).status, 200);
    QCOMPARE(WaitReply(1).status, 200);
    QCOMPARE(answerer.shown, 1);
    QTRY_VERIFY(!m_setup->IsPromptingForCredentials());
}

void TestProxyLogin::cancelStoresNothing()
{
    UseProxy();
    LoginAnswerer answerer(kProxyUser, kProxyPassword, false);
    Get();
    QTRY_COMPARE(answerer.shown, 1);
    // With no credentials given, the held request ends and hands the proxy's 407 to the catcher.
    QCOMPARE(WaitReply().status, 407);
    QTRY_VERIFY(!m_setup->IsPromptingForCredentials());
    KxProxyInfo* fixed = nullptr;
    KxProxyList::GetFixedProxy(false, &fixed);
    QCOMPARE(fixed->GetUserName(), QString());
    // Nothing is sent again by itself.
    QTest::qWait(200);
    QCOMPARE(m_catcher->replies.size(), 1);
}

void TestProxyLogin::nobodyLeftToAnswer()
{
    UseProxy();
    SilentPreferences silent;
    // Takes the place of Setup, so the refusal is counted and no dialog opens.
    KxConnection::SetPreferences(&silent);
    Get();
    QTRY_COMPARE(silent.asked, 1);
    QVERIFY(KxConnection::IsWaitingForCredentials(QStringLiteral("127.0.0.1"), m_proxy.Port()));
    QCOMPARE(m_catcher->replies.size(), 0);
    // The one who would answer goes: the waiting request ends with the proxy's refusal.
    KxConnection::SetPreferences(nullptr);
    QCOMPARE(WaitReply().status, 407);
    QVERIFY(!KxConnection::IsWaitingForCredentials(QStringLiteral("127.0.0.1"), m_proxy.Port()));
    // Later tests need the real prompt again. The local object was already detached above, so
    // nothing refers to it once this function returns.
    KxConnection::SetPreferences(m_setup);
}

void TestProxyLogin::refusedTransferAsksButIsNotRepeated()
{
    UseProxy();
    LoginAnswerer answerer(kProxyUser, kProxyPassword, true);
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("down.bin"));
    const int before = m_plain.Requests().size();
    KxConnection* connection =
        KxConnection::Create(m_catcher, kServerHost, m_plain.Port(), false, false, nullptr, QVariant());
    // Unlike the requests from Get, a transfer is not held for the answer: it ends without a 200,
    // leaves no file at the target and never reaches the server.
    QCOMPARE(connection->DownloadToFile(QStringLiteral("/Control/ok.xml?cmd=x"), KxHttpRequest::kDownloadId, target,
                                        nullptr, this, QVariant()),
             S_OK);
    QTRY_COMPARE(answerer.shown, 1);
    QVERIFY(WaitReply().status != 200);
    QVERIFY(!QFile::exists(target));
    QCOMPARE(m_plain.Requests().size(), before);
    // The answer holds for what follows.
    Get();
    QCOMPARE(WaitReply(2).status, 200);
    // The saved answer was used for the new request, so no second prompt appeared.
    QCOMPARE(answerer.shown, 1);
}

void TestProxyLogin::httpsGoesThroughTunnel()
{
    UseProxy();
    // Stored beforehand, so the tunnel opens without a prompt and this test needs no answerer.
    QCOMPARE(KxProxyList::SetCredentials(QStringLiteral("127.0.0.1"), m_proxy.Port(), kProxyUser, kProxyPassword,
                                         nullptr),
             S_OK);
    Get(true);
    const auto& reply = WaitReply();
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.url, QStringLiteral("[proxy 127.0.0.1:%1] https://localhost:%2/Control/ok.xml?cmd=ping")
                            .arg(m_proxy.Port())
                            .arg(m_tls.Port()));
    const RecordedRequest request = m_tls.Last();
    QVERIFY(request.encrypted);
    QCOMPARE(request.target, QByteArray("/Control/ok.xml?cmd=ping"));
    QCOMPARE(request.headers.value("x-kestrix-password"), QByteArray("account pw"));
    // The proxy login belongs to the CONNECT exchange with the proxy. Inside the tunnel the server
    // must see the account header but nothing of that login.
    QVERIFY(!request.headers.contains("proxy-authorization"));
}

void TestProxyLogin::everyFormThroughTinyproxy_data()
{
    QTest::addColumn<int>("requestId");
    // Used twice: as the length of the uploaded file and as the length of the body the server
    // sends back.
    QTest::addColumn<int>("fileSize");
    QTest::newRow("GET") << 1 << 0;
    QTest::newRow("JSON POST") << KxHttpRequest::kJsonPostId << 0;
    QTest::newRow("upload, empty") << KxHttpRequest::kUploadId << 0;
    QTest::newRow("upload, 1000 bytes") << KxHttpRequest::kUploadId << 1000;
    QTest::newRow("download") << KxHttpRequest::kDownloadId << 1000;
}

// The same request made directly and through tinyproxy reaches the server alike.
void TestProxyLogin::everyFormThroughTinyproxy()
{
    QFETCH(int, requestId);
    QFETCH(int, fileSize);
    QTemporaryDir dir;
    const QString upload = dir.filePath(QStringLiteral("up.bin"));
    {
        // The inner block closes the file, so its bytes are written out before the upload reads
        // them.
        QFile file(upload);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The product is cut to one byte, so i = 37 gives 259, stored as 3. As 7 and 256 share no
        // factor, the first 256 bytes take every value once, zero and line breaks included, and a
        // transfer that treats the data as text would show.
        for (int i = 0; i < fileSize; ++i)
            file.putChar(char(i * 7));
    }
    m_plain.SetHandler([&](const RecordedRequest&) {
        StandInReply reply;
        reply.body = QByteArray(fileSize, 'd');
        return reply;
    });
    QList<RecordedRequest> seen;
    // The direct round comes first, while no proxy is set, and gives the reference for the round
    // through tinyproxy.
    for (bool viaProxy : {false, true}) {
        if (viaProxy) {
            UseProxy();
            KxProxyList::SetCredentials(QStringLiteral("127.0.0.1"), m_proxy.Port(), kProxyUser, kProxyPassword, nullptr);
        }
        KxConnection* connection =
            KxConnection::Create(m_catcher, kServerHost, m_plain.Port(), false, false, nullptr, QVariant());
        connection->SetAccount(QStringLiteral("ann@example.com"), QStringLiteral("pw"));
        const QString path = QStringLiteral("/Control?cmd=x&n=my file");
        if (requestId == KxHttpRequest::kUploadId)
            QCOMPARE(connection->UploadFile(requestId, path, upload, nullptr, this, QVariant()), S_OK);
        else if (requestId == KxHttpRequest::kDownloadId)
            QCOMPARE(connection->DownloadToFile(path, requestId, dir.filePath(QStringLiteral("down.bin")), nullptr, this,
                                                QVariant()),
                     S_OK);
        else
            QVERIFY(Succeeded(connection->Send(path, requestId, this, QStringLiteral("{\"a\":1}"))));
        // The catcher is shared by both rounds, so the proxied reply is the second one.
        const auto& reply = WaitReply(viaProxy ? 2 : 1);
        QCOMPARE(reply.status, 200);
        seen << m_plain.Last();
    }
    const RecordedRequest& direct = seen.first();
    const RecordedRequest& proxied = seen.last();
    QCOMPARE(proxied.method, direct.method);
    // The blank in "my file" arrives as a plus sign. The fixed text matters, since comparing the
    // two rounds alone would accept the same mistake in both.
    QCOMPARE(proxied.target, QByteArray("/Control?cmd=x&n=my+file"));
    QCOMPARE(proxied.target, direct.target);
    QCOMPARE(proxied.body, direct.body);
    for (const QByteArray header : {"content-length", "content-type", "x-kestrix-email", "x-kestrix-password"})
        QCOMPARE(proxied.headers.value(header), direct.headers.value(header));
    QVERIFY(!proxied.headers.contains("proxy-authorization"));
    // An empty file must announce 171 bytes and a 1000-byte file 1171. Checking the direct request
    // is enough, as the loop above found both lengths equal.
    if (requestId == KxHttpRequest::kUploadId)
        QCOMPARE(direct.headers.value("content-length").toInt(), fileSize + 171);
}

void TestProxyLogin::credentialsStayWithTheirProxy()
{
    QCOMPARE(KxProxyList::SetCredentials(QStringLiteral("proxy-a"), 3128, QStringLiteral("u"), QStringLiteral("p"),
                                         nullptr),
             S_OK);
    // Written in capitals while the pair was stored for "proxy-a": the host has to match
    // regardless of case. The empty login passed here makes the getters depend on the stored pair.
    KxProxyInfo a(KxProxyInfo::Http, QStringLiteral("PROXY-A"), 3128, false, QString(), QString());
    KxProxyInfo b(KxProxyInfo::Http, QStringLiteral("proxy-b"), 3128, false, QString(), QString());
    KxProxyInfo direct;
    QCOMPARE(a.GetUserName(), QStringLiteral("u"));
    QCOMPARE(a.GetPassword(), QStringLiteral("p"));
    QCOMPARE(b.GetUserName(), QString());
    QCOMPARE(b.GetPassword(), QString());
    QCOMPARE(direct.GetPassword(), QString());
    // A new run finds them again, still bound to their proxy.
    KxProxyInfo::ForgetRemembered();
    // The same object is asked again, so the getter must look the pair up at each call and not
    // keep what it found when constructed.
    QCOMPARE(a.GetPassword(), QStringLiteral("p"));
    QCOMPARE(b.GetPassword(), QString());
}

void TestProxyLogin::emptySaveClearsOnlyThatProxy()
{
    KxProxyList::SetFixedPair(KxProxyList::SpecifyWebProxies, QStringLiteral("proxy-a"), 3128, QStringLiteral("proxy-b"),
                              8080);
    KxProxyList::Accept(true);
    KxProxyList::SetCredentials(QStringLiteral("proxy-a"), 3128, QStringLiteral("ua"), QStringLiteral("pa"), nullptr);
    KxProxyList::SetCredentials(QStringLiteral("proxy-b"), 8080, QStringLiteral("ub"), QStringLiteral("pb"), nullptr);
    // Saving an empty name and password removes the login. Proxy-b's pair was saved in between, so
    // a clear that ignored host and port would take "ub" and "pb" with it.
    KxProxyList::SetCredentials(QStringLiteral("proxy-a"), 3128, QString(), QString(), nullptr);
    KxProxyInfo* http = nullptr;
    KxProxyInfo* https = nullptr;
    KxProxyList::GetFixedProxy(false, &http);
    KxProxyList::GetFixedProxy(true, &https);
    QCOMPARE(http->GetUserName(), QString());
    QCOMPARE(https->GetUserName(), QStringLiteral("ub"));
    QCOMPARE(https->GetPassword(), QStringLiteral("pb"));
}

void TestProxyLogin::dialogForm()
{
    ProxyLoginDialog dialog(nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Web Proxy Login"));
    QCOMPARE(dialog.size(), QSize(254, 110));
    auto* password = dialog.findChild<QLineEdit*>(QStringLiteral("editPassword"));
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    QVERIFY(dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->isDefault());
    dialog.findChild<QLineEdit*>(QStringLiteral("editUserName"))->setText(QStringLiteral(" bob "));
    password->setText(QStringLiteral(" pw "));
    // The name loses its outer blanks, but the password is kept as typed, since blanks can be part
    // of it.
    QCOMPARE(dialog.UserName(), QStringLiteral("bob"));
    QCOMPARE(dialog.Password(), QStringLiteral(" pw "));
    // Shown, not waited for; Return presses Save.
    int answers = 0;
    bool saved = false;
    // Open returns at once and reports through the callback, true meaning saved. The callback
    // writes to locals, so the test waits for the answer before it returns.
    dialog.Open(QString(), QString(), [&](bool given) {
        ++answers;
        saved = given;
    });
    QTRY_COMPARE(QApplication::activeModalWidget(), &dialog);
    QCOMPARE(answers, 0);
    // The key goes to the dialog itself, which works only because btnOK is the default button.
    QTest::keyClick(&dialog, Qt::Key_Return);
    QTRY_COMPARE(answers, 1);
    QVERIFY(saved);
}

// The .moc include that follows is needed because classes with Q_OBJECT are defined in this source
// file.
KX_TEST_MAIN_ISOLATED(TestProxyLogin)
#include "tst_proxylogin.moc"
