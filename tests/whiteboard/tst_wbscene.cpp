// The slide scene, its view and handles: zoom, background, grid snapping, input filtering, links
// from text items, and a picture of a slide holding every shape.
#include "wbtestsupport.h"

#include "tests/support/boxanswerer.h"

#include "whiteboard/document/document.h"
#include "whiteboard/document/documentview.h"
#include "whiteboard/document/itemhandle.h"
#include "whiteboard/document/shapecommands.h"
#include "whiteboard/document/slidecommands.h"
#include "whiteboard/document/undostack.h"
#include "whiteboard/items/arrowline.h"
#include "whiteboard/items/brush.h"
#include "whiteboard/items/ellipse.h"
#include "whiteboard/items/highlighter.h"
#include "whiteboard/items/image.h"
#include "whiteboard/items/line.h"
#include "whiteboard/items/polygon.h"
#include "whiteboard/items/text.h"

#include <QComboBox>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QtTest>

#include <memory>

using namespace KX;
using KxTest::FakeWorkbook;
using KxTest::RecordingHost;

namespace {

// Every test builds its own Board, so no document, undo stack or fake state carries over between
// tests or data rows. The fakes are declared before the document and the view, which take their
// addresses, so they are constructed first and destroyed last.
struct Board
{
    RecordingHost host;
    FakeWorkbook workbook;
    std::unique_ptr<Document> doc;
    std::unique_ptr<DocumentView> view;

    explicit Board(const QRectF& rect = QRectF(0, 0, 800, 600))
    {
        doc.reset(new Document(&host, &workbook, 2));
        doc->setSceneRect(rect);
        view.reset(new DocumentView(&host, &workbook, doc.get(), QStringLiteral("Slide 1")));
    }
    // The view goes before the document it was given a pointer to, and both go while host and
    // workbook still exist, since members are destroyed only after this body has run.
    ~Board()
    {
        view.reset();
        doc.reset();
    }
};

// Hands a double-click straight to the item through the scene, so there is no hit testing, no
// mouse position and no need for a shown view. The item must already be in that scene:
// QGraphicsScene::sendEvent() refuses an item that belongs elsewhere.
void sendDoubleClick(QGraphicsScene* scene, QGraphicsItem* item, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMouseDoubleClick);
    event.setButton(Qt::LeftButton);
    event.setModifiers(modifiers);
    scene->sendEvent(item, &event);
}

} // namespace

// Qt Test runs each private slot as a test, and a slot named like another plus _data supplies its
// rows. A function declared outside this section, or a data slot whose name does not match, is not
// picked up that way.
class TestWbScene : public QObject
{
    Q_OBJECT

private slots:
    void zoom_data();
    void zoom();
    void wheelStepsZoomBox_data();
    void wheelStepsZoomBox();
    void snapToGrid_data();
    void snapToGrid();
    void contentsRect();
    void scaledBackgroundFollowsSlide();
    void oversizedBackgroundRefused();
    void itemLookupSkipsHandles();
    void handlePlacement();
    void viewerInputFilter();
    void spacePansAndReleaseRestores();
    void modifiedMarkFollowsUndoIndex();
    void textLinksOpenOnlyWebAndMail_data();
    void textLinksOpenOnlyWebAndMail();
    void linkBarFollowsWhoMayChangeTheLink_data();
    void linkBarFollowsWhoMayChangeTheLink();
    void everyShapeOnOneSlide();
    void handlesRestackInOrder();
    void backgroundQuestion_data();
    void backgroundQuestion();
};

// The accepted range is 0.15 to 400, both ends included. A factor outside it is not clamped to the
// nearer end but becomes 1.0, so 500 gives 1 and not 400.
void TestWbScene::zoom_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("zoom");
    QTest::newRow("too small") << 0.1 << 1.0;
    QTest::newRow("smallest") << 0.15 << 0.15;
    QTest::newRow("half") << 0.5 << 0.5;
    QTest::newRow("one") << 1.0 << 1.0;
    QTest::newRow("largest") << 400.0 << 400.0;
    QTest::newRow("too large") << 500.0 << 1.0;
    // NaN compares false with every bound, so a check that only asks "too small or too large?"
    // would let it through to the view's transform.
    QTest::newRow("not a number") << qQNaN() << 1.0;
}

