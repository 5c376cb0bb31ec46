#include "tests/engine/engineend.h"
#include "tests/engine/hostprocess.h"
#include "tests/support/ownxserver.h"
#include "tests/support/testca.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QPainter>
#include <QScreen>
#include <QtTest>
#include <QWidget>

using EngineTest::MaxChannelDifference;

namespace {

// More than the controller's least time between two moves.
constexpr int kMoveGapMs = 60;

// The digest the host prints for a whiteboard block of `size` bytes.
QString BlockDigest(int size)
{
    QByteArray block(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        block[i] = char((i * 7 + size) & 0xFF);
    return QString::fromLatin1(QCryptographicHash::hash(block, QCryptographicHash::Sha1).toHex().left(12));
}

// Solid blocks and one-pixel lines: few colours a tile, which the palette coder carries exactly.
class Pattern : public QWidget
{
public:
    Pattern()
    {
        setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(240, 240, 230));
        const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, QColor(30, 140, 200)};
        for (int i = 0; i < 5; ++i)
            p.fillRect(QRect(i * width() / 5, height() / 2, width() / 5, height() / 2), colours[i]);
        p.setPen(Qt::black);
        for (int x = 0; x < width(); x += 7)
            p.drawLine(x, 0, x, height() / 2 - 1);
    }
};

} // namespace

class TestPanoptixPair : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void sessionBetweenTwoProcesses();
    void presenterScreenReachesTheViewer();
    void controllerMovesAndTypes();
    void specialKeys_data();
    void specialKeys();
    void clipboardAndRevoke();
    void controlLandsInTheSharedArea_data();
    void controlLandsInTheSharedArea();
    void cleanupTestCase();

private:
    // A listens with the test CA's identity, B calls it over TLS; both report Connected.
    bool Connect(HostProcess& a, HostProcess& b, const QProcessEnvironment& envA = QProcessEnvironment::systemEnvironment(),
                 const QProcessEnvironment& envB = QProcessEnvironment::systemEnvironment());
    // Presenter A and controller B, each on an X server of its own, with control granted by A and
    // switched on at B, and a test window on A's display that has the keyboard.
    bool RemoteSession();

    std::unique_ptr<TestCa> m_ca;
    struct Remote;
    std::unique_ptr<Remote> m_remote;
};

struct TestPanoptixPair::Remote
{
    OwnXServer presenterX{"640x480x24"};
    OwnXServer controllerX{"800x600x24"};
    HostProcess a;
    HostProcess b;
};

namespace {

QProcessEnvironment OnDisplay(const QByteArray& display)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
    return env;
}

// Asks `host` with `command` until the event it prints is `expected`.
bool Poll(HostProcess& host, const QString& command, const QString& expected, int ms = 15000)
{
    QElapsedTimer clock;
    clock.start();
    QString last;
    do {
        if (host.Run(command) < 0)
            return false;
        last = host.Events().isEmpty() ? QString() : host.Events().last();
        if (last == expected)
            return true;
        QTest::qWait(50);
    } while (clock.elapsed() < ms);
    qWarning("%s: expected \"%s\", last \"%s\"", qPrintable(command), qPrintable(expected), qPrintable(last));
    return false;
}

} // namespace

void TestPanoptixPair::initTestCase()
{
    m_ca = std::make_unique<TestCa>();
    QVERIFY2(m_ca->IsValid(), qPrintable(m_ca->Error()));
}

