#pragma once

#include "core/refcountobject.h"
#include "engine/capture/coderbuffer.h"
#include "engine/capture/displaycontext.h"
#include "engine/capture/icapture.h"

namespace KX {

class CaptureConfig;
class ICaptureEvent;

// What every platform capture object shares: the display context frames are captured into, the
// running state, and the snapshot preview. Lives on the capture thread.
class CaptureBase : public RefCountObject, public ICapture, public ICaptureInternal
{
public:
    enum State : std::int32_t { kCreated = -1, kRunning = 0, kPaused = 1, kStopped = 2 };

    // Writes the standard grid (32 and 32) to both outputs.
    CaptureBase(CaptureConfig* config, ICaptureEvent* sink, int* outTilesAcross, int* outTilesDown);
    ~CaptureBase() override;

    HRESULT QueryInterface(const IID& iid, void** out) override;
    std::int32_t AddRef() override { return RefCountObject::AddRef(); }
    std::int32_t Release() override { return RefCountObject::Release(); }

    HRESULT Initialize(int tilesAcross, int tilesDown, int width, int height) override;
    HRESULT Uninitialize() override;
    HRESULT EnsureInitialized() override { return S_FALSE; }
    HRESULT Start() override;
    HRESULT Pause() override;
    HRESULT Stop() override;
    HRESULT ProcessEvents() override { return S_OK; }
    HRESULT SetDisplayContext(const DisplayContext* context) override;
    HRESULT GetDisplayContext(DisplayContext** out) override;
    HRESULT RequestFrame(int) override { return S_FALSE; }
    HRESULT RequestSnapshot() override;

    // Nothing captured here: the changed area is empty and the answer S_FALSE.
    HRESULT CaptureScreen(DisplayContext** outContext, QRect* outChanged) override;
    HRESULT DeliverSnapshot() override;

    State GetState() const { return m_state; }
    bool SnapshotRequested() const { return m_snapshotRequested; }
    std::uint32_t SnapshotCapacity() const { return m_snapshot.GetCapacity(); }

protected:
    CaptureConfig* Config() const { return m_config; }
    ICaptureEvent* Sink() const { return m_sink; }
    DisplayContext& Context() { return m_context; }

private:
    CaptureConfig* m_config;
    ICaptureEvent* m_sink;
    DisplayContext m_context;
    State m_state = kCreated;
    bool m_snapshotRequested = false;
    CoderBuffer m_snapshot;
};

} // namespace KX
