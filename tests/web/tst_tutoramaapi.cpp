// The grading-file API against stand-in web servers over TLS: the service on 127.0.0.1, a foreign
// host on 127.0.0.2, a plain http server and one whose certificate no authority signed. The folder
// rule, the file commands with their answers, page names that try to leave the folder, uploads
// with their multipart body, downloads with redirects, challenges and TLS failures.
#include "web/kxwebhost.h"
#include "web/tutoramaapi.h"

#include "core/services/logwindow.h"
#include "core/services/settingsstore.h"
#include "platform/filemanager.h"
#include "qml/kxqmlhost.h"

#include "tests/support/boxanswerer.h"
#include "tests/support/shownmarkup.h"
#include "tests/support/isolatedhome.h"
#include "tests/support/standinwebserver.h"
#include "tests/support/testca.h"

#include <QDBusConnection>
#include <QDesktopServices>
#include <QDirIterator>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

using namespace KX;

namespace {

const QString kUser = QStringLiteral("alice@example.org");
// The mixed letter case matters: the upload header carries the password in upper case, while the
// Basic challenge is answered with it unchanged.
const QString kPassword = QStringLiteral("Secret-Pw1");
const QString kUserAgent = QStringLiteral("PZ5 (test, Linux)");
const QString kAccount = QStringLiteral("acct7");
// Twelve bytes, the size that DownloadCommand() announces. The foreign server sends a different
// text, so the content of a fetched file tells which server supplied it.
const QByteArray kDownloaded = "portal bytes";

class QmlHost : public KxQmlHost
{
public:
    bool offline = false;
    bool IsWebViewOffline() override { return offline; }
};

class WebHost : public KxWebHost
{
public:
    int goOnline = 0;
    QStringList origins; // the service's stand-in, https on its own port
    QStringList ServiceOrigins() override { return origins; }
    void OpenInOnlineMode() override { ++goOnline; }
};

// Receives what the desktop would open.
class Desktop : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // Has to be a slot, because QDesktopServices calls its URL handler by the method's name.
    void open(const QUrl& url) { opened << url; }
};

// The desktop's file manager on the session bus.
class FileManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    QStringList shown;
public slots:
    // Exported through Q_SCRIPTABLE, since the object is registered with its scriptable slots
    // only. The unnamed second argument belongs to the interface and has to stay for the signature
    // to match.
    Q_SCRIPTABLE void ShowItems(const QStringList& uris, const QString&) { shown << uris; }
};

// With KX_SCREENSHOT_DIR set, what the user is shown goes there as a picture.
void screenshot(QWidget* widget, const QString& name)
{
    if (const QString dir = qEnvironmentVariable("KX_SCREENSHOT_DIR"); !dir.isEmpty())
        widget->grab().save(dir + QLatin1Char('/') + name);
}

// Text that is not a JSON object gives an empty object, so looking up a key yields an empty value
// and the caller's comparison fails.
QJsonObject parse(const QString& json)
{
    return QJsonDocument::fromJson(json.toUtf8()).object();
}

// Every file below `root` that lies outside `inside`, with its content.
QMap<QString, QByteArray> filesOutside(const QString& root, const QString& inside)
{
    QMap<QString, QByteArray> files;
    // Hidden and system entries are included so that a stray dot file or a broken link would be
    // noticed as well. Linked folders are not entered.
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The slash at the end keeps a neighbour whose name merely begins like the folder's from
        // being skipped along with it.
        if (path.startsWith(inside + QLatin1Char('/')))
            continue;
        QFile file(path);
        // A file that cannot be opened gets a marker of its own and so is not confused with an
        // empty one when two snapshots are compared.
        files.insert(path, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>"));
    }
    return files;
}

} // namespace

// The certificates and the four servers last for the whole run, while the API, its hosts and the
// grading folder are new for each test. The servers' request lists therefore grow from test to
// test, and the tests compare counts taken before and after.
class TestTutoramaApi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void folderRule_data();
    void folderRule();
    void missingBaseWarns();
    void changeDirectory_data();
    void changeDirectory();
    void fileCommands();
    void commandsQueued();
    void failedSaveAnswered_data();
    void failedSaveAnswered();
    void nameTable_data();
    void nameTable();
    void onlineCheck();
    void openAsksFirst();
    void revealInFileManager();
    void uploadBody();
    void uploadTable_data();
    void uploadTable();
    void newCommandKeepsAnswers();
    void boundaryAvoidsContent();
    void downloadTable_data();
    void downloadTable();
    void redirectLoopStops();
    void passwordNeverLogged();

private:
    QString Service(const QString& path) const;
    QString Foreign(const QString& path) const;
    StandInReply Answer(const RecordedRequest& request, bool foreign);
    // Waits for the API's next answer of `action`.
    QJsonObject WaitFor(QSignalSpy& spy, const QString& action);
    QString DownloadCommand(const QString& filename, const QString& url) const;

    TestCa m_ca;
    // Signs only the certificate of m_selfSigned. It is never made trusted, so the handshake with
    // that server has to fail.
    TestCa m_rogueCa;
    StandInWebServer m_service;
    StandInWebServer m_foreign;
    StandInWebServer m_plain;
    StandInWebServer m_selfSigned;
    std::unique_ptr<QmlHost> m_qmlHost;
    std::unique_ptr<WebHost> m_webHost;
    std::unique_ptr<TutoramaApi> m_api;
    std::unique_ptr<QTemporaryDir> m_base;
    // The folder as init() left it. A test that changes the base or the user has to ask the API
    // again.
    QString m_folder;
    Desktop m_desktop;
    QStringList m_log;
    // Index of the first answer in the spy that WaitFor() has not looked at yet. It is reset in
    // init(), so it fits only one spy per test.
    int m_seen = 0;
};

void TestTutoramaApi::initTestCase()
{
    QVERIFY2(m_ca.IsValid(), qPrintable(m_ca.Error()));
    QVERIFY2(m_rogueCa.IsValid(), qPrintable(m_rogueCa.Error()));
    // From here on a certificate counts only if m_ca signed it. The service and the foreign host
    // pass this test, so those two differ in their host, not in trust.
    m_ca.TrustOnlyThisCa();
    QVERIFY(Succeeded(settingsOpen()));
    const QSslConfiguration tls = m_ca.ServerConfiguration();
    const QSslConfiguration rogue = m_rogueCa.ServerConfiguration();
    QVERIFY(m_service.Start(&tls));
    QVERIFY(m_foreign.Start(&tls, QHostAddress(QStringLiteral("127.0.0.2"))));
    // Started without a TLS configuration, this one speaks plain http.
    QVERIFY(m_plain.Start());
    QVERIFY(m_selfSigned.Start(&rogue));
    m_service.SetHandler([this](const RecordedRequest& r) { return Answer(r, false); });
    m_foreign.SetHandler([this](const RecordedRequest& r) { return Answer(r, true); });
    // The plain and the untrusted server answer just like the service. What a test sees there
    // comes from the connection, not from the content.
    m_plain.SetHandler([this](const RecordedRequest& r) { return Answer(r, false); });
    m_selfSigned.SetHandler([this](const RecordedRequest& r) { return Answer(r, false); });
    // Catches each file URL that would go to the desktop, so nothing is really opened and the
    // tests can check what was asked for. It is removed in cleanupTestCase(), before m_desktop is
    // destroyed.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_desktop, "open");
    LogWindow::SetTap([this](const QString& text, int) { m_log << text; });
}

