// The drawing tools on a slide's view: what each drag makes, the freehand polygon and how it ends,
// the text tool, moving with the select tool and the pointer modes; a picture of every tool's shape.
#include "wbeditingsupport.h"

#include "tests/support/isolatedhome.h"

#include "whiteboard/document/livethrottle.h"
#include "whiteboard/document/shapecommands.h"
#include "whiteboard/document/valuecommands.h"
#include "whiteboard/items/arrowline.h"
#include "whiteboard/items/brush.h"
#include "whiteboard/items/ellipse.h"
#include "whiteboard/items/highlighter.h"
#include "whiteboard/items/line.h"
#include "whiteboard/items/polygon.h"

#include <QtTest>

using namespace KX;
using KxTest::EditingBoard;

// QVariant can carry a type of one's own only once it is declared as a metatype. The "modifiers"
// column is stored and fetched through QVariant, so this has to stand at global scope, ahead of
// the first addColumn with that type.
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

namespace {

// Two sides of 100 units at a right angle. The corners lie far apart, so a click on one cannot
// pass for a click near the first point.
const QPointF kA(100, 100), kB(200, 100), kC(200, 200);

// What a shape's geometry is, in the form its kind keeps it.
QVariant geometryOf(Item* item)
{
    // The casts below are unchecked: itemType() alone vouches for the class. A kind without a case
    // gives an invalid QVariant.
    switch (item->itemType()) {
    case Item::PolygonItem: return QVariant::fromValue(static_cast<Polygon*>(item)->polygon());
    case Item::EllipseItem: return item->rect();
    case Item::LineItem: return static_cast<Line*>(item)->line();
    case Item::ArrowLineItem: return static_cast<ArrowLine*>(item)->line();
    case Item::BrushItem: return static_cast<Brush*>(item)->path().boundingRect();
    case Item::HighLighterItem: return static_cast<HighLighter*>(item)->path().boundingRect();
    default: return QVariant();
    }
}

QPolygonF points(std::initializer_list<QPointF> list) { return QPolygonF(QVector<QPointF>(list)); }

// The expected lines of the Shift rows come from fromPolar, that is from sine and cosine, so the
// end points may differ in the last digits. Each coordinate may be off by less than 1e-6.
bool sameLine(const QLineF& a, const QLineF& b)
{
    return qAbs(a.x1() - b.x1()) < 1e-6 && qAbs(a.y1() - b.y1()) < 1e-6 && qAbs(a.x2() - b.x2()) < 1e-6 &&
           qAbs(a.y2() - b.y2()) < 1e-6;
}

} // namespace

// Each test, and each data row, builds a board of its own, so the counts of shapes, commands and
// sent messages start from nothing. The _data slots fill the table for the slot of the same name,
// which Qt Test then runs once per row.
class TestWbTools : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before each test function and each data row. The throttle is reset
    // through its class, not through a board, so a new board alone would not clear what the
    // previous row left in it.
    void init() { LiveThrottle::reset(); }
    void dragMakesShape_data();
    void dragMakesShape();
    void freehandPolygonCommits_data();
    void freehandPolygonCommits();
    void polygonSegmentsTakeShiftAndGrid();
    void escapeDuringDragMakesNothing();
    void urlTextTool_data();
    void urlTextTool();
    void textToolOpensEditorAndMovesTexts();
    void selectToolMovesEachItemOnce();
    void rightButtonHighlightsWithFillColour();
    void pointerModesTakeThePress();
    void pressOutsideSlideIsIgnored();
    void screenshotOfEveryTool();
};

