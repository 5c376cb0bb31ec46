#include "app/singleinstance.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstdio>

// Run as a second process (KX_SINGLE_CHILD set): "send <text> <ms>" exits 0 delivered, 3 no
// instance (now primary), 2 no answer; "hold" takes the instance and waits to be killed.
namespace {

constexpr char kChildVariable[] = "KX_SINGLE_CHILD";

QString instanceId()
{
    return qEnvironmentVariable("KX_SINGLE_ID");
}

int runChild(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    SingleInstance instance(instanceId());
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("hold")) {
        if (instance.IsRunning())
            return 4;
        std::printf("listening\n");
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

private:
    QProcess* child(const QStringList& args);
};

void TestSingleInstance::initTestCase()
{
    qputenv("KX_SINGLE_ID", QByteArrayLiteral("Panoptix Client Test ") + QByteArray::number(QCoreApplication::applicationPid()));
}

QProcess* TestSingleInstance::child(const QStringList& args)
{
    auto* process = new QProcess(this);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(kChildVariable), QStringLiteral("1"));
    process->setProcessEnvironment(env);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(QCoreApplication::applicationFilePath(), args);
    return process;
}

void TestSingleInstance::secondStartHandsOver()
{
    SingleInstance first(instanceId());
    QCOMPARE(first.SendMessage(QStringLiteral("kluv"), 1000), SingleInstance::Send::NoInstance);
    QVERIFY(first.IsListening());
    QVERIFY(DecidePrimaryInstance(true));
    QSignalSpy received(&first, &SingleInstance::messageReceived);

    // A link with a text outside ASCII and longer than 255 bytes arrives whole.
    const QString text = QStringLiteral("panoptix:123:v-") + QString(300, QChar(0x00e9));
    QProcess* second = child({QStringLiteral("send"), text, QStringLiteral("5000")});
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, 10000);
    QCOMPARE(received.first().first().toString(), text);
    QVERIFY(second->waitForFinished(10000));
    QCOMPARE(second->exitCode(), 0);
}

void TestSingleInstance::slowPrimaryKeepsBeingPrimary()
{
    SingleInstance first(instanceId());
    QVERIFY(!first.IsRunning());
    // The first instance answers nothing while it is busy (no event loop runs here).
    QProcess* second = child({QStringLiteral("send"), QStringLiteral("panoptix:1"), QStringLiteral("300")});
    QVERIFY(second->waitForFinished(10000));
    QCOMPARE(second->exitCode(), 2);
    QVERIFY(first.IsListening());
}

void TestSingleInstance::killedPrimaryIsReplaced()
{
    QProcess* holder = child({QStringLiteral("hold")});
    QVERIFY(holder->waitForReadyRead(10000));
    QCOMPARE(holder->readAll().trimmed(), QByteArray("listening"));
    SingleInstance next(instanceId());
    QVERIFY(next.IsRunning());
    ::kill(pid_t(holder->processId()), SIGKILL);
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
    QLocalSocket socket;
    socket.connectToServer(first.SocketPath());
    QVERIFY(socket.waitForConnected(2000));
    QByteArray frame;
    QDataStream(&frame, QIODevice::WriteOnly) << quint32(SingleInstance::kMaxMessageBytes + 1);
    socket.write(frame);
    QTRY_COMPARE(socket.state(), QLocalSocket::UnconnectedState);
    QCOMPARE(received.count(), 0);
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(kChildVariable))
        return runChild(argc, argv);
    QCoreApplication app(argc, argv);
    TestSingleInstance test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_singleinstance.moc"
