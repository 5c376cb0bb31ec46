/*
 * Drives the updater from the version check to the restarted program, against a local web server
 * and a release key made for the run. Serve() sets what the service announces and which bytes lie
 * at the package address; a test then asks for a check, presses Start once to download and again
 * to install, and looks at boxes, counters and folders. Announcement and bytes are set
 * independently, so a test can make them disagree. The dialog and session links are replaced once
 * for the run, and init() resets the counters and flags behind them before each test.
 */
#include "dialogs/dialoglinks.h"
#include "dialogs/updater/kxupdater.h"
#include "dialogs/updater/updatepackage.h"
#include "dialogs/updater/updater.h"

#include "app/launchname.h"
#include "core/services/settingsstore.h"
#include "session/sessionlinks.h"
#include "tests/dialogs/releasekey.h"
#include "tests/server/xpstestbed.h"
#include "tests/support/isolatedhome.h"
#include "tests/dialogs/boxcollector.h"
#include "tests/support/boxanswerer.h"

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kWaitMs = 10000;
const QString kNewVersion = QStringLiteral("5.1.7");
const QString kInstalledFolder = QStringLiteral("panoptix-5.0.63.26");

// Lower-case hex, 64 characters: the form in which the digest is both announced and signed here.
QString Sha256(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// Stands in for the desktop's browser.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    // Called by name through QDesktopServices::setUrlHandler(), so it has to stay a slot with this
    // name and a single QUrl; a mismatch would show only at run time.
    void Open(const QUrl& url) { urls << url; }
};

} // namespace

class TestKxUpdater : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void compareVersions_data();
    void compareVersions();
    void requiredFlag_data();
    void requiredFlag();
    void forcedUpdateWithNothingToFetchLetsJoin();
    void checkGating_data();
    void checkGating();
    void checkSkippedInSessionReschedules();
    void hourlyCheckShowsBalloonAndMenuOpensWindow();
    void latestVersionIsToldWhenAsked();
    void signedPackageInstallsIntoUserPrefix();
    void refusedPackagesLeaveNothing_data();
    void refusedPackagesLeaveNothing();
    void unsafeArchivesAreRefused_data();
    void unsafeArchivesAreRefused();
    void systemInstallOpensDownloadPage();
    void releaseNotesShownOncePerVersion();
    void windowFollowsProgress_data();
    void windowFollowsProgress();

private:
    // A per-user installation: <base>/current -> panoptix-5.0.63.26/bin/panoptix.
    QString MakeUserInstall(QTemporaryDir& base) const;
    // A tar of a prefix whose program writes its arguments beside it.
    // `unsafe` adds what no package may hold: "outside link" makes bin a link to `outside`'s bin
    // (which holds a program), "inside link", "hard link", "pipe", "dot-dot" a member named "../note",
    // "absolute" one named "/note".
    QByteArray MakePackage(const QString& unsafe = QString(), const QString& outside = QString()) const;
    // The arguments are announced as given, without a check against the package, which is how
    // tests offer a wrong size, digest or signature.
    void Serve(const QByteArray& package, const QString& url, qint64 size, const QString& sha,
               const QString& signature, const QString& version = kNewVersion);
    // A null `key` means m_key, the key whose public half the updater is told to use.
    QString SignedFor(const QByteArray& package, qint64 size, const QString& version = kNewVersion,
                      const ReleaseKey* key = nullptr) const;
    QUrl PackageUrl(bool https = true, const QString& host = QStringLiteral("127.0.0.1")) const;
    QStringList LeftInTemp() const;

    TestCa m_ca;
    QTemporaryDir m_temp;
    QTemporaryDir m_keyFolder;
    ReleaseKey m_key;
    std::unique_ptr<XpsTestBed> m_bed;
    // Body of each reply under /pkg/, whatever the rest of the address says.
    QByteArray m_served;
    int m_packageRequests = 0;
    int m_confirmations = 0;
    int m_quits = 0;
    QStringList m_balloons;
    // Answer of the replaced isCallActive link; a test sets it to act as if a meeting were
    // running.
    bool m_inSession = false;
};

void TestKxUpdater::initTestCase()
{
    XpsTestBed::InitOnce(m_ca, QStringLiteral("PanoptixTestKxUpdater"));
    QVERIFY(m_temp.isValid());
    // Downloads go to the temporary folder: this test's own, so nothing it leaves goes unseen.
    qputenv("TMPDIR", QFile::encodeName(m_temp.path()));
    // Kept in m_keyFolder, where MakePackage() also writes its archives, and not in the folder
    // that is searched for left downloads.
    const QString keyPath = m_keyFolder.filePath(QStringLiteral("release.pem"));
    QVERIFY(m_key.WritePublic(keyPath));
    // Set once for the run. init() must leave this key alone, or the updater would lose the public
    // half that fits the signatures made with m_key.
    settingsSetValue(QStringLiteral("custom_updatePublicKey"), keyPath);
    updateDialogLinks([this](DialogLinks& links) {
        // Agrees whenever it is asked, and quitting is only counted, so an installation can run to
        // its end without ending the test program.
        links.confirmDisconnectAndClose = [this] {
            ++m_confirmations;
            return true;
        };
        links.quitApplication = [this] { ++m_quits; };
        links.showUpdateMessage = [this](const QString& title, const QString& text) { m_balloons << title + text; };
    });
    updateSessionLinks([this](SessionLinks& links) { links.isCallActive = [this] { return m_inSession; }; });
}

