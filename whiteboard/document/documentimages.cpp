// Pictures and text brought onto a normal slide: pasted or opened pictures, and drops.
#include "whiteboard/document/document.h"

#include "whiteboard/document/documenthost.h"
#include "whiteboard/document/shapecommands.h"
#include "whiteboard/document/slidecommands.h"
#include "whiteboard/document/slidefitquestion.h"
#include "whiteboard/document/slideworkbook.h"
#include "whiteboard/document/whiteboardhost.h"
#include "whiteboard/items/boundedimage.h"
#include "whiteboard/items/htmllimits.h"
#include "whiteboard/items/image.h"
#include "whiteboard/items/text.h"
#include "whiteboard/items/textdocument.h"

#include "core/services/dialoghelpers.h"
#include "core/services/logwindow.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGraphicsSceneDragDropEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QUrl>

namespace KX {

namespace {

// Lends the free functions here a tr() in the KX::Document context, so their texts are looked up
// among the translations of that class.
struct DropTexts
{
    Q_DECLARE_TR_FUNCTIONS(KX::Document)
};

void warnDropFailed(QWidget* parent)
{
    QMessageBox* box = showMessageBoxWithLogo(
        DropTexts::tr("Error dropping"),
        QStringLiteral("E1010400: ") +
            DropTexts::tr("Not all of the dropped items couldn't be processed into images.\nPlease only drop image files."),
        parent, true, QMessageBox::Warning, QMessageBox::Ok, false);
    // exec() runs an event loop in which the parent may be destroyed and take the box with it. The
    // guard then reads null, and the clean-up below must not touch the dead pointer.
    QPointer<QMessageBox> guard(box);
    box->exec();
    if (!guard)
        return;
    dialogParentRemove(box);
    box->deleteLater();
}

// Where a picture goes so that its centre lands on the drop.
QPointF centredOn(QPointF drop, const QPixmap& pixmap)
{
    // The centre is in whole pixels: for a 100 x 50 picture it is (49, 24), so a drop at (300,
    // 200) puts the top left corner at (251, 176).
    return drop - QPointF(pixmap.rect().center());
}

} // namespace

// Common end of picture drops. It settles the size first, then registers the picture with the
// window's image cache, and only then hands the finished shape to an AddShapeCommand.
void Document::addImage(const QPixmap& pixmap, bool select, const QString& path, QPointF pos)
{
    const QSize slide(qRound(sceneRect().width()), qRound(sceneRect().height()));
    const QSize picture = pixmap.size();
    bool scaled = false;
    QSize target = picture;
    // One side too long is enough to ask. A picture that fits, or is exactly as large as the
    // slide, goes in at its own size without a question.
    if (picture.width() > slide.width() || picture.height() > slide.height()) {
        switch (SlideFitQuestion::ask(m_host ? m_host->hostWidget() : nullptr)) {
        case SlideFitQuestion::ResizeSlide:
            new SetBackgroundRectCommand(this, sceneRect(), QRectF(0, 0, picture.width(), picture.height()), true);
            break;
        case SlideFitQuestion::ScaleContents:
            // Only the shape's rectangle shrinks; the pixmap keeps its full resolution. On a 1000
            // x 500 slide a 2000 x 2000 picture gets a 500 x 500 rectangle.
            target = picture.scaled(slide, Qt::KeepAspectRatio);
            scaled = true;
            break;
        // Closing the question does not cancel the insertion: the picture is added unscaled and
        // reaches beyond the slide.
        case SlideFitQuestion::Closed:
            break;
        }
    }
    Image* image = createImage(pixmap, 1.0, -1);
    const QRectF rect = scaled ? QRectF(0, 0, target.width(), target.height()) : QRectF(pixmap.rect());
    // Without a window there is no cache to register with, and the shape keeps -1 as its image id.
    int imageId = -1;
    if (window) {
        imageId = path.isEmpty() ? window->addPixmapToImageCache(workbookId(), slideId, pixmap)
                                 : window->loadImageFileToCache(workbookId(), slideId, path);
    }
    // (0, 0) stands for "no position given" and leaves the shape where createImage put it.
    if (pos != QPointF(0, 0))
        image->setPos(pos);
    image->setImageId(imageId);
    image->setRect(rect);
    image->setOpacity(1.0);
    new AddShapeCommand(this, image, true);
    if (select) {
        // Runs for each picture, so after a drop of several files no more than the last one stays
        // selected.
        clearSelection();
        image->setSelected(true);
    }
}

void Document::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    clearSelection();
    if (workbook && workbook->isViewer()) {
        event->ignore();
        return;
    }
    const QMimeData* data = event->mimeData();
    const QPointF at = event->scenePos();
    // The first format present decides, and the later ones are not tried even if it yields
    // nothing. HTML comes before plain text because rich text is usually offered in both forms,
    // and the plain one would lose the formatting.
    if (data->hasUrls()) {
        bool failed = false;
        const QList<QUrl> urls = data->urls();
        for (const QUrl& url : urls) {
            // Only files of this machine are read: a web address dropped here names no local file,
            // and reading its path as one would open whatever file happens to lie there.
            if (!url.isLocalFile())
                continue;
            const QString path = url.toLocalFile();
            // Folders and missing files are passed over silently; only a file that exists but
            // can't be decoded counts as a failure.
            if (!QFileInfo(path).isFile())
                continue;
            const QPixmap pixmap = BoundedImage::decodeFile(path);
            if (pixmap.isNull()) {
                failed = true;
                continue;
            }
            addImage(pixmap, true, path, centredOn(at, pixmap));
        }
        // One warning covers the whole drop, and it waits until the loop is done because the box
        // is modal.
        if (failed)
            warnDropFailed(m_host ? m_host->hostWidget() : nullptr);
    } else if (data->hasImage()) {
        const QPixmap pixmap = QPixmap::fromImage(qvariant_cast<QImage>(data->imageData()));
        if (!pixmap.isNull())
            addImage(pixmap, true, QString(), centredOn(at, pixmap));
    } else if (data->hasHtml()) {
        addDroppedText(data->html(), false, at);
    } else if (data->hasText()) {
        addDroppedText(data->text(), true, at);
    }
    event->acceptProposedAction();
}

void Document::addDroppedText(const QString& text, bool plain, QPointF pos)
{
    // The conversion escapes markup, so a plain "<b>" shows as typed, and the Pre mode keeps runs
    // of spaces and line breaks.
    const QString html = plain ? Qt::convertFromPlainText(text, Qt::WhiteSpacePre) : text;
    QString why;
    // Checked before any item or document parses the text, so refused content costs no layout.
    if (!HtmlLimits::check(html, &why)) {
        LogWindow::Log(QStringLiteral("WB: dropped text not added: %1").arg(why), 3);
        return;
    }
    Text* item = createText(html, 1.0);
    item->setPos(pos - item->rect().center());
    // A scratch document tells the natural width of the text. A fixed width is set only when that
    // exceeds the slide, so short text isn't stretched to a wide box.
    TextDocument measure;
    if (plain)
        measure.setPlainText(text);
    else
        measure.setHtml(text);
    if (measure.size().width() > sceneRect().width())
        item->setTextWidth(sceneRect().width());
    new AddShapeCommand(this, item, true);
}

} // namespace KX
