// Session facts handed to the window: the other side's capability answer, the presenter's pointer
// lock and names, the local identity, the presenter's live text and received slide names.
#include "whiteboard/window/sharedwhiteboard.h"

#include "whiteboard/document/document.h"
#include "whiteboard/items/text.h"
#include "whiteboard/panels/panelquestions.h"
#include "whiteboard/panels/workbook.h"
#include "whiteboard/panels/workbookbar.h"

#include <QDateTime>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QTextDocumentFragment>

namespace KX {

namespace {

// The process-wide local pointer: its number and its id text (empty until an identity is set).
int g_localPointerNumber = 0;
// setLocalIdentity and setLocalUserName write number and text together, so the two stay in step;
// code that changes one must change the other.
QString g_localPointerId;

constexpr double kRemoteTextZ = 99.0;
// Local pointer numbers drawn at random: never 0 or -1, which the pointer messages keep for
// the hand pointer and for none.
constexpr int kFirstRandomPointerNumber = 1;
constexpr int kLastRandomPointerNumber = 254;

// Takes a capability as refused when its value reads "false". A QVariant holding the bool false
// converts to that same text, so both forms count. A missing key gives an empty string and is not
// a refusal, and neither is "False", since the comparison is case-sensitive.
bool refused(const QVariantMap& map, const char* key)
{
    return map.value(QLatin1String(key)).toString() == QLatin1String("false");
}

} // namespace

// "rcv" is tested before "rcp", so a client refused on both gets one message, the one about
// compatibility.
void SharedWhiteBoard::checkClientCompatibility(const QVariantMap& map)
{
    const QString upgrade = QStringLiteral("E3010701: ") + tr("Please upgrade your client and reconnect");
    // The session's capability message tells it: shown, not waited for.
    if (refused(map, "rcv"))
        PanelQuestions::tell(QMessageBox::Critical, tr("Client Not Compatible"), upgrade, m_hostWidget);
    else if (refused(map, "rcp"))
        PanelQuestions::tell(QMessageBox::Critical, tr("Cannot be presenter"), upgrade, m_hostWidget);
}

// Locking forces pointer mode 1 at once, in the dialog's record and in the window. Unlocking lifts
// the lock but leaves mode 1 in force; the earlier mode is not kept anywhere here.
void SharedWhiteBoard::setPointersLocked(bool locked)
{
    m_pointersLocked = locked;
    if (locked) {
        m_pointerDialogMode = 1;
        setPointerMode(1);
    }
    emit SignalPointersLockedChanged(locked);
}

void SharedWhiteBoard::setPointerNamesShown(bool shown)
{
    m_pointerNamesShown = shown;
    emit SignalPointerNamesShownChanged(shown);
    // The current slide is repainted at once; without this the names would stay as drawn until
    // something else caused a paint.
    if (Document* current = currentDocument())
        current->update();
}

int SharedWhiteBoard::localPointerNumber() const
{
    return g_localPointerNumber;
}

QString SharedWhiteBoard::localPointerId() const
{
    return g_localPointerId;
}

void SharedWhiteBoard::setLocalIdentity(const QString& name, int userId)
{
    m_displayName = name.isEmpty() ? QStringLiteral("Guest") : name;
    // bounded() excludes its upper bound, hence the + 1: the draw covers 1 to 254. An empty or
    // non-numeric id text converts to 0 and lands in this branch too.
    if (g_localPointerId.toInt() <= 0)
        g_localPointerNumber = QRandomGenerator::global()->bounded(kFirstRandomPointerNumber, kLastRandomPointerNumber + 1);
    else if (userId > 0)
        g_localPointerNumber = userId;
    g_localPointerId = QString::number(g_localPointerNumber);
}

// Here the id text leads and the number follows, the reverse of setLocalIdentity. A text that is
// not a number is kept as given, while the number becomes 0.
void SharedWhiteBoard::setLocalUserName(const QString& name, const QString& pointerId)
{
    m_displayName = name.isEmpty() ? QStringLiteral("Guest") : name;
    g_localPointerId = pointerId;
    g_localPointerNumber = pointerId.toInt();
}

// Drops the pointer records, sparing the presenter's unless all is set. erase() returns the next
// valid iterator, so the loop advances by hand in the other branch alone.
void SharedWhiteBoard::refreshPointers(bool all)
{
    for (auto it = m_pointerRecords.begin(); it != m_pointerRecords.end();) {
        if (all || !it->presenter)
            it = m_pointerRecords.erase(it);
        else
            ++it;
    }
    if (m_workbookBar)
        m_workbookBar->refreshPointers();
    if (Document* current = currentDocument()) {
        current->livePointerPos = kHiddenPointerPos;
        current->update();
    }
}

Text* SharedWhiteBoard::remoteTextItem() const
{
    return m_remoteText.data();
}

// Shows, updates or ends the live text. An unknown slide returns before anything is touched. While
// the text is visible, the item it stands for is hidden, so the two are not drawn over each other.
void SharedWhiteBoard::applyRemoteText(int workbookId, int slideId, int textItemId, const QPointF& position,
                                       const QString& name, bool visible, const QString& pointerId, bool presenting,
                                       const QRectF& rect, const QString& html, double tabSpacing)
{
    Q_UNUSED(name)
    Q_UNUSED(pointerId)
    Q_UNUSED(presenting)
    Document* slide = document(workbookId, slideId);
    if (!slide)
        return;
    // One live text at a time; a text started on another slide ends with its slide.
    if (m_remoteText && m_remoteText->scene() && m_remoteText->scene() != slide) {
        // Taken off its scene before deletion. The tests below rely on m_remoteText reading as
        // null afterwards: that is how a fresh text gets made for the new slide.
        m_remoteText->scene()->removeItem(m_remoteText);
        delete m_remoteText.data();
    }
    if (m_remoteText) {
        m_remoteText->setHtml(html);
    } else {
        m_remoteText = new Text(-1, QString(), nullptr);
        m_remoteText->setSlide(slide);
        m_remoteText->setPlainText(QTextDocumentFragment::fromHtml(html).toPlainText());
    }
    m_remoteText->setTabSpacing(tabSpacing);
    // A negative id means the live text replaces no existing item, so nothing is hidden or shown
    // again.
    Item* edited = textItemId >= 0 ? slide->itemById(textItemId) : nullptr;
    if (visible) {
        m_remoteText->setPos(position);
        m_remoteText->setTextWidth(rect.width());
        m_remoteText->setZValue(kRemoteTextZ);
        if (!m_remoteText->scene())
            slide->addItem(m_remoteText);
        m_remoteText->update();
        if (edited)
            edited->graphicsItem()->setVisible(false);
        slide->update();
        return;
    }
    // A text that was never shown has no scene; it was made a few lines above and is simply
    // deleted.
    if (m_remoteText->scene())
        m_remoteText->scene()->removeItem(m_remoteText);
    slide->update();
    if (edited)
        edited->graphicsItem()->setVisible(true);
    delete m_remoteText.data();
}

// An unknown workbook or an empty name changes nothing, so a slide can't lose its name this way.
void SharedWhiteBoard::setSlideName(int workbookId, int slideId, const QString& name, bool markModified)
{
    if (Workbook* book = workbook(workbookId); book && !name.isEmpty())
        book->renameSlide(slideId, name, markModified);
}

} // namespace KX
