// The SIP agent against sipp on loopback, with the stack on file audio (no sound card).
#include "../support/boxanswerer.h"
#include "../support/isolatedhome.h"
#include "core/services/settingsstore.h"
#include "sipppeer.h"
#include "voip/sipx.h"

#include <QApplication>
#include <QFile>
#include <QSignalSpy>
#include <QUdpSocket>
#include <QtTest>

namespace {

const QString kUser = QStringLiteral("ann");
const QString kPassword = QStringLiteral("Qx7-secret-pw");

// Turns each pair into three sipp arguments: {"user", "ann"} becomes -set user ann, which fills
// the scenario's variable of that name.
QStringList vars(std::initializer_list<std::pair<const char*, QString>> list)
{
    QStringList args;
    for (const auto& v : list)
        args << QStringLiteral("-set") << QString::fromLatin1(v.first) << v.second;
    return args;
}

// A started agent whose voice server is `server`.
std::unique_ptr<sipx> makeAgent(const QString& server, const QString& user = kUser, const QString& password = kPassword)
{
    auto agent = std::make_unique<sipx>();
    // A failed set-up gives a null agent, so callers check the pointer before they use it.
    if (agent->Initialize() != KX::S_OK)
        return nullptr;
    agent->SetAccount(false, user, password, QStringLiteral("Ann"), QString(), QStringLiteral("127.0.0.1"), server);
    return agent;
}

} // namespace

