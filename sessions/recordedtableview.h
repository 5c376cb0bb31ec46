#pragma once

#include "server/crecordedsession.h"

#include "core/result.h"

#include <QMap>
#include <QPoint>
#include <QTableView>
#include <QTimer>

class IRecordedSessionList;
class ISessionsHost;
class KxListModel;
class QMenu;
class QStandardItemModel;

// The table of recordings, used by the recorder and by the recordings and how-to video docks. One
// row per recording, keyed by its number (the record's key); every record given to the table is
// kept in a map by number beside the rows, so a row, a menu entry or a caller gets the whole record
// back. Gestures become signals carrying the record: select, play (join), rename (edit) and delete
// (remove). A right click, a left press held for the double-click interval and Alt+Enter open the
// context menu. GUI thread only.
class RecordedTableView : public QTableView
{
    Q_OBJECT

public:
    using HRESULT = KX::HRESULT;

    enum Column {
        ColumnKey = 0,
        ColumnName,
        ColumnDescription,
        ColumnNumber,
        ColumnDuration,
        ColumnCreated,
        ColumnCount
    };
    static constexpr int kRowHeight = 14;
    static constexpr int kIconSide = 12;
    // The Name column's width while the header is hidden.
    static constexpr int kHiddenHeaderNameWidth = 170;
    // A press with a button other than left or right opens the menu only this close to the left edge.
    static constexpr int kMenuEdgePx = 15;
    // Where the keyboard tip shows, from the table's position on screen.
    static constexpr int kTipOffsetX = 80;
    static constexpr int kTipOffsetY = -70;
    // The rows' font: 11 points on a 72 dpi desktop, so it fits the 14-pixel rows at any dpi.
    static constexpr int kFontPixels = 11;
    // The Name cell keeps its picture's resource path here.
    static constexpr int kIconPathRole = Qt::UserRole + 2;

    // What a context menu entry does; kept as the entry's data.
    enum MenuEntry { MenuNone = 0, MenuPlayWithVoice, MenuPlayWithoutVoice, MenuRename, MenuDelete, MenuSort };

    explicit RecordedTableView(QWidget* parent = nullptr);
    ~RecordedTableView() override;

    // "\"<description or name>\" (<number>)".
    static QString RecordingLabel(const CRecordedSession& record);

    void SetOwner(IRecordedSessionList* owner) { m_owner = owner; }
    IRecordedSessionList* Owner() const { return m_owner; }
    // The main window, the parent of the context menus.
    void SetMainWindow(ISessionsHost* host) { m_mainWindow = host; }
    KxListModel* Model() const { return m_model; }

    void AttachModel(KxListModel* model, bool headerVisible);
    void SetSortingEnabled(bool enabled);
    bool IsSortingEnabled() const { return m_sortingEnabled; }
    int SortColumn() const { return m_sortColumn; }
    Qt::SortOrder SortOrder() const { return m_sortOrder; }
    void SetHeaderShown(bool shown, bool force);
    bool IsHeaderShown() const { return m_headerShown; }

    // Replaces every row; 1 for an empty list.
    HRESULT SetRecordings(const CRecordedSessionVector& list);
    // A number already listed is updated in its row instead.
    HRESULT AddRecording(const CRecordedSession& record);
    // 1, and nothing kept, when the number has no row: rows and records stay in step.
    HRESULT UpdateRecording(const CRecordedSession& record);
    // E_FAIL when the number had no row.
    HRESULT RemoveRecording(const QString& number);
    HRESULT RemoveRecording(const CRecordedSession& record) { return RemoveRecording(record.key); }
    HRESULT ClearRecordings();
    HRESULT GetRecording(const QString& number, CRecordedSession* record) const;
    HRESULT GetRecordingAtRow(int row, CRecordedSession* record) const;
    int RecordingCount() const { return m_recordings.size(); }
    // The row showing the number, or -1.
    int RowOf(const QString& number) const;

    // The context menu of a recording for a member or other account, the telephone switch, the
    // sorting state and the column pressed (a sort entry for columns 1 to 5 while sorting is on).
    static void FillMenu(QMenu* menu, const CRecordedSession& record, bool member, bool phoneEnabled,
                         bool sortingEnabled, int column);
    static MenuEntry EntryOf(const QAction* action);

signals:
    void SignalShowMenu(int row);
    void SignalJoinSession(int row);
    void SignalSelectSession(const CRecordedSession& record);
    void SignalJoinSession(const CRecordedSession& record);
    void SignalEditSession(const CRecordedSession& record);
    void SignalRemoveSession(const CRecordedSession& record);
    // The record is valid only while the signal is delivered: listeners connect directly and copy.
    void SignalSessionAdded(const CRecordedSession* record);
    void SignalSessionRemoved(const QString& number);
    void SignalSessionUpdated(const CRecordedSession* record);
    void SignalListLoaded();
    void SignalClearSessions();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private slots:
    void SlotTimeOut();
    void SlotShowMenu(int row);
    void SlotActivated(const QModelIndex& index);
    void SlotSortIndicatorChanged(int column, Qt::SortOrder order);

private:
    void FillRow(int row, const CRecordedSession& record);
    void ApplyMenuSort(int column);
    void SizeColumns();

    IRecordedSessionList* m_owner = nullptr;
    ISessionsHost* m_mainWindow = nullptr;
    KxListModel* m_model = nullptr;
    QStandardItemModel* m_headerModel = nullptr;
    QTimer m_pressTimer;
    QPoint m_pressGlobal;
    QPoint m_pressPos;
    Qt::MouseButton m_pressButton = Qt::LeftButton;
    bool m_sortingEnabled = false;
    int m_sortColumn = ColumnCreated;
    Qt::SortOrder m_sortOrder = Qt::DescendingOrder;
    bool m_headerShown = false;
    bool m_altWithEnter = false;
    bool m_inMousePress = false;
    bool m_inFocusIn = false;
    bool m_sizingPending = true;
    QMap<QString, CRecordedSession> m_recordings;
    QString m_mouseTip;
    QString m_keyboardTip;
};

// The record of the added and updated signals, valid while they are delivered.
Q_DECLARE_METATYPE(const CRecordedSession*)
