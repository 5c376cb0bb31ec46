/*
 * Turns mouse and keyboard input over one overlay into edits of two lists of rectangles, regions
 * and masks. A press either picks the entry under the pointer or starts a new rectangle; moves
 * then shift that entry or stretch the rectangle, and the release appends what was drawn and
 * resets the drag state. Both lists share one selectedIndex, so it has meaning only together with
 * regionSelected or maskSelected, and selectedEntry resolves the three. Moves, additions and
 * removals are announced through SignalRegionsChanged and followed by a repaint of this overlay
 * and its siblings.
 */
#include "engine/share/screenregionwidget.h"

#include "engine/share/appchooser.h"
#include "engine/share/resizerhandle.h"
#include "engine/share/sharescreens.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace KX {

ScreenRegionWidget::ScreenRegionWidget(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    m_highlightTimer.setParent(this);
    // One clearing per highlight: the overlays repaint only while something changes.
    m_highlightTimer.setSingleShot(true);
    // The painting code clears the dimming inside regions; without a translucent window the
    // desktop could not show through there.
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    // Moves must arrive with no button held too, because the coordinate and help boxes follow the
    // pointer.
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);

    m_deleteButton = new KxHoveringNotifyPushButton(this);
    m_handles.resize(8);
    // A handle's index in m_handles equals its Kind, and the rest of the class looks handles up
    // that way.
    for (int kind = 0; kind < 8; ++kind) {
        auto* handle = new ResizeRHandle(kind, kHandleSide, kHandleSide, this);
        m_handles[kind] = handle;
        connect(handle, &ResizeRHandle::handleMoved, this, &ScreenRegionWidget::resizeHandleMoved);
        connect(handle, &ResizeRHandle::mouseHovered, this, qOverload<>(&QWidget::repaint));
        connect(handle, &ResizeRHandle::released, this, &ScreenRegionWidget::bringChooserBack);
    }
    // The order follows ResizeRHandle::Kind, so the left handle comes fourth and the right one
    // last; reordering either list alone would mix up the arrows.
    const char* images[8] = {"resize-topleft.png",     "resize-vertical.png", "resize-topright.png",
                             "resize-horizontal.png",  "resize-bottomright.png", "resize-vertical.png",
                             "resize-bottomleft.png",  "resize-horizontal.png"};
    for (int kind = 0; kind < 8; ++kind)
        m_handles[kind]->setPixmapName(QLatin1String(images[kind]));
    connect(m_deleteButton, &KxHoveringNotifyPushButton::mouseHover, this, qOverload<>(&QWidget::repaint));
    connect(m_deleteButton, &QPushButton::pressed, this, &ScreenRegionWidget::SlotDeleteRegionPressed);
    connect(&m_highlightTimer, &QTimer::timeout, this, &ScreenRegionWidget::SlotHighlightTimerTimeout);
    showHandles(false);
}

ScreenRegionWidget::~ScreenRegionWidget()
{
    // The overlay owns its siblings and deletes them with itself.
    qDeleteAll(m_siblings);
    m_siblings.clear();
}

// A 1920x1080 screen at (0,0) has right 1919 and bottom 1079, so the result runs from (1,1) to
// (1917,1077). An unknown screen gives a null rectangle, which addScreenRegion turns away.
QRect ScreenRegionWidget::fullScreenRect(int screen)
{
    const QRect g = ShareScreens::Geometry(screen);
    if (!g.isValid())
        return QRect();
    return QRect(QPoint(g.left() + 1, g.top() + 1), QPoint(g.right() - 2, g.bottom() - 2));
}

// The last two numbers are the inclusive right and bottom edges, not a size: a 100x50 region at
// (10,20) reads "Region (10, 20, 109, 69)".
QString ScreenRegionWidget::describeRect(const QRect& rect, bool mask)
{
    return QStringLiteral("%1 (%2, %3, %4, %5)")
        .arg(mask ? QStringLiteral("Mask") : QStringLiteral("Region"))
        .arg(rect.left())
        .arg(rect.top())
        .arg(rect.right())
        .arg(rect.bottom());
}

QPoint ScreenRegionWidget::primaryScreenCenter() const
{
    const QRect g = ShareScreens::Geometry(ShareScreens::Primary());
    return QPoint((g.left() + g.right()) / 2, (g.top() + g.bottom()) / 2);
}

