// Pictures reach the participants as links into the service's cloud storage: a storage slot is
// asked for, the picture posted to it and verified, and only then the image-link command sent.
// Also the command sender, through which every undo command of a slide goes on the wire.
#include "whiteboard/window/sharedwhiteboard.h"

#include "whiteboard/document/abstractcommand.h"
#include "whiteboard/document/document.h"
#include "whiteboard/document/undostack.h"
#include "whiteboard/items/image.h"
#include "whiteboard/items/linkpolicy.h"
#include "whiteboard/panels/workbook.h"
#include "whiteboard/panels/workbookbar.h"
#include "whiteboard/stream/wbnetworking.h"
#include "whiteboard/stream/wbsave2array.h"
#include "whiteboard/window/imageuploadform.h"

#include "core/services/dialoghelpers.h"

#include <QDateTime>
#include <QHttpMultiPart>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QUuid>

namespace KX {

namespace {

// A storage address carries its signature in the query: what may write there stays out of logs.
QString loggedUrl(const QString& url)
{
    // Any user name and password go as well, and the rest is cut at 200 characters to keep log
    // lines short.
    return QUrl(url).toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo).left(200);
}

// The link id goes out in the command map once a picture has its address. The add-shape id picks
// pictures out of the undo stack, and the two background ids are the commands for which
// sendCommand asks for no upload.
constexpr int kLinkCommandId = 20;
constexpr int kAddShapeCommandId = 1;
constexpr int kBackgroundImageCommandId = 8;
constexpr int kBackgroundStyleCommandId = 9;
// What a storage reply's expiry may hold; it is stored and sent on as text.
constexpr int kMaxExpiryLength = 64;
// The upload record rides on the network reply under this property, so that the finished slot
// knows which picture the reply belongs to.
const char kImageDataProperty[] = "imageData";

QString key(const char* name)
{
    return QLatin1String(name);
}

QVariantMap storageRequest(int workbookId, int slideId, int itemId)
{
    return {{key("workbookId"), workbookId}, {key("slideId"), slideId}, {key("itemId"), itemId}};
}

// Gives null for a null item as well as for another item type, so callers can pass a lookup's
// result straight in; the type test is what makes the static_cast valid.
Image* imageItem(Item* item)
{
    return item && item->itemType() == Item::ImageItem ? static_cast<Image*>(item) : nullptr;
}

} // namespace

const char SharedWhiteBoard::kLinkExpiryFormat[] = "yyyy-MM-dd HH:mm:ss";

bool SharedWhiteBoard::linkExpired(const QString& expiry, const QDateTime& now)
{
    // Text that does not parse, the empty string included, counts as expired, so such a picture
    // gets uploaded again. An expiry of 10:00:00 still holds at exactly 10:00:00 and has lapsed at
    // any moment after it.
    const QDateTime at = QDateTime::fromString(expiry, QLatin1String(kLinkExpiryFormat));
    return !at.isValid() || at < now;
}

QString SharedWhiteBoard::storageIdAfter(const QString& url, const QString& marker)
{
    // The last occurrence counts, so an earlier path segment with the same name does no harm. An
    // address without the marker, or one that starts with it, gives an empty id.
    const int at = url.lastIndexOf(marker);
    if (at <= 0)
        return QString();
    const QString id = url.mid(at + marker.size(), kStorageIdLength);
    // Handed on to the service: only a plain UUID, never text that could add parameters.
    return id.size() == kStorageIdLength && !QUuid(id).isNull() ? id : QString();
}

// First step of an upload. The item id is noted as pending on the slide and a storage slot asked
// for; uploadPendingImages takes the answer, posts the picture, and SlotUploadVerified links it.
// Item id -1 stands for the slide's background. An id is listed only once, however often it is
// asked for.
void SharedWhiteBoard::requestUpload(Document* slide, const QString& fileName, int size, int itemId,
                                     const QString& assetId)
{
    if (!slide->pendingUploads.contains(itemId))
        slide->pendingUploads.append(itemId);
    emit SignalUploadImageToS3(fileName, QStringLiteral("image/png"), size,
                               storageRequest(slide->workbookId(), slide->slideId, itemId), assetId);
}

