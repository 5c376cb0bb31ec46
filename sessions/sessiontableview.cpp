/*
 * Shows sessions as rows in a model the dock owns, and keeps the full records in m_sessions under
 * their access codes. The hidden key column ties the two together: a row yields its code, and the
 * code finds the record. Mouse and key handlers note the press position and a few flags, which the
 * queued slots read later to select, join or open a menu. AttachModel has to come before rows can
 * appear, and acting on a row also needs SetOwner, because those lookups go through the dock.
 */
#include "sessions/sessiontableview.h"

#include "sessions/sessionicons.h"
#include "sessions/sessionlistdockwidget.h"

#include "panels/kxlistmodel.h"
#include "prefs/setup.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolTip>

using namespace KX;

const QPoint SessionTableView::kKeyboardTipOffset(80, -70);

namespace {

const char* const kCellFont = "Lucida Grande";
constexpr int kCellFontPoints = 11;

} // namespace

SessionTableView::SessionTableView(QWidget* parent)
    : QTableView(parent)
    , m_mouseTip(tr("Double-Click to Host the Session,\n Right-Click for more Options\n"))
    , m_keyboardTip(tr("Press Enter to Host the Session,\n Alt-Enter for more Options\n"))
{
    // Queued connections copy their arguments by metatype, so the types they carry must be
    // registered or Qt cannot deliver the call.
    qRegisterMetaType<Qt::SortOrder>("Qt::SortOrder");
    qRegisterMetaType<CPlannedSession>("CPlannedSession");
    setIconSize(QSize(kIconSide, kIconSide));
    SetSortingEnabled(false);
    m_pressTimer.setSingleShot(true);
    // A press that outlasts the double-click interval counts as held and opens the menu through
    // SlotTimeOut.
    m_pressTimer.setInterval(QApplication::doubleClickInterval());
    setShowGrid(false);
    connect(&m_pressTimer, &QTimer::timeout, this, &SessionTableView::SlotTimeOut, Qt::QueuedConnection);
    // Queued, so the mouse handler that asked for the menu finishes, and resets m_inMousePress,
    // before the menu starts its own event loop.
    connect(this, &SessionTableView::SignalShowMenu, this, &SessionTableView::SlotShowMenu, Qt::QueuedConnection);
    connect(this, &QAbstractItemView::activated, this, &SessionTableView::SlotActivated, Qt::QueuedConnection);
    connect(horizontalHeader(), &QHeaderView::sortIndicatorChanged, this, &SessionTableView::SlotSortIndicatorChanged,
            Qt::QueuedConnection);
}

SessionTableView::~SessionTableView()
{
    m_pressTimer.stop();
}

void SessionTableView::SetOwner(SessionListDockWidget* owner)
{
    m_owner = owner;
}

SessionListDockWidget* SessionTableView::Owner() const
{
    return m_owner;
}

// The header keeps its titles in a model of its own, so clearing the rows never loses them.
void SessionTableView::AttachModel(KxListModel* model, bool headerShown)
{
    if (!model)
        return;
    m_model = model;
    model->setColumnCount(ColumnCount);
    setModel(model);
    setIconSize(QSize(kIconSide, kIconSide));
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    // Null on the first call; a repeated attach replaces the old header model.
    delete m_headerModel;
    m_headerModel = new QStandardItemModel(1, ColumnCount, this);
    m_headerModel->setHorizontalHeaderLabels({QStringLiteral("key"), tr("Name"), tr("Number")});
    // Must follow setModel(), which gives the headers the view's own model and would undo this.
    horizontalHeader()->setModel(m_headerModel);
    horizontalHeader()->setSortIndicatorShown(false);
    horizontalHeader()->setVisible(headerShown);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setColumnHidden(KeyColumn, true);
    if (model->rowCount() > 0)
        setRowHeight(0, kRowHeight);
}

void SessionTableView::SetSortingEnabled(bool on)
{
    m_sortingEnabled = on;
    QTableView::setSortingEnabled(on);
    // QTableView shows the sort indicator when sorting is switched on, so it is hidden again
    // afterwards.
    horizontalHeader()->setSortIndicatorShown(false);
    if (on)
        SortNow();
}

