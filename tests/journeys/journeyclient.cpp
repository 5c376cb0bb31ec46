/*
 * Starts real client processes in profiles of their own and drives them as a user would: keys and
 * clicks go out through xdotool, and results come back as window queries and screen grabs. Start()
 * or StartAgain() has to come first, because WaitStarted() finds the client's process id below the
 * launcher, and VisibleWindows(), on which most methods rest, searches by that id. Many waits run
 * the event loop, since the local service answers the clients from this same process. Failures are
 * mostly returned as false with a sentence in `why`, for the caller to report. The picture
 * functions at the end work on grabbed images alone, by known colours or by an exact copy of an
 * earlier picture.
 */
#include "tests/journeys/journeyclient.h"

#include "tests/journeys/xdotoolshell.h"
#include "tests/journeys/xquery.h"

#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <cstring>

namespace {

// A sanitized client under a full parallel run (ThreadSanitizer's above all) takes over a minute.
constexpr int kStartMs = 120000;
// The pause between looks at a client's windows, and between raising a window and grabbing it.
constexpr int kPollMs = 100;
constexpr int kXdotoolMs = 10000;
// Time for the client to act on a key, a click or a focus change before the next step follows.
constexpr int kKeyGapMs = 200;
// A sanitized client on a loaded machine took over 5 s to map a menu, and a second click then
// closed the menu that was opening.
constexpr int kPopupMs = 15000;
// Each attempt is followed by kKeyGapMs, so a window that keeps losing the focus costs Focus() at
// least 5 x 200 ms = 1 s.
constexpr int kFocusAttempts = 5;

// Where the build put the programs, and the profile script of the checkout.
QString& ClientProgram()
{
    // One value for the whole process, handed out by reference: a change through UseProgram()
    // reaches the later launches of all clients, not of one.
    static QString program = QStringLiteral(JOURNEY_CLIENT);
    return program;
}
const QString kProfileTool = QStringLiteral(JOURNEY_PROFILE_TOOL);
const QString kInProfile = QStringLiteral(JOURNEY_IN_PROFILE);

// Answers 0 for a process that has ended meanwhile, which also ends the climb in FindClient().
qint64 ParentOf(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    // "pid (comm) state ppid ...": the name may hold spaces, so read after its closing parenthesis.
    const QByteArray text = stat.readAll();
    // From "812 (a b) S 640 ..." this leaves "S 640 ...": the + 2 skips the parenthesis and the
    // space, so field 0 is the state and field 1 the parent.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() : 0;
}

// The kernel ends the name with a newline, hence the trim. A process that has ended gives an empty
// name, which matches nothing.
QString NameOf(qint64 pid)
{
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    return comm.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(comm.readAll()).trimmed() : QString();
}

// The client below the launcher (dbus-run-session, the profile script).
qint64 FindClient(qint64 launcher)
{
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool ok = false;
        const qint64 pid = entry.toLongLong(&ok);
        // Entries of /proc that are not processes ("self", "sys") fail the conversion to a number.
        if (!ok || NameOf(pid) != QLatin1String("panoptix"))
            continue;
        // Climbs through all ancestors, so it does not matter how many programs stand between the
        // launcher and the client: with 500 > 510 > 520, process 520 is found for launcher 500.
        // The climb begins at the parent, so the launcher itself is never the answer.
        for (qint64 up = ParentOf(pid); up > 1; up = ParentOf(up)) {
            if (up == launcher)
                return pid;
        }
    }
    return 0;
}

// Waits with the event loop running: the local service lives in this process and must go on
// answering the clients while a helper program or a client starts or ends. A blocking wait here
// stalled the service for every xdotool call; under load a client's join then ran out of time.
bool WaitEnded(QProcess& process, int timeoutMs)
{
    // A process that has already ended sends no further signal, and the loop below would run for
    // the whole timeout.
    if (process.state() == QProcess::NotRunning)
        return true;
    QEventLoop loop;
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    QObject::connect(&process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop,
                     &QEventLoop::quit);
    // A program that cannot be started reports an error and never finished().
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    loop.exec();
    // The state decides, not the signal that ended the loop: after a timeout, or an error that
    // left the process running, the answer is false.
    return process.state() == QProcess::NotRunning;
}

} // namespace

