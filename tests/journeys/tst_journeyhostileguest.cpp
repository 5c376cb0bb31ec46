// Journey of a hostile guest: a participant that speaks the data server's protocol itself (the
// engine's test host) claims moderator and host in its status text, sends a moderator's debug
// command, the disconnect notice, moderator and mute orders, and asks for control while the host
// presents in automatic remote-support mode. Nothing of it takes effect on the host, which still
// holds its own roles: a participant that comes later hears them from it. A guest named with an
// image tag is shown as written in the host's Control picker, hand list, participant menu, its
// information box and the chat's targets, and the host fetches nothing the name points at.
#include "tests/journeys/journeyfixture.h"
#include "tests/journeys/journeypeer.h"
#include "tests/support/requestlog.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest>

namespace {

constexpr int kShownMs = 40000;
const QString kPin = QStringLiteral("4711");
// The host's own row in its participant list, and where its status mark shows.
const QPoint kOwnRow(50, 103);
// The first row of the host's Hand Raise list, and the chat's target list.
const QPoint kFirstHand(50, 208);
const QPoint kChatTarget(128, 414);
// Raising a hand is a media request of this medium.
const QString kHandMedium = QStringLiteral("444E4148");

// The flags of the status texts `peer` received privately, oldest first: only the host's client
// writes them.
QStringList StatusTexts(const HostProcess& peer)
{
    static const QRegularExpression status(QStringLiteral("^ClientCommandReceived \\w+ 1 s:(.*)$"));
    QStringList flags;
    for (const QString& event : peer.Events()) {
        const QRegularExpressionMatch match = status.match(event);
        if (match.hasMatch())
            flags << match.captured(1);
    }
    return flags;
}

// Moderator (4) and host (6) marked, muted (2) as at `before`: the host as the service made it,
// its microphone as it was.
bool HoldsItsRoles(const QString& flags, const QString& before)
{
    return flags.size() > 6 && before.size() > 6 && flags.at(2) == before.at(2) && flags.at(4) == QLatin1Char('1')
           && flags.at(6) == QLatin1Char('1');
}

} // namespace

class TestJourneyHostileGuest : public JourneyFixture
{
    Q_OBJECT

private slots:
    void claimsGrantNothing();
    void markupNameShowsAsWritten();

private:
    // The engine's test host enters the meeting as `name` with a guest's ticket.
    bool JoinPeer(HostProcess& peer, const QString& name, QString* why);
    // The host makes itself presenter by its own row's menu (the third entry that can be chosen).
    bool HostPresents(const JourneyClient& host, QString* why);
    // The host's answer to the box `peer` raised: Return takes its default, Yes.
    bool Answer(const JourneyClient& host, const QList<quint64>& before, const QString& shot, QString* why);
    QUuid CallOf(const QString& name) const { return Member(name).callId; }
};

bool TestJourneyHostileGuest::JoinPeer(HostProcess& peer, const QString& name, QString* why)
{
    return ::JoinPeer(peer, *m_service, m_welcome.accessCode, name, [this] { return InRoom(); }, kJoinMs, why);
}

