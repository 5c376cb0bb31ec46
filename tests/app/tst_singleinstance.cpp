/*
 * Checks how a second start finds the running one through a lock and a local socket, hands over
 * its launch text, or goes on by itself when it can't. The test binary plays both sides: a slot
 * usually holds a SingleInstance here and starts the same binary again as the other process. Both
 * sides meet through the id in KX_SINGLE_ID, which initTestCase puts into the environment before a
 * child starts. A child reports through its exit code and standard output, the instance here
 * through messageReceived. This process answers a child only while its event loop runs, so the
 * slots that expect a delivery spin the loop first and wait for the child's end afterwards.
 */
#include "app/singleinstance.h"

#include "core/services/settingsstore.h"

#include "tests/support/isolatedhome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QDataStream>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>

// Run as a second process (KX_SINGLE_CHILD set): "send <text> <ms>" exits 0 delivered, 3 no
// instance (now primary), 2 no answer; "hold" takes the instance and waits to be killed.
namespace {

constexpr char kChildVariable[] = "KX_SINGLE_CHILD";

// Read from the environment on each call, so parent and child get the same id without passing it
// as an argument.
QString instanceId()
{
    return qEnvironmentVariable("KX_SINGLE_ID");
}

// A third mode is "handover <launch> <options> <running>": it exits 1 when the start goes on and 0
// when it ends, and prints the primary flag followed by the launch text as the call left it.
int runChild(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    SingleInstance instance(instanceId());
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("handover")) {
        settingsOpen();
        // Any value but "0" is stored as true, a missing argument included.
        settingsSetValue(QStringLiteral("custom_singleInstanceRunning"), args.value(4) != QLatin1String("0"));
        QString launch = args.value(2);
        // The launch text goes in by address because the call may rewrite it: "testpanoptix:"
        // comes back as "panoptix:".
        const bool goOn = HandOverLaunchText(instance, &launch, args.value(3), false, 5000) == HandOver::GoOn;
        std::printf("%d %s\n", IsPrimaryInstance() ? 1 : 0, qPrintable(launch));
        std::fflush(stdout);
        return goOn ? 1 : 0;
    }
    if (args.value(1) == QLatin1String("hold")) {
        // IsRunning does more than ask: when no instance is found, this object becomes the
        // listening one. Exit code 4 therefore means that somebody else already held the id.
        if (instance.IsRunning())
            return 4;
        std::printf("listening\n");
        // Standard output is a pipe here and would be buffered. Without the flush the parent would
        // never see the line, as this process stays in its event loop until it is killed.
        std::fflush(stdout);
        return app.exec();
    }
    switch (instance.SendMessage(args.value(2), args.value(3).toInt())) {
    case SingleInstance::Send::Delivered:
        return 0;
    case SingleInstance::Send::NoInstance:
        return 3;
    case SingleInstance::Send::NoAnswer:
        return 2;
    case SingleInstance::Send::NoChannel:
        return 5;
    }
    return 1;
}

} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void secondStartHandsOver();
    void slowPrimaryKeepsBeingPrimary();
    void killedPrimaryIsReplaced();
    void oversizedMessageIsDropped();
    void handOver_data();
    void handOver();
    void desktopLinkHandlerReachesTheRunningInstance();
    void sharedTemporaryFolderIsNeverUsed_data();
    void sharedTemporaryFolderIsNeverUsed();
    void runtimePathTooLongIsSaid();

private:
    QProcess* child(const QStringList& args, const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment());
    static bool finished(QProcess* process);
};

void TestSingleInstance::initTestCase()
{
    // The process id keeps test runs that go on at the same time from meeting each other's
    // instance.
    qputenv("KX_SINGLE_ID", QByteArrayLiteral("panoptix-client-test-") + QByteArray::number(QCoreApplication::applicationPid()));
}

QProcess* TestSingleInstance::child(const QStringList& args, const QProcessEnvironment& environment)
{
    // Owned by the test object, so it lives until the whole test ends. The caller gets it before
    // the child has necessarily started.
    auto* process = new QProcess(this);
    QProcessEnvironment env = environment;
    env.insert(QLatin1String(kChildVariable), QStringLiteral("1"));
    process->setProcessEnvironment(env);
    // The child's errors appear in the test's own output, while its standard output stays readable
    // for the checks.
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(QCoreApplication::applicationFilePath(), args);
    return process;
}

