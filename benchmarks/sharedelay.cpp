// Screen-to-viewer delay: two engine hosts, each on an Xvfb of its own, in a call over loopback
// TLS; the presenter shares its screen at the shipped default (16-bit tiles). This program changes
// the presenter's screen through its X server and watches the viewer's X server until the viewer
// shows the change: one line of text, a window move, the whole screen. Each change comes at a
// random moment, so the delays spread over the pacing the engine keeps.
// Run: `share_delay [trials] [data folder]`.
#include "tests/engine/hostprocess.h"
#include "tests/support/ownxserver.h"
#include "tests/support/screencorpus.h"
#include "tests/support/testca.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QThread>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

constexpr int kTrials = 15;
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
// The viewer's screen is larger, so the whole shared screen fits unscaled below the window frame.
constexpr char kViewerScreen[] = "2048x1280x24";
constexpr int kMaxWaitMs = 5000;
constexpr int kPollMs = 1;
constexpr int kLongestPhaseMs = 1200; // changes come this long or less after the last one showed
constexpr int kSettleMs = 1500;       // a new scenario starts from a screen that has gone quiet
const QPoint kMarker(1000, 700);

double NowMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// One X server as this program draws on it or reads it.
class XDisplay
{
public:
    explicit XDisplay(const QByteArray& name) : m_display(XOpenDisplay(name.constData())) {}
    ~XDisplay()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    bool IsOpen() const { return m_display != nullptr; }
    ::Display* X() const { return m_display; }
    Window Root() const { return DefaultRootWindow(m_display); }

    // A borderless window the window manager (there is none) leaves alone.
    Window MakeWindow(const QRect& at, unsigned long colour)
    {
        XSetWindowAttributes attributes{};
        attributes.override_redirect = True;
        attributes.background_pixel = colour;
        const Window w = XCreateWindow(m_display, Root(), at.x(), at.y(), unsigned(at.width()), unsigned(at.height()),
                                       0, CopyFromParent, InputOutput, CopyFromParent,
                                       CWOverrideRedirect | CWBackPixel, &attributes);
        XMapRaised(m_display, w);
        XSync(m_display, False);
        return w;
    }
    void Fill(Window w, const QRect& r, unsigned long colour)
    {
        GC gc = XCreateGC(m_display, w, 0, nullptr);
        XSetForeground(m_display, gc, colour);
        XFillRectangle(m_display, w, gc, r.x(), r.y(), unsigned(r.width()), unsigned(r.height()));
        XFreeGC(m_display, gc);
    }
    // Glyph-like strokes of a line of text, `characters` cells of 8 x 13 pixels.
    void TextLine(Window w, QPoint at, int characters, quint32 seed)
    {
        GC gc = XCreateGC(m_display, w, 0, nullptr);
        XSetForeground(m_display, gc, 0x202020);
        QRandomGenerator random(seed);
        std::vector<XRectangle> strokes;
        for (int c = 0; c < characters; ++c) {
            if (random.bounded(6) == 0)
                continue; // a space
            const short x = short(at.x() + c * 8);
            const short y = short(at.y());
            strokes.push_back({short(x + 1 + random.bounded(4)), short(y + 2), 1, 9});
            strokes.push_back({short(x + 1), short(y + 2 + random.bounded(8)), 5, 1});
            if (random.bounded(2))
                strokes.push_back({short(x + 5), short(y + 5), 1, 6});
        }
        XFillRectangles(m_display, w, gc, strokes.data(), int(strokes.size()));
        XFreeGC(m_display, gc);
    }
    void Put(Window w, const QImage& image)
    {
        const QImage frame = image.convertToFormat(QImage::Format_RGB32);
        XImage* x = XCreateImage(m_display, DefaultVisual(m_display, 0), 24, ZPixmap, 0,
                                 reinterpret_cast<char*>(const_cast<uchar*>(frame.constBits())),
                                 unsigned(frame.width()), unsigned(frame.height()), 32, int(frame.bytesPerLine()));
        GC gc = XCreateGC(m_display, w, 0, nullptr);
        XPutImage(m_display, w, gc, x, 0, 0, 0, 0, unsigned(frame.width()), unsigned(frame.height()));
        XFreeGC(m_display, gc);
        x->data = nullptr;
        XDestroyImage(x);
    }
    void Sync() { XSync(m_display, False); }
    // The pixels of `r` on the root window, 32 bits each; empty when it cannot be read.
    std::vector<std::uint32_t> Read(const QRect& r)
    {
        std::vector<std::uint32_t> pixels;
        XImage* image = XGetImage(m_display, Root(), r.x(), r.y(), unsigned(r.width()), unsigned(r.height()),
                                  AllPlanes, ZPixmap);
        if (!image)
            return pixels;
        pixels.reserve(std::size_t(r.width()) * std::size_t(r.height()));
        for (int y = 0; y < r.height(); ++y)
            for (int x = 0; x < r.width(); ++x)
                pixels.push_back(std::uint32_t(XGetPixel(image, x, y)) & 0xFFFFFF);
        XDestroyImage(image);
        return pixels;
    }

private:
    ::Display* m_display;
};

