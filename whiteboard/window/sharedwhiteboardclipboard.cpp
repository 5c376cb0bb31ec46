// Copy, cut and paste of slide items through the clipboard, and links opened for oneself or for
// everyone in the session.
#include "whiteboard/window/sharedwhiteboard.h"

#include "whiteboard/document/document.h"
#include "whiteboard/document/shapecommands.h"
#include "whiteboard/items/image.h"
#include "whiteboard/items/text.h"
#include "whiteboard/panels/panelquestions.h"
#include "whiteboard/panels/workbook.h"
#include "whiteboard/panels/workbookbar.h"
#include "whiteboard/stream/wbsave2array.h"
#include "whiteboard/stream/whiteboardnetworkcallback.h"
#include "whiteboard/window/ui_whiteboardwindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeData>
#include <QTextCharFormat>
#include <QTextDocument>

namespace KX {

const char SharedWhiteBoard::kClipboardFormat[] = "WBCOPY";

namespace {

const char kNbspTab[] = "&nbsp;&nbsp;&nbsp;&nbsp;";

} // namespace

void SharedWhiteBoard::copy()
{
    Document* slide = currentDocument();
    if (!slide || !slide->viewAllowsEditing())
        return;
    WbSave2Array sink(this);
    QString html, plain;
    // Shapes go before the connectors that join them, so paste finds a connector's ends.
    QList<Item*> shapes, connectors;
    for (Item* item : selectedShapes())
        (item->itemType() == Item::ConnectorsItem ? connectors : shapes) << item;
    Workbook* book = workbook(slide->workbookId());
    for (Item* item : shapes + connectors) {
        QVariantMap map = WbPasteCallback::clipboardMap(*item);
        if (item->itemType() == Item::TextItem) {
            auto* text = static_cast<Text*>(item);
            html = text->toHtml();
            plain = text->toPlainText();
            map.insert(QStringLiteral("h"), html);
        } else if (item->itemType() == Item::ImageItem) {
            const int imageId = static_cast<Image*>(item)->imageId();
            map.insert(QStringLiteral("_tempDataCopyPaste"),
                       book ? book->imageCache().image(imageId).data : QByteArray());
        }
        sink.sendCommand(-1, -1, -1, -1, map);
    }
    auto* mime = new QMimeData;
    mime->setData(QLatin1String(kClipboardFormat), sink.data());
    mime->setHtml(html);
    mime->setText(plain);
    QApplication::clipboard()->setMimeData(mime, QClipboard::Clipboard);
    m_pasteOffset = QPointF();
}

void SharedWhiteBoard::cut()
{
    Document* slide = currentDocument();
    if (!slide || !slide->viewAllowsEditing())
        return;
    copy();
    for (Item* item : selectedShapes())
        new RemoveShapeCommand(slide, item, true);
}

void SharedWhiteBoard::pasteIntoNew()
{
    newDocument();
    paste();
}

void SharedWhiteBoard::paste()
{
    Document* slide = currentDocument();
    if (!slide || !slide->viewAllowsEditing() || !m_pasteEnabled)
        return;
    m_pasteTargetSlideId = slide->slideId;
    m_pasteOffset += QPointF(kPasteStep, kPasteStep);
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    const QByteArray copied = mime ? mime->data(QLatin1String(kClipboardFormat)) : QByteArray();
    bool pasted = true;
    if (!copied.isEmpty()) {
        // Pasted items take new ids from the slide's counter: a copy never reuses an id there.
        WbPasteCallback callback(this, false, slide->workbookId(), slide->slideId);
        WbSave2Array reader(this, copied);
        reader.startReading(&callback);
        reader.readArray();
    } else if (mime && (mime->hasUrls() || mime->hasImage())) {
        pasted = pastePictures(slide, mime);
    } else if (mime && mime->hasText()) {
        pasteText(slide, mime->text());
    } else {
        pasted = false;
    }
    if (!pasted)
        PanelQuestions::ask(QMessageBox::Warning, tr("Cannot Paste"),
                            QStringLiteral("E1010402: ") + tr("Cannot paste the information from the clipboard."),
                            QMessageBox::Ok, m_hostWidget);
    m_pasteTargetSlideId = 0;
    slide->update();
}

// Only files of this computer are read: an address of anything else on the clipboard names no
// picture that paste may fetch or open.
bool SharedWhiteBoard::pastePictures(Document* slide, const QMimeData* mime)
{
    bool added = false;
    if (mime->hasUrls()) {
        for (const QUrl& url : mime->urls()) {
            if (!url.isLocalFile())
                continue;
            const QString path = url.toLocalFile();
            const QPixmap picture = QFileInfo(path).isFile() ? QPixmap(path) : QPixmap();
            if (picture.isNull())
                continue;
            slide->addImage(picture, false, QString(), QPointF(0, 0));
            added = true;
        }
        return added;
    }
    const QPixmap picture = QPixmap::fromImage(qvariant_cast<QImage>(mime->imageData()));
    if (picture.isNull())
        return false;
    slide->addImage(picture, false, QString(), QPointF(0, 0));
    return true;
}

// The clipboard's text is shown as it stands: every character that means something in html is
// escaped, so "a &lt; b" stays those seven characters.
void SharedWhiteBoard::pasteText(Document* slide, const QString& clipboardText)
{
    QString html = clipboardText.toHtmlEscaped();
    html.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    html.replace(QLatin1Char('\n'), QLatin1String("<br/>"));
    html.replace(QLatin1Char('\t'), QLatin1String(kNbspTab));
    Text* text = slide->createText(html, slide->opacity);
    QTextCharFormat format;
    format.setFont(m_textFont);
    text->setHtml(Text::mergedIntoAll(text->toHtml(), format));
    if (text->document()->size().width() > slide->sceneRect().width())
        text->setTextWidth(slide->sceneRect().width());
    text->updateTextImage();
    new AddShapeCommand(slide, text, true);
}

void SharedWhiteBoard::clipboardDataChanged()
{
    if (!m_uiBuilt)
        return;
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    const bool pasteable = mime
        && (!mime->data(QLatin1String(kClipboardFormat)).isEmpty() || mime->hasUrls() || mime->hasImage()
            || mime->hasHtml() || mime->hasText());
    m_ui->actionPaste->setEnabled(pasteable);
    m_ui->actionPasteIntoNew->setEnabled(pasteable);
}

// Links open and go to the session only as web addresses: a typed host name becomes an http
// address, anything else (other schemes, files) is neither opened nor sent. The address is parsed
// once, so escapes are never decoded twice.
void SharedWhiteBoard::openUrlForEveryone(const QString& url, bool send)
{
    const QUrl target = QUrl::fromUserInput(url.trimmed());
    const QString scheme = target.scheme();
    if (!target.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        emit SignalLogMessage(QStringLiteral("WB: link not opened, it is no web address"));
        return;
    }
    urlOpener()(target);
    // The parsed address, not the typed text: receivers open only a full web address.
    if (send)
        sendControlMap({{QStringLiteral("openUrl"), target.toString(QUrl::FullyEncoded)}});
}

std::function<bool(const QUrl&)>& SharedWhiteBoard::urlOpener()
{
    static std::function<bool(const QUrl&)> opener = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    return opener;
}

} // namespace KX
