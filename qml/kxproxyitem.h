#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QQuickWidget>
#include <QVector>
#include <QWidget>

#include <optional>

namespace KX {

// A QML item that lends its geometry, visibility and enabled state to a real widget. QtQuick 2
// cannot hold widgets in its scene, so the widget lives as a child of the QQuickWidget that shows
// the item and is laid over the item's scene rectangle; it keeps its own events and painting and
// draws above the QML content (a QML pop-up that must cover it is a window of its own, or hides
// the proxy while it is open). The widget follows every change of the item and its ancestors:
// geometry, transforms, anchors, clipping, visibility, enabled state and the window.
//
// Visibility and the enabled state go both ways, as with a graphics proxy: the item's own flags
// are the one state; the widget's owner hiding, showing, enabling or disabling the widget sets
// them, and the item's effective state (its ancestors' included) decides what the widget shows.
//
// A proxy never owns its widget. Un-embedding (a null widget, another proxy taking the widget, the
// proxy going) leaves the widget alive and hidden, back under the parent it had when it was
// embedded (none for a widget its owner detached first); an owner that re-parents the widget takes
// it back. A widget is embedded in at most one proxy at a time.
class KxProxyItem : public QQuickItem
{
    Q_OBJECT

public:
    explicit KxProxyItem(QQuickItem* parent = nullptr);
    ~KxProxyItem() override;

    // Embeds `widget` (un-embedding the one before, and taking it from any other proxy); null
    // un-embeds.
    void setWidget(QWidget* widget);
    QWidget* widget() const { return m_embedded; }
    // Shows the embedded widget, in the view once the item is in one: shown before, the
    // parentless widget would open as a window of its own for a moment.
    void showWidget();
    // The proxy holding `widget`, or null.
    static KxProxyItem* holderOf(const QWidget* widget);

    // The QQuickWidget showing this item, or null while it is in none.
    QQuickWidget* view() const { return m_view; }
    // The item's scene rectangle with its edges rounded: where the widget is laid.
    QRect sceneRect() const;

public slots:
    // Lays the widget over the item again; every change that can move it calls this.
    void syncWidget();

protected:
    void geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // An event for the embedded widget (or, for a scroll area, its viewport) before the widget
    // sees it; true consumes it. The proxies' mouse, context-menu and filter rules live here.
    virtual bool widgetEvent(QObject* target, QEvent* event);
    // Where a move to `pos` (parent coordinates) puts the item back, when a rule says so.
    virtual std::optional<QPointF> pin(const QPointF& pos) const;
    // The item's size changed.
    virtual void itemResized(const QSizeF& size);

private:
    // Puts the item where its pin says; true when it moved.
    bool applyPin();
    void hookAncestors();
    void findView();
    void applyVisibleAndEnabled();
    // Lets the widget go; `giveBack` hides it and returns it to its former parent.
    void release(bool giveBack = true);
    // Runs `change` on the widget without taking the resulting show, hide or enable events as the
    // owner's wishes.
    template <typename F>
    void quietly(F change);

    QPointer<QWidget> m_embedded;
    QPointer<QWidget> m_viewport;
    QPointer<QWidget> m_formerParent;
    QPointer<QQuickWidget> m_view;
    QVector<QMetaObject::Connection> m_hooks;
    bool m_quiet = false;
    bool m_clippedAway = false;
};

} // namespace KX