void TestKxUpdater::init()
{
    m_bed = std::make_unique<XpsTestBed>(m_ca);
    // The api's handler is copied first and then wrapped: addresses under /pkg/ get the package
    // and are counted, everything else still reaches the control api. The package thus comes from
    // the service's own host.
    const StandInWebServer::Handler api = m_bed->api.Handler();
    m_bed->web.SetHandler([this, api](const RecordedRequest& request) {
        if (!request.target.startsWith("/pkg/"))
            return api(request);
        ++m_packageRequests;
        StandInReply reply;
        reply.body = m_served;
        return reply;
    });
    // Chooses the reply that carries the module values set by Serve(). The empty MIN_VERSION below
    // demands no version.
    m_bed->api.SetVariant(QStringLiteral("getModuleDetails"), QStringLiteral("signed"));
    m_bed->api.SetVariable(QStringLiteral("MIN_VERSION"), QString());
    m_bed->api.SetVariable(QStringLiteral("MODULE_NAME"), QStringLiteral("pz5"));
    m_packageRequests = m_confirmations = m_quits = 0;
    m_balloons.clear();
    m_inSession = false;
    settingsRemove(QStringLiteral("pref_miscUpdateLevel2"));
    settingsRemove(QStringLiteral("custom_debug"));
    // The startup flags outlive a test, so the checkGating row with the upgrade word would
    // otherwise carry over into the tests after it.
    startupFlags().upgrade = false;
}

void TestKxUpdater::cleanup()
{
    m_bed.reset();
}

// Returns the path through `current`, not through the version's own folder, so the link that an
// update has to switch is part of the program path the updater gets.
QString TestKxUpdater::MakeUserInstall(QTemporaryDir& base) const
{
    const QString prefix = base.filePath(kInstalledFolder);
    QDir().mkpath(prefix + QStringLiteral("/bin"));
    QFile program(prefix + QStringLiteral("/bin/panoptix"));
    program.open(QIODevice::WriteOnly);
    program.write("#!/bin/sh\nexit 0\n");
    program.close();
    program.setPermissions(program.permissions() | QFile::ExeOwner);
    // The link's text is the bare folder name, so it is relative and names a sibling inside
    // `base`.
    QFile::link(kInstalledFolder, base.filePath(QStringLiteral("current")));
    return base.filePath(QStringLiteral("current/bin/panoptix"));
}

// Builds the tree in a temporary folder that goes on return, packs it with tar and returns the
// archive's bytes. `outside` matters for "outside link" alone and has to be given then, since the
// program is written there instead of into the package's tree.
QByteArray TestKxUpdater::MakePackage(const QString& unsafe, const QString& outside) const
{
    QTemporaryDir prefix;
    const auto writeProgram = [](const QString& folder) {
        QDir().mkpath(folder + QStringLiteral("/bin"));
        QFile program(folder + QStringLiteral("/bin/panoptix"));
        program.open(QIODevice::WriteOnly);
        // The script writes its arguments, one to a line, under a temporary name and then renames
        // the file with mv. A test that waits for `started-with` to exist can therefore read it at
        // once and never finds it half written.
        program.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/../started-with.tmp\"\n"
                      "mv \"$(dirname \"$0\")/../started-with.tmp\" \"$(dirname \"$0\")/../started-with\"\n");
        program.close();
        program.setPermissions(program.permissions() | QFile::ExeOwner);
    };
    const QByteArray bin = QFile::encodeName(prefix.filePath(QStringLiteral("bin")));
    // Only the link goes into the archive. It leads to a folder that exists on this machine and
    // holds a runnable program, so following it would really start something.
    if (unsafe == QLatin1String("outside link")) {
        writeProgram(outside);
        ::symlink(QFile::encodeName(outside + QStringLiteral("/bin")).constData(), bin.constData());
    } else {
        writeProgram(prefix.path());
    }
    if (unsafe == QLatin1String("inside link"))
        ::symlink("bin", QFile::encodeName(prefix.filePath(QStringLiteral("lib"))).constData());
    else if (unsafe == QLatin1String("hard link"))
        ::link((bin + "/panoptix").constData(), (bin + "/panoptix-again").constData());
    else if (unsafe == QLatin1String("pipe"))
        ::mkfifo((bin + "/pipe").constData(), 0600);
    // Packing "." after "-C" gives member names relative to the tree, starting with "./"; the
    // transforms below match that form.
    QStringList create{QStringLiteral("-cf"), m_keyFolder.filePath(QStringLiteral("package.tar")), QStringLiteral("-C"),
                       prefix.path(), QStringLiteral(".")};
    // Such names can't belong to files inside the tree, so a plain `note` is packed and renamed on
    // the way in: "./note" becomes "../note" or "/note". The --transform option is one of GNU tar.
    if (unsafe == QLatin1String("dot-dot") || unsafe == QLatin1String("absolute")) {
        QFile note(prefix.filePath(QStringLiteral("note")));
        note.open(QIODevice::WriteOnly);
        note.close();
        // "-P" keeps the "/" of the absolute name, which tar takes off by default.
        if (unsafe == QLatin1String("absolute"))
            create << QStringLiteral("-P") << QStringLiteral("--transform=s,^\\./note$,/note,");
        else
            create << QStringLiteral("--transform=s,^\\./note$,../note,");
    }
    const QString archive = m_keyFolder.filePath(QStringLiteral("package.tar"));
    QProcess tar;
    tar.start(QStringLiteral("tar"), create);
    tar.waitForFinished();
    QFile file(archive);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// The port belongs to the current bed, so an address is good for one test only and has to be asked
