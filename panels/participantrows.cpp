// The participant table's rows: icons, role text and rank, colours and font.
#include "panels/participantlistdockwidget.h"

#include "panels/kxlistmodel.h"
#include "panels/participanticons.h"
#include "panels/participantlistview.h"

#include "core/services/textutils.h"

using namespace KX;

namespace {

using K = EParticipantState;

const QString kFontFamily = QStringLiteral("Lucida Grande");
constexpr int kFontPoints = 11;

// An empty list of changes matches nothing, which SetToldRole makes use of when it calls
// RefreshRow.
bool Any(const QList<K>& changed, std::initializer_list<K> kinds)
{
    for (K kind : kinds)
        if (changed.contains(kind))
            return true;
    return false;
}

// The arrival cell sorts by its time, not its text; icon cells keep the picture's path.
constexpr int kSortRole = ParticipantListView::kSortRole;
constexpr int kIconPathRole = ParticipantListView::kIconPathRole;

} // namespace

// The first match wins: off voice shows a blank picture whatever the other flags say, and a raised
// hand hides the muted microphone.
QString ParticipantListDockWidget::StateIconPath(const CParticipant* p)
{
    if (!p->onVoice)
        return QStringLiteral(":/Images/Resources/blank.png");
    if (p->handRaised)
        return QStringLiteral(":/Images/Resources/hand_stop.png");
    if (p->muted)
        return QStringLiteral(":/Images/Resources/microphone2_off.png");
    return QStringLiteral(":/Images/Resources/microphone2.png");
}

// What a participant is doing comes before who they are: a host who is presenting gets the running
// scroll, not the host's picture.
QString ParticipantListDockWidget::RoleIconPath(const CParticipant* p)
{
    if (p->support)
        return QStringLiteral(":/Images/Resources/support.png");
    if (p->remoteSupport)
        return QStringLiteral(":/Images/Resources/remotecontrol.png");
    if (p->presenting)
        return QStringLiteral(":/Images/Resources/scroll_run.png");
    if (p->presenter)
        return QStringLiteral(":/Images/Resources/scroll.png");
    if (p->host)
        return QStringLiteral(":/Images/Resources/magician.png");
    if (p->moderator)
        return QStringLiteral(":/Images/Resources/moderate.png");
    return QStringLiteral(":/Images/Resources/blank.png");
}

// Builds the base word, then adds the moderator word and the activity. A moderator who controls
// reads as guest word, moderator word, " - " and the supporting word.
QString ParticipantListDockWidget::RoleText(const CParticipant* p)
{
    const ParticipantRoleWords& w = participantRoleWords();
    // Nobody is called a guest on a guess: the role is the one the service gave, or none.
    QString text = p->host ? w.host : (p->roleTold || p->isLocal || p->moderator) ? w.guest : QString();
    if (p->moderator)
        text += QLatin1Char(' ') + w.moderator;
    if (p->controller || p->remoteSupport || p->presenter) {
        if (!text.isEmpty())
            text += QStringLiteral(" - ");
        // Presenting replaces everything gathered so far, including the host and moderator words.
        if (p->presenter)
            text = w.presenting;
        else
            text += p->remoteSupport ? w.supported : w.supporting;
    }
    return text;
}

// Holds is asked again after each update, so p is not touched if the record was dropped meanwhile.
// Fails for a null or unknown record.
HRESULT ParticipantListDockWidget::SetToldRole(CParticipant* p, bool host, bool moderator)
{
    if (!p || !Holds(p))
        return E_FAIL;
    const bool newlyTold = !p->roleTold;
    p->roleTold = true;
    UpdateParticipantState(p, EParticipantState::host, host);
    if (Holds(p))
        UpdateParticipantState(p, EParticipantState::moderator, moderator);
    // The flags may already have had these values, yet roleTold alone turns an empty role into the
    // guest word. The empty list is enough, since RefreshRow writes the role text whatever
    // changed.
    if (newlyTold && Holds(p))
        RefreshRow(p, {});
    return S_OK;
}

// Writes the role column of each row again, as needed when the words from participantRoleWords()
// differ. Ranks do not depend on the words and stay.
void ParticipantListDockWidget::RefreshRoleTexts()
{
    for (int row = 0; row < m_model->rowCount(); ++row) {
        CParticipant* p = nullptr;
        if (Succeeded(GetParticipant(row, &p)) && p)
            m_model->setData(m_model->index(row, ColumnRole), RoleText(p), Qt::DisplayRole);
    }
}

// Gives the number to sort by, with 1 first in ascending order. A host who presents ranks 1
// although RoleText calls them presenting, and a moderator who controls ranks 3, not 4.
int ParticipantListDockWidget::RoleRank(const CParticipant* p)
{
    if (p->host)
        return 1;
    if (p->presenter)
        return 2;
    if (p->controller)
        return 3;
    return p->moderator ? 4 : 5;
}

// Tells the two connections apart: blue for data and voice, black for data alone, magenta for
// voice alone, grey for neither.
QColor ParticipantListDockWidget::PresenceColour(const CParticipant* p)
{
    if (p->dataConnected)
        return p->onVoice ? QColor(Qt::blue) : QColor(Qt::black);
    return p->onVoice ? QColor(Qt::magenta) : QColor(Qt::gray);
}

