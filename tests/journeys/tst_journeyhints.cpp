// The hints a host gets on its first calls: the participant list's shows over the list once the
// meeting is up, closes at the user's click, and the window's menus answer again.
#include "tests/journeys/journeyfixture.h"

#include <QtTest>

namespace {

// The menu bar and the action bar above the side bar, and the side bar's width.
constexpr int kBarsHeight = 60;
constexpr int kSideBarWidth = 250;

} // namespace

class TestJourneyHints : public JourneyFixture
{
    Q_OBJECT

private slots:
    void hostsFirstCallShowsTheListHint();
};

void TestJourneyHints::hostsFirstCallShowsTheListHint()
{
    QString why;
    JourneyClient& host = AddClient(QStringLiteral("Host"));
    host.SeesFirstCallHints();
    QVERIFY2(host.Start(m_serviceFolder, JourneyClient::Role::Host, {Link()}, &why), qPrintable(why));
    QVERIFY2(WaitInRoom({QStringLiteral("Host")}, kJoinMs), qPrintable(InRoom().join(',')));

    // The hint is a small window of its own over the meeting window, holding the list's help text.
    quint64 hint = 0;
    const auto hintShown = [&] {
        const quint64 main = host.LargestWindow();
        const QRect inside = JourneyClient::WindowRect(main);
        for (quint64 window : host.VisibleWindows()) {
            const QRect shape = JourneyClient::WindowRect(window);
            // The notice that the call is up, which stands in for a balloon here, is not the hint.
            QString title;
            Xdotool({QStringLiteral("getwindowname"), QString::number(window)}, &title);
            if (title.trimmed() == QLatin1String("Connected"))
                continue;
            if (window != main && inside.contains(shape.topLeft()) && shape.width() > 100 && shape.height() < 200) {
                hint = window;
                return true;
            }
        }
        return false;
    };
    QVERIFY2(WaitUntil(hintShown, kJoinMs), qPrintable(host.WindowTitles().join('|')));
    host.ScreenshotAsShown(QStringLiteral("hint-shown"));
    // Over the participant list in the side bar: below the menu and action bars, at the left.
    const QPoint at = JourneyClient::WindowRect(hint).topLeft() - JourneyClient::WindowRect(host.LargestWindow()).topLeft();
    QVERIFY2(at.y() > kBarsHeight && at.x() < kSideBarWidth, qPrintable(QStringLiteral("hint at %1,%2").arg(at.x()).arg(at.y())));

    // A click on it puts it away, as a what's-this text goes; the File menu opens after it.
    QVERIFY2(host.Click(QPoint(10, 10), 1, &why, hint), qPrintable(why));
    QVERIFY2(WaitUntil([&] { return !host.VisibleWindows().contains(hint); }, kJoinMs),
             "the hint stayed after a click on it");
    QVERIFY2(host.PressKeys({QStringLiteral("alt+f")}, &why), qPrintable(why));
    host.ScreenshotAsShown(QStringLiteral("hint-closed-menu"));
    QVERIFY2(XdotoolKeys({QStringLiteral("Escape")}), "xdotool could not press Escape");
}

QTEST_MAIN(TestJourneyHints)
#include "tst_journeyhints.moc"
