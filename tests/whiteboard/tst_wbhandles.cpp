// Handle editing: the handles around one selected shape, resizing from each handle, rotating with
// its tool tip, dragging vertices, and the one command each drag becomes.
#include "wbeditingsupport.h"

#include "tests/support/isolatedhome.h"

#include "whiteboard/document/itemhandle.h"
#include "whiteboard/document/shapecommands.h"
#include "whiteboard/document/textcommands.h"
#include "whiteboard/document/valuecommands.h"
#include "whiteboard/items/brush.h"
#include "whiteboard/items/ellipse.h"
#include "whiteboard/items/line.h"
#include "whiteboard/items/polygon.h"

#include <QGraphicsSceneMouseEvent>
#include <QToolTip>
#include <QPainter>
#include <QtTest>

using namespace KX;
using KxTest::EditingBoard;

// Lets the modifier flags travel as a column of test data: the rotation test stores them in a
// QVariant through addColumn and reads them back with QFETCH, which needs the type declared.
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

namespace {

// Handle numbers count up from this base: 3 to 6 are the corners, 7 to 10 the edge middles, 11 is
// the type of a vertex handle and 12 its shape.
constexpr int kUser = QGraphicsItem::UserType;

// Searches by type instead of by place in the list, so the tests do not depend on the order in
// which the document keeps its handles. The result is null when no handle has the type, and the
// tests use it unchecked, so pass one of the eight kinds from kUser + 3 to kUser + 10.
ItemHandle* resizeHandle(Document* doc, int kind)
{
    for (ItemHandle* handle : doc->resizeHandles)
        if (handle->handleType() == kind)
            return handle;
    return nullptr;
}

// A handle is hidden by giving it an empty rectangle while it stays in the document, so the
// rectangle is what tells, not a visibility flag.
bool shown(const ItemHandle* handle) { return !handle->rect().isEmpty(); }

// A drag on one handle as its signals deliver it, with scene positions chosen by the test.
void dragHandle(ItemHandle* handle, QPointF from, const QList<QPointF>& path, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The returned pointer owns the event until the end of the emit statement that uses it. A slot
    // connected directly therefore sees a live event, but nothing may keep the raw pointer after
    // the signal returns.
    auto event = [&](QEvent::Type type, QPointF at) {
        auto* e = new QGraphicsSceneMouseEvent(type);
        e->setScenePos(at);
        e->setModifiers(modifiers);
        e->setButton(Qt::LeftButton);
        return std::unique_ptr<QGraphicsSceneMouseEvent>(e);
    };
    // Emitting the signal directly leaves out the view and its hit testing, so the pointer need
    // not really lie on the handle.
    emit handle->handleClicked(event(QEvent::GraphicsSceneMousePress, from).get());
    for (const QPointF& at : path)
        emit handle->handleMoved(event(QEvent::GraphicsSceneMouseMove, at).get());
    // The release repeats the last position. With an empty path it falls on the press point, which
    // makes a plain click without any move.
    emit handle->handleReleased(event(QEvent::GraphicsSceneMouseRelease, path.isEmpty() ? from : path.last()).get());
}

// Walks the whole stack up to count(), not to the current index, so undone commands are found too.
// The list keeps stack order, and its pointers are borrowed from the stack.
template <typename Command>
QList<const Command*> commandsOf(const EditingBoard& board)
{
    QList<const Command*> out;
    for (int i = 0; i < board.stack()->count(); ++i)
        if (const auto* c = dynamic_cast<const Command*>(board.stack()->command(i)))
            out << c;
    return out;
}

// Gives the drag tests their starting state: one ellipse on the slide, alone in the selection,
// with its handles laid out. The add stays on the undo stack, so a test that counts all commands
// must include it.
Ellipse* selectedEllipse(EditingBoard& board, const QRectF& rect, QPointF pos, int penWidth = 2)
{
    auto* ellipse = board.doc->createEllipse(rect, QBrush(Qt::yellow), QPen(QBrush(Qt::black), penWidth), 1.0);
    ellipse->setPos(pos);
    new AddShapeCommand(board.doc.get(), ellipse, false);
    board.tool(Item::SelectTool);
    ellipse->setSelected(true);
    // The handles are laid out only after the tool and the selection are set, because both decide
    // which handles are shown.
    board.doc->setItemHandles();
    return ellipse;
}

// The grip point of a resize handle on a rectangle, in its order: top-left, top, top-right, right,
// bottom-right, bottom, bottom-left, left.
QPointF grip(int kind, const QRectF& r)
{
    // The cases follow the clockwise order round the rectangle, not the numbers: corners are 3, 4,
    // 5, 6 and edges 7, 8, 9, 10. The left edge, 10, is the default case.
    switch (kind - kUser) {
    case 3: return r.topLeft();
    case 7: return QPointF(r.center().x(), r.top());
    case 4: return r.topRight();
    case 8: return QPointF(r.right(), r.center().y());
    case 5: return r.bottomRight();
    case 9: return QPointF(r.center().x(), r.bottom());
    case 6: return r.bottomLeft();
    default: return QPointF(r.left(), r.center().y());
    }
}

} // namespace