// for after init().
QUrl TestKxUpdater::PackageUrl(bool https, const QString& host) const
{
    QUrl url = XpsTestBed::Url(https, m_bed->web.Port(), host);
    url.setPath(QStringLiteral("/pkg/panoptix-update.tar"));
    return url;
}

QString TestKxUpdater::SignedFor(const QByteArray& package, qint64 size, const QString& version,
                                 const ReleaseKey* key) const
{
    // The signature is made over a statement built from module, version, size and digest, so an
    // announcement that differs in one of them no longer fits it. The module is the name that
    // init() announces.
    CFileInfo info;
    info.module = QStringLiteral("pz5");
    info.version = version;
    info.size = size;
    info.sha256 = Sha256(package);
    return (key ? key : &m_key)->Sign(UpdatePackage::SignedStatement(info));
}

void TestKxUpdater::Serve(const QByteArray& package, const QString& url, qint64 size, const QString& sha,
                          const QString& signature, const QString& version)
{
    m_served = package;
    m_bed->api.SetVariable(QStringLiteral("MODULE_URL"), url);
    m_bed->api.SetVariable(QStringLiteral("MODULE_VERSION"), version);
    m_bed->api.SetVariable(QStringLiteral("MODULE_SIZE"), QString::number(size));
    m_bed->api.SetVariable(QStringLiteral("MODULE_SHA"), sha);
    m_bed->api.SetVariable(QStringLiteral("MODULE_SIGNATURE"), signature);
}

// Filters by name because the tests' own QTemporaryDir folders lie in the same place once TMPDIR
// is set; only the updater's download folders count as left over.
QStringList TestKxUpdater::LeftInTemp() const
{
    return QDir(m_temp.path()).entryList({QStringLiteral("panoptix-update-*")}, QDir::AllEntries | QDir::Hidden);
}

void TestKxUpdater::compareVersions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("result");
    QTest::newRow("later third part") << "5.0.64" << 1;
    QTest::newRow("later fourth part") << "5.0.63.27" << 1;
    QTest::newRow("later major") << "6" << 1;
    QTest::newRow("shorter, equal so far") << "5.0.63" << 0;
    QTest::newRow("same") << "5.0.63.26" << 0;
    QTest::newRow("older") << "5.0.62.99" << -1;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("any non-digit separates") << "5-0-63-27" << 1;
    // The R separates an empty first part from the 5. That part counts 0, and 0 < 5 makes the text
    // older.
    QTest::newRow("empty first part counts 0") << "R5.1" << -1;
    QTest::newRow("numbers, not text") << "5.0.100" << 1;
}

void TestKxUpdater::compareVersions()
{
    QFETCH(QString, text);
    QFETCH(int, result);
    KxUpdater updater;
    // Pins the version on which the expected results rest; with another one the rows have to be
    // worked out anew.
    QCOMPARE(updater.applicationVersion(), QStringLiteral("5.0.63.26"));
    QCOMPARE(updater.compareVersions(text), result);
    // Only a result of 1 counts as newer, so an equal, shorter or empty version does not.
    QCOMPARE(updater.isNewer(text), result == 1);
}

void TestKxUpdater::requiredFlag_data()
{
    // The minimums are given one after the other and the last one counts: an empty one lifts an
    // earlier demand, and a minimum equal to the installed version demands nothing.
    QTest::addColumn<QStringList>("minimums");
    QTest::addColumn<bool>("required");
    QTest::newRow("equal minimum") << QStringList{"5.0.63.26"} << false;
    QTest::newRow("newer minimum") << QStringList{"5.0.64"} << true;
    QTest::newRow("older minimum") << QStringList{"5.0.1"} << false;
    QTest::newRow("newer, then empty") << QStringList{"6.0", ""} << false;
    QTest::newRow("empty, then newer") << QStringList{"", "5.1"} << true;
}

void TestKxUpdater::requiredFlag()
{
    QFETCH(QStringList, minimums);
    QFETCH(bool, required);
    KxUpdater updater;
    for (const QString& minimum : minimums)
        updater.setVersionLimits(minimum, QString());
    QCOMPARE(updater.isRequired(), required);
    // The session side learns of the demand through this function, so it has to agree with the
    // updater's own flag.
    QCOMPARE(SessionServices::mustUpdate(), required);
}

