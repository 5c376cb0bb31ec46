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

// Pointer control maps go straight to the sink, paused or not, and only while this window presents.
void SharedWhiteBoard::sendPointerControl(const QString& key, bool value)
{
    Document* slide = currentDocument();
    if (!slide || !sinkConnected() || !m_presenter)
        return;
    activeNetworkSink()->sendParticipantMap(slide->workbookId(), slide->slideId, localPointerNumber(), true,
                                            {{key, value}});
}

void SharedWhiteBoard::sendPointersLocked(bool locked)
{
    m_pointersLocked = locked;
    sendPointerControl(QStringLiteral("lp"), locked);
}

void SharedWhiteBoard::sendPointerNamesShown(bool shown)
{
    m_pointerNamesShown = shown;
    sendPointerControl(QStringLiteral("pn"), shown);
}

void SharedWhiteBoard::sendClearPointers(bool clear) { sendPointerControl(QStringLiteral("cp"), clear); }

void SharedWhiteBoard::sendPointerVisibility() {}

} // namespace KX
