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

private:
    // Both join the meeting by its link; a failure is the row's.
    void StartHostAndGuest(JourneyClient& host, JourneyClient& guest);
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
    // The room seats the caller before its window hears the call is up and puts the login away.
    QTRY_COMPARE_WITH_TIMEOUT(byLink.VisibleWindows().size(), 1, kJoinMs);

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
    // The start window lists the planned sessions at the top of its side bar (a white box); in a
    // meeting that list gives way to the phone, narrower, on the side bar's grey.
    const auto inMeeting = [](const JourneyClient& client) {
        const QImage shown = client.Grab();
        return !shown.isNull() && qGray(shown.pixel(230, 178)) < 250;
    };
    QTRY_VERIFY_WITH_TIMEOUT(inMeeting(host) && inMeeting(guest), kJoinMs);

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
    if (!QTest::qWaitFor(told, kJoinMs))
        QFAIL(qPrintable(guest.LogText().right(6000)));
    guest.ScreenshotAsShown(QStringLiteral("8-told"));
    QVERIFY2(guest.PressKeysIn(QStringLiteral("PZ5"), {QStringLiteral("Escape")}, &why), qPrintable(why));

    // Both are out of the meeting at their start windows: the guest's call was ended by the service.
    QTRY_COMPARE_WITH_TIMEOUT(host.VisibleWindows().size(), 1, kJoinMs);
    QTRY_COMPARE_WITH_TIMEOUT(guest.VisibleWindows().size(), 1, kJoinMs);
    QVERIFY(!host.WindowTitles().contains(QStringLiteral("PZ5")));
    QTRY_VERIFY_WITH_TIMEOUT(!inMeeting(host) && !inMeeting(guest), kJoinMs);
    host.Screenshot(QStringLiteral("8-ended"));
    guest.Screenshot(QStringLiteral("8-ended"));
}

QTEST_MAIN(TestJourneys)
#include "tst_journeys.moc"