void TestWbTools::dragMakesShape_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("style");
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("snap");
    // The tool number and the type of the finished item are separate things: tool 0 yields type 8,
    // and tool 5 yields type 5 or 6 depending on the style.
    QTest::addColumn<int>("type"); // -1: nothing is made
    QTest::addColumn<QVariant>("geometry");
    const Qt::KeyboardModifiers none = Qt::NoModifier, shift = Qt::ShiftModifier;
    const QPointF p10(10, 10);

    // A rectangle is kept as a polygon with its corners exactly on the press and release points,
    // without the extra unit that the ellipse rows have.
    QTest::newRow("rectangle") << 0 << 2 << p10 << QPointF(60, 40) << none << false << 8
                               << QVariant::fromValue(points({{10, 10}, {60, 10}, {60, 40}, {10, 40}}));
    QTest::newRow("rectangle 1x1 is a slip") << 0 << 2 << p10 << QPointF(11, 11) << none << false << -1 << QVariant();
    // The box counts both end units: 20 - 10 + 1 = 11 wide and 30 - 10 + 1 = 21 high.
    QTest::newRow("ellipse") << 1 << 2 << p10 << QPointF(20, 30) << none << false << 1 << QVariant(QRectF(10, 10, 11, 21));
    // The longer side decides: the drag is 30 wide and 10 high, so both sides become 30 + 1 = 31.
    QTest::newRow("ellipse with shift is a circle") << 1 << 2 << p10 << QPointF(40, 20) << shift << false << 1
                                                    << QVariant(QRectF(10, 10, 31, 31));
    // Both ends go to the nearest ten before the size is taken: (12, 13) becomes (10, 10) and (47,
    // 58) becomes (50, 60), which gives 41 by 51.
    QTest::newRow("ellipse on the grid") << 1 << 2 << QPointF(12, 13) << QPointF(47, 58) << none << true << 1
                                         << QVariant(QRectF(10, 10, 41, 51));
    // If Shift still counted here, the box would be a square. It has to equal the row above.
    QTest::newRow("grid wins over shift") << 1 << 2 << QPointF(12, 13) << QPointF(47, 58) << shift << true << 1
                                          << QVariant(QRectF(10, 10, 41, 51));
    QTest::newRow("ellipse without size") << 1 << 2 << p10 << p10 << none << false << -1 << QVariant();
    QTest::newRow("line") << 5 << 9 << p10 << QPointF(50, 20) << none << false << 5 << QVariant(QLineF(10, 10, 50, 20));
    QTest::newRow("dashed line") << 5 << 10 << p10 << QPointF(50, 20) << none << false << 5 << QVariant(QLineF(10, 10, 50, 20));
    // The drag runs about 5.7 degrees off the horizontal, so the nearest step is 0. The length of
    // about 40.2 is kept, which puts the end near (50.2, 10) and not at x = 50.
    QTest::newRow("line with shift turns to 0 degrees") << 5 << 9 << p10 << QPointF(50, 14) << shift << false << 5
                                                        << QVariant(QLineF::fromPolar(QLineF(10, 10, 50, 14).length(), 0).translated(p10));
    // Qt counts angles counter-clockwise while y grows downwards, so a drag up to y = -26 has a
    // positive angle. It is about 42 degrees and turns to 45, with the length of about 53.8 kept.
    QTest::newRow("line with shift turns to 45 degrees") << 5 << 9 << p10 << QPointF(50, -26) << shift << false << 5
                                                         << QVariant(QLineF::fromPolar(QLineF(10, 10, 50, -26).length(), 45).translated(p10));
    // This drag is exactly one unit long and still makes nothing.
    QTest::newRow("line shorter than 1") << 5 << 9 << p10 << QPointF(11, 10) << none << false << -1 << QVariant();
    // Same tool and same drag as "line": the style alone turns the result into the arrow type.
    QTest::newRow("arrow") << 5 << 11 << p10 << QPointF(50, 20) << none << false << 6 << QVariant(QLineF(10, 10, 50, 20));
    QTest::newRow("line tool, other style") << 5 << 2 << p10 << QPointF(50, 20) << none << false << -1 << QVariant();
    QTest::newRow("brush") << 7 << 2 << p10 << QPointF(50, 30) << none << false << 7 << QVariant(QRectF(10, 10, 40, 20));
    // A click gives no second point, yet the brush leaves a path 0.1 wide and high rather than
    // nothing.
    QTest::newRow("brush click leaves a dot") << 7 << 2 << p10 << p10 << none << false << 7 << QVariant(QRectF(10, 10, 0.1, 0.1));
    // The press at (0, 0) must not become part of the path, so the box begins halfway along the
    // drag, at (10, 10).
    QTest::newRow("brush skips the origin") << 7 << 2 << QPointF(0, 0) << QPointF(20, 20) << none << false << 7
                                            << QVariant(QRectF(10, 10, 10, 10));
    QTest::newRow("highlighter stroke") << 10 << 12 << p10 << QPointF(50, 30) << none << false << 10 << QVariant(QRectF(10, 10, 40, 20));
    // The rectangle style counts both end units, 41 by 21, where the stroke over the same drag
    // measures 40 by 20.
    QTest::newRow("highlighter rectangle") << 10 << 13 << p10 << QPointF(50, 30) << none << false << 10
                                           << QVariant(QRectF(10, 10, 41, 21));
    QTest::newRow("highlighter, other style") << 10 << 2 << p10 << QPointF(50, 30) << none << false << -1 << QVariant();
    // The invalid geometry skips the exact comparison; the test checks the number of corners and
    // the bounds instead.
    QTest::newRow("regular polygon") << 8 << 2 << p10 << QPointF(70, 70) << none << false << 8 << QVariant();
    QTest::newRow("regular polygon without size") << 8 << 2 << p10 << p10 << none << false << -1 << QVariant();
    QTest::newRow("tool without shapes") << 12 << 2 << p10 << QPointF(50, 30) << none << false << -1 << QVariant();
}