// Shift with "Check for New Version" before any version was described: nothing can be fetched.
// The user is told so and the window closes (it stood at 0% with Start greyed), and the client
// joins meetings again instead of refusing every join.
void TestKxUpdater::forcedUpdateWithNothingToFetchLetsJoin()
{
    KxUpdater updater;
    BoxCollector boxes;
    updater.setUpdateAvailable();
    QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), 1, kWaitMs);
    QVERIFY2(boxes.texts.first().contains(QLatin1String("offered no update")), qPrintable(boxes.texts.first()));
    // Nothing failed: it is information, not an error.
    QCOMPARE(boxes.icons.first(), int(QMessageBox::Information));
    QTRY_VERIFY_WITH_TIMEOUT(!updater.window()->isVisible(), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!SessionServices::mustUpdate(), kWaitMs);
    QVERIFY(!updater.isRequired());
    // The server's own minimum still holds joins back.
    updater.setVersionLimits(QStringLiteral("9"), QString());
    // Lifting the forced update must not switch off the other ground for one: 9 is above the
    // installed 5, so this demand comes from the limits.
    QVERIFY(SessionServices::mustUpdate());
}

void TestKxUpdater::checkGating_data()
{
    // At level 0 a check needs one of three grounds: the user asked, a version is required, or the
    // upgrade flag was set at startup. Three rows set just one of them each, which shows that each
    // is enough by itself. Levels 1 and 2 need none.
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("prompt");
    QTest::addColumn<bool>("required");
    QTest::addColumn<bool>("upgrade");
    QTest::addColumn<bool>("sent");
    QTest::newRow("level 0, nothing else") << 0 << false << false << false << false;
    QTest::newRow("level 0, asked for") << 0 << true << false << false << true;
    QTest::newRow("level 0, required") << 0 << false << true << false << true;
    QTest::newRow("level 0, upgrade word") << 0 << false << false << true << true;
    QTest::newRow("level 1") << 1 << false << false << false << true;
    QTest::newRow("level 2") << 2 << false << false << false << true;
}

void TestKxUpdater::checkGating()
{
    QFETCH(int, level);
    QFETCH(bool, prompt);
    QFETCH(bool, required);
    QFETCH(bool, upgrade);
    QFETCH(bool, sent);
    settingsSetValue(QStringLiteral("pref_miscUpdateLevel2"), level);
    startupFlags().upgrade = upgrade;
    // The announced version is older than the installed one, and digest and signature are empty:
    // this test looks at the question that is sent, not at what comes of the reply.
    Serve(QByteArray(), PackageUrl().toString(), 1, QString(), QString(), QStringLiteral("5.0.1"));
    KxUpdater updater;
    if (required)
        updater.setVersionLimits(QStringLiteral("9"), QString());
    // 0 means that a check was sent, 1 that it was held back.
    QCOMPARE(updater.checkForUpdate(prompt), sent ? 0 : 1);
    if (sent) {
        QVERIFY(m_bed->WaitForCommands(1));
        QCOMPARE(StandInControlApi::Command(m_bed->Commands().first()), QStringLiteral("getModuleDetails"));
        // The version asked about is the running one, and development packages with level 2.
        QCOMPARE(StandInControlApi::Value(m_bed->Commands().first(), QStringLiteral("preview")),
                 level == 2 ? QStringLiteral("1") : QStringLiteral("0"));
    } else {
        // That nothing is sent can't be waited for as an event, so a fixed silence has to do.
        QTest::qWait(XpsTestBed::kSilenceMs);
        QVERIFY(m_bed->Commands().isEmpty());
    }
}

void TestKxUpdater::checkSkippedInSessionReschedules()
{
    KxUpdater updater;
    updater.createCheckTimer();
    m_inSession = true;
    // CheckForUpdate() is the periodic check and returns a result code; checkForUpdate(prompt) is
    // another method, whose name differs only in the case of its first letter. During a call the
    // periodic check fails at once but must leave the timer running, or no later check would come.
    QCOMPARE(updater.CheckForUpdate(), KX::E_FAIL);
    QVERIFY(updater.checkTimer()->isActive());
    // More than the full period less ten seconds is still to run, so the next try comes about a
    // whole period later.
    QCOMPARE(updater.checkTimer()->remainingTime() > KxUpdater::kCheckPeriodMs - kWaitMs, true);
    QTest::qWait(XpsTestBed::kSilenceMs);
    QVERIFY(m_bed->Commands().isEmpty());
    m_inSession = false;
    QCOMPARE(updater.CheckForUpdate(), KX::S_OK);
    QVERIFY(m_bed->WaitForCommands(1));
}

void TestKxUpdater::hourlyCheckShowsBalloonAndMenuOpensWindow()
{
    // Size 1 and no signature are enough here, since the offer is shown before the package is
    // judged, and this test downloads nothing.
    Serve(QByteArray(), PackageUrl().toString(), 1, QString(), QString());
    KxUpdater updater;
    updater.createCheckTimer();
    QCOMPARE(updater.CheckForUpdate(), KX::S_OK);
    QTRY_COMPARE_WITH_TIMEOUT(m_balloons.size(), 1, kWaitMs);
    QVERIFY(m_balloons.first().contains(kNewVersion));
    QVERIFY(!updater.window()->isVisible());
    QVERIFY(updater.checkTimer()->isActive());

    // The menu's check opens the window and waits for Start.
    QCOMPARE(updater.checkForUpdate(true), 0);
    QTRY_VERIFY_WITH_TIMEOUT(updater.window()->isVisible(), kWaitMs);
    // Start enabled and Cancel disabled is the state before a download; windowFollowsProgress sees
    // them change places once Start is pressed.
    QVERIFY(updater.window()->startButton()->isEnabled());
    QVERIFY(!updater.window()->cancelButton()->isEnabled());
    // Still the one from the hourly check: a check that the user asked for opens the window
    // instead of adding a balloon.
    QCOMPARE(m_balloons.size(), 1);
    QCOMPARE(m_packageRequests, 0);
}

