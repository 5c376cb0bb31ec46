// The host's walk out of a meeting: every entry of the main window's menus and every button of the
// action bar; the last entry is File > Exit, which ends the host. The walk in a meeting is
// tst_walkhostmeeting's.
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

    Finish(QStringLiteral("host"), {&walker});
}

WALK_MAIN(TestWalkHost)
#include "tst_walkhost.moc"
