/*
 * Keeps a combo box in step with the planned-sessions dock and shows what the host would dial.
 * Changes in the dock start a zero-interval timer whose timeout runs Mirror, which copies the
 * rows, settles the current entry and refreshes the details; that refresh also hands the access
 * code and the two ticks to the wizard. Finishing the wizard comes back through validatePage,
 * which mirrors once more, so the dial uses values read at that moment. The user's own pick is
 * tracked apart from the current entry and decides whether the page is complete.
 */
#include "sessions/wizardhostsessionpage1.h"

#include "sessions/sessionshost.h"
#include "sessions/wizardhostsession.h"

#include "core/services/dialoghelpers.h"
#include "panels/kxlistmodel.h"
#include "prefs/pref.h"
#include "server/cplannedsession.h"
#include "server/xps.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

using namespace KX;

namespace {

// The dock's columns the page reads.
constexpr int kDockNameColumn = 1;
// What this column shows serves as the session's key: Mirror tells sessions apart by it and
// GetPlannedSession looks them up with it.
constexpr int kDockNumberColumn = 2;
// The page's own columns: the session's name (and icon), its access code.
constexpr int kNameColumn = 0;
// The combo box shows model column 0, its default, so the key travels with the row without
// appearing in the popup.
constexpr int kKeyColumn = 1;

// Retranslate indexes this by row, so the order must follow enum Row. The context string must stay
// the class name, or tr() will not find the translations.
const char* const kRowLabels[WizardHostSessionPage1::RowCount] = {
    QT_TRANSLATE_NOOP("WizardHostSessionPage1", "Available Meetings:"),
    QT_TRANSLATE_NOOP("WizardHostSessionPage1", "Access Code:"),
    QT_TRANSLATE_NOOP("WizardHostSessionPage1", "Dial using VoIP:"),
    QT_TRANSLATE_NOOP("WizardHostSessionPage1", "Start sharing immediately:"),
    QT_TRANSLATE_NOOP("WizardHostSessionPage1", "Guests will see participant list:"),
    QT_TRANSLATE_NOOP("WizardHostSessionPage1", "Guests can public chat:"),
    QT_TRANSLATE_NOOP("WizardHostSessionPage1", "Guest-to-Guest private chat:"),
    QT_TRANSLATE_NOOP("WizardHostSessionPage1", "Mute Guests when they Join:"),
    QT_TRANSLATE_NOOP("WizardHostSessionPage1", "Guests can UnMute themselves:"),
    QT_TRANSLATE_NOOP("WizardHostSessionPage1", "Voice dial-in number:"),
    QT_TRANSLATE_NOOP("WizardHostSessionPage1", "Moderator access code:"),
    QT_TRANSLATE_NOOP("WizardHostSessionPage1", "Guest access code:"),
};

QString YesNo(bool on)
{
    return on ? QStringLiteral("Yes") : QStringLiteral("No");
}

} // namespace

