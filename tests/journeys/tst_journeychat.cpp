// Journeys of the chat: lines in public and in private, both ways, each checked in what the other
// side's chat view holds (saved through the view's own menu); and raised hands, one lowered by the
// guest itself, one by the host.
#include "tests/journeys/journeyfixture.h"
#include "tests/voip/sipppeer.h"

#include <QFile>
#include <QRegularExpression>
#include <QTimer>
#include <QUdpSocket>
#include <QtTest>

namespace {

constexpr int kSavedMs = 20000;
// Places in the main window: the chat's target list (below a meeting's moderator box), its view
// and its input line.
const QPoint kChatTarget(128, 414);
const QPoint kChatView(128, 590);
const QPoint kChatInput(100, 695);
// The hand's place among the action bar's buttons.
constexpr int kHandButton = 7;
// Inside the main window's Hand Raise list, and its first row.
const QRect kHandList(12, 204, 230, 32);
const QPoint kFirstHand(50, 208);

// The conference's sound: a call that hears nothing for 30 s is ended by the client's SIP stack,
// and a row takes longer. Every 100 ms one packet of silence goes to each caller's media address
// as its offer named it.
class ConferenceSound
{
public:
    explicit ConferenceSound(QUdpSocket& media)
        : m_media(media)
    {
        m_timer.setInterval(100);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Send(); });
    }

    // Starts with the callers of every INVITE in sipp's message log; false when none offered media.
    bool Start(const QString& messages)
    {
        QFile file(messages);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const QString log = QString::fromUtf8(file.readAll());
        static const QRegularExpression offer(QStringLiteral("c=IN IP4 (\\S+)\\s+t=[^\\n]*\\n(?:[^\\n]*\\n)*?m=audio (\\d+)"));
        for (auto it = offer.globalMatch(log); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            const QPair<QHostAddress, quint16> target(QHostAddress(match.captured(1)), quint16(match.captured(2).toUInt()));
            // The answers name this machine too: only the callers' offers count.
            if (target.second != m_media.localPort() && !m_targets.contains(target))
                m_targets.append(target);
        }
        m_timer.start();
        return !m_targets.isEmpty();
    }

private:
    void Send()
    {
        QByteArray packet(12 + 160, char(0xff));
        packet[0] = char(0x80);
        packet[1] = 0; // PCMU
        ++m_sequence;
        m_stamp += 800;
        for (int i = 0; i < m_targets.size(); ++i) {
            packet[2] = char(m_sequence >> 8);
            packet[3] = char(m_sequence);
            for (int b = 0; b < 4; ++b) {
                packet[4 + b] = char(m_stamp >> (24 - 8 * b));
                packet[8 + b] = char((0x5eed0000u + quint32(i)) >> (24 - 8 * b));
            }
            m_media.writeDatagram(packet, m_targets.at(i).first, m_targets.at(i).second);
        }
    }

    QUdpSocket& m_media;
    QTimer m_timer;
    QList<QPair<QHostAddress, quint16>> m_targets;
    quint16 m_sequence = 0;
    quint32 m_stamp = 0;
};

// Whether the Hand Raise list in `shown` (a main window) holds anybody: an empty one is white.
bool HandListed(const QImage& shown)
{
    for (int y = kHandList.top(); y <= kHandList.bottom(); ++y) {
        for (int x = kHandList.left(); x <= kHandList.right(); ++x) {
            if (shown.valid(x, y) && (shown.pixel(x, y) & 0xffffff) != 0xffffff)
                return true;
        }
    }
    return false;
}

} // namespace

class TestJourneyChat : public JourneyFixture
{
    Q_OBJECT

private slots:
    void chatBothWays();

private:
    // Picks `target` ("Public Chat" or a participant's name) in the client's chat list.
    bool ChooseTarget(const JourneyClient& client, const QString& target, QString* why);
    bool Say(const JourneyClient& client, const QString& line, QString* why);
    // What the client's chat view shows, saved as text by the view's "Save to File...".
    QString Shown(const JourneyClient& client, const QString& file, QString* why);
    // Clicks the Raise Hand (or Lower Hand) button of the client's action bar.
    bool PressHandButton(const JourneyClient& client, QString* why);
    // Answers the note a client shows before its first call: the test machine has no sound card.
    bool AnswerNoSoundNote(const JourneyClient& client, QString* why);
    // What the voice bridge tells the room once `name`'s call is up.
    bool ReportOnVoice(const QString& name, const QString& channel);
};