void TestWbTools::dragMakesShape()
{
    QFETCH(int, tool);
    QFETCH(int, style);
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, snap);
    QFETCH(int, type);
    QFETCH(QVariant, geometry);
    EditingBoard board;
    board.tool(tool, style);
    board.doc->gridSnap = snap;
    board.drag(from, to, modifiers);

    // Only the finished shape stays: the rubber item is gone.
    const QList<Item*> shapes = board.shapes();
    // "Nothing is made" covers three places: no item on the slide, no command to undo and no
    // message to the others. The early return also keeps first() below from running on an empty
    // list.
    if (type == -1) {
        QVERIFY(shapes.isEmpty());
        QCOMPARE(board.stack()->count(), 0);
        QVERIFY(board.host.sent.isEmpty());
        return;
    }
    QCOMPARE(shapes.size(), 1);
    Item* shape = shapes.first();
    QCOMPARE(shape->itemType(), type);
    // For these two tools the style picks what is drawn. "line" and "dashed line" expect the same
    // type and geometry, so this check is all that tells them apart.
    if (tool == Item::LineItem || tool == Item::HighLighterItem)
        QCOMPARE(shape->itemStyle(), style);
    // Lines take the tolerant comparison, other valid values must match as QVariants, and an
    // invalid value means the row states no geometry.
    if (geometry.userType() == QMetaType::QLineF)
        QVERIFY(sameLine(geometryOf(shape).toLineF(), geometry.toLineF()));
    else if (geometry.isValid())
        QCOMPARE(geometryOf(shape), geometry);
    if (tool == Item::RegularPolygonTool) {
        QCOMPARE(static_cast<Polygon*>(shape)->polygon().size(), board.doc->polygonSides);
        // The drag from 10 to 70 gives a box of 61 units. A regular polygon need not touch every
        // side of it, so the test asks for containment, with a hair of margin for rounding in the
        // corners.
        QVERIFY(QRectF(10, 10, 61, 61).adjusted(-1e-9, -1e-9, 1e-9, 1e-9).contains(static_cast<Polygon*>(shape)->polygon().boundingRect()));
    }
    // This holds for rectangles as well as regular polygons, since both end up as polygon items.
    if (type == Item::PolygonItem)
        QVERIFY(static_cast<Polygon*>(shape)->isClosed());
    // A freehand stroke must not be filled: a brush would paint the area between the stroke and
    // the straight line joining its ends.
    if (tool == Item::HighLighterItem && style == Item::HighlightBrushStyle)
        QCOMPARE(shape->brush().style(), Qt::NoBrush);

    // One add command, made as typed in: sent, at the next stack position.
    QCOMPARE(board.stack()->count(), 1);
    QCOMPARE(board.command(0)->commandId(), 1);
    QCOMPARE(board.host.sent.size(), 1);
    // The position sent equals the stack's count after the add, so the first command on a fresh
    // board carries 1.
    QCOMPARE(board.host.sent.first().stackPosition, 1);
    QCOMPARE(board.host.sent.first().itemId, shape->itemId);
    QCOMPARE(board.host.sent.first().map.value("commandId").toInt(), 1);
}

