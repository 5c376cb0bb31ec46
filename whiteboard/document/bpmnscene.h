#pragma once

#include "whiteboard/document/graphicsscene.h"

#include <QPointer>

class QGraphicsLineItem;
class QGraphicsSceneMouseEvent;

namespace KX {

class ItemHandle;

// The scene of a diagram slide. The palette's tool decides what the pointer does: drag out an
// event, activity, gateway or artefact; draw a connector from one shape to another; or select,
// move and (through eight handles) resize shapes. Every edit becomes an undo command of the slide.
class BpmnScene : public GraphicsScene
{
    Q_OBJECT

public:
    static constexpr qreal kDefaultItemSide = 75;
    static constexpr qreal kMinDragSide = 3;

    BpmnScene(WhiteboardHost* window, SlideWorkbook* workbook, int slideId, const QRectF& sceneRect, QObject* toolBar);
    ~BpmnScene() override;

    int slideKind() const override { return 1; }
    bool takesDiagramItems() const override { return true; }
    bool isBpmnSlide() const { return true; }
    void addShape(Item* item) override;
    Item* toItem(QGraphicsItem* graphics) const override { return itemFromGraphicsItem(graphics); }
    // The diagram item whose graphics part this is; null for labels, handles and the rubber band.
    Item* itemFromGraphicsItem(QGraphicsItem* graphics) const;
    void restoreHandleItems();
    void collapseItemHandles();
    void hideItemHandles() override { collapseItemHandles(); }

    Item* createItem(Item::EItem tool, Item::EItemStyle style, const QPointF& scenePos);
    void connectItems(const QPointF& start, const QPointF& end);

    QObject* toolBar;
    Item* newItem = nullptr;
    QGraphicsLineItem* connectorLine = nullptr;
    QSizeF defaultItemSize{kDefaultItemSide, kDefaultItemSide};
    QRectF resizeStartRect{0, 0, 0, 0};
    QPointF resizeGrabOffset{0, 0};
    ItemHandle* bottomRightHandle;
    ItemHandle* bottomLeftHandle;
    ItemHandle* topLeftHandle;
    ItemHandle* topRightHandle;
    ItemHandle* topHandle;
    ItemHandle* rightHandle;
    ItemHandle* bottomHandle;
    ItemHandle* leftHandle;

public slots:
    void setItemHandles() override;
    void slotCurrentToolChanged(KX::Item::EItem tool, KX::Item::EItemStyle style) override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private slots:
    void handleClicked(QGraphicsSceneMouseEvent* event);
    void handleReleased(QGraphicsSceneMouseEvent* event);
    void handleMoved(QGraphicsSceneMouseEvent* event);
    void slotSelectionChanged();

private:
    QList<ItemHandle*> handles() const;
    // The one selected diagram item a handle acts on, when the sender is a handle; else null.
    Item* handleTarget() const;
    // The diagram item at a scene point, a label standing for its shape; the rubber band is skipped.
    QGraphicsItem* topmostAt(const QPointF& point) const;
    QRectF draggedRect(const QPointF& pointer) const;

    QPointF m_pressPos;
};

} // namespace KX
