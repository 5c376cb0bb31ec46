// The share chooser's region menu: monitor entries, "Custom Region", and one entry per drawn
// region and mask, kept in step with the region overlay.
#include "engine/share/appchooser.h"

#include "engine/share/screenregionwidget.h"
#include "engine/share/sharescreens.h"
#include "engine/viewer/overlay.h"

#include <QMenu>
#include <QTimer>
#include <QToolButton>

namespace KX {

// Counts by data type. Separators and the custom region entry carry no data and region entries
// hold a QRect, so neither kind is counted.
int CAppChooser::monitorEntryCount() const
{
    int count = 0;
    for (QAction* action : m_regionMenu->actions()) {
        if (action->data().type() == QVariant::Int)
            ++count;
    }
    return count;
}

// Finds the entry by its stored index, not by its place in the menu. Null means the monitor has no
// entry, as when no capture was given.
QAction* CAppChooser::monitorEntry(int screen) const
{
    for (QAction* action : m_regionMenu->actions()) {
        if (action->data().type() == QVariant::Int && action->data().toInt() == screen)
            return action;
    }
    return nullptr;
}

// Drops the region and mask entries and builds them anew from the overlay's lists; monitor entries
// stay as they are.
void CAppChooser::SlotRegionsChanged()
{
    // actions() returns a copy of the list, so entries can be removed from the menu during the
    // loop.
    for (QAction* action : m_regionMenu->actions()) {
        if (action->data().type() == QVariant::Rect) {
            m_regionMenu->removeAction(action);
            if (m_current == action)
                m_current = nullptr;
            delete action;
        }
    }
    // The kind stays untranslated because SlotRegionMenuActionTriggered reads it back from the
    // start of the text. The last two numbers are inclusive edges: a rectangle at left 0 with a
    // width of 100 shows 99 as its right.
    const auto add = [this](const KxRect& entry, const QString& kind) {
        const QRect r = entry.rect;
        QAction* action = new QAction(
            QStringLiteral("%1 (%2, %3, %4, %5)").arg(kind).arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom()),
            this);
        action->setCheckable(true);
        action->setChecked(entry.enabled);
        action->setData(r);
        m_regionMenu->addAction(action);
    };
    for (const KxRect& entry : qAsConst(m_overlay->regions)) {
        // A region that covers a whole monitor is already represented by that monitor's tick, so
        // it gets no entry of its own.
        if (!m_overlay->fullScreenRects.contains(entry.rect))
            add(entry, QStringLiteral("Region"));
    }
    for (const KxRect& entry : qAsConst(m_overlay->masks))
        add(entry, QStringLiteral("Mask"));
    updateButtonState();
}

// Derives the button's icon and whether sharing can start from the menu's ticks and the overlay's
// regions.
void CAppChooser::updateButtonState()
{
    const QList<QAction*> actions = m_regionMenu->actions();
    const int screens = ShareScreens::Count();
    int ticked = 0;
    // Goes by position and so relies on SlotRefresh putting the monitor entries first in the menu.
    // The second bound covers a menu with fewer entries than there are screens.
    for (int i = 0; i < screens && i < actions.size(); ++i) {
        if (actions.at(i)->isChecked())
            ++ticked;
    }
    bool rectTicked = false;
    for (QAction* action : actions) {
        if (action->data().type() == QVariant::Rect && action->isChecked())
            rectTicked = true;
    }
    // Two ticked monitors and no ticked rectangle give the dual icon, one gives the single screen.
    // A ticked region or mask, or no tick at all, gives the region icon.
    if (ticked > 1 && !rectTicked)
        setChooseRegionIcon(QStringLiteral("screen-bw-dual-64x64.png"));
    else if (ticked == 1 && !rectTicked)
        setChooseRegionIcon(QStringLiteral("screen-bw-64x64.png"));
    else
        setChooseRegionIcon(QStringLiteral("screen-region-64x64.png"));
    bool anyEnabled = false;
    for (const KxRect& entry : qAsConst(m_overlay->regions))
        anyEnabled = anyEnabled || entry.enabled;
    m_start->setEnabled(anyEnabled || rectTicked);
}

void CAppChooser::SlotRegionButtonPressed()
{
    // setChecked does not emit triggered, so setting the ticks here does not change the overlay in
    // turn.
    for (int i = 0; i < ShareScreens::Count(); ++i) {
        if (QAction* entry = monitorEntry(i))
            entry->setChecked(m_overlay->hasScreenRegion(i));
    }
}

void CAppChooser::SlotRegionMenuActionHover(QAction* action)
{
    if (action == m_customRegion) {
        m_highlight->hide();
    } else if (action->data().type() == QVariant::Int) {
        // The frame is moved at once but shown only after the delay, so it appears in the right
        // place.
        placeHighlight(action->data().toInt() + kScreenValueBase);
        QTimer::singleShot(kHighlightDelayMs, this, &CAppChooser::HighlightScreen);
    } else if (action->data().type() == QVariant::Rect) {
        m_overlay->highlightRect(action->data().toRect());
    }
}

// Qt has already toggled a checkable entry when triggered arrives, so isChecked() gives the new
// state: a monitor just ticked is added to the overlay, one just unticked is removed.
void CAppChooser::SlotRegionMenuActionTriggered(QAction* action)
{
    m_highlight->hide();
    m_chooseRegion->setToolTip(action->text());
    const QVariant data = action->data();
    const auto setEnabled = [this, action, &data](bool on) {
        if (action->text().startsWith(QLatin1String("Region")))
            m_overlay->setRegionEnabled(data.toRect(), on);
        else if (action->text().startsWith(QLatin1String("Mask")))
            m_overlay->setMaskEnabled(data.toRect(), on);
    };
    // Takes the whole-monitor regions out and clears their ticks, which leaves the drawn regions
    // to define what is shared.
    if (action == m_customRegion) {
        for (int i = 0; i < ShareScreens::Count(); ++i) {
            m_overlay->removeScreenRegion(i);
            if (QAction* entry = monitorEntry(i))
                entry->setChecked(false);
        }
        m_regionMenu->hide();
    } else if (action->isCheckable() && action->isChecked()) {
        if (data.type() == QVariant::Int && !m_dragInProgress)
            m_overlay->addScreenRegion(data.toInt());
        else if (data.type() == QVariant::Rect)
            setEnabled(true);
    } else if (action->isCheckable()) {
        if (data.type() == QVariant::Int)
            m_overlay->removeScreenRegion(data.toInt());
        else if (data.type() == QVariant::Rect)
            setEnabled(false);
    }
    // Runs after the overlay calls, because it reads the overlay's list of regions to decide
    // whether sharing can start.
    updateButtonState();
    m_current = action;
    repaint();
}

} // namespace KX