ResizeRHandle* ScreenRegionWidget::handle(int kind) const
{
    return kind >= 0 && kind < m_handles.size() ? m_handles.at(kind) : nullptr;
}

// The delete button stands for all the handles, since showHandles switches them together. isHidden
// asks for the button's own state, so the answer does not depend on the overlay itself being on
// screen.
bool ScreenRegionWidget::handlesVisible() const
{
    return !m_deleteButton->isHidden();
}

void ScreenRegionWidget::showHandles(bool show)
{
    for (ResizeRHandle* handle : qAsConst(m_handles))
        handle->setVisible(show);
    m_deleteButton->setVisible(show);
}

void ScreenRegionWidget::setDrawingRect(const QRect& rect)
{
    drawRect = rect;
    repaint();
}

// Siblings get a plain repaint rather than repaintAll, so the call goes one level deep and cannot
// loop between overlays.
void ScreenRegionWidget::repaintAll()
{
    for (ScreenRegionWidget* sibling : qAsConst(m_siblings))
        sibling->repaint();
    repaint();
}

bool ScreenRegionWidget::selectedIsMask() const
{
    return maskSelected && selectedIndex >= 0 && selectedIndex < masks.size();
}

// Returns a pointer into the list, good only until that list is changed. Masks win when both flags
// are set, and an index out of range gives nullptr, so a stale index left after a removal does no
// harm here.
KxRect* ScreenRegionWidget::selectedEntry()
{
    if (selectedIsMask())
        return &masks[selectedIndex];
    if (regionSelected && selectedIndex >= 0 && selectedIndex < regions.size())
        return &regions[selectedIndex];
    return nullptr;
}

// The rectangle goes to the siblings unshifted; each overlay adds its own screenOffset when it
// paints. A second call while the timer runs starts the full time again.
void ScreenRegionWidget::highlightRect(const QRect& rect)
{
    for (ScreenRegionWidget* sibling : qAsConst(m_siblings))
        sibling->highlightRect(rect);
    highlight = rect;
    m_highlightTimer.start(kHighlightMs);
    repaintAll();
}

void ScreenRegionWidget::SlotHighlightTimerTimeout()
{
    // A null rectangle is what makes paintEvent skip the highlight.
    highlight = QRect();
    repaintAll();
}

void ScreenRegionWidget::SlotClearAll()
{
    showHandles(false);
    regions.clear();
    masks.clear();
    emit SignalRegionsChanged();
    emit emptyRegions(true);
    repaintAll();
}

// The entry is found by exact equality of its rectangle, and only the first match changes. If it
// is the selected region its handles go, whichever way it is switched.
void ScreenRegionWidget::setRegionEnabled(const QRect& rect, bool enabled)
{
    for (int i = 0; i < regions.size(); ++i) {
        if (regions.at(i).rect == rect) {
            regions[i].enabled = enabled;
            if (regionSelected && selectedIndex == i)
                showHandles(false);
            break;
        }
    }
    repaintAll();
}

void ScreenRegionWidget::setMaskEnabled(const QRect& rect, bool enabled)
{
    for (int i = 0; i < masks.size(); ++i) {
        if (masks.at(i).rect == rect) {
            masks[i].enabled = enabled;
            // The index alone is not enough: index 0 may mean the first region, so the flag has to
            // agree before the handles are hidden.
            if (maskSelected && selectedIndex == i)
                showHandles(false);
            break;
        }
    }
    repaintAll();
}

// Only an exact match counts, so a full-screen region that was moved or resized by one pixel is no
// longer recognised.
bool ScreenRegionWidget::hasScreenRegion(int screen) const
{
    const QRect full = fullScreenRect(screen);
    for (const KxRect& entry : regions) {
        if (entry.rect == full)
            return true;
    }
    return false;
}

void ScreenRegionWidget::addScreenRegion(int screen)
{
    const QRect full = fullScreenRect(screen);
    if (!full.isValid() || hasScreenRegion(screen))
        return;
    // layoutHandles leaves the top arrow's picture alone for a full-screen entry, so it is chosen
    // here.
    m_handles[ResizeRHandle::kTop]->setPixmapName(QStringLiteral("resize-verticaldown.png"));
    // Has to be recorded before layoutHandles runs, which compares the selected region with this
    // list to keep the top handles on screen.
    fullScreenRects.append(full);
    regions.append(KxRect{full, true, QString()});
    emit emptyRegions(false);
    emit SignalRegionsChanged();
    selectedIndex = 0;
    regionSelected = true;
    layoutHandles();
    if (regions.size() == 1)
        showHandles(true);
    repaintAll();
}

