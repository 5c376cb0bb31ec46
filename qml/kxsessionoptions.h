#pragma once

#include "session/sessiontypes.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class CParticipant;
class PanoptixClient;
class QWidget;

namespace KX {

class KxPortalFileApi;
class KxQmlHost;
class KxSessionList;
class KxTroubleshootingApi;
class KxWbQmlHost;

// "KxSessionOptions" (object name "sessionOptions"): the meeting's interface for the QML views.
// Joining, leaving, ending and locking meetings, voice and hands, sharing and the rights to
// present, control and moderate, the shared whiteboard's presenter and slide copies for guests,
// and the page commands of the portal pages. It turns the views' calls into operations of the
// main window (through the QML host), the session client and the server client, and relays their
// state as its own signals.
class KxSessionOptions : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isSessionInProgress READ isSessionInProgress NOTIFY connectedChanged)
    Q_PROPERTY(bool isPresenter READ isPresenter NOTIFY presenterChanged)
    Q_PROPERTY(bool isWbSharing READ isWbSharing NOTIFY wbSharingChanged)
    Q_PROPERTY(bool isWbShowing READ isWbShowing NOTIFY wbShowingChanged)
    Q_PROPERTY(bool isWbSharingPaused READ isWbSharingPaused NOTIFY wbSharingPausedChanged)
    Q_PROPERTY(bool hasPresenter READ hasPresenter NOTIFY presenterChanged)
    Q_PROPERTY(bool isRecordingSession READ isRecordingSession NOTIFY isRecordingSessionChanged)
    Q_PROPERTY(bool isMyVoipMuted READ isMyVoipMuted NOTIFY myVoipMuteChanged)
    Q_PROPERTY(bool isConnecting READ isConnecting NOTIFY connectingChanged)
    Q_PROPERTY(bool canRecord READ canRecord CONSTANT)
    Q_PROPERTY(bool canMic READ canMic CONSTANT)
    Q_PROPERTY(int rowCount READ rowCount CONSTANT)
    Q_PROPERTY(bool newRoom READ newRoom WRITE setNewRoom)
    // Which of the sidebar's lists the meeting lets this participant see, as the window decides.
    Q_PROPERTY(bool participantListShown READ participantListShown NOTIFY panelsShownChanged)
    Q_PROPERTY(bool handRaiseListShown READ handRaiseListShown NOTIFY panelsShownChanged)

public:
    static constexpr int kDefaultFeedbackHeight = 140;
    // Sharing starts this long after the call is up, so the window set has settled.
    static constexpr int kStartSharingDelayMs = 300;
    // Where the stop-remote-support window sits on the screen, and its size.
    static constexpr int kStopSupportX = 6;
    static constexpr int kStopSupportY = 0;
    static constexpr int kStopSupportWidth = 190;
    static constexpr int kStopSupportHeight = 56;
    // The one page function that gets every answer of the page APIs, as a JSON value.
    static constexpr const char* kPageCallback = "Ext.app.onCmd";

    explicit KxSessionOptions(QObject* parent = nullptr);
    ~KxSessionOptions() override;

    bool isSessionInProgress() const { return m_sessionInProgress; }
    bool isPresenter() const;
    bool isWbSharing() const { return m_wbSharing; }
    bool isWbShowing() const { return m_wbShowing; }
    bool isWbSharingPaused() const;
    bool hasPresenter() const;
    bool isConnecting() const { return m_connecting; }
    bool canRecord() const;
    bool canMic() const;
    int rowCount() const;
    bool newRoom() const { return m_newRoom; }
    bool participantListShown() const { return m_participantListShown; }
    bool handRaiseListShown() const { return m_handRaiseListShown; }
    bool isPresentationGranted() const { return m_presentationGranted; }
    QString presenterCallGuid() const { return m_presenterCallGuid; }
    QString controllerCallGuid() const { return m_controllerCallGuid; }
    QWidget* stopSupportWindow() const { return m_stopSupportWindow; }

    // Written by the main window, which has the matching signal emitted.
    void SetConnecting(bool connecting);
    void SetHandRaised(bool raised);
    void SetFeedbackTitle(const QString& title);
    void SetFeedbackHeight(int height);
    void SetOfflineMode(bool offline);
    void SetPanelsShown(bool participants, bool hands);

    // A page's JSON answer as the call of the page function: the text as a JSON value when it is
    // a JSON object or array, else as a JSON string.
    static QString PageCallbackScript(const QString& result);

