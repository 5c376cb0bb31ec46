// Voice end to end: the host's client dials its meeting's conference on a SIP stand-in (sipp
// playing the voice server) and hangs up through its own window.
#include "tests/journeys/journeyfixture.h"
#include "tests/voip/sipppeer.h"

#include <QUdpSocket>
#include <QtTest>

namespace {

QString ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class TestJourneyVoice : public JourneyFixture
{
    Q_OBJECT

private slots:
    void hostDialsIn();
};

// The meeting has voice: joining it, the host's client calls the conference (its access code) at
// the voice server; leaving the meeting hangs the call up.
void TestJourneyVoice::hostDialsIn()
{
    // The voice server's answer names a media port: one of the test's, which nothing else takes.
    QUdpSocket media;
    QVERIFY(media.bind(QHostAddress::LocalHost, 0));
    SippPeer sipp;
    // sipp waits for the whole row: a sanitized client's start comes before its first message.
    sipp.UseTimeout(300);
    const QString messages = m_folder->filePath(QStringLiteral("sipp-messages.log"));
    // The client speaks SIP over TCP by default.
    QVERIFY(sipp.StartServer(QStringLiteral("uas_answer_hold.xml"),
                             {QStringLiteral("-t"), QStringLiteral("t1"), QStringLiteral("-set"), QStringLiteral("rtpport"),
                              QString::number(media.localPort()), QStringLiteral("-trace_msg"),
                              QStringLiteral("-message_file"), messages}));
    QVERIFY(m_service->SetVoiceServer(sipp.Address()));
    m_service->SetVoiceAccount(QStringLiteral("conference"), QStringLiteral("sip-secret"));

    QString why;
    JourneyClient& host = AddClient(QStringLiteral("Host"));
    QVERIFY2(host.Start(m_serviceFolder, JourneyClient::Role::Host, {Link()}, &why), qPrintable(why));
    QVERIFY2(WaitInRoom({QStringLiteral("Host")}, kJoinMs), qPrintable(InRoom().join(',')));

    // The test machine has no sound card, which the client says before it places the call.
    const auto boxShown = [&host] { return host.WindowTitles().contains(QStringLiteral("PZ5")); };
    if (!QTest::qWaitFor(boxShown, kJoinMs))
        QFAIL(qPrintable(host.LogText().right(4000)));
    host.ScreenshotAsShown(QStringLiteral("7-nosound"));
    QVERIFY2(host.PressKeysIn(QStringLiteral("PZ5"), {QStringLiteral("space")}, &why), qPrintable(why));

    // The call stands once the client acknowledged the voice server's answer.
    const auto acknowledged = [&messages] { return ReadAll(messages).contains(QLatin1String("ACK sip:")); };
    if (!QTest::qWaitFor(acknowledged, kJoinMs))
        QFAIL(qPrintable(sipp.Output() + host.LogText().right(4000)));
    QVERIFY(ReadAll(messages).contains(QStringLiteral("INVITE sip:%1@%2").arg(m_welcome.accessCode, sipp.Address())));

    host.Screenshot(QStringLiteral("7"));

    // File > Leave Meeting, "Leave" (one before the default "Don't Leave"): the call is hung up.
    QVERIFY2(host.PressKeys({QStringLiteral("alt+f"), QStringLiteral("Down"), QStringLiteral("Down"),
                             QStringLiteral("Return")},
                            &why),
             qPrintable(why));
    QVERIFY(QTest::qWaitFor(boxShown, kJoinMs));
    QVERIFY2(host.PressKeysIn(QStringLiteral("PZ5"), {QStringLiteral("shift+Tab"), QStringLiteral("space")}, &why),
             qPrintable(why));
    // Polled: the service in this process answers the client meanwhile.
    QVERIFY2(QTest::qWaitFor([&sipp] { return sipp.WaitSucceeded(10); }, kJoinMs), qPrintable(sipp.Output()));
    QVERIFY2(WaitInRoom({}, kJoinMs), qPrintable(InRoom().join(',')));
}

QTEST_MAIN(TestJourneyVoice)
#include "tst_journeyvoice.moc"
