// The SIP agent takes calls from sipp, refuses a second one and strangers; set-up and codecs.
#include "sipxtest.h"
#include "voip/sipstack.h"
#include "voip/stackthread.h"

#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>

class TestSipxIncoming : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prepare(); }
    void cleanupTestCase() { m_shared.reset(); }

    void incomingCall_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("accepted") << true;
        QTest::newRow("refused") << false;
    }

    void incomingCall()
    {
        QFETCH(bool, accept);
        auto agent = makeAgent(QStringLiteral("127.0.0.1:5060"));
        QVERIFY(agent);
        QSignalSpy ringing(agent.get(), &voip::SignalVoipInRinging);
        QSignalSpy connected(agent.get(), &voip::SignalVoipConnected);
        QSignalSpy disconnected(agent.get(), &voip::SignalVoipDisconnected);
        SippPeer sipp;
        QVERIFY(sipp.StartClient(accept ? QStringLiteral("uac_answered.xml") : QStringLiteral("uac_refused.xml"),
                                 QStringLiteral("127.0.0.1:%1").arg(agent->LocalSipPort()),
                                 vars({{"viahost", QStringLiteral("127.0.0.1")}})));
        QTRY_COMPARE_WITH_TIMEOUT(ringing.size(), 1, 10000);
        QCOMPARE(ringing.at(0).at(1).toBool(), true);
        QCOMPARE(ringing.at(0).at(3).toString(), QStringLiteral("5551234"));
        const int call = ringing.at(0).at(0).toInt();
        if (accept) {
            QCOMPARE(agent->SlotVoipAccept(call, SpeedNormal, QString()), KX::S_OK);
            QTRY_COMPARE_WITH_TIMEOUT(connected.size(), 1, 10000);
            QCOMPARE(connected.at(0).at(1).toBool(), false);
        } else {
            QCOMPARE(agent->SlotVoipReject(call), KX::S_OK);
        }
        QTRY_COMPARE_WITH_TIMEOUT(disconnected.size(), 1, 10000);
        QVERIFY2(sipp.WaitSucceeded(), qPrintable(sipp.Output()));
        QTest::qWait(200);
        QCOMPARE(disconnected.size(), 1);
        QCOMPARE(ringing.last().at(1).toBool(), false);
    }

    void secondCallIsRefusedAndTheFirstSurvives()
    {
        SippPeer server;
        QVERIFY(server.StartServer(QStringLiteral("uas_answer_hold.xml"), vars({{"rtpport", QString::number(SippPeer::FreeUdpPort())}})));
        auto agent = makeAgent(server.Address());
        QVERIFY(agent);
        QSignalSpy connected(agent.get(), &voip::SignalVoipConnected);
        QSignalSpy disconnected(agent.get(), &voip::SignalVoipDisconnected);
        QSignalSpy ringing(agent.get(), &voip::SignalVoipInRinging);
        QVERIFY(agent->SlotVoipDial(QString(), QStringLiteral("1234"), QString(), 0, SpeedNormal, false) >= 0);
        QTRY_COMPARE_WITH_TIMEOUT(connected.size(), 1, 10000);
        SippPeer second;
        QVERIFY(second.StartClient(QStringLiteral("uac_busy.xml"), QStringLiteral("127.0.0.1:%1").arg(agent->LocalSipPort()),
                                   vars({{"viahost", QStringLiteral("127.0.0.1")}})));
        QVERIFY2(second.WaitSucceeded(), qPrintable(second.Output()));
        QTest::qWait(300); // the refused call's end reaches the agent
        QCOMPARE(disconnected.size(), 0);
        QCOMPARE(ringing.size(), 0);
        QVERIFY(agent->IsCallActive(-1));
        agent->SlotVoipHangUp(-1);
        QCOMPARE(disconnected.size(), 1);
        QVERIFY2(server.WaitSucceeded(), qPrintable(server.Output()));
    }

    // A stranger at 127.0.0.2 calls while the voice server is 127.0.0.1: whatever its Via says
    // about where it came from, it is refused with 403 and nothing rings. The stack answers where
    // the Via says the request came from (its "received" included, on TCP too), so the 403 of a
    // forged "received" goes to 127.0.0.1 and is caught there.
    void inviteFromAnotherHostIsForbidden_data()
    {
        QTest::addColumn<bool>("tcp");
        QTest::addColumn<QString>("viaHost");
        QTest::addColumn<QString>("viaParams");
        QTest::addColumn<bool>("answerToForgedAddress");
        for (const bool tcp : {false, true}) {
            const char* t = tcp ? "TCP" : "UDP";
            QTest::addRow("%s, its own address", t) << tcp << "127.0.0.2" << ";rport" << false;
            QTest::addRow("%s, posing as the voice server", t) << tcp << "127.0.0.1" << ";rport" << false;
            QTest::addRow("%s, forged host and received", t) << tcp << "127.0.0.1" << ";received=127.0.0.1" << false;
            QTest::addRow("%s, forged received", t) << tcp << "127.0.0.2" << ";received=127.0.0.1" << true;
            // "%1": a port of the catcher's own, where a forged rport sends the answer.
            QTest::addRow("%s, forged rport and received", t) << tcp << "127.0.0.2" << ";rport=%1;received=127.0.0.1"
                                                             << true;
        }
    }

    void inviteFromAnotherHostIsForbidden()
    {
        QFETCH(bool, tcp);
        QFETCH(QString, viaHost);
        QFETCH(QString, viaParams);
        QFETCH(bool, answerToForgedAddress);
        settingsSetValue(QStringLiteral("pref_voipTcp"), tcp);
        auto agent = makeAgent(QStringLiteral("127.0.0.1:5060"));
        settingsSetValue(QStringLiteral("pref_voipTcp"), false);
        QVERIFY(agent);
        QSignalSpy ringing(agent.get(), &voip::SignalVoipInRinging);

        SippPeer sipp(QStringLiteral("127.0.0.2"));
        // Where the forged Via points: the voice server's address, at the sender's port or the rport.
        // The catcher takes its port first and the sender is given it where the two must match: a
        // port only probed free (for UDP, while the catcher may need TCP) can be taken meanwhile.
        QUdpSocket udpCatcher;
        QTcpServer tcpCatcher;
        QByteArray caught;
        quint16 catcherPort = 0;
        if (answerToForgedAddress) {
            if (tcp) {
                QVERIFY(tcpCatcher.listen(QHostAddress::LocalHost, 0));
                catcherPort = tcpCatcher.serverPort();
                connect(&tcpCatcher, &QTcpServer::newConnection, this, [&] {
                    QTcpSocket* s = tcpCatcher.nextPendingConnection();
                    connect(s, &QTcpSocket::readyRead, this, [s, &caught] { caught += s->readAll(); });
                });
            } else {
                QVERIFY(udpCatcher.bind(QHostAddress::LocalHost, 0));
                catcherPort = udpCatcher.localPort();
                connect(&udpCatcher, &QUdpSocket::readyRead, this, [&] {
                    while (udpCatcher.hasPendingDatagrams())
                        caught += udpCatcher.receiveDatagram().data();
                });
            }
        }
        const bool forgedRport = viaParams.contains(QLatin1String("%1"));
        if (forgedRport)
            viaParams = viaParams.arg(catcherPort);
        if (catcherPort && !forgedRport)
            sipp.UsePort(catcherPort);
        QStringList args = vars({{"viahost", viaHost}, {"viaparams", viaParams}});
        if (tcp)
            args << QStringLiteral("-t") << QStringLiteral("t1");
        QVERIFY(sipp.StartClient(answerToForgedAddress ? QStringLiteral("uac_forged.xml") : QStringLiteral("uac_forbidden.xml"),
                                 QStringLiteral("127.0.0.1:%1").arg(agent->LocalSipPort()), args));
        if (answerToForgedAddress)
            QTRY_VERIFY_WITH_TIMEOUT(caught.contains("SIP/2.0 403 "), 10000);
        QVERIFY2(sipp.WaitSucceeded(), qPrintable(sipp.Output()));
        QTest::qWait(200);
        QCOMPARE(ringing.size(), 0);
    }

    // The voice server itself still gets through on TCP, where its INVITE arrives on a connection
    // it opened to the client's port.
    void voiceServerCallsOverTcp()
    {
        settingsSetValue(QStringLiteral("pref_voipTcp"), true);
        auto agent = makeAgent(QStringLiteral("127.0.0.1:5060"));
        settingsSetValue(QStringLiteral("pref_voipTcp"), false);
        QVERIFY(agent);
        QSignalSpy ringing(agent.get(), &voip::SignalVoipInRinging);
        SippPeer sipp;
        QVERIFY(sipp.StartClient(QStringLiteral("uac_refused.xml"), QStringLiteral("127.0.0.1:%1").arg(agent->LocalSipPort()),
                                 vars({{"viahost", QStringLiteral("127.0.0.1")}}) + QStringList{"-t", "t1"}));
        QTRY_COMPARE_WITH_TIMEOUT(ringing.size(), 1, 10000);
        QCOMPARE(agent->SlotVoipReject(ringing.at(0).at(0).toInt()), KX::S_OK);
        QVERIFY2(sipp.WaitSucceeded(), qPrintable(sipp.Output()));
    }

    void failedSetUpIsAFailure()
    {
        QUdpSocket taken;
        QVERIFY(taken.bind(QHostAddress::Any, 0, QAbstractSocket::DontShareAddress));
        sipx::SetLocalSipPort(taken.localPort());
        sipx agent;
        QSignalSpy errors(&agent, &voip::SignalVoipErrorEvent);
        KxTest::answerWith(QMessageBox::Ok);
        const KX::HRESULT r = agent.Initialize();
        sipx::SetLocalSipPort(0);
        QVERIFY(r < 0);
        QVERIFY(!agent.IsInitialized());
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("failed_to_init"));
        // Later operations answer the failure without a stack (and without asking again).
        QVERIFY(agent.SlotVoipDial(QString(), QStringLiteral("1234"), QString(), 0, SpeedNormal, false) < 0);
        QVERIFY(agent.SlotVoipSetMicGain(50) < 0);
        QCOMPARE(errors.size(), 1);
        // A requested restart tries again, now with the port free.
        QCOMPARE(agent.RequestRestart(), KX::S_OK);
        QCOMPARE(agent.Initialize(), KX::S_OK);
        QVERIFY(agent.IsInitialized());
    }

    void jitterBufferOfCalls()
    {
        SipStack stack;
        SipStackConfig config;
        config.useFiles = true;
        QCOMPARE(stack.Create(), 0);
        QCOMPARE(stack.Init(config), 0);
        QCOMPARE(stack.Start(), 0);
        int minMs = 0, nominalMs = 0, maxMs = 0;
        stack.JitterBuffer(&minMs, &nominalMs, &maxMs);
        QCOMPARE(minMs, 200);
        QCOMPARE(nominalMs, 200);
        QCOMPARE(maxMs, 3000);
    }

    // A stack with no account and no call has nothing to do: its thread sleeps until something
    // comes in on its socket, which it then answers at once.
    void idleStackSleepsUntilARequestComes()
    {
        SipStack stack;
        SipStackConfig config;
        config.useFiles = true;
        QCOMPARE(stack.Create(), 0);
        QCOMPARE(stack.Init(config), 0);
        QCOMPARE(stack.Start(), 0);
        // Past the while after the start, in which the library still finishes what it began.
        QTest::qWait(StackThread::kLingerMs + 500);
        const int woke = stack.Wakes();
        QTest::qWait(2000);
        QVERIFY2(stack.Wakes() - woke <= 1, qPrintable(QStringLiteral("%1 wakes in 2 s").arg(stack.Wakes() - woke)));

        QUdpSocket peer;
        QVERIFY(peer.bind(QHostAddress::LocalHost, 0));
        const QByteArray options = QStringLiteral(
            "OPTIONS sip:probe@127.0.0.1:%1 SIP/2.0\r\n"
            "Via: SIP/2.0/UDP 127.0.0.1:%2;branch=z9hG4bK-idle-1;rport\r\n"
            "Max-Forwards: 70\r\nTo: <sip:probe@127.0.0.1:%1>\r\n"
            "From: <sip:tester@127.0.0.1:%2>;tag=idle1\r\nCall-ID: idle-1@127.0.0.1\r\nCSeq: 1 OPTIONS\r\n"
            "Contact: <sip:tester@127.0.0.1:%2>\r\nContent-Length: 0\r\n\r\n")
                                       .arg(stack.LocalSipPort())
                                       .arg(peer.localPort())
                                       .toLatin1();
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(peer.writeDatagram(options, QHostAddress::LocalHost, quint16(stack.LocalSipPort())), qint64(options.size()));
        QTRY_VERIFY_WITH_TIMEOUT(peer.hasPendingDatagrams(), 10000);
        QVERIFY2(peer.receiveDatagram().data().startsWith("SIP/2.0 "), "no SIP answer");
        qInfo("answered %lld ms after the request", clock.elapsed());
        QVERIFY(stack.Wakes() > woke);
    }

    void codecsPerSpeed_data()
    {
        QTest::addColumn<int>("speed");
        QTest::addColumn<QStringList>("codecs");
        // iLBC is not in this stack; the rest as the speed class asks.
        QTest::newRow("low") << int(SpeedLow) << QStringList{"speex/8000"};
        QTest::newRow("normal") << int(SpeedNormal) << QStringList{"PCMU/8000", "PCMA/8000"};
        QTest::newRow("high") << int(SpeedHigh) << QStringList{"speex/16000", "G722/8000", "PCMU/8000", "PCMA/8000"};
        QTest::newRow("unknown") << 5 << QStringList{};
    }

    void codecsPerSpeed()
    {
        QFETCH(int, speed);
        QFETCH(QStringList, codecs);
        if (!m_shared)
            m_shared = std::make_unique<sipx>();
        QVERIFY(m_shared->Initialize() >= 0);
        QCOMPARE(m_shared->SlotVoipSetNetSpeed(0, ESpeed(speed), 0, true), KX::S_OK);
        QCOMPARE(m_shared->OfferedCodecs(), codecs);
    }

private:
    std::unique_ptr<sipx> m_shared;
};

KX_TEST_MAIN_ISOLATED(TestSipxIncoming)
#include "tst_sipxincoming.moc"
