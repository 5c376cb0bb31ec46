#pragma once

#include <QImage>
#include <QProcess>
#include <QTest>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// QVERIFY2 builds its message whether or not the check holds. A message that asks a client for its
// log (LogText() opens the Log Window through the client's menus, and may wait two minutes for a menu
// that does not come) is built here only when the check fails.
#define JOURNEY_VERIFY2(statement, description) \
    do { \
        if (!(statement)) { \
            QTest::qVerify(false, #statement, static_cast<const char*>(description), __FILE__, __LINE__); \
            return; \
        } \
    } while (false)

// One real client process in a profile of its own (scripts/in-profile: own settings, keyring and
// single-instance channel), prepared for the local service as the host or a guest, on the test's
// X server. Its windows are found by its process id.
class JourneyClient
{
public:
    // A guest joins by access code alone; a guest account signs in as the service's guest account.
    enum class Role { Host, Guest, GuestAccount };

    JourneyClient(const QString& name, const QString& profileFolder);
    // The client program the next starts run, where the build's own is the default: the meeting
    // benchmark runs another build (an older one, for one) in the same turns.
    static void UseProgram(const QString& client);
    ~JourneyClient();

    // Starts the client with `arguments` (a launch link, for one); false when it did not come up
    // with a visible window within the time. `profileOptions` go to the profile tool as well
    // ("--auto-support", "1234", for one).
    bool Start(const QString& serviceFolder, Role role, const QStringList& arguments, QString* why,
               const QStringList& profileOptions = {});
    // A second start in the same profile, which hands `arguments` to the running client and ends.
    bool HandOver(const QStringList& arguments, QString* why);
    // Starts the client again in its profile as it stands, after Quit(): a user's next start,
    // without the profile tool.
    bool StartAgain(const QStringList& arguments, QString* why);
    // The value of `key` in the client's settings file (empty when it holds none).
    QString StoredSetting(const QString& key) const;

    // The profile of a user on the first calls, who gets the one-time hints (the participant
    // list's over the list); the others have seen them, as a row's first click would only close one.
    void SeesFirstCallHints() { m_firstCallHints = true; }

    const QString& Name() const { return m_name; }
    qint64 ClientPid() const { return m_clientPid; }
    // Whether the client has a library whose path holds `name` mapped.
    bool Maps(const QByteArray& name) const;
    QList<quint64> VisibleWindows() const;
    // The client's largest visible window, raised above the others; null when it shows none.
    QImage Grab() const;
    // Gives the client's largest window the keyboard focus and types `keys` (xdotool key names)
    // into it; after an "alt+" key it waits for the menu that key opens.
    bool PressKeys(const QStringList& keys, QString* why) const;
    // Writes Grab() as "<dir>/journey-<row>-<name>.png" when KX_SCREENSHOT_DIR is set.
    void Screenshot(const QString& row) const;

    // Asks the client to quit as a desktop logout does (SIGTERM), once: a second signal while it
    // is on its way out ends it at once, as a second Ctrl+C does.
    void Terminate();
    // Terminate(), then waits for the end; true when it ended with status 0 and its output holds
    // no sanitizer report. `output` gets what it wrote.
    bool Quit(int timeoutMs, QString* output);

    // Types `text` into the window that holds the keyboard focus (after a Click(), the client's).
    bool Type(const QString& text, QString* why) const;
    // The visible window of the client whose title holds `title`; 0 when none does.
    quint64 WindowTitled(const QString& title) const;
    // Raises `window` (the client's largest when 0) and clicks `button` (1 left, 3 right) at `at`
    // inside it.
    bool Click(const QPoint& at, int button, QString* why, quint64 window = 0) const;
    // Clicks as Click() does and waits until the menu or list it opens is shown: keys sent before
    // would reach the window under it.
    bool ClickForPopup(const QPoint& at, int button, QString* why, quint64 window = 0) const;
    // The client's largest visible window; 0 when it shows none.
    quint64 LargestWindow() const { return MainWindow(); }
    // Where `window` is on the screen.
    static QRect WindowRect(quint64 window);
    // The titles of the client's visible windows.
    QStringList WindowTitles() const;
    // Gives the keyboard focus to the client's visible window titled `title` (the largest one
    // when several are) and types `keys` into it.
    bool PressKeysIn(const QString& title, const QStringList& keys, QString* why) const;
    // The same into the window `target`, given the focus again before each key.
    bool PressKeysInto(quint64 target, const QStringList& keys, QString* why) const;
    // Like Screenshot, but of the screen where the client's largest window is, raising nothing: a
    // box above that window is in the picture.
    void ScreenshotAsShown(const QString& row) const;
    // What the client's log window holds (Tools > Show Logs, copied through the clipboard): for the
    // message of a failed check, so a row that fails says what the client did.
    QString LogText() const;

private:
    QProcessEnvironment Environment() const;
    quint64 MainWindow() const;
    QProcess* Launch(const QStringList& toolArguments, const QStringList& clientArguments);
    // Waits for the launched client's first visible window.
    bool WaitStarted(QString* why);

    QString m_name;
    QString m_profile;
    std::unique_ptr<QProcess> m_process;
    qint64 m_clientPid = 0;
    bool m_terminated = false;
    bool m_firstCallHints = false;
};

// Waits until `condition` holds, looking again every `pollMs` with the event loop running (the local
// service in this process goes on answering the clients); false when it did not within `timeoutMs`.
// QTest::qWaitFor looks every 10 ms: with a condition that runs xdotool or grabs a window, the looks
// alone kept a core busy while a client started.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs, int pollMs = 50);
// Raises `window` and gives it the keyboard focus, which it still holds a moment later; false when
// it could not be given.
bool Focus(quint64 window);
// xdotool on the test's display; false when it failed. `output` gets what it printed.
bool Xdotool(const QStringList& arguments, QString* output = nullptr);
// Presses `keys` (xdotool key names) one after another into whatever holds the focus.
bool XdotoolKeys(const QStringList& keys);
// Where `needle` shows inside `area` of `haystack`, pixel for pixel; null when nowhere.
QPoint FindPicture(const QImage& haystack, const QImage& needle, const QRect& area);
// The menus' names on the menu bar of the main window `shown` (File, Tools, Audio, Help), as a
// picture to find again; and whether `shown` has that picture at its top, where the bar goes (a
// window whose view covers its bar shows the view there).
QImage MenuBarPicture(const QImage& shown);
bool ShowsMenuBar(const QImage& shown, const QImage& bar);
// Where the main window `shown` has the buttons of its action bar, left to right; the voice
// controls at the bar's right end, apart from the row, are not among them.
QList<QRect> ActionBarButtons(const QImage& shown);
// Among those, while Control's picker is open, where its first choice stands: the bar keeps Leave
// and Control alone of its buttons, then come Everybody and the search field.
constexpr int kFirstControllerChoice = 4;
// A picture a presenter's screen shows for a viewer to find pixel for pixel (240 x 160): flat fields
// in `field` and blue, hairlines and `text`, what a lossy coder would smear.
QImage TestPattern(const QColor& field, const QString& text = QString());
// `window` raised, as the screen shows it: a client's main window when a larger one of its own, a
// viewer, is up too.
QImage Shown(quint64 window);
// A window of `client` that is not among `before`; 0 when none.
quint64 NewWindow(const JourneyClient& client, const QList<quint64>& before);
// Whether most of the face of `button` in `shown` has the lit colour of a button that is on; the
// label and the rounded corners do not.
bool ButtonLit(const QImage& shown, const QRect& button);
// Whether the participant row at `row` of the main window `shown` shows its name, which the rows
// do once the window knows it is in the meeting (a participant not on voice has no status mark),
// dark on the list's ground or light on the selection's.
bool ShowsRowName(const QImage& shown, const QPoint& row);
