// Undo commands and command maps: every command travels as a map to a second slide and lands the
// same; the map reader refuses what it cannot trust; ids stay unique on a slide.
#include "wbtestsupport.h"

#include "whiteboard/document/commandmapreader.h"
#include "whiteboard/document/document.h"
#include "whiteboard/document/shapecommands.h"
#include "whiteboard/document/slidecommands.h"
#include "whiteboard/document/slidemaps.h"
#include "whiteboard/document/textcommands.h"
#include "whiteboard/document/undostack.h"
#include "whiteboard/document/valuecommands.h"
#include "whiteboard/items/arrowline.h"
#include "whiteboard/items/boundedimage.h"
#include "whiteboard/items/brush.h"
#include "whiteboard/items/ellipse.h"
#include "whiteboard/items/highlighter.h"
#include "whiteboard/items/image.h"
#include "whiteboard/items/line.h"
#include "whiteboard/items/polygon.h"
#include "whiteboard/items/text.h"

#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <set>

using namespace KX;
using KxTest::FakeWorkbook;
using KxTest::RecordingHost;

using CommandMaker = std::function<void(Document*)>;
// Lets a data table hold the functions themselves as column values, so each row brings its own
// edit.
Q_DECLARE_METATYPE(CommandMaker)

namespace {

// Each Slide below puts a picture under this id in its workbook, so an id that arrives in a map
// can be resolved at the viewer as well as at the presenter.
constexpr int kPictureId = 7;

// One slide with its window and workbook.
struct Slide
{
    // The order of these members counts. The document gets pointers to the host and the workbook,
    // and members are destroyed in reverse order, so the document goes first, while both still
    // exist.
    RecordingHost host;
    FakeWorkbook workbook;
    std::unique_ptr<Document> doc;