// Brings the participants up to date with one slide, then asks for storage for those of its
// pictures that have no usable link. Without a slide argument the workbook's current one is taken.
// Nothing happens while the sink is not connected, even when paused.
void SharedWhiteBoard::uploadSlideImages(Workbook* book, Document* slide)
{
    // Another presenter's workbook, still open when the role comes here, is not ours to present.
    if (!book || book->isViewer() || !m_presenter)
        return;
    if (!slide)
        slide = book->currentScene();
    if (!slide || !sinkConnected())
        return;
    const int wb = book->id(), id = slide->slideId;
    // While paused, everything below goes into the slide's own buffer instead of the live sink.
    WbNetworkImpl* target = m_paused ? static_cast<WbNetworkImpl*>(slideBuffer(slide)) : activeNetworkSink();
    target->sendBatchMarker(wb, id, true);
    // Order matters here: the workbook is announced before its slide, and the slide before its
    // history. The two flags keep each of them from being written again on the next call.
    if (!book->announced) {
        book->writeDocumentInfo(target, book->name, m_version, true);
        book->announced = true;
    }
    if (!slide->slideSent) {
        book->writeCurrentSlideInfo(target, slide, true);
        slide->sendHistory(target, wb, false);
        slide->slideSent = true;
    }
    // A paused presenter's slide change is not passed on, so the participants are not moved to
    // this slide.
    if (!m_paused)
        target->sendCurrentSlide(wb, id, false);
    target->sendBatchMarker(wb, id, false);

    const QDateTime now = QDateTime::currentDateTime();
    for (QGraphicsItem* graphics : slide->items()) {
        Image* image = imageItem(slide->toItem(graphics));
        // A picture with a link that has not expired is skipped. For an expired link, the storage
        // id found in it goes along with the request; without a link that id is empty.
        if (!image || !(image->url().isEmpty() || linkExpired(image->expiry(), now)))
            continue;
        requestUpload(slide, slide->sharedSlideName + QString::number(image->itemId), image->pngSize(), image->itemId,
                      storageIdAfter(image->url(), QStringLiteral("/asset/")));
    }
    if (!slide->backgroundPixmap.isNull() &&
        (slide->backgroundLink.isEmpty() || linkExpired(slide->backgroundLinkExpiry, now)))
        requestUpload(slide, slide->sharedSlideName + QStringLiteral("-1"), 0, -1,
                      storageIdAfter(slide->backgroundLink, QStringLiteral("/asset/")));
    // A background link already held goes out at once, without waiting for any upload requested
    // above. Because the map carries a link, sendCommand does not ask for another upload, and the
    // last argument keeps an undo index from following.
    if (!slide->backgroundLink.isEmpty())
        sendCommand(wb, id, -1, slide->getUndoStack()->index(),
                    {{key("commandId"), kLinkCommandId},
                     {key("iurl"), slide->backgroundLink},
                     {key("iex"), slide->backgroundLinkExpiry}},
                    false);
}

void SharedWhiteBoard::SlotUploadWorkbook()
{
    // Without a workbook bar there is no workbook, and uploadWorkbookImages then returns before
    // touching the totals. That is why the notice below tests the workbook first: m_uploadTotal
    // could be left from an earlier run.
    Workbook* book = m_workbookBar ? m_workbookBar->currentWorkbook() : nullptr;
    m_uploadingWorkbook = true;
    uploadWorkbookImages(book);
    m_uploadingWorkbook = false;
    // Asked for from the menu: a workbook with nothing to store says so instead of doing nothing.
    if (book && m_uploadTotal < 1)
        showUploadNotice(QMessageBox::Information, tr("Upload Workbook to Cloud"),
                         tr("This workbook has no pictures to upload."));
}

