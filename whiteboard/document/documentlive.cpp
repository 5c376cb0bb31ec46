// The live pointer and the live text of a normal slide, throttled to one message per interval.
#include "whiteboard/document/document.h"

#include "whiteboard/document/documenthost.h"
#include "whiteboard/document/livethrottle.h"
#include "whiteboard/document/slidemessagesink.h"
#include "whiteboard/document/slidetexteditor.h"
#include "whiteboard/document/slideworkbook.h"
#include "whiteboard/document/whiteboardhost.h"

#include <QDialog>

namespace KX {

// Sends at once for the very first position, or when the position has changed and the interval has
// passed. Any other call restarts the timer, which then sends whatever livePointerPos holds by
// that time. A pointer that comes to rest therefore still gets its last position out.
void Document::updatePointerPosition(QPointF pos)
{
    pointerTimer.stop();
    const bool first = !LiveThrottle::hasSent(LiveThrottle::Pointer);
    const bool due = pos != livePointerPos && LiveThrottle::msSinceLastSend(LiveThrottle::Pointer) > kPointerIntervalMs;
    livePointerPos = pos;
    if (first || due)
        pointerTimerTimeout();
    else
        pointerTimer.start(kPointerIntervalMs);
}

void Document::pointerTimerTimeout()
{
    const bool presenter = window && window->isPresenter();
    // These checks come before markSent, so a refused position does not use up the interval. They
    // run here because the timer can fire after the mode or the rights have changed.
    if (pointerMode == 2 || !m_host || !(presenter || m_host->guestPointersAllowed()))
        return;
    LiveThrottle::markSent(LiveThrottle::Pointer);
    QVariantMap map;
    map.insert(QStringLiteral("p"), livePointerPos);
    if (presenter)
        map.insert(QStringLiteral("pr"), true);
    map.insert(QStringLiteral("name"), m_host->pointerDisplayName());
    map.insert(QStringLiteral("pointerIdStr"), m_host->localPointerId());
    // Without a sink the local pointer is not updated either, though the interval already counts
    // as used.
    if (SlideMessageSink* sink = m_host->activeSink()) {
        m_host->updatePointer(workbookId(), slideId, m_host->localPointerNumber(), livePointerPos, QString(), true,
                              m_host->localPointerId(), false);
        sink->sendParticipantMap(workbookId(), slideId, m_host->localPointerNumber(), true, map);
    }
    update();
}

void Document::updateLiveText()
{
    const bool viewer = workbook && workbook->isViewer();
    if (!window || (!viewer && !window->isPresenter() && !window->isPresentationPaused()))
        return;
    textTimer.stop();
    // Each call inside the interval restarts the timer, yet steady typing cannot hold the message
    // back for good: time since the last send keeps growing, and the first call after the interval
    // sends directly.
    if (LiveThrottle::hasSent(LiveThrottle::Text) && LiveThrottle::msSinceLastSend(LiveThrottle::Text) <= kTextIntervalMs) {
        textTimer.start(kTextIntervalMs);
        return;
    }
    textTimerTimeout();
}

void Document::textTimerTimeout()
{
    // Checked again here because the presenter role or the pause can change while the timer runs.
    if (!window || !m_host || !window->isPresenter() || window->isPresentationPaused())
        return;
    LiveThrottle::markSent(LiveThrottle::Text);
    QVariantMap map;
    QDialog* editor = textEditor ? textEditor->dialog() : nullptr;
    map.insert(QStringLiteral("r"), editor ? QRectF(editor->geometry()) : QRectF());
    map.insert(QStringLiteral("p"), QPointF(pressPos));
    map.insert(QStringLiteral("pr"), true);
    map.insert(QStringLiteral("name"), m_host->pointerDisplayName());
    map.insert(QStringLiteral("pointerIdStr"), m_host->localPointerId());
    // The text is read at sending time, so a delayed message carries the newest text, not the one
    // that started the timer.
    map.insert(QStringLiteral("h"), textEditor ? textEditor->html() : QString());
    map.insert(QStringLiteral("tabspacing"), textEditor ? textEditor->tabStopWidth() : 0);
    map.insert(QLatin1String(kLiveTextItemIdKey), liveTextItemId);
    // The message's number is the item id too; the sink folds it into the one byte the format has.
    if (SlideMessageSink* sink = m_host->activeSink())
        sink->sendPointerMap(workbookId(), slideId, liveTextItemId, editingText, map);
    update();
}

} // namespace KX