void TestTutoramaApi::init()
{
    // Emptied before the new ones are made. Assigning from make_unique alone would build the new
    // host while the old one still lives, and two would exist for a moment.
    m_api.reset();
    m_webHost.reset();
    m_qmlHost.reset();
    m_qmlHost = std::make_unique<QmlHost>();
    m_webHost = std::make_unique<WebHost>();
    // An empty path gives the bare origin with its port, which is the form the list of origins
    // takes.
    m_webHost->origins = QStringList{Service(QString())};
    m_base = std::make_unique<QTemporaryDir>();
    QVERIFY(m_base->isValid());
    // The base has to exist before the account is set, since a missing one brings up the warning
    // that missingBaseWarns() tests.
    QVERIFY(QDir(m_base->path()).mkpath(QStringLiteral("grading")));
    QVERIFY(Succeeded(settingsSetValue(QLatin1String(TutoramaApi::kGradingFolderKey),
                                       m_base->filePath(QStringLiteral("grading")))));
    m_api = std::make_unique<TutoramaApi>();
    m_api->setAccount(kUser, kPassword, kUserAgent, kAccount);
    // Read after setAccount(), because the account and user names are part of the path.
    m_folder = m_api->folder();
    m_desktop.opened.clear();
    m_log.clear();
    m_seen = 0;
}

void TestTutoramaApi::cleanup()
{
    // The API goes right after each test, while the hosts stay until the next init(). A transfer
    // still under way thus ends with the test that began it.
    m_api.reset();
}

void TestTutoramaApi::cleanupTestCase()
{
    LogWindow::SetTap(nullptr);
    m_api.reset();
    m_webHost.reset();
    m_qmlHost.reset();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

QString TestTutoramaApi::Service(const QString& path) const
{
    return QStringLiteral("https://127.0.0.1:%1%2").arg(m_service.Port()).arg(path);
}

QString TestTutoramaApi::Foreign(const QString& path) const
{
    return QStringLiteral("https://127.0.0.2:%1%2").arg(m_foreign.Port()).arg(path);
}

StandInReply TestTutoramaApi::Answer(const RecordedRequest& request, bool foreign)
{
    StandInReply reply;
    reply.contentType = "application/octet-stream";
    // The query is cut off, so only the path selects the reply. A path that none of the branches
    // below returns for gets the normal file content at the end.
    const QByteArray path = request.target.split('?').value(0);
    if (path.startsWith("/hop/")) {
        // "/hop/<n>/<final>": n more redirects, then the final path.
        const QList<QByteArray> parts = path.split('/');
        // "/hop/3/file" splits into an empty part, "hop", "3" and "file", so the count is at index
        // 2. It leads through /hop/2, /hop/1 and /hop/0 to /file, which makes four redirects and
        // five requests.
        const int left = parts.value(2).toInt();
        const QByteArray next = left > 0 ? "/hop/" + QByteArray::number(left - 1) + "/" + parts.value(3)
                                         : "/" + parts.value(3);
        reply.status = 302;
        reply.reason = "Found";
        reply.extraHeaders << "Location: " + next;
        return reply;
    }
    // Points to itself without end, so only the client's own limit can finish it.
    if (path == "/loop") {
        reply.status = 302;
        reply.reason = "Found";
        reply.extraHeaders << "Location: /loop";
        return reply;
    }
    if (path == "/away") {
        reply.status = 302;
        reply.reason = "Found";
        reply.extraHeaders << "Location: " + Foreign(QStringLiteral("/file")).toUtf8();
        return reply;
    }
    if (path == "/toplain") {
        reply.status = 302;
        reply.reason = "Found";
        reply.extraHeaders << "Location: " + QStringLiteral("http://127.0.0.1:%1/file").arg(m_plain.Port()).toUtf8();
        return reply;
    }
    // Without the right credentials the reply is a challenge. With them the branch is skipped and
    // the file is sent. The plain server has this path too, which the table uses for a challenge
    // over http.
    if (path == "/auth" && request.headers.value("authorization")
                                   != "Basic " + (kUser + QLatin1Char(':') + kPassword).toUtf8().toBase64()) {
        reply.status = 401;
        reply.reason = "Unauthorized";
        reply.extraHeaders << "WWW-Authenticate: Basic realm=\"portal\"";
        return reply;
    }
    if (path == "/missing") {
        reply.status = 404;
        reply.reason = "Not Found";
        return reply;
    }
    if (path == "/broken") {
        reply.status = 500;
        reply.reason = "Internal Server Error";
        return reply;
    }
    // Delays the reply so that a second command can be given while this one is still being
    // received. The body stays the normal one.
    if (path == "/slow") {
        reply.cuts = {1};
        reply.pauseMs = 300;
    }
    reply.body = foreign ? QByteArray("foreign bytes") : kDownloaded;
    return reply;
}

// Looks through the answers already recorded before it waits for more. Answers of another action
// are passed over for good, so a test has to ask for them in the order in which they arrive.
QJsonObject TestTutoramaApi::WaitFor(QSignalSpy& spy, const QString& action)
{
    constexpr int kWaitMs = 15000;
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        for (; m_seen < spy.size(); ++m_seen) {
            const QJsonObject answer = parse(spy.at(m_seen).value(0).toString());
            if (answer.value(QStringLiteral("action")).toString() == action) {
                // Needed because the return skips the loop's own increment; without it the next
                // call would find the same answer again.
                ++m_seen;
                return answer;
            }
        }
        // Only the time left is waited for, so answers of other kinds cannot stretch the total
        // beyond 15 seconds. When the time is up, an empty object makes the caller's check fail.
        if (waited.elapsed() > kWaitMs || !spy.wait(kWaitMs - int(waited.elapsed())))
            return QJsonObject();
    }
}

