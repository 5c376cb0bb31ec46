#include "engine/framerenderthread.h"

#include "engine/capture/fullframezipdecoder.h"

#include <QCoreApplication>
#include <QEvent>

namespace KX {

namespace {
const int kDrainEvent = QEvent::registerEventType();
} // namespace

FrameRenderThread::FrameRenderThread(const QString& name) : Thread(name) {}

FrameRenderThread::~FrameRenderThread()
{
    Stop();
}

void FrameRenderThread::SetReceivers(IRemoteDrawEvent* draw, IDecoderError* errors)
{
    QMutexLocker lock(&m_lock);
    m_draw = draw;
    m_errors = errors;
}

HRESULT FrameRenderThread::Init()
{
    QMutexLocker lock(&m_lock);
    m_decoder = std::make_unique<FullFrameZipDecoder>(m_draw, m_errors, QStringLiteral("FullFrameZipDecoder"));
    return m_decoder->Initialize();
}

HRESULT FrameRenderThread::Exit()
{
    std::unique_ptr<FullFrameZipDecoder> decoder;
    {
        QMutexLocker lock(&m_lock);
        decoder = std::move(m_decoder);
    }
    if (decoder)
        decoder->Shutdown();
    return S_OK;
}

HRESULT FrameRenderThread::Stop()
{
    const HRESULT hr = Thread::Stop();
    DropQueued();
    QCoreApplication::removePostedEvents(this, kDrainEvent);
    return hr;
}

void FrameRenderThread::DropQueued()
{
    // Released after the lock is given back: a packet's last release returns it to its pool.
    std::deque<ComPtr<IPacket>> dropped;
    QMutexLocker lock(&m_lock);
    dropped.swap(m_queue);
    m_drainPosted = false;
}

HRESULT FrameRenderThread::QueuePacket(IPacket* packet)
{
    if (!packet)
        return E_POINTER;
    QMutexLocker lock(&m_lock);
    if (!m_decoder)
        return E_UNEXPECTED;
    if (m_queue.size() >= kMaxQueuedPackets)
        m_queue.pop_front();
    m_queue.emplace_back(packet);
    if (!m_drainPosted) {
        m_drainPosted = true;
        QCoreApplication::postEvent(this, new QEvent(QEvent::Type(kDrainEvent)));
    }
    return S_OK;
}

std::size_t FrameRenderThread::QueuedPackets() const
{
    QMutexLocker lock(&m_lock);
    return m_queue.size();
}

HRESULT FrameRenderThread::OnEvent(int type)
{
    if (type != kDrainEvent)
        return S_FALSE;
    HRESULT hr = S_OK;
    for (;;) {
        ComPtr<IPacket> packet;
        FullFrameZipDecoder* decoder = nullptr;
        {
            QMutexLocker lock(&m_lock);
            if (m_queue.empty() || !m_decoder) {
                m_drainPosted = false;
                return hr;
            }
            packet = std::move(m_queue.front());
            m_queue.pop_front();
            decoder = m_decoder.get();
        }
        // The decoder is replaced only by Init and Exit, which never run while the GUI thread
        // drains: Stop is called on this same thread.
        hr = decoder->DecodePacket(packet.Get());
    }
}

} // namespace KX
