/*
 * Drives the capture engine by hand on a fake screen and checks which tiles reach the sink, in
 * what order and from which coder. A test draws on the fake screen, asks the rig for a frame, and
 * reads what the recording sink noted. Time is a plain number in the rig, and queued commands move
 * when the test delivers posted events and then calls SlotTimeout, so no test here sleeps. The
 * sink is declared before the rig, because the engine keeps using it until the rig's destructor
 * has ended it. Two tests go below the engine: one scans a frame with the change detector alone,
 * the other steps the X11 back end through its states.
 */
#include "engine/capture/captureconfig.h"
#include "engine/capture/captureengine.h"
#include "engine/capture/capturex11.h"
#include "engine/capture/displaycontext.h"
#include "engine/capture/monitors.h"
#include "engine/capture/tilechangedetector.h"
#include "tests/engine-capture/capturesinkrecorder.h"
#include "tests/engine-capture/fakegrabber.h"
#include "tests/engine-capture/fakescreens.h"
#include "tests/engine-capture/recordingpicture.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QtTest>

#include <cstring>

using namespace KX;

namespace {

// 256 x 128 gives tiles of 8 x 4 pixels: tile n covers x 8*(n%32), y 4*(n/32).
const QSize kScreen(256, 128);

// Keeps every tile it is handed, so the pool runs dry.
class HoldingSink : public CaptureSinkRecorder
{
public:
    // The reference is taken before the tile is stored, so it stays out of the pool after the
    // engine lets go of it. The base class still records it, so Tiles() works as with the plain
    // recorder.
    HRESULT OnTile(ITile* tile) override
    {
        tile->AddRef();
        held.append(tile);
        return CaptureSinkRecorder::OnTile(tile);
    }
    // Gives the tiles back, after which the next frame can take them again.
    void ReleaseAll()
    {
        for (ITile* tile : held)
            tile->Release();
        held.clear();
    }
    // Each pointer here owns one reference, given up in ReleaseAll.
    QVector<ITile*> held;
};

// An engine with its configuration, fake screen and clock. The factory and the clock lambda keep a
// pointer to the rig, so it must stay where it was built and must not be copied.
struct EngineRig
{
    FakeScreens screens;
    CaptureConfig config;
    std::shared_ptr<FakeScreen> screen = std::make_shared<FakeScreen>(kScreen);
    std::shared_ptr<QStringList> pictureLog = std::make_shared<QStringList>();
    CaptureEngine* engine = nullptr;
    // The engine's time in milliseconds. It stands still until a test adds to it, so a delay of
    // 500 ms is not over at 499.
    qint64 now = 1000;

    QSize size;

