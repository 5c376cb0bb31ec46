// Pictures on slides: image items from files, backgrounds from a file, the library folder or the
// clipboard.
#include "whiteboard/window/sharedwhiteboard.h"

#include "whiteboard/document/document.h"
#include "whiteboard/items/boundedimage.h"
#include "whiteboard/items/image.h"
#include "whiteboard/panels/workbook.h"
#include "whiteboard/stream/wbnetworking.h"
#include "whiteboard/panels/panelquestions.h"
#include "whiteboard/window/ui_whiteboardwindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QImageReader>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

namespace KX {

namespace {

const QString kImageFilter = QStringLiteral("Images (*.png *.jpg *.jpeg *.bmp *.gif *.tiff *.svg *.mng)");

} // namespace

void SharedWhiteBoard::addImage()
{
    Document* slide = currentDocument();
    if (!slide)
        return;
    // A folder that does not exist would open the dialog one level up with its name as the file.
    const QString start = m_picturesFolder.exists() ? m_picturesFolder.absolutePath() : QDir::homePath();
    const QString path = fileDialogRunner()(m_hostWidget, {tr("Add Image"), start, kImageFilter, false}).path;
    if (path.isEmpty())
        return;
    slide->clearSelection();
    m_picturesFolder = QFileInfo(path).absoluteDir();
    const QPixmap picture = BoundedImage::decodeFile(path);
    if (picture.isNull()) {
        emit SignalLogMessage(QStringLiteral("WB: Failed to open image at %1").arg(path));
        return;
    }
    slide->addImage(picture, true, path, QPointF(0, 0));
    slide->setItemHandles();
    selectShapeTool();
}

void SharedWhiteBoard::backgroundFromFile()
{
    Document* slide = currentDocument();
    if (!slide)
        return;
    const QString path = fileDialogRunner()(
                             m_hostWidget, {tr("New Background Image"), m_documentsFolder.absolutePath(), kImageFilter, false})
                             .path;
    if (path.isEmpty())
        return;
    m_documentsFolder = QFileInfo(path).absoluteDir();
    const QPixmap picture = BoundedImage::decodeFile(path);
    if (!picture.isNull())
        slide->applyBackgroundImage(picture, path);
}

// "From Library" lists the pictures of the backgrounds folder, each action carrying its own file:
// a name that begins another ("sea", "sea-blue") picks exactly its picture.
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
        connect(action, &QAction::triggered, this, &SharedWhiteBoard::slotBackgroundMenuItemTriggered);
    }
    // With no picture in the folder the entry is greyed rather than opening an empty menu.
    library->menuAction()->setEnabled(!library->isEmpty());
}

void SharedWhiteBoard::slotBackgroundMenuItemTriggered()
{
    auto* action = qobject_cast<QAction*>(sender());
    Document* slide = currentDocument();
    if (!action || !slide)
        return;
    const QString path = action->data().toString();
    // Only the folder's own pictures: the action's file must still be right there.
    if (QFileInfo(path).absolutePath() != QDir(m_backgroundsFolder).absolutePath())
        return;
    const QPixmap picture = BoundedImage::decodeFile(path);
    if (!picture.isNull())
        slide->applyBackgroundImage(picture, path);
}

void SharedWhiteBoard::backgroundFromClipboard()
{
    Document* slide = currentDocument();
    if (!slide)
        return;
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    QPixmap picture;
    if (mime && mime->hasUrls() && !mime->urls().isEmpty()) {
        // Local files only: a web address on the clipboard is not fetched from here.
        const QUrl url = mime->urls().constFirst();
        if (url.isLocalFile() && QFileInfo::exists(url.toLocalFile()))
            picture = BoundedImage::decodeFile(url.toLocalFile());
    } else if (mime && mime->hasImage()) {
        const QImage image = qvariant_cast<QImage>(mime->imageData());
        if (!image.isNull() && qint64(image.width()) * image.height() <= BoundedImage::kMaxPixels)
            picture = QPixmap::fromImage(image);
    }
    if (!picture.isNull()) {
        slide->applyBackgroundImage(picture, QString());
        return;
    }
    PanelQuestions::ask(QMessageBox::Warning, tr("Cannot Paste"),
                        QStringLiteral("E1010401: ") +
                            tr("There is no image in the clipboard to paste as the background."),
                        QMessageBox::Ok, m_hostWidget);
}

// A viewer fetches the current slide's linked pictures again, after a download went wrong.
void SharedWhiteBoard::reloadCurrentDocument()
{
    if (!m_liveSink || !m_liveSink->isConnected() || m_presenter)
        return;
    Document* slide = currentDocument();
    Workbook* book = slide ? workbook(slide->workbookId()) : nullptr;
    if (!book)
        return;
    emit SignalDebugLogMessage(QStringLiteral("WB: Reloading current document"));
    if (!slide->backgroundPixmap.isNull()) {
        emit SignalDebugLogMessage(QStringLiteral("WB: Reloading background: %1").arg(slide->backgroundImageId));
        book->imageCache().removeImage(slide->backgroundImageId);
        slide->backgroundPixmap = QPixmap();
        slide->requestLinkedImage(-1, slide->backgroundLink, slide->backgroundLinkExpiry);
    }
    for (QGraphicsItem* graphic : slide->items()) {
        Item* item = slide->toItem(graphic);
        if (!item || item->itemType() != Item::ImageItem)
            continue;
        auto* picture = static_cast<Image*>(item);
        emit SignalDebugLogMessage(QStringLiteral("WB: Reloading image: %1").arg(picture->imageId()));
        book->imageCache().removeImage(picture->imageId());
        picture->setImageData(QPixmap());
        slide->requestLinkedImage(picture->itemId, picture->url(), picture->expiry());
    }
    slide->update();
    emit book->updateImagesFromCacheSignal();
}

} // namespace KX
