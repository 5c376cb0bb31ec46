// Received media, text and data, and the engine events relayed to the host.
#include "engine/presentation.h"

#include "engine/viewer/renderthread.h"
#include "engine/vieweradapter.h"
#include "engine/iremoteinputhandler.h"
#include "engine/packetroute.h"

namespace KX {

HRESULT CPresentation::OnPacket(std::uint16_t channel, IPacket* packet)
{
    if (!packet)
        return E_POINTER;
    ComPtr<IPacket> hold(packet);
    int type = 0;
    HRESULT hr = packet->GetType(&type);
    if (Failed(hr))
        return hr;
    std::uint8_t* data = nullptr;
    std::uint32_t length = 0;
    hr = packet->GetData(&data, &length);
    if (Failed(hr))
        return hr;
    PacketRoute route = PacketRoute::None;
    hr = ClassifyPacket(data, length, &route);
    if (Failed(hr))
        return hr;
    switch (route) {
    case PacketRoute::Frame:
        return m_render->QueuePacket(packet);
    case PacketRoute::RemoteInput:
        return RouteInput(packet);
    case PacketRoute::Chat:
        return m_chat->OnPacket(packet);
    case PacketRoute::Whiteboard:
        return m_whiteboard->OnPacket(channel, packet);
    case PacketRoute::None:
        break;
    }
    return S_OK;
}

HRESULT CPresentation::RouteInput(IPacket* packet)
{
    if (!m_inputHandler)
        return S_FALSE;
    return m_inputHandler->OnInputPacket(packet, m_gate);
}

HRESULT CPresentation::SendChat(const QUuid& call, const QString& text)
{
    return SendText(call, QLatin1Char(' ') + text);
}

HRESULT CPresentation::SendCommand(const QUuid& call, const QString& text)
{
    return SendText(call, text);
}

HRESULT CPresentation::SendText(const QUuid& call, const QString& text)
{
    return m_chat->SendChat(call, text, !call.isNull());
}

HRESULT CPresentation::SendData(const QUuid& call, const QByteArray& data, bool hello)
{
    return m_whiteboard->SendData(call, data, hello);
}

HRESULT CPresentation::OnChat(const QUuid& call, const QString& text, bool isPrivate)
{
    if (text.isEmpty() || !m_sink.load(std::memory_order_acquire))
        return E_FAIL;
    if (call.isNull()) {
        // Only the end that holds authority over this call speaks for the server; a participant
        // that leaves out its id is not taken for it.
        if (!PeerIsServerEnd())
            return E_FAIL;
        Raise(&IPanoptixEvents::ServerCommandReceived, text, isPrivate);
    } else if (text.at(0) == QLatin1Char(' ')) {
        Raise(&IPanoptixEvents::ChatReceived, call, text.mid(1), isPrivate);
    } else {
        Raise(&IPanoptixEvents::ClientCommandReceived, call, text, isPrivate);
    }
    return S_OK;
}

HRESULT CPresentation::OnWhiteboardData(const QUuid& call, std::uint32_t channel, const QByteArray& data,
                                        bool isPrivate)
{
    if (!m_sink.load(std::memory_order_acquire))
        return E_FAIL;
    Raise(&IPanoptixEvents::WhiteboardDataReceived, call, channel, data, isPrivate);
    return S_OK;
}

HRESULT CPresentation::OnDisplayFormat(const QSize& frame, int bitsPerPixel, int tilesAcross, int tilesDown,
                                       int tileWidth, int tileHeight, int lastColumnWidth, int lastRowHeight)
{
    UpdateHostOption(true);
    const HRESULT hr = m_viewer ? m_viewer->OnDisplayFormat(frame, bitsPerPixel, tilesAcross, tilesDown, tileWidth,
                                                            tileHeight, lastColumnWidth, lastRowHeight)
                                : E_UNEXPECTED;
    if (Succeeded(Raise(&IPanoptixEvents::DisplayChanged, std::uint32_t(frame.width()),
                        std::uint32_t(frame.height()), std::uint32_t(bitsPerPixel))))
        return S_OK;
    return hr;
}

HRESULT CPresentation::OnRegionOfInterest(const QRect& rect)
{
    const HRESULT hr = m_viewer ? m_viewer->OnRegionOfInterest(rect) : E_UNEXPECTED;
    Raise(&IPanoptixEvents::ROIChanged, rect.left(), rect.top(), rect.right(), rect.bottom());
    return hr;
}

HRESULT CPresentation::OnEndOfPresentation()
{
    if (m_endOfStreamWaitMs > 0)
        KXSleep(m_endOfStreamWaitMs);
    const HRESULT hr = m_viewer ? m_viewer->OnEndOfPresentation() : E_UNEXPECTED;
    Raise(&IPanoptixEvents::EndOfPresentation);
    return hr;
}

HRESULT CPresentation::OnTile(int number, const QRect& rect, bool last, const QImage& tile, std::uint32_t codedSize)
{
    return m_viewer ? m_viewer->OnTile(number, rect, last, tile, codedSize) : E_UNEXPECTED;
}

HRESULT CPresentation::OnDecoderError()
{
    return Raise(&IPanoptixEvents::UnrecognizedMedia);
}

HRESULT CPresentation::OnDecoderErrorText(const QString& text)
{
    return Raise(&IPanoptixEvents::CorruptMedia, text);
}

} // namespace KX