    explicit EngineRig(CaptureSinkRecorder& sink, QSize screenSize = kScreen)
        : screen(std::make_shared<FakeScreen>(screenSize)), size(screenSize)
    {
        // The screen source is one setting for the whole process. It is set before the desktop
        // bounds are worked out, since those come from the screens it lists.
        screens.screens = {{QRect(QPoint(0, 0), screenSize)}};
        DisplayContext::SetScreenSource(&screens);
        DisplayContext::UpdateDesktopBounds(-1, nullptr);
        config.SetShareDesktop(true);
        config.SetUsePev(true);
        config.SetQuality(CaptureConfig::kQualityHigh);
        config.UpdateCodingParameters();
        // Called by the engine when it needs its back end. It reads screen and pictureLog from the
        // rig at that moment and returns the object with one reference taken for the engine.
        auto factory = [this](CaptureConfig* c, ICaptureEvent* s, ICapture** out, bool* driver, int* across,
                              int* down) {
            auto* object = new CaptureX11(c, s, across, down, std::make_unique<FakeGrabber>(screen),
                                          std::make_unique<RecordingPicture>(pictureLog));
            object->AddRef();
            *driver = false;
            *out = object;
            return S_OK;
        };
        engine = new CaptureEngine(&config, &sink, factory);
        engine->AddRef();
        engine->SetClock([this] { return now; });
    }
    ~EngineRig()
    {
        // The engine goes first, while the configuration, the screens and the clock value it uses
        // are still there; members are destroyed after this body has run.
        engine->Uninitialize();
        engine->Release();
        DisplayContext::SetScreenSource(nullptr);
    }
    HRESULT Begin()
    {
        // A failed Initialize is returned as it is and Start is not tried, so a test sees the
        // first error.
        const HRESULT hr = engine->Initialize(0, 0, size.width(), size.height());
        return Failed(hr) ? hr : engine->Start();
    }
    HRESULT Frame(std::uint32_t* coded = nullptr)
    {
        // The tile count is read after a failed frame too, which lets tests check that a failure
        // coded nothing.
        const HRESULT hr = engine->CaptureFrame();
        if (coded)
            *coded = engine->TilesCoded();
        return hr;
    }
};

// Noise, smooth gradients and flat text areas, so tiles go to every coder.
QImage MixedPicture(QSize size, quint32 seed)
{
    // The same size and seed give the same pixels each time, and the comparison of two separate
    // engine runs depends on that.
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // At a width of 640 the noise fills columns 0 to 212, and the gradient is written to
            // the rest before the white area covers part of it.
            line[x] = x < size.width() / 3 ? QRgb(random.generate())
                                           : qRgb(x * 255 / size.width(), y * 255 / size.height(), 128);
        }
    }
    QPainter painter(&image);
    // At a width of 640 this starts at column 426 and is 213 wide, so it ends at 638 and the last
    // column keeps its gradient.
    painter.fillRect(QRect(size.width() * 2 / 3, 0, size.width() / 3, size.height()), Qt::white);
    painter.setPen(Qt::black);
    // The row number is part of the text, so no two lines of text are the same.
    for (int y = 12; y < size.height(); y += 14)
        painter.drawText(QPoint(size.width() * 2 / 3 + 4, y), QStringLiteral("int main() { return %1; }").arg(y));
    return image;
}

// Keeps the order in which the tiles arrived, so a comparison of the numbers checks the order as
// well.
QVector<int> Numbers(const QVector<CaptureSinkRecorder::TileRecord>& tiles)
{
    QVector<int> numbers;
    for (const auto& tile : tiles)
        numbers << tile.number;
    return numbers;
}

} // namespace

class TestCaptureEngine : public QObject
{
    Q_OBJECT

private slots:
    void firstFrameWholeThenIdleSendsNothing()
    {
        CaptureSinkRecorder sink;
        EngineRig rig(sink);
        QCOMPARE(rig.Begin(), S_OK);
        QVERIFY(sink.Notes().contains(QStringLiteral("driver:0")));
        std::uint32_t coded = 0;
        QCOMPARE(rig.Frame(&coded), S_OK);
        // The grid is 32 by 32, and the first frame has no earlier state to compare with, so all
        // 1024 tiles are coded.
        QCOMPARE(coded, 1024u);
        const auto tiles = sink.Tiles();
        QCOMPARE(tiles.size(), 1024);
        QVERIFY(tiles.first().first && !tiles.first().last);
        QVERIFY(tiles.last().last && !tiles.last().first);
        // value(0) gives an empty rectangle if no region was reported, so the test fails here
        // instead of reading past the end.
        QCOMPARE(sink.regions.value(0), QRect(0, 0, 256, 128));

        sink.ClearTiles();
        // Nothing was drawn since the last frame. An idle frame is a success with no tiles, not an
        // error.
        QCOMPARE(rig.Frame(&coded), S_OK);
        QCOMPARE(coded, 0u);
        QVERIFY(sink.Tiles().isEmpty());
    }

