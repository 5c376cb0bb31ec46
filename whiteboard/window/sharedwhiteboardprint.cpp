// Slides on paper and in files: printing, the PDF export of a workbook and a slide as a picture.
#include "whiteboard/window/sharedwhiteboard.h"

#include "core/services/dialoghelpers.h"
#include "core/services/savefile.h"
#include "whiteboard/document/document.h"
#include "whiteboard/panels/panelquestions.h"
#include "whiteboard/panels/workbook.h"
#include "whiteboard/panels/workbookbar.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>

namespace KX {

namespace {

// Draws the picture as large as the painter's viewport allows, keeping its proportions.
void drawFitted(QPainter& painter, const QPixmap& picture)
{
    // A picture of 800 by 600 on a viewport of 1000 by 1400 grows by 1.25 to 1000 by 750 and sits
    // at the top left.
    const QRect viewport = painter.viewport();
    const QSize size = picture.size().scaled(viewport.size(), Qt::KeepAspectRatio);
    painter.setViewport(QRect(viewport.topLeft(), size));
    // The window in picture pixels is mapped onto the shrunken viewport, so drawing at 0, 0 in the
    // picture's own size fills exactly that area.
    painter.setWindow(picture.rect());
    painter.drawPixmap(0, 0, picture);
    // The next page measures the viewport again; left shrunken, it would make each following
    // picture fit into the space of the one before.
    painter.setViewport(viewport);
}

} // namespace

// Returns a reference to the one static runner, so that assigning to it replaces the dialog for
// every later print. A runner returns true to print and leaves the chosen range in the printer.
std::function<bool(QPrinter*, QWidget*)>& SharedWhiteBoard::printDialogRunner()
{
    static std::function<bool(QPrinter*, QWidget*)> runner = [](QPrinter* printer, QWidget* parent) {
        QPrintDialog dialog(printer, parent);
        dialog.setWindowFlags(dialog.windowFlags() | Qt::WindowStaysOnTopHint);
        dialog.setMinMax(1, printer->toPage());
        dialog.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintCurrentPage);
        // The dialog is entered before it runs and must be taken out again after it, accepted or
        // not, because it lives on this function's stack.
        dialogParentPush(&dialog, dialog.windowTitle(), false);
        const bool accepted = dialog.exec() == QDialog::Accepted;
        dialogParentTake(&dialog);
        return accepted;
    };
    return runner;
}

QPrinter* SharedWhiteBoard::printer()
{
    // One printer is made at first use and kept, so settings chosen in the dialog are still there
    // for the next print. The caller gets a plain pointer and must not delete it.
    if (!m_printer)
        m_printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    return m_printer.get();
}

void SharedWhiteBoard::slotPrintCurrentSlide()
{
    Workbook* book = m_workbookBar ? m_workbookBar->currentWorkbook() : nullptr;
    if (!book)
        return;
    if (book->isViewer()) {
        PanelQuestions::ask(QMessageBox::Warning, tr("Can't Print Workbook"),
                            QStringLiteral("E3010106: ") + tr("You do not have permission to print this workbook."),
                            QMessageBox::Ok, m_hostWidget);
        return;
    }
    QPrinter* paper = printer();
    paper->setFromTo(1, book->count());
    // The dialog's range limits: the runner reads them from the printer before it asks.
    if (!printDialogRunner()(paper, m_hostWidget))
        return;
    QList<GraphicsScene*> slides;
    switch (paper->printRange()) {
    case QPrinter::CurrentPage:
        slides << book->currentView();
        break;
    case QPrinter::PageRange:
        // Pages count from 1 and slides from 0: pages 2 to 3 print the slides at 1 and 2.
        for (int page = paper->fromPage(); page <= paper->toPage(); ++page)
            slides << book->sceneAt(page - 1);
        break;
    default:
        for (int i = 0; i < book->count(); ++i)
            slides << book->sceneAt(i);
        break;
    }
    // A place without a scene is dropped here, because the loop below uses each pointer unchecked.
    slides.removeAll(nullptr);
    QList<QPixmap> pictures;
    for (GraphicsScene* slide : slides) {
        // Selection marks and handles are part of the scene and would be drawn into the picture,
        // so they go before it is rendered.
        slide->clearSelection();
        slide->hideItemHandles();
        pictures << slide->renderToPixmap();
    }
    QPainter painter;
    // The empty list is tested first, so no print job is begun when there is nothing to print.
    if (pictures.isEmpty() || !painter.begin(paper)) {
        emit SignalLogMessage(QStringLiteral("WB: Printing failed: the printer could not be started"));
        return;
    }
    for (int i = 0; i < pictures.size(); ++i) {
        // Beginning the painter already gives the first page; a new one is needed from the second
        // picture on. If it fails, the loop ends and the painter is still closed below.
        if (i > 0 && !paper->newPage()) {
            emit SignalLogMessage(QStringLiteral("WB: Printing failed at page %1").arg(i + 1));
            break;
        }
        drawFitted(painter, pictures.at(i));
    }
    painter.end();
}