// The event loop of a QTRY may already have seen the child end, and waitForFinished then answers
// false.
bool TestSingleInstance::finished(QProcess* process)
{
    return process->state() == QProcess::NotRunning ? process->exitStatus() == QProcess::NormalExit
                                                     : process->waitForFinished(10000);
}

void TestSingleInstance::secondStartHandsOver()
{
    SingleInstance first(instanceId());
    // With nobody to send to, the call delivers nothing and turns this object into the listening
    // instance.
    QCOMPARE(first.SendMessage(QStringLiteral("kluv"), 1000), SingleInstance::Send::NoInstance);
    QVERIFY(first.IsListening());
    QVERIFY(DecidePrimaryInstance(true));
    QSignalSpy received(&first, &SingleInstance::messageReceived);

    // A link with a text outside ASCII and longer than 255 bytes arrives whole.
    const QString text = QStringLiteral("panoptix:123:v-") + QString(300, QChar(0x00e9));
    QProcess* second = child({QStringLiteral("send"), text, QStringLiteral("5000")});
    // Spinning the event loop lets the instance here read the text and acknowledge it. A blocking
    // wait at this point would leave the child without an answer, and it would exit with 2.
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, 10000);
    QCOMPARE(received.first().first().toString(), text);
    QVERIFY(finished(second));
    QCOMPARE(second->exitCode(), 0);
}

void TestSingleInstance::slowPrimaryKeepsBeingPrimary()
{
    SingleInstance first(instanceId());
    QVERIFY(!first.IsRunning());
    // The first instance answers nothing while it is busy (no event loop runs here).
    QProcess* second = child({QStringLiteral("send"), QStringLiteral("panoptix:1"), QStringLiteral("300")});
    QVERIFY(second->waitForFinished(10000));
    // The child gives up after its 300 ms with NoAnswer. A held but silent instance must not be
    // taken for a dead one, or two primaries would run.
    QCOMPARE(second->exitCode(), 2);
    QVERIFY(first.IsListening());
}

void TestSingleInstance::killedPrimaryIsReplaced()
{
    QProcess* holder = child({QStringLiteral("hold")});
    // The line is printed only after the child has taken the instance. Asking earlier could make
    // this process the primary instead.
    QVERIFY(holder->waitForReadyRead(10000));
    QCOMPARE(holder->readAll().trimmed(), QByteArray("listening"));
    SingleInstance next(instanceId());
    QVERIFY(next.IsRunning());
    ::kill(pid_t(holder->processId()), SIGKILL);
    // Wait for the real end, so that the next call meets a dead holder and not one still dying.
    QVERIFY(holder->waitForFinished(10000));
    // Its lock and socket are left behind; this start takes both over.
    QCOMPARE(next.SendMessage(QStringLiteral("panoptix:9"), 2000), SingleInstance::Send::NoInstance);
    QVERIFY(next.IsListening());
}

void TestSingleInstance::oversizedMessageIsDropped()
{
    SingleInstance first(instanceId());
    QVERIFY(!first.IsRunning());
    QSignalSpy received(&first, &SingleInstance::messageReceived);
    // A bare socket, because the test needs a frame with a false length.
    QLocalSocket socket;
    socket.connectToServer(first.SocketPath());
    QVERIFY(socket.waitForConnected(2000));
    QByteArray frame;
    // Only the four length bytes are sent, announcing one byte more than allowed. The instance has
    // to refuse on the length alone and close the connection, without waiting for a body.
    QDataStream(&frame, QIODevice::WriteOnly) << quint32(SingleInstance::kMaxMessageBytes + 1);
    socket.write(frame);
    QTRY_COMPARE(socket.state(), QLocalSocket::UnconnectedState);
    QCOMPARE(received.count(), 0);
}

