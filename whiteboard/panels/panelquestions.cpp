/*
 * Shows message boxes and a text prompt, each registered with the dialog helpers. ask and askText
 * block in exec and pair a push with a take around it; tell hands its box to openRegistered and
 * does not wait.
 */
#include "whiteboard/panels/panelquestions.h"

#include "core/services/dialoghelpers.h"

#include <QInputDialog>

namespace KX {

QMessageBox::StandardButton PanelQuestions::ask(QMessageBox::Icon icon, const QString& title, const QString& text,
                                                QMessageBox::StandardButtons buttons, QWidget* parent,
                                                QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, title, text, buttons, parent);
    box.setDefaultButton(defaultButton);
    dialogParentPush(&box, text, false);
    const auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
    // The box lives on the stack, so it has to be unregistered before the return destroys it.
    dialogParentTake(&box);
    return pressed;
}

void PanelQuestions::tell(QMessageBox::Icon icon, const QString& title, const QString& text, QWidget* parent)
{
    // Created on the heap because the box outlives this call.
    openRegistered(new QMessageBox(icon, title, text, QMessageBox::Ok, parent), text, nullptr);
}

QString PanelQuestions::askText(const QString& title, const QString& label, const QString& text, QWidget* parent)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setTextEchoMode(QLineEdit::Normal);
    dialog.setTextValue(text);
    dialogParentPush(&dialog, title, false);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    dialogParentTake(&dialog);
    // A cancelled prompt and an accepted empty text give the same result, so callers cannot tell
    // them apart.
    return accepted ? dialog.textValue() : QString();
}

} // namespace KX