struct Delays
{
    std::vector<double> ms;     // from the change to the viewer's screen
    std::vector<double> engine; // from the grab that took the change to the viewer's screen
    int missed = 0;
};

// Waits until the viewer's screen differs in `region` from `before`; the delay in ms, or -1.
double WaitForChange(XDisplay& viewer, const QRect& region, const std::vector<std::uint32_t>& before, double since)
{
    while (NowMs() - since < kMaxWaitMs) {
        if (viewer.Read(region) != before)
            return NowMs() - since;
        QThread::msleep(kPollMs);
    }
    return -1;
}

// Finds where the viewer shows the presenter's pixel (0, 0): a magenta block drawn on the
// presenter's screen is looked for on the viewer's.
bool FindOffset(XDisplay& presenter, Window desktop, XDisplay& viewer, QPoint& offset)
{
    presenter.Fill(desktop, QRect(kMarker, QSize(16, 16)), 0xFF00FF);
    presenter.Sync();
    const QRect whole(0, 0, 2048, 1280);
    const double start = NowMs();
    while (NowMs() - start < 30000) {
        XImage* image = XGetImage(viewer.X(), viewer.Root(), 0, 0, unsigned(whole.width()),
                                  unsigned(whole.height()), AllPlanes, ZPixmap);
        if (image) {
            for (int y = 0; y + 8 < whole.height(); ++y) {
                for (int x = 0; x + 8 < whole.width(); ++x) {
                    const auto magenta = [&](int px, int py) {
                        const unsigned long p = XGetPixel(image, px, py);
                        return ((p >> 16) & 0xFF) > 0xE0 && ((p >> 8) & 0xFF) < 0x20 && (p & 0xFF) > 0xE0;
                    };
                    if (magenta(x, y) && magenta(x + 8, y + 8)) {
                        offset = QPoint(x, y) - kMarker;
                        XDestroyImage(image);
                        presenter.Fill(desktop, QRect(kMarker, QSize(16, 16)), 0xFFFFFF);
                        presenter.Sync();
                        return true;
                    }
                }
            }
            XDestroyImage(image);
        }
        QThread::msleep(100);
    }
    return false;
}

// When the presenter's capture began its grabs since the last look, in ms of this clock (both
// processes read the same monotonic clock).
std::vector<double> GrabTimes(HostProcess& presenter)
{
    std::vector<double> times;
    presenter.TakeEvents();
    if (presenter.Run(QStringLiteral("grabtimes")) != 0)
        return times;
    for (const QString& e : presenter.TakeEvents()) {
        if (!e.startsWith(QLatin1String("GrabTimes")))
            continue;
        for (const QString& t : e.split(QLatin1Char(' '), Qt::SkipEmptyParts).mid(1))
            times.push_back(t.toDouble() / 1e3);
    }
    return times;
}

// The grab that took a change made at `changed` and shown at `shown`: the first one begun after
// the change, unless that began after the viewer already showed it, when a grab begun just
// before the change read the screen after it.
double GrabThatTookIt(const std::vector<double>& grabs, double changed, double shown)
{
    double taken = -1;
    for (double t : grabs) {
        if (t >= changed) {
            if (t <= shown)
                taken = t;
            break;
        }
        taken = t;
    }
    return taken;
}

