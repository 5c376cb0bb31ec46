#include "platform/networkwatch.h"

#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryFile>
#include <QtTest>

#include <unistd.h>

namespace {

constexpr int kWaitMs = 10000;

// Runs `ip` with the arguments; the error text when it fails.
QString Ip(const QStringList& arguments)
{
    QProcess ip;
    ip.start(QStringLiteral("ip"), arguments);
    if (!ip.waitForFinished(60000) || ip.exitCode() != 0)
        return QStringLiteral("ip %1: %2").arg(arguments.join(' '), QString::fromLocal8Bit(ip.readAllStandardError()));
    return QString();
}

// Whether the kernel shows `device` with its carrier: a veth gets it a moment after its peer is up,
// from the kernel's own deferred link work.
bool HasCarrier(const QStringList& in, const QString& device)
{
    QProcess ip;
    ip.start(QStringLiteral("ip"), in + QStringList{QStringLiteral("-o"), QStringLiteral("link"),
                                                   QStringLiteral("show"), device});
    return ip.waitForFinished(60000) && ip.exitCode() == 0 && ip.readAllStandardOutput().contains("LOWER_UP");
}

} // namespace

class TestNetlinkWatch : public QObject
{
    Q_OBJECT
private slots:
    void burstThatOverflowsIsStillSeen();
};

void TestNetlinkWatch::burstThatOverflowsIsStillSeen()
{
    if (::geteuid() != 0)
        QSKIP("making a network namespace needs root");
    const QString name = QStringLiteral("kxwatch%1").arg(::getpid());
    const QString made = Ip({QStringLiteral("netns"), QStringLiteral("add"), name});
    if (!made.isEmpty())
        QSKIP(qPrintable(QStringLiteral("no network namespace here: ") + made));
    const auto cleanup = qScopeGuard([&] { Ip({QStringLiteral("netns"), QStringLiteral("del"), name}); });
    const QStringList in = {QStringLiteral("-n"), name};
    QCOMPARE(Ip(in + QStringList{"link", "add", "kxa", "type", "veth", "peer", "name", "kxb"}), QString());
    QCOMPARE(Ip(in + QStringList{"addr", "add", "10.231.0.1/24", "dev", "kxa"}), QString());
    QCOMPARE(Ip(in + QStringList{"link", "set", "kxa", "up"}), QString());

    auto watch = Platform::NetworkWatch::create(QStringLiteral("/run/netns/") + name);
    QString error;
    QVERIFY2(watch->open(&error), qPrintable(error));
    QVERIFY(!watch->available());  // the peer is down: no carrier

    // Far more events than the socket holds, unread, and the change that matters comes last.
    QTemporaryFile batch;
    QVERIFY(batch.open());
    for (int i = 0; i < 3000; ++i)
        batch.write(QStringLiteral("addr add 10.232.%1.%2/32 dev kxa scope host\n").arg(i / 250).arg(i % 250 + 1).toLatin1());
    batch.write("link set kxb up\n");
    batch.flush();
    QCOMPARE(Ip(in + QStringList{"-batch", batch.fileName()}), QString());
    // Every event is queued before the watch reads, the carrier's last: the one wait must tell
    // that the state changed, lost events or not.
    QTRY_VERIFY_WITH_TIMEOUT(HasCarrier(in, QStringLiteral("kxa")), kWaitMs);

    QVERIFY(watch->waitForChange(kWaitMs));
    QVERIFY(watch->available());
}

QTEST_GUILESS_MAIN(TestNetlinkWatch)
#include "tst_netlinkwatch.moc"
