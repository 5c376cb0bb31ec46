#pragma once

#include "session/sessiontypes.h"

#include "engine/ipanoptix.h"
#include "engine/ipanoptixevents.h"
#include "engine/share/presentationoptionswidget.h"
#include "server/caccountinfo.h"
#include "server/cactivesession.h"
#include "server/xps.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

class KxStateEngine;
class KxProxyInfo;

// The application's client of the screen-sharing engine and the engine's event sink. The engine
// calls the sink on whichever thread raised the event; the sink re-emits it as SEvent<name>, and a
// queued connection hands it to QEvent<name> on the main thread, which updates the client and
// emits Signal<name> for the rest of the application. The media and driver notices go straight to
// the session state store, which signals them itself.
class PanoptixClient : public QObject, public IPanoptixEvents
{
    Q_OBJECT

public:
    using HRESULT = KX::HRESULT;
    // How the client obtains its engine: KX::CreatePanoptix unless a test installs another.
    using EngineFactory = std::function<HRESULT(QWidget* parent, IPanoptix** out, IPanoptixEvents* sink)>;

    static constexpr int kDefaultSpeed = 2;
    static constexpr int kCallTimeoutMs = 30000;
    // The state store's channels.
    static constexpr int kVoiceChannel = 0;
    static constexpr int kDataChannel = 1;
    static const QString kTestClientGuid;

    explicit PanoptixClient(QWidget* parent);
    ~PanoptixClient() override;

    static PanoptixClient* Instance();
    static void SetEngineFactory(EngineFactory factory);
    // The call id text of the engine's UUIDs: upper-case braced form.
    static QString CallIdText(const QUuid& id);
    // The UUID of a call id text; the null UUID (everybody) for an empty or malformed text.
    static QUuid CallIdFromText(const QString& text);

    HRESULT InitResult() const { return m_initResult; }
    IPanoptix* Engine() const { return pEngine; }
    QWidget* Viewer() const { return pViewer; }

    // Read accessors of the session facts; only the client writes them, on the main thread.
    const CActiveSession& ActiveSession() const { return rActiveSession; }
    bool PrefVoice() const { return bPrefVoice; }
    bool HasData() const { return bHasData; }
    bool GuestParticipantList() const { return bGuestParticipantList; }
    bool GuestPrivateChat() const { return bGuestPrivateChat; }
    bool GuestPublicChat() const { return bGuestPublicChat; }
    int Speed() const { return eSpeed; }
    bool DnsFailed() const { return bDnsFailed; }
    bool SessionLookupPending() const { return bSessionLookupPending; }
    bool IsConnected() const { return bConnected; }
    bool OutGoing() const { return bOutGoing; }
    bool Encrypted() const { return bEncrypted; }
    bool IsConnecting() const { return bConnecting; }
    // The last call ended without the user leaving it (its meeting was lost); until the next call
    // is asked for, whatever else that end brings is the same news.
    bool LastCallLost() const { return bLastCallLost; }
    // The access code the last call was asked for, kept past that call's end or failure.
    const QString& LastCallCode() const { return strLastCallCode; }
    bool Locked() const { return bLocked; }
    bool PointToPoint() const { return bPointToPoint; }
    bool UseAudioIfPossible() const { return bUseAudioIfPossible; }
    bool DriverInstalled() const { return bDriverInstalled; }
    const QString& VoipServer() const { return strVoipServer; }
    const QString& AccessCode() const { return strAccessCode; }
    const QString& OneTimeCode() const { return strOneTimeCode; }
    const QString& MyCallGuid() const { return strMyCallGuid; }
    const QString& MyClientGuid() const { return strMyClientGuid; }
    const QString& SessionGuid() const { return strSessionGuid; }
    const QString& PresenterCallGuid() const { return strPresenterCallGuid; }
    const QString& ControllerCallGuid() const { return strControllerCallGuid; }
    EAccountType AccountType() const { return eAccountType; }
    bool Host() const { return bHost; }
    bool Moderator() const { return bModerator; }
    bool IHaveControl() const { return bIHaveControl; }
    bool IAmPresenter() const { return bIAmPresenter; }
    bool IAmPresenting() const { return bIAmPresenting; }
    bool IAmPresentingDesktop() const { return bIAmPresentingDesktop; }
    bool ControlGranted() const { return bControlGranted; }
    bool HasPresenter() const { return bHasPresenter; }
    bool PresentationStarted() const { return bPresentationStarted; }
    bool PresentationVisible() const { return bPresentationVisible; }
    bool PresentationMinimized() const { return bPresentationMinimized; }
    quint32 DisplayWidth() const { return ulDisplayWidth; }
    quint32 DisplayHeight() const { return ulDisplayHeight; }
    quint32 DisplayBpp() const { return ulDisplayBpp; }