    Slide()
    {
        workbook.images.insert(kPictureId, FakeWorkbook::png(QSize(40, 30), Qt::darkCyan));
        doc.reset(new Document(&host, &workbook, 1));
        // A fixed rectangle, because a QGraphicsScene without one reports a rectangle that grows
        // with its items; describe() compares sceneRect, and command 18 changes it.
        doc->setSceneRect(0, 0, 800, 600);
    }
    // Gives the document's UndoStack. Tests call undo() and redo() on the inner stack that its own
    // stack() returns, which is why stack()->stack() appears below.
    UndoStack* stack() const { return doc->getUndoStack(); }
};

// Looks for the first item of a type in the scene's order. The cast is unchecked, so T has to be
// the class that belongs to the type number. After populate() there is one item of each kind, so
// the result is unambiguous; without a match it returns null, which the twelveTimes edit below
// relies on.
template <typename T>
T* first(Document* doc, int type)
{
    for (QGraphicsItem* graphics : doc->items()) {
        Item* item = doc->toItem(graphics);
        if (item && item->itemType() == type)
            return static_cast<T*>(item);
    }
    return nullptr;
}

// What a slide shows: every item's map (text by its words and colour), and the slide's own state.
QVariantMap describe(Document* doc)
{
    QVariantMap all;
    for (QGraphicsItem* graphics : doc->items()) {
        Item* item = doc->toItem(graphics);
        if (!item)
            continue;
        QVariantMap map = item->toMap();
        // The rendered picture of a text is left out, and its HTML is replaced by the plain words,
        // so two slides count as equal when the words and the colour agree. shown() is the strict
        // comparison that keeps both.
        map.remove("newTextImage");
        if (item->itemType() == Item::TextItem) {
            map.insert("h", static_cast<Text*>(item)->toPlainText());
            map.insert("pen", item->pen().color());
        }
        // Keyed by item id, so the order in which the scene lists its items has no influence on
        // the comparison.
        all.insert(QString::number(item->itemId), map);
    }
    all.insert("backgroundImageId", doc->backgroundImageId);
    all.insert("backgroundStyle", doc->backgroundStyle);
    all.insert("sceneRect", doc->sceneRect());
    all.insert("backgroundLink", doc->backgroundLink);
    // The undo position is part of the state: two slides with equal items but different places on
    // their stacks compare as different.
    all.insert("undoIndex", doc->getUndoStack()->index());
    return all;
}

// Every kind of shape, each added through its command with sending on.
void populate(Document* doc)
{
    QPen pen(QBrush(Qt::darkBlue), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // A command's constructor carries out the edit and lists the command on the slide's stack, so
    // the bare `new` is the whole step. The last argument turns sending on, which leaves one map
    // per command in host.sent for a viewer to replay.
    new AddShapeCommand(doc, doc->createEllipse(QRectF(0, 0, 120, 60), QBrush(Qt::yellow), pen, 1.0), true);
    auto* polygon = doc->createPolygon(QPolygonF(QVector<QPointF>{{200, 20}, {300, 40}, {260, 120}}), QBrush(Qt::green), pen, 1.0);
    new AddShapeCommand(doc, polygon, true);
    new AddShapeCommand(doc, doc->createLine(QLineF(10, 200, 200, 260), pen, 1.0), true);
    new AddShapeCommand(doc, doc->createArrowLine(QLineF(300, 200, 420, 260), pen, 1.0), true);
    auto* text = doc->createText(QStringLiteral("<html><head></head><body><p>Plan <b>B</b></p></body></html>"), 1.0);
    // Width and position are set before the add command is made, so that its map already describes
    // the text as it will stand.
    text->setTextWidth(150);
    text->setPos(QPointF(450, 20));
    new AddShapeCommand(doc, text, true);
    QPainterPath stroke(QPointF(20, 400));
    stroke.lineTo(80, 420);
    stroke.lineTo(140, 380);
    new AddShapeCommand(doc, doc->createBrush(stroke, QBrush(Qt::NoBrush), pen, 1.0), true);
    QPainterPath area;
    area.addRect(200, 380, 100, 40);
    new AddShapeCommand(doc, doc->createHighlighter(area, QPen(QBrush(Qt::yellow), 15), 0.5), true);
    // Created with an empty pixmap and the id alone; the picture belongs to the workbook entry
    // that Slide made.
    auto* image = doc->createImage(QPixmap(), kPictureId);
    image->setPos(QPointF(500, 300));
    new AddShapeCommand(doc, image, true);
}

// Everything a slide shows, exactly: every item's map and where the scene puts it.
QVariantMap shown(Document* doc)
{
    QVariantMap all;
    for (QGraphicsItem* graphics : doc->items()) {
        Item* item = doc->toItem(graphics);
        if (!item)
            continue;
        const QString id = QString::number(item->itemId);
        all.insert("map " + id, item->toMap());
        // The scene transform and bounds catch what the maps could miss: an item whose values are
        // all right but which is drawn in another place or size.
        all.insert("transform " + id, graphics->sceneTransform());
        all.insert("bounds " + id, graphics->sceneBoundingRect());
    }
    // Stored as a map inside the map; difference() steps into it and puts "slide / " before the
    // key it reports.
    all.insert("slide", describe(doc));
    return all;
}

// The first key whose value differs, for a readable failure.
QString difference(const QVariantMap& a, const QVariantMap& b, const QString& prefix = QString())
{
    // The keys of both maps are taken together, so an entry that exists on one side only is found
    // too: value() gives an invalid variant for the missing one.
    QStringList keys = a.keys() + b.keys();
    keys.removeDuplicates();
    for (const QString& key : keys) {
        const QVariant x = a.value(key), y = b.value(key);
        if (x == y)
            continue;
        if (x.userType() == QMetaType::QVariantMap && y.userType() == QMetaType::QVariantMap)
            return difference(x.toMap(), y.toMap(), prefix + key + " / ");
        QString text;
        QDebug(&text) << x << "!=" << y;
        // Cut to 400 characters, because a value may be a whole encoded picture or a long list of
        // points.
        return prefix + key + ": " + text.left(400);
    }
    return QString();
}

// Applies the messages in the order they were sent, each at the stack position its sender gave it,
// and with sending off so that the viewer does not send them on. A refusal ends this helper and
// marks the test as failed, with the reader's reason as the message; the calling function itself
// goes on.
void replayAll(const QList<RecordingHost::Sent>& sent, Document* into)
{
    for (const auto& message : sent) {
        QString reason;
        QVERIFY2(CommandMapReader::replay(into, message.itemId, message.stackPosition, message.map, false, &reason),
                 qPrintable(reason));
    }
}

} // namespace

// Most tests here work with one or two Slides. With two, the first is the presenter, whose
// commands leave maps in host.sent, and the second is the viewer, which gets those maps through
// CommandMapReader::replay. Both must then show the same and stay the same through undo and redo.
// The single-slide tests cover the stack, the item ids, the reader's limits and the memory for
// pictures.
class TestWbCommands : public QObject
{
    Q_OBJECT

private slots:
    void everyCommandTravels_data();
    void everyCommandTravels();
    void stackPositions_data();
    void stackPositions();
    void idsStayUnique();
    void closedCommandKeepsRealOldState();
    void clearedBackgroundLinkComesBackOnUndo();
    void noOpCommandsNotPushed();
    void badMapsRefused_data();
    void badMapsRefused();
    void replayedTextPenShowsCarriedImages();
    void ownerIsDisplayName();
    void highestReceivedIdKeepsTheCounterSound();
    void unknownCommandKeepsABoundedMap();
    void undoRestoresWhatWasShown_data();
    void undoRestoresWhatWasShown();
    void undoneTextFillShowsNoBlack();
    void picturesShareTheSlidesMemory();
    void randomEditsUndoAndRedo_data();
    void randomEditsUndoAndRedo();
};

// The number in a row's name is the commandId its map carries. Each maker runs on a slide filled
// by populate() and has to create exactly one command that really changes something: a command
// without effect is not listed or sent, and the test expects one message.
void TestWbCommands::everyCommandTravels_data()
{
    QTest::addColumn<CommandMaker>("make");
    // Taking a CommandMaker parameter turns each lambda into the column's declared type; streaming
    // a bare lambda into the row would not match that type.
    auto row = [](const char* name, CommandMaker make) { QTest::newRow(name) << make; };
    row("1 add", [](Document* d) { new AddShapeCommand(d, d->createEllipse(QRectF(5, 5, 30, 30), QBrush(Qt::red), QPen(Qt::black), 0.7), true); });
    row("2 remove", [](Document* d) { new RemoveShapeCommand(d, first<Ellipse>(d, Item::EllipseItem), true); });
    row("3 text", [](Document* d) {
        Text* t = first<Text>(d, Item::TextItem);
        // The old value is read from the item at the moment of the edit, since undo has to return
        // to what is there and not to a constant in this table.
        new SetShapeTextCommand(d, t, t->toHtml(), QStringLiteral("<html><head></head><body><p>Plan C</p></body></html>"), true);
    });
    row("4 line", [](Document* d) {
        Line* l = first<Line>(d, Item::LineItem);
        new SetShapeLineCommand(d, l, l->line(), QLineF(0, 0, 50, 50), true);
    });
    row("5 rect", [](Document* d) {
        Ellipse* e = first<Ellipse>(d, Item::EllipseItem);
        new SetShapeRectCommand(d, e, e->rect(), QRectF(10, 10, 200, 90), true);
    });
    // A text is resized by the same command as an ellipse but has its own rendering, so it gets
    // its own row; the pen rows do the same.
    row("5 rect of a text", [](Document* d) {
        Text* t = first<Text>(d, Item::TextItem);
        new SetShapeRectCommand(d, t, t->rect(), QRectF(0, 0, 90, 40), true);
    });
    row("6 opacity", [](Document* d) { new SetShapeOpacityCommand(d, first<Ellipse>(d, Item::EllipseItem), 1.0, 0.25, true); });
    row("7 polygon", [](Document* d) {
        Polygon* p = first<Polygon>(d, Item::PolygonItem);
        new SetShapePolygonCommand(d, p, p->polygon(), Polygon::makeRegularPolygon(QRectF(200, 20, 100, 100), 6), true);
    });
    row("8 background image", [](Document* d) { new SetBackgroundImageCommand(d, kPictureId, true); });
    row("9 background style", [](Document* d) { new SetBackgroundImageStyleCommand(d, GraphicsScene::Tiled, true); });
    // A rotation carries the position as well as the angle, so its undo has to bring back both.
    row("10 rotation", [](Document* d) {
        Polygon* p = first<Polygon>(d, Item::PolygonItem);
        new SetShapeRotateAngleCommand(d, p, 0, 30, p->pos(), p->pos() + QPointF(5, 5), true);
    });
    row("11 z order", [](Document* d) { new SetShapeZOrderCommand(d, first<Line>(d, Item::LineItem), first<Line>(d, Item::LineItem)->zValue(), 42, true); });
    row("12 move", [](Document* d) {
        ArrowLine* a = first<ArrowLine>(d, Item::ArrowLineItem);
        new MoveShapeCommand(d, a, a->pos(), QPointF(-30, 17), true);
    });
    row("13 closed", [](Document* d) { new SetShapeClosedCommand(d, first<Polygon>(d, Item::PolygonItem), true, true); });
    row("14 pen", [](Document* d) {
        Ellipse* e = first<Ellipse>(d, Item::EllipseItem);
        new SetShapePenCommand(d, e, e->pen(), QPen(QBrush(Qt::magenta), 6), true);
    });
    row("14 pen of a text", [](Document* d) {
        Text* t = first<Text>(d, Item::TextItem);
        new SetShapePenCommand(d, t, t->pen(), QPen(QBrush(Qt::red), 1), true);
    });
    row("15 brush", [](Document* d) {
        Ellipse* e = first<Ellipse>(d, Item::EllipseItem);
        new SetShapeBrushCommand(d, e, e->brush(), QBrush(Qt::cyan, Qt::Dense3Pattern), true);
    });
    row("16 mirror horizontally", [](Document* d) { new MirrorShapeHorizontalCommand(d, first<Polygon>(d, Item::PolygonItem), true); });
    row("17 mirror vertically", [](Document* d) { new MirrorShapeVerticalCommand(d, first<Brush>(d, Item::BrushItem), true); });
    row("18 slide rect", [](Document* d) { new SetBackgroundRectCommand(d, d->sceneRect(), QRectF(0, 0, 1024, 768), true); });
    row("19 style", [](Document* d) { new SetShapeStyleCommand(d, first<Ellipse>(d, Item::EllipseItem), first<Ellipse>(d, Item::EllipseItem)->itemStyle(), Item::SolidStyle, true); });
    // An id this program has no command for: it is kept with its whole map, so that it can be
    // compared and keeps its place on the stack.
    row("unknown 42", [](Document* d) { new UnknownCommand(d, 3, true, -1, QVariantMap{{"commandId", 42}, {"extra", "kept"}}); });
}

void TestWbCommands::everyCommandTravels()
{
    QFETCH(CommandMaker, make);
    Slide presenter, viewer;
    populate(presenter.doc.get());
    // The viewer is built purely from the presenter's messages. If the two slides differed already
    // here, the later comparison would say nothing about the one command under test.
    replayAll(presenter.host.sent, viewer.doc.get());
    const QVariantMap start = describe(presenter.doc.get());
    QCOMPARE(describe(viewer.doc.get()), start);

    // Drops the messages of populate(), so the size check counts the new command alone.
    presenter.host.sent.clear();
    make(presenter.doc.get());
    QCOMPARE(presenter.host.sent.size(), 1);
    const auto message = presenter.host.sent.first();
    // A sent position counts from 1 and equals the stack's index after the push, so the command
    // itself is found at index - 1.
    QCOMPARE(message.stackPosition, presenter.stack()->index());
    QCOMPARE(message.map.value("commandId").toInt(), presenter.stack()->command(presenter.stack()->index() - 1)->id());
    QVERIFY(describe(presenter.doc.get()) != start || message.map.value("commandId").toInt() == 42);

    QString reason;
    QVERIFY2(CommandMapReader::replay(viewer.doc.get(), message.itemId, message.stackPosition, message.map, false, &reason),
             qPrintable(reason));
    QVERIFY(viewer.host.sent.isEmpty()); // a replay without sending sends nothing
    QCOMPARE(describe(viewer.doc.get()), describe(presenter.doc.get()));
    const auto* top = static_cast<const AbstractCommand*>(viewer.stack()->command(viewer.stack()->index() - 1));
    QCOMPARE(top->id(), message.map.value("commandId").toInt());
    // For the unknown command the map is the only content there is, so it has to come through
    // unchanged, including the key "extra".
    if (top->id() == 42)
        QCOMPARE(top->commandMap(), message.map);

    // One undo on each side must lead back to the common start. For the viewer this shows that the
    // map carried enough to restore the old state, or that the replay read it from the item.
    presenter.stack()->stack()->undo();
    viewer.stack()->stack()->undo();
    QCOMPARE(describe(presenter.doc.get()), start);
    QCOMPARE(describe(viewer.doc.get()), start);
}

void TestWbCommands::stackPositions_data()
{
    QTest::addColumn<int>("commands");
    QTest::addColumn<int>("undone");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("clearAbove");
    // The expected position is commands - undone + 1: 3 - 0 + 1 = 4 here, 5 - 3 + 1 = 3 in the
    // next row and 3 - 1 + 1 = 3 in the last.
    QTest::newRow("three done") << 3 << 0 << 4 << false;
    // The stack lists five commands and the new one takes place 3, so entries above that place
    // have to go and clearAbove tells the receiver. In the last row the stack lists three and the
    // new command takes place 3 itself, so nothing lies above it and the flag stays false.
    QTest::newRow("five, three undone") << 5 << 3 << 3 << true;
    QTest::newRow("three, one undone") << 3 << 1 << 3 << false;
}

void TestWbCommands::stackPositions()
{
    QFETCH(int, commands);
    QFETCH(int, undone);
    QFETCH(int, position);
    QFETCH(bool, clearAbove);
    Slide slide;
    for (int i = 0; i < commands; ++i)
        new AddShapeCommand(slide.doc.get(), slide.doc->createEllipse(QRectF(0, 0, 10, 10), QBrush(), QPen(), 1), false);
    QVERIFY(slide.host.sent.isEmpty());
    // Moving the index down undoes the commands above it but leaves them listed, which is the
    // situation the next push has to deal with.
    slide.stack()->setIndex(commands - undone);
    new AddShapeCommand(slide.doc.get(), slide.doc->createEllipse(QRectF(0, 0, 10, 10), QBrush(), QPen(), 1), true);
    QCOMPARE(slide.host.sent.size(), 1);
    QCOMPARE(slide.host.sent.first().stackPosition, position);
    QCOMPARE(slide.host.sent.first().clearAbove, clearAbove);
    // A push discards the undone commands, so the new one is the last on the stack and the count
    // equals its position.
    QCOMPARE(slide.stack()->count(), position);
}

void TestWbCommands::idsStayUnique()
{
    // Random adds, removals, undos and redos against a model of the stack: the items on the slide
    // are those the model expects, and no two items alive anywhere on the stack share an id.
    Slide slide;
    Document* doc = slide.doc.get();
    // One entry per command on the real stack, undone ones included; index tells how many of them
    // are done at present.
    struct Op { bool add; Item* item; };
    QVector<Op> model;
    int index = 0;
    // A fixed seed makes each run take the same steps, so the step number in a failure message can
    // be reached again.
    QRandomGenerator random(20261216);
    for (int step = 0; step < 1000; ++step) {
        const int choice = random.bounded(4);
        // With nothing done there is nothing to remove or undo, so the step becomes an add
        // whatever was drawn.
        if (choice == 0 || index == 0) {
            Ellipse* item = doc->createEllipse(QRectF(0, 0, 5, 5), QBrush(), QPen(), 1);
            // A push drops the undone commands from the stack, so the model is cut to the same
            // length first. This also forgets the items of those commands, whose pointers must not
            // be read once the stack has let go of them.
            model.resize(index);
            new AddShapeCommand(doc, item, false);
            model.append({true, item});
            ++index;
        } else if (choice == 1) {
            QList<Item*> present;
            for (QGraphicsItem* graphics : doc->items())
                if (Item* item = doc->toItem(graphics))
                    present.append(item);
            // The slide can be empty although index is above zero, for example after one add and
            // one removal; such a step is skipped.
            if (present.isEmpty())
                continue;
            Item* item = present.at(random.bounded(present.size()));
            model.resize(index);
            new RemoveShapeCommand(doc, item, false);
            // The removed item stays in the model, because the removal can be undone and the item
            // has to come back with its id.
            model.append({false, item});
            ++index;
        } else if (choice == 2 && index > 0) {
            slide.stack()->stack()->undo();
            --index;
        } else if (choice == 3 && index < model.size()) {
            slide.stack()->stack()->redo();
            ++index;
        }
        QCOMPARE(slide.stack()->index(), index);
        std::set<Item*> expected;
        // Works out the expected items from the first index entries. With add A, add B, remove A,
        // an index of 3 leaves B, and after one undo an index of 2 gives A and B.
        for (int i = 0; i < index; ++i) {
            if (model.at(i).add)
                expected.insert(model.at(i).item);
            else
                expected.erase(model.at(i).item);
        }
        std::set<Item*> onSlide;
        for (QGraphicsItem* graphics : doc->items())
            if (Item* item = doc->toItem(graphics))
                onSlide.insert(item);
        QVERIFY2(onSlide == expected, qPrintable(QString::number(step)));
        std::set<int> ids;
        // This loop covers undone entries too: a redo could bring such an item back, so its id
        // still counts as taken. Removals are skipped, since their item was already counted at its
        // add.
        for (const Op& op : model)
            if (op.add)
                QVERIFY2(ids.insert(op.item->itemId).second, qPrintable(QStringLiteral("duplicate id at step %1").arg(step)));
    }
}

void TestWbCommands::closedCommandKeepsRealOldState()
{
    Slide slide;
    auto* polygon = slide.doc->createPolygon(Polygon::makeRegularPolygon(QRectF(0, 0, 50, 50), 3), QBrush(), QPen(), 1);
    // Set directly on the item before it is added, so the closed state is no command of its own
    // and the stack starts with just the add.
    polygon->setClosed(true);
    new AddShapeCommand(slide.doc.get(), polygon, false);
    // Asking for the state it already has changes nothing: nothing is listed.
    new SetShapeClosedCommand(slide.doc.get(), polygon, true, false);
    QCOMPARE(slide.stack()->count(), 1);
    // A real change is listed and takes effect at once; its undo must return to closed, the state
    // the polygon had and not a default.
    new SetShapeClosedCommand(slide.doc.get(), polygon, false, false);
    QVERIFY(!polygon->isClosed());
    slide.stack()->stack()->undo();
    QVERIFY(polygon->isClosed());
    // A replayed one keeps its place and still restores the real old state.
    new SetShapeClosedCommand(slide.doc.get(), polygon, true, false, 2);
    // The explicit position 2 follows the add at position 1. The command asked for what was
    // already so, and its undo therefore has to leave the polygon closed; assuming the opposite of
    // the new value as the old one would open it.
    slide.stack()->stack()->undo();
    QVERIFY(polygon->isClosed());
}

void TestWbCommands::clearedBackgroundLinkComesBackOnUndo()
{
    Slide slide;
    // The picture comes first and the link is written to the document by hand afterwards, so link
    // and expiry are plain document state that the next command finds in place.
    new SetBackgroundImageCommand(slide.doc.get(), kPictureId, false);
    slide.doc->backgroundLink = QStringLiteral("https://storage.example.net/bg.png");
    slide.doc->backgroundLinkExpiry = QStringLiteral("2030-01-01 00:00:00");
    QVERIFY(!slide.doc->backgroundPixmap.isNull());

    // An image id of -1 takes the background away. The link has to go with the picture, or the
    // slide would still name an image it does not show.
    new SetBackgroundImageCommand(slide.doc.get(), -1, false);
    QVERIFY(slide.doc->backgroundLink.isEmpty());
    QVERIFY(slide.doc->backgroundPixmap.isNull());
    // Undo has four things to bring back: the id, the link, its expiry and the loaded picture.
    slide.stack()->stack()->undo();
    QCOMPARE(slide.doc->backgroundImageId, kPictureId);
    QCOMPARE(slide.doc->backgroundLink, QStringLiteral("https://storage.example.net/bg.png"));
    QCOMPARE(slide.doc->backgroundLinkExpiry, QStringLiteral("2030-01-01 00:00:00"));
    QVERIFY(!slide.doc->backgroundPixmap.isNull());
    // Redo clears the link a second time, so the command must not have used up what it remembered.
    slide.stack()->stack()->redo();
    QVERIFY(slide.doc->backgroundLink.isEmpty());
}

void TestWbCommands::noOpCommandsNotPushed()
{
    Slide slide;
    Document* doc = slide.doc.get();
    Ellipse* e = doc->createEllipse(QRectF(0, 0, 10, 10), QBrush(), QPen(), 1);
    new AddShapeCommand(doc, e, true);
    // The add was sent; its message is dropped so that the list shows just what the following
    // commands send.
    slide.host.sent.clear();
    new SetShapeStyleCommand(doc, e, e->itemStyle(), e->itemStyle(), true);
    new SetShapeZOrderCommand(doc, e, e->zValue(), e->zValue(), true);
    new MoveShapeCommand(doc, e, e->pos(), e->pos(), true);
    // 1 is the opacity the ellipse was created with, so this too asks for what is already there.
    new SetShapeOpacityCommand(doc, e, 1, 1, true);
    new SetShapePenCommand(doc, e, e->pen(), e->pen(), true);
    new SetBackgroundImageStyleCommand(doc, doc->backgroundStyle, true);
    // Still just the add: none of the six commands was listed, so the user has no undo step that
    // appears to do nothing.
    QCOMPARE(slide.stack()->count(), 1);
    QVERIFY(slide.host.sent.isEmpty());
    // Replayed commands keep their stack position even when they change nothing.
    new SetShapeZOrderCommand(doc, e, e->zValue(), e->zValue(), false, 2);
    // The viewer has to list it all the same. Later messages name positions counted by the sender,
    // and a skipped entry would shift each of them by one.
    QCOMPARE(slide.stack()->count(), 2);
}

void TestWbCommands::badMapsRefused_data()
{
    QTest::addColumn<int>("itemId");
    QTest::addColumn<QVariantMap>("map");
    // This map by itself is a valid add; highestReceivedIdKeepsTheCounterSound() replays the same
    // one with success. A row that changes one value in it therefore shows that this value causes
    // the refusal.
    const QVariantMap ellipse{{"commandId", 1}, {"type", 1}, {"o", 1.0}, {"r", QRectF(0, 0, 10, 10)}};
    // Takes the map by value, so a row gets a changed copy and the base stays valid for the next
    // row. Calls can be nested to change several keys.
    auto with = [](QVariantMap map, const QString& key, const QVariant& value) {
        map.insert(key, value);
        return map;
    };
    QVariantList manyPoints;
    // One entry more than the limit, the smallest list that is too long.
    for (int i = 0; i < CommandMapReader::kMaxListEntries + 1; ++i)
        manyPoints.append(QPointF(i, i));
    QVariantMap manyKeys = ellipse;
    // The base already has four keys, so adding kMaxKeys new ones goes over the limit.
    for (int i = 0; i < CommandMapReader::kMaxKeys; ++i)
        manyKeys.insert(QStringLiteral("k%1").arg(i), i);
    QTest::newRow("no command id") << 50 << QVariantMap{{"type", 1}};
    QTest::newRow("command id 0") << 50 << QVariantMap{{"commandId", 0}};
    QTest::newRow("command id text") << 50 << QVariantMap{{"commandId", "one"}};
    QTest::newRow("unknown item type") << 50 << with(ellipse, "type", 99);
    // The test adds one ellipse to a fresh slide, and that item has id 0. An add under the same id
    // would give two items one id.
    QTest::newRow("item id taken") << 0 << ellipse;
    QTest::newRow("negative item id") << -4 << ellipse;
    QTest::newRow("rect as text") << 50 << with(ellipse, "r", "0,0,10,10");
    QTest::newRow("rect not finite") << 50 << with(ellipse, "r", QRectF(0, 0, qInf(), 10));
    QTest::newRow("huge coordinates") << 50 << with(ellipse, "p", QPointF(1e12, 0));
    QTest::newRow("pen width") << 50 << with(ellipse, "w", 1000000);
    QTest::newRow("colour as text") << 50 << with(ellipse, "c", "red");
    QTest::newRow("points as text") << 50 << with(with(ellipse, "type", 7), "ph", QVariantList{"1", "2"});
    QTest::newRow("too many points") << 50 << with(with(ellipse, "type", 7), "ph", manyPoints);
    QTest::newRow("html too long") << 50 << with(with(ellipse, "type", 4), "h", QString(CommandMapReader::kMaxStringChars + 1, 'x'));
    QTest::newRow("too many keys") << 50 << manyKeys;
    QTest::newRow("image link over http") << 50 << with(with(ellipse, "type", 3), "iurl", "http://storage.example.net/a.png");
    // The map is well formed, but no item 77 exists; a command on an item needs its target on the
    // slide.
    QTest::newRow("move of a missing item") << 77 << QVariantMap{{"commandId", 12}, {"newPos", QPointF(1, 1)}};
    // Aimed at the existing item 0, so a missing target cannot be the cause of the refusal; the
    // entries are numbers where points are needed.
    QTest::newRow("polygon of ints") << 0 << QVariantMap{{"commandId", 7}, {"newPoly", QVariantList{1, 2, 3}}};
    QTest::newRow("pen width in pen command") << 0 << QVariantMap{{"commandId", 14}, {"newWidth", -3}};
    QTest::newRow("background link to a file") << -1 << QVariantMap{{"commandId", 20}, {"iurl", "file:///etc/passwd"}};
    // The largest int would leave the slide's own id counter nothing to count up to.
    QTest::newRow("item id INT_MAX") << std::numeric_limits<int>::max() << ellipse;
    QTest::newRow("item id past the slide's range") << GraphicsScene::kMaxItemId + 1 << ellipse;
    const QVariantMap text{{"commandId", 1}, {"type", 4}, {"o", 1.0}};
    // Twenty tables, each inside a cell of the one before. The text is short, so its length alone
    // is no ground for a refusal; the depth is.
    const QString tables = QString("<table><td>").repeated(20) + "x" + QString("</table>").repeated(20);
    QTest::newRow("tables twenty deep") << 50 << with(text, "h", tables);
    QTest::newRow("one long word in a text command") << 0 << QVariantMap{{"commandId", 3}, {"newHtml", QString(100000, 'w')}};
    QVariantList many, far;
    // As many points as a list may have, so the count check for lists does not catch it. The
    // coordinates stay within an 800 by 600 slide: i = 799 gives (799, 193), as 5593 % 600 is 193.
    for (int i = 0; i < CommandMapReader::kMaxListEntries; ++i)
        many.append(QPointF(i % 800, (i * 7) % 600));
    // Just four points, but far apart: the three sides between them are 90000 long each, 270000 in
    // total. The number of points says little about how long an outline is to draw.
    for (const QPointF& p : {QPointF(0, 0), QPointF(90000, 0), QPointF(90000, 90000), QPointF(0, 90000)})
        far.append(p);
    QTest::newRow("polygon of 100 000 points") << 50 << with(with(with(ellipse, "type", 8), "cl", true), "ph", many);
    QTest::newRow("polygon outline too long") << 50 << with(with(ellipse, "type", 8), "ph", far);
    QTest::newRow("stroke outline too long") << 50 << with(with(ellipse, "type", 7), "ph", far);
    QTest::newRow("polygon command too long") << 0 << QVariantMap{{"commandId", 7}, {"newPoly", far}};
}

void TestWbCommands::badMapsRefused()
{
    QFETCH(int, itemId);
    QFETCH(QVariantMap, map);
    Slide slide;
    // Gives the slide item 0, the target of the rows that change an existing item.
    new AddShapeCommand(slide.doc.get(), slide.doc->createEllipse(QRectF(0, 0, 10, 10), QBrush(), QPen(), 1), false);
    const QVariantMap before = describe(slide.doc.get());
    QString reason;
    QVERIFY(!CommandMapReader::replay(slide.doc.get(), itemId, -1, map, false, &reason));
    // Each refusal has to say why, since replayAll() and the other callers show this text when a
    // replay fails.
    QVERIFY(!reason.isEmpty());
    QCOMPARE(slide.stack()->count(), 1);
    // A refused map must leave no trace, so the checks have to come before the first change to the
    // slide; a half-applied command could not be undone.
    QCOMPARE(describe(slide.doc.get()), before);
}

void TestWbCommands::replayedTextPenShowsCarriedImages()
{
    Slide presenter, viewer;
    auto* text = presenter.doc->createText(QStringLiteral("<p>carried</p>"), 1);
    new AddShapeCommand(presenter.doc.get(), text, true);
    new SetShapePenCommand(presenter.doc.get(), text, text->pen(), QPen(Qt::red), true);
    // Making the command renders the text twice, with the old pen and with the new, and the map
    // takes both pictures along. The check below makes sure they differ, or the later comparison
    // could not tell which one is shown.
    const QVariantMap penMap = presenter.host.sent.last().map;
    QVERIFY(!penMap.value("oldTextImage").toByteArray().isEmpty());
    QVERIFY(penMap.value("newTextImage").toByteArray() != penMap.value("oldTextImage").toByteArray());

    // The viewer's copy renders differently (a marker image); replay must show what was carried.
    replayAll({presenter.host.sent.first()}, viewer.doc.get());
    viewer.host.loading = true; // nothing may be rendered locally while a file loads
    // Position 2 follows the replayed add at position 1.
    QVERIFY(CommandMapReader::replay(viewer.doc.get(), text->itemId, 2, penMap, false));
    Text* copy = first<Text>(viewer.doc.get(), Item::TextItem);
    QImage carriedNew;
    carriedNew.loadFromData(penMap.value("newTextImage").toByteArray(), "PNG");
    // Both pictures are brought to one format first, because QImage treats equal pixels in
    // different formats as different images.
    QCOMPARE(copy->textImage().toImage().convertToFormat(QImage::Format_ARGB32), carriedNew.convertToFormat(QImage::Format_ARGB32));
    // Undo at the viewer has to show the carried old picture, again without rendering, as the host
    // is still in its loading state.
    viewer.stack()->stack()->undo();
    QImage carriedOld;
    carriedOld.loadFromData(penMap.value("oldTextImage").toByteArray(), "PNG");
    QCOMPARE(copy->textImage().toImage().convertToFormat(QImage::Format_ARGB32), carriedOld.convertToFormat(QImage::Format_ARGB32));
}

void TestWbCommands::ownerIsDisplayName()
{
    // Both variables get a recognisable login name, so that any use of it in the description shows
    // up in the search below, on systems that use either of them.
    qputenv("USER", "loginname");
    qputenv("USERNAME", "loginname");
    // A fixed time with single digits, so the expected text also checks the leading zeros.
    const QDateTime now(QDate(2026, 12, 16), QTime(9, 5, 7));
    QVariantMap map = SlideMaps::workbookDescription("plan.kxd", 4, "client", QStringLiteral("Ada Example"), now);
    QCOMPARE(map.value("owner").toString(), QStringLiteral("Ada Example"));
    QCOMPARE(map.value("dateCreated").toString(), QStringLiteral("2026-12-16 09:05:07"));
    map = SlideMaps::workbookDescription("plan.kxd", 4, "client", QString(), now);
    // Without a display name the key is left out altogether; neither an empty owner nor the login
    // name takes its place.
    QVERIFY(!map.contains("owner"));
    for (const QVariant& value : map)
        QVERIFY(!value.toString().contains("loginname"));
}

void TestWbCommands::highestReceivedIdKeepsTheCounterSound()
{
    Slide slide;
    const QVariantMap ellipse{{"commandId", 1}, {"type", 1}, {"o", 1.0}, {"r", QRectF(0, 0, 10, 10)}};
    // The highest id the reader accepts. It has to be low enough for the counter to move past it
    // without overflowing, which the next item shows.
    QVERIFY(CommandMapReader::replay(slide.doc.get(), GraphicsScene::kMaxItemId, -1, ellipse, false));
    // This item is not added to the slide, so neither the scene nor a command owns it and the test
    // has to delete it.
    std::unique_ptr<Ellipse> next(slide.doc->createEllipse(QRectF(), QBrush(), QPen(), 1));
    QCOMPARE(next->itemId, GraphicsScene::kMaxItemId + 2);
}

void TestWbCommands::unknownCommandKeepsABoundedMap()
{
    Slide slide;
    new AddShapeCommand(slide.doc.get(), slide.doc->createEllipse(QRectF(0, 0, 10, 10), QBrush(), QPen(), 1), false);
    QVariantMap big{{"commandId", 42}};
    // Three values of half the limit each come to one and a half times kMaxKeptBytes, so the map
    // cannot be kept whole.
    for (int i = 0; i < 3; ++i)
        big.insert(QStringLiteral("v%1").arg(i), QByteArray(UnknownCommand::kMaxKeptBytes / 2, 'x'));
    QVERIFY(CommandMapReader::replay(slide.doc.get(), 0, 2, big, false));
    // It keeps its place on the stack, so later positions and undo indexes still line up.
    QCOMPARE(slide.stack()->count(), 2);
    const auto* kept = static_cast<const AbstractCommand*>(slide.stack()->command(1));
    QCOMPARE(kept->id(), 42);
    // Over the limit the map is reduced to its commandId and not cut at some point, so what
    // remains is small but well formed.
    QCOMPARE(kept->commandMap(), (QVariantMap{{"commandId", 42}}));
}

void TestWbCommands::undoRestoresWhatWasShown_data()
{
    // setUp builds the slide and edit makes the one command to be undone. Both run with sending
    // on, because the viewer is built from their messages.
    QTest::addColumn<CommandMaker>("setUp");
    QTest::addColumn<CommandMaker>("edit");
    auto polygon = [](Document* d) {
        new AddShapeCommand(d, d->createPolygon(Polygon::makeRegularPolygon(QRectF(100, 100, 40, 40), 5), QBrush(Qt::green), QPen(Qt::black, 2), 1), true);
    };
    // Leaves a triangle that was first turned by 30 degrees and then made 90 wider and 40 higher.
    // Rotation and stretching now both shape what is seen, and an undo that restores just one of
    // them puts the shape in the wrong place or form.
    auto rotatedThenResized = [](Document* d) {
        new AddShapeCommand(d, d->createPolygon(Polygon::makeRegularPolygon(QRectF(100, 100, 60, 60), 3), QBrush(), QPen(Qt::black, 2), 1), true);
        Item* p = first<Polygon>(d, Item::PolygonItem);
        new SetShapeRotateAngleCommand(d, p, 0, 30, p->pos(), p->pos(), true);
        new SetShapeRectCommand(d, p, p->rect(), p->rect().adjusted(0, 0, 90, 40), true);
    };
    auto highlighter = [](Document* d) {
        QPainterPath area;
        area.addRect(100, 100, 40, 20);
        new AddShapeCommand(d, d->createHighlighter(area, QPen(QBrush(Qt::yellow), 15), 1), true);
    };
    auto text = [](Document* d) {
        auto* t = d->createText(QStringLiteral("<p>Plan <b>B</b></p>"), 1);
        t->setTextWidth(120);
        // Renders the text before it is added, so the add's map carries a picture that matches the
        // width set above.
        t->scaleFontSizes(t->toHtml());
        new AddShapeCommand(d, t, true);
    };
    auto twelveTimes = [](Document* d) {
        // One edit serves two rows: without a polygon on the slide it takes the highlighter.
        Item* item = first<Polygon>(d, Item::PolygonItem);
        if (!item)
            item = first<HighLighter>(d, Item::HighLighterItem);
        const QRectF r = item->rect();
        // The top left corner stays and both sides grow twelvefold, so the highlighter's area of
        // 40 by 20 becomes about 480 by 240. Scaling back from such a factor would show rounding
        // that a restored old shape does not have.
        new SetShapeRectCommand(d, item, r, QRectF(r.topLeft(), r.size() * 12), true);
    };
    QTest::newRow("polygon enlarged twelve times") << CommandMaker(polygon) << CommandMaker(twelveTimes);
    QTest::newRow("highlighter enlarged twelve times") << CommandMaker(highlighter) << CommandMaker(twelveTimes);
    // Wrapped in CommandMaker because the row needs the column's exact type. The edit turns from
    // 30, the angle setUp left, to 75 and shifts the item as well.
    QTest::newRow("rotation after a resize") << CommandMaker(rotatedThenResized) << CommandMaker([](Document* d) {
        Item* p = first<Polygon>(d, Item::PolygonItem);
        new SetShapeRotateAngleCommand(d, p, 30, 75, p->pos(), p->pos() + QPointF(4, 4), true);
    });
    QTest::newRow("mirror after a resize") << CommandMaker(rotatedThenResized) << CommandMaker([](Document* d) {
        new MirrorShapeHorizontalCommand(d, first<Polygon>(d, Item::PolygonItem), true);
    });
    // Captures by value: the function runs after this data function has returned, when its local
    // lambdas no longer exist.
    QTest::newRow("text mirrored after a resize") << CommandMaker([=](Document* d) {
        text(d);
        Text* t = first<Text>(d, Item::TextItem);
        new SetShapeRotateAngleCommand(d, t, 0, 20, t->pos(), t->pos(), true);
        new SetShapeRectCommand(d, t, t->rect(), QRectF(0, 0, 260, 40), true);
    }) << CommandMaker([](Document* d) { new MirrorShapeVerticalCommand(d, first<Text>(d, Item::TextItem), true); });
    // A link's edit changes its text and its address; undo at the presenter and at the viewer
    // (from the one map sent) gives back both.
    QTest::newRow("link text and address") << CommandMaker([](Document* d) {
        auto* t = d->createText(QStringLiteral("Agenda"), 1);
        t->setUrlLink(QStringLiteral("http://example.com/agenda"));
        t->setUrlMode(true, d);
        t->scaleFontSizes(t->toHtml());
        new AddShapeCommand(d, t, true);
    }) << CommandMaker([](Document* d) {
        Text* t = first<Text>(d, Item::TextItem);
        // This form of the command takes the old and new address next to the old and new text, so
        // that one undo step covers both.
        new SetShapeTextCommand(d, t, t->toHtml(), QStringLiteral("<p>Plan</p>"), t->urlLink(),
                                QStringLiteral("https://example.org/plan"), true);
    });
    QTest::newRow("text colour") << CommandMaker(text) << CommandMaker([](Document* d) {
        Text* t = first<Text>(d, Item::TextItem);
        new SetShapePenCommand(d, t, t->pen(), QPen(Qt::red), true);
    });
    QTest::newRow("highlighter fill") << CommandMaker(highlighter) << CommandMaker([](Document* d) {
        HighLighter* h = first<HighLighter>(d, Item::HighLighterItem);
        new SetShapeBrushCommand(d, h, h->brush(), QBrush(Qt::blue, Qt::Dense4Pattern), true);
    });
}

void TestWbCommands::undoRestoresWhatWasShown()
{
    QFETCH(CommandMaker, setUp);
    QFETCH(CommandMaker, edit);
    Slide presenter, viewer;
    setUp(presenter.doc.get());
    // Taken with shown() and not describe(), so the rendered text pictures and the exact places on
    // the scene have to come back as well.
    const QVariantMap before = shown(presenter.doc.get());
    edit(presenter.doc.get());
    const QVariantMap after = shown(presenter.doc.get());
    QVERIFY(before != after);
    // The viewer replays what the presenter sent and follows the presenter's undo and redo.
    replayAll(presenter.host.sent, viewer.doc.get());
    QVERIFY2(difference(shown(viewer.doc.get()), after).isEmpty(), qPrintable(difference(shown(viewer.doc.get()), after)));
    // The viewer is compared with the presenter's states too, so passing means that the two slides
    // agree with each other at each point. The redo after the undo shows that the undo left the
    // command able to run again.
    for (Slide* slide : {&presenter, &viewer}) {
        slide->stack()->stack()->undo();
        QVERIFY2(difference(shown(slide->doc.get()), before).isEmpty(), qPrintable(difference(shown(slide->doc.get()), before)));
        slide->stack()->stack()->redo();
        QVERIFY2(difference(shown(slide->doc.get()), after).isEmpty(), qPrintable(difference(shown(slide->doc.get()), after)));
    }
}

void TestWbCommands::undoneTextFillShowsNoBlack()
{
    Slide slide;
    auto* text = slide.doc->createText(QStringLiteral("<p>no fill</p>"), 1);
    new AddShapeCommand(slide.doc.get(), text, false);
    // Renders once before the first picture is taken, so that it and the later ones are made in
    // the same way and can be compared exactly.
    text->scaleFontSizes(text->toHtml());
    const QImage plain = text->textImage().toImage();
    QCOMPARE(text->brush().style(), Qt::NoBrush);
    // What the text shows once rendered anew.
    auto rendered = [text] {
        text->scaleFontSizes(text->toHtml());
        return text->textImage().toImage();
    };
    new SetShapeBrushCommand(slide.doc.get(), text, text->brush(), QBrush(Qt::yellow), false);
    // Makes sure that the yellow fill is visible at all; otherwise the comparison after the undo
    // would pass without testing anything.
    QVERIFY(rendered() != plain);
    slide.stack()->stack()->undo();
    // Rendered anew on purpose: a picture kept from before could look right while the text still
    // holds a background that appears at the next rendering.
    QCOMPARE(rendered(), plain);
    // A fill taken off again (new brush: none) leaves no background behind either.
    new SetShapeBrushCommand(slide.doc.get(), text, text->brush(), QBrush(Qt::yellow), false);
    new SetShapeBrushCommand(slide.doc.get(), text, text->brush(), QBrush(Qt::NoBrush), false);
    QCOMPARE(rendered(), plain);
}

void TestWbCommands::picturesShareTheSlidesMemory()
{
    Slide slide;
    const QSize side(100, 100);
    const qint64 onePicture = BoundedImage::bytesOf(side);
    // Room for two and a half pictures: two fit, a third does not, and the half that is left is
    // too small for another of this size.
    slide.doc->pictureBudget = 2 * onePicture + onePicture / 2;
    const QByteArray png = FakeWorkbook::png(side, Qt::red);
    auto textMap = [&png](int z) {
        // Each map brings a picture of its own as well as the words, so the text can still be
        // replayed when there is no room for the picture.
        return QVariantMap{{"commandId", 1}, {"type", 4}, {"o", 1.0}, {"z", double(z)}, {"h", "x"}, {"newTextImage", png}};
    };
    for (int id = 10; id < 13; ++id)
        QVERIFY(CommandMapReader::replay(slide.doc.get(), id, -1, textMap(id), false));
    auto shows = [&slide](int id) { return !static_cast<Text*>(slide.doc->itemById(id))->textImage().isNull(); };
    QVERIFY(shows(10));
    QVERIFY(shows(11));
    // The third text itself was accepted, as the replay above succeeded; just its picture is
    // missing. Lack of memory must not make the viewer lose a command.
    QVERIFY(!shows(12));
    // A removed item still holds its picture (its add command keeps it), so nothing is freed.
    new RemoveShapeCommand(slide.doc.get(), slide.doc->itemById(10), false);
    // The same size as the text pictures, so the background needs one whole share where half of
    // one is free.
    slide.workbook.images.insert(1, png);
    new SetBackgroundImageCommand(slide.doc.get(), 1, false);
    // The command is carried out, but without a picture: the background draws on the same budget
    // as the items do.
    QVERIFY(slide.doc->backgroundPixmap.isNull());
    // Clearing the stack lets go of every picture: the background fits now.
    slide.stack()->clear();
    // The same command as before, with a different outcome because memory has become free; the
    // budget therefore counts what is held now and not what was ever loaded.
    new SetBackgroundImageCommand(slide.doc.get(), 1, false);
    QVERIFY(!slide.doc->backgroundPixmap.isNull());
}

void TestWbCommands::randomEditsUndoAndRedo_data()
{
    // KX_WB_SWEEP_SEEDS and KX_WB_SWEEP_STEPS ask for a longer sweep than CI runs.
    QTest::addColumn<quint32>("seed");
    // An unset variable reads as 0, so qMax gives 5; the variable can lengthen the sweep but not
    // shorten it.
    const int seeds = qMax(5, qEnvironmentVariableIntValue("KX_WB_SWEEP_SEEDS"));
    for (int i = 0; i < seeds; ++i)
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(i + 1))) << quint32(20261216 + i);
}

