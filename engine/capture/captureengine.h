#pragma once

#include "core/refcountobject.h"
#include "engine/capture/icapture.h"
#include "engine/capture/tilebuffer.h"
#include "engine/capture/tilechangedetector.h"
#include "engine/capture/tilecodingpool.h"

#include <QEvent>
#include <QObject>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class QTimer;

namespace KX {

class CaptureConfig;
class DisplayContext;
class ICaptureEvent;
class ICaptureInternal;
class TileAllocator;

// Turns the presenter's screen into coded tiles. Lives on the capture thread: a queue of timed
// commands, worked off by its own timer, grabs one frame per request through the platform
// capture object, finds the changed tiles, codes them and hands them one by one to its sink.
// The timer is set for the earliest command's due time: a fixed tick would add up to a tick to
// every delay the capture thread asks for.
class CaptureEngine : public QObject, public RefCountObject, public ICapture
{
    Q_OBJECT

public:
    enum Command : int {
        kBegin = 1001,
        kEnd = 1002,
        kPause = 1003,
        kResume = 1004,
        kFrame = 1005,
        kSnapshot = 1006,
    };
    // The longest the timer waits before it looks at the queue again, should the clock jump.
    static constexpr int kLongestWaitMs = 250;
    static constexpr int kRetryMs = 500;

    // A queued command with the time it falls due.
    class CustomEvent : public QEvent
    {
    public:
        CustomEvent(int type, int delayMs, qint64 due) : QEvent(QEvent::Type(type)), delay(delayMs), dueMs(due) {}
        int delay;
        qint64 dueMs;
    };

    using BackEndFactory = std::function<HRESULT(CaptureConfig*, ICaptureEvent*, ICapture**, bool*, int*, int*)>;
    using Clock = std::function<qint64()>;

    // Without a factory the platform's capture object is made.
    CaptureEngine(CaptureConfig* config, ICaptureEvent* sink, BackEndFactory factory = nullptr);
    ~CaptureEngine() override;

    HRESULT QueryInterface(const IID& iid, void** out) override;
    std::int32_t AddRef() override { return RefCountObject::AddRef(); }
    std::int32_t Release() override { return RefCountObject::Release(); }

    HRESULT Initialize(int tilesAcross, int tilesDown, int width, int height) override;
    HRESULT Uninitialize() override;
    HRESULT EnsureInitialized() override;
    HRESULT Start() override;
    HRESULT Pause() override;
    HRESULT Stop() override;
    HRESULT ProcessEvents() override;
    HRESULT SetDisplayContext(const DisplayContext* context) override;
    HRESULT GetDisplayContext(DisplayContext** out) override;
    // Both may be called from any thread.
    HRESULT RequestFrame(int delayMs) override;
    HRESULT RequestSnapshot() override;

    // Posts one of the commands above; any thread.
    void PostCommand(int type, int delayMs);
    // Tiles handed to the sink by the last frame; read by the capture thread to pace requests.
    std::uint32_t TilesCoded() const { return m_tilesCoded.load(); }
    // Frames grabbed since construction; for diagnostics and tests.
    std::uint32_t FramesGrabbed() const { return m_framesGrabbed.load(); }
    // When the recent grabs began (steady clock, microseconds), oldest first, each handed out
    // once: what a measurement of the delay from a grab to a viewer's screen starts from. Any
    // thread.
    std::vector<std::int64_t> TakeGrabTimes();
    // The next frame resends every tile (the packer lost some); any thread.
    void ForceFullFrame() { m_resendAll = true; }
    // The frame being coded gives up its tiles not yet started, so the thread can end; any
    // thread. The next Start codes again.
    void AbortCoding() { m_abortCoding = true; }
    // Threads that code tiles besides the capture thread, from the next Start on.
    void SetCodingWorkers(int workers) { m_codingWorkers = workers; }
    int CodingWorkers() const { return m_pool ? m_pool->Workers() : -1; }

    // Change detection and coding of one grabbed frame.
    HRESULT CompressAndSend(DisplayContext* frame, std::uint32_t* tilesCoded);
    // One frame: grab, report format and shared area, code.
    HRESULT CaptureFrame();

    bool IsStarted() const { return m_started; }
    std::size_t QueuedCommands() const { return m_queue.size(); }
    void SetClock(Clock clock) { m_clock = std::move(clock); }

public slots:
    void SlotTimeout();

protected:
    void customEvent(QEvent* event) override;

private:
    struct Queued
    {
        int type;
        int delay;
        qint64 dueMs;
    };
    qint64 Now() const;
    void RunCommand(const Queued& command);
    // Sets the timer for the earliest queued command, or stops it when none is queued.
    void ScheduleNext();
    void ForgetSentTiles();

    CaptureConfig* m_config;
    ICaptureEvent* m_sink;
    BackEndFactory m_factory;
    Clock m_clock;
    ICapture* m_backEnd = nullptr;
    ICaptureInternal* m_grabber = nullptr;
    TileAllocator* m_tiles = nullptr;
    bool m_started = false;
    bool m_forceFull = true;
    std::atomic<bool> m_resendAll{false};
    std::atomic<std::uint32_t> m_tilesCoded{0};
    std::atomic<std::uint32_t> m_framesGrabbed{0};
    std::mutex m_grabTimesLock;
    std::vector<std::int64_t> m_grabTimes;
    bool m_usingDriver = false;
    std::int32_t m_refreshCounter = 0;
    QTimer* m_timer = nullptr;
    bool m_scheduling = false; // from Initialize to Uninitialize
    std::vector<Queued> m_queue;
    TileChangeDetector m_detector;
    std::array<std::uint32_t, 1024> m_codedSizes{};
    // Coding: the changed tiles of a frame are copied out, coded on the pool, then handed on in
    // tile order. The pool's threads live from Start to Stop.
    int m_codingWorkers = TileCodingPool::DefaultWorkers();
    std::unique_ptr<TileCodingPool> m_pool;
    std::atomic<bool> m_abortCoding{false};
    std::vector<std::unique_ptr<TileBuffer>> m_rawTiles;
    std::vector<const ICoderTile*> m_jobTiles;
    std::vector<std::uint32_t> m_jobNumbers;
    std::vector<TileCodingPool::Coded> m_coded;
};

} // namespace KX
