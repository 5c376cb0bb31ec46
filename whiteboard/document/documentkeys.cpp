// The keyboard on a normal slide: Escape, Return and Enter for the shape in progress, arrow keys
// and pen-width keys for the selection, digit keys for the window's colour grid.
#include "whiteboard/document/document.h"

#include "whiteboard/document/documenthost.h"
#include "whiteboard/document/graphicsview.h"
#include "whiteboard/document/textcommands.h"
#include "whiteboard/document/valuecommands.h"
#include "whiteboard/items/arrowline.h"
#include "whiteboard/items/brush.h"
#include "whiteboard/items/ellipse.h"
#include "whiteboard/items/highlighter.h"
#include "whiteboard/items/polygon.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include <cmath>

namespace KX {

namespace {

constexpr int kSmallStep = 1;
constexpr int kShiftStep = 5;
constexpr int kMinPenWidth = 1;
constexpr int kMaxPenWidth = 100;
// The colour grid's two rows.
constexpr int kFirstRow = 0;
constexpr int kSecondRow = 1;
// PC keyboard scan codes of the digit row: 2 to 10 are the keys 1 to 9, 11 is 0.
constexpr int kScanCodeNineKey = 10;
constexpr int kScanCodeZeroKey = 11;
// On X11 a key's native scan code is its evdev key code, the PC scan code plus 8.
constexpr quint32 kX11KeycodeOffset = 8;

int pcScanCode(const QKeyEvent* event)
{
    const quint32 native = event->nativeScanCode();
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return native >= kX11KeycodeOffset ? int(native - kX11KeycodeOffset) : -1;
    return int(native);
}

bool isDigitKey(int key) { return key >= Qt::Key_0 && key <= Qt::Key_9; }

} // namespace

void Document::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (key == Qt::Key_Escape) {
        // Escape on the slide while a text is open (the editor lost the focus) ends the edit too;
        // no drag is under way to be dropped, so the next click acts as usual.
        if (editingText) {
            textEditClosed(0);
            return;
        }
        escapePressed = true;
        if (previewPolygon->scene()) {
            removeItem(previewPolygon);
            previewPolygon->setClosed(false);
            polygonPoints.clear();
            previewPolygon->setPolygon(QPolygonF());
        } else if (previewArrow->scene()) {
            removeItem(previewArrow);
        } else if (previewEllipse->scene()) {
            removeItem(previewEllipse);
        } else if (previewBrush->scene()) {
            removeItem(previewBrush);
        } else if (previewHighlighter->scene()) {
            // Escape drops the highlighter stroke of the current drag as it does the other rubber items.
            removeItem(previewHighlighter);
        } else {
            if (m_host)
                m_host->selectShape(true);
            clearSelection();
        }
        return;
    }
    if (key == Qt::Key_Space) {
        if (auto* v = qobject_cast<GraphicsView*>(view()))
            v->panning = true;
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        const bool shift = modifiers == Qt::ShiftModifier;
        const bool shiftKeypad = modifiers == (Qt::ShiftModifier | Qt::KeypadModifier);
        if (shiftKeypad || (key == Qt::Key_Return && shift)) {
            previewPolygon->setClosed(false);
            finishPolygonInProgress();
        } else if (key == Qt::Key_Enter || modifiers == Qt::NoModifier) {
            previewPolygon->setClosed(true);
            finishPolygonInProgress();
        }
        return;
    }
    if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down) {
        const QList<QGraphicsItem*> selected = selectedItems();
        if (selected.isEmpty())
            return;
        const int step = modifiers == Qt::ShiftModifier ? kShiftStep : kSmallStep;
        const QPointF delta(key == Qt::Key_Left ? -step : key == Qt::Key_Right ? step : 0,
                            key == Qt::Key_Up ? -step : key == Qt::Key_Down ? step : 0);
        if (!keyMovePending)
            startKeyMove();
        for (QGraphicsItem* graphics : selected) {
            if (Item* item = toItem(graphics))
                item->graphicsItem()->setPos(item->pos() + delta);
        }
        keyMovePending = true;
        setItemHandles();
        return;
    }
    if (key == Qt::Key_Plus || key == Qt::Key_Equal || key == Qt::Key_Minus || key == Qt::Key_Underscore) {
        const bool big = modifiers == Qt::ShiftModifier || modifiers == (Qt::ShiftModifier | Qt::KeypadModifier);
        const int magnitude = big ? kShiftStep : kSmallStep;
        changeSelectionPenWidth(key == Qt::Key_Plus || key == Qt::Key_Equal ? magnitude : -magnitude);
        return;
    }
    colourKey(event);
}