QString TestTutoramaApi::DownloadCommand(const QString& filename, const QString& url) const
{
    // The list is itself turned into JSON text and then put into the command as a string. Letting
    // QJsonDocument do it twice keeps names with quotes or line breaks correctly escaped.
    const QJsonArray urls{QJsonObject{{QStringLiteral("filename"), filename},
                                      {QStringLiteral("size"), 12},
                                      {QStringLiteral("url"), url}}};
    return QString::fromUtf8(QJsonDocument(QJsonObject{
        {QStringLiteral("action"), QStringLiteral("downloadFiles")},
        {QStringLiteral("urls"), QString::fromUtf8(QJsonDocument(urls).toJson(QJsonDocument::Compact))}})
                                 .toJson(QJsonDocument::Compact));
}

void TestTutoramaApi::folderRule_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("expected"); // below the base; "DOCS" stands for the documents folder
    QTest::addColumn<bool>("created");

    // With these default names the custom base is set but not used: the path lies below the
    // documents folder and nothing is created.
    QTest::newRow("before any validation") << "custom" << "defaultUser" << "default"
                                           << "DOCS/pz5/tutorama/default/defaultUser" << false;
    QTest::newRow("default base") << "default" << "bob" << "a1" << "DOCS/pz5/tutorama/a1/bob" << true;
    // A base of a single character is treated like "default" and falls back to the documents
    // folder.
    QTest::newRow("short base") << "x" << "bob" << "a1" << "DOCS/pz5/tutorama/a1/bob" << true;
    QTest::newRow("validated") << "custom" << "bob" << "a1" << "/pz5/tutorama/a1/bob" << true;
    // An empty account leaves its part of the path out altogether.
    QTest::newRow("failed validation") << "custom" << "bob" << "" << "/pz5/tutorama/bob" << true;
    // Of the climbing name only the last part, "evil", is used, so the folder stays below the
    // account's.
    QTest::newRow("climbing user") << "custom" << "../../../../evil" << "a1" << "/pz5/tutorama/a1/evil" << true;
    // Both names are ".." and both are dropped, which leaves the common tutorama folder itself.
    QTest::newRow("dot-dot segments") << "custom" << ".." << ".." << "/pz5/tutorama" << true;
}

void TestTutoramaApi::folderRule()
{
    QFETCH(QString, base);
    QFETCH(QString, user);
    QFETCH(QString, account);
    QFETCH(QString, expected);
    QFETCH(bool, created);

    const QString custom = m_base->filePath(QStringLiteral("custom"));
    QVERIFY(QDir().mkpath(custom));
    // Only the word "custom" is replaced by a real path. "default" and "x" go into the setting as
    // they stand.
    settingsSetValue(QLatin1String(TutoramaApi::kGradingFolderKey), base == QLatin1String("custom") ? custom : base);
    m_api->gradingFolder(user, QString(), kUserAgent, account);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // mid(4) takes off the word "DOCS", so "DOCS/pz5/..." continues from the documents folder. Any
    // other expected path continues from the custom base.
    const QString folder = expected.startsWith(QLatin1String("DOCS")) ? documents + expected.mid(4) : custom + expected;
    QCOMPARE(m_api->folder(), QDir::cleanPath(folder));
    QCOMPARE(QFileInfo(folder).isDir(), created);
}

void TestTutoramaApi::missingBaseWarns()
{
    // This path is never created, so it stands for a base folder that has disappeared.
    const QString gone = m_base->filePath(QStringLiteral("unplugged"));
    settingsSetValue(QLatin1String(TutoramaApi::kGradingFolderKey), gone);
    QString shown;
    // Prepared before the call, because the box needs someone to answer it as soon as it is shown.
    KxTest::whenBoxShown([&shown](QMessageBox* box) {
        shown = box->windowTitle() + QLatin1Char('|') + box->text();
        screenshot(box, QStringLiteral("grading_folder_missing.png"));
        box->button(QMessageBox::Ok)->click();
    });
    m_api->gradingFolder(QStringLiteral("bob"), QString(), kUserAgent, QStringLiteral("a1"));
    QTRY_COMPARE(shown, QStringLiteral("Cannot Access Folder|Cannot access the Grading Folder : ") + gone);
    // The path is still worked out below the missing base. The check after it shows that it is not
    // created, so a base that is gone is not silently replaced by a new empty folder.
    QCOMPARE(m_api->folder(), gone + QStringLiteral("/pz5/tutorama/a1/bob"));
    QVERIFY(!QFileInfo::exists(gone));
}

void TestTutoramaApi::changeDirectory_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("chosen") << true;
    QTest::newRow("cancelled") << false;
}

void TestTutoramaApi::changeDirectory()
{
    QFETCH(bool, accept);
    const QString chosen = m_base->filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(chosen));
    QString title;
    // changeDirectory() returns only when its dialog has closed, so the dialog is handled by a
    // poll that runs in the meantime. Returning false asks for another try, true ends the polling.
    KxTest::pollWhileTestRuns([&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return false;
        title = dialog->windowTitle();
        if (accept) {
            dialog->setDirectory(chosen);
            // QFileDialog declares accept() protected, while QDialog has it public. The call is
            // virtual, so the file dialog's own version still runs.
            static_cast<QDialog*>(dialog)->accept();
        } else {
            dialog->reject();
        }
        return true;
    });
    m_api->changeDirectory();
    QCOMPARE(title, QStringLiteral("Select Grading Base Folder"));
    // The account and user from init() are kept and put below the new base. When the dialog is
    // cancelled, the folder has to stay as it was.
    const QString folder = accept ? chosen + QStringLiteral("/pz5/tutorama/") + kAccount + QLatin1Char('/') + kUser
                                  : m_folder;
    QCOMPARE(m_api->folder(), folder);
    QVERIFY(QFileInfo(folder).isDir());
    // The setting is checked apart from the folder: a choice has to be stored for later, and a
    // cancelled dialog must leave the old value.
    QCOMPARE(settingsGetString(QLatin1String(TutoramaApi::kGradingFolderKey), QString(), false),
             accept ? chosen : m_base->filePath(QStringLiteral("grading")));
}