void TestSingleInstance::handOver_data()
{
    QTest::addColumn<QString>("launch");
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("running");
    QTest::addColumn<QString>("message");
    // The exit code of the handover child: 1 when it goes on, 0 when it ends.
    QTest::addColumn<int>("goOn");
    QTest::addColumn<QByteArray>("output");
    // Launch text and options are joined with a colon: "panoptix:123" and "v-" arrive as
    // "panoptix:123:v-". The leading 0 in the output says that the child is not the primary.
    QTest::newRow("code and options") << "panoptix:123" << "v-" << "1" << "panoptix:123:v-" << 0
                                      << QByteArray("0 panoptix:123");
    // Without a launch text the options are not sent either; the bare word "kluv" goes out in its
    // place. The child prints "0 " and the trimming leaves "0".
    QTest::newRow("nothing to open") << "" << "v-" << "1" << "kluv" << 0 << QByteArray("0");
    // With the stored single-instance setting off, the text is still delivered, but the child goes
    // on as a second instance.
    QTest::newRow("may run beside") << "panoptix:5" << "" << "0" << "panoptix:5" << 1 << QByteArray("0 panoptix:5");
    // The running instance gets the text with its "test" prefix. The child goes on although the
    // setting is on, and its own copy has lost the prefix.
    QTest::newRow("test prefix") << "testpanoptix:\t7" << "" << "1" << "testpanoptix:\t7" << 1
                                 << QByteArray("0 panoptix:\t7");
}

void TestSingleInstance::handOver()
{
    QFETCH(QString, launch);
    QFETCH(QString, options);
    QFETCH(QString, running);
    SingleInstance first(instanceId());
    QVERIFY(!first.IsRunning());
    QSignalSpy received(&first, &SingleInstance::messageReceived);
    QProcess* second = child({QStringLiteral("handover"), launch, options, running});
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, 10000);
    QTEST(received.first().first().toString(), "message");
    QVERIFY(finished(second));
    QTEST(second->exitCode(), "goOn");
    QTEST(second->readAllStandardOutput().trimmed(), "output");
}

void TestSingleInstance::desktopLinkHandlerReachesTheRunningInstance()
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty() || qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("needs xdg-utils and an X display");
    // The installed entry, with this test's second start as the program it runs.
    QFile installed(QStringLiteral(KX_SOURCE_DIR "/app/panoptix.desktop"));
    QVERIFY(installed.open(QIODevice::ReadOnly));
    QByteArray entry = installed.readAll();
    QVERIFY(entry.contains("x-scheme-handler/panoptix;"));
    // The desktop entry can't rely on this process's environment, so the command sets both
    // variables itself through env.
    const QByteArray exec = "Exec=env " + QByteArray(kChildVariable) + "=1 KX_SINGLE_ID=" + instanceId().toUtf8() + " "
                            + QCoreApplication::applicationFilePath().toUtf8() + " send %u 5000";
    // replace() does nothing when the text is not found, and the entry would then start the real
    // program. This check makes a changed Exec line fail here.
    QVERIFY(entry.contains("Exec=panoptix --link %u"));
    entry.replace(QByteArray("Exec=panoptix --link %u"), exec);
    const QString applications = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/applications");
    QVERIFY(QDir().mkpath(applications));
    QFile copy(applications + QStringLiteral("/panoptix.desktop"));
    QVERIFY(copy.open(QIODevice::WriteOnly));
    copy.write(entry);
    // Closing writes the buffered entry to disk before the tools below read it.
    copy.close();
    QCOMPARE(QProcess::execute(QStringLiteral("xdg-mime"),
                               {"default", "panoptix.desktop", "x-scheme-handler/panoptix"}),
             0);

    SingleInstance first(instanceId());
    QVERIFY(!first.IsRunning());
    QSignalSpy received(&first, &SingleInstance::messageReceived);
    QProcess open;
    open.start(QStringLiteral("xdg-open"), {QStringLiteral("panoptix:123")});
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, 15000);
    QCOMPARE(received.first().first().toString(), QStringLiteral("panoptix:123"));
    // The result is not checked, as the message has already arrived. The wait only keeps the
    // QProcess from being destroyed while its program still runs.
    open.waitForFinished(10000);
}

void TestSingleInstance::sharedTemporaryFolderIsNeverUsed_data()
{
    QTest::addColumn<bool>("openFolder");
    QTest::newRow("a lock and a socket in the shared folder") << false;
    QTest::newRow("the private folder's name taken first, open to all") << true;
}

