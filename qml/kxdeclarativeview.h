#pragma once

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QQuickWidget>

class QMoveEvent;

namespace KX {

// The window of the mini toolbar and of each undocked panel: a top-level QML view that can be
// dragged by its content, attached directly above or below another such view, keeps itself on
// the desktop, can go without a maximise button, and reports its moves, resizes and closing.
class KxDeclarativeView : public QQuickWidget
{
    Q_OBJECT

public:
    // A drag moves the window only once the pointer is further than this from the press point.
    static constexpr int kDragThreshold = 3;
    // A dragged window whose frame edge comes this near a dock target's edge snaps to touch it.
    static constexpr int kSnapDistancePx = 12;

    explicit KxDeclarativeView(QWidget* parent = nullptr);

    void setDraggable(bool draggable) { m_draggable = draggable; }
    bool isDraggable() const { return m_draggable; }
    void showDraggable(bool draggable);
    // Attaches to `anchor` (null detaches): placed directly above it, or below with `below`, when
    // `place` is set, and given its width with `matchWidth`; it follows the anchor's moves.
    void attachToView(KxDeclarativeView* anchor, bool place, bool matchWidth, bool below);
    KxDeclarativeView* anchorView() const { return m_anchor; }
    // The windows a drag snaps to when it brings this one near them (itself and hidden ones are
    // passed over).
    void setDockTargets(const QList<QWidget*>& targets);
    QList<QWidget*> dockTargets() const;
    // Where `frame` goes when it snaps to the nearest edges of `targets`: edge to edge, on each
    // axis alone, where the frames overlap or nearly so along the other axis.
    static QRect snapFrame(const QRect& frame, const QList<QRect>& targets, int distance);
    bool isAbove() const { return m_above; }
    bool isBelow() const { return m_below; }
    // Keeps this window above `owner` (null: above none of ours), as window managers keep a window
    // above the one it belongs to: a full-screen window with the focus covers those that only ask
    // to stay on top. Window managers read whom a window belongs to when it maps, and only when
    // that one is on screen: this window maps again when its owner comes back under it.
    void stayAbove(QWidget* owner);
    QWidget* owner() const { return m_owner; }

    // When false, the window has no maximise button; the window manager clears it for the mini
    // toolbar.
    bool keepZoom = true;

    void setVisible(bool visible) override;

signals:
    void SignalResized();
    void SignalClosed();
    void SignalMoved(QMoveEvent* event);

private slots:
    void SlotDockWidgetMoved(QMoveEvent* event);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void moveSelf(const QPoint& to);
    void placeAtAnchor();
    void putFrameAt(const QPoint& place, int triesLeft);
    // Names the owner, when it shows, as the window this one belongs to; before it maps.
    void takeOwner();
    void mapAgainOverOwner();

    bool m_selfMove = false;
    QPointer<KxDeclarativeView> m_anchor;
    QList<QPointer<QWidget>> m_dockTargets;
    bool m_above = false;
    bool m_below = false;
    bool m_draggable = false;
    bool m_resizedHidden = false;
    QPoint m_pressPoint;
    QPointer<QWidget> m_owner;
    // Whom the window belongs to is ours to set: stayAbove() was asked.
    bool m_ownerSet = false;
    // The window mapped while its owner was on screen.
    bool m_mappedOverOwner = false;
};

} // namespace KX
