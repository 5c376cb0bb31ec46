#pragma once

#include "core/refcountobject.h"
#include "engine/ipanoptix.h"
#include "engine/ipanoptixevents.h"

#include <QHash>
#include <QMutex>
#include <QWaitCondition>

class QWidget;

namespace KX {

class CPresentation;

// The engine as the application holds it: a thin shell around the presentation object that passes
// every call on and every event back to the host's sink. Events arrive on whichever engine thread
// raised them and are passed on at once on that thread, with no lock held while the host runs; a
// sink being replaced or cleared waits for the events in flight on other threads, so none reaches a
// sink after it was taken away or after the last Release. A host may clear its sink or let the
// engine go from inside one of its own handlers.
class PanoptixLib : public RefCountObject, public IPanoptix, public IPanoptixEvents
{
public:
    explicit PanoptixLib(QWidget* parent);
    ~PanoptixLib() override;

    // Creates the presentation object and starts it; false when it could not be made.
    bool CreateEngine();
    QWidget* ViewerWidget() const;
    CPresentation* Engine() const { return m_engine; }

    HRESULT QueryInterface(const IID& iid, void** out) override;
    std::int32_t AddRef() override { return RefCountObject::AddRef(); }
    std::int32_t Release() override;

    // Answered or changed here.
    HRESULT Start() override { return S_OK; }
    HRESULT Stop() override;
    HRESULT RestartCapture() override;
    HRESULT SetEventSink(IPanoptixEvents* sink) override;
    HRESULT GetHost(QString* out) override;
    HRESULT SetHost(const QString& host) override;
    HRESULT GetPort(quint16* out) override;
    HRESULT SetPort(quint16 port) override;
    HRESULT GetUseSsl(bool* out) override;
    HRESULT SetUseSsl(bool on) override;
    HRESULT HangUp() override;
    HRESULT GetSessionId(QUuid* out) override;
    HRESULT IsConnected(bool* out) override;
    HRESULT ResizeViewer(int width, int height) override;
    HRESULT SendChat(const QUuid& call, const QString& text) override;
    HRESULT SendData(const QUuid& call, const QByteArray& data, bool hello) override;
    HRESULT SendCommand(const QUuid& call, const QString& text) override;
    HRESULT GetCaptureStatus() override;
    HRESULT IsWhiteboardShared(bool* out) override;
    HRESULT GetWasRecorded(bool* out) override;
    HRESULT UpdateHostOption(bool on) override;