// Each test function builds its own board, so command counts and sent messages start afresh for
// every data row.
class TestWbHandles : public QObject
{
    Q_OBJECT

private slots:
    void layoutPerItemKind_data();
    void layoutPerItemKind();
    void resizeFromEachHandle_data();
    void resizeFromEachHandle();
    void crossingEdgeStopsAtTwo();
    void rotation_data();
    void rotation();
    void pointHandlesDragVertices();
    void dragsOnTheViewMakeOneCommand();
};

void TestWbHandles::layoutPerItemKind_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QList<int>>("resize"); // the resize handles shown
    QTest::addColumn<bool>("rotation");
    QTest::addColumn<int>("points");
    // Kept in rising order, because the test sorts the visible kinds before it compares the two
    // lists.
    const QList<int> all{kUser + 3, kUser + 4, kUser + 5, kUser + 6, kUser + 7, kUser + 8, kUser + 9, kUser + 10};
    QTest::newRow("ellipse") << "ellipse" << all << true << 0;
    QTest::newRow("polygon") << "polygon" << all << true << 4;
    // Text can be resized only from its right edge, so a single handle is expected.
    QTest::newRow("text") << "text" << QList<int>{kUser + 8} << true << 0;
    QTest::newRow("line") << "line" << QList<int>() << true << 2;
    QTest::newRow("brush") << "brush" << QList<int>() << true << 0;
    QTest::newRow("two selected") << "two" << QList<int>() << false << 0;
    // The shape is selected in this row as well, but with the ellipse tool active no handle may
    // appear.
    QTest::newRow("another tool") << "tool" << QList<int>() << false << 0;
}