    // The event sink. Runs on the engine's threads: re-emits, or hands the notice to the store.
    HRESULT DisplayChanged(std::uint32_t x, std::uint32_t y, std::uint32_t ulBpp) override;
    HRESULT ROIChanged(std::int32_t lLeft, std::int32_t lTop, std::int32_t lRight, std::int32_t lBottom) override;
    HRESULT Incoming(const QUuid& call, const QString& name) override;
    HRESULT Resolving() override;
    HRESULT Connecting() override;
    HRESULT Connected(const QUuid& call, bool bEncrypted) override;
    HRESULT Disconnected() override;
    HRESULT SharingSettingsClosed() override;
    HRESULT StopPresentation() override;
    HRESULT ConnectionFailed(std::int32_t code) override;
    HRESULT PresentationRequested(const QUuid& call, bool bRequested) override;
    HRESULT ControlRequested(const QUuid& call, bool bRequested) override;
    HRESULT MediaRequested(const QUuid& call, std::uint32_t ulFourCC, bool bRequested) override;
    HRESULT MyStatusPresenter(bool bIAmPresenter, bool bIAmPresenting, bool bIAmPresentingDesktop) override;
    HRESULT PresentationVisible(bool bPresentationVisible, bool bPresentationMinimized) override;
    HRESULT PresentationGranted(const QUuid& call, bool bGranted) override;
    HRESULT ControlGranted(const QUuid& call, bool bGranted) override;
    HRESULT MediaGranted(const QUuid& call, std::uint32_t ulFourCC, bool bGranted) override;
    HRESULT RateControl(std::uint32_t uSendRate) override;
    HRESULT ParticipantEnter(const QUuid& call, const QUuid& client, std::int32_t eTerminalType,
                             const QString& strUserName) override;
    HRESULT ParticipantLeave(const QUuid& call) override;
    HRESULT ServerCommandReceived(const QString& strCommand, bool bPrivate) override;
    HRESULT ChatReceived(const QUuid& call, const QString& strMessage, bool bPrivate) override;
    HRESULT WhiteboardDataReceived(const QUuid& call, std::uint32_t channel, const QByteArray& buf,
                                   bool bPrivate) override;
    HRESULT ClientCommandReceived(const QUuid& call, const QString& strCommand, bool bPrivate) override;
    HRESULT EndOfPresentation() override;
    HRESULT PausePresentation() override;
    HRESULT QueryOption(std::uint32_t* value) override;
    HRESULT UnrecognizedMedia() override;
    HRESULT CorruptMedia(const QString& text) override;
    HRESULT ReBootRequired(const QString& text) override;
    HRESULT DriverDisabled(const QString& text) override;
    HRESULT DriverNotFound(const QString& text) override;
    HRESULT UsingDriver(bool b) override;
    HRESULT LocalBitmap(const QImage& image) override;
    HRESULT TryCloseWindow() override;
    HRESULT ChatReset() override;
    HRESULT Log(const QString& text) override;
    HRESULT ViewerInitialized(QWidget* viewer) override;
    void SEventLog(const QString& text);

    // Failure code to its standard message; code 800 also marks the data server's name as not
    // resolving, so the next data connection goes by address.
    QString ConnectionFailureText(EPz4Result code);
    // The engine's connection-failed number as the code and reason the client reports.
    static EPz4Result MapEngineFailure(std::int32_t code, QString* reason);

