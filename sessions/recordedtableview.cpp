// The recordings table's rows: the records by number, the six columns, loading, sorting and the
// header.
#include "sessions/recordedtableview.h"

#include "sessions/recordingicons.h"

#include "panels/kxlistmodel.h"

#include "core/services/textutils.h"

#include <QApplication>
#include <QHeaderView>
#include <QResizeEvent>
#include <QStandardItemModel>

using namespace KX;

namespace {

const QString kFontFamily = QStringLiteral("Lucida Grande");
const QString kVoiceIcon = QStringLiteral(":/Images/Resources/loudspeaker.png");
const QString kNoVoiceIcon = QStringLiteral(":/Images/Resources/loudspeaker_off.png");

} // namespace

RecordedTableView::RecordedTableView(QWidget* parent)
    : QTableView(parent)
    , m_mouseTip(tr("Double-Click to Play the Recording,\n Right-Click for more Options\n"))
    , m_keyboardTip(tr("Press Enter to Play the Recording,\n Alt-Enter for more Options\n"))
{
    qRegisterMetaType<Qt::SortOrder>("Qt::SortOrder");
    qRegisterMetaType<CRecordedSession>("CRecordedSession");
    setIconSize(QSize(kIconSide, kIconSide));
    SetSortingEnabled(false);
    m_pressTimer.setSingleShot(true);
    m_pressTimer.setInterval(QApplication::doubleClickInterval());
    // Queued: a menu opens from the event loop, after the mouse handler has returned.
    connect(&m_pressTimer, &QTimer::timeout, this, &RecordedTableView::SlotTimeOut, Qt::QueuedConnection);
    connect(this, &RecordedTableView::SignalShowMenu, this, &RecordedTableView::SlotShowMenu, Qt::QueuedConnection);
    connect(this, &QAbstractItemView::activated, this, &RecordedTableView::SlotActivated, Qt::QueuedConnection);
    connect(horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            &RecordedTableView::SlotSortIndicatorChanged, Qt::QueuedConnection);
}

RecordedTableView::~RecordedTableView()
{
    m_pressTimer.stop();
}

QString RecordedTableView::RecordingLabel(const CRecordedSession& record)
{
    const QString& text = record.description.isEmpty() ? record.name : record.description;
    return QStringLiteral("\"%1\" (%2)").arg(text, record.key);
}

void RecordedTableView::AttachModel(KxListModel* model, bool headerVisible)
{
    if (!model)
        return;
    m_model = model;
    model->setColumnCount(ColumnCount);
    // The model starts with a row of empty cells; rows exist only for records.
    if (m_recordings.isEmpty())
        model->setRowCount(0);
    setModel(model);
    setIconSize(QSize(kIconSide, kIconSide));
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(kRowHeight);
    verticalHeader()->setDefaultSectionSize(kRowHeight);

    // The header keeps its titles in a model of its own, so clearing the rows never loses them.
    delete m_headerModel;
    m_headerModel = new QStandardItemModel(1, ColumnCount, this);
    const QStringList titles{QStringLiteral("key"), tr("Name"), tr("Description"), tr("Number"), tr("Duration"),
                             tr("Date Created")};
    for (int column = 0; column < ColumnCount; ++column)
        m_headerModel->setHeaderData(column, Qt::Horizontal, titles.at(column));
    horizontalHeader()->setModel(m_headerModel);
    horizontalHeader()->setSortIndicatorShown(false);
    horizontalHeader()->setVisible(headerVisible);

    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setShowGrid(true);
    setColumnHidden(ColumnKey, true);
    setRowHeight(0, kRowHeight);
}

void RecordedTableView::SetSortingEnabled(bool enabled)
{
    m_sortingEnabled = enabled;
    if (enabled)
        horizontalHeader()->setSortIndicator(m_sortColumn, m_sortOrder);
    QTableView::setSortingEnabled(enabled);
}

void RecordedTableView::SetHeaderShown(bool shown, bool force)
{
    if (!force && shown == m_headerShown)
        return;
    m_headerShown = shown;
    horizontalHeader()->setVisible(shown);
    if (!shown)
        setColumnWidth(ColumnName, kHiddenHeaderNameWidth);
}

void RecordedTableView::SlotSortIndicatorChanged(int column, Qt::SortOrder order)
{
    m_sortColumn = column;
    m_sortOrder = order;
}

void RecordedTableView::ApplyMenuSort(int column)
{
    if (column == m_sortColumn)
        m_sortOrder = m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    else
        m_sortColumn = column;
    if (m_sortingEnabled)
        sortByColumn(m_sortColumn, m_sortOrder);
}