WizardHostSessionPage1::WizardHostSessionPage1(ISessionsHost* mainWindow, WizardHostSession* wizard)
    : QWizardPage(wizard)
    , m_mainWindow(mainWindow)
    , m_wizard(wizard)
    , m_dockModel(mainWindow ? mainWindow->GetSessionDockModel() : nullptr)
    , m_selectText(tr("Select..."))
    , m_model(new KxListModel(2, Qt::ItemIsSelectable | Qt::ItemIsEnabled))
    , m_combo(new QComboBox(this))
    , m_voip(new QCheckBox(this))
    , m_share(new QCheckBox(this))
{
    // A combo box does not own a model set on it from outside, so the page has to.
    m_model->setParent(this);
    for (int row = 0; row < RowCount; ++row) {
        m_labels[row] = new QLabel(this);
        // The three rows with a control of their own keep a null entry in m_values; BuildRows and
        // ValueText count on that.
        if (row != AvailableRow && row != VoipRow && row != ShareRow) {
            // Names and numbers come from the server: never markup.
            m_values[row] = new QLabel(this);
            m_values[row]->setTextFormat(Qt::PlainText);
        }
    }
    m_model->setData(m_model->index(0, kNameColumn), m_selectText);
    Mirror();
    m_combo->setModel(m_model);
    m_combo->setMaxVisibleItems(m_model->rowCount());
    m_combo->setIconSize(QSize(kIconSide, kIconSide));
    m_labels[AvailableRow]->setBuddy(m_combo);

    // Connected after the first fill, so building the list does not run the slots; the explicit
    // call further down shows the first entry.
    connect(m_combo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &WizardHostSessionPage1::SlotSelectedSessionChanged);
    connect(m_combo, qOverload<int>(&QComboBox::activated), this, &WizardHostSessionPage1::SlotComboBoxSelect);
    // Restarting a running timer merges a burst: ten inserted rows start it ten times, and Mirror
    // runs once on the next pass of the event loop.
    m_mirrorTimer.setSingleShot(true);
    m_mirrorTimer.setInterval(0);
    connect(&m_mirrorTimer, &QTimer::timeout, this, &WizardHostSessionPage1::Mirror);
    if (m_dockModel) {
        connect(m_dockModel, &QAbstractItemModel::rowsInserted, this, &WizardHostSessionPage1::SlotRowsInserted);
        connect(m_dockModel, &QAbstractItemModel::dataChanged, this, &WizardHostSessionPage1::SlotDataChanged);
        const auto later = [this] { m_mirrorTimer.start(); };
        connect(m_dockModel, &QAbstractItemModel::rowsRemoved, this, later);
        connect(m_dockModel, &QAbstractItemModel::modelReset, this, later);
        connect(m_dockModel, &QAbstractItemModel::layoutChanged, this, later);
    }
    // WizardHostSession::accept stores this choice, so the tick from the last hosted session comes
    // back.
    m_share->setChecked(Pref::GetBool(QLatin1String(WizardHostSession::kAutoShareKey), true));
    BuildRows();
    SlotSelectedSessionChanged(-1);
    // The wizard connects to completeChanged in addPage, after this constructor has returned; a
    // signal sent from here directly would reach nobody.
    QTimer::singleShot(kFixGuiDelayMs, this, &WizardHostSessionPage1::SlotFixGui);
}

void WizardHostSessionPage1::BuildRows()
{
    auto* grid = new QGridLayout(this);
    for (int row = 0; row < RowCount; ++row) {
        grid->addWidget(m_labels[row], row, 0);
        QWidget* value = m_values[row];
        if (row == AvailableRow)
            value = m_combo;
        else if (row == VoipRow)
            value = m_voip;
        else if (row == ShareRow)
            value = m_share;
        grid->addWidget(value, row, 1);
    }
}

// Row 0, "Select...", is never given a key, so an empty result stands for "no session" in the
// callers.
QString WizardHostSessionPage1::KeyAt(int index) const
{
    return m_model->index(index, kKeyColumn).data(Qt::DisplayRole).toString();
}

QString WizardHostSessionPage1::ValueText(Row row) const
{
    switch (row) {
    case AvailableRow:
        return m_combo->currentText();
    // This is the text beside the box, a blank or the "not available" note, and not its tick; the
    // sharing row below does report its tick.
    case VoipRow:
        return m_voip->text();
    case ShareRow:
        return m_share->isChecked() ? QStringLiteral("Yes") : QStringLiteral("No");
    default:
        return m_values[row] ? m_values[row]->text() : QString();
    }
}

