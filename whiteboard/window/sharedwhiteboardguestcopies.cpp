// Guest copies: the presenter hands participants a copy of the current slide, or the presenter
// role, from the sharing menu; a participant named in such a request copies the shared slide into
// a workbook of its own.
#include "whiteboard/window/sharedwhiteboard.h"

#include "dialogs/whiteboard/sharingmenu.h"
#include "whiteboard/document/document.h"
#include "whiteboard/document/undostack.h"
#include "whiteboard/panels/panelquestions.h"
#include "whiteboard/panels/workbook.h"
#include "whiteboard/panels/workbookbar.h"
#include "whiteboard/stream/wbsave2array.h"
#include "whiteboard/stream/whiteboardnetworkcallback.h"

#include <QGraphicsView>
#include <QMessageBox>

namespace KX {

// Turns a choice in the sharing menu into a control map for the participants, a grant of the
// presenter role, or both. On the receiving side a copy request finds its source slide, creates a
// workbook and replays the slide's history into a new slide there. The copy is therefore built
// from the recorded commands, up to the source's current undo position, and not from a picture of
// the slide. The window keeps the new workbook's id in m_guestCopyWorkbookId.
void SharedWhiteBoard::SlotShareMenuAccepted()
{
    if (!m_sharingMenu)
        return;
    const QStringList ids = m_sharingMenu->selectedParticipants();
    if (ids.isEmpty())
        return;
    const int mode = m_sharingMenu->shareMode();
    if (mode == SharingMenu::ChangePresenter) {
        // The presenter role goes to one participant, so a selection of two or more ends here with
        // nothing sent.
        if (ids.size() == 1) {
            emit SignalGrantPresentation(ids.first());
            m_markupCopyWanted = true;
        }
        return;
    }
    // Handing over the role is handled above and needs no presenting; sending a copy does.
    if (!m_presenter) {
        PanelQuestions::ask(QMessageBox::Information, tr("Present First"),
                            tr("Please start presenting the workbook before sharing a copy of a slide."),
                            QMessageBox::Ok, m_hostWidget);
        return;
    }
    // The value is the list of chosen ids: "a" and "b" travel as "a,b". Without a current document
    // the map goes out with this key alone.
    QVariantMap map{{QStringLiteral("dupplicateSharedSlide"), ids.join(QLatin1Char(','))}};
    if (Document* current = currentDocument()) {
        Workbook* book = workbook(current->workbookId());
        map.insert(QStringLiteral("slideName"), book ? book->tabText(book->indexOf(current->firstView())) : QString());
        map.insert(QStringLiteral("workbookName"), currentWorkbookName());
        map.insert(QStringLiteral("workbookId"), current->workbookId());
        map.insert(QStringLiteral("slideId"), current->slideId);
    }
    sendControlMap(map);
    // The copy request is sent before the role is granted, and the grant again needs exactly one
    // participant.
    if (mode == SharingMenu::ShareAndPresentCopy && ids.size() == 1) {
        emit SignalGrantPresentation(ids.first());
        m_markupCopyWanted = true;
    }
}

void SharedWhiteBoard::slotDuplicateSharedSlideForGuests()
{
    // Here the value is true instead of an id list, so the request names no particular
    // participants.
    QVariantMap map{{QStringLiteral("dupplicateSharedSlide"), true}};
    if (Document* current = currentDocument()) {
        Workbook* book = workbook(current->workbookId());
        map.insert(QStringLiteral("slideName"), book ? book->tabText(book->indexOf(current->firstView())) : QString());
        map.insert(QStringLiteral("workbookName"), book ? book->name : QString());
    }
    sendControlMap(map);
}

void SharedWhiteBoard::copySharedSlideForGuest(int workbookId, int slideId, const QString& workbookName,
                                               const QString& slideName)
{
    copySlideForGuest(document(workbookId, slideId), workbookName, slideName);
}

void SharedWhiteBoard::copyCurrentSharedSlideForGuest(const QString& workbookName, const QString& slideName)
{
    // With no bar the source is null, which copySlideForGuest accepts.
    copySlideForGuest(m_workbookBar ? m_workbookBar->sharedScene() : nullptr, workbookName, slideName);
}

void SharedWhiteBoard::copySlideForGuest(Document* source, const QString& workbookName, const QString& slideName)
{
    if (!m_workbookBar)
        return;
    // The workbook is created before the source is checked, so a missing source still leaves a new
    // workbook, without the copied slide.
    const int copyId = m_workbookBar->newWorkbook(workbookName, -1, true, true);
    if (source && source->getUndoStack()) {
        // The source's undo index becomes the stop position: at index 9 the replay is told to stop
        // at 9. The final -1 leaves the copy's own undo index as the replay left it.
        copySlideByReplay(source, copyId, source->getUndoStack()->index(), slideName, -1);
        m_workbookBar->refreshSharedWorkbooks();
        m_sharedSlideCopied = true;
        m_guestCopyWorkbookId = copyId;
        m_workbookBar->setCurrentWorkbook(copyId);
    }
    setWorkbookActionsEnabled(true);
}

// The least the copies need: the slide's history replayed into a new slide. Duplicating slides in
// general (images, names, positions) is the workbooks' share of the window.
Document* SharedWhiteBoard::copySlideByReplay(Document* source, int targetWorkbookId, int undoIndexToStop,
                                              const QString& name, int undoIndex)
{
    Workbook* target = workbook(targetWorkbookId);
    if (!source || !target)
        return nullptr;
    auto* copy = qobject_cast<Document*>(target->addSlideView(-1, Workbook::WhiteboardSlide));
    if (!copy)
        return nullptr;
    copy->setSceneRect(source->sceneRect());
    copy->sharedSlideName = name;
    if (!name.isEmpty())
        target->renameSlide(copy->slideId, name, false);
    // The flag is raised only after the early returns above, so a failed start can't leave it set.
    m_duplicating = true;
    WbSave2Array history(this);
    // The history is written under the target workbook's id, and the callback below gets that id
    // and the new slide's id.
    source->sendHistory(&history, targetWorkbookId, false);
    WhiteboardNetworkCallback replay(this, false, targetWorkbookId, copy->slideId);
    replay.setStopPosition(undoIndexToStop);
    // A second object reads the bytes the first one collected; the callback and its stop position
    // must be ready before reading starts.
    WbSave2Array reader(this, history.data());
    reader.startReading(&replay);
    reader.readArray();
    m_duplicating = false;
    if (undoIndex >= 0)
        copy->getUndoStack()->setIndex(undoIndex);
    return copy;
}

} // namespace KX
