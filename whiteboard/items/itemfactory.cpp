/*
 * Turns a property map into a new item in two steps: the "type" number picks the class, then
 * fromMap() fills the empty item. Types without a case of their own go to the registered makers. A
 * connector takes a separate path because it is built from its two ends, so those must be on the
 * slide before it. Nothing here keeps the new item; it belongs to the caller.
 */
#include "whiteboard/items/itemfactory.h"

#include "whiteboard/items/arrowline.h"
#include "whiteboard/items/bpmn/activityrect.h"
#include "whiteboard/items/bpmn/artefact.h"
#include "whiteboard/items/bpmn/connectorshape.h"
#include "whiteboard/items/bpmn/eventcircle.h"
#include "whiteboard/items/bpmn/gatewaydiamond.h"
#include "whiteboard/items/brush.h"
#include "whiteboard/items/ellipse.h"
#include "whiteboard/items/highlighter.h"
#include "whiteboard/items/image.h"
#include "whiteboard/items/itemslide.h"
#include "whiteboard/items/line.h"
#include "whiteboard/items/polygon.h"
#include "whiteboard/items/text.h"

#include <QHash>

namespace KX {

namespace {

// An end of a connector: a diagram item already on the slide.
BpmnItem* connectorEnd(const QVariantMap& map, const char* key, ItemSlide* slide, QString* error)
{
    bool ok = false;
    const int id = map.value(QLatin1String(key)).toInt(&ok);
    // Needs a readable id, a slide, and an item there that is a BpmnItem; another kind of item
    // with that id is refused too.
    BpmnItem* end = (ok && slide) ? dynamic_cast<BpmnItem*>(slide->itemOnSlide(id)) : nullptr;
    if (!end && error)
        *error = QStringLiteral("connector end \"%1\" (item %2) is no diagram item on this slide")
                     .arg(QLatin1String(key), map.value(QLatin1String(key)).toString());
    return end;
}

QHash<int, ItemFactory::Maker>& makers()
{
    // Created on first use, so a maker can be registered even while other statics are still being
    // set up.
    static QHash<int, ItemFactory::Maker> registered;
    return registered;
}

} // namespace

void ItemFactory::registerMaker(int type, Maker maker)
{
    if (maker)
        makers().insert(type, maker);
    else
        makers().remove(type);
}

Item* ItemFactory::fromMap(int itemId, const QVariantMap& map, ItemSlide* slide, QString* error)
{
    bool ok = false;
    const int type = map.value(QStringLiteral("type")).toInt(&ok);
    Item* item = nullptr;
    // A missing or unreadable type becomes -1, which no case has; `ok` then also keeps the default
    // branch from using a maker.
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
    case Item::EventsItem: item = new EventCircle(itemId, Item::StartEventStyle, nullptr, QRectF()); break;
    case Item::ActivitiesItem: item = new ActivityRect(itemId, Item::TaskActivityStyle, nullptr, QRectF()); break;
    case Item::GatewayItem: item = new GatewayDiamond(itemId, -1, nullptr, QRectF()); break;
    case Item::ArtifactsItem: item = new Artefact(itemId, Item::DataObjectStyle, nullptr, QRectF()); break;
    case Item::ConnectorsItem: {
        BpmnItem* start = connectorEnd(map, "si", slide, error);
        // Looked up only once the start is found, so `error` names the first end that is missing.
        BpmnItem* end = start ? connectorEnd(map, "ei", slide, error) : nullptr;
        if (!start || !end)
            return nullptr;
        auto* connector = new ConnectorShape(itemId, Item::SequenceFlowStyle, start, end, nullptr);
        connector->fromMap(map);
        // The geometry follows the two ends, so it is worked out after the map is loaded.
        connector->updatePosition();
        return connector;
    }
    default:
        // The cases above win over a maker registered for the same type. MovieItem, 19, has no
        // case and so ends up here.
        if (const Maker maker = makers().value(type, nullptr); ok && maker) {
            item = maker(itemId, slide);
            break;
        }
        if (error)
            *error = QStringLiteral("no item class for type %1").arg(map.value(QStringLiteral("type")).toString());
        return nullptr;
    }
    // The item is not checked first, so a maker must not return null.
    item->fromMap(map);
    return item;
}

} // namespace KX
