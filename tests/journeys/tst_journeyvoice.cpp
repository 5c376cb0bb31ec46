// Voice end to end: the host's client dials its meeting's conference on a SIP stand-in (sipp
// playing the voice server), sends a key, mutes and hangs up through its phone panel.
#include "tests/journeys/journeyfixture.h"
#include "tests/voip/sipppeer.h"

#include <QUdpSocket>
#include <QtTest>

namespace {

// Places in the phone window: its key 5, Mute and HangUp; and the main window's microphone button.
const QPoint kKey5(41, 110);
const QPoint kPanelMute(125, 110);
const QPoint kHangUp(50, 67);
const QPoint kMicButton(440, 35);
const QString kPhoneTitle = QStringLiteral("PzPhone");
constexpr int kToneMs = 20000;

// The action bar lights a button that is on (the microphone muted) in blue.
bool IsLit(const QImage& shown, const QPoint& at)
{
    const QColor color = shown.valid(at) ? shown.pixelColor(at) : QColor();
    return color.blue() > 180 && color.red() < 120;
}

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
// the voice server; the phone panel's keypad sends a key, its Mute mutes, its HangUp ends the call.
void TestJourneyVoice::hostDialsIn()
{
    // The voice server's answer names a media port: one of the test's, which nothing else takes.
    QUdpSocket media;
    QVERIFY(media.bind(QHostAddress::LocalHost, 0));
    SippPeer sipp;
    const QString messages = m_folder->filePath(QStringLiteral("sipp-messages.log"));
    QVERIFY(sipp.StartConference(media.localPort(), messages));
    QVERIFY(m_service->SetVoiceServer(sipp.Address()));
    m_service->SetVoiceAccount(QStringLiteral("conference"), QStringLiteral("sip-secret"));

    QString why;
    JourneyClient& host = AddClient(QStringLiteral("Host"));
    QVERIFY2(host.Start(m_serviceFolder, JourneyClient::Role::Host, {Link()}, &why), qPrintable(why));
    QVERIFY2(WaitInRoom({QStringLiteral("Host")}, kJoinMs), qPrintable(InRoom().join(',')));

    // The test machine has no sound card, which the client says before it places the call.
    const auto boxShown = [&host] { return host.WindowTitles().contains(QStringLiteral("PZ5")); };
    if (!WaitUntil(boxShown, kJoinMs))
        QFAIL(qPrintable(host.LogText().right(4000)));
    host.ScreenshotAsShown(QStringLiteral("7-nosound"));
    QVERIFY2(host.PressKeysIn(QStringLiteral("PZ5"), {QStringLiteral("space")}, &why), qPrintable(why));

    // The call stands once the client acknowledged the voice server's answer.
    const auto acknowledged = [&messages] { return ReadAll(messages).contains(QLatin1String("ACK sip:")); };
    if (!WaitUntil(acknowledged, kJoinMs))
        QFAIL(qPrintable(sipp.Output() + host.LogText().right(4000)));
    QVERIFY(ReadAll(messages).contains(QStringLiteral("INVITE sip:%1@%2").arg(m_welcome.accessCode, sipp.Address())));

    // The action bar's Phone button opens the phone window; nobody presents, so the bar ends with
    // Phone and Mini.
    QVERIFY(host.WindowTitled(kPhoneTitle) == 0);
    const QList<QRect> buttons = ActionBarButtons(host.Grab());
    QVERIFY(buttons.size() >= 2);
    QVERIFY2(host.Click(buttons.at(buttons.size() - 2).center(), 1, &why), qPrintable(why));
    quint64 phone = 0;
    QTRY_VERIFY_WITH_TIMEOUT((phone = host.WindowTitled(kPhoneTitle)) != 0, kToneMs);
    // Beside the main window, not over its participant list.
    QVERIFY(!JourneyClient::WindowRect(phone).intersects(JourneyClient::WindowRect(host.LargestWindow())));

    // A key of the phone window's keypad goes to the voice server as a telephone event on the media
    // the answer named: an RTP packet of a dynamic payload type whose event is the key.
    QVERIFY2(host.Click(kKey5, 1, &why, phone), qPrintable(why));
    const auto sawKey5 = [&media] {
        bool seen = false;
        while (media.hasPendingDatagrams()) {
            QByteArray packet(int(media.pendingDatagramSize()), 0);
            media.readDatagram(packet.data(), packet.size());
            const int type = quint8(packet.at(1)) & 0x7f;
            seen = seen || (packet.size() == 16 && type >= 96 && packet.at(12) == 5);
        }
        return seen;
    };
    if (!WaitUntil(sawKey5, kToneMs))
        QFAIL(qPrintable(QStringLiteral("no telephone event for the key 5\n") + ReadAll(messages).right(3000)
                         + host.LogText().right(3000)));

    // The panel's Mute mutes the microphone: the action bar's microphone button turns to Unmute,
    // which it shows lit.
    QVERIFY(!IsLit(host.Grab(), kMicButton));
    QVERIFY2(host.Click(kPanelMute, 1, &why, phone), qPrintable(why));
    if (!WaitUntil([&host] { return IsLit(host.Grab(), kMicButton); }, kToneMs))
        QFAIL(qPrintable(host.LogText().right(4000)));
    host.Screenshot(QStringLiteral("7"));

    // The panel's HangUp ends the call: the voice server gets its BYE.
    QVERIFY2(host.Click(kHangUp, 1, &why, phone), qPrintable(why));
    // Polled: the service in this process answers the client meanwhile.
    QVERIFY2(WaitUntil([&sipp] { return sipp.WaitSucceeded(10); }, kJoinMs), qPrintable(sipp.Output()));
    QVERIFY(ReadAll(messages).contains(QLatin1String("BYE sip:")));
    // Hanging up leaves the meeting as well: the window is back at its start.
    QVERIFY2(WaitInRoom({}, kJoinMs), qPrintable(InRoom().join(',')));
    host.Screenshot(QStringLiteral("7-hungup"));
}

QTEST_MAIN(TestJourneyVoice)
#include "tst_journeyvoice.moc"
