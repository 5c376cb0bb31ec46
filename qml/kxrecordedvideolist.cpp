/*
 * Presents the account's recordings to QML from two lists: m_all holds what was loaded, m_shown
 * the rows on view. Signals from the recordings table and the Xps service change m_all first and
 * then the matching row. A filter rebuilds m_shown from m_all and searches narrow it further; both
 * are remembered, so the same view can be rebuilt after a change. The user's selection lives only
 * in m_shown and is carried over by key, because row numbers shift.
 */
#include "qml/kxrecordedvideolist.h"

#include "core/services/textutils.h"
#include "qml/kxqmlhost.h"
#include "qml/kxsessionlist.h"
#include "qml/kxsessionoptions.h"
#include "server/xps.h"
#include "session/panoptixclient.h"
#include "sessions/dialogrecord.h"
#include "sessions/recordedtableview.h"

namespace KX {

namespace {

// How the server writes creation times; older replies leave out the seconds or their fraction.
const char* const kCreatedFormats[] = {"yyyy-MM-dd hh:mm:ss.z", "yyyy-MM-dd hh:mm:ss", "yyyy-MM-dd hh:mm"};
// The date orders a search text may use, each with every separator below.
const char* const kSearchDateOrders[] = {"MM*dd*yyyy", "yyyy*MM*dd"};
// SearchMatch puts each of these in place of the '*' in the orders above, which gives six formats,
// such as "MM/dd/yyyy" and "yyyy-MM-dd".
const char kSearchDateSeparators[] = {'/', ' ', '-'};

} // namespace

KxRecordedVideoList::KxRecordedVideoList(QObject* parent)
    : QAbstractListModel(parent)
{
}

KxRecordedVideoList::~KxRecordedVideoList() = default;

// Needs the host to exist already: without one it returns before making a single connection. It is
// meant to run once per object, since a second run would connect the slots again and each signal
// would then be handled twice.
void KxRecordedVideoList::initialize()
{
    m_host = KxQmlHost::Instance();
    if (!m_host)
        return;
    m_dialog = m_host->RecordDialog();
    m_table = m_host->RecordingTable();
    if (m_table) {
        connect(m_table, &RecordedTableView::SignalSessionAdded, this, &KxRecordedVideoList::SlotSessionAdded);
        connect(m_table, &RecordedTableView::SignalSessionUpdated, this, &KxRecordedVideoList::SlotSessionUpdated);
        connect(m_table, &RecordedTableView::SignalSessionRemoved, this, &KxRecordedVideoList::SlotSessionRemoved);
        connect(m_table, &RecordedTableView::SignalListLoaded, this, &KxRecordedVideoList::SlotListLoaded);
    }
    connect(m_host, &KxQmlHost::SignalValidateSuccess, this, &KxRecordedVideoList::SlotRefreshList);
    if (Xps* xps = Xps::Instance()) {
        connect(xps, &Xps::SignalXpsStartRecording, this, &KxRecordedVideoList::SlotStartRecording);
        connect(xps, &Xps::SignalXpsStopRecording, this, &KxRecordedVideoList::SlotStopRecording);
        connect(xps, &Xps::SignalXpsShareRecording, this, &KxRecordedVideoList::SlotShareReplied);
        connect(xps, &Xps::SignalXpsUpdateRecording, this, &KxRecordedVideoList::SlotRenameReplied);
    }
    if (PanoptixClient* client = PanoptixClient::Instance())
        m_viewer = client->Viewer();
}

int KxRecordedVideoList::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : m_shown.size();
}

QVariant KxRecordedVideoList::data(const QModelIndex& index, int role) const
{
    // Refuses an index that is invalid, out of range or from another model, so the at() below
    // stays within m_shown.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const KxRecordedVideoItem& item = m_shown.at(index.row());
    switch (role) {
    case KeyRole:
        return item.key;
    case NameRole:
        return item.name;
    case DescriptionRole:
        return item.description;
    case NumberRole:
        return item.number;
    case DurationRole:
        return item.duration;
    case CreatedDateRole:
        return item.createdDate;
    case IsRecordingRole:
        return item.isRecording;
    case IsInTrashCanRole:
        return item.isInTrashCan;
    case IsLockedRole:
        return item.isLocked;
    case IsToggledRole:
        return item.isToggled;
    case IsSharedToCurrentSessionRole:
        return item.isSharedToCurrentSession;
    case IsMineRole:
        return item.isMine;
    default:
        return QVariant();
    }
}