bool WaitUntil(const std::function<bool()>& condition, int timeoutMs, int pollMs)
{
    QElapsedTimer clock;
    clock.start();
    // The condition is looked at before the clock, so it gets one look even with a timeout of 0.
    // The time the condition itself takes counts towards the timeout.
    while (!condition()) {
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0)
            return false;
        // The last pause is cut to what is left: with 20 ms to go and a poll of 50 it waits 20,
        // and one final look follows.
        QTest::qWait(int(std::min<qint64>(pollMs, left)));
    }
    return true;
}

bool Focus(quint64 window)
{
    // A window the client shows again a moment later (the start window behind a box that has just
    // shown) may take the focus back from the one just given it: the keys would go there. Given
    // again until it keeps it a moment; one the focus query cannot name goes on as given.
    const QString id = QString::number(window);
    // Only a query that names another window leads to a further attempt. False means that the
    // focus command itself failed; once the attempts are used up, the answer is still true.
    for (int attempt = 0; attempt < kFocusAttempts; ++attempt) {
        Xdotool({QStringLiteral("windowraise"), id});
        if (!Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), id}))
            return false;
        QTest::qWait(kKeyGapMs);
        QString focused;
        if (!Xdotool({QStringLiteral("getwindowfocus")}, &focused) || focused.trimmed() == id)
            return true;
    }
    return true;
}

bool Xdotool(const QStringList& arguments, QString* output)
{
    bool handled = false;
    // XQuery() gets each command first. When it reports the command as handled, its answer stands
    // and RunXdotool() is not called.
    const bool answered = XQuery(arguments, output, &handled);
    if (handled)
        return answered;
    // A query waits with the event loop running, so the local service goes on answering the
    // clients. Input and focus commands wait blocked: this process's own windows (the line edit a
    // guest types into) must not handle events while the pointer and the focus are being moved for
    // them.
    const QString command = arguments.value(0);
    // "getwindowfocus" and "search" count as queries; "key", "click" or "windowfocus" do not. As a
    // query may run the event loop, other handlers of this process can run inside such a call.
    const bool query = command.startsWith(QLatin1String("get")) || command == QLatin1String("search");
    return RunXdotool(arguments, kXdotoolMs, query, output);
}

void JourneyClient::UseProgram(const QString& client)
{
    ClientProgram() = client;
}

JourneyClient::JourneyClient(const QString& name, const QString& profileFolder)
    : m_name(name), m_profile(profileFolder)
{
}

JourneyClient::~JourneyClient()
{
    // The client is killed by its own id, as SIGKILL to the launcher does not pass to the
    // processes below it. The check for a positive id matters: kill() with 0 would signal this
    // process's own group.
    if (m_process && m_process->state() != QProcess::NotRunning) {
        if (m_clientPid > 0)
            ::kill(pid_t(m_clientPid), SIGKILL);
        m_process->kill();
        m_process->waitForFinished(kStartMs);
    }
}

QProcessEnvironment JourneyClient::Environment() const
{
    // Built on this process's environment, so the client inherits the rest of it, such as the
    // display.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // What a client keeps under the home (its documents, its logs) stays in its profile.
    environment.insert(QStringLiteral("HOME"), m_profile + QStringLiteral("/home"));
    QDir().mkpath(m_profile + QStringLiteral("/home"));
    return environment;
}

