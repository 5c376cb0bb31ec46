/*
 * Mirrors the hand-raise dock into a flat list model. After initialize() connects the signals, the
 * dock's added and removed signals drive m_items, and a lost call empties it. The texts are copied
 * when the hand goes up, so data() answers from the copies and does not touch the participant
 * record. Changes to m_items sit between the model's begin and end calls, which keeps attached
 * views in step.
 */
#include "qml/kxhandraiselist.h"

#include "panels/cparticipant.h"
#include "panels/handraisedockwidget.h"
#include "panels/participantlistdockwidget.h"
#include "qml/kxqmlhost.h"

namespace KX {

KxHandRaiseList::KxHandRaiseList(QObject* parent)
    : QAbstractListModel(parent)
{
}

KxHandRaiseList::~KxHandRaiseList() = default;

void KxHandRaiseList::initialize()
{
    m_host = KxQmlHost::Instance();
    if (!m_host)
        return;
    // Connected before the dock is looked up, so the list follows the call state even when there
    // is no dock.
    connect(m_host, &KxQmlHost::SignalConnectedCall, this, &KxHandRaiseList::SlotClearList);
    m_source = m_host->HandRaiseDock();
    if (!m_source)
        return;
    connect(m_source, &HandRaiseDockWidget::SignalParticipantAdded, this, &KxHandRaiseList::SlotHandRaiseItemAdded);
    connect(m_source, &HandRaiseDockWidget::SignalParticipantRemoved, this,
            &KxHandRaiseList::SlotHandRaiseItemRemoved);
}

int KxHandRaiseList::rowCount(const QModelIndex& parent) const
{
    // Rows have no children: a valid parent answers 0.
    return parent.isValid() ? 0 : m_items.size();
}

QVariant KxHandRaiseList::data(const QModelIndex& index, int role) const
{
    // Also rejects rows past the end, which keeps at() below in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const Item& item = m_items.at(index.row());
    switch (role) {
    case NameRole:
        return item.name;
    case RoleTextRole:
        return item.role;
    case TimeRole:
        return item.time;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> KxHandRaiseList::roleNames() const
{
    return {{NameRole, "name"}, {RoleTextRole, "role"}, {TimeRole, "time"}};
}

void KxHandRaiseList::SlotHandRaiseItemAdded(CParticipant* p)
{
    // A participant whose client is not known yet has no row anywhere.
    if (!p || p->clientClass == -1)
        return;
    const int row = m_items.size();
    // Must come before the append and name the row to be: with two hands up, the new one is row 2.
    beginInsertRows(QModelIndex(), row, row);
    m_items.append({p, p->displayName, ParticipantListDockWidget::RoleText(p), p->joinTime.toString(Qt::TextDate)});
    endInsertRows();
    if (m_host)
        m_host->Notify("participantRaisedHand");
}

void KxHandRaiseList::SlotHandRaiseItemRemoved(CParticipant* p)
{
    for (int row = 0; row < m_items.size(); ++row) {
        // Compares pointers without reading p.
        if (m_items.at(row).participant != p)
            continue;
        beginRemoveRows(QModelIndex(), row, row);
        m_items.remove(row);
        endRemoveRows();
        // The row count has changed, and a record is removed once per lowered hand.
        break;
    }
    if (m_host)
        m_host->Notify("participantLoweredHand");
}

void KxHandRaiseList::SlotClearList(bool connected)
{
    if (connected)
        return;
    beginResetModel();
    m_items.clear();
    endResetModel();
}

} // namespace KX