// The listening end (A) accepts a call over TLS from the calling end (B), which the handshake makes
// the moderating end. Each process prints what its IPanoptixEvents sink hears.
void TestPanoptixPair::sessionBetweenTwoProcesses()
{
    const QString program = QStringLiteral(PANOPTIX_HOST_PATH);
    HostProcess a;
    HostProcess b;
    QVERIFY(a.Start(program, {m_ca->Directory(), QStringLiteral("serve")}));
    QVERIFY(b.Start(program, {m_ca->Directory()}));
    QVERIFY(a.Run("name Listener") >= 0);
    QVERIFY(b.Run("name Caller") >= 0);
    const quint16 port = a.ListenOnFreePort();
    QVERIFY(port);
    QVERIFY(b.Run(QStringLiteral("port %1").arg(port)) >= 0);
    QVERIFY(b.Run("ssl 1") >= 0);
    QVERIFY(b.Run("connect") >= 0);
    QVERIFY(a.WaitForEvent("Incoming Caller"));
    QVERIFY(a.Run("accept") >= 0);
    QVERIFY(a.WaitForEvent("Connected 1"));
    QVERIFY(b.WaitForEvent("Connected 1"));
    QVERIFY(a.WaitForEvent("PresentationGranted peer 1"));
    QCOMPARE(a.TakeEvents(), QStringList({"Incoming Caller", "Connected 1", "ParticipantEnter peer 1 Caller",
                                          "PresentationGranted peer 1", "ControlGranted peer 1"}));
    // The moderating end takes the presentation before its call reports itself connected, so its
    // host hears of its own grants under an id it does not know yet.
    QCOMPARE(b.TakeEvents(), QStringList({"Resolving", "Connecting", "ParticipantEnter peer 1 Listener",
                                          "PresentationGranted other 1", "ControlGranted other 1", "Connected 1"}));

    // Chat and commands, to one participant and to everybody.
    QVERIFY(b.Run("chat peer hello there") >= 0);
    QVERIFY(a.Run("chat - hi all") >= 0);
    QVERIFY(a.Run("command peer viewer:zoom 2") >= 0);
    QVERIFY(a.WaitForEvent("ChatReceived peer 1 hello there"));
    QVERIFY(b.WaitForEvent("ClientCommandReceived peer 1 viewer:zoom 2"));
    QCOMPARE(a.TakeEvents(), QStringList({"ChatReceived peer 1 hello there"}));
    QCOMPARE(b.TakeEvents(), QStringList({"ChatReceived peer 0 hi all", "ClientCommandReceived peer 1 viewer:zoom 2"}));

    // Whiteboard blocks: short, long (cut into pieces and put together again) and marked.
    QVERIFY(b.Run("wb peer 120 0") >= 0);
    QVERIFY(b.Run("wb - 70000 0") >= 0);
    QVERIFY(b.Run("wb - 64 1") >= 0);
    const QString longBlock = "WhiteboardDataReceived peer 0 70000 " + BlockDigest(70000);
    QVERIFY(a.WaitForEvent(longBlock));
    QVERIFY(a.WaitForEvent("WhiteboardDataReceived peer 0 64 " + BlockDigest(64)));
    QStringList blocks = a.TakeEvents();
    std::sort(blocks.begin(), blocks.end());
    QCOMPARE(blocks, QStringList({"WhiteboardDataReceived peer 0 64 " + BlockDigest(64), longBlock,
                                  "WhiteboardDataReceived peer 1 120 " + BlockDigest(120)}));

    // The moderating end hands the presentation over, the presenter gives control back and takes
    // it again, and the moderating end ends the presentation.
    QVERIFY(b.Run("grantpresentation peer 1") >= 0);
    QVERIFY(a.WaitForEvent("ControlGranted own 1"));
    QVERIFY(b.Run("requestcontrol 1") >= 0);
    QVERIFY(a.WaitForEvent("ControlRequested peer 1"));
    QVERIFY(a.Run("grantcontrol peer 1") >= 0);
    QVERIFY(b.WaitForEvent("ControlGranted own 1"));
    QVERIFY(a.Run("grantcontrol peer 0") >= 0);
    QVERIFY(b.WaitForEvent("ControlGranted own 0", 2));
    QVERIFY(b.Run("grantpresentation peer 0") >= 0);
    QVERIFY(a.WaitForEvent("ControlGranted own 0", 2));
    QVERIFY(b.WaitForEvent("PresentationGranted peer 0"));
    QCOMPARE(a.TakeEvents(),
             QStringList({"PresentationGranted peer 0", "ControlGranted peer 0", "PresentationGranted own 1",
                          "ControlGranted own 1", "ControlRequested peer 1", "ControlGranted own 0",
                          "ControlGranted peer 1", "ControlRequested peer 0", "ControlGranted peer 0",
                          "ControlGranted own 1", "PresentationGranted own 0", "ControlGranted own 0"}));
    QCOMPARE(b.TakeEvents(),
             QStringList({"PresentationGranted own 0", "ControlGranted own 0", "PresentationGranted peer 1",
                          "ControlGranted peer 1", "ControlGranted peer 0", "ControlGranted peer 1",
                          "ControlGranted peer 0", "ControlGranted own 1", "ControlGranted own 0",
                          "PresentationGranted peer 0"}));

    // One hang-up: each side hears Disconnected once.
    QVERIFY(b.Run("hangup") >= 0);
    QVERIFY(a.WaitForEvent("Disconnected"));
    QTest::qWait(200);
    QCOMPARE(b.TakeEvents(), QStringList({"MyStatusPresenter 0 0 0", "Disconnected"}));
    QCOMPARE(a.TakeEvents(), QStringList({"MyStatusPresenter 0 0 0", "Disconnected"}));
    QVERIFY(a.Run("quit") >= 0);
    QVERIFY(b.Run("quit") >= 0);
    QCOMPARE(a.Finish(), 0);
    QCOMPARE(b.Finish(), 0);
}