void SharedWhiteBoard::uploadRefused(const QVariant& request)
{
    const QVariantMap map = request.toMap();
    Document* slide = uploadSlide(map, "slideId");
    // A request without an item id reads as -2, which is neither the background nor a shape, so it
    // normally matches nothing pending. Answers for unknown slides or ids not waiting are ignored
    // and not counted.
    if (!slide || !slide->pendingUploads.contains(map.value(key("itemId"), -2).toInt()))
        return;
    emit SignalLogMessage(QStringLiteral("WB: storage refused for image (Wb=%1, Slide=%2, Shape=%3)")
                              .arg(map.value(key("workbookId")).toInt())
                              .arg(slide->slideId)
                              .arg(map.value(key("itemId")).toInt()));
    // The id stays pending: a later storage answer for it still posts the picture.
    uploadFinished(false);
}

// Diagram slides keep no upload state, so only whiteboard slides' pictures are counted and sent.
void SharedWhiteBoard::uploadWorkbookImages(Workbook* book)
{
    if (!book)
        return;
    // Pictures are gathered first and requested afterwards, because the total has to be set and
    // announced before any single upload can report its progress against it.
    QList<QPair<Document*, Image*>> pictures;
    QList<Document*> backgrounds;
    for (int index = 0; index < book->count(); ++index) {
        auto* slide = qobject_cast<Document*>(book->sceneAt(index));
        if (!slide)
            continue;
        // Pictures are found through the add commands on the undo stack. The stack also keeps
        // commands that were undone, so the scene test leaves out pictures that are not on the
        // slide now.
        const UndoStack* stack = slide->getUndoStack();
        for (int i = 0; stack && i < stack->count(); ++i) {
            const auto* command = dynamic_cast<const AbstractCommand*>(stack->command(i));
            Image* image = command && command->commandId() == kAddShapeCommandId ? imageItem(command->item()) : nullptr;
            if (image && image->graphicsItem()->scene() == slide)
                pictures.append({slide, image});
        }
        if (!slide->backgroundPixmap.isNull())
            backgrounds.append(slide);
    }
    // Three pictures on the slides and one background make a total of 4. Both counters are set
    // before the early return, since SlotUploadWorkbook reads a total of zero as nothing to
    // upload.
    m_uploadTotal = pictures.size() + backgrounds.size();
    m_uploadCount = 0;
    if (m_uploadTotal < 1)
        return;
    emit SignalImagesUploadStarted(m_uploadTotal);
    // Unlike uploadSlideImages, this does not look at expiry: a picture whose link is still good
    // is uploaded again too.
    for (const auto& picture : qAsConst(pictures))
        requestUpload(picture.first, picture.first->sharedSlideName + QString::number(picture.second->itemId),
                      picture.second->pngSize(), picture.second->itemId,
                      storageIdAfter(picture.second->url(), QStringLiteral("/asset/")));
    for (Document* slide : qAsConst(backgrounds))
        requestUpload(slide, slide->sharedSlideName + QStringLiteral("-1"), 0, -1,
                      storageIdAfter(slide->backgroundLink, QStringLiteral("/asset/")));
}

// The key is a parameter because storage requests name the slide "slideId" while upload records
// name it "sceneId". A map without a workbook id gives null rather than a lookup of workbook 0.
Document* SharedWhiteBoard::uploadSlide(const QVariantMap& map, const char* slideKey)
{
    if (!map.contains(key("workbookId")))
        return nullptr;
    return document(map.value(key("workbookId")).toInt(), map.value(QLatin1String(slideKey)).toInt());
}

