// The engine's events on their way through the library object to the host's sink.
#include "engine/panoptixlib.h"

#include <QThread>

namespace KX {

IPanoptixEvents* PanoptixLib::BeginDelivery()
{
    QMutexLocker lock(&m_sinkMutex);
    if (!m_hostSink)
        return nullptr;
    ++m_deliveries;
    ++m_threadDeliveries[QThread::currentThreadId()];
    return m_hostSink;
}

void PanoptixLib::EndDelivery()
{
    QMutexLocker lock(&m_sinkMutex);
    --m_deliveries;
    const auto own = m_threadDeliveries.find(QThread::currentThreadId());
    if (--own.value() == 0)
        m_threadDeliveries.erase(own);
    m_deliveryEnded.wakeAll();
}

bool PanoptixLib::DeliveringOnThisThread()
{
    QMutexLocker lock(&m_sinkMutex);
    return m_threadDeliveries.contains(QThread::currentThreadId());
}

void PanoptixLib::ReplaceSink(IPanoptixEvents* sink)
{
    QMutexLocker lock(&m_sinkMutex);
    m_hostSink = sink;
    // This thread's own deliveries are below us on its stack and end only after we return.
    const int own = m_threadDeliveries.value(QThread::currentThreadId());
    m_parkedDeliveries += own;
    m_deliveryEnded.wakeAll();
    while (m_deliveries > m_parkedDeliveries)
        m_deliveryEnded.wait(&m_sinkMutex);
    m_parkedDeliveries -= own;
}

template <typename... Params, typename... Args>
HRESULT PanoptixLib::Relay(HRESULT (IPanoptixEvents::*method)(Params...), Args&&... args)
{
    IPanoptixEvents* sink = BeginDelivery();
    if (!sink)
        return S_FALSE;
    (sink->*method)(std::forward<Args>(args)...);
    EndDelivery();
    return S_OK;
}

HRESULT PanoptixLib::Connected(const QUuid& ownCall, bool encrypted)
{
    m_connected = true;
    return Relay(&IPanoptixEvents::Connected, ownCall, encrypted);
}

HRESULT PanoptixLib::Disconnected()
{
    m_connected = false;
    return Relay(&IPanoptixEvents::Disconnected);
}

HRESULT PanoptixLib::ConnectionFailed(std::int32_t code)
{
    m_connected = false;
    return Relay(&IPanoptixEvents::ConnectionFailed, code);
}

HRESULT PanoptixLib::EndOfPresentation()
{
    UpdateHostOption(false);
    return Relay(&IPanoptixEvents::EndOfPresentation);
}

// The host hears of the viewer from the factory only.
HRESULT PanoptixLib::ViewerInitialized(QWidget*) { return S_OK; }

HRESULT PanoptixLib::DisplayChanged(std::uint32_t width, std::uint32_t height, std::uint32_t bitsPerPixel)
{
    return Relay(&IPanoptixEvents::DisplayChanged, width, height, bitsPerPixel);
}

HRESULT PanoptixLib::ROIChanged(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
{
    return Relay(&IPanoptixEvents::ROIChanged, left, top, right, bottom);
}

HRESULT PanoptixLib::Incoming(const QUuid& call, const QString& name)
{
    return Relay(&IPanoptixEvents::Incoming, call, name);
}

HRESULT PanoptixLib::Resolving() { return Relay(&IPanoptixEvents::Resolving); }
HRESULT PanoptixLib::Connecting() { return Relay(&IPanoptixEvents::Connecting); }
HRESULT PanoptixLib::SharingSettingsClosed() { return Relay(&IPanoptixEvents::SharingSettingsClosed); }
HRESULT PanoptixLib::StopPresentation() { return Relay(&IPanoptixEvents::StopPresentation); }

HRESULT PanoptixLib::PresentationRequested(const QUuid& call, bool requested)
{
    return Relay(&IPanoptixEvents::PresentationRequested, call, requested);
}

HRESULT PanoptixLib::ControlRequested(const QUuid& call, bool requested)
{
    return Relay(&IPanoptixEvents::ControlRequested, call, requested);
}

HRESULT PanoptixLib::MediaRequested(const QUuid& call, std::uint32_t medium, bool requested)
{
    return Relay(&IPanoptixEvents::MediaRequested, call, medium, requested);
}

HRESULT PanoptixLib::MyStatusPresenter(bool presenter, bool presenting, bool desktop)
{
    return Relay(&IPanoptixEvents::MyStatusPresenter, presenter, presenting, desktop);
}

HRESULT PanoptixLib::PresentationVisible(bool visible, bool minimized)
{
    return Relay(&IPanoptixEvents::PresentationVisible, visible, minimized);
}

HRESULT PanoptixLib::PresentationGranted(const QUuid& call, bool granted)
{
    return Relay(&IPanoptixEvents::PresentationGranted, call, granted);
}

HRESULT PanoptixLib::ControlGranted(const QUuid& call, bool granted)
{
    return Relay(&IPanoptixEvents::ControlGranted, call, granted);
}

HRESULT PanoptixLib::MediaGranted(const QUuid& call, std::uint32_t medium, bool granted)
{
    return Relay(&IPanoptixEvents::MediaGranted, call, medium, granted);
}

HRESULT PanoptixLib::RateControl(std::uint32_t rate) { return Relay(&IPanoptixEvents::RateControl, rate); }

HRESULT PanoptixLib::ParticipantEnter(const QUuid& call, const QUuid& client, std::int32_t terminalType,
                                      const QString& name)
{
    return Relay(&IPanoptixEvents::ParticipantEnter, call, client, terminalType, name);
}

HRESULT PanoptixLib::ParticipantLeave(const QUuid& call) { return Relay(&IPanoptixEvents::ParticipantLeave, call); }

HRESULT PanoptixLib::ServerCommandReceived(const QString& text, bool isPrivate)
{
    return Relay(&IPanoptixEvents::ServerCommandReceived, text, isPrivate);
}

HRESULT PanoptixLib::ChatReceived(const QUuid& call, const QString& text, bool isPrivate)
{
    return Relay(&IPanoptixEvents::ChatReceived, call, text, isPrivate);
}

HRESULT PanoptixLib::WhiteboardDataReceived(const QUuid& call, std::uint32_t channel, const QByteArray& data,
                                            bool flag)
{
    return Relay(&IPanoptixEvents::WhiteboardDataReceived, call, channel, data, flag);
}

HRESULT PanoptixLib::ClientCommandReceived(const QUuid& call, const QString& text, bool isPrivate)
{
    return Relay(&IPanoptixEvents::ClientCommandReceived, call, text, isPrivate);
}

HRESULT PanoptixLib::PausePresentation() { return Relay(&IPanoptixEvents::PausePresentation); }
HRESULT PanoptixLib::QueryOption(std::uint32_t* value) { return Relay(&IPanoptixEvents::QueryOption, value); }
HRESULT PanoptixLib::UnrecognizedMedia() { return Relay(&IPanoptixEvents::UnrecognizedMedia); }
HRESULT PanoptixLib::CorruptMedia(const QString& text) { return Relay(&IPanoptixEvents::CorruptMedia, text); }
HRESULT PanoptixLib::ReBootRequired(const QString& text) { return Relay(&IPanoptixEvents::ReBootRequired, text); }
HRESULT PanoptixLib::DriverDisabled(const QString& text) { return Relay(&IPanoptixEvents::DriverDisabled, text); }
HRESULT PanoptixLib::DriverNotFound(const QString& text) { return Relay(&IPanoptixEvents::DriverNotFound, text); }
HRESULT PanoptixLib::UsingDriver(bool on) { return Relay(&IPanoptixEvents::UsingDriver, on); }
HRESULT PanoptixLib::LocalBitmap(const QImage& image) { return Relay(&IPanoptixEvents::LocalBitmap, image); }
HRESULT PanoptixLib::TryCloseWindow() { return Relay(&IPanoptixEvents::TryCloseWindow); }
HRESULT PanoptixLib::ChatReset() { return Relay(&IPanoptixEvents::ChatReset); }
HRESULT PanoptixLib::Log(const QString& text) { return Relay(&IPanoptixEvents::Log, text); }

} // namespace KX
