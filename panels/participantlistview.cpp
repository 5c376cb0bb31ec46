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
    emit SignalResized();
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

// The rows move, as the model sorts them by their place in the order worked out here: each keeps
// its cells (icons, fonts, colours), the selection and the current row follow their participant,
// and no row is taken out and added again.
void ParticipantListView::SortModel()
{
    auto* model = qobject_cast<QStandardItemModel*>(this->model());
    if (!model || m_sortColumn < 0 || m_sortColumn >= model->columnCount() || model->rowCount() < 2)
        return;
    const int column = m_sortColumn;
    const bool descending = m_sortOrder == Qt::DescendingOrder;
    // Rows without a cell in the column stay after the others, in their order, as the model keeps them.
    QList<QStandardItem*> cells;
    for (int row = 0; row < model->rowCount(); ++row) {
        if (QStandardItem* cell = model->item(row, column))
            cells << cell;
    }
    std::stable_sort(cells.begin(), cells.end(), [descending](const QStandardItem* a, const QStandardItem* b) {
        const QVariant ka = SortKey(a);
        const QVariant kb = SortKey(b);
        return descending ? Less(kb, ka) : Less(ka, kb);
    });
    for (int place = 0; place < cells.size(); ++place)
        cells.at(place)->setData(place, kOrderRole);
    model->setSortRole(kOrderRole);
    model->sort(column, Qt::AscendingOrder);
}
