/*
 * Keeps the raised hands as rows of m_model, which works with or without a table and a switch
 * attached. AddHand stores a participant's key in its row, RowOf finds the row again from a
 * participant, and GetParticipant goes the other way through the registry given to
 * SetParticipantList. Until that registry is set, these two and RemoveHand have nothing to resolve
 * against and AddHand, RemoveHand and GetParticipant return E_FAIL. Turning the switch on walks
 * the queued rows and asks the panel host to open each resolved participant's channel.
 */
#include "panels/handraisedockwidget.h"

#include "panels/cparticipant.h"
#include "panels/ipanelhost.h"
#include "panels/kxlistmodel.h"
#include "panels/participanticons.h"
#include "panels/participantlistdockwidget.h"
#include "panels/participantlistview.h"

#include "core/services/settingsstore.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QHeaderView>
#include <QResizeEvent>

using namespace KX;

HandRaiseDockWidget::HandRaiseDockWidget(QWidget* parent)
    : KxDockWidget(parent, QStringLiteral("hand"))
    , m_model(new KxListModel(ColumnCount, Qt::ItemIsEnabled))
{
    // Queued, so the table is told only after the dock has finished changing its floating state.
    connect(this, &QDockWidget::topLevelChanged, this, &HandRaiseDockWidget::SlotDockFloat, Qt::QueuedConnection);
}

HandRaiseDockWidget::~HandRaiseDockWidget()
{
    // The table may still be alive here, so it lets go of the model before the model is deleted.
    if (m_view)
        m_view->setModel(nullptr);
    delete m_model;
}

void HandRaiseDockWidget::SetParticipantList(ParticipantListDockWidget* participants)
{
    // Without this, setting the same registry twice would deliver each of its signals twice.
    if (m_participants)
        m_participants->disconnect(this);
    m_participants = participants;
    if (!participants)
        return;
    connect(participants, &ParticipantListDockWidget::SignalParticipantUpdate, this,
            &HandRaiseDockWidget::SlotParticipantUpdate);
    connect(participants, &ParticipantListDockWidget::SignalParticipantLeave, this,
            &HandRaiseDockWidget::SlotParticipantLeave);
}

void HandRaiseDockWidget::AttachWidgets(ParticipantListView* table, QAbstractButton* checkBox)
{
    m_view = table;
    m_checkBox = checkBox;
    if (checkBox) {
        // Both calls come before the connect below, so presetting a newly attached switch does not
        // run SlotAutoAcceptStateChange.
        checkBox->setChecked(false);
        checkBox->setChecked(m_autoAccept);
        // A plain button has no stateChanged, so its on/off signal is translated into the check
        // states the slot expects.
        if (auto* box = qobject_cast<QCheckBox*>(checkBox))
            connect(box, &QCheckBox::stateChanged, this, &HandRaiseDockWidget::SlotAutoAcceptStateChange);
        else
            connect(checkBox, &QAbstractButton::toggled, this,
                    [this](bool on) { SlotAutoAcceptStateChange(on ? Qt::Checked : Qt::Unchecked); });
    }
    if (!table)
        return;
    table->SetParticipantSource(this);
    table->installEventFilter(this);
    table->setAutoScroll(false);
    table->setIconSize(QSize(kIconSide, kIconSide));
    table->setModel(m_model);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    // A name is cut with an ellipsis in its column: a second scroll bar under a queue of names took
    // the room of its rows.
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The style's minimum sizes would widen the icon column and heighten the rows.
    table->horizontalHeader()->setMinimumSectionSize(kIconSide);
    table->verticalHeader()->setMinimumSectionSize(kRowHeight);
    table->verticalHeader()->setDefaultSectionSize(kRowHeight);
    // Must follow setModel: the header has no columns to size before it has a model.
    ApplyColumnWidths();
}

void HandRaiseDockWidget::ApplyColumnWidths()
{
    if (!m_view)
        return;
    m_view->setColumnWidth(ColumnIcon, kIconColumnWidth);
    // A table 200 wide gets a name column of 170; the 30 left over hold the icon column of 20 and
    // 10 to spare.
    m_view->setColumnWidth(ColumnName, m_view->width() - kNameColumnMargin);
}

void HandRaiseDockWidget::resizeEvent(QResizeEvent* event)
{
    KxDockWidget::resizeEvent(event);
    ApplyColumnWidths();
    event->accept();
}

bool HandRaiseDockWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_view && event->type() == QEvent::Resize)
        ApplyColumnWidths();
    // The dock also filters its own events, and the base saves and restores the floating geometry
    // from them, so they must be passed on.
    return KxDockWidget::eventFilter(watched, event);
}

bool HandRaiseDockWidget::IsAutoAccept() const
{
    // Asks the switch itself, not m_autoAccept; with no switch attached the answer is false.
    return m_checkBox && m_checkBox->isChecked();
}

void HandRaiseDockWidget::SetAutoAcceptChecked(bool checked)
{
    // A real change of state goes through the switch's signal and so runs
    // SlotAutoAcceptStateChange.
    if (m_checkBox)
        m_checkBox->setChecked(checked);
}

void HandRaiseDockWidget::SetAutoAcceptEnabled(bool enabled)
{
    if (m_checkBox)
        m_checkBox->setEnabled(enabled);
}