signals:
    void connectedChanged();
    void offlineModeChanged();
    void presenterChanged();
    void wbSharingChanged();
    void wbSharingPausedChanged();
    void wbShowingChanged();
    void isRecordingSessionChanged();
    void myVoipMuteChanged();
    void raiseHandChanged();
    void raiseHandGrantedChanged();
    void presentationPaused();
    void presentationResume();
    void connectError();
    void sessionLockedChanged();
    void sessionAdded();
    void sessionRemoved();
    void wbOpened();
    void lockSessionComplete();
    void unlockSessionComplete();
    void remoteControlAccepted();
    void remoteControlRejected();
    void sharedScreenSplitChanged();
    void showFloaterBox(int floatType);
    void connectingChanged();
    void panelsShownChanged();
    void isModeratorChanged();
    void SignalCallJS(const QString& js);
    void showFeedback();
    void hideFeedback();
    void setFeedbackTitle();
    void setFeedbackHeight();

public slots:
    // Session lifecycle.
    void startSession(const QString& accessCode);
    void startGuestSession(const QString& accessCode, const QString& name, const QString& email,
                           const QString& server);
    void startGuestSession(const QString& accessCode, const QString& name, const QString& email);
    void leaveSession();
    void endSession(bool doKill);
    void endSession() { endSession(true); }
    void leaveSessionPromptForEnd();
    void emitConnectedChanged();
    void emitEnableJoinButton(bool bEnable);
    bool isOfflineMode() const { return m_offlineMode; }
    void setNewRoom(bool newRoom) { m_newRoom = newRoom; }
    void emitSessionAdded() { emit sessionAdded(); }
    void emitSessionRemoved() { emit sessionRemoved(); }
    void emitWbOpened() { emit wbOpened(); }

    // Queries.
    QString currentAccessCode() const;
    QString currentSessionName() const;
    QString lastDialedNumber() const;
    bool isLocalParticipantHost() const;
    bool isModeratorFull() const;
    bool isModeratorLimited() const;
    bool isValidatedGuest() const;
    bool isSessionLocked() const;
    bool isCurrentSessionOpen() const;
    bool isRecordingSession() const;
    bool isAutoRecorded() const;
    bool GetRecLimitControls() const;
    bool isGuestParticipantListAllowed() const;
    bool hasFeedbackUrl() const;
    bool hasSurveyUrl() const;
    QString GetFeedbackTitle() const { return m_feedbackTitle; }
    int GetFeedbackHeight() const { return m_feedbackHeight; }
    int errorCode() const { return m_errorCode; }
    QString errorMessage() const { return m_errorMessage; }
    bool isMyVoipMuted() const { return m_myVoipMuted; }
    bool isHandRaised() const { return m_handRaised; }
    bool isHandRaiseGranted() const;

    // Voice, hand and lock.
    void muteMyVoip();
    void unmuteMyVoip();
    void muteSpeakers(bool bMute);
    bool raiseHand();
    bool lowerHand();
    void lockSession();
    void unlockSession();
    void toggleLockSession();

    // Chat, log and floater.
    void printChat();
    void saveChatToFile();
    void sendLog(const QString& msg);
    void sendFloater(int floatType) { emit showFloaterBox(floatType); }

    // Page-command forwarders.
    void downloadFiles(const QString& urls);
    void updateItem(const QString& filename, const QString& text);
    void openFile(const QString& filename);
    void openFileDialog(const QString& filename);
    void uploadFiles(const QString& url, const QString& files);
    void listFiles();
    void getItem(const QString& filename);
    void deleteFile(const QString& filename);
    void tryGoOnline();
    void checkIfOnline(const QString& promiseId);
    void getAvailableDiskSpace();
    void changeDirectory();
    void dialAccessCode(const QString& promiseId, const QString& accessCode);
    void hangUpCall(const QString& promiseId);
    void muteMic(const QString& promiseId);
    void unmuteMic(const QString& promiseId);
    void installPacketCaptureDriver(const QString& promiseId);
    void startPacketCapture(const QString& promiseId);
    void stopPacketCapture(const QString& promiseId);
    void uploadLastCapture(const QString& promiseId);
    void getInfo(const QString& promiseId);
    void downloadUpdate(const QString& promiseId);

    void SlotCallJS(const QString& cmd);
    void SlotDownloadsFinished(const QString& result) { SlotCallJS(result); }
    void SlotUploadsFinished(const QString& result) { SlotCallJS(result); }

    // State.
    void SlotConnectedCall(bool b);
    void SlotConnectFail(int eResult, const QString& strReason);
    void SlotLocalMutedChanged(bool b);
    void SlotLocalParticipantHandGrandted(bool b);
    void SlotLocalParticipantHandRaised(bool b);
    void SlotXpsLockChanged(bool bSuccess, const QString& strAccessCode);
    void SlotXpsUnlockChanged(bool bSuccess, const QString& strAccessCode);
    void SlotLocalIsModeratorChanged() { emit isModeratorChanged(); }
    void SlotValidateSuccess();
    void SlotValidateFail();

    // Sharing the screen.
    void startSharing();
    void startSharing(bool) { startSharing(); }
    void pauseSharing();
    void pauseSharing(bool) { pauseSharing(); }
    void resumeSharing() { pauseSharing(); }
    void resumeSharing(bool) { pauseSharing(); }
    void stopSharing();
    void stopSharing(bool) { stopSharing(); }
    void showSharingDialog();
    void showSharingDialog(bool) { showSharingDialog(); }
    bool isPresentationPaused() const;

    // Presenter, control and moderator rights.
    void makePresenter(const QString& callGuid);
    void stopCurrentPresenter();
    QString currentPresenterName() const;
    void makeController(const QString& callGuid);
    void stopCurrentController();
    void grantModeratorRights(const QString& callGuid);
    void removeModeratorRights(const QString& callGuid);

    // The whiteboard presenter.
    void startWbSharing();
    void pauseWbSharing();
    void resumeWbSharing() { pauseWbSharing(); }
    void stopCurrentWbPresenter();
    void grantWhiteboardPresentationToGuest(const QString& callGuid);
    bool isWbPresenterLocal() const;
    QString currentWbPresenter() const { return m_wbPresenterName; }
    QString currentWbPresenterCallGuid() const { return m_wbPresenterCallGuid; }

    // Slide copies for guests.
    void addGuestCallGuidToShareCopyOfWb(const QString& callGuid) { m_guestCallGuids.append(callGuid); }
    void toggleGuestCallGuidToShareCopyOfWb(const QString& callGuid);
    void removeGuestCallGuidToShareCopyOfWb(const QString& callGuid) { m_guestCallGuids.removeAll(callGuid); }
    void clearGuestCallGuidToShareCopyOfWb() { m_guestCallGuids.clear(); }
    bool isChecked(const QString& callGuid) const { return m_guestCallGuids.contains(callGuid); }
    void shareCopyOfSharedSlideToGuests();
    void shareCopyOfSharedSlideToAllGuests();
    void sharePresentCopyOfSharedSlideToGuests();

    // Presentation and control state.
    void SlotPresentationGranted(const QString& callGuid, bool bGranted);
    void SlotRequestedPresentation(bool b);
    void SlotMyStatusPresenter(bool bIAmPresenter, bool bIAmPresenting, bool bIAmPresentingDesktop);
    void SlotPresentationPaused() { emit presentationPaused(); }
    void SlotDisplayChanged(quint32, quint32, quint32) { emit presentationResume(); }
    void SlotControlGranted(bool bGranted);
    void SlotControlAccepted() { emit remoteControlAccepted(); }
    void SlotControlRejected() { emit remoteControlRejected(); }
    void SlotWbPresenterChanged(bool bHasPresenter);
    void SlotWbPresentationStarted(bool bHasPresenter);

