// Journey of a desktop annotation on a host whose views draw with OpenGL, as on a desktop (Mesa's
// software driver here): after the annotation toolbar closes, the main window is back where it
// stood with its action bar painted, not black where the view shows.
#include "tests/journeys/journeyfixture.h"
#include "tests/journeys/windowclose.h"

#include <QtTest>

namespace {

constexpr int kShownMs = 40000;
// The host's action bar: Leave, Present, Presenter, Whiteboard, Annotate, ...
constexpr int kAnnotateButton = 4;
// The annotation toolbar is a fixed-size tool window.
const QSize kToolbarSize(58, 198);

} // namespace

class TestJourneyAnnotationGl : public JourneyFixture
{
    Q_OBJECT

private slots:
    void hostAnnotatesAndComesBackPainted();

private:
    static quint64 WindowSized(const JourneyClient& client, const QSize& size);
    static bool DrawsWithOpenGl(const JourneyClient& client);
};

quint64 TestJourneyAnnotationGl::WindowSized(const JourneyClient& client, const QSize& size)
{
    for (quint64 window : client.VisibleWindows()) {
        if (JourneyClient::WindowRect(window).size() == size)
            return window;
    }
    return 0;
}

// The row means nothing where the client fell back to Qt Quick's software drawing: it holds a GL
// driver once its views draw with OpenGL.
bool TestJourneyAnnotationGl::DrawsWithOpenGl(const JourneyClient& client)
{
    return client.Maps("_dri.so");
}

void TestJourneyAnnotationGl::hostAnnotatesAndComesBackPainted()
{
    QString why;
    JourneyClient& host = AddClient(QStringLiteral("Host"));
    QVERIFY2(host.Start(m_serviceFolder, JourneyClient::Role::Host, {Link()}, &why), qPrintable(why));
    QVERIFY2(WaitInRoom({QStringLiteral("Host")}, kJoinMs), qPrintable(InRoom().join(',')));

    // The bar is read once the window shows the meeting, its Leave button lit: the service counts
    // the host in a moment before the window does, and the bar until then (Joining..., Rooms, ...)
    // has as many buttons in other places, where Annotate's would be Whiteboard.
    QList<QRect> bar;
    QVERIFY2(WaitUntil([&] {
                 const QImage shown = host.Grab();
                 bar = ActionBarButtons(shown);
                 return bar.size() > kAnnotateButton && ButtonLit(shown, bar.first());
             }, kShownMs),
             "the host's action bar did not show the meeting");
    QVERIFY2(DrawsWithOpenGl(host), "the client's views do not draw with OpenGL");
    const quint64 meeting = host.LargestWindow();
    const QRect place = JourneyClient::WindowRect(meeting);
    host.Screenshot(QStringLiteral("annotation-gl-before"));

    QVERIFY2(host.Click(bar.at(kAnnotateButton).center(), 1, &why), qPrintable(why));
    quint64 toolbar = 0;
    QVERIFY2(WaitUntil([&] { return (toolbar = WindowSized(host, kToolbarSize)) != 0; }, kShownMs),
             qPrintable(QStringLiteral("no annotation toolbar; the host shows ") + host.WindowTitles().join('|')));
    // A stroke across the canvas, which covers the screen.
    QVERIFY(Xdotool({QStringLiteral("mousemove"), QStringLiteral("400"), QStringLiteral("400"), QStringLiteral("mousedown"),
                     QStringLiteral("1"), QStringLiteral("mousemove"), QStringLiteral("500"), QStringLiteral("450"),
                     QStringLiteral("mousemove"), QStringLiteral("600"), QStringLiteral("500"), QStringLiteral("mouseup"),
                     QStringLiteral("1")}));
    host.ScreenshotAsShown(QStringLiteral("annotation-gl-drawing"));

    QVERIFY(AskWindowToClose(toolbar));
    QVERIFY2(WaitUntil([&] { return WindowSized(host, kToolbarSize) == 0 && host.VisibleWindows().contains(meeting); },
                             kShownMs),
             qPrintable(QStringLiteral("the meeting window did not come back; the host shows ")
                        + host.WindowTitles().join('|')));
    QCOMPARE(JourneyClient::WindowRect(meeting), place);
    // Black where the view shows reads as one button as wide as the bar.
    const bool painted = WaitUntil([&] { return ActionBarButtons(host.Grab()) == bar; }, kShownMs);
    // Taken either way: a black bar is what the picture has to show.
    host.Screenshot(QStringLiteral("annotation-gl-after"));
    QVERIFY2(painted, "the main window came back without the action bar it showed before (black where the view shows)");
}

QTEST_MAIN(TestJourneyAnnotationGl)
#include "tst_journeyannotationgl.moc"
