// Journeys end to end: real client processes, each in a profile of its own, meet through the local
// service running in this process. Each row ends with a screenshot of every side and a clean quit.
#include "tests/journeys/journeyfixture.h"

#include <QtTest>

class TestJourneys : public JourneyFixture
{
    Q_OBJECT

private slots:
    void signInAndJoin();
    void hostSignsOut();
    void hostEndsMeeting();
    void guestKeepsItsServiceOverStarts();

private:
    // Both join the meeting by its link; a failure is the row's.
    void StartHostAndGuest(JourneyClient& host, JourneyClient& guest);
    // What the client's window shows, as a user tells it apart: in the main window the action
    // bar's first button is a lit "Leave" in a meeting and "Join" on the bar's dark ground outside
    // one; a guest that was not signed in is back at the small join form, which has no action bar.
    // The side bar and the main view change with the layout.
    enum class Seen { Meeting, StartWindow, JoinForm };
    static bool Shows(const JourneyClient& client, Seen seen);
};

void TestJourneys::StartHostAndGuest(JourneyClient& host, JourneyClient& guest)
{
    QString why;
    QVERIFY2(host.Start(m_serviceFolder, JourneyClient::Role::Host, {Link()}, &why), qPrintable(why));
    QVERIFY2(guest.Start(m_serviceFolder, JourneyClient::Role::Guest, {Link()}, &why), qPrintable(why));
    // A client that did not come in says what it shows and what its log holds.
    if (!WaitInRoom({QStringLiteral("Host"), QStringLiteral("Gina")}, kJoinMs)) {
        const JourneyClient& missing = InRoom().contains(QStringLiteral("Host")) ? guest : host;
        QFAIL(qPrintable(InRoom().join(',') + QStringLiteral("\nwindows: ") + missing.WindowTitles().join('|')
                         + QLatin1Char('\n') + missing.LogText().right(6000)));
    }
}

bool TestJourneys::Shows(const JourneyClient& client, Seen seen)
{
    const QImage shown = client.Grab().convertToFormat(QImage::Format_RGB32);
    if (shown.isNull())
        return false;
    const QList<QRect> bar = ActionBarButtons(shown);
    if (seen == Seen::JoinForm) {
        // Out of the meeting window the bar's dark ground is nowhere across the top.
        const QRgb ground = qRgb(0x2b, 0x3a, 0x4a);
        for (int x = 0; x < shown.width() && shown.height() > 30; ++x)
            if (shown.pixel(x, 30) == ground)
                return false;
        return true;
    }
    if (bar.isEmpty())
        return false;
    const QRect first = bar.first() & shown.rect();
    // The lit face, else the plain one and the one under the pointer.
    const QList<QRgb> faces = seen == Seen::Meeting
                                  ? QList<QRgb>{qRgb(0x5b, 0x9b, 0xd5)}
                                  : QList<QRgb>{qRgb(0x34, 0x49, 0x5e), qRgb(0x44, 0x58, 0x6c)};
    int onFace = 0;
    for (int y = first.top(); y <= first.bottom(); ++y)
        for (int x = first.left(); x <= first.right(); ++x)
            onFace += faces.contains(shown.pixel(x, y));
    // Most of the face has its colour; the label and the rounded corners do not.
    return onFace > first.width() * first.height() / 2;
}

// The host signs in and opens its meeting; one guest joins by the access code it was started
// with, another by a link handed to its running client.
void TestJourneys::signInAndJoin()
{
    QString why;
    JourneyClient& host = AddClient(QStringLiteral("Host"));
    QVERIFY2(host.Start(m_serviceFolder, JourneyClient::Role::Host, {Link()}, &why), qPrintable(why));
    QVERIFY2(WaitInRoom({QStringLiteral("Host")}, kJoinMs), qPrintable(InRoom().join(',')));
    // The service seats a caller as the host only after the account signed in.
    QVERIFY(Member(QStringLiteral("Host")).host);

    JourneyClient& byCode = AddClient(QStringLiteral("Gina"));
    QVERIFY2(byCode.Start(m_serviceFolder, JourneyClient::Role::Guest, {m_welcome.accessCode}, &why), qPrintable(why));
    QVERIFY2(WaitInRoom({QStringLiteral("Host"), QStringLiteral("Gina")}, kJoinMs),
             qPrintable(InRoom().join(',')));
    QVERIFY(!Member(QStringLiteral("Gina")).host);
    QVERIFY(!Member(QStringLiteral("Gina")).moderator);

    // A client that runs in its profile takes the link a second start hands it.
    JourneyClient& byLink = AddClient(QStringLiteral("Gus"));
    QVERIFY2(byLink.Start(m_serviceFolder, JourneyClient::Role::Guest, {}, &why), qPrintable(why));
    QCOMPARE(InRoom().size(), 2);
    QVERIFY2(byLink.HandOver({Link()}, &why), qPrintable(why));
    QVERIFY2(WaitInRoom({QStringLiteral("Host"), QStringLiteral("Gina"), QStringLiteral("Gus")}, kJoinMs),
             qPrintable(InRoom().join(',')));
    // The room seats the caller before its window hears the call is up: then the meeting window
    // shows, alone, where the login window stood alone.
    QVERIFY2(WaitUntil([&] { return byLink.VisibleWindows().size() == 1 && Shows(byLink, Seen::Meeting); }, kJoinMs),
             qPrintable(byLink.WindowTitles().join('|')));

    for (const auto& client : m_clients)
        client->Screenshot(QStringLiteral("1"));
}

