#pragma once

#include "sessions/dialogrecordinfo.h"
#include "sessions/irecordedsessionlist.h"
#include "sessions/recorderrequests.h"

#include "server/caccountinfo.h"
#include "server/cactivesession.h"
#include "server/crecordedsession.h"

#include "core/result.h"

#include <QDialog>
#include <QMutex>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QTimer>

#include <memory>

class ISessionsHost;
class KxListModel;
class PanoptixClient;
class QCompleter;
class RecordedTableView;
class Xps;

namespace Ui {
class DialogRecordClass;
}

// The recorder: records the current meeting through the web server, plays recordings back
// (joined on their own or into the meeting) and keeps the user's recordings list. It never stays
// on screen: its widgets carry the whole state (enabled flags, icons, tooltips, status texts,
// slider), and the main window's menus and the QML recordings views follow it through its
// queries and signals. The main window keeps one for its whole life. GUI thread only.
//
// The implementation is split by concern: dialogrecord.cpp (form, construction, show and
// geometry, recent numbers, status lines), dialogrecordlist.cpp (account, connection, the
// recordings list, rename and delete), dialogrecordrecording.cpp (recording) and
// dialogrecordplayback.cpp (playback).
class DialogRecord : public QDialog, public IRecordedSessionList
{
    Q_OBJECT
    Q_INTERFACES(IRecordedSessionList)

public:
    using HRESULT = KX::HRESULT;

    static constexpr int kTickMs = 1000;
    static constexpr int kDelayMs = 10;
    static constexpr int kShrinkDelayMs = 100;
    static constexpr int kStepSeconds = 30;
    // The slider's bound while a playback's duration is unknown; it grows with the position.
    static constexpr int kSliderStartMaximum = 100;
    static constexpr int kButtonWidth = 50;
    static constexpr int kButtonHeight = 34;
    static constexpr const char* kRecentKey = "dialogRecordRecentDialList";
    static constexpr const char* kGeometryKey = "mem_geometry_record";
    static constexpr const char* kAutoShareKey = "pref_autoShareRecordings_pz5";

    // `mainWindow` dials recordings joined on their own and parents the boxes; none: those calls
    // are not made and boxes have no parent.
    explicit DialogRecord(ISessionsHost* mainWindow, QWidget* parent = nullptr);
    ~DialogRecord() override;

    // The clock of the record and play timers (one tick is one second of elapsed time) and the
    // time a request may wait for its reply; tests set them.
    void SetTickInterval(int milliseconds);
    void SetRequestTimeout(int milliseconds) { m_requests.SetTimeout(milliseconds); }
    // The first refresh of a process asks the server to update the durations first; tests start
    // over.
    static void ResetFirstRefresh();

    // Form, state and recordings list.
    HRESULT PrepareDialog();
    void RetranslatePrompts();
    bool InCall() const;
    bool IsPlaybackSession() const;
    bool IsMemberAccount() const { return m_account.isHost; }
    HRESULT ManageMyLibrary();
    HRESULT EditSession(const CRecordedSession& record) override;
    HRESULT RemoveSession(const CRecordedSession& record) override;
    HRESULT EditRecordingInfo(bool offerHide, bool* hide, CRecordedSession* record);
    HRESULT AddRecentNumber(const QString& number);
    HRESULT LoadRecentNumbers(QStringList* list) const;
    HRESULT SetRecordStatus(const QString& text);
    HRESULT SetPlayStatus(const QString& text);
    void ShowDialog(QWidget* parent);
    HRESULT SaveGeometryAndHide(bool force);
    HRESULT RestoreGeometry(bool force);

    // Recording.
    bool IsRecording() const { return m_recording; }
    bool CanRecordHere() const;
    bool CanStartRecording() const;
    bool CanStopRecording() const;
    HRESULT StartRecording(bool askForDetails);
    HRESULT StopRecording();

    // Playback. The QML recordings list writes the number to play before SlotBtnPlayStart and
    // reads the paused flag.
    void SetNumberToPlay(const QString& number) { m_numberToPlay = number; }
    QString NumberToPlay() const { return m_numberToPlay; }
    bool IsPaused() const { return m_paused; }
    HRESULT SetPlaybackLength(qint64 seconds);
    // The whole text is the number: 8 digits, the first not 0.
    static bool IsPlayableNumber(const QString& number);
    void EmitPlayGo();
    void EmitPauseGo();
    void EmitStepForward();
    void EmitStepBack();
    void EmitGotoBegin();
    void EmitViewerConnected(bool connected, bool recorded);
    void EmitViewerWasRecorded(bool recorded, bool playing);