    void onlyTouchedTiles_data()
    {
        QTest::addColumn<QRect>("change");
        QTest::addColumn<QVector<int>>("expected");
        // Column 8 / 8 = 1 and row 4 / 4 = 1, so the tile is 1 * 32 + 1 = 33.
        QTest::newRow("one tile") << QRect(8, 4, 8, 4) << QVector<int>{33};
        // Column 255 / 8 = 31 and row 127 / 4 = 31 give 31 * 32 + 31 = 1023, the last tile of the
        // grid.
        QTest::newRow("one pixel") << QRect(255, 127, 1, 1) << QVector<int>{1023};
        // Pixels 12 to 19 start in column 1 (8 to 15) and end in column 2 (16 to 23).
        QTest::newRow("across two columns") << QRect(12, 0, 8, 1) << QVector<int>{1, 2};
        QTest::newRow("two rows") << QRect(0, 3, 1, 2) << QVector<int>{0, 32};
    }
    void onlyTouchedTiles()
    {
        QFETCH(QRect, change);
        QFETCH(QVector<int>, expected);
        CaptureSinkRecorder sink;
        EngineRig rig(sink);
        QCOMPARE(rig.Begin(), S_OK);
        // Takes the full first frame out of the way. Without it the change would be lost among
        // 1024 tiles.
        rig.Frame();
        sink.ClearTiles();
        rig.screen->Fill(change, Qt::darkRed);
        QCOMPARE(rig.Frame(), S_OK);
        const auto tiles = sink.Tiles();
        QCOMPARE(Numbers(tiles), expected);
        // A frame of one tile carries both marks on that tile. The comparison above has already
        // ruled out an empty list, so first() and last() can be read.
        QVERIFY(tiles.first().first);
        QVERIFY(tiles.last().last);
        for (int i = 1; i < tiles.size(); ++i)
            QVERIFY(!tiles[i].first);
    }

    void periodicRefresh()
    {
        CaptureSinkRecorder sink;
        EngineRig rig(sink);
        rig.config.SetRefreshPeriod(3);
        QCOMPARE(rig.Begin(), S_OK);
        std::uint32_t coded[4] = {};
        // The screen is never drawn on here, so a full frame after the first can come from the
        // refresh period alone.
        for (std::uint32_t& c : coded)
            rig.Frame(&c);
        // The first frame is the full one after Start; the third is the refresh.
        QCOMPARE(coded[0], 1024u);
        QCOMPARE(coded[1], 0u);
        QCOMPARE(coded[2], 1024u);
        QCOMPARE(coded[3], 0u);
    }

    // A tile that could not be taken from the pool keeps its old checksum, so it is sent with
    // the next frame instead of never.
    void emptyPoolLosesNoTile()
    {
        HoldingSink sink;
        EngineRig rig(sink);
        QCOMPARE(rig.Begin(), S_OK);
        rig.Frame();
        // The sink now holds all the tiles of the first frame, and the pool has none left for the
        // next one.
        QCOMPARE(sink.held.size(), 1024);
        sink.ClearTiles();
        // x 40 / 8 = 5 in the top row, so tile 5 is the one that must not get lost.
        rig.screen->Fill(QRect(40, 0, 8, 4), Qt::blue);
        std::uint32_t coded = 0;
        QVERIFY(Failed(rig.Frame(&coded)));
        QCOMPARE(coded, 0u);
        sink.ReleaseAll();
        QCOMPARE(rig.Frame(&coded), S_OK);
        // Tile 5 is held again by now. It goes back before the rig ends the engine; the sink's
        // record of it stays and is compared below.
        sink.ReleaseAll();
        QCOMPARE(Numbers(sink.Tiles()), QVector<int>{5});
    }