    // Passed on unchanged.
    HRESULT Reserved7() override;
    HRESULT GetDisplayName(QString* out) override;
    HRESULT SetDisplayName(const QString& name) override;
    HRESULT GetPassword(QString* out) override;
    HRESULT SetPassword(const QString& password) override;
    HRESULT GetShareTarget(QString* out) override;
    HRESULT SetShareTarget(const QString& target) override;
    HRESULT GetPresenterTitle(QString* out) override;
    HRESULT SetPresenterTitle(const QString& title) override;
    HRESULT GetProxy(int* type, QString* host, quint16* port, QString* user, QString* password) override;
    HRESULT SetProxy(int type, const QString& host, quint16 port, const QString& user, const QString& password) override;
    HRESULT Connect() override;
    HRESULT Listen(bool on) override;
    HRESULT AcceptIncoming(bool accept) override;
    HRESULT SetSessionId(const QUuid& id) override;
    HRESULT GetClientId(QUuid* out) override;
    HRESULT SetClientId(const QUuid& id) override;
    HRESULT GetReservedFlagA(bool* out) override;
    HRESULT IsPresenter(bool* out) override;
    HRESULT IsSharing(bool* out) override;
    HRESULT RequestSnapshot() override;
    HRESULT GetReservedFlagB(bool* out) override;
    HRESULT IsControlGranted(bool* out) override;
    HRESULT GetReservedValues(int* first, int* second) override;
    HRESULT GetPresentationVisible(bool* visible, bool* minimized) override;
    HRESULT GetColorDepth(int* out) override;
    HRESULT SetColorDepth(int bits) override;
    HRESULT IsScaled(bool* out) override;
    HRESULT SetScaled(bool on) override;
    HRESULT IsDriverInstalled(bool* out) override;
    HRESULT IsDriverPermitted(bool* out) override;
    HRESULT CanPresent(bool* out) override;
    HRESULT IsDriverAvailable(bool* out) override;
    HRESULT ShareWhiteboardRegion(const QRect& region) override;
    HRESULT GetClipboard(bool* out) override;
    HRESULT SetClipboard(bool on) override;
    HRESULT GetAutoRecord(bool* out) override;
    HRESULT SetAutoRecord(bool on) override;
    HRESULT GetAllowRecord(bool* out) override;
    HRESULT SetAllowRecord(bool on) override;
    HRESULT GetFullScreen(bool* out) override;
    HRESULT SetFullScreen(bool on) override;
    HRESULT GetDesktopSize(int* width, int* height) override;
    HRESULT ShowSharingSettings() override;
    HRESULT ShowShareDialog(bool autoShare) override;
    HRESULT StartPresentation(bool autoShare) override;
    HRESULT ShareWholeScreen() override;
    HRESULT StopSharing() override;
    HRESULT EnableRemoteControl() override;
    HRESULT DisableRemoteControl() override;
    HRESULT RequestPresentation(bool request) override;
    HRESULT GrantPresentation(const QUuid& call, bool grant) override;
    HRESULT RequestControl(bool request) override;
    HRESULT GrantControl(const QUuid& call, bool grant) override;
    HRESULT RequestMedia(std::uint32_t medium, bool request) override;
    HRESULT GrantMedia(const QUuid& call, std::uint32_t medium, bool grant) override;
    HRESULT SetTitle(const QString& title) override;
    HRESULT GetUsePev(bool* out) override;
    HRESULT SetUsePev(bool on) override;
    HRESULT GetUseJp2k(bool* out) override;
    HRESULT SetUseJp2k(bool on) override;
    HRESULT GetUseDriver(bool* out) override;
    HRESULT GetPeerSilence(qint64* ms) override;
    HRESULT SetUseDriver(bool on) override;
    HRESULT GetPevLevels(int* out) override;
    HRESULT SetPevLevels(int levels) override;
    HRESULT GetQualityMask(int* out) override;
    HRESULT SetForcedLowQuality(int forced) override;
    HRESULT GetEffectiveQuality(int* out) override;
    HRESULT SetQuality(int quality) override;
    HRESULT GetShowMe(bool* out) override;
    HRESULT HideMe(bool on) override;
    HRESULT SetAutoRemote(bool on) override;
    HRESULT IsWindowShared(int window, bool* out) override;
    HRESULT SetWindowHidden(int window, bool hidden) override;
    HRESULT IsWindowHidden(int window, bool* out) override;
    HRESULT SetWindowUnhidden(int window, bool unhidden) override;
    HRESULT GetUserData(int* out) override;
    HRESULT SetUserData(int value) override;
    HRESULT SetWasRecorded(bool on) override;
    HRESULT SetPlayDuration(qint64 duration) override;
    HRESULT SetDedicatedRecorder(bool on) override;
    HRESULT Play(bool fromStart) override;
    HRESULT Pause(bool pause) override;
    HRESULT PlayFast(bool fast) override;
    HRESULT JumpTo(int position) override;
    HRESULT Jump(bool forward) override;
    HRESULT GetDuration() override;
    HRESULT PlayChat(bool on) override;

