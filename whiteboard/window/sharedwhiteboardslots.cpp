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

void SharedWhiteBoard::newDocument()
{
    if (!m_workbookBar)
        return;
    Workbook* current = m_workbookBar->currentWorkbook();
    if (!current || current->isViewer()) {
        const int id = m_workbookBar->newWorkbook(tr("Workbook"), -1, true, true);
        current = m_workbookBar->workbookById(id);
    }
    if (current)
        if (GraphicsScene* slide = current->addSlideView(-1, Workbook::WhiteboardSlide))
            slide->setSceneRect(QRectF(QPointF(0, 0), QSizeF(m_defaultCanvasSize)));
}

void SharedWhiteBoard::addBpmnSlide()
{
    Workbook* current = m_workbookBar ? m_workbookBar->currentWorkbook() : nullptr;
    if (current && !current->isViewer())
        current->addSlideView(-1, Workbook::BpmnSlide);
}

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

// "From Library" lists the pictures of the backgrounds folder, each action carrying its path.
void SharedWhiteBoard::slotRefreshBackgroundImagesList(const QString& folder)
{
    Q_UNUSED(folder)
    if (!m_uiBuilt)
        return;
    QMenu* library = m_ui->menuFrom_Library_2;
    for (QAction* action : library->actions()) {
        library->removeAction(action);
        if (action->parent() == library)
            delete action;
    }
    QStringList filters;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        filters << QStringLiteral("*.") + QString::fromLatin1(format);
    const QDir dir(m_backgroundsFolder);
    for (const QFileInfo& file : dir.entryInfoList(filters, QDir::Files | QDir::Readable, QDir::Name)) {
        QAction* action = library->addAction(file.fileName());
        action->setData(file.absoluteFilePath());
    }
}

// Left to the window's editing, file, picture and presenting code.
void SharedWhiteBoard::saveDocument(bool) {}
void SharedWhiteBoard::openDocument() {}
void SharedWhiteBoard::closeCurrentDocument() {}
void SharedWhiteBoard::saveAsDocument() {}
void SharedWhiteBoard::newWorkbook() {}
void SharedWhiteBoard::backgroundFromFile() {}
void SharedWhiteBoard::backgroundFromURL() {}
void SharedWhiteBoard::backgroundFromClipboard() {}
void SharedWhiteBoard::duplicateCurrentSlide() {}
void SharedWhiteBoard::reloadCurrentDocument() {}
void SharedWhiteBoard::testFromURL() {}
void SharedWhiteBoard::saveCurrentSlideAsImage() {}
void SharedWhiteBoard::slotPrintCurrentSlide() {}
void SharedWhiteBoard::slotAddUnkownCommand() {}
void SharedWhiteBoard::pointerTriggeredButton(bool on) { m_pointerActive = on; }
void SharedWhiteBoard::slotAllowStudentPointers(bool on) { m_guestPointersAllowed = on; }
void SharedWhiteBoard::slotNewSnapshotFromSlide() {}
void SharedWhiteBoard::slotDuplicateSharedSlideForGuests() {}
void SharedWhiteBoard::SlotSaveCurrentWorkbookAsCompressed() {}
void SharedWhiteBoard::SlotUploadWorkbook() {}
void SharedWhiteBoard::SlotAutoSaveTimeout() {}
void SharedWhiteBoard::SlotNAMUploadFinished(QNetworkReply* reply) { reply->deleteLater(); }
void SharedWhiteBoard::fileDownloaded(QNetworkReply* reply) { reply->deleteLater(); }
void SharedWhiteBoard::stopLocalPointer() { m_pointerActive = false; }
void SharedWhiteBoard::captureScreen() {}
void SharedWhiteBoard::addImage() {}
void SharedWhiteBoard::showUrlToolbar(Text*, bool) {}
void SharedWhiteBoard::hideUrlToolbar() {}
void SharedWhiteBoard::editUrlLink(Text*) {}
void SharedWhiteBoard::duplicateSlide(int, int) {}
bool SharedWhiteBoard::saveDocument(int) { return false; }
void SharedWhiteBoard::uploadSlideImages(Workbook*, Document*) {}
bool SharedWhiteBoard::runHyperlinkDialog(QString*, QString*) { return false; }

} // namespace KX
