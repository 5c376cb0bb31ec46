// Shared pointers: the record of every pointer this client knows, the local pointer switched on
// and off, guest pointers, and the presenter's pointer control maps with what they do on arrival.
#include "whiteboard/window/sharedwhiteboard.h"

#include "whiteboard/document/document.h"
#include "whiteboard/panels/documenttoolbar.h"
#include "whiteboard/panels/workbookbar.h"
#include "whiteboard/stream/wbnetworking.h"
#include "whiteboard/window/pointerdialog.h"
#include "whiteboard/window/ui_whiteboardwindow.h"

#include <QAction>
#include <QFrame>
#include <QUuid>

#include <cmath>

namespace KX {

namespace {

// Two positions no further apart than this on both axes count as the same place, so updatePointer
// sends no repeat for a pointer that has not moved.
constexpr double kSamePositionEpsilon = 1e-12;

// The "pr" entry can be fixed at true because both callers send this map only after checking that
// this client is the presenter. The record's key travels along as "pointerIdStr".
QVariantMap pointerMap(const QPointF& position, const QString& name, const QString& pointerId)
{
    return {{QStringLiteral("p"), position},
            {QStringLiteral("pr"), true},
            {QStringLiteral("name"), name},
            {QStringLiteral("pointerIdStr"), pointerId}};
}

} // namespace

void SharedWhiteBoard::sendPointerControl(const QVariantMap& map)
{
    // For a guest, or without a connected sink, the call does nothing, so the senders below need
    // no role check of their own.
    if (sinkConnected() && m_presenter)
        activeNetworkSink()->sendParticipantMap(-1, -1, kControlPointerNumber, false, map);
}

void SharedWhiteBoard::sendClearPointers(bool value)
{
    sendPointerControl({{QStringLiteral("cp"), value}});
}

void SharedWhiteBoard::sendPointersLocked(bool locked)
{
    // The choice is kept even when nothing can be sent, so that sendPointerSettings can repeat it
    // later to a participant who asks.
    m_pointersLocked = locked;
    sendPointerControl({{QStringLiteral("lp"), locked}});
}

void SharedWhiteBoard::sendPointerNamesShown(bool shown)
{
    m_pointerNamesShown = shown;
    sendPointerControl({{QStringLiteral("pn"), shown}});
}

void SharedWhiteBoard::requestPointerState()
{
    // This goes through the board's own sendParticipantMap and not through sendPointerControl,
    // which drops everything a guest sends: a guest is the one who has to ask.
    sendParticipantMap(-1, -1, kControlPointerNumber, false,
                       {{QStringLiteral("pzp"), true}, {QStringLiteral("pr"), m_presenter}});
}

// The answer to a participant asking for the pointer state; only the presenter has one to give.
void SharedWhiteBoard::sendPointerSettings()
{
    if (!m_presenter)
        return;
    // The flag is true only while the presenter's pointer is on and guests may point as well. A
    // pause holds this message back in sendCurrentSlide, while the two control maps below still go
    // out.
    sendCurrentSlide(-2, -2, m_pointerActive && m_guestPointersAllowed, false);
    sendPointerNamesShown(m_pointerNamesShown);
    sendPointersLocked(m_pointersLocked);
}

void SharedWhiteBoard::sendPointerVisibility()
{
    for (auto it = m_pointerRecords.begin(); it != m_pointerRecords.end(); ++it) {
        if (sinkConnected() && m_presenter)
            activeNetworkSink()->sendParticipantMap(it->workbookId, it->slideId, it->number, true,
                                                    pointerMap(it->position, it->name, it.key()));
        // updatePointer compares the next position with this one to decide whether there is
        // anything new to send.
        it->lastSent = it->position;
        it->sent = true;
    }
}

void SharedWhiteBoard::pointersVisibleToOthersChanged(bool visible)
{
    // While the flag is off, updatePointer records positions without sending them. Turning it on
    // therefore sends every recorded pointer at once instead of waiting for each to move.
    m_pointersVisibleToOthers = visible;
    if (visible)
        sendPointerVisibility();
}

void SharedWhiteBoard::setPointerDialogMode(int mode)
{
    // Any value but 0 becomes 1, so a 2 passed in ends as 1. Mode 2 is what pointerTriggered gives
    // a slide to end its pointer mode, and it cannot be chosen here.
    m_pointerDialogMode = mode == 0 ? 0 : 1;
    if (m_pointerActive)
        setPointerMode(m_pointerDialogMode);
}

void SharedWhiteBoard::pointerTriggeredButton(bool on)
{
    // With false for the dialog, the button also hides a dialog that is already open.
    pointerTriggered(on, false);
}

void SharedWhiteBoard::pointerTriggered(bool on, bool showDialog)
{
    // The dialog goes with the pointer: a stopped pointer (the call ended, the presentation paused,
    // another tool chosen) takes it off the screen, where nothing else would close it.
    if (showDialog)
        slotPointerDialogTriggered();
    else if (m_pointerDialog)
        m_pointerDialog->hide();
    emit SignalPointerDialogShown(showDialog);
    // Choosing a tool stops a running pointer (the slides see to that); it starts again below.
    if (on && m_presenter && m_documentToolBar)
        m_documentToolBar->setCurrentTool(Item::SelectTool);
    // The dialog and the tool are dealt with above this check, so asking for the state the pointer
    // already has can still show or hide the dialog, but sends no messages.
    if (on == m_pointerActive)
        return;
    m_pointerActive = on;
    Document* slide = currentDocument();
    if (!slide)
        return;
    if (on) {
        slide->clearSelection();
        slide->setPointerMode(m_pointerDialogMode);
        setTextToolsVisible(false);
        setPropertyFramesVisible(false, false, false, false, false);
        if (m_presenter) {
            // The clear goes out before the slide message below, which tells guests whether they
            // may point.
            sendClearPointers(true);
            refreshPointers(true);
        }
        // The live pointer starts from the hidden position, so no place left from an earlier use
        // is shown.
        slide->livePointerPos = kHiddenPointerPos;
        sendCurrentSlide(-2, -2, m_guestPointersAllowed, false);
        if (m_pointerDialogMode == 0)
            setPointerMode(0);
    } else {
        slide->setPointerMode(2);
        // The slide kept its active tool while the pointer was on, and the cursor goes back to
        // that tool.
        setToolCursor(slide->activeTool, slide->activeToolStyle);
        // The map holds nothing but the id and goes with false, the same form removeRemotePointer
        // uses to tell others that a pointer is gone.
        sendParticipantMap(slide->workbookId(), slide->slideId, localPointerNumber(), false,
                           {{QStringLiteral("pointerIdStr"), localPointerId()}});
        sendCurrentSlide(-2, -2, false, false);
        // With visible false, updatePointer takes its removal branch: only the id matters there,
        // and the position and empty name are ignored.
        updatePointer(slide->workbookId(), slide->slideId, localPointerNumber(), QPointF(-2, -2), QString(), false,
                      localPointerId(), false);
    }
    if (m_uiBuilt)
        m_ui->actionPointerButton->setChecked(on);
}

void SharedWhiteBoard::stopPointer()
{
    setPointerMode(1);
    if (m_uiBuilt) {
        // Unchecking the action would otherwise emit its signals and could start a second toggle.
        // The stop itself is made by the direct call below.
        const QSignalBlocker blocker(m_ui->actionPointerButton);
        m_ui->actionPointerButton->setChecked(false);
    }
    pointerTriggered(false, false);
}

// A slide's tool change while the pointer is on ends the pointer for everyone.
void SharedWhiteBoard::stopLocalPointer()
{
    // Guests can call this too: sendPointerControl then drops the clear, and the local part still
    // runs.
    sendClearPointers(true);
    refreshPointers(true);
    stopPointer();
}

void SharedWhiteBoard::setGuestPointersAllowed(bool allowed)
{
    if (m_presenter) {
        sendCurrentSlide(-2, -2, allowed, false);
        m_guestPointersAllowed = allowed;
        if (!allowed)
            refreshPointers(true);
        update();
        return;
    }
    if (m_uiBuilt)
        m_ui->actionPointerButton->setEnabled(allowed);
    // Only a change stops a guest's pointer. When the presenter repeats a permission that is
    // already in force, a running pointer goes on undisturbed.
    if (allowed != m_guestPointersAllowed) {
        m_guestPointersAllowed = allowed;
        stopPointer();
        if (!allowed)
            refreshPointers(true);
    }
    update();
}

void SharedWhiteBoard::slotAllowStudentPointers(bool on)
{
    sendCurrentSlide(-2, -2, on, true);
}

void SharedWhiteBoard::updatePointer(int workbookId, int slideId, int number, const QPointF& position,
                                     const QString& name, bool visible, const QString& pointerId, bool presenting)
{
    Document* current = currentDocument();
    if (!visible) {
        // Removing an id that has no record does nothing, so a pointer may be reported gone more
        // than once.
        m_pointerRecords.remove(pointerId);
        if (current)
            current->update();
        return;
    }
    auto it = m_pointerRecords.find(pointerId);
    // The first report of a pointer is recorded without being sent on. It reaches others with the
    // next report, or when sendPointerVisibility goes through all records.
    if (it == m_pointerRecords.end()) {
        PointerRecord record;
        record.workbookId = workbookId;
        record.slideId = slideId;
        record.number = number;
        record.position = position;
        record.name = name;
        record.presenter = presenting;
        m_pointerRecords.insert(pointerId, record);
        if (current)
            current->update();
        return;
    }
    it->position = position;
    it->name = name;
    if (m_pointersVisibleToOthers) {
        // lastSent means something only once sent is true, so that is tested first. After 0.5 was
        // sent, 0.5 plus 1e-13 on both axes counts as the same place, while 0.5001 on either axis
        // is sent.
        const bool same = it->sent && std::abs(position.x() - it->lastSent.x()) <= kSamePositionEpsilon &&
                          std::abs(position.y() - it->lastSent.y()) <= kSamePositionEpsilon;
        if (!same && sinkConnected() && m_presenter)
            activeNetworkSink()->sendParticipantMap(workbookId, slideId, number, true,
                                                    pointerMap(position, name, pointerId));
        it->lastSent = position;
        it->sent = true;
    }
    if (current)
        current->update();
}

void SharedWhiteBoard::removeRemotePointer(const QString& pointerIdStr)
{
    const auto it = m_pointerRecords.constFind(pointerIdStr);
    if (it == m_pointerRecords.cend())
        return;
    // The number is copied out because the erase below leaves the iterator invalid, and the
    // message still needs it.
    const int number = it->number;
    m_pointerRecords.erase(it);
    Document* current = currentDocument();
    if (current && m_presenter)
        sendParticipantMap(current->workbookId(), current->slideId, number, false,
                           {{QStringLiteral("pointerIdStr"), pointerIdStr}});
    if (current)
        current->update();
}

QList<QPair<QPointF, QString>> SharedWhiteBoard::pointerPositions() const
{
    QList<QPair<QPointF, QString>> positions;
    // The pairs say nothing of the slide: every record is in the list, whichever workbook and
    // slide it was made for.
    for (const PointerRecord& record : m_pointerRecords)
        positions.append({record.position, record.name});
    return positions;
}

} // namespace KX