void TestWbHandles::layoutPerItemKind()
{
    QFETCH(QString, kind);
    QFETCH(QList<int>, resize);
    QFETCH(bool, rotation);
    QFETCH(int, points);
    EditingBoard board;
    Document* doc = board.doc.get();
    const QPen pen(QBrush(Qt::black), 2);
    Item* shape = nullptr;
    if (kind == "polygon")
        shape = doc->createPolygon(QPolygonF(QVector<QPointF>{{0, 0}, {80, 0}, {80, 50}, {0, 50}}), QBrush(Qt::red), pen, 1.0);
    else if (kind == "text")
        shape = doc->createText(QStringLiteral("Notes"), 1.0);
    else if (kind == "line")
        shape = doc->createLine(QLineF(0, 0, 80, 40), pen, 1.0);
    else if (kind == "brush")
        shape = doc->createBrush([] { QPainterPath p(QPointF(0, 0)); p.lineTo(60, 30); return p; }(), QBrush(), pen, 1.0);
    else
        shape = doc->createEllipse(QRectF(0, 0, 80, 50), QBrush(Qt::red), pen, 1.0);
    shape->setPos(QPointF(60, 70));
    new AddShapeCommand(doc, shape, false);
    board.tool(kind == "tool" ? Item::EllipseItem : Item::SelectTool);
    shape->graphicsItem()->setSelected(true);
    if (kind == "two") {
        Ellipse* other = doc->createEllipse(QRectF(0, 0, 20, 20), QBrush(Qt::red), pen, 1.0);
        new AddShapeCommand(doc, other, false);
        other->setSelected(true);
    }
    doc->setItemHandles();

    QList<int> visible;
    for (ItemHandle* handle : doc->resizeHandles)
        if (shown(handle))
            visible << handle->handleType();
    // The lists are compared element by element, so the document's own handle order has to be
    // sorted away first.
    std::sort(visible.begin(), visible.end());
    QCOMPARE(visible, resize);
    QCOMPARE(shown(doc->rotateHandle), rotation);
    QCOMPARE(doc->pointHandles.size(), points);
    QGraphicsItem* graphics = shape->graphicsItem();
    // Each resize handle stands on its rectangle of the shape, in the rectangles' order.
    const QList<QRectF> rects = shape->handleRects();
    // The shape lists its rectangles clockwise from the top left while the kinds number corners
    // before edges, so this table joins the two: rectangle 1, the top edge, belongs to kind 7.
    const int order[] = {kUser + 3, kUser + 7, kUser + 4, kUser + 8, kUser + 5, kUser + 9, kUser + 6, kUser + 10};
    for (int k = 0; k < rects.size() && !resize.isEmpty(); ++k) {
        // A shape with one rectangle is the text, whose only handle is the right edge and not the
        // top left that order[0] would give.
        const int handleKind = rects.size() == 1 ? kUser + 8 : order[k];
        QCOMPARE(resizeHandle(doc, handleKind)->rect().center(), graphics->mapToScene(rects.at(k)).boundingRect().center());
    }
    if (rotation) {
        const QRectF s = shape->selectionRect();
        QCOMPARE(doc->rotateHandle->anchorPoint(), graphics->mapToScene(QPointF(s.center().x(), s.top())));
    }
    const QList<QRectF> vertices = shape->vertexPoints();
    for (int i = 0; i < points; ++i) {
        ItemHandle* handle = doc->pointHandles.at(i);
        QCOMPARE(handle->handleType(), kUser + 11);
        QCOMPARE(handle->handleShape(), kUser + 12);
        // A vertex handle's anchor is in the shape's own coordinates, while its rectangle on the
        // next line is in scene coordinates. The rotation handle above differs: its anchor is a
        // scene point.
        QCOMPARE(handle->anchorPoint(), vertices.at(i).center());
        QCOMPARE(handle->rect().center(), graphics->mapToScene(vertices.at(i).center()));
    }
    // Deselecting takes the handles away again.
    doc->clearSelection();
    doc->setItemHandles();
    QVERIFY(doc->pointHandles.isEmpty() || kind == "tool");
    QVERIFY(!shown(doc->rotateHandle) || kind == "tool");
    // The hidden rotation handle draws nothing: no line from the slide's corner to the last item.
    if (kind != "tool") {
        QImage drawn(400, 300, QImage::Format_RGB32);
        drawn.fill(Qt::white);
        // The copy shares its pixels with the first image until painting starts, when Qt detaches
        // the painted one, so this one stays white.
        QImage blank = drawn;
        QPainter painter(&drawn);
        doc->rotateHandle->paint(&painter, nullptr, nullptr);
        painter.end();
        QVERIFY(drawn == blank);
    }
}

