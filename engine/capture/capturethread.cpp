/*
 * Runs the capture engine on a thread of its own and controls it from the thread that owns the
 * object. StartThread blocks until run has initialised an engine, has failed or takes too long;
 * StopThread asks the engine to end, waits for a bounded time and drops what is still queued.
 * Commands reach a running engine as posted events or through Engine(), which takes a counted
 * reference under m_queueLock. Initialize must come before a start, and nothing can be sent until
 * SetNetwork has built the writer and SetCall has supplied the delivery interface.
 */
#include "engine/capture/capturethread.h"

#include "core/thread.h"
#include "engine/capture/captureclock.h"
#include "engine/capture/displaycontext.h"
#include "engine/net/networkcontext.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace KX {

namespace {
constexpr int kStopSettleMs = 50;
constexpr int kStartWaitMs = 15000;
} // namespace

CaptureThread::CaptureThread() : RefCountObject(QStringLiteral("CaptureThread"))
{
    setObjectName(QStringLiteral("KX PX Capture Thread"));
    // The timer lives in the thread that constructs this object, as the object itself does, so its
    // timeouts call SlotFramePacked there and not on the thread of run().
    m_drainPoll.setInterval(kDrainPollMs);
    m_drainPoll.setTimerType(Qt::PreciseTimer);
    connect(&m_drainPoll, &QTimer::timeout, this, &CaptureThread::SlotFramePacked);
    WatchScreens();
}

CaptureThread::~CaptureThread()
{
    Uninitialize();
    // Whatever the bounded stop left running must end before the object goes.
    wait();
    // A thread that outlived the bounded stop may have queued more tiles after StopThread emptied
    // the queue, and each of them holds a reference that must be given back.
    ClearQueue();
}

HRESULT CaptureThread::QueryInterface(const IID& iid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (iid == Iid::CaptureEvent) {
        *out = static_cast<ICaptureEvent*>(this);
        AddRef();
        return S_OK;
    }
    return RefCountObject::QueryInterface(iid, out);
}

qint64 CaptureThread::Now() const
{
    return m_clock ? m_clock() : CaptureMonotonicMs();
}

void CaptureThread::WatchScreens()
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app)
        return;
    auto watch = [this](QScreen* screen) {
        connect(screen, &QScreen::geometryChanged, this,
                [this, screen] { SlotResized(QGuiApplication::screens().indexOf(screen)); });
    };
    for (QScreen* screen : QGuiApplication::screens())
        watch(screen);
    connect(app, &QGuiApplication::screenAdded, this, [this, watch](QScreen* screen) {
        watch(screen);
        SlotResized(QGuiApplication::screens().indexOf(screen));
    });
    connect(app, &QGuiApplication::screenRemoved, this, [this] { SlotResized(-1); });
}

// The sink is kept as a bare pointer without a reference, so it must outlive its use here. A null
// sink leaves the object uninitialised, and StartThread then refuses to run.
HRESULT CaptureThread::Initialize(ICaptureEvent* sink)
{
    m_initialised = false;
    if (!sink)
        return E_FAIL;
    m_facade = sink;
    m_initialised = true;
    return S_OK;
}

HRESULT CaptureThread::Uninitialize()
{
    m_initialised = false;
    // Letting go of the call before the stop means that the end marker StopThread tries to write
    // finds no m_delivery and is not sent.
    SetCall(nullptr);
    StopThread();
    m_writer.reset();
    if (!m_pool)
        return S_FALSE;
    m_pool.Reset();
    return S_OK;
}

HRESULT CaptureThread::SetNetwork(NetworkContext* context)
{
    m_network = context;
    if (context) {
        // The writer was built on the bare pointer from m_pool.Get(), so it is destroyed before
        // the pool reference is dropped.
        m_writer.reset();
        m_pool.Reset();
        context->GetPacketAllocator(m_pool.Out());
        m_writer = std::make_unique<FrameStreamWriter>(m_pool.Get(), static_cast<IFrameSender*>(this));
    }
    return S_OK;
}

void CaptureThread::ResetCall()
{
    m_statistics.Reset();
    m_delivery.Reset();
    m_call.Reset();
}

HRESULT CaptureThread::SetCall(INetworkCall* call)
{
    if (call == m_call.Get())
        return S_FALSE;
    ResetCall();
    // A packet half filled for the old call must not reach the new one.
    if (m_writer)
        m_writer->Abandon();
    if (!call)
        return S_FALSE;
    HRESULT hr = call->QueryInterface(Iid::NetworkCall, m_call.OutVoid());
    if (Succeeded(hr))
        hr = call->QueryInterface(Iid::NetworkCallDelivery, m_delivery.OutVoid());
    if (Succeeded(hr))
        hr = call->QueryInterface(Iid::NetworkCallStatistics, m_statistics.OutVoid());
    return hr;
}

