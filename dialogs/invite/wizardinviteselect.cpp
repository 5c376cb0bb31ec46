/*
 * Offers the planned sessions in a combo box and the ways to invite as radio buttons.
 * initializePage copies the session table into a fresh two-column model and preselects the known
 * session without signals. Later choices run through SlotSelectedSessionChanged, which tells the
 * wizard, and CheckNextButton, which decides whether Next is allowed. validatePage tells the
 * wizard once more on leaving, and nextId turns the checked button into a page.
 */
#include "dialogs/invite/wizardinviteselect.h"

#include "dialogs/dialoglinks.h"
#include "dialogs/invite/wizardinvite.h"
#include "panels/kxlistmodel.h"
#include "session/panoptixclient.h"
#include "sessions/sessionlistdockwidget.h"
#include "sessions/sessiontableview.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int kIconSize = 12;
// The combo box displays column 0; this second column carries the access code of the same row.
constexpr int kCodeColumn = 1;

} // namespace

// Only creates the widgets; initializePage arranges and connects them. Each button's group id is
// its Method value, which is what nextId switches on.
WizardInviteSelect::WizardInviteSelect(const QString& accessCode, WizardInvite* wizard)
    : QWizardPage(wizard)
    , m_wizard(wizard)
    , m_selectedAccessCode(accessCode)
    , m_placeholder(tr("Select..."))
{
    setObjectName(QStringLiteral("WizardInviteSelect"));
    m_sessions = new QComboBox(this);
    m_sessions->setObjectName(QStringLiteral("sessionList"));
    m_label = new QLabel(this);
    const QList<QPair<Method, const char*>> methods{
        {Telephone, "radioTelephone"}, {InstantMessenger, "radioInstantMessenger"}, {Email, "radioEmail"}};
    for (const auto& method : methods) {
        auto* button = new QRadioButton(this);
        button->setObjectName(QLatin1String(method.second));
        m_methods.addButton(button, method.first);
    }
}

// Depends on the wizard's session text, so it is called after selectSession to bring the subtitle
// up to date. Row 0 is touched only once a model exists.
void WizardInviteSelect::retranslate()
{
    setTitle(tr("Invite Others"));
    m_placeholder = tr("Select...");
    const QString display = m_wizard->sessionDisplay();
    setSubTitle(display.isEmpty() ? tr("How would You like to Invite Others")
                                  : tr("How would You like to Invite Others to the Session %1").arg(display));
    m_methods.button(Telephone)->setText(tr("Invite Someone over the &Telephone"));
    m_methods.button(InstantMessenger)->setText(tr("Invite Someone by &Instant Messenger"));
    m_methods.button(Email)->setText(tr("Invite Someone by &Email"));
    m_label->setText(tr("Available Sessions:"));
    if (m_model && m_model->rowCount() > 0)
        m_model->setData(m_model->index(0, 0), m_placeholder);
}