void TestWbHandles::resizeFromEachHandle_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("pen");
    QTest::addColumn<bool>("snap");
    QTest::addColumn<QPointF>("to"); // where the grip is dragged, in the shape's coordinates
    QTest::addColumn<QRectF>("rect");
    // The ellipse's rectangle is (0, 0, 100, 60); the stroke's outer side follows the pointer, so
    // each dragged edge stays half a pen inside it.
    QTest::newRow("top-left") << kUser + 3 << 2 << false << QPointF(20, 10) << QRectF(21, 11, 79, 49);
    // Only the vertical position counts for the top edge: 10 plus half the pen, 1, gives 11, and
    // the height falls from 60 to 49. The pointer's x of 70 is ignored.
    QTest::newRow("top") << kUser + 7 << 2 << false << QPointF(70, 10) << QRectF(0, 11, 100, 49);
    QTest::newRow("top-right") << kUser + 4 << 2 << false << QPointF(120, 10) << QRectF(0, 11, 119, 49);
    QTest::newRow("right") << kUser + 8 << 2 << false << QPointF(120, 40) << QRectF(0, 0, 119, 60);
    QTest::newRow("bottom-right") << kUser + 5 << 2 << false << QPointF(120, 70) << QRectF(0, 0, 119, 69);
    QTest::newRow("bottom") << kUser + 9 << 2 << false << QPointF(70, 70) << QRectF(0, 0, 100, 69);
    QTest::newRow("bottom-left") << kUser + 6 << 2 << false << QPointF(20, 70) << QRectF(21, 0, 79, 69);
    QTest::newRow("left") << kUser + 10 << 2 << false << QPointF(20, 40) << QRectF(21, 0, 79, 60);
    // Half of a pen of 10 is 5, so the right edge stops at 120 - 5 = 115.
    QTest::newRow("right, pen 10") << kUser + 8 << 10 << false << QPointF(120, 40) << QRectF(0, 0, 115, 60);
    QTest::newRow("left, pen 10") << kUser + 10 << 10 << false << QPointF(20, 40) << QRectF(25, 0, 75, 60);
    QTest::newRow("bottom-left, pen 10") << kUser + 6 << 10 << false << QPointF(20, 70) << QRectF(25, 0, 75, 65);
    // On the grid each computed edge is cut to whole units and snapped: 23.7 to 20, 25 to 30.
    QTest::newRow("top-left on the grid") << kUser + 3 << 2 << true << QPointF(22.7, 24) << QRectF(20, 30, 80, 30);
    // 141.9 less half the pen is 136.9, which is cut to 136 and snapped to 140.
    QTest::newRow("right on the grid") << kUser + 8 << 10 << true << QPointF(141.9, 40) << QRectF(0, 0, 140, 60);
    // The pointer ends on the stroke's outer corner, so 101 - 1 and 61 - 1 give back the starting
    // size, although the first move had made it 102 by 62.
    QTest::newRow("unmoved") << kUser + 5 << 2 << false << QPointF(101, 61) << QRectF(0, 0, 100, 60);
}

void TestWbHandles::resizeFromEachHandle()
{
    QFETCH(int, kind);
    QFETCH(int, pen);
    QFETCH(bool, snap);
    QFETCH(QPointF, to);
    QFETCH(QRectF, rect);
    EditingBoard board;
    const QPointF pos(80, 90);
    const QRectF start(0, 0, 100, 60);
    Ellipse* ellipse = selectedEllipse(board, start, pos, pen);
    board.doc->gridSnap = snap;
    const QPointF from = pos + grip(kind, start);
    // The first move, 3 units off, leaves an intermediate rectangle. It shows that the final
    // result depends on the last position and that a drag of several moves becomes one command.
    dragHandle(resizeHandle(board.doc.get(), kind), from, {from + QPointF(3, 3), pos + to});
    QCOMPARE(ellipse->rect(), rect);
    const auto rects = commandsOf<SetShapeRectCommand>(board);
    // A drag that ends on its starting rectangle must leave no command behind.
    if (rect == start) {
        QVERIFY(rects.isEmpty());
        return;
    }
    QCOMPARE(rects.size(), 1);
    QCOMPARE(rects.first()->oldRect, start);
    QCOMPARE(rects.first()->newRect, rect);
    // The one message is the resize: the add was made with false as its last argument and sent
    // nothing.
    QCOMPARE(board.host.sent.size(), 1);
    QCOMPARE(board.doc->handleStartRect, QRectF(0, 0, 0, 0));
    // The handles follow the new rectangle.
    QCOMPARE(resizeHandle(board.doc.get(), kUser + 5)->rect().center(),
             ellipse->mapToScene(ellipse->handleRects().at(4)).boundingRect().center());
}

void TestWbHandles::crossingEdgeStopsAtTwo()
{
    EditingBoard board;
    Ellipse* ellipse = selectedEllipse(board, QRectF(0, 0, 100, 60), QPointF(0, 0));
    ItemHandle* right = resizeHandle(board.doc.get(), kUser + 8);
    // The right edge (half a pen inside the pointer) goes to -1: 1 past the left edge is allowed,
    // 2 past it is not, and the rectangle stays as the previous move left it.
    dragHandle(right, QPointF(100, 30), {QPointF(0, 30), QPointF(-1, 30)});
    // The width of -1 is kept as it is, without normalising the rectangle to positive sizes.
    QCOMPARE(ellipse->rect(), QRectF(0, 0, -1, 60));
    QCOMPARE(commandsOf<SetShapeRectCommand>(board).size(), 1);
}