void TestWbScene::zoom()
{
    QFETCH(double, factor);
    QFETCH(double, zoom);
    Board board;
    // Starting from 3 tells the outcomes apart: a refused factor has to reset the zoom to 1, and
    // merely keeping the previous value would leave 3 here.
    board.doc->setZoomFactor(3);
    board.doc->setZoomFactor(factor);
    QCOMPARE(board.doc->zoomFactor(), zoom);
    // Zooming the document must reach the view, equally on both axes, while the scene rectangle
    // stays in unscaled slide coordinates.
    QCOMPARE(board.view->transform().m11(), zoom);
    QCOMPARE(board.view->transform().m22(), zoom);
    QCOMPARE(board.view->sceneRect(), board.doc->sceneRect());
}

void TestWbScene::wheelStepsZoomBox_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<int>("delta");
    QTest::addColumn<QString>("selected");
    QTest::newRow("forward") << "100%" << 120 << "150%";
    QTest::newRow("backward") << "100%" << -120 << "75%";
    // In the box, 200% is followed by "Width", which is no percentage. A step forward must stop at
    // the last percentage instead of running on into the fit entries.
    QTest::newRow("forward at the top") << "200%" << 120 << "200%";
    QTest::newRow("backward at the bottom") << "25%" << -120 << "25%";
    QTest::newRow("no delta") << "100%" << 0 << "100%";
}

void TestWbScene::wheelStepsZoomBox()
{
    QFETCH(QString, current);
    QFETCH(int, delta);
    QFETCH(QString, selected);
    QComboBox box;
    // The percentages carry their number as item data while the three fit entries below carry
    // none. That makes 6 + 3 = 9 entries, with "Window" at index 8.
    for (int percent : {25, 50, 75, 100, 150, 200})
        box.addItem(QStringLiteral("%1%").arg(percent), percent);
    for (const char* fit : {"Width", "Height", "Window"})
        box.addItem(QLatin1String(fit));
    // The box is not editable, so setCurrentText() selects the entry with this text, and the step
    // starts from a real index.
    box.setCurrentText(current);
    GraphicsScene::stepZoomBox(&box, delta);
    QCOMPARE(box.currentText(), selected);
    // Stepping may only move the selection; the count and the last entry show that the list itself
    // was left as it was.
    QCOMPARE(box.count(), 9);
    QCOMPARE(box.itemText(8), QStringLiteral("Window"));
}

// With a grid of 10, positive values round to the nearest step and the half goes up: 14 gives 10,
// 15 gives 20. The negative rows drop the part beyond a full step towards zero, so -7 gives 0 and
// -13 gives -10.
void TestWbScene::snapToGrid_data()
{
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("snapped");
    QTest::newRow("14") << 14 << 10;
    QTest::newRow("15") << 15 << 20;
    QTest::newRow("-7") << -7 << 0;
    QTest::newRow("-13") << -13 << -10;
}

void TestWbScene::snapToGrid()
{
    QFETCH(int, v);
    QFETCH(int, snapped);
    QCOMPARE(GraphicsScene::snapToGrid(v, 10), snapped);
}

void TestWbScene::contentsRect()
{
    Board board;
    // The handles are in the scene with empty rectangles; they count like any item.
    const QRectF empty = board.doc->contentsRect();
    // A slide without shapes therefore has a small contents rectangle at the origin, not a null
    // one. Callers cannot use isEmpty() on it to find out whether a slide has shapes.
    QCOMPARE(empty, QRectF(0, 0, 24, 16));
    auto* image = board.doc->createImage(QPixmap(40, 20), -1);
    image->setPos(QPointF(100, 50));
    // The bare new is the whole step: constructing a command applies it and puts it on the
    // document's undo stack, which the undo() calls in other tests rely on. That is why the
    // pointer is neither kept nor deleted here.
    new AddShapeCommand(board.doc.get(), image, false);
    // The image spans x 100 to 140 and y 50 to 70, and the expected rectangle ends one short of
    // each, at 139 and 69. Its top left stays at the origin because the handles are still counted.
    QCOMPARE(board.doc->contentsRect(), QRectF(0, 0, 139, 69));
}

