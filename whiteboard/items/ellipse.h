/*
 * Declares a shape that is fully described by one rectangle plus the pen, brush, style and
 * placement kept in the base class.
 */
#pragma once

#include "whiteboard/items/documentitem.h"

namespace KX {

// An axis-parallel ellipse inscribed in a rectangle of item coordinates.
class Ellipse : public DocumentItem
{
    Q_OBJECT

public:
    Ellipse(int id, int style, ItemSlide* scene, const QRectF& rect);

    Item* clone() const override;
    int itemType() const override { return EllipseItem; }
    QString typeName() const override { return QStringLiteral("Ellipse"); }
    // The base class turns the item about the centre of this rectangle.
    QRectF rect() const override { return m_rect; }
    void setRect(const QRectF& rect) override;
    QVariantMap toMap() const override;
    void fromMap(const QVariantMap& map) override;
    QRectF selectionRect() const override;
    QPolygonF outlinePolygon() const override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    // Excludes the pen width, which selectionRect() and boundingRect() add: half of it and all of
    // it.
    QRectF m_rect;
};

} // namespace KX
