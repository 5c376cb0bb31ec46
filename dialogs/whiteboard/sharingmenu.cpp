/*
 * Offers three ways to share a slide and a list of participants to share it with. The radio
 * buttons govern the list: copying allows several participants, the other two modes one. Changes
 * of selection pass through SlotSelectionChanged, which keeps the "Select All" box in step and
 * lets updateOk decide whether Ok can be pressed. Accepting emits a signal and hides the window,
 * and the choice stays in the widgets for the owner to read.
 */
#include "dialogs/whiteboard/sharingmenu.h"

#include "dialogs/formwidgets.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int kMenuWidth = 208;
constexpr int kMenuHeight = 316;
constexpr int kSideMargin = 1;
constexpr int kTopMargin = 4;
constexpr int kButtonMaxWidth = 50;
constexpr int kMenuSpacerWidth = 40;
constexpr int kMenuSpacerHeight = 20;

} // namespace

SharingMenu::SharingMenu(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::CustomizeWindowHint)
{
    // Has to come first: the pointers in m_form are null until the form is built.
    buildForm();
    const Form& f = m_form;
    connect(f.btnOk, &QPushButton::clicked, this, &SharingMenu::SlotAccepted);
    connect(f.btnCancel, &QPushButton::clicked, this, &SharingMenu::SlotRejected);
    // Connected to clicked, not toggled: SlotSelectionChanged ticks the box through setChecked,
    // which emits no clicked, so the box and the list do not set each other off in turn.
    connect(f.chkSelectAll, &QCheckBox::clicked, this, &SharingMenu::SlotSelectAll);
    connect(f.listWidget, &QListWidget::itemSelectionChanged, this, &SharingMenu::SlotSelectionChanged);
    // buttonClicked reports clicks alone. Checking a radio button from code changes shareMode()
    // but leaves the list's selection mode as it was.
    connect(f.radioButtonGroup, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &SharingMenu::SlotRadioButtonClicked);
    // Matches the radio button that buildForm checks, since no click has set the mode yet.
    f.listWidget->setSelectionMode(QAbstractItemView::MultiSelection);
    updateOk();
}