// Takes the service's answer to a slot request, checks it and posts the picture it was meant for.
// SlotUploadVerified also calls it with an earlier record to try a failed upload once more.
void SharedWhiteBoard::uploadPendingImages(const QString& uploadUrl, const QString& imageUrl, const QString& expiry,
                                           const QVariant& request)
{
    const QVariantMap map = request.toMap();
    Document* slide = uploadSlide(map, map.contains(key("sceneId")) ? "sceneId" : "slideId");
    // Only a request that names no workbook falls back to the current slide. If it names one whose
    // slide cannot be found, the answer is dropped, so a picture cannot end up on the wrong slide.
    if (!slide && !map.contains(key("workbookId")))
        slide = currentDocument();
    if (!slide)
        return;
    // A first answer carries no "itry" and becomes attempt 0; a record coming back with 0 becomes
    // attempt 1, which is the last.
    const int attempt = map.contains(key("itry")) ? map.value(key("itry")).toInt() + 1 : 0;
    int itemId = -2;
    if (map.contains(key("itemId")))
        itemId = map.value(key("itemId")).toInt();
    else
        emit SignalLogMessage(QStringLiteral("WB: Uploading image, not ITEMID in mapping"));
    if (slide->pendingUploads.isEmpty())
        return;
    slide->pendingUploads.removeOne(itemId);

    // What the service hands back decides where a picture goes and what peers fetch: storage
    // addresses over https only, and an expiry that is a short text.
    if (!LinkPolicy::isStorageLink(uploadUrl) || !LinkPolicy::isStorageLink(imageUrl) ||
        expiry.size() > kMaxExpiryLength) {
        emit SignalLogMessage(QStringLiteral("WB: Storage slot refused, not a storage address: %1").arg(loggedUrl(uploadUrl)));
        slide->pendingUploads.removeAll(itemId);
        return;
    }
    // This record follows the upload to its end: it is attached to the reply, handed to the
    // verification and finally sent as the link command. It therefore holds the address to post
    // to, the address to fetch from and the attempt number.
    const QVariantMap record{{key("workbookId"), slide->workbookId()}, {key("sceneId"), slide->slideId},
                             {key("itemId"), itemId},      {key("iurl"), imageUrl},
                             {key("iex"), expiry},         {key("itry"), attempt},
                             {key("url"), uploadUrl}};
    if (itemId == -1) {
        if (slide->backgroundPixmap.isNull()) {
            emit SignalLogMessage(QStringLiteral("WB: Not uploading empty background image (Wb=%1, Slide=%2, Shape=%4): %3")
                                      .arg(slide->workbookId())
                                      .arg(slide->slideId)
                                      .arg(loggedUrl(uploadUrl))
                                      .arg(itemId));
        } else {
            emit SignalLogMessage(
                QStringLiteral("WB: Uploading BG image to: %1, download from: %2, expires: %3, SlideId: %5, ShapeId: %4")
                    .arg(loggedUrl(uploadUrl), loggedUrl(imageUrl), expiry)
                    .arg(itemId)
                    .arg(slide->slideId));
            postImageUpload(QUrl(uploadUrl), slide->backgroundPixmap, record);
        }
    } else if (Image* image = imageItem(slide->itemById(itemId))) {
        // Bad sizes and ids outside 0 to kMaxUploadItemId are turned away before a pixmap is
        // touched.
        if (image->pngSize() < 1 || itemId < 0 || itemId > kMaxUploadItemId || image->imageId() < 0) {
            emit SignalLogMessage(QStringLiteral("WB: Not uploading corrupted image: %1").arg(loggedUrl(uploadUrl)));
        } else if (image->pixmap().isNull()) {
            emit SignalLogMessage(QStringLiteral("WB: Not uploading empty image: %1").arg(loggedUrl(uploadUrl)));
        } else {
            emit SignalLogMessage(
                QStringLiteral("WB: Uploading image to: %1, download from: %2, expires: %3, SlideId: %5, ShapeId: %4")
                    .arg(loggedUrl(uploadUrl), loggedUrl(imageUrl), expiry)
                    .arg(itemId)
                    .arg(slide->slideId));
            postImageUpload(QUrl(uploadUrl), image->pixmap(), record);
        }
    }
    slide->pendingUploads.removeAll(itemId);
}

QNetworkReply* SharedWhiteBoard::postImageUpload(const QUrl& uploadUrl, const QPixmap& pixmap, const QVariantMap& record)
{
    if (pixmap.isNull())
        emit SignalLogMessage(QStringLiteral("WB: Could not save image shape to file for upload. QPixmap is null!"));
    const QByteArray png = ImageUploadForm::png(pixmap);
    // A generator set in m_uploadRandom takes the place of the global one for the form's boundary.
    QRandomGenerator& random = m_uploadRandom ? *m_uploadRandom : *QRandomGenerator::global();
    QHttpMultiPart* form = ImageUploadForm::build(png, ImageUploadForm::boundaryFor(png, random), nullptr);
    QNetworkReply* reply = m_uploadManager.post(ImageUploadForm::request(uploadUrl), form);
    // The form has to stay alive while the post is running. Owned by the reply, it is freed
    // together with it.
    form->setParent(reply);
    reply->setProperty(kImageDataProperty, record);
    return reply;
}