bool TestJourneyChat::AnswerNoSoundNote(const JourneyClient& client, QString* why)
{
    if (!WaitUntil([&client] { return client.WindowTitles().contains(QStringLiteral("PZ5")); }, kJoinMs)) {
        const QStringList voice = client.LogText().split(QLatin1Char('\n')).filter(QStringLiteral("VoIP"));
        *why = QStringLiteral("no note before the call\n") + voice.join(QLatin1Char('\n')).right(6000);
        return false;
    }
    return client.PressKeysIn(QStringLiteral("PZ5"), {QStringLiteral("space")}, why);
}

bool TestJourneyChat::ReportOnVoice(const QString& name, const QString& channel)
{
    const MeetingRoom::Member member = Member(name);
    const ServiceStore::Meeting* meeting = m_service->Store().MeetingByCode(m_welcome.accessCode);
    if (!meeting || member.clientId.isNull())
        return false;
    MeetingRoom::VoiceCaller caller;
    caller.channel = channel;
    caller.callerName = member.clientId.toString();
    caller.client = member.clientId;
    return m_service->Data().VoiceEnter(QUuid::fromString(meeting->sessionGuid), caller);
}

bool TestJourneyChat::ChooseTarget(const JourneyClient& client, const QString& target, QString* why)
{
    if (!client.ClickForPopup(kChatTarget, 1, why))
        return false;
    // The open list finds an entry by the letters typed.
    if (!client.Type(target, why) || !XdotoolKeys({QStringLiteral("Return")})) {
        *why = QStringLiteral("could not choose ") + target;
        return false;
    }
    return true;
}

bool TestJourneyChat::Say(const JourneyClient& client, const QString& line, QString* why)
{
    return client.Click(kChatInput, 1, why) && client.Type(line, why) && XdotoolKeys({QStringLiteral("Return")});
}