void TestTutoramaApi::fileCommands()
{
    QSignalSpy answers(m_api.get(), &KxPortalFileApi::SignalResult);
    // Contains characters of two and three bytes in UTF-8, so a size counted in characters would
    // not match the byte count checked further down.
    const QString text = QStringLiteral("Grüße, ✓ 漢字\nline two");
    m_api->updateItem(QStringLiteral("Notes.txt"), text);
    QVERIFY(!QFileInfo::exists(m_folder + QStringLiteral("/Notes.txt"))); // from the event loop
    QTRY_VERIFY(QFileInfo::exists(m_folder + QStringLiteral("/Notes.txt")));
    // getItem() hands its answer back as the return value; it is not read from the signal as the
    // other answers are.
    QCOMPARE(parse(m_api->getItem(QStringLiteral("Notes.txt"))),
             QJsonObject({{"action", "onGbItem"}, {"content", text}, {"filename", "Notes.txt"}}));

    // Listing: plain files only, hidden ones and folders left out, by name without regard to case.
    QFile(m_folder + QStringLiteral("/apple.txt")).open(QIODevice::WriteOnly);
    QFile hidden(m_folder + QStringLiteral("/.hidden"));
    QVERIFY(hidden.open(QIODevice::WriteOnly));
    QVERIFY(QDir(m_folder).mkdir(QStringLiteral("Sub")));
    m_api->listFiles();
    const QJsonObject listing = WaitFor(answers, QStringLiteral("onGbListFiles"));
    const QJsonArray files = listing.value(QStringLiteral("files")).toArray();
    // Four entries lie in the folder by now; the hidden file and the subfolder must not be listed.
    QCOMPARE(files.size(), 2);
    // Shows that letter case is ignored in the order: by character code, the capital N of
    // "Notes.txt" would come before the small a.
    QCOMPARE(files.at(0).toObject().value(QStringLiteral("filename")).toString(), QStringLiteral("apple.txt"));
    const QJsonObject notes = files.at(1).toObject();
    QCOMPARE(notes.keys(), QStringList({"created", "filename", "lastmodified", "size"}));
    QCOMPARE(notes.value(QStringLiteral("filename")).toString(), QStringLiteral("Notes.txt"));
    // JSON numbers are doubles. Sizes and milliseconds since 1970 are too small to lose precision
    // in one, so converting them back is exact.
    QCOMPARE(qint64(notes.value(QStringLiteral("size")).toDouble()), qint64(text.toUtf8().size()));
    QCOMPARE(qint64(notes.value(QStringLiteral("lastmodified")).toDouble()),
             QFileInfo(m_folder + QStringLiteral("/Notes.txt")).lastModified().toMSecsSinceEpoch());
    QVERIFY(notes.value(QStringLiteral("created")).toDouble() > 0);

    m_api->deleteFile(QStringLiteral("Notes.txt"));
    QCOMPARE(WaitFor(answers, QStringLiteral("onGbDeletedFile")),
             QJsonObject({{"action", "onGbDeletedFile"}, {"filename", "Notes.txt"}, {"success", "true"}}));
    QVERIFY(!QFileInfo::exists(m_folder + QStringLiteral("/Notes.txt")));
    // The second deletion finds no file and has to report that, rather than count the missing file
    // as deleted.
    m_api->deleteFile(QStringLiteral("Notes.txt"));
    QCOMPARE(WaitFor(answers, QStringLiteral("onGbDeletedFile")).value(QStringLiteral("success")).toString(),
             QStringLiteral("false"));
    // A folder is not a file to delete: the request fails and, as the last check shows, the folder
    // remains.
    m_api->deleteFile(QStringLiteral("Sub"));
    QCOMPARE(WaitFor(answers, QStringLiteral("onGbDeletedFile")).value(QStringLiteral("success")).toString(),
             QStringLiteral("false"));
    QVERIFY(QFileInfo(m_folder + QStringLiteral("/Sub")).isDir());
}

void TestTutoramaApi::commandsQueued()
{
    QSignalSpy answers(m_api.get(), &KxPortalFileApi::SignalResult);
    // The event loop does not run between these four calls, so they are all waiting together.
    // Deleting one.txt succeeds only if its save was carried out first, which shows that the
    // commands keep their order.
    m_api->updateItem(QStringLiteral("one.txt"), QStringLiteral("first"));
    m_api->updateItem(QStringLiteral("two.txt"), QStringLiteral("second"));
    m_api->deleteFile(QStringLiteral("one.txt"));
    m_api->deleteFile(QStringLiteral("absent.txt"));
    const QJsonObject first = WaitFor(answers, QStringLiteral("onGbDeletedFile"));
    const QJsonObject second = WaitFor(answers, QStringLiteral("onGbDeletedFile"));
    QCOMPARE(first.value(QStringLiteral("filename")).toString(), QStringLiteral("one.txt"));
    QCOMPARE(first.value(QStringLiteral("success")).toString(), QStringLiteral("true"));
    QCOMPARE(second.value(QStringLiteral("filename")).toString(), QStringLiteral("absent.txt"));
    QCOMPARE(second.value(QStringLiteral("success")).toString(), QStringLiteral("false"));
    QCOMPARE(parse(m_api->getItem(QStringLiteral("two.txt"))).value(QStringLiteral("content")).toString(),
             QStringLiteral("second"));
}

void TestTutoramaApi::failedSaveAnswered_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("saved");

    QTest::newRow("saved") << "kept.txt" << true;
    // The test creates a folder called "Sub" beforehand, so a file of that name cannot be written.
    QTest::newRow("a folder of that name") << "Sub" << false;
    QTest::newRow("not of the folder") << ".." << false;
}

// The page hears of an edit that was not kept; a kept one is not answered, as the page expects.
void TestTutoramaApi::failedSaveAnswered()
{
    QFETCH(QString, name);
    QFETCH(bool, saved);

    QVERIFY(QDir(m_folder).mkdir(QStringLiteral("Sub")));
    QSignalSpy answers(m_api.get(), &KxPortalFileApi::SignalResult);
    m_api->updateItem(name, QStringLiteral("an edit"));
    // The listing comes after the save: what the save answered is in by then.
    m_api->listFiles();
    QVERIFY(!WaitFor(answers, QStringLiteral("onGbListFiles")).isEmpty());
    QJsonObject failed;
    // Goes through the spy from the start, because WaitFor() has already passed over whatever came
    // before the listing.
    for (const QList<QVariant>& sent : answers) {
        const QJsonObject answer = parse(sent.value(0).toString());
        if (answer.value(QStringLiteral("action")).toString() == QLatin1String("onGbUpdatedItem"))
            failed = answer;
    }
    if (saved) {
        QVERIFY(failed.isEmpty());
        QCOMPARE(parse(m_api->getItem(name)).value(QStringLiteral("content")).toString(), QStringLiteral("an edit"));
        return;
    }
    QCOMPARE(failed.value(QStringLiteral("filename")).toString(), name);
    QCOMPARE(failed.value(QStringLiteral("success")).toString(), QStringLiteral("false"));
    // Only the presence of an error text is checked, not its wording.
    QVERIFY(!failed.value(QStringLiteral("error")).toString().isEmpty());
}

