#include "net/netmonitor.h"

#include "core/services/settingsstore.h"
#include "tests/support/isolatedhome.h"

#include <QApplication>
#include <QProcess>

#include <unistd.h>

using namespace KX;

namespace {

constexpr int kWaitMs = 10000;

// Runs `ip` with the arguments; the error text when it fails.
QString Ip(const QStringList& arguments)
{
    QProcess ip;
    ip.start(QStringLiteral("ip"), arguments);
    if (!ip.waitForFinished(kWaitMs) || ip.exitCode() != 0)
        return QStringLiteral("ip %1: %2").arg(arguments.join(' '), QString::fromLocal8Bit(ip.readAllStandardError()));
    return QString();
}

} // namespace

class AvailabilityReceiver : public QObject
{
    Q_OBJECT

public:
    QList<bool> reports;

public slots:
    void SlotInternetAvailable(bool available) { reports.append(available); }
};

class TestNetMonitor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void switchedOff();
    void startAndStop();
    void linkDownAndUp();

private:
    bool m_settings = false;
};

void TestNetMonitor::initTestCase()
{
    m_settings = settingsOpenApplication(QStringLiteral("PanoptixTestNetMonitor")) == S_OK;
}

void TestNetMonitor::switchedOff()
{
    if (!m_settings)
        QSKIP("no settings store to switch the monitor off in");
    settingsSetValue(QStringLiteral("custom_netMonitor"), false);
    AvailabilityReceiver receiver;
    NetMonitor monitor(&receiver);
    QCOMPARE(monitor.Start(), S_OK);
    QVERIFY(monitor.wait(kWaitMs));
    QTest::qWait(100);
    QVERIFY(receiver.reports.isEmpty());
    settingsRemove(QStringLiteral("custom_netMonitor"));
}

void TestNetMonitor::startAndStop()
{
    AvailabilityReceiver receiver;
    NetMonitor monitor(&receiver);
    QCOMPARE(monitor.objectName(), QStringLiteral("QThread: NetMonitor"));
    QCOMPARE(monitor.Stop(), S_FALSE);
    QCOMPARE(monitor.Start(), S_OK);
    QCOMPARE(monitor.Start(), E_FAIL);
    // One report of whatever this machine has, then silence while nothing changes.
    QTRY_COMPARE(receiver.reports.size(), 1);
    QCOMPARE(monitor.Stop(), S_OK);
    QVERIFY(monitor.wait(kWaitMs));
    void* out = &receiver;
    QCOMPARE(monitor.QueryInterface(Iid::BaseObject, nullptr), E_POINTER);
    QCOMPARE(monitor.AddRef(), 1);
    QCOMPARE(monitor.Release(), 0);
    Q_UNUSED(out);
}

void TestNetMonitor::linkDownAndUp()
{
    if (::geteuid() != 0)
        QSKIP("making a network namespace needs root");
    const QString name = QStringLiteral("kxmon%1").arg(::getpid());
    const QString made = Ip({QStringLiteral("netns"), QStringLiteral("add"), name});
    if (!made.isEmpty())
        QSKIP(qPrintable(QStringLiteral("no network namespace here: ") + made));
    const auto cleanup = qScopeGuard([&] { Ip({QStringLiteral("netns"), QStringLiteral("del"), name}); });
    const QStringList in = {QStringLiteral("-n"), name};
    QCOMPARE(Ip(in + QStringList{"link", "add", "kxa", "type", "veth", "peer", "name", "kxb"}), QString());
    QCOMPARE(Ip(in + QStringList{"addr", "add", "10.231.0.1/24", "dev", "kxa"}), QString());
    QCOMPARE(Ip(in + QStringList{"link", "set", "kxa", "up"}), QString());

    AvailabilityReceiver receiver;
    NetMonitor monitor(&receiver);
    monitor.SetNetworkNamespace(QStringLiteral("/run/netns/") + name);
    QCOMPARE(monitor.Start(), S_OK);
    // The peer is down: no carrier, so no internet.
    QTRY_COMPARE_WITH_TIMEOUT(receiver.reports, QList<bool>{false}, kWaitMs);

    QCOMPARE(Ip(in + QStringList{"link", "set", "kxb", "up"}), QString());
    QTRY_COMPARE_WITH_TIMEOUT(receiver.reports, (QList<bool>{false, true}), kWaitMs);
    QCOMPARE(Ip(in + QStringList{"link", "set", "kxb", "down"}), QString());
    QTRY_COMPARE_WITH_TIMEOUT(receiver.reports, (QList<bool>{false, true, false}), kWaitMs);
    QCOMPARE(Ip(in + QStringList{"link", "set", "kxb", "up"}), QString());
    QTRY_COMPARE_WITH_TIMEOUT(receiver.reports, (QList<bool>{false, true, false, true}), kWaitMs);
    QCOMPARE(monitor.Stop(), S_OK);
    QVERIFY(monitor.wait(kWaitMs));
}

KX_TEST_MAIN_ISOLATED(TestNetMonitor)
#include "tst_netmonitor.moc"
