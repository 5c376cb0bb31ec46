#include "client/startup.h"

#include "mainwindow/pz4.h"

#include "core/services/dialoghelpers.h"
#include "core/services/kxstate.h"
#include "core/services/logwindow.h"

#include "tests/mainwindow/pz4trace.h"
#include "tests/support/boxanswerer.h"
#include "tests/support/connectivitytestserver.h"
#include "tests/support/isolatedhome.h"
#include "tests/support/processstacks.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <thread>
#include <utime.h>

// The start-up routine runs in a child process of this test (KX_STARTUP_CHILD set), one run per
// process as in the client. The child prints every log line as "<level> <text>" on its standard
// output. KX_STARTUP_MODE: "quit" leaves through the exit path once the window is on screen (or
// after 5 s, when the view hid it first); "answer" answers the first message box with OK; anything
// else runs until a signal ends it.
namespace {

constexpr char kChildVariable[] = "KX_STARTUP_CHILD";
// A whole sanitized client start: a few seconds alone, but beyond 30 s beside a full parallel run
// and a build. The waits end as soon as the child is done.
constexpr int kChildMs = 120000;
constexpr int kPollMs = 10;
constexpr int kExitEnded = 255; // −1 as the parent sees it

void answerFirstBox(const std::atomic<bool>* done)
{
    while (!done->load()) {
        const QList<DialogParentEntry> entries = dialogParentEntries();
        if (auto* box = entries.isEmpty() ? nullptr : qobject_cast<QMessageBox*>(entries.last().object.data())) {
            // Runs inside the box's own event loop.
            QMetaObject::invokeMethod(box, [box] { box->button(QMessageBox::Ok)->click(); }, Qt::QueuedConnection);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
    }
}

void quitWhenShown(pz4& window)
{
    // The view may hide the window before it was ever exposed; the exit path runs all the same.
    constexpr int kShownWaitMs = 5000;
    auto* poll = new QTimer(&window);
    QElapsedTimer clock;
    clock.start();
    QObject::connect(poll, &QTimer::timeout, &window, [poll, clock, &window] {
        const bool exposed = window.windowHandle() && window.windowHandle()->isExposed();
        if (!exposed && clock.elapsed() < kShownWaitMs)
            return;
        poll->stop();
        const QString folder = qEnvironmentVariable("KX_SCREENSHOT_DIR");
        if (exposed && !folder.isEmpty() && QDir().mkpath(folder))
            window.grab().save(folder + QStringLiteral("/startup-bare-main-window.png"));
        KxState::ExitApplication();
    });
    poll->start(kPollMs);
}

int runChild(int argc, char** argv)
{
    LogWindow::SetTap([](const QString& text, int level) {
        std::printf("%d %s\n", level, qPrintable(QString(text).replace(QLatin1Char('\n'), QLatin1Char('|'))));
        std::fflush(stdout);
    });
    const QByteArray mode = qgetenv("KX_STARTUP_MODE");
    std::atomic<bool> done{false};
    std::thread answerer;
    if (mode == "answer")
        answerer = std::thread(answerFirstBox, &done);
    StartupHooks hooks;
    // The child's home names no service: the window's start-up connectivity test fails, and its box
    // would hold the run. Under load it comes in the middle of the window's initialisation (inside
    // the keyring read's wait), so the boxes are closed from the application's first moment.
    hooks.applicationCreated = [] { KxTest::closeStartupConnectivityBoxes(); };
    hooks.running = [mode](pz4& window) {
        if (mode == "quit")
            quitWhenShown(window);
    };
    const int status = RunPanoptix(argc, argv, hooks);
    done.store(true);
    if (answerer.joinable())
        answerer.join();
    LogWindow::SetTap(nullptr);
    return status;
}

// One run of the client with a home of its own, read line by line as it goes.
class Child
{
public:
    Child(const QString& home, const QByteArray& mode, const QStringList& args)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QLatin1String(kChildVariable), QStringLiteral("1"));
        env.insert(QStringLiteral("KX_STARTUP_MODE"), QString::fromLatin1(mode));
        // An abort with no message of its own still shows where it came from.
        for (const QString name : {"ASAN_OPTIONS", "TSAN_OPTIONS"}) {
            if (env.contains(name))
                env.insert(name, env.value(name) + QStringLiteral(":handle_abort=1"));
        }
        env.insert(QStringLiteral("HOME"), home);
        for (const QString name : {"config", "data", "cache"})
            env.insert(QStringLiteral("XDG_%1_HOME").arg(name.toUpper()), home + QLatin1Char('/') + name);
        // The single-instance channel lives here: only the runs of one test meet.
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/run"));
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput,
                         [this] { m_output += m_process.readAllStandardOutput(); });
        m_process.start(QCoreApplication::applicationFilePath(), args);
    }
    ~Child()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(kChildMs);
        }
    }

    // Each log line of that level: "Start-up: …", "Main window: …", "Teardown: …" at level 99.
    QStringList Lines(int level) const
    {
        QStringList lines;
        const QByteArray prefix = QByteArray::number(level) + ' ';
        for (const QByteArray& line : m_output.split('\n')) {
            if (line.startsWith(prefix))
                lines.append(QString::fromUtf8(line.mid(prefix.size())));
        }
        return lines;
    }
    QStringList Trace() const { return Lines(pz4::kDetailLevel); }
    // The failure message's share; the whole output and the stacks go to standard error.
    QString Tail() const { return QString::fromUtf8(m_output.right(800)); }
    bool Running() const { return Trace().contains(QStringLiteral("Start-up: event loop runs")); }
    // Whether the run reached its event loop in time; of one that did not, the output and threads'
    // stacks are printed.
    bool WaitRunning()
    {
        QElapsedTimer clock;
        clock.start();
        while (!Running() && m_process.state() != QProcess::NotRunning && clock.elapsed() < kChildMs)
            QTest::qWait(kPollMs);
        if (Running())
            return true;
        if (m_process.state() != QProcess::NotRunning)
            m_stacks = KxTest::ThreadStacks(m_process.processId());
        else
            NoteEnd();
        PrintWhole();
        return false;
    }
    void Signal(int number) { ::kill(pid_t(m_process.processId()), number); }
    // The exit code, or −2 when the run did not end normally in time.
    int Finish()
    {
        if (m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(kChildMs)) {
            m_output += m_process.readAllStandardOutput();
            m_stacks = KxTest::ThreadStacks(m_process.processId());
            PrintWhole();
            return -2;
        }
        NoteEnd();
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -2;
    }

