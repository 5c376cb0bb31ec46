#pragma once

#include "tests/journeys/journeyfixture.h"

#include <QLabel>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

// Steps of a meeting that several journeys take: presenting with a region drawn on the share
// chooser's overlay, the annotation overlay's menus while sharing, the Moderators box, and reading
// the participant list. Each returns false with `why` when the client did not do what the step asks.

// The participant list's row `index` (0 the first) in a main window.
QPoint ParticipantRow(int index);
// Whether the list of the main window `shown` names `count` participants, and no more where it
// has room for one more.
bool ListShows(const QImage& shown, int count);

// Whether the share settings' region overlay covers the screen.
bool RegionOverlayShown();

// The host makes itself presenter by its own row's menu, once the first `rows` rows of its list
// show their names, and starts sharing with the lossless setting from the share settings. With
// `keepWindows` Shift is held as sharing starts, which keeps its main window shown; with a
// `region`, it is drawn on the settings' overlay and shared alone. `atStart` runs just before
// Start Sharing is pressed.
bool HostPresents(JourneyClient& host, int rows, bool keepWindows, const QRect& region,
                  const std::function<void()>& atStart, QString* why);

// A way through the annotation overlay's menus while sharing: the button of the overlay's toolbar
// whose menu opens (none for a plain annotation), the keys typed into the menu, and whether they
// open the "Save Annotation To File" dialog, answered with Return.
struct OverlayMenu
{
    QString name;
    QPoint at;
    QStringList keys;
    bool saveAsDialog = false;
};
// The Save button's menu, Save As with its dialog, and the Load button's menu of the toolbar.
OverlayMenu OverlaySaveMenu();
OverlayMenu OverlaySaveAs();
OverlayMenu OverlayLoadMenu();
// The presenting host, its main window kept, turns the overlay on by its action bar's Annotate,
// takes `menu`, and turns the overlay off again: true once its main window is back.
bool ThroughOverlayMenu(const JourneyClient& host, quint64 hostMain, const OverlayMenu& menu, QString* why);

// The host stars or unstars the participant in the second row of its Moderators box: Edit, the
// row, Done. With KX_SCREENSHOT_DIR set the box while editing is written as `row`.
bool HostTogglesModerator(const JourneyClient& host, const QString& row, QString* why);

// The whiteboard in a main window of kWindowSize, the size Sized() gives it.
namespace board {

// Every main window the board is looked at in gets this size, so its tools stand where the steps
// click.
constexpr QSize kWindowSize(1000, 720);
// The board's places in the main window while its tool rows are shown; the shared board's tab
// hides those rows and lifts the rest by their height.
constexpr int kToolRowsHeight = 95;
constexpr QPoint kStartButton(275, 233);
constexpr QPoint kPointerTool(275, 344);
constexpr QPoint kEllipseTool(275, 382);
constexpr QPoint kRectangleTool(275, 420);
constexpr QPoint kTextTool(275, 649);
// The action bar's whiteboard menu; the first workbook's tab.
constexpr QPoint kWhiteboardButton(246, 43);
constexpr QPoint kFirstWorkbookTab(340, 231);
// The slide, inside the workbook tabs.
constexpr QRect kSlide(300, 256, 620, 390);

QString Where(const QPoint& p);
// Moves the client's main window to the screen's corner and gives it kWindowSize.
bool Sized(const JourneyClient& client, QString* why);
// Drags with the left button in the client's main window, in steps, as a hand does.
bool Drag(const JourneyClient& client, const QPoint& from, const QPoint& to, QString* why);
// The bounding box of the ink (dark pixels) on the slide shown in `image`, the slide `lift`
// pixels higher than with the tool rows shown; null when the slide is blank.
QRect Ink(const QImage& image, int lift);
// Draws a rectangle and an ellipse at `origin` and a line of text under them.
bool DrawShapes(const JourneyClient& client, const QPoint& origin, const QString& text, int lift, QString* why);

} // namespace board

// A small field at `at` that changes colour every 400 ms, above every window, while it lives: a still
// screen is recorded as its first frames alone, and the field keeps frames coming, so a recording
// lasts as long as it ran.
class BlinkingField : public QLabel
{
public:
    explicit BlinkingField(const QRect& at);

private:
    QTimer m_blink;
};

// Writes `image` as "<dir>/journey-<name>.png" when KX_SCREENSHOT_DIR is set.
void SaveScreen(const QString& name, const QImage& image);
// The whole screen as it shows now.
QImage Screen();

// What a main window shows of recordings: its tabs, the recordings panel and its playback bar.
namespace playback {

// The main window's presentation area, where a played recording shows at one to one.
constexpr QRect kPresentationArea(250, 90, 770, 620);

// The recordings panel below the presentation, the main window's playback bar: its buttons left
// to right (beginning, previous section, play or pause, stop, next section) and the place of its
// times at its right end, found on the panel's dark ground in a grab of the main window. No
// buttons while the panel is not shown.
struct PlaybackBar
{
    QList<QRect> buttons;
    QRect times;
};
PlaybackBar FindPlaybackBar(const QImage& shown);
// Whether the panel shows any text in `area`, where its times go.
bool HasText(const QImage& shown, const QRect& area);
// The tabs above the presentation area, left to right (Presentation, Meeting Page, Recordings,
// Capture), found in a grab of the main window.
QList<QRect> FindTabs(const QImage& shown);
// The first row of the recordings list in a grab of the main window; null when it shows none.
QPoint FindFirstRecordingRow(const QImage& shown);

} // namespace playback

// Steps that look at the meeting the local service holds as well as at the clients.
class MeetingSteps : public JourneyFixture
{
protected:
    // The host plays the meeting's one recording into the meeting from its Recordings tab and
    // stops it there: each sees it play; after the stop `inRoom` are still in, each window in the
    // meeting, its list's heading as before and no recordings panel left under `guest`'s board.
    void PlayIntoMeetingAndStop(const JourneyClient& host, const JourneyClient& guest, const QStringList& inRoom);
};
