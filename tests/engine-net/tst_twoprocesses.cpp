/*
 * Makes an encrypted call to a helper program in a second process, which learns the CA from its
 * argument and tells its port on standard output. The caller waits for encryption, asks for the
 * other side's name, sends two packets and expects both payloads back. Hanging up must then end
 * the helper with exit code 0.
 */
#include "tests/engine-net/callpeer.h"
#include "tests/support/testca.h"

#include <QProcess>
#include <QtTest>

using namespace KX;

namespace {
constexpr int kTimeoutMs = 20000;
} // namespace

class TestTwoProcesses : public QObject
{
    Q_OBJECT
private slots:
    void callAnotherProcessOverTls();
};

void TestTwoProcesses::callAnotherProcessOverTls()
{
    TestCa ca;
    QVERIFY2(ca.IsValid(), qPrintable(ca.Error()));
    ca.TrustOnlyThisCa();
    QProcess peer;
    peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    peer.start(QStringLiteral(NET_PEER_PATH), {ca.Directory()});
    QVERIFY(peer.waitForStarted(kTimeoutMs));
    QTRY_VERIFY_WITH_TIMEOUT(peer.canReadLine(), kTimeoutMs);
    const QByteArray line = peer.readLine().trimmed();
    QVERIFY2(line.startsWith("PORT "), line.constData());
    // "PORT " is five characters long, so a line "PORT 4711" leaves "4711" to convert.
    const quint16 port = quint16(line.mid(5).toUInt());

    CallPeer caller(QStringLiteral("Caller"));
    caller.manager->Connect(QStringLiteral("127.0.0.1"), port, true, QStringLiteral("bluefern"));
    QTRY_COMPARE_WITH_TIMEOUT(caller.facade->LastState(), int(CallState::ConnectedEncrypted), kTimeoutMs);
    QString name;
    caller.Call()->GetName(&name);
    QCOMPARE(name, QStringLiteral("Peer process"));
    QCOMPARE(caller.Send(1, PacketType::MediaData, "KMRPframe"), S_FALSE);
    QCOMPARE(caller.Send(0, PacketType::MediaData, "TAHChello"), S_FALSE);
    QTRY_COMPARE_WITH_TIMEOUT(caller.facade->packets.size(), 2, kTimeoutMs);
    QList<QByteArray> echoed;
    // Cuts the packet header off and puts the number stored with the packet in front, giving texts
    // such as "1:KMRPframe".
    for (const auto& p : caller.facade->packets)
        echoed.append(QByteArray::number(p.first) + ":" + p.second.mid(PacketHeader::kSize));
    // The comparison must not depend on which echo arrives first; sorted, the text starting with
    // "0:" leads.
    std::sort(echoed.begin(), echoed.end());
    QCOMPARE(echoed, QList<QByteArray>({"0:TAHChello", "1:KMRPframe"}));

    caller.manager->HangUp();
    QVERIFY(peer.waitForFinished(kTimeoutMs));
    QCOMPARE(peer.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestTwoProcesses)
#include "tst_twoprocesses.moc"