int RecordedTableView::RowOf(const QString& number) const
{
    if (!m_model || number.isEmpty())
        return -1;
    const QList<QStandardItem*> found = m_model->findItems(number, Qt::MatchExactly | Qt::MatchCaseSensitive, ColumnKey);
    return found.isEmpty() ? -1 : found.first()->row();
}

HRESULT RecordedTableView::GetRecording(const QString& number, CRecordedSession* record) const
{
    const auto found = m_recordings.constFind(number);
    if (number.isEmpty() || found == m_recordings.constEnd())
        return E_FAIL;
    if (record)
        *record = found.value();
    return S_OK;
}

HRESULT RecordedTableView::GetRecordingAtRow(int row, CRecordedSession* record) const
{
    if (!m_model)
        return E_FAIL;
    return GetRecording(m_model->index(row, ColumnKey).data().toString(), record);
}

void RecordedTableView::FillRow(int row, const CRecordedSession& record)
{
    QFont font(kFontFamily);
    font.setPixelSize(kFontPixels);
    font.setWeight(QFont::Normal);
    font.setItalic(!record.isMine);
    const QString tip = m_mouseTip + RecordingLabel(record);
    const QString duration = record.duration < 0 ? tr("unknown") : formatDuration(int(record.duration));
    const QString texts[ColumnCount] = {record.key,  record.name, record.description,
                                        record.key,  duration,    record.createdDate};
    for (int column = 0; column < ColumnCount; ++column) {
        const QModelIndex cell = m_model->index(row, column);
        m_model->setData(cell, texts[column]);
        if (column == ColumnKey)
            continue;
        m_model->setData(cell, font, Qt::FontRole);
        m_model->setData(cell, tip, Qt::ToolTipRole);
    }
    const QString icon = record.hasVoice ? kVoiceIcon : kNoVoiceIcon;
    const QModelIndex name = m_model->index(row, ColumnName);
    m_model->setData(name, RecordingIcon(icon), Qt::DecorationRole);
    m_model->setData(name, icon, kIconPathRole);
    setRowHeight(row, kRowHeight);
}

HRESULT RecordedTableView::AddRecording(const CRecordedSession& record)
{
    if (record.key.isEmpty())
        return E_INVALIDARG;
    if (!m_model)
        return E_FAIL;
    // One row per number: a record given again replaces the one shown.
    if (RowOf(record.key) >= 0)
        return UpdateRecording(record);
    const int row = m_model->rowCount();
    if (!m_model->insertRow(row))
        return E_FAIL;
    m_recordings.insert(record.key, record);
    FillRow(row, record);
    emit SignalSessionAdded(&record);
    return S_OK;
}

HRESULT RecordedTableView::UpdateRecording(const CRecordedSession& record)
{
    const int row = RowOf(record.key);
    if (row < 0)
        return S_FALSE;
    auto stored = m_recordings.insert(record.key, record);
    FillRow(row, record);
    emit SignalSessionUpdated(&stored.value());
    return S_OK;
}

HRESULT RecordedTableView::RemoveRecording(const QString& number)
{
    const int row = RowOf(number);
    if (row >= 0)
        m_model->removeRow(row);
    m_recordings.remove(number);
    emit SignalSessionRemoved(number);
    return row >= 0 ? S_OK : E_FAIL;
}

HRESULT RecordedTableView::ClearRecordings()
{
    if (m_model) {
        m_model->removeRows(0, m_model->rowCount());
        m_model->clear();
        m_model->setColumnCount(ColumnCount);
    }
    m_recordings.clear();
    emit SignalClearSessions();
    return m_model ? S_OK : E_FAIL;
}

HRESULT RecordedTableView::SetRecordings(const CRecordedSessionVector& list)
{
    ClearRecordings();
    setColumnHidden(ColumnKey, true);
    const bool sorting = m_sortingEnabled;
    SetSortingEnabled(false);
    setUpdatesEnabled(false);
    HRESULT result = S_FALSE;
    for (const CRecordedSession& record : list)
        result = AddRecording(record);
    if (m_sizingPending)
        SizeColumns();
    setUpdatesEnabled(true);
    SetSortingEnabled(sorting);
    if (!list.isEmpty())
        emit SignalListLoaded();
    return result;
}

void RecordedTableView::SizeColumns()
{
    for (int column : {ColumnDescription, ColumnNumber, ColumnDuration, ColumnCreated, ColumnName})
        resizeColumnToContents(column);
    SetHeaderShown(m_headerShown, true);
    // Contents are measured for real only once the table is on screen.
    if (isVisible())
        m_sizingPending = false;
}

void RecordedTableView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    event->accept();
}