QString HandRaiseDockWidget::RowText(const CParticipant* p) const
{
    const bool local = m_participants && p == m_participants->LocalParticipant();
    return local ? p->displayName + QStringLiteral(" (me)") : p->displayName;
}

// A phone caller who later joins the data session keeps the row it raised its hand under.
int HandRaiseDockWidget::RowOf(const CParticipant* p) const
{
    const QString key = p->Key();
    const QString channel = p->channel.toUpper();
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QString rowKey = m_model->index(row, ColumnName).data(kKeyRole).toString();
        // A row stored under "ABC-1" still matches a participant whose key is now a call id, as
        // long as its channel is "abc-1". Empty keys and channels match nothing, so unidentified
        // participants are not mixed up.
        if (!rowKey.isEmpty() && (rowKey == key || (!channel.isEmpty() && rowKey == channel)))
            return row;
    }
    return -1;
}

HRESULT HandRaiseDockWidget::AddHand(CParticipant* p)
{
    if (!p || !m_participants)
        return E_FAIL;
    if (RowOf(p) >= 0)
        return S_FALSE;
    const int row = m_model->rowCount();
    m_model->insertRow(row);
    if (m_view)
        for (int r = 0; r <= row; ++r)
            m_view->setRowHeight(r, kRowHeight);
    const QString icon = QLatin1String(kHandIcon);
    m_model->setData(m_model->index(row, ColumnName), RowText(p), Qt::DisplayRole);
    m_model->setData(m_model->index(row, ColumnName), p->Key(), kKeyRole);
    m_model->setData(m_model->index(row, ColumnIcon), ParticipantIcon(icon), Qt::DecorationRole);
    m_model->setData(m_model->index(row, ColumnIcon), icon, ParticipantListView::kIconPathRole);
    // Sent last, when the row already has its key and a listener can look the hand up.
    emit SignalParticipantAdded(p);
    return S_OK;
}

HRESULT HandRaiseDockWidget::RemoveHand(CParticipant* p)
{
    if (!p || !m_participants)
        return E_FAIL;
    const int row = RowOf(p);
    if (row >= 0)
        m_model->removeRow(row);
    // Sent even when no row was found, while SlotParticipantLeave signals only for a row it
    // removed.
    emit SignalParticipantRemoved(p);
    return S_OK;
}

HRESULT HandRaiseDockWidget::GetCount(int* count)
{
    if (count)
        *count = m_model->rowCount();
    return S_OK;
}

HRESULT HandRaiseDockWidget::GetParticipant(int row, CParticipant** out)
{
    // Cleared first, so every failing exit below leaves the caller with null.
    if (out)
        *out = nullptr;
    if (!m_participants)
        return E_FAIL;
    // An invalid index yields an empty key and ends in E_FAIL.
    const QString key = m_model->index(row, ColumnName).data(kKeyRole).toString();
    if (key.isEmpty())
        return E_FAIL;
    return m_participants->FindParticipantByCall(key, out);
}

// Refreshes the name only. The stored key stays the one the hand was raised under, which is why
// RowOf compares the channel too.
void HandRaiseDockWidget::SlotParticipantUpdate(CParticipant* p)
{
    const int row = p ? RowOf(p) : -1;
    if (row >= 0)
        m_model->setData(m_model->index(row, ColumnName), RowText(p), Qt::DisplayRole);
}

// A participant who leaves takes its hand along; the record is still valid here.
void HandRaiseDockWidget::SlotParticipantLeave(CParticipant* p)
{
    const int row = p ? RowOf(p) : -1;
    if (row < 0)
        return;
    m_model->removeRow(row);
    emit SignalParticipantRemoved(p);
}

void HandRaiseDockWidget::SlotDockFloat(bool floating)
{
    if (m_view)
        m_view->SetFloating(floating, false);
}

void HandRaiseDockWidget::SlotConnectedCall(bool)
{
    // The rows go without SignalParticipantRemoved, so a listener cannot count on one signal per
    // hand here.
    SetAutoAcceptChecked(false);
    m_model->removeRows(0, m_model->rowCount());
}

// Auto-accept holds for one session: every connect and disconnect switches it off, and the key
// only records the last choice; nothing restores it, so nobody is unmuted by a switch the user
// did not turn on in this session.
void HandRaiseDockWidget::SlotAutoAcceptStateChange(int state)
{
    // A change made while the switch is disabled alters neither m_autoAccept nor the stored
    // choice.
    if (!m_checkBox || !m_checkBox->isEnabled())
        return;
    if (state == Qt::Unchecked) {
        m_autoAccept = false;
    } else if (state == Qt::Checked) {
        m_autoAccept = true;
        IPanelHost* host = m_participants ? m_participants->MainWindow() : nullptr;
        int count = 0;
        GetCount(&count);
        // Covers only hands already queued; AddHand does not look at the switch. Rows that no
        // longer resolve are passed over, and without a host no channel is opened but the choice
        // is still recorded.
        for (int row = 0; row < count; ++row) {
            CParticipant* p = nullptr;
            if (Succeeded(GetParticipant(row, &p)) && p && host)
                host->MuteCallChannel(p, false);
        }
    }
    settingsSetValue(QLatin1String(kAutoAcceptKey), m_autoAccept);
}