    HRESULT EmitPresentationInformation();
    HRESULT RequestPresentation();
    HRESULT ResizeViewer(quint32 width, quint32 height);

    // The engine queries the presenter-driver check asks; false without an engine.
    bool CanPresent();
    bool IsDriverPermitted();
    bool IsDriverAvailable();

    void EmitPlayGo() { emit SignalPlayGo(); }
    void EmitPauseGo() { emit SignalPauseGo(); }
    void EmitBtnPlayGotoBegin() { emit SignalBtnPlayGotoBegin(); }
    void EmitBtnPlayStepBack() { emit SignalBtnPlayStepBack(); }
    void EmitBtnPlayStepForward() { emit SignalBtnPlayStepForward(); }
    void EmitSetViewerConnected(bool a, bool b) { emit SignalSetViewerConnected(a, b); }
    void EmitSetViewerWasRecorded(bool a, bool b) { emit SignalSetViewerWasRecorded(a, b); }

    HRESULT ResetSession();
    HRESULT ShutdownEngine();

    // Joining and leaving.
    HRESULT ParseSessionAddress(const QString& text, QString& dialText, QString& fullText, bool keepNumberForm);
    QString buildJoinUrl(bool noGuestMark, bool support, const QString& code);
    HRESULT StartSessionCalls();
    HRESULT ConnectDataSession();
    HRESULT StartVoiceOnlyCall();
    HRESULT StartConferenceVoiceCall(int speedClass);
    HRESULT StartPointToPointVoiceCall();
    HRESULT VoiceDialRefused(HRESULT status);
    bool CanAddVoice() const;
    HRESULT SetDialedSession(const QString& pin, bool voip);
    HRESULT SetPresenterTitle(const QString& text);
    // Joins the fixed local test data session; refused unless built with the test shortcuts.
    HRESULT DialLocalTest();
    // The call time-out (30 s); tests shorten it.
    void SetCallTimeout(int milliseconds);