    // IPanoptixEvents: passed to the host's sink.
    HRESULT DisplayChanged(std::uint32_t width, std::uint32_t height, std::uint32_t bitsPerPixel) override;
    HRESULT ROIChanged(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) override;
    HRESULT Incoming(const QUuid& call, const QString& name) override;
    HRESULT Resolving() override;
    HRESULT Connecting() override;
    HRESULT Connected(const QUuid& ownCall, bool encrypted) override;
    HRESULT Disconnected() override;
    HRESULT SharingSettingsClosed() override;
    HRESULT StopPresentation() override;
    HRESULT ConnectionFailed(std::int32_t code) override;
    HRESULT PresentationRequested(const QUuid& call, bool requested) override;
    HRESULT ControlRequested(const QUuid& call, bool requested) override;
    HRESULT MediaRequested(const QUuid& call, std::uint32_t medium, bool requested) override;
    HRESULT MyStatusPresenter(bool presenter, bool presenting, bool desktop) override;
    HRESULT PresentationVisible(bool visible, bool minimized) override;
    HRESULT PresentationGranted(const QUuid& call, bool granted) override;
    HRESULT ControlGranted(const QUuid& call, bool granted) override;
    HRESULT MediaGranted(const QUuid& call, std::uint32_t medium, bool granted) override;
    HRESULT RateControl(std::uint32_t rate) override;
    HRESULT ParticipantEnter(const QUuid& call, const QUuid& client, std::int32_t terminalType,
                             const QString& name) override;
    HRESULT ParticipantLeave(const QUuid& call) override;
    HRESULT ServerCommandReceived(const QString& text, bool isPrivate) override;
    HRESULT ChatReceived(const QUuid& call, const QString& text, bool isPrivate) override;
    HRESULT WhiteboardDataReceived(const QUuid& call, std::uint32_t channel, const QByteArray& data,
                                   bool flag) override;
    HRESULT ClientCommandReceived(const QUuid& call, const QString& text, bool isPrivate) override;
    HRESULT EndOfPresentation() override;
    HRESULT PausePresentation() override;
    HRESULT QueryOption(std::uint32_t* value) override;
    HRESULT UnrecognizedMedia() override;
    HRESULT CorruptMedia(const QString& text) override;
    HRESULT ReBootRequired(const QString& text) override;
    HRESULT DriverDisabled(const QString& text) override;
    HRESULT DriverNotFound(const QString& text) override;
    HRESULT UsingDriver(bool on) override;
    HRESULT LocalBitmap(const QImage& image) override;
    HRESULT TryCloseWindow() override;
    HRESULT ChatReset() override;
    HRESULT Log(const QString& text) override;
    HRESULT ViewerInitialized(QWidget* viewer) override;

private:
    template <typename Value>
    static void Zero(Value* out, Value value)
    {
        if (out)
            *out = value;
    }
    template <typename... Params, typename... Args>
    HRESULT Pass(HRESULT (IPanoptix::*method)(Params...), Args&&... args)
    {
        return m_face ? (m_face->*method)(std::forward<Args>(args)...) : E_UNEXPECTED;
    }
    template <typename... Params, typename... Args>
    HRESULT Relay(HRESULT (IPanoptixEvents::*method)(Params...), Args&&... args);
    // The host's sink with one delivery on this thread counted, or null when there is none.
    IPanoptixEvents* BeginDelivery();
    void EndDelivery();
    bool DeliveringOnThisThread();
    // Installs `sink` and waits until no other thread is still delivering to the one it replaced.
    void ReplaceSink(IPanoptixEvents* sink);

    QWidget* const m_parent;
    CPresentation* m_engine = nullptr;
    // The engine's IPanoptix face; null exactly when m_engine is.
    IPanoptix* m_face = nullptr;
    // Guards the host sink and the delivery counts; never held while the host runs.
    QMutex m_sinkMutex;
    QWaitCondition m_deliveryEnded;
    IPanoptixEvents* m_hostSink = nullptr;
    // Deliveries under way on all threads, those of each thread, and those whose thread itself
    // waits in ReplaceSink (they cannot end before it returns, so nobody waits for them).
    int m_deliveries = 0;
    QHash<Qt::HANDLE, int> m_threadDeliveries;
    int m_parkedDeliveries = 0;
    QString m_host;
    quint16 m_port = 0;
    bool m_useSsl = false;
    bool m_connected = false;
};

} // namespace KX
