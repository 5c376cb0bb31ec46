#pragma once

#include "tests/journeys/journeyclient.h"
#include "tests/walk/atspi.h"

#include <QBitArray>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

#include <functional>

// What one entry did, as the walk's table writes it.
struct WalkRow
{
    QString entry;
    QString role;
    QString state;
    // "window", "message", "changed", "nothing", "disabled", "ended"
    QString outcome;
    // The titles of the windows it opened, or what changed.
    QString title;
    // Why the row fails the walk; empty when it does not.
    QString fault;
    // The exception the entry is listed under, when it is.
    QString listed;
    qint64 ms = 0;
};

// One client walked entry by entry: each entry is used, what it changed on screen is seen and
// what it opened is answered or closed again, so the next entry starts from the same screen.
class Walker
{
public:
    struct Entry
    {
        QString path;
        Atspi::Node node;
        bool enabled = false;
        // The pointer button that uses it (3 for a context menu).
        int mouse = 1;
        // Pressed by its accessible action rather than clicked where it stands: a QML view's items
        // are placed by the view's offscreen window, which stays where the view first stood when
        // its window moves, so their places on the screen are not to be trusted.
        bool press = false;
    };

    Walker(JourneyClient& client, const QString& role);

    // Finds the client on its accessibility bus and takes its largest window as the one the user
    // needs back after every entry; false with `why` when it cannot.
    bool Attach(QString* why);
    // Starts a new group: the state's name for the rows, and what of the window moves by itself.
    // Without `waitForMenuBar` the window set by SetMainWindow is taken as it is: the main window
    // is hidden while the share chooser or the mini toolbar stands in for it.
    void Begin(const QString& state, bool waitForMenuBar = true);
    Atspi& Tree() { return m_atspi; }
    const QString& Role() const { return m_role; }
    const QString& State() const { return m_state; }
    quint64 MainWindow() const { return m_main; }
    // The entries of the menus of `bar`, submenus walked, separators and hidden entries left out,
    // each named "<prefix><menu> > <entry>". Each menu is opened to be read, as some are filled
    // when they open.
    QList<Entry> MenuEntries(const Atspi::Node& bar, const QString& prefix = QString());
    // The entries of the popup menu the client shows now (one an action-bar button opened), its
    // submenus walked `depth` deep.
    QList<Entry> PopupEntries(const QString& prefix, int depth = 2);
    // The buttons below `from` that have a place on the screen, in the tree's order. Those without
    // a name are called "<unnamed> <n>", n counted from 1.
    QList<Entry> Buttons(const Atspi::Node& from, const QString& unnamed = QString());
    // The node below `from` of a QML view (its "frame") that holds a button called `name`.
    Atspi::Node ViewHolding(const QString& name);
    // The buttons of the QML view that holds a button called `name`, pressed by their actions.
    QList<Entry> ViewButtons(const QString& name);
    // The window the walk compares and needs back after each entry: the main window, or the mini
    // toolbar while it stands in for it.
    void SetMainWindow(quint64 window) { m_main = window; }
    // Windows that stand beside the main one and stay open with it (the annotation toolbar over
    // its canvas): never closed as left over.
    void SetCompanions(const QList<quint64>& windows) { m_companions = windows; }
    // The client's visible windows, lowest first.
    QList<quint64> Windows() const;
    // Another client on the same screen: its windows are minimized before each entry, so what
    // it shows (a viewer of the walked client's share, say) covers nothing of the walked one.
    void AddBystander(const JourneyClient& client) { m_bystanders << &client; }
    // What the walk reads besides the main window's picture, one line per item: a line that
    // changes is a change on screen (a button greyed in the tree, a window beside the main one
    // repainted). What a line holds after a tab is compared but not written in the table. None
    // when empty.
    void SetWatch(std::function<QStringList()> watch) { m_watch = std::move(watch); }
    // Whether the main window must be back after each entry (not after the one that signs out).
    void SetMainNeeded(bool needed) { m_mainNeeded = needed; }
    // What tells whether the windows an entry opened, titled `titles` and still open, are the ones
    // its name says: the fault, or empty when they are.
    using WindowCheck = std::function<QString(Walker& walker, const QString& entry, const QStringList& titles)>;
    void SetWindowCheck(WindowCheck check) { m_windowCheck = std::move(check); }
    // The top-level node a screen reader knows for the shown window titled `title`; null when none.
    Atspi::Node TopLevelTitled(const QString& title);
    // The client's window that was not there in `before`; 0 when none is.
    quint64 NewWindow(const QList<quint64>& before) const;