bool TestPanoptixPair::Connect(HostProcess& a, HostProcess& b, const QProcessEnvironment& envA,
                               const QProcessEnvironment& envB)
{
    const QString program = QStringLiteral(PANOPTIX_HOST_PATH);
    if (!a.Start(program, {m_ca->Directory(), QStringLiteral("serve")}, envA) || !b.Start(program, {m_ca->Directory()}, envB))
        return false;
    const quint16 port = a.ListenOnFreePort();
    return port && b.Run(QStringLiteral("port %1").arg(port)) >= 0 && b.Run("ssl 1") >= 0
        && b.Run("connect") >= 0 && a.WaitForEvent("Incoming kestrix client!!!") && a.Run("accept") >= 0
        && a.WaitForEvent("Connected 1") && b.WaitForEvent("Connected 1");
}

// The listening end is given the presentation and shares its screen (this test's own X server)
// with the palette coder; the other end's viewer shows the same picture.
void TestPanoptixPair::presenterScreenReachesTheViewer()
{
    Pattern pattern;
    pattern.setGeometry(40, 30, 300, 200);
    pattern.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pattern));
    QTest::qWait(200);
    QScreen* screen = QGuiApplication::primaryScreen();
    QImage expected = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(expected.size(), QSize(640, 480));

    HostProcess a;
    HostProcess b;
    QVERIFY(Connect(a, b));
    QVERIFY(a.WaitForEvent("ControlGranted peer 1"));
    QVERIFY(b.Run("grantpresentation peer 1") >= 0);
    QVERIFY(a.WaitForEvent("PresentationGranted own 1"));
    QCOMPARE(a.Run("pev 1"), 0);
    QVERIFY(a.Run("quality 8") >= 0);
    QCOMPARE(a.Run("share"), 0);
    QVERIFY(a.WaitForEvent("MyStatusPresenter 1 1 1"));
    QVERIFY(b.WaitForEvent("DisplayChanged 640 480 24"));

    const QString path = QDir(m_ca->Directory()).filePath(QStringLiteral("viewer.png"));
    QImage got;
    QElapsedTimer clock;
    clock.start();
    // The presenter outlines the shared screen at its edges; the outline is on the screen and so in
    // the picture too.
    do {
        QTest::qWait(250);
        expected = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY(b.Run("grab " + path + " 640 480") >= 0);
        got = QImage(path).convertToFormat(QImage::Format_RGB32);
    } while (MaxChannelDifference(got, expected) != 0 && clock.elapsed() < HostProcess::kTimeoutMs);
    if (qEnvironmentVariableIsSet("KX_SCREENSHOT_DIR"))
        got.save(qEnvironmentVariable("KX_SCREENSHOT_DIR") + QStringLiteral("/panoptixpair-viewer.png"));
    QCOMPARE(MaxChannelDifference(got, expected), 0);

    // Stopping with the share running and frames on their way ends both cleanly.
    QCOMPARE(a.Run("quit"), 0);
    QVERIFY(b.WaitForEvent("Disconnected"));
    QCOMPARE(b.Run("quit"), 0);
    QCOMPARE(a.Finish(), 0);
    QCOMPARE(b.Finish(), 0);
    QCOMPARE(b.Events().count("Disconnected"), 1);
}