// Returns without waiting for the program to come up; a failed start shows later in the process
// state. The process has no parent object, so the caller owns it.
QProcess* JourneyClient::Launch(const QStringList& toolArguments, const QStringList& clientArguments)
{
    auto* process = new QProcess;
    process->setProcessEnvironment(Environment());
    // Sanitizer reports go to the error channel; merged, they are in the output that Quit()
    // searches.
    process->setProcessChannelMode(QProcess::MergedChannels);
    QStringList arguments{m_profile};
    if (toolArguments.isEmpty()) {
        arguments << ClientProgram() << clientArguments;
    } else {
        // The script runs the profile tool first and then becomes the client. With two tool
        // arguments, $1 is the tool and $2 and $3 are its arguments; the shift by 3 makes the
        // client program $1, and exec puts it in the shell's place with its own arguments. The "_"
        // only fills $0. As the steps are joined by &&, a tool that fails keeps the client from
        // starting, and the shell ends with the tool's status.
        arguments << QStringLiteral("bash") << QStringLiteral("-c")
                  // KX_EXEC_STAMP: where a benchmark takes the client's exec time from.
                  << QStringLiteral("\"$1\" \"${@:2:%1}\" >/dev/null && shift $((%1 + 1)) && "
                                    "{ [[ -z $KX_EXEC_STAMP ]] || date +%s%N >\"$KX_EXEC_STAMP\"; } && exec \"$@\"")
                         .arg(toolArguments.size())
                  << QStringLiteral("_") << kProfileTool << toolArguments << ClientProgram()
                  << clientArguments;
    }
    process->start(kInProfile, arguments);
    return process;
}

bool JourneyClient::Start(const QString& serviceFolder, Role role, const QStringList& arguments, QString* why,
                          const QStringList& profileOptions)
{
    const QString as = role == Role::Host    ? QStringLiteral("host")
                       : role == Role::Guest ? QStringLiteral("guest")
                                             : QStringLiteral("guest-account");
    // The hints are settled here, when the profile is prepared, so SeesFirstCallHints() has to be
    // called before Start().
    m_process.reset(Launch(QStringList{QStringLiteral("--service"), serviceFolder, QStringLiteral("--as"), as,
                                       QStringLiteral("--alias"), m_name}
                               + (m_firstCallHints ? QStringList() : QStringList{QStringLiteral("--hints-seen")})
                               + profileOptions,
                           arguments));
    return WaitStarted(why);
}

bool JourneyClient::StartAgain(const QStringList& arguments, QString* why)
{
    // Empty tool arguments take the short way through Launch(), so the settings left by the last
    // run are not prepared anew.
    m_process.reset(Launch({}, arguments));
    return WaitStarted(why);
}

QString JourneyClient::StoredSetting(const QString& key) const
{
    // Sees what the client has written to disk; a value it still holds only in memory is missing
    // here.
    QSettings stored(m_profile + QStringLiteral("/config/Kestrix/Panoptix.conf"), QSettings::IniFormat);
    return stored.value(key).toString();
}

bool JourneyClient::Maps(const QByteArray& name) const
{
    // The kernel lists the path of each mapped file there, and `name` may be any part of one.
    // Before a start the id is 0, the file does not open and the answer is false.
    QFile maps(QStringLiteral("/proc/%1/maps").arg(m_clientPid));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

bool JourneyClient::WaitStarted(QString* why)
{
    // Forgets the run before: its id would be searched for windows, and a set m_terminated would
    // keep Terminate() from signalling the new client.
    m_clientPid = 0;
    m_terminated = false;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < kStartMs) {
        // Looked at on each round, so a client that fails early is reported at once with its
        // output instead of after the full two minutes.
        if (m_process->state() == QProcess::NotRunning) {
            *why = m_name + QStringLiteral(" ended at start: ") + QString::fromLocal8Bit(m_process->readAll());
            return false;
        }
        // The launcher is up before the client is, so the first looks may find nothing. Once
        // found, the id is kept.
        if (!m_clientPid)
            m_clientPid = FindClient(m_process->processId());
        if (m_clientPid && !VisibleWindows().isEmpty())
            return true;
        QTest::qWait(kPollMs);
    }
    *why = m_name + QStringLiteral(" showed no window within %1 ms").arg(kStartMs);
    return false;
}

