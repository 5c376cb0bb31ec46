#include "engine/capture/capturebase.h"
#include "engine/capture/captureconfig.h"
#include "engine/capture/fourcc.h"
#include "engine/capture/monitors.h"
#include "tests/engine-capture/capturesinkrecorder.h"
#include "tests/engine-capture/fakescreens.h"

#include <QtTest>

using namespace KX;

namespace {

// The base leaves the two lists to the platform object.
class PlainCapture : public CaptureBase
{
public:
    using CaptureBase::CaptureBase;
    HRESULT GetApplications(Applications**) override { return E_NOTIMPL; }
    HRESULT GetMonitors(Monitors**) override { return E_NOTIMPL; }
};

struct Base
{
    CaptureConfig config;
    CaptureSinkRecorder sink;
    CaptureBase* object;
    explicit Base(bool withSink = true)
    {
        config.SetColorDepth(24);
        object = new PlainCapture(&config, withSink ? &sink : nullptr, nullptr, nullptr);
        object->AddRef();
    }
    ~Base() { object->Release(); }
    DisplayContext* Context()
    {
        DisplayContext* context = nullptr;
        object->GetDisplayContext(&context);
        return context;
    }
};

} // namespace

class TestCaptureBase : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_screens.screens = {{QRect(0, 0, 1024, 768)}};
        m_screens.primary = 0;
        DisplayContext::SetScreenSource(&m_screens);
        DisplayContext::UpdateDesktopBounds(-1, nullptr);
    }
    void cleanup() { DisplayContext::SetScreenSource(nullptr); }

    void fourCC_data()
    {
        QTest::addColumn<quint32>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("printable") << 0x64636261u << "'abcd'";
        QTest::newRow("one") << 1u << "0x 1 0 0 0";
        QTest::newRow("low byte only") << 0xABu << "0xab 0 0 0";
        QTest::newRow("media tag") << 0x4B4D5250u << "'PRMK'";
    }
    void fourCC()
    {
        QFETCH(quint32, code);
        QFETCH(QString, text);
        QCOMPARE(FormatFourCC(code), text);
    }

    void gridAndLookup()
    {
        CaptureConfig config;
        int across = 0, down = 0;
        auto* object = new PlainCapture(&config, nullptr, &across, &down);
        object->AddRef();
        QCOMPARE(across, 32);
        QCOMPARE(down, 32);
        void* face = nullptr;
        QCOMPARE(object->QueryInterface(Iid::Capture, nullptr), E_POINTER);
        QCOMPARE(object->QueryInterface(Iid::CaptureInternal, &face), S_OK);
        QCOMPARE(face, static_cast<void*>(static_cast<ICaptureInternal*>(object)));
        static_cast<ICaptureInternal*>(face)->Release();
        QVERIFY(Failed(object->QueryInterface(Iid::Tile, &face)));
        QVERIFY(!face);
        QCOMPARE(object->RefCount(), 1);
        object->Release();
    }

    void stateMachine()
    {
        Base base;
        ICapture* capture = base.object;
        QCOMPARE(capture->Pause(), S_FALSE);
        QCOMPARE(capture->Start(), S_OK);
        QCOMPARE(capture->Start(), S_FALSE);
        QCOMPARE(capture->Pause(), S_OK);
        QCOMPARE(capture->Pause(), S_FALSE);
        QCOMPARE(capture->Stop(), S_OK);
        QCOMPARE(capture->Stop(), S_FALSE);
        Base fresh;
        QCOMPARE(fresh.object->Stop(), S_OK);
        QCOMPARE(fresh.object->GetState(), CaptureBase::kStopped);
        QCOMPARE(capture->EnsureInitialized(), S_FALSE);
        QCOMPARE(capture->RequestFrame(10), S_FALSE);
        QCOMPARE(capture->Uninitialize(), S_FALSE);
    }

    void setDisplayContext_data()
    {
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("paused");
        QTest::addColumn<int>("width");
        QTest::addColumn<HRESULT>("result");
        QTest::addColumn<bool>("flagged");
        QTest::newRow("same while running") << true << false << 64 << S_OK << false;
        QTest::newRow("other width while running") << true << false << 80 << S_FALSE << true;
        QTest::newRow("other width while paused") << true << true << 80 << S_OK << false;
        QTest::newRow("other width never started") << false << false << 80 << S_OK << false;
    }
    void setDisplayContext()
    {
        QFETCH(bool, running);
        QFETCH(bool, paused);
        QFETCH(int, width);
        QFETCH(HRESULT, result);
        QFETCH(bool, flagged);
        Base base;
        base.object->Initialize(0, 0, 64, 48);
        base.config.SetFormatChanged(false);
        if (running)
            base.object->Start();
        if (paused)
            base.object->Pause();
        QCOMPARE(base.object->SetDisplayContext(nullptr), E_POINTER);
        DisplayContext other;
        other.Init(24, std::uint32_t(width), 48, 32, 32);
        QCOMPARE(base.object->SetDisplayContext(&other), result);
        QCOMPARE(base.config.GetFormatChanged(), flagged);
        QCOMPARE(base.Context()->Width(), std::uint32_t(width));
        QVERIFY(!base.Context()->FrameBuffer());
    }

    void snapshotOnlyWhenRequested()
    {
        Base base;
        base.object->Initialize(0, 0, 8, 4);
        base.Context()->AllocateFrameBuffer();
        QCOMPARE(base.object->DeliverSnapshot(), E_FAIL);
        QCOMPARE(base.object->RequestSnapshot(), S_OK);
        QCOMPARE(base.object->RequestSnapshot(), S_FALSE);
        QCOMPARE(base.object->DeliverSnapshot(), S_OK);
        QCOMPARE(base.object->DeliverSnapshot(), E_FAIL);
        QCOMPARE(base.sink.snapshots.size(), 1);

        Base noSink(false);
        QCOMPARE(noSink.object->RequestSnapshot(), E_FAIL);
    }

    void snapshotBuffer_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<quint32>("capacity");
        QTest::newRow("1x1") << 1 << 128u;
        QTest::newRow("512x1 is a multiple of 2048") << 512 << 2176u;
    }
    void snapshotBuffer()
    {
        QFETCH(int, width);
        QFETCH(quint32, capacity);
        Base base;
        base.object->Initialize(0, 0, width, 1);
        base.Context()->AllocateFrameBuffer();
        base.object->RequestSnapshot();
        QCOMPARE(base.object->DeliverSnapshot(), S_OK);
        QCOMPARE(base.object->SnapshotCapacity(), capacity);
    }

    // Frame pixels are blue, green, red; the snapshot is placed at the desktop's origin, so a
    // desktop that starts left of the main screen cuts the frame's left part off.
    void snapshotPlacement()
    {
        m_screens.screens = {{QRect(0, 0, 1920, 1080)}, {QRect(-1280, 0, 1280, 1024)}};
        DisplayContext::UpdateDesktopBounds(-1, nullptr);
        QCOMPARE(DisplayContext::DesktopLeft(), -1280);
        Base base;
        base.object->Initialize(0, 0, 1300, 2);
        DisplayContext* context = base.Context();
        context->AllocateFrameBuffer();
        std::uint8_t* pixel = context->FrameBuffer() + 1280 * 3;
        pixel[0] = 0x10;
        pixel[1] = 0x20;
        pixel[2] = 0x30;
        base.object->RequestSnapshot();
        QCOMPARE(base.object->DeliverSnapshot(), S_OK);
        const QImage image = base.sink.snapshots.value(0);
        QCOMPARE(image.size(), QSize(20, 2));
        QCOMPARE(image.pixel(0, 0), qRgb(0x30, 0x20, 0x10));
    }

    void snapshotWithoutFrame()
    {
        Base base;
        base.object->Initialize(0, 0, 8, 4);
        base.object->RequestSnapshot();
        QCOMPARE(base.object->DeliverSnapshot(), E_FAIL);
        QVERIFY(!base.object->SnapshotRequested());
        QVERIFY(base.sink.snapshots.isEmpty());
    }

    void monitors_data()
    {
        QTest::addColumn<QVector<QRect>>("geometries");
        QTest::addColumn<int>("primary");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("primaryEntry");
        const QRect main(0, 0, 1440, 900);
        QTest::newRow("one screen") << QVector<QRect>{main} << 0 << QStringList{"Monitor #1"} << 0;
        QTest::newRow("second is primary") << QVector<QRect>{main, QRect(1440, 0, 1920, 1080)} << 1
                                           << QStringList{"Monitor #1", "Monitor #2"} << 1;
        QTest::newRow("mirror left out") << QVector<QRect>{main, main} << 0 << QStringList{"Monitor #1"} << 0;
        QTest::newRow("one pixel overlap left out")
            << QVector<QRect>{main, QRect(1439, 0, 800, 600), QRect(-800, 0, 800, 600)} << 0
            << QStringList{"Monitor #1", "Monitor #3"} << 0;
    }
    void monitors()
    {
        QFETCH(QVector<QRect>, geometries);
        QFETCH(int, primary);
        QFETCH(QStringList, names);
        QFETCH(int, primaryEntry);
        FakeScreens screens;
        for (const QRect& rect : geometries)
            screens.screens.push_back({rect});
        screens.primary = primary;
        Monitors list(nullptr, &screens);
        QCOMPARE(list.Refresh(), S_OK);
        QStringList got;
        for (int i = 0; i < list.Count(); ++i) {
            got << list.At(i).name;
            QVERIFY(list.At(i).shared);
            QCOMPARE(list.At(i).primary, i == primaryEntry);
            QCOMPARE(list.At(i).workArea, list.At(i).geometry.adjusted(0, 24, 0, 0));
        }
        QCOMPARE(got, names);
    }

    void applicationsEmpty()
    {
        Applications list(nullptr);
        QCOMPARE(list.Refresh(), S_OK);
        QCOMPARE(list.Find(7), E_FAIL);
    }

private:
    FakeScreens m_screens;
};

QTEST_GUILESS_MAIN(TestCaptureBase)
#include "tst_capturebase.moc"
