/*
 * Applies incoming whiteboard messages to the host window in one of three modes fixed by the
 * constructor: a live session, the reading of a document, or a replay into a given workbook. Live
 * slide content is checked against the sender's role, and its workbook ids go through remoteId; in
 * the other modes slides and pictures go to the target workbook. A document has to bring its
 * workbook map first and then its slide maps, because later messages are matched against the
 * slides described so far. Messages that are refused or do not fit are counted and left out, and
 * the rest go on.
 */
#include "whiteboard/stream/whiteboardnetworkcallback.h"

#include "whiteboard/document/document.h"
#include "whiteboard/document/undostack.h"
#include "whiteboard/stream/whiteboardstreamhost.h"

#include "core/services/dialoghelpers.h"
#include "core/services/logwindow.h"

#include <QCoreApplication>
#include <QImage>
#include <QMessageBox>
#include <QUrl>

namespace KX {

namespace {

// A missing key gives an empty string, so callers that must tell the two apart test contains
// first.
QString str(const QVariantMap& map, const char* key)
{
    return map.value(QLatin1String(key)).toString();
}

} // namespace

// m_readsDocument is derived from the target passed in, so it stays true after the document's
// workbook map has given m_targetWorkbookId a real id. With live false, a target of -1 reads a
// document, while a target of 3 replays into workbook 3.
WhiteboardNetworkCallback::WhiteboardNetworkCallback(WhiteboardStreamHost* window, bool live, int targetWorkbookId,
                                                     int targetSlideId)
    : m_window(window),
      m_live(live),
      m_readsDocument(!live && targetWorkbookId < 0),
      m_targetWorkbookId(targetWorkbookId),
      m_targetSlideId(targetSlideId)
{
}

// True when a document's message concerns a slide that no accepted slide map has described;
// outside document reading it is false. It also counts the drop, so it is to be called once per
// message, and callers that accept a slide of -1 must test for that first.
bool WhiteboardNetworkCallback::outsideDocument(int slideId)
{
    if (!m_readsDocument || (m_targetWorkbookId >= 0 && m_describedSlides.contains(slideId)))
        return false;
    ++m_dropped;
    return true;
}

WhiteboardNetworkCallback::~WhiteboardNetworkCallback()
{
    // A question still open would otherwise act for a receiver that is gone.
    for (const QPointer<QMessageBox>& box : qAsConst(m_linkQuestions)) {
        // The QPointer is null once the box was destroyed elsewhere, for example along with its
        // parent.
        if (!box)
            continue;
        // Disconnecting comes before the delete because the handler of `finished` captured this
        // object.
        box->disconnect();
        dialogParentTake(box);
        delete box.data();
    }
}

bool WhiteboardNetworkCallback::fromPresenter()
{
    // Replayed and document input has no live sender to judge, so it passes. In a session, missing
    // roles refuse everyone.
    if (!m_live)
        return true;
    if (m_roles && m_roles->isPresenter(m_sender))
        return true;
    ++m_refused;
    LogWindow::Log(QStringLiteral("WB: slide content from a participant who does not present ignored (%1)")
                       .arg(m_sender.toString()),
                   3);
    return false;
}

bool WhiteboardNetworkCallback::fromPresenterOrModerator() const
{
    // Unlike the two gates around it, this neither exempts replayed input nor counts a refusal; a
    // null sender or missing roles simply give false.
    return m_roles && !m_sender.isNull() && (m_roles->isPresenter(m_sender) || m_roles->isModerator(m_sender));
}

bool WhiteboardNetworkCallback::fromLeader()
{
    if (!m_live || fromPresenterOrModerator())
        return true;
    ++m_refused;
    LogWindow::Log(QStringLiteral("WB: a control from a participant who neither presents nor moderates ignored (%1)")
                       .arg(m_sender.toString()),
                   3);
    return false;
}

bool WhiteboardNetworkCallback::mayPoint()
{
    // The setting is tested first, so while guests may point, no role is looked up and no refusal
    // is counted.
    return m_window->guestPointersAllowed() || fromLeader();
}

// One pointer per participant: a live pointer is known by its sender's call id, whatever id the
// map claims, so a peer can neither hold many records nor move another's.
QString WhiteboardNetworkCallback::pointerKey(const QVariantMap& map) const
{
    if (m_live && !m_sender.isNull())
        return m_sender.toString();
    // Without a live sender there is no call id to go by, so the id in the map serves as the key.
    return str(map, "pointerIdStr");
}

bool WhiteboardNetworkCallback::addressesLocal(const QVariant& value) const
{
    // The bool form asks every guest.
    if (value.type() == QVariant::Bool)
        return value.toBool();
    // The text form is a comma-separated list of ids in which "all" names everyone: "x, ALL" is
    // split and trimmed, and its second part matches whatever its case.
    const QString local = m_window->localParticipantId();
    const QUuid localId(local);
    for (const QString& part : value.toString().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString id = part.trimmed();
        if (id.compare(QLatin1String("all"), Qt::CaseInsensitive) == 0)
            return true;
        // Comparing as UUIDs makes braces and letter case irrelevant. The isNull test is needed
        // because unparsable text also becomes a null QUuid, and two of those would be equal. The
        // text comparison covers local ids that are not UUIDs; with an empty local id only "all"
        // can match.
        if (!local.isEmpty() &&
            ((!localId.isNull() && QUuid(id) == localId) || id.compare(local, Qt::CaseInsensitive) == 0))
            return true;
    }
    return false;
}

void WhiteboardNetworkCallback::callStateChanged(bool connected, bool moderator, bool hasPresenter, bool presenter)
{
    m_window->onCallStateChanged(connected, moderator, hasPresenter, presenter);
}

void WhiteboardNetworkCallback::capabilityMapReceived(const QVariantMap& map)
{
    if (m_readsDocument)
        return;
    m_window->checkClientCompatibility(map);
}

void WhiteboardNetworkCallback::participantMapReceived(int wb, int slide, int number, bool visible, const QVariantMap& map)
{
    if (m_readsDocument)
        return;
    // Both ids at -1 with visible false mean the pointers in general, not one of them. A "pzp"
    // request is answered without the leader check. Of the settings one is carried out per
    // message, "cp" before "lp" before "pn".
    if (wb == -1 && slide == -1 && !visible) {
        if (map.contains(QStringLiteral("pzp"))) {
            m_window->sendPointerSettings();
            return;
        }
        // Clearing, locking and naming the pointers are the presenter's or a moderator's to decide.
        const bool setting = map.contains(QStringLiteral("cp")) || map.contains(QStringLiteral("lp")) ||
                             map.contains(QStringLiteral("pn"));
        if (setting && !fromLeader())
            return;
        if (map.contains(QStringLiteral("cp"))) {
            m_window->refreshPointers(map.value(QStringLiteral("cp")).toBool());
            m_window->stopPointer();
        } else if (map.contains(QStringLiteral("lp")))
            m_window->setPointersLocked(map.value(QStringLiteral("lp")).toBool());
        else if (map.contains(QStringLiteral("pn")))
            m_window->setPointerNamesShown(map.value(QStringLiteral("pn")).toBool());
        return;
    }
    if (!mayPoint())
        return;
    const QPointF p = map.value(QStringLiteral("p")).toPointF();
    const QString name = str(map, "name");
    const QString pointerId = pointerKey(map);
    // The sender's workbook id is tried as a remote one first and then as it stands; the second
    // case passes false for "pr" whatever the map says. A slide found under neither is ignored.
    if (Document* doc = m_window->document(remoteId(wb), slide)) {
        // Number 0 is the hand pointer, handled on the document and not through updatePointer:
        // showing it sets mode 0 and places it at the rounded position, hiding it sets mode 2.
        if (number == 0) {
            if (visible) {
                doc->setPointerMode(0);
                m_window->setHandPointer(doc, QPointF(map.value(QStringLiteral("p")).toPoint()));
            } else {
                doc->setPointerMode(2);
            }
            doc->update();
            return;
        }
        m_window->updatePointer(wb, slide, number, p, name, visible, pointerId, map.value(QStringLiteral("pr")).toBool());
    } else if (m_window->document(wb, slide)) {
        m_window->updatePointer(wb, slide, number, p, name, visible, pointerId, false);
    }
}

void WhiteboardNetworkCallback::pointerMapReceived(int wb, int slide, int number, bool visible, const QVariantMap& map)
{
    if (m_readsDocument)
        return;
    // participantMapReceived answers this request; here it must only be kept from being taken for
    // a pointer.
    if (wb == -1 && slide == -1 && !visible && map.contains(QStringLiteral("pzp")))
        return;
    const QPointF p = map.value(QStringLiteral("p")).toPointF();
    const QString name = str(map, "name");
    const QString pointerId = pointerKey(map);
    if (m_window->document(remoteId(wb), slide)) {
        // Text typed on the shared slide is slide content: the presenter's alone.
        if (!fromPresenter())
            return;
        // isValid tells a missing spacing, which becomes 8.0, from one that was sent as 0.
        const QVariant tab = map.value(QStringLiteral("tabspacing"));
        // The message's number holds only a byte of the edited text's id; newer presenters send all of it.
        const QVariant fullId = map.value(QLatin1String(Document::kLiveTextItemIdKey));
        // For item 300 the byte alone would say 44, the remainder of 300 by 256, and so could name
        // another item.
        const int textItemId = fullId.isValid() ? fullId.toInt() : number;
        m_window->applyRemoteText(remoteId(wb), slide, textItemId, p, name, visible, pointerId,
                                  map.value(QStringLiteral("pr")).toBool(), map.value(QStringLiteral("r")).toRectF(),
                                  str(map, "h"), tab.isValid() ? tab.toReal() : 8.0);
    } else if (m_window->document(wb, slide) && mayPoint()) {
        m_window->updatePointer(wb, slide, number, p, name, visible, pointerId, false);
    }
}

void WhiteboardNetworkCallback::currentSlideReceived(int wb, int slide, bool flag)
{
    if (!fromPresenter())
        return;
    if (m_readsDocument) {
        // A slide of -1 is tested first because outsideDocument would count it as a drop. A slide
        // that no map described leaves the current document as it is.
        if (slide == -1 || !outsideDocument(slide))
            m_window->setCurrentDocument(m_targetWorkbookId, -1);
        return;
    }
    // Equal negative ids are commands, not slides: -2 twice takes the guests' pointer permission
    // from the flag, and -1 twice removes the viewer workbooks. Both have to be handled before any
    // document is looked up.
    if (wb == -2 && slide == -2) {
        m_window->setGuestPointersAllowed(flag);
        return;
    }
    if (wb == -1 && slide == -1) {
        m_window->removeViewerWorkbooks();
        return;
    }
    if (!m_live) {
        m_window->setCurrentDocument(m_targetWorkbookId, -1);
        return;
    }
    if (Document* doc = m_window->document(remoteId(wb), slide)) {
        m_window->setCurrentDocument(doc->workbookId(), doc->slideId);
        doc->setPointerMode(2);
        m_window->setHistoryVisibility(false);
    } else {
        m_window->setCurrentDocument(wb, slide);
    }
    m_window->emitPresenterChanged(true);
}

void WhiteboardNetworkCallback::removeReceived(int wb, int slide)
{
    // Reading a document removes nothing; such a packet only raises the dropped count.
    if (m_readsDocument) {
        ++m_dropped;
        return;
    }
    if (!fromPresenter())
        return;
    // Two real ids remove one slide, a slide of -1 removes the whole workbook, and -1 twice
    // removes all viewer workbooks. Other combinations do nothing.
    if (wb >= 0 && slide >= 0)
        m_window->removeSlide(remoteId(wb), slide);
    else if (wb >= 0 && slide == -1)
        m_window->removeWorkbookById(remoteId(wb));
    else if (wb == -1 && slide == -1)
        m_window->removeViewerWorkbooks();
}

void WhiteboardNetworkCallback::undoIndexReceived(int wb, int slide, int index, bool clear)
{
    // A document's slide maps carry their undo indexes; the packets are read only for damage.
    if (m_readsDocument) {
        // Called for its count alone; the result decides nothing here.
        outsideDocument(slide);
        return;
    }
    // Loading is tested before the role, so an index ignored for that reason is not counted as
    // refused.
    if (m_window->isLoading() || !fromPresenter())
        return;
    Document* doc = m_window->document(remoteId(wb), slide);
    if (!doc)
        return;
    // The clear flag counts only together with index 0, where the history is emptied and the
    // background image set to -1. With another index the flag is ignored and the stack just moves.
    if (clear && index == 0) {
        doc->getUndoStack()->clear();
        doc->setBackgroundImage(-1);
        return;
    }
    // Moving the stack runs the commands' undo and redo, which send nothing: replayed commands
    // were built without the send flag.
    doc->getUndoStack()->setIndex(index);
    m_window->setCurrentDocument(remoteId(wb), slide);
}

void WhiteboardNetworkCallback::imageDataReceived(int wb, int imageId, const QString& format, const QByteArray& data)
{
    m_window->logMessage(QStringLiteral("WB Image received - workbookId:%1 imageId:%2 imageSize:%3")
                             .arg(remoteId(wb))
                             .arg(imageId)
                             .arg(data.size()));
    if (data.isEmpty() || !fromPresenter())
        return;
    // Before the workbook map there is no workbook to hold a picture, so one arriving that early
    // is dropped.
    if (m_readsDocument && m_targetWorkbookId < 0) {
        ++m_dropped;
        return;
    }
    if (m_readsDocument && QImage::fromData(data, format.toLatin1().constData()).isNull()) {
        // A picture cut or overwritten in the file: kept out of the cache, so a later save never
        // writes it on as if it were whole.
        m_undecodedPictures.insert(imageId);
        return;
    }
    // Noted before the workbook test, for replays as well as documents: the set tells which
    // pictures the input brought, not which ones were stored.
    if (!m_live)
        m_picturesGiven.insert(imageId);
    // Outside a session the id in the message is the one it was written with, so the target takes
    // its place.
    const int workbook = m_live ? remoteId(wb) : m_targetWorkbookId;
    if (!m_window->hasWorkbook(workbook))
        return;
    m_window->setImageData(workbook, imageId, data, format);
    // imageLinkReceived makes the same call, so a picture's data and its link may come in either
    // order.
    m_window->updateImagesFromCache(workbook);
}

void WhiteboardNetworkCallback::slideMapReceived(int wb, int slide, const QVariantMap& map)
{
    if (!fromPresenter())
        return;
    if (m_readsDocument) {
        documentSlideMap(slide, map);
        return;
    }
    // A state text other than these two is still used up here and never reaches the slide handling
    // below.
    if (wb == -1 && slide == -1 && map.contains(QStringLiteral("wb_presentation_state"))) {
        const QString state = str(map, "wb_presentation_state");
        if (state == QLatin1String("wb_presentation_started"))
            m_window->emitPresentationStarted(true);
        else if (state == QLatin1String("wb_presentation_stopped"))
            m_window->emitPresentationStarted(false);
        return;
    }
    // A missing or unreadable type counts as type 0.
    bool typeOk = false;
    int type = map.value(QStringLiteral("type")).toInt(&typeOk);
    if (!typeOk)
        type = 0;
    auto names = [&] {
        if (map.contains(QStringLiteral("slideName")))
            m_window->setSharedSlideName(str(map, "slideName"));
        if (map.contains(QStringLiteral("workbookName")))
            m_window->setSharedSlideWorkbookName(str(map, "workbookName"));
    };
    // A slide of -1 makes this a workbook map. Live, the viewer workbook is shown unless it
    // already exists; in a replay a new workbook is made, and it becomes the target of the
    // messages that follow.
    if (slide == -1) {
        m_window->setLastSlideMap(map);
        if (m_live) {
            if (!m_window->hasWorkbook(remoteId(wb)))
                m_window->showViewerWorkbook(remoteId(wb));
            names();
        } else {
            m_targetWorkbookId = m_window->newWorkbook(QStringLiteral("workbook"));
        }
        return;
    }
    if (m_live) {
        // While this side presents, a slide map changes nothing, and the two signals further down
        // are not emitted either.
        if (m_window->isPresenting())
            return;
        GraphicsScene* s = m_window->addSlide(remoteId(wb), slide, type);
        // A null scene is taken to mean that the viewer workbook is not there yet, so it is shown
        // and the slide added once more. If that fails too, the slide is left out but both signals
        // still go out.
        if (!s) {
            m_window->showViewerWorkbook(remoteId(wb));
            s = m_window->addSlide(remoteId(wb), slide, type);
        }
        if (s) {
            const QRectF rect = map.value(QStringLiteral("slideRect")).toRectF();
            // A map without "slideRect" gives an empty rectangle, which must not replace the
            // scene's own.
            if (rect.width() != 0 || rect.height() != 0)
                s->setSceneRect(rect);
            m_window->setCurrentDocument(remoteId(wb), slide);
            m_window->requestPointerState();
            names();
        }
        m_window->emitPresentationStarted(true);
        m_window->emitPresenterChanged(true);
        return;
    }
    if (m_targetWorkbookId < 0)
        return;
    // An existing scene is reused, so a repeated map updates its information and does not add the
    // slide twice.
    GraphicsScene* s = m_window->scene(m_targetWorkbookId, slide);
    if (!s)
        s = m_window->addSlide(m_targetWorkbookId, slide, type);
    if (s)
        s->setSlideInfo(map);
}

void WhiteboardNetworkCallback::documentSlideMap(int slide, const QVariantMap& map)
{
    // One workbook map, written first; a second one (a slide map whose ids were overwritten reads
    // as one) or a slide map before it is damage, never a workbook of its own.
    if (slide == -1) {
        if (m_targetWorkbookId >= 0) {
            ++m_dropped;
            return;
        }
        m_window->setLastSlideMap(map);
        m_targetWorkbookId = m_window->newWorkbook(QStringLiteral("workbook"));
        return;
    }
    if (m_targetWorkbookId < 0) {
        ++m_dropped;
        return;
    }
    bool typeOk = false;
    int type = map.value(QStringLiteral("type")).toInt(&typeOk);
    if (!typeOk)
        type = 0;
    GraphicsScene* s = m_window->scene(m_targetWorkbookId, slide);
    if (!s)
        s = m_window->addSlide(m_targetWorkbookId, slide, type);
    if (!s) {
        ++m_dropped;
        return;
    }
    // Recorded only once the scene exists; from here on outsideDocument lets messages about this
    // slide pass.
    m_describedSlides.insert(slide);
    s->setSlideInfo(map);
}

void WhiteboardNetworkCallback::controlMapReceived(const QVariantMap& map)
{
    // A document's control maps mark its sections; what they might ask is the session's.
    if (m_readsDocument)
        return;
    // One action per map: the keys are tried in this order and the first one present wins.
    if (map.contains(QStringLiteral("openUrl"))) {
        openUrl(str(map, "openUrl"));
        return;
    }
    if (map.contains(QStringLiteral("dupplicateSharedSlide"))) {
        duplicateSharedSlide(map);
        return;
    }
    if (map.contains(QStringLiteral("videoCommand")))
        videoCommand(map);
}

void WhiteboardNetworkCallback::openUrl(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        LogWindow::Log(QStringLiteral("WB: a participant's link not opened, not http(s): %1").arg(text.left(200)), 3);
        return;
    }
    // Each sender can have one question open. The stored QPointer reads as null once its box is
    // gone, so a destroyed box does not block later links.
    if (m_linkQuestions.value(m_sender)) {
        LogWindow::Log(QStringLiteral("WB: a participant's link not asked about, their last one is still open"), 3);
        return;
    }
    const QString question =
        QCoreApplication::translate("KX::WhiteboardNetworkCallback", "A participant wants to open this address:\n%1\n\nOpen it?")
            .arg(url.toDisplayString());
    // Asked without a nested event loop: the session's messages go on while the question is open.
    QMessageBox* box = showMessageBoxWithLogo(QString(), question, m_window->dialogParent(), true, QMessageBox::Question,
                                              QMessageBox::Yes | QMessageBox::No, false);
    // As plain text, markup inside the address is displayed and not rendered.
    box->setTextFormat(Qt::PlainText);
    // Copied because m_sender may name someone else by the time the question is answered.
    const QUuid sender = m_sender;
    const QString target = url.toString(QUrl::FullyEncoded);
    m_linkQuestions.insert(sender, box);
    // With the box as context the connection ends when the box does. The entry is removed so that
    // the sender can ask again, and deleteLater is used because the box is still emitting this
    // signal.
    QObject::connect(box, &QDialog::finished, box, [this, box, sender, target](int answer) {
        m_linkQuestions.remove(sender);
        dialogParentTake(box);
        box->deleteLater();
        if (answer == QMessageBox::Yes)
            m_window->openUrlForEveryone(target, false);
    });
}

