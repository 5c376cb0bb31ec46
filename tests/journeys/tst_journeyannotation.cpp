// Journey of a desktop annotation: a guest in a meeting annotates from its action bar and closes
// the annotation toolbar; its mini toolbar stands beside the tool column meanwhile; its meeting
// window comes back where it stood, painted, and the start window never shows. What the overlay
// and the whiteboard keep goes to the profile's documents.
#include "tests/journeys/journeyfixture.h"
#include "tests/journeys/windowclose.h"

#include <QFileInfo>
#include <QtTest>


namespace {

constexpr int kShownMs = 40000;
// The guest's action bar: Leave, Present, Presenter, Whiteboard, Annotate, ...
constexpr int kAnnotateButton = 4;
// The annotation toolbar is a fixed-size tool window; the start window is the only one of the
// client 463 pixels wide.
const QSize kToolbarSize(58, 198);
constexpr int kStartWindowWidth = 463;

} // namespace

class TestJourneyAnnotation : public JourneyFixture
{
    Q_OBJECT

private slots:
    void guestAnnotatesAndComesBack();

private:
    static quint64 WindowSized(const JourneyClient& client, const QSize& size);
    static bool ShowsStartWindow(const JourneyClient& client);
};

quint64 TestJourneyAnnotation::WindowSized(const JourneyClient& client, const QSize& size)
{
    for (quint64 window : client.VisibleWindows()) {
        if (JourneyClient::WindowRect(window).size() == size)
            return window;
    }
    return 0;
}

bool TestJourneyAnnotation::ShowsStartWindow(const JourneyClient& client)
{
    for (quint64 window : client.VisibleWindows()) {
        if (JourneyClient::WindowRect(window).width() == kStartWindowWidth)
            return true;
    }
    return false;
}

void TestJourneyAnnotation::guestAnnotatesAndComesBack()
{
    QString why;
    JourneyClient& host = AddClient(QStringLiteral("Host"));
    JourneyClient& guest = AddClient(QStringLiteral("Gina"));
    QVERIFY2(host.Start(m_serviceFolder, JourneyClient::Role::Host, {Link()}, &why), qPrintable(why));
    QVERIFY2(guest.Start(m_serviceFolder, JourneyClient::Role::Guest, {Link()}, &why), qPrintable(why));
    QVERIFY2(WaitInRoom({QStringLiteral("Gina"), QStringLiteral("Host")}, kJoinMs), qPrintable(InRoom().join(',')));
    // The room seats the guest before its window hears the call is up: then the meeting window
    // shows, alone, where the start window stood alone.
    QVERIFY2(WaitUntil([&] { return guest.VisibleWindows().size() == 1 && !ShowsStartWindow(guest); }, kJoinMs),
             qPrintable(guest.WindowTitles().join('|')));

    // Read once the window shows the meeting, its Leave button lit: the bar before it has as many
    // buttons in other places.
    QList<QRect> bar;
    QVERIFY2(WaitUntil([&] {
                 const QImage shown = guest.Grab();
                 bar = ActionBarButtons(shown);
                 return bar.size() > kAnnotateButton && ButtonLit(shown, bar.first());
             }, kShownMs),
             "the guest's action bar did not show the meeting");
    const quint64 meeting = guest.LargestWindow();
    const QRect place = JourneyClient::WindowRect(meeting);
    guest.Screenshot(QStringLiteral("annotation-before"));

    // Annotate: the meeting window gives way to the canvas and the toolbar; the start window
    // stays away, the guest being in a meeting.
    QVERIFY2(guest.Click(bar.at(kAnnotateButton).center(), 1, &why), qPrintable(why));
    quint64 toolbar = 0;
    QVERIFY2(WaitUntil([&] { return (toolbar = WindowSized(guest, kToolbarSize)) != 0; }, kShownMs),
             qPrintable(QStringLiteral("no annotation toolbar; the guest shows ") + guest.WindowTitles().join('|')));
    // The overlay tells the window it is visible a moment after the toolbar shows.
    QTest::qWait(1500);
    guest.ScreenshotAsShown(QStringLiteral("annotation-drawing"));
    QVERIFY2(!ShowsStartWindow(guest), "the start window showed over the annotation");
    // The mini toolbar stands in for the meeting window beside the tool column, not over its rows.
    quint64 mini = 0;
    for (quint64 window : guest.VisibleWindows()) {
        const QRect at = JourneyClient::WindowRect(window);
        if (at.height() < 60 && at.width() > 300)
            mini = window;
    }
    QVERIFY2(mini, qPrintable(QStringLiteral("no mini toolbar while annotating: ") + guest.WindowTitles().join('|')));
    QVERIFY2(!JourneyClient::WindowRect(mini).intersects(JourneyClient::WindowRect(toolbar)),
             "the mini toolbar covers the annotation's tool column");

    // The toolbar's close button: the guest is back in its meeting window, where it stood, with
    // its action bar painted, and still in the meeting.
    QVERIFY(AskWindowToClose(toolbar));
    QVERIFY2(WaitUntil([&] { return WindowSized(guest, kToolbarSize) == 0 && guest.VisibleWindows().contains(meeting); },
                             kShownMs),
             qPrintable(QStringLiteral("the meeting window did not come back; the guest shows ")
                        + guest.WindowTitles().join('|')));
    QTest::qWait(1500);
    QVERIFY2(!ShowsStartWindow(guest), "the start window showed after the annotation");
    QCOMPARE(JourneyClient::WindowRect(meeting), place);
    QVERIFY2(WaitUntil([&] { return ActionBarButtons(guest.Grab()).size() == bar.size(); }, kShownMs),
             "the meeting window came back without its action bar");
    guest.Screenshot(QStringLiteral("annotation-after"));
    QCOMPARE(InRoom(), QStringList({QStringLiteral("Gina"), QStringLiteral("Host")}));

    // The whiteboard's autosave folder is the profile's own, not the real home's.
    QVERIFY(QFileInfo(m_folder->filePath(QStringLiteral("gina/documents/pz5/Autosave"))).isDir());
}

QTEST_MAIN(TestJourneyAnnotation)
#include "tst_journeyannotation.moc"