bool JourneyClient::HandOver(const QStringList& arguments, QString* why)
{
    // Held apart from m_process, so the running client and its id stay as they are. A second start
    // that outlasts the timeout is killed when this pointer goes.
    std::unique_ptr<QProcess> second(Launch({}, arguments));
    if (!WaitEnded(*second, kStartMs) || second->exitStatus() != QProcess::NormalExit
        || second->exitCode() != 0) {
        *why = m_name + QStringLiteral("'s second start did not end well: ")
               + QString::fromLocal8Bit(second->readAll());
        return false;
    }
    return true;
}

QList<quint64> JourneyClient::VisibleWindows() const
{
    QList<quint64> windows;
    if (!m_clientPid)
        return windows;
    QString found;
    // The result is not checked: a search without a match prints nothing, and the list stays
    // empty.
    Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
             QString::number(m_clientPid)},
            &found);
    for (const QString& line : found.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        windows << line.toULongLong();
    return windows;
}

quint64 JourneyClient::MainWindow() const
{
    quint64 largest = 0;
    qint64 largestArea = 0;
    for (quint64 window : VisibleWindows()) {
        QString shape;
        Xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), QString::number(window)}, &shape);
        qint64 width = 0;
        qint64 height = 0;
        for (const QString& line : shape.split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1String("WIDTH=")))
                width = line.mid(6).toLongLong();
            else if (line.startsWith(QLatin1String("HEIGHT=")))
                height = line.mid(7).toLongLong();
        }
        // A window whose geometry could not be read has area 0 and cannot win. A main window of
        // 1200 x 800 (960000) beats a menu of 200 x 300 (60000); of two equal ones the first found
        // stays.
        if (width * height > largestArea) {
            largestArea = width * height;
            largest = window;
        }
    }
    return largest;
}

bool JourneyClient::PressKeys(const QStringList& keys, QString* why) const
{
    const quint64 window = MainWindow();
    if (!window) {
        *why = m_name + QStringLiteral(" shows no window");
        return false;
    }
    // The focus is given once, before the first key. Giving it again between keys, as
    // PressKeysInto() does, would take it from a menu that "alt+" has just opened, and the next
    // key is meant for that menu.
    if (!Focus(window)) {
        *why = m_name + QStringLiteral("'s window did not take the focus");
        return false;
    }
    for (const QString& key : keys) {
        // Counted before the key is sent, as the menu may be up by the time xdotool returns.
        const int shown = VisibleWindows().size();
        if (!Xdotool({QStringLiteral("key"), key})) {
            *why = QStringLiteral("xdotool could not press ") + key;
            return false;
        }
        // Keys sent before a menu's popup holds the keyboard would reach the window under it.
        if (key.startsWith(QLatin1String("alt+"))) {
            QElapsedTimer clock;
            clock.start();
            // With one window shown before "alt+t", this waits until there are two.
            while (VisibleWindows().size() <= shown) {
                if (clock.elapsed() > kStartMs) {
                    *why = m_name + QStringLiteral(" opened no menu for ") + key;
                    return false;
                }
                QTest::qWait(kPollMs);
            }
        }
        QTest::qWait(kKeyGapMs);
    }
    return true;
}

QImage JourneyClient::Grab() const
{
    QScreen* screen = QGuiApplication::primaryScreen();
    QImage largest;
    for (quint64 window : VisibleWindows()) {
        // The grab reads what is on the screen, so a window lying over this one would be in its
        // picture. Afterwards the window raised last is on top, which need not be the largest.
        Xdotool({QStringLiteral("windowraise"), QString::number(window)});
        QTest::qWait(kPollMs);
        const QImage image = screen->grabWindow(WId(window)).toImage();
        if (image.width() * image.height() > largest.width() * largest.height())
            largest = image;
    }
    return largest;
}

void JourneyClient::Screenshot(const QString& row) const
{
    const QString folder = qEnvironmentVariable("KX_SCREENSHOT_DIR");
    // Leaves before Grab(), so a run without screenshots does not have its windows raised.
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    Grab().save(QStringLiteral("%1/journey-%2-%3.png").arg(folder, row, m_name.toLower()));
}

