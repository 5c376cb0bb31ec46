#pragma once

#include "core/debugobject.h"
#include "core/result.h"

#include <QByteArray>
#include <QMutex>
#include <QSemaphore>
#include <QThread>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>

namespace KX {

class FullFrameZipDecoder;
class IDecoderError;
class IPacket;
class IRemoteDrawEvent;

// Turns received screen-frame packets ("KMRP", type 0x10) into drawn tiles. The thread owns the
// frame decoder's life (made when it starts, destroyed when it ends) and otherwise idles; the
// queue is drained, and the decoder draws, on the thread this object lives on — create it on the
// GUI thread so that the draw sink (the viewer) is only ever called there.
//
// QueuePacket may be called from any thread and never waits for decoding: it copies the frame
// bytes (the network's pooled packet is not held, so a slow viewer cannot starve the receive pool)
// and posts one drain event while none is pending.
//
// The queue is bounded by kMaxQueuedBytes. A packet that does not fit is dropped, and so is every
// later packet until one that starts a record, so the decoder never sees a record with a hole.
// Packets that start a control record (display format, region, end marker) are kept up to twice
// the bound, so the viewer still learns the format and the end of the presentation. Tiles lost
// this way stay stale on screen until they change again.
class RenderThread : public QThread, public DebugObject
{
public:
    static constexpr int kDrainEvent = 1001;
    static constexpr std::size_t kMaxQueuedBytes = 32u << 20;
    // How long Start waits for the new thread to make its decoder.
    static constexpr int kStartWaitMs = 10000;

    explicit RenderThread(const QString& name = QStringLiteral("KX PX Rendering Thread"));
    ~RenderThread() override;

    // The sinks handed to the decoder the next time the thread starts. S_FALSE for a null draw sink.
    HRESULT SetPresentation(IRemoteDrawEvent* draw, IDecoderError* errors);
    // S_OK once the decoder is ready; S_FALSE when already started; the decoder's error when it
    // could not be made (the thread has ended again).
    HRESULT Start();
    // Quits and joins the thread and empties the queue. S_FALSE when not started. Safe from inside
    // a draw callback: a decode in progress keeps its decoder until it returns.
    HRESULT Stop();

    // E_POINTER for null; E_INVALIDARG (nothing queued) for anything but a screen-frame packet;
    // E_OUTOFMEMORY when dropped by the bound above; S_OK when queued.
    HRESULT QueuePacket(IPacket* packet);

    bool IsStarted() const;
    std::size_t QueuedBytes() const;
    std::uint64_t DroppedPackets() const;

protected:
    void run() override;
    void customEvent(QEvent* event) override;

private:
    struct Entry
    {
        QByteArray bytes;
        std::uint8_t flags;
    };

    void Drain();
    std::shared_ptr<FullFrameZipDecoder> Decoder() const;

    mutable QMutex m_lock; // the queue and the counters
    std::deque<Entry> m_queue;
    std::size_t m_queuedBytes = 0;
    std::uint64_t m_dropped = 0;
    bool m_resync = false;
    bool m_drainPosted = false;

    bool m_started = false;
    IRemoteDrawEvent* m_draw = nullptr;
    IDecoderError* m_errors = nullptr;

    // Written by the thread when it starts and ends; a drain holds its own reference while it
    // decodes, so the decoder is destroyed by whichever side lets go last.
    mutable QMutex m_decoderLock;
    std::shared_ptr<FullFrameZipDecoder> m_decoder;
    QSemaphore m_ready;
    HRESULT m_startResult = S_OK;
};

} // namespace KX
