#pragma once

#include "core/thread.h"
#include "engine/net/comptr.h"
#include "engine/net/ipacket.h"

#include <QMutex>

#include <deque>
#include <memory>

namespace KX {

class FullFrameZipDecoder;
class IDecoderError;
class IRemoteDrawEvent;

// The rendering thread: it owns the frame decoder from its start to its stop and otherwise idles.
// Received frame packets wait in its queue; they are decoded, and drawn, on the thread that owns
// this object (the GUI thread) when the drain event posted to it is delivered.
class FrameRenderThread : public Thread
{
public:
    // More queued frame packets than this means the GUI thread has fallen far behind; the oldest
    // are dropped rather than letting a peer grow the queue without bound.
    static constexpr std::size_t kMaxQueuedPackets = 4096;

    explicit FrameRenderThread(const QString& name = QStringLiteral("KX PX Rendering Thread"));
    ~FrameRenderThread() override;

    // Where decoded screens and decoder errors go; set before Start.
    void SetReceivers(IRemoteDrawEvent* draw, IDecoderError* errors);
    // Stops the thread and drops every packet still queued.
    HRESULT Stop() override;
    // Takes a reference on the packet; callable from any thread.
    HRESULT QueuePacket(IPacket* packet);
    std::size_t QueuedPackets() const;

protected:
    HRESULT Init() override;
    HRESULT Exit() override;
    HRESULT OnEvent(int type) override;

private:
    void DropQueued();

    IRemoteDrawEvent* m_draw = nullptr;
    IDecoderError* m_errors = nullptr;
    mutable QMutex m_lock;
    std::deque<ComPtr<IPacket>> m_queue;
    bool m_drainPosted = false;
    std::unique_ptr<FullFrameZipDecoder> m_decoder;
};

} // namespace KX
