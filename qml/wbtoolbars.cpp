/*
 * Defines the whiteboard tool bar items; most only choose a bar, a starting orientation and
 * perhaps a pinned position. The paint and shape bars also look for their menus after a delay and
 * hand them to the window manager, installing its event filter on them. If the manager does not
 * exist yet, the hand-over waits for the host's ready signal.
 */
#include "qml/wbtoolbars.h"

#include "qml/iqmlwindowmanager.h"
#include "qml/kxhostedproxy.h"

#include <QMenu>
#include <QTimer>

namespace KX {

namespace {

// Shared by the shape bars of the process and never lowered, so it counts hand-overs, not living
// menus.
int s_shapeMenuRegistrations = 0;

IQmlWindowManager* windowManager()
{
    KxQmlHost* host = KxQmlHost::Instance();
    return host ? host->WindowManager() : nullptr;
}

// Calls `slot` once the window manager exists: now, or when the main window announces it.
template <typename T>
void whenWindowManager(T* proxy, void (T::*slot)())
{
    // With neither a window manager nor a host, nothing is called or connected, and there is no
    // later retry.
    if (windowManager()) {
        (proxy->*slot)();
        return;
    }
    // The unique connection keeps a repeated request from running the slot twice per signal.
    if (KxQmlHost* host = KxQmlHost::Instance())
        QObject::connect(host, &KxQmlHost::SignalWindowManagerReady, proxy, slot, Qt::UniqueConnection);
}

} // namespace

WbMainToolBar::WbMainToolBar(QQuickItem* parent)
    : WbToolBarProxy(WbToolBar::Main, "hor", parent)
{
}

std::optional<QPointF> WbMainToolBar::pin(const QPointF& pos) const
{
    return pinWithin(pos, 5, 44);
}

WbEditToolBar::WbEditToolBar(QQuickItem* parent)
    : WbToolBarProxy(WbToolBar::Edit, "hor", parent)
{
}

WbViewToolBar::WbViewToolBar(QQuickItem* parent)
    : WbToolBarProxy(WbToolBar::View, "hor", parent)
{
}

WbSessionToolBar::WbSessionToolBar(QQuickItem* parent)
    : WbToolBarProxy(WbToolBar::Session, "ver", parent)
{
}

WbPropertiesToolBar::WbPropertiesToolBar(QQuickItem* parent)
    : WbToolBarProxy(WbToolBar::Properties, "hor", parent)
{
}

std::optional<QPointF> WbPropertiesToolBar::pin(const QPointF& pos) const
{
    return pinWithin(pos, 5, 44);
}

WbColorToolBar::WbColorToolBar(QQuickItem* parent)
    : WbToolBarProxy(WbToolBar::Color, "hor", parent)
{
}

std::optional<QPointF> WbColorToolBar::pin(const QPointF&) const
{
    // The given position is ignored: (200, 80) becomes (0, 35).
    return QPointF(0, kRowY);
}

WbMenuToolBarProxy::WbMenuToolBarProxy(WbToolBar which, const char* orientation, QQuickItem* parent)
    : WbToolBarProxy(which, orientation, parent)
{
}

QList<QMenu*> WbMenuToolBarProxy::grandchildMenus() const
{
    QList<QMenu*> menus;
    if (!m_widget)
        return menus;
    // Both searches look at direct children only, so a menu owned by the bar itself or nested
    // deeper is not found.
    for (QWidget* child : m_widget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        for (QMenu* menu : child->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly))
            menus << menu;
    return menus;
}

WbPaintToolBar::WbPaintToolBar(QQuickItem* parent)
    : WbMenuToolBarProxy(WbToolBar::Paint, "ver", parent)
{
    // The item is the timer's context, so the call is dropped if the item is destroyed during the
    // delay.
    QTimer::singleShot(kSetupDelayMs, this, [this] { whenWindowManager(this, &WbPaintToolBar::SlotSetupExtensionMenu); });
}

void WbPaintToolBar::SlotSetupExtensionMenu()
{
    IQmlWindowManager* manager = windowManager();
    if (!m_widget || !manager)
        return;
    // The work is done once; a later ready signal must not repeat it. Returning above keeps the
    // connection, so the slot can still run on that signal.
    if (KxQmlHost* host = KxQmlHost::Instance())
        disconnect(host, &KxQmlHost::SignalWindowManagerReady, this, &WbPaintToolBar::SlotSetupExtensionMenu);
    manager->setPaintToolBar(m_widget);
    for (QMenu* menu : grandchildMenus()) {
        if (menu->property("isDocumentToolBarMenu").toBool())
            continue;
        // If several menus pass the check, each is handed over and filtered, and m_extensionMenu
        // ends up as the last.
        m_extensionMenu = menu;
        manager->setPaintMenu(menu);
        menu->installEventFilter(manager->menuFilter());
    }
}

WbShapeToolBar::WbShapeToolBar(QQuickItem* parent)
    : WbMenuToolBarProxy(WbToolBar::Shape, "hor", parent)
{
    QTimer::singleShot(kSetupDelayMs, this, &WbShapeToolBar::SlotSetupExtensionMenu);
}

int WbShapeToolBar::registrations()
{
    return s_shapeMenuRegistrations;
}

void WbShapeToolBar::SlotSetupExtensionMenu()
{
    if (!m_widget)
        return;
    // Unlike the paint bar, the menu is picked before the window manager is known to exist; a bar
    // without menus ends here with no retry.
    const QList<QMenu*> menus = grandchildMenus();
    if (menus.isEmpty())
        return;
    m_extensionMenu = menus.last();
    // With the setup delay, registration comes 1000 + 500 = 1500 ms after construction at the
    // earliest.
    QTimer::singleShot(kRegisterDelayMs, this,
                       [this] { whenWindowManager(this, &WbShapeToolBar::SlotRegisterToolBarMenuLater); });
}

void WbShapeToolBar::SlotRegisterToolBarMenuLater()
{
    IQmlWindowManager* manager = windowManager();
    // The menu can be destroyed during the wait; the QPointer is then null and nothing is
    // registered.
    if (!manager || !m_extensionMenu)
        return;
    if (KxQmlHost* host = KxQmlHost::Instance())
        disconnect(host, &KxQmlHost::SignalWindowManagerReady, this, &WbShapeToolBar::SlotRegisterToolBarMenuLater);
    manager->setShapeMenu(m_extensionMenu);
    m_extensionMenu->installEventFilter(manager->menuFilter());
    ++s_shapeMenuRegistrations;
}

} // namespace KX
