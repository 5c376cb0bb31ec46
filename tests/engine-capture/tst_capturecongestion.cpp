// Pacing against a real congested call: the far end is a process of its own that the test stops,
// so it reads nothing and the call's data connection backs up.
#include "engine/capture/capturethread.h"
#include "engine/capture/capturex11.h"
#include "tests/engine-capture/capturesinkrecorder.h"
#include "tests/engine-capture/fakegrabber.h"
#include "tests/engine-capture/fakescreens.h"
#include "tests/engine-capture/recordingpicture.h"
#include "tests/engine-net/callpeer.h"
#include "tests/support/screencorpus.h"
#include "tests/support/testca.h"

#include <QProcess>
#include <QtTest>

#include <csignal>

using namespace KX;

namespace {
// Each wait gets this limit for itself, so the whole test can take several times as long.
constexpr int kWaitMs = 30000;
const QSize kScreen(1920, 1080);
} // namespace

class TestCaptureCongestion : public QObject
{
    Q_OBJECT

private slots:
    void stoppedPeerHoldsFramesBack()
    {
        TestCa ca;
        QVERIFY2(ca.IsValid(), qPrintable(ca.Error()));
        ca.TrustOnlyThisCa();
        QProcess peer;
        peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        peer.start(QStringLiteral(NET_PEER_PATH), {ca.Directory()});
        QVERIFY(peer.waitForStarted(kWaitMs));
        QTRY_VERIFY_WITH_TIMEOUT(peer.canReadLine(), kWaitMs);
        const QByteArray line = peer.readLine().trimmed();
        // The peer announces its port as one line. For "PORT 40123", mid(5) below skips the five
        // characters of the prefix and leaves 40123.
        QVERIFY2(line.startsWith("PORT "), line.constData());
        CallPeer caller(QStringLiteral("Presenter"));
        caller.facade->keepPackets = false;
        caller.manager->Connect(QStringLiteral("127.0.0.1"), quint16(line.mid(5).toUInt()), true,
                                QStringLiteral("bluefern"));
        QTRY_COMPARE_WITH_TIMEOUT(caller.facade->LastState(), int(CallState::ConnectedEncrypted), kWaitMs);

        // A photograph: about 3 MB of tiles a frame, far more than the sockets buffer.
        FakeScreens screens;
        screens.screens = {{QRect(QPoint(0, 0), kScreen)}};
        DisplayContext::SetScreenSource(&screens);
        auto screen = std::make_shared<FakeScreen>(kScreen);
        const QImage photo = Test::LoadScreenCorpus(QStringLiteral("photo"));
        QVERIFY(!photo.isNull());
        screen->Draw(photo, QPoint(0, 0));

        CaptureSinkRecorder facade;
        auto* thread = new CaptureThread;
        thread->AddRef();
        // The lambda holds the fake screen by shared pointer, so the screen lives as long as the
        // thread keeps the factory. The AddRef is the reference handed out through out.
        thread->SetBackEndFactory([screen](CaptureConfig* c, ICaptureEvent* s, ICapture** out, bool* driver,
                                           int* across, int* down) {
            auto* object = new CaptureX11(c, s, across, down, std::make_unique<FakeGrabber>(screen),
                                          std::make_unique<RecordingPicture>(std::make_shared<QStringList>()));
            object->AddRef();
            *driver = false;
            *out = object;
            return S_OK;
        });
        // One hour in milliseconds. No timer tick falls into the test, so the SlotTimeout calls
        // below are the ticks that count.
        thread->SetPacingInterval(3600 * 1000);
        thread->SetCaptureRestartDelay(0);
        thread->SetShareDesktop(true);
        thread->SetUsePev(false);
        // Every frame carries every tile.
        thread->SetRefreshPeriod(1);
        thread->SetQuality(CaptureConfig::kQualityHigh);
        thread->UpdateCodingParameters();
        thread->Initialize(&facade);
        thread->SetNetwork(caller.manager->GetNetworkContext());
        thread->SetCall(caller.Call().Get());

        ::kill(pid_t(peer.processId()), SIGSTOP);
        // The peer is stopped before the capture starts, so not even the first frame is read at
        // the far end.
        QCOMPARE(thread->StartCapture(), S_OK);
        ComPtr<INetworkCallStatistics> statistics;
        caller.Call().QueryTo(Iid::NetworkCallStatistics, &statistics);
        int count = 0, bytes = 0;
        // Frames go out until the kernel's buffers are full and the data connection backs up.
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            // FrameDone is false from the tick that asks for a frame until that frame is through.
            // The queue is looked at after that, when the frame's packets have been handed over.
            QTRY_VERIFY_WITH_TIMEOUT(thread->FrameDone(), kWaitMs);
            statistics->GetDataQueue(&count, &bytes);
            // One waiting packet or 1000 bytes count as backed up; with no packet and 999 bytes
            // the loop ticks again.
            if (count > 0 || bytes > 999)
                break;
            QVERIFY2(waited.elapsed() < kWaitMs, "the call never backed up");
            thread->SlotTimeout();
        }
        // Congested: the tick asks for no frame.
        for (int tick = 0; tick < 3; ++tick) {
            thread->SlotTimeout();
            QVERIFY(thread->FrameDone());
        }

        ::kill(pid_t(peer.processId()), SIGCONT);
        // The comma runs a tick before each check, so ticks go on while the peer drains the
        // connection, until one of them asks for a frame. The inner parentheses keep the macro
        // from reading two arguments.
        QTRY_VERIFY_WITH_TIMEOUT((thread->SlotTimeout(), !thread->FrameDone()), kWaitMs);

        // The thread ends while the facade, the fake screens and the call still exist. The screen
        // source is then cleared, because it points at a local of this function.
        thread->Uninitialize();
        thread->Release();
        DisplayContext::SetScreenSource(nullptr);
        caller.manager->HangUp();
        // A stopped process could not react to the hang-up, so this wait relies on the SIGCONT
        // above.
        QVERIFY(peer.waitForFinished(kWaitMs));
    }
};

QTEST_MAIN(TestCaptureCongestion)
#include "tst_capturecongestion.moc"
