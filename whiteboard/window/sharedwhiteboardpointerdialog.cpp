// The window's side of the pointer dialog: showing it, and the pointer messages its choices send.
#include "whiteboard/window/sharedwhiteboard.h"

#include "whiteboard/document/document.h"
#include "whiteboard/stream/wbnetworkimpl.h"
#include "whiteboard/window/pointerdialog.h"

namespace KX {

PointerDialog* SharedWhiteBoard::pointerDialog()
{
    if (!m_pointerDialog) {
        m_pointerDialog = new PointerDialog(this, this, m_presenter);
        m_pointerDialog->setWindowFlags(m_pointerDialog->windowFlags() | Qt::WindowStaysOnTopHint);
        m_pointerDialog->readSettings();
    }
    return m_pointerDialog;
}

void SharedWhiteBoard::slotPointerDialogTriggered()
{
    PointerDialog* dialog = pointerDialog();
    dialog->setPresenterControlsVisible(m_presenter);
    dialog->show();
    dialog->raise();
}

QPoint SharedWhiteBoard::windowPosition() const { return pos(); }

void SharedWhiteBoard::repaintCurrentSlide()
{
    if (Document* slide = currentDocument())
        slide->update();
}

} // namespace KX