    // Peer text commands, chat and whiteboard data; engine option and playback forwarders.
    static const QString kClientVersion;
    // "c:" + key + ":" + value to the call (every participant for an empty or malformed id).
    HRESULT SendClientStatus(const QString& strCallGuid, const QString& strKey, const QString& strValue);
    HRESULT SendClientStatusNumber(const QString& strCallGuid, const QString& strKey, qint32 value);
    // 1 when the same text already went to everybody since the last reset.
    HRESULT SendStatusText(const QString& strCallGuid, const QString& strStatus);
    HRESULT SendVersion(const QString& strCallGuid);
    HRESULT Disconnect();
    HRESULT HangUp();
    HRESULT GetViewerState(bool* visible, bool* hidden);
    bool IsDriverInstalled();
    HRESULT IsWhiteboardAreaShared(bool* shared);
    void ShareWhiteboardArea(const QRect& area);
    bool IsFullScreen();
    HRESULT SetFullScreen(bool on);
    bool GetScale();
    HRESULT SetScale(bool on);
    bool GetShareClipboard();
    HRESULT SetShareClipboard(bool on);
    bool GetAutoRecord();
    HRESULT SetAutoRecord(bool on);
    bool GetAllowRecord();
    HRESULT SetAllowRecord(bool on);
    bool GetUsePev2();
    HRESULT SetUsePev2(bool on);
    bool GetUseJp2k();
    HRESULT SetUseJp2k(bool on);
    bool GetUseGdiCapture2();
    HRESULT SetUseGdiCapture2(bool on);
    qint32 GetPevLevels();
    HRESULT SetPevLevels(qint32 tolerance);
    qint32 GetQualityMask();
    HRESULT SetQualityMask(qint32 mask);
    qint32 GetEffectiveQuality();
    HRESULT SetQuality(qint32 level);
    bool GetShowMe();
    HRESULT HideMe(bool on);
    // Leaving the automatic mode takes back control that another participant holds.
    HRESULT SetAutoRemote(bool on);
    bool GetCaptureStatus();
    bool IsWindowShared(qint32 window, bool* shared);
    bool SetWindowHidden(qint32 window, bool hidden);
    bool IsWindowHidden(qint32 window, bool* hidden);
    // The engine's picture of what it sends, delivered as the state store's local bitmap.
    HRESULT RequestLocalView();
    bool SetWindowUnhidden(qint32 window, bool unhidden);
    qint32 GetUserData();
    HRESULT SetUserData(qint32 value);
    // A new proxy record the caller owns, or null.
    HRESULT GetProxy(KxProxyInfo** proxy);
    HRESULT SetWasRecorded(bool on);
    HRESULT SetPlayDuration(qint64 length);
    HRESULT SetDedicatedRecorder(bool on);
    HRESULT RecorderStopPlayback(bool play);
    HRESULT RecorderPausePlayback(bool pause);
    HRESULT RecorderPlayFast(bool fast);
    HRESULT RecorderSeekPlayback(qint32 position);
    HRESULT RecorderStepPlayback(bool forward);
    HRESULT RecorderGetDuration();
    HRESULT RecorderPlayChat(bool on);
    void SetPresenterTitleAndCode(const QString& title, const QString& accessCode);
    // Disconnects after a pause without holding up the caller; SignalDisconnectedForRestart
    // reports the outcome. False without engine.
    bool DisconnectForRestart();
    // The pause before the restart's disconnect (2 s); tests shorten it.
    void SetRestartDelay(int milliseconds);
    // The quality levels the preferences allow (8 high, 4 good, 2 medium, 1 low).
    static qint32 PreferredQualityMask();

public slots:
    HRESULT SlotSendCommand(const QString& strCallGuid, const QString& strCommand);
    HRESULT SlotSendChat(const QString& strCallGuid, const QString& strMessage);
    HRESULT SlotSendWhiteboardData(const QUuid& guidCall, const QByteArray& buf, bool bHelloPacket);

signals:
    void SignalDisconnectedForRestart(bool bDisconnected);
    // While the call stands: the far end went silent for two keep-alive periods (false), or was
    // heard again (true).
    void SignalMeetingAnswering(bool answering);
    // The data call to the meeting of `accessCode` ended without this client hanging up. `heardAt`
    // (ms since the epoch) is when the far end was last heard: what was sent after it may never
    // have arrived.
    void SignalMeetingLost(const QString& accessCode, qint64 heardAt);

public:
    bool MeetingAnswering() const { return !bNotAnswering; }
    // How often the link is looked at while the call stands.
    static constexpr int kLinkWatchMs = 5000;
    // Two keep-alive periods without a word from the far end.
    static constexpr qint64 kNotAnsweringMs = 60000;

private:
    // Reads how long the far end has been silent (panoptixclientlink.cpp).
    void WatchLink();
    void StartLinkWatch();
    // Ends the watch; true when the call ended without this client hanging up.
    bool StopLinkWatch();
    // This client ends the call itself: its end is no lost meeting.
    void NoteHangUp() { bHangUpRequested = true; }
    QTimer linkTimer;
    qint64 lastHeardAt = 0;
    bool bLastCallLost = false;
    QString strLastCallCode;
    bool bNotAnswering = false;
    bool bHangUpRequested = false;

    void RestartDisconnect();
    QTimer restartTimer;
    int m_restartDelayMs = 2000;

signals:
    void SignalViewerInit(QWidget* viewer);
    void SignalPlayGo();
    void SignalPauseGo();
    void SignalBtnPlayGotoBegin();
    void SignalBtnPlayStepBack();
    void SignalBtnPlayStepForward();
    void SignalSetViewerConnected(bool, bool);
    void SignalSetViewerWasRecorded(bool, bool);
    void SignalLocalIsModeratorChanged();
    void SignalHideAllPz4Windows();
    void SignalPXReady();
    void SignalPresentationInformation(bool bInSession, bool bHasPresenter, bool bIAmPresenter, bool bIAmPresenting);
    void SignalLockStatus(bool bLocked);
    void SignalActiveSession(EAccountType eAccountType, bool bHost, bool bModerator, bool bPointToPoint,
                             bool bPrefVoice, bool bHasData, bool bGuestParticipantList, bool bGuestPrivateChat,
                             bool bGuestPublicChat, int eSpeed);

