#pragma once

#include <QBrush>
#include <QList>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QVariant>
#include <QVariantMap>

class QGraphicsItem;
class QGraphicsScene;
class QObject;

namespace KX {

class ConnectorShape;

// Angles written as every client has always written them (not exact multiples of pi), so all draw
// the same arrow heads and polygons.
constexpr double kTurn = 6.2831853072;
constexpr double kHalfTurn = 3.1415926536;
constexpr double kSixthTurn = 1.0471975512;
// The side of a selection handle.
constexpr qreal kHandleSide = 7.5;
// A resize to a smaller scale than this is not applied.
constexpr qreal kMinScale = 0.1;

// What every whiteboard item offers the slides, the undo commands and the message stream. The
// graphics side comes from the concrete class's second base (a shape item or a text item); the
// interface itself is no QObject, so a text item (already a QObject) can implement it too.
class Item
{
public:
    // Item kinds and drawing tools share one numbering; only the values travel.
    enum EItem : int {
        RectangleTool = 0, EllipseItem = 1, ImageItem = 3, TextItem = 4, LineItem = 5, ArrowLineItem = 6,
        BrushItem = 7, RegularPolygonTool = 8, PolygonItem = 8, FreehandPolygonTool = 9,
        HighLighterItem = 10, HighLighterRectTool = 11, EventsItem = 12, ActivitiesItem = 13,
        GatewayItem = 14, ConnectorsItem = 15, ArtifactsItem = 16, SelectTool = 17,
        ScreenCaptureTool = 18, MovieItem = 19, ImageUrlTool = 20
    };
    enum EItemStyle : int {
        FilledStyle = 0, SolidStyle = 1, OutlineStyle = 2, HeptagonStyle = 3, HexagonStyle = 4,
        OctagonStyle = 5, PentagonStyle = 6, SquareStyle = 7, TriangleStyle = 8, LineStyle = 9,
        DashedLineStyle = 10, ArrowStyle = 11, HighlightBrushStyle = 12, HighlightRectangleStyle = 13,
        StartEventStyle = 14, IntermediateEventStyle = 15, EndEventStyle = 16, TaskActivityStyle = 17,
        SubProcessActivityStyle = 18, SequenceFlowStyle = 19, MessageFlowStyle = 20,
        AssociationFlowStyle = 21, AnnotationFlowStyle = 22, DataObjectStyle = 23, GroupStyle = 24,
        TextAnnotationStyle = 25, PlainTextStyle = 26, UrlTextStyle = 27
    };

    virtual ~Item();

    // -1 until a slide hands out an id; kept for the item's life, also by clones.
    int itemId = -1;
    // Only the slide history writer changes it.
    bool omitFromHistory = false;

    // The graphics side of this item (the item itself, seen as a QGraphicsItem).
    virtual QGraphicsItem* graphicsItem() = 0;

    virtual Item* clone() const = 0;
    virtual int itemType() const = 0;
    virtual QString typeName() const = 0;
    virtual qreal zValue() const = 0;
    virtual QPointF pos() const = 0;
    virtual void setPos(const QPointF& pos) = 0;
    virtual void addToScene(QObject* scene) = 0;
    virtual void removeFromScene(QGraphicsScene* scene) = 0;
    virtual QPen pen() const = 0;
    virtual void setPen(const QPen& pen) = 0;
    virtual QBrush brush() const = 0;
    virtual void setBrush(const QBrush& brush) = 0;
    virtual qreal opacity() const = 0;
    virtual void setOpacity(qreal opacity) = 0;
    virtual QRectF rect() const = 0;
    virtual void setRect(const QRectF& rect) = 0;
    virtual QList<QRectF> handleRects() const = 0;
    virtual void mirrorHorizontal() = 0;
    virtual void mirrorVertical() = 0;
    virtual QVariantMap toMap() const = 0;
    virtual void fromMap(const QVariantMap& map) = 0;
    virtual void setZValue(qreal z) = 0;
    virtual void setRotation(qreal degrees) = 0;
    virtual qreal rotation() const = 0;
    virtual QRectF selectionRect() const = 0;
    virtual QVariant savedPos() const = 0;
    virtual void setSavedPos(const QVariant& value) = 0;
    virtual void setItemStyle(int style) = 0;
    virtual int itemStyle() const = 0;
    virtual QPolygonF outlinePolygon() const = 0;
    virtual void removeConnector(ConnectorShape* connector);
    virtual void updateConnectors();
    virtual void addConnector(ConnectorShape* connector);
    virtual QRectF rotateHandleRect() const;
    virtual QList<QRectF> vertexPoints() const = 0;
    // Memory the item's decoded pictures take (a text's rendering, an image's pixels).
    virtual qint64 pictureBytes() const { return 0; }

    // The whiteboard item a graphics item belongs to; null for anything else (handles, previews'
    // helpers, foreign items).
    static Item* fromGraphicsItem(QGraphicsItem* graphics);
};

} // namespace KX