// Posts to the address already in the record, without asking for a new slot. The pixmap is read
// afresh from the slide, so the picture goes out as it is now.
void SharedWhiteBoard::postAttempt(Document* slide, int itemId, const QVariantMap& record)
{
    if (itemId == -1) {
        postImageUpload(QUrl(record.value(key("url")).toString()), slide->backgroundPixmap, record);
    } else if (Image* image = imageItem(slide->itemById(itemId))) {
        postImageUpload(QUrl(record.value(key("url")).toString()), image->pixmap(), record);
    }
}

void SharedWhiteBoard::SlotNAMUploadFinished(QNetworkReply* reply)
{
    // Deletion waits for the event loop, so the reply can still be read throughout this slot.
    reply->deleteLater();
    QVariantMap record = reply->property(kImageDataProperty).toMap();
    const QString url = reply->url().toString();
    const QString shown = loggedUrl(url);
    if (reply->error() == QNetworkReply::NoError) {
        emit SignalLogMessage(QStringLiteral("WB: image upload success to url: %1").arg(shown));
        // A finished post is not yet a usable picture. The storage id is cut from the address
        // posted to and given to the check together with the record; the link is set only in
        // SlotUploadVerified.
        const QString assetId = storageIdAfter(url, QStringLiteral("/upload/"));
        if (!assetId.isEmpty()) {
            emit SignalwbImageCheck(assetId, record);
            return;
        }
        emit SignalLogMessage(QStringLiteral("WB: image upload not verified, no storage id in: %1").arg(shown));
        uploadFinished(false);
        return;
    }
    // Qt's error texts name the whole address, whose query is the upload's credential.
    const QString error = reply->errorString().replace(url, shown);
    emit SignalLogMessage(QStringLiteral("WB: image upload failed to url: %1, with message: %2").arg(shown, error));
    // The attempt number is shared with the verification. A post that fails at 0 is repeated at 1,
    // and if that one then fails, in the post or in the check, the upload ends. One storage answer
    // thus leads to two posts at most.
    if (record.value(key("itry")).toInt() == 0) {
        Document* slide = uploadSlide(record, "sceneId");
        record.insert(key("itry"), 1);
        if (slide)
            postAttempt(slide, record.value(key("itemId")).toInt(), record);
        return;
    }
    // The service's own answer says why (a picture too large for the storage: 413), where it gave one.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QString reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    // A status of 0 means no HTTP answer arrived, so Qt's error text is shown instead. With status
    // 413 the text begins "The server answered: 413"; trimming drops the space left by an empty
    // reason.
    uploadFinished(false, status > 0 ? tr("The server answered: %1 %2").arg(status).arg(reason).trimmed() : error);
}

// Last step of an upload. On success the link is stored on the slide or picture and sent to the
// participants; on failure the upload is tried once more or counted as failed.
void SharedWhiteBoard::SlotUploadVerified(bool ok, QVariantMap record)
{
    // With this id added, the record itself serves as the link command sent below.
    record.insert(key("commandId"), kLinkCommandId);
    const QString link = record.value(key("iurl")).toString();
    Document* slide = uploadSlide(record, "sceneId");
    const int itemId = record.value(key("itemId")).toInt();
    if (ok) {
        emit SignalLogMessage(QStringLiteral("Image upload verified to %1").arg(loggedUrl(link)));
        // A picture is linked only once its upload is verified.
        if (slide && itemId == -1) {
            slide->backgroundLink = link;
            slide->backgroundLinkExpiry = record.value(key("iex")).toString();
        } else if (Image* image = slide ? imageItem(slide->itemById(itemId)) : nullptr) {
            image->setUrl(link);
            image->setExpiry(record.value(key("iex")).toString());
        }
        // The link is already stored on the item, so it is kept even if sendCommand returns false,
        // as it does when this user is no longer presenting. No undo index is sent, because
        // linking is not an undo step.
        if (slide)
            sendCommand(slide->workbookId(), slide->slideId, itemId, slide->getUndoStack()->index(), record, false);
        uploadFinished(true);
        return;
    }
    if (record.value(key("itry")).toInt() == 0) {
        emit SignalLogMessage(QStringLiteral("Image upload FAILED to %1, retrying.").arg(loggedUrl(link)));
        if (slide) {
            // uploadPendingImages ignores answers for a slide with nothing pending, and the first
            // attempt took this id off the list, so it has to go back on before the retry.
            if (!slide->pendingUploads.contains(itemId))
                slide->pendingUploads.append(itemId);
            uploadPendingImages(record.value(key("url")).toString(), link, record.value(key("iex")).toString(), record);
            // Not counted yet: the retry reports its own end.
            return;
        }
    } else {
        emit SignalLogMessage(QStringLiteral("Image upload FAILED to %1").arg(loggedUrl(link)));
    }
    uploadFinished(false);
}

