#pragma once

#include "whiteboard/items/item.h"
#include "whiteboard/items/selectionoutline.h"

#include <QAbstractGraphicsShapeItem>
#include <QObject>

namespace KX {

class ItemSlide;

// Base of the shapes: forwards the interface to the graphics item, keeps the saved value and the
// style, and owns the moving outline of a selected shape. Never placed on a slide itself.
class DocumentItem : public QObject, public Item, public QAbstractGraphicsShapeItem
{
    Q_OBJECT

public:
    DocumentItem(int id, int style, ItemSlide* scene);
    ~DocumentItem() override;

    QGraphicsItem* graphicsItem() override { return this; }
    Item* clone() const override;
    int itemType() const override;
    QString typeName() const override;
    qreal zValue() const override;
    QPointF pos() const override;
    void setPos(const QPointF& pos) override;
    void addToScene(QObject* scene) override;
    void removeFromScene(QGraphicsScene* scene) override;
    QPen pen() const override;
    void setPen(const QPen& pen) override;
    QBrush brush() const override;
    void setBrush(const QBrush& brush) override;
    qreal opacity() const override;
    void setOpacity(qreal opacity) override;
    QRectF rect() const override;
    void setRect(const QRectF& rect) override;
    QList<QRectF> handleRects() const override;
    void mirrorHorizontal() override;
    void mirrorVertical() override;
    QVariantMap toMap() const override;
    void fromMap(const QVariantMap& map) override;
    void setZValue(qreal z) override;
    void setRotation(qreal degrees) override;
    qreal rotation() const override;
    QRectF selectionRect() const override;
    QVariant savedPos() const override;
    void setSavedPos(const QVariant& value) override;
    void setItemStyle(int style) override;
    int itemStyle() const override;
    QPolygonF outlinePolygon() const override;
    QList<QRectF> vertexPoints() const override;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // Hit-test shape of an outline: the stroke (integer pen width + 5) plus the area itself.
    static QPainterPath shapeFromPath(const QPainterPath& path, const QPen& pen);
    // The eight resize-handle squares just outside `s`, clockwise from the top-left corner.
    static QList<QRectF> handleSquaresAround(const QRectF& s);
    static QRectF vertexSquare(const QPointF& p);
    static QRectF grown(const QRectF& r, qreal margin);

    // Map helpers shared by the shapes.
    static QColor colorValue(const QVariant& value);
    static QPen penFromMap(const QVariantMap& map);
    static QBrush brushFromMap(const QVariantMap& map);
    // "ph" holds every point, subpath after subpath, as older readers expect; "phn" (written only
    // for more than one subpath) holds the point count of each subpath so the stroke comes back
    // without lines joining its parts.
    static void writePathPoints(const QPainterPath& path, QVariantMap* map);
    static QPainterPath readPathPoints(const QVariantMap& map);
    static QPolygonF pointsFromList(const QVariantList& list);
    static QVariantList pointsToList(const QPolygonF& points);

    const SelectionOutline& outline() const { return m_outline; }

protected:
    // The brush that the style asks for: the item's brush, a solid brush of the pen colour, or none.
    QBrush styleFillBrush() const;
    void paintSelection(QPainter* painter) const;
    void writeCommonKeys(QVariantMap* map, bool withBrush, bool withStyle) const;
    // Copies what every clone takes over, in the order the shapes use.
    void copyPlacementTo(DocumentItem* clone) const;
    // The map of a stroke (brush or highlighter): the keys every shape writes and the path's points.
    QVariantMap strokeMap(const QPainterPath& path) const;
    // Reads a stroke's map. `setPath` gets the path before the rotation is set, so the stroke turns
    // about its own centre as a drawn and rotated one does.
    template <typename SetPath>
    void readStrokeMap(const QVariantMap& map, SetPath setPath)
    {
        QAbstractGraphicsShapeItem::setPen(penFromMap(map));
        QAbstractGraphicsShapeItem::setBrush(brushFromMap(map));
        QGraphicsItem::setOpacity(map.value(QStringLiteral("o")).toReal());
        QGraphicsItem::setPos(map.value(QStringLiteral("p")).toPointF());
        setPath(readPathPoints(map));
        setRotation(map.value(QStringLiteral("ro")).toReal());
        QGraphicsItem::setZValue(map.value(QStringLiteral("z")).toReal());
        setItemStyle(map.value(QStringLiteral("st")).toInt());
    }

    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void timerEvent(QTimerEvent* event) override;

    int m_style;

private:
    QVariant m_savedPos;
    SelectionOutline m_outline;
};

} // namespace KX
