/*
 * Holds the session's participants and turns record changes into rows, log lines, signals and host
 * notifications. The added and updated slots both fall back to Add() for a record without a row,
 * so either signal may come first. Rows are changed before signals go out, so that handlers read
 * the new count and presenter. Presenter and controller requests go to the panel session and do
 * not touch the rows here; these follow when the participant's record is reported as updated.
 */
#include "qml/kxparticipantlist.h"

#include "core/services/logwindow.h"
#include "panels/cparticipant.h"
#include "panels/ipanelsession.h"
#include "panels/participantlistdockwidget.h"
#include "prefs/skin.h"
#include "qml/kxqmlhost.h"

namespace KX {

namespace {
constexpr int kLogLevel = 99;
} // namespace

KxParticipantList::KxParticipantList(QObject* parent)
    : KxModeratorEditRows(parent)
{
    // A call that ends empties the list in one go: the heading's count follows that too.
    connect(this, &QAbstractItemModel::modelReset, this, &KxParticipantList::participantCountChanged);
}

KxParticipantList::~KxParticipantList() = default;

QHash<int, QByteArray> KxParticipantList::roleNames() const
{
    return {{NameRole, "name"},           {RoleTextRole, "role"},         {TimeRole, "time"},
            {GuidRole, "guid"},           {IsModeratorRole, "isModerator"}, {IsHandRaisedRole, "isHandRaised"},
            {IsSelectedRole, "isSelected"}, {IsHostRole, "isHost"}};
}

void KxParticipantList::Log(const QString& text) const
{
    LogWindow::Log(QStringLiteral("KxParticipantList: ") + text, kLogLevel);
}

QString KxParticipantList::Named(const KxParticipantItem& item, const QString& byName, const QString& byGuid) const
{
    // Both templates need a %1, as either may be chosen.
    return Skin::CurrentSkinKey() == QLatin1String("wrf") ? byName.arg(item.name) : byGuid.arg(item.clientGuid);
}

void KxParticipantList::Add(const CParticipant* p)
{
    // Pseudo-participants carry the chat channels, whatever their translated names.
    if (p->terminalType == TerminalType::Channel)
        return;
    const KxParticipantItem item = KxParticipantItem::From(p);
    // A name equal to the client id means no real name is known. The record stays without a row,
    // so each later update tries Add() again and the participant appears once the name differs.
    // The second test lets a participant with neither name nor id through, whose two empty texts
    // would otherwise match.
    if (item.clientGuid.compare(item.name, Qt::CaseInsensitive) == 0 && !item.name.isEmpty()) {
        Log(QStringLiteral("Participant with display name: %1 not added because the name is the client guid.").arg(item.name));
        return;
    }
    Append(item);
    Log(Named(item, QStringLiteral("Participant added with display name: %1"),
              QStringLiteral("Participant added with guid: %1")));
    // After Append(), because count() reads the size of m_items.
    emit participantCountChanged();
    if (m_host)
        m_host->Notify("participantJoined");
}

void KxParticipantList::SlotParticipantAdded(CParticipant* p)
{
    if (!p)
        return;
    const int at = ItemOf(p);
    if (at < 0) {
        Add(p);
        return;
    }
    // A copy, not a reference: Replace() overwrites the entry, and the log line names the
    // participant as known before.
    const KxParticipantItem known = m_items.at(at);
    // A repeated add refreshes the row but changes neither the count nor sends a join
    // notification.
    Replace(at, KxParticipantItem::From(p));
    Log(Named(known, QStringLiteral("Participant with display name: %1 found and not added."),
              QStringLiteral("Participant with guid: %1 found and not added.")));
}

void KxParticipantList::SlotParticipantUpdated(CParticipant* p)
{
    if (!p)
        return;
    const int at = ItemOf(p);
    if (at < 0) {
        Add(p);
        return;
    }
    const KxParticipantItem item = KxParticipantItem::From(p);
    // Must be worked out before Replace(), which overwrites the old role.
    const bool roleChanged = item.role != m_items.at(at).role;
    Replace(at, item);
    // The name of whoever was seen presenting last; it stays when they stop.
    if (item.presenter && m_currentPresenter != item.name) {
        // Set before the signal, so a handler reading currentPresenter gets the new name.
        m_currentPresenter = item.name;
        emit presenterChanged();
    }
    // Sent after the row is replaced; a role change of anybody else shows through the row alone.
    if (roleChanged && item.isLocal)
        emit localParticipantRoleChanged();
}

void KxParticipantList::SlotParticipantRemoved(CParticipant* p)
{
    const int at = ItemOf(p);
    if (at < 0)
        return;
    // The row goes before anything else runs: nothing between finding it and taking it out.
    const KxParticipantItem item = m_items.at(at);
    // The position is valid just until the row is taken; the log line below uses the copy.
    Take(at);
    Log(Named(item, QStringLiteral("Participant with display name: %1 removed."),
              QStringLiteral("Participant with guid: %1 removed.")));
    emit participantCountChanged();
    if (m_host)
        m_host->Notify("participantDisconnected");
}

QString KxParticipantList::presenterCallGuid()
{
    const PanelRights rights = panelSession()->Rights();
    CParticipant* p = nullptr;
    // The call id in the rights counts while a presentation is granted. The answer is the text of
    // the record found, or empty when nobody is on that call.
    if (!rights.presentationGranted || !m_participants
        || Failed(m_participants->FindParticipantByCall(rights.presenterCall, &p)) || !p)
        return QString();
    return p->CallText();
}

int KxParticipantList::makePresenter(const QString& strCallGuid, bool bGrant)
{
    // The session's result code is passed on as a plain int for QML.
    return int(panelSession()->GrantPresentation(strCallGuid, bGrant));
}

int KxParticipantList::makeController(const QString& strCallGuid, bool bGrant)
{
    return int(panelSession()->GrantControl(strCallGuid, bGrant));
}

// Every held participant, shown by the search or not: a presenter hidden by the search text still stops.
void KxParticipantList::stopCurrentPresenter()
{
    // The loop runs over a copy, so it stays valid should a request lead to m_items being changed
    // meanwhile.
    const QVector<KxParticipantItem> items = m_items;
    for (const KxParticipantItem& item : items)
        if (item.presenter)
            makePresenter(item.callGuid, false);
}

void KxParticipantList::stopCurrentController()
{
    const PanelRights rights = panelSession()->Rights();
    // The revoke is addressed to the presenter's call, while the controller's own call id travels
    // as the message's argument.
    const QString presenter = rights.presentationGranted ? rights.presenterCall : QString();
    const QVector<KxParticipantItem> items = m_items;
    for (const KxParticipantItem& item : items)
        if (item.controller)
            panelSession()->SendClientStatus(presenter, QStringLiteral("revokecontrol"), item.callGuid.toUpper());
}

bool KxParticipantList::MayModerate() const
{
    const PanelRights rights = panelSession()->Rights();
    // The limit applies to moderators; a host passes whatever limitedModerator says.
    return rights.host || (rights.moderator && !rights.limitedModerator);
}

bool KxParticipantList::isTempModerator(const QString& callGuid)
{
    // Pending edits outrank the rights in force: a moderator whose star was just cleared answers
    // false here, although the record still says moderator until the removal is sent and reported
    // back.
    const QString client = ClientOfCall(callGuid);
    if (!client.isEmpty() && m_pendingGrants.contains(client, Qt::CaseInsensitive))
        return true;
    if (!client.isEmpty() && m_pendingRevokes.contains(client, Qt::CaseInsensitive))
        return false;
    CParticipant* p = nullptr;
    // With no pending edit the record decides, and only during a connected call.
    return m_host && m_host->IsConnectedCall() && m_participants
           && Succeeded(m_participants->FindParticipantByCall(callGuid, &p)) && p && p->moderator;
}

QString KxParticipantList::localParticipantRole()
{
    const CParticipant* local = Local();
    // Read from the live record at each call rather than from the row, so it works even when the
    // local participant has no row.
    return local ? ParticipantListDockWidget::RoleText(local) : QString();
}

} // namespace KX