// QML delegates bind to these names, so changing one breaks the views that use it.
QHash<int, QByteArray> KxRecordedVideoList::roleNames() const
{
    return {{KeyRole, "key"},
            {NameRole, "name"},
            {DescriptionRole, "description"},
            {NumberRole, "number"},
            {DurationRole, "duration"},
            {CreatedDateRole, "createdDate"},
            {IsRecordingRole, "isRecording"},
            {IsInTrashCanRole, "isInTrashCan"},
            {IsLockedRole, "isLocked"},
            {IsToggledRole, "isToggled"},
            {IsSharedToCurrentSessionRole, "isSharedToCurrentSession"},
            {IsMineRole, "isMine"}};
}

// Whether a row is toggled or shared to the current session is not known from the record, so
// callers set those two flags themselves.
KxRecordedVideoItem KxRecordedVideoList::Build(const CRecordedSession& r) const
{
    KxRecordedVideoItem item;
    item.key = r.key;
    item.name = r.name;
    item.description = r.description;
    item.number = r.number;
    item.duration = formatDuration(int(r.duration));
    item.createdDate = r.createdDate;
    // The recording state comes from m_recordingKey, not from the record. The empty test keeps a
    // record without a key from matching while nothing is being recorded.
    item.isRecording = !m_recordingKey.isEmpty() && r.key == m_recordingKey;
    item.isInTrashCan = r.isInTrashCan;
    item.isLocked = r.isLocked;
    item.isMine = r.isMine;
    for (const QString& code : r.shares)
        if (!code.isEmpty())
            item.shares << code;
    return item;
}

QString KxRecordedVideoList::SelectedAccessCode() const
{
    KxSessionList* rooms = m_host ? m_host->SessionListModel() : nullptr;
    return rooms ? rooms->currentRoomAccessCode() : QString();
}

// The meeting the panel's Share acts on, as the session options name it.
QString KxRecordedVideoList::MeetingAccessCode() const
{
    // When session options exist their answer is final: with no session in progress the result is
    // empty and the client is not asked.
    if (const auto* options = qobject_cast<const KxSessionOptions*>(m_host ? m_host->SessionOptions() : nullptr))
        return options->isSessionInProgress() ? options->currentAccessCode() : QString();
    const PanoptixClient* client = PanoptixClient::Instance();
    return client ? client->AccessCode() : QString();
}

// The meeting in progress goes before the room selected in the room list, which counts only when
// the meeting gives no code.
QString KxRecordedVideoList::CurrentAccessCode() const
{
    const QString inMeeting = MeetingAccessCode();
    return inMeeting.isEmpty() ? SelectedAccessCode() : inMeeting;
}

// fromString() must match the whole text, so "2024-03-05 14:07" fails the two longer formats and
// is read by the third. A text that fits none gives an invalid time.
QDateTime KxRecordedVideoList::CreatedTime(const QString& text)
{
    for (const char* format : kCreatedFormats) {
        const QDateTime time = QDateTime::fromString(text, QLatin1String(format));
        if (time.isValid())
            return time;
    }
    return QDateTime();
}

QDate KxRecordedVideoList::CreatedDate(const QString& text)
{
    return CreatedTime(text).date();
}

int KxRecordedVideoList::indexInFullList(const QString& key) const
{
    for (int i = 0; i < m_all.size(); ++i)
        if (m_all.at(i).key == key)
            return i;
    return -1;
}

// The result is a row of m_shown and not an index into m_all: filtering makes the two differ for
// the same key.
int KxRecordedVideoList::ShownRow(const QString& key) const
{
    for (int row = 0; row < m_shown.size(); ++row)
        if (m_shown.at(row).key == key)
            return row;
    return -1;
}

// A list load: recordings newer than the first one go in front. The shown rows wait for the view
// to filter again after listLoaded(), except for a recording just taken out of the trash.
void KxRecordedVideoList::SlotSessionAdded(const CRecordedSession* r)
{
    if (!r)
        return;
    KxRecordedVideoItem item = Build(*r);
    const int at = indexInFullList(item.key);
    if (at < 0) {
        const QString current = CurrentAccessCode();
        item.isSharedToCurrentSession = !current.isEmpty() && item.shares.contains(current);
        // Only the first entry is compared. With 10:00 in front, a recording of 11:00 goes to
        // index 0 and one of 09:00 to the end; into an empty list it goes at index 0 either way.
        const bool newer = !m_all.isEmpty() && CreatedTime(m_all.first().createdDate) < CreatedTime(item.createdDate);
        m_all.insert(newer ? 0 : m_all.size(), item);
        return;
    }
    // A known recording is left as it is, which keeps shares made since the load. Only the one
    // restored last is replaced.
    if (item.key != m_lastRestoredKey)
        return;
    item.isRecording = false;
    item.isInTrashCan = false;
    m_all[at] = item;
    // The trash view has no place for a restored recording, and a row already shown must not be
    // added a second time.
    if (m_view == View::Trash || ShownRow(item.key) >= 0)
        return;
    beginInsertRows(QModelIndex(), m_shown.size(), m_shown.size());
    m_shown.append(item);
    endInsertRows();
}