void TestWbHandles::rotation_data()
{
    QTest::addColumn<QPointF>("pointer"); // relative to the shape's centre
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<double>("angle");
    QTest::addColumn<QString>("tip");
    const Qt::KeyboardModifiers none, shift(Qt::ShiftModifier);
    // Degrees run clockwise from straight up. Scene y grows downwards, hence the minus before the
    // cosine: 20 degrees gives about (34.2, -94.0).
    const auto at = [](double degrees) { return QPointF(100 * std::sin(qDegreesToRadians(degrees)), -100 * std::cos(qDegreesToRadians(degrees))); };
    QTest::newRow("above") << QPointF(0, -100) << none << 0.0 << "0";
    QTest::newRow("right") << QPointF(100, 0) << none << 90.0 << "90";
    QTest::newRow("below") << QPointF(0, 100) << none << 180.0 << "180";
    QTest::newRow("left") << QPointF(-100, 0) << none << 270.0 << "270";
    // The true angle is about -0.57 degrees, stored as the whole number -1. The item may keep a
    // negative angle, while the tip shows the same direction as 359.
    QTest::newRow("just left of above") << QPointF(-1, -100) << none << -1.0 << "359";
    QTest::newRow("20 degrees") << at(20) << none << 20.0 << "20";
    QTest::newRow("20 degrees with shift") << at(20) << shift << 15.0 << "15";
    // Shift snaps to the nearest multiple of 15: 23 is 7 away from 30 but 8 away from 15, whereas
    // 20 in the row above is nearer to 15.
    QTest::newRow("23 degrees with shift") << at(23) << shift << 30.0 << "30";
    QTest::newRow("shift with control does not snap") << at(20) << Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::ControlModifier)
                                                       << 20.0 << "20";
}

void TestWbHandles::rotation()
{
    QFETCH(QPointF, pointer);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(double, angle);
    QFETCH(QString, tip);
    EditingBoard board;
    Ellipse* ellipse = selectedEllipse(board, QRectF(0, 0, 100, 60), QPointF(100, 100));
    // The position (100, 100) plus half the size, (50, 30).
    const QPointF centre(150, 130);
    dragHandle(board.doc->rotateHandle, QPointF(150, 60), {centre + QPointF(30, -60), centre + pointer}, modifiers);
    QCOMPARE(ellipse->rotation(), angle);
    // Retried while events are processed, since the tip need not be showing yet when the drag
    // returns.
    QTRY_COMPARE(QToolTip::text(), tip);
    // The centre stays where it was.
    QVERIFY(QLineF(ellipse->mapToScene(ellipse->rect().center()), centre).length() < 1e-9);
    QVERIFY(!board.doc->rotating);
    const auto rotations = commandsOf<SetShapeRotateAngleCommand>(board);
    // The drag turned the shape on its first move and came back to 0, so there is nothing to
    // record.
    if (angle == 0) {
        QVERIFY(rotations.isEmpty());
        return;
    }
    QCOMPARE(rotations.size(), 1);
    QCOMPARE(rotations.first()->oldAngle, 0.0);
    QCOMPARE(rotations.first()->newAngle, angle);
    QCOMPARE(rotations.first()->oldPos, QPointF(100, 100));
    QCOMPARE(rotations.first()->newPos, ellipse->pos());
    board.stack()->stack()->undo();
    QCOMPARE(ellipse->rotation(), 0.0);
}