// The host signs out by its File menu: it leaves the meeting, which the guest stays in, and its
// meeting window gives way to the login window; both clients then quit cleanly.
void TestJourneys::hostSignsOut()
{
    QString why;
    JourneyClient& host = AddClient(QStringLiteral("Host"));
    JourneyClient& guest = AddClient(QStringLiteral("Gina"));
    StartHostAndGuest(host, guest);
    if (QTest::currentTestFailed())
        return;
    host.Screenshot(QStringLiteral("8-before"));

    // File > Logout: below the language, the recording and the leave entries (the account
    // profiles' entry is disabled and skipped).
    QVERIFY2(host.PressKeys({QStringLiteral("alt+f"), QStringLiteral("Down"), QStringLiteral("Down"),
                             QStringLiteral("Down"), QStringLiteral("Return")},
                            &why),
             qPrintable(why));
    QVERIFY2(WaitInRoom({QStringLiteral("Gina")}, kJoinMs), qPrintable(InRoom().join(',')));
    QTRY_COMPARE_WITH_TIMEOUT(host.VisibleWindows().size(), 1, kJoinMs);
    host.Screenshot(QStringLiteral("8-after"));
    guest.Screenshot(QStringLiteral("8"));
}

// The host ends the meeting for everybody from its File menu: the guest is told, both are out of
// the meeting and back at their start windows, and both quit cleanly.
void TestJourneys::hostEndsMeeting()
{
    QString why;
    JourneyClient& host = AddClient(QStringLiteral("Host"));
    JourneyClient& guest = AddClient(QStringLiteral("Gina"));
    StartHostAndGuest(host, guest);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(WaitUntil([&] { return Shows(host, Seen::Meeting) && Shows(guest, Seen::Meeting); }, kJoinMs),
             "a client that joined does not show the lit Leave button");

    // File > Leave Meeting (below the language and the recording entries) asks whether to end the
    // meeting as well; "Leave and End Meeting" is two buttons before the default "Don't Leave".
    QVERIFY2(host.PressKeys({QStringLiteral("alt+f"), QStringLiteral("Down"), QStringLiteral("Down"),
                             QStringLiteral("Return")},
                            &why),
             qPrintable(why));
    QTRY_VERIFY_WITH_TIMEOUT(host.WindowTitles().contains(QStringLiteral("PZ5")), kJoinMs);
    host.ScreenshotAsShown(QStringLiteral("8-asked"));
    QVERIFY2(host.PressKeysIn(QStringLiteral("PZ5"), {QStringLiteral("shift+Tab"), QStringLiteral("shift+Tab"),
                                                      QStringLiteral("space")},
                              &why),
             qPrintable(why));
    QVERIFY2(WaitInRoom({}, kJoinMs), qPrintable(InRoom().join(',')));

    // The guest is told by a box over its window, which knows the host from the service's word;
    // the host, who ended it, is not.
    const auto told = [&guest] { return guest.WindowTitles().contains(QStringLiteral("PZ5")); };
    if (!WaitUntil(told, kJoinMs))
        QFAIL(qPrintable(guest.LogText().right(6000)));
    guest.ScreenshotAsShown(QStringLiteral("8-told"));
    QVERIFY2(guest.PressKeysIn(QStringLiteral("PZ5"), {QStringLiteral("Escape")}, &why), qPrintable(why));

    // Both are out of the meeting, each at the window it started from: the host at its start
    // window, the guest, whose call the service ended, at the join form. WaitUntil, not QTRY: a
    // failed QTRY waits as long again, past the group's time-out.
    const bool atStart = WaitUntil(
        [&] {
            return host.VisibleWindows().size() == 1 && guest.VisibleWindows().size() == 1
                   && Shows(host, Seen::StartWindow) && Shows(guest, Seen::JoinForm);
        },
        kJoinMs);
    host.Screenshot(QStringLiteral("8-ended"));
    guest.Screenshot(QStringLiteral("8-ended"));
    QVERIFY2(atStart, qPrintable(QStringLiteral("host shows %1, guest shows %2")
                                     .arg(host.WindowTitles().join('|'), guest.WindowTitles().join('|'))));
}

// A guest has no account: the service its profile names is the one it joins by, start after start,
// though each start's network test finds no credentials to validate.
void TestJourneys::guestKeepsItsServiceOverStarts()
{
    QString why;
    const QString kServer = QStringLiteral("custom_webserver_url");
    JourneyClient& guest = AddClient(QStringLiteral("Gina"));
    QVERIFY2(guest.Start(m_serviceFolder, JourneyClient::Role::Guest, {Link()}, &why), qPrintable(why));
    const QString configured = guest.StoredSetting(kServer);
    QVERIFY(configured.startsWith(QLatin1String("https://")));
    for (int start = 1; start <= 3; ++start) {
        if (start > 1)
            QVERIFY2(guest.StartAgain({Link()}, &why), qPrintable(why));
        const bool joined = WaitInRoom({QStringLiteral("Gina")}, kJoinMs);
        guest.Screenshot(QStringLiteral("service-start-%1").arg(start));
        if (!joined)
            QFAIL(qPrintable(QStringLiteral("start %1: ").arg(start) + guest.WindowTitles().join('|')
                             + QLatin1Char('\n') + guest.LogText().right(6000)));
        QString output;
        QVERIFY2(guest.Quit(kQuitMs, &output), qPrintable(output));
        QVERIFY2(WaitInRoom({}, kJoinMs), qPrintable(InRoom().join(',')));
        QCOMPARE(guest.StoredSetting(kServer), configured);
    }
}

QTEST_MAIN(TestJourneys)
#include "tst_journeys.moc"
