#include "whiteboard/items/itemfactory.h"

#include "whiteboard/items/arrowline.h"
#include "whiteboard/items/brush.h"
#include "whiteboard/items/ellipse.h"
#include "whiteboard/items/highlighter.h"
#include "whiteboard/items/image.h"
#include "whiteboard/items/line.h"
#include "whiteboard/items/polygon.h"
#include "whiteboard/items/text.h"

namespace KX {

Item* ItemFactory::fromMap(int itemId, const QVariantMap& map, ItemSlide* slide, QString* error)
{
    bool ok = false;
    const int type = map.value(QStringLiteral("type")).toInt(&ok);
    Item* item = nullptr;
    switch (ok ? type : -1) {
    case Item::EllipseItem: item = new Ellipse(itemId, Item::OutlineStyle, nullptr, QRectF()); break;
    case Item::ImageItem: item = new Image(itemId, QPixmap(), -1, nullptr); break;
    case Item::TextItem: {
        auto* text = new Text(itemId, QString(), nullptr);
        text->setSlide(slide);
        item = text;
        break;
    }
    case Item::LineItem: item = new Line(itemId, Item::LineStyle, nullptr, QLineF()); break;
    case Item::ArrowLineItem: item = new ArrowLine(itemId, Item::ArrowStyle, nullptr); break;
    case Item::BrushItem: item = new Brush(itemId, Item::OutlineStyle, nullptr, QPainterPath()); break;
    case Item::PolygonItem: item = new Polygon(itemId, -1, nullptr, QPolygonF()); break;
    case Item::HighLighterItem: item = new HighLighter(itemId, Item::HighlightBrushStyle, nullptr, QPainterPath()); break;
    default:
        if (error)
            *error = QStringLiteral("no item class for type %1").arg(map.value(QStringLiteral("type")).toString());
        return nullptr;
    }
    item->fromMap(map);
    return item;
}

} // namespace KX
