#include "core/desktop/dialogshortcut.h"

#include "ui_dialogshortcut.h"

DialogShortcut::DialogShortcut(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::DialogShortcutClass>())
{
    ui->setupUi(this);
    connect(ui->editName, &QLineEdit::textEdited, this, &DialogShortcut::SlotTextEdited);
    // Nothing typed yet counts as not confirmable.
    SlotTextEdited();
    hide();
}

DialogShortcut::~DialogShortcut() = default;

void DialogShortcut::SlotTextEdited()
{
    ui->btnCreate->setEnabled(!ui->editName->text().trimmed().isEmpty());
}

void DialogShortcut::on_btnCreate_clicked()
{
    const QString text = ui->editName->text().trimmed();
    QString reduced;
    for (const QChar c : text) {
        if (c.isLetterOrNumber())
            reduced.append(c);
    }
    // A name of blanks and punctuation only reduces to nothing: not a name.
    if (reduced.isEmpty()) {
        ui->btnCreate->setEnabled(false);
        return;
    }
    m_name = reduced;
    accept();
}

void DialogShortcut::on_btnCancel_clicked()
{
    reject();
    close();
}
