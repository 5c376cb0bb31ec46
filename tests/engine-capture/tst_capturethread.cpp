/*
 * Runs a real CaptureThread against fakes and checks what reaches the remote side. ThreadRig wires
 * the pieces: its factory builds a CaptureX11 that grabs from a shared FakeScreen, and the
 * thread's output goes to a FakeCall, whose remote member holds the resulting picture and the
 * frame, tile and region records. A test draws on the screen or changes the call's send state,
 * then polls those records until the thread has caught up. Because the thread works concurrently,
 * the order in which a test clears records and lets sends through matters.
 */
#include "engine/capture/capturethread.h"
#include "engine/capture/capturex11.h"
#include "engine/capture/displaycontext.h"
#include "engine/net/networkcontext.h"
#include "engine/net/packetallocator.h"
#include "tests/engine-capture/capturesinkrecorder.h"
#include "tests/engine-capture/fakecall.h"
#include "tests/engine-capture/fakegrabber.h"
#include "tests/engine-capture/fakescreens.h"
#include "tests/engine-capture/recordingpicture.h"

#include <QtTest>

using namespace KX;

namespace {

const QSize kScreen(256, 128);
constexpr int kWaitMs = 10000;

// One complete setup per test. The reference-counted objects sit behind raw pointers, so the
// constructor's AddRef calls and the destructor's Release calls have to stay matched.
struct ThreadRig
{
    FakeScreens screens;
    std::shared_ptr<FakeScreen> screen;
    CaptureSinkRecorder facade;
    NetworkContext network;
    PacketAllocator* pool = new PacketAllocator(QStringLiteral("PacketAllocator"));
    FakeCall* call = new FakeCall;
    CaptureThread* thread = new CaptureThread;
    // Read through the thread's clock. The tests leave it at 0, so time as the thread sees it
    // stands still.
    qint64 now = 0;

    explicit ThreadRig(QSize size = kScreen) : screen(std::make_shared<FakeScreen>(size))
    {
        screens.screens = {{QRect(QPoint(0, 0), size)}};
        DisplayContext::SetScreenSource(&screens);
        pool->AddRef();
        call->AddRef();
        thread->AddRef();
        network.SetPacketAllocator(pool);
        // A copy of the shared_ptr goes into the factory, so the grabber reads the same FakeScreen
        // that the tests draw on.
        auto screenState = screen;
        thread->SetBackEndFactory([screenState](CaptureConfig* c, ICaptureEvent* s, ICapture** out, bool* driver,
                                                int* across, int* down) {
            auto* object = new CaptureX11(c, s, across, down, std::make_unique<FakeGrabber>(screenState),
                                          std::make_unique<RecordingPicture>(std::make_shared<QStringList>()));
            // This reference passes to the caller together with the pointer stored in out.
            object->AddRef();
            *driver = false;
            *out = object;
            return S_OK;
        });
        thread->SetClock([this] { return now; });
        // The test drives the pacing tick itself.
        thread->SetPacingInterval(3600 * 1000);
        thread->SetCaptureRestartDelay(0);
        thread->SetShareDesktop(true);
        thread->SetUsePev(true);
        thread->SetQuality(CaptureConfig::kQualityHigh);
        thread->UpdateCodingParameters();
        thread->Initialize(&facade);
        thread->SetNetwork(&network);
        thread->SetCall(call);
        // Two coloured areas, so a received picture of one flat colour cannot match the screen.
        screen->Fill(QRect(10, 10, 100, 50), Qt::darkBlue);
        screen->Fill(QRect(120, 70, 30, 30), QColor(250, 200, 10));
    }
    ~ThreadRig()
    {
        // The thread is shut down first, while the call, the pool, the screen source and the
        // members its clock reads through this still exist.
        thread->Uninitialize();
        thread->Release();
        call->Release();
        pool->Release();
        DisplayContext::SetScreenSource(nullptr);
    }
    QImage Screen()
    {
        QMutexLocker lock(&screen->mutex);
        return screen->image.copy();
    }
};

} // namespace

