#include "engine/viewer/renderthread.h"

#include "engine/capture/framestream.h"
#include "engine/capture/fullframezipdecoder.h"
#include "engine/net/ipacket.h"
#include "engine/net/packetheader.h"

#include <QCoreApplication>
#include <QEvent>

namespace KX {

using namespace FrameStream;

namespace {

bool StartsControlRecord(const QByteArray& bytes, std::uint8_t flags)
{
    if (!(flags & FlagRecordStart) || bytes.size() <= int(kRecordsOffset))
        return false;
    const std::uint8_t kind = std::uint8_t(bytes.at(int(kRecordsOffset)));
    return kind == DisplayFormat || kind == RegionOfInterest || kind == EndMarker;
}

} // namespace

RenderThread::RenderThread(const QString& name) : DebugObject(name)
{
    setObjectName(name);
}

RenderThread::~RenderThread()
{
    Stop();
}

HRESULT RenderThread::SetPresentation(IRemoteDrawEvent* draw, IDecoderError* errors)
{
    m_draw = draw;
    m_errors = errors;
    return draw ? S_OK : S_FALSE;
}

HRESULT RenderThread::Start()
{
    if (m_started)
        return S_FALSE;
    m_startResult = E_FAIL;
    start(QThread::InheritPriority);
    if (!m_ready.tryAcquire(1, kStartWaitMs)) {
        // The thread never got going; make sure it is gone before saying so.
        quit();
        wait();
        return E_FAIL;
    }
    if (Failed(m_startResult)) {
        wait();
        return m_startResult;
    }
    m_started = true;
    return S_OK;
}

HRESULT RenderThread::Stop()
{
    if (!m_started)
        return S_FALSE;
    m_started = false;
    quit();
    wait();
    QMutexLocker lock(&m_lock);
    m_queue.clear();
    m_queuedBytes = 0;
    m_resync = false;
    return S_OK;
}

bool RenderThread::IsStarted() const
{
    return m_started;
}

std::size_t RenderThread::QueuedBytes() const
{
    QMutexLocker lock(&m_lock);
    return m_queuedBytes;
}

std::uint64_t RenderThread::DroppedPackets() const
{
    QMutexLocker lock(&m_lock);
    return m_dropped;
}

HRESULT RenderThread::QueuePacket(IPacket* packet)
{
    if (!packet)
        return E_POINTER;
    std::uint8_t* data = nullptr;
    std::uint32_t length = 0;
    if (Failed(packet->GetData(&data, &length)) || !data || length < kRecordsOffset
        || data[PacketHeader::kTypeOffset] != PacketType::MediaData
        || PacketHeader::GetU32(data + PacketHeader::kSize) != MediaTag::Presentation)
        return E_INVALIDARG;
    Entry entry{QByteArray(reinterpret_cast<const char*>(data), int(length)), data[PacketHeader::kFlagsOffset]};

    QMutexLocker lock(&m_lock);
    const bool fits = m_queuedBytes + length <= kMaxQueuedBytes;
    const bool control = StartsControlRecord(entry.bytes, entry.flags);
    bool keep = fits && (!m_resync || (entry.flags & FlagRecordStart));
    if (!keep && control && m_queuedBytes + length <= 2 * kMaxQueuedBytes)
        keep = true;
    if (!keep) {
        ++m_dropped;
        m_resync = true;
        return E_OUTOFMEMORY;
    }
    if (fits && (entry.flags & FlagRecordStart))
        m_resync = false;
    m_queuedBytes += length;
    m_queue.push_back(std::move(entry));
    if (!m_drainPosted) {
        m_drainPosted = true;
        QCoreApplication::postEvent(this, new QEvent(QEvent::Type(kDrainEvent)));
    }
    return S_OK;
}

void RenderThread::customEvent(QEvent* event)
{
    if (event->type() == QEvent::Type(kDrainEvent))
        Drain();
}

std::shared_ptr<FullFrameZipDecoder> RenderThread::Decoder() const
{
    QMutexLocker lock(&m_decoderLock);
    return m_decoder;
}

void RenderThread::Drain()
{
    std::size_t budget = 0;
    {
        QMutexLocker lock(&m_lock);
        // Only what is here now: a sender that keeps queuing must not hold the GUI thread forever.
        budget = m_queue.size();
    }
    for (; budget > 0; --budget) {
        Entry entry;
        {
            QMutexLocker lock(&m_lock);
            if (m_queue.empty())
                break;
            entry = std::move(m_queue.front());
            m_queue.pop_front();
            m_queuedBytes -= std::size_t(entry.bytes.size());
        }
        // Taken per packet: Stop from inside a draw callback ends the decoder for later packets.
        const std::shared_ptr<FullFrameZipDecoder> decoder = Decoder();
        if (!decoder)
            continue;
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(entry.bytes.constData());
        decoder->Decode(bytes + kRecordsOffset, std::uint32_t(entry.bytes.size()) - kRecordsOffset, entry.flags);
    }
    QMutexLocker lock(&m_lock);
    if (m_queue.empty())
        m_drainPosted = false;
    else
        QCoreApplication::postEvent(this, new QEvent(QEvent::Type(kDrainEvent)));
}

void RenderThread::run()
{
    setTerminationEnabled(false);
    std::shared_ptr<FullFrameZipDecoder> decoder(
        new FullFrameZipDecoder(m_draw, m_errors, QStringLiteral("FullFrameZipDecoder")), [](FullFrameZipDecoder* d) {
            d->Shutdown();
            delete d;
        });
    m_startResult = decoder->Initialize();
    if (Failed(m_startResult)) {
        m_ready.release();
        return;
    }
    {
        QMutexLocker lock(&m_decoderLock);
        m_decoder = decoder;
    }
    decoder.reset();
    m_ready.release();
    setTerminationEnabled(true);
    exec();
    QMutexLocker lock(&m_decoderLock);
    decoder = std::move(m_decoder);
    lock.unlock();
}

} // namespace KX