void TestWbTools::freehandPolygonCommits_data()
{
    // Each entry is one step, played after three corners have been clicked: "double x,y", "click
    // x,y", "right x,y", "tool n", or "key name" followed by modifiers.
    QTest::addColumn<QStringList>("ending");
    QTest::addColumn<int>("closed"); // -1: nothing is made
    QTest::addColumn<QPolygonF>("vertices");
    const QPolygonF abc = points({kA, kB, kC});

    // The double click adds its own position as a fourth corner before closing; the right click
    // further down ends the polygon without adding one.
    QTest::newRow("double click") << QStringList{"double 150,250"} << 1 << points({kA, kB, kC, {150, 250}});
    QTest::newRow("return") << QStringList{"key return"} << 1 << abc;
    QTest::newRow("shift and return") << QStringList{"key return shift"} << 0 << abc;
    QTest::newRow("keypad enter") << QStringList{"key enter keypad"} << 1 << abc;
    QTest::newRow("shift and keypad enter") << QStringList{"key enter shift keypad"} << 0 << abc;
    // The Escape makes the row conclusive: had Control and Return committed the polygon, Escape
    // could not take it back and a shape would be found.
    QTest::newRow("return with control does nothing") << QStringList{"key return control", "key escape"} << -1 << QPolygonF();
    QTest::newRow("right click") << QStringList{"right 250,250"} << 0 << abc;
    // (105, 103) is about 5.8 units from the first corner. The click closes the polygon and is not
    // kept as a corner.
    QTest::newRow("release near the first point") << QStringList{"click 105,103"} << 1 << abc;
    QTest::newRow("escape") << QStringList{"key escape"} << -1 << QPolygonF();
    // Changing the tool keeps the work done so far, as an open polygon, rather than dropping it as
    // Escape does.
    QTest::newRow("tool change") << QStringList{"tool 1"} << 0 << abc;
    // (112, 90) is about 15.6 units from the first corner. The polygon ends closed and without
    // that point, whereas the plain tool change above leaves it open.
    QTest::newRow("tool change near the first point") << QStringList{"click 112,90", "tool 1"} << 1 << abc;
}

void TestWbTools::freehandPolygonCommits()
{
    QFETCH(QStringList, ending);
    QFETCH(int, closed);
    QFETCH(QPolygonF, vertices);
    EditingBoard board;
    board.tool(Item::FreehandPolygonTool, Item::OutlineStyle);
    for (const QPointF& p : {kA, kB, kC})
        board.click(p);
    // While the polygon is being drawn it exists only as the preview item, so there is nothing to
    // undo yet.
    QCOMPARE(board.stack()->count(), 0);
    QVERIFY(board.doc->previewPolygon->scene());

    auto pointOf = [](const QString& text) {
        const QStringList xy = text.split(',');
        return QPointF(xy.at(0).toDouble(), xy.at(1).toDouble());
    };
    for (const QString& step : ending) {
        const QStringList words = step.split(' ');
        if (words.first() == "double") {
            board.doubleClick(pointOf(words.at(1)));
        } else if (words.first() == "click") {
            board.click(pointOf(words.at(1)));
        } else if (words.first() == "right") {
            board.click(pointOf(words.at(1)), Qt::RightButton);
        } else if (words.first() == "tool") {
            board.tool(words.at(1).toInt(), Item::OutlineStyle);
        } else {
            // The flags are looked up anywhere in the step, so their order is free, but the key's
            // name must be the second word.
            Qt::KeyboardModifiers m;
            m.setFlag(Qt::ShiftModifier, words.contains("shift"));
            m.setFlag(Qt::KeypadModifier, words.contains("keypad"));
            m.setFlag(Qt::ControlModifier, words.contains("control"));
            // A name other than "return" or "enter" becomes Escape, so rows must spell the key
            // names exactly.
            const int key = words.at(1) == "return" ? Qt::Key_Return : words.at(1) == "enter" ? Qt::Key_Enter : Qt::Key_Escape;
            board.key(key, m);
            board.keyUp(key, m);
        }
    }

    // Whichever way the polygon ended, committed or cancelled, the preview must have left the
    // scene and the point list must be empty, or the next polygon would start with old corners.
    QVERIFY(!board.doc->previewPolygon->scene());
    QVERIFY(board.doc->polygonPoints.isEmpty());
    const QList<Item*> shapes = board.shapes();
    if (closed == -1) {
        QVERIFY(shapes.isEmpty());
        QCOMPARE(board.stack()->count(), 0);
        return;
    }
    QCOMPARE(shapes.size(), 1);
    auto* polygon = static_cast<Polygon*>(shapes.first());
    QCOMPARE(polygon->itemType(), int(Item::PolygonItem));
    QCOMPARE(polygon->polygon(), vertices);
    QCOMPARE(polygon->isClosed(), closed == 1);
    QCOMPARE(board.stack()->count(), 1);
    QCOMPARE(board.host.sent.size(), 1);
}

