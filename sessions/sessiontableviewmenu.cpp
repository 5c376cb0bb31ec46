// The table's context menus: one for a session's row, one for the empty area below the rows.
#include "sessions/sessiontableview.h"

#include "sessions/sessionicons.h"
#include "sessions/sessionlistdockwidget.h"
#include "sessions/sessionshost.h"

#include "prefs/setup.h"
#include "prefs/skin.h"
#include "server/xps.h"

#include <QMenu>
#include <QPointer>

using namespace KX;

namespace {

// The chosen value travels as the action's data and is read back once the menu closes, so a new
// entry needs its own case in ShowRowMenu.
enum Entry { HostWithVoip, HostWithoutVoip, Join, EditDetails, InviteOthers, DeleteMeeting, SortByName, SortByNumber };
// These values overlap those of Entry: HostAMeeting and HostWithVoip are both 0. An action must be
// decoded with the enum of the menu that made it.
enum AreaEntry { HostAMeeting, AreaInvite, JoinAMeeting, AddNewMeeting };

// An empty icon name gives an entry without a picture. The action is returned so that the caller
// can disable it.
QAction* AddEntry(QMenu& menu, const QString& icon, const QString& text, int entry)
{
    QAction* action = menu.addAction(icon.isEmpty() ? QIcon() : SessionIcon(icon), text);
    action->setData(entry);
    return action;
}

} // namespace

void SessionTableView::SlotShowMenu(int row)
{
    // Stops a hold still being timed, which could otherwise ask for a second menu while this one
    // is open.
    m_pressTimer.stop();
    if (row < 0)
        ShowAreaMenu();
    else
        ShowRowMenu(row);
}

void SessionTableView::ShowRowMenu(int row)
{
    const CAccountInfo account = Xps::Instance() ? Xps::Instance()->GetAccount() : CAccountInfo();
    // Taken from the last mouse press; it decides which sort entry is offered, if sorting is on.
    const int column = columnAt(m_pressPos.x());
    selectRow(row);
    CPlannedSession session;
    // The request was queued, so the row may have gone in the meantime; without a record no menu
    // opens.
    if (!m_owner || Failed(m_owner->GetSessionAtRow(row, session)))
        return;
    ISessionsHost* host = m_owner->MainWindow();
    const QString label = SessionLabel(session);
    QMenu menu(label, host && host->MainWidget() ? host->MainWidget() : this);
    emit SignalSelectSession(session);

    const QString magician = QStringLiteral("magician");
    if (account.isHost) {
        // A host sees one plain entry when the account or the session lacks VoIP. Otherwise there
        // is a choice: with the telephone on both entries appear, with it off just the one that
        // disables VoIP.
        if (!account.voipEnabled || !(session.voip || session.premiumDialIn)) {
            AddEntry(menu, magician, tr("Host %1").arg(label), HostWithoutVoip);
        } else {
            if (Setup::IsPhoneEnabled())
                AddEntry(menu, QStringLiteral("mobilephone1"), tr("Host %1 (use VoIP for me)").arg(label), HostWithVoip);
            AddEntry(menu, magician, tr("Host %1 (disable VoIP for me)").arg(label), HostWithoutVoip);
        }
        AddEntry(menu, QStringLiteral("freehand"), tr("Edit Details"), EditDetails)->setEnabled(session.canEdit);
        AddEntry(menu, QStringLiteral("businessman_add"), tr("Invite Others"), InviteOthers);
        menu.addSeparator();
        AddEntry(menu, QStringLiteral("delete2"), tr("Delete Meeting"), DeleteMeeting)->setEnabled(session.canDelete);
    } else {
        AddEntry(menu, QStringLiteral("users1"), tr("Join %1").arg(label), Join);
    }
    if (m_sortingEnabled && (column == NameColumn || column == NumberColumn)) {
        menu.addSeparator();
        if (column == NameColumn)
            AddEntry(menu, QString(), tr("Sort by Name"), SortByName);
        else
            AddEntry(menu, QString(), tr("Sort by Number"), SortByNumber);
    }

    // exec() runs an event loop of its own, in which the table may be destroyed; the guard is
    // checked before members are touched again.
    const QPointer<SessionTableView> alive(this);
    const QAction* chosen = menu.exec(m_pressGlobal);
    if (!chosen || !alive)
        return;
    switch (chosen->data().toInt()) {
    case HostWithVoip:
        // Overrides the flag in the local copy only; the stored record keeps its value.
        session.voip = true;
        emit SignalJoinSession(session);
        break;
    case HostWithoutVoip:
        session.voip = false;
        emit SignalJoinSession(session);
        break;
    case Join:
        // Here the telephone setting alone decides, whatever the record says, unlike JoinRecord,
        // which also asks what the session offers.
        session.voip = Setup::IsPhoneEnabled();
        emit SignalJoinSession(session);
        break;
    case EditDetails:
        // The dock runs the editor and sends the request; the row changes when the server's reply
        // arrives.
        m_owner->EditSession(session, nullptr);
        break;
    case InviteOthers:
        if (host)
            host->NewInvitationWizard(session.accessCode, label);
        break;
    case DeleteMeeting:
        m_owner->ConfirmDeleteSession(session);
        break;
    case SortByName:
        ApplyMenuSort(NameColumn);
        break;
    case SortByNumber:
        ApplyMenuSort(NumberColumn);
        break;
    default:
        break;
    }
}

