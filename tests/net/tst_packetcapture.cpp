#include "net/packetcapture.h"

#include "tests/support/isolatedhome.h"

#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUdpSocket>

#include <unistd.h>

namespace {

constexpr int kWaitMs = 15000;
const QHostAddress kLoopback(QHostAddress::LocalHost);

// Sends `count` datagrams to a port nobody reads, on the loopback interface.
void SendDatagrams(quint16 port, int count)
{
    QUdpSocket socket;
    for (int i = 0; i < count; ++i)
        socket.writeDatagram(QByteArray("kx capture ") + QByteArray::number(i), kLoopback, port);
}

// Frames in a capture file as tshark reads them; -1 when tshark cannot read it.
int FramesIn(const QString& path)
{
    QProcess tshark;
    tshark.start(QStringLiteral("tshark"), {QStringLiteral("-r"), path, QStringLiteral("-T"), QStringLiteral("fields"),
                                            QStringLiteral("-e"), QStringLiteral("frame.number")});
    if (!tshark.waitForFinished(kWaitMs) || tshark.exitCode() != 0)
        return -1;
    return tshark.readAllStandardOutput().count('\n');
}

} // namespace

class CaptureReceiver : public QObject
{
    Q_OBJECT

public:
    QList<kxuint32> starts;
    QList<QPair<kxuint32, kxuint32>> stops;
    kxuint32 progress = 0;
    QStringList failures;

public slots:
    void SlotPacketCaptureStart(kxuint32 limit) { starts << limit; }
    void SlotPacketCaptureStop(kxuint32 limit, kxuint32 captured) { stops << qMakePair(limit, captured); }
    void SlotPacketCaptureProgress(kxuint32 captured) { progress = captured; }
    void SlotPacketCaptureFailed(const QString& error) { failures << error; }
};

class TestPacketCapture : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void withoutTheRightItFailsClearly();
    void boundedCaptureOnLoopback();
    void runsUntilStopped();
    void badFilterFails();
    void unknownAddressFails();
    void stopWithoutStart();

private:
    bool m_root = false;
    quint16 m_port = 0;
};

void TestPacketCapture::init()
{
    // Run once more by CTest without CAP_NET_RAW (setpriv), where root is root without the right.
    m_root = ::geteuid() == 0 && !qEnvironmentVariableIsSet("KX_CAPTURE_RIGHT_DROPPED");
    QUdpSocket probe;
    probe.bind(kLoopback, 0);
    m_port = probe.localPort();
}

void TestPacketCapture::withoutTheRightItFailsClearly()
{
    if (m_root)
        QSKIP("the capture right is there; tst_packetcapture_noright runs this without it");
    CaptureReceiver receiver;
    PacketCapture capture;
    QCOMPARE(capture.Start(kLoopback, QString(), 0, &receiver), 0);
    QTRY_COMPARE_WITH_TIMEOUT(receiver.failures.size(), 1, kWaitMs);
    QVERIFY(receiver.failures.first().contains(QStringLiteral("CAP_NET_RAW")));
    QVERIFY(receiver.starts.isEmpty());
}

