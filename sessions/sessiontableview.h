#pragma once

#include "core/result.h"
#include "server/cplannedsession.h"

#include <QMap>
#include <QPoint>
#include <QPointer>
#include <QTableView>
#include <QTimer>

class KxListModel;
class QStandardItemModel;
class SessionListDockWidget;

// The account's planned sessions, one row per access code, where the user hosts, joins, edits,
// invites to and deletes them: by double click, a context menu or the keyboard. The dock owns the
// item model and feeds the rows from the server's replies; edit and delete requests go back to it.
// Every record given to the table is kept by access code beside the rows.
class SessionTableView : public QTableView
{
    Q_OBJECT

public:
    using HRESULT = KX::HRESULT;

    enum Column { KeyColumn = 0, NameColumn = 1, NumberColumn = 2, ColumnCount = 3 };
    static constexpr int kRowHeight = 14;
    static constexpr int kIconSide = 12;
    // A press held this far right of the viewport's left edge with a button other than left or
    // right opens no menu.
    static constexpr int kMenuStripWidth = 15;
    // The keyboard's tip stands this far right of and above the table's corner.
    static const QPoint kKeyboardTipOffset;
    // Menu entries run the main window's actions only after the menu has gone.
    static constexpr int kActionDelayMs = 10;

    explicit SessionTableView(QWidget* parent = nullptr);
    ~SessionTableView() override;

    void SetOwner(SessionListDockWidget* owner);
    SessionListDockWidget* Owner() const;
    void AttachModel(KxListModel* model, bool headerShown);
    void SetSortingEnabled(bool on);
    bool IsSortingEnabled() const { return m_sortingEnabled; }
    void SetHeaderShown(bool shown, bool force);
    bool IsHeaderShown() const { return m_headerShown; }

    HRESULT SetSessions(const CPlannedSessionVector& sessions);
    HRESULT AddSession(const CPlannedSession& session);
    HRESULT UpdateSession(const CPlannedSession& session);
    HRESULT RemoveSession(const QString& number);
    HRESULT RemoveSession(const CPlannedSession& session) { return RemoveSession(session.accessCode); }
    HRESULT ClearSessions();
    int SessionCount() const { return m_sessions.size(); }
    HRESULT GetSession(const QString& number, CPlannedSession& session) const;
    HRESULT GetSessionAtRow(int row, CPlannedSession& session) const;
    HRESULT GetSessions(CPlannedSessionVector& sessions) const;
    QString FirstSessionNumber() const;

    void ApplyMenuSort(int column);
    int SortColumn() const { return m_sortColumn; }
    Qt::SortOrder SortOrder() const { return m_sortOrder; }

    // The name in double quotes and the access code in parentheses.
    static QString SessionLabel(const CPlannedSession& session);

signals:
    void SignalShowMenu(int row);
    void SignalJoinSession(int row);
    void SignalSelectSession(const CPlannedSession& session);
    void SignalJoinSession(const CPlannedSession& session);
    void SignalEditSession(const CPlannedSession& session);
    void SignalRemoveSession(const CPlannedSession& session);
    void SignalSessionAdded(const QString& name, const QString& number, int seats, bool recording, int moderators,
                            bool open, bool voip);
    void SignalSessionRemoved(const QString& number);
    void SignalSessionUpdated(const QString& name, const QString& number, int seats, bool recording, int moderators,
                              bool open, bool voip);
    void SignalListLoadingFinished();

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
    int RowOf(const QString& number) const;
    void FillRow(int row, const CPlannedSession& session);
    void FillNameCell(int row, const CPlannedSession& session);
    // The record to join with: VoIP only where the telephone is on and the session offers it.
    CPlannedSession JoinRecord(CPlannedSession session) const;
    void JoinRow(int row);
    void ShowRowMenu(int row);
    void ShowAreaMenu();
    void SortNow();

    QPointer<SessionListDockWidget> m_owner;
    QPointer<KxListModel> m_model;
    QStandardItemModel* m_headerModel = nullptr;
    QTimer m_pressTimer;
    QPoint m_pressGlobal;
    QPoint m_pressPos;
    Qt::MouseButton m_pressButton = Qt::LeftButton;
    bool m_sortingEnabled = false;
    int m_sortColumn = NameColumn;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    bool m_headerShown = false;
    bool m_altEnter = false;
    // Set by Enter or Return: activation from the keyboard joins, the one a double click also
    // reports does not, so a double click starts one join only.
    bool m_keyActivation = false;
    bool m_inMousePress = false;
    bool m_inFocusIn = false;
    bool m_sizingPending = true;
    QMap<QString, CPlannedSession> m_sessions;
    QString m_mouseTip;
    QString m_keyboardTip;
};
