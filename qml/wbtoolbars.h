#pragma once

#include "qml/wbtoolbarproxy.h"

#include <QMenu>

namespace KX {

// The whiteboard view's tool bars, one element each.
class WbMainToolBar : public WbToolBarProxy
{
    Q_OBJECT
public:
    explicit WbMainToolBar(QQuickItem* parent = nullptr);
protected:
    std::optional<QPointF> pin(const QPointF& pos) const override;
};

class WbEditToolBar : public WbToolBarProxy
{
    Q_OBJECT
public:
    explicit WbEditToolBar(QQuickItem* parent = nullptr);
};

class WbViewToolBar : public WbToolBarProxy
{
    Q_OBJECT
public:
    explicit WbViewToolBar(QQuickItem* parent = nullptr);
};

class WbSessionToolBar : public WbToolBarProxy
{
    Q_OBJECT
public:
    explicit WbSessionToolBar(QQuickItem* parent = nullptr);
};

class WbPropertiesToolBar : public WbToolBarProxy
{
    Q_OBJECT
public:
    explicit WbPropertiesToolBar(QQuickItem* parent = nullptr);
protected:
    std::optional<QPointF> pin(const QPointF& pos) const override;
};

// The colours sit in the second row of the tool bar area whatever position they are given.
class WbColorToolBar : public WbToolBarProxy
{
    Q_OBJECT
public:
    static constexpr qreal kRowY = 35;
    explicit WbColorToolBar(QQuickItem* parent = nullptr);
protected:
    std::optional<QPointF> pin(const QPointF& pos) const override;
};

// The paint and shape tool bars hand their overflow menu to the window manager, which places it
// when it opens; a menu found before the window manager exists is handed over when it appears.
class WbMenuToolBarProxy : public WbToolBarProxy
{
    Q_OBJECT
public:
    static constexpr int kSetupDelayMs = 1000;
    QMenu* extensionMenu() const { return m_extensionMenu; }

protected:
    WbMenuToolBarProxy(WbToolBar which, const char* orientation, QQuickItem* parent);
    // The menus among the tool bar's grandchildren (its buttons' menus).
    QList<QMenu*> grandchildMenus() const;

    QPointer<QMenu> m_extensionMenu;
};

// The drawing-tool palette. Its own tool menus (marked "isDocumentToolBarMenu") stay its own.
class WbPaintToolBar : public WbMenuToolBarProxy
{
    Q_OBJECT
public:
    explicit WbPaintToolBar(QQuickItem* parent = nullptr);
private slots:
    void SlotSetupExtensionMenu();
};

class WbShapeToolBar : public WbMenuToolBarProxy
{
    Q_OBJECT
public:
    static constexpr int kRegisterDelayMs = 500;
    explicit WbShapeToolBar(QQuickItem* parent = nullptr);
    // Shape menus handed to the window manager in this process.
    static int registrations();
private slots:
    void SlotSetupExtensionMenu();
    void SlotRegisterToolBarMenuLater();
};

} // namespace KX