void TestWbScene::scaledBackgroundFollowsSlide()
{
    Board board(QRectF(0, 0, 1000, 800));
    board.workbook.images.insert(5, FakeWorkbook::png(QSize(1600, 800), Qt::darkGreen));
    new SetBackgroundImageStyleCommand(board.doc.get(), GraphicsScene::Scaled, false);
    new SetBackgroundImageCommand(board.doc.get(), 5, false);
    // The picture keeps its proportions and fits inside the slide: the smaller of 1000/1600 and
    // 800/800 is 0.625, so 1600 x 800 becomes 1000 x 500.
    QCOMPARE(board.doc->backgroundPixmap.size(), QSize(1000, 500));
    // Takes the old rectangle, then the new one. Halving the width has to rescale the pixmap as
    // well: 500/1600 is 0.3125, giving 500 x 250.
    new SetBackgroundRectCommand(board.doc.get(), board.doc->sceneRect(), QRectF(0, 0, 500, 800), false);
    QCOMPARE(board.doc->backgroundPixmap.size(), QSize(500, 250));
    // An id of -1 means no background image.
    new SetBackgroundImageCommand(board.doc.get(), -1, false);
    QVERIFY(board.doc->backgroundPixmap.isNull());
    // The first undo brings the picture back at the size for the slide as it is now, 500 wide.
    // Only the second undo restores the wider slide, and the pixmap has to grow with it.
    board.doc->getUndoStack()->stack()->undo();
    QCOMPARE(board.doc->backgroundPixmap.size(), QSize(500, 250));
    board.doc->getUndoStack()->stack()->undo();
    QCOMPARE(board.doc->sceneRect(), QRectF(0, 0, 1000, 800));
    QCOMPARE(board.doc->backgroundPixmap.size(), QSize(1000, 500));
}

void TestWbScene::oversizedBackgroundRefused()
{
    Board board;
    QImage wide(9000, 8000, QImage::Format_Mono); // over the pixel limit, tiny as a PNG
    // A new QImage holds uninitialised memory. One uniform value makes the pixels defined and lets
    // the 72 million of them compress to a small file, so only the pixel count can be the reason
    // for refusal.
    wide.fill(0);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    wide.save(&buffer, "PNG");
    board.workbook.images.insert(9, bytes);
    new SetBackgroundImageCommand(board.doc.get(), 9, false);
    // The slide still records which image was set; only the decoded pixmap stays empty. Code that
    // draws the background must therefore check the pixmap and not the id.
    QCOMPARE(board.doc->backgroundImageId, 9);
    QVERIFY(board.doc->backgroundPixmap.isNull());
}

void TestWbScene::itemLookupSkipsHandles()
{
    Board board;
    auto* line = board.doc->createLine(QLineF(0, 0, 10, 10), QPen(), 1);
    new AddShapeCommand(board.doc.get(), line, false);
    QCOMPARE(board.doc->itemById(line->itemId), line);
    // An unknown id is an ordinary result, not an error: null from itemById() and -1 from
    // itemIndex().
    QCOMPARE(board.doc->itemById(999), nullptr);
    QCOMPARE(board.doc->itemIndex(999), -1);
    // Handles sit in the same scene as the shapes, so toItem() is the filter that keeps them from
    // being treated as slide content.
    QCOMPARE(board.doc->toItem(board.doc->rotateHandle), nullptr);
    // After an item with id 7 is added the next factory id is 9.
    auto* seven = new Ellipse(7, Item::OutlineStyle, nullptr, QRectF(0, 0, 5, 5));
    new AddShapeCommand(board.doc.get(), seven, false);
    // This ellipse never enters the scene or a command, so the test has to own it.
    std::unique_ptr<Ellipse> next(board.doc->createEllipse(QRectF(), QBrush(), QPen(), 1));
    QCOMPARE(next->itemId, 9);
}