QString TestJourneyChat::Shown(const JourneyClient& client, const QString& file, QString* why)
{
    const QString path = m_folder->filePath(file);
    // Copy is off without a selection: Print..., then Save to File...
    const QList<quint64> before = client.VisibleWindows();
    if (!client.ClickForPopup(kChatView, 3, why))
        return {};
    const QList<quint64> withMenu = client.VisibleWindows();
    XdotoolKeys({QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")});
    // The file dialog: a window that was there neither before nor with the menu.
    const auto dialogShown = [&] {
        for (quint64 window : client.VisibleWindows()) {
            if (!before.contains(window) && !withMenu.contains(window))
                return true;
        }
        return false;
    };
    if (!WaitUntil(dialogShown, kSavedMs)) {
        *why = QStringLiteral("no file dialog opened");
        return {};
    }
    QTest::qWait(1000);
    if (!client.Type(path, why) || !XdotoolKeys({QStringLiteral("Return")}))
        return {};
    if (!WaitUntil([&] { return QFile::exists(path + QStringLiteral(".txt")) || QFile::exists(path); }, kSavedMs)) {
        *why = QStringLiteral("the chat of the client was not saved to ") + path;
        return {};
    }
    QTest::qWait(500);
    QFile saved(QFile::exists(path) ? path : path + QStringLiteral(".txt"));
    saved.open(QIODevice::ReadOnly);
    return QString::fromUtf8(saved.readAll());
}

// Guest and host chat in public, then in private to each other; each sees the other's lines, the
// private ones in the view of the private chat with the sender. Then the guest raises its hand and
// lowers it, and the host's window shows both; the guest raises it again and the host lowers it.
// The meeting has voice: both clients call its conference on a SIP stand-in (sipp), since a host
// answers a hand by opening the caller's voice.
void TestJourneyChat::chatBothWays()
{
    QUdpSocket media;
    QVERIFY(media.bind(QHostAddress::LocalHost, 0));
    SippPeer sipp;
    sipp.UseCalls(2);
    const QString messages = m_folder->filePath(QStringLiteral("sipp-messages.log"));
    QVERIFY(sipp.StartConference(media.localPort(), messages));
    QVERIFY(m_service->SetVoiceServer(sipp.Address()));
    m_service->SetVoiceAccount(QStringLiteral("conference"), QStringLiteral("sip-secret"));

    QString why;
    JourneyClient& host = AddClient(QStringLiteral("Host"));
    QVERIFY2(host.Start(m_serviceFolder, JourneyClient::Role::Host, {Link()}, &why), qPrintable(why));
    // The guest comes once the host is in, so the two clients do not crowd each other's start.
    QVERIFY2(WaitInRoom({QStringLiteral("Host")}, kJoinMs), qPrintable(InRoom().join(',')));
    QVERIFY2(AnswerNoSoundNote(host, &why), qPrintable(why));
    JourneyClient& guest = AddClient(QStringLiteral("Gina"));
    QVERIFY2(guest.Start(m_serviceFolder, JourneyClient::Role::Guest, {Link()}, &why), qPrintable(why));
    QVERIFY2(WaitInRoom({QStringLiteral("Host"), QStringLiteral("Gina")}, kJoinMs), qPrintable(InRoom().join(',')));
    QVERIFY2(AnswerNoSoundNote(guest, &why), qPrintable(why));
    // Both calls stand once each client acknowledged the voice server's answer; the bridge then
    // reports them to the room.
    const auto bothAcknowledged = [&messages] {
        QFile file(messages);
        return file.open(QIODevice::ReadOnly) && file.readAll().count("ACK sip:") >= 2;
    };
    if (!WaitUntil(bothAcknowledged, kJoinMs))
        QFAIL(qPrintable(sipp.Output() + guest.LogText().right(4000)));
    ConferenceSound sound(media);
    QVERIFY(sound.Start(messages));
    // Each client calls under its client id, by which the bridge knows its caller in the meeting.
    for (const QString& name : {QStringLiteral("Host"), QStringLiteral("Gina")}) {
        QFile file(messages);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString from = QStringLiteral("From: \"%1\"").arg(Member(name).clientId.toString().toUpper());
        QVERIFY2(QString::fromUtf8(file.readAll()).contains(from), qPrintable(from));
    }
    QVERIFY(ReportOnVoice(QStringLiteral("Host"), QStringLiteral("SIP/local-0001")));
    QVERIFY(ReportOnVoice(QStringLiteral("Gina"), QStringLiteral("SIP/local-0002")));

    const QString everybody = QStringLiteral("Public Chat");
    QVERIFY2(ChooseTarget(guest, everybody, &why), qPrintable(why));
    QVERIFY2(Say(guest, QStringLiteral("Hello everybody from Gina"), &why), qPrintable(why));
    QVERIFY2(ChooseTarget(host, everybody, &why), qPrintable(why));
    QVERIFY2(Say(host, QStringLiteral("Welcome Gina"), &why), qPrintable(why));
    QVERIFY2(ChooseTarget(host, QStringLiteral("Gina"), &why), qPrintable(why));
    QVERIFY2(Say(host, QStringLiteral("A word in private"), &why), qPrintable(why));
    QVERIFY2(ChooseTarget(guest, QStringLiteral("Host"), &why), qPrintable(why));
    QVERIFY2(Say(guest, QStringLiteral("A private answer"), &why), qPrintable(why));
    QTest::qWait(1000);
    host.Screenshot(QStringLiteral("4"));
    guest.Screenshot(QStringLiteral("4"));

    // Each private view holds the two private lines, the other side's included.
    const QString hostWithGina = Shown(host, QStringLiteral("host-gina"), &why);
    QVERIFY2(hostWithGina.contains(QLatin1String("Gina: A private answer")), qPrintable(hostWithGina + why));
    QVERIFY(hostWithGina.contains(QLatin1String("Host: A word in private")));
    QVERIFY(!hostWithGina.contains(QLatin1String("Welcome")));
    const QString ginaWithHost = Shown(guest, QStringLiteral("gina-host"), &why);
    QVERIFY2(ginaWithHost.contains(QLatin1String("Host: A word in private")), qPrintable(ginaWithHost + why));
    QVERIFY(ginaWithHost.contains(QLatin1String("Gina: A private answer")));
    QVERIFY(!ginaWithHost.contains(QLatin1String("Hello everybody")));

    // The public views hold both public lines.
    QVERIFY2(ChooseTarget(host, everybody, &why), qPrintable(why));
    const QString hostPublic = Shown(host, QStringLiteral("host-public"), &why);
    QVERIFY2(hostPublic.contains(QLatin1String("Gina: Hello everybody from Gina")), qPrintable(hostPublic + why));
    QVERIFY(hostPublic.contains(QLatin1String("Host: Welcome Gina")));
    QVERIFY2(ChooseTarget(guest, everybody, &why), qPrintable(why));
    const QString ginaPublic = Shown(guest, QStringLiteral("gina-public"), &why);
    QVERIFY2(ginaPublic.contains(QLatin1String("Host: Welcome Gina")), qPrintable(ginaPublic + why));
    QVERIFY(ginaPublic.contains(QLatin1String("Gina: Hello everybody from Gina")));

    // The guest raises its hand by its action bar: the room holds it up, and the host's window lists
    // the guest under Hand Raise.
    const QUuid gina = Member(QStringLiteral("Gina")).callId;
    QVERIFY(!HandListed(host.Grab()));
    QVERIFY2(PressHandButton(guest, &why), qPrintable(why));
    QTRY_VERIFY_WITH_TIMEOUT(Room() && Room()->RaisedHands().contains(gina), kSavedMs);
    QTRY_VERIFY_WITH_TIMEOUT(HandListed(host.Grab()), kSavedMs);
    host.Screenshot(QStringLiteral("4-hand"));
    guest.Screenshot(QStringLiteral("4-hand"));

    // The same button lowers it again: the room and the host's list let it go.
    QVERIFY2(PressHandButton(guest, &why), qPrintable(why));
    QTRY_VERIFY_WITH_TIMEOUT(Room() && !Room()->RaisedHands().contains(gina), kSavedMs);
    QTRY_VERIFY_WITH_TIMEOUT(!HandListed(host.Grab()), kSavedMs);
    host.Screenshot(QStringLiteral("4-hand-lowered"));
    guest.Screenshot(QStringLiteral("4-hand-lowered"));

    // Raised again, the hand is answered by the host: its menu in the host's Hand Raise list opens
    // the guest's voice, which lowers the hand.
    QVERIFY2(PressHandButton(guest, &why), qPrintable(why));
    QTRY_VERIFY_WITH_TIMEOUT(Room() && Room()->RaisedHands().contains(gina), kSavedMs);
    QTRY_VERIFY_WITH_TIMEOUT(HandListed(host.Grab()), kSavedMs);
    QVERIFY2(host.ClickForPopup(kFirstHand, 3, &why), qPrintable(why));
    host.ScreenshotAsShown(QStringLiteral("4-hand-menu"));
    // Below the name that heads the menu: information, then the voice entry.
    XdotoolKeys({QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")});
    if (!WaitUntil([&] { return Room() && !Room()->RaisedHands().contains(gina); }, kSavedMs))
        QFAIL(qPrintable(guest.LogText().right(6000)));
    QTRY_VERIFY_WITH_TIMEOUT(!HandListed(host.Grab()), kSavedMs);
    host.Screenshot(QStringLiteral("4-hand-answered"));
    guest.Screenshot(QStringLiteral("4-hand-answered"));
}

bool TestJourneyChat::PressHandButton(const JourneyClient& client, QString* why)
{
    // Join or leave, present, presenter, whiteboard, annotate, record, microphone, hand.
    const QList<QRect> buttons = ActionBarButtons(client.Grab());
    if (buttons.size() <= kHandButton) {
        *why = QStringLiteral("the action bar shows %1 buttons").arg(buttons.size());
        return false;
    }
    return client.Click(buttons.at(kHandButton).center(), 1, why);
}

QTEST_MAIN(TestJourneyChat)
#include "tst_journeychat.moc"