void WizardInviteSelect::initializePage()
{
    // The page can be initialized more than once; without the flag each further run would connect
    // the signals again and try to add a second layout.
    if (!m_initialized) {
        m_initialized = true;
        auto* layout = new QVBoxLayout(this);
        auto* grid = new QGridLayout;
        grid->addWidget(m_label, 0, 0);
        grid->addWidget(m_sessions, 0, 1);
        layout->addLayout(grid);
        layout->addWidget(new QLabel(this));
        for (Method method : {Telephone, InstantMessenger, Email})
            layout->addWidget(m_methods.button(method));
        connect(m_sessions, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &WizardInviteSelect::SlotSelectedSessionChanged);
        connect(m_sessions, QOverload<int>::of(&QComboBox::activated), this, &WizardInviteSelect::SlotComboBoxSelect);
        connect(&m_methods, &QButtonGroup::idClicked, this,
                &WizardInviteSelect::CheckNextButton, Qt::QueuedConnection);
    }
    // A running session takes precedence over the access code given to the constructor.
    const PanoptixClient* client = PanoptixClient::Instance();
    if (client && DialogServices::inSession())
        m_selectedAccessCode = client->AccessCode();

    const SessionListDockWidget* sessions = m_wizard->sessions();
    const QAbstractItemModel* source = sessions && sessions->TableView() ? sessions->TableView()->model() : nullptr;
    const int n = source ? source->rowCount() : 0;
    auto* model = new KxListModel(2, Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    // Row 0 holds the prompt and has no code, so table row i - 1 becomes row i here: three
    // sessions make four rows, and the first session sits in row 1.
    model->setRowCount(n + 1);
    model->setData(model->index(0, 0), m_placeholder);
    int found = -1;
    for (int i = 1; i <= n; ++i) {
        const QModelIndex name = source->index(i - 1, SessionTableView::NameColumn);
        const QString code = source->index(i - 1, SessionTableView::NumberColumn).data().toString();
        model->setData(model->index(i, 0), name.data());
        model->setData(model->index(i, 0), name.data(Qt::DecorationRole), Qt::DecorationRole);
        model->setData(model->index(i, kCodeColumn), code);
        if (code == m_selectedAccessCode)
            found = i;
    }
    {
        // Changing the model moves the current index, and the signal would run
        // SlotSelectedSessionChanged in the middle of the setup. The old model belongs to the
        // page, not the combo box, so it is deleted here, and only after the new one is in place.
        const QSignalBlocker block(m_sessions);
        KxListModel* old = m_model;
        m_model = model;
        m_model->setParent(this);
        m_sessions->setModel(m_model);
        delete old;
    }
    m_sessions->setMaxVisibleItems(n + 1);
    m_sessions->setIconSize(QSize(kIconSize, kIconSize));
    m_label->setBuddy(m_sessions);
    m_label->setVisible(true);
    m_sessions->setVisible(true);
    for (QAbstractButton* button : m_methods.buttons())
        button->setEnabled(true);
    m_methods.button(Telephone)->setChecked(true);
    // The code must not be empty, since a table row without a code would otherwise count as a
    // match. The selection is silent, so the wizard hears of it only in validatePage.
    if (!m_selectedAccessCode.isEmpty() && found > 0) {
        const QSignalBlocker block(m_sessions);
        m_sessions->setCurrentIndex(found);
        m_nextAllowed = true;
    } else {
        m_sessions->setCurrentIndex(0);
        m_nextAllowed = false;
    }
    SlotFixGui();
}

// completeChanged makes the wizard ask isComplete again; without it the Next button would keep its
// old state.
void WizardInviteSelect::SlotFixGui()
{
    emit completeChanged();
}

// Index 0 is the prompt and -1 means no selection, so only a real session enables Next.
void WizardInviteSelect::CheckNextButton()
{
    m_nextAllowed = m_sessions->currentIndex() > 0;
    SlotFixGui();
}

void WizardInviteSelect::SlotComboBoxSelect(int /*row*/)
{
    CheckNextButton();
}

// Going back to the prompt yields no code: the last session stays stored here and in the wizard,
// and only Next is switched off.
void WizardInviteSelect::SlotSelectedSessionChanged(int row)
{
    if (!m_sessions->isVisible())
        return;
    if (row < 0)
        row = m_sessions->currentIndex();
    const QString code = m_model ? m_model->index(row, kCodeColumn).data().toString() : QString();
    if (!code.isEmpty()) {
        m_selectedAccessCode = code;
        m_wizard->selectSession(code);
        retranslate();
    }
    CheckNextButton();
}

// Needed even if the user touched nothing, because the preselected session was set with signals
// blocked.
bool WizardInviteSelect::validatePage()
{
    const QString code = m_model ? m_model->index(m_sessions->currentIndex(), kCodeColumn).data().toString() : QString();
    if (!code.isEmpty()) {
        m_wizard->selectSession(code);
        retranslate();
    }
    return QWizardPage::validatePage();
}

// Method and page numbers differ (Telephone is 1, its page is 2), hence the explicit mapping. With
// no button checked, checkedId is -1 and the wizard's usual order applies.
int WizardInviteSelect::nextId() const
{
    switch (m_methods.checkedId()) {
    case Telephone:
        return WizardInvite::PhonePage;
    case InstantMessenger:
        return WizardInvite::InstantMessagePage;
    case Email:
        return WizardInvite::EmailPage;
    default:
        return QWizardPage::nextId();
    }
}
