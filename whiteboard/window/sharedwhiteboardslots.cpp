// The slots of the form's actions and the slide callbacks that editing, files, pictures and
// presenting fill in; what is here is what the window does with them on its own.
#include "whiteboard/window/sharedwhiteboard.h"

#include "whiteboard/document/document.h"
#include "whiteboard/panels/colorpicker.h"
#include "whiteboard/panels/workbook.h"
#include "whiteboard/panels/workbookbar.h"
#include "whiteboard/stream/wbnetworking.h"
#include "whiteboard/window/ui_whiteboardwindow.h"

#include <QAction>
#include <QDir>
#include <QImageReader>
#include <QMenu>
#include <QNetworkReply>

namespace KX {

void SharedWhiteBoard::swapColors()
{
    if (m_colorPicker)
        m_colorPicker->switchColors();
}

void SharedWhiteBoard::setToDefaultColors()
{
    if (m_colorPicker)
        m_colorPicker->resetToBlackAndWhite();
}

void SharedWhiteBoard::showGrid(bool on)
{
    if (GraphicsScene* current = currentScene()) {
        current->gridVisible = on;
        current->update();
    }
}

void SharedWhiteBoard::snapToGrid(bool on)
{
    if (GraphicsScene* current = currentScene()) {
        current->gridSnap = on;
        current->update();
    }
}

// While presenting, the button pauses and resumes; starting and taking over go through the
// session's role request.
void SharedWhiteBoard::pausePresentation()
{
    if (!m_presenter)
        return;
    m_paused = !m_paused;
    emit SignalPresentationPausedChanged();
}

void SharedWhiteBoard::stopPresentation()
{
    if (!activeNetworkSink())
        return;
    sendSlideMap(-1, -1, {{QStringLiteral("wb_presentation_state"), QStringLiteral("wb_presentation_stopped")}});
    emit SignalWhiteboardRequestPresenter(false);
}

void SharedWhiteBoard::setHistoryVisibility(bool visible)
{
    emit SignalHistoryIsVisibleChanged(visible);
    if (m_uiBuilt)
        m_ui->actionShow_History_Panel->setChecked(visible);
}

// Left to the window's editing, file, picture and presenting code.
void SharedWhiteBoard::slotAddUnkownCommand() {}
void SharedWhiteBoard::pointerTriggeredButton(bool on) { m_pointerActive = on; }
void SharedWhiteBoard::slotAllowStudentPointers(bool on) { m_guestPointersAllowed = on; }
void SharedWhiteBoard::slotAddMovieShape() {}
void SharedWhiteBoard::slotMovieInputDialogAccepted() {}
void SharedWhiteBoard::slotDuplicateSharedSlideForGuests() {}
void SharedWhiteBoard::SlotUploadWorkbook() {}
void SharedWhiteBoard::SlotNAMUploadFinished(QNetworkReply* reply) { reply->deleteLater(); }
void SharedWhiteBoard::stopLocalPointer() { m_pointerActive = false; }
void SharedWhiteBoard::showUrlToolbar(Text*, bool) {}
void SharedWhiteBoard::hideUrlToolbar() {}
void SharedWhiteBoard::editUrlLink(Text*) {}
void SharedWhiteBoard::uploadSlideImages(Workbook*, Document*) {}
bool SharedWhiteBoard::runHyperlinkDialog(QString*, QString*) { return false; }
SlideTextEditor* SharedWhiteBoard::createTextEditor(Document*) { return nullptr; }

} // namespace KX
