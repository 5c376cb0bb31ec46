// What a press on a participant does: the state icon's quick action, or the participant's menu
// and the chosen entry.
#include "panels/participantlistview.h"

#include "panels/cparticipant.h"
#include "panels/ipanelhost.h"
#include "panels/ipanelsession.h"
#include "panels/iparticipantlist.h"
#include "panels/participantlistdockwidget.h"
#include "panels/participantmenu.h"

#include "core/services/dialoghelpers.h"

#include <QCursor>
#include <QMenu>

using namespace KX;

// Acts on the position stored for the press, not on where the cursor is now. Nothing happens when
// the press was below the last row, no source is set, or the row has no record.
void ParticipantListView::SlotShowMenu()
{
    StopClickTimer();
    const int row = rowAt(m_pressPos.y());
    if (row < 0 || !m_source)
        return;
    CParticipant* p = nullptr;
    if (Failed(m_source->GetParticipant(row, &p)) || !p)
        return;
    // Rights and participant are copied here, so the labels shown and the action taken later rest
    // on the same values.
    const ParticipantMenu options(panelSession()->Rights(), ParticipantSnapshot(p), m_sortingEnabled);
    // The strip's edge is inclusive: a press at x = 15 acts on the icon, one at x = 16 opens the
    // menu. A press in the strip opens no menu even when the icon action is not allowed.
    if (m_pressPos.x() <= kIconStripWidth) {
        if (options.IconActionAllowed())
            SetParticipantMuted(p, options.IconMutes());
        return;
    }

    // Not run in a loop of its own: participants come and go while it is open, and each of those
    // events would run inside this click.
    auto* menu = new QMenu(tr("Participant Options"), m_host ? m_host->MainWidget() : this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    options.Fill(menu);
    // popup() returns at once, so this runs after SlotShowMenu has ended. That is why options and
    // row are captured by copy. With this as context, the connection ends with the view.
    connect(menu, &QMenu::triggered, this, [this, options, row](QAction* chosen) {
        // Participants may have come and gone while the menu was open: act only on the one it was
        // opened for.
        CParticipant* now = nullptr;
        // The row is looked up again because rows can shift. If the menu was opened on row 3 and
        // someone above has left, row 3 now holds another key and the choice is dropped.
        if (!m_source || Failed(m_source->GetParticipant(row, &now)) || !now || now->Key() != options.Target().key)
            return;
        Perform(options, ParticipantMenu::EntryOf(chosen), now);
    });
    menu->popup(QCursor::pos());
}

// Decides by the snapshot in options, so the action matches the label that was chosen even if the
// flags have changed since. The live record p serves just the information box and muting.
void ParticipantListView::Perform(const ParticipantMenu& options, int entry, CParticipant* p)
{
    const ParticipantSnapshot& t = options.Target();
    const PanelRights& r = options.Rights();
    IPanelSession* session = panelSession();
    switch (ParticipantMenu::Entry(entry)) {
    case ParticipantMenu::EntryInformation:
        showInfoDialogDefaultTitle(ParticipantMenu::InformationText(p), m_host ? m_host->MainWidget() : this);
        break;
    case ParticipantMenu::EntryVoice:
        SetParticipantMuted(p, options.VoiceMutes());
        break;
    case ParticipantMenu::EntryControl: {
        const bool grant = options.GrantsControl();
        // A local presenter grants or revokes control directly. Otherwise the wish goes out as a
        // client status addressed to the presenter's call, or to an empty address while no
        // presentation is granted.
        if (r.localPresenter)
            session->GrantControl(t.callText, grant);
        else
            session->SendClientStatus(r.presentationGranted ? r.presenterCall : QString(),
                                      grant ? QStringLiteral("remotecontrol") : QStringLiteral("revokecontrol"),
                                      t.callText);
        break;
    }
    case ParticipantMenu::EntryPresenter:
        if (t.isLocal) {
            if (m_host) {
                if (t.presenter)
                    m_host->ActionStopPresentation();
                else
                    m_host->ActionStartPresentation();
            }
        } else {
            session->GrantPresentation(t.callText, !t.presenter);
        }
        break;
    case ParticipantMenu::EntrySupport:
        if (t.support) {
            session->SetShareClipboard(false);
            session->GrantMedia(t.callText, ParticipantMenu::kMediumSupport, false);
            session->GrantPresentation(t.callText, false);
        } else {
            session->SendClientStatus(t.callText, QStringLiteral("remotesupport"), r.ownCall);
            session->SetShareClipboard(true);
            session->GrantMedia(t.callText, ParticipantMenu::kMediumSupport, true);
            session->GrantPresentation(t.callText, true);
        }
        break;
    case ParticipantMenu::EntryModeratorRights:
        if (t.moderator)
            session->RemoveModerator(t.clientText);
        else
            session->AddModerator(t.clientText);
        break;
    case ParticipantMenu::EntryDisconnect:
        // A participant with a null call GUID, such as one known just by its voice channel, is
        // addressed by channel instead of call.
        session->Zap(t.callNull ? t.channel : t.callText, this);
        break;
    case ParticipantMenu::EntrySortName:
        SortBy(ParticipantListDockWidget::ColumnName);
        break;
    case ParticipantMenu::EntrySortRole:
        SortBy(ParticipantListDockWidget::ColumnRank);
        break;
    case ParticipantMenu::EntrySortArrival:
        SortBy(ParticipantListDockWidget::ColumnArrival);
        break;
    case ParticipantMenu::EntryName:
    case ParticipantMenu::EntryNone:
        break;
    }
}
