#pragma once

#include "core/result.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QUuid>

#include <cstdint>

class QWidget;

// What the screen-sharing engine tells its host. The engine never counts references to the sink
// and ignores every result; the only answer that flows back is what QueryOption writes.
// Capture notices (ReBootRequired to LocalBitmap) arrive on the capture thread, everything else
// on the thread that started the engine.
class IPanoptixEvents
{
public:
    virtual KX::HRESULT DisplayChanged(std::uint32_t width, std::uint32_t height, std::uint32_t bitsPerPixel) = 0;
    virtual KX::HRESULT ROIChanged(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) = 0;
    virtual KX::HRESULT Incoming(const QUuid& call, const QString& name) = 0;
    virtual KX::HRESULT Resolving() = 0;
    virtual KX::HRESULT Connecting() = 0;
    virtual KX::HRESULT Connected(const QUuid& ownCall, bool encrypted) = 0;
    virtual KX::HRESULT Disconnected() = 0;
    virtual KX::HRESULT SharingSettingsClosed() = 0;
    virtual KX::HRESULT StopPresentation() = 0;
    virtual KX::HRESULT ConnectionFailed(std::int32_t code) = 0;
    virtual KX::HRESULT PresentationRequested(const QUuid& call, bool requested) = 0;
    virtual KX::HRESULT ControlRequested(const QUuid& call, bool requested) = 0;
    virtual KX::HRESULT MediaRequested(const QUuid& call, std::uint32_t medium, bool requested) = 0;
    virtual KX::HRESULT MyStatusPresenter(bool presenter, bool presenting, bool desktop) = 0;
    virtual KX::HRESULT PresentationVisible(bool visible, bool minimized) = 0;
    virtual KX::HRESULT PresentationGranted(const QUuid& call, bool granted) = 0;
    virtual KX::HRESULT ControlGranted(const QUuid& call, bool granted) = 0;
    virtual KX::HRESULT MediaGranted(const QUuid& call, std::uint32_t medium, bool granted) = 0;
    virtual KX::HRESULT RateControl(std::uint32_t rate) = 0;
    virtual KX::HRESULT ParticipantEnter(const QUuid& call, const QUuid& client, std::int32_t terminalType,
                                         const QString& name) = 0;
    virtual KX::HRESULT ParticipantLeave(const QUuid& call) = 0;
    virtual KX::HRESULT ServerCommandReceived(const QString& text, bool isPrivate) = 0;
    virtual KX::HRESULT ChatReceived(const QUuid& call, const QString& text, bool isPrivate) = 0;
    virtual KX::HRESULT WhiteboardDataReceived(const QUuid& call, std::uint32_t channel, const QByteArray& data,
                                               bool flag) = 0;
    virtual KX::HRESULT ClientCommandReceived(const QUuid& call, const QString& text, bool isPrivate) = 0;
    virtual KX::HRESULT EndOfPresentation() = 0;
    virtual KX::HRESULT PausePresentation() = 0;
    virtual KX::HRESULT QueryOption(std::uint32_t* value) = 0;
    virtual KX::HRESULT UnrecognizedMedia() = 0;
    virtual KX::HRESULT CorruptMedia(const QString& text) = 0;
    virtual KX::HRESULT ReBootRequired(const QString& text) = 0;
    virtual KX::HRESULT DriverDisabled(const QString& text) = 0;
    virtual KX::HRESULT DriverNotFound(const QString& text) = 0;
    virtual KX::HRESULT UsingDriver(bool on) = 0;
    virtual KX::HRESULT LocalBitmap(const QImage& image) = 0;
    virtual KX::HRESULT TryCloseWindow() = 0;
    virtual KX::HRESULT ChatReset() = 0;
    virtual KX::HRESULT Log(const QString& text) = 0;
    virtual KX::HRESULT ViewerInitialized(QWidget* viewer) = 0;

protected:
    ~IPanoptixEvents() = default;
};
