#pragma once

#include "whiteboard/items/documentitem.h"

#include <QPainterPath>

namespace KX {

// A freehand stroke: the path the mouse drew, painted with the pen, without resize handles.
class Brush : public DocumentItem
{
    Q_OBJECT

public:
    Brush(int id, int style, ItemSlide* scene, const QPainterPath& path);

    void setPath(const QPainterPath& path);
    QPainterPath path() const { return m_path; }

    Item* clone() const override;
    int itemType() const override { return BrushItem; }
    QString typeName() const override { return QStringLiteral("Brush"); }
    QRectF rect() const override { return boundingRect(); }
    QList<QRectF> handleRects() const override { return {}; }
    void mirrorHorizontal() override;
    void mirrorVertical() override;
    QVariantMap toMap() const override;
    void fromMap(const QVariantMap& map) override;
    QRectF selectionRect() const override { return boundingRect(); }
    QPolygonF outlinePolygon() const override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override { return m_path; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // Mirrors a path about the centre of its own bounding rectangle.
    static QPainterPath mirroredPath(const QPainterPath& path, bool horizontal);

private:
    QPainterPath m_path;
};

} // namespace KX
