/*
 * Takes a snapshot of an item's look and geometry and writes it back later. of() reads the fields
 * common to all items, then the geometry its kind needs; restore() writes them to an item of the
 * same kind, and operator== tells whether two snapshots differ. A new field belongs in all three,
 * or a change to it is lost or goes unnoticed.
 */
#include "whiteboard/items/itemstate.h"

#include "whiteboard/items/arrowline.h"
#include "whiteboard/items/brush.h"
#include "whiteboard/items/highlighter.h"
#include "whiteboard/items/item.h"
#include "whiteboard/items/line.h"
#include "whiteboard/items/polygon.h"
#include "whiteboard/items/text.h"

#include <QAbstractGraphicsShapeItem>

namespace KX {

ItemState ItemState::of(Item* item)
{
    ItemState state;
    QGraphicsItem* graphics = item->graphicsItem();
    state.m_type = item->itemType();
    state.m_pos = graphics->pos();
    state.m_rotation = graphics->rotation();
    state.m_origin = graphics->transformOriginPoint();
    state.m_transform = graphics->transform();
    state.m_opacity = graphics->opacity();
    state.m_z = graphics->zValue();
    state.m_style = item->itemStyle();
    // A text item is no shape item, so its pen and brush are not recorded.
    if (auto* shape = dynamic_cast<QAbstractGraphicsShapeItem*>(graphics)) {
        state.m_pen = shape->pen();
        state.m_brush = shape->brush();
    }
    // The static_casts rely on itemType() naming the real class: whatever returns PolygonItem must
    // be a Polygon.
    switch (state.m_type) {
    case Item::PolygonItem:
        state.m_points = static_cast<Polygon*>(item)->polygon();
        state.m_closed = static_cast<Polygon*>(item)->isClosed();
        break;
    case Item::BrushItem: state.m_path = static_cast<Brush*>(item)->path(); break;
    case Item::HighLighterItem: state.m_path = static_cast<HighLighter*>(item)->path(); break;
    case Item::LineItem: state.m_line = static_cast<Line*>(item)->line(); break;
    case Item::ArrowLineItem: state.m_line = static_cast<ArrowLine*>(item)->line(); break;
    case Item::ConnectorsItem: break; // its geometry follows its ends
    case Item::TextItem:
        state.m_textWidth = static_cast<Text*>(item)->textWidth();
        state.m_html = static_cast<Text*>(item)->toHtml();
        break;
    // Kinds described by their rectangle, such as an ellipse or an image; an image's pixels are
    // not part of the state.
    default: state.m_rect = item->rect(); break;
    }
    return state;
}

void ItemState::restore(Item* item) const
{
    // A state of another kind changes nothing. The check also makes m_type valid for the
    // static_casts below.
    if (item->itemType() != m_type)
        return;
    QGraphicsItem* graphics = item->graphicsItem();
    if (auto* shape = dynamic_cast<QAbstractGraphicsShapeItem*>(graphics)) {
        // Past the items' own setters, which would normalise the values again.
        shape->setPen(m_pen);
        shape->setBrush(m_brush);
    }
    switch (m_type) {
    case Item::PolygonItem:
        static_cast<Polygon*>(item)->setPolygon(m_points);
        static_cast<Polygon*>(item)->setClosed(m_closed);
        break;
    case Item::BrushItem: static_cast<Brush*>(item)->setPath(m_path); break;
    case Item::HighLighterItem: static_cast<HighLighter*>(item)->setPath(m_path); break;
    case Item::LineItem: static_cast<Line*>(item)->setLine(m_line); break;
    case Item::ArrowLineItem: static_cast<ArrowLine*>(item)->setLine(m_line); break;
    case Item::ConnectorsItem: break;
    case Item::TextItem: {
        auto* text = static_cast<Text*>(item);
        // Equal html is not loaded again; the text width is set either way, after the html.
        if (text->toHtml() != m_html)
            text->setHtml(m_html);
        text->setTextWidth(m_textWidth);
        break;
    }
    default:
        if (item->rect() != m_rect)
            item->setRect(m_rect);
        break;
    }
    if (item->itemStyle() != m_style)
        item->setItemStyle(m_style);
    graphics->setOpacity(m_opacity);
    graphics->setZValue(m_z);
    graphics->setTransform(m_transform);
    graphics->setTransformOriginPoint(m_origin);
    graphics->setRotation(m_rotation);
    // The position goes through the item's own setPos(), while opacity, z, transform and rotation
    // go straight to the graphics item.
    item->setPos(m_pos);
    graphics->update();
}

bool ItemState::operator==(const ItemState& o) const
{
    // Fields that a kind does not use cannot tell two of its states apart: m_html, for one, stays
    // empty for every line.
    return m_type == o.m_type && m_pos == o.m_pos && m_rotation == o.m_rotation && m_origin == o.m_origin
           && m_transform == o.m_transform && m_opacity == o.m_opacity && m_z == o.m_z && m_style == o.m_style
           && m_pen == o.m_pen && m_brush == o.m_brush && m_points == o.m_points && m_closed == o.m_closed
           && m_path == o.m_path && m_line == o.m_line && m_rect == o.m_rect && m_textWidth == o.m_textWidth
           && m_html == o.m_html;
}

} // namespace KX