void TestWbTools::polygonSegmentsTakeShiftAndGrid()
{
    EditingBoard board;
    board.tool(Item::FreehandPolygonTool, Item::OutlineStyle);
    board.click(kA);
    // Shift turns the segment under the mouse to 15-degree steps, keeping its length.
    board.moveTo(QPointF(200, 110), Qt::ShiftModifier, Qt::NoButton);
    // The last entry is the loose point that follows the mouse, not a clicked corner. Its segment
    // is about 100.5 long and turns to 0 degrees, so x is 200.5 less a little and rounds to 200.
    QCOMPARE(board.doc->polygonPoints.last(), QPoint(qRound(100 + QLineF(kA, QPointF(200, 110)).length()), 100));
    // With the grid on, every click lands on it, and Shift still steps the segment.
    board.doc->gridSnap = true;
    board.click(QPointF(203, 97));
    // Index 1 is the corner just clicked: (203, 97) went to (200, 100).
    QCOMPARE(board.doc->polygonPoints.at(1), QPoint(200, 100));
    board.moveTo(QPointF(166, 203), Qt::ShiftModifier, Qt::NoButton);
    // The step is taken from the press, to whole units: (203, 97) towards (170, 200) turns to 255 degrees.
    const QLineF segment(QPointF(203, 97), QPointF(board.doc->polygonPoints.last()));
    // The turned end is near (175.0, 201.5) and is kept as (175, 201), which makes the angle about
    // 254.9. The half degree allows for that rounding.
    QVERIFY2(qAbs(segment.angle() - 255) < 0.5, qPrintable(QString::number(segment.angle())));
    // Taking back the last vertex, as the window's undo does while a polygon is open.
    board.doc->setPolygonInProgress(QPolygon(QVector<QPoint>{QPoint(100, 100), QPoint(150, 150)}));
    QCOMPARE(board.doc->previewPolygon->polygon(), points({{100, 100}, {150, 150}}));
    board.key(Qt::Key_Return);
    // The first click and the point that followed the mouse make no polygon.
    QVERIFY(board.shapes().isEmpty());
}

void TestWbTools::escapeDuringDragMakesNothing()
{
    EditingBoard board;
    for (const int tool : {int(Item::EllipseItem), int(Item::RectangleTool), int(Item::BrushItem), int(Item::HighLighterItem)}) {
        // The highlighter needs a style it can draw with. With the outline style it makes nothing
        // anyway, and the loop would pass without testing Escape.
        board.tool(tool, tool == Item::HighLighterItem ? Item::HighlightBrushStyle : Item::OutlineStyle);
        board.press(QPointF(10, 10));
        board.moveTo(QPointF(80, 60));
        board.key(Qt::Key_Escape);
        // The button still comes up after Escape, and this late release must not finish the
        // cancelled shape.
        board.release(QPointF(80, 60));
        QVERIFY2(board.shapes().isEmpty(), qPrintable(QString::number(tool)));
        QVERIFY(board.doc->items().size() == 9); // the nine handles, no rubber item left over
    }
    QCOMPARE(board.stack()->count(), 0);
    // With nothing in progress Escape goes back to selecting.
    QVERIFY(board.editing.only("selectShape").isEmpty());
    board.key(Qt::Key_Escape);
    QCOMPARE(board.editing.only("selectShape"), QStringList{"selectShape 1"});
}

void TestWbTools::urlTextTool_data()
{
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("url");
    QTest::addColumn<double>("boxWidth");
    QTest::addColumn<double>("width"); // -1: nothing is added
    // A box only 3 wide is widened to 100, while one of 150 stays as dragged.
    QTest::newRow("box 3 wide gets 100") << true << "Docs" << "https://example.org" << 3.0 << 100.0;
    QTest::newRow("box keeps its width") << true << "Docs" << "https://example.org" << 150.0 << 150.0;
    QTest::newRow("cancelled") << false << "Docs" << "https://example.org" << 150.0 << -1.0;
    QTest::newRow("no text") << true << "" << "https://example.org" << 150.0 << -1.0;
    QTest::newRow("no link") << true << "Docs" << "" << 150.0 << -1.0;
}