    // Tiles coded on the engine's worker threads come out exactly as the capture thread alone
    // codes them: same tiles, order, coders, bytes and frame marks, frame after frame.
    void workersCodeLikeOneThread_data()
    {
        QTest::addColumn<bool>("usePev");
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("quality");
        QTest::newRow("default: 16 bits, zlib first") << false << 16 << int(CaptureConfig::kQualityGood);
        QTest::newRow("palette coder, 24 bits") << true << 24 << int(CaptureConfig::kQualityHigh);
        QTest::newRow("jpeg first, 24 bits") << false << 24 << int(CaptureConfig::kQualityGood);
    }
    void workersCodeLikeOneThread()
    {
        QFETCH(bool, usePev);
        QFETCH(int, depth);
        QFETCH(int, quality);
        const QSize size(640, 360);
        QVector<QVector<CaptureSinkRecorder::TileRecord>> frames[2];
        // Both runs get the same pictures from the same seeds, once with no worker and once with
        // three, each on a fresh sink and rig.
        for (int workers : {0, 3}) {
            CaptureSinkRecorder sink;
            EngineRig rig(sink, size);
            rig.config.SetUsePev(usePev);
            rig.config.SetScreenDepth(std::uint32_t(depth));
            rig.config.SetQuality(quality);
            rig.config.UpdateCodingParameters();
            // Set before Begin; the check after it shows that the engine really runs with this
            // many.
            rig.engine->SetCodingWorkers(workers);
            QCOMPARE(rig.Begin(), S_OK);
            QCOMPARE(rig.engine->CodingWorkers(), workers);
            rig.screen->Draw(MixedPicture(size, 7), QPoint(0, 0));
            for (int frame = 0; frame < 3; ++frame) {
                if (frame == 1)
                    rig.screen->Draw(MixedPicture(QSize(300, 200), 8), QPoint(37, 41)); // part of the screen
                if (frame == 2)
                    rig.screen->Draw(MixedPicture(size, 9), QPoint(0, 3)); // all of it, scrolled
                sink.ClearTiles();
                QCOMPARE(rig.Frame(), S_OK);
                // Index 0 holds the run on the capture thread alone, index 1 the one with workers.
                frames[workers ? 1 : 0].append(sink.Tiles());
            }
        }
        QCOMPARE(frames[1].size(), 3);
        QCOMPARE(frames[1][0].size(), 1024);
        // The second frame changes part of the screen, so it has to send some tiles but not all.
        // Otherwise the runs would be compared on full frames alone.
        QVERIFY(frames[1][1].size() > 0 && frames[1][1].size() < 1024);
        QSet<int> coders;
        for (int frame = 0; frame < 3; ++frame) {
            // Equal sizes are checked first, so the index below is valid in both lists.
            QCOMPARE(frames[1][frame].size(), frames[0][frame].size());
            for (int i = 0; i < frames[0][frame].size(); ++i) {
                const auto& alone = frames[0][frame][i];
                const auto& pooled = frames[1][frame][i];
                QCOMPARE(pooled.number, alone.number);
                QCOMPARE(pooled.coder, alone.coder);
                QCOMPARE(pooled.first, alone.first);
                QCOMPARE(pooled.last, alone.last);
                QVERIFY2(pooled.data == alone.data, qPrintable(QStringLiteral("frame %1 tile %2").arg(frame).arg(i)));
                coders.insert(pooled.coder);
            }
        }
        QVERIFY(coders.size() >= 2); // more than one coder was really exercised
    }

    // A stop while a frame is coded: the tiles not yet coded are given up, none is half sent,
    // and what was not sent goes out after the next start.
    void abortedFrameResendsAfterStart()
    {
        CaptureSinkRecorder sink;
        EngineRig rig(sink);
        rig.engine->SetCodingWorkers(2);
        QCOMPARE(rig.Begin(), S_OK);
        // The abort is given before the frame, so the outcome does not depend on timing: the frame
        // finds it already set.
        rig.engine->AbortCoding();
        // Starts at 1, so the 0 compared below must have come from the engine's own count.
        std::uint32_t coded = 1;
        QCOMPARE(rig.Frame(&coded), E_ABORT);
        QCOMPARE(coded, 0u);
        QVERIFY(sink.Tiles().isEmpty());
        QCOMPARE(rig.engine->Stop(), S_OK);
        QCOMPARE(rig.engine->CodingWorkers(), -1); // the workers ended with the engine's stop
        // A new start lifts the abort. No tile went out before, so the next frame has to carry all
        // 1024.
        QCOMPARE(rig.engine->Start(), S_OK);
        QCOMPARE(rig.Frame(&coded), S_OK);
        QCOMPARE(coded, 1024u);
    }

    void commandQueue()
    {
        CaptureSinkRecorder sink;
        EngineRig rig(sink);
        QCOMPARE(rig.Begin(), S_OK);
        rig.engine->RequestFrame(0);
        rig.engine->RequestFrame(0);
        // A request travels as a posted event and joins the queue on delivery. Without this call
        // SlotTimeout would find nothing to do.
        QCoreApplication::sendPostedEvents(rig.engine);
        // One timeout runs one command: the second request is still queued afterwards, although it
        // is due as well.
        rig.engine->SlotTimeout();
        QCOMPARE(rig.screen->grabs, 1);
        QCOMPARE(rig.engine->QueuedCommands(), std::size_t(1));
        rig.engine->SlotTimeout();
        QCOMPARE(rig.screen->grabs, 2);

        // An idle frame asks again itself, 500 ms later.
        QCoreApplication::sendPostedEvents(rig.engine);
        QCOMPARE(rig.engine->QueuedCommands(), std::size_t(1));
        // The clock has not moved, so the frame the idle one asked for is not due and stays in the
        // queue.
        rig.engine->SlotTimeout();
        QCOMPARE(rig.screen->grabs, 2);
        rig.now += 500;
        rig.engine->SlotTimeout();
        QCOMPARE(rig.screen->grabs, 3);

        // The end command drops the frame queued behind it.
        QCoreApplication::sendPostedEvents(rig.engine);
        rig.engine->PostCommand(CaptureEngine::kEnd, 0);
        QCoreApplication::sendPostedEvents(rig.engine);
        // Moves past the time of the queued frame too. That it is not grabbed then shows it was
        // dropped and not merely early.
        rig.now += 1000;
        rig.engine->SlotTimeout();
        QCOMPARE(rig.engine->QueuedCommands(), std::size_t(0));
        QVERIFY(!rig.engine->IsStarted());
        QCOMPARE(rig.screen->grabs, 3);
    }

