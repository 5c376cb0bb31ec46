// The primary region overlay's siblings, one per further screen, and how their lists stay alike.
#include "engine/share/screenregionwidget.h"

#include "engine/share/sharescreens.h"

namespace KX {

// Makes this overlay the hub of the group: its own signals are tied to its own slots, so an edit
// here goes out to m_siblings as an edit on one of them does. Call it once, since a further call
// would add a second set of connections and run the slots twice.
void ScreenRegionWidget::makePrimary()
{
    connect(this, &ScreenRegionWidget::SignalRegionsChanged, this, &ScreenRegionWidget::SlotPrimaryRegionsChanged);
    connect(this, &ScreenRegionWidget::SignalDrawingRectChanged, this, &ScreenRegionWidget::SlotDrawingRectChanged);
    connect(this, &ScreenRegionWidget::SignalDrawingModeChanged, this, &ScreenRegionWidget::SlotDrawingModeChanged);
    isPrimary = true;
}

// Old siblings are deleted, not reused, and their connections go with them. Without a screen
// source Primary() is -1 and Count() is 0, so the geometry becomes null and no sibling is made.
void ScreenRegionWidget::rebuildSiblings()
{
    const int primaryScreen = ShareScreens::Primary();
    setGeometry(ShareScreens::Geometry(primaryScreen));
    qDeleteAll(m_siblings);
    m_siblings.clear();
    for (int screen = 0; screen < ShareScreens::Count(); ++screen) {
        if (screen == primaryScreen)
            continue;
        auto* sibling = new ScreenRegionWidget(nullptr);
        wireSibling(sibling);
        const QRect geometry = ShareScreens::Geometry(screen);
        sibling->setGeometry(geometry);
        // The negated corner turns desktop into local coordinates: on a screen at (1920, 0) the
        // offset is (-1920, 0), so desktop x 2000 is local x 80.
        sibling->setScreenOffset(-geometry.topLeft());
        m_siblings.append(sibling);
    }
}

void ScreenRegionWidget::wireSibling(ScreenRegionWidget* sibling)
{
    connect(sibling, &ScreenRegionWidget::SignalRegionsChanged, this, &ScreenRegionWidget::SlotSiblingsRegionsChanged);
    connect(sibling, &ScreenRegionWidget::SignalDrawingRectChanged, this, &ScreenRegionWidget::SlotDrawingRectChanged);
    connect(sibling, &ScreenRegionWidget::SignalSiblingSelectedIndexChanged, this,
            &ScreenRegionWidget::SlotSiblingSelectedIndexChanged);
    connect(sibling, &ScreenRegionWidget::SignalDrawingModeChanged, this, &ScreenRegionWidget::SlotDrawingModeChanged);
}

// Local is desktop plus offset, so taking off the sender's offset and adding this one's converts
// between overlays: x 2000 from offset 0 becomes 80 at offset -1920.
QRect ScreenRegionWidget::toOwn(const QRect& rect, const QPoint& fromOffset) const
{
    return rect.translated(screenOffset - fromOffset);
}

// Copies keep each entry's enabled state: an entry unticked in the chooser's menu must not come
// back enabled because a sibling handed the lists over.
void ScreenRegionWidget::setMasksFrom(const QList<KxRect>& list, const QPoint& fromOffset)
{
    // The list must not be this overlay's own masks, because clearing would empty it before the
    // loop reads it; the slots below skip the source and so keep to this.
    masks.clear();
    for (const KxRect& entry : list)
        masks.append(KxRect{toOwn(entry.rect, fromOffset), entry.enabled, entry.label});
}

void ScreenRegionWidget::setRegionsFrom(const QList<KxRect>& list, const QPoint& fromOffset)
{
    regions.clear();
    for (const KxRect& entry : list)
        regions.append(KxRect{toOwn(entry.rect, fromOffset), entry.enabled, entry.label});
}

void ScreenRegionWidget::SlotPrimaryRegionsChanged()
{
    for (ScreenRegionWidget* sibling : qAsConst(m_siblings)) {
        sibling->setMasksFrom(masks, screenOffset);
        sibling->setRegionsFrom(regions, screenOffset);
        sibling->showHandles(false);
        sibling->repaint();
    }
}

void ScreenRegionWidget::SlotSiblingsRegionsChanged()
{
    // sender() is null when the slot is called directly, and then nothing is copied.
    auto* source = qobject_cast<ScreenRegionWidget*>(sender());
    if (!source)
        return;
    for (ScreenRegionWidget* sibling : qAsConst(m_siblings)) {
        if (sibling == source)
            continue;
        sibling->setMasksFrom(source->masks, source->screenOffset);
        sibling->setRegionsFrom(source->regions, source->screenOffset);
        sibling->showHandles(false);
        sibling->repaint();
    }
    if (source != this) {
        showHandles(false);
        setMasksFrom(source->masks, source->screenOffset);
        setRegionsFrom(source->regions, source->screenOffset);
        repaintAll();
    }
    emit SignalSiblingRegionsChanged();
}

void ScreenRegionWidget::SlotDrawingRectChanged()
{
    auto* source = qobject_cast<ScreenRegionWidget*>(sender());
    if (!source || m_siblings.isEmpty())
        return;
    for (ScreenRegionWidget* sibling : qAsConst(m_siblings)) {
        if (sibling == source)
            continue;
        sibling->drawRect = sibling->toOwn(source->drawRect, source->screenOffset);
        sibling->showHandles(false);
        sibling->repaint();
    }
    // When the primary itself is the source both offsets are equal and its rectangle stays as it
    // was.
    drawRect = toOwn(source->drawRect, source->screenOffset);
    repaintAll();
}

void ScreenRegionWidget::SlotDrawingModeChanged(bool region, bool mask)
{
    regionDrawMode = region;
    maskDrawMode = mask;
    // Set straight on the fields, so the siblings emit no SignalDrawingModeChanged and no second
    // round starts.
    for (ScreenRegionWidget* sibling : qAsConst(m_siblings)) {
        sibling->regionDrawMode = region;
        sibling->maskDrawMode = mask;
        sibling->repaint();
    }
}

// Leaves at most one overlay with a selection: the others drop to -1 and lose their handles. The
// primary drops its own each time, as wireSibling connects only siblings to this slot.
void ScreenRegionWidget::SlotSiblingSelectedIndexChanged()
{
    auto* source = sender();
    showHandles(false);
    selectedIndex = -1;
    for (ScreenRegionWidget* sibling : qAsConst(m_siblings)) {
        if (sibling == source)
            continue;
        sibling->showHandles(false);
        sibling->selectedIndex = -1;
        sibling->repaint();
    }
    repaintAll();
}

} // namespace KX