void TestWbTools::urlTextTool()
{
    QFETCH(bool, accepted);
    QFETCH(QString, text);
    QFETCH(QString, url);
    QFETCH(double, boxWidth);
    QFETCH(double, width);
    EditingBoard board;
    // The dialog is asked during the drag itself, so its answers have to be in place before that.
    board.editing.dialogAccepted = accepted;
    board.editing.dialogText = text;
    board.editing.dialogUrl = url;
    board.tool(Item::TextItem, Item::UrlTextStyle);
    // The box counts both end units, hence the -1: for a width of 3 the drag ends at x = 22, and
    // 22 - 20 + 1 = 3.
    board.drag(QPointF(20, 20), QPointF(20 + boxWidth - 1, 60));
    QCOMPARE(board.editing.only("hyperlinkDialog").size(), 1);
    // A link gets its text from the dialog, so the text editor must stay hidden, in the cancelled
    // rows too.
    QVERIFY(!board.editing.editor->isVisible());
    if (width < 0) {
        QVERIFY(board.shapes().isEmpty());
        QCOMPARE(board.stack()->count(), 0);
        return;
    }
    QCOMPARE(board.shapes().size(), 1);
    auto* link = static_cast<Text*>(board.shapes().first());
    QVERIFY(link->isUrlLink());
    QCOMPARE(link->urlLink(), url);
    QCOMPARE(link->toPlainText(), text);
    QCOMPARE(link->textWidth(), width);
    QCOMPARE(link->pos(), QPointF(20, 20));
    QCOMPARE(board.stack()->count(), 1);
    // The dragged box is cleared after use, so it cannot carry over to the next text.
    QCOMPARE(board.doc->textBoxRect, QRectF());
}

void TestWbTools::textToolOpensEditorAndMovesTexts()
{
    EditingBoard board;
    board.tool(Item::TextItem, Item::PlainTextStyle);
    board.drag(QPointF(30, 40), QPointF(179, 99));
    // The new text waits in the editor, which stands over the dragged box with its tool row above:
    // nothing is on the stack until the edit closes.
    KxTest::RecordingEditor* editor = board.editing.editor;
    QVERIFY(editor->isVisible());
    QVERIFY(editor->isNew);
    // The box is 179 - 30 + 1 = 150 wide and 99 - 40 + 1 = 60 high. The tool row takes 28 above
    // it, so the editor starts at y = 12 and is 88 high.
    QCOMPARE(editor->geometry(), QRect(30, 40 - 28, 150, 28 + 60));
    QCOMPARE(board.stack()->count(), 0);
    editor->box->setPlainText(QStringLiteral("Agenda"));
    // A press elsewhere commits it.
    board.press(QPointF(300, 250));
    board.release(QPointF(300, 250));
    QCOMPARE(board.stack()->count(), 1);
    QCOMPARE(board.shapes().size(), 1);
    auto* text = static_cast<Text*>(board.shapes().first());
    QCOMPARE(text->toPlainText(), QStringLiteral("Agenda"));

    // A press on the text lets it be dragged; the release makes one move, and none without a move.
    board.press(QPointF(40, 50));
    board.release(QPointF(40, 50));
    QCOMPARE(board.stack()->count(), 1);
    board.press(QPointF(40, 50));
    board.moveTo(QPointF(60, 80));
    board.release(QPointF(60, 80));
    QCOMPARE(board.stack()->count(), 2);
    QCOMPARE(board.command(1)->commandId(), 12);
    const auto* move = static_cast<const MoveShapeCommand*>(board.command(1));
    // The text moves by the distance of the mouse, (60, 80) - (40, 50) = (20, 30), so it keeps its
    // place under the pointer instead of jumping to it.
    QCOMPARE(move->oldPos, QPointF(30, 40));
    QCOMPARE(move->newPos, QPointF(50, 70));

    // A press while a double click is still set opens the text in the editor.
    board.doc->doubleClicked = true;
    // The text now stands at (50, 70), so this press hits it at the same spot as the earlier ones.
    board.press(QPointF(60, 80));
    QVERIFY(board.editing.editor->isVisible());
    QVERIFY(!board.editing.editor->isNew);
    // The editor works on the existing item, not on a copy, and the document notes its id as the
    // text being edited.
    QCOMPARE(board.editing.editor->item, text);
    QCOMPARE(board.doc->liveTextItemId, text->itemId);
}

