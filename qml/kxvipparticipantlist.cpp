/*
 * Holds one item per added participant, channels excepted, and lets the search or the suggested
 * flag decide which items show.
 */
#include "qml/kxvipparticipantlist.h"

#include "panels/cparticipant.h"

namespace KX {

KxVipParticipantList::KxVipParticipantList(QObject* parent)
    : KxParticipantRows(parent)
{
}

KxVipParticipantList::~KxVipParticipantList() = default;

QHash<int, QByteArray> KxVipParticipantList::roleNames() const
{
    return {{NameRole, "name"}, {RoleTextRole, "role"},         {TimeRole, "time"},
            {GuidRole, "guid"}, {IsModeratorRole, "isModerator"}, {IsHandRaisedRole, "isHandRaised"}};
}

bool KxVipParticipantList::Shown(const KxParticipantItem& item) const
{
    // While searching the flag is ignored: an unsuggested match shows, a suggested non-match does
    // not.
    return Searching() ? Matches(item) : item.suggested;
}

void KxVipParticipantList::SlotParticipantAdded(CParticipant* p)
{
    if (!p || p->terminalType == TerminalType::Channel)
        return;
    // A repeated add replaces the held item instead of appending a second one.
    const int at = ItemOf(p);
    if (at < 0)
        Append(KxParticipantItem::From(p));
    else
        Replace(at, KxParticipantItem::From(p));
}

void KxVipParticipantList::SlotParticipantUpdated(CParticipant* p)
{
    // An update for a participant not yet held therefore appends it.
    SlotParticipantAdded(p);
}

void KxVipParticipantList::SlotParticipantRemoved(CParticipant* p)
{
    const int at = ItemOf(p);
    if (at >= 0)
        Take(at);
}

} // namespace KX
