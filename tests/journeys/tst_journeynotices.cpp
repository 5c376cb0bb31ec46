// A notice that a service's answer raises in a running client stays on screen while the meeting
// goes on: guests join and leave while it is open, and it is answered afterwards.
#include "tests/journeys/journeyfixture.h"

#include <QtTest>

namespace {

// The product's own notices carry its name alone.
const QString kBox = QStringLiteral("PZ5");
constexpr int kBoxMs = 60000;
constexpr int kPresses = 3;
constexpr int kAnswerMs = 5000;

} // namespace

class TestJourneyNotices : public JourneyFixture
{
    Q_OBJECT

private slots:
    void latestVersionNoticeStaysWhileGuestsComeAndGo();
};

// Help > Check for New Version asks the service, whose answer (the client is the newest) is told
// in a notice. While it is open a guest joins and another leaves; the host's client goes on with
// them, and the notice is answered with Return.
void TestJourneyNotices::latestVersionNoticeStaysWhileGuestsComeAndGo()
{
    QString why;
    JourneyClient& host = AddClient(QStringLiteral("Host"));
    JourneyClient& gina = AddClient(QStringLiteral("Gina"));
    QVERIFY2(host.Start(m_serviceFolder, JourneyClient::Role::Host, {Link()}, &why), qPrintable(why));
    QVERIFY2(gina.Start(m_serviceFolder, JourneyClient::Role::Guest, {Link()}, &why), qPrintable(why));
    QVERIFY2(WaitInRoom({QStringLiteral("Host"), QStringLiteral("Gina")}, kJoinMs), qPrintable(InRoom().join(',')));

    // The call's own notice goes first, so the one box titled so is the answer's.
    const bool callNotice = WaitUntil([&] { return host.WindowTitled(kBox) != 0; }, kBoxMs);
    for (int press = 0; callNotice && press < kPresses && host.WindowTitled(kBox) != 0; ++press) {
        host.PressKeysIn(kBox, {QStringLiteral("Return")}, &why);
        WaitUntil([&] { return host.WindowTitled(kBox) == 0; }, kAnswerMs);
    }
    QVERIFY2(host.WindowTitled(kBox) == 0, qPrintable(host.WindowTitles().join('|')));
    QVERIFY2(host.PressKeys({QStringLiteral("alt+h"), QStringLiteral("n")}, &why), qPrintable(why));
    quint64 notice = 0;
    QVERIFY2(WaitUntil([&] { return (notice = host.WindowTitled(kBox)) != 0; }, kBoxMs),
             qPrintable(host.WindowTitles().join('|')));
    host.ScreenshotAsShown(QStringLiteral("notices-latest-version"));

    // The meeting goes on under the open notice.
    JourneyClient& gus = AddClient(QStringLiteral("Gus"));
    QVERIFY2(gus.Start(m_serviceFolder, JourneyClient::Role::Guest, {Link()}, &why), qPrintable(why));
    QVERIFY2(WaitInRoom({QStringLiteral("Host"), QStringLiteral("Gina"), QStringLiteral("Gus")}, kJoinMs),
             qPrintable(InRoom().join(',')));
    QString output;
    QVERIFY2(gina.Quit(kQuitMs, &output), qPrintable(output));
    QVERIFY2(WaitInRoom({QStringLiteral("Host"), QStringLiteral("Gus")}, kJoinMs), qPrintable(InRoom().join(',')));
    QVERIFY2(host.VisibleWindows().contains(notice), qPrintable(host.WindowTitles().join('|')));
    // The host's window and its notice in front of the guest's, for the picture.
    Xdotool({QStringLiteral("windowraise"), QString::number(host.LargestWindow())});
    Xdotool({QStringLiteral("windowraise"), QString::number(notice)});
    host.ScreenshotAsShown(QStringLiteral("notices-while-open"));

    QVERIFY2(host.PressKeysIn(kBox, {QStringLiteral("Return")}, &why), qPrintable(why));
    QVERIFY2(WaitUntil([&] { return !host.VisibleWindows().contains(notice); }, kBoxMs),
             qPrintable(host.WindowTitles().join('|')));
    host.Screenshot(QStringLiteral("notices-answered"));
}

QTEST_MAIN(TestJourneyNotices)
#include "tst_journeynotices.moc"
