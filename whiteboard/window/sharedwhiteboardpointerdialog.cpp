// The window's side of the pointer dialog: showing it, and the pointer messages its choices send.
#include "whiteboard/window/sharedwhiteboard.h"

#include "whiteboard/document/document.h"
#include "whiteboard/stream/wbnetworkimpl.h"
#include "whiteboard/window/pointerdialog.h"

#include <QGraphicsView>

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
    // Made before the board was on the screen: the first showing goes by the board.
    if (!dialog->hasPlace())
        dialog->resetPosition();
    dialog->show();
    dialog->raise();
}

QPoint SharedWhiteBoard::windowPosition() const
{
    // The client shows the board in its own view and never this window, which then stands at the
    // screen's corner: the board's place is the slide's view.
    if (!isVisible())
        if (Document* slide = currentDocument())
            if (QGraphicsView* view = slide->view(); view && view->isVisible())
                return view->mapToGlobal(QPoint(0, 0));
    return pos();
}

void SharedWhiteBoard::repaintCurrentSlide()
{
    if (Document* slide = currentDocument())
        slide->update();
}

} // namespace KX