// The header's signals are blocked while its indicator moves; otherwise sortIndicatorChanged would
// set off a further sort besides the one below.
void SessionTableView::SortNow()
{
    {
        const QSignalBlocker quiet(horizontalHeader());
        horizontalHeader()->setSortIndicator(m_sortColumn, m_sortOrder);
    }
    if (m_model)
        m_model->sort(m_sortColumn, m_sortOrder);
}

// Choosing the current column flips the order; another column keeps the order in force. From Name
// ascending, picking Name gives Name descending, and picking Number after that gives Number
// descending. With sorting off the choice is still remembered, and applied when sorting is
// switched on.
void SessionTableView::ApplyMenuSort(int column)
{
    if (column == m_sortColumn)
        m_sortOrder = m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    else
        m_sortColumn = column;
    if (m_sortingEnabled)
        SortNow();
}

// Remembers a sort made by clicking the header, so that SortNow repeats it after the next reload.
void SessionTableView::SlotSortIndicatorChanged(int column, Qt::SortOrder order)
{
    m_sortColumn = column;
    m_sortOrder = order;
}

void SessionTableView::SetHeaderShown(bool shown, bool force)
{
    if (shown == m_headerShown && !force)
        return;
    m_headerShown = shown;
    horizontalHeader()->setVisible(shown);
    // Docked, the names take the panel's width, but never less than they need.
    if (!shown && m_owner)
        setColumnWidth(NameColumn, qMax(m_owner->minimumWidth(), sizeHintForColumn(NameColumn)));
}

QString SessionTableView::SessionLabel(const CPlannedSession& session)
{
    return QStringLiteral("\"%1\" (%2)").arg(session.name, session.accessCode);
}

// Replaces the whole list. Sorting is off while rows are appended, and switching it back on sorts
// them once at the end. The result is S_FALSE for an empty list, otherwise that of the last
// AddSession.
HRESULT SessionTableView::SetSessions(const CPlannedSessionVector& sessions)
{
    ClearSessions();
    setColumnHidden(KeyColumn, true);
    const bool sorting = m_sortingEnabled;
    SetSortingEnabled(false);
    // Holds back repainting during the fill; it has to be switched on again below or the table
    // would stay frozen.
    setUpdatesEnabled(false);
    HRESULT result = S_FALSE;
    for (const CPlannedSession& session : sessions)
        result = AddSession(session);
    emit SignalListLoadingFinished();
    if (m_sizingPending) {
        resizeColumnToContents(NumberColumn);
        resizeColumnToContents(NameColumn);
        SetHeaderShown(m_headerShown, true);
        // Columns are fitted on each load until one happens with the table visible. From then on
        // reloads leave the widths alone.
        m_sizingPending = !isVisible();
    }
    setUpdatesEnabled(true);
    SetSortingEnabled(sorting);
    return result;
}

// Scans the hidden key column and returns -1 for no match or no model. A result of zero or more
// therefore also proves that m_model is set, which the callers rely on.
int SessionTableView::RowOf(const QString& number) const
{
    if (!m_model)
        return -1;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->index(row, KeyColumn).data(Qt::DisplayRole).toString() == number)
            return row;
    }
    return -1;
}

// Expects a model and an existing row; the callers check both.
void SessionTableView::FillNameCell(int row, const CPlannedSession& session)
{
    const QModelIndex index = m_model->index(row, NameColumn);
    m_model->setData(index, QFont(QLatin1String(kCellFont), kCellFontPoints, QFont::Normal, false), Qt::FontRole);
    m_model->setData(index, session.name, Qt::DisplayRole);
    m_model->setData(index, SessionIcon(session.voiceOptions != 0 ? QStringLiteral("loudspeaker")
                                                                   : QStringLiteral("loudspeaker_off")),
                     Qt::DecorationRole);
    m_model->setData(index, m_mouseTip + SessionLabel(session), Qt::ToolTipRole);
}

void SessionTableView::FillRow(int row, const CPlannedSession& session)
{
    // The code is written to the key column as well as the number column, and row lookups read the
    // key column.
    m_model->setData(m_model->index(row, KeyColumn), session.accessCode, Qt::DisplayRole);
    FillNameCell(row, session);
    const QModelIndex number = m_model->index(row, NumberColumn);
    m_model->setData(number, QFont(QLatin1String(kCellFont), kCellFontPoints, QFont::Normal, false), Qt::FontRole);
    m_model->setData(number, session.accessCode, Qt::DisplayRole);
    m_model->setData(number, m_mouseTip + SessionLabel(session), Qt::ToolTipRole);
    setRowHeight(row, kRowHeight);
}