    void pausedFrameDoesNothing()
    {
        CaptureSinkRecorder sink;
        EngineRig rig(sink);
        QCOMPARE(rig.Begin(), S_OK);
        rig.engine->Pause();
        // A paused engine refuses before it touches the screen: no grab is made and no further
        // frame is asked for.
        QCOMPARE(rig.engine->CaptureFrame(), E_UNEXPECTED);
        QCoreApplication::sendPostedEvents(rig.engine);
        QCOMPARE(rig.engine->QueuedCommands(), std::size_t(0));
        QCOMPARE(rig.screen->grabs, 0);
    }

    void failedGrabRetriesOnce()
    {
        CaptureSinkRecorder sink;
        EngineRig rig(sink);
        QCOMPARE(rig.Begin(), S_OK);
        rig.screen->grabFails = true;
        QVERIFY(Failed(rig.engine->CaptureFrame()));
        // The failed frame posts its request for another one; once delivered, exactly one is
        // waiting.
        QCoreApplication::sendPostedEvents(rig.engine);
        QCOMPARE(rig.engine->QueuedCommands(), std::size_t(1));
        QVERIFY(sink.Tiles().isEmpty());
    }

    void displayUnreachableIsReported()
    {
        CaptureSinkRecorder sink;
        EngineRig rig(sink);
        rig.screen->openFails = true;
        // Begin passes on the failure, and the sink is told the reason in the grabber's own words.
        QVERIFY(Failed(rig.Begin()));
        QVERIFY(sink.Notes().contains(QStringLiteral("notfound:no display here")));
    }

    // Frames come at the configured depth; a 16-bit tile of few colours goes as its exact palette.
    void sixteenBitFrames()
    {
        CaptureSinkRecorder sink;
        EngineRig rig(sink);
        rig.config.SetUsePev(false);
        rig.config.SetScreenDepth(16);
        rig.config.SetQuality(CaptureConfig::kQualityGood);
        rig.config.UpdateCodingParameters();
        QCOMPARE(rig.config.GetColorDepth(), 16);
        QCOMPARE(rig.Begin(), S_OK);
        QCOMPARE(rig.Frame(), S_OK);
        QVERIFY(sink.Notes().contains(QStringLiteral("format:256x128x16")));
        QCOMPARE(sink.Tiles().value(0).coder, 4);
    }

