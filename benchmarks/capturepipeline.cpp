// The presenter's road on an Xvfb of its own, each figure beside a reference measured in the same
// run: change detection of a 1920 x 1080 frame with 0, 10 and all tiles changed against memcmp of
// the whole frame; one grab of the screen (MIT-SHM and plain reads) against memcpy of a frame; and
// grab + detect + code + pack of each corpus frame, in ms and bytes. Median of several runs.
// Run: `capture_pipeline [data folder]`.
#include "engine/capture/captureconfig.h"
#include "engine/capture/captureengine.h"
#include "engine/capture/displaycontext.h"
#include "engine/capture/framestreamwriter.h"
#include "engine/capture/icaptureevent.h"
#include "engine/capture/iframesender.h"
#include "engine/capture/iscreensource.h"
#include "engine/capture/itile.h"
#include "engine/capture/tilechangedetector.h"
#include "engine/net/ipacket.h"
#include "engine/net/packetallocator.h"
#include "platform/screengrabber.h"
#include "tests/support/ownxserver.h"
#include "tests/support/screencorpus.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
// Xlib's macro would rename the screen source's method of the same name.
#undef ScreenCount

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

using namespace KX;

namespace {

// An odd count gives a true middle value: with 7 runs, index 7 / 2 = 3 is the fourth of the sorted
// times.
constexpr int kRuns = 7;
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// The pass is called seven times over, so it must be repeatable and leave nothing behind that
// makes a later run cheaper. One slow run, such as a first one with cold caches, sorts to the end
// and does not move the result.
double MedianMs(const std::function<void()>& pass)
{
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        pass();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[kRuns / 2];
}

// Gives the engine a fixed desktop that matches the size the X server is started with. The program
// has only a QCoreApplication, so there are no Qt screens to ask.
class OneScreen : public IScreenSource
{
public:
    int ScreenCount() const override { return 1; }
    int PrimaryScreen() const override { return 0; }
    QRect ScreenGeometry(int) const override { return QRect(0, 0, kWidth, kHeight); }
    bool IsScreenEnabled(int) const override { return true; }
};

// Packs what the engine hands over straight into pooled packets, as the capture thread does, and
// counts the bytes that would go on the wire.
class Packer : public ICaptureEvent, public IFrameSender
{
public:
    Packer() : m_pool(new PacketAllocator(QStringLiteral("PacketAllocator"))), m_writer(m_pool, this)
    {
        m_pool->AddRef();
    }
    ~Packer()
    {
        // The writer is a member and is destroyed only after this body, so it has to be told to
        // give up its work here, while the pool reference is still held.
        m_writer.Abandon();
        m_pool->Release();
    }
    HRESULT OnRebootRequired(const QString&) override { return S_OK; }
    HRESULT OnDriverDisabled(const QString&) override { return S_OK; }
    HRESULT OnDriverNotFound(const QString& text) override
    {
        std::fprintf(stderr, "capture: %s\n", qPrintable(text));
        return S_OK;
    }
    HRESULT OnUsingDriver(bool) override { return S_OK; }
    HRESULT OnSnapshot(const QImage*) override { return S_OK; }
    HRESULT OnDisplayFormat(const DisplayContext* context) override { return m_writer.WriteDisplayFormat(*context); }
    HRESULT OnRegion(const QRect& rect) override { return m_writer.WriteRegionOfInterest(rect); }
    // The tile's data is passed on within the call and no pointer to it is kept. The first flag is
    // read only because GetData delivers it; the writer is told about the last tile alone.
    HRESULT OnTile(ITile* tile) override
    {
        std::int32_t number = 0, coder = 0;
        const std::uint8_t* bytes = nullptr;
        std::uint32_t length = 0;
        std::uint8_t first = 0, last = 0;
        tile->GetData(&number, &coder, &bytes, &length, &first, &last);
        return m_writer.WriteTile(std::uint32_t(number), std::uint8_t(coder), bytes, length, last != 0);
    }
    // The end of the road: the writer, built with this object as its sender, delivers its packets
    // here. Only their length is added up, and nothing is sent.
    HRESULT SendFramePacket(IPacket* packet) override
    {
        std::uint8_t* data = nullptr;
        std::uint32_t length = 0;
        packet->GetData(&data, &length);
        bytes += length;
        return S_OK;
    }
    // A running total that this class never resets. Whoever wants the size of one frame must zero
    // it before that frame.
    std::uint64_t bytes = 0;

private:
    PacketAllocator* m_pool;
    FrameStreamWriter m_writer;
};

void ShowOnRoot(const QByteArray& display, const QImage& image)
{
    Display* dpy = XOpenDisplay(display.constData());
    if (!dpy)
        return;
    const QImage frame = image.convertToFormat(QImage::Format_RGB32);
    // XCreateImage does not copy the pixels but points at those of the converted image, which
    // therefore has to live until the put is done. XPutImage only reads them, so casting the const
    // away is harmless.
    XImage* x = XCreateImage(dpy, DefaultVisual(dpy, 0), 24, ZPixmap, 0,
                             reinterpret_cast<char*>(const_cast<uchar*>(frame.constBits())), unsigned(frame.width()),
                             unsigned(frame.height()), 32, int(frame.bytesPerLine()));
    GC gc = XCreateGC(dpy, DefaultRootWindow(dpy), 0, nullptr);
    XPutImage(dpy, DefaultRootWindow(dpy), gc, x, 0, 0, 0, 0, unsigned(frame.width()), unsigned(frame.height()));
    // The picture must be on the root window before another connection grabs it. XSync waits until
    // the server has handled the put, where a mere flush would only send it.
    XSync(dpy, False);
    // XDestroyImage also frees the data it points to. Those pixels belong to the QImage, which
    // would then free them a second time.
    x->data = nullptr;
    XDestroyImage(x);
    XFreeGC(dpy, gc);
    XCloseDisplay(dpy);
}

void ChangeDetection(const QImage& image)
{
    std::printf("\nchange detection, 1920 x 1080 at 24 bits (compare with the sent tiles, changed ones copied out)\n");
    const std::vector<std::uint8_t> base = Test::ScreenPixels(image, 24);
    // A separate buffer with equal contents makes memcmp read both frames to the end, since it
    // finds no difference to stop at.
    const std::vector<std::uint8_t> same(base);
    DisplayContext sent;
    Test::LoadFrame(sent, base, 24, kWidth, kHeight);
    // Sized for the largest tile, so one buffer fits each copy and no allocation falls into the
    // timed part.
    std::vector<std::uint8_t> raw(sent.LargestTileBytes());
    for (int changed : {0, 10, 1024}) {
        std::vector<std::uint8_t> pixels(base);
        for (int i = 0; i < changed; ++i) {
            // Spreads the ten changes over the 32 x 32 grid. As 97 is odd it shares no factor with
            // 1024, so no tile repeats: i = 1 gives tile 97, at (1, 3), and i = 9 gives 873, at
            // (9, 27).
            const int n = changed == 1024 ? i : i * 97 % 1024;
            const QRect tile = sent.GetTileRect(std::uint32_t(n % 32), std::uint32_t(n / 32));
            // The last byte of the tile: a change found only after reading all of it.
            const std::size_t at = std::size_t(tile.bottom()) * kWidth * 3 + std::size_t(tile.right()) * 3 + 2;
            // XOR with a value other than zero is sure to alter the byte. The offset works without
            // a -1 because QRect's right and bottom are inclusive, and without padding because a
            // row is exactly 1920 * 3 = 5760 bytes.
            pixels[at] ^= 0x5A;
        }
        DisplayContext next;
        Test::LoadFrame(next, pixels, 24, kWidth, kHeight);
        int found = 0;
        std::vector<double> times;
        // The reference is timed in every run just before the detection, so both see the same
        // machine: on a busy one the memory bandwidth left over changes from second to second.
        std::vector<double> references;
        for (int run = 0; run < 3 * kRuns; ++run) {
            // A fresh detector, filled from the sent frame before the clock starts, gives each run
            // the same starting state whatever the previous Scan left behind.
            TileChangeDetector detector;
            for (std::uint32_t n = 0; n < 1024; ++n)
                detector.Store(sent, n);
            QElapsedTimer timer;
            timer.start();
            // The volatile result has to be stored, so the compiler can't drop a comparison whose
            // outcome nobody uses.
            volatile int compared = std::memcmp(base.data(), same.data(), base.size());
            (void)compared;
            references.push_back(double(timer.nsecsElapsed()) / 1e6);
            timer.restart();
            // Reset in each run, so the printed count is that of the last scan and can be held
            // against the number of changed tiles.
            found = 0;
            // As the engine does: a changed tile is copied out once its band is compared.
            detector.Scan(next, [&](std::uint32_t n, bool changed) {
                if (changed) {
                    next.CopyTileOut(raw.data(), n % 32, n / 32);
                    ++found;
                }
            });
            times.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
        std::sort(times.begin(), times.end());
        std::sort(references.begin(), references.end());
        const double ms = times[times.size() / 2];
        const double memcmpMs = references[references.size() / 2];
        std::printf("  %4d changed tiles: %6.2f ms (found %4d)   memcmp whole frame %6.2f ms   ratio %.2f\n", changed,
                    ms, found, memcmpMs, ms / memcmpMs);
    }
}

void GrabTimes(const QByteArray& display)
{
    std::printf("\ngrab of the whole 1920 x 1080 screen\n");
    // Both buffers are written when they are built, so the memcpy figure holds no first-touch page
    // faults. Each is 1920 * 1080 * 4 = 8294400 bytes.
    std::vector<std::uint8_t> a(std::size_t(kWidth) * kHeight * 4, 1), b(a.size());
    const double copyMs = MedianMs([&] { std::memcpy(b.data(), a.data(), a.size()); });
    for (bool shared : {true, false}) {
        auto grabber = Platform::ScreenGrabber::create(display, shared);
        QString error;
        if (!grabber->open(&error)) {
            std::printf("  %s\n", qPrintable(error));
            return;
        }
        Platform::ScreenImage image;
        // One grab outside the clock keeps first-use costs out of the median.
        grabber->grab(QRect(0, 0, kWidth, kHeight), &image, nullptr);
        const double ms = MedianMs([&] { grabber->grab(QRect(0, 0, kWidth, kHeight), &image, nullptr); });
        // The label comes from the grabber and not from the requested flag, so the line names the
        // method really used.
        std::printf("  %-13s %6.2f ms   memcpy of a 32-bit frame %5.2f ms   ratio %.1f\n",
                    grabber->usesSharedMemory() ? "MIT-SHM" : "XGetImage", ms, copyMs, ms / copyMs);
    }
}

void Pipeline(const QByteArray& display, const QString& folder)
{
    std::printf("\ngrab + detect + code + pack of a whole corpus frame (first frame after start)\n");
    OneScreen screen;
    DisplayContext::SetScreenSource(&screen);
    DisplayContext::UpdateDesktopBounds(-1, nullptr);
    struct Setting
    {
        const char* name;
        bool pev;
    };
    for (const Setting& setting : {Setting{"palette, quality 8", true}, Setting{"jpeg, quality 8", false}}) {
        for (const QString& name : Test::ScreenCorpusNames()) {
            const QImage image = Test::LoadScreenCorpus(name, folder);
            // A picture that can't be loaded is left out, and the others are still measured.
            if (image.isNull())
                continue;
            ShowOnRoot(display, image);
            CaptureConfig config;
            config.SetShareDesktop(true);
            config.SetUsePev(setting.pev);
            config.SetScreenDepth(24);
            config.SetQuality(CaptureConfig::kQualityHigh);
            config.UpdateCodingParameters();
            // The engine gets the addresses of the configuration and of this packer, so both are
            // declared before it and outlive its Release at the end of the round.
            Packer packer;
            auto* engine = new CaptureEngine(&config, &packer);
            engine->AddRef();
            if (Failed(engine->Initialize(0, 0, kWidth, kHeight))) {
                engine->Release();
                return;
            }
            std::uint64_t bytes = 0;
            const double full = MedianMs([&] {
                // Start comes before each timed capture, so each run measures a first frame and
                // not an unchanged one. The counter is zeroed after it, so the size covers the
                // CaptureFrame call alone.
                engine->Start();
                packer.bytes = 0;
                engine->CaptureFrame();
                bytes = packer.bytes;
            });
            // Without a Start and with the same picture on screen, this leaves the cost of finding
            // that nothing changed. It doesn't reset the packer's counter, which is why the frame
            // size was saved above.
            const double idle = MedianMs([&] { engine->CaptureFrame(); });
            std::printf("  %-18s %-8s %7.1f ms %9llu bytes   unchanged frame %6.1f ms\n", setting.name,
                        qPrintable(name), full, static_cast<unsigned long long>(bytes), idle);
            engine->Uninitialize();
            engine->Release();
        }
    }
    DisplayContext::SetScreenSource(nullptr);
}

} // namespace

int main(int argc, char** argv)
{
    OwnXServer server("1920x1080x24");
    QCoreApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const QImage code = Test::LoadScreenCorpus(QStringLiteral("code"), folder);
    if (code.isNull()) {
        std::fprintf(stderr, "screen corpus not found (give the data folder or set KX_TEST_DATA)\n");
        return 1;
    }
    // Works in memory only, so its figures are printed even when no X server came up; the check
    // comes after it for that reason.
    ChangeDetection(code);
    if (!server.IsRunning()) {
        std::fprintf(stderr, "Xvfb could not be started\n");
        return 1;
    }
    GrabTimes(server.Display());
    Pipeline(server.Display(), folder);
    return 0;
}