// Replaces the entry in m_all and, if it is on view, its row. The row's toggle is saved and put
// back because a freshly built item carries none.
void KxRecordedVideoList::Store(int at, const KxRecordedVideoItem& item)
{
    m_all[at] = item;
    const int row = ShownRow(item.key);
    if (row < 0)
        return;
    const bool toggled = m_shown.at(row).isToggled;
    m_shown[row] = item;
    m_shown[row].isToggled = toggled;
    emit dataChanged(index(row), index(row));
}

void KxRecordedVideoList::SlotSessionUpdated(const CRecordedSession* r)
{
    const int at = r ? indexInFullList(r->key) : -1;
    if (at < 0)
        return;
    KxRecordedVideoItem item = Build(*r);
    // A rename reply carries the table's record, which predates the shares the user made since the
    // list was loaded: the shares stay as this list knows them.
    item.isSharedToCurrentSession = m_all.at(at).isSharedToCurrentSession;
    item.shares = m_all.at(at).shares;
    Store(at, item);
    // A new name or number can move the recording into or out of the current filter or search, so
    // the rows are built again.
    Reapply();
}

// A delete reply: the recording moves to the trash, or, when it was there already, is gone.
void KxRecordedVideoList::SlotSessionRemoved(const QString& key)
{
    const int at = indexInFullList(key);
    if (at < 0)
        return;
    // Deleting takes two steps: the first reply only marks the entry as trash, and a reply for an
    // entry already marked removes it from m_all.
    if (m_all.at(at).isInTrashCan) {
        m_all.remove(at);
    } else {
        KxRecordedVideoItem& item = m_all[at];
        item.isInTrashCan = true;
        item.isRecording = false;
        item.isToggled = false;
    }
    const int row = ShownRow(key);
    if (row < 0)
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_shown.remove(row);
    endRemoveRows();
    // The row is already gone, so the next load signal is swallowed once by SlotListLoaded and the
    // view does not filter again for it.
    m_skipNextListLoaded = true;
}

// The success flag is ignored: a failed reply clears the recording state too, and
// SlotStartRecording passes a failed start through here. The name and other details stay as m_all
// has them; only trash, lock and shares come from the reply.
void KxRecordedVideoList::SlotStopRecording(bool, const CRecordedSession& r)
{
    m_recordingKey.clear();
    m_recordingStopped = true;
    m_stopSent = false;
    const int at = indexInFullList(r.key);
    if (at < 0)
        return;
    KxRecordedVideoItem item = m_all.at(at);
    item.isInTrashCan = r.isInTrashCan;
    item.isLocked = r.isLocked;
    item.shares = Build(r).shares;
    item.isRecording = false;
    Store(at, item);
    Reapply();
}

void KxRecordedVideoList::SlotStartRecording(bool ok, const CRecordedSession& r)
{
    if (!ok) {
        SlotStopRecording(false, r);
        return;
    }
    m_recordingStarted = true;
    m_recordingStopped = false;
    m_stopSent = false;
    // Must be set before Build() below, which compares the record's key with it to mark the item
    // as recording.
    m_recordingKey = r.key;
    const int at = indexInFullList(r.key);
    if (at < 0)
        return;
    KxRecordedVideoItem item = Build(r);
    item.isSharedToCurrentSession = m_all.at(at).isSharedToCurrentSession;
    Store(at, item);
    Reapply();
}

