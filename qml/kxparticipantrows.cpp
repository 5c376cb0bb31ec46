#include "qml/kxparticipantrows.h"

#include "panels/cparticipant.h"
#include "panels/participantlistdockwidget.h"
#include "qml/kxqmlhost.h"

namespace KX {

KxParticipantItem KxParticipantItem::From(const CParticipant* p)
{
    KxParticipantItem item;
    item.participant = p;
    item.callGuid = p->CallText();
    item.clientGuid = p->clientGuid.isNull() ? QString() : p->ClientText();
    item.name = p->displayName;
    item.role = ParticipantListDockWidget::RoleText(p);
    item.time = p->joinTime.toString(Qt::TextDate);
    item.isModerator = p->moderator;
    item.isHandRaised = p->handRaised;
    item.isHost = p->host;
    item.isLocal = p->isLocal;
    item.presenter = p->presenter;
    item.controller = p->controller;
    // Likely choices for the next presenter or controller; "presenting" is only ever the local record's.
    item.suggested = p->moderator || p->presenter || p->presenting || p->handRaised || p->handAccepted;
    return item;
}

KxParticipantRows::KxParticipantRows(QObject* parent)
    : QAbstractListModel(parent)
{
}

KxParticipantRows::~KxParticipantRows() = default;

void KxParticipantRows::initialize()
{
    m_host = KxQmlHost::Instance();
    if (!m_host)
        return;
    connect(m_host, &KxQmlHost::SignalConnectedCall, this, &KxParticipantRows::SlotClearList);
    m_participants = m_host->ParticipantDock();
    if (!m_participants)
        return;
    // The dock's re-announcement for the chat targets has signals of its own, so the rows and the
    // join and leave notifications stay as they are when it runs.
    using D = ParticipantListDockWidget;
    connect(m_participants, &D::SignalLocalParticipantEnter, this, &KxParticipantRows::SlotParticipantAdded);
    connect(m_participants, &D::SignalParticipantEnter, this, &KxParticipantRows::SlotParticipantAdded);
    connect(m_participants, &D::SignalParticipantLeave, this, &KxParticipantRows::SlotParticipantRemoved);
    connect(m_participants, &D::SignalParticipantUpdate, this, &KxParticipantRows::SlotParticipantUpdated);
}

int KxParticipantRows::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant KxParticipantRows::data(const QModelIndex& index, int role) const
{
    if (m_roleNames.isEmpty())
        m_roleNames = roleNames();
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) || !m_roleNames.contains(role))
        return QVariant();
    const KxParticipantItem& item = ItemAtRow(index.row());
    switch (role) {
    case NameRole:
        return item.name;
    case RoleTextRole:
        return item.role;
    case TimeRole:
        return item.time;
    case GuidRole:
        return item.callGuid;
    case IsModeratorRole:
        return item.isModerator;
    case IsHandRaisedRole:
        return item.isHandRaised;
    case IsSelectedRole:
        return m_selected.contains(item.participant);
    case IsHostRole:
        return item.isHost;
    default:
        return QVariant();
    }
}

bool KxParticipantRows::Matches(const KxParticipantItem& item) const
{
    return item.name.contains(m_search, Qt::CaseInsensitive) || item.role.contains(m_search, Qt::CaseInsensitive);
}

bool KxParticipantRows::Shown(const KxParticipantItem& item) const
{
    return !Searching() || Matches(item);
}

int KxParticipantRows::ItemOf(const CParticipant* p) const
{
    for (int i = 0; i < m_items.size(); ++i)
        if (m_items.at(i).participant == p)
            return i;
    return -1;
}

void KxParticipantRows::Refresh(int at)
{
    const KxParticipantItem& item = m_items.at(at);
    const int row = RowOf(item.participant);
    const bool wanted = Shown(item);
    if (row >= 0 && wanted) {
        const QModelIndex changed = index(row);
        emit dataChanged(changed, changed);
    } else if (row >= 0) {
        beginRemoveRows(QModelIndex(), row, row);
        m_rows.remove(row);
        m_selected.remove(item.participant);
        endRemoveRows();
    } else if (wanted) {
        // Rows keep the items' order: the new row goes after every shown item before it.
        int position = 0;
        for (int i = 0; i < at; ++i)
            if (m_rows.contains(m_items.at(i).participant))
                ++position;
        beginInsertRows(QModelIndex(), position, position);
        m_rows.insert(position, item.participant);
        endInsertRows();
    }
}

void KxParticipantRows::Append(const KxParticipantItem& item)
{
    m_items.append(item);
    Refresh(m_items.size() - 1);
}

void KxParticipantRows::Replace(int at, const KxParticipantItem& item)
{
    m_items[at] = item;
    Refresh(at);
}

void KxParticipantRows::Take(int at)
{
    const CParticipant* p = m_items.at(at).participant;
    const int row = RowOf(p);
    if (row >= 0) {
        beginRemoveRows(QModelIndex(), row, row);
        m_rows.remove(row);
        endRemoveRows();
    }
    m_selected.remove(p);
    m_items.remove(at);
}

void KxParticipantRows::SlotClearList(bool connected)
{
    if (connected)
        return;
    beginResetModel();
    m_items.clear();
    m_rows.clear();
    m_selected.clear();
    endResetModel();
}

// Every search starts from a fresh selection: the marked rows may no longer be shown.
void KxParticipantRows::findParticipants(const QString& searchStr)
{
    m_search = searchStr;
    beginResetModel();
    m_rows.clear();
    m_selected.clear();
    for (const KxParticipantItem& item : qAsConst(m_items))
        if (Shown(item))
            m_rows.append(item.participant);
    endResetModel();
}

void KxParticipantRows::stopFindingParticipants()
{
    findParticipants(QString());
}

} // namespace KX
