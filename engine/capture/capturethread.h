#pragma once

#include "core/refcountobject.h"
#include "core/simplelock.h"
#include "engine/capture/captureconfig.h"
#include "engine/capture/captureengine.h"
#include "engine/capture/framestreamwriter.h"
#include "engine/capture/icaptureevent.h"
#include "engine/capture/iframesender.h"
#include "engine/net/comptr.h"
#include "engine/net/inetworkcall.h"

#include <QEvent>
#include <QMutex>
#include <QRect>
#include <QThread>
#include <QTimer>
#include <QWaitCondition>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>

namespace KX {

class NetworkContext;

// The presenter's side of screen sharing. Its thread runs the capture engine; what the engine
// delivers is queued and packed, on the thread that owns this object (where the call lives),
// into screen-frame packets on the call's data channel. The next frame is asked for only once the
// last one is packed and the data connection has drained: that is looked at as soon as a frame is
// packed and then every few milliseconds until it holds, so a change waits no longer than the
// pacing delay; a one-second tick stays for the pause marker.
class CaptureThread : public QThread,
                      public RefCountObject,
                      public ICaptureEvent,
                      public CaptureConfig,
                      private IFrameSender
{
    Q_OBJECT

public:
    enum Command : int { kStart = 1001, kPause = 1002, kResume = 1003, kDrain = 1005 };
    static constexpr int kPacingMs = 1000;
    static constexpr int kDrainPollMs = 10;
    static constexpr int kCaptureRestartMs = 2000;
    static constexpr int kRegionRepeatMs = 1000;
    static constexpr int kMaxPendingBytes = 999;
    static constexpr int kStopWaitMs = 5000;
    // A pacing tick this much later than the one before (and at least five intervals): this
    // process was held up, stopped or starved, long enough for the viewers' picture to have been
    // ended for a silent presenter.
    static constexpr int kHeldUpMs = 5000;

    class CustomEvent : public QEvent
    {
    public:
        CustomEvent(int type, int delayMs) : QEvent(QEvent::Type(type)), delay(delayMs) {}
        int delay;
    };
    using Clock = std::function<qint64()>;

    CaptureThread();
    ~CaptureThread() override;

    HRESULT QueryInterface(const IID& iid, void** out) override;
    std::int32_t AddRef() override { return RefCountObject::AddRef(); }
    std::int32_t Release() override { return RefCountObject::Release(); }

    // For the engine facade.
    HRESULT Initialize(ICaptureEvent* sink);
    HRESULT Uninitialize();
    HRESULT SetNetwork(NetworkContext* context);
    HRESULT SetCall(INetworkCall* call);
    HRESULT StartCapture();
    HRESULT Pause();
    // The grabbing stops and nothing is sent: whoever watches keeps the last picture, and the next
    // Restart or StartCapture brings the whole picture again. S_FALSE while not capturing.
    HRESULT Hold();
    HRESULT Restart();
    HRESULT SetUseDriver(bool value) override;
    HRESULT RequestSnapshot();
    // Someone who came in after the share began has nothing of it: the next frame carries the
    // display format, the shared area and every tile again. S_FALSE while not capturing.
    HRESULT SendWholePictureNext();
    HRESULT SetMaxTileRequest(std::int32_t count);
    HRESULT ShareApplicationByName(const QString& name);
    HRESULT StartThread();
    // Bounded: a capture thread that does not end in time is reported (E_ABORT), not waited for.
    HRESULT StopThread();

    // Notices from the engine, on the capture thread.
    HRESULT OnRebootRequired(const QString& text) override;
    HRESULT OnDriverDisabled(const QString& text) override;
    HRESULT OnDriverNotFound(const QString& text) override;
    HRESULT OnUsingDriver(bool usingDriver) override;
    HRESULT OnSnapshot(const QImage* image) override;
    HRESULT OnDisplayFormat(const DisplayContext* context) override;
    HRESULT OnRegion(const QRect& rect) override;
    HRESULT OnTile(ITile* tile) override;

    bool IsRunning() const { return m_running; }
    bool IsCapturing() const { return m_capturing; }
    bool FrameDone() const;
    std::int32_t MaxTileRequest() const { return m_maxTileRequest; }
    QRect DesktopBoundsCopy() const;
    // Seams for tests: the engine's platform object, the clock of the region rule, the waits.
    void SetBackEndFactory(CaptureEngine::BackEndFactory factory) { m_factory = std::move(factory); }
    void SetClock(Clock clock) { m_clock = std::move(clock); }
    void SetPacingInterval(int ms) { m_pacingMs = ms; }
    void SetCaptureRestartDelay(int ms) { m_restartDelayMs = ms; }
    void SetStopWait(int ms) { m_stopWaitMs = ms; }
    // The engine the run loop made (one reference for the caller), or null.
    ComPtr<CaptureEngine> Engine() const;

public slots:
    void SlotTimeout();
    // A frame was packed: the pacing tick runs now, and again every kDrainPollMs while the data
    // connection is busy.
    void SlotFramePacked();
    void SlotResized(int screen);

protected:
    void run() override;
    void customEvent(QEvent* event) override;

private:
    struct Record
    {
        enum Kind { kFormat, kRectangle, kTile } kind;
        std::shared_ptr<DisplayContext> format;
        QRect rect;
        ITile* tile = nullptr;
    };

    HRESULT SendFramePacket(IPacket* packet) override;
    HRESULT Append(Record record);
    HRESULT Drain();
    HRESULT SendDisplayFormat(const DisplayContext& context);
    HRESULT SendRegion(const QRect& rect);
    HRESULT SendMarker();
    HRESULT PackTile(ITile* tile);
    void ClearQueue();
    void ResetCall();
    void WatchScreens();
    qint64 Now() const;
    HRESULT RestartWith(const std::function<void()>& between);

    ICaptureEvent* m_facade = nullptr;
    NetworkContext* m_network = nullptr;
    ComPtr<IPacketAllocator> m_pool;
    ComPtr<INetworkCall> m_call;
    ComPtr<INetworkCallDelivery> m_delivery;
    ComPtr<INetworkCallStatistics> m_statistics;
    std::unique_ptr<FrameStreamWriter> m_writer;
    CaptureEngine* m_engine = nullptr;
    CaptureEngine::BackEndFactory m_factory;
    Clock m_clock;
    int m_pacingMs = kPacingMs;
    int m_restartDelayMs = kCaptureRestartMs;
    int m_stopWaitMs = kStopWaitMs;

    std::atomic<bool> m_running{false};
    bool m_initialised = false;
    bool m_formatPending = true;
    bool m_regionPending = true;
    bool m_markerPending = false;
    bool m_capturing = false;
    bool m_frameDone = false;
    bool m_droppingFrame = false;
    std::int32_t m_maxTileRequest = 512;
    SimpleLock m_threadLock;
    SimpleLock m_boundsLock;
    mutable SimpleLock m_queueLock;
    QRect m_desktopBounds;
    QRect m_lastRect{0, 0, 0, 0};
    qint64 m_lastRectTime = 0;
    // When the pacing tick last ran; -1 before the first.
    qint64 m_lastTickMs = -1;

    QMutex m_startMutex;
    QWaitCondition m_startCondition;
    enum class StartState { kIdle, kStarting, kStarted, kFailed } m_startState = StartState::kIdle;

    std::deque<Record> m_queue;
    QTimer m_drainPoll;
};

} // namespace KX