// Bold marks the presenter and italic the moderator; somebody who is both gets both.
QFont ParticipantListDockWidget::NameFont(const CParticipant* p)
{
    QFont font(kFontFamily, kFontPoints, p->presenter ? QFont::Bold : QFont::Normal);
    font.setItalic(p->moderator);
    return font;
}

bool ParticipantListDockWidget::ShowsRoleDetails() const
{
    return m_accountInfo.st && m_debugRole;
}

// Writes all cells regardless of what changed, and expects the row to exist already. The arrival
// time is stored twice: as text to show and as a date to sort by, since the text would sort by
// weekday name.
void ParticipantListDockWidget::FillRow(int row, CParticipant* p)
{
    const auto set = [this, row](int column, const QVariant& value, int role) {
        m_model->setData(m_model->index(row, column), value, role);
    };
    set(ColumnState, ParticipantIcon(StateIconPath(p)), Qt::DecorationRole);
    set(ColumnState, StateIconPath(p), kIconPathRole);
    // A new row shows the flags as they stand: states set before it existed included.
    set(ColumnState, PresenceColour(p), Qt::ForegroundRole);
    set(ColumnName, p->displayName, Qt::DisplayRole);
    set(ColumnName, NameFont(p), Qt::FontRole);
    if (ShowsRoleDetails()) {
        set(ColumnName, ParticipantIcon(RoleIconPath(p)), Qt::DecorationRole);
        set(ColumnName, RoleIconPath(p), kIconPathRole);
        set(ColumnName, plainToolTip(QStringLiteral("%1 [%2]").arg(p->displayName, RoleText(p))), Qt::ToolTipRole);
    }
    set(ColumnRole, RoleText(p), Qt::DisplayRole);
    set(ColumnRank, RoleRank(p), Qt::DisplayRole);
    set(ColumnArrival, p->joinTime.toString(Qt::TextDate), Qt::DisplayRole);
    set(ColumnArrival, p->joinTime, kSortRole);
}

// A participant announced under an id (a desktop client's voice leg before its data
// announcement names it) gets no row. A caller whose channel holds its caller id is listed.
HRESULT ParticipantListDockWidget::AddParticipantRow(CParticipant* p)
{
    // QUuid() gives a null GUID for any text that is not one, so an ordinary name such as "Anna"
    // passes while a name that is an id is refused.
    if (!p || !QUuid(p->displayName).isNull())
        return E_FAIL;
    // S_FALSE tells callers that the participant was listed already; neither the row nor the
    // signal is repeated.
    if (FindParticipantRow(p, ColumnName, nullptr))
        return S_FALSE;
    const int row = m_model->rowCount();
    if (!m_model->insertRow(row)) {
        UpdateSummary();
        return E_FAIL;
    }
    FillRow(row, p);
    if (m_view) {
        for (int r = 0; r <= row; ++r)
            m_view->setRowHeight(r, kRowHeight);
        ApplyColumnWidths();
    }
    // Sent after the row is filled, so a receiver that looks at the table finds it complete.
    emit SignalParticipantAddedToList(p->Key(), p->displayName, p->isLocal);
    UpdateSummary();
    return S_OK;
}

// The list of changes limits which icon, font and colour cells are written; the role text and rank
// are written on every call. A participant without a row is skipped, and FillRow later shows the
// flags as they stand then.
void ParticipantListDockWidget::RefreshRow(CParticipant* p, const QList<EParticipantState>& changed)
{
    QModelIndex name;
    if (!FindParticipantRow(p, ColumnName, &name))
        return;
    const int row = name.row();
    const auto set = [this, row](int column, const QVariant& value, int role) {
        m_model->setData(m_model->index(row, column), value, role);
    };
    // Written whatever changed, because the picture and tooltip also depend on the name and on
    // flags that the lists below do not name.
    if (ShowsRoleDetails()) {
        set(ColumnName, ParticipantIcon(RoleIconPath(p)), Qt::DecorationRole);
        set(ColumnName, RoleIconPath(p), kIconPathRole);
        set(ColumnName, plainToolTip(QStringLiteral("%1 [%2]").arg(p->displayName, RoleText(p))), Qt::ToolTipRole);
    }
    if (Any(changed, {K::onVoice, K::muted, K::handRaised, K::handAccepted})) {
        set(ColumnState, ParticipantIcon(StateIconPath(p)), Qt::DecorationRole);
        set(ColumnState, StateIconPath(p), kIconPathRole);
    }
    if (Any(changed, {K::presenter, K::moderator, K::controller, K::host, K::remoteSupport, K::canPresent, K::support}))
        set(ColumnName, NameFont(p), Qt::FontRole);
    if (Any(changed, {K::onVoice, K::dataConnected}))
        set(ColumnState, PresenceColour(p), Qt::ForegroundRole);
    const QString role = RoleText(p);
    // Has to be compared before the new text is stored, or the two would always be equal and the
    // widths would never be adjusted.
    const bool roleChanged = m_model->index(row, ColumnRole).data().toString() != role;
    set(ColumnRole, role, Qt::DisplayRole);
    set(ColumnRank, RoleRank(p), Qt::DisplayRole);
    // A longer role may leave the names too little room beside it.
    if (roleChanged)
        ApplyColumnWidths();
}
