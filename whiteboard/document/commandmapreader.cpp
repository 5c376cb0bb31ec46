/*
 * Vets a key/value map that describes one slide command and, when it fits, carries that command
 * out on the scene. check() goes from the command id to value types and ranges, taken from a key
 * table per command, and then to outlines, pen widths, links and the target item. replay() runs
 * check() itself before converting anything, so its conversions lean on types already proved. A
 * new command needs both a key table entry and a switch case, because an id without an entry
 * passes with its values untested.
 */
#include "whiteboard/document/commandmapreader.h"

#include "whiteboard/document/abstractcommand.h"
#include "whiteboard/document/graphicsscene.h"
#include "whiteboard/document/shapecommands.h"
#include "whiteboard/document/slidecommands.h"
#include "whiteboard/document/textcommands.h"
#include "whiteboard/document/valuecommands.h"
#include "whiteboard/items/bpmn/bpmnitem.h"
#include "whiteboard/items/htmllimits.h"
#include "whiteboard/items/itemfactory.h"
#include "whiteboard/items/linkpolicy.h"
#include "whiteboard/items/text.h"

#include "core/services/logwindow.h"

#include <QColor>
#include <QHash>
#include <QLineF>
#include <QRectF>

#include <cmath>
#include <limits>

namespace KX {

namespace {

// What a key's value has to be. Html is a string that must also pass HtmlLimits, and IntList holds
// positive integers only.
enum class Kind { Int, Real, Bool, String, Html, Bytes, Rect, Line, Point, Color, PointList, IntList };

using KeyTable = QHash<QString, Kind>;

// Keys of command 1, which describes a whole new item. One table serves all item types, so a key
// is tested even where the type has no use for it.
const KeyTable& itemKeys()
{
    static const KeyTable table{
        {"type", Kind::Int},   {"o", Kind::Real},          {"w", Kind::Int},        {"c", Kind::Color},
        {"bc", Kind::Color},   {"bs", Kind::Int},          {"p", Kind::Point},      {"ro", Kind::Real},
        {"z", Kind::Real},     {"st", Kind::Int},          {"r", Kind::Rect},       {"l", Kind::Line},
        {"cl", Kind::Bool},    {"ph", Kind::PointList},    {"phn", Kind::IntList},  {"tw", Kind::Real},
        {"h", Kind::Html},     {"newTextImage", Kind::Bytes}, {"isUrlLink", Kind::Bool}, {"urlLink", Kind::String},
        {"tabspacing", Kind::Int}, {"tdh", Kind::Real},    {"tdw", Kind::Real},     {"ck", Kind::Int},
        {"iurl", Kind::String}, {"iex", Kind::String},     {"isize", Kind::Int},    {"url", Kind::String},
        {"si", Kind::Int},     {"ei", Kind::Int},          {"lt", Kind::String}};
    return table;
}

// Keys of the other known commands. Command 2 carries no values but still needs its empty entry:
// without it, check() would treat the id as unknown and skip the lookup of the target item.
const QHash<int, KeyTable>& commandKeys()
{
    static const QHash<int, KeyTable> table{
        {2, {}},
        {3, {{"oldHtml", Kind::Html}, {"newHtml", Kind::Html}, {"oldTextImage", Kind::Bytes},
             {"newTextImage", Kind::Bytes}, {"urlLink", Kind::String}}},
        {4, {{"oldLine", Kind::Line}, {"newLine", Kind::Line}}},
        {5, {{"oldRect", Kind::Rect}, {"newRect", Kind::Rect}, {"oldTextImage", Kind::Bytes}, {"newTextImage", Kind::Bytes}}},
        {6, {{"oldOpacity", Kind::Real}, {"newOpacity", Kind::Real}}},
        {7, {{"oldPoly", Kind::PointList}, {"newPoly", Kind::PointList}}},
        {8, {{"ck", Kind::Int}}},
        {9, {{"newStyle", Kind::Int}}},
        {10, {{"oldAngle", Kind::Real}, {"newAngle", Kind::Real}, {"oldPos", Kind::Point}, {"newPos", Kind::Point}}},
        {11, {{"oldZValue", Kind::Real}, {"newZValue", Kind::Real}}},
        {12, {{"oldPos", Kind::Point}, {"newPos", Kind::Point}}},
        {13, {{"newClosed", Kind::Bool}}},
        {14, {{"oldWidth", Kind::Int}, {"newWidth", Kind::Int}, {"oldColor", Kind::Color}, {"newColor", Kind::Color},
              {"oldTextImage", Kind::Bytes}, {"newTextImage", Kind::Bytes}}},
        {15, {{"oldStyle", Kind::Int}, {"newStyle", Kind::Int}, {"oldColor", Kind::Color}, {"newColor", Kind::Color}}},
        {16, {{"undoIndex", Kind::Int}}},
        {17, {{"undoIndex", Kind::Int}}},
        {18, {{"oldRect", Kind::Rect}, {"newRect", Kind::Rect}}},
        {19, {{"oldStyle", Kind::Int}, {"newStyle", Kind::Int}}},
        {20, {{"iurl", Kind::String}, {"iex", Kind::String}}}};
    return table;
}

// Goes by the stored type, not by whether QVariant could convert: the string "5" and a bool are
// both refused here.
bool isNumber(const QVariant& v)
{
    switch (v.userType()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::UShort:
    case QMetaType::Char: case QMetaType::SChar: case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

// isfinite comes first so that NaN and infinities are refused; the limit itself is allowed with
// either sign.
bool finiteCoordinate(double v) { return std::isfinite(v) && std::fabs(v) <= CommandMapReader::kMaxCoordinate; }
bool finitePoint(const QPointF& p) { return finiteCoordinate(p.x()) && finiteCoordinate(p.y()); }

bool isInt(const QVariant& v)
{
    if (!isNumber(v))
        return false;
    const double d = v.toDouble();
    return std::isfinite(d) && d == std::floor(d) && d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max();
}

// Tests one value without changing it. A false result may leave why empty, which means a plain
// type or range mismatch; keysFit() then supplies the wording.
bool valueFits(const QVariant& v, Kind kind, QString* why)
{
    switch (kind) {
    case Kind::Int: return isInt(v);
    case Kind::Real: return isNumber(v) && std::isfinite(v.toDouble()) && std::fabs(v.toDouble()) <= 1e9;
    // Whole numbers pass as well as bools; toBool() later reads 0 as false and any other number as
    // true.
    case Kind::Bool: return v.userType() == QMetaType::Bool || isInt(v);
    case Kind::String:
    case Kind::Html:
        if (v.userType() != QMetaType::QString)
            return false;
        // Length is tested before HtmlLimits sees the text, so the HTML check only ever works on
        // bounded input.
        if (v.toString().size() > CommandMapReader::kMaxStringChars)
            return (*why = QStringLiteral("text too long"), false);
        return kind != Kind::Html || HtmlLimits::check(v.toString(), why);
    case Kind::Bytes:
        if (v.userType() != QMetaType::QByteArray)
            return false;
        if (v.toByteArray().size() > CommandMapReader::kMaxBytes)
            return (*why = QStringLiteral("byte array too long"), false);
        return true;
    case Kind::Rect: {
        if (v.userType() != QMetaType::QRectF)
            return false;
        const QRectF r = v.toRectF();
        // Width and height are bounded by magnitude alone, so a rectangle with negative sides
        // passes and is not normalised.
        return finiteCoordinate(r.x()) && finiteCoordinate(r.y()) && finiteCoordinate(r.width()) && finiteCoordinate(r.height());
    }
    case Kind::Line: return v.userType() == QMetaType::QLineF && finitePoint(v.toLineF().p1()) && finitePoint(v.toLineF().p2());
    case Kind::Point: return v.userType() == QMetaType::QPointF && finitePoint(v.toPointF());
    case Kind::Color: return v.userType() == QMetaType::QColor;
    case Kind::PointList:
    case Kind::IntList: {
        if (v.userType() != QMetaType::QVariantList)
            return false;
        const QVariantList list = v.toList();
        if (list.size() > CommandMapReader::kMaxListEntries)
            return (*why = QStringLiteral("list too long"), false);
        for (const QVariant& entry : list) {
            // Points are held to the coordinate limit and integers to 1 up to kMaxListEntries, so
            // a 0 entry fails. One bad entry refuses the whole list; an empty list passes.
            if (kind == Kind::PointList ? !(entry.userType() == QMetaType::QPointF && finitePoint(entry.toPointF()))
                                        : !(isInt(entry) && entry.toInt() > 0 && entry.toInt() <= CommandMapReader::kMaxListEntries))
                return false;
        }
        return true;
    }
    }
    return false;
}

// Walks the map rather than the table, so a missing key is no error: replay() then reads the
// type's default, such as 0 for an opacity. Stops at the first bad value and always leaves a
// non-empty reason when it fails.
bool keysFit(const QVariantMap& map, const KeyTable& table, QString* reason)
{
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        if (it.key() == QLatin1String("commandId"))
            continue;
        const auto kind = table.constFind(it.key());
        if (kind == table.constEnd())
            continue; // readers ignore keys they do not use
        QString why;
        if (!valueFits(it.value(), kind.value(), &why)) {
            *reason = QStringLiteral("key \"%1\": %2").arg(it.key(), why.isEmpty() ? QStringLiteral("wrong type or value") : why);
            return false;
        }
    }
    return true;
}

// Points and outline length of a polygon or stroke (a list already checked to hold points).
bool outlineFits(const QVariantMap& map, const char* key, QString* why)
{
    const QVariantList points = map.value(QLatin1String(key)).toList();
    if (points.size() > CommandMapReader::kMaxOutlinePoints) {
        *why = QStringLiteral("key \"%1\": %2 points, more than %3")
                   .arg(QLatin1String(key))
                   .arg(points.size())
                   .arg(CommandMapReader::kMaxOutlinePoints);
        return false;
    }
    // Adds up the distances between neighbours: (0,0), (3,4), (3,10) gives 5 + 6 = 11. The step
    // from the last point back to the first is not counted, and an empty or one-point list has
    // length 0.
    double length = 0;
    for (int i = 1; i < points.size(); ++i)
        length += QLineF(points.at(i - 1).toPointF(), points.at(i).toPointF()).length();
    if (length > CommandMapReader::kMaxOutlineLength) {
        *why = QStringLiteral("key \"%1\": outline %2 long, more than %3")
                   .arg(QLatin1String(key))
                   .arg(qRound64(length))
                   .arg(CommandMapReader::kMaxOutlineLength);
        return false;
    }
    return true;
}

// Types whose "ph" list is measured when an item is created; for the others the list only goes
// through the type and size tests of keysFit().
bool hasOutline(int type)
{
    return type == Item::PolygonItem || type == Item::BrushItem || type == Item::HighLighterItem;
}

// A missing width passes, and both 0 and kMaxPenWidth are allowed. Call it after keysFit(), which
// has proved the value to be an int for keys in the command's table.
bool penWidthFits(const QVariantMap& map, const char* key)
{
    const QVariant v = map.value(QLatin1String(key));
    return !v.isValid() || (v.toInt() >= 0 && v.toInt() <= CommandMapReader::kMaxPenWidth);
}

// Gate for command 1: a type not listed here is refused before the factory is asked for it.
bool isKnownItemType(int type)
{
    switch (type) {
    case Item::EllipseItem: case Item::ImageItem: case Item::TextItem: case Item::LineItem:
    case Item::ArrowLineItem: case Item::BrushItem: case Item::PolygonItem: case Item::HighLighterItem:
    case Item::EventsItem: case Item::ActivitiesItem: case Item::GatewayItem: case Item::ConnectorsItem:
    case Item::ArtifactsItem: case Item::MovieItem:
        return true;
    default:
        return false;
    }
}

// Must stay a subset of isKnownItemType(), which is asked first; a type listed only here would
// never get this far.
bool isDiagramItemType(int type)
{
    switch (type) {
    case Item::EventsItem: case Item::ActivitiesItem: case Item::GatewayItem: case Item::ConnectorsItem:
    case Item::ArtifactsItem:
        return true;
    default:
        return false;
    }
}

// Returns false so that callers can store the message and leave in one statement; reason may be
// null.
bool refuse(QString* reason, const QString& why)
{
    if (reason)
        *reason = why;
    return false;
}

} // namespace

// Decides whether replay() may go ahead and builds no command itself. The order matters: each step
// relies on the earlier ones, for instance toInt() on isInt() and the outline measurement on
// keysFit(). reason is written on refusal only.
bool CommandMapReader::check(GraphicsScene* scene, int itemId, const QVariantMap& map, QString* reason)
{
    QString why;
    if (!scene)
        return refuse(reason, QStringLiteral("no slide"));
    if (map.size() > kMaxKeys)
        return refuse(reason, QStringLiteral("%1 keys, more than %2").arg(map.size()).arg(kMaxKeys));
    const QVariant idValue = map.value(QStringLiteral("commandId"));
    // A missing key yields an invalid QVariant, which isInt() refuses just like a wrong type.
    if (!isInt(idValue))
        return refuse(reason, QStringLiteral("no command id"));
    const int commandId = idValue.toInt();
    if (commandId <= 0)
        return refuse(reason, QStringLiteral("command id %1 is not a command").arg(commandId));
    // Creation is handled apart because its item rule is the reverse of the others: the id must
    // still be free, whereas later commands need it taken.
    if (commandId == 1) {
        if (!isInt(map.value(QStringLiteral("type"))) || !isKnownItemType(map.value(QStringLiteral("type")).toInt()))
            return refuse(reason, QStringLiteral("no item class for this type"));
        const int type = map.value(QStringLiteral("type")).toInt();
        // Compares two bools, so it works both ways: a text item is refused on a diagram slide
        // (false against true) and a gateway on a slide that takes no diagram items.
        if (isDiagramItemType(type) != scene->takesDiagramItems())
            return refuse(reason, QStringLiteral("item type %1 does not belong on this kind of slide").arg(type));
        // Id 0 is allowed. The range is tested before the lookup, so itemById() is not asked about
        // ids outside it.
        if (itemId < 0 || itemId > GraphicsScene::kMaxItemId || scene->itemById(itemId))
            return refuse(reason, QStringLiteral("item id %1 is not free on this slide").arg(itemId));
        // Both shapes must already be on the slide, so they have to be replayed before their
        // connector. dynamic_cast turns a null lookup into null, which lets one test cover a
        // missing item and one of another class.
        if (type == Item::ConnectorsItem) {
            for (const char* end : {"si", "ei"}) {
                const QVariant id = map.value(QLatin1String(end));
                if (!isInt(id) || !dynamic_cast<BpmnItem*>(scene->itemById(id.toInt())))
                    return refuse(reason, QStringLiteral("connector end \"%1\" is no diagram item on this slide").arg(QLatin1String(end)));
            }
        }
        // keysFit() always explains its failure, so an empty why here can only mean the pen width
        // was refused.
        if (!keysFit(map, itemKeys(), &why) || !penWidthFits(map, "w"))
            return refuse(reason, why.isEmpty() ? QStringLiteral("pen width out of range") : why);
        if (hasOutline(type) && !outlineFits(map, "ph", &why))
            return refuse(reason, why);
        // Only a non-empty link has to satisfy the policy; a missing key reads as an empty string
        // and passes.
        const QString link = map.value(QStringLiteral("iurl")).toString();
        if (!link.isEmpty() && !LinkPolicy::isStorageLink(link))
            return refuse(reason, QStringLiteral("image link is not https from a storage host"));
        return true;
    }
    const auto keys = commandKeys().constFind(commandId);
    // For such an id neither the values nor the existence of the item is tested; replay() stores
    // the map whole instead of reading it.
    if (keys == commandKeys().constEnd())
        return true; // kept as an unknown command, bounded by the size check above
    if (!keysFit(map, keys.value(), &why))
        return refuse(reason, why);
    // Asked for every known command rather than just 14, which costs nothing because absent widths
    // pass.
    if (!penWidthFits(map, "oldWidth") || !penWidthFits(map, "newWidth"))
        return refuse(reason, QStringLiteral("pen width out of range"));
    // Both polygons are measured, since the command is built from the old one as well as the new.
    if (commandId == 7 && (!outlineFits(map, "oldPoly", &why) || !outlineFits(map, "newPoly", &why)))
        return refuse(reason, why);
    // Returns before the item lookup because this command sets fields of the scene, so itemId
    // plays no part.
    if (commandId == kLinkedBackgroundCommand) {
        const QString link = map.value(QStringLiteral("iurl")).toString();
        if (!link.isEmpty() && !LinkPolicy::isStorageLink(link))
            return refuse(reason, QStringLiteral("background link is not https from a storage host"));
        return true;
    }
    // Commands 8, 9 and 18 take only the scene. The remaining known ones are handed the item found
    // by id, so this lookup is what keeps replay() from passing them null.
    const bool slideLevel = commandId == 8 || commandId == 9 || commandId == 18;
    if (!slideLevel && !scene->itemById(itemId))
        return refuse(reason, QStringLiteral("no item %1 on this slide").arg(itemId));
    return true;
}

// Checks the map, then builds the command its id names. Most pointers from new are dropped at
// once, so whatever ties a command to the slide has to happen in its constructor. On success
// reason is left untouched.
bool CommandMapReader::replay(GraphicsScene* scene, int itemId, int stackPosition, const QVariantMap& map, bool send,
                              QString* reason)
{
    QString why;
    if (!check(scene, itemId, map, &why)) {
        LogWindow::Log(QStringLiteral("WB: command map refused: %1").arg(why), 3);
        if (reason)
            *reason = why;
        return false;
    }
    const int commandId = map.value(QStringLiteral("commandId")).toInt();
    // A missing key gives an invalid QVariant, whose conversions yield 0, false or empty values.
    auto v = [&map](const char* key) { return map.value(QLatin1String(key)); };
    // Null for command 1, whose id is still free, and possibly for slide-level or unknown
    // commands; the cases that use item have had it confirmed by check().
    Item* item = commandId == 1 ? nullptr : scene->itemById(itemId);
    // Set only for text items, whose rendered image has to follow the edit; the cases below use it
    // as their guard.
    auto* text = (item && item->itemType() == Item::TextItem) ? static_cast<Text*>(item) : nullptr;
    auto points = [](const QVariant& list) {
        QPolygonF polygon;
        for (const QVariant& p : list.toList())
            polygon.append(p.toPointF());
        return polygon;
    };
    // A missing colour becomes an invalid QColor, and a missing width becomes 0, which Qt draws as
    // a cosmetic one-pixel line.
    auto pen = [&](const char* width, const char* color) {
        QPen p;
        p.setWidth(v(width).toInt());
        p.setColor(v(color).userType() == QMetaType::QColor ? v(color).value<QColor>() : QColor());
        return p;
    };
    auto brush = [&](const char* style, const char* color) {
        QBrush b;
        b.setColor(v(color).userType() == QMetaType::QColor ? v(color).value<QColor>() : QColor());
        const int s = v(style).toInt();
        // The map's style is only known to be an int. Values from NoBrush (0) to DiagCrossPattern
        // (14) are kept; a gradient style such as 15 needs data the map does not carry, so it
        // falls back to NoBrush.
        b.setStyle(s >= Qt::NoBrush && s <= Qt::DiagCrossPattern ? Qt::BrushStyle(s) : Qt::NoBrush);
        return b;
    };

    switch (commandId) {
    case 1: {
        Item* created = ItemFactory::fromMap(itemId, map, scene);
        // A null from the factory returns false with reason untouched, so callers cannot count on
        // a message with every failure.
        if (!created)
            return false;
        new AddShapeCommand(scene, created, send, stackPosition);
        break;
    }
    case 2: new RemoveShapeCommand(scene, item, send, stackPosition); break;
    case 3: {
        // The map carries the address after the step; the one before is the item's until now.
        const QString before = text ? text->urlLink() : QString();
        // Without the key the address counts as unchanged: before and after are equal, and the
        // item's link is not set below.
        const QString after = map.contains(QStringLiteral("urlLink")) ? v("urlLink").toString() : before;
        new SetShapeTextCommand(scene, item, v("oldHtml").toString(), v("newHtml").toString(), v("oldTextImage").toByteArray(),
                                v("newTextImage").toByteArray(), before, after, send, stackPosition);
        // Runs after the command is built, because before had to be read while the item still held
        // its old address. A map without a new image leaves the current one in place.
        if (text && map.contains(QStringLiteral("newTextImage")))
            text->setTextImage(v("newTextImage").toByteArray());
        if (text && map.contains(QStringLiteral("urlLink")))
            text->setUrlLink(after);
        break;
    }
    case 4: new SetShapeLineCommand(scene, item, v("oldLine").toLineF(), v("newLine").toLineF(), send, stackPosition); break;
    case 5: {
        auto* command = new SetShapeRectCommand(scene, item, v("oldRect").toRectF(), v("newRect").toRectF(), send, stackPosition);
        // The constructor takes no images, so they are filled in afterwards, and for text items
        // only. The item then gets the new image to match its new rectangle.
        if (text) {
            command->oldTextImage = v("oldTextImage").toByteArray();
            command->newTextImage = v("newTextImage").toByteArray();
            text->setTextImage(command->newTextImage);
        }
        break;
    }
    case 6: new SetShapeOpacityCommand(scene, item, v("oldOpacity").toReal(), v("newOpacity").toReal(), send, stackPosition); break;
    case 7: new SetShapePolygonCommand(scene, item, points(v("oldPoly")), points(v("newPoly")), send, stackPosition); break;
    case 8: new SetBackgroundImageCommand(scene, v("ck").toInt(), send, stackPosition); break;
    case 9: new SetBackgroundImageStyleCommand(scene, v("newStyle").toInt(), send, stackPosition); break;
    case 10:
        new SetShapeRotateAngleCommand(scene, item, v("oldAngle").toReal(), v("newAngle").toReal(), v("oldPos").toPointF(),
                                       v("newPos").toPointF(), send, stackPosition);
        break;
    case 11: new SetShapeZOrderCommand(scene, item, v("oldZValue").toReal(), v("newZValue").toReal(), send, stackPosition); break;
    case 12: new MoveShapeCommand(scene, item, v("oldPos").toPointF(), v("newPos").toPointF(), send, stackPosition); break;
    case 13: new SetShapeClosedCommand(scene, item, v("newClosed").toBool(), send, stackPosition); break;
    case 14: {
        auto* command = new SetShapePenCommand(scene, item, pen("oldWidth", "oldColor"), pen("newWidth", "newColor"), send, stackPosition);
        // Same pattern as for the rectangle: a pen change alters how text looks, so its image
        // travels with the command.
        if (text) {
            command->oldTextImage = v("oldTextImage").toByteArray();
            command->newTextImage = v("newTextImage").toByteArray();
            text->setTextImage(command->newTextImage);
        }
        break;
    }
    case 15: new SetShapeBrushCommand(scene, item, brush("oldStyle", "oldColor"), brush("newStyle", "newColor"), send, stackPosition); break;
    case 16: new MirrorShapeHorizontalCommand(scene, item, send, stackPosition); break;
    case 17: new MirrorShapeVerticalCommand(scene, item, send, stackPosition); break;
    case 18: new SetBackgroundRectCommand(scene, v("oldRect").toRectF(), v("newRect").toRectF(), send, stackPosition); break;
    case 19: new SetShapeStyleCommand(scene, item, v("oldStyle").toInt(), v("newStyle").toInt(), send, stackPosition); break;
    // Writes the scene's fields directly without building a command object, so send and
    // stackPosition have no effect. Without "iurl" nothing changes and the result is still true;
    // an empty "iurl" clears the link.
    case kLinkedBackgroundCommand:
        if (!map.contains(QStringLiteral("iurl")))
            return true;
        scene->backgroundLink = v("iurl").toString();
        scene->backgroundLinkExpiry = v("iex").toString();
        break;
    // Keeps the entire map, so the content of a command with an unrecognised id is carried along
    // rather than lost.
    default: new UnknownCommand(scene, itemId, send, stackPosition, map); break;
    }
    return true;
}

} // namespace KX
