#pragma once

#include <QBrush>
#include <QLineF>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QTransform>

namespace KX {

class Item;

// Everything an edit can change about how an item looks, taken exactly. An undo puts it back as
// it was instead of recomputing it: scaling back a rect drifts (or, below a tenth, is refused),
// mirroring again drifts, a rotation re-centres the transform origin on the current rect, and the
// setters normalise what they are given (a highlighter's brush takes the pen colour, a text's
// colour becomes a span in its html). Without this an undo would not show, or save, what was there.
// A text's rendering is not part of it: the commands render a text anew, or show the rendering a
// replayed command carries, after each step.
class ItemState
{
public:
    static ItemState of(Item* item);
    void restore(Item* item) const;

    bool operator==(const ItemState& other) const;
    bool operator!=(const ItemState& other) const { return !(*this == other); }

private:
    int m_type = -1;
    QPointF m_pos;
    qreal m_rotation = 0;
    QPointF m_origin;
    QTransform m_transform;
    qreal m_opacity = 1;
    qreal m_z = 0;
    int m_style = -1;
    QPen m_pen;
    QBrush m_brush;
    // The geometry, by kind of item: points, path, line, rect, or a text's width and html.
    QPolygonF m_points;
    bool m_closed = false;
    QPainterPath m_path;
    QLineF m_line;
    QRectF m_rect;
    qreal m_textWidth = -1;
    QString m_html;
};

} // namespace KX