void TestPacketCapture::boundedCaptureOnLoopback()
{
    if (!m_root)
        QSKIP("capturing needs root (CAP_NET_RAW)");
    if (QStandardPaths::findExecutable(QStringLiteral("tshark")).isEmpty())
        QSKIP("tshark is not installed");
    CaptureReceiver receiver;
    PacketCapture capture;
    const QString filter = QStringLiteral("udp and dst port %1").arg(m_port);
    QCOMPARE(capture.Start(kLoopback, filter, 5, &receiver), 0);
    // While one runs, a second start is refused and changes nothing.
    QCOMPARE(capture.Start(kLoopback, QStringLiteral("tcp"), 1, &receiver), 1);
    QTRY_COMPARE_WITH_TIMEOUT(receiver.starts, QList<kxuint32>{5}, kWaitMs);
    SendDatagrams(m_port, 8);
    QTRY_COMPARE_WITH_TIMEOUT(receiver.stops.size(), 1, kWaitMs);
    QCOMPARE(receiver.stops.first(), qMakePair(kxuint32(5), kxuint32(5)));
    QCOMPARE(receiver.progress, kxuint32(5));
    QVERIFY(receiver.failures.isEmpty());
    QCOMPARE(capture.AdapterName(), QStringLiteral("lo"));
    QCOMPARE(capture.Netmask(), QHostAddress(QStringLiteral("255.0.0.0")));

    const QString path = capture.DumpPath();
    QCOMPARE(QFileInfo(path).absolutePath(), PacketCapture::CaptureFolder());
    QCOMPARE(QFileInfo(path).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup
                                              | QFileDevice::WriteOther),
             QFileDevice::Permissions());
    QCOMPARE(FramesIn(path), 5);

    // The count starts again with the next capture, in a new file.
    QCOMPARE(capture.Start(kLoopback, filter, 2, &receiver), 0);
    QTRY_COMPARE_WITH_TIMEOUT(receiver.starts.size(), 2, kWaitMs);
    SendDatagrams(m_port, 3);
    QTRY_COMPARE_WITH_TIMEOUT(receiver.stops.size(), 2, kWaitMs);
    QCOMPARE(receiver.stops.last(), qMakePair(kxuint32(2), kxuint32(2)));
    QVERIFY(capture.DumpPath() != path);
    QCOMPARE(FramesIn(capture.DumpPath()), 2);
}

void TestPacketCapture::runsUntilStopped()
{
    if (!m_root)
        QSKIP("capturing needs root (CAP_NET_RAW)");
    CaptureReceiver receiver;
    PacketCapture capture;
    QCOMPARE(capture.Start(kLoopback, QStringLiteral("udp and dst port %1").arg(m_port), 0, &receiver), 0);
    QTRY_COMPARE_WITH_TIMEOUT(receiver.starts.size(), 1, kWaitMs);
    SendDatagrams(m_port, 3);
    QTRY_COMPARE_WITH_TIMEOUT(receiver.progress, kxuint32(3), kWaitMs);
    QCOMPARE(capture.Stop(), 0);
    QTRY_COMPARE(receiver.stops.size(), 1);
    QCOMPARE(receiver.stops.first(), qMakePair(kxuint32(0), kxuint32(3)));
}

void TestPacketCapture::badFilterFails()
{
    if (!m_root)
        QSKIP("opening an adapter needs root (CAP_NET_RAW)");
    CaptureReceiver receiver;
    PacketCapture capture;
    QCOMPARE(capture.Start(kLoopback, QStringLiteral("udp and and port"), 0, &receiver), 0);
    QTRY_COMPARE_WITH_TIMEOUT(receiver.failures.size(), 1, kWaitMs);
    QVERIFY(receiver.failures.first().contains(QStringLiteral("filter")));
    QVERIFY(receiver.starts.isEmpty());
    QVERIFY(capture.DumpPath().isEmpty());
}

void TestPacketCapture::unknownAddressFails()
{
    CaptureReceiver receiver;
    PacketCapture capture;
    QCOMPARE(capture.Start(QHostAddress(QStringLiteral("192.0.2.77")), QString(), 0, &receiver), 0);
    QTRY_COMPARE_WITH_TIMEOUT(receiver.failures.size(), 1, kWaitMs);
    QVERIFY(receiver.starts.isEmpty());
}

void TestPacketCapture::stopWithoutStart()
{
    PacketCapture capture;
    QCOMPARE(capture.Stop(), 1);
    QCOMPARE(capture.objectName(), QStringLiteral("QThread: PacketCapture"));
}

KX_TEST_MAIN_ISOLATED(TestPacketCapture)
#include "tst_packetcapture.moc"