// The view filters again on listLoaded(), which leaves no row toggled: the rows the user had chosen
// are chosen again where the view still shows them, and a choice that is gone is told as cleared.
void KxRecordedVideoList::SlotListLoaded()
{
    if (m_skipNextListLoaded) {
        m_skipNextListLoaded = false;
        return;
    }
    // Keys are collected, not rows, because the view's filter during listLoaded() replaces
    // m_shown. If rows 1 and 4 were toggled, their recordings may come back at 0 and 2.
    QStringList chosen;
    for (const KxRecordedVideoItem& item : qAsConst(m_shown))
        if (item.isToggled)
            chosen << item.key;
    const QString anchor = m_anchor >= 0 && m_anchor < m_shown.size() ? m_shown.at(m_anchor).key : QString();
    emit listLoaded();
    if (chosen.isEmpty())
        return;
    bool kept = false;
    for (int row = 0; row < m_shown.size(); ++row) {
        if (!chosen.contains(m_shown.at(row).key))
            continue;
        kept = true;
        // If nothing filtered in answer to the signal the row is still toggled, and a flip would
        // turn it off.
        if (!m_shown.at(row).isToggled)
            Flip(row);
    }
    if (!kept) {
        clearSelection();
        return;
    }
    // The anchor follows its recording to the new row, or becomes -1 when that is no longer shown.
    m_anchor = anchor.isEmpty() ? -1 : ShownRow(anchor);
}

void KxRecordedVideoList::SlotClearSessions()
{
    m_all.clear();
    // The range given to beginRemoveRows() includes its last row, so an empty list would ask for 0
    // to -1.
    if (m_shown.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, m_shown.size() - 1);
    m_shown.clear();
    endRemoveRows();
}

void KxRecordedVideoList::refreshList()
{
    // Clearing comes first because SlotSessionAdded skips keys it already holds; reloaded
    // recordings would otherwise keep their old data.
    SlotClearSessions();
    if (m_dialog)
        m_dialog->SlotRefresh(true);
}

void KxRecordedVideoList::refreshListToIncludeTrash()
{
    refreshList();
}

// Every recording of the account is in the list already; a room's recordings are a view of it.
void KxRecordedVideoList::getRecordingsForSession(const QString&) {}

// Looks through m_all, so the answer does not depend on the current filter and also counts
// recordings in the trash.
bool KxRecordedVideoList::isRecordingSharedTo(const QString& accessCode) const
{
    for (const KxRecordedVideoItem& item : m_all)
        if (item.shares.contains(accessCode))
            return true;
    return false;
}

// A model reset makes views drop their indexes. m_anchor and m_currentIndex are not adjusted, so
// their users check them against the new size.
void KxRecordedVideoList::Show(const QVector<KxRecordedVideoItem>& rows)
{
    beginResetModel();
    m_shown = rows;
    endResetModel();
}

QVector<KxRecordedVideoItem> KxRecordedVideoList::ViewRows() const
{
    QVector<KxRecordedVideoItem> rows;
    const QString code = m_view == View::Room ? m_room : CurrentAccessCode();
    // Items are taken by value: the flags set below belong to the view's rows and must not reach
    // m_all.
    for (KxRecordedVideoItem item : m_all) {
        const bool shared = item.shares.contains(code);
        bool shown = false;
        switch (m_view) {
        case View::All:
            shown = !item.isInTrashCan && (item.isMine || !item.shares.isEmpty());
            break;
        case View::Room:
            // The room text is used in two ways: as a whole access code among the shares, and as
            // part of the number of the user's own recordings. With "123", an own recording
            // numbered "51234" is shown, but a share with "1234" does not count.
            shown = !item.isInTrashCan && (shared || (item.isMine && item.number.contains(m_room, Qt::CaseInsensitive)));
            break;
        case View::Trash:
            shown = m_showTrash && item.isInTrashCan;
            break;
        }
        if (!shown)
            continue;
        // In a room's view this flag refers to that room, in the others to the current access
        // code.
        item.isSharedToCurrentSession = shared;
        item.isToggled = false;
        rows << item;
    }
    return rows;
}

// An empty text shows all recordings outside the trash that are the user's own or shared. Earlier
// searches are forgotten. Pass a QString: in C++ a string literal would pick the bool overload.
void KxRecordedVideoList::filterList(const QString& text)
{
    m_view = text.isEmpty() ? View::All : View::Room;
    m_room = text;
    m_searches.clear();
    Show(ViewRows());
}

void KxRecordedVideoList::filterList(bool showTrash)
{
    m_view = View::Trash;
    m_showTrash = showTrash;
    m_searches.clear();
    Show(ViewRows());
}