class TestCaptureThread : public QObject
{
    Q_OBJECT

private slots:
    void sharesFramesPacedByTheDataConnection()
    {
        ThreadRig rig;
        // Busy from the start: the first frame goes out, the next waits for the connection.
        rig.call->pendingBytes = 1000;
        QCOMPARE(rig.thread->StartCapture(), S_OK);
        QVERIFY(rig.thread->IsRunning());
        QTRY_COMPARE_WITH_TIMEOUT(rig.call->remote.frames, 1, kWaitMs);
        // The first frame carries the full 32 x 32 grid. On this screen a tile is 256 / 32 = 8 by
        // 128 / 32 = 4 pixels.
        QCOMPARE(rig.call->remote.tiles.size(), 1024);
        QCOMPARE(MaxChannelDifference(rig.call->remote.picture, rig.Screen()), 0);
        QCOMPARE(rig.call->remote.regions, QVector<QRect>{QRect(0, 0, 256, 128)});
        QVERIFY(!rig.call->channels.contains(0));
        QCOMPARE(rig.call->flushes.first(), 1); // the display format
        QCOMPARE(rig.call->flushes.last(), 1);  // the packet that ends the frame
        QTRY_VERIFY(rig.thread->FrameDone());

        // A busy data connection holds the next frame back, whatever the polls see meanwhile.
        rig.screen->Fill(QRect(0, 0, 8, 4), Qt::red);
        QTest::qWait(5 * CaptureThread::kDrainPollMs);
        QVERIFY(rig.thread->FrameDone());
        // Bytes and packets count separately: 999 pending bytes with one queued packet still
        // block, while 999 with none queued, as set below, let the frame go.
        rig.call->pendingBytes = 999;
        rig.call->queuedPackets = 1;
        QTest::qWait(5 * CaptureThread::kDrainPollMs);
        QVERIFY(rig.thread->FrameDone());
        // Drained: the next frame is asked for without the tick (an hour here).
        rig.call->remote.tiles.clear();
        // The tile list has to be cleared before this line. Once the queue is empty the frame may
        // arrive at any moment, and a later clear could lose its tile 0.
        rig.call->queuedPackets = 0;
        QTRY_COMPARE_WITH_TIMEOUT(rig.call->remote.frames, 2, kWaitMs);
        QCOMPARE(rig.call->remote.tiles, QVector<int>{0});
        QCOMPARE(MaxChannelDifference(rig.call->remote.picture, rig.Screen()), 0);
        // The same shared rectangle is not sent again.
        QCOMPARE(rig.call->remote.regions.size(), 1);

        // Packets that could not go out: the frame still counts as done, and the next one
        // carries every tile again.
        rig.call->failSends = true;
        rig.screen->Fill(QRect(100, 100, 8, 4), Qt::green);
        // At least one send must fail before sending is allowed again, or the frame could go out
        // normally with just its changed tiles.
        QTRY_VERIFY_WITH_TIMEOUT(rig.call->failedSends > 0, kWaitMs);
        rig.call->failSends = false;
        rig.call->remote.tiles.clear();
        QTRY_COMPARE_WITH_TIMEOUT(rig.call->remote.frames, 3, kWaitMs);
        // The green patch alone touches two tiles: x 100 to 107 spans columns 12 and 13, y 100 to
        // 103 is row 25. A full 1024 shows that everything was resent.
        QCOMPARE(rig.call->remote.tiles.size(), 1024);
        QCOMPARE(rig.thread->Pause(), S_OK);
        QVERIFY(!rig.thread->IsRunning());
        QCOMPARE(rig.call->remote.ends, 1);
        QCOMPARE(rig.call->remote.errors, 0);
    }