void JourneyClient::Terminate()
{
    // The signal goes to the client itself, not to the launcher above it, whose end Quit() then
    // waits for.
    if (m_clientPid > 0 && !m_terminated)
        ::kill(pid_t(m_clientPid), SIGTERM);
    m_terminated = true;
}

bool JourneyClient::Quit(int timeoutMs, QString* output)
{
    if (!m_process)
        return false;
    Terminate();
    const bool ended = WaitEnded(*m_process, timeoutMs);
    *output = QString::fromLocal8Bit(m_process->readAll());
    // A sanitizer may report and still let the program end with status 0, so the output is
    // searched too; "Sanitizer" is a part of names such as AddressSanitizer and ThreadSanitizer.
    const bool clean = ended && m_process->exitStatus() == QProcess::NormalExit && m_process->exitCode() == 0
                       && !output->contains(QLatin1String("Sanitizer"));
    if (!clean)
        output->prepend(ended ? QStringLiteral("%1 ended with status %2\n").arg(m_name).arg(m_process->exitCode())
                              : QStringLiteral("%1 did not end\n").arg(m_name));
    // From here on VisibleWindows() finds nothing, and the destructor does not signal an id that
    // the system may have given to another process.
    m_clientPid = 0;
    return clean;
}

bool JourneyClient::Type(const QString& text, QString* why) const
{
    // At 20 ms between keystrokes, 100 characters take about 2 s of the 10 s that one xdotool call
    // gets.
    if (!Xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text})) {
        *why = QStringLiteral("xdotool could not type into ") + m_name;
        return false;
    }
    return true;
}

QRect JourneyClient::WindowRect(quint64 window)
{
    QString shape;
    Xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), QString::number(window)}, &shape);
    QRect rect;
    for (const QString& line : shape.split(QLatin1Char('\n'))) {
        // Lines without "=" give 0, and no branch uses it. The order of the lines does not matter:
        // moving an edge keeps the size, and setting a size keeps the left and top edges. X=100
        // and WIDTH=800 give 100 to 899 either way.
        const int value = line.section(QLatin1Char('='), 1).toInt();
        if (line.startsWith(QLatin1String("X=")))
            rect.moveLeft(value);
        else if (line.startsWith(QLatin1String("Y=")))
            rect.moveTop(value);
        else if (line.startsWith(QLatin1String("WIDTH=")))
            rect.setWidth(value);
        else if (line.startsWith(QLatin1String("HEIGHT=")))
            rect.setHeight(value);
    }
    return rect;
}

quint64 JourneyClient::WindowTitled(const QString& title) const
{
    for (quint64 window : VisibleWindows()) {
        QString name;
        Xdotool({QStringLiteral("getwindowname"), QString::number(window)}, &name);
        // A part of the title is enough here, and the first match wins; PressKeysIn() compares the
        // whole trimmed title.
        if (name.contains(title))
            return window;
    }
    return 0;
}

bool JourneyClient::Click(const QPoint& at, int button, QString* why, quint64 window) const
{
    // Looked up at each call, so a caller that passes 0 clicks whatever window is the largest at
    // that moment.
    if (!window)
        window = MainWindow();
    if (!window) {
        *why = m_name + QStringLiteral(" shows no window");
        return false;
    }
    const QString id = QString::number(window);
    // The click goes to the topmost window under the pointer, so the target has to be on top
    // first.
    Xdotool({QStringLiteral("windowraise"), id});
    // Without --sync: that waits for a move, and the pointer may already be there.
    if (!Xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), id, QString::number(at.x()),
                  QString::number(at.y())})
        || !Xdotool({QStringLiteral("click"), QString::number(button)})) {
        *why = QStringLiteral("xdotool could not click into ") + m_name;
        return false;
    }
    QTest::qWait(kKeyGapMs);
    return true;
}

