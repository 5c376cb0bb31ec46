// What the viewer adds to the frame decoder on the receiving end: each corpus screen as a whole
// frame, then a frame of ten changed tiles, decoded into a sink that keeps nothing (the decoder
// alone) and decoded into a shown viewer with its repaint carried out. Prints the fastest of
// several runs in ms per frame and the viewer's share on top of the decoder; for frames of a few
// tiles that share is meant to stay at 25 % or below.
// Run `viewer_paint [data folder]` in an X session or with QT_QPA_PLATFORM=offscreen.
#include "engine/capture/framestream.h"
#include "engine/capture/fullframezipdecoder.h"
#include "engine/capture/iframesender.h"
#include "engine/capture/iremotedrawevent.h"
#include "engine/net/comptr.h"
#include "engine/net/ipacket.h"
#include "engine/net/packetallocator.h"
#include "engine/viewer/customframe.h"
#include "engine/viewer/kxviewer.h"
#include "tests/support/screencorpus.h"
#include "tests/support/screenframefeed.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace KX;

namespace {

const int kRuns = qEnvironmentVariableIsSet("KX_BENCH_RUNS") ? qEnvironmentVariableIntValue("KX_BENCH_RUNS") : 51;
const std::vector<std::uint32_t> kChangedTiles{40, 41, 42, 300, 301, 302, 500, 700, 701, 1000};

struct Packet
{
    QByteArray bytes;
    std::uint8_t flags;
};
using Frame = std::vector<Packet>;

class Keep : public IFrameSender
{
public:
    HRESULT SendFramePacket(IPacket* packet) override
    {
        std::uint8_t* data = nullptr;
        std::uint32_t length = 0;
        packet->GetData(&data, &length);
        frame->push_back({QByteArray(reinterpret_cast<const char*>(data), int(length)), data[3]});
        return S_OK;
    }
    Frame* frame = nullptr;
};

class Discard : public IRemoteDrawEvent
{
public:
    HRESULT OnDisplayFormat(const QSize&, int, int, int, int, int, int, int) override { return S_OK; }
    HRESULT OnRegionOfInterest(const QRect&) override { return S_OK; }
    HRESULT OnEndOfPresentation() override { return S_OK; }
    HRESULT OnTile(int, const QRect&, bool, const QImage&, std::uint32_t) override { return S_OK; }
};

void Decode(FullFrameZipDecoder& decoder, const Frame& frame)
{
    for (const Packet& p : frame) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(p.bytes.constData());
        decoder.Decode(bytes + FrameStream::kRecordsOffset, std::uint32_t(p.bytes.size()) - FrameStream::kRecordsOffset,
                       p.flags);
    }
}

// The fastest of several runs: on a shared machine other work only ever adds time, and a small
// frame's cost is otherwise lost in it.
double FastestMs(const std::function<void()>& pass)
{
    double fastest = 1e300;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        pass();
        fastest = std::min(fastest, double(timer.nsecsElapsed()) / 1e6);
    }
    return fastest;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    ComPtr<PacketAllocator> pool(new PacketAllocator(QStringLiteral("bench")));
    Keep keep;
    Test::ScreenFrameFeed feed(pool.Get(), &keep);

    KxViewer viewer(nullptr, nullptr, 0);
    viewer.setFixedSize(1920, 1080);
    viewer.Frame()->show();
    app.processEvents();
    Discard discard;
    FullFrameZipDecoder alone(&discard, nullptr, QStringLiteral("alone"));
    FullFrameZipDecoder drawing(&viewer, nullptr, QStringLiteral("viewer"));
    alone.Initialize();
    drawing.Initialize();
    // The viewer's repaint is a posted update request; carrying it out is part of the cost. It is
    // delivered with everything posted, as the event loop does: a delivery of one event type
    // leaves its entry in Qt's posted-event list, which then grows with every frame and makes
    // each later delivery slower, a cost no application pays.
    auto paint = [&] { QCoreApplication::sendPostedEvents(); };

    std::printf("%-10s %-12s %8s %8s %12s %12s %9s\n", "screen", "frame", "packets", "decoder", "decode+draw",
                "decode+paint", "viewer");
    for (const QString& name : Test::ScreenCorpusNames()) {
        const QImage image = Test::LoadScreenCorpus(name, folder);
        if (image.isNull()) {
            std::fprintf(stderr, "missing corpus image %s\n", qPrintable(name));
            return 1;
        }
        Frame format, full, changed;
        keep.frame = &format;
        feed.SendFormat(image);
        keep.frame = &full;
        feed.SendFrame(image);
        keep.frame = &changed;
        feed.SendFrame(Test::ChangeTiles(image, feed, kChangedTiles), kChangedTiles);
        Decode(alone, format);
        Decode(drawing, format);
        Decode(drawing, full);
        paint();

        for (const auto& row : {std::pair<const char*, const Frame*>{"full", &full}, {"10 tiles", &changed}}) {
            const char* label = row.first;
            const Frame* frame = row.second;
            const double decoder = FastestMs([&] { Decode(alone, *frame); });
            // Into the viewer's pictures only, the repaint left for later: the share of painting.
            const double drawn = FastestMs([&] { Decode(drawing, *frame); });
            paint();
            const double viewed = FastestMs([&] {
                Decode(drawing, *frame);
                paint();
            });
            std::printf("%-10s %-12s %8zu %8.3f %12.3f %12.3f %+8.1f%%\n", qPrintable(name), label, frame->size(),
                        decoder, drawn, viewed, 100.0 * (viewed - decoder) / decoder);
        }
    }
    return 0;
}