    void SEventDisplayChanged(quint32 x, quint32 y, quint32 ulBpp);
    void SEventROIChanged(qint32 lLeft, qint32 lTop, qint32 lRight, qint32 lBottom);
    void SEventIncoming(const QString& strCallGuid, const QString& strName);
    void SEventResolving();
    void SEventConnecting();
    void SEventConnected(const QString& strCallGuid, bool bEncrypted);
    void SEventDisconnected();
    void SEventSharingSettingsClosed();
    void SEventStopPresentation();
    void SEventConnectionFailed(EPz4Result eResult, const QString& strReason);
    void SEventPresentationRequested(const QString& strCallGuid, bool bRequested);
    void SEventControlRequested(const QString& strCallGuid, bool bRequested);
    void SEventMediaRequested(const QString& strCallGuid, quint32 ulFourCC, bool bRequested);
    void SEventMyStatusPresenter(bool bIAmPresenter, bool bIAmPresenting, bool bIAmPresentingDesktop);
    void SEventPresentationVisible(bool bPresentationVisible, bool bPresentationMinimized);
    void SEventPresentationGranted(const QString& strCallGuid, bool bGranted);
    void SEventControlGranted(const QString& strCallGuid, bool bGranted);
    void SEventMediaGranted(const QString& strCallGuid, quint32 ulFourCC, bool bGranted);
    void SEventRateControl(quint32 uSendRate);
    void SEventParticipantEnter(const QString& strCallGuid, const QString& strClientGuid, ETerminalType eTerminalType,
                                const QString& strUserName);
    void SEventParticipantLeave(const QString& strCallGuid);
    void SEventServerCommandReceived(const QString& strCommand, bool bPrivate);
    void SEventChatReceived(const QString& strCallGuid, const QString& strMessage, bool bPrivate);
    void SEventWhiteboardDataReceived(const QString& strCallGuid, quint32 channel, const QByteArray& buf,
                                      bool bPrivate);
    void SEventClientCommandReceived(const QString& strCallGuid, const QString& strCommand, bool bPrivate);
    void SEventEndOfPresentation();
    void SEventPausePresentation();

