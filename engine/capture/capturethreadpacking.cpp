// The capture thread's outgoing queue and the packing of its records into frame packets.
#include "engine/capture/capturethread.h"

#include "engine/capture/displaycontext.h"
#include "engine/capture/itile.h"

#include <QCoreApplication>

namespace KX {

namespace {
constexpr std::uint16_t kDataChannel = 1;
} // namespace

// This notice and the four after it skip the queue and call the facade directly on the calling
// thread; only the format, region and tile records are handed over to the owner's thread.
HRESULT CaptureThread::OnRebootRequired(const QString& text)
{
    return m_facade ? m_facade->OnRebootRequired(text) : E_UNEXPECTED;
}

HRESULT CaptureThread::OnDriverDisabled(const QString& text)
{
    return m_facade ? m_facade->OnDriverDisabled(text) : E_UNEXPECTED;
}

HRESULT CaptureThread::OnDriverNotFound(const QString& text)
{
    return m_facade ? m_facade->OnDriverNotFound(text) : E_UNEXPECTED;
}

HRESULT CaptureThread::OnUsingDriver(bool usingDriver)
{
    return m_facade ? m_facade->OnUsingDriver(usingDriver) : E_UNEXPECTED;
}

HRESULT CaptureThread::OnSnapshot(const QImage* image)
{
    return m_facade ? m_facade->OnSnapshot(image) : E_UNEXPECTED;
}

HRESULT CaptureThread::OnDisplayFormat(const DisplayContext* context)
{
    if (!context)
        return E_POINTER;
    // The record gets its own copy, because it is packed later on another thread, when the engine
    // may already have changed its context.
    Record record{Record::kFormat, std::make_shared<DisplayContext>(), QRect(), nullptr};
    record.format->Assign(*context);
    return Append(std::move(record));
}

HRESULT CaptureThread::OnRegion(const QRect& rect)
{
    // QRect edges are inclusive, so a rectangle of width 0 has right = left - 1 and is refused,
    // while one of a single pixel has right equal to left and passes.
    if (rect.right() < rect.left() || rect.bottom() < rect.top())
        return E_UNEXPECTED;
    return Append({Record::kRectangle, nullptr, rect, nullptr});
}

HRESULT CaptureThread::OnTile(ITile* tile)
{
    if (!tile)
        return E_UNEXPECTED;
    // This reference belongs to the record from here on; Drain gives it back after packing, or
    // ClearQueue does if the record is dropped.
    tile->AddRef();
    return Append({Record::kTile, nullptr, QRect(), tile});
}

HRESULT CaptureThread::Append(Record record)
{
    bool wasEmpty;
    {
        CAutoLock lock(&m_queueLock);
        wasEmpty = m_queue.empty();
        m_queue.push_back(std::move(record));
    }
    // One kDrain event serves a whole batch: if three tiles arrive before it is handled, only the
    // first posts it. A record added after Drain has seen the queue empty finds it empty too and
    // posts a new one.
    if (!wasEmpty)
        return S_FALSE;
    QCoreApplication::postEvent(this, new CustomEvent(kDrain, 0));
    return S_OK;
}

void CaptureThread::ClearQueue()
{
    std::deque<Record> dropped;
    {
        CAutoLock lock(&m_queueLock);
        // The records are swapped out under the lock and released after it, so no tile's Release
        // runs while m_queueLock is held.
        dropped.swap(m_queue);
    }
    for (Record& record : dropped) {
        if (record.tile)
            record.tile->Release();
    }
}

HRESULT CaptureThread::Drain()
{
    ComPtr<CaptureEngine> engine = Engine();
    // Records left from an engine that has gone are not packed any more.
    if (!engine)
        return S_FALSE;
    HRESULT result = S_FALSE;
    // The lock covers only taking a record out, so the engine can go on queueing while one is
    // packed. The return value is that of the last record alone.
    for (;;) {
        Record record;
        {
            CAutoLock lock(&m_queueLock);
            if (m_queue.empty())
                break;
            record = std::move(m_queue.front());
            m_queue.pop_front();
        }
        switch (record.kind) {
        case Record::kFormat:
            result = SendDisplayFormat(*record.format);
            break;
        case Record::kRectangle:
            result = SendRegion(record.rect);
            break;
        case Record::kTile:
            result = PackTile(record.tile);
            record.tile->Release();
            break;
        }
    }
    return result;
}

// The writer was given this object as its IFrameSender, so the packets it sends come through here
// to the call's data channel.
HRESULT CaptureThread::SendFramePacket(IPacket* packet)
{
    if (!m_delivery || !packet)
        return E_FAIL;
    return m_delivery->Send(kDataChannel, packet);
}

HRESULT CaptureThread::SendDisplayFormat(const DisplayContext& context)
{
    if (!m_pool || !m_delivery || !m_writer)
        return E_UNEXPECTED;
    if (!m_formatPending)
        return S_FALSE;
    m_formatPending = false;
    return m_writer->WriteDisplayFormat(context);
}

HRESULT CaptureThread::SendRegion(const QRect& rect)
{
    if (!m_pool || !m_delivery || !m_writer)
        return E_UNEXPECTED;
    const qint64 now = Now();
    // A changed area is held back until more than 1000 ms have passed since the last one sent.
    // With that one at 5000, a new area at 5400 is skipped and at 6001 goes out. A skip leaves
    // m_lastRect alone, so the area still counts as changed when it is offered again.
    if (!m_regionPending && (rect == m_lastRect || now - m_lastRectTime <= kRegionRepeatMs))
        return S_FALSE;
    m_regionPending = false;
    m_lastRect = rect;
    m_lastRectTime = now;
    return m_writer->WriteRegionOfInterest(rect);
}

HRESULT CaptureThread::SendMarker()
{
    if (!m_pool || !m_delivery || !m_writer)
        return E_UNEXPECTED;
    return m_writer->WriteEndMarker();
}

HRESULT CaptureThread::PackTile(ITile* tile)
{
    std::int32_t number = 0, coder = 0;
    const std::uint8_t* bytes = nullptr;
    std::uint32_t length = 0;
    std::uint8_t first = 0, last = 0;
    HRESULT hr = tile->GetData(&number, &coder, &bytes, &length, &first, &last);
    if (Failed(hr))
        return hr;
    // A failure spoils only its own frame: the first tile of the next one ends the dropping.
    if (first)
        m_droppingFrame = false;
    if (!m_droppingFrame) {
        hr = m_writer && m_delivery ? m_writer->WriteTile(std::uint32_t(number), std::uint8_t(coder), bytes, length,
                                                          last != 0)
                                    : E_FAIL;
        if (Failed(hr)) {
            // No packet (pool empty, call gone): the rest of this frame is dropped and the next
            // frame carries every tile again, so nothing the viewers lack stays unsent.
            if (m_writer)
                m_writer->Abandon();
            m_droppingFrame = true;
            if (ComPtr<CaptureEngine> engine = Engine())
                engine->ForceFullFrame();
        }
    }
    // This also runs for a dropped frame. If the second of three tiles fails, the third is not
    // written but still marks the frame as done; otherwise SlotTimeout would never request the
    // next one.
    if (last) {
        {
            CAutoLock lock(&m_queueLock);
            m_frameDone = true;
        }
        // Queued, so the pacing step runs after Drain has returned to the event loop and not in
        // the middle of its loop.
        QMetaObject::invokeMethod(this, &CaptureThread::SlotFramePacked, Qt::QueuedConnection);
    }
    return hr;
}

} // namespace KX