    // A grid whose last column and row are wider and taller than the rest, at 16 bits.
    void detectorOnAnUnevenGrid_data()
    {
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QVector<int>>("expected");
        // 249 / 6 would be column 41 and 129 / 4 row 32. Both are held at 31, the last of the
        // grid.
        QTest::newRow("last pixel") << QPoint(249, 129) << QVector<int>{1023};
        // x 190 / 6 = 31, the last column, and y 10 / 4 = 2, so the tile is 2 * 32 + 31 = 95.
        QTest::newRow("inside the wide last column") << QPoint(190, 10) << QVector<int>{2 * 32 + 31};
        QTest::newRow("first pixel") << QPoint(0, 0) << QVector<int>{0};
        QTest::newRow("tall last row") << QPoint(7, 125) << QVector<int>{31 * 32 + 1};
    }
    void detectorOnAnUnevenGrid()
    {
        QFETCH(QPoint, pixel);
        QFETCH(QVector<int>, expected);
        DisplayContext frame;
        frame.Init(16, 250, 130, 0, 0);
        // The last column takes what the others leave: 250 - 31 * 6 = 64 pixels. The rows are 4
        // high and the last one has 130 - 31 * 4 = 6.
        QCOMPARE(frame.TileWidth(), 6u);
        QCOMPARE(frame.LastColumnWidth(), 64u);
        QVERIFY(Succeeded(frame.AllocateFrameBuffer()));
        frame.SetBufferSize(frame.OwnedSize());
        std::memset(frame.FrameBuffer(), 0x33, frame.OwnedSize());
        TileChangeDetector detector;
        QVERIFY(detector.Scan(frame));
        // Before anything is stored each tile counts as changed; the two ends of the grid stand
        // for the rest.
        QVERIFY(detector.Changed(0) && detector.Changed(1023));
        for (std::uint32_t n = 0; n < 1024; ++n)
            detector.Store(frame, n);
        // The frame equals what was stored and Scan still returns true, so its result does not say
        // whether something changed. Changed() does.
        QVERIFY(detector.Scan(frame));
        // Flips a single bit in the second byte of a two-byte pixel. For x 249 that is byte 2 *
        // 249 + 1 = 499 of the row.
        frame.FrameBuffer()[pixel.y() * frame.RowStride() + pixel.x() * 2 + 1] ^= 0x40;
        QVERIFY(detector.Scan(frame));
        QVector<int> changed;
        for (int n = 0; n < 1024; ++n)
            if (detector.Changed(std::uint32_t(n)))
                changed << n;
        QCOMPARE(changed, expected);
        // Forgets what was stored. Tile 500 was untouched in the scan before and has to count as
        // changed now.
        detector.Invalidate();
        detector.Scan(frame);
        QVERIFY(detector.Changed(500));
    }

    void desktopPicture()
    {
        CaptureConfig config;
        auto log = std::make_shared<QStringList>();
        auto screen = std::make_shared<FakeScreen>(kScreen);
        CaptureSinkRecorder sink;
        auto* capture = new CaptureX11(&config, &sink, nullptr, nullptr, std::make_unique<FakeGrabber>(screen),
                                       std::make_unique<RecordingPicture>(log));
        capture->AddRef();
        capture->Initialize(0, 0, 16, 16);
        QCOMPARE(*log, QStringList{"restore"}); // a picture an earlier run left swapped
        log->clear();
        QCOMPARE(capture->Stop(), S_FALSE); // stopped, but no picture to put back
        QCOMPARE(capture->RestoreDesktopPicture(), S_FALSE);
        QVERIFY(log->isEmpty()); // stopping what never started leaves the desktop alone
        QCOMPARE(capture->Start(), S_OK);
        // A second start changes nothing and says so with S_FALSE. The picture is not hidden
        // twice, which would add a second "hide" to the log.
        QCOMPARE(capture->Start(), S_FALSE);
        QCOMPARE(capture->HideDesktopPicture(24), S_FALSE);
        QCOMPARE(*log, QStringList{"hide"});
        QCOMPARE(capture->Pause(), S_OK);
        config.SetFormatChanged(true);
        QCOMPARE(capture->Start(), S_OK);
        // Across the pause and the start with a changed format, the picture is put back once and
        // hidden once more.
        QCOMPARE(*log, (QStringList{"hide", "restore", "hide"}));
        QCOMPARE(capture->Stop(), S_OK);
        // The picture is already back, so a second stop adds no "restore" to the log.
        QCOMPARE(capture->Stop(), S_FALSE);
        QCOMPARE(*log, (QStringList{"hide", "restore", "hide", "restore"}));
        QVERIFY(!capture->PictureHidden());

        Applications* applications = nullptr;
        QCOMPARE(capture->GetApplications(&applications), E_NOTIMPL);
        QVERIFY(!applications);
        Monitors* monitors = nullptr;
        QCOMPARE(capture->GetMonitors(&monitors), S_OK);
        QVERIFY(monitors);
        QCOMPARE(capture->GetMonitors(&monitors), S_OK); // the old list is replaced
        // The list belongs to the caller, who deletes the last one received.
        delete monitors;
        capture->Release();
    }
};

QTEST_MAIN(TestCaptureEngine)
#include "tst_captureengine.moc"
