// What the slides, workbooks, receiver and colour picker ask of the window: lookups through the
// workbook bar and small forwarders.
#include "whiteboard/window/sharedwhiteboard.h"

#include "qml/wbcombobox.h"
#include "whiteboard/document/document.h"
#include "whiteboard/panels/colorpicker.h"
#include "whiteboard/panels/undoview.h"
#include "whiteboard/panels/workbook.h"
#include "whiteboard/panels/workbookbar.h"
#include "whiteboard/stream/wbnetworking.h"
#include "whiteboard/window/ui_whiteboardwindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGraphicsView>
#include <QLayout>
#include <QImageReader>
#include <QListView>
#include <QMenu>
#include <QSpinBox>
#include <QStandardPaths>
#include <QToolBar>

namespace KX {

// Answers lookups for the window's parts and passes requests on to the workbook bar, the
// workbooks' image caches, the color picker and the tool bars. Workbook requests go through
// workbook(), whose null result covers both a missing bar and an id the bar has no workbook for,
// so callers test one pointer. When the target is missing, lookups return null, an empty value or
// -1, and forwarders skip the call. Signals that concern the window as a whole can still be
// emitted without a bar.
WorkbookBar* SharedWhiteBoard::workbookBar() const
{
    return m_workbookBar.data();
}

void SharedWhiteBoard::setWorkbookBar(WorkbookBar* bar)
{
    m_workbookBar = bar;
}

Document* SharedWhiteBoard::currentDocument() const
{
    return m_workbookBar ? m_workbookBar->currentScene() : nullptr;
}

GraphicsScene* SharedWhiteBoard::currentScene() const
{
    return m_workbookBar ? m_workbookBar->currentView() : nullptr;
}

Workbook* SharedWhiteBoard::workbook(int workbookId) const
{
    return m_workbookBar ? m_workbookBar->workbookById(workbookId) : nullptr;
}

QString SharedWhiteBoard::currentWorkbookName() const
{
    return m_workbookBar ? m_workbookBar->currentWorkbookName() : QString();
}

bool SharedWhiteBoard::currentWorkbookIsShared() const
{
    // The bar may exist with no current workbook, so both cases give false.
    Workbook* current = m_workbookBar ? m_workbookBar->currentWorkbook() : nullptr;
    return current && current->isViewer();
}

Document* SharedWhiteBoard::document(int workbookId, int slideId)
{
    return m_workbookBar ? m_workbookBar->document(workbookId, slideId) : nullptr;
}

GraphicsScene* SharedWhiteBoard::scene(int workbookId, int slideId)
{
    return m_workbookBar ? m_workbookBar->scene(workbookId, slideId) : nullptr;
}

bool SharedWhiteBoard::hasWorkbook(int workbookId) const
{
    return workbook(workbookId) != nullptr;
}

void SharedWhiteBoard::showViewerWorkbook(int workbookId)
{
    // An id that already has a workbook is left alone, so repeated calls add no second tab. A
    // presenter gets none.
    if (m_workbookBar && !m_presenter && !workbook(workbookId))
        m_workbookBar->newWorkbook(tr("Shared Whiteboard"), workbookId, false, true);
}

void SharedWhiteBoard::removeSlide(int workbookId, int slideId)
{
    if (m_workbookBar)
        m_workbookBar->removeSlide(workbookId, slideId);
}

void SharedWhiteBoard::removeWorkbookById(int workbookId)
{
    if (Workbook* book = workbook(workbookId))
        m_workbookBar->removeWorkbookTab(book);
}

void SharedWhiteBoard::removeViewerWorkbooks()
{
    if (m_workbookBar)
        m_workbookBar->removeSharedWorkbooks();
    // Emitted even when there is no bar to remove workbooks from.
    emit SignalPresenterChanged(false);
}

void SharedWhiteBoard::setCurrentDocument(int workbookId, int slideId)
{
    if (m_workbookBar)
        m_workbookBar->showSharedWorkbook(workbookId, slideId);
    // Only a connected viewer reports the change of slide; a presenter, or a window without a live
    // connection, stays silent.
    if (m_liveSink && m_liveSink->isConnected() && !m_presenter)
        emit SignalCurrentHostSlideChanged();
}

void SharedWhiteBoard::moveSlideTab(int workbookId, QWidget* view, int to)
{
    if (Workbook* book = workbook(workbookId))
        book->moveSlideTab(view, to);
}

void SharedWhiteBoard::rebuildWorkbookTabs()
{
    if (m_workbookBar)
        m_workbookBar->rebuildTabs();
}

void SharedWhiteBoard::setSharedSlideName(const QString& name)
{
    // The name goes to the shared slide, which need not be the one currently shown.
    if (Document* shared = m_workbookBar ? m_workbookBar->sharedScene() : nullptr)
        shared->slideInfo.insert(QStringLiteral("name"), name);
}

void SharedWhiteBoard::setSharedSlideWorkbookName(const QString& name)
{
    if (Document* shared = m_workbookBar ? m_workbookBar->sharedScene() : nullptr)
        shared->slideInfo.insert(QStringLiteral("workbookName"), name);
}

void SharedWhiteBoard::setImageData(int workbookId, int imageId, const QByteArray& data, const QString& format)
{
    if (Workbook* book = workbook(workbookId))
        book->imageCache().setImageData(imageId, data, format);
}

void SharedWhiteBoard::linkImageToSlide(int workbookId, int imageId, int slideId, bool sendLink)
{
    if (Workbook* book = workbook(workbookId))
        book->imageCache().linkImageToSlide(sendLink ? this : nullptr, imageId, slideId, true);
}

int SharedWhiteBoard::addImageToCache(int workbookId, int slideId, const QByteArray& bytes, const QString& format)
{
    Workbook* book = workbook(workbookId);
    return book ? book->imageCache().addImage(this, slideId, bytes, format) : -1;
}

QPixmap SharedWhiteBoard::pixmapFromCache(int workbookId, int imageId)
{
    Workbook* book = workbook(workbookId);
    return book ? book->pixmapFromCache(imageId) : QPixmap();
}

void SharedWhiteBoard::updateImagesFromCache(int workbookId)
{
    if (Workbook* book = workbook(workbookId))
        emit book->updateImagesFromCacheSignal();
}

void SharedWhiteBoard::requestLinkedImage(GraphicsScene* slide, int itemId, const QString& url, const QString& expiry)
{
    // A scene that is not a Document, or a null one, is ignored.
    if (auto* doc = qobject_cast<Document*>(slide))
        doc->requestLinkedImage(itemId, url, expiry);
}

int SharedWhiteBoard::addPixmapToImageCache(int workbookId, int slideId, const QPixmap& pixmap)
{
    Workbook* book = workbook(workbookId);
    // A null pixmap never reaches the cache; -1 stands for no image, as in addImageToCache.
    if (pixmap.isNull() || !book)
        return -1;
    return book->imageCache().addPixmap(this, slideId, pixmap);
}

int SharedWhiteBoard::loadImageFileToCache(int workbookId, int slideId, const QString& path)
{
    Workbook* book = workbook(workbookId);
    QFile file(path);
    if (!book || !file.open(QIODevice::ReadOnly))
        return -1;
    // The format is read from the file's content and not from its suffix: PNG data in a file named
    // photo.jpg gives "png". An unrecognized format ends in -1.
    const QByteArray format = QImageReader::imageFormat(&file);
    // Back to the start, so that readAll below takes the whole file, header included.
    file.seek(0);
    if (format.isEmpty())
        return -1;
    // The file's own bytes are handed over, without decoding and encoding them again.
    return book->imageCache().addImage(this, slideId, file.readAll(), QString::fromLatin1(format));
}

void SharedWhiteBoard::setHandPointer(Document* slide, const QPointF& position)
{
    if (slide)
        slide->updatePointerPosition(position);
}

bool SharedWhiteBoard::showPointerNames() const
{
    return m_pointerNamesShown;
}


QComboBox* SharedWhiteBoard::zoomComboBox() const
{
    return m_zoomBox;
}

QComboBox* SharedWhiteBoard::zoomBox()
{
    return m_zoomBox;
}

QAbstractItemView* SharedWhiteBoard::undoView()
{
    return m_undoView;
}

QAbstractItemView* SharedWhiteBoard::customHistoryView()
{
    return m_customHistory;
}

// Refreshes from the inside out: first the properties tool bar's layout, whose size may have
// changed, then the current scene and its first view, and last the signal. The signal goes out
// even if neither a tool bar nor a scene exists.
void SharedWhiteBoard::RequestQmlViewUpdate()
{
    if (m_propertiesToolBar) {
        if (QLayout* layout = m_propertiesToolBar->layout()) {
            layout->invalidate();
            layout->update();
        }
        m_propertiesToolBar->updateGeometry();
    }
    if (m_uiBuilt)
        if (GraphicsScene* current = currentScene()) {
            current->update();
            if (QGraphicsView* view = current->firstView())
                view->update();
        }
    emit SignalRequestQmlViewUpdate();
}

bool SharedWhiteBoard::isCloudImageStorageUsed() const
{
    // m_uiBuilt is tested first because the action belongs to the form; before that the answer is
    // false.
    return m_uiBuilt && m_ui->actionUse_Cloud_Image_Storage->isChecked();
}

QList<QAction*> SharedWhiteBoard::libraryMenuActions() const
{
    return m_uiBuilt ? m_ui->menuFrom_Library_2->actions() : QList<QAction*>();
}

void SharedWhiteBoard::setColorGridNumbersShown(bool shown)
{
    if (m_colorPicker)
        m_colorPicker->showKeyHints(shown);
}

void SharedWhiteBoard::selectGridColorAsPrimary(int index)
{
    // The form without a row means row 0, so index 3 becomes digit 3 in row 0.
    selectGridColorAsPrimary(index, 0);
}

void SharedWhiteBoard::selectGridColorAsSecondary(int index)
{
    selectGridColorAsSecondary(index, 0);
}

void SharedWhiteBoard::selectGridColorAsPrimary(int digit, int row)
{
    if (m_colorPicker)
        m_colorPicker->selectGridColorAsPrimary(digit, row);
}

void SharedWhiteBoard::selectGridColorAsSecondary(int digit, int row)
{
    if (m_colorPicker)
        m_colorPicker->selectGridColorAsSecondary(digit, row);
}

void SharedWhiteBoard::showColorKeyHints(bool firstRow)
{
    if (m_colorPicker)
        m_colorPicker->showKeyHints(firstRow);
}

void SharedWhiteBoard::adjustLineWidth(int delta)
{
    // The spin box keeps the value within its own range: with a maximum of 20, a value of 18 and a
    // delta of 5 end at 20.
    if (m_widthBox)
        m_widthBox->setValue(m_widthBox->value() + delta);
}

QString SharedWhiteBoard::autosaveFolder() const
{
    // Only the path is built, as in /home/me/Documents/pz5/Autosave; the folder is not created
    // here. Offering and opening autosave copies both look in this place.
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                           QStringLiteral("/pz5/Autosave"));
}

void SharedWhiteBoard::setWorkbookName()
{
    if (m_workbookBar && m_workbookBar->currentWorkbook()) {
        Workbook* current = m_workbookBar->currentWorkbook();
        // The star marks unsaved changes in the tab title alone: a modified "Plan" shows as
        // "Plan*" while its name stays "Plan". Code that takes a name from the tab text has to
        // strip the star.
        m_workbookBar->setWorkbookTitle(m_workbookBar->currentIndex(),
                                        current->isModified() ? current->name + QLatin1Char('*') : current->name);
    }
}

void SharedWhiteBoard::activateHost()
{
    // A host that is not a widget, or is null, is left alone. Raising changes only the stacking
    // order; activating asks for the keyboard focus.
    if (auto* widget = qobject_cast<QWidget*>(m_host)) {
        widget->raise();
        widget->activateWindow();
    }
}

} // namespace KX