// The PDF is made in memory and written in one go through a temporary file: a full disk or a file
// that cannot be replaced fails the export instead of leaving half a document.
bool SharedWhiteBoard::exportPdf(const QString& path, Workbook* book, QString* error)
{
    // Must come before the pictures are taken, or the selection would show in the PDF.
    book->clearSelections();
    const QList<QPixmap> pictures = book->slideThumbnails();
    if (pictures.isEmpty()) {
        if (error)
            *error = tr("The workbook has no slides");
        return false;
    }
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        // The writer and painter live in this block so that both are finished with the buffer
        // before its bytes are read for saving.
        QPdfWriter writer(&pdf);
        writer.setResolution(kPdfResolutionDpi);
        // Without margins, the point 0, 0 is the corner of the sheet and the picture covers the
        // whole page.
        writer.setPageMargins(QMarginsF());
        auto pageFor = [](const QPixmap& picture) {
            // A point is 1/72 inch, so this makes one picture pixel one dot of the writer. At 144
            // dots per inch, a picture 1440 pixels wide would get a page of 720 points.
            return QPageSize(QSizeF(picture.size()) * (72.0 / kPdfResolutionDpi), QPageSize::Point);
        };
        // Set before the painter begins, because that opens the first page with the size known by
        // then.
        writer.setPageSize(pageFor(pictures.constFirst()));
        QPainter painter(&writer);
        for (int i = 0; i < pictures.size(); ++i) {
            if (i > 0) {
                // The size applies to pages begun after it, so it has to come before newPage.
                // Slides of different sizes each get a page of their own size.
                writer.setPageSize(pageFor(pictures.at(i)));
                writer.newPage();
            }
            painter.drawPixmap(0, 0, pictures.at(i));
        }
        if (!painter.end()) {
            if (error)
                *error = tr("The PDF could not be made");
            return false;
        }
    }
    return saveFileBytes(path, pdf.data(), error);
}

void SharedWhiteBoard::saveCurrentSlideAsImage()
{
    Document* slide = currentDocument();
    if (!slide)
        return;
    const FileChoice choice = fileDialogRunner()(
        m_hostWidget, {tr("Save as Image"), m_documentsFolder.absolutePath(),
                       QStringLiteral("*.png;;*.jpg;;*.jpeg;;*.bmp"), true});
    if (choice.path.isEmpty())
        return;
    slide->clearSelection();
    slide->hideItemHandles();
    // The folder is remembered as soon as it is chosen, so the next file dialog starts there even
    // if this save fails.
    m_documentsFolder = QFileInfo(choice.path).absoluteDir();
    const QPixmap picture = slide->renderToPixmap();
    QString path = choice.path;
    QString format;
    if (path.lastIndexOf(QLatin1Char('.')) > 0) {
        format = path.mid(path.lastIndexOf(QLatin1Char('.')) + 1);
    } else {
        // A name typed without an extension takes it from the chosen filter: "*.png" gives "png",
        // and "/home/slide" becomes "/home/slide.png".
        format = choice.filter.mid(choice.filter.lastIndexOf(QLatin1Char('.')) + 1);
        path += QLatin1Char('.') + format;
        // The full name is known only now, so whether it would replace a file is asked here. Any
        // answer but Save opens the file dialog again from the start.
        if (QFileInfo::exists(path) &&
            PanelQuestions::ask(QMessageBox::Warning, tr("Confirm Save"),
                                path + tr(" already exists.\nDo you want to replace it?"),
                                QMessageBox::Save | QMessageBox::Cancel, m_hostWidget,
                                QMessageBox::Cancel) != QMessageBox::Save)
            return saveCurrentSlideAsImage();
    }
    QSaveFile file(path);
    QImageWriter writer(&file, format.toLatin1());
    const bool written = file.open(QIODevice::WriteOnly) && writer.write(picture.toImage());
    // QSaveFile writes to a temporary file. Cancelling drops it, and the commit below is skipped,
    // so a file already at this path keeps its contents.
    if (!written)
        file.cancelWriting();
    const bool saved = written && commitSaveFile(file);
    if (!saved)
        PanelQuestions::ask(QMessageBox::Warning, tr("Error Saving Image"),
                            QStringLiteral("E3010007: ") +
                                tr("There was an error saving the slide as in the selected format."),
                            QMessageBox::Ok, m_hostWidget);
    emit SignalLogMessage((saved ? QStringLiteral("WB: Slide saved as image: ")
                                 : QStringLiteral("WB: Failed to save the slide as image: ")) +
                          path);
    slide->update();
}

} // namespace KX