void ScreenRegionWidget::removeScreenRegion(int screen)
{
    const QRect full = fullScreenRect(screen);
    // Walking backwards keeps the indexes still to be visited valid after a removal.
    for (int i = regions.size() - 1; i >= 0; --i) {
        if (regions.at(i).rect == full) {
            regions.removeAt(i);
            emit SignalRegionsChanged();
        }
    }
    showHandles(false);
    repaintAll();
}

void ScreenRegionWidget::screenLayoutChanged()
{
    // The clearing comes first, so the lists handed to the siblings below are empty.
    SlotClearAll();
    for (ScreenRegionWidget* sibling : qAsConst(m_siblings)) {
        sibling->setMasksFrom(masks, screenOffset);
        sibling->setRegionsFrom(regions, screenOffset);
    }
}

void ScreenRegionWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The siblings are rebuilt before the loop below, so that it shows the new ones.
    if (isPrimary)
        rebuildSiblings();
    for (ScreenRegionWidget* sibling : qAsConst(m_siblings))
        sibling->show();
    if (regions.isEmpty() && masks.isEmpty()) {
        showHandles(false);
    } else {
        // The first enabled region becomes the selected one: with the first disabled and the
        // second enabled the index is 1. With none enabled, or with masks only, it stays -1 and
        // the handles remain hidden.
        selectedIndex = -1;
        for (int i = 0; i < regions.size() && selectedIndex < 0; ++i) {
            if (regions.at(i).enabled)
                selectedIndex = i;
        }
        if (regions.isEmpty())
            maskSelected = true;
        else
            regionSelected = true;
        layoutHandles();
        showHandles(selectedIndex >= 0);
        repaintAll();
        emit emptyRegions(false);
    }
    if (isPrimary)
        emit SignalRegionsChanged();
    setOverlayWindowAttributes();
}

void ScreenRegionWidget::hideEvent(QHideEvent* event)
{
    showHandles(false);
    for (ScreenRegionWidget* sibling : qAsConst(m_siblings))
        sibling->hide();
    QWidget::hideEvent(event);
}

void ScreenRegionWidget::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    // Focus that moves to the chooser, its menu or another overlay keeps the editor open; only
    // focus that leaves the program closes it.
    QTimer::singleShot(0, this, [this] {
        // Checked one turn of the event loop later, because no window may be active while focus is
        // passing from one to another.
        if (!QApplication::activeWindow())
            setVisible(false);
    });
}

void ScreenRegionWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    repaintAll();
}

// Searches in reverse painting order, masks before regions and later entries before earlier ones,
// so the topmost entry under the pointer wins. Disabled entries are passed over. It sets one
// selection flag and does not clear the other, so the caller resets both first.
bool ScreenRegionWidget::selectAt(const QPoint& p)
{
    for (int i = masks.size() - 1; i >= 0; --i) {
        if (masks.at(i).enabled && masks.at(i).rect.normalized().contains(p)) {
            maskSelected = true;
            selectedIndex = i;
            // Keeps the grabbed point under the pointer: an entry at (100,100) pressed at
            // (130,110) gives (-30,-10), and a move to (230,210) then puts its corner at
            // (200,200).
            pressOffset = masks.at(i).rect.topLeft() - p;
            emit SignalSiblingSelectedIndexChanged();
            return true;
        }
    }
    for (int i = regions.size() - 1; i >= 0; --i) {
        if (regions.at(i).enabled && regions.at(i).rect.normalized().contains(p)) {
            regionSelected = true;
            selectedIndex = i;
            pressOffset = regions.at(i).rect.topLeft() - p;
            emit SignalSiblingSelectedIndexChanged();
            return true;
        }
    }
    return false;
}

