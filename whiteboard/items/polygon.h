/*
 * Declares the item behind shapes made of points, open or closed. The points and the closed flag
 * are its own state; pen, brush, style and placement are handled by the base classes.
 */
#pragma once

#include "whiteboard/items/documentitem.h"

namespace KX {

// Rectangles, regular and freehand polygons, and the slide's drawing preview.
class Polygon : public DocumentItem
{
    Q_OBJECT

public:
    Polygon(int id, int style, ItemSlide* scene, const QPolygonF& points);

    void setPolygon(const QPolygonF& points);
    QPolygonF polygon() const { return m_points; }
    bool isClosed() const { return m_closed; }
    // Affects the hit shape and the painting but not the bounds, so the scene needs no geometry
    // notice.
    void setClosed(bool closed) { m_closed = closed; }
    static QPolygonF makeRegularPolygon(const QRectF& rect, int sides);

    Item* clone() const override;
    int itemType() const override { return PolygonItem; }
    QString typeName() const override { return QStringLiteral("Polygon"); }
    // The extent of the points without the pen, which setRect() uses as the base for its scale
    // factors; boundingRect() adds the stroke.
    QRectF rect() const override { return m_points.boundingRect(); }
    void setRect(const QRectF& rect) override;
    void mirrorHorizontal() override;
    void mirrorVertical() override;
    QVariantMap toMap() const override;
    void fromMap(const QVariantMap& map) override;
    QRectF selectionRect() const override { return boundingRect(); }
    QPolygonF outlinePolygon() const override { return m_points; }
    QList<QRectF> vertexPoints() const override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    void mirror(const QTransform& flip);

    bool m_closed = false;
    // Replace through setPolygon(), so that the scene is told before the bounds change.
    QPolygonF m_points;
};

} // namespace KX