void TestWbTools::selectToolMovesEachItemOnce()
{
    EditingBoard board;
    auto* a = board.doc->createEllipse(QRectF(0, 0, 40, 40), QBrush(Qt::red), QPen(Qt::black, 2), 1.0);
    auto* b = board.doc->createEllipse(QRectF(0, 0, 40, 40), QBrush(Qt::blue), QPen(Qt::black, 2), 1.0);
    a->setPos(QPointF(20, 20));
    b->setPos(QPointF(120, 20));
    // The command is neither pushed nor stored here, yet the stack counts it afterwards:
    // constructing it is enough. So the test must not push or delete it.
    new AddShapeCommand(board.doc.get(), a, true);
    new AddShapeCommand(board.doc.get(), b, true);
    board.tool(Item::SelectTool);
    a->setSelected(true);
    b->setSelected(true);
    board.doc->gridSnap = true;
    // The press lands in the middle of the first ellipse, which covers 20 to 60 both ways. The
    // second one moves along only because it is selected.
    board.press(QPointF(40, 40));
    board.moveTo(QPointF(50, 45));
    board.moveTo(QPointF(63, 58));
    board.release(QPointF(63, 58));
    // Two adds and two moves. The drag has two mouse moves, but each item gets a single command
    // for the whole way.
    QCOMPARE(board.stack()->count(), 4);
    for (int i : {2, 3}) {
        QCOMPARE(board.command(i)->commandId(), 12);
        const auto* move = static_cast<const MoveShapeCommand*>(board.command(i));
        // The mouse went (23, 18); with the grid on both items move by (20, 20), so the distance
        // between them stays the same.
        QCOMPARE(move->newPos - move->oldPos, QPointF(20, 20));
    }
    // A click that moves nothing makes no command.
    board.press(QPointF(80, 80));
    board.release(QPointF(80, 80));
    QCOMPARE(board.stack()->count(), 4);
}

void TestWbTools::rightButtonHighlightsWithFillColour()
{
    EditingBoard board;
    board.tool(Item::HighLighterItem, Item::HighlightBrushStyle);
    // Pen and brush get different colours, so the stroke's colour shows which of them it was taken
    // from.
    board.doc->currentPen.setColor(Qt::yellow);
    board.doc->currentBrush = QBrush(Qt::green);
    board.press(QPointF(10, 10), Qt::NoModifier, Qt::RightButton);
    // The held button is named in each call, since the helpers would otherwise send their default
    // one.
    board.moveTo(QPointF(60, 40), Qt::NoModifier, Qt::RightButton);
    board.release(QPointF(60, 40), Qt::NoModifier, Qt::RightButton);
    QCOMPARE(board.shapes().size(), 1);
    QCOMPARE(board.shapes().first()->pen().color(), QColor(Qt::green));
}

void TestWbTools::pointerModesTakeThePress()
{
    EditingBoard board;
    board.host.pointerOn = true;
    board.host.presenter = true;
    board.tool(Item::EllipseItem, Item::OutlineStyle);
    board.host.pointerOn = true; // the tool change turns it off
    board.doc->setPointerMode(1);
    // The ellipse tool is still chosen, so this drag would draw if the pointer mode did not take
    // the press first.
    board.drag(QPointF(50, 60), QPointF(90, 90));
    QVERIFY(board.shapes().isEmpty());
    // The pointer stays where the press was, not at the end of the drag.
    QCOMPARE(board.doc->livePointerPos, QPointF(50, 60));
    QVERIFY(board.sink.lines.first().startsWith("pointer 3 1 7 1"));
    board.mouse(QEvent::MouseButtonDblClick, QPointF(50, 60), Qt::LeftButton, Qt::LeftButton);
    // The double click only asks for mode 0. The request is recorded here and changes nothing in
    // the document, so the test sets the mode itself below.
    QCOMPARE(board.editing.only("pointerMode"), QStringList{"pointerMode 0"});

    board.doc->setPointerMode(0);
    board.press(QPointF(70, 70));
    // The host still has its pointer on, so a press in mode 0 asks for mode 1. The record is not
    // cleared in between, hence both entries.
    QCOMPARE(board.editing.only("pointerMode"), (QStringList{"pointerMode 0", "pointerMode 1"}));
    // Locked pointers take no press either, and a viewer's press is refused.
    board.editing.locked = true;
    board.doc->setPointerMode(2);
    board.drag(QPointF(10, 10), QPointF(90, 90));
    QVERIFY(board.shapes().isEmpty());
    board.editing.locked = false;
    board.host.presenter = false;
    board.doc->setPointerMode(1);
    board.press(QPointF(20, 30));
    // The position is still that of the first drag, so neither the press at (70, 70), the locked
    // drag nor the viewer's press has moved it.
    QCOMPARE(board.doc->livePointerPos, QPointF(50, 60));
}

