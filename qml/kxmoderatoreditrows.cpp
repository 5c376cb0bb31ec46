/*
 * Collects moderator changes for the host's editing mode. Marked rows are granted or revoked at
 * once, while stars set and cleared wait in two pending lists until applyModeratorRights() sends
 * them. Sending leaves those lists as they are; clearModeratorList() empties them. The operations
 * that touch rights first ask MayModerate(), which the derived models answer.
 */
#include "qml/kxmoderatoreditrows.h"

#include "panels/cparticipant.h"
#include "panels/ipanelsession.h"
#include "panels/participantlistdockwidget.h"

namespace KX {

KxModeratorEditRows::~KxModeratorEditRows() = default;

const CParticipant* KxModeratorEditRows::Local() const
{
    return m_participants ? m_participants->LocalParticipant() : nullptr;
}

QString KxModeratorEditRows::ClientOfCall(const QString& callGuid) const
{
    CParticipant* p = nullptr;
    // The tests run left to right: p is read after the lookup has succeeded and given a record.
    if (!m_participants || Failed(m_participants->FindParticipantByCall(callGuid, &p)) || !p
        || p->clientGuid.isNull() || p->terminalType == TerminalType::Channel)
        return QString();
    return p->ClientText();
}

void KxModeratorEditRows::selectItems(int startIndex, int endIndex)
{
    // A range that is partly outside is refused whole: with five rows, 3 to 4 is marked and 3 to 5
    // changes nothing.
    if (startIndex < 0 || startIndex > endIndex || endIndex >= m_rows.size())
        return;
    // Marks are kept by participant record, not by row number, so they stay with the person when
    // rows shift.
    for (int row = startIndex; row <= endIndex; ++row)
        m_selected.insert(m_rows.at(row));
    emit dataChanged(index(startIndex), index(endIndex), {IsSelectedRole});
}

void KxModeratorEditRows::clearSelection()
{
    if (m_selected.isEmpty())
        return;
    // Emptied before the signal, because views read the role again while it is emitted.
    m_selected.clear();
    // Marked participants may all be hidden by the search; index(0) would then be invalid.
    if (!m_rows.isEmpty())
        emit dataChanged(index(0), index(m_rows.size() - 1), {IsSelectedRole});
}

void KxModeratorEditRows::grantSelectedItemsModeratorRights(bool b)
{
    if (!MayModerate())
        return;
    IPanelSession* session = panelSession();
    // Walks the shown rows, so a marked participant hidden by the search is left out.
    for (const CParticipant* p : qAsConst(m_rows)) {
        if (!m_selected.contains(p))
            continue;
        const QString client = m_items.at(ItemOf(p)).clientGuid;
        if (client.isEmpty())
            continue;
        if (b)
            session->AddModerator(client);
        else
            session->RemoveModerator(client);
    }
}

void KxModeratorEditRows::addTempModerator(const QString& callGuid)
{
    const QString client = MayModerate() ? ClientOfCall(callGuid) : QString();
    if (client.isEmpty())
        return;
    // A client is in one pending list at most: star, then unstar, and just the removal is left.
    // The last action wins.
    if (!m_pendingGrants.contains(client))
        m_pendingGrants.append(client);
    m_pendingRevokes.removeAll(client);
}

void KxModeratorEditRows::removeTempModerator(const QString& callGuid)
{
    const QString client = MayModerate() ? ClientOfCall(callGuid) : QString();
    if (client.isEmpty())
        return;
    if (!m_pendingRevokes.contains(client))
        m_pendingRevokes.append(client);
    m_pendingGrants.removeAll(client);
}

// The local user's own rights are never sent: a host does not demote or promote itself here.
void KxModeratorEditRows::applyModeratorRights()
{
    if (!MayModerate())
        return;
    const CParticipant* local = Local();
    // Stays empty without a local client id; pending ids are never empty, so then all of them are
    // sendable.
    const QString own = local && !local->clientGuid.isNull() ? local->ClientText() : QString();
    const auto sendable = [&own](const QString& client) { return client.compare(own, Qt::CaseInsensitive) != 0; };
    IPanelSession* session = panelSession();
    for (const QString& client : qAsConst(m_pendingGrants))
        if (sendable(client))
            session->AddModerator(client);
    for (const QString& client : qAsConst(m_pendingRevokes))
        if (sendable(client))
            session->RemoveModerator(client);
}

void KxModeratorEditRows::clearModeratorList()
{
    if (!MayModerate())
        return;
    m_pendingGrants.clear();
    m_pendingRevokes.clear();
}

} // namespace KX