void TestTutoramaApi::nameTable_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("inside"); // the file it names inside the folder; empty: refused

    // Only the last part of a name is used: "../x" becomes x inside the folder and does not climb
    // out of it.
    QTest::newRow("parent step") << "../x" << "x";
    QTest::newRow("deep climb") << "sub/../../../y" << "y";
    QTest::newRow("dot-dot") << ".." << "";
    QTest::newRow("dot") << "." << "";
    QTest::newRow("empty") << "" << "";
    // Nothing follows the last slash, so there is no name left and the request is refused.
    QTest::newRow("trailing slash") << "x/" << "";
    // A quote is allowed in a file name and has to survive both the disk and the JSON answers.
    QTest::newRow("quote") << "a\"b" << "a\"b";
    QTest::newRow("absolute") << "/tmp/abs.txt" << "abs.txt";
    QTest::newRow("utf-8") << "Übung ✓.txt" << "Übung ✓.txt";
    // The name itself is ordinary, but the entry is a symbolic link whose target lies outside the
    // folder. Following it would read or overwrite that other file.
    QTest::newRow("link out") << "link" << "";
}

void TestTutoramaApi::nameTable()
{
    QFETCH(QString, name);
    QFETCH(QString, inside);

    // Something to lose next to the grading folder, and a link to it from inside.
    const QString outside = m_base->filePath(QStringLiteral("grading/pz5/tutorama/x"));
    QFile keep(outside);
    QVERIFY(keep.open(QIODevice::WriteOnly));
    keep.write("keep");
    keep.close();
    QVERIFY(QFile::link(outside, m_folder + QStringLiteral("/link")));
    // Taken once the outside file exists and before the first command. The comparison at the end
    // covers all the commands together.
    const auto before = filesOutside(m_base->path(), m_folder);

    QSignalSpy answers(m_api.get(), &KxPortalFileApi::SignalResult);
    m_api->updateItem(name, QStringLiteral("written ✓"));
    m_api->listFiles();
    const QJsonArray listed = WaitFor(answers, QStringLiteral("onGbListFiles")).value(QStringLiteral("files")).toArray();
    for (const QJsonValue& entry : listed)
        QVERIFY(entry.toObject().value(QStringLiteral("filename")).toString() != QLatin1String("link"));
    const QString content = parse(m_api->getItem(name)).value(QStringLiteral("content")).toString();
    // A refused name gives empty content, so the page cannot read through the link either.
    QCOMPARE(content, inside.isEmpty() ? QString() : QStringLiteral("written ✓"));
    if (!inside.isEmpty())
        QVERIFY(QFileInfo(m_folder + QLatin1Char('/') + inside).isFile());

    m_api->deleteFile(name);
    // Also clears the way for the download below: a file still present would give "-2" and not
    // "0".
    QCOMPARE(WaitFor(answers, QStringLiteral("onGbDeletedFile")).value(QStringLiteral("success")).toString(),
             inside.isEmpty() ? QStringLiteral("false") : QStringLiteral("true"));

    m_api->openFile(name);
    m_api->openFileDialog(name);
    QVERIFY(m_desktop.opened.isEmpty()); // nothing is left to open: deleted or refused

    // The download goes through the same rule for names: a refused one gives "-1", the others end
    // up in the file inside the folder.
    m_api->downloadFiles(DownloadCommand(name, Service(QStringLiteral("/file"))));
    const QJsonObject download = WaitFor(answers, QStringLiteral("onGbDownloadFinished"));
    QCOMPARE(download.value(QStringLiteral("result")).toString(),
             inside.isEmpty() ? QStringLiteral("-1") : QStringLiteral("0"));
    if (!inside.isEmpty()) {
        QFile fetched(m_folder + QLatin1Char('/') + inside);
        QVERIFY(fetched.open(QIODevice::ReadOnly));
        QCOMPARE(fetched.readAll(), kDownloaded);
    }
    // Compares names and contents, so a file added, removed or changed anywhere beside the grading
    // folder would be found.
    QCOMPARE(filesOutside(m_base->path(), m_folder), before);
}

void TestTutoramaApi::onlineCheck()
{
    QSignalSpy answers(m_api.get(), &KxPortalFileApi::SignalResult);
    QSignalSpy offline(m_api.get(), &TutoramaApi::SignalOfflineMode);
    m_api->checkIfOnline(QStringLiteral("-123"));
    m_api->checkIfOnline(QStringLiteral("7"));
    m_api->checkIfOnline(QString());
    m_qmlHost->offline = true;
    m_api->checkIfOnline(QStringLiteral("8"));
    // All four answers are there without the event loop having run: this check is answered inside
    // the call.
    QCOMPARE(answers.size(), 4);
    // The answer to "-123" has no id at all, whereas the empty id further down is sent back as an
    // empty string.
    QCOMPARE(answers.at(0).value(0).toString(), QStringLiteral(R"({"action":"onGbOnlineStatus","isOnline":true})"));
    QCOMPARE(answers.at(1).value(0).toString(),
             QStringLiteral(R"({"action":"onGbOnlineStatus","id":"7","isOnline":true})"));
    QCOMPARE(answers.at(2).value(0).toString(),
             QStringLiteral(R"({"action":"onGbOnlineStatus","id":"","isOnline":true})"));
    QCOMPARE(answers.at(3).value(0).toString(),
             QStringLiteral(R"({"action":"onGbOnlineStatus","id":"8","isOnline":false})"));
    // One signal for four checks: it belongs to the check made while the host was offline.
    QCOMPARE(offline.size(), 1);
    m_api->tryGoOnline();
    QCOMPARE(m_webHost->goOnline, 1);
}