    // State as the menus, the QML layer and the tests read it.
    bool IsRequestPending() const { return m_requests.IsPending(); }
    bool IsOwnRecording() const { return m_ownRecording; }
    bool IsStartedHere() const { return m_startedHere; }
    QString RecordingNumber() const { return m_recordingNumber; }
    QString RecordStatus() const { return m_recordStatus; }
    QString PlayStatus() const { return m_playStatus; }
    bool IsPlayStarted() const { return m_playStarted; }
    bool IsPlaying() const { return m_playing; }
    bool IsFast() const { return m_fast; }
    bool IsIntoSession() const { return m_intoSession; }
    bool IsDataConnected() const { return m_dataConnected; }
    bool IsExpanded() const { return m_expanded; }
    qint64 Duration() const;
    qint64 Position() const;
    qint64 Elapsed() const { return m_elapsed; }
    CRecordedSession SelectedRecording() const { return m_selected; }
    Ui::DialogRecordClass* Form() const { return m_form.get(); }
    RecordedTableView* Table() const { return m_table; }
    DialogRecordInfo* InfoDialog() const { return m_info; }

signals:
    void SignalIsPlayingRecordingChanged(bool playing);
    void SignalRecordStartConfirmedChanged();
    void SignalPaused(bool paused);
    // A command for the meeting's web page.
    void SignalCallJS(const QString& script);

public slots:
    // Refreshes the list from the event loop, once the caller has finished.
    HRESULT RefreshRecordingList();
    void SlotPlaybackStartGo();
    void SlotPXConnected(const QString& call, bool encrypted);
    HRESULT SlotPXDisconnected();
    void SlotXpsAccountInfo(const CAccountInfo& account);
    void SlotXpsGetRecordings(bool ok, const CRecordedSessionVector& list);
    void SlotXpsPlayStarted(bool ok, const QString& number);
    void SlotXpsPlayRecordingIntoSession(bool ok, const QString& meeting, const QString& number);
    void SlotXpsPlayStopped(bool ok, const QString& number);
    void SlotXpsStartRecording(bool ok, const CRecordedSession& record);
    void SlotXpsStopRecording(bool ok, const CRecordedSession& record);
    void SlotXpsUpdateRecording(bool ok, const CRecordedSession& record);
    void SlotXpsUpdateRecordingDurations(bool ok, bool all);
    void SlotXpsDeleteRecording(bool ok, const CRecordedSession& record);
    HRESULT SlotSelectSession(const CRecordedSession& record);
    HRESULT SlotJoinSession(const CRecordedSession& record);
    HRESULT SlotEditSession(const CRecordedSession& record);
    HRESULT SlotRemoveSession(const CRecordedSession& record);
    HRESULT UndeleteSession(const QString& number);
    int SlotRecordStartConfirmed(bool confirmed, bool reset);
    int SlotRecordStartConfirmed(bool confirmed) { return SlotRecordStartConfirmed(confirmed, false); }
    HRESULT SlotPlayStartConfirmed(bool confirmed, bool reset);
    HRESULT SlotPlayStartConfirmed(bool confirmed) { return SlotPlayStartConfirmed(confirmed, false); }
    HRESULT SlotManageMyLibrary() { return ManageMyLibrary(); }
    void SlotRefresh(bool all);
    void SlotRefresh() { SlotRefresh(false); }
    void SlotRecordTimer();
    void SlotBtnRecordStart(bool checked);
    void SlotBtnRecordStop();
    void SlotBtnPlayStart();
    void SlotBtnPlayPause();
    void SlotBtnPlayStop();
    void SlotStopPlayback();
    void SlotBtnPlayGotoBegin();
    void SlotBtnPlayGotoEnd();
    void SlotBtnPlayFastForward();
    void SlotBtnPlayStepForward();
    void SlotBtnPlayStepBack();
    void SlotBtnPlayFastBack();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void SlotMore();
    void SlotShrink();
    void SlotPlayTimer();
    void SlotPlayGo();
    void SlotSliderPlayPressed();
    void SlotSliderPlayReleased();
    void SlotSliderPlayMoved(int position);
    void SlotSliderPlayAction(int action);
    void SlotDownArrow();
    void SlotFilterAutoCompletion();
    void SlotRequestTimedOut(int kind);

private:
    void ConnectForm();
    // Boxes go over the main window: the recorder itself is never on screen.
    QWidget* MainWidget() const;
    QWidget* BoxParent();
    HRESULT AttachTable(RecordedTableView* table);
    void EnableRecordButtonForAccount();
    void OpenCompleter(int mode);
    // Recording: the record controls for a confirmed state (or the cannot-record state), and the
    // end of a start or stop request.
    int ApplyRecordConfirmed(bool confirmed, bool reset);
    void StartEnded(bool ok, const QString& number);
    void StopEnded();
    void SendPageCommand(const QString& number);
    // Playback.
    HRESULT SetPosition(qint64 seconds);
    void PlayNumber(const QString& number, bool voice, bool data, qint64 duration);
    HRESULT ApplyPlayConfirmed(bool confirmed);
    void PlayIntoSessionEnded(bool ok, const QString& meeting, const QString& number);
    void SeekTo(qint64 position);
    void SetSliderTip(const QString& text, bool show);

    ISessionsHost* m_mainWindow;
    std::unique_ptr<Ui::DialogRecordClass> m_form;
    // The info dialog's parent is the main window; it is deleted here unless the main window went first.
    QPointer<DialogRecordInfo> m_info;
    QPointer<Xps> m_xps;
    QPointer<PanoptixClient> m_client;
    CAccountInfo m_account;
    CRecordedSession m_selected;
    CRecordedSession m_newRecording;
    CActiveSession m_sessionCopy;
    KxListModel* m_listModel;
    RecordedTableView* m_table = nullptr;
    QCompleter* m_completer = nullptr;
    QString m_recordingNumber;
    QString m_recordStatus;
    QString m_playStatus;
    mutable QMutex m_positionLock;
    qint64 m_duration = 0;
    qint64 m_position = 0;
    qint64 m_elapsed = 0;
    int m_playTicks = 0;
    int m_recordTicks = 0;
    QTimer m_playTimer;
    QTimer m_recordTimer;
    RecorderRequests m_requests;
    bool m_prepared = false;
    bool m_dataConnected = false;
    bool m_sliderHeld = false;
    bool m_playStarted = false;
    bool m_playing = false;
    bool m_paused = false;
    bool m_fast = false;
    bool m_intoSession = false;
    bool m_recording = false;
    bool m_ownRecording = false;
    bool m_startedHere = false;
    bool m_expanded = true;
    QSize m_tableMinimum;
    QSize m_tableMaximum;
    QSize m_tableSize;
    QRect m_dialogRect{0, 0, -1, -1};
    QString m_numberToPlay;
    // The number of the last play-into-meeting request, for its messages.
    QString m_requestedNumber;
};