    // Stopping while a large frame is being coded on the worker threads: the thread ends well
    // within its wait, and the next start sends the whole screen again.
    void stopWhileCoding()
    {
        const QSize size(960, 540);
        ThreadRig rig(size);
        // Grain over a gradient: slow to code, like a photo.
        QImage grain(size, QImage::Format_RGB32);
        // The fixed seed gives the same grain on every run.
        QRandomGenerator random(3);
        for (int y = 0; y < size.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(grain.scanLine(y));
            for (int x = 0; x < size.width(); ++x) {
                // Grain is 0 to 31 and the gradient reaches 199 at most, so a channel peaks at 230
                // and never overflows.
                const int g = int(random.bounded(32u));
                line[x] = qRgb(x * 200 / size.width() + g, y * 200 / size.height() + g, 100 + g);
            }
        }
        rig.screen->Draw(grain, QPoint(0, 0));
        for (int round = 0; round < 2; ++round) {
            QCOMPARE(rig.thread->StartCapture(), S_OK);
            QTRY_VERIFY_WITH_TIMEOUT(
                [&] {
                    QMutexLocker lock(&rig.screen->mutex);
                    // Round 0 waits for the first grab and round 1 for a second, so each Pause
                    // comes after a frame was read from the screen. The lambda runs anew on each
                    // poll and drops the lock between polls.
                    return rig.screen->grabs > round;
                }(),
                kWaitMs);
            QCOMPARE(rig.thread->Pause(), S_OK);
            QVERIFY(!rig.thread->IsRunning());
        }
        rig.call->remote.tiles.clear();
        // The interrupted rounds may or may not have completed a frame, so the count is taken here
        // instead of assumed.
        const int frames = rig.call->remote.frames;
        QCOMPARE(rig.thread->StartCapture(), S_OK);
        QTRY_COMPARE_WITH_TIMEOUT(rig.call->remote.frames, frames + 1, 4 * kWaitMs);
        QCOMPARE(rig.call->remote.tiles.size(), 1024);
        // Coding this picture loses detail, so closeness is measured instead of an exact match.
        const double psnr = Psnr(rig.call->remote.picture, rig.Screen());
        QVERIFY2(psnr > 30, qPrintable(QString::number(psnr)));
    }

    void startWhileCapturingRestartsLater()
    {
        ThreadRig rig;
        QCOMPARE(rig.thread->StartCapture(), S_OK);
        QCOMPARE(rig.thread->StartCapture(), S_FALSE);
        QVERIFY(rig.thread->IsCapturing());
        QTRY_COMPARE_WITH_TIMEOUT(rig.call->remote.frames, 1, kWaitMs);
    }

    // With the desktop unshared and no screen chosen, starting is a no-op reported as S_FALSE, not
    // an error.
    void nothingSelected()
    {
        ThreadRig rig;
        rig.thread->SetShareDesktop(false);
        rig.thread->SetScreenID(-1);
        QCOMPARE(rig.thread->StartCapture(), S_FALSE);
        QVERIFY(!rig.thread->IsRunning());
    }

    // The failure to open comes back from StartCapture itself, and the facade is told as well.
    void unreachableDisplayIsReported()
    {
        ThreadRig rig;
        rig.screen->openFails = true;
        QCOMPARE(rig.thread->StartCapture(), E_FAIL);
        QVERIFY(!rig.thread->IsRunning());
        QVERIFY(!rig.thread->IsCapturing());
        QVERIFY(rig.facade.Notes().contains(QStringLiteral("notfound:no display here")));
    }

    // Calls the sink methods directly, with no capture started.
    void recordIntake()
    {
        ThreadRig rig;
        // The right edge 9 lies left of the left edge 10, so the width is 9 - 10 + 1 = 0 and the
        // region counts as empty.
        QCOMPARE(rig.thread->OnRegion(QRect(QPoint(10, 0), QPoint(9, 5))), E_UNEXPECTED);
        QCOMPARE(rig.thread->OnDisplayFormat(nullptr), E_POINTER);
        QCOMPARE(rig.thread->OnTile(nullptr), E_UNEXPECTED);
        QCOMPARE(rig.thread->OnUsingDriver(true), S_OK);
        QCOMPARE(rig.facade.Notes(), QStringList{"driver:1"});
        QCOMPARE(rig.thread->SetMaxTileRequest(512), S_FALSE);
        QCOMPARE(rig.thread->SetMaxTileRequest(64), S_OK);
        QCOMPARE(rig.thread->RequestSnapshot(), E_FAIL);
    }
};

// Creates the application object, so events are processed while the tests wait.
QTEST_MAIN(TestCaptureThread)
#include "tst_capturethread.moc"
