#pragma once

#include "qml/irecordedvideolist.h"

#include "server/crecordedsession.h"

#include <QAbstractListModel>
#include <QDate>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QVector>

class DialogRecord;
class RecordedTableView;

namespace KX {

class KxQmlHost;

// A recording as the recordings views show it.
struct KxRecordedVideoItem
{
    QString key;
    QString name;
    QString description;
    QString number; // the access code of the recorded meeting
    QString duration;
    QString createdDate;
    bool isRecording = false;
    bool isInTrashCan = false;
    bool isLocked = false;
    bool isToggled = false;
    bool isSharedToCurrentSession = false;
    bool isMine = false;
    QStringList shares;
};

// "KxMyRecordedVideoListModel": the user's recordings for the QML views, mirrored from the
// recordings table, and what the views do with them. The full list holds every known recording;
// the shown rows are one view of it (all recordings, one room, or the trash), optionally narrowed
// by searches. A reply that changes a recording re-applies the view the user is looking at.
//
// The list and its views are in kxrecordedvideolist.cpp, the actions on recordings (trash,
// restore, rename, play, share, record) in kxrecordedvideoactions.cpp.
class KxRecordedVideoList : public QAbstractListModel, public IRecordedVideoList
{
    Q_OBJECT
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex)

public:
    enum Role {
        KeyRole = Qt::UserRole + 1,
        NameRole,
        DescriptionRole,
        NumberRole,
        DurationRole,
        CreatedDateRole,
        IsRecordingRole,
        IsInTrashCanRole,
        IsLockedRole,
        IsToggledRole,
        IsSharedToCurrentSessionRole,
        IsMineRole,
    };
    // Playing into a meeting: the viewer is set up now and starts this much later.
    static constexpr int kDelayedPlayMs = 2500;
    static constexpr const char* kPlayLink = "https://%1/play?%2";

    explicit KxRecordedVideoList(QObject* parent = nullptr);
    ~KxRecordedVideoList() override;

    // Follows the host's recordings table, its account validation and the recording replies.
    void initialize();
    void setDelayedPlayInterval(int ms) { m_delayedPlayMs = ms; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int index) { m_currentIndex = index; }
    // The current recording: the current row when it is toggled, else the first toggled row,
    // which becomes current; empty without one.
    Q_INVOKABLE QString currentKey();
    int indexInFullList(const QString& key) const;
    const QVector<KxRecordedVideoItem>& fullList() const { return m_all; }
    QString recordingKey() const { return m_recordingKey; }
    bool isRecordingStarted() const { return m_recordingStarted; }
    bool isRecordingStopped() const { return m_recordingStopped; }
    void setRecordingStopped(bool stopped) override { m_recordingStopped = stopped; }

signals:
    void listLoaded();
    void selectionCleared();
    // What became of the user's rename, share or link copy, for the panel to tell.
    void notice(const QString& text);

public slots:
    void filterList(const QString& text);
    void filterList(bool showTrash);
    void filterCurrentList(const QString& text);
    void toggle(int row);
    void clearSelection();
    bool isRecordingSharedTo(const QString& accessCode) const;
    // Whether that recording is shared with the meeting its row's "shared" mark compares.
    bool isSharedToCurrentSession(const QString& key) const;
    void refreshList() override;
    void refreshListToIncludeTrash();
    void getRecordingsForSession(const QString& accessCode) override;

    // Actions on recordings.
    void removeRecording(const QString& key);
    void removeSelected() override;
    void restoreFromTrash(const QString& key);
    void restoreSelected();
    void renameCurrent() override;
    void playCurrent() override;
    void stopAndDisconnectPlayback() override;
    void gotoBeginning() override;
    void lastSection() override;
    void nextSection() override;
    void manageOnline() override;
    QString shareLink(const QString& key);
    void shareRecordingTo(const QString& key, const QString& accessCode, bool share);
    void recordSession() override;
    void stopRecording() override;

private slots:
    void SlotSessionAdded(const CRecordedSession* r);
    void SlotSessionUpdated(const CRecordedSession* r);
    void SlotSessionRemoved(const QString& key);
    void SlotListLoaded();
    void SlotClearSessions();
    void SlotRefreshList() { refreshList(); }
    void SlotStartRecording(bool ok, const CRecordedSession& r);
    void SlotStopRecording(bool ok, const CRecordedSession& r);
    void SlotDelayedPlayRecordingIntoSession();
    void SlotShareReplied(bool success, const QString& accessCode, const QString& key, bool share);
    void SlotRenameReplied(bool success, const CRecordedSession& recording);

private:
    enum class View { All, Room, Trash };

    KxRecordedVideoItem Build(const CRecordedSession& r) const;
    // The selected room of the session list.
    QString SelectedAccessCode() const;
    // The meeting the user is in; empty outside one.
    QString MeetingAccessCode() const;
    // What "shared to the current session" compares: the meeting the user is in, else the selected room.
    QString CurrentAccessCode() const;
    static QDate CreatedDate(const QString& text);
    static QDateTime CreatedTime(const QString& text);
    static bool SearchMatch(const KxRecordedVideoItem& item, const QString& text);
    // Replaces the shown rows by these, in order.
    void Show(const QVector<KxRecordedVideoItem>& rows);
    // Replaces the full-list item and the shown row of its key.
    void Store(int at, const KxRecordedVideoItem& item);
    QVector<KxRecordedVideoItem> ViewRows() const;
    void Narrow(const QString& text);
    // The view the user looks at, built again from the full list; toggled rows stay toggled.
    void Reapply();
    int ShownRow(const QString& key) const;
    void Flip(int row);
    // The share flag and list of the recording's item and shown row, as shareRecordingTo sets them.
    void ApplyShare(const QString& key, const QString& accessCode, bool share);
    QString NameOf(const QString& key) const;
    // The request records of the server's recording commands: only the key.
    static CRecordedSession Request(const QString& key);

    QPointer<KxQmlHost> m_host;
    QPointer<DialogRecord> m_dialog;
    QPointer<RecordedTableView> m_table;
    QPointer<QObject> m_viewer;
    QVector<KxRecordedVideoItem> m_all;
    QVector<KxRecordedVideoItem> m_shown;
    int m_currentIndex = -1;
    int m_anchor = -1;
    QString m_recordingKey;
    View m_view = View::All;
    QString m_room;
    bool m_showTrash = false;
    QStringList m_searches;
    bool m_recordingStarted = false;
    bool m_recordingStopped = false;
    // A stop was sent and its reply is not in: a second stop sends nothing.
    bool m_stopSent = false;
    // Renames the user sent from the views and whose replies are still to come.
    int m_renamesSent = 0;
    bool m_skipNextListLoaded = false;
    QString m_lastRestoredKey;
    int m_delayedPlayMs = kDelayedPlayMs;
};

} // namespace KX
