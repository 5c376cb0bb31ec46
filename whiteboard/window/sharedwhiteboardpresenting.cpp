// Presenting: the call state the session reports, the start button through start, take-over,
// pause, resume and stop, the presentation-state announcements, the viewer's copy of the presented
// workbook and the markup copy of the presented slide.
#include "whiteboard/window/sharedwhiteboard.h"

#include "whiteboard/document/document.h"
#include "whiteboard/document/undostack.h"
#include "whiteboard/panels/panelquestions.h"
#include "whiteboard/panels/undoview.h"
#include "whiteboard/panels/workbook.h"
#include "whiteboard/panels/workbookbar.h"
#include "whiteboard/stream/wbnetworking.h"
#include "whiteboard/stream/wbsave2array.h"
#include "whiteboard/window/ui_whiteboardwindow.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QToolButton>

namespace KX {

namespace {

QVariantMap presentationState(const char* state)
{
    return {{QStringLiteral("wb_presentation_state"), QLatin1String(state)}};
}

} // namespace

// Every look of the start button is set here, so that showStartOnMenu can follow each change of
// icon, text or enabled state.
void SharedWhiteBoard::setStartFace(const char* icon, const QString& tooltip, const QString& text, bool enabled)
{
    m_startButton->setIcon(Ui_WhiteBoardWindow::icon(icon));
    m_startButton->setToolTip(tooltip);
    m_startButton->setText(text);
    m_startButton->setEnabled(enabled);
    showStartOnMenu();
}

void SharedWhiteBoard::onCallStateChanged(bool connected, bool moderator, bool hasPresenter, bool presenter)
{
    // The old state is kept before the members are overwritten: the hello, the start of presenting
    // and the presenter signal below depend on what changed, not just on what holds now.
    const bool wasConnected = m_connected;
    const bool wasPresenter = m_presenter;
    const bool hadPresenter = m_hasPresenter;
    m_connected = connected;
    m_moderator = moderator;
    m_hasPresenter = hasPresenter;
    m_presenter = presenter;
    // Hidden first in every case; the branch for a viewer of someone else's presentation shows it
    // again.
    if (m_uiBuilt)
        m_ui->actionReload_Slide->setVisible(false);
    // A pause belongs to the presentation it was taken in: it goes with the role.
    if (m_paused && !m_presenter) {
        m_paused = false;
        emit SignalPresentationPausedChanged();
    }

    if (!connected) {
        showNotConnected();
    } else {
        // The hello goes once per connection. Later reports, such as a change of presenter, find
        // wasConnected true and skip it.
        if (!wasConnected)
            if (WbNetworkImpl* sink = activeNetworkSink())
                sink->sendHello(m_version);
        // Nobody presents: the viewer's copy goes, the button offers a start to moderators alone,
        // and any running pointer ends.
        if (!hasPresenter) {
            showViewerWorkbook(false);
            setStartFace("play.png", tr("Start Sharing Whiteboard"), tr("&Start Sharing Whiteboard"), moderator);
            if (m_uiBuilt)
                m_ui->actionStop_Presenting->setEnabled(false);
            emit SignalPointerDialogShown(false);
            refreshPointers(true);
            stopPointer();
            // A copy made during the last presentation must not make copySharedSlideToMarkups skip
            // its first call in the next one.
            m_sharedSlideCopied = false;
        } else {
            emit SignalPointerDialogPresenterControls(m_presenter);
            if (!m_presenter) {
                if (m_uiBuilt)
                    m_ui->actionReload_Slide->setVisible(true);
                // A viewer does not know the presenter's pointer settings, so it asks;
                // sendPointerSettings is the presenter's answer.
                requestPointerState();
                if (Document* current = currentDocument()) {
                    refreshPointers(true);
                    current->livePointerPos = kHiddenPointerPos;
                    current->update();
                }
            } else if (!wasPresenter) {
                // This branch runs when the role is gained, not on each report while presenting.
                // The workbooks are reset before the current one is read for the upload.
                if (m_workbookBar) {
                    m_workbookBar->resetWorkbooks();
                    uploadSlideImages(m_workbookBar->currentWorkbook(), nullptr);
                }
                setStartFace("pause.png", tr("Pause Sharing Whiteboard"), tr("Pau&se Sharing Whiteboard"), true);
                if (m_uiBuilt)
                    m_ui->actionDuplicate_Shared_Slide_for_Guests->setEnabled(true);
                // Announced once the session has granted the role, never on the request alone.
                sendWhiteboardStarted();
            }
        }
    }
    setModerator(moderator, true);
    // The builder enables the button for any moderator; without a connection there is nothing to start.
    if (!connected)
        m_startButton->setEnabled(false);
    showStartOnMenu();
    // The role handed from one participant to another while the board stays presented is a
    // change too: whoever follows the presenter has another name to show.
    const bool handedOn = hasPresenter && hadPresenter
                          && m_presenterCall.compare(m_announcedPresenterCall, Qt::CaseInsensitive) != 0;
    // Stored before the signal goes out, and emptied when nobody presents, so that the next report
    // compares with the presenter known now.
    m_announcedPresenterCall = hasPresenter ? m_presenterCall : QString();
    if (hasPresenter != hadPresenter || handedOn)
        emit SignalPresenterChanged(hasPresenter);
    if (Document* current = currentDocument()) {
        current->update();
        if (Workbook* book = workbook(current->workbookId()))
            emit book->updateImagesFromCacheSignal();
    }
}

void SharedWhiteBoard::showNotConnected()
{
    emit SignalPointerDialogShown(false);
    refreshPointers(true);
    stopPointer();
    removeViewerWorkbooks();
    if (m_workbookBar)
        m_workbookBar->resetWorkbooks();
    setStartFace("play_disabled.png", tr("Not Connected"), tr("Not Connected"), false);
    if (m_uiBuilt)
        m_ui->actionStop_Presenting->setEnabled(false);
    // With -1, the next copy of a shared slide opens a new markups workbook instead of adding to
    // the one from the ended call.
    m_markupsWorkbookId = -1;
    m_sharedSlideCopied = false;
    // The button may have no menu; deleting a null pointer does nothing.
    delete m_startButton->menu();
}

// One button serves for start, take-over, pause and resume, and the role flags decide which. The
// first two only ask for the role: m_presenter changes when the session reports back through
// onCallStateChanged. A participant who is neither moderator nor presenter gets no more than the
// update at the end.
void SharedWhiteBoard::pausePresentation()
{
    if (m_moderator && !m_hasPresenter) {
        setStartFace("pause.png", tr("Pause Sharing Whiteboard"), tr("Pau&se Sharing Whiteboard"), true);
        if (m_uiBuilt)
            m_ui->actionStop_Presenting->setEnabled(true);
        if (m_undoView)
            m_undoView->setEnabled(true);
        emit SignalWhiteboardRequestPresenter(true);
    } else if (m_moderator && m_hasPresenter && !m_presenter) {
        // No is the default, so closing the question or pressing Enter leaves the other presenter
        // in place, and nothing has been changed by then.
        const auto answer = PanelQuestions::ask(QMessageBox::Question, tr("Take Presentation?"),
                                                tr("There is another user presenting.\nDo you want to present instead?"),
                                                QMessageBox::Yes | QMessageBox::No, m_hostWidget, QMessageBox::No);
        if (answer == QMessageBox::Yes) {
            setStartFace("pause.png", tr("Pause Sharing Whiteboard"), tr("Pau&se Sharing Whiteboard"), true);
            if (m_uiBuilt)
                m_ui->actionStop_Presenting->setEnabled(true);
            if (m_undoView)
                m_undoView->setEnabled(true);
            emit SignalWhiteboardRequestPresenter(true);
        }
    } else if (m_presenter) {
        // Switched before any sending: on resume sendCurrentSlide would drop its message if the
        // pause were still on.
        m_paused = !m_paused;
        emit SignalPresentationPausedChanged();
        if (m_paused) {
            emit SignalPointerDialogShown(false);
            refreshPointers(true);
            stopPointer();
            // Sent while the pause is already on: the pointer senders ignore it, viewers must hear it.
            sendClearPointers(true);
            setStartFace("play.png", QStringLiteral("Resume Sharing Whiteboard"), tr("Re&sume Sharing Whiteboard"),
                         m_startButton->isEnabled());
        } else {
            // Every slide's held messages go, in tab order, before the current slide is shown again.
            if (m_workbookBar && sinkConnected())
                for (int id : m_workbookBar->workbookIds())
                    if (Workbook* book = workbook(id))
                        for (int index = 0; index < book->count(); ++index)
                            if (GraphicsScene* slide = book->sceneAt(index))
                                if (m_slideBuffers.value(slide) && !m_slideBuffers.value(slide)->isEmpty())
                                    activeNetworkSink()->send(m_slideBuffers.value(slide)->takeData());
            setStartFace("pause.png", QStringLiteral("Pause Sharing Whiteboard"), tr("Pau&se Sharing Whiteboard"), true);
            if (Document* current = currentDocument())
                sendCurrentSlide(current->workbookId(), current->slideId, false, false);
            // The announcement comes last, so viewers have the held messages and the current slide
            // before they hear that the presentation goes on.
            sendSlideMap(-1, -1, presentationState("wb_presentation_started"));
        }
    }
    // Queued for the event loop, so the update runs after this slot has returned and the new state
    // is complete.
    QTimer::singleShot(0, this, &SharedWhiteBoard::SlotUpdate);
}

void SharedWhiteBoard::sendWhiteboardStarted()
{
    // Sent straight to the sink, past the board's own sendSlideMap, and only while this client
    // holds the role.
    if (sinkConnected() && m_presenter)
        activeNetworkSink()->sendSlideMap(-1, -1, presentationState("wb_presentation_started"));
}

// Sends the current slide with all it needs: workbook information, slide information, the slide's
// history, and last the message that makes it current.
void SharedWhiteBoard::sendPresentationAsItStands()
{
    if (!sinkConnected() || !m_presenter || m_paused)
        return;
    Document* slide = currentDocument();
    Workbook* book = slide ? workbook(slide->workbookId()) : nullptr;
    // A viewer's workbook is a copy of what someone else presents, so it is not sent out as this
    // client's own.
    if (!book || book->isViewer())
        return;
    WbNetworkImpl* sink = activeNetworkSink();
    const int wb = book->id(), id = slide->slideId;
    // The marker with true opens the batch and the one with false closes it. Both must name the
    // same workbook and slide, and everything between them belongs to the batch, so no early
    // return may come in between.
    sink->sendBatchMarker(wb, id, true);
    book->writeDocumentInfo(sink, book->name, m_version, true);
    book->writeCurrentSlideInfo(sink, slide, true);
    slide->sendHistory(sink, wb, false);
    sink->sendCurrentSlide(wb, id, false);
    sink->sendBatchMarker(wb, id, false);
}

void SharedWhiteBoard::stopPresentation()
{
    if (!activeNetworkSink())
        return;
    if (Document* current = currentDocument())
        current->update();
    // Viewers hear of the stop also when it comes during a pause, which holds slide messages back.
    if (sinkConnected() && m_presenter)
        activeNetworkSink()->sendSlideMap(-1, -1, presentationState("wb_presentation_stopped"));
    // This only asks to give the role back. The button, the pause flag and the pointer are put
    // right when onCallStateChanged reports that the role is gone.
    emit SignalWhiteboardRequestPresenter(false);
}

void SharedWhiteBoard::sendCurrentSlide(int workbookId, int slideId)
{
    sendCurrentSlide(workbookId, slideId, false, false);
}

void SharedWhiteBoard::sendCurrentSlide(int workbookId, int slideId, bool flag, bool uploadFirst)
{
    // The board's slide announcements stop here while the sink is down, a slide is being
    // duplicated, the presentation is paused or someone else presents. Callers can therefore call
    // without asking first.
    if (!sinkConnected() || m_duplicating || m_paused || !m_presenter)
        return;
    // The images are uploaded ahead of the message that points viewers to the slide. If the
    // workbook or slide is not found, the upload is skipped and the message still goes.
    if (uploadFirst) {
        Workbook* book = workbook(workbookId);
        if (Document* slide = document(workbookId, slideId); book && slide)
            uploadSlideImages(book, slide);
    }
    activeNetworkSink()->sendCurrentSlide(workbookId, slideId, flag);
}

// Showing without a valid workbook id does nothing: showViewerWorkbook(true, -1) leaves things as
// they are, while hiding ignores the id.
void SharedWhiteBoard::showViewerWorkbook(bool visible, int sharedWorkbookId)
{
    if (!visible)
        removeViewerWorkbooks();
    else if (sharedWorkbookId >= 0)
        showViewerWorkbook(sharedWorkbookId);
}

QString SharedWhiteBoard::markupCopyName(const QString& slideName, const QString& presenterName)
{
    // The suffix is added once: "Slide 1" with presenter "Host" gives "Slide 1-Host", and that
    // name given in again comes back unchanged.
    const QString suffix = QLatin1Char('-') + presenterName;
    return slideName.endsWith(suffix) ? slideName : slideName + suffix;
}

void SharedWhiteBoard::copySharedSlideToMarkups()
{
    // A copy lets the next call pass without another one: that call clears the flag and returns,
    // and the call after it copies again.
    if (m_sharedSlideCopied) {
        m_sharedSlideCopied = false;
        return;
    }
    Document* shared = m_workbookBar ? m_workbookBar->sharedScene() : nullptr;
    // A slide with an empty undo stack has nothing drawn on it that a replay could copy.
    if (!shared || !shared->getUndoStack() || shared->getUndoStack()->count() == 0)
        return;
    // Read before the copy starts, so the replay gets the place in the history where the shared
    // slide stands now.
    const int undoIndex = shared->getUndoStack()->index();
    const QString name = markupCopyName(shared->slideInfo.value(QStringLiteral("name")).toString(), m_presenterName);
    // The markups workbook is used again for later slides. The id alone is not enough, since the
    // workbook may have been closed meanwhile, and then a new one is made.
    if (m_markupsWorkbookId < 0 || !workbook(m_markupsWorkbookId))
        m_markupsWorkbookId = m_workbookBar->newWorkbook(tr("Markups*"), -1, true, true);
    // The slide is rebuilt in the markups workbook from its history, and the flag is set only
    // after that.
    copySlideByReplay(shared, m_markupsWorkbookId, -1, name, undoIndex);
    m_sharedSlideCopied = true;
}

} // namespace KX