// Runs `change` on the presenter's screen `trials` times at random moments and measures when the
// viewer's `watched` region (presenter coordinates) shows it.
Delays Measure(HostProcess& host, XDisplay& presenter, XDisplay& viewer, QPoint offset, int trials, quint32 seed,
               const std::function<QRect(int trial)>& change)
{
    Delays delays;
    QRandomGenerator random(seed);
    QThread::msleep(kSettleMs);
    for (int trial = 0; trial < trials; ++trial) {
        QThread::msleep(random.bounded(kLongestPhaseMs));
        // The region is known before the change is made: take the viewer's picture of it first.
        const QRect watched = change(-1 - trial).translated(offset);
        const std::vector<std::uint32_t> before = viewer.Read(watched);
        GrabTimes(host); // only grabs from here on count
        change(trial);
        presenter.Sync();
        const double changed = NowMs();
        const double ms = WaitForChange(viewer, watched, before, changed);
        if (ms < 0) {
            ++delays.missed;
            continue;
        }
        delays.ms.push_back(ms);
        const double grab = GrabThatTookIt(GrabTimes(host), changed, changed + ms);
        if (grab >= 0)
            delays.engine.push_back(changed + ms - grab);
    }
    return delays;
}

constexpr double kEngineMedianGoalMs = 50;
constexpr double kEngineWorstGoalMs = 100;

void Report(const char* what, Delays d, const char* pacing)
{
    std::sort(d.ms.begin(), d.ms.end());
    std::sort(d.engine.begin(), d.engine.end());
    if (d.ms.empty()) {
        std::printf("  %-20s never shown (%d trials)\n", what, d.missed);
        return;
    }
    std::printf("  %-20s median %6.1f ms   min %6.1f   max %6.1f   (%zu trials%s)\n      %s\n", what,
                d.ms[d.ms.size() / 2], d.ms.front(), d.ms.back(), d.ms.size(), d.missed ? ", some never shown" : "",
                pacing);
    if (d.engine.empty()) {
        std::printf("      engine, from the grab that took the change: no grab found\n");
        return;
    }
    const double median = d.engine[d.engine.size() / 2];
    const double worst = d.engine.back();
    std::printf("      engine, from the grab that took the change to the viewer's screen: median %5.1f ms (goal <= %.0f)"
                " %s, min %5.1f, max %5.1f ms (goal <= %.0f) %s\n",
                median, kEngineMedianGoalMs, median <= kEngineMedianGoalMs ? "met" : "missed", d.engine.front(), worst,
                kEngineWorstGoalMs, worst <= kEngineWorstGoalMs ? "met" : "missed");
}

quint16 FreePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

QProcessEnvironment OnDisplay(const QByteArray& display)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
    return env;
}

} // namespace