void TestWbScene::handlePlacement()
{
    ItemHandle handle(nullptr, ItemHandle::Rotation, ItemHandle::Round);
    handle.placeOn(QRectF(10, 20, 30, 40), 45);
    // The target's centre is (10 + 15, 20 + 20) = (25, 40), and a 7 x 7 handle centred there
    // starts 3.5 to the left and above. The transform origin is that same centre, so the 45 degree
    // rotation turns the handle on the spot.
    QCOMPARE(handle.rect(), QRectF(21.5, 36.5, 7, 7));
    QCOMPARE(handle.transformOriginPoint(), QPointF(25, 40));
    QCOMPARE(handle.rotation(), 45.0);
    // type() tells handles from other graphics items, while handleType() tells the handles from
    // one another; the two values are separate.
    QCOMPARE(handle.type(), int(QGraphicsItem::UserType + 2));

    // The rotation handle draws its line only for an anchor away from the origin.
    auto drawn = [&handle](QPointF anchor) {
        handle.setAnchorPoint(anchor.x(), anchor.y());
        handle.placeOn(QRectF(50, 50, 0, 0), 0);
        QImage image(100, 100, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // Painting is called without a style option or widget, so paint() has to manage without
        // reading either.
        handle.paint(&painter, nullptr, nullptr);
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 40; ++x) // left of the handle itself
                if (image.pixelColor(x, y) != QColor(Qt::white))
                    return true;
        return false;
    };
    QVERIFY(!drawn(QPointF(0, 0)));
    QVERIFY(drawn(QPointF(0, 1)));
}

void TestWbScene::viewerInputFilter()
{
    Board board;
    board.view->editable = false;
    board.view->resize(400, 300);
    board.view->show();
    // The click position is worked out by mapFromScene(), which depends on the final window size,
    // so the view must be resized and on screen before that.
    QVERIFY(QTest::qWaitForWindowExposed(board.view.get()));
    auto* ellipse = board.doc->createEllipse(QRectF(0, 0, 100, 100), QBrush(Qt::red), QPen(), 1);
    new AddShapeCommand(board.doc.get(), ellipse, false);
    board.doc->setRubberBandSelection(true);
    const QPoint inside = board.view->mapFromScene(QPointF(50, 50));
    // The same click is sent twice at the ellipse's centre. A view that is not editable swallows
    // it until the host's pointer is on; then it selects as usual.
    QTest::mouseClick(board.view->viewport(), Qt::LeftButton, Qt::NoModifier, inside);
    QVERIFY(!ellipse->isSelected());
    board.host.pointerOn = true;
    QTest::mouseClick(board.view->viewport(), Qt::LeftButton, Qt::NoModifier, inside);
    QVERIFY(ellipse->isSelected());
    // Space on a view that may not be edited starts no panning.
    QTest::keyPress(board.view.get(), Qt::Key_Space);
    QVERIFY(!board.view->panning);
}

void TestWbScene::spacePansAndReleaseRestores()
{
    Board board;
    board.view->show();
    QVERIFY(QTest::qWaitForWindowExposed(board.view.get()));
    board.doc->activeTool = Item::SelectTool;
    QTest::keyPress(board.view.get(), Qt::Key_Space);
    QVERIFY(board.view->panning);
    // Panning switches editing off while Space is held, and the release must switch it on again,
    // or the view would stay read-only.
    QVERIFY(!board.view->editable);
    QCOMPARE(board.view->dragMode(), QGraphicsView::ScrollHandDrag);
    // A key held down also produces release events, marked as auto-repeat. The event is built by
    // hand to set that flag; if it counted as a real release, panning would stop while the key is
    // still down.
    QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(board.view.get(), &repeat);
    QVERIFY(board.view->panning);
    QTest::keyRelease(board.view.get(), Qt::Key_Space);
    QVERIFY(!board.view->panning);
    QVERIFY(board.view->editable);
    QCOMPARE(board.view->dragMode(), QGraphicsView::RubberBandDrag);
    // Only the field changes here, so the view is still in RubberBandDrag when Space goes down.
    // Ending in NoDrag shows that the release picks the drag mode from the active tool instead of
    // restoring the earlier one.
    board.doc->activeTool = Item::EllipseItem;
    QTest::keyPress(board.view.get(), Qt::Key_Space);
    QTest::keyRelease(board.view.get(), Qt::Key_Space);
    QCOMPARE(board.view->dragMode(), QGraphicsView::NoDrag);
}