HRESULT CaptureThread::StartCapture()
{
    if (IsNothingSelected())
        return S_FALSE;
    if (m_capturing) {
        // Already capturing: the engine is paused and resumed in place. Both events go to the same
        // object and are handled in posting order, so the resume, which also requests a frame,
        // comes second.
        if (m_running) {
            QCoreApplication::postEvent(this, new CustomEvent(kPause, 0));
            QCoreApplication::postEvent(this, new CustomEvent(kResume, m_restartDelayMs));
        }
        return S_FALSE;
    }
    // These flags let the first format and region records through; without them SendDisplayFormat
    // would skip the format, and SendRegion could hold back the area as unchanged or too recent.
    m_formatPending = true;
    m_regionPending = true;
    m_markerPending = false;
    m_lastRect = QRect(0, 0, 0, 0);
    m_lastRectTime = Now();
    {
        CAutoLock lock(&m_queueLock);
        m_frameDone = false;
        m_droppingFrame = false;
    }
    const HRESULT hr = StartThread();
    if (Failed(hr))
        return hr;
    // Set before control returns to the event loop, so that customEvent finds it true when it
    // handles kStart and requests the first frame.
    m_capturing = true;
    QCoreApplication::postEvent(this, new CustomEvent(kStart, m_restartDelayMs));
    return S_OK;
}

HRESULT CaptureThread::SendWholePictureNext()
{
    if (!m_capturing || !m_running)
        return S_FALSE;
    ComPtr<CaptureEngine> engine = Engine();
    if (!engine)
        return S_FALSE;
    m_formatPending = true;
    m_regionPending = true;
    engine->ForceFullFrame();
    return S_OK;
}

// Ends the capture thread and clears m_capturing, whereas Hold leaves both in place and only
// pauses the engine.
HRESULT CaptureThread::Pause()
{
    if (!m_capturing)
        return S_FALSE;
    m_markerPending = true;
    m_capturing = false;
    return StopThread();
}

HRESULT CaptureThread::Hold()
{
    if (!m_capturing || !m_running)
        return S_FALSE;
    QCoreApplication::postEvent(this, new CustomEvent(kPause, 0));
    return S_OK;
}

// Runs the given step while the thread is stopped, so a setting can change between two engines. If
// the stop times out, E_ABORT is returned, the step is not run and m_capturing keeps its value.
HRESULT CaptureThread::RestartWith(const std::function<void()>& between)
{
    const bool wasCapturing = m_capturing;
    const HRESULT hr = StopThread();
    if (Failed(hr))
        return hr;
    KXSleep(kStopSettleMs);
    if (between)
        between();
    // Otherwise StartCapture would take its already-capturing branch and post a pause and a
    // resume, without marking the format and region as pending or posting kStart.
    m_capturing = false;
    const HRESULT started = StartThread();
    if (Succeeded(started) && wasCapturing)
        return StartCapture();
    return started;
}

HRESULT CaptureThread::Restart()
{
    if (!m_initialised)
        return E_FAIL;
    if (!m_running)
        return S_FALSE;
    return RestartWith(nullptr);
}

HRESULT CaptureThread::SetUseDriver(bool value)
{
    if (value == GetUseDriver())
        return S_FALSE;
    if (!m_running)
        return CaptureConfig::SetUseDriver(value);
    return RestartWith([this, value] { CaptureConfig::SetUseDriver(value); });
}

HRESULT CaptureThread::RequestSnapshot()
{
    CAutoLock lock(&m_queueLock);
    // The lock is held across the call, so run() cannot clear m_engine and release the engine in
    // the middle of it.
    return m_engine ? m_engine->RequestSnapshot() : E_FAIL;
}

HRESULT CaptureThread::SetMaxTileRequest(std::int32_t count)
{
    CAutoLock lock(&m_threadLock);
    if (m_maxTileRequest == count)
        return S_FALSE;
    m_maxTileRequest = count;
    return S_OK;
}

HRESULT CaptureThread::ShareApplicationByName(const QString&)
{
    if (!Engine()) {
        StartThread();
        if (!Engine())
            return E_UNEXPECTED;
    }
    // Sharing an application by its name is not offered on this platform.
    return E_FAIL;
}

