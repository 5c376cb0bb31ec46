// The engine's event sink: runs on the thread that raised the event and does no more than hand
// the event on, so that everything that changes the client runs on the main thread.
#include "session/panoptixclient.h"

#include "session/kxstateengine.h"

#include "core/services/logwindow.h"

#include <QThread>

using KX::HRESULT;
using KX::S_OK;

// Re-emits its arguments unchanged, as the other signal-based events in this sink do. S_OK only
// tells the engine that the event was handed on; no result of a connected slot travels back.
HRESULT PanoptixClient::DisplayChanged(std::uint32_t x, std::uint32_t y, std::uint32_t ulBpp)
{
    emit SEventDisplayChanged(x, y, ulBpp);
    return S_OK;
}

HRESULT PanoptixClient::ROIChanged(std::int32_t lLeft, std::int32_t lTop, std::int32_t lRight, std::int32_t lBottom)
{
    emit SEventROIChanged(lLeft, lTop, lRight, lBottom);
    return S_OK;
}

// Calls arrive as QUuid and go on as text, the form the client's slots and its own call id use.
// The sending methods turn that text back with CallIdFromText.
HRESULT PanoptixClient::Incoming(const QUuid& call, const QString& name)
{
    emit SEventIncoming(CallIdText(call), name);
    return S_OK;
}

HRESULT PanoptixClient::Resolving()
{
    emit SEventResolving();
    return S_OK;
}

HRESULT PanoptixClient::Connecting()
{
    emit SEventConnecting();
    return S_OK;
}

HRESULT PanoptixClient::Connected(const QUuid& call, bool bEncrypted)
{
    emit SEventConnected(CallIdText(call), bEncrypted);
    return S_OK;
}

// The record belongs to the main thread. The engine raises this there; should another thread
// raise it, the reset is posted ahead of the event so the handler still finds it done.
HRESULT PanoptixClient::Disconnected()
{
    // thread() is the thread this object lives in. When they match, the record is cleared before
    // the emit below, so even a directly connected slot sees the empty session.
    if (QThread::currentThread() == thread())
        rActiveSession = CActiveSession();
    else
        QMetaObject::invokeMethod(this, [this] { rActiveSession = CActiveSession(); }, Qt::QueuedConnection);
    // Must stay after the reset. Qt delivers events posted by one thread to one object in posting
    // order, so a queued slot of this client runs after the lambda; emitted earlier, it could
    // still read the old session's modLim.
    emit SEventDisconnected();
    return S_OK;
}

HRESULT PanoptixClient::SharingSettingsClosed()
{
    emit SEventSharingSettingsClosed();
    return S_OK;
}

HRESULT PanoptixClient::StopPresentation()
{
    emit SEventStopPresentation();
    return S_OK;
}

HRESULT PanoptixClient::ConnectionFailed(std::int32_t code)
{
    QString reason;
    const EPz4Result result = MapEngineFailure(code, &reason);
    // The reason is empty unless the code had no result of its own, so a handler needs both
    // values.
    emit SEventConnectionFailed(result, reason);
    return S_OK;
}

HRESULT PanoptixClient::PresentationRequested(const QUuid& call, bool bRequested)
{
    emit SEventPresentationRequested(CallIdText(call), bRequested);
    return S_OK;
}

HRESULT PanoptixClient::ControlRequested(const QUuid& call, bool bRequested)
{
    emit SEventControlRequested(CallIdText(call), bRequested);
    return S_OK;
}

HRESULT PanoptixClient::MediaRequested(const QUuid& call, std::uint32_t ulFourCC, bool bRequested)
{
    emit SEventMediaRequested(CallIdText(call), ulFourCC, bRequested);
    return S_OK;
}

// SlotStopPresentation calls QEventMyStatusPresenter itself with all flags false, so a local stop
// does not wait for this event.
HRESULT PanoptixClient::MyStatusPresenter(bool presenter, bool presenting, bool desktop)
{
    emit SEventMyStatusPresenter(presenter, presenting, desktop);
    return S_OK;
}

HRESULT PanoptixClient::PresentationVisible(bool visible, bool minimized)
{
    emit SEventPresentationVisible(visible, minimized);
    return S_OK;
}

// When this client grants the role to another call, SlotGrantPresentation has already applied it
// locally, so this event can report a state that is already in place.
HRESULT PanoptixClient::PresentationGranted(const QUuid& call, bool bGranted)
{
    emit SEventPresentationGranted(CallIdText(call), bGranted);
    return S_OK;
}

HRESULT PanoptixClient::ControlGranted(const QUuid& call, bool bGranted)
{
    emit SEventControlGranted(CallIdText(call), bGranted);
    return S_OK;
}

HRESULT PanoptixClient::MediaGranted(const QUuid& call, std::uint32_t ulFourCC, bool bGranted)
{
    emit SEventMediaGranted(CallIdText(call), ulFourCC, bGranted);
    return S_OK;
}

HRESULT PanoptixClient::RateControl(std::uint32_t uSendRate)
{
    emit SEventRateControl(uSendRate);
    return S_OK;
}

HRESULT PanoptixClient::ParticipantEnter(const QUuid& call, const QUuid& client, std::int32_t eTerminalType,
                                         const QString& strUserName)
{
    emit SEventParticipantEnter(CallIdText(call), CallIdText(client), ETerminalType(eTerminalType), strUserName);
    return S_OK;
}