// One row per access code: a session listed again replaces its record and refreshes its row.
HRESULT SessionTableView::AddSession(const CPlannedSession& session)
{
    // Stored before the model is checked, so the record can be looked up even when this returns
    // E_FAIL for want of a model.
    m_sessions.insert(session.accessCode, session);
    if (!m_model)
        return E_FAIL;
    const int existing = RowOf(session.accessCode);
    if (existing >= 0) {
        FillRow(existing, session);
        emit SignalSessionUpdated(session.name, session.accessCode, session.seatCount, session.isRecording,
                                  session.moderatorCount.toInt(), session.isOpen, session.voip);
        return S_OK;
    }
    // Rows are numbered from zero, so with three rows the new one goes in at index 3, the end. It
    // is not sorted into place here.
    const int row = m_model->rowCount();
    if (!m_model->insertRow(row))
        return E_FAIL;
    FillRow(row, session);
    emit SignalSessionAdded(session.name, session.accessCode, session.seatCount, session.isRecording,
                            session.moderatorCount.toInt(), session.isOpen, session.voip);
    return S_OK;
}

// A code without a row still has its record stored and yields S_OK, but no signal is sent.
// SessionCount can thus exceed the number of rows.
HRESULT SessionTableView::UpdateSession(const CPlannedSession& session)
{
    const int row = RowOf(session.accessCode);
    m_sessions.insert(session.accessCode, session);
    if (row >= 0) {
        FillNameCell(row, session);
        emit SignalSessionUpdated(session.name, session.accessCode, session.seatCount, session.isRecording,
                                  session.moderatorCount.toInt(), session.isOpen, session.voip);
    }
    return S_OK;
}

// The result tells whether a row was removed. The record is dropped and SignalSessionRemoved sent
// even if there was none.
HRESULT SessionTableView::RemoveSession(const QString& number)
{
    const int row = RowOf(number);
    if (row >= 0)
        m_model->removeRow(row);
    m_sessions.remove(number);
    emit SignalSessionRemoved(number);
    return row >= 0 ? S_OK : E_FAIL;
}

HRESULT SessionTableView::ClearSessions()
{
    // Emptied before the rows go, so a change of current row during the removal finds no record
    // and reports no selection.
    m_sessions.clear();
    if (!m_model)
        return E_FAIL;
    m_model->removeRows(0, m_model->rowCount());
    m_model->clear();
    // clear() also drops the columns, and cells filled later need them back.
    m_model->setColumnCount(ColumnCount);
    return S_OK;
}

HRESULT SessionTableView::GetSession(const QString& number, CPlannedSession& session) const
{
    const auto it = m_sessions.constFind(number);
    // An empty number is refused even if a record is stored under it. On failure the caller's
    // record is left untouched.
    if (number.isEmpty() || it == m_sessions.constEnd())
        return E_FAIL;
    session = *it;
    return S_OK;
}

HRESULT SessionTableView::GetSessionAtRow(int row, CPlannedSession& session) const
{
    if (!m_model)
        return E_FAIL;
    // A row out of range gives an invalid index, whose data reads as an empty string, so
    // GetSession fails for it.
    return GetSession(m_model->index(row, KeyColumn).data(Qt::DisplayRole).toString(), session);
}

// The order is that of the map's keys compared as text, not that of the rows: "100" comes before
// "20".
HRESULT SessionTableView::GetSessions(CPlannedSessionVector& sessions) const
{
    sessions.clear();
    for (const CPlannedSession& session : m_sessions)
        sessions.append(session);
    return S_OK;
}

// Reads the top row as displayed, so the answer changes with the sort order.
QString SessionTableView::FirstSessionNumber() const
{
    if (!m_model || m_model->rowCount() == 0)
        return QString();
    return m_model->index(0, NumberColumn).data(Qt::DisplayRole).toString();
}

CPlannedSession SessionTableView::JoinRecord(CPlannedSession session) const
{
    // With the telephone on, a session with voip false but premiumDialIn true joins with VoIP;
    // with the telephone off neither flag counts.
    session.voip = Setup::IsPhoneEnabled() && (session.voip || session.premiumDialIn);
    return session;
}