// Offers what the account allows. An account that is not a host and has no sessions listed gets
// just the join entry. Without an account that entry depends on the skin's guestJoin flag, and
// without the flag no menu opens.
void SessionTableView::ShowAreaMenu()
{
    const Xps* xps = Xps::Instance();
    const bool hasAccount = xps && xps->HasAccount();
    const bool member = hasAccount && xps->GetAccount().isHost;
    const Skin* skin = Skin::Instance();
    ISessionsHost* host = m_owner ? m_owner->MainWindow() : nullptr;
    QMenu menu(QString(), host && host->MainWidget() ? host->MainWidget() : this);
    if (hasAccount) {
        if (member)
            AddEntry(menu, QStringLiteral("magician"), tr("Host a Meeting"), HostAMeeting);
        // Inviting takes both the skin's flag and at least one stored session.
        if (skin && skin->Flag(CSkinInfo::inviteOthers) && m_owner && m_owner->SessionCount() > 0)
            AddEntry(menu, QStringLiteral("businessman_add"), tr("Invite Others"), AreaInvite);
        AddEntry(menu, QStringLiteral("users1"), tr("Join a Meeting"), JoinAMeeting);
        if (member)
            AddEntry(menu, QStringLiteral("window_new"), tr("Add New Meeting"), AddNewMeeting);
    } else if (skin && skin->Flag(CSkinInfo::guestJoin)) {
        AddEntry(menu, QStringLiteral("users1"), tr("Join a Meeting"), JoinAMeeting);
    } else {
        return;
    }
    const QAction* chosen = menu.exec(m_pressGlobal);
    if (!chosen || !host)
        return;
    // Copied out now, because the action belongs to the menu, which is destroyed on return, before
    // the timer fires.
    const int entry = chosen->data().toInt();
    // The delayed call runs from the event loop once this method has returned and the menu is
    // gone. With the table as its context, it is dropped if the table is destroyed first.
    QTimer::singleShot(kActionDelayMs, this, [host, entry] {
        switch (entry) {
        case HostAMeeting:
            host->ActionHostSession();
            break;
        case AreaInvite:
            host->ActionInvite();
            break;
        case JoinAMeeting:
            host->ActionJoinSession();
            break;
        case AddNewMeeting:
            host->ActionAddSession();
            break;
        default:
            break;
        }
    });
}
