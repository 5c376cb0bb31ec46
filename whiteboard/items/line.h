/*
 * Declares the line item, whose whole geometry is one QLineF. It answers the DocumentItem
 * interface from that line and turns off what a line has no use for, namely filling and resizing.
 */
#pragma once

#include "whiteboard/items/documentitem.h"

#include <QLineF>

namespace KX {

// A straight line, solid (style 9) or dashed (style 10); no brush, no resize handles.
class Line : public DocumentItem
{
    Q_OBJECT

public:
    Line(int id, int style, ItemSlide* scene, const QLineF& line);

    void setLine(const QLineF& line);
    QLineF line() const { return m_line; }

    Item* clone() const override;
    int itemType() const override { return LineItem; }
    QString typeName() const override;
    void setPen(const QPen& pen) override;
    QBrush brush() const override { return QBrush(Qt::NoBrush); }
    // Ignored, so code that sets a fill on a mixed selection needs no special case for lines.
    void setBrush(const QBrush&) override {}
    // Includes the margin for the pen, so it is larger than the span of the two end points.
    QRectF rect() const override { return boundingRect(); }
    QList<QRectF> handleRects() const override { return {}; }
    void mirrorHorizontal() override;
    void mirrorVertical() override;
    QVariantMap toMap() const override;
    void fromMap(const QVariantMap& map) override;
    QRectF selectionRect() const override;
    QPolygonF outlinePolygon() const override;
    QList<QRectF> vertexPoints() const override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // Mirrors a line about its midpoint.
    static QLineF mirroredLine(const QLineF& line, bool horizontal);

private:
    // In item coordinates; position and rotation are kept by the graphics item.
    QLineF m_line;
};

} // namespace KX