    void SignalDisplayChanged(quint32 x, quint32 y, quint32 ulBpp);
    void SignalROIChanged(qint32 lLeft, qint32 lTop, qint32 lRight, qint32 lBottom);
    void SignalIncoming(const QString& strCallGuid, const QString& name);
    void SignalResolving();
    void SignalConnecting();
    void SignalConnected(const QString& strCallGuid, bool bEncrypted);
    void SignalDisconnected();
    void SignalConnectionFailed(EPz4Result eResult, const QString& strReason);
    void SignalPresentationRequested(const QString& strCallGuid, bool bRequested);
    void SignalControlRequested(const QString& strCallGuid, bool bRequested);
    void SignalMediaRequested(const QString& strCallGuid, quint32 ulFourCC, bool bRequested);
    void SignalMyStatusPresenter(bool bIAmPresenter, bool bIAmPresenting, bool bIAmPresentingDesktop);
    void SignalPresentationVisible(bool bPresentationVisible, bool bPresentationMinimized);
    void SignalPresentationGranted(const QString& strCallGuid, bool bGranted);
    void SignalControlGranted(const QString& strCallGuid, bool bGranted);
    void SignalMediaGranted(const QString& strCallGuid, quint32 ulFourCC, bool bGranted);
    void SignalRateControl(quint32 uSendRate);
    void SignalParticipantEnter(const QString& strCallGuid, const QString& strClientGuid, ETerminalType eTerminalType,
                                const QString& strUserName);
    void SignalParticipantLeave(const QString& strCallGuid);
    void SignalServerCommandReceived(const QString& strCommand, bool bPrivate);
    void SignalChatReceived(const QString& strCallGuid, const QString& strMessage, bool bPrivate);
    void SignalWhiteboardDataReceived(const QString& strCallGuid, quint32 channel, const QByteArray& buf,
                                      bool bPrivate);
    void SignalClientCommandReceived(const QString& strCallGuid, const QString& strCommand, bool bPrivate);
    void SignalPausePresentation();
    void SignalSharingSettingsClosed();

public slots:
    void QEventDisplayChanged(quint32 x, quint32 y, quint32 ulBpp);
    void QEventROIChanged(qint32 lLeft, qint32 lTop, qint32 lRight, qint32 lBottom);
    void QEventIncoming(const QString& strCallGuid, const QString& strName);
    void QEventResolving();
    void QEventConnecting();
    void QEventConnected(const QString& strCallGuid, bool bEncrypted);
    void QEventDisconnected();
    void QEventSharingSettingsClosed();
    void QEventStopPresentation();
    void QEventConnectionFailed(EPz4Result eResult, const QString& strReason);
    void QEventPresentationRequested(const QString& strCallGuid, bool bRequested);
    void QEventControlRequested(const QString& strCallGuid, bool bRequested);
    void QEventMediaRequested(const QString& strCallGuid, quint32 ulFourCC, bool bRequested);
    void QEventMyStatusPresenter(bool bIAmPresenter, bool bIAmPresenting, bool bIAmPresentingDesktop);
    void QEventPresentationVisible(bool bPresentationVisible, bool bPresentationMinimized);
    void QEventPresentationGranted(const QString& strCallGuid, bool bGranted);
    void QEventControlGranted(const QString& strCallGuid, bool bGranted);
    void QEventMediaGranted(const QString& strCallGuid, quint32 ulFourCC, bool bGranted);
    void QEventRateControl(quint32 uSendRate);
    void QEventParticipantEnter(const QString& strCallGuid, const QString& strClientGuid, ETerminalType eTerminalType,
                                const QString& strUserName);
    void QEventParticipantLeave(const QString& strCallGuid);
    void QEventServerCommandReceived(const QString& strCommand, bool bPrivate);
    void QEventChatReceived(const QString& strCallGuid, const QString& strMessage, bool bPrivate);
    void QEventWhiteboardDataReceived(const QString& strCallGuid, quint32 channel, const QByteArray& buf,
                                      bool bPrivate);
    void QEventClientCommandReceived(const QString& strCallGuid, const QString& strCommand, bool bPrivate);
    void QEventEndOfPresentation();
    void QEventPausePresentation();

    void SlotSetViewerInitialized(QWidget* viewer);
    void SlotPXReady();
    void SlotPantraPresenterInstallerCompleted(const bool bSuccess);
    void SlotScreensChanged(int screen);
    void SlotCallTimedOut();
    HRESULT SlotShowPresentation(bool show);
    HRESULT SlotGrantPresentation(const QString& strCallGuid, bool bGrant);
    HRESULT SlotExecAutoShare();
    HRESULT SlotNetworkProxyUpdated();
    HRESULT SlotCallNow(const QString& strAccessCode, bool useAudioIfPossible);
    int SlotCheckForSessionInformation(const QString& strText);
    HRESULT SlotXpsSessionGuid(Xps::EXpsRsp eResponse, const QString& strReason, const CActiveSession& rActiveSession);
    HRESULT SlotAddVoiceToDataCall();
    HRESULT SlotHangUp();
    HRESULT SlotXpsModeratorStatus(bool bSuccess, const QString& strClientGuid, bool bModerator);
    // A moderator's word that this client now holds, or no longer holds, moderator rights. The
    // caller has checked that the sender is a moderator as the server records them; a participant's
    // own word never reaches here.
    HRESULT ApplyModeratorFromModerator(bool bModerator);

private:
    HRESULT Init();
    void InstallServerLinks();
    void RaiseFailure(EPz4Result code, const QString& reason = QString());
    void EmitActiveSession();
    HRESULT ConnectDataSession(bool* reported);
    void ApplyTestSession();