QStringList JourneyClient::WindowTitles() const
{
    QStringList titles;
    for (quint64 window : VisibleWindows()) {
        QString title;
        // A window may close between the listing and this query; it is then left out.
        if (Xdotool({QStringLiteral("getwindowname"), QString::number(window)}, &title))
            titles << title.trimmed();
    }
    return titles;
}

bool JourneyClient::PressKeysIn(const QString& title, const QStringList& keys, QString* why) const
{
    quint64 target = 0;
    for (quint64 window : VisibleWindows()) {
        QString name;
        if (Xdotool({QStringLiteral("getwindowname"), QString::number(window)}, &name) && name.trimmed() == title)
            target = window;
    }
    if (!target) {
        *why = m_name + QStringLiteral(" shows no window titled ") + title;
        return false;
    }
    return PressKeysInto(target, keys, why);
}

bool JourneyClient::PressKeysInto(quint64 target, const QStringList& keys, QString* why) const
{
    for (const QString& key : keys) {
        // Given before each key: a box's keys must not go to a window that took the focus back.
        if (!Focus(target)) {
            *why = m_name + QStringLiteral("'s window ") + QString::number(target) + QStringLiteral(" did not take the focus");
            return false;
        }
        if (!Xdotool({QStringLiteral("key"), key})) {
            *why = QStringLiteral("xdotool could not press ") + key;
            return false;
        }
        QTest::qWait(kKeyGapMs);
    }
    return true;
}

bool JourneyClient::ClickForPopup(const QPoint& at, int button, QString* why, quint64 window) const
{
    // A window that was not there before: a count would miss a popup that hides a tooltip.
    // Clicked again while nothing opens: a list may not hold the row yet.
    const QList<quint64> before = VisibleWindows();
    const auto opened = [&] {
        for (quint64 window : VisibleWindows()) {
            if (!before.contains(window))
                return true;
        }
        return false;
    };
    QElapsedTimer clock;
    clock.start();
    // Each round without a popup takes the full 15 s of kPopupMs, so at most 8 clicks fit into the
    // 120 s. `before` is not taken again, so a popup that opens late, for an earlier click, still
    // counts.
    while (clock.elapsed() < kStartMs) {
        if (!Click(at, button, why, window))
            return false;
        if (WaitUntil(opened, kPopupMs)) {
            QTest::qWait(kKeyGapMs);
            return true;
        }
    }
    *why = m_name + QStringLiteral(" opened nothing for a click at %1,%2").arg(at.x()).arg(at.y());
    return false;
}

void JourneyClient::ScreenshotAsShown(const QString& row) const
{
    const QString folder = qEnvironmentVariable("KX_SCREENSHOT_DIR");
    const quint64 window = MainWindow();
    if (folder.isEmpty() || !window)
        return;
    // The place on the whole screen, since the grab below is of the screen and not of the window.
    const QRect rect = WindowRect(window);
    QDir().mkpath(folder);
    QGuiApplication::primaryScreen()
        ->grabWindow(0, rect.x(), rect.y(), rect.width(), rect.height())
        .save(QStringLiteral("%1/journey-%2-%3.png").arg(folder, row, m_name.toLower()));
}

bool XdotoolKeys(const QStringList& keys)
{
    // Gives no window the focus; the caller must have done so, as LogText() does with a click.
    for (const QString& key : keys) {
        if (!Xdotool({QStringLiteral("key"), key}))
            return false;
        QTest::qWait(kKeyGapMs);
    }
    return true;
}