bool TestPanoptixPair::RemoteSession()
{
    if (m_remote)
        return true;
    const QByteArray own = qgetenv("DISPLAY");
    auto remote = std::make_unique<Remote>();
    qputenv("DISPLAY", own);
    if (!remote->presenterX.IsRunning() || !remote->controllerX.IsRunning())
        return false;
    HostProcess& a = remote->a;
    HostProcess& b = remote->b;
    const std::vector<std::pair<const char*, std::function<bool()>>> steps = {
        {"connect", [&] { return Connect(a, b, OnDisplay(remote->presenterX.Display()), OnDisplay(remote->controllerX.Display())); }},
        {"first grants", [&] { return a.WaitForEvent("ControlGranted peer 1"); }},
        {"presentation to A", [&] { return b.Run("grantpresentation peer 1") >= 0 && a.WaitForEvent("PresentationGranted own 1"); }},
        {"share", [&] { return a.Run("share") >= 0; }},
        {"request control", [&] { return b.Run("requestcontrol 1") >= 0 && a.WaitForEvent("ControlRequested peer 1"); }},
        {"grant control", [&] { return a.Run("grantcontrol peer 1") >= 0 && b.WaitForEvent("ControlGranted own 1"); }},
        {"enable control", [&] { return b.Run("enablecontrol") >= 0; }},
        {"test window", [&] { return a.Run("testwindow") >= 0; }},
    };
    for (const auto& [name, step] : steps) {
        if (!step()) {
            qWarning("remote session: %s failed; A heard %s; B heard %s", name, qPrintable(a.Events().join(", ")),
                     qPrintable(b.Events().join(", ")));
            return false;
        }
    }
    m_remote = std::move(remote);
    return true;
}

// The controller's mouse and keys on its viewer reach the presenter's desktop: the pointer moves
// there and the test window, clicked into focus, gets the text.
void TestPanoptixPair::controllerMovesAndTypes()
{
    QVERIFY(RemoteSession());
    HostProcess& a = m_remote->a;
    HostProcess& b = m_remote->b;
    QVERIFY(b.Run("move 412 333") == 0);
    QVERIFY(Poll(a, "pointer", "Pointer 412 333"));
    QVERIFY(b.Run("press 50 30") == 0);
    QVERIFY(b.Run("release 50 30") == 0);
    QVERIFY(Poll(a, "pointer", "Pointer 50 30"));
    QVERIFY(b.Run("type Hello, World! Grüße") == 0);
    QVERIFY(Poll(a, "typed", "Typed Hello, World! Grüße"));
}