void TestWbTools::pressOutsideSlideIsIgnored()
{
    EditingBoard board(QSize(300, 200));
    // The view is made larger than the 300 by 200 slide, so that (350, 250) is inside the view but
    // off the slide.
    board.view->resize(400, 300);
    board.tool(Item::EllipseItem, Item::OutlineStyle);
    board.press(QPointF(350, 250));
    board.moveTo(QPointF(100, 100));
    // Moving onto the slide with the button held must not start the shape late.
    QVERIFY(!board.doc->previewEllipse->scene());
    board.release(QPointF(100, 100));
    // The release clears the mark; if it stayed set, later presses on the slide would be ignored
    // too.
    QVERIFY(!board.doc->pressOutsideSlide);
    QVERIFY(board.shapes().isEmpty());
}

void TestWbTools::screenshotOfEveryTool()
{
    struct Tool
    {
        const char* name;
        int tool, style;
    };
    const Tool tools[] = {{"rectangle", 0, 0}, {"ellipse", 1, 1}, {"line", 5, 9}, {"dashed-line", 5, 10}, {"arrow", 5, 11},
                          {"brush", 7, 2}, {"regular-polygon", 8, 2}, {"highlighter", 10, 12}, {"highlighter-rectangle", 10, 13}};
    for (const Tool& t : tools) {
        // A fresh board for each tool keeps the shapes of the others out of the picture.
        EditingBoard board(QSize(240, 160));
        const bool highlighter = t.tool == Item::HighLighterItem;
        if (highlighter) {
            // Something to highlight: the stroke multiplies its colour into the words below it.
            Text* words = board.doc->createText(QStringLiteral("<span style=\"font-size:20pt\">Words below</span>"), 1.0);
            words->setPos(QPointF(40, 55));
            new AddShapeCommand(board.doc.get(), words, false);
        }
        board.tool(t.tool, t.style);
        board.doc->currentPen = QPen(QBrush(highlighter ? QColor(255, 230, 0) : QColor(30, 80, 200)), highlighter ? 14 : 4,
                                     Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        board.doc->currentBrush = QBrush(QColor(250, 200, 60));
        board.press(QPointF(30, 30));
        // The points follow a curve, from (50, 31.6) to (190, 132.4), so brush and highlighter
        // show a real stroke, while the other tools use the same path as a plain drag.
        for (int i = 1; i <= 8; ++i)
            board.moveTo(QPointF(30 + i * 20, 30 + (i * i) * 1.6));
        board.release(QPointF(190, 132));
        // The words below the highlighter count as a shape as well.
        QCOMPARE(board.shapes().size(), highlighter ? 2 : 1);
        KxTest::saveScreenshot(board.view.get(), QStringLiteral("wb-tool-%1.png").arg(QLatin1String(t.name)));
    }
    {
        EditingBoard board(QSize(240, 160));
        board.tool(Item::FreehandPolygonTool, Item::FilledStyle);
        board.doc->currentPen = QPen(QBrush(QColor(200, 40, 40)), 3);
        board.doc->currentBrush = QBrush(QColor(120, 220, 140));
        for (const QPointF& p : {QPointF(40, 40), QPointF(200, 50), QPointF(150, 130), QPointF(60, 120)})
            board.click(p);
        board.key(Qt::Key_Return);
        QCOMPARE(board.shapes().size(), 1);
        KxTest::saveScreenshot(board.view.get(), QStringLiteral("wb-tool-freehand-polygon.png"));
    }
    {
        EditingBoard board(QSize(240, 160));
        board.tool(Item::TextItem, Item::PlainTextStyle);
        board.drag(QPointF(30, 60), QPointF(210, 100));
        board.editing.editor->box->setHtml(QStringLiteral("<b>Agenda</b> for <i>Monday</i>"));
        // Closes the edit directly, so the text is committed without a press elsewhere on the
        // slide.
        board.doc->textEditClosed(1);
        QCOMPARE(board.shapes().size(), 1);
        KxTest::saveScreenshot(board.view.get(), QStringLiteral("wb-tool-text.png"));
    }
}

// Takes the place of QTEST_MAIN. The moc include after it is needed because the Q_OBJECT class is
// declared in a .cpp and not in a header.
KX_TEST_MAIN_ISOLATED(TestWbTools)
#include "tst_wbtools.moc"
