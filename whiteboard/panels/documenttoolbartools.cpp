/*
 * Turns clicks, style keys and calls from outside into the palette's signals. A tool button goes
 * through slotCurrentToolChanged, which adds the style checked in its menu; a style entry goes
 * through slotMenuActionsPressed and a polygon kind through slotPolygonActionsPressed.
 * setCurrentTool and setStyleFromKey run the same slots, so a choice made in code is announced
 * like a click. The side count in m_polygonSides, written by setPolygonIcons, decides the kind
 * announced with the polygon tool. Events of the overflow button pass through eventFilter, which
 * refills its menu and opens it.
 */
#include "whiteboard/panels/documenttoolbar.h"

#include "whiteboard/items/bpmn/bpmntoolbar.h"
#include "whiteboard/items/bpmn/toolbarbutton.h"

#include <QActionGroup>
#include <QButtonGroup>
#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMenu>

namespace KX {

namespace {
// Carries the tool code from an overflow entry to the slot that handles its click.
const char* const kItemTypeProperty = "itemType";

// The entries of the group a style menu starts with: its styles, without the polygon kinds.
QActionGroup* styleGroup(const QMenu* menu)
{
    const QList<QAction*> entries = menu ? menu->actions() : QList<QAction*>();
    // Relies on addStyleMenu having filled the menu before other groups were appended.
    return entries.isEmpty() ? nullptr : entries.first()->actionGroup();
}
} // namespace

// With two buttons of one code, the one created first is returned.
ToolBarButton* DocumentToolBar::button(int tool) const
{
    for (ToolBarButton* candidate : m_buttons)
        if (candidate->tool == tool)
            return candidate;
    return nullptr;
}

// Empty for an unknown tool and for one without a menu.
QList<QAction*> DocumentToolBar::menuEntries(int tool) const
{
    QList<QAction*> entries;
    ToolBarButton* owner = button(tool);
    if (owner && owner->menu())
        for (QAction* action : owner->menu()->actions())
            if (!action->isSeparator())
                entries << action;
    return entries;
}

// Looks at the fill group alone, whose first entry is checked when the menu is built.
ToolBarAction* DocumentToolBar::checkedPolygonFill() const
{
    return qobject_cast<ToolBarAction*>(m_polygonFillGroup->checkedAction());
}

void DocumentToolBar::slotCurrentToolChanged(QAbstractButton* clicked)
{
    auto* toolButton = qobject_cast<ToolBarButton*>(clicked);
    if (!toolButton)
        return;
    // Stays -1 for a tool without a style menu, such as Select or Image.
    int style = -1;
    if (QActionGroup* group = styleGroup(toolButton->menu())) {
        if (auto* checked = qobject_cast<ToolBarAction*>(group->checkedAction())) {
            style = checked->style;
            // The kind goes out ahead of the tool. With the initial three sides it is
            // Item::TriangleStyle; a count outside 3 to 8 sends -1.
            if (toolButton->tool == Item::RegularPolygonTool)
                emit signalPolygonToolChanged(Item::EItemStyle(polygonKind(m_polygonSides)));
        }
    }
    emit signalCurrentToolChanged(Item::EItem(toolButton->tool), Item::EItemStyle(style));
}

void DocumentToolBar::slotMenuActionsPressed(QAction* action)
{
    // The polygon's fill entries sit on its button as well: only the menu counts, so they announce once.
    const QList<QWidget*> widgets = action->associatedWidgets();
    for (QWidget* widget : widgets) {
        // A style menu is a child of its tool button, so the menu's parent tells which tool the
        // entry belongs to.
        auto* owner = qobject_cast<ToolBarButton*>(qobject_cast<QMenu*>(widget) ? widget->parent() : nullptr);
        if (!owner)
            continue;
        // An entry without a picture, as in the brush's menu, leaves the button's own in place.
        if (!action->icon().isNull())
            owner->setIcon(action->icon());
        // Checking in code does not emit buttonClicked, so the signal below is the one
        // announcement.
        owner->setChecked(true);
        if (auto* entry = qobject_cast<ToolBarAction*>(action))
            emit signalCurrentToolChanged(Item::EItem(owner->tool), Item::EItemStyle(entry->style));
    }
}

// A new kind keeps the chosen fill: Hexagon picked while Solid is checked shows hexagon-solid,
// then announces the polygon tool with Item::SolidStyle and after it Item::HexagonStyle.
void DocumentToolBar::slotPolygonActionsPressed(QAction* action)
{
    auto* kind = qobject_cast<ToolBarAction*>(action);
    ToolBarAction* fill = checkedPolygonFill();
    if (!kind || !fill)
        return;
    const QIcon shown = polygonIcon(action->data().toInt(), fill->style);
    if (!shown.isNull())
        m_polygonButton->setIcon(shown);
    m_polygonButton->setChecked(true);
    emit signalCurrentToolChanged(Item::RegularPolygonTool, Item::EItemStyle(fill->style));
    emit signalPolygonToolChanged(Item::EItemStyle(kind->style));
}

// Besides returning the picture for the given fill, this redraws the fill entries of the menu with
// the new shape. The result is null when no entry has that fill.
QIcon DocumentToolBar::polygonIcon(int sides, int fill)
{
    QIcon chosen;
    for (QAction* entry : m_polygonFillGroup->actions()) {
        auto* style = qobject_cast<ToolBarAction*>(entry);
        if (!style)
            continue;
        const QIcon shown = BpmnToolBar::paletteIcon(polygonIconName(sides, style->style));
        style->setIcon(shown);
        if (style->style == fill)
            chosen = shown;
    }
    return chosen;
}

void DocumentToolBar::setPolygonIcons(int sides)
{
    // Stored ahead of the early return, so the next click on the polygon button announces the new
    // count's kind in any case.
    m_polygonSides = sides;
    ToolBarAction* fill = checkedPolygonFill();
    if (!fill)
        return;
    const int shownFill = fill->style == Item::FilledStyle || fill->style == Item::SolidStyle ? fill->style : int(Item::OutlineStyle);
    m_polygonButton->setIcon(polygonIcon(sides, shownFill));
}

// The loop does not stop at a match: with two buttons of one code both are announced, and the
// later one in the group stays checked. A button that is not checkable is still announced. An
// unknown code changes nothing.
void DocumentToolBar::setCurrentTool(int tool)
{
    for (QAbstractButton* candidate : m_buttonGroup->buttons()) {
        auto* toolButton = qobject_cast<ToolBarButton*>(candidate);
        if (!toolButton || toolButton->tool != tool)
            continue;
        toolButton->setChecked(true);
        slotCurrentToolChanged(toolButton);
    }
}

// Applies to the checked tool alone. A negative code, a tool without a menu or a style its menu
// lacks leaves everything as it was.
void DocumentToolBar::setStyleFromKey(int style)
{
    auto* checked = qobject_cast<ToolBarButton*>(m_buttonGroup->checkedButton());
    if (!checked || style < 0)
        return;
    // Only the menu's styles: a polygon kind shares its codes with nothing a style key means.
    QActionGroup* group = styleGroup(checked->menu());
    if (!group)
        return;
    for (QAction* action : group->actions()) {
        auto* entry = qobject_cast<ToolBarAction*>(action);
        if (!entry || entry->style != style)
            continue;
        entry->setChecked(true);
        // setChecked does not emit triggered, so the slot is called directly to update the button
        // and announce the style.
        slotMenuActionsPressed(entry);
    }
}

// Tells which entry of the text menu is checked, whether or not Text is the current tool.
bool DocumentToolBar::isUrlTextChecked() const
{
    auto* checked = qobject_cast<ToolBarAction*>(m_textGroup->checkedAction());
    return checked && checked->style == Item::UrlTextStyle;
}

void DocumentToolBar::buildExtensionMenu(QMenu* menu)
{
    if (!menu)
        return;
    // The entries are children of this menu, so clearing it also deletes those of the last
    // opening.
    menu->clear();
    QAction* previous = nullptr;
    // The group lists the polygon button first and Select last. Inserting each entry before the
    // previous one reverses that, so Select heads the menu when it is hidden.
    for (QAbstractButton* candidate : m_buttonGroup->buttons()) {
        auto* toolButton = qobject_cast<ToolBarButton*>(candidate);
        // The toolbar hides the buttons that do not fit; those are the ones the menu offers.
        if (!toolButton || toolButton->isVisibleTo(this))
            continue;
        // The tool's name: the first line of its tip (the rest tells how it is used).
        auto* action = new QAction(toolButton->icon(), toolButton->toolTip().section(QLatin1Char('\n'), 0, 0), menu);
        action->setToolTip(toolButton->toolTip());
        action->setProperty(kItemTypeProperty, toolButton->tool);
        connect(action, &QAction::triggered, this, &DocumentToolBar::slotExtensionMenuActionTriggered);
        menu->insertAction(previous, action);
        previous = action;
    }
}

void DocumentToolBar::slotExtensionMenuActionTriggered()
{
    // The sender is the chosen entry; its tool is then set and announced as usual.
    if (auto* action = qobject_cast<QAction*>(sender()))
        setCurrentTool(action->property(kItemTypeProperty).toInt());
}

void DocumentToolBar::openOverflowMenu()
{
    // Filled anew at each opening, because the tools that fit change with the palette's size.
    buildExtensionMenu(m_overflowMenu);
    if (m_overflowMenu->isEmpty())
        return;
    // Beside a standing palette, its foot level with the button at the palette's foot (the window
    // ends there); under a lying one.
    const QSize button = m_overflowButton->size();
    // The menu's height is taken off to bring the feet level: a button 20 by 20 and a menu 100
    // high give (20, -80), and the menu ends at -80 + 100 = 20, the button's foot.
    const QPoint at = orientation() == Qt::Vertical
        ? QPoint(button.width(), button.height() - m_overflowMenu->sizeHint().height())
        : QPoint(0, button.height());
    m_overflowMenu->popup(m_overflowButton->mapToGlobal(at));
}

// Returning true keeps an event from the watched object; returning false lets it go on as usual.
bool DocumentToolBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_overflowButton) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        // Qt delivers the second press of a quick pair as a double click, so it has to be handled
        // like a first press.
        case QEvent::MouseButtonDblClick:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                openOverflowMenu();
            // Presses of other mouse buttons are swallowed too, without opening the menu.
            return true;
        // The button never saw the press, so it does not get the release either.
        case QEvent::MouseButtonRelease:
            return true;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
                openOverflowMenu();
                return true;
            }
            // Other keys, Tab among them, keep their usual effect.
            return false;
        }
        default:
            return false;
        }
    }
    auto* menu = qobject_cast<QMenu*>(watched);
    // A style menu opens at the pointer, also when opened from the button's corner.
    if (menu && event->type() == QEvent::Show && m_styleMenus.contains(menu))
        menu->move(QCursor::pos());
    return false;
}

} // namespace KX
