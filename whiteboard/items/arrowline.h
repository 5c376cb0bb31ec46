/*
 * Declares the arrow item, whose state is a line and the path derived from it. setLine() and
 * setPen() both rebuild that path, so it matches the current pen and line. The selection frame and
 * rect() are simply the bounding rectangle.
 */
#pragma once

#include "whiteboard/items/documentitem.h"

#include <QLineF>
#include <QPainterPath>

namespace KX {

// A straight shaft with a filled head at its end point; the head is sized from the pen width.
class ArrowLine : public DocumentItem
{
    Q_OBJECT

public:
    ArrowLine(int id, int style, ItemSlide* scene);

    void setLine(const QLineF& line);
    QLineF line() const { return m_line; }
    QPainterPath path() const { return m_path; }

    Item* clone() const override;
    int itemType() const override { return ArrowLineItem; }
    QString typeName() const override { return QStringLiteral("ArrowLine"); }
    void setPen(const QPen& pen) override;
    QBrush brush() const override { return QBrush(Qt::NoBrush); }
    // Ignored on purpose of the shape's rule that the head takes the pen's colour; brush()
    // accordingly reports no brush.
    void setBrush(const QBrush&) override {}
    QRectF rect() const override { return boundingRect(); }
    // No resize handles: the arrow offers its two end points through vertexPoints() instead.
    QList<QRectF> handleRects() const override { return {}; }
    void mirrorHorizontal() override;
    void mirrorVertical() override;
    QVariantMap toMap() const override;
    void fromMap(const QVariantMap& map) override;
    QRectF selectionRect() const override { return boundingRect(); }
    QPolygonF outlinePolygon() const override;
    QList<QRectF> vertexPoints() const override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    // Derived from m_line and the pen; change it only through setLine().
    QPainterPath m_path;
    QLineF m_line;
};

} // namespace KX
