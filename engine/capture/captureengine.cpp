/*
 * Runs capture as a chain of timed commands. PostCommand() posts an event, customEvent() moves it
 * into m_queue on the engine's own thread, and a single-shot timer lets SlotTimeout() run the
 * earliest one that is due. A frame command leads to CaptureFrame(), which grabs the screen,
 * reports format and area to the sink and passes the frame to CompressAndSend(). Initialize() has
 * to succeed before Start(), and frame commands do nothing until Start() has succeeded. The queue
 * is unlocked and belongs to the engine's thread, so other threads reach it through posted events.
 */
#include "engine/capture/captureengine.h"

#include "engine/capture/captureclock.h"
#include "engine/capture/capturex11.h"
#include "engine/capture/captureconfig.h"
#include "engine/capture/displaycontext.h"
#include "engine/capture/icaptureevent.h"
#include "engine/capture/tileallocator.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <utility>

namespace KX {

namespace {
// Enough for every grab between two looks of a measurement; older ones are dropped.
constexpr std::size_t kKeptGrabTimes = 256;
} // namespace

// The configuration and the sink are kept as raw pointers without taking a reference, so both must
// outlive the engine.
CaptureEngine::CaptureEngine(CaptureConfig* config, ICaptureEvent* sink, BackEndFactory factory)
    : RefCountObject(QStringLiteral("CaptureEngine")),
      m_config(config),
      m_sink(sink),
      m_factory(factory ? std::move(factory) : BackEndFactory(CreatePlatformCapture))
{
    setObjectName(QStringLiteral("CaptureEngine"));
}

CaptureEngine::~CaptureEngine()
{
    Uninitialize();
}

HRESULT CaptureEngine::QueryInterface(const IID& iid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    // With several base classes, the ICapture part may have a different address from the engine
    // itself. The cast picks the right one before the type is lost in the void pointer.
    if (iid == Iid::Capture)
        return AnswerInterface(static_cast<ICapture*>(this), out);
    return RefCountObject::QueryInterface(iid, out);
}

qint64 CaptureEngine::Now() const
{
    return m_clock ? m_clock() : CaptureMonotonicMs();
}

HRESULT CaptureEngine::Initialize(int tilesAcross, int tilesDown, int width, int height)
{
    // Tearing down first makes a repeated call rebuild everything with the new arguments.
    Uninitialize();
    if (!m_backEnd && m_sink) {
        m_usingDriver = false;
        int across = tilesAcross, down = tilesDown;
        HRESULT hr = m_factory(m_config, m_sink, &m_backEnd, &m_usingDriver, &across, &down);
        if (Failed(hr))
            return hr;
        if (!m_backEnd)
            return E_UNEXPECTED;
        // A second interface of the same back-end, with its own reference that Uninitialize()
        // releases separately.
        hr = m_backEnd->QueryInterface(Iid::CaptureInternal, reinterpret_cast<void**>(&m_grabber));
        if (Failed(hr))
            return hr;
        // Sized from the counts the factory may have adjusted: 8 by 6 gives 48 tiles. The lower
        // bound covers EnsureInitialized(), whose zeros would otherwise ask for none.
        m_tiles = new TileAllocator(std::max(across * down, 1), QStringLiteral("TileAllocator"));
        m_tiles->AddRef();
        if (Failed(m_tiles->ConstructionResult()))
            return E_OUTOFMEMORY;
    }
    if (!m_backEnd)
        return E_UNEXPECTED;
    const HRESULT hr = m_backEnd->Initialize(tilesAcross, tilesDown, width, height);
    if (Succeeded(hr)) {
        m_sink->OnUsingDriver(m_usingDriver);
        // Made once and kept for later runs. Qt requires a child to be created in its parent's
        // thread, so Initialize() must run on the engine's thread.
        if (!m_timer) {
            m_timer = new QTimer(this);
            m_timer->setSingleShot(true);
            m_timer->setTimerType(Qt::PreciseTimer);
            connect(m_timer, &QTimer::timeout, this, &CaptureEngine::SlotTimeout);
        }
        // Must precede ScheduleNext(), which returns early without it. Commands that arrived
        // before initialization are picked up here.
        m_scheduling = true;
        ScheduleNext();
    }
    return hr;
}

HRESULT CaptureEngine::Uninitialize()
{
    // Cleared first so that nothing can arm the timer again during teardown. Queued commands are
    // kept.
    m_scheduling = false;
    if (m_timer)
        m_timer->stop();
    Stop();
    m_rawTiles.clear();
    m_coded.clear();
    HRESULT hr = E_UNEXPECTED;
    if (m_grabber) {
        m_grabber->Release();
        m_grabber = nullptr;
    }
    if (m_backEnd) {
        hr = m_backEnd->Uninitialize();
        m_backEnd->Release();
        m_backEnd = nullptr;
    }
    if (m_tiles) {
        m_tiles->Release();
        m_tiles = nullptr;
    }
    return hr;
}

HRESULT CaptureEngine::EnsureInitialized()
{
    return m_backEnd ? S_OK : Initialize(0, 0, 0, 0);
}

void CaptureEngine::ForgetSentTiles()
{
    m_detector.Invalidate();
}

HRESULT CaptureEngine::Start()
{
    if (!m_backEnd)
        return E_UNEXPECTED;
    m_forceFull = true;
    ForgetSentTiles();
    m_abortCoding = false;
    // Pause() leaves the pool alive, so resuming reuses its threads; a new worker count applies
    // once Stop() has dropped the pool.
    if (!m_pool)
        m_pool = std::make_unique<TileCodingPool>(m_codingWorkers);
    const HRESULT hr = m_backEnd->Start();
    if (Succeeded(hr))
        m_started = true;
    return hr;
}

HRESULT CaptureEngine::Pause()
{
    if (!m_backEnd)
        return E_UNEXPECTED;
    // Frame commands still queued now return without asking for another, which ends the chain of
    // frames.
    m_started = false;
    return m_backEnd->Pause();
}

HRESULT CaptureEngine::Stop()
{
    m_started = false;
    // Joins the workers; none is busy, since frames are coded on this thread.
    m_pool.reset();
    if (!m_backEnd)
        return E_UNEXPECTED;
    const HRESULT hr = m_backEnd->Stop();
    // Only an exact S_OK clears the sizes; any other success code keeps them.
    if (hr == S_OK)
        m_codedSizes.fill(0);
    return hr;
}

HRESULT CaptureEngine::ProcessEvents()
{
    return m_backEnd ? m_backEnd->ProcessEvents() : E_UNEXPECTED;
}

HRESULT CaptureEngine::SetDisplayContext(const DisplayContext* context)
{
    return m_backEnd ? m_backEnd->SetDisplayContext(context) : E_UNEXPECTED;
}

HRESULT CaptureEngine::GetDisplayContext(DisplayContext** out)
{
    return m_backEnd ? m_backEnd->GetDisplayContext(out) : E_UNEXPECTED;
}

void CaptureEngine::PostCommand(int type, int delayMs)
{
    // The due time is fixed at posting, so time spent in the event queue counts towards the delay.
    // Posted at 1000 with a delay of 40 and delivered at 1010, a command waits 30 ms more. Qt
    // takes ownership of the event.
    QCoreApplication::postEvent(this, new CustomEvent(type, delayMs, Now() + delayMs));
}

HRESULT CaptureEngine::RequestFrame(int delayMs)
{
    PostCommand(kFrame, delayMs);
    return S_OK;
}

HRESULT CaptureEngine::RequestSnapshot()
{
    PostCommand(kSnapshot, 0);
    return S_OK;
}

void CaptureEngine::customEvent(QEvent* event)
{
    // Types up to 1000 are not CustomEvent objects, so the cast below would be invalid for them.
    if (int(event->type()) <= 1000)
        return;
    const auto* command = static_cast<CustomEvent*>(event);
    m_queue.push_back({int(event->type()), command->delay, command->dueMs});
    ScheduleNext();
}

void CaptureEngine::SlotTimeout()
{
    if (m_queue.empty())
        return;
    // A stable sort keeps commands with equal due times in the order they arrived.
    std::stable_sort(m_queue.begin(), m_queue.end(),
                     [](const Queued& a, const Queued& b) { return a.dueMs < b.dueMs; });
    if (m_queue.front().dueMs <= Now()) {
        // One command per timeout, so the commands posted while it ran queue up behind it.
        const Queued command = m_queue.front();
        // Copied and removed before it runs, because kEnd clears the queue.
        m_queue.erase(m_queue.begin());
        RunCommand(command);
    }
    ScheduleNext();
}

void CaptureEngine::ScheduleNext()
{
    if (!m_timer || !m_scheduling)
        return;
    if (m_queue.empty()) {
        m_timer->stop();
        return;
    }
    qint64 due = m_queue.front().dueMs;
    for (const Queued& q : m_queue)
        due = std::min(due, q.dueMs);
    // At time 5000, a command due at 5040 waits 40 ms and an overdue one 0. One due at 9000 waits
    // 250 ms, after which the timer is simply set again.
    m_timer->start(int(std::clamp<qint64>(due - Now(), 0, kLongestWaitMs)));
}

void CaptureEngine::RunCommand(const Queued& command)
{
    switch (command.type) {
    case kBegin:
    case kResume:
        Start();
        break;
    case kEnd:
        m_queue.clear();
        Stop();
        break;
    case kPause:
        Pause();
        break;
    case kFrame:
        CaptureFrame();
        break;
    case kSnapshot:
        if (m_backEnd)
            m_backEnd->RequestSnapshot();
        break;
    default:
        break;
    }
}

std::vector<std::int64_t> CaptureEngine::TakeGrabTimes()
{
    std::lock_guard<std::mutex> lock(m_grabTimesLock);
    return std::exchange(m_grabTimes, {});
}

HRESULT CaptureEngine::CaptureFrame()
{
    if (!m_grabber || !m_sink || !m_started)
        return E_UNEXPECTED;
    DisplayContext* frame = nullptr;
    QRect changed;
    {
        // Taken before the grab, so a measured delay includes it. The enclosing block frees the
        // lock before the slow capture call.
        const std::int64_t now = std::chrono::duration_cast<std::chrono::microseconds>(
                                     std::chrono::steady_clock::now().time_since_epoch())
                                     .count();
        std::lock_guard<std::mutex> lock(m_grabTimesLock);
        if (m_grabTimes.size() >= kKeptGrabTimes)
            m_grabTimes.erase(m_grabTimes.begin());
        m_grabTimes.push_back(now);
    }
    HRESULT hr = m_grabber->CaptureScreen(&frame, &changed);
    if (Failed(hr) || !frame) {
        // Without this request a single failed grab would end the chain of frames.
        RequestFrame(kRetryMs);
        return Failed(hr) ? hr : E_FAIL;
    }
    // The whole frame is what the viewers get as the shared rectangle.
    QRect desktop;
    DisplayContext::GetDesktopBounds(desktop);
    // Moves the origin to zero: a desktop from (-1920, 0), 3840 by 1080, is reported as (0, 0,
    // 3840, 1080).
    const QRect shared(0, 0, desktop.width(), desktop.height());
    m_sink->OnDisplayFormat(frame);
    m_sink->OnRegion(shared);

    std::uint32_t coded = 0;
    hr = CompressAndSend(frame, &coded);
    ++m_framesGrabbed;
    // With tiles on their way the capture thread asks for the next frame once they are packed;
    // only a frame that sent nothing asks again from here, once.
    if (coded == 0)
        RequestFrame(kRetryMs);
    return hr;
}

} // namespace KX
