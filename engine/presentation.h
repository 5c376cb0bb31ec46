#pragma once

#include "core/refcountobject.h"
#include "engine/capture/capturethread.h"
#include "engine/capture/icaptureevent.h"
#include "engine/capture/idecodererror.h"
#include "engine/capture/iremotedrawevent.h"
#include "engine/ipanoptix.h"
#include "engine/ipanoptixevents.h"
#include "engine/net/chatmgr.h"
#include "engine/net/comptr.h"
#include "engine/net/inetworkmgr.h"
#include "engine/net/keepalivetimer.h"
#include "engine/net/networkthread.h"
#include "engine/net/whiteboardmgr.h"
#include "engine/remotecontrolgate.h"
#include "engine/share/appchooser.h"
#include "engine/share/screenregionwidget.h"
#include "engine/viewer/iviewercommands.h"

#include <QNetworkProxy>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <memory>

namespace KX {

class DesktopOverlay;
class RenderThread;
class IEngineViewer;
class ShareLister;
class IRemoteInputHandler;
class InputMgr;
class ViewerAdapter;

// The engine's central object: owns the network stack, the chat and whiteboard relays, the capture
// and rendering threads and the viewer; carries out every IPanoptix operation and raises the
// engine's events on its one event sink. A hidden widget, so that it can own timers and receive
// queued signals on the thread that starts it.
class CPresentation : public QWidget,
                      public RefCountObject,
                      public IPanoptix,
                      public INetworkNotification,
                      public IChatEvents,
                      public IWhiteboardEvents,
                      public IDecoderError,
                      public ICaptureEvent,
                      public IRemoteDrawEvent,
                      public IViewerCommands
{
    Q_OBJECT
public:
    static constexpr int kKeepAliveIntervalMs = 30000;
    // The decoder's end-of-stream record waits this long before the viewer ends its stream, so the
    // last tiles stay on screen.
    static constexpr int kEndOfStreamWaitMs = 2000;
    static constexpr int kRecorderTerminalType = 3;
    static constexpr int kAutoShareDelayMs = 1;

    CPresentation(QWidget* parent, const QString& name);
    ~CPresentation() override;

    // IBaseObject, shared by every face.
    HRESULT QueryInterface(const IID& iid, void** out) override;
    std::int32_t AddRef() override { return RefCountObject::AddRef(); }
    std::int32_t Release() override { return RefCountObject::Release(); }

    // IPanoptix
    HRESULT Start() override;
    HRESULT Stop() override;
    HRESULT RestartCapture() override;
    HRESULT SetEventSink(IPanoptixEvents* sink) override;
    HRESULT Reserved7() override { return S_FALSE; }
    HRESULT GetDisplayName(QString* out) override;
    HRESULT SetDisplayName(const QString& name) override;
    HRESULT GetPassword(QString* out) override;
    HRESULT SetPassword(const QString& password) override;
    HRESULT GetShareTarget(QString* out) override;
    HRESULT SetShareTarget(const QString& target) override;
    HRESULT GetPresenterTitle(QString* out) override;
    HRESULT SetPresenterTitle(const QString& title) override;
    HRESULT GetHost(QString* out) override;
    HRESULT SetHost(const QString& host) override;
    HRESULT GetPort(quint16* out) override;
    HRESULT SetPort(quint16 port) override;
    HRESULT GetUseSsl(bool* out) override;
    HRESULT SetUseSsl(bool on) override;
    HRESULT GetProxy(int* type, QString* host, quint16* port, QString* user, QString* password) override;
    HRESULT SetProxy(int type, const QString& host, quint16 port, const QString& user,
                     const QString& password) override;
    HRESULT Connect() override;
    HRESULT Listen(bool on) override;
    HRESULT AcceptIncoming(bool accept) override;
    HRESULT HangUp() override;
    HRESULT GetSessionId(QUuid* out) override;
    HRESULT SetSessionId(const QUuid& id) override;
    HRESULT GetClientId(QUuid* out) override;
    HRESULT SetClientId(const QUuid& id) override;
    HRESULT IsConnected(bool*) override { return E_NOTIMPL; }
    HRESULT GetReservedFlagA(bool* out) override;
    HRESULT IsPresenter(bool* out) override;
    HRESULT IsSharing(bool* out) override;
    HRESULT RequestSnapshot() override;
    HRESULT GetReservedFlagB(bool* out) override;
    HRESULT IsControlGranted(bool* out) override;
    HRESULT GetReservedValues(int* first, int* second) override;
    HRESULT ResizeViewer(int width, int height) override;
    HRESULT GetPresentationVisible(bool* visible, bool* minimized) override;
    HRESULT UpdateHostOption(bool on) override;
    HRESULT GetColorDepth(int* out) override;
    HRESULT SetColorDepth(int bits) override;
    HRESULT IsScaled(bool* out) override;
    HRESULT SetScaled(bool on) override;
    HRESULT IsDriverInstalled(bool* out) override;
    HRESULT IsDriverPermitted(bool* out) override;
    HRESULT CanPresent(bool* out) override;
    HRESULT IsDriverAvailable(bool* out) override;
    HRESULT ShareWhiteboardRegion(const QRect& region) override;
    HRESULT ShareWholeScreen() override;
    HRESULT IsWhiteboardShared(bool* out) override;
    HRESULT GetClipboard(bool* out) override;
    HRESULT SetClipboard(bool on) override;
    HRESULT GetAutoRecord(bool* out) override;
    HRESULT SetAutoRecord(bool on) override;
    HRESULT GetAllowRecord(bool* out) override;
    HRESULT SetAllowRecord(bool on) override;
    HRESULT GetFullScreen(bool* out) override;
    HRESULT SetFullScreen(bool on) override;
    HRESULT GetDesktopSize(int* width, int* height) override;
    HRESULT ShowSharingSettings() override { return E_FAIL; }
    HRESULT ShowShareDialog(bool autoShare) override;
    HRESULT StartPresentation(bool autoShare) override;
    HRESULT StopSharing() override;
    HRESULT EnableRemoteControl() override;
    HRESULT DisableRemoteControl() override;
    HRESULT RequestPresentation(bool request) override;
    HRESULT GrantPresentation(const QUuid& call, bool grant) override;
    HRESULT RequestControl(bool request) override;
    HRESULT GrantControl(const QUuid& call, bool grant) override;
    HRESULT RequestMedia(std::uint32_t medium, bool request) override;
    HRESULT GrantMedia(const QUuid& call, std::uint32_t medium, bool grant) override;
    HRESULT SendChat(const QUuid& call, const QString& text) override;
    HRESULT SendData(const QUuid& call, const QByteArray& data, bool hello) override;
    HRESULT SendCommand(const QUuid& call, const QString& text) override;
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
    HRESULT GetCaptureStatus() override;
    HRESULT IsWindowShared(int window, bool* out) override;
    HRESULT SetWindowHidden(int window, bool hidden) override;
    HRESULT IsWindowHidden(int window, bool* out) override;
    HRESULT SetWindowUnhidden(int window, bool unhidden) override;
    HRESULT GetUserData(int* out) override;
    HRESULT SetUserData(int value) override;
    HRESULT GetWasRecorded(bool* out) override;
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

    // INetworkNotification
    HRESULT OnIncomingCall(const QUuid& call, const QString& name) override;
    HRESULT OnCallState(int state, int code) override;
    HRESULT OnPacket(std::uint16_t channel, IPacket* packet) override;
    HRESULT OnMediaRequested(const QUuid& call, std::uint32_t medium, bool requested) override;
    HRESULT OnMediaGranted(const QUuid& call, std::uint32_t medium, bool granted) override;
    HRESULT OnRateControl(std::uint32_t value) override;
    HRESULT OnParticipantEnter(const QUuid& call, const QUuid& client, std::uint16_t terminalType,
                               const QString& name) override;
    HRESULT OnParticipantLeave(const QUuid& call) override;

    // IChatEvents, IWhiteboardEvents
    HRESULT OnChat(const QUuid& call, const QString& text, bool isPrivate) override;
    HRESULT OnWhiteboardData(const QUuid& call, std::uint32_t channel, const QByteArray& data,
                             bool isPrivate) override;

    // IDecoderError
    HRESULT OnDecoderError() override;
    HRESULT OnDecoderErrorText(const QString& text) override;

    // ICaptureEvent: the capture thread's notices, on the capture thread.
    HRESULT OnRebootRequired(const QString& text) override;
    HRESULT OnDriverDisabled(const QString& text) override;
    HRESULT OnDriverNotFound(const QString& text) override;
    HRESULT OnUsingDriver(bool usingDriver) override;
    HRESULT OnSnapshot(const QImage* image) override;
    HRESULT OnDisplayFormat(const DisplayContext*) override { return S_FALSE; }
    HRESULT OnRegion(const QRect&) override { return S_FALSE; }
    HRESULT OnTile(ITile*) override { return S_FALSE; }

    // IRemoteDrawEvent: the decoder draws through here into the viewer.
    HRESULT OnDisplayFormat(const QSize& frame, int bitsPerPixel, int tilesAcross, int tilesDown, int tileWidth,
                            int tileHeight, int lastColumnWidth, int lastRowHeight) override;
    HRESULT OnRegionOfInterest(const QRect& rect) override;
    HRESULT OnEndOfPresentation() override;
    HRESULT OnTile(int number, const QRect& rect, bool last, const QImage& tile, std::uint32_t codedSize) override;

    // Internal operations.
    HRESULT SetKeepAliveInterval(int milliseconds);
    int KeepAliveInterval() const { return m_keepAliveMs; }
    HRESULT AdviseAll();
    HRESULT UnadviseAll();
    HRESULT HideViewer();
    HRESULT SendRecorderCommand(const QString& text);
    // The capture thread's restart and its own result; RestartCapture answers 0 whatever it gave.
    HRESULT RestartCaptureThread();
    // Where received remote-input packets go once remote control is built; they pass the gate first.
    void SetRemoteInputHandler(IRemoteInputHandler* handler) { m_inputHandler = handler; }
    const RemoteControlGate& ControlGate() const { return m_gate; }
    InputMgr* Input() const { return m_inputMgr.get(); }
    IEngineViewer* Viewer() const;
    NetworkThread* Network() const { return m_network.Get(); }
    // The live sharing configuration, which the capture thread carries.
    CaptureConfig& LiveConfig() { return *m_capture.Get(); }
    CaptureThread* Capture() const { return m_capture.Get(); }
    // The share chooser, its region overlay and the outline of the shared area; null until first used.
    CAppChooser* ShareChooser() const { return m_chooser.data(); }
    ScreenRegionWidget* RegionOverlay() const { return m_regionOverlay.data(); }
    DesktopOverlay* Outline() const { return m_outline.get(); }
    // Shortens the end-of-stream wait for tests.
    void SetEndOfStreamWait(int milliseconds) { m_endOfStreamWaitMs = milliseconds; }

signals:
    void startWBSignal();

public slots:
    HRESULT SlotTimeOut();
    void SlotPz4AppInitialized() {}
    void autoShare();
    void startWBSlot();

private slots:
    void SlotStartPresentation();
    void SlotAppChooserRejected();
    void SlotScreenLayoutChanged();

private:
    HRESULT SetUp();
    void LoadCaptureSettings();
    void SaveCaptureSettings();
    // Outlines the live configuration's regions less its masks, or its whole screen without regions.
    void ShowOutline();
    // Gives the share chooser its choice back after the whole screen was shared in its stead.
    void restoreChosenShare();
    HRESULT OnCallConnected(bool encrypted);
    // The network layer reports the moderating end's first grants before the call counts as
    // connected; the own id is taken from the call as soon as anything needs it.
    void LearnOwnCall();
    HRESULT WithModeration(const std::function<HRESULT(INetworkModeration*)>& step);
    bool PeerIsServerEnd();
    HRESULT RouteInput(IPacket* packet);
    // A grant change ends the control this end let in: nothing the controller held stays down.
    void ReleaseIfControlEnded(bool couldInject);
    HRESULT SendText(const QUuid& call, const QString& text);
    HRESULT CaptureSetter(HRESULT result) { return Failed(result) ? result : S_OK; }
    template <typename Method, typename... Args>
    HRESULT Raise(Method method, Args&&... args)
    {
        IPanoptixEvents* sink = m_sink.load(std::memory_order_acquire);
        if (!sink)
            return E_UNEXPECTED;
        (sink->*method)(std::forward<Args>(args)...);
        return S_OK;
    }

    std::atomic<IPanoptixEvents*> m_sink{nullptr};
    std::uint32_t m_hostOption = 0;
    QString m_host = QStringLiteral("localhost");
    quint16 m_port = 443;
    bool m_useSsl = false;
    QNetworkProxy m_proxy;
    QUuid m_clientId;
    QUuid m_sessionId;
    QUuid m_ownCall;
    QUuid m_recorderCall;
    bool m_inCall = false;
    bool m_encrypted = false;
    bool m_wasRecorded = false;
    QString m_password;
    QString m_displayName = QStringLiteral("Unknown");
    QString m_shareTarget;
    QString m_presenterTitle;
    const bool m_reservedA = true;
    bool m_presenter = false;
    bool m_presenting = false;
    const bool m_reservedB = false;
    bool m_controlGranted = false;
    NetworkContext* m_context = nullptr;
    ComPtr<ChatMgr> m_chat;
    ComPtr<WhiteboardMgr> m_whiteboard;
    ComPtr<NetworkThread> m_network;
    ComPtr<CaptureThread> m_capture;
    std::unique_ptr<RenderThread> m_render;
    RemoteControlGate m_gate;
    std::unique_ptr<InputMgr> m_inputMgr;
    IRemoteInputHandler* m_inputHandler = nullptr;
    unsigned m_networkCookie = 0;
    unsigned m_chatCookie = 0;
    unsigned m_whiteboardCookie = 0;
    std::unique_ptr<ViewerAdapter> m_viewer;
    bool m_fullScreen = false;
    // The call's keep-alives go out on the transport's timer, the control channel's on this one.
    KeepAliveTimer m_callKeepAlive;
    QTimer* m_keepAlive = nullptr;
    int m_keepAliveMs = 0;
    bool m_whiteboardPending = false;
    bool m_whiteboardStarted = false;
    // The share chooser's choice while the whole screen is shared in its stead; set while it is.
    std::unique_ptr<CaptureConfig> m_beforeWholeScreen;
    int m_userData = 0;
    int m_endOfStreamWaitMs = kEndOfStreamWaitMs;
    std::unique_ptr<DesktopOverlay> m_outline;
    std::unique_ptr<ShareLister> m_lister;
    // A host's parent widget may own the region overlay (and the chooser, its child).
    QPointer<ScreenRegionWidget> m_regionOverlay;
    QPointer<CAppChooser> m_chooser;
};

} // namespace KX
