// The SIP agent places calls to sipp: challenge, statuses, DTMF, refused dial strings.
#include "sipxtest.h"

// Most tests make an agent of their own and let sipp judge the exchange. The refusal rows share
// one agent and use a plain socket as the voice server, because there nothing may be sent at all.
class TestSipxCalls : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prepare(); }
    // Destroys the shared agent while the application still runs, rather than leaving it to the
    // destructor of the test object.
    void cleanupTestCase() { m_shared.reset(); }

    void dialWithDigestChallengeAndRemoteHangUp()
    {
        // The log path is the same for every agent, so an old file could satisfy or spoil the text
        // checks at the end.
        QFile::remove(sipx::VoiceLogPath());
        SippPeer sipp;
        QVERIFY(sipp.StartServer(QStringLiteral("uas_auth_bye.xml"),
                                 vars({{"rtpport", QString::number(SippPeer::FreeUdpPort())},
                                       {"realm", QStringLiteral("127.0.0.1")},
                                       {"user", kUser},
                                       {"pass", kPassword}})));
        auto agent = makeAgent(sipp.Address());
        QVERIFY(agent);
        QSignalSpy connected(agent.get(), &voip::SignalVoipConnected);
        QSignalSpy disconnected(agent.get(), &voip::SignalVoipDisconnected);
        QSignalSpy errors(agent.get(), &voip::SignalVoipErrorConnecting);
        QVERIFY(agent->SlotVoipDial(QString(), QStringLiteral("1234"), QString(), 0, SpeedNormal, false) >= 0);
        QCOMPARE(agent->GetLastDialedUri(), QStringLiteral("sip:1234@%1").arg(sipp.Address()));
        QTRY_COMPARE_WITH_TIMEOUT(connected.size(), 1, 10000);
        // The second argument tells the direction: true for a call placed here, as opposed to one
        // that came in.
        QCOMPARE(connected.at(0).at(1).toBool(), true);
        // If the call does not end in time, sipp's output is shown, which tells how far the
        // scenario got.
        QTRY_VERIFY2_WITH_TIMEOUT(disconnected.size() == 1, qPrintable(sipp.Output()), 10000);
        QCOMPARE(disconnected.at(0).at(0).toInt(), connected.at(0).at(0).toInt());
        QVERIFY2(sipp.WaitSucceeded(), qPrintable(sipp.Output()));
        QTest::qWait(300); // a second end signal would come now
        QCOMPARE(disconnected.size(), 1);
        QCOMPARE(errors.size(), 0);
        // With -1 no particular call is named; after the hang-up no call at all may count as
        // active.
        QVERIFY(!agent->IsCallActive(-1));
        agent.reset();

        // The voice log shows the exchange but no secret of it.
        QFile log(sipx::VoiceLogPath());
        QVERIFY(log.open(QIODevice::ReadOnly));
        // Only the owner may have access: any bit left for the group or for others makes the
        // comparison fail.
        QCOMPARE(log.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
                 QFile::Permissions());
        const QString text = QString::fromUtf8(log.readAll());
        // Proves that the challenge and the masked answer were logged, which gives the searches
        // for absent text their meaning.
        QVERIFY(text.contains(QLatin1String("WWW-Authenticate")));
        QVERIFY(text.contains(QLatin1String("Authorization: <hidden>")));
        QVERIFY(!text.contains(kPassword));
        QVERIFY(!text.contains(QLatin1String("response=\"")));
        QVERIFY(!text.contains(QLatin1String("Authorization: Digest")));
    }

    void foreignRealmChallengeGetsNoAnswer()
    {
        SippPeer sipp;
        // Only the realm differs from what the account knows. Answering would hand a digest made
        // from the password to a realm it does not belong to.
        QVERIFY(sipp.StartServer(QStringLiteral("uas_foreign_realm.xml"), vars({{"realm", QStringLiteral("elsewhere")}})));
        auto agent = makeAgent(sipp.Address());
        QVERIFY(agent);
        QSignalSpy errors(agent.get(), &voip::SignalVoipErrorConnecting);
        QVERIFY(agent->SlotVoipDial(QString(), QStringLiteral("1234"), QString(), 0, SpeedNormal, false) >= 0);
        QTRY_COMPARE_WITH_TIMEOUT(errors.size(), 1, 10000);
        QVERIFY(errors.at(0).at(1).toString().endsWith(QLatin1String("(401).")));
        QVERIFY2(sipp.WaitSucceeded(), qPrintable(sipp.Output()));
    }

    void finalStatus_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("detailEnd");
        QTest::newRow("403") << 403 << "You are forbidden to access this meeting (403).";
        QTest::newRow("404") << 404 << "The meeting does not exist (404).";
        QTest::newRow("408") << 408 << "The connection timed out (408).";
        // No sentence is expected for 486 and 600, just the number after the colon, so an unlisted
        // status still reaches the user.
        QTest::newRow("486") << 486 << ": 486";
        QTest::newRow("600") << 600 << ": 600";
    }

    void finalStatus()
    {
        QFETCH(int, status);
        QFETCH(QString, detailEnd);
        QTemporaryDir dir;
        QFile templ(qEnvironmentVariable("KX_TEST_DATA") + QStringLiteral("/voip/uas_status.xml"));
        QVERIFY(templ.open(QIODevice::ReadOnly));
        const QString scenario = dir.filePath(QStringLiteral("status.xml"));
        QFile out(scenario);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // For the 404 row each STATUS in the template turns into 404, so the scenario needs no
        // copy per status.
        out.write(templ.readAll().replace("STATUS", QByteArray::number(status)));
        out.close();
        SippPeer sipp;
        QVERIFY(sipp.StartServer(scenario));
        auto agent = makeAgent(sipp.Address());
        QVERIFY(agent);
        QSignalSpy disconnected(agent.get(), &voip::SignalVoipDisconnected);
        QSignalSpy errors(agent.get(), &voip::SignalVoipErrorConnecting);
        QVERIFY(agent->SlotVoipDial(QString(), QStringLiteral("1234"), QString(), 0, SpeedNormal, false) >= 0);
        QTRY_COMPARE_WITH_TIMEOUT(errors.size(), 1, 10000);
        // Only the end is compared here and the fixed opening below, which leaves the wording in
        // between free.
        QVERIFY2(errors.at(0).at(1).toString().endsWith(detailEnd), qPrintable(errors.at(0).at(1).toString()));
        QVERIFY(errors.at(0).at(1).toString().startsWith(QLatin1String("There was an error connecting to the voice server: ")));
        // A call that never connected still gives one end signal, so listeners can rely on it to
        // clear their state.
        QCOMPARE(disconnected.size(), 1);
        QCOMPARE(disconnected.at(0).at(1).toBool(), true);
        QVERIFY2(sipp.WaitSucceeded(), qPrintable(sipp.Output()));
    }

    void dtmfAsTelephoneEvents()
    {
        // The peer's media go to a socket of the test, which looks for the event of the key 5.
        QUdpSocket rtp;
        // Port 0 lets the system choose a free port. The socket holds it before sipp starts, so
        // the number passed on as rtpport cannot be taken by another process.
        QVERIFY(rtp.bind(QHostAddress::LocalHost, 0));
        SippPeer sipp;
        QVERIFY(sipp.StartServer(QStringLiteral("uas_answer_hold.xml"), vars({{"rtpport", QString::number(rtp.localPort())}})));
        auto agent = makeAgent(sipp.Address());
        QVERIFY(agent);
        QSignalSpy connected(agent.get(), &voip::SignalVoipConnected);
        QCOMPARE(agent->SlotVoipSendTone(-1, ToneDtmf5), KX::E_FAIL); // no call yet
        QVERIFY(agent->SlotVoipDial(QString(), QStringLiteral("1234"), QString(), 0, SpeedNormal, false) >= 0);
        QTRY_COMPARE_WITH_TIMEOUT(connected.size(), 1, 10000);
        // Sends the digit without the local key tone, so the result can be checked on a machine
        // without a sound card.
        QVERIFY(agent->SlotVoipSendToneDontPlayLocal(-1, ToneDtmf5) >= 0);
        bool sawEvent = false;
        QElapsedTimer clock;
        clock.start();
        // Waits in steps of at most 100 ms and drains all queued packets each time, since ordinary
        // audio packets arrive on the same socket. It gives up after 5 seconds.
        while (!sawEvent && clock.elapsed() < 5000) {
            rtp.waitForReadyRead(100);
            while (rtp.hasPendingDatagrams()) {
                QByteArray packet(int(rtp.pendingDatagramSize()), 0);
                rtp.readDatagram(packet.data(), packet.size());
                // RTP header, then the event: a dynamic payload type and four bytes starting with 5.
                const int type = quint8(packet[1]) & 0x7f;
                // A 12-byte header plus the 4-byte event makes 16 bytes, so the event code is at
                // index 12. The exact size rules out packets with header extensions or a longer
                // payload.
                if (packet.size() == 16 && type >= 96 && packet.at(12) == 5)
                    sawEvent = true;
            }
        }
        QVERIFY(sawEvent);
        agent->SlotVoipHangUp(-1);
        QVERIFY2(sipp.WaitSucceeded(), qPrintable(sipp.Output()));
    }

    // The test itself sees no packet of the digit here: the proof is sipp's verdict on its
    // scenario at the end.
    void dtmfAsInfoWithoutTelephoneEvents()
    {
        SippPeer sipp;
        QVERIFY(sipp.StartServer(QStringLiteral("uas_answer_info.xml"), vars({{"rtpport", QString::number(SippPeer::FreeUdpPort())}})));
        auto agent = makeAgent(sipp.Address());
        QVERIFY(agent);
        QSignalSpy connected(agent.get(), &voip::SignalVoipConnected);
        QVERIFY(agent->SlotVoipDial(QString(), QStringLiteral("1234"), QString(), 0, SpeedNormal, false) >= 0);
        QTRY_COMPARE_WITH_TIMEOUT(connected.size(), 1, 10000);
        // The key tone has no sound card to play on here; the digit goes out all the same.
        agent->SlotVoipSendTone(-1, ToneDtmf5);
        // Leaves time for the digit to go out and be answered before the call is ended.
        QTest::qWait(300);
        agent->SlotVoipHangUp(-1);
        QVERIFY2(sipp.WaitSucceeded(), qPrintable(sipp.Output()));
    }

    // Each row spoils one thing in an otherwise valid dial: the number, the server or the account.
    // An empty server means that the account's own is used.
    void refusedBeforeAnythingIsSent_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("user");
        QTest::newRow("host in the number") << "1234@elsewhere.example" << "" << kUser;
        QTest::newRow("parameter") << "1234;transport=tcp" << "" << kUser;
        QTest::newRow("header") << "1234?Subject=x" << "" << kUser;
        QTest::newRow("letters") << "support" << "" << kUser;
        QTest::newRow("empty") << "" << "" << kUser;
        QTest::newRow("other server") << "1234" << "127.0.0.1:9" << kUser;
        QTest::newRow("no credential") << "1234" << "" << "";
    }

    void refusedBeforeAnythingIsSent()
    {
        QFETCH(QString, number);
        QFETCH(QString, server);
        QFETCH(QString, user);
        QUdpSocket voiceServer;
        // Stands in for the voice server and never answers; it is there to notice any datagram
        // that comes.
        QVERIFY(voiceServer.bind(QHostAddress::LocalHost, 0));
        const QString address = QStringLiteral("127.0.0.1:%1").arg(voiceServer.localPort());
        // One agent serves every row: only its account changes.
        if (!m_shared)
            m_shared = makeAgent(address);
        sipx* agent = m_shared.get();
        QVERIFY(agent);
        // Every row binds a new port, so the shared agent must be pointed at the new address each
        // time. A row without a user also gets no password.
        agent->SetAccount(false, user, user.isEmpty() ? QString() : kPassword, QStringLiteral("Ann"), QString(),
                          QStringLiteral("127.0.0.1"), address);
        QSignalSpy errors(agent, &voip::SignalVoipErrorEvent);
        // The refusal must show twice: as a negative result for the caller and as an error event.
        QVERIFY(agent->SlotVoipDial(QString(), number, server, 0, SpeedNormal, false) < 0);
        QVERIFY(!errors.isEmpty());
        // Waits 300 ms for a datagram that must not come; a message of any kind, not just an
        // INVITE, fails the row.
        QVERIFY(!voiceServer.waitForReadyRead(300));
    }

private:
    // Made by the first refusal row and kept for the rest, which saves starting a stack for each.
    std::unique_ptr<sipx> m_shared;
};

KX_TEST_MAIN_ISOLATED(TestSipxCalls)
#include "tst_sipxcalls.moc"
