#include "whiteboard/document/slidefitquestion.h"

#include "core/services/dialoghelpers.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace KX {

SlideFitQuestion::Answer SlideFitQuestion::ask(QWidget* parent)
{
    auto tr = [](const char* text) { return QCoreApplication::translate("KX::Document", text); };
    QMessageBox* box = showMessageBoxWithLogo(
        tr("Slide not large enough"),
        tr("The pasted contents are larger than the slide.\nDo you want to resize the slide to fit the contents\n"
           "or scale the contents to fit the slide?"),
        parent, true, QMessageBox::Question, QMessageBox::NoButton, false);
    QPointer<QMessageBox> guard(box);
    QAbstractButton* resize = box->addButton(tr("Resize Slide"), QMessageBox::AcceptRole);
    QAbstractButton* scale = box->addButton(tr("Scale Contents"), QMessageBox::RejectRole);
    box->setDefaultButton(qobject_cast<QPushButton*>(resize));
    box->setEscapeButton(static_cast<QAbstractButton*>(nullptr));
    box->exec();
    if (!guard)
        return Closed;
    QAbstractButton* clicked = box->clickedButton();
    dialogParentRemove(box);
    box->deleteLater();
    return clicked == resize ? ResizeSlide : clicked == scale ? ScaleContents : Closed;
}

} // namespace KX