void TestWbScene::modifiedMarkFollowsUndoIndex()
{
    Board board;
    new AddShapeCommand(board.doc.get(), board.doc->createEllipse(QRectF(), QBrush(), QPen(), 1), false);
    QVERIFY(board.workbook.modified);
    // The fake keeps the flag once it is set, so it is cleared to let the next check see only what
    // the undo does.
    board.workbook.modified = false;
    // Declares the empty stack to be the saved state. The undo moves the index from 1 to 0, which
    // matches, so the workbook must not be marked as modified.
    board.doc->savedUndoIndex = 0;
    board.doc->getUndoStack()->stack()->undo();
    QVERIFY(!board.workbook.modified);
    // The redo moves the index to 1, away from the saved 0, which would normally count as a
    // change. While the host is loading, such moves must not mark the workbook.
    board.host.loading = true;
    board.doc->getUndoStack()->stack()->redo();
    QVERIFY(!board.workbook.modified);
}

void TestWbScene::textLinksOpenOnlyWebAndMail_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("opened");
    QTest::newRow("https") << "https://example.com/agenda" << true;
    QTest::newRow("mailto") << "mailto:team@example.com" << true;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("shell-ish") << "javascript:alert(1)" << false;
}

// Each link is tried on two routes, the double-click and the link bar's button, so the check on
// the scheme has to hold for both.
void TestWbScene::textLinksOpenOnlyWebAndMail()
{
    QFETCH(QString, link);
    QFETCH(bool, opened);
    Board board;
    // In a view that is not editable a plain double-click follows the link, without a modifier
    // key.
    board.view->editable = false;
    auto* text = board.doc->createText(QStringLiteral("agenda"), 1);
    text->setUrlMode(true, board.doc.get());
    text->setUrlLink(link);
    new AddShapeCommand(board.doc.get(), text, false);
    sendDoubleClick(board.doc.get(), text);
    QCOMPARE(board.host.opened, opened ? QStringList{link} : QStringList{});
    // The bar's button slot receives only a button number, so the text item it acts on has to be
    // set first.
    board.doc->showUrlToolbarFor(text);
    board.doc->SlotUrlMiniToolbarButtonPressed(0);
    // An allowed link has now been opened twice, once by each route; a refused one must still
    // stand at zero.
    QCOMPARE(board.host.opened.size(), opened ? 2 : 0);

    // Hovering the selected link tells how to open it for everyone, with this desktop's key.
    text->setSelected(true);
    QGraphicsSceneHoverEvent hover(QEvent::GraphicsSceneHoverMove);
    board.doc->sendEvent(text, &hover);
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("Double click to edit\nCtrl click to open URL link for everyone"));
    // The tooltip text is global to the application. Left showing, it could satisfy the wait in
    // the next row before that row's hover had done anything.
    QToolTip::hideText();
}

// The first two columns are set on the fakes, the last two are what the bar must offer. In these
// rows launching for everyone goes with being the presenter, while editing goes with the slide not
// being someone else's.
void TestWbScene::linkBarFollowsWhoMayChangeTheLink_data()
{
    QTest::addColumn<bool>("presenter");
    QTest::addColumn<bool>("viewerSlide");
    QTest::addColumn<bool>("forEveryone");
    QTest::addColumn<bool>("edit");
    QTest::newRow("presenter's own slide") << true << false << true << true;
    QTest::newRow("own slide, not presenting") << false << false << false << true;
    // A guest watching the presenter's slide: Launch For Me only.
    QTest::newRow("viewer of the presenter's slide") << false << true << false << false;
}

void TestWbScene::linkBarFollowsWhoMayChangeTheLink()
{
    QFETCH(bool, presenter);
    QFETCH(bool, viewerSlide);
    Board board;
    board.host.presenter = presenter;
    board.workbook.viewer = viewerSlide;
    board.view->editable = !viewerSlide;
    auto* text = board.doc->createText(QStringLiteral("agenda"), 1);
    text->setUrlMode(true, board.doc.get());
    text->setUrlLink(QStringLiteral("http://example.com"));
    new AddShapeCommand(board.doc.get(), text, false);
    board.doc->showUrlToolbarFor(text);
    // QTEST compares with the named column of the current row, which is why forEveryone and edit
    // are not fetched above.
    QTEST(board.host.barLaunchForEveryone, "forEveryone");
    QTEST(board.host.barEdit, "edit");
    // Edit pressed all the same (a click queued before the bar changed) edits only where allowed.
    board.doc->SlotUrlMiniToolbarButtonPressed(2);
    // Where editing is allowed the host must see exactly one edit and the text must become
    // selected. For the viewer neither may happen, so the slot has to check for itself and not
    // trust the bar's state.
    QTEST(board.host.linksEdited == 1, "edit");
    QTEST(text->isSelected(), "edit");
}