int main(int argc, char** argv)
{
    OwnXServer presenterX("1920x1080x24");
    OwnXServer viewerX(kViewerScreen);
    QCoreApplication app(argc, argv);
    const int trials = argc > 1 ? std::max(1, std::atoi(argv[1])) : kTrials;
    const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    const QImage photo = KX::Test::LoadScreenCorpus(QStringLiteral("photo"), folder);
    const QImage code = KX::Test::LoadScreenCorpus(QStringLiteral("code"), folder);
    if (!presenterX.IsRunning() || !viewerX.IsRunning() || photo.isNull() || code.isNull()) {
        std::fprintf(stderr, "needs Xvfb and the screen corpus (give the data folder or set KX_TEST_DATA)\n");
        return 1;
    }
    TestCa ca;
    if (!ca.IsValid()) {
        std::fprintf(stderr, "test CA: %s\n", qPrintable(ca.Error()));
        return 1;
    }

    XDisplay presenter(presenterX.Display());
    XDisplay viewer(viewerX.Display());
    // The presenter's desktop: white, and a window to move about.
    const Window desktop = presenter.MakeWindow(QRect(0, 0, kWidth, kHeight), 0xFFFFFF);
    const QRect movable(0, 0, 400, 300);
    const QPoint places[2] = {QPoint(200, 450), QPoint(1000, 520)};
    const Window mover = presenter.MakeWindow(movable.translated(places[0]), 0x3A6EA5);
    presenter.Fill(mover, QRect(20, 20, 360, 40), 0xF0F0F0);

    const QString program = QStringLiteral(SHARE_HOST_PATH);
    const QString port = QString::number(FreePort());
    HostProcess a;
    HostProcess b;
    // Each step of the set-up, so a run that cannot start says where it stopped.
    const std::vector<std::pair<const char*, std::function<bool()>>> steps = {
        {"start the presenter",
         [&] { return a.Start(program, {ca.Directory(), QStringLiteral("serve")}, OnDisplay(presenterX.Display())); }},
        {"start the viewer", [&] { return b.Start(program, {ca.Directory()}, OnDisplay(viewerX.Display())); }},
        {"listen", [&] { return a.Run("port " + port) >= 0 && a.Run("listen") >= 0; }},
        {"connect", [&] { return b.Run("port " + port) >= 0 && b.Run("ssl 1") >= 0 && b.Run("connect") >= 0; }},
        {"accept", [&] { return a.WaitForEvent("Incoming kestrix client!!!") && a.Run("accept") >= 0; }},
        {"connected", [&] { return a.WaitForEvent("Connected 1") && b.WaitForEvent("Connected 1"); }},
        {"grant presentation",
         [&] { return b.Run("grantpresentation peer 1") >= 0 && a.WaitForEvent("PresentationGranted own 1"); }},
        // The host loads no settings, so its depth is the configuration's first one; a change of
        // quality there and back sets the coding a loaded default gives.
        {"default quality", [&] { return a.Run("quality 8") >= 0 && a.Run("quality 4") >= 0; }},
        {"share", [&] { return a.Run("share") == 0; }},
        {"display format", [&] { return b.WaitForEvent("DisplayChanged 1920 1080 16"); }},
        {"show the viewer", [&] { return b.Run("scaled 0") >= 0 && b.Run("showviewer 0 0 1920 1080") == 0; }},
    };
    for (const auto& step : steps) {
        if (!step.second()) {
            std::fprintf(stderr, "set-up failed: %s\n", step.first);
            for (const QString& e : a.TakeEvents())
                std::fprintf(stderr, "  presenter: %s\n", qPrintable(e));
            for (const QString& e : b.TakeEvents())
                std::fprintf(stderr, "  viewer: %s\n", qPrintable(e));
            return 1;
        }
    }
    QPoint offset;
    if (!FindOffset(presenter, desktop, viewer, offset)) {
        std::fprintf(stderr, "the viewer never showed the presenter's screen\n");
        return 1;
    }

    std::printf("screen-to-viewer delay, %d changes each at a random moment 0-%d ms after the last one showed\n"
                "(two processes, two Xvfb servers, loopback TLS; presenter 1920 x 1080 at the default: 16-bit tiles)\n",
                trials, kLongestPhaseMs);
    const QPoint textAt(40, 40);
    Report("one line of text", Measure(a, presenter, viewer, offset, trials, 1, [&](int trial) {
               const QPoint at = textAt + QPoint(0, (trial < 0 ? -1 - trial : trial) % 40 * 24);
               if (trial >= 0)
                   presenter.TextLine(desktop, at, 70, quint32(trial));
               return QRect(at, QSize(70 * 8, 13));
           }),
           "a quiet screen is grabbed every 500 ms; the line (up to 20 tiles) shows with the first grab after it");
    Report("window move", Measure(a, presenter, viewer, offset, trials, 2, [&](int trial) {
               const QPoint to = places[(trial < 0 ? -1 - trial : trial) % 2 == 0 ? 1 : 0];
               if (trial >= 0)
                   XMoveWindow(presenter.X(), mover, to.x(), to.y());
               return QRect(to + QPoint(150, 100), QSize(100, 100));
           }),
           "a quiet screen is grabbed every 500 ms; the move (13-64 tiles) shows with the first grab after it");
    Report("whole screen", Measure(a, presenter, viewer, offset, trials, 3, [&](int trial) {
               if (trial >= 0) {
                   XUnmapWindow(presenter.X(), mover);
                   presenter.Put(desktop, trial % 2 ? code : photo);
               }
               // The frame's last tile, bottom right.
               return QRect(kWidth - 48, kHeight - 20, 48, 20);
           }),
           "a quiet screen is grabbed every 500 ms; the watched last tile shows once all 1024 are coded, sent, decoded");

    a.Run("quit");
    b.Run("quit");
    a.Finish();
    b.Finish();
    return 0;
}