    QWidget* pParentWidget;
    IPanoptix* pEngine = nullptr;
    Xps* pXps;
    CAccountInfo rAccountInfo;
    KxStateEngine* pStateEngine;
    CActiveSession rActiveSession;
    bool bPrefVoice = false;
    bool bHasData = false;
    bool bGuestParticipantList = false;
    bool bGuestPrivateChat = false;
    bool bGuestPublicChat = false;
    int eSpeed = kDefaultSpeed;
    QTimer callTimer;
    bool bDnsFailed = false;
    bool bSessionLookupPending = false;
    bool bConnected = false;
    bool bOutGoing = true;
    bool bEncrypted = false;
    bool bConnecting = false;
    bool bLocked = false;
    bool bPointToPoint = false;
    bool bUseAudioIfPossible = true;
    bool bDriverInstalled = false;
    bool bScreensChangedNotified = false;
    QString strVoipServer;
    QString strAccessCode;
    QString strOneTimeCode;
    QString strMyCallGuid;
    QString strMyClientGuid;
    QString strSessionGuid;
    QString strPresenterCallGuid;
    QString strControllerCallGuid;
    QString strLastSentStatus;
    EAccountType eAccountType{};
    bool bHost = false;
    bool bModerator = false;
    bool bIHaveControl = false;
    bool bIAmPresenter = false;
    bool bIAmPresenting = false;
    bool bIAmPresentingDesktop = false;
    bool bControlGranted = false;
    bool bHasPresenter = false;
    bool bPresentationStarted = false;
    bool bPresentationVisible = false;
    bool bPresentationMinimized = false;
    quint32 ulDisplayWidth = 0;
    quint32 ulDisplayHeight = 0;
    quint32 ulDisplayBpp = 0;
    QPointer<QWidget> pViewer;

    HRESULT m_initResult = KX::S_OK;
    int m_callTimeoutMs = kCallTimeoutMs;

    // Presentation, control and media requests; the presenter options panels.
public:
    static constexpr quint32 kMediaHand = 0x444E4148;
    static constexpr quint32 kMediaSupport = 0x54505553;
    static constexpr quint32 kMediaWhiteboard = 0x4B585742;
    static constexpr int kShareRetryMs = 1000;
    using PresenterPanel = QPointer<KX::PresentationOptionsWidget>;
    const QList<PresenterPanel>& PresenterPanels() const { return presenterPanels; }
    void SetPresenterPanelsText(const QString& text);
    HRESULT WithdrawPresentation();
    HRESULT HideReceivedPresentation();
    HRESULT GrantControl(const QString& strCallGuid, bool bGrant);
    HRESULT RequestControl(bool bRequest);
    HRESULT GrantMedia(const QString& strCallGuid, quint32 ulFourCC, bool bGrant);
    HRESULT RequestMedia(quint32 ulFourCC, bool bRequest);
    HRESULT AddModerator(const QString& strClientGuid);
    HRESULT RemoveModerator(const QString& strClientGuid);

public slots:
    HRESULT SlotStartPresentation(bool bAutoShare);
    // Starts presenting the primary screen whole (a supporter needs all of it), not the regions
    // the share chooser keeps for the user's own shares.
    HRESULT StartWholeScreenPresentation();
    HRESULT JustStartPresentation();
    HRESULT SlotStopPresentation();
    HRESULT SlotShowShareDialog();
    HRESULT JustShowShareDialog(bool clean = false);
    HRESULT StartControl();
    HRESULT StopControl();

private slots:
    void SlotSharingOptionsPinned(bool pinned);

private:
    void DeletePresenterPanels();
    void CreatePresenterPanels();
    // Each panel on its screen's top edge where it covers none of the client's own windows.
    void PlacePresenterPanels();
    // The own moderator mark as the session record or the server's answer gives it.
    void ApplyOwnModerator(bool moderator);
    // The share dialog once the whiteboard's area is no longer presented; gives up after one retry.
    HRESULT ShowShareDialogAfterWhiteboard(bool clean, bool retried);
    void InstallScreensChangedHandler();
    QList<PresenterPanel> presenterPanels;
    // Places the panels again when one of the client's windows moves, grows or shows.
    std::unique_ptr<QObject> presenterPanelKeeper;
};