void TestKxUpdater::latestVersionIsToldWhenAsked()
{
    // Announces the very version that is installed, so there is nothing to offer and the user's
    // question is answered with a box.
    Serve(QByteArray(), PackageUrl().toString(), 1, QString(), QString(), QStringLiteral("5.0.63.26"));
    KxUpdater updater;
    updater.createCheckTimer();
    // A QPointer turns null when its box is deleted, so QVERIFY(first) below also shows that the
    // box still exists.
    QPointer<QMessageBox> first;
    bool shown = false;
    bool handledBeforeTheAnswer = false;
    KxTest::whenBoxShown([&](QMessageBox* box) {
        first = box;
        shown = true;
        // The reply's handler has returned, so the hourly check is running again; inside a wait
        // it would not be yet (then the box is answered, so that the test goes on to fail).
        handledBeforeTheAnswer = updater.checkTimer()->isActive();
        if (!handledBeforeTheAnswer)
            box->button(QMessageBox::Ok)->click();
    });
    QCOMPARE(updater.checkForUpdate(true), 0);
    QTRY_VERIFY_WITH_TIMEOUT(shown, kWaitMs);
    QVERIFY2(handledBeforeTheAnswer, "the service's answer waited for its box");
    QVERIFY(first);
    QVERIFY(first->text().startsWith(QStringLiteral("You have the latest version of PZ5.")));

    // Asked again while the box is open: the service's next answer is handled and told as well.
    QCOMPARE(updater.checkForUpdate(true), 0);
    // Two entries mean that the second answer opened a box of its own while the first was still
    // open.
    QTRY_COMPARE_WITH_TIMEOUT(dialogParentEntries().size(), 2, kWaitMs);
    for (const DialogParentEntry& entry : dialogParentEntries()) {
        auto* box = qobject_cast<QMessageBox*>(entry.object.data());
        QVERIFY(box && box->isVisible());
        QVERIFY(box->text().startsWith(QStringLiteral("You have the latest version of PZ5.")));
        box->button(QMessageBox::Ok)->click();
    }
    QTRY_VERIFY(dialogParentEntries().isEmpty());
    QVERIFY(!updater.window()->isVisible());
}

void TestKxUpdater::signedPackageInstallsIntoUserPrefix()
{
    QTemporaryDir base;
    const QString program = MakeUserInstall(base);
    const QByteArray package = MakePackage();
    // Address, size, digest and signature all fit the bytes here; refusedPackagesLeaveNothing
    // starts from the same offer and spoils it.
    Serve(package, PackageUrl().toString(), package.size(), Sha256(package), SignedFor(package, package.size()));

    KxUpdater updater;
    // Points the updater at the made installation, so the switch of versions happens in `base` and
    // not where the test program lies.
    updater.setProgramPath(program);
    QCOMPARE(updater.checkForUpdate(true), 0);
    QTRY_VERIFY_WITH_TIMEOUT(updater.window()->isVisible(), kWaitMs);
    // The first press downloads and checks, the second, further down, installs. The same button
    // does both, so isReady() has to be awaited between them.
    updater.window()->startButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(updater.window()->isReady(), kWaitMs);
    QCOMPARE(updater.window()->percent(), 100);
    QCOMPARE(m_packageRequests, 1);
    // The verified file lies in a folder of its own that only this user can enter.
    const QFileInfo folder(QFileInfo(updater.packagePath()).absolutePath());
    QCOMPARE(folder.absolutePath(), QFileInfo(m_temp.path()).absoluteFilePath());
    // Masks the bits that let the group and others read or enter the folder; the owner's bits are
    // left out of the comparison.
    QCOMPARE(folder.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeGroup | QFile::ExeOther),
             QFile::Permissions());

    updater.window()->startButton()->click();
    QTRY_COMPARE_WITH_TIMEOUT(m_quits, 1, kWaitMs);
    QCOMPARE(m_confirmations, 1); // asked once, by the window
    // The link now names the new version's folder, made beside the old one, and the old program is
    // still in place.
    QCOMPARE(QFileInfo(base.filePath(QStringLiteral("current"))).symLinkTarget(),
             base.filePath(QStringLiteral("panoptix-5.1.7")));
    QVERIFY(QFileInfo::exists(base.filePath(kInstalledFolder + QStringLiteral("/bin/panoptix"))));
    // The new program runs as a process of its own, so its file is waited for. It is looked up
    // through `current`, which by now leads into the new version; its single line shows that the
    // program was started with just one argument.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(base.filePath(QStringLiteral("current/started-with"))), kWaitMs);
    QFile arguments(base.filePath(QStringLiteral("current/started-with")));
    QVERIFY(arguments.open(QIODevice::ReadOnly));
    QCOMPARE(arguments.readAll(), QByteArray("-runAsUser\n"));
    QCOMPARE(LeftInTemp(), QStringList());
}

