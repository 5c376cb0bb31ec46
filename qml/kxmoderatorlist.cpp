#include "qml/kxmoderatorlist.h"

#include "panels/cparticipant.h"
#include "panels/ipanelsession.h"
#include "panels/participantlistdockwidget.h"
#include "qml/kxqmlhost.h"

namespace KX {

KxModeratorList::KxModeratorList(QObject* parent)
    : QAbstractListModel(parent)
{
}

KxModeratorList::~KxModeratorList() = default;

void KxModeratorList::initialize()
{
    KxQmlHost* host = KxQmlHost::Instance();
    if (!host)
        return;
    connect(host, &KxQmlHost::SignalConnectedCall, this, &KxModeratorList::SlotClearList);
    m_participants = host->ParticipantDock();
    if (!m_participants)
        return;
    using D = ParticipantListDockWidget;
    connect(m_participants, &D::SignalLocalParticipantEnter, this, &KxModeratorList::SlotParticipantAdded);
    connect(m_participants, &D::SignalParticipantEnter, this, &KxModeratorList::SlotParticipantAdded);
    connect(m_participants, &D::SignalParticipantLeave, this, &KxModeratorList::SlotParticipantRemoved);
    connect(m_participants, &D::SignalParticipantUpdate, this, &KxModeratorList::SlotParticipantUpdated);
}

int KxModeratorList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant KxModeratorList::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const Entry& e = m_entries.at(EntryOf(m_rows.at(index.row())));
    switch (role) {
    case NameRole:
        return e.name;
    case RoleTextRole:
        return e.role;
    case TimeRole:
        return e.time;
    case GuidRole:
        return e.callGuid;
    case IsModeratorRole:
        return true;
    case IsHostRole:
        return e.isHost;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> KxModeratorList::roleNames() const
{
    return {{NameRole, "name"},   {RoleTextRole, "role"},         {TimeRole, "time"},
            {GuidRole, "guid"},   {IsModeratorRole, "isModerator"}, {IsHostRole, "isHost"}};
}

// The chat channels are records of the registry too; their kind, not their translated name, tells them.
bool KxModeratorList::Listable(const CParticipant* p)
{
    return p && p->moderator && p->terminalType != TerminalType::Channel;
}

KxModeratorList::Entry KxModeratorList::MakeEntry(const CParticipant* p)
{
    return {p,
            p->CallText(),
            p->clientGuid.isNull() ? QString() : p->ClientText(),
            p->displayName,
            ParticipantListDockWidget::RoleText(p),
            p->joinTime.toString(Qt::TextDate),
            p->host};
}

bool KxModeratorList::Matches(const Entry& entry) const
{
    return m_search.isEmpty() || entry.name.contains(m_search, Qt::CaseInsensitive)
           || entry.role.contains(m_search, Qt::CaseInsensitive);
}

int KxModeratorList::EntryOf(const CParticipant* p) const
{
    for (int i = 0; i < m_entries.size(); ++i)
        if (m_entries.at(i).participant == p)
            return i;
    return -1;
}

int KxModeratorList::RowOf(const CParticipant* p) const
{
    return m_rows.indexOf(p);
}

void KxModeratorList::Refresh(int entry)
{
    const Entry& e = m_entries.at(entry);
    const int row = RowOf(e.participant);
    const bool wanted = Matches(e);
    if (row >= 0 && wanted) {
        const QModelIndex at = index(row);
        emit dataChanged(at, at);
    } else if (row >= 0) {
        beginRemoveRows(QModelIndex(), row, row);
        m_rows.remove(row);
        m_selected.remove(e.participant);
        endRemoveRows();
    } else if (wanted) {
        // Rows keep the entries' order: the new row goes after every shown entry before it.
        int position = 0;
        for (int i = 0; i < entry; ++i)
            if (m_rows.contains(m_entries.at(i).participant))
                ++position;
        beginInsertRows(QModelIndex(), position, position);
        m_rows.insert(position, e.participant);
        endInsertRows();
    }
}

void KxModeratorList::SlotParticipantAdded(CParticipant* p)
{
    if (!Listable(p) || EntryOf(p) >= 0)
        return;
    m_entries.append(MakeEntry(p));
    Refresh(m_entries.size() - 1);
}

void KxModeratorList::SlotParticipantRemoved(CParticipant* p)
{
    const int entry = EntryOf(p);
    if (entry < 0)
        return;
    const int row = RowOf(p);
    if (row >= 0) {
        beginRemoveRows(QModelIndex(), row, row);
        m_rows.remove(row);
        endRemoveRows();
    }
    m_selected.remove(p);
    m_entries.remove(entry);
}

void KxModeratorList::SlotParticipantUpdated(CParticipant* p)
{
    const int entry = EntryOf(p);
    if (entry < 0) {
        SlotParticipantAdded(p);
    } else if (!Listable(p)) {
        SlotParticipantRemoved(p);
    } else {
        m_entries[entry] = MakeEntry(p);
        Refresh(entry);
    }
}

void KxModeratorList::SlotClearList(bool connected)
{
    if (connected)
        return;
    beginResetModel();
    m_entries.clear();
    m_rows.clear();
    m_selected.clear();
    endResetModel();
}

void KxModeratorList::findParticipants(const QString& searchStr)
{
    m_search = searchStr;
    beginResetModel();
    m_rows.clear();
    m_selected.clear();
    for (const Entry& e : qAsConst(m_entries))
        if (Matches(e))
            m_rows.append(e.participant);
    endResetModel();
}

void KxModeratorList::stopFindingParticipants()
{
    findParticipants(QString());
}

void KxModeratorList::selectItems(int startIndex, int endIndex)
{
    const int count = m_rows.size();
    if (startIndex < 0 || startIndex >= count || endIndex < 0 || endIndex >= count)
        return;
    for (int row = startIndex; row <= endIndex; ++row)
        m_selected.insert(m_rows.at(row));
}

void KxModeratorList::clearSelection()
{
    m_selected.clear();
}

bool KxModeratorList::IsLocalHost() const
{
    return panelSession()->Rights().host;
}

// A request without a client id would name the local user: such a participant is left out.
void KxModeratorList::grantSelectedItemsModeratorRights(bool b)
{
    if (!IsLocalHost())
        return;
    IPanelSession* session = panelSession();
    for (const CParticipant* p : qAsConst(m_rows)) {
        if (!m_selected.contains(p))
            continue;
        const QString client = m_entries.at(EntryOf(p)).clientGuid;
        if (client.isEmpty())
            continue;
        if (b)
            session->AddModerator(client);
        else
            session->RemoveModerator(client);
    }
}

QString KxModeratorList::ClientGuidOf(const QString& callGuid) const
{
    CParticipant* p = nullptr;
    if (!m_participants || Failed(m_participants->FindParticipantByCall(callGuid, &p)) || !p
        || p->clientGuid.isNull() || p->terminalType == TerminalType::Channel)
        return QString();
    return p->ClientText();
}

void KxModeratorList::addTempModerator(const QString& callGuid)
{
    if (!IsLocalHost())
        return;
    const QString client = ClientGuidOf(callGuid);
    if (client.isEmpty())
        return;
    if (!m_pendingGrants.contains(client))
        m_pendingGrants.append(client);
    m_pendingRevokes.removeAll(client);
}

void KxModeratorList::removeTempModerator(const QString& callGuid)
{
    if (!IsLocalHost())
        return;
    const QString client = ClientGuidOf(callGuid);
    if (client.isEmpty())
        return;
    if (!m_pendingRevokes.contains(client))
        m_pendingRevokes.append(client);
    m_pendingGrants.removeAll(client);
}

bool KxModeratorList::isTempModerator(const QString& callGuid)
{
    const CParticipant* local = m_participants ? m_participants->LocalParticipant() : nullptr;
    if (IsLocalHost() && local && QUuid(callGuid) == local->callGuid)
        return true;
    const QString client = ClientGuidOf(callGuid);
    return !client.isEmpty() && m_pendingGrants.contains(client, Qt::CaseInsensitive);
}

void KxModeratorList::applyModeratorRights()
{
    if (!IsLocalHost())
        return;
    const CParticipant* local = m_participants ? m_participants->LocalParticipant() : nullptr;
    const QString own = local ? local->ClientText() : QString();
    const auto sendable = [&own](const QString& client) {
        return !client.isEmpty() && client.compare(own, Qt::CaseInsensitive) != 0;
    };
    IPanelSession* session = panelSession();
    for (const QString& client : qAsConst(m_pendingGrants))
        if (sendable(client))
            session->AddModerator(client);
    for (const QString& client : qAsConst(m_pendingRevokes))
        if (sendable(client))
            session->RemoveModerator(client);
}

void KxModeratorList::clearModeratorList()
{
    if (!IsLocalHost())
        return;
    m_pendingGrants.clear();
    m_pendingRevokes.clear();
}

} // namespace KX
