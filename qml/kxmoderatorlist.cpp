/*
 * Holds the rows of participants who are moderators now, adding and dropping them as their rights
 * change. The update slot does most of this, since a participant usually exists before the rights
 * do. Pending stars come from the base class and do not alter the rows.
 */
#include "qml/kxmoderatorlist.h"

#include "panels/cparticipant.h"
#include "panels/ipanelsession.h"

namespace KX {

KxModeratorList::KxModeratorList(QObject* parent)
    : KxModeratorEditRows(parent)
{
}

KxModeratorList::~KxModeratorList() = default;

QHash<int, QByteArray> KxModeratorList::roleNames() const
{
    return {{NameRole, "name"}, {RoleTextRole, "role"},         {TimeRole, "time"},
            {GuidRole, "guid"}, {IsModeratorRole, "isModerator"}, {IsHostRole, "isHost"}};
}

// The chat channels are records of the registry too; their kind, not their translated name, tells them.
bool KxModeratorList::Listable(const CParticipant* p)
{
    return p && p->moderator && p->terminalType != TerminalType::Channel;
}

bool KxModeratorList::MayModerate() const
{
    return panelSession()->Rights().host;
}

void KxModeratorList::SlotParticipantAdded(CParticipant* p)
{
    // The ItemOf check keeps a participant reported twice from getting two rows.
    if (Listable(p) && ItemOf(p) < 0)
        Append(KxParticipantItem::From(p));
}

void KxModeratorList::SlotParticipantRemoved(CParticipant* p)
{
    const int at = ItemOf(p);
    if (at >= 0)
        Take(at);
}

void KxModeratorList::SlotParticipantUpdated(CParticipant* p)
{
    // Three cases: a participant without a row who gains the rights gets one, a row whose
    // participant lost them is taken out, and one that still qualifies is replaced in place.
    const int at = ItemOf(p);
    if (at < 0)
        SlotParticipantAdded(p);
    else if (!Listable(p))
        Take(at);
    else
        Replace(at, KxParticipantItem::From(p));
}

// The host's own star is always on.
bool KxModeratorList::isTempModerator(const QString& callGuid)
{
    const CParticipant* local = Local();
    // Compared as QUuid values, so the letter case of the text does not matter.
    if (MayModerate() && local && QUuid(callGuid) == local->callGuid)
        return true;
    const QString client = ClientOfCall(callGuid);
    return !client.isEmpty() && m_pendingGrants.contains(client, Qt::CaseInsensitive);
}

} // namespace KX
