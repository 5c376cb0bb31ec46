// The senders: which sink carries a message, whether the local user may send it, and the slide
// buffers that hold a paused presenter's messages until sharing resumes.
#include "whiteboard/window/sharedwhiteboard.h"

#include "whiteboard/document/document.h"
#include "whiteboard/document/undostack.h"
#include "whiteboard/panels/workbookbar.h"
#include "whiteboard/stream/wbnetworking.h"
#include "whiteboard/stream/wbsave2array.h"

#include <QTimer>

namespace KX {

WbNetworkImpl* SharedWhiteBoard::activeNetworkSink() const
{
    if (m_liveSink && m_liveSink->isConnected())
        return m_liveSink;
    return m_fallbackSink;
}

SlideMessageSink* SharedWhiteBoard::activeSink()
{
    return activeNetworkSink();
}

bool SharedWhiteBoard::sinkConnected() const
{
    const WbNetworkImpl* sink = activeNetworkSink();
    return sink && sink->isConnected();
}

WbSave2Array* SharedWhiteBoard::slideBuffer(GraphicsScene* slide)
{
    if (!slide)
        return nullptr;
    WbSave2Array*& buffer = m_slideBuffers[slide];
    if (!buffer) {
        buffer = new WbSave2Array(this);
        connect(slide, &QObject::destroyed, this, [this, slide] { delete m_slideBuffers.take(slide); });
    }
    return buffer;
}

void SharedWhiteBoard::sendImageLink(int workbookId, int slideId, int imageId, bool linked)
{
    if (pausedRoute()) {
        if (WbSave2Array* buffer = slideBuffer(scene(workbookId, slideId)))
            buffer->sendImageLink(workbookId, slideId, imageId, linked);
    } else if (sinkConnected() && m_presenter) {
        activeNetworkSink()->sendImageLink(workbookId, slideId, imageId, linked);
    }
}

// Pictures reach the participants as cloud links in the commands that show them.
bool SharedWhiteBoard::sendImageData(int, int, const QString&, const QByteArray&)
{
    return false;
}

void SharedWhiteBoard::sendParticipantMap(int workbookId, int slideId, int pointerNumber, bool visible,
                                          const QVariantMap& map)
{
    if (sinkConnected() && m_hasPresenter && !m_paused)
        activeNetworkSink()->sendParticipantMap(workbookId, slideId, pointerNumber, visible, map);
}

void SharedWhiteBoard::sendUndoIndex(int workbookId, int slideId, int index, bool clear)
{
    if (pausedRoute()) {
        if (WbSave2Array* buffer = slideBuffer(scene(workbookId, slideId)))
            buffer->sendUndoIndex(workbookId, slideId, index, clear);
    } else if (sinkConnected() && m_presenter) {
        activeNetworkSink()->sendUndoIndex(workbookId, slideId, index, clear);
    } else {
        return;
    }
    m_lastSentUndoIndex = index;
}

void SharedWhiteBoard::sendRemove(int workbookId, int slideId)
{
    if (sinkConnected() && m_presenter)
        activeNetworkSink()->sendRemove(workbookId, slideId);
}

void SharedWhiteBoard::sendSlideMap(int workbookId, int slideId, const QVariantMap& map)
{
    GraphicsScene* slide = scene(workbookId, slideId);
    if (pausedRoute()) {
        if (WbSave2Array* buffer = slideBuffer(slide)) {
            buffer->sendSlideMap(workbookId, slideId, map);
            slide->slideSent = true;
        }
    } else if (sinkConnected() && m_presenter) {
        activeNetworkSink()->sendSlideMap(workbookId, slideId, map);
        if (slide)
            slide->slideSent = true;
    }
}

void SharedWhiteBoard::sendControlMap(const QVariantMap& map)
{
    if (!sinkConnected() || !m_presenter)
        return;
    if (m_paused) {
        if (Document* current = currentDocument())
            slideBuffer(current)->sendControlMap(map);
        else
            activeNetworkSink()->sendControlMap(map);
        return;
    }
    activeNetworkSink()->sendControlMap(map);
}

void SharedWhiteBoard::undoItemChanged(int currentIndex)
{
    Document* slide = currentDocument();
    if (!slide || m_slideChangeGuard || m_loading || m_closing || (m_workbookBar && m_workbookBar->isRemovingWorkbook()))
        return;
    UndoStack* stack = slide->getUndoStack();
    // A pushed command travels as its own command message.
    if (stack && !stack->isPushing() && (currentIndex != stack->count() || currentIndex != m_lastSentUndoIndex)) {
        sendUndoIndex(slide->workbookId(), slide->slideId, currentIndex, false);
        m_lastSentUndoIndex = currentIndex;
    }
    // A text changed under the selection (an edited link, an undone edit) shows its own font in the
    // panel, not the one the panel showed before; once the command is done with the text.
    const QList<QGraphicsItem*> selected = slide->selectedItems();
    if (selected.size() == 1)
        if (Item* item = slide->toItem(selected.first()); item && item->itemType() == Item::TextItem)
            QTimer::singleShot(0, this, &SharedWhiteBoard::updateShapeActions);
    RequestQmlViewUpdate();
}

} // namespace KX