void TestKxUpdater::refusedPackagesLeaveNothing_data()
{
    // `downloads` splits the rows by the moment of refusal. What the announcement alone gives
    // away, such as address, size limit, module, version or signature, stops the update before the
    // package is requested; a wrong length or digest shows only in the bytes.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("downloads");
    QTest::addColumn<QString>("error");
    QTest::newRow("http address") << "http" << false << "not an https address";
    QTest::newRow("foreign host") << "foreign" << false << "not one of the service's hosts";
    QTest::newRow("size 0") << "size0" << false << "size of 0 bytes";
    // 2 GiB is 2,147,483,648 bytes, so 3,000,000,000 is over the limit and also too large for a
    // signed 32-bit number.
    QTest::newRow("size over 2 GiB") << "huge" << false << "size of 3000000000 bytes";
    QTest::newRow("fewer bytes than described") << "short" << true << "E3010707";
    QTest::newRow("more bytes than described") << "long" << true << "E3010708";
    QTest::newRow("wrong digest") << "digest" << true << "E3010709";
    QTest::newRow("no signature") << "unsigned" << false << "no valid signature";
    QTest::newRow("signed by another key") << "otherkey" << false << "does not match the release key";
    QTest::newRow("signed for another version") << "otherversion" << false << "does not match the release key";
    QTest::newRow("downgrade by Shift") << "downgrade" << false << "not newer than the installed";
    // A good signature of another module's package: the presenter module offered as the client.
    QTest::newRow("signed for another module") << "othermodule" << false << "where 'pz5' was asked for";
}

void TestKxUpdater::refusedPackagesLeaveNothing()
{
    QFETCH(QString, kind);
    QFETCH(bool, downloads);
    QFETCH(QString, error);
    QTemporaryDir base;
    const QString program = MakeUserInstall(base);
    const QByteArray package = MakePackage();
    // These values start out true to the package; the kind then decides which point is spoiled.
    qint64 size = package.size();
    QString url = PackageUrl().toString();
    QString sha = Sha256(package);
    QString version = kNewVersion;
    QString signature;
    ReleaseKey otherKey;
    if (kind == QLatin1String("http"))
        url = PackageUrl(false).toString();
    else if (kind == QLatin1String("foreign"))
        url = PackageUrl(true, QStringLiteral("localhost")).toString();
    else if (kind == QLatin1String("size0"))
        size = 0;
    else if (kind == QLatin1String("huge"))
        size = 3000000000LL;
    else if (kind == QLatin1String("short"))
        size = package.size() + 1;
    else if (kind == QLatin1String("long"))
        size = package.size() - 1;
    else if (kind == QLatin1String("digest"))
        sha = Sha256("another package");
    else if (kind == QLatin1String("downgrade"))
        version = QStringLiteral("5.0.60");
    // The signature is made over the announced size and digest, wrong ones included. In the short,
    // long and digest rows it therefore fits the announcement, and it is the downloaded bytes that
    // give the package away: one fewer or one more than announced, or another digest.
    CFileInfo signedInfo;
    signedInfo.module = kind == QLatin1String("othermodule") ? QStringLiteral("pz5driver") : QStringLiteral("pz5");
    // The module is announced and signed alike, so in the "othermodule" row the signature is good
    // and only the name differs from what was asked for.
    m_bed->api.SetVariable(QStringLiteral("MODULE_NAME"), signedInfo.module);
    // In the "otherversion" row 5.0.1 is signed but 5.1.7 announced, so the signed statement is
    // not the one that fits the reply.
    signedInfo.version = kind == QLatin1String("otherversion") ? QStringLiteral("5.0.1") : version;
    signedInfo.size = size;
    signedInfo.sha256 = sha;
    if (kind != QLatin1String("unsigned"))
        signature = (kind == QLatin1String("otherkey") ? otherKey : m_key).Sign(UpdatePackage::SignedStatement(signedInfo));
    Serve(package, url, size, sha, signature, version);

    KxUpdater updater;
    updater.createCheckTimer();
    updater.setProgramPath(program);
    BoxCollector boxes;
    if (kind == QLatin1String("downgrade")) {
        // An older package is kept when checked, and Shift forces its download.
        QCOMPARE(updater.checkForUpdate(false), 0);
        // The reply has to be taken in before the download is forced. Without a described version,
        // forcing would only tell that no update was offered, as in
        // forcedUpdateWithNothingToFetchLetsJoin.
        QVERIFY(m_bed->WaitForCommands(1));
        QTest::qWait(XpsTestBed::kSilenceMs);
        updater.setUpdateAvailable();
    } else {
        QCOMPARE(updater.checkForUpdate(true), 0);
        QTRY_VERIFY_WITH_TIMEOUT(updater.window()->isVisible(), kWaitMs);
        updater.window()->startButton()->click();
    }
    QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), 1, kWaitMs);
    QVERIFY2(boxes.texts.first().contains(error), qPrintable(boxes.texts.first()));
    QTRY_VERIFY_WITH_TIMEOUT(!updater.window()->isVisible(), kWaitMs);
    QCOMPARE(m_packageRequests, downloads ? 1 : 0);
    QVERIFY(updater.packagePath().isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(LeftInTemp(), QStringList(), kWaitMs);
    QCOMPARE(QFileInfo(base.filePath(QStringLiteral("current"))).symLinkTarget(), base.filePath(kInstalledFolder));
    // The whole folder is compared, hidden entries included, so a half unpacked version would
    // show. entryList() sorts by name, which puts `current` first.
    QCOMPARE(QDir(base.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             (QStringList{QStringLiteral("current"), kInstalledFolder}));
    QCOMPARE(m_quits, 0);
    // Refused, the update holds no join back (the downgrade row forced it).
    QVERIFY(!SessionServices::mustUpdate());
    // The hourly checks go on after a refused or failed download.
    QVERIFY(updater.checkTimer() && updater.checkTimer()->isActive());
}

void TestKxUpdater::unsafeArchivesAreRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("bin a link to a folder outside") << "outside link";
    QTest::newRow("a link inside") << "inside link";
    QTest::newRow("a hard link") << "hard link";
    QTest::newRow("a named pipe") << "pipe";
    QTest::newRow("a member above its folder") << "dot-dot";
    QTest::newRow("a member with an absolute name") << "absolute";
}