private:
    // A failure's message is cut short by the test library: the run's whole output and its stacks
    // go to standard error as they are.
    void PrintWhole() const
    {
        std::fprintf(stderr, "--- output of the child run ---\n%s\n", m_output.constData());
        if (!m_stacks.isEmpty())
            std::fprintf(stderr, "--- its threads when it was stopped ---\n%s\n", qPrintable(m_stacks));
        std::fflush(stderr);
    }

    // How the run ended, after its last lines: a signal tells a kill from outside from the run's own
    // fault.
    void NoteEnd()
    {
        m_output += m_process.readAllStandardOutput();
        m_output += m_process.exitStatus() == QProcess::NormalExit
                        ? QByteArrayLiteral("\n(ended with status ") + QByteArray::number(m_process.exitCode()) + ')'
                        : QByteArrayLiteral("\n(ended by signal ") + QByteArray::number(m_process.exitCode()) + ')';
    }

    QProcess m_process;
    QByteArray m_output;
    QString m_stacks;
};

QString makeHome(const QTemporaryDir& dir)
{
    const QString home = dir.path();
    QDir().mkpath(home + QStringLiteral("/run"));
    QFile::setPermissions(home + QStringLiteral("/run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                            | QFileDevice::ExeOwner);
    return home;
}

const QStringList kObjectsMade = {
    "Start-up: settings store opened",
    "Start-up: edition table created",
    "Start-up: state store created",
    "Start-up: server command client created",
};

const QStringList kObjectsDeleted = {
    "Teardown: server command client deleted",
    "Teardown: state store deleted",
    "Teardown: edition table deleted",
    "Teardown: settings store closed",
};

const QStringList kApplicationMade = {
    "Start-up: provisioning done",
    "Start-up: account loaded",
    "Start-up: application object created",
    "Start-up: proxy list created",
};

// A whole run, from the order lists of start-up, of the main window's constructor and destructor,
// and of teardown.
QStringList wholeRun()
{
    return kObjectsMade + kApplicationMade
           + QStringList{
               "Start-up: primary instance",
               "Start-up: phone controller created",
               "Main window: phone controller taken",
           }
           + KxTest::pz4Construction()
           + QStringList{
               "Start-up: main window created",
               "Start-up: style KxStyle set",
           }
           + KxTest::pz4Initialization()
           + QStringList{
               "Start-up: main window initialised",
               "Start-up: event loop runs",
               "Teardown: event loop ended with status 0",
           }
           + KxTest::pz4Teardown(true)
           + QStringList{
               "Teardown: main window deleted",
               "Teardown: proxy list deleted",
               "Teardown: state store thread stopped",
               "Teardown: application object destroyed",
           }
           + kObjectsDeleted;
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void argumentList_data();
    void argumentList();
    void runEndsThroughTheExitPath();
    void quitSignal_data();
    void quitSignal();
    void startUpWordEndsTheRun();
    void secondStart_data();
    void secondStart();
    void silentFirstInstanceEndsTheSecondStart();
    void startLinkConfiguresNothing_data();
    void startLinkConfiguresNothing();
    void unwritableSettingsEndTheRun();
};

void TestStartup::argumentList_data()
{
    QTest::addColumn<QStringList>("argv");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("program and code") << QStringList{"/opt/panoptix", " panoptix:123 "}
                                      << QStringList{"/opt/panoptix", "panoptix:123"};
    QTest::newRow("blank") << QStringList{"/opt/panoptix", "   ", "", "-open"} << QStringList{"/opt/panoptix", "-open"};
    QTest::newRow("process serial") << QStringList{"/opt/panoptix", "-psn_0_1234", "-PSN_0_1234", "-psn"}
                                    << QStringList{"/opt/panoptix", "-PSN_0_1234", "-psn"};
}

void TestStartup::argumentList()
{
    QFETCH(QStringList, argv);
    QList<QByteArray> bytes;
    std::vector<char*> pointers;
    for (const QString& argument : argv)
        bytes.append(argument.toLocal8Bit());
    for (QByteArray& b : bytes)
        pointers.push_back(b.data());
    QTEST(StartupArguments(int(pointers.size()), pointers.data()), "arguments");
}

void TestStartup::runEndsThroughTheExitPath()
{
    QTemporaryDir home;
    Child run(makeHome(home), "quit", {});
    const int status = run.Finish();
    // A run that did not end says how far it got.
    QVERIFY2(status == 0, qPrintable(QStringLiteral("status %1; the child's last lines:\n").arg(status)
                                     + run.Tail()));
    QCOMPARE(run.Trace(), wholeRun());
}

void TestStartup::quitSignal_data()
{
    QTest::addColumn<int>("number");
    QTest::newRow("desktop logout") << int(SIGTERM);
    QTest::newRow("Ctrl+C") << int(SIGINT);
}

// The window's settings are data: a logout that skipped the teardown would lose them.
void TestStartup::quitSignal()
{
    QFETCH(int, number);
    QTemporaryDir home;
    const QString settingsFile = makeHome(home) + QStringLiteral("/config/Kestrix/Panoptix.conf");
    {
        // The levels of an earlier run, which a quit before the voice stack came up keeps.
        QSettings earlier(settingsFile, QSettings::IniFormat);
        earlier.setValue(QStringLiteral("pref_mic_gain"), 37);
        earlier.setValue(QStringLiteral("pref_speaker_gain"), 41);
    }
    Child run(home.path(), "wait", {});
    QVERIFY2(run.WaitRunning(), qPrintable(run.Tail()));
    run.Signal(number);
    QCOMPARE(run.Finish(), 0);
    QCOMPARE(run.Trace(), wholeRun());
    QVERIFY(run.Lines(0).contains(QStringLiteral("Quitting on signal %1 (%2)").arg(number).arg(strsignal(number))));
    QSettings store(settingsFile, QSettings::IniFormat);
    // The phone's levels as the teardown read them, or those kept: never a level nobody read.
    QVERIFY(store.value(QStringLiteral("pref_mic_gain"), -1).toInt() >= 0);
    QVERIFY(store.value(QStringLiteral("pref_speaker_gain"), -1).toInt() >= 0);
    QCOMPARE(store.value(QStringLiteral("pz5_has_run_only_once")).toString(), QStringLiteral("false"));
    QCOMPARE(store.value(QStringLiteral("pref_startMaximized")).toString(), QStringLiteral("false"));
}

void TestStartup::startUpWordEndsTheRun()
{
    QTemporaryDir home;
    Child run(makeHome(home), "answer", {QStringLiteral("-version")});
    QCOMPARE(run.Finish(), kExitEnded);
    const QStringList ended = {"Start-up: provisioning ended the run", "Teardown: state store thread stopped"};
    QCOMPARE(run.Trace(), kObjectsMade + ended + kObjectsDeleted);
    const QStringList shown = run.Lines(3).filter(QStringLiteral("Gui: Info Dialog: PZ5.0.63.26 on "));
    QCOMPARE(shown.size(), 1);
}

void TestStartup::secondStart_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<bool>("handsOver");
    QTest::newRow("access code") << "panoptix:123" << true;
    // A start relaunched with other rights never hands over; it runs beside the first.
    QTest::newRow("relaunched") << "-runAsAdmin" << false;
}

void TestStartup::secondStart()
{
    QFETCH(QString, argument);
    QFETCH(bool, handsOver);
    QTemporaryDir dir;
    const QString home = makeHome(dir);
    Child first(home, "wait", {});
    QVERIFY2(first.WaitRunning(), qPrintable(first.Tail()));

    Child second(home, "wait", {argument});
    if (handsOver) {
        QCOMPARE(second.Finish(), 0);
        const QStringList handedOver = {"Start-up: another instance runs; this start ends",
                                        "Teardown: proxy list deleted", "Teardown: state store thread stopped",
                                        "Teardown: application object destroyed"};
        QCOMPARE(second.Trace(), kObjectsMade + kApplicationMade + handedOver + kObjectsDeleted);
        QTRY_VERIFY_WITH_TIMEOUT(first.Lines(3).contains(QStringLiteral("Single instance: received 'panoptix:123'")),
                                 kChildMs);
    } else {
        QVERIFY2(second.WaitRunning(), qPrintable(second.Tail()));
        QVERIFY(second.Trace().contains(QStringLiteral("Start-up: primary instance (restarted)")));
        QVERIFY(first.Lines(3).filter(QStringLiteral("Single instance:")).isEmpty());
        second.Signal(SIGTERM);
        QCOMPARE(second.Finish(), 0);
    }
    first.Signal(SIGTERM);
    QCOMPARE(first.Finish(), 0);
}

// A running client that hangs takes nothing: the new start says so and ends as a failure. The hung
// client may have stopped in the middle of a settings write, holding the file's lock (here the
// test holds it for the stopped client, fresh all along, where a stopped one's lock grows stale
// only after half a minute): the new start still tells it.
void TestStartup::silentFirstInstanceEndsTheSecondStart()
{
    QTemporaryDir dir;
    const QString home = makeHome(dir);
    Child first(home, "wait", {});
    QVERIFY2(first.WaitRunning(), qPrintable(first.Tail()));
    first.Signal(SIGSTOP);
    const QByteArray lockFile = QFile::encodeName(home + QStringLiteral("/config/Kestrix/Panoptix.conf.lock"));
    QLockFile held(QFile::decodeName(lockFile));
    // The stopped client may hold it already.
    held.tryLock(0);
    std::atomic<bool> finished{false};
    std::thread fresh([&] {
        while (!finished.load()) {
            ::utime(lockFile.constData(), nullptr);
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
    });

    Child second(home, "answer", {QStringLiteral("panoptix:123")});
    const int status = second.Finish();
    finished.store(true);
    fresh.join();
    held.unlock();
    first.Signal(SIGCONT);
    QCOMPARE(status, kExitEnded);
    QCOMPARE(second.Lines(0).filter(QStringLiteral("Gui: Error Dialog: The client is already running but does not "
                                                   "answer."))
                 .size(),
             1);
    QVERIFY(second.Trace().contains(QStringLiteral("Start-up: another instance runs but does not answer; this start ends")));
    first.Signal(SIGTERM);
    QCOMPARE(first.Finish(), 0);
}

void TestStartup::startLinkConfiguresNothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("typed");
    QTest::newRow("typed configuration word") << QStringList{"panoptix:config7Q2"} << true;
    QTest::newRow("configuration link") << QStringList{"--link", "panoptix:config7Q2"} << false;
    QTest::newRow("profile link") << QStringList{"--link", "panoptix:user-other-host"} << false;
}

// A link clicked in a browser starts the client through the desktop entry; the account and the
// settings profile stay what the user made them. The same word typed on the command line still
// configures the client, which shows the run got as far as a configuring start would.
void TestStartup::startLinkConfiguresNothing()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, typed);
    QTemporaryDir dir;
    const QString home = makeHome(dir);
    const QString storeFile = home + QStringLiteral("/config/Kestrix/Panoptix.conf");
    // A closed port: the start's requests to the service fail at once.
    const QString server = QStringLiteral("https://127.0.0.1:9");
    // The start-up network test ends with a validation, and one without an account clears the
    // stored server as a configuring start does: a test server that never answers holds the test
    // (for the connection's 45 s) until the run is ended, so only the start itself can clear it.
    KxTest::ConnectivityTestServer testServer;
    testServer.mode = KxTest::ConnectivityTestServer::Silent;
    QVERIFY(testServer.Start());
    {
        QSettings store(storeFile, QSettings::IniFormat);
        store.setValue(QStringLiteral("custom_webserver_url"), server);
        store.setValue(QStringLiteral("pref_acctServer"), server);
        store.setValue(QStringLiteral("custom_testserver_dns"), QStringLiteral("127.0.0.1"));
        store.setValue(QStringLiteral("custom_testserver_port"), int(testServer.serverPort()));
    }
    Child run(home, "wait", arguments);
    QVERIFY2(run.WaitRunning(), qPrintable(run.Tail()));
    // Past the deferred start, which dials a start's text: its network test is under way.
    QTRY_VERIFY_WITH_TIMEOUT(testServer.connections > 0, kChildMs);
    const auto stored = [&storeFile](const char* key) {
        return QSettings(storeFile, QSettings::IniFormat).value(QLatin1String(key)).toString();
    };
    if (typed) {
        QTRY_COMPARE_WITH_TIMEOUT(stored("pref_acctServer"), QString(), kChildMs);
    } else {
        const QStringList refused = run.Lines(0).filter(QStringLiteral("Launch: refused from outside"));
        QCOMPARE(refused.size(), 1);
        // Refused before the window exists: the window has no launch text to dial.
        QVERIFY(refused.first().endsWith(arguments.last()));
    }
    run.Signal(SIGTERM);
    QCOMPARE(run.Finish(), 0);
    if (!typed) {
        QCOMPARE(stored("custom_webserver_url"), server);
        QCOMPARE(stored("pref_acctServer"), server);
        QVERIFY(!QFileInfo::exists(home + QStringLiteral("/config/Kestrix/Panoptix-other.conf")));
    }
}

void TestStartup::unwritableSettingsEndTheRun()
{
    QTemporaryDir dir;
    const QString home = makeHome(dir);
    // A file where the settings folder belongs.
    QDir().mkpath(home + QStringLiteral("/config"));
    QFile blocker(home + QStringLiteral("/config/Kestrix"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Child run(home, "answer", {});
    QCOMPARE(run.Finish(), kExitEnded);
    QVERIFY(run.Trace().isEmpty());
    QCOMPARE(run.Lines(0).filter(QStringLiteral("Gui: Error Dialog: E1010002: ")).size(), 1);
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(kChildVariable))
        return runChild(argc, argv);
    KxTest::isolateHome();
    QCoreApplication app(argc, argv);
    TestStartup test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
