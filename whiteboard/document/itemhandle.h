/*
 * Declares the small ellipse item that serves as a grip and passes mouse input on as signals
 * carrying the original scene event. Being a QObject as well as a graphics item is what lets it
 * emit them. Each handle keeps its own kind, shape and anchor point, which its owner reads to tell
 * which grip is being dragged.
 */
#pragma once

#include <QGraphicsEllipseItem>
#include <QObject>

class QGraphicsSceneMouseEvent;

namespace KX {

// A grip around the selected item. It paints itself and reports presses, moves and releases; the
// slide turns them into edits.
class ItemHandle : public QObject, public QGraphicsEllipseItem
{
    Q_OBJECT

public:
    // The values start above UserType, as Qt asks of custom items, so none collides with a
    // built-in item type.
    enum Kind {
        Rotation = UserType + 1, HandleItemType = UserType + 2, TopLeft = UserType + 3, TopRight = UserType + 4,
        BottomRight = UserType + 5, BottomLeft = UserType + 6, Top = UserType + 7, Right = UserType + 8,
        Bottom = UserType + 9, Left = UserType + 10, Point = UserType + 11
    };
    // Continues the numbering after Point, so a shape value never equals a kind value.
    enum Shape { Round = UserType + 12, Square = UserType + 13 };

    ItemHandle(QGraphicsScene* scene, int kind, int shape);

    int handleType() const { return m_handleType; }
    int handleShape() const { return m_handleShape; }
    QPointF anchorPoint() const { return m_anchorPoint; }
    void setAnchorPoint(double x, double y) { m_anchorPoint = QPointF(x, y); }
    void placeOn(const QRectF& rect, double angle);
    void updateCursor();

    // The same value for each handle, whichever corner or side it stands for; handleType() tells
    // them apart.
    int type() const override { return HandleItemType; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

signals:
    void handleClicked(QGraphicsSceneMouseEvent* event);
    void handleMoved(QGraphicsSceneMouseEvent* event);
    void handleReleased(QGraphicsSceneMouseEvent* event);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    int m_handleType;
    int m_handleShape;
    QPointF m_anchorPoint;
};

} // namespace KX