void Document::colourKey(QKeyEvent* event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool control = modifiers == Qt::ControlModifier;
    const bool shift = modifiers == Qt::ShiftModifier;
    const bool controlShift = modifiers == (Qt::ControlModifier | Qt::ShiftModifier);
    if (isDigitKey(key)) {
        if (!m_host)
            return;
        const int digit = key - Qt::Key_0;
        if (control) {
            m_host->selectGridColorAsPrimary(digit, kFirstRow);
        } else if (shift) {
            m_host->selectGridColorAsSecondary(digit, kSecondRow);
        } else if (controlShift) {
            m_host->showColorKeyHints(false);
            m_host->selectGridColorAsPrimary(digit, kSecondRow);
        } else {
            m_host->selectGridColorAsSecondary(digit, kFirstRow);
        }
        return;
    }
    if (controlShift) {
        if (m_host)
            m_host->showColorKeyHints(false);
        return;
    }
    if (shift) {
        if (!m_host)
            return;
        m_host->showColorKeyHints(false);
        // Shift with a digit key gives a character that is no digit on most layouts ("!", "@", ...);
        // the key's position still names the colour.
        const int s = pcScanCode(event);
        if (s >= 1 && s <= kScanCodeNineKey)
            m_host->selectGridColorAsSecondary(s - 1, kSecondRow);
        else if (s == kScanCodeZeroKey)
            m_host->selectGridColorAsSecondary(0, kSecondRow);
        return;
    }
    QGraphicsScene::keyPressEvent(event);
}

void Document::startKeyMove()
{
    m_keyMoveStart.clear();
    const QList<QGraphicsItem*> selected = selectedItems();
    for (QGraphicsItem* graphics : selected) {
        if (Item* item = toItem(graphics))
            m_keyMoveStart.insert(item->itemId, item->pos());
    }
}

void Document::changeSelectionPenWidth(int delta)
{
    const int width = currentPen.width();
    if (width + delta <= 0)
        delta = 0;
    if (width + delta > kMaxPenWidth + 1)
        delta = kMaxPenWidth + 1 - width;
    const QList<QGraphicsItem*> selected = selectedItems();
    if (selected.isEmpty()) {
        if (m_host)
            m_host->adjustLineWidth(delta);
        return;
    }
    if (width + delta < kMinPenWidth || width + delta > kMaxPenWidth)
        return;
    // The widths are taken once per run, at its first press: a second key of the run (or an
    // auto-repeat) must not take a width the run already changed as its start.
    if (!keyPenWidthPending)
        m_keyPenStart.clear();
    for (QGraphicsItem* graphics : selected) {
        Item* item = toItem(graphics);
        if (!item)
            continue;
        QPen pen = item->pen();
        if (!m_keyPenStart.contains(item->itemId))
            m_keyPenStart.insert(item->itemId, pen.width());
        keyPenWidthPending = true;
        const int widened = pen.width() + delta;
        if (widened >= kMinPenWidth && widened <= kMaxPenWidth) {
            pen.setWidth(widened);
            item->setPen(pen);
        }
    }
    setItemHandles();
}

void Document::finishKeyRuns()
{
    const QList<QGraphicsItem*> selected = selectedItems();
    if (keyMovePending) {
        keyMovePending = false;
        for (QGraphicsItem* graphics : selected) {
            Item* item = toItem(graphics);
            if (!item)
                continue;
            const QPointF from = m_keyMoveStart.value(item->itemId, item->pos());
            if (std::fabs(from.x() - item->pos().x()) > kSamePosition || std::fabs(from.y() - item->pos().y()) > kSamePosition)
                new MoveShapeCommand(this, item, from, item->pos(), true);
        }
        m_keyMoveStart.clear();
    }
    if (keyPenWidthPending) {
        keyPenWidthPending = false;
        for (QGraphicsItem* graphics : selected) {
            Item* item = toItem(graphics);
            if (!item || !m_keyPenStart.contains(item->itemId))
                continue;
            QPen before = item->pen();
            before.setWidth(m_keyPenStart.value(item->itemId));
            new SetShapePenCommand(this, item, before, item->pen(), true);
        }
        m_keyPenStart.clear();
    }
}

void Document::keyReleaseEvent(QKeyEvent* event)
{
    if (!event->isAutoRepeat())
        finishKeyRuns();
    if (m_host) {
        if (event->modifiers() == Qt::NoModifier)
            m_host->showColorKeyHints(true);
        m_host->setKeyModifierFlag(false);
    }
    QGraphicsScene::keyReleaseEvent(event);
}

} // namespace KX