QString JourneyClient::LogText() const
{
    // Whatever goes wrong is returned in place of the log, so the message of a failed check says
    // why there is none.
    QString why;
    if (!PressKeys({QStringLiteral("alt+t"), QStringLiteral("l")}, &why))
        return why;
    const QString title = QStringLiteral("Log Window");
    QElapsedTimer clock;
    clock.start();
    while (!WindowTitled(title) && clock.elapsed() < kPopupMs)
        QTest::qWait(kPollMs);
    const quint64 window = WindowTitled(title);
    if (!window)
        return m_name + QStringLiteral(" showed no log window");
    // Into the text, select it all and copy it; the clipboard's owner answers while this waits.
    QGuiApplication::clipboard()->clear();
    // The click gives the text view the focus, which XdotoolKeys() relies on.
    if (!Click(QPoint(200, 200), 1, &why, window) || !XdotoolKeys({QStringLiteral("ctrl+a"), QStringLiteral("ctrl+c")}))
        return why;
    clock.restart();
    // The clipboard was emptied before the copy, so the first text to appear ends the wait. The
    // pause runs the event loop, which the exchange with the clipboard's owner needs.
    while (QGuiApplication::clipboard()->text().isEmpty() && clock.elapsed() < kPopupMs)
        QTest::qWait(kPollMs);
    return m_name + QStringLiteral("'s log:\n") + QGuiApplication::clipboard()->text();
}

QImage TestPattern(const QColor& field, const QString& text)
{
    QImage image(240, 160, QImage::Format_RGB32);
    image.fill(QColor(250, 250, 250));
    QPainter painter(&image);
    painter.fillRect(0, 0, 120, 80, field);
    painter.fillRect(120, 80, 120, 80, QColor(20, 90, 200));
    // 80 lines one pixel wide, at x = 0, 3, ... 237. They are drawn after the blue field, so the
    // right half of them lies on blue and the left half on the pale ground.
    for (int x = 0; x < image.width(); x += 3)
        painter.fillRect(x, 120, 1, 30, Qt::black);
    painter.setPen(QColor(10, 120, 30));
    painter.drawText(QRect(130, 10, 100, 60), Qt::AlignCenter, text);
    return image;
}

QImage Shown(quint64 window)
{
    Xdotool({QStringLiteral("windowraise"), QString::number(window)});
    QTest::qWait(500);
    // Cut from a grab of the whole screen, so a box that lies over the window is in the picture.
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().copy(JourneyClient::WindowRect(window));
}

quint64 NewWindow(const JourneyClient& client, const QList<quint64>& before)
{
    // `before` has to be listed ahead of the step that opens the window, or the new window is
    // taken for an old one.
    for (quint64 window : client.VisibleWindows()) {
        if (!before.contains(window))
            return window;
    }
    return 0;
}

QList<QRect> ActionBarButtons(const QImage& shown)
{
    // The buttons stand on the bar's dark ground: a line across the bar above their labels crosses
    // each of them once. They stand 4 pixels apart; a wider gap ends the row.
    constexpr int line = 30;
    constexpr int rowGap = 6;
    // Colours are compared without their alpha byte, which pixel() delivers as well.
    const QRgb ground = qRgb(0x2b, 0x3a, 0x4a) & 0xffffff;
    QList<QRect> buttons;
    int start = -1;
    // Runs one step past the last column, which counts as ground, so a button that touches the
    // right edge is still closed. A picture no higher than the line gives no buttons.
    for (int x = 0; x <= shown.width() && line < shown.height(); ++x) {
        const bool onButton = x < shown.width() && (shown.pixel(x, line) & 0xffffff) != ground;
        if (onButton && start < 0) {
            // After a button over x = 10 to 69, the next one at 74 leaves 74 - 69 - 1 = 4 pixels
            // and goes on with the row; one at 90 leaves 20 and ends it.
            if (!buttons.isEmpty() && x - buttons.constLast().right() - 1 > rowGap)
                break;
            start = x;
        }
        if (!onButton && start >= 0) {
            // `x` is the first ground pixel after the button, so x - start is its width. The
            // rectangle is 20 high and begins 4 above the line, at 26.
            buttons << QRect(start, line - 4, x - start, 20);
            start = -1;
        }
    }
    return buttons;
}