void TestWbCommands::randomEditsUndoAndRedo()
{
    // A seeded sequence of adds, moves, resizes, rotations, mirrors, property changes and removals
    // on a presenter's slide, replayed on a viewer's; then every step undone and redone on both.
    // After each step both slides show exactly what they showed after it the first time.
    QFETCH(quint32, seed);
    // At least 60 steps, on the same principle as the number of seeds.
    const int steps = qMax(60, qEnvironmentVariableIntValue("KX_WB_SWEEP_STEPS"));
    Slide presenter, viewer;
    Document* doc = presenter.doc.get();
    QRandomGenerator random(seed);
    auto pick = [&random](std::initializer_list<double> values) { return *(values.begin() + random.bounded(int(values.size()))); };
    // Sorted by id, because the scene lists its items by stacking, which the edits change. With a
    // fixed order the same random number picks the same item in each run.
    auto present = [doc](int type = -1) {
        QList<Item*> items;
        for (QGraphicsItem* graphics : doc->items())
            if (Item* item = doc->toItem(graphics))
                if (type < 0 || item->itemType() == type)
                    items.append(item);
        std::sort(items.begin(), items.end(), [](Item* a, Item* b) { return a->itemId < b->itemId; });
        return items;
    };
    const QColor colours[] = {Qt::red, Qt::darkGreen, Qt::blue, Qt::yellow};
    auto add = [&] {
        // The corner lies within 500 by 400 and the sides are 20 to 119 wide and 20 to 99 high, so
        // no new shape starts out with an empty side.
        const QRectF box(random.bounded(500), random.bounded(400), 20 + random.bounded(100), 20 + random.bounded(80));
        const QPen pen(QBrush(colours[random.bounded(4)]), 1 + random.bounded(6), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        const QBrush brush(colours[random.bounded(4)]);
        Item* item = nullptr;
        switch (random.bounded(7)) {
        case 0: item = doc->createEllipse(box, brush, pen, 1); break;
        case 1: item = doc->createPolygon(Polygon::makeRegularPolygon(box, 3 + random.bounded(6)), brush, pen, 1); break;
        case 2: {
            QPainterPath area;
            area.addRect(box);
            item = doc->createHighlighter(area, QPen(QBrush(Qt::yellow), 15), 0.5);
            // Gives the highlighter a style other than the one it is created with, so that later
            // style commands and their undo start from a set value.
            item->setItemStyle(Item::HighlightRectangleStyle);
            break;
        }
        case 3: {
            QPainterPath stroke(box.topLeft());
            for (int i = 1; i <= 12; ++i)
                stroke.lineTo(box.left() + i * box.width() / 12, box.top() + random.bounded(box.height()));
            item = doc->createBrush(stroke, QBrush(), pen, 1);
            break;
        }
        case 4: item = doc->createLine(QLineF(box.topLeft(), box.bottomRight()), pen, 1); break;
        case 5: item = doc->createArrowLine(QLineF(box.bottomLeft(), box.topRight()), pen, 1); break;
        default: {
            auto* text = doc->createText(QStringLiteral("<p>step <b>%1</b></p>").arg(random.bounded(100)), 1);
            text->setPos(box.topLeft());
            text->setTextWidth(box.width() + 60);
            // Rendered after the width is set, as the picture goes into the map of the add.
            text->scaleFontSizes(text->toHtml());
            item = text;
        }
        }
        new AddShapeCommand(doc, item, true);
    };
    auto edit = [&](Item* item) {
        const QRectF r = item->rect();
        // Twelve choices. The first ten suit any kind of item, number 10 depends on the kind, and
        // the default removes the item.
        switch (random.bounded(12)) {
        case 0: new MoveShapeCommand(doc, item, item->pos(), item->pos() + QPointF(random.bounded(80) - 40, random.bounded(80) - 40), true); break;
        case 1: {
            // The extreme factors are there to lose precision: 0.05 makes a width of 100 just 5,
            // and a later factor of 12 makes it 60. An undo that scaled back, rather than
            // restoring the old shape, would drift over such steps.
            const double sx = pick({0.05, 0.5, 2, 12}), sy = pick({0.5, 1, 3});
            new SetShapeRectCommand(doc, item, r, QRectF(r.topLeft(), QSizeF(r.width() * sx, r.height() * sy)), true);
            break;
        }
        case 2: new SetShapeRotateAngleCommand(doc, item, item->rotation(), random.bounded(360), item->pos(), item->pos() + QPointF(3, -2), true); break;
        case 3: new MirrorShapeHorizontalCommand(doc, item, true); break;
        case 4: new MirrorShapeVerticalCommand(doc, item, true); break;
        case 5: new SetShapePenCommand(doc, item, item->pen(), QPen(QBrush(colours[random.bounded(4)]), 1 + random.bounded(8)), true); break;
        // One draw in three asks for no fill, so fills are taken off as well as put on.
        case 6: new SetShapeBrushCommand(doc, item, item->brush(), QBrush(colours[random.bounded(4)], pick({1, 9, 0}) == 0 ? Qt::NoBrush : Qt::SolidPattern), true); break;
        case 7: new SetShapeOpacityCommand(doc, item, item->opacity(), pick({0.25, 0.5, 1}), true); break;
        case 8: new SetShapeZOrderCommand(doc, item, item->zValue(), random.bounded(20), true); break;
        case 9: new SetShapeStyleCommand(doc, item, item->itemStyle(), int(pick({0, 1, 2})), true); break;
        // For the kinds without a special command nothing is made here; the loop below notices
        // that the stack has not moved and skips the step.
        case 10:
            if (item->itemType() == Item::PolygonItem) {
                auto* polygon = static_cast<Polygon*>(item);
                if (random.bounded(2))
                    new SetShapeClosedCommand(doc, polygon, !polygon->isClosed(), true);
                else
                    new SetShapePolygonCommand(doc, polygon, polygon->polygon(), Polygon::makeRegularPolygon(r, 3 + random.bounded(6)), true);
            } else if (item->itemType() == Item::TextItem) {
                auto* text = static_cast<Text*>(item);
                new SetShapeTextCommand(doc, text, text->toHtml(), QStringLiteral("<p>edited <i>%1</i></p>").arg(random.bounded(100)), true);
            } else if (item->itemType() == Item::LineItem) {
                auto* line = static_cast<Line*>(item);
                new SetShapeLineCommand(doc, line, line->line(), QLineF(0, 0, random.bounded(200), random.bounded(200)), true);
            }
            break;
        // The removed item stays with its command, so walking back through the stack has to bring
        // it back with each property it had at that time.
        default: new RemoveShapeCommand(doc, item, true); break;
        }
    };

    // states.at(i) is what the presenter shows with i commands done. Entry 0 is the empty slide,
    // so there is always one entry more than commands.
    QVector<QVariantMap> states{shown(doc)};
    for (int step = 0; step < steps; ++step) {
        const int sentBefore = presenter.host.sent.size();
        const QList<Item*> items = present();
        // One step in five adds an item, and so does any step on an empty slide; otherwise
        // removals could leave nothing to edit.
        if (items.isEmpty() || random.bounded(5) == 0)
            add();
        else
            edit(items.at(random.bounded(items.size())));
        // After three listed commands there are four states and the index is 3. If it is still 3
        // after the edit, nothing was listed and there is nothing to replay.
        if (presenter.stack()->index() == states.size() - 1)
            continue; // an edit that changed nothing is not listed
        // Takes just the messages of this step, since the earlier ones were replayed in their own
        // steps.
        replayAll(presenter.host.sent.mid(sentBefore), viewer.doc.get());
        states.append(shown(doc));
        const QString diff = difference(shown(viewer.doc.get()), states.last());
        // Checked after each step, so a difference is reported where it arises and not many edits
        // later.
        QVERIFY2(diff.isEmpty(), qPrintable(QStringLiteral("viewer after step %1: %2").arg(step).arg(diff)));
    }
    const int count = presenter.stack()->index();
    // Each listed command must have added exactly one state, or the walk below would compare an
    // index with the wrong entry.
    QCOMPARE(count, states.size() - 1);
    // Goes back one command at a time down to the empty slide. Each undo starts from the result of
    // the one before, so an error that is too small to notice at first has the whole sequence to
    // build up.
    for (int index = count - 1; index >= 0; --index) {
        for (Slide* slide : {&presenter, &viewer}) {
            slide->stack()->setIndex(index);
            const QString diff = difference(shown(slide->doc.get()), states.at(index));
            QVERIFY2(diff.isEmpty(), qPrintable(QStringLiteral("%1 undone to %2: %3").arg(slide == &viewer ? "viewer" : "presenter").arg(index).arg(diff)));
        }
    }
    // The way forward uses the same states again. It shows that each command can be repeated after
    // its undo and that items brought back by undo still fit the commands that follow.
    for (int index = 1; index <= count; ++index) {
        for (Slide* slide : {&presenter, &viewer}) {
            slide->stack()->setIndex(index);
            const QString diff = difference(shown(slide->doc.get()), states.at(index));
            QVERIFY2(diff.isEmpty(), qPrintable(QStringLiteral("%1 redone to %2: %3").arg(slide == &viewer ? "viewer" : "presenter").arg(index).arg(diff)));
        }
    }
}

// Creates the application object that pixmaps, fonts and the graphics scene need before the first
// test runs.
QTEST_MAIN(TestWbCommands)
#include "tst_wbcommands.moc"
