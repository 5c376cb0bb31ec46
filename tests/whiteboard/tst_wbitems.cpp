// Whiteboard items: property maps, painting, geometry and the checks on what peers and files send.
#include "whiteboard/items/arrowline.h"
#include "whiteboard/items/boundedimage.h"
#include "whiteboard/items/brush.h"
#include "whiteboard/items/ellipse.h"
#include "whiteboard/items/highlighter.h"
#include "whiteboard/items/htmllimits.h"
#include "whiteboard/items/image.h"
#include "whiteboard/items/itemfactory.h"
#include "whiteboard/items/line.h"
#include "whiteboard/items/linkpolicy.h"
#include "whiteboard/items/polygon.h"
#include "whiteboard/items/text.h"

#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtEndian>
#include <QtTest>

#include <functional>
#include <memory>

using namespace KX;

using ItemMaker = std::function<Item*()>;
// Lets QtTest keep an ItemMaker in a data column. It has to stand at global scope, ahead of the
// first use as a column type.
Q_DECLARE_METATYPE(ItemMaker)

namespace {

// Calls the item's paint() directly, without a scene, so position, rotation and opacity as a scene
// would apply them play no part. Two items compare equal when their own drawing matches pixel for
// pixel.
QImage painted(Item* item)
{
    QImage image(240, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Leaves room for parts at negative coordinates, such as a highlighter's margin of -15. A
    // local point (20,25) therefore lands on pixel (80,85).
    painter.translate(60, 60);
    QStyleOptionGraphicsItem option;
    item->graphicsItem()->paint(&painter, &option, nullptr);
    return image;
}

// One connected line through the points in order. The list must hold at least one point, as the
// first is read without a check.
QPainterPath stroke(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    auto it = points.begin();
    path.moveTo(*it);
    for (++it; it != points.end(); ++it)
        path.lineTo(*it);
    return path;
}

// Checksum that closes a PNG chunk. Over the four letters of "IEND" alone it gives 0xAE426082, the
// ending of an ordinary PNG file.
quint32 crc32(const QByteArray& data)
{
    quint32 crc = 0xffffffffu;
    for (char byte : data) {
        crc ^= quint8(byte);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Lays out one PNG chunk: body length, type, body, checksum. The length counts the body only,
// while the checksum covers type and body, so a 13 byte body makes a 25 byte chunk.
QByteArray chunk(const char* type, const QByteArray& body)
{
    // Filled to its full 4 bytes first, because qToBigEndian writes into existing storage and does
    // not grow the array.
    QByteArray out(4, '\0');
    qToBigEndian<quint32>(quint32(body.size()), out.data());
    const QByteArray typed = QByteArray(type) + body;
    out += typed;
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(crc32(typed), crc.data());
    return out + crc;
}

// A well-formed PNG header that announces `width` x `height` pixels and carries none.
QByteArray pngHeader(quint32 width, quint32 height)
{
    // Width fills bytes 0 to 3 and height bytes 4 to 7; the two set below them mean 8 bits a
    // channel and RGBA. The last three stay zero, the standard compression and filter and no
    // interlacing.
    QByteArray ihdr(13, '\0');
    qToBigEndian<quint32>(width, ihdr.data());
    qToBigEndian<quint32>(height, ihdr.data() + 4);
    ihdr[8] = 8;
    ihdr[9] = 6;
    // The length is passed explicitly because the IDAT body contains zero bytes; read as a C
    // string it would be cut at the first one.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr) + chunk("IDAT", QByteArray("\x78\x9c\x03\x00\x00\x00\x00\x01", 8))
           + chunk("IEND", QByteArray());
}

} // namespace

// Items are built here with a null slide, so these tests need no workbook or window. QtTest runs a
// test once for each row that its _data function adds.
class TestWbItems : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void missingKeys_data();
    void missingKeys();
    void multiSubpathStroke();
    void highlighterReachesRequestedSize();
    void arrowHead_data();
    void arrowHead();
    void regularPolygon_data();
    void regularPolygon();
    void idsFromConstruction();
    void oversizedPictureRefused();
    void rewriteRules_data();
    void rewriteRules();
    void openableLinks_data();
    void openableLinks();
    void storageLinks_data();
    void storageLinks();
    void htmlWrap_data();
    void htmlWrap();
    void htmlWorkBounded_data();
    void htmlWorkBounded();
    void htmlReadsNoLocalResource_data();
    void htmlReadsNoLocalResource();
};

void TestWbItems::roundTrip_data()
{
    // Rows carry a function rather than an item, so each run builds, owns and destroys its own.
    // The key list is the exact content of the map: a key added to an item's toMap() must be added
    // to its row too.
    QTest::addColumn<ItemMaker>("make");
    QTest::addColumn<QStringList>("keys");
    const QPen red(QBrush(Qt::red), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // Values that differ from what a missing key reads as, so that a key lost on the way shows up
    // as a difference. Returning Item* gives the lambdas below the result type ItemMaker wants.
    auto place = [](Item* item) {
        item->setPos(QPointF(12, 7));
        item->setRotation(15);
        item->setOpacity(0.8);
        item->setZValue(2.5);
        return item;
    };
    QTest::newRow("ellipse") << ItemMaker([=] {
        auto* item = new Ellipse(4, Item::FilledStyle, nullptr, QRectF(0, 0, 100, 50));
        item->setPen(red);
        item->setBrush(QBrush(Qt::yellow));
        return place(item);
    }) << QStringList{"type", "r", "o", "w", "c", "bc", "bs", "p", "ro", "z", "st"};
    // The first two points are only about 0.14 apart, so a reader that merged near points would
    // give back a different "ph". There is no "phn" key, as the stroke is a single subpath.
    QTest::newRow("brush") << ItemMaker([=] {
        auto* item = new Brush(5, Item::OutlineStyle, nullptr, stroke({{0, 0}, {0.1, 0.1}, {60, 20}, {90, 80}}));
        item->setPen(red);
        return place(item);
    }) << QStringList{"type", "o", "w", "c", "bc", "bs", "p", "ro", "z", "st", "ph"};
    QTest::newRow("highlighter") << ItemMaker([=] {
        QPainterPath path;
        path.addRect(0, 0, 100, 40);
        auto* item = new HighLighter(6, Item::HighlightRectangleStyle, nullptr, path);
        item->setPen(QPen(QBrush(Qt::yellow), 15));
        return place(item);
    }) << QStringList{"type", "o", "w", "c", "bc", "bs", "p", "ro", "z", "st", "ph"};
    QTest::newRow("polygon") << ItemMaker([=] {
        auto* item = new Polygon(7, Item::SolidStyle, nullptr, Polygon::makeRegularPolygon(QRectF(0, 0, 100, 100), 5));
        item->setClosed(true);
        item->setPen(red);
        return place(item);
    }) << QStringList{"type", "o", "w", "c", "bc", "bs", "p", "ro", "cl", "z", "st", "ph"};
    QTest::newRow("line") << ItemMaker([=] {
        auto* item = new Line(8, Item::LineStyle, nullptr, QLineF(0, 0, 100, 50));
        item->setPen(red);
        return place(item);
    }) << QStringList{"type", "l", "st", "o", "w", "c", "p", "ro", "z"};
    // Runs from lower left to upper right, so a reader that sorted the end points or rebuilt the
    // line from a normalised rectangle would be caught.
    QTest::newRow("dashed line") << ItemMaker([=] {
        auto* item = new Line(9, Item::DashedLineStyle, nullptr, QLineF(0, 80, 120, 0));
        item->setPen(red);
        return place(item);
    }) << QStringList{"type", "l", "st", "o", "w", "c", "p", "ro", "z"};
    // The arrow's row has no "st", unlike that of a line; missingKeys() checks that an arrow has
    // its style without one.
    QTest::newRow("arrow") << ItemMaker([=] {
        auto* item = new ArrowLine(10, Item::ArrowStyle, nullptr);
        item->setPen(red);
        item->setLine(QLineF(0, 0, 100, 60));
        return place(item);
    }) << QStringList{"type", "l", "o", "w", "c", "p", "ro", "z"};
    QTest::newRow("image") << ItemMaker([=] {
        auto* item = new Image(11, QPixmap(), 42, nullptr);
        item->setRect(QRectF(0, 0, 80, 60));
        return place(item);
    }) << QStringList{"type", "o", "r", "p", "ck", "ro", "z", "iurl", "iex", "isize"};
    QTest::newRow("text") << ItemMaker([=] {
        auto* item = new Text(12, QStringLiteral("<html><head></head><body><p>Hello <b>board</b></p></body></html>"), nullptr);
        item->setTextWidth(150);
        item->setTabSpacing(24);
        place(item);
        // Comes after the width, tab spacing and placement, so that the picture written as
        // "newTextImage" is made from the finished item.
        item->updateTextImage();
        return item;
    }) << QStringList{"type", "o", "p", "ro", "tw", "z", "r", "newTextImage", "isUrlLink", "urlLink", "h", "tabspacing", "tdh", "tdw"};
}

void TestWbItems::roundTrip()
{
    QFETCH(ItemMaker, make);
    QFETCH(QStringList, keys);
    std::unique_ptr<Item> original(make());
    const QVariantMap written = original->toMap();
    QStringList writtenKeys = written.keys();
    QStringList expectedKeys = keys;
    // Both lists are sorted so that rows may name keys in whatever order they like. Comparing
    // whole lists catches an extra key as well as a missing one.
    writtenKeys.sort();
    expectedKeys.sort();
    QCOMPARE(writtenKeys, expectedKeys);

    // Goes through the factory, so the "type" entry has to select the right class as well.
    std::unique_ptr<Item> copy(ItemFactory::fromMap(original->itemId, written, nullptr));
    QVERIFY(copy);
    QCOMPARE(copy->itemType(), original->itemType());
    QCOMPARE(copy->typeName(), original->typeName());
    const QVariantMap reread = copy->toMap();
    // Compares what the copy would write, key by key, and names the key that differs.
    for (const QString& key : keys)
        QVERIFY2(reread.value(key) == written.value(key), qPrintable(key));

    // A clone keeps the id of its source; giving it a new one is left to the caller.
    std::unique_ptr<Item> cloned(original->clone());
    QCOMPARE(cloned->itemId, original->itemId);
    QCOMPARE(painted(copy.get()), painted(original.get()));
}

void TestWbItems::missingKeys_data()
{
    // The style column is what itemStyle() gives when "st" is text that is no number. A failed
    // conversion reads as 0; the line, arrow, image and text rows list other results.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("style");
    QTest::newRow("ellipse") << int(Item::EllipseItem) << 0;
    QTest::newRow("brush") << int(Item::BrushItem) << 0;
    QTest::newRow("highlighter") << int(Item::HighLighterItem) << 0;
    QTest::newRow("polygon") << int(Item::PolygonItem) << 0;
    QTest::newRow("line reads a missing style as Line") << int(Item::LineItem) << int(Item::LineStyle);
    QTest::newRow("arrow keeps its style") << int(Item::ArrowLineItem) << int(Item::ArrowStyle);
    QTest::newRow("image has no style") << int(Item::ImageItem) << -1;
    QTest::newRow("text has no style") << int(Item::TextItem) << -1;
}

void TestWbItems::missingKeys()
{
    QFETCH(int, type);
    QFETCH(int, style);
    std::unique_ptr<Item> item(ItemFactory::fromMap(3, QVariantMap{{"type", type}, {"st", QStringLiteral("no number")}}, nullptr));
    QVERIFY(item);
    // A missing "o" reads as 0, which makes the item invisible instead of opaque, so a map that is
    // meant to show something has to carry it.
    QCOMPARE(item->opacity(), 0.0);
    QCOMPARE(item->pos(), QPointF(0, 0));
    QCOMPARE(item->rotation(), 0.0);
    QCOMPARE(item->itemStyle(), style);
    QCOMPARE(item->itemId, 3);
}

void TestWbItems::multiSubpathStroke()
{
    // Two parallel strokes, at y = 0 and y = 50. They are written as one flat list of four points,
    // with "phn" holding the number of points in each part.
    QPainterPath path = stroke({{0, 0}, {40, 0}});
    path.addPath(stroke({{0, 50}, {40, 50}}));
    Brush brush(1, Item::OutlineStyle, nullptr, path);
    const QVariantMap map = brush.toMap();
    QCOMPARE(map.value("ph").toList().size(), 4);

    std::unique_ptr<Item> copy(ItemFactory::fromMap(1, map, nullptr));
    const QList<QPolygonF> parts = static_cast<Brush*>(copy.get())->path().toSubpathPolygons(QTransform());
    QCOMPARE(parts.size(), 2);
    QCOMPARE(parts.at(0), QPolygonF(QVector<QPointF>{{0, 0}, {40, 0}}));
    QCOMPARE(parts.at(1), QPolygonF(QVector<QPointF>{{0, 50}, {40, 50}}));
    // Nothing is painted between the parts.
    const QImage image = painted(copy.get());
    // The point (20,25) lies halfway along the line from (40,0) to (0,50), which is where a reader
    // that joined the two parts would have painted.
    QCOMPARE(image.pixelColor(60 + 20, 60 + 25), QColor(Qt::white));

    // What an older reader sees: every point, in order.
    QVariantMap old = map;
    old.remove("phn");
    std::unique_ptr<Item> oldCopy(ItemFactory::fromMap(1, old, nullptr));
    QCOMPARE(static_cast<Brush*>(oldCopy.get())->path().toSubpathPolygons(QTransform()).size(), 1);
    QCOMPARE(static_cast<Brush*>(oldCopy.get())->path().elementCount(), 4);

    // A damaged count list falls back to the single subpath instead of dropping points.
    QVariantMap damaged = map;
    // The counts claim 3 + 3 = 6 points, but the list holds 4.
    damaged.insert("phn", QVariantList{3, 3});
    std::unique_ptr<Item> damagedCopy(ItemFactory::fromMap(1, damaged, nullptr));
    QCOMPARE(static_cast<Brush*>(damagedCopy.get())->path().elementCount(), 4);
}

void TestWbItems::highlighterReachesRequestedSize()
{
    // The item's rect is the path's bounds widened by the full pen width on each side: 100 + 2 *
    // 15 = 130 and 40 + 2 * 15 = 70, starting at -15.
    QPainterPath path;
    path.addRect(0, 0, 100, 40);
    HighLighter item(1, Item::HighlightRectangleStyle, nullptr, path);
    item.setPen(QPen(QBrush(Qt::yellow), 15));
    QCOMPARE(item.rect(), QRectF(-15, -15, 130, 70));
    QCOMPARE(item.handleRects().size(), 8);

    // The margin does not scale with the item. A requested width of 260 leaves 260 - 30 = 230 for
    // the path, and the height stays 40.
    item.setRect(QRectF(-15, -15, 260, 70));
    QCOMPARE(item.rect(), QRectF(-15, -15, 260, 70));
    QCOMPARE(item.path().boundingRect(), QRectF(0, 0, 230, 40));

    // The right edge was at -15 + 260 = 245 and is still there at -45 + 290 = 245.
    item.setRect(QRectF(-45, -15, 290, 70)); // left edge dragged: the right edge stays
    QCOMPARE(item.rect(), QRectF(-45, -15, 290, 70));
    QCOMPARE(item.handleRects().size(), 8);

    const QRectF before = item.rect();
    // The limit concerns the path, not the outer rect. A width of 31 leaves 1 for a path now 260
    // wide, far below a tenth, although 31 is more than a tenth of 290.
    item.setRect(QRectF(-15, -15, 31, 70)); // shrinking below a tenth is refused
    QCOMPARE(item.rect(), before);
}

// The expected head is an equilateral triangle with its tip on the line's end and half a base of
// 10 plus half the pen width. Width 2 gives 11 to each side and a height of 11 * sqrt(3) = 19.053,
// so the base lies at 100 - 19.053 = 80.947. Width 4 gives 12 and 20.785.
void TestWbItems::arrowHead_data()
{
    QTest::addColumn<QLineF>("line");
    QTest::addColumn<int>("width");
    QTest::addColumn<QPointF>("p1");
    QTest::addColumn<QPointF>("p2");
    QTest::newRow("right") << QLineF(0, 0, 100, 0) << 2 << QPointF(80.947, -11) << QPointF(80.947, 11);
    QTest::newRow("down") << QLineF(0, 0, 0, 100) << 2 << QPointF(11, 80.947) << QPointF(-11, 80.947);
    QTest::newRow("diagonal") << QLineF(0, 0, 100, 100) << 4 << QPointF(93.788, 76.818) << QPointF(76.818, 93.788);
}

void TestWbItems::arrowHead()
{
    QFETCH(QLineF, line);
    QFETCH(int, width);
    QFETCH(QPointF, p1);
    QFETCH(QPointF, p2);
    ArrowLine arrow(1, Item::ArrowStyle, nullptr);
    arrow.setPen(QPen(Qt::black, width));
    arrow.setLine(line);
    const QPolygonF outline = arrow.outlinePolygon(); // p1, X, P1, p2, P2, X, p1
    QCOMPARE(outline.size(), 7);
    // The expected corners are rounded to three decimals, so they are compared by distance; the
    // tip has to match the line's end itself.
    QVERIFY(QLineF(outline.at(2), p1).length() < 1e-3);
    QVERIFY(QLineF(outline.at(4), p2).length() < 1e-3);
    QCOMPARE(outline.at(3), line.p2());
}

// The corners lie on a circle of radius 50 around (50,50), with y pointing down. The first sits at
// 90 - 180/n degrees and each next one 360/n further, which puts a flat side at the bottom. For
// the triangle that means 30, 150 and 270 degrees, starting at 50 + 50 * cos 30 = 93.301 and 50 +
// 50 * sin 30 = 75.
void TestWbItems::regularPolygon_data()
{
    QTest::addColumn<int>("sides");
    QTest::addColumn<QPolygonF>("expected");
    QTest::newRow("square") << 4 << QPolygonF(QVector<QPointF>{{85.355, 85.355}, {14.645, 85.355}, {14.645, 14.645}, {85.355, 14.645}});
    QTest::newRow("triangle") << 3 << QPolygonF(QVector<QPointF>{{93.301, 75}, {6.699, 75}, {50, 0}});
    QTest::newRow("hexagon") << 6
                             << QPolygonF(QVector<QPointF>{{75, 93.301}, {25, 93.301}, {0, 50}, {25, 6.699}, {75, 6.699}, {100, 50}});
}

void TestWbItems::regularPolygon()
{
    QFETCH(int, sides);
    QFETCH(QPolygonF, expected);
    const QPolygonF points = Polygon::makeRegularPolygon(QRectF(0, 0, 100, 100), sides);
    // Comes before the loop, which indexes both lists. It also shows that the first corner is not
    // repeated at the end.
    QCOMPARE(points.size(), expected.size());
    for (int i = 0; i < points.size(); ++i)
        QVERIFY2(QLineF(points.at(i), expected.at(i)).length() < 1e-3, qPrintable(QString::number(i)));
}

void TestWbItems::idsFromConstruction()
{
    // An id of -1 stands for none given yet, and construction alone does not assign one. The
    // checks below pin down the pen and brush an item has before either is set.
    Ellipse fresh(-1, Item::OutlineStyle, nullptr, QRectF());
    QCOMPARE(fresh.itemId, -1);
    QCOMPARE(fresh.savedPos(), QVariant(QPointF(0, 0)));
    QCOMPARE(fresh.pen().widthF(), 2.0);
    QCOMPARE(fresh.pen().capStyle(), Qt::RoundCap);
    QCOMPARE(fresh.brush(), QBrush(Qt::white, Qt::SolidPattern));
    // Not a slide: the item stays out of any scene and keeps its id.
    QGraphicsScene plain;
    fresh.addToScene(&plain);
    QCOMPARE(fresh.graphicsItem()->scene(), nullptr);
    QCOMPARE(fresh.itemId, -1);
}

void TestWbItems::oversizedPictureRefused()
{
    // Length, type and checksum of the header are correct, so the refusal has to come from the
    // announced size and not from damage.
    const QByteArray huge = pngHeader(30000, 30000);
    QVERIFY(!BoundedImage::sizeAcceptable(huge, "PNG"));
    QVERIFY(BoundedImage::decode(huge, "PNG").isNull());

    // Through a text item's map, as a peer would send it: no picture, and no 3.6 GB buffer (ASan).
    QVariantMap map{{"type", int(Item::TextItem)}, {"o", 1.0}, {"h", QStringLiteral("x")}, {"newTextImage", huge}};
    std::unique_ptr<Item> item(ItemFactory::fromMap(1, map, nullptr));
    QVERIFY(static_cast<Text*>(item.get())->textImage().isNull());

    // The counterpart: an ordinary picture still decodes, so the refusals above are not just
    // decode() failing on everything.
    QImage small(20, 10, QImage::Format_RGB32);
    small.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    small.save(&buffer, "PNG");
    QCOMPARE(BoundedImage::decode(bytes, "PNG").size(), QSize(20, 10));
}

// Rules come one to a line, a pattern and its replacement with a tab between them. The last column
// is the number of reasons reported, one for each rule that was refused.
void TestWbItems::rewriteRules_data()
{
    QTest::addColumn<QString>("rules");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("rejected");
    QTest::newRow("no rules") << QString() << "https://a.example/x" << "https://a.example/x" << 0;
    // A line without a tab is passed over silently and does not count as refused.
    QTest::newRow("line without tab") << "https://a.example" << "https://a.example/x" << "https://a.example/x" << 0;
    QTest::newRow("one rule") << "http://old\\.example\thttps://new.example" << "http://old.example/p"
                              << "https://new.example/p" << 0;
    // Each rule works on the result of the one before: /a becomes /b, and the second rule turns
    // that into /c.
    QTest::newRow("rules in order") << "a\tb\nb\tc" << "https://x/a" << "https://x/c" << 0;
    // The first pattern does not compile. It costs one reason, and the rule after it still
    // applies.
    QTest::newRow("invalid pattern skipped") << "(\tx\nold\tnew" << "https://old/" << "https://new/" << 1;
    // The link would not contain 300 letters in a row anyway, so it is the reported reason that
    // shows the rule was refused for its length.
    QTest::newRow("long pattern skipped") << QString(300, 'a') + "\tb" << "https://a/" << "https://a/" << 1;
    // The "!" keeps the pattern from matching at the end, and the nested repetition lets 40
    // letters be split in an exponential number of ways. The search must give up and leave the
    // link as it was; the rule itself is not counted as refused.
    QTest::newRow("catastrophic backtracking") << "(a+)+$\tX" << "https://h/" + QString(40, 'a') + "!"
                                               << "https://h/" + QString(40, 'a') + "!" << 0;
}

void TestWbItems::rewriteRules()
{
    QFETCH(QString, rules);
    QFETCH(QString, link);
    QFETCH(QString, expected);
    QFETCH(int, rejected);
    QStringList reasons;
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(LinkPolicy::rewriteLink(link, rules, &reasons), expected);
    QCOMPARE(reasons.size(), rejected);
    // Generous: only a runaway match takes anywhere near this long.
    QVERIFY(clock.elapsed() < 20000);
}

void TestWbItems::openableLinks_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("openable");
    QTest::newRow("http") << "http://example.com/a" << true;
    QTest::newRow("https") << "https://example.com/a?b=c" << true;
    QTest::newRow("mailto") << "mailto:someone@example.com" << true;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("smb") << "smb://host/share" << false;
    QTest::newRow("no scheme") << "example.com" << false;
    QTest::newRow("http without host") << "http:///x" << false;
}

void TestWbItems::openableLinks()
{
    QFETCH(QString, link);
    QFETCH(bool, openable);
    QCOMPARE(LinkPolicy::isOpenableLink(link), openable);
}

void TestWbItems::storageLinks_data()
{
    // The rows assume the one host that storageLinks() configures. A subdomain counts only from a
    // dot on, so a name that merely ends in the same letters is refused, as is one that only
    // begins with the host. User info in front of a matching host is refused too.
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("kept");
    QTest::newRow("storage host") << "https://storage.example.net/img/1.png" << true;
    QTest::newRow("subdomain") << "https://eu.storage.example.net/1.png" << true;
    QTest::newRow("plain http") << "http://storage.example.net/1.png" << false;
    QTest::newRow("look-alike") << "https://evilstorage.example.net/1.png" << false;
    QTest::newRow("suffix trick") << "https://storage.example.net.evil.com/1.png" << false;
    QTest::newRow("user info") << "https://x@storage.example.net/1.png" << false;
    QTest::newRow("file") << "file:///tmp/1.png" << false;
}

void TestWbItems::storageLinks()
{
    QFETCH(QString, link);
    QFETCH(bool, kept);
    LinkPolicy::setStorageHosts({QStringLiteral("storage.example.net")});
    Image image(1, QPixmap(), 3, nullptr);
    // A refused link does not make the whole map fail; the item just ends up with an empty url().
    image.fromMap(QVariantMap{{"type", 3}, {"iurl", link}, {"iex", "2030-01-01 00:00:00"}});
    QCOMPARE(image.url(), kept ? link : QString());
    // The host list is shared by the whole process, so it is emptied again for the tests that
    // follow.
    LinkPolicy::setStorageHosts({});
}

void TestWbItems::htmlWrap_data()
{
    // The style sheet link is inserted only where there is a head to hold it; a link to another
    // sheet is renamed in place. The second row also shows that the body tag loses its attributes.
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("expected");
    QTest::newRow("placeholder") << "Enter Text" << "Enter Text";
    QTest::newRow("head gets the link")
        << "<html><head></head><body style=\"x\">a</body></html>"
        << "<html><head><link rel='stylesheet' type='text/css' href='css_text_mac.css'></head><body>a</body></html>";
    QTest::newRow("other sheet renamed") << "<link href='css_text_win.css'><body>a</body>" << "<link href='css_text_mac.css'><body>a</body>";
    QTest::newRow("no head, no link") << "<p>a</p>" << "<p>a</p>";
}

void TestWbItems::htmlWrap()
{
    QFETCH(QString, html);
    QFETCH(QString, expected);
    QCOMPARE(Text::htmlWithStyle(html), expected);
}

void TestWbItems::htmlWorkBounded_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<bool>("accepted");
    // Puts an x inside the given number of tag pairs: depth 2 with span gives
    // <span><span>x</span></span>.
    auto nested = [](int depth, const QString& open, const QString& close) {
        return open.repeated(depth) + QStringLiteral("x") + close.repeated(depth);
    };
    // Html written by Qt's own editor document, lists within lists included, so the limits cannot
    // be tightened to the point of refusing everyday text.
    QTextDocument ours;
    ours.setHtml(QStringLiteral("<p>Plan <b>B</b></p><ul><li>one</li><li>two<ul><li>three</li></ul></li></ul>"));
    const QString word(HtmlLimits::kMaxWordChars, QLatin1Char('w'));
    QTest::newRow("what our text editor writes") << ours.toHtml() << true;
    QTest::newRow("tables four deep") << nested(4, "<table><tr><td>", "</td></tr></table>") << true;
    QTest::newRow("twenty tables deep, 300 bytes") << nested(20, "<table><td>", "</table>") << false;
    // 15 characters * 6700 = 100 500, with not one tag closed.
    QTest::newRow("100 000 characters of tables") << QString("<table><tr><td>").repeated(6700) << false;
    QTest::newRow("spans 32 deep") << nested(HtmlLimits::kMaxNesting, "<span>", "</span>") << true;
    QTest::newRow("spans 33 deep") << nested(HtmlLimits::kMaxNesting + 1, "<span>", "</span>") << false;
    // A new <p> or <li> ends the one before it, so 200 in a row do not count as 200 levels of
    // nesting.
    QTest::newRow("unclosed paragraphs and items") << QString("<p>a").repeated(200) + "<ul>" + QString("<li>b").repeated(200) << true;
    QTest::newRow("a word at the limit") << QString("<p>" + word + " and more</p>") << true;
    QTest::newRow("a word past the limit") << QString("<p>" + word + "w</p>") << false;
    // Inline tags do not end a word, so the two pieces count together. Paragraphs do end one, as
    // the next row shows.
    QTest::newRow("a word across inline tags") << QString("<b>" + word.left(300) + "</b><i>" + word.left(300) + "</i>") << false;
    QTest::newRow("paragraphs end words") << QString("<p>" + word + "</p><p>" + word + "</p>") << true;
    QTest::newRow("one word of 1 Mi characters") << QString(1 << 20, QLatin1Char('w')) << false;
    // Lines may break between any two of these characters, so a run of 3000 is not treated as one
    // long word.
    QTest::newRow("ideographs break anywhere") << QString(3000, QChar(0x4e2d)) << true;
    // The space after each element keeps the words one letter long, so the number of elements is
    // what gets this refused.
    QTest::newRow("too many elements") << QString("<b>a</b> ").repeated(HtmlLimits::kMaxElements + 1) << false;
    QTest::newRow("too many table cells") << "<table><tr>" + QString("<td>a</td>").repeated(HtmlLimits::kMaxTableCells + 1) + "</tr></table>" << false;
    // Fifty nested tables would be too deep as markup; inside a comment they must not be counted.
    // The next row asks the same of style sheet text, which would be too long for a word.
    QTest::newRow("markup in a comment") << "<!--" + QString("<table>").repeated(50) + "-->x" << true;
    QTest::newRow("a style sheet is no text") << "<style>" + QString(2000, QLatin1Char('s')) + "</style><p>x</p>" << true;
}

void TestWbItems::htmlWorkBounded()
{
    QFETCH(QString, html);
    QFETCH(bool, accepted);
    QString why;
    QCOMPARE(HtmlLimits::check(html, &why), accepted);
    // A reason is given exactly when the html is refused.
    QCOMPARE(why.isEmpty(), accepted);
    // A text keeps what it showed rather than laying out html over the limits.
    Text text(1, QStringLiteral("before"), nullptr);
    text.setHtml(html);
    // Works both ways: refused html leaves "before" standing, and accepted html must really have
    // replaced it.
    QCOMPARE(text.toPlainText() == QLatin1String("before"), !accepted);
}

void TestWbItems::htmlReadsNoLocalResource_data()
{
    // %1: a red picture on the local disk.
    QTest::addColumn<QString>("html");
    // Each row names the picture in a different way that a rich text engine might follow to the
    // disk. Rows without a %1 are used as they stand.
    QTest::newRow("image by path") << "<p>x<img src=\"%1\"></p>";
    QTest::newRow("image by file URL") << "<p>x<img src=\"file://%1\"></p>";
    QTest::newRow("image by relative name") << "<p>x<img src=\"red.png\"></p>";
    QTest::newRow("table background") << "<table background=\"%1\"><tr><td>xxxxxxxx</td></tr></table>";
    QTest::newRow("css background") << "<p style=\"background-image: url(%1)\">xxxxxxxx</p>";
    // Reading this device never reaches an end, so an attempt to load it would hang the test or
    // exhaust memory rather than paint red.
    QTest::newRow("a device") << "<p>x<img src=\"/dev/zero\" width=\"40\" height=\"40\"></p>";
}

void TestWbItems::htmlReadsNoLocalResource()
{
    QFETCH(QString, html);
    QTemporaryDir dir;
    QImage red(40, 40, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(dir.filePath("red.png")));
    // The working directory belongs to the whole process. It is changed so that the relative name
    // really points at the red picture, and restored right after rendering, ahead of the checks,
    // which leave the function when they fail.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());

    Text text(1, html.arg(dir.filePath("red.png")), nullptr);
    text.updateTextImage();
    QDir::setCurrent(previous);
    const QImage rendered = text.textImage().toImage();
    // Without a rendered picture the loops below would have no pixels to look at and would pass
    // without proving anything.
    QVERIFY(!rendered.isNull());
    for (int y = 0; y < rendered.height(); ++y)
        for (int x = 0; x < rendered.width(); ++x) {
            const QColor c = rendered.pixelColor(x, y);
            // Thresholds instead of an exact colour, so red that was slightly blended while
            // scaling is still noticed. White and black cannot trip them: white has too much
            // green, black too little red.
            QVERIFY2(!(c.alpha() > 200 && c.red() > 200 && c.green() < 60 && c.blue() < 60), qPrintable(QStringLiteral("red at %1,%2").arg(x).arg(y)));
        }
}

// The generated main creates the GUI application object first; the pixmaps used in these tests
// need one.
QTEST_MAIN(TestWbItems)
#include "tst_wbitems.moc"