void TestWbHandles::pointHandlesDragVertices()
{
    EditingBoard board;
    Document* doc = board.doc.get();
    // A line moved away from the slide's origin.
    Line* line = doc->createLine(QLineF(10, 10, 110, 60), QPen(Qt::black, 2), 1.0);
    line->setPos(QPointF(40, 30));
    new AddShapeCommand(doc, line, false);
    board.tool(Item::SelectTool);
    line->setSelected(true);
    doc->setItemHandles();
    QCOMPARE(doc->pointHandles.size(), 2);
    // The position (40, 30) puts the vertex (10, 10) at scene point (50, 40). Ending at (60, 80)
    // and taking the position off again gives (20, 50).
    dragHandle(doc->pointHandles.at(0), QPointF(50, 40), {QPointF(55, 60), QPointF(60, 80)});
    QCOMPARE(line->line(), QLineF(20, 50, 110, 60));
    // The handle's anchor followed the vertex, so a second drag finds it again.
    dragHandle(doc->pointHandles.at(0), QPointF(60, 80), {QPointF(70, 90)});
    QCOMPARE(line->line(), QLineF(30, 60, 110, 60));
    auto lines = commandsOf<SetShapeLineCommand>(board);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.first()->oldLine, QLineF(10, 10, 110, 60));
    QCOMPARE(lines.first()->newLine, QLineF(20, 50, 110, 60));
    // Pressed and let go: the line is the same, so nothing is listed or sent.
    dragHandle(doc->pointHandles.at(1), QPointF(150, 90), {});
    QCOMPARE(commandsOf<SetShapeLineCommand>(board).size(), 2);

    // A polygon's vertex on the grid.
    Polygon* polygon = doc->createPolygon(QPolygonF(QVector<QPointF>{{0, 0}, {50, 0}, {50, 50}}), QBrush(Qt::red), QPen(Qt::black, 2), 1.0);
    polygon->setPos(QPointF(200, 100));
    new AddShapeCommand(doc, polygon, false);
    // The line is still selected, and two selected shapes would get no handles at all.
    doc->clearSelection();
    polygon->setSelected(true);
    doc->setItemHandles();
    QCOMPARE(doc->pointHandles.size(), 3);
    doc->gridSnap = true;
    // Less the polygon's position, the pointer is at (68, 73), which the grid turns into (70, 70).
    dragHandle(doc->pointHandles.at(2), QPointF(250, 150), {QPointF(268, 173)});
    QCOMPARE(polygon->polygon(), QPolygonF(QVector<QPointF>{{0, 0}, {50, 0}, {70, 70}}));
    const auto polygons = commandsOf<SetShapePolygonCommand>(board);
    QCOMPARE(polygons.size(), 1);
    QCOMPARE(polygons.first()->oldPolygon.last(), QPointF(50, 50));
    // A handle whose vertex is gone leaves the shape as it is.
    doc->pointHandles.at(1)->setAnchorPoint(5, 5);
    dragHandle(doc->pointHandles.at(1), QPointF(250, 100), {QPointF(280, 120)});
    QCOMPARE(polygon->polygon().at(1), QPointF(50, 0));
}

void TestWbHandles::dragsOnTheViewMakeOneCommand()
{
    EditingBoard board;
    Ellipse* ellipse = selectedEllipse(board, QRectF(0, 0, 100, 60), QPointF(60, 60));
    // Bottom-right handle: pressed where it stands, dragged, let go.
    const QPointF corner = resizeHandle(board.doc.get(), kUser + 5)->rect().center();
    board.press(corner);
    board.moveTo(corner + QPointF(10, 10));
    board.moveTo(corner + QPointF(30, 20));
    board.release(corner + QPointF(30, 20));
    // The handle is centred on the edge itself, so the width is 100 + 30 less half the pen, 129,
    // and the height 60 + 20 - 1 = 79.
    QCOMPARE(ellipse->rect(), QRectF(0, 0, 129, 79));
    QCOMPARE(commandsOf<SetShapeRectCommand>(board).size(), 1);
    // The press lands on the handle, so the view must not take it as a drag of the ellipse as
    // well.
    QVERIFY(commandsOf<MoveShapeCommand>(board).isEmpty());
    QVERIFY(ellipse->isSelected());

    // The rotation handle: one rotation, and no move for the position the drag keeps.
    const QPointF top = board.doc->rotateHandle->rect().center();
    // Read after the resize, since the new size has moved both the centre and the rotation handle.
    const QPointF centre = ellipse->mapToScene(ellipse->rect().center());
    board.press(top);
    board.moveTo(centre + QPointF(100, 0));
    board.release(centre + QPointF(100, 0));
    QCOMPARE(ellipse->rotation(), 90.0);
    QCOMPARE(commandsOf<SetShapeRotateAngleCommand>(board).size(), 1);
    QVERIFY(commandsOf<MoveShapeCommand>(board).isEmpty());
    // The add, the resize and the rotation.
    QCOMPARE(board.stack()->count(), 3);
}

KX_TEST_MAIN_ISOLATED(TestWbHandles)
#include "tst_wbhandles.moc"