// Each picture counts once, when its last attempt ends; a failure is shown.
void SharedWhiteBoard::uploadFinished(bool verified, const QString& why)
{
    // Failures move the progress on too: the second of four uploads to end reports 2 of 4, whether
    // verified or not.
    ++m_uploadCount;
    emit SignalImagesUploadProgress(m_uploadCount, m_uploadTotal);
    if (verified)
        return;
    QString text = QStringLiteral("E1010401: ") + tr("The image failed the upload to the server.");
    if (!why.isEmpty())
        text += QLatin1Char('\n') + why;
    showUploadNotice(QMessageBox::Warning, tr("Upload Failed"), text);
}

// Shown without waiting: other uploads and the session go on while it is open.
void SharedWhiteBoard::showUploadNotice(QMessageBox::Icon icon, const QString& title, const QString& text)
{
    QMessageBox* box = showMessageBoxWithLogo(title, text, m_hostWidget, false, icon, QMessageBox::Ok, false);
    // The box is the connection's context as well, so the connection ends with it. It is deleted
    // later rather than directly because this runs inside its own signal.
    connect(box, &QDialog::finished, box, [box] {
        dialogParentRemove(box);
        box->deleteLater();
    });
}

// Sends one command for a slide and, for a new picture, starts its upload. Returns true only if
// the target took the command; an unknown slide, a user who is not presenting or a missing
// connection gives false.
bool SharedWhiteBoard::sendCommand(int workbookId, int slideId, int itemId, int stackPosition, const QVariantMap& map,
                                   bool withUndoIndex)
{
    Document* slide = document(workbookId, slideId);
    if (!slide)
        return false;
    const int commandId = map.value(key("commandId")).toInt();
    // A map that already has a link needs no upload. Without this test, the link command sent
    // after a verified upload would start another upload of the same picture.
    if (m_presenter && !m_duplicating && commandId != kBackgroundImageCommandId &&
        commandId != kBackgroundStyleCommandId && map.value(key("iurl")).toString().isEmpty()) {
        if (map.value(key("type")).toInt() == Item::ImageItem)
            requestUpload(slide, slide->sharedSlideName + QString::number(map.value(key("ck")).toInt()),
                          map.value(key("isize")).toInt(), itemId, QString());
        else if (itemId == -1 && !slide->backgroundPixmap.isNull())
            requestUpload(slide, slide->sharedSlideName + QStringLiteral("-1"), 0, -1, QString());
    }
    if (!m_presenter)
        return false;
    // A paused presenter's commands collect in the slide's buffer, which needs no connection.
    // Otherwise they go live, and without a connection the target stays null.
    WbNetworkImpl* target = nullptr;
    if (m_paused)
        target = slideBuffer(slide);
    else if (sinkConnected())
        target = activeNetworkSink();
    if (!target || !target->sendCommand(workbookId, slideId, itemId, stackPosition, map))
        return false;
    // The undo index follows only a command that was accepted, so the participants do not get a
    // stack position for a command that was not sent.
    if (withUndoIndex) {
        target->sendUndoIndex(workbookId, slideId, stackPosition, true);
        m_lastSentUndoIndex = stackPosition;
    }
    return true;
}

} // namespace KX