class TestSipx : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(settingsOpen(), KX::S_OK);
        // The preference is stored before an agent exists. Sipp is started here without a
        // transport option and so speaks UDP, which the agent has to match.
        settingsSetValue(QStringLiteral("pref_voipTcp"), false);
        settingsSetValue(QStringLiteral("custom_debug"), true);
        sipx::SetAudioFiles(QString(), QString());
    }

    void dialWithDigestChallengeAndRemoteHangUp()
    {
        // Drops the log of earlier runs, so that the text checked at the end comes from this call.
        QFile::remove(sipx::VoiceLogPath());
        SippPeer sipp;
        QVERIFY(sipp.StartServer(QStringLiteral("uas_auth_bye.xml"),
                                 vars({{"rtpport", QString::number(SippPeer::FreeUdpPort())},
                                       {"realm", QStringLiteral("127.0.0.1")},
                                       {"user", kUser},
                                       {"pass", kPassword}})));
        auto agent = makeAgent(sipp.Address());
        QVERIFY(agent);
        // The spies are attached before dialling; a signal sent earlier than its spy would not be
        // counted.
        QSignalSpy connected(agent.get(), &voip::SignalVoipConnected);
        QSignalSpy disconnected(agent.get(), &voip::SignalVoipDisconnected);
        QSignalSpy errors(agent.get(), &voip::SignalVoipErrorConnecting);
        // A result of zero or more only says that the dial was taken on. Whether the call succeeds
        // is learned from the signals.
        QVERIFY(agent->SlotVoipDial(QString(), QStringLiteral("1234"), QString(), 0, SpeedNormal, false) >= 0);
        QCOMPARE(agent->GetLastDialedUri(), QStringLiteral("sip:1234@%1").arg(sipp.Address()));
        QTRY_COMPARE_WITH_TIMEOUT(connected.size(), 1, 10000);
        QCOMPARE(connected.at(0).at(1).toBool(), true);
        QTRY_COMPARE_WITH_TIMEOUT(disconnected.size(), 1, 10000);
        // The first argument of both signals is the call's id, so this shows that the call that
        // ended is the one that connected.
        QCOMPARE(disconnected.at(0).at(0).toInt(), connected.at(0).at(0).toInt());
        QVERIFY2(sipp.WaitSucceeded(), qPrintable(sipp.Output()));
        QTest::qWait(300); // a second end signal would come now
        QCOMPARE(disconnected.size(), 1);
        QCOMPARE(errors.size(), 0);
        QVERIFY(!agent->IsCallActive(-1));
        // The agent is destroyed before the log is opened, so the file is read after its shutdown
        // and not in the middle of it.
        agent.reset();

        // The voice log shows the exchange but no secret of it.
        QFile log(sipx::VoiceLogPath());
        QVERIFY(log.open(QIODevice::ReadOnly));
        // Masks out the owner's bits and expects nothing to be left: mode 0600 passes, while 0640
        // leaves ReadGroup and fails.
        QCOMPARE(log.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
                 QFile::Permissions());
        const QString text = QString::fromUtf8(log.readAll());
        // These two lines must be found first. Otherwise the checks for absent text below would
        // pass on an empty log.
        QVERIFY(text.contains(QLatin1String("WWW-Authenticate")));
        QVERIFY(text.contains(QLatin1String("Authorization: <hidden>")));
        QVERIFY(!text.contains(kPassword));
        // The digest response is computed from the password, so it counts as a secret as much as
        // the password itself.
        QVERIFY(!text.contains(QLatin1String("response=\"")));
        QVERIFY(!text.contains(QLatin1String("Authorization: Digest")));
    }

    void foreignRealmChallengeGetsNoAnswer()
    {
        SippPeer sipp;
        QVERIFY(sipp.StartServer(QStringLiteral("uas_foreign_realm.xml"), vars({{"realm", QStringLiteral("elsewhere")}})));
        auto agent = makeAgent(sipp.Address());
        QVERIFY(agent);
        QSignalSpy errors(agent.get(), &voip::SignalVoipErrorConnecting);
        QVERIFY(agent->SlotVoipDial(QString(), QStringLiteral("1234"), QString(), 0, SpeedNormal, false) >= 0);
        QTRY_COMPARE_WITH_TIMEOUT(errors.size(), 1, 10000);
        QVERIFY(errors.at(0).at(1).toString().endsWith(QLatin1String("(401).")));
        QVERIFY2(sipp.WaitSucceeded(), qPrintable(sipp.Output()));
    }

    // The first three statuses have a sentence of their own with the number in brackets. The last
    // two stand for statuses without one, where the text ends in the bare number.
    void finalStatus_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("detailEnd");
        QTest::newRow("403") << 403 << "You are forbidden to access this meeting (403).";
        QTest::newRow("404") << 404 << "The meeting does not exist (404).";
        QTest::newRow("408") << 408 << "The connection timed out (408).";
        QTest::newRow("486") << 486 << ": 486";
        QTest::newRow("600") << 600 << ": 600";
    }

    void finalStatus()
    {
        QFETCH(int, status);
        QFETCH(QString, detailEnd);
        // Declared before sipp, so the folder with the scenario is still there for as long as the
        // sipp object lives.
        QTemporaryDir dir;
        QFile templ(qEnvironmentVariable("KX_TEST_DATA") + QStringLiteral("/voip/uas_status.xml"));
        QVERIFY(templ.open(QIODevice::ReadOnly));
        const QString scenario = dir.filePath(QStringLiteral("status.xml"));
        QFile out(scenario);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // One template serves all rows: each STATUS in it becomes the row's number, such as 486,
        // before sipp sees the file.
        out.write(templ.readAll().replace("STATUS", QByteArray::number(status)));
        // Closing writes out what is still buffered; sipp, a separate process, could otherwise
        // read a cut-off scenario.
        out.close();
        SippPeer sipp;
        QVERIFY(sipp.StartServer(scenario));
        auto agent = makeAgent(sipp.Address());
        QVERIFY(agent);
        QSignalSpy disconnected(agent.get(), &voip::SignalVoipDisconnected);
        QSignalSpy errors(agent.get(), &voip::SignalVoipErrorConnecting);
        QVERIFY(agent->SlotVoipDial(QString(), QStringLiteral("1234"), QString(), 0, SpeedNormal, false) >= 0);
        QTRY_COMPARE_WITH_TIMEOUT(errors.size(), 1, 10000);
        QVERIFY2(errors.at(0).at(1).toString().endsWith(detailEnd), qPrintable(errors.at(0).at(1).toString()));
        QVERIFY(errors.at(0).at(1).toString().startsWith(QLatin1String("There was an error connecting to the voice server: ")));
        // There is no wait here: by the time the error has been seen, the end of the call must
        // have been signalled too, and exactly once.
        QCOMPARE(disconnected.size(), 1);
        QCOMPARE(disconnected.at(0).at(1).toBool(), true);
        QVERIFY2(sipp.WaitSucceeded(), qPrintable(sipp.Output()));
    }
};

KX_TEST_MAIN_ISOLATED(TestSipx)
#include "tst_sipx.moc"