void ScreenRegionWidget::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->pos();
    if (m_chooser) {
        m_chooser->setDragInProgress(true);
        m_chooser->hide();
    }
    // The siblings drop their selection, so a press on the primary overlay leaves no handles
    // standing on another screen.
    if (isPrimary) {
        for (ScreenRegionWidget* sibling : qAsConst(m_siblings)) {
            sibling->setDrawingRect(drawRect);
            sibling->showHandles(false);
            sibling->selectedIndex = -1;
            sibling->repaint();
        }
    }
    const Qt::MouseButton button = event->button();
    isDrawingRegion = button == Qt::LeftButton;
    isDrawingMask = button == Qt::RightButton;
    bool maskPress = isDrawingMask;
    // The modifiers must be Control alone; Control with Shift still counts as a region press.
    if (button == Qt::LeftButton && event->modifiers() == Qt::ControlModifier) {
        isDrawingRegion = false;
        isDrawingMask = true;
        maskPress = true;
    }
    // A mask press does not look for an entry under the pointer, so a mask can be started on top
    // of an existing region.
    if (maskPress) {
        regionSelected = maskSelected = false;
        selectedIndex = -1;
        drawRect = QRect(p, QSize(0, 0));
        showHandles(false);
        emit SignalDrawingModeChanged(false, true);
        repaintAll();
        return;
    }
    if (button != Qt::LeftButton) {
        repaintAll();
        return;
    }
    regionSelected = maskSelected = false;
    if (selectAt(p)) {
        layoutHandles();
        setCursor(Qt::ClosedHandCursor);
        showHandles(true);
    } else {
        // Starts with zero width and height, so a click without a move appends nothing on release.
        drawRect = QRect(p, QSize(0, 0));
        showHandles(false);
        emit SignalDrawingModeChanged(true, false);
    }
    repaintAll();
}

void ScreenRegionWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->pos();
    if (!isDrawingRegion && !isDrawingMask) {
        repaintAll();
        return;
    }
    // isDrawingRegion is also set while an entry is being dragged, so the selection decides
    // between moving an entry and stretching the new rectangle.
    const bool mask = maskSelected && selectedIndex >= 0 && selectedIndex < masks.size();
    const bool region = !mask && regionSelected && selectedIndex >= 0 && selectedIndex < regions.size();
    if (mask || region) {
        KxRect& entry = mask ? masks[selectedIndex] : regions[selectedIndex];
        entry.rect.moveTopLeft(p + pressOffset);
        entry.label = describeRect(entry.rect, mask);
        layoutHandles();
        emit SignalRegionsChanged();
        repaintAll();
        return;
    }
    // Dragging up or left leaves the rectangle inverted; the release normalizes it before storing.
    drawRect.setBottomRight(p);
    emit SignalDrawingRectChanged();
    repaintAll();
}

void ScreenRegionWidget::bringChooserBack()
{
    if (m_chooser) {
        m_chooser->show();
        m_chooser->raise();
        m_chooser->activateWindow();
    }
}

void ScreenRegionWidget::mouseReleaseEvent(QMouseEvent* event)
{
    bringChooserBack();
    const QRect n = drawRect.normalized();
    // After dragging an existing entry drawRect is still null, so its width is 0 and no new entry
    // appears.
    if (n.width() > 0 && n.height() > 0 && (regionDrawMode || maskDrawMode)) {
        bool appended = false;
        if (isDrawingRegion) {
            regions.append(KxRect{n, true, QString()});
            emit emptyRegions(false);
            regionSelected = true;
            maskSelected = false;
            selectedIndex = regions.size() - 1;
            appended = true;
        } else if (isDrawingMask) {
            masks.append(KxRect{n, true, QString()});
            regionSelected = false;
            maskSelected = true;
            selectedIndex = masks.size() - 1;
            appended = true;
        }
        if (appended) {
            emit SignalSiblingSelectedIndexChanged();
            layoutHandles();
            // Comes after layoutHandles, whose default place for the button it replaces with the
            // corner nearest the release.
            placeDeleteButton(event->pos());
            showHandles(true);
        }
        emit SignalRegionsChanged();
        emit SignalDrawingRectChanged();
    }
    pressOffset = QPoint();
    isDrawingRegion = isDrawingMask = false;
    drawRect = QRect();
    // Set before the repaint, because paintCursorBoxes keeps a closed hand as long as the pointer
    // is over an entry.
    setCursor(Qt::CrossCursor);
    repaintAll();
    emit SignalDrawingModeChanged(false, false);
    if (m_chooser)
        m_chooser->setDragInProgress(false);
}

// maskFirst settles the case where both flags are set and the index fits both lists: the delete
// button then removes the mask, the Delete key the region. With nothing selected it returns
// without a signal.
void ScreenRegionWidget::removeSelected(bool maskFirst)
{
    const bool mask = maskSelected && selectedIndex >= 0 && selectedIndex < masks.size();
    const bool region = regionSelected && selectedIndex >= 0 && selectedIndex < regions.size();
    if (maskFirst ? mask : (mask && !region))
        masks.removeAt(selectedIndex);
    else if (region)
        regions.removeAt(selectedIndex);
    else
        return;
    showHandles(false);
    repaintAll();
    emit SignalRegionsChanged();
}