bool ButtonLit(const QImage& shown, const QRect& button)
{
    const QRgb lit = qRgb(0x5b, 0x9b, 0xd5) & 0xffffff;
    // Cut to the picture, since pixel() must not be asked outside it. A button wholly outside
    // leaves an empty face, and 0 > 0 answers false.
    const QRect face = button & shown.rect();
    int onFace = 0;
    for (int y = face.top(); y <= face.bottom(); ++y)
        for (int x = face.left(); x <= face.right(); ++x)
            onFace += (shown.pixel(x, y) & 0xffffff) == lit;
    // A face of 60 x 20 has 1200 pixels and needs more than 600 lit ones.
    return onFace > face.width() * face.height() / 2;
}

QPoint FindPicture(const QImage& haystack, const QImage& needle, const QRect& area)
{
    // Both pictures are brought to one format of 4 bytes a pixel, so whole rows can be compared as
    // bytes.
    const QImage hay = haystack.convertToFormat(QImage::Format_RGB32);
    const QImage pin = needle.convertToFormat(QImage::Format_RGB32);
    const QRect within = area & hay.rect();
    const size_t rowBytes = size_t(pin.width()) * 4;
    // Read before any size check: `needle` must have at least one pixel. Most places fail on this
    // one colour, so few need the row comparison.
    const QRgb corner = pin.pixel(0, 0);
    // QRect::bottom() is the last row inside, hence the + 1. A needle 16 high in an area 24 high
    // from 0 is tried at y = 0 to 8. Rows go from the top and columns from the left, and the first
    // match is returned.
    for (int y = within.top(); y + pin.height() <= within.bottom() + 1; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(hay.constScanLine(y));
        for (int x = within.left(); x + pin.width() <= within.right() + 1; ++x) {
            if (line[x] != corner)
                continue;
            bool same = true;
            for (int row = 0; row < pin.height() && same; ++row)
                same = std::memcmp(hay.constScanLine(y + row) + x * 4, pin.constScanLine(row), rowBytes) == 0;
            if (same)
                return {x, y};
        }
    }
    return {};
}

// A corner inside the bar, so a picture found there is not the null point FindPicture answers
// when it finds none.
constexpr QPoint kMenuBarAt(2, 2);
const QSize kMenuBarPicture(150, 16);

QImage MenuBarPicture(const QImage& shown)
{
    return shown.convertToFormat(QImage::Format_RGB32).copy(QRect(kMenuBarAt, kMenuBarPicture));
}

bool ShowsMenuBar(const QImage& shown, const QImage& bar)
{
    // The 8 spare pixels allow offsets of 0 to 8 each way, but only a match at exactly (2, 2)
    // counts: a bar moved by one pixel is not accepted.
    return FindPicture(shown, bar, QRect(QPoint(0, 0), QSize(kMenuBarPicture.width() + 8, kMenuBarPicture.height() + 8)))
           == kMenuBarAt;
}

bool ShowsRowName(const QImage& shown, const QPoint& row)
{
    // A selected row (the host's own, after its menu) writes its name light on the selection's blue.
    const QPoint groundAt = row + QPoint(150, 0);
    // Taken well to the right of the row's point, to read the ground and not the name. Outside the
    // picture the colour is invalid, its parts are 0, and the row counts as not selected.
    const QColor ground = shown.valid(groundAt) ? shown.pixelColor(groundAt) : QColor();
    const bool selected = ground.blue() > 150 && ground.red() < 120;
    // A field of 25 x 9 pixels around the point; one fitting pixel is enough.
    for (int y = row.y() - 4; y <= row.y() + 4; ++y) {
        for (int x = row.x() - 12; x <= row.x() + 12; ++x) {
            if (!shown.valid(x, y))
                continue;
            const QColor pixel = shown.pixelColor(x, y);
            // value() is the largest of the three colour parts, so below 80 all of them are dark,
            // and the selection's blue (over 150) does not pass. Light pixels count only on a
            // selected row, as an ordinary light ground would pass by itself.
            if (pixel.value() < 80 || (selected && pixel.lightness() > 220))
                return true;
        }
    }
    return false;
}