void WhiteboardNetworkCallback::duplicateSharedSlide(const QVariantMap& map)
{
    // Copies of the presenter's slide and presenter rights are the presenter's to hand out.
    const bool mayGrant = map.value(QStringLiteral("grantPresentation"), false).toBool();
    if (!fromLeader())
        return;
    // One copy per request, made only by a participant the request names.
    if (!addressesLocal(map.value(QStringLiteral("dupplicateSharedSlide")))) {
        // The grant does not depend on the copy: a participant the request does not name applies
        // it too.
        if (mayGrant)
            m_window->forceGrantPresentation();
        return;
    }
    m_window->setReceivedSlideCopy();
    const QString slideName = str(map, "slideName");
    const QString workbookName = str(map, "workbookName");
    // Both ids are needed to pick a slide; if either is missing, the current shared slide is
    // copied.
    if (map.contains(QStringLiteral("workbookId")) && map.contains(QStringLiteral("slideId")))
        m_window->copySharedSlideForGuest(remoteId(map.value(QStringLiteral("workbookId")).toInt()),
                                          map.value(QStringLiteral("slideId")).toInt(), workbookName, slideName);
    else
        m_window->copyCurrentSharedSlideForGuest(workbookName, slideName);
    // The sender presents (checked above, before a copy could run a nested event loop in which
    // other participants' messages are handled).
    if (mayGrant)
        m_window->forceGrantPresentation();
}