// The reference is taken under the lock that run() holds to clear m_engine. A caller therefore
// gets either null or an engine that stays alive as long as the returned pointer, even if the
// thread ends meanwhile.
ComPtr<CaptureEngine> CaptureThread::Engine() const
{
    CAutoLock lock(&m_queueLock);
    return ComPtr<CaptureEngine>(m_engine);
}

bool CaptureThread::FrameDone() const
{
    CAutoLock lock(&m_queueLock);
    return m_frameDone;
}

QRect CaptureThread::DesktopBoundsCopy() const
{
    CAutoLock lock(const_cast<SimpleLock*>(&m_boundsLock));
    return m_desktopBounds;
}

HRESULT CaptureThread::StartThread()
{
    if (!m_initialised) {
        StopThread();
        return E_FAIL;
    }
    if (m_running)
        return S_FALSE;
    // A thread left over from a stop that timed out must end first.
    if (isRunning() && !wait(m_stopWaitMs))
        return E_ABORT;
    // The screens are read here, on the owner's thread; the run loop takes the result.
    DisplayContext::UpdateDesktopBounds(GetScreenID(), this);
    {
        QMutexLocker lock(&m_startMutex);
        // Set before start(), or a quick run() could report kStarted first and have it
        // overwritten, leaving the loop below to wait out its full time.
        m_startState = StartState::kStarting;
    }
    start(QThread::currentThread()->priority() == QThread::InheritPriority ? QThread::InheritPriority
                                                                            : QThread::currentThread()->priority());
    QMutexLocker lock(&m_startMutex);
    QElapsedTimer waited;
    waited.start();
    // The state is checked again after each wake or 100 ms slice, so a spurious wake does no harm.
    // A start still undecided after 15000 ms counts as failed, although the thread may go on.
    while (m_startState == StartState::kStarting && waited.elapsed() < kStartWaitMs)
        m_startCondition.wait(&m_startMutex, 100);
    return m_startState == StartState::kStarted ? S_OK : E_FAIL;
}

HRESULT CaptureThread::StopThread()
{
    // A second stop returns here, so one run gets no more than one end marker from this method.
    if (!m_running)
        return S_FALSE;
    m_running = false;
    if (ComPtr<CaptureEngine> engine = Engine()) {
        engine->PostCommand(CaptureEngine::kEnd, 0);
        // A frame being coded gives up the rest of its tiles: nothing of it is sent any more.
        engine->AbortCoding();
    }
    quit();
    const bool ended = wait(m_stopWaitMs);
    // The half-filled packet is discarded before the marker is written, so the marker does not
    // follow part of an unfinished frame.
    if (m_writer)
        m_writer->Abandon();
    SendMarker();
    ClearQueue();
    // The thread goes on ending by itself; the next start waits for it.
    return ended ? S_OK : E_ABORT;
}

void CaptureThread::run()
{
    setTerminationEnabled(false);
    SetFormatChanged(false);
    QRect bounds;
    DisplayContext::GetDesktopBounds(bounds);
    {
        CAutoLock lock(&m_boundsLock);
        m_desktopBounds = bounds;
    }
    auto* engine = new CaptureEngine(this, this, m_factory);
    engine->AddRef();
    {
        CAutoLock lock(&m_queueLock);
        m_engine = engine;
    }
    const HRESULT hr = engine->Initialize(0, 0, bounds.width(), bounds.height());
    if (Succeeded(hr)) {
        m_running = true;
        // Created here, the timer belongs to the capture thread and ticks only while exec() runs.
        QTimer pacing;
        // The tick runs on the owner's thread, where the call is.
        connect(&pacing, &QTimer::timeout, this, &CaptureThread::SlotTimeout, Qt::QueuedConnection);
        pacing.start(m_pacingMs);
        {
            QMutexLocker lock(&m_startMutex);
            m_startState = StartState::kStarted;
            m_startCondition.wakeAll();
        }
        exec();
        pacing.stop();
        engine->Stop();
        KXSleep(kStopSettleMs);
    }
    engine->Uninitialize();
    {
        CAutoLock lock(&m_queueLock);
        // Cleared before the release below, so Engine() cannot hand out a pointer whose last
        // reference is already gone.
        m_engine = nullptr;
    }
    engine->Release();
    QMutexLocker lock(&m_startMutex);
    // Still kStarting means that Initialize failed; the waiter in StartThread is woken at once
    // instead of running into its time limit. After a normal run the state stays kStarted.
    if (m_startState == StartState::kStarting)
        m_startState = StartState::kFailed;
    m_startCondition.wakeAll();
}

} // namespace KX