void SessionTableView::JoinRow(int row)
{
    CPlannedSession session;
    if (m_owner && Succeeded(m_owner->GetSessionAtRow(row, session)))
        emit SignalJoinSession(JoinRecord(session));
}

void SessionTableView::mousePressEvent(QMouseEvent* event)
{
    // Set before the base handler runs, since that may move the current row, and currentChanged
    // must not take this for a keyboard move.
    m_inMousePress = true;
    m_keyActivation = false;
    m_pressGlobal = event->globalPos();
    m_pressPos = event->pos();
    m_pressButton = event->button();
    CPlannedSession session;
    const int row = indexAt(m_pressPos).row();
    if (row >= 0 && m_owner && Succeeded(m_owner->GetSessionAtRow(row, session)))
        emit SignalSelectSession(session);
    m_pressTimer.stop();
    m_pressTimer.start();
    QTableView::mousePressEvent(event);
}

void SessionTableView::mouseReleaseEvent(QMouseEvent* event)
{
    // A release before the interval has passed cancels the pending menu; a short left click
    // therefore just selects.
    m_pressTimer.stop();
    QTableView::mouseReleaseEvent(event);
    if (m_pressButton == Qt::RightButton && event->button() == Qt::RightButton)
        SlotTimeOut();
    m_inMousePress = false;
}

// A right click, or a press held for the double-click interval, asks for the menu.
void SessionTableView::SlotTimeOut()
{
    m_pressTimer.stop();
    // Looked up again from the stored press position. Below the last row this gives -1, which
    // SlotShowMenu answers with the area menu.
    const int row = indexAt(m_pressPos).row();
    CPlannedSession session;
    if (row >= 0 && m_owner && Succeeded(m_owner->GetSessionAtRow(row, session)))
        emit SignalSelectSession(session);
    const bool otherButton = m_pressButton != Qt::LeftButton && m_pressButton != Qt::RightButton;
    // A middle-button press at x = 10 opens the menu, at x = 40 it does not.
    if (otherButton && m_pressPos.x() > kMenuStripWidth)
        return;
    emit SignalShowMenu(row);
}

void SessionTableView::mouseDoubleClickEvent(QMouseEvent* event)
{
    m_pressTimer.stop();
    m_keyActivation = false;
    const int row = indexAt(event->pos()).row();
    if (row >= 0)
        JoinRow(row);
    QTableView::mouseDoubleClickEvent(event);
}

void SessionTableView::keyPressEvent(QKeyEvent* event)
{
    m_altEnter = false;
    m_keyActivation = false;
    if (event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return) {
        // Set before the base handler, which emits activated for the key; the queued SlotActivated
        // reads both flags afterwards.
        m_keyActivation = true;
        m_altEnter = event->modifiers() & Qt::AltModifier;
    }
    QTableView::keyPressEvent(event);
}

void SessionTableView::SlotActivated(const QModelIndex& index)
{
    if (!m_keyActivation)
        return;
    m_keyActivation = false;
    if (m_altEnter) {
        emit SignalShowMenu(index.row());
        return;
    }
    // The row overload goes out first, whether or not a record is found; JoinRow then emits the
    // record overload. A double click sends just the latter.
    emit SignalJoinSession(index.row());
    JoinRow(index.row());
}

void SessionTableView::focusInEvent(QFocusEvent* event)
{
    // On gaining focus the base class may make a row current by itself. The flag keeps
    // currentChanged from announcing that as a selection.
    m_inFocusIn = true;
    QTableView::focusInEvent(event);
    m_inFocusIn = false;
}

void SessionTableView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    event->accept();
}

// The keyboard moved the current row: select its session and tell how to act on it.
void SessionTableView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    CPlannedSession session;
    // A change made neither by mouse nor by focus counts as a keyboard move, including one made by
    // code such as selectRow().
    if (!m_inMousePress && !m_inFocusIn && current.isValid() && m_owner
        && Succeeded(m_owner->GetSessionAtRow(current.row(), session))) {
        emit SignalSelectSession(session);
        // pos() is relative to the parent, so the parent maps it. For a table corner at (300, 400)
        // on screen the tip appears at (380, 330).
        const QPoint corner = parentWidget() ? parentWidget()->mapToGlobal(pos()) : mapToGlobal(QPoint());
        QToolTip::showText(corner + kKeyboardTipOffset, m_keyboardTip + SessionLabel(session), this);
    }
    QTableView::currentChanged(current, previous);
}