// Runs from the timer, from the constructor and from validatePage. Stopping the timer first means
// a direct call also covers a copy that was still pending.
void WizardHostSessionPage1::Mirror()
{
    m_mirrorTimer.stop();
    const int n = m_dockModel ? m_dockModel->rowCount() : 0;
    // Read before the row count changes, since removing rows can move the combo box's current
    // entry.
    const int before = m_combo->currentIndex();
    const QString beforeKey = KeyAt(before);
    int target = -1;
    {
        // Rows and current entry change several times below. Signals stay blocked meanwhile, and
        // the details are refreshed once after the block.
        const QSignalBlocker quiet(m_combo);
        m_model->setRowCount(n + 1);
        QSet<QString> keys;
        // Row 0 stays "Select...", so dock row i - 1 lands in row i: three sessions fill rows 1 to
        // 3.
        for (int i = 1; i <= n; ++i) {
            const QModelIndex name = m_dockModel->index(i - 1, kDockNameColumn);
            const QString key = m_dockModel->index(i - 1, kDockNumberColumn).data(Qt::DisplayRole).toString();
            m_model->setData(m_model->index(i, kNameColumn), name.data(Qt::DisplayRole), Qt::DisplayRole);
            m_model->setData(m_model->index(i, kNameColumn), name.data(Qt::DecorationRole), Qt::DecorationRole);
            m_model->setData(m_model->index(i, kKeyColumn), key, Qt::DisplayRole);
            if (key.isEmpty())
                continue;
            keys.insert(key);
            // A new key overrides the previous session wherever the two stand in the list, and the
            // last of several new keys wins. The previous session is taken only while no new one
            // has been found.
            if (!m_knownKeys.contains(key) && m_combo->count() > 0)
                target = i;
            else if (key == beforeKey && target < 0)
                target = i;
        }
        // The combo box is built after the first copy: nothing listed then is new.
        if (!beforeKey.isEmpty() && !keys.contains(beforeKey) && target < 0) {
            // The chosen session has gone and no new one replaces it: back to "Select...", with
            // the choice withdrawn so the finish button follows.
            target = 0;
            m_chosen = false;
            SlotFixGui();
        }
        m_knownKeys = keys;
        // No key to go by, as when "Select..." or a row without a key was current: the position is
        // kept within the list, so 3 becomes 2 when two sessions remain.
        if (target < 0)
            target = qBound(0, before, n);
        m_combo->setCurrentIndex(target);
    }
    if (m_combo->count() > 0) {
        SlotSelectedSessionChanged(-1);
        if (m_visible)
            ApplyCustomButtons(true);
    }
}

void WizardHostSessionPage1::SlotRowsInserted(const QModelIndex&, int, int)
{
    m_mirrorTimer.start();
}

void WizardHostSessionPage1::SlotDataChanged()
{
    m_mirrorTimer.start();
}

// A negative index means the current entry, which lets Mirror, the constructor and the edit button
// refresh the details without a change of selection.
void WizardHostSessionPage1::SlotSelectedSessionChanged(int index)
{
    if (index < 0)
        index = m_combo->currentIndex();
    const QString key = KeyAt(index);
    // The checkboxes have no signal connected to the page; a tick reaches the wizard with the next
    // call of this slot, at the latest from validatePage. A ticked but disabled VoIP box counts as
    // no.
    m_wizard->SetChoices(key, m_voip->isChecked() && m_voip->isEnabled(), m_share->isChecked());
    m_values[AccessCodeRow]->setText(key);
    CPlannedSession session;
    if (!m_mainWindow || key.isEmpty() || Failed(m_mainWindow->GetPlannedSession(key, &session)))
        return;
    m_values[DialInRow]->setText(session.calcVoiceDialIn);
    // The two-argument arg() replaces both places in one pass, so a percent sign in a code is not
    // expanded again. Code 123 and PIN 45 read "123 with PIN 45".
    m_values[ModeratorCodeRow]->setText(session.calcVoiceModPin.isEmpty()
                                            ? session.calcVoiceModAc
                                            : tr("%1 with PIN %2").arg(session.calcVoiceModAc, session.calcVoiceModPin));
    m_values[GuestCodeRow]->setText(session.calcGuestAc);
    const bool offered = Xps::CurrentAccount().voipEnabled && (session.voip || session.premiumDialIn);
    m_voip->setEnabled(offered);
    m_voip->setText(offered ? QStringLiteral(" ") : tr("  (VoIP not available)"));
    // VoIP is ticked for the first session whose details are shown. After that m_lastShown is no
    // longer -1 and the user's tick carries over from session to session.
    if (m_lastShown == -1)
        m_voip->setChecked(true);
    m_lastShown = index;
    m_values[GuestListRow]->setText(YesNo(session.guestSeeParticipantList));
    m_values[PublicChatRow]->setText(YesNo(session.guestPublicChat));
    m_values[PrivateChatRow]->setText(YesNo(session.guestPrivateChat));
    m_values[MuteRow]->setText(YesNo(session.voiceFeatures.contains(QLatin1Char('m'))));
    m_values[UnmuteSelfRow]->setText(YesNo(session.guestUnmuteSelf));
}