void WhiteboardNetworkCallback::videoCommand(const QVariantMap& map)
{
    if (!fromPresenter())
        return;
    GraphicsScene* s = m_window->scene(map.value(QStringLiteral("workbookId")).toInt() ^ kRemoteWorkbookBit,
                                       map.value(QStringLiteral("sceneId")).toInt());
    const int itemId = map.value(QStringLiteral("itemId")).toInt();
    if (!s || !s->itemById(itemId))
        return;
    QString command = str(map, "videoCommand");
    // The first name found in the text wins, and what remains once the name and its comma are
    // removed is the number: "play,1500" leaves "1500" and passes 1500. A bare "pause" has no
    // comma, stays whole and converts to 0.
    for (const char* action : {"play", "pause", "stop"}) {
        if (command.contains(QLatin1String(action))) {
            command.remove(QLatin1String(action) + QLatin1Char(','));
            m_window->controlVideo(s, itemId, QLatin1String(action), command.toLong());
            return;
        }
    }
    // "seek,42000" passes 42000 in the same way, while "delete" carries no number and passes 0.
    // Text with none of the five names is ignored.
    if (command.contains(QLatin1String("seek"))) {
        command.remove(QStringLiteral("seek,"));
        m_window->controlVideo(s, itemId, QStringLiteral("seek"), command.toLong());
    } else if (command.contains(QLatin1String("delete"))) {
        m_window->controlVideo(s, itemId, QStringLiteral("delete"), 0);
    }
}

void WhiteboardNetworkCallback::imageLinkReceived(int wb, int slide, int imageId, bool linked)
{
    if (!fromPresenter())
        return;
    const int workbook = m_live ? remoteId(wb) : m_targetWorkbookId;
    if (!m_window->hasWorkbook(workbook))
        return;
    m_window->logMessage(QStringLiteral("WB Image link: workbook=%1 slide=%2 imageId=%3 isLinked=%4")
                             .arg(workbook)
                             .arg(slide)
                             .arg(imageId)
                             .arg(linked ? 1 : 0));
    // Set after the workbook test, so a link for an unknown workbook leaves the last id unchanged.
    m_lastLinkedImageId = imageId;
    m_window->linkImageToSlide(workbook, imageId, slide, false);
    m_window->updateImagesFromCache(workbook);
}

// Markers are accepted and ignored; nothing in this class waits for a batch to begin or end.
void WhiteboardNetworkCallback::batchMarkerReceived(int, int, bool) {}

} // namespace KX