void TestWbScene::everyShapeOnOneSlide()
{
    Board board(QRectF(0, 0, 640, 420));
    Document* doc = board.doc.get();
    board.host.presenter = true;
    // Stored before the image item is created: that item gets an empty pixmap and id 4, so its
    // pixels have to come from the workbook.
    board.workbook.images.insert(4, FakeWorkbook::png(QSize(120, 80), QColor(70, 130, 180)));
    const QPen pen(QBrush(Qt::darkBlue), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // The create functions take no style argument, so the active tool style is set ahead of the
    // shapes that depend on it.
    doc->activeToolStyle = Item::FilledStyle;
    new AddShapeCommand(doc, doc->createEllipse(QRectF(20, 20, 140, 80), QBrush(Qt::yellow), pen, 1), false);
    doc->activeToolStyle = Item::SolidStyle;
    auto* polygon = doc->createPolygon(Polygon::makeRegularPolygon(QRectF(190, 20, 100, 100), 6), QBrush(), QPen(QBrush(Qt::darkGreen), 3), 1);
    polygon->setClosed(true);
    new AddShapeCommand(doc, polygon, false);
    doc->activeToolStyle = Item::OutlineStyle;
    // QPolygonF made from a rectangle repeats its first point at the end, so this outline is
    // already closed, unlike the regular polygon above.
    new AddShapeCommand(doc, doc->createPolygon(QPolygonF(QRectF(320, 20, 120, 80)), QBrush(), pen, 1), false);
    new AddShapeCommand(doc, doc->createLine(QLineF(20, 140, 200, 180), QPen(QBrush(Qt::red), 3), 1), false);
    auto* dashed = doc->createLine(QLineF(20, 200, 200, 240), QPen(QBrush(Qt::black), 2), 1);
    dashed->setItemStyle(Item::DashedLineStyle);
    new AddShapeCommand(doc, dashed, false);
    new AddShapeCommand(doc, doc->createArrowLine(QLineF(240, 150, 420, 230), QPen(QBrush(Qt::darkMagenta), 3), 1), false);
    QPainterPath stroke(QPointF(20, 300));
    for (int x = 20; x <= 200; x += 10)
        stroke.lineTo(x, 300 + 30 * std::sin(x / 20.0));
    new AddShapeCommand(doc, doc->createBrush(stroke, QBrush(), pen, 1), false);
    doc->activeToolStyle = Item::HighlightRectangleStyle;
    QPainterPath area;
    // Covers x 15 to 205 and y 135 to 245, enough to lie over both the red line and the dashed
    // one. It is added after them, so it stacks above.
    area.addRect(15, 135, 190, 110);
    auto* highlight = doc->createHighlighter(area, QPen(QBrush(QColor(255, 240, 0)), 15), 1);
    highlight->setItemStyle(Item::HighlightRectangleStyle);
    new AddShapeCommand(doc, highlight, false);
    auto* image = doc->createImage(QPixmap(), 4);
    image->setPos(QPointF(470, 30));
    new AddShapeCommand(doc, image, false);
    image->setRect(QRectF(0, 0, 120, 80));
    auto* text = doc->createText(QStringLiteral("<p>Every <b>shape</b> on one slide</p>"), 1);
    text->setPos(QPointF(250, 280));
    text->setTextWidth(200);
    new AddShapeCommand(doc, text, false);
    text->scaleFontSizes(text->toHtml());
    auto* link = doc->createText(QStringLiteral("example.com"), 1);
    link->setUrlMode(true, doc);
    link->setPos(QPointF(470, 140));
    new AddShapeCommand(doc, link, false);
    // Selecting a shape brings the handles into the picture too.
    polygon->setSelected(true);

    // Larger than the 640 x 420 slide, so the whole slide fits without scrolling.
    board.view->resize(680, 460);
    board.view->show();
    QVERIFY(QTest::qWaitForWindowExposed(board.view.get()));
    const QPixmap shot = board.view->grab();
    const QImage picture = shot.toImage();
    // Spot checks: the yellow ellipse, the image's colour, the highlighter's multiplied red line.
    const QPoint ellipseCentre = board.view->mapFromScene(QPointF(90, 60));
    // Exact colours can be compared because the points lie deep inside flat areas, away from
    // smoothed edges. That also absorbs the small shift between viewport coordinates and the
    // grabbed view, which includes its frame.
    QCOMPARE(picture.pixelColor(ellipseCentre), QColor(Qt::yellow));
    const QPoint imageCentre = board.view->mapFromScene(QPointF(530, 70));
    QCOMPARE(picture.pixelColor(imageCentre), QColor(70, 130, 180));
    // The picture is written only when this variable is set. The directory must already exist,
    // since saving does not create it and a failed save fails the test.
    const QByteArray dir = qgetenv("KX_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        QVERIFY(shot.save(QString::fromLocal8Bit(dir) + QStringLiteral("/whiteboard-every-shape.png")));
}

void TestWbScene::handlesRestackInOrder()
{
    // The window empties a slide and has it put its handles back: they stack rotation first, then
    // the corners, then the bottom, left, top and right edges.
    Board board;
    // items() returns its own list, so removing while looping is fine. removeItem() does not
    // delete the handles, which lets the document add the same ones again.
    for (QGraphicsItem* graphics : board.doc->items())
        board.doc->removeItem(graphics);
    board.doc->addItemHandles();
    QList<int> kinds;
    // Ascending order lists the lowest item first. The cast holds only because nothing but handles
    // is on this slide.
    for (QGraphicsItem* graphics : board.doc->items(Qt::AscendingOrder))
        kinds.append(static_cast<ItemHandle*>(graphics)->handleType() - QGraphicsItem::UserType);
    // Read with the order above, 1 is the rotation handle, 5, 6, 3 and 4 are the corners, and 9,
    // 10, 7 and 8 are the bottom, left, top and right edges.
    QCOMPARE(kinds, (QList<int>{1, 5, 6, 3, 4, 9, 10, 7, 8}));
}

// The ids are listed in the order pushed. Command 8 comes last in every row, also when the box is
// dismissed: closing it declines the adjustment, not the background.
void TestWbScene::backgroundQuestion_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QList<int>>("commands");
    QTest::newRow("Enlarge Slide") << "Enlarge Slide" << QList<int>{18, 8};
    QTest::newRow("Scale Contents") << "Scale Contents" << QList<int>{9, 8};
    QTest::newRow("Escape") << "escape" << QList<int>{8};
    QTest::newRow("the window's close button") << "close" << QList<int>{8};
}

void TestWbScene::backgroundQuestion()
{
    QFETCH(QString, answer);
    QFETCH(QList<int>, commands);
    Board board(QRectF(0, 0, 200, 100));
    // Has to be set up before applyBackgroundImage(), which asks its question during the call. The
    // answer is captured by value because the function runs later, once the box is up.
    KxTest::whenBoxShown([answer](QMessageBox* box) {
        if (answer == "escape")
            return QTest::keyClick(box, Qt::Key_Escape);
        if (answer == "close")
            return void(box->close());
        // Buttons are found by their visible text, so a reworded button would match nothing and
        // the box would be left unanswered.
        for (QAbstractButton* button : box->buttons())
            if (button->text() == answer)
                return button->click();
    });
    // Larger than the 200 x 100 slide in both directions, which gives the document a reason to
    // ask.
    QPixmap picture(300, 120);
    picture.fill(Qt::darkGreen);
    board.doc->applyBackgroundImage(picture, QString());
    UndoStack* stack = board.doc->getUndoStack();
    QList<int> pushed;
    for (int i = 0; i < stack->count(); ++i)
        pushed.append(stack->command(i)->id());
    QCOMPARE(pushed, commands);
}

// Supplies main() with the application object that the widgets and pixmaps need. The moc include
// below is required because a class with Q_OBJECT is defined in a source file.
QTEST_MAIN(TestWbScene)
#include "tst_wbscene.moc"