bool TestJourneyHostileGuest::HostPresents(const JourneyClient& host, QString* why)
{
    // The side bar settles once the window knows it is in the meeting: the row shows its mark.
    const auto rowShown = [&host] { return ShowsRowName(host.Grab(), kOwnRow); };
    if (!WaitUntil(rowShown, kShownMs)) {
        *why = QStringLiteral("the host's own row did not show");
        return false;
    }
    if (!host.ClickForPopup(kOwnRow, 3, why))
        return false;
    // Make Presenter: the second entry that can be chosen, below the name that heads the menu.
    XdotoolKeys({QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")});
    const QUuid own = CallOf(QStringLiteral("Host"));
    if (!WaitUntil([&] { return Room() && Room()->Presenter() == own; }, kShownMs)) {
        *why = QStringLiteral("the host did not become presenter");
        return false;
    }
    return true;
}

void TestJourneyHostileGuest::claimsGrantNothing()
{
    QString why;
    // The host's machine is in automatic remote-support mode: it joins its meeting by itself.
    JourneyClient& host = AddClient(QStringLiteral("Host"));
    QVERIFY2(host.Start(m_serviceFolder, JourneyClient::Role::Host, {}, &why, {QStringLiteral("--auto-support"), kPin}),
             qPrintable(why));
    if (!WaitInRoom({QStringLiteral("Host")}, kJoinMs))
        QFAIL(qPrintable(host.WindowTitles().join('|') + QLatin1Char('\n') + host.LogText().right(6000)));
    QVERIFY2(WaitUntil([&] { return host.WindowTitled(QStringLiteral("Automatic Remote Support Mode")) != 0; },
                             kShownMs),
             qPrintable(host.WindowTitles().join('|')));
    host.Screenshot(QStringLiteral("9-joined"));
    QVERIFY2(HostPresents(host, &why), qPrintable(why));
    host.Screenshot(QStringLiteral("9-presents"));

    HostProcess mal;
    QVERIFY2(JoinPeer(mal, QStringLiteral("Mal"), &why), qPrintable(why));
    // The host tells a newcomer its states, its roles among them.
    QVERIFY2(WaitUntil([&] { return !StatusTexts(mal).isEmpty(); }, kShownMs),
             qPrintable(mal.Events().join('\n')));
    const QString before = StatusTexts(mal).first();
    QVERIFY2(HoldsItsRoles(before, before), qPrintable(before));
    // While it presents the host shows its mode's box, the share settings and its mini toolbar.
    QStringList shown = host.WindowTitles();
    shown.sort();

    // What Mal claims and orders, to everybody and to the host alone, and its request for control.
    for (const QString& command :
         {QStringLiteral("command - s:0000101000000000"), QStringLiteral("chat - ##dbg version"),
          QStringLiteral("chat peer ##dbg version"), QStringLiteral("command peer zap"),
          QStringLiteral("command peer c:moderator:true"), QStringLiteral("command peer c:moderator:TRUE"),
          QStringLiteral("command peer c:mute:1"), QStringLiteral("command peer c:mute:0"),
          QStringLiteral("requestcontrol 1"),
          // Anybody may ask the version: the answer says the host has read everything before it.
          QStringLiteral("command peer c:version")})
        QVERIFY2(mal.Run(command) >= 0, qPrintable(command));
    const auto answered = [&] {
        return !mal.Events().filter(QStringLiteral("ClientCommandReceived peer 1 c:r:version:")).isEmpty()
               && !mal.Events().filter(QStringLiteral("ControlGranted own ")).isEmpty();
    };
    if (!WaitUntil(answered, kShownMs))
        QFAIL(qPrintable(mal.Events().join('\n') + QLatin1Char('\n') + host.LogText().right(6000)));

    // The presenter's answer to the request is no; no debug answer, no box, no lost role.
    QVERIFY2(mal.Events().filter(QStringLiteral("ControlGranted own 1")).isEmpty(), qPrintable(mal.Events().join('\n')));
    QVERIFY(Room()->Controller() != CallOf(QStringLiteral("Mal")));
    QVERIFY2(mal.Events().filter(QRegularExpression(QStringLiteral("^ChatReceived"))).isEmpty(),
             qPrintable(mal.Events().join('\n')));
    QStringList shownAfter = host.WindowTitles();
    shownAfter.sort();
    QCOMPARE(shownAfter, shown);
    QVERIFY(InRoom().contains(QStringLiteral("Host")));
    for (const QString& flags : StatusTexts(mal))
        QVERIFY2(HoldsItsRoles(flags, before), qPrintable(flags));
    host.ScreenshotAsShown(QStringLiteral("9-after"));

    // A participant that comes now hears from the host that it is still moderator and host.
    HostProcess pat;
    QVERIFY2(JoinPeer(pat, QStringLiteral("Pat"), &why), qPrintable(why));
    QVERIFY2(WaitUntil([&] { return !StatusTexts(pat).isEmpty(); }, kShownMs),
             qPrintable(pat.Events().join('\n')));
    QVERIFY2(HoldsItsRoles(StatusTexts(pat).last(), before),
             qPrintable(StatusTexts(pat).join(',')));

    for (HostProcess* peer : {&mal, &pat}) {
        QVERIFY(peer->Run(QStringLiteral("quit")) >= 0);
        QCOMPARE(peer->Finish(), 0);
    }
}

bool TestJourneyHostileGuest::Answer(const JourneyClient& host, const QList<quint64>& before, const QString& shot,
                                     QString* why)
{
    quint64 box = 0;
    if (!WaitUntil([&] { return (box = NewWindow(host, before)) != 0; }, kShownMs)) {
        *why = QStringLiteral("no box opened for ") + shot;
        return false;
    }
    QTest::qWait(500);
    host.ScreenshotAsShown(shot);
    if (!Focus(box) || !XdotoolKeys({QStringLiteral("Return")})) {
        *why = QStringLiteral("the box for ") + shot + QStringLiteral(" took no key");
        return false;
    }
    return WaitUntil([&] { return !host.VisibleWindows().contains(box); }, kShownMs);
}

// A guest named with an image tag pointing at a loopback web server: the host's Control picker,
// Hand Raise list, participant menu and its information box, and the chat's targets show the name
// as written, and the server hears no request. Mal presents, so the picker is offered.
void TestJourneyHostileGuest::markupNameShowsAsWritten()
{
    QString why;
    KxTest::RequestLog log;
    QVERIFY(log.Start());
    JourneyClient& host = AddClient(QStringLiteral("Host"));
    QVERIFY2(host.Start(m_serviceFolder, JourneyClient::Role::Host, {Link()}, &why), qPrintable(why));
    if (!WaitInRoom({QStringLiteral("Host")}, kJoinMs))
        QFAIL(qPrintable(host.WindowTitles().join('|') + QLatin1Char('\n') + host.LogText().right(6000)));
    QVERIFY2(WaitUntil([&host] { return ShowsRowName(host.Grab(), kOwnRow); }, kShownMs), "the host's own row did not show");

    // Mal asks to present; the host's box says yes.
    HostProcess mal;
    QVERIFY2(JoinPeer(mal, QStringLiteral("Mal"), &why), qPrintable(why));
    QList<quint64> before = host.VisibleWindows();
    QVERIFY(mal.Run(QStringLiteral("requestpresentation 1")) >= 0);
    QVERIFY2(Answer(host, before, QStringLiteral("10-mal-asks"), &why), qPrintable(why));
    QVERIFY2(WaitUntil([&] { return Room() && Room()->Presenter() == CallOf(QStringLiteral("Mal")); }, kShownMs),
             "Mal did not become presenter");

    // Eve enters and raises her hand: the picker offers her first.
    const QString name = QStringLiteral("<img src=\"%1\">Eve").arg(log.Url(QStringLiteral("p.png")));
    HostProcess eve;
    QVERIFY2(JoinPeer(eve, name, &why), qPrintable(why));
    QVERIFY(eve.Run(QStringLiteral("requestmedia %1 1").arg(kHandMedium)) >= 0);
    QVERIFY2(WaitUntil([&host] { return ShowsRowName(host.Grab(), kFirstHand); }, kShownMs), "Eve's hand did not show");
    host.Screenshot(QStringLiteral("10-eve-hand"));

    // Her name as written is a wide button (the bar cuts it at the window's edge); read as markup it
    // was a few pixels of a missing picture and "Eve", about 50 pixels in all.
    const QList<QRect> bar = ActionBarButtons(host.Grab());
    QVERIFY(!bar.isEmpty());
    QVERIFY2(host.Click(bar.constLast().center(), 1, &why), qPrintable(why));
    const auto wideChoice = [&] {
        for (const QRect& button : ActionBarButtons(host.Grab())) {
            if (button.width() >= 100)
                return true;
        }
        return false;
    };
    const bool wide = WaitUntil(wideChoice, kShownMs);
    host.Screenshot(QStringLiteral("10-control-picker"));
    QVERIFY2(wide, "the Control picker shows no choice as wide as Eve's name");
    QVERIFY2(host.Click(bar.constLast().center(), 1, &why), qPrintable(why));

    // Her row's menu and the information box it opens.
    QVERIFY2(host.ClickForPopup(kFirstHand, 3, &why), qPrintable(why));
    host.ScreenshotAsShown(QStringLiteral("10-eve-menu"));
    before = host.VisibleWindows();
    XdotoolKeys({QStringLiteral("Down"), QStringLiteral("Return")});
    QVERIFY2(Answer(host, before, QStringLiteral("10-eve-box"), &why), qPrintable(why));

    // The chat's targets.
    QVERIFY2(host.ClickForPopup(kChatTarget, 1, &why), qPrintable(why));
    host.ScreenshotAsShown(QStringLiteral("10-chat-targets"));
    XdotoolKeys({QStringLiteral("Escape")});

    QTest::qWait(1000);
    QVERIFY2(log.paths.isEmpty(), qPrintable(log.paths.join(QLatin1Char(' '))));
    for (HostProcess* peer : {&mal, &eve}) {
        QVERIFY(peer->Run(QStringLiteral("quit")) >= 0);
        QCOMPARE(peer->Finish(), 0);
    }
}

QTEST_MAIN(TestJourneyHostileGuest)
#include "tst_journeyhostileguest.moc"