void WizardHostSessionPage1::SlotComboBoxSelect(int index)
{
    // The combo box sends activated for a pick by the user, not for setCurrentIndex, so entries
    // moved by Mirror leave this flag alone.
    m_chosen = index > 0;
    QTimer::singleShot(kFixGuiDelayMs, this, &WizardHostSessionPage1::SlotFixGui);
}

void WizardHostSessionPage1::SlotFixGui()
{
    emit completeChanged();
}

bool WizardHostSessionPage1::isComplete() const
{
    // The wizard asks this after completeChanged to enable its finish button, so a change of
    // m_chosen has to be followed by that signal.
    return m_chosen;
}

void WizardHostSessionPage1::SlotCustomButton(int which)
{
    if (!m_mainWindow)
        return;
    if (which == QWizard::CustomButton1) {
        // Nothing to select here: once the dock lists the new session, Mirror finds an unknown key
        // and makes it current.
        m_mainWindow->AddPlannedSession(this);
    } else if (which == QWizard::CustomButton2) {
        CPlannedSession session;
        if (Failed(m_mainWindow->GetPlannedSession(KeyAt(m_combo->currentIndex()), &session)))
            return;
        m_mainWindow->EditPlannedSession(session, this);
        SlotSelectedSessionChanged(-1);
    }
}

bool WizardHostSessionPage1::validatePage()
{
    // Brings in dock changes still waiting for the timer and passes the present ticks to the
    // wizard, which reads them right after this returns true. On false the wizard stays open.
    Mirror();
    if (m_combo->currentText().isEmpty() || KeyAt(m_combo->currentIndex()).isEmpty()) {
        showErrorDialog(QStringLiteral("E0010206: ") + tr("Please create a new session first"), this);
        return false;
    }
    return true;
}

void WizardHostSessionPage1::setVisible(bool visible)
{
    // Set first, because Mirror and Retranslate read it to decide whether the wizard's custom
    // buttons belong to this page at the moment.
    m_visible = visible;
    ApplyCustomButtons(visible);
    QWizardPage::setVisible(visible);
}

void WizardHostSessionPage1::ApplyCustomButtons(bool shown)
{
    if (!m_wizard)
        return;
    if (!shown) {
        m_wizard->setOption(QWizard::HaveCustomButton1, false);
        m_wizard->setOption(QWizard::HaveCustomButton2, false);
        disconnect(m_wizard, &QWizard::customButtonClicked, this, &WizardHostSessionPage1::SlotCustomButton);
        return;
    }
    m_wizard->setOption(QWizard::HaveCustomButton1, true);
    m_wizard->setOption(QWizard::HaveCustomButton2, !m_combo->currentText().isEmpty());
    m_wizard->setButtonText(QWizard::CustomButton1, tr("Create Meeting"));
    m_wizard->setButtonText(QWizard::CustomButton2, tr("Edit Meeting"));
    // This runs again on a retranslation and after a mirror while the page is up. Without the
    // unique connection one press would be handled several times.
    connect(m_wizard, &QWizard::customButtonClicked, this, &WizardHostSessionPage1::SlotCustomButton,
            Qt::UniqueConnection);
}

void WizardHostSessionPage1::Retranslate()
{
    // The labels are created without text; the wizard's constructor calls this right after adding
    // the page.
    setTitle(tr("Host A Meeting"));
    setSubTitle(tr("Selected Planned Session or Create New Meeting"));
    m_selectText = tr("Select...");
    for (int row = 0; row < RowCount; ++row)
        m_labels[row]->setText(tr(kRowLabels[row]));
    ApplyCustomButtons(m_visible);
}