void TestPanoptixPair::specialKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("keys");   // what the presenter's window sees, when it matters
    QTest::addColumn<QString>("typed");  // what it then holds

    const int shift = Qt::ShiftModifier;
    QTest::newRow("left") << int(Qt::Key_Left) << 0 << QString() << "Left" << QString();
    QTest::newRow("up (not the keypad's)") << int(Qt::Key_Up) << 0 << QString() << "Up" << QString();
    QTest::newRow("shift right") << int(Qt::Key_Right) << shift << QString() << "Shift+Right" << QString();
    QTest::newRow("home") << int(Qt::Key_Home) << 0 << QString() << "Home" << QString();
    QTest::newRow("F1") << int(Qt::Key_F1) << 0 << QString() << "F1" << QString();
    QTest::newRow("F12") << int(Qt::Key_F12) << 0 << QString() << "F12" << QString();
    QTest::newRow("return") << int(Qt::Key_Return) << 0 << "\r" << "Return" << QString();
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << 0 << "\b" << "Backspace" << QString();
    QTest::newRow("escape") << int(Qt::Key_Escape) << 0 << "\x1b" << "Esc" << QString();
    QTest::newRow("control a") << int(Qt::Key_A) << int(Qt::ControlModifier) << "\x01" << "Ctrl+A" << QString();
    QTest::newRow("lower case") << int(Qt::Key_Q) << 0 << "q" << QString() << "q";
    QTest::newRow("shifted letter") << int(Qt::Key_Q) << shift << "Q" << QString() << "Q";
    QTest::newRow("shifted digit") << int(Qt::Key_Exclam) << shift << "!" << QString() << "!";
    QTest::newRow("shifted at") << int(Qt::Key_At) << shift << "@" << QString() << "@";
    // What AltGr gives on a European layout: the character, with no modifier Qt reports.
    QTest::newRow("altgr brace") << int(Qt::Key_BraceLeft) << 0 << "{" << QString() << "{";
    QTest::newRow("altgr bar") << int(Qt::Key_Bar) << 0 << "|" << QString() << "|";
    QTest::newRow("altgr at") << int(Qt::Key_At) << 0 << "@" << QString() << "@";
    QTest::newRow("altgr micro") << int(Qt::Key_mu) << 0 << QString::fromUtf8("µ") << QString() << QString::fromUtf8("µ");
    QTest::newRow("sharp s") << int(Qt::Key_ssharp) << 0 << QString::fromUtf8("ß") << QString() << QString::fromUtf8("ß");
}

void TestPanoptixPair::specialKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(QString, keys);
    QFETCH(QString, typed);
    QVERIFY(RemoteSession());
    HostProcess& a = m_remote->a;
    HostProcess& b = m_remote->b;
    QVERIFY(a.Run("clearkeys") == 0);
    QVERIFY(b.Run(QStringLiteral("key %1 %2 %3").arg(key).arg(modifiers).arg(text)) == 0);
    if (!keys.isEmpty())
        QVERIFY(Poll(a, "keys", "Keys " + keys));
    if (!typed.isEmpty())
        QVERIFY(Poll(a, "typed", "Typed " + typed));
}

// Clipboard text goes both ways while control holds. The presenter takes control back: a key the
// controller held is let go at once, and neither input nor clipboard passes any more.
void TestPanoptixPair::clipboardAndRevoke()
{
    QVERIFY(RemoteSession());
    HostProcess& a = m_remote->a;
    HostProcess& b = m_remote->b;
    QVERIFY(a.Run("setclip from the presenter") == 0);
    QVERIFY(Poll(b, "getclip", "Clip from the presenter"));
    QVERIFY(b.Run(QString::fromUtf8("setclip vom Steuernden, Grüße")) == 0);
    QVERIFY(Poll(a, "getclip", QString::fromUtf8("Clip vom Steuernden, Grüße")));

    QVERIFY(a.Run("clearkeys") == 0);
    QVERIFY(b.Run(QStringLiteral("keydown %1 %2").arg(int(Qt::Key_Shift)).arg(int(Qt::ShiftModifier))) == 0);
    QVERIFY(Poll(a, "modifiers", QStringLiteral("Modifiers %1").arg(int(Qt::ShiftModifier))));
    QVERIFY(a.Run("grantcontrol peer 0") >= 0);
    QVERIFY(Poll(a, "modifiers", "Modifiers 0"));
    QVERIFY(b.WaitForEvent("ControlGranted own 0"));
    QVERIFY(b.Run("type late") == 0);
    QVERIFY(b.Run("move 7 9") == 0);
    QVERIFY(a.Run("setclip after the end") == 0);
    QVERIFY(b.Run("setclip nor this") == 0);
    QTest::qWait(500);
    QVERIFY(Poll(a, "typed", "Typed"));
    QVERIFY(Poll(a, "pointer", "Pointer 50 30"));
    QVERIFY(Poll(b, "getclip", "Clip nor this"));
    QVERIFY(Poll(a, "getclip", "Clip after the end"));
}