void TestTutoramaApi::openAsksFirst()
{
    // The name looks like an HTML tag. A box that took its text for markup would try to show an
    // image in place of the name, so the user would not see what is about to be opened.
    QFile file(m_folder + QStringLiteral("/<img src=x>report.sh"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QString asked;
    KxTest::whenBoxShown([&asked](QMessageBox* box) {
        asked = KxTest::shownText(box);
        screenshot(box, QStringLiteral("grading_open_question.png"));
        box->button(QMessageBox::No)->click();
    });
    m_api->openFile(QStringLiteral("<img src=x>report.sh"));
    QTRY_VERIFY(asked.contains(QStringLiteral("\"<img src=x>report.sh\"")));
    // Waits until the first question is gone, so that the second part of the test cannot pick up
    // the wrong box.
    QTRY_VERIFY(dialogParentEntries().isEmpty());
    QVERIFY(m_desktop.opened.isEmpty());

    // The page's call returns with the question open; the answer opens the file.
    const KxTest::OpenedDialog opened =
        KxTest::dialogOpenedBy([this] { m_api->openFile(QStringLiteral("../<img src=x>report.sh")); });
    // The question must not hold up the page: its script would stand still for as long as the user
    // thinks about the answer.
    QVERIFY2(!opened.waitedInside, "the page's call waited for its question");
    auto* box = qobject_cast<QMessageBox*>(opened.dialog.data());
    QVERIFY(box);
    // As long as the question is open, the file must not be.
    QVERIFY(m_desktop.opened.isEmpty());
    box->button(QMessageBox::Yes)->click();
    // The name was given with "../" in front, yet the file opened is the one inside the folder.
    QTRY_COMPARE(m_desktop.opened, QList<QUrl>{QUrl::fromLocalFile(file.fileName())});
}

void TestTutoramaApi::revealInFileManager()
{
    QFile file(m_folder + QStringLiteral("/a \"quoted\" name.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    // No file manager on the bus: the folder opens instead.
    m_api->openFileDialog(QStringLiteral("a \"quoted\" name.txt"));
    QCOMPARE(m_desktop.opened, QList<QUrl>{QUrl::fromLocalFile(m_folder)});

    QDBusConnection bus = QDBusConnection::sessionBus();
    // The part above has already been checked at this point; only the part that needs a bus is
    // left out.
    if (!bus.isConnected())
        QSKIP("no session bus");
    FileManager manager;
    // The object is registered before the service name, so whoever finds the name finds the object
    // behind it as well.
    QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &manager,
                               QDBusConnection::ExportScriptableSlots));
    QVERIFY(bus.registerService(QLatin1String(Platform::kFileManagerService)));
    m_api->openFileDialog(QStringLiteral("../a \"quoted\" name.txt"));
    // Withdrawn before the comparisons, since a failing QCOMPARE returns at once and would leave
    // the service name on the bus.
    bus.unregisterService(QLatin1String(Platform::kFileManagerService));
    bus.unregisterObject(QStringLiteral("/org/freedesktop/FileManager1"));
    // The URI is sent percent-encoded: the spaces of the name become %20 and its quotes %22.
    QCOMPARE(manager.shown, QStringList{QUrl::fromLocalFile(file.fileName()).toString(QUrl::FullyEncoded)});
    // Still the single entry from the first part: when a file manager answers, the folder is not
    // opened as well.
    QCOMPARE(m_desktop.opened.size(), 1);
}

void TestTutoramaApi::uploadBody()
{
    QFile file(m_folder + QStringLiteral("/F"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("abc");
    file.close();
    QSignalSpy answers(m_api.get(), &KxPortalFileApi::SignalResult);
    const int before = m_service.Requests().size();
    const QString url = Service(QStringLiteral("/upload"));
    // The value of "files" is a string that holds JSON, which explains the escaped quotes within
    // the raw literal.
    m_api->uploadFiles(url, QStringLiteral(R"({"action":"uploadFiles","url":"%1","files":"[{\"filename\":\"F\",\"extra\":\"E\",\"upload\":true}]"})").arg(url));
    QCOMPARE(WaitFor(answers, QStringLiteral("onGbUploadFinished")),
             QJsonObject({{"action", "onGbUploadFinished"}, {"extra", "E"}, {"filename", "F"},
                          {"reason", "success"}, {"result", "0"}}));
    QCOMPARE(m_service.Requests().size(), before + 1);
    const RecordedRequest request = m_service.Last();
    QCOMPARE(request.method, QByteArray("POST"));
    const QByteArray type = request.headers.value("content-type");
    QVERIFY(type.startsWith("multipart/form-data; boundary=---------------------------"));
    // The boundary is chosen anew for each request, so it is read from the header and put into the
    // expected body.
    const QByteArray b = type.mid(type.indexOf('=') + 1);
    // Compared byte for byte: the extra field comes first, then the file. The blank line after
    // each part's headers and the two dashes after the last boundary are what a multipart reader
    // goes by.
    QCOMPARE(request.body, "--" + b + "\r\n" + "Content-Disposition: form-data; name=\"extra\"\r\n\r\n" + "E\r\n"
                               + "--" + b + "\r\n" + "Content-Disposition: form-data; name=\"file\"; filename=\"F\"\r\n"
                               + "Content-Type: application/octet-stream\r\n" + "Content-Transfer-Encoding: binary\r\n\r\n"
                               + "abc" + "\r\n--" + b + "--");
    QCOMPARE(request.headers.value("x-kestrix-email"), kUser.toUtf8());
    // Upper case here, unlike the unchanged password used for a Basic challenge.
    QCOMPARE(request.headers.value("x-kestrix-password"), kPassword.toUpper().toUtf8());
    QCOMPARE(request.headers.value("user-agent"), kUserAgent.toUtf8());
    // The URL has a port, but this header has to name the host alone.
    QCOMPARE(request.headers.value("host"), QByteArray("127.0.0.1"));
}

void TestTutoramaApi::uploadTable_data()
{
    QTest::addColumn<QString>("files");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QByteArray>("fileHeader"); // the file part's disposition line; empty: none sent
    QTest::addColumn<bool>("credentials");

    // With "upload" false the extra text is still sent, in a request without a file part, and the
    // answer counts as a success.
    QTest::newRow("extra only") << R"([{"filename":"F","extra":"E","upload":false}])" << "/upload" << "0"
                                << QByteArray() << true;
    QTest::newRow("no filename") << R"([{"filename":"","extra":"E","upload":true}])" << "/upload" << "0"
                                 << QByteArray() << true;
    // Quotes and line breaks are taken out of the name in the header, which turns it into "../abX:
    // y". Left in, the quote would end the name early and the line break would begin a header line
    // of its own. The file read is the one that really has those characters in its name.
    QTest::newRow("quotes and line breaks") << R"([{"filename":"../a\"b\r\nX: y","extra":"E","upload":true}])"
                                            << "/upload" << "0"
                                            << QByteArray(R"(Content-Disposition: form-data; name="file"; filename="../abX: y")")
                                            << true;
    // The value "none" means that no request may arrive at all: the missing file is noticed before
    // anything is sent.
    QTest::newRow("missing file") << R"([{"filename":"nothing","extra":"E","upload":true}])" << "/upload" << "-1"
                                  << QByteArray("none") << true;
    QTest::newRow("server error") << R"([{"filename":"F","extra":"E","upload":false}])" << "/broken"
                                  << QString::number(QNetworkReply::InternalServerError) << QByteArray() << true;
    // The word ARRAY is replaced in the test by a real JSON array. The API expects a string there,
    // so it finds no files and sends no answer.
    QTest::newRow("files not a string") << R"(ARRAY)" << "/upload" << "" << QByteArray("none") << true;
    // The upload is carried on to the other host, but without the two account headers.
    QTest::newRow("redirect elsewhere") << R"([{"filename":"F","extra":"E","upload":false}])" << "/away" << "0"
                                        << QByteArray() << false;
}

void TestTutoramaApi::uploadTable()
{
    QFETCH(QString, files);
    QFETCH(QString, path);
    QFETCH(QString, result);
    QFETCH(QByteArray, fileHeader);
    QFETCH(bool, credentials);

    // Both files are there in each row. The second has a quote and a line break in its name, which
    // the file system allows.
    for (const QString& name : {QStringLiteral("F"), QStringLiteral("a\"b\r\nX: y")}) {
        QFile file(m_folder + QLatin1Char('/') + name);
        if (file.open(QIODevice::WriteOnly))
            file.write("abc");
    }
    QSignalSpy answers(m_api.get(), &KxPortalFileApi::SignalResult);
    const int service = m_service.Requests().size();
    const int foreign = m_foreign.Requests().size();
    const QString url = Service(path);
    QJsonObject command{{QStringLiteral("action"), QStringLiteral("uploadFiles")}, {QStringLiteral("url"), url}};
    if (files == QLatin1String("ARRAY"))
        command.insert(QStringLiteral("files"), QJsonArray{QJsonObject{{QStringLiteral("filename"), QStringLiteral("F")}}});
    else
        command.insert(QStringLiteral("files"), files);
    m_api->uploadFiles(url, QString::fromUtf8(QJsonDocument(command).toJson(QJsonDocument::Compact)));
    if (result.isEmpty()) {
        // There is no answer to wait for in this row, so the log line marks that the command was
        // handled. The short wait after it leaves time for an answer that should not come.
        QTRY_VERIFY(m_log.contains(QStringLiteral("Tutorama: Upload requested, file count: 0")));
        QTest::qWait(50);
        QCOMPARE(answers.size(), 0);
        QCOMPARE(m_service.Requests().size(), service);
        return;
    }
    const QJsonObject answer = WaitFor(answers, QStringLiteral("onGbUploadFinished"));
    QCOMPARE(answer.value(QStringLiteral("result")).toString(), result);
    QCOMPARE(answer.value(QStringLiteral("extra")).toString(), QStringLiteral("E"));
    if (fileHeader == "none") {
        QCOMPARE(m_service.Requests().size(), service);
        return;
    }
    // After the redirect the request to look at has arrived at the foreign server, not at the
    // service.
    const RecordedRequest request = credentials ? m_service.Last() : m_foreign.Last();
    if (!credentials) {
        QCOMPARE(m_foreign.Requests().size(), foreign + 1);
        // Many clients turn a POST into a GET on a 302. Here the method has to stay, or the body
        // would be lost.
        QCOMPARE(request.method, QByteArray("POST"));
    }
    QCOMPARE(request.headers.contains("x-kestrix-password"), credentials);
    QCOMPARE(request.headers.contains("x-kestrix-email"), credentials);
    // One such line for the extra field, and a second only when a file part goes with it.
    QCOMPARE(request.body.count("Content-Disposition"), fileHeader.isEmpty() ? 1 : 2);
    if (!fileHeader.isEmpty())
        QVERIFY(request.body.contains(fileHeader + "\r\n"));
}

void TestTutoramaApi::newCommandKeepsAnswers()
{
    QSignalSpy answers(m_api.get(), &KxPortalFileApi::SignalResult);
    m_api->downloadFiles(DownloadCommand(QStringLiteral("slow.bin"), Service(QStringLiteral("/slow"))));
    // Waits until the slow request has reached the server, so the second command really comes in
    // the middle of the first.
    QTRY_VERIFY(!m_service.Requests().isEmpty() && m_service.Last().target == "/slow");
    m_api->downloadFiles(DownloadCommand(QStringLiteral("quick.bin"), Service(QStringLiteral("/file"))));
    // Collected by name, because the order in which the two downloads finish is not fixed.
    QHash<QString, QString> results;
    for (int i = 0; i < 2; ++i) {
        const QJsonObject answer = WaitFor(answers, QStringLiteral("onGbDownloadFinished"));
        results.insert(answer.value(QStringLiteral("filename")).toString(), answer.value(QStringLiteral("result")).toString());
    }
    QCOMPARE(results.value(QStringLiteral("slow.bin")), QStringLiteral("0"));
    QCOMPARE(results.value(QStringLiteral("quick.bin")), QStringLiteral("0"));
    QTest::qWait(50);
    // Two commands, two answers: the later one neither cancels the first nor makes it answer
    // again.
    QCOMPARE(answers.size(), 2);
    QVERIFY(QFileInfo::exists(m_folder + QStringLiteral("/slow.bin")));
    QVERIFY(QFileInfo::exists(m_folder + QStringLiteral("/quick.bin")));
}

void TestTutoramaApi::boundaryAvoidsContent()
{
    QRandomGenerator seeded(42);
    const QByteArray first = TutoramaApi::newBoundary(QByteArray(), seeded);
    QVERIFY(first.startsWith("---------------------------"));
    // The same seed gives the same random numbers, so the first candidate would again be the
    // boundary from above. The content now contains it, so the function has to notice and draw
    // another.
    seeded.seed(42);
    const QByteArray content = "data " + first + " more";
    const QByteArray second = TutoramaApi::newBoundary(content, seeded);
    QVERIFY(second != first);
    QVERIFY(!content.contains(second));
}

void TestTutoramaApi::downloadTable_data()
{
    QTest::addColumn<QString>("filename");
    QTest::addColumn<QString>("url"); // SERVICE, FOREIGN, PLAIN and ROGUE stand for the servers
    QTest::addColumn<QString>("result");
    QTest::addColumn<QByteArray>("content");

    QTest::newRow("fetched") << "a.bin" << "SERVICE/file" << "0" << kDownloaded;
    // A file that is already there is kept with its old content, and "-2" says so.
    QTest::newRow("already there") << "present.bin" << "SERVICE/file" << "-2" << QByteArray("old");
    QTest::newRow("not found") << "a.bin" << "SERVICE/missing"
                               << QString::number(QNetworkReply::ContentNotFoundError) << QByteArray();
    // The count of 3 in the path makes four redirects in all, each of which has to be followed.
    QTest::newRow("redirects") << "a.bin" << "SERVICE/hop/3/file" << "0" << kDownloaded;
    QTest::newRow("challenge answered") << "a.bin" << "SERVICE/auth" << "0" << kDownloaded;
    // Over plain http the challenge stays unanswered, since the credentials would travel
    // unencrypted.
    QTest::newRow("plain challenge unanswered") << "a.bin" << "PLAINAUTH"
                                                << QString::number(QNetworkReply::AuthenticationRequiredError)
                                                << QByteArray();
    QTest::newRow("untrusted certificate") << "a.bin" << "ROGUE/file"
                                           << QString::number(QNetworkReply::SslHandshakeFailedError) << QByteArray();
    // As a starting address the other host is refused outright, although its certificate is
    // trusted.
    QTest::newRow("foreign host") << "a.bin" << "FOREIGN/file"
                                  << QString::number(QNetworkReply::ContentAccessDenied) << QByteArray();
    QTest::newRow("local file") << "a.bin" << "file:///etc/hostname"
                                << QString::number(QNetworkReply::ContentAccessDenied) << QByteArray();
    // The same host is accepted when the service itself redirects to it. The checks after the
    // download make sure that the account headers do not go along.
    QTest::newRow("redirect to another host") << "a.bin" << "SERVICE/away" << "0" << QByteArray("foreign bytes");
    QTest::newRow("redirect to http") << "a.bin" << "SERVICE/toplain" << "0" << kDownloaded;
}

void TestTutoramaApi::downloadTable()
{
    QFETCH(QString, filename);
    QFETCH(QString, url);
    QFETCH(QString, result);
    QFETCH(QByteArray, content);

    // Written in each row, but it matters only to the row that downloads to this name.
    QFile present(m_folder + QStringLiteral("/present.bin"));
    QVERIFY(present.open(QIODevice::WriteOnly));
    present.write("old");
    present.close();
    // QFETCH makes a local copy, so the placeholders can be replaced here. The ports are not
    // fixed, which is why the table cannot hold complete addresses.
    url.replace(QLatin1String("SERVICE"), Service(QString()));
    url.replace(QLatin1String("FOREIGN"), Foreign(QString()));
    url.replace(QLatin1String("PLAINAUTH"), QStringLiteral("http://127.0.0.1:%1/auth").arg(m_plain.Port()));
    url.replace(QLatin1String("ROGUE"), QStringLiteral("https://127.0.0.1:%1").arg(m_selfSigned.Port()));
    const int foreign = m_foreign.Requests().size();
    const int plain = m_plain.Requests().size();

    QSignalSpy answers(m_api.get(), &KxPortalFileApi::SignalResult);
    m_api->downloadFiles(DownloadCommand(filename, url));
    const QJsonObject answer = WaitFor(answers, QStringLiteral("onGbDownloadFinished"));
    QCOMPARE(answer.value(QStringLiteral("filename")).toString(), filename);
    QCOMPARE(answer.value(QStringLiteral("result")).toString(), result);
    if (result == QLatin1String("0"))
        QCOMPARE(answer.value(QStringLiteral("reason")).toString(), QStringLiteral("success"));
    QTest::qWait(50);
    // Counted after a short wait, so that a second answer for the same file would be seen.
    QCOMPARE(answers.size(), 1);

    QFile fetched(m_folder + QLatin1Char('/') + filename);
    if (content.isEmpty()) {
        // A failed download must not leave an empty or partial file behind under the requested
        // name.
        QVERIFY(!fetched.exists());
    } else {
        QVERIFY(fetched.open(QIODevice::ReadOnly));
        QCOMPARE(fetched.readAll(), content);
        // What comes from the network is stored without permission to run it, for the owner as
        // well as for the others.
        QCOMPARE(fetched.permissions() & (QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther),
                 QFileDevice::Permissions());
    }
    // Hops that leave the service over https carry no account headers.
    if (m_foreign.Requests().size() > foreign) {
        QVERIFY(!m_foreign.Last().headers.contains("x-kestrix-password"));
        QVERIFY(!m_foreign.Last().headers.contains("x-kestrix-email"));
        QCOMPARE(m_foreign.Last().headers.value("user-agent"), kUserAgent.toUtf8());
    }
    // The server remembers the requests of earlier rows too, so the loop begins at the count taken
    // before this download.
    for (int i = plain; i < m_plain.Requests().size(); ++i) {
        QVERIFY(!m_plain.Requests().at(i).headers.contains("x-kestrix-password"));
        QVERIFY(!m_plain.Requests().at(i).headers.contains("authorization"));
    }
}

void TestTutoramaApi::redirectLoopStops()
{
    QSignalSpy answers(m_api.get(), &KxPortalFileApi::SignalResult);
    const int before = m_service.Requests().size();
    m_api->downloadFiles(DownloadCommand(QStringLiteral("loop.bin"), Service(QStringLiteral("/loop"))));
    const QJsonObject answer = WaitFor(answers, QStringLiteral("onGbDownloadFinished"));
    QCOMPARE(answer.value(QStringLiteral("result")).toString(), QString::number(QNetworkReply::TooManyRedirectsError));
    // The first request is not a redirect, so the total is the limit plus one.
    QCOMPARE(m_service.Requests().size() - before, TutoramaApi::kMaxRedirects + 1);
    QVERIFY(!QFileInfo::exists(m_folder + QStringLiteral("/loop.bin")));
}

void TestTutoramaApi::passwordNeverLogged()
{
    QSignalSpy answers(m_api.get(), &KxPortalFileApi::SignalResult);
    const QString url = Service(QStringLiteral("/auth"));
    // With "upload" false the file F need not exist. The result is not checked, because this
    // upload is only there to make the API write its log lines.
    m_api->uploadFiles(url, QStringLiteral(R"({"files":"[{\"filename\":\"F\",\"extra\":\"E\",\"upload\":false}]"})"));
    WaitFor(answers, QStringLiteral("onGbUploadFinished"));
    m_api->downloadFiles(DownloadCommand(QStringLiteral("auth.bin"), url));
    // Success proves that the password was really used here, so the search below covers a run that
    // had it to hide.
    QCOMPARE(WaitFor(answers, QStringLiteral("onGbDownloadFinished")).value(QStringLiteral("result")).toString(),
             QStringLiteral("0"));
    // With an empty log the loop would pass without having checked anything.
    QVERIFY(!m_log.isEmpty());
    for (const QString& line : qAsConst(m_log)) {
        // Letter case is ignored because the upload header carries the password in upper case.
        QVERIFY2(!line.contains(kPassword, Qt::CaseInsensitive), qPrintable(line));
        // Base64 turns three bytes at a time into four characters. The user name and the colon are
        // 18 bytes, a multiple of three, so the encoded password would appear unbroken inside a
        // logged Basic header.
        QVERIFY2(!line.contains(QString::fromUtf8(kPassword.toUtf8().toBase64())), qPrintable(line));
    }
}

KX_TEST_MAIN_ISOLATED(TestTutoramaApi)
#include "tst_tutoramaapi.moc"