// A signed archive is still refused when what it unpacks to could lead outside its folder: the
// installed version stays, nothing of the archive is left, nothing outside is started.
void TestKxUpdater::unsafeArchivesAreRefused()
{
    QFETCH(QString, kind);
    QTemporaryDir base;
    QTemporaryDir outside;
    const QString program = MakeUserInstall(base);
    const QByteArray package = MakePackage(kind, outside.path());
    // An empty package would say nothing about links or names, so a tar that produced no bytes is
    // caught here.
    QVERIFY(!package.isEmpty());
    // Signed correctly on purpose: the download passes and the window gets ready, so the refusal
    // has to come at the install, after the second press.
    Serve(package, PackageUrl().toString(), package.size(), Sha256(package), SignedFor(package, package.size()));

    KxUpdater updater;
    updater.setProgramPath(program);
    BoxCollector boxes;
    QCOMPARE(updater.checkForUpdate(true), 0);
    QTRY_VERIFY_WITH_TIMEOUT(updater.window()->isVisible(), kWaitMs);
    updater.window()->startButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(updater.window()->isReady(), kWaitMs);
    updater.window()->startButton()->click();
    QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), 1, kWaitMs);
    QVERIFY2(boxes.texts.first().startsWith(QStringLiteral("E3010710: ")), qPrintable(boxes.texts.first()));
    QCOMPARE(m_quits, 0);
    QCOMPARE(QFileInfo(base.filePath(QStringLiteral("current"))).symLinkTarget(), base.filePath(kInstalledFolder));
    QCOMPARE(QDir(base.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             (QStringList{QStringLiteral("current"), kInstalledFolder}));
    // The script writes to the parent of its own folder. Run through the linked `bin` it would
    // leave its file in `outside`, so the missing file shows that the program there was not
    // started.
    QVERIFY(!QFileInfo::exists(outside.filePath(QStringLiteral("started-with"))));
}

void TestKxUpdater::systemInstallOpensDownloadPage()
{
    UrlCatcher browser;
    // Sends https addresses to the catcher, so the test opens no browser and can compare the
    // address.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "Open");
    const QByteArray package = MakePackage();
    Serve(package, PackageUrl().toString(), package.size(), Sha256(package), SignedFor(package, package.size()));
    // A program that no "current" link names, in a folder this user may not write: a system install.
    QTemporaryDir base;
    QDir().mkpath(base.filePath(QStringLiteral("usr/bin")));
    QFile program(base.filePath(QStringLiteral("usr/bin/panoptix")));
    program.open(QIODevice::WriteOnly);
    program.close();
    KxUpdater updater;
    updater.setProgramPath(program.fileName());
    QCOMPARE(updater.checkForUpdate(true), 0);
    QTRY_VERIFY_WITH_TIMEOUT(updater.window()->isVisible(), kWaitMs);
    updater.window()->startButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(updater.window()->isReady(), kWaitMs);
    BoxCollector boxes;
    updater.window()->startButton()->click();
    QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), 1, kWaitMs);
    QVERIFY(boxes.texts.first().contains(QStringLiteral("installed for all users")));
    // The package was downloaded and accepted but is not installed by this route: the program goes
    // on running, and the download has to be removed.
    QCOMPARE(m_quits, 0);
    QCOMPARE(LeftInTemp(), QStringList());
    QCOMPARE(browser.urls, (QList<QUrl>{XpsTestBed::Url(true, m_bed->web.Port()).resolved(QUrl("/download"))}));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