void SharingMenu::buildForm()
{
    setObjectName(QStringLiteral("SharingMenu"));
    resize(kMenuWidth, kMenuHeight);
    setWindowTitle(tr("Form"));
    Form& f = m_form;
    auto* outer = Named(new QVBoxLayout(this), "verticalLayout_2");
    outer->setContentsMargins(kSideMargin, kTopMargin, kSideMargin, kSideMargin);
    f.groupBox = Named(new QGroupBox(tr("Whiteboard Sharing Options"), this), "groupBox");
    outer->addWidget(f.groupBox);
    auto* inner = Named(new QVBoxLayout(f.groupBox), "verticalLayout");
    f.rbShareCopyOfSlide = Named(new QRadioButton(tr("Share Copy of Current Slide"), f.groupBox), "rbShareCopyOfSlide");
    f.rbShareCopyOfSlide->setChecked(true);
    f.rbShareAndPresentCopyOfSlide =
        Named(new QRadioButton(tr("Share and Present Copy of Slide"), f.groupBox), "rbShareAndPresentCopyOfSlide");
    f.rbChangePresenter = Named(new QRadioButton(tr("Change Whiteboard Presenter"), f.groupBox), "rbChangePresenter");
    f.listWidget = Named(new QListWidget(f.groupBox), "listWidget");
    f.frame = Named(new QFrame(f.groupBox), "frame");
    f.frame->setFrameShape(QFrame::StyledPanel);
    f.frame->setFrameShadow(QFrame::Raised);
    // The order here is the order on screen. The casts give the braced list one element type,
    // which the loop needs.
    for (QWidget* widget : {static_cast<QWidget*>(f.rbShareCopyOfSlide),
                            static_cast<QWidget*>(f.rbShareAndPresentCopyOfSlide),
                            static_cast<QWidget*>(f.rbChangePresenter), static_cast<QWidget*>(f.listWidget),
                            static_cast<QWidget*>(f.frame)})
        inner->addWidget(widget);
    auto* buttons = Named(new QHBoxLayout(f.frame), "horizontalLayout");
    buttons->setContentsMargins(0, 0, 0, 0);
    f.chkSelectAll = Named(new QCheckBox(tr("Select All"), f.frame), "chkSelectAll");
    f.btnCancel = Named(new QPushButton(tr("Cancel"), f.frame), "btnCancel");
    f.btnOk = Named(new QPushButton(tr("Ok"), f.frame), "btnOk");
    f.btnCancel->setMaximumWidth(kButtonMaxWidth);
    f.btnOk->setMaximumWidth(kButtonMaxWidth);
    buttons->addWidget(f.chkSelectAll);
    buttons->addItem(new QSpacerItem(kMenuSpacerWidth, kMenuSpacerHeight, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttons->addWidget(f.btnCancel);
    buttons->addWidget(f.btnOk);
    // The group reports a click on any of the three through one signal.
    f.radioButtonGroup = new QButtonGroup(this);
    f.radioButtonGroup->setObjectName(QStringLiteral("radioButtonGroup"));
    f.radioButtonGroup->addButton(f.rbShareCopyOfSlide);
    f.radioButtonGroup->addButton(f.rbShareAndPresentCopyOfSlide);
    f.radioButtonGroup->addButton(f.rbChangePresenter);
}

// The item adds itself to the list given as its parent. Ids are stored in upper case so that
// removeParticipant can compare them directly. Duplicates are not looked for, so an id is to be
// added once: a second call with it makes a second row.
void SharingMenu::addParticipant(const QString& callId, const QString& displayName)
{
    auto* item = new QListWidgetItem(displayName, m_form.listWidget);
    item->setData(Qt::UserRole, callId.toUpper());
    updateOk();
}

void SharingMenu::removeParticipant(const QString& callId)
{
    const QString id = callId.toUpper();
    for (int row = 0; row < m_form.listWidget->count(); ++row) {
        if (m_form.listWidget->item(row)->data(Qt::UserRole).toString() == id) {
            // takeItem gives up the list's ownership, so the item must be deleted here. Only the
            // first match goes, and an unknown id changes nothing.
            delete m_form.listWidget->takeItem(row);
            break;
        }
    }
    updateOk();
}

void SharingMenu::clearParticipants()
{
    m_form.listWidget->clear();
    updateOk();
}

QStringList SharingMenu::selectedParticipants() const
{
    QStringList ids;
    // Walks the rows because selectedItems() promises no particular order.
    for (int row = 0; row < m_form.listWidget->count(); ++row) {
        const QListWidgetItem* item = m_form.listWidget->item(row);
        if (item->isSelected())
            ids << item->data(Qt::UserRole).toString();
    }
    return ids;
}

// With neither of the two tested buttons checked, the answer is ShareCopy.
int SharingMenu::shareMode() const
{
    if (m_form.rbChangePresenter->isChecked())
        return ChangePresenter;
    return m_form.rbShareAndPresentCopyOfSlide->isChecked() ? ShareAndPresentCopy : ShareCopy;
}

void SharingMenu::SlotRadioButtonClicked(QAbstractButton* button)
{
    QListWidget* list = m_form.listWidget;
    if (button == m_form.rbShareCopyOfSlide) {
        list->setSelectionMode(QAbstractItemView::MultiSelection);
        m_form.chkSelectAll->setEnabled(true);
    } else {
        // These modes name one participant: of several chosen, the first in the list stays chosen.
        if (list->selectedItems().size() > 1) {
            QListWidgetItem* first = nullptr;
            for (int row = 0; row < list->count() && !first; ++row) {
                if (list->item(row)->isSelected())
                    first = list->item(row);
            }
            list->clearSelection();
            first->setSelected(true);
        }
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        m_form.chkSelectAll->setEnabled(false);
    }
    list->setFocus();
}

// Runs for clicks in the list and for changes made from code alike. With 3 participants, choosing
// all 3 ticks the box, and dropping one unticks it.
void SharingMenu::SlotSelectionChanged()
{
    const int selected = m_form.listWidget->selectedItems().size();
    m_form.chkSelectAll->setChecked(selected == m_form.listWidget->count());
    updateOk();
}

void SharingMenu::updateOk()
{
    // Every mode hands the slide to someone: without a choice there is nothing to accept.
    m_form.btnOk->setEnabled(!m_form.listWidget->selectedItems().isEmpty());
}

// Ok needs no update here, because changing the selection brings SlotSelectionChanged into play.
void SharingMenu::SlotSelectAll(bool selected)
{
    if (selected)
        m_form.listWidget->selectAll();
    else
        m_form.listWidget->clearSelection();
    m_form.listWidget->setFocus();
}

void SharingMenu::SlotAccepted()
{
    // The slot is public and can be called without the button, so the disabled Ok alone does not
    // guarantee a choice.
    if (selectedParticipants().isEmpty())
        return;
    emit SignalAccepted();
    hide();
}

void SharingMenu::SlotRejected()
{
    // The owner gets no signal, and the selection is kept for the next time the window is shown.
    hide();
}

void SharingMenu::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_form.listWidget->setFocus();
}

void SharingMenu::changeEvent(QEvent* event)
{
    // ActivationChange arrives on gaining focus as well as on losing it; isActiveWindow() tells
    // them apart, so that only a loss hides the menu.
    if (isVisible() && event->type() == QEvent::ActivationChange && !isActiveWindow())
        hide();
    QWidget::changeEvent(event);
}