HRESULT PanoptixClient::ParticipantLeave(const QUuid& call)
{
    emit SEventParticipantLeave(CallIdText(call));
    return S_OK;
}

HRESULT PanoptixClient::ServerCommandReceived(const QString& strCommand, bool bPrivate)
{
    emit SEventServerCommandReceived(strCommand, bPrivate);
    return S_OK;
}

HRESULT PanoptixClient::ChatReceived(const QUuid& call, const QString& strMessage, bool bPrivate)
{
    emit SEventChatReceived(CallIdText(call), strMessage, bPrivate);
    return S_OK;
}

HRESULT PanoptixClient::WhiteboardDataReceived(const QUuid& call, std::uint32_t channel, const QByteArray& buf,
                                               bool bPrivate)
{
    emit SEventWhiteboardDataReceived(CallIdText(call), channel, buf, bPrivate);
    return S_OK;
}

// The command goes on unparsed: a prefix such as the c:, s: or v: used by the sending methods is
// not stripped here.
HRESULT PanoptixClient::ClientCommandReceived(const QUuid& call, const QString& strCommand, bool bPrivate)
{
    emit SEventClientCommandReceived(CallIdText(call), strCommand, bPrivate);
    return S_OK;
}

HRESULT PanoptixClient::EndOfPresentation()
{
    emit SEventEndOfPresentation();
    return S_OK;
}

HRESULT PanoptixClient::PausePresentation()
{
    emit SEventPausePresentation();
    return S_OK;
}

HRESULT PanoptixClient::QueryOption(std::uint32_t* value)
{
    // The answer is 0 for every query; a null pointer is accepted and still yields S_OK.
    if (value)
        *value = 0;
    return S_OK;
}

// From here to ChatReset, events go to pStateEngine by direct call instead of a signal, so its
// methods run on the raising thread. With no state engine the event is dropped and the engine
// still gets S_OK.
HRESULT PanoptixClient::UnrecognizedMedia()
{
    if (pStateEngine)
        pStateEngine->SetUnrecognizedMedia();
    return S_OK;
}

HRESULT PanoptixClient::CorruptMedia(const QString& text)
{
    if (pStateEngine)
        pStateEngine->SetCorruptMedia(text);
    return S_OK;
}

HRESULT PanoptixClient::ReBootRequired(const QString& text)
{
    if (pStateEngine)
        pStateEngine->SetReBootRequired(text);
    return S_OK;
}

HRESULT PanoptixClient::DriverDisabled(const QString& text)
{
    if (pStateEngine)
        pStateEngine->SetDriverDisabled(text);
    return S_OK;
}

HRESULT PanoptixClient::DriverNotFound(const QString& text)
{
    if (pStateEngine)
        pStateEngine->SetDriverNotFound(text);
    return S_OK;
}

HRESULT PanoptixClient::UsingDriver(bool b)
{
    if (pStateEngine)
        pStateEngine->SetUsingDriver(b);
    return S_OK;
}

HRESULT PanoptixClient::LocalBitmap(const QImage& image)
{
    if (pStateEngine)
        pStateEngine->SetLocalBitmap(image);
    return S_OK;
}

HRESULT PanoptixClient::TryCloseWindow()
{
    if (pStateEngine)
        pStateEngine->TryCloseWindow();
    return S_OK;
}

HRESULT PanoptixClient::ChatReset()
{
    if (pStateEngine)
        pStateEngine->ChatReset();
    return S_OK;
}

HRESULT PanoptixClient::Log(const QString& text)
{
    // SEventLog is an ordinary method, not a signal like the other SEvent names, so LogWindow::Log
    // is called before this returns.
    SEventLog(text);
    return S_OK;
}

void PanoptixClient::SEventLog(const QString& text)
{
    LogWindow::Log(text, 0);
}

// The slot is called directly, on the thread that raised the event, not queued.
HRESULT PanoptixClient::ViewerInitialized(QWidget* viewer)
{
    SlotSetViewerInitialized(viewer);
    return S_OK;
}

// Turns an engine failure code into a client result, with text only for codes it does not know.
// The caller may pass null for the reason.
EPz4Result PanoptixClient::MapEngineFailure(std::int32_t code, QString* reason)
{
    constexpr std::int32_t kFirstEngineFailure = 100;
    constexpr std::int32_t kLastEngineFailure = 110;
    constexpr std::int32_t kEngineCallFailure = 200;
    constexpr std::int32_t kEngineToResult = 700;
    // Cleared first, so a reused string cannot carry an older explanation into a result that has
    // none.
    if (reason)
        *reason = QString();
    // Both ends are included: 100 becomes 800 and 110 becomes 810, while 111 falls through. The
    // cast relies on EPz4Result keeping the same order and spacing as the engine's codes.
    if (code >= kFirstEngineFailure && code <= kLastEngineFailure)
        return EPz4Result(code + kEngineToResult);
    if (code == kEngineCallFailure)
        return Pz4ResultDataCallFailed;
    if (reason)
        *reason = tr("Unknown Data Server Error (%1).  Please try again.").arg(code);
    // Tells the caller that the explanation is in the reason text: code 42 gives this result and a
    // message containing "(42)".
    return Pz4ResultExplained;
}