void TestKxUpdater::releaseNotesShownOncePerVersion()
{
    QTemporaryDir folder;
    // Makes the temporary folder count as the program's folder, so the notes are looked for there.
    SetProgramPaths(folder.filePath(QStringLiteral("panoptix")));
    QFile notes(folder.filePath(QStringLiteral("px-whatsnew.txt")));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    const char text[] = "New: <b>updates</b> that check themselves.\0hidden after the zero";
    // sizeof counts the whole array; taking off 1 drops the closing zero but keeps the one in the
    // middle, where strlen() would have stopped.
    notes.write(text, sizeof(text) - 1);
    notes.close();
    // Without these two keys the store looks like that of a first start.
    settingsRemove(QStringLiteral("mem_wasRunBefore"));
    settingsRemove(QStringLiteral("mem_whatsNewShown"));
    BoxCollector boxes;
    KxUpdater updater;
    // The first start of an installation shows nothing, nor do later starts of that version.
    QCOMPARE(updater.showWhatsNew(), 1);
    // The result is 1 in all four calls, shown or not, so only the collected boxes tell the two
    // cases apart.
    QCOMPARE(updater.showWhatsNew(), 1);
    QVERIFY(boxes.texts.isEmpty());
    // After an update from an older version the notes are shown once.
    settingsSetValue(QStringLiteral("mem_whatsNewShown"), QStringLiteral("5.0.60"));
    QCOMPARE(updater.showWhatsNew(), 1);
    QCOMPARE(updater.showWhatsNew(), 1);
    QTRY_COMPARE(boxes.texts.size(), 1);
    // Shown as text, never as markup.
    QVERIFY(boxes.shown.first().contains(QStringLiteral("<b>updates</b>")));
    QVERIFY(!boxes.texts.first().contains(QStringLiteral("hidden")));
    // The installation is left as it is.
    QVERIFY(notes.exists());
    // The installed version has replaced 5.0.60 in the store, which is what keeps the notes from
    // being shown again.
    QCOMPARE(settingsGetString(QStringLiteral("mem_whatsNewShown"), QString(), false), QStringLiteral("5.0.63.26"));
}

void TestKxUpdater::windowFollowsProgress_data()
{
    // The percentage is done * 100 / total, cut to a whole number and not held at 100: 100 * 100 /
    // 2048 = 4.88 gives 4, and 3000 * 100 / 2048 = 146.48 gives 146. A total of 0 has to give 0
    // instead of dividing by it. `ready` is empty where the test stops before the end, "ready" for
    // a good end, and otherwise the code that begins the error box.
    QTest::addColumn<qint64>("done");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("ready");
    QTest::newRow("a quarter") << qint64(512) << qint64(2048) << 25 << "";
    QTest::newRow("nothing known") << qint64(0) << qint64(0) << 0 << "ready";
    QTest::newRow("all") << qint64(2048) << qint64(2048) << 100 << "ready";
    QTest::newRow("short") << qint64(100) << qint64(2048) << 4 << "E3010707";
    QTest::newRow("too much") << qint64(3000) << qint64(2048) << 146 << "E3010708";
}

void TestKxUpdater::windowFollowsProgress()
{
    QFETCH(qint64, done);
    QFETCH(qint64, total);
    QFETCH(int, percent);
    QFETCH(QString, ready);
    KxUpdater updater;
    ::updater* window = updater.window();
    // The window's slots are called directly, so the progress is just what the row says; this test
    // announces no package.
    window->SlotNewUpdate(false);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->startButton()->click();
    QVERIFY(!window->startButton()->isEnabled());
    QVERIFY(window->cancelButton()->isEnabled());
    window->SlotProgress(done, total);
    QCOMPARE(window->percent(), percent);
    QCOMPARE(window->windowTitle(), QStringLiteral("%1% Downloaded").arg(percent));
    // The quarter row is about a running download and stops here; a picture is saved if the
    // variable names a folder.
    if (percent == 25) {
        const QString dir = qEnvironmentVariable("KX_SCREENSHOT_DIR");
        if (!dir.isEmpty())
            window->grab().save(dir + QStringLiteral("/updater.png"));
        return;
    }
    // The download's end: its box is shown, not waited for.
    const KxTest::OpenedDialog opened = KxTest::dialogOpenedBy([window] { window->SlotReadyToInstall(); });
    QVERIFY2(!opened.waitedInside, "the download's end waited for its box");
    if (ready == QLatin1String("ready")) {
        // An end with done equal to total is accepted, 0 of 0 included, and the same button now
        // offers the install.
        QVERIFY(window->isReady());
        QCOMPARE(window->startButton()->text(), QStringLiteral("&Start Install"));
        QVERIFY(window->startButton()->isEnabled());
        QVERIFY(!window->cancelButton()->isEnabled());
        QVERIFY(!opened.dialog);
    } else {
        auto* box = qobject_cast<QMessageBox*>(opened.dialog.data());
        QVERIFY(box);
        QVERIFY(box->text().startsWith(ready));
        // The window stands under its box until the user answered; then it closes, cancelled.
        QVERIFY(window->isVisible());
        QVERIFY(!updater.isCancelled());
        box->button(QMessageBox::Ok)->click();
        QTRY_VERIFY(!window->isVisible());
        QVERIFY(updater.isCancelled());
        // Start is enabled again, so a failed download does not bar another try.
        QVERIFY(window->startButton()->isEnabled());
    }
}

KX_TEST_MAIN_ISOLATED(TestKxUpdater)
#include "tst_kxupdater.moc"
