// The host's walk out of a meeting: every entry of the main window's menus and every button of the
// action bar; the last entry is File > Exit. Then the host starts again, and the entries that
// opened a window are walked once more. The walk in a meeting is tst_walkhostmeeting's.
#include "tests/walk/walkfixture.h"

#include <QtTest>

namespace {

// What ends the client or its sign-in: walked once, last.
const QString kExit = QStringLiteral("File > Exit");
const QString kLogout = QStringLiteral("File > Logout");

} // namespace

class TestWalkHost : public WalkFixture
{
    Q_OBJECT

private slots:
    void walk();

};

void TestWalkHost::walk()
{
    JourneyClient& host = AddClient(QStringLiteral("Host"));
    Walker walker(host, QStringLiteral("host"));
    StartWalked(host, JourneyClient::Role::Host, {}, walker);
    if (QTest::currentTestFailed())
        return;

    walker.Begin(QStringLiteral("out"));
    WalkMenus(walker, MainMenuBar(walker), QString(), {kExit, kLogout});
    WalkBars(walker);
    // Signing out is the meeting walk's last entry; this one ends with the client.
    WalkLast(walker, {}, {kExit});

    // The host starts again in the profile it left, as its user does the next day: each entry that
    // opened a window opens it again.
    QString output;
    QVERIFY2(host.Quit(kQuitMs, &output), qPrintable(output));
    Walker restarted(host, QStringLiteral("host"));
    QString why;
    QVERIFY2(host.StartAgain({}, &why), qPrintable(why));
    QVERIFY2(restarted.Attach(&why), qPrintable(why));
    restarted.SetWindowCheck(&WalkFixture::CheckWindow);
    restarted.Begin(QStringLiteral("out, restarted"));
    WalkWindowsAgain(restarted, walker.Rows(), {kExit, kLogout});

    Finish(QStringLiteral("host"), {&walker, &restarted});
}

WALK_MAIN(TestWalkHost)
#include "tst_walkhost.moc"