void TestPanoptixPair::controlLandsInTheSharedArea_data()
{
    QTest::addColumn<QByteArray>("screen");
    QTest::addColumn<int>("monitors");   // side by side on that screen
    QTest::addColumn<QString>("share");  // what the presenter's host is told to share
    QTest::addColumn<QRect>("shared");   // where that is on its desktop
    QTest::newRow("a region") << QByteArray("640x480x24") << 1 << "region 100 80 300 200" << QRect(100, 80, 300, 200);
    QTest::newRow("the second monitor") << QByteArray("1280x480x24") << 2 << "sharemonitor 1"
                                        << QRect(640, 0, 640, 480);
}

// Presenter A shares part of its desktop, controller B points into its viewer: the pointer and the
// clicks land in the shared part at the place B pointed to, never outside it, and B's viewer draws
// A's pointer where B pointed.
void TestPanoptixPair::controlLandsInTheSharedArea()
{
    QFETCH(QByteArray, screen);
    QFETCH(int, monitors);
    QFETCH(QString, share);
    QFETCH(QRect, shared);
    const QByteArray own = qgetenv("DISPLAY");
    OwnXServer presenterX(screen.constData());
    OwnXServer controllerX("800x600x24");
    qputenv("DISPLAY", own);
    QVERIFY(presenterX.IsRunning() && controllerX.IsRunning());
    HostProcess a;
    HostProcess b;
    QVERIFY(Connect(a, b, OnDisplay(presenterX.Display()), OnDisplay(controllerX.Display())));
    QVERIFY(a.WaitForEvent("ControlGranted peer 1"));
    QVERIFY(b.Run("grantpresentation peer 1") >= 0);
    QVERIFY(a.WaitForEvent("PresentationGranted own 1"));
    QCOMPARE(a.Run(QStringLiteral("monitors %1").arg(monitors)), 0);
    QCOMPARE(a.Run("clickwindow"), 0);
    QCOMPARE(a.Run(share), 0);
    QCOMPARE(a.Run("share"), 0);
    // At the shipped default quality the tiles are 16-bit.
    QVERIFY2(b.WaitForEvent(QStringLiteral("DisplayChanged %1 %2 16").arg(shared.width()).arg(shared.height())),
             qPrintable("A heard " + a.Events().join(", ") + "; B heard " + b.Events().join(", ")));
    // B's viewer shows the picture 1:1, as large as it is.
    const QString viewerPath = QDir(m_ca->Directory()).filePath(QStringLiteral("controller.png"));
    const QString grabViewer = QStringLiteral("grab %1 %2 %3").arg(viewerPath).arg(shared.width()).arg(shared.height());
    QCOMPARE(b.Run(grabViewer), 0);
    QVERIFY(b.Run("requestcontrol 1") >= 0);
    QVERIFY(a.WaitForEvent("ControlRequested peer 1"));
    QVERIFY(a.Run("grantcontrol peer 1") >= 0);
    QVERIFY(b.WaitForEvent("ControlGranted own 1"));
    QCOMPARE(b.Run("enablecontrol"), 0);

    const auto at = [&shared](int x, int y) { return shared.topLeft() + QPoint(x, y); };
    const auto pointer = [](const QPoint& p) { return QStringLiteral("Pointer %1 %2").arg(p.x()).arg(p.y()); };
    const auto run = [](HostProcess& host, const QString& command, int x, int y) {
        return host.Run(QStringLiteral("%1 %2 %3").arg(command).arg(x).arg(y));
    };
    // The controller sends a move only when more than 50 ms passed since its last one: a move made
    // sooner is made again until it is through.
    const auto moveTo = [&](int x, int y) {
        QElapsedTimer clock;
        clock.start();
        do {
            QTest::qWait(kMoveGapMs);
            if (run(b, "move", x, y) != 0 || a.Run("pointer") < 0)
                return false;
            if (a.Events().last() == pointer(at(x, y)))
                return true;
        } while (clock.elapsed() < HostProcess::kTimeoutMs);
        qWarning("move %d %d: the presenter's pointer stayed at %s", x, y, qPrintable(a.Events().last()));
        return false;
    };
    QVERIFY(moveTo(10, 10));
    const QPoint last(shared.width() - 1, shared.height() - 1);
    QVERIFY(moveTo(last.x(), last.y()));
    // Beside the picture: nothing reaches the presenter, not even a press.
    const QPoint beside(shared.width() + 40, shared.height() + 40);
    QTest::qWait(kMoveGapMs);
    QCOMPARE(run(b, "move", beside.x(), beside.y()), 0);
    QCOMPARE(run(b, "press", beside.x(), beside.y()), 0);
    QTest::qWait(kMoveGapMs);
    QVERIFY(Poll(a, "pointer", pointer(at(last.x(), last.y()))));
    QCOMPARE(run(b, "release", beside.x(), beside.y()), 0);

    const QPoint click(60, 45);
    QCOMPARE(run(b, "press", click.x(), click.y()), 0);
    QCOMPARE(run(b, "release", click.x(), click.y()), 0);
    const QPoint landed = at(click.x(), click.y());
    QVERIFY(Poll(a, "clicks", QStringLiteral("Clicks %1,%2").arg(landed.x()).arg(landed.y())));
    // A's pointer comes back to B relative to what A shares, so B draws it where B pointed.
    QVERIFY(Poll(b, "remotecursor", QStringLiteral("RemoteCursor %1 %2").arg(click.x()).arg(click.y())));

    if (qEnvironmentVariableIsSet("KX_SCREENSHOT_DIR")) {
        const QString presenterPath = QDir(m_ca->Directory()).filePath(QStringLiteral("presenter.png"));
        QCOMPARE(a.Run("grabscreen " + presenterPath), 0);
        // The first frame leaves the presenter a moment after sharing starts.
        QElapsedTimer clock;
        clock.start();
        do {
            QCOMPARE(b.Run(grabViewer), 0);
        } while (QImage(viewerPath).pixel(last - QPoint(4, 4)) == qRgb(0, 0, 0)
                 && clock.elapsed() < HostProcess::kTimeoutMs);
        const QImage presenter(presenterPath);
        const QImage viewer(viewerPath);
        QImage both(presenter.width() + viewer.width() + 20, std::max(presenter.height(), viewer.height()),
                    QImage::Format_RGB32);
        both.fill(Qt::white);
        QPainter painter(&both);
        painter.drawImage(0, 0, presenter);
        painter.drawImage(presenter.width() + 20, 0, viewer);
        painter.end();
        const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
        both.save(qEnvironmentVariable("KX_SCREENSHOT_DIR") + "/panoptixpair-control-" + name + ".png");
    }
    QCOMPARE(a.Run("quit"), 0);
    QCOMPARE(b.Run("quit"), 0);
    QCOMPARE(a.Finish(), 0);
    QCOMPARE(b.Finish(), 0);
}

void TestPanoptixPair::cleanupTestCase()
{
    if (!m_remote)
        return;
    QCOMPARE(m_remote->a.Run("quit"), 0);
    QCOMPARE(m_remote->b.Run("quit"), 0);
    QCOMPARE(m_remote->a.Finish(), 0);
    QCOMPARE(m_remote->b.Finish(), 0);
    m_remote.reset();
}

// The hosts and this test share an X server of their own, so what parallel tests draw never
// reaches the shared picture.
int main(int argc, char** argv)
{
    OwnXServer display("640x480x24");
    if (!display.IsRunning())
        return 1;
    QApplication app(argc, argv);
    TestPanoptixPair test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_panoptixpair.moc"