void ScreenRegionWidget::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Delete || key == Qt::Key_Backspace) {
        if (event->modifiers() == Qt::ShiftModifier)
            SlotClearAll();
        else
            removeSelected(false);
        // With both flags off, the index that remains selects nothing.
        regionSelected = maskSelected = false;
    } else if (key == Qt::Key_Escape || key == Qt::Key_Cancel || key == Qt::Key_Enter || key == Qt::Key_Return) {
        if (selectedEntry()) {
            regionSelected = maskSelected = false;
            selectedIndex = -1;
            showHandles(false);
            repaintAll();
        }
    }
    emit emptyRegions(regions.isEmpty());
}

void ScreenRegionWidget::SlotDeleteRegionPressed()
{
    if (!selectedEntry())
        return;
    removeSelected(true);
    // Nothing stays selected: an entry that slid into the freed index would otherwise look
    // selected without handles, and the next Delete key would remove it unasked.
    regionSelected = maskSelected = false;
    selectedIndex = -1;
    repaintAll();
}

// Depends on sender() to learn which handle moved, so it works only when called through the
// signal. A corner handle moves two edges, a side handle one.
void ScreenRegionWidget::resizeHandleMoved(QPoint globalPos, QPoint grab)
{
    auto* source = qobject_cast<ResizeRHandle*>(sender());
    if (!source)
        return;
    const QPoint p = mapFromGlobal(globalPos);
    const int gx = grab.x();
    const int gy = grab.y();
    // Turns the grab point into a distance from the pointer to the edge. With a right edge at 500
    // the 24-pixel top-right handle starts at 480; grabbed at 12, the pointer is at 492 and the
    // distance 8, so the edge stays at 500.
    const int ax = gx >= 4 ? gx - 4 : gx + 4;
    const int ay = gy >= 4 ? gy - 4 : gy + 4;
    KxRect* entry = selectedEntry();
    QRect r = entry ? entry->rect : QRect();
    // Holds the top edge below its screen's top and picks the matching arrow. With a screen top of
    // 0, both -5 and 0 become 2, while 1 passes unchanged. It reads r by reference, so the corner
    // cases set the side edge first and the screen is found from the new centre.
    const auto clamped = [this, &r](int top) {
        const QRect screen = ShareScreens::Geometry(ShareScreens::ScreenOrPrimary(QPoint(r.center().x(), r.top())));
        ResizeRHandle* topHandle = m_handles[ResizeRHandle::kTop];
        if (top <= screen.top()) {
            topHandle->setPixmapName(QStringLiteral("resize-verticaldown.png"));
            return screen.top() + 2;
        }
        topHandle->setPixmapName(QStringLiteral("resize-vertical.png"));
        return top;
    };
    switch (source->kind()) {
    case ResizeRHandle::kTopLeft:
        r.setLeft(p.x() - gx);
        r.setTop(clamped(p.y() - gy));
        break;
    case ResizeRHandle::kTop:
        r.setTop(clamped(p.y() - gy));
        break;
    case ResizeRHandle::kTopRight:
        r.setRight(p.x() + ax);
        r.setTop(clamped(p.y() - gy));
        break;
    case ResizeRHandle::kRight:
        r.setRight(p.x() + ax);
        break;
    case ResizeRHandle::kBottomRight:
        r.setRight(p.x() + 8 - gx);
        r.setBottom(p.y() + 8 - gy);
        break;
    case ResizeRHandle::kBottom:
        r.setBottom(p.y() + ay);
        break;
    case ResizeRHandle::kBottomLeft:
        r.setLeft(p.x() - gx);
        r.setBottom(p.y() + ay);
        break;
    case ResizeRHandle::kLeft:
        r.setLeft(p.x() - gx);
        break;
    default:
        break;
    }
    if (entry) {
        // Stored as it is, so an edge dragged past the opposite one leaves the rectangle inverted;
        // code that tests or lays out entries calls normalized() for this reason.
        entry->rect = r;
        entry->label = describeRect(r, selectedIsMask());
        emit SignalRegionsChanged();
    }
    layoutHandles();
    repaintAll();
}

} // namespace KX
