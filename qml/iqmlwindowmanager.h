#pragma once

class QMenu;
class QObject;
class QWidget;

namespace KX {

// What the proxy items need of the window manager: which panels are undocked (a registered proxy
// leaves a widget alone while an undocked panel's proxy holds it), and the whiteboard tool bars'
// overflow menus, which the window manager places when they open.
class IQmlWindowManager
{
public:
    virtual ~IQmlWindowManager() = default;

    virtual bool isParticipantPanelUndocked() const = 0;
    virtual bool isChatPanelUndocked() const = 0;

    virtual void setPaintToolBar(QWidget* toolBar) = 0;
    virtual void setPaintMenu(QMenu* menu) = 0;
    virtual void setShapeMenu(QMenu* menu) = 0;
    // Installed as the overflow menus' event filter.
    virtual QObject* menuFilter() = 0;

    // For the session options: the window set of the current mode, and back to normal mode.
    virtual void showAll() {}
    virtual void switchToNormalWindowMode() {}
};

} // namespace KX