// Without a runtime folder, another user of the machine got to the temporary folder first: a live
// lock and a socket anyone may write to, which acknowledges every text. The start must neither
// hand its text to it nor end as if it had.
void TestSingleInstance::sharedTemporaryFolderIsNeverUsed()
{
    QFETCH(bool, openFolder);
    QTemporaryDir shared;
    QString folder = shared.path();
    if (openFolder) {
        // Takes the name the start would choose for its own folder: user id 1000 gives
        // "panoptix-1000".
        folder += QStringLiteral("/panoptix-%1").arg(::geteuid());
        QVERIFY(QDir().mkdir(folder));
        // A separate chmod, because the umask would cut the rights given when the folder is made.
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
    }
    QLockFile lock(folder + QLatin1Char('/') + instanceId() + QStringLiteral(".lock"));
    // Held by this living process, so the lock does not look like one left behind by a dead
    // instance.
    QVERIFY(lock.tryLock(0));
    QLocalServer trap;
    trap.setSocketOptions(QLocalServer::WorldAccessOption);
    QVERIFY(trap.listen(folder + QLatin1Char('/') + instanceId() + QStringLiteral(".sock")));
    QStringList taken;
    connect(&trap, &QLocalServer::newConnection, this, [&] {
        QLocalSocket* socket = trap.nextPendingConnection();
        connect(socket, &QLocalSocket::readyRead, this, [socket, &taken] {
            // The first four bytes are the length, as in the frame of oversizedMessageIsDropped;
            // the text follows.
            taken << QString::fromUtf8(socket->readAll().mid(4));
            socket->write("k");
            socket->flush();
        });
    });

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Without this variable the start has to fall back on the temporary folder, which TMPDIR then
    // points at the prepared one.
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    env.insert(QStringLiteral("TMPDIR"), shared.path());
    QProcess* victim = child({QStringLiteral("handover"), QStringLiteral("panoptix:123"), QString(), QStringLiteral("1")}, env);
    QVERIFY(finished(victim));
    QCOMPARE(victim->exitCode(), 1); // it went on
    // The leading 1 says that the child became the primary, and its launch text is still there for
    // it to open.
    QCOMPARE(victim->readAllStandardOutput().trimmed(), QByteArray("1 panoptix:123"));
    QCOMPARE(taken, QStringList());
    if (!openFolder) {
        // It made a folder of its own for the channel, closed to everyone else.
        const QFileInfo own(shared.path() + QStringLiteral("/panoptix-%1").arg(::geteuid()));
        QVERIFY(own.isDir());
        // Keeps only the bits for group and others, which must all be clear: 0700 passes, 0750
        // would not.
        QCOMPARE(own.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                      | QFile::WriteOther | QFile::ExeOther),
                 QFile::Permissions());
    }
}

void TestSingleInstance::runtimePathTooLongIsSaid()
{
    QTemporaryDir base;
    QString deep = base.path();
    // A Unix socket path has room for about 108 bytes on Linux, so a folder of 120 characters is
    // too long before the socket's name is even added.
    while (deep.size() < 120)
        deep += QStringLiteral("/a-rather-deep-folder");
    QVERIFY(QDir().mkpath(deep));
    // Private rights, so that the length is the only reason left to refuse the folder.
    QCOMPARE(::chmod(QFile::encodeName(deep).constData(), 0700), 0);
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(deep));
    SingleInstance instance(instanceId());
    // Put back straight after the constructor, which has picked its folder by then, so the long
    // path reaches nothing else.
    qputenv("XDG_RUNTIME_DIR", runtime);
    QVERIFY(!instance.HasChannel());
    QVERIFY2(instance.Problem().contains(QStringLiteral("too long")), qPrintable(instance.Problem()));
    QCOMPARE(instance.SendMessage(QStringLiteral("kluv"), 100), SingleInstance::Send::NoChannel);
    // Nothing was handed over, so this start goes on by itself.
    QString launch = QStringLiteral("panoptix:5");
    QCOMPARE(HandOverLaunchText(instance, &launch, QString(), false, 100), HandOver::GoOn);
    QVERIFY(IsPrimaryInstance());
}

int main(int argc, char** argv)
{
    // Comes first for two reasons: a child must keep the home it inherited instead of making a new
    // one, and runChild creates its own QCoreApplication, of which a process may have only one.
    if (qEnvironmentVariableIsSet(kChildVariable))
        return runChild(argc, argv);
    KxTest::isolateHome(); // the children inherit it
    QCoreApplication app(argc, argv);
    TestSingleInstance test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_singleinstance.moc"
