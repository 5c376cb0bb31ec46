#pragma once

#include "tests/journeys/journeyfixture.h"
#include "tests/walk/walker.h"

#include <QMap>
#include <QStringList>

#include <functional>
#include <memory>

class StatusArea;

// What every walk program stands on: the journeys' local service and clients, the walk's tables of
// entries known to show nothing, and the ways a menu bar or a row of buttons is walked.
class WalkFixture : public JourneyFixture
{
    Q_OBJECT

protected:

    // The exception `entry` is listed under ("without effect: ..." or "known fault: ..."), or "".
    static QString ListedAs(const QString& entry, const QString& role = QString());
    // Every entry of the menus of `bar` but those in `skip`.
    static void WalkMenus(Walker& walker, const Atspi::Node& bar, const QString& prefix, const QStringList& skip = {});
    // English chosen again by its entry, after the language entry `after` changed every text.
    static void ChooseEnglishAgain(Walker& walker, const Walker::Entry& english, const QString& after);
    // Each button clicked where it stands, but those in `skip`. A button that opens a menu is
    // followed by each entry of that menu, the menu opened again for each.
    static void WalkButtons(Walker& walker, const QList<Walker::Entry>& buttons, const QString& prefix,
                            const QStringList& skip = {});
    // Uses `opener` (a button, a row right-clicked); when it opens a menu, each entry of that menu
    // follows, the menu opened again for each.
    static void WalkOpener(Walker& walker, const Walker::Entry& opener, const QStringList& skip = {});
    // The node of the participant row that shows `name` in the main window's list.
    // The button named `name` that shows in the window holding `node`, or an empty node.
    static Atspi::Node ShowingButton(Walker& walker, const Atspi::Node& node, const QString& name);
    static Walker::Entry ParticipantRow(Walker& walker, const QString& name);
    // The action bar's buttons, then the mini toolbar's through the bar's own button; with `only`,
    // just the buttons whose name it accepts.
    static void WalkBars(Walker& walker, const QStringList& skip = {},
                         const std::function<bool(const QString&)>& only = {});
    // What brings the client back from its start window as a user would (signing in again,
    // joining again by access code); false with `why` when it could not.
    using BackFromStart = std::function<bool(Walker& walker, quint64 start, QString* why)>;
    // The entries that end what the walk stands on, after the rest: the action-bar `buttons` by
    // their clicks, then the menu `entries` in this order, pressed as a screen reader presses them
    // (no window needs to show for that). The main window need not come back after them. An entry
    // in `fromStart` must show the start window, which stays, and its way back follows.
    static void WalkLast(Walker& walker, const QStringList& buttons, const QStringList& entries,
                         const QMap<QString, BackFromStart>& fromStart = {});
    // Ways on from the start window: signing in again with the host's password; still in the
    // meeting, closing the window and declining the question that asks whether to exit; out of
    // it, staying there, where the last entries (File > Exit) go on.
    BackFromStart SignInAgain();
    static BackFromStart StayInMeeting();
    static BackFromStart AtStart();
    // Mini-toolbar menu entries that take the client back to its main window ("Mini toolbar >
    // Board > Change Presenter > Gina": the board handed to somebody else shows there), walked
    // after the rest, each from the mini toolbar opened again by the action bar's Mini.
    static void WalkOutOfMini(Walker& walker, const QStringList& paths);
    // The main window's own menu bar (not the whiteboard's deeper in its view).
    static Atspi::Node MainMenuBar(Walker& walker);
    // The entries of the main window's menus that opened a window or a box in `earlier` rows,
    // walked again (after signing in again, after a restart): each must open what it opened then.
    static void WalkWindowsAgain(Walker& walker, const QList<WalkRow>& earlier, const QStringList& skip = {});
    // Whether the windows `entry` opened, titled `titles`, are the ones its name says: the title
    // the entry names, and the list or text the window is there to show not empty. The fault, or
    // empty when they are.
    static QString CheckWindow(Walker& walker, const QString& entry, const QStringList& titles);
    // Writes the rows of every walker as "<dir>/walk-table-<name>.txt" and fails on each row with
    // a fault.
    static void Finish(const QString& name, const QList<const Walker*>& walkers);
    // Starts the client and finds it on its accessibility bus; a failure is the row's.
    void StartWalked(JourneyClient& client, JourneyClient::Role role, const QStringList& arguments, Walker& walker);
    // The host joins its meeting, then the walked guest, whose start window gives way to the
    // meeting's window; a failure is the row's.
    void StartHostThenGuest(JourneyClient& host, JourneyClient& guest, Walker& walker);
    // The status area of the walk's screen when the program asked for one, else null.
    static const StatusArea* Tray();
};

// Each walk program runs on an X server of its own with openbox, and has its clients open their
// widgets to the accessibility bus. With `statusArea`, the screen has a status area for tray icons.
// `screen` is the X server's screen, "<width>x<height>x<depth>".
int RunWalk(int argc, char** argv, const std::function<std::unique_ptr<QObject>()>& make, bool statusArea = false,
            const char* screen = "1280x1024x24");
#define WALK_MAIN(TestClass) \
    int main(int argc, char** argv) \
    { \
        return RunWalk(argc, argv, [] { return std::unique_ptr<QObject>(new TestClass); }); \
    }
#define WALK_MAIN_ON_SCREEN(TestClass, screen) \
    int main(int argc, char** argv) \
    { \
        return RunWalk(argc, argv, [] { return std::unique_ptr<QObject>(new TestClass); }, false, screen); \
    }
#define WALK_MAIN_WITH_STATUS_AREA(TestClass) \
    int main(int argc, char** argv) \
    { \
        return RunWalk(argc, argv, [] { return std::unique_ptr<QObject>(new TestClass); }, true); \
    }
