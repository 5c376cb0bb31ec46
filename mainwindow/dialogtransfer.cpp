// The transfer box of the transfer hot key, with its list of recent transfer numbers.
#include "mainwindow/dialogtransfer.h"

#include "core/desktop/pictures.h"

#include "panels/kxlineedit.h"

#include "core/services/settingsstore.h"

#include <QCompleter>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

const char* const DialogTransfer::kLastNumberKey = "pref_pxLastTransferNumber";
const char* const DialogTransfer::kRecentListKey = "dialogTransferRecentDialList";
const char* const DialogTransfer::kClearWord = "clear";

void Ui::DialogTransferClass::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("DialogTransferClass"));
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->resize(243, 96);
    dialog->setWindowIcon(KX::Picture(QStringLiteral("kestrix-new-logo.png")));
    vboxLayout = new QVBoxLayout(dialog);
    vboxLayout->setObjectName(QStringLiteral("vboxLayout"));
    hboxLayout = new QHBoxLayout();
    hboxLayout->setObjectName(QStringLiteral("hboxLayout"));
    lbl = new QLabel(dialog);
    lbl->setObjectName(QStringLiteral("lbl"));
    hboxLayout->addWidget(lbl);
    editTransferNumber = new KxLineEdit(dialog);
    editTransferNumber->setObjectName(QStringLiteral("editTransferNumber"));
    hboxLayout->addWidget(editTransferNumber);
    vboxLayout->addLayout(hboxLayout);
    hboxLayout1 = new QHBoxLayout();
    hboxLayout1->setObjectName(QStringLiteral("hboxLayout1"));
    hboxLayout1->setContentsMargins(0, 0, 0, 0);
    hboxLayout1->addItem(new QSpacerItem(131, 31, QSizePolicy::Expanding, QSizePolicy::Minimum));
    btnOk = new QPushButton(dialog);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    hboxLayout1->addWidget(btnOk);
    btnCancel = new QPushButton(dialog);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    hboxLayout1->addWidget(btnCancel);
    vboxLayout->addLayout(hboxLayout1);
    lbl->setBuddy(editTransferNumber);
    QWidget::setTabOrder(editTransferNumber, btnOk);
    QWidget::setTabOrder(btnOk, btnCancel);
    retranslateUi(dialog);
    // The form's own connections come first, so accept() and reject() run before the handlers.
    QObject::connect(btnOk, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(btnCancel, &QPushButton::clicked, dialog, &QDialog::reject);
    QMetaObject::connectSlotsByName(dialog);
}

void Ui::DialogTransferClass::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("DialogTransferClass", "Transfer Call"));
    lbl->setText(QCoreApplication::translate("DialogTransferClass", "Number"));
    btnOk->setText(QCoreApplication::translate("DialogTransferClass", "OK"));
    btnCancel->setText(QCoreApplication::translate("DialogTransferClass", "Cancel"));
}

DialogTransfer::DialogTransfer(QWidget* parent)
    : QDialog(parent)
{
    ui.setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    if (ui.editTransferNumber) {
        ResetNumber();
        connect(ui.editTransferNumber, &KxLineEdit::SignalDownArrow, this, &DialogTransfer::SlotDownArrow,
                Qt::QueuedConnection);
    }
    hide();
}

void DialogTransfer::ResetNumber()
{
    ui.editTransferNumber->setText(settingsGetString(QLatin1String(kLastNumberKey), QString(), false));
}

bool DialogTransfer::LoadRecentNumbers()
{
    m_cleared = false;
    const QStringList recent = settingsGetValue(QLatin1String(kRecentListKey), QStringList(), false).toStringList();
    auto* completer = new QCompleter(recent);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    completer->setModelSorting(QCompleter::CaseInsensitivelySortedModel);
    ui.editTransferNumber->setCompleter(completer);
    ShowOver(nullptr);
    ui.editTransferNumber->setFocus();
    ui.editTransferNumber->selectAll();
    const int result = exec();
    if (result != QDialog::Accepted)
        on_btnCancel_clicked();
    ui.editTransferNumber->setCompleter(nullptr);
    delete completer;
    // "clear" only clears the list: it is no number to transfer to.
    return result == QDialog::Accepted && !m_cleared;
}

QString DialogTransfer::GetNumber() const
{
    return ui.editTransferNumber ? ui.editTransferNumber->text().trimmed() : QString();
}

void DialogTransfer::Retranslate()
{
    ui.retranslateUi(this);
}

void DialogTransfer::ShowOver(QWidget* parent)
{
    if (parent && parent != parentWidget())
        setParent(parent, windowFlags());
    if (windowModality() == Qt::ApplicationModal)
        setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    show();
    activateWindow();
    setFocus();
}

KX::HRESULT DialogTransfer::AddRecentNumber(const QString& number)
{
    QStringList recent = settingsGetValue(QLatin1String(kRecentListKey), QStringList(), false).toStringList();
    if (number == QLatin1String(kClearWord)) {
        recent.clear();
        if (KX::Failed(settingsSetValue(QLatin1String(kRecentListKey), recent)))
            return KX::E_FAIL;
        return KX::S_FALSE;
    }
    if (recent.contains(number, Qt::CaseInsensitive))
        return KX::S_FALSE;
    recent.prepend(number);
    if (KX::Failed(settingsSetValue(QLatin1String(kRecentListKey), recent)))
        return KX::E_FAIL;
    return KX::S_OK;
}

void DialogTransfer::on_btnOk_clicked()
{
    const QString number = GetNumber();
    if (number.isEmpty())
        return;
    accept();
    if (number == QLatin1String(kClearWord)) {
        // Neither a transfer target nor a number to offer again.
        m_cleared = true;
        AddRecentNumber(number);
        ResetNumber();
        return;
    }
    settingsSetOrRemoveString(QLatin1String(kLastNumberKey), number);
    AddRecentNumber(number);
}

void DialogTransfer::on_btnCancel_clicked()
{
    reject();
    if (ui.editTransferNumber)
        ResetNumber();
    hide();
}

void DialogTransfer::SlotDownArrow()
{
    QCompleter* completer = ui.editTransferNumber ? ui.editTransferNumber->completer() : nullptr;
    if (!completer)
        return;
    completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completer->setModelSorting(QCompleter::CaseInsensitivelySortedModel);
    completer->complete(QRect());
}

void DialogTransfer::SlotFilterAutoCompletion()
{
    QCompleter* completer = ui.editTransferNumber ? ui.editTransferNumber->completer() : nullptr;
    if (!completer)
        return;
    completer->setCompletionMode(QCompleter::PopupCompletion);
    completer->setModelSorting(QCompleter::CaseInsensitivelySortedModel);
    completer->complete(QRect());
}
