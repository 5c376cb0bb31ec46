/*
 * Builds a message box with two buttons of its own, runs it in a nested event loop and turns the
 * clicked button into an answer. The box may be destroyed while that loop runs, so it is watched
 * by a guarded pointer and touched afterwards only if it still exists.
 */
#include "whiteboard/document/slidefitquestion.h"

#include "core/services/dialoghelpers.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace KX {

namespace {

// Supplies tr() with the context KX::Document; translations are looked up by context, so another
// name here would lose them.
struct SlideFitTexts
{
    Q_DECLARE_TR_FUNCTIONS(KX::Document)
};

} // namespace

SlideFitQuestion::Answer SlideFitQuestion::ask(QWidget* parent)
{
    QMessageBox* box = showMessageBoxWithLogo(
        SlideFitTexts::tr("Slide not large enough"),
        SlideFitTexts::tr("The pasted contents are larger than the slide.\nDo you want to resize the slide to fit the contents\n"
           "or scale the contents to fit the slide?"),
        parent, true, QMessageBox::Question, QMessageBox::NoButton, false);
    QPointer<QMessageBox> guard(box);
    QAbstractButton* resize = box->addButton(SlideFitTexts::tr("Resize Slide"), QMessageBox::AcceptRole);
    QAbstractButton* scale = box->addButton(SlideFitTexts::tr("Scale Contents"), QMessageBox::RejectRole);
    // Shown before its buttons were added, the box gave itself an OK button: the question has two.
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
        // removeButton() takes the button out without deleting it, so it is deleted here.
        box->removeButton(ok);
        delete ok;
    }
    box->setDefaultButton(qobject_cast<QPushButton*>(resize));
    box->setEscapeButton(static_cast<QAbstractButton*>(nullptr));
    box->exec();
    if (!guard)
        return Closed;
    // Read while the box is still alive; the buttons belong to it.
    QAbstractButton* clicked = box->clickedButton();
    dialogParentRemove(box);
    box->deleteLater();
    return clicked == resize ? ResizeSlide : clicked == scale ? ScaleContents : Closed;
}

} // namespace KX