    // Uses an entry by `use` and records what it did. `listed` is the exception the entry is
    // known under ("" when none): a silent listed entry does not fail. `keepOpen` leaves what it
    // opened for the caller (a menu whose entries are walked next).
    WalkRow Try(const QString& entry, const std::function<bool()>& use, const QString& listed = QString(),
                bool keepOpen = false);
    // Clicks `button`, waits for the menu it opens and picks the entry at `path` ("Change
    // Presenter > Gina"); false when no menu opened or it had no such entry.
    bool UsePopupEntry(const Entry& button, const QString& path);
    // The same for a menu that `open` opens (a tray icon right-clicked where it stands).
    bool UsePopupEntry(const std::function<bool()>& open, const QString& path);
    // Presses the push button called `name` of whichever of the client's windows shows one; false
    // when none does.
    bool PressButton(const QString& name);
    // A menu entry by its accessible action, as a screen reader presses it.
    WalkRow TryEntry(const Entry& entry, const QString& listed = QString());
    // A button clicked with the pointer where it stands on the screen.
    WalkRow TryClick(const Entry& entry, const QString& listed = QString(), bool keepOpen = false);
    // A row the walk writes without using the entry (a disabled one); role and state are the walk's.
    void Record(WalkRow row)
    {
        row.role = m_role;
        row.state = m_state;
        m_rows << row;
    }
    const QList<WalkRow>& Rows() const { return m_rows; }

    // Closes every window of the client but the main one and those in `keep` (Escape first, then
    // the window's close request); the titles of those that stayed.
    QStringList CloseExtraWindows(const QList<quint64>& keep = {});
    // The client's start window (signing in, joining by access code) while it shows; 0 when not.
    // Signing out, leaving or Login... show it as the window the user needs next, not as a tool
    // window to close: closing it without an account asks whether to exit, by design.
    quint64 StartWindow() const;
    // Writes `fault` into the last row, unless that row has one already.
    void FaultLast(const QString& fault);
    // Waits until the main window shows again; false when it stays away.
    bool WaitMainWindow(int timeoutMs) const;
    // Waits until `window` has kept its place and the client has rested a while (at most a few
    // seconds): a window just shown is placed and laid out after it maps on a loaded machine.
    void WaitStill(quint64 window) const;
    // The whole screen as it is.
    static QImage ScreenShot();
    // The screen written as "<dir>/walk-<name>.png" when KX_SCREENSHOT_DIR is set.
    static void Save(const QImage& image, const QString& name);

private:
    QImage GrabMain() const;
    quint64 FindMainWindow();
    bool Differs(const QImage& before, const QImage& after) const;
    // The box around what changed, noise left out; null when nothing did.
    QRect Changed(const QImage& before, const QImage& after) const;
    void CollectMenu(const Atspi::Node& menu, const QString& prefix, QList<Entry>* entries, int depth);
    static bool Flat(const QImage& image);
    static QString Title(quint64 window);
    static void NeutralPointer();
    // Whether `shows` holds now and still a settle time later.
    static bool Lasting(const std::function<bool()>& shows);
    // Minimises the bystanders' windows, adding their titles to `seen`; true when one showed and
    // is gone.
    bool PutAwayBystanders(QStringList* seen = nullptr) const;
    static void Excuse(WalkRow* row);
    bool Click(const Atspi::Node& node, int mouse = 1) const;
    // Waits until the client's main thread has rested `quietMs`, `done` holds, or `atMostMs` passed.
    void WaitClientQuiet(int quietMs, int atMostMs, const std::function<bool()>& done = {}) const;
    // Uses `entry` as its Entry::press says.
    bool Use(const Entry& entry) const;
    // Whether a top-level node with that role shows ("alert" for a message box).
    bool ShowsRole(const QString& role);

    JourneyClient& m_client;
    QString m_role;
    QString m_state;
    Atspi m_atspi;
    quint64 m_main = 0;
    QList<quint64> m_companions;
    std::function<QStringList()> m_watch;
    WindowCheck m_windowCheck;
    bool m_mainNeeded = true;
    QList<const JourneyClient*> m_bystanders;
    // Pixels of the main window that changed while nobody touched it (a clock, a level meter).
    QBitArray m_noise;
    QSize m_noiseSize;
    QList<WalkRow> m_rows;
    int m_shot = 0;
};
