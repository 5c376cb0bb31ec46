#include "panels/participantlistview.h"

#include "panels/ipanelhost.h"

#include <QApplication>
#include <QDateTime>
#include <QHeaderView>
#include <QMouseEvent>
#include <QStandardItemModel>

#include <algorithm>

using namespace KX;

namespace {

// Numbers compare as numbers, times as times, everything else as text, character by character.
bool Less(const QVariant& a, const QVariant& b)
{
    const auto isNumber = [](const QVariant& v) {
        const int t = v.userType();
        return t == QMetaType::Int || t == QMetaType::UInt || t == QMetaType::LongLong || t == QMetaType::Double;
    };
    if (isNumber(a) && isNumber(b))
        return a.toDouble() < b.toDouble();
    if (a.userType() == QMetaType::QDateTime && b.userType() == QMetaType::QDateTime)
        return a.toDateTime() < b.toDateTime();
    return a.toString() < b.toString();
}

QVariant SortKey(const QStandardItem* item)
{
    const QVariant key = item->data(ParticipantListView::kSortRole);
    return key.isValid() ? key : item->data(Qt::DisplayRole);
}

} // namespace

ParticipantListView::ParticipantListView(QWidget* parent)
    : QTableView(parent)
    , m_doubleClickInterval(QApplication::doubleClickInterval())
{
    m_clickTimer.setSingleShot(true);
    SetSortingEnabled(true);
    connect(&m_clickTimer, &QTimer::timeout, this, &ParticipantListView::SlotTimeOut, Qt::QueuedConnection);
    connect(this, &ParticipantListView::SignalShowMenu, this, &ParticipantListView::SlotShowMenu, Qt::QueuedConnection);
    setIconSize(QSize(kIconSide, kIconSide));
    m_hintText = tr("Click on a name to provide remote control, co-presenter or remote support functionality.");
    setToolTip(m_hintText);
}

ParticipantListView::~ParticipantListView()
{
    StopClickTimer();
}

void ParticipantListView::SetFloating(bool floating, bool force)
{
    if (floating != m_floating || force)
        m_floating = floating;
}

void ParticipantListView::StopClickTimer()
{
    m_clickTimer.stop();
}

void ParticipantListView::RestartClickTimer()
{
    m_clickTimer.stop();
    m_clickTimer.start(m_doubleClickInterval);
}

HRESULT ParticipantListView::SetParticipantMuted(CParticipant* p, bool mute)
{
    return m_host ? m_host->MuteParticipantByCall(p, mute) : E_FAIL;
}

void ParticipantListView::mousePressEvent(QMouseEvent* event)
{
    m_pressPos = event->pos();
    m_pressButton = event->button();
    m_pressActed = false;
    RestartClickTimer();
    QTableView::mousePressEvent(event);
}

void ParticipantListView::mouseReleaseEvent(QMouseEvent* event)
{
    StopClickTimer();
    QTableView::mouseReleaseEvent(event);
    if (m_pressPos.x() <= kIconStripWidth
        || (m_pressButton == Qt::RightButton && event->button() == Qt::RightButton))
        SlotTimeOut();
}

void ParticipantListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    StopClickTimer();
    QTableView::mouseDoubleClickEvent(event);
}

void ParticipantListView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    event->accept();
}

void ParticipantListView::SlotTimeOut()
{
    StopClickTimer();
    if (m_pressActed)
        return;
    if (m_pressPos.x() <= kIconStripWidth || m_pressButton == Qt::RightButton || m_pressButton == Qt::LeftButton) {
        m_pressActed = true;
        emit SignalShowMenu();
    }
}

// Sorting is the view's own: it keeps equal keys in their order and compares arrival by time.
// The table's built-in sorting stays off, so a click on a header cannot reorder by text.
void ParticipantListView::SetSortingEnabled(bool on)
{
    m_sortingEnabled = on;
    horizontalHeader()->setSortIndicatorShown(on);
    if (on) {
        horizontalHeader()->setSortIndicator(m_sortColumn, m_sortOrder);
        SortModel();
    }
}

void ParticipantListView::SortBy(int column)
{
    if (column == m_sortColumn) {
        m_sortOrder = m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    } else {
        m_sortColumn = column;
        m_sortOrder = Qt::AscendingOrder;
    }
    if (m_sortingEnabled) {
        horizontalHeader()->setSortIndicator(m_sortColumn, m_sortOrder);
        SortModel();
    }
}

void ParticipantListView::SortModel()
{
    auto* model = qobject_cast<QStandardItemModel*>(this->model());
    if (!model || m_sortColumn < 0 || m_sortColumn >= model->columnCount() || model->rowCount() < 2)
        return;
    const int rows = model->rowCount();
    QList<QList<QStandardItem*>> taken;
    taken.reserve(rows);
    for (int i = 0; i < rows; ++i)
        taken.append(model->takeRow(0));
    const int column = m_sortColumn;
    const bool descending = m_sortOrder == Qt::DescendingOrder;
    const auto withCell = std::stable_partition(taken.begin(), taken.end(), [column](const QList<QStandardItem*>& row) {
        return row.value(column) != nullptr;
    });
    std::stable_sort(taken.begin(), withCell, [column, descending](const QList<QStandardItem*>& a,
                                                                   const QList<QStandardItem*>& b) {
        const QVariant ka = SortKey(a.at(column));
        const QVariant kb = SortKey(b.at(column));
        return descending ? Less(kb, ka) : Less(ka, kb);
    });
    for (const QList<QStandardItem*>& row : taken)
        model->appendRow(row);
}