private:
    void connectSources();
    bool askJoinOverCall();
    CParticipant* myParticipant() const;
    // The engine's answer whether the own screen is shared; false without one.
    bool isSharing() const;
    // A page command reaches its forwarder only inside the delivery of its own word.
    bool pageCommand(const char* action) const;
    void confirmPageRequest(const QString& question, const QString& promiseId, const char* command,
                            void (KxTroubleshootingApi::*act)(const QString&));
    void switchToNormalWindowMode();
    // One pending join-then-act at a time, dropped once the call is up or replaced.
    void joinThen(void (KxSessionOptions::*then)());
    void dropPendingJoin();
    void sendSlideCopy(const QString& guests);
    void showStopSupportWindow();
    QString presenterAddress() const;

    KxQmlHost* m_host = nullptr;
    PanoptixClient* m_client = nullptr;
    QPointer<KxWbQmlHost> m_whiteboard;
    bool m_sessionInProgress = false;
    bool m_wbSharing = false;
    bool m_wbShowing = false;
    bool m_presentationGranted = false;
    QString m_presenterCallGuid;
    QString m_controllerCallGuid;
    QString m_wbPresenterName;
    QString m_wbPresenterCallGuid;
    bool m_myVoipMuted = true;
    bool m_handRaised = false;
    QString m_errorMessage;
    int m_errorCode = 0;
    QStringList m_guestCallGuids;
    bool m_newRoom = false;
    bool m_connecting = false;
    bool m_participantListShown = false;
    bool m_handRaiseListShown = false;
    QWidget* m_stopSupportWindow = nullptr;
    KxPortalFileApi* m_fileApi = nullptr;
    KxTroubleshootingApi* m_troubleshootingApi = nullptr;
    bool m_offlineMode = false;
    QString m_feedbackTitle;
    int m_feedbackHeight = kDefaultFeedbackHeight;
    QMetaObject::Connection m_pendingJoin;
};

} // namespace KX