bool KxRecordedVideoList::SearchMatch(const KxRecordedVideoItem& item, const QString& text)
{
    if (item.name.contains(text, Qt::CaseInsensitive) || item.number.contains(text, Qt::CaseInsensitive)
        || item.key.contains(text, Qt::CaseInsensitive))
        return true;
    // A text that reads as no date matches no row by date, also not a row whose own date is unreadable.
    const QDate created = CreatedDate(item.createdDate);
    for (const char separator : kSearchDateSeparators) {
        for (const char* order : kSearchDateOrders) {
            const QDate date = QDate::fromString(text, QString::fromLatin1(order).replace(QLatin1Char('*'), QLatin1Char(separator)));
            // The first format that reads as a date decides, and later ones are not tried:
            // "03/04/2024" means 4 March 2024.
            if (date.isValid())
                return date == created;
        }
    }
    return false;
}

// Filters the rows already on view, so successive searches must all match. Rows that remain keep
// their toggle.
void KxRecordedVideoList::Narrow(const QString& text)
{
    const QString code = CurrentAccessCode();
    QVector<KxRecordedVideoItem> rows;
    for (KxRecordedVideoItem item : qAsConst(m_shown)) {
        if (!SearchMatch(item, text))
            continue;
        item.isSharedToCurrentSession = item.shares.contains(code);
        rows << item;
    }
    Show(rows);
}

void KxRecordedVideoList::filterCurrentList(const QString& text)
{
    // Remembered so that Reapply() can repeat the searches in order: after "anna" and then
    // "2024-03-05", a rebuilt view is narrowed by both again.
    m_searches << text;
    Narrow(text);
}

// Toggled keys are collected before Show() replaces the rows, since ViewRows() returns them all
// untoggled.
void KxRecordedVideoList::Reapply()
{
    QSet<QString> toggled;
    for (const KxRecordedVideoItem& item : qAsConst(m_shown))
        if (item.isToggled)
            toggled.insert(item.key);
    QVector<KxRecordedVideoItem> rows = ViewRows();
    for (KxRecordedVideoItem& item : rows)
        item.isToggled = toggled.contains(item.key);
    Show(rows);
    for (const QString& text : qAsConst(m_searches))
        Narrow(text);
}

// The row must be valid; callers check it or loop within range.
void KxRecordedVideoList::Flip(int row)
{
    m_shown[row].isToggled = !m_shown.at(row).isToggled;
    emit dataChanged(index(row), index(row), {IsToggledRole});
}

// Shift extends from a toggled anchor; an anchor that a view change left past the end is no anchor.
void KxRecordedVideoList::toggle(int row)
{
    if (row < 0 || row >= m_shown.size())
        return;
    const Qt::KeyboardModifiers held = m_host ? m_host->HeldKeys() : Qt::NoModifier;
    if (held & Qt::ShiftModifier) {
        const bool anchored = m_anchor >= 0 && m_anchor < m_shown.size();
        if (!anchored) {
            Flip(row);
        } else if (m_shown.at(m_anchor).isToggled) {
            // At most one of the two loops runs, and the anchor itself is not flipped. With the
            // anchor at 2, a click on 5 flips 3, 4 and 5; a click on 0 flips 1 and 0.
            for (int r = m_anchor + 1; r <= row; ++r)
                Flip(r);
            for (int r = m_anchor - 1; r >= row; --r)
                Flip(r);
        }
    } else if (held & Qt::ControlModifier) {
        Flip(row);
    } else {
        clearSelection();
        Flip(row);
    }
    // Set last, because clearSelection() resets the anchor to -1. It moves even when an untoggled
    // anchor meant that nothing was flipped.
    m_anchor = row;
}

void KxRecordedVideoList::clearSelection()
{
    m_anchor = -1;
    for (int row = 0; row < m_shown.size(); ++row)
        if (m_shown.at(row).isToggled)
            Flip(row);
    // Sent even when no row was toggled, so a plain click, which clears before it selects, also
    // raises it.
    emit selectionCleared();
}

// Returns the current row's key if that row is toggled, else the first toggled row's, and moves
// m_currentIndex there. With the current row 4 untoggled and rows 1 and 3 toggled, it returns row
// 1's key and the index becomes 1. With nothing toggled the key is empty.
QString KxRecordedVideoList::currentKey()
{
    if (m_currentIndex < 0 || m_currentIndex >= m_shown.size())
        m_currentIndex = 0;
    // An index of 0 is still out of range for an empty list, so this test must come before the
    // at() below.
    if (m_shown.isEmpty())
        return QString();
    if (m_shown.at(m_currentIndex).isToggled)
        return m_shown.at(m_currentIndex).key;
    for (int row = 0; row < m_shown.size(); ++row) {
        if (m_shown.at(row).isToggled) {
            m_currentIndex = row;
            return m_shown.at(row).key;
        }
    }
    return QString();
}

} // namespace KX
