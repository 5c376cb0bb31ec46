// Diagram slides: the diagram items and their map form, connectors and their ends' lifetimes, the
// diagram scene's pointer editing and its palette.
#include "wbtestsupport.h"

#include "whiteboard/document/bpmnscene.h"
#include "whiteboard/document/bpmnview.h"
#include "whiteboard/document/commandmapreader.h"
#include "whiteboard/document/document.h"
#include "whiteboard/document/itemhandle.h"
#include "whiteboard/document/shapecommands.h"
#include "whiteboard/document/undostack.h"
#include "whiteboard/document/valuecommands.h"
#include "whiteboard/items/bpmn/activityrect.h"
#include "whiteboard/items/bpmn/artefact.h"
#include "whiteboard/items/bpmn/bpmntoolbar.h"
#include "whiteboard/items/bpmn/connectorshape.h"
#include "whiteboard/items/bpmn/diagramtextitem.h"
#include "whiteboard/items/bpmn/eventcircle.h"
#include "whiteboard/items/bpmn/gatewaydiamond.h"
#include "whiteboard/items/bpmn/toolbarbutton.h"
#include "whiteboard/items/itemfactory.h"

#include <QButtonGroup>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace KX;
using KxTest::FakeWorkbook;
using KxTest::RecordingHost;

namespace {

// One diagram slide as a workbook builds it: palette, scene, view.
struct Diagram
{
    // The scene and the view are given pointers to the host and the workbook, so these two stand
    // first and are destroyed last.
    RecordingHost host;
    FakeWorkbook workbook;
    std::unique_ptr<BpmnToolBar> toolBar;
    std::unique_ptr<BpmnScene> scene;
    std::unique_ptr<BpmnView> view;

    Diagram()
    {
        // The order is fixed: the scene takes the palette's pointer, and the view takes the
        // scene's.
        toolBar.reset(new BpmnToolBar);
        scene.reset(new BpmnScene(&host, &workbook, 1, QRectF(0, 0, 640, 420), toolBar.get()));
        view.reset(new BpmnView(&host, &workbook, scene.get()));
    }
    ~Diagram()
    {
        // Takes things apart in the opposite order, so neither the view nor the scene is left
        // pointing at something already gone. It is written out so that moving the members around
        // cannot change it.
        view.reset();
        scene.reset();
        toolBar.reset();
    }

    template <typename T>
    T* place(T* item)
    {
        // Adding goes through a command, so each placed item counts as one step on the undo stack
        // and can be undone. Tests that compare stack counts have to include these steps.
        new AddShapeCommand(scene.get(), item, true);
        return item;
    }
    ConnectorShape* join(BpmnItem* from, BpmnItem* to, int style)
    {
        // Both ends must already be on the slide. The connector takes its id after theirs, which
        // lets maps() sort it behind them.
        auto* connector = new ConnectorShape(scene->nextItemId(), style, from, to, scene.get());
        new AddShapeCommand(scene.get(), connector, true);
        // Routes the connector at once, so a test can read path() directly after joining.
        connector->updatePosition();
        return connector;
    }

    // Every kind and style of diagram item, flows of every kind between them and an edited label.
    void fill()
    {
        BpmnScene* s = scene.get();
        auto* start = place(new EventCircle(s->nextItemId(), Item::StartEventStyle, s, QRectF(20, 40, 50, 50)));
        auto* middle = place(new EventCircle(s->nextItemId(), Item::IntermediateEventStyle, s, QRectF(0, 0, 50, 50)));
        // Made at the origin and then moved, unlike the other shapes, so its map has to carry a
        // position as well as a rectangle.
        middle->setPos(QPointF(300, 320));
        auto* end = place(new EventCircle(s->nextItemId(), Item::EndEventStyle, s, QRectF(560, 40, 50, 50)));
        QPen red(QBrush(Qt::darkRed), 3);
        // A pen other than the default, set without a command. The round trip has to preserve it,
        // and screenshot() looks for its colour.
        end->setPen(red);
        auto* task = place(new ActivityRect(s->nextItemId(), Item::TaskActivityStyle, s, QRectF(120, 30, 130, 70)));
        task->label()->setPlainText(QStringLiteral("Check order"));
        auto* sub = place(new ActivityRect(s->nextItemId(), Item::SubProcessActivityStyle, s, QRectF(120, 180, 130, 80)));
        auto* gateway = place(new GatewayDiamond(s->nextItemId(), -1, s, QRectF(320, 35, 80, 80)));
        auto* data = place(new Artefact(s->nextItemId(), Item::DataObjectStyle, s, QRectF(470, 170, 60, 70)));
        place(new Artefact(s->nextItemId(), Item::GroupStyle, s, QRectF(100, 15, 320, 260)));
        auto* note = place(new Artefact(s->nextItemId(), Item::TextAnnotationStyle, s, QRectF(450, 300, 150, 50)));
        note->label()->setPlainText(QStringLiteral("Ships in 2 days"));
        join(start, task, Item::SequenceFlowStyle);
        join(task, gateway, Item::SequenceFlowStyle);
        join(gateway, end, Item::MessageFlowStyle);
        join(gateway, sub, Item::AssociationFlowStyle);
        join(sub, middle, Item::SequenceFlowStyle);
        join(data, note, Item::AnnotationFlowStyle);
    }

    // The maps of every item, in the order the items were made (connectors after their ends).
    QList<QPair<int, QVariantMap>> maps() const
    {
        QList<QPair<int, QVariantMap>> all;
        const QList<QGraphicsItem*> graphics = scene->items();
        for (QGraphicsItem* g : graphics) {
            // Labels and other helper graphics are also in the scene's list, but give no Item here
            // and are skipped; a label travels inside its owner's map.
            if (Item* item = scene->itemFromGraphicsItem(g))
                all.append({item->itemId, item->toMap()});
        }
        // The scene lists items by stacking, not by age. Ids grow as items are made, so sorting by
        // id puts the ends before their connectors, the order replay needs.
        std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        return all;
    }

    QImage render() const
    {
        // The same size as the slide, so one scene unit is one pixel. The fixed background and
        // hints let two renderings be compared pixel by pixel.
        QImage image(640, 420, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        scene->render(&painter, QRectF(image.rect()), scene->sceneRect());
        return image;
    }
};

// A left-button drag on the view from one scene point to another, as a user makes it.
void drag(QGraphicsView* view, const QPointF& from, const QPointF& to)
{
    // A QGraphicsView receives its mouse events on the viewport, not on the view itself.
    QWidget* port = view->viewport();
    // Scene points are rounded to whole pixels here, so whole coordinates give the cleanest
    // expectations.
    const QPoint a = view->mapFromScene(from), b = view->mapFromScene(to);
    QTest::mousePress(port, Qt::LeftButton, Qt::NoModifier, a);
    // QTest's moves carry no held button; a drag needs it.
    for (const QPoint& p : {(a + b) / 2, b}) {
        QMouseEvent move(QEvent::MouseMove, p, port->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(port, &move);
    }
    QTest::mouseRelease(port, Qt::LeftButton, Qt::NoModifier, b);
}

template <typename T>
QList<T*> itemsOf(QGraphicsScene* scene)
{
    QList<T*> found;
    // items() returns the topmost item first. Prepending turns that round, so shapes of equal
    // height come out in the order they were drawn, which lets tests index them.
    for (QGraphicsItem* g : scene->items()) {
        if (auto* item = dynamic_cast<T*>(g))
            found.prepend(item);
    }
    return found;
}

// Item maps carry no command id; 1 makes the map an add. The map is taken by value, so the
// caller's copy stays as it was for later comparison.
QVariantMap withCommand(QVariantMap map)
{
    map.insert(QStringLiteral("commandId"), 1);
    return map;
}

} // namespace

class TestWbBpmn : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // QSignalSpy stores signal arguments as QVariants, which requires registered types.
        // Without this the palette test could not read the reported tool and style.
        qRegisterMetaType<Item::EItem>("KX::Item::EItem");
        qRegisterMetaType<Item::EItemStyle>("KX::Item::EItemStyle");
    }
    void diagramSurvivesMapRoundTrip();
    void refusedMaps_data();
    void refusedMaps();
    void paletteReportsToolAndStyle();
    void arrowCornerOpensMenu();
    void paletteDrawsEveryElement();
    void dragRectangles_data();
    void dragRectangles();
    void connectorNeedsTwoShapes_data();
    void connectorNeedsTwoShapes();
    void handlesResize();
    void connectorSurvivesItsEnds();
    void routes_data();
    void routes();
    void labels();
    void screenshot();
};

// Writes a full diagram to maps, replays these into an empty slide and compares three things: the
// maps, the links between connectors and their ends, and the drawn picture.
void TestWbBpmn::diagramSurvivesMapRoundTrip()
{
    Diagram original;
    original.fill();
    const auto maps = original.maps();
    // Nine shapes and six flows. Changing fill() changes this number.
    QCOMPARE(maps.size(), 15);

    // Read into a fresh slide as replay does: through the checked command-map reader.
    Diagram copy;
    for (const auto& entry : maps) {
        QString why;
        // The original ids are passed on, because a connector's map names its ends by id.
        QVERIFY2(CommandMapReader::replay(copy.scene.get(), entry.first, -1, withCommand(entry.second), false, &why),
                 qPrintable(why));
    }
    const auto readBack = copy.maps();
    QCOMPARE(readBack.size(), maps.size());
    // Compared one by one, so a failure shows the entry that differs and not just that the lists
    // do.
    for (int i = 0; i < maps.size(); ++i) {
        QCOMPARE(readBack.at(i).first, maps.at(i).first);
        QCOMPARE(readBack.at(i).second, maps.at(i).second);
    }
    // The connectors came back joined: each is listed with both of its ends.
    for (QGraphicsItem* g : copy.scene->items()) {
        auto* connector = dynamic_cast<ConnectorShape*>(g);
        if (!connector)
            continue;
        QVERIFY(connector->isLive());
        // The link must hold in both directions: the connector knows its ends, and each end lists
        // the connector so that it can take it along when it moves.
        QVERIFY(connector->startItem()->connectors().contains(connector));
        QVERIFY(connector->endItem()->connectors().contains(connector));
    }
    // Catches differences that equal maps can hide, such as stacking or the route of a connector.
    QCOMPARE(copy.render(), original.render());
}

void TestWbBpmn::refusedMaps_data()
{
    QTest::addColumn<bool>("diagramSlide");
    QTest::addColumn<QVariantMap>("map");
    // A complete start event (type 12, style 14). It is refused in the first row for the kind of
    // slide alone.
    const QVariantMap event{{"type", 12}, {"r", QRectF(0, 0, 40, 40)}, {"o", 1.0}, {"st", 14}};
    QTest::newRow("diagram item on a normal slide") << false << event;
    QTest::newRow("connector without ends") << true << QVariantMap{{"type", 15}, {"st", 19}};
    // Item 0 is the event that refusedMaps() places, so just the second end is missing.
    QTest::newRow("connector to a missing item") << true << QVariantMap{{"type", 15}, {"si", 0}, {"ei", 77}};
    QTest::newRow("connector end of the wrong type") << true << QVariantMap{{"type", 15}, {"si", 0}, {"ei", "1"}};
    QTest::newRow("label text not a string") << true << QVariantMap{{"type", 13}, {"r", QRectF(0, 0, 40, 40)}, {"lt", QRectF()}};
}

void TestWbBpmn::refusedMaps()
{
    QFETCH(bool, diagramSlide);
    QFETCH(QVariantMap, map);
    Diagram diagram;
    // The first item on the slide gets id 0, the start end used by the rows above.
    diagram.place(new EventCircle(diagram.scene->nextItemId(), Item::StartEventStyle, diagram.scene.get(), QRectF(0, 0, 40, 40)));
    RecordingHost host;
    FakeWorkbook workbook;
    Document normal(&host, &workbook, 4);
    // The two slide types share GraphicsScene as their base; the cast gives both branches of the
    // conditional one type.
    GraphicsScene* target = diagramSlide ? static_cast<GraphicsScene*>(diagram.scene.get()) : &normal;
    const int before = target->items().size();
    QString why;
    QVERIFY(!CommandMapReader::replay(target, 9, -1, withCommand(map), false, &why));
    QVERIFY(!why.isEmpty());
    // A refusal has to leave the slide untouched, with no half-built item remaining.
    QCOMPARE(target->items().size(), before);
    // The factory alone refuses a connector whose ends are not on the slide, too.
    if (map.value("type").toInt() == Item::ConnectorsItem)
        QVERIFY(!ItemFactory::fromMap(9, map, diagram.scene.get(), &why));
}

void TestWbBpmn::paletteReportsToolAndStyle()
{
    BpmnToolBar palette;
    QSignalSpy spy(&palette, &BpmnToolBar::signalCurrentToolChanged);
    // Clicks and returns the newest reported pair of tool and style. It reads the last record
    // without a check, so the click must have caused at least one signal.
    auto clicked = [&](ToolBarButton* button) {
        button->click();
        return qMakePair(spy.last().at(0).toInt(), spy.last().at(1).toInt());
    };
    QCOMPARE(spy.count(), 0);
    QCOMPARE(palette.buttonGroup->checkedButton(), palette.selectButton);
    QCOMPARE(clicked(palette.eventsButton), qMakePair(12, 14));
    // -1 stands for a tool without styles; Select and the gateway both report it.
    QCOMPARE(clicked(palette.selectButton), qMakePair(17, -1));
    QCOMPARE(clicked(palette.gatewayButton), qMakePair(14, -1));
    QCOMPARE(clicked(palette.connectorsButton), qMakePair(15, 19));

    // A menu choice checks its button, shows the choice's icon and is what later clicks report.
    palette.endEventAction->trigger();
    QCOMPARE(qMakePair(spy.last().at(0).toInt(), spy.last().at(1).toInt()), qMakePair(12, 16));
    QVERIFY(palette.eventsButton->isChecked());
    // Equal cache keys mean that both icons share the same image data, which saves comparing
    // pixels.
    QCOMPARE(palette.eventsButton->icon().cacheKey(), palette.endEventAction->icon().cacheKey());
    // Going to another tool and back shows that the button remembers the end event and does not
    // fall back to the start event.
    QCOMPARE(clicked(palette.selectButton), qMakePair(17, -1));
    QCOMPARE(clicked(palette.eventsButton), qMakePair(12, 16));
    // Connectors and artefacts each have an annotation choice. Styles 22 and 25 with tools 15 and
    // 16 show that the two are not mixed up.
    palette.connectorAnnotationAction->trigger();
    QCOMPARE(qMakePair(spy.last().at(0).toInt(), spy.last().at(1).toInt()), qMakePair(15, 22));
    palette.artifactAnnotationAction->trigger();
    QCOMPARE(qMakePair(spy.last().at(0).toInt(), spy.last().at(1).toInt()), qMakePair(16, 25));
    // The artefact choice has taken over the check mark, so the buttons exclude each other even
    // when a menu made the choice.
    QVERIFY(!palette.connectorsButton->isChecked());
}

void TestWbBpmn::arrowCornerOpensMenu()
{
    BpmnToolBar palette;
    palette.show();
    QVERIFY(QTest::qWaitForWindowExposed(&palette));
    bool menuShown = false;
    // The menu runs its own loop; close it from inside.
    QTimer::singleShot(0, [&] {
        // Runs while the press below is still waiting in the menu's loop. If no popup is open,
        // menuShown stays false and the test fails.
        if (QWidget* popup = QApplication::activePopupWidget()) {
            menuShown = true;
            popup->close();
        }
    });
    // Does not return before the menu is closed, which is why the timer has to be set up first.
    QTest::mousePress(palette.activitiesButton, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    QVERIFY(menuShown);
    // Closing the menu without a choice must leave the current tool as it was.
    QVERIFY(!palette.activitiesButton->isChecked());
    QVERIFY(palette.selectButton->isChecked());
}

void TestWbBpmn::paletteDrawsEveryElement()
{
    Diagram d;
    // Larger than the 640 by 420 slide, so the whole of it is visible and no drag needs scrolling.
    d.view->resize(680, 460);
    d.view->show();
    // Mouse events are sent once the window is on screen and its layout, and with it the mapping
    // from scene to pixels, is settled.
    QVERIFY(QTest::qWaitForWindowExposed(d.view.get()));
    d.toolBar->eventsButton->click();
    drag(d.view.get(), QPointF(20, 20), QPointF(80, 80));
    d.toolBar->activitiesButton->click();
    drag(d.view.get(), QPointF(150, 20), QPointF(270, 90));
    d.toolBar->gatewayButton->click();
    drag(d.view.get(), QPointF(350, 20), QPointF(420, 90));
    d.toolBar->artifactsButton->click();
    drag(d.view.get(), QPointF(150, 200), QPointF(220, 280));
    // One drag makes one command, however many mouse moves it took.
    QCOMPARE(d.scene->getUndoStack()->count(), 4);
    QCOMPARE(d.host.sent.size(), 4);
    // Each add command went out once, with the shape's final size.
    QCOMPARE(d.host.sent.at(0).map.value("r").toRectF(), QRectF(20, 20, 60, 60));
    const QList<BpmnItem*> shapes = itemsOf<BpmnItem>(d.scene.get());
    QCOMPARE(shapes.size(), 4);
    QCOMPARE(shapes.at(0)->itemType(), int(Item::EventsItem));
    QCOMPARE(shapes.at(0)->itemStyle(), int(Item::StartEventStyle));
    QCOMPARE(shapes.at(1)->rect(), QRectF(150, 20, 120, 70));
    QCOMPARE(shapes.at(1)->itemStyle(), int(Item::TaskActivityStyle));
    QCOMPARE(shapes.at(2)->rect(), QRectF(350, 20, 70, 70)); // kept square
    QCOMPARE(shapes.at(3)->itemStyle(), int(Item::DataObjectStyle));

    // A connector from the event to the activity's label joins the two shapes.
    d.toolBar->connectorsButton->click();
    // The release lands on the label, a separate graphics item inside the activity, and still has
    // to find the activity itself.
    const QPointF labelPoint = shapes.at(1)->label()->mapToScene(shapes.at(1)->label()->boundingRect().center());
    drag(d.view.get(), QPointF(50, 50), labelPoint);
    const QList<ConnectorShape*> connectors = itemsOf<ConnectorShape>(d.scene.get());
    QCOMPARE(connectors.size(), 1);
    ConnectorShape* flow = connectors.first();
    QCOMPARE(flow->startItem(), shapes.at(0));
    QCOMPARE(flow->endItem(), shapes.at(1));
    QCOMPARE(flow->itemId, 8); // ids 0, 2, 4, 6 for the shapes: each add moves the counter on
    QCOMPARE(d.scene->getUndoStack()->count(), 5);
    // The line shown during the drag must be gone afterwards, both as the scene's pointer and as
    // an item on the slide.
    QVERIFY(!d.scene->connectorLine);
    QCOMPARE(itemsOf<QGraphicsLineItem>(d.scene.get()).size(), 0);

    // Moving the activity with the Select tool takes the flow's end along.
    d.toolBar->selectButton->click();
    const QPainterPath before = flow->path();
    // Starts inside the activity, which covers 150 to 270 by 20 to 90, and moves by (30, 80), the
    // position checked next.
    drag(d.view.get(), QPointF(200, 80), QPointF(230, 160));
    QCOMPARE(shapes.at(1)->pos(), QPointF(30, 80));
    // The flow now enters the moved activity's outline.
    const QPointF entry = flow->path().currentPosition();
    const QRectF moved = shapes.at(1)->mapRectToScene(shapes.at(1)->rect());
    // Inside the rectangle grown by 1 but outside the one shrunk by 1: together the two checks
    // place the flow's end on the outline, to within one unit.
    QVERIFY(moved.adjusted(-1, -1, 1, 1).contains(entry));
    QVERIFY(!moved.adjusted(1, 1, -1, -1).contains(entry));
    QCOMPARE(d.scene->getUndoStack()->count(), 6);
    // Command 12 is the move; the flow's new route follows from it and adds no command of its own.
    QCOMPARE(d.host.sent.last().map.value("commandId").toInt(), 12);
    d.scene->getUndoStack()->stack()->undo();
    QCOMPARE(shapes.at(1)->pos(), QPointF(0, 0));
    // Undoing the move has to route the flow again, back to exactly the path it had.
    QCOMPARE(flow->path(), before);
}

void TestWbBpmn::dragRectangles_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<bool>("snap");
    QTest::addColumn<QRectF>("rect");
    // A click has no extent, so the shape gets 75 by 75 centred on the point: 200 - 37.5 = 162.5.
    QTest::newRow("click: default size about the point") << 12 << QPointF(200, 200) << QPointF(200, 200) << false
                                                          << QRectF(162.5, 162.5, 75, 75);
    // 2 wide is too narrow even though the drag is 60 high. The default size is then centred on
    // the release point: 202 - 37.5 = 164.5 and 260 - 37.5 = 222.5.
    QTest::newRow("too small a drag") << 13 << QPointF(200, 200) << QPointF(202, 260) << false << QRectF(164.5, 222.5, 75, 75);
    // The drag is 60 wide and 100 high; the shorter extent sets the side of the square.
    QTest::newRow("gateway to the lower left stays square") << 14 << QPointF(300, 200) << QPointF(240, 300) << false
                                                            << QRectF(240, 140, 60, 60);
    // Both corners go to the nearest multiple of 10: (13, 27) to (10, 30) and (118, 96) to (120,
    // 100), which leaves 110 by 70.
    QTest::newRow("snapped to the grid") << 13 << QPointF(13, 27) << QPointF(118, 96) << true << QRectF(10, 30, 110, 70);
}

void TestWbBpmn::dragRectangles()
{
    QFETCH(int, tool);
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(bool, snap);
    QFETCH(QRectF, rect);
    Diagram d;
    d.view->resize(680, 460);
    d.view->show();
    QVERIFY(QTest::qWaitForWindowExposed(d.view.get()));
    d.scene->gridSnap = snap;
    // Called directly instead of through the palette, so each row can name its tool by number.
    d.scene->slotCurrentToolChanged(Item::EItem(tool), Item::EItemStyle(-1));
    drag(d.view.get(), from, to);
    const QList<BpmnItem*> shapes = itemsOf<BpmnItem>(d.scene.get());
    QCOMPARE(shapes.size(), 1);
    QCOMPARE(shapes.first()->rect(), rect);
    QCOMPARE(d.scene->getUndoStack()->count(), 1);
}

void TestWbBpmn::connectorNeedsTwoShapes_data()
{
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    // The one shape on the slide covers 20 to 80 in both directions, so (50, 50) is on it and
    // (400, 380) is empty canvas.
    QTest::newRow("onto empty canvas") << QPointF(50, 50) << QPointF(400, 380);
    QTest::newRow("from empty canvas") << QPointF(400, 380) << QPointF(50, 50);
    QTest::newRow("within one shape") << QPointF(40, 40) << QPointF(60, 60);
}

void TestWbBpmn::connectorNeedsTwoShapes()
{
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    Diagram d;
    d.view->resize(680, 460);
    d.view->show();
    QVERIFY(QTest::qWaitForWindowExposed(d.view.get()));
    d.place(new EventCircle(d.scene->nextItemId(), Item::StartEventStyle, d.scene.get(), QRectF(20, 20, 60, 60)));
    d.scene->slotCurrentToolChanged(Item::ConnectorsItem, Item::SequenceFlowStyle);
    drag(d.view.get(), from, to);
    QCOMPARE(itemsOf<ConnectorShape>(d.scene.get()).size(), 0);
    QCOMPARE(itemsOf<QGraphicsLineItem>(d.scene.get()).size(), 0);
    // The one command is the event's own add; an abandoned connector leaves no undo step behind.
    QCOMPARE(d.scene->getUndoStack()->count(), 1);
}

void TestWbBpmn::handlesResize()
{
    Diagram d;
    d.view->resize(680, 460);
    d.view->show();
    QVERIFY(QTest::qWaitForWindowExposed(d.view.get()));
    auto* task = d.place(new ActivityRect(d.scene->nextItemId(), Item::TaskActivityStyle, d.scene.get(), QRectF(100, 100, 100, 60)));
    auto* other = d.place(new GatewayDiamond(d.scene->nextItemId(), -1, d.scene.get(), QRectF(300, 100, 60, 60)));
    d.toolBar->selectButton->click();
    task->setSelected(true);
    ItemHandle* right = d.scene->rightHandle;
    QVERIFY(!right->rect().isNull());
    // The height is the middle of the right edge: 100 + 60 / 2 = 130.
    QCOMPARE(right->rect().center(), QPointF(204.75, 130)); // just outside the pen's outer edge

    // Press and release without moving: no command.
    const int before = d.scene->getUndoStack()->count();
    // Taken in view pixels once, so that press and release hit the same spot and the drag has no
    // length.
    const QPoint grip = d.view->mapFromScene(right->rect().center());
    QTest::mousePress(d.view->viewport(), Qt::LeftButton, Qt::NoModifier, grip);
    QTest::mouseRelease(d.view->viewport(), Qt::LeftButton, Qt::NoModifier, grip);
    QCOMPARE(d.scene->getUndoStack()->count(), before);

    // Dragging the right edge 40 to the right: one rect command. The edge ends half a pen width
    // inside the pointer.
    drag(d.view.get(), right->rect().center(), right->rect().center() + QPointF(40, 0));
    QCOMPARE(task->rect(), QRectF(100, 100, 139, 60));
    QCOMPARE(d.scene->getUndoStack()->count(), before + 1);
    // Command 5 is the change of rectangle.
    QCOMPARE(d.host.sent.last().map.value("commandId").toInt(), 5);

    // Dragged far past the left edge, the right edge stops short of crossing it by 2.
    drag(d.view.get(), right->rect().center(), right->rect().center() - QPointF(300, 0));
    QVERIFY(task->rect().right() > 100 - 2);
    QVERIFY(task->rect().width() < 140);

    // Two selected: the handles go.
    other->setSelected(true);
    // An empty rectangle is how a handle is hidden; the pointer itself stays valid.
    QVERIFY(right->rect().isNull());
    // Another tool clears the selection.
    d.toolBar->eventsButton->click();
    QVERIFY(d.scene->selectedItems().isEmpty());
    QCOMPARE(d.view->dragMode(), QGraphicsView::NoDrag);
    d.toolBar->selectButton->click();
    // The rubber band belongs to the Select tool. With a drawing tool, a drag must draw a shape
    // and not start a selection.
    QCOMPARE(d.view->dragMode(), QGraphicsView::RubberBandDrag);
}

void TestWbBpmn::connectorSurvivesItsEnds()
{
    // An end removed and brought back: the connector hides and returns with it.
    {
        Diagram d;
        auto* a = d.place(new EventCircle(d.scene->nextItemId(), Item::StartEventStyle, d.scene.get(), QRectF(20, 20, 50, 50)));
        auto* b = d.place(new ActivityRect(d.scene->nextItemId(), Item::TaskActivityStyle, d.scene.get(), QRectF(200, 150, 100, 60)));
        ConnectorShape* flow = d.join(a, b, Item::SequenceFlowStyle);
        const QPainterPath routed = flow->path();
        // The removed activity is kept for undo, so the connector's end still exists but is off
        // the slide.
        new RemoveShapeCommand(d.scene.get(), b, true);
        QVERIFY(!flow->isVisible());
        a->setPos(QPointF(5, 5)); // re-routing now must not use the removed end
        QCOMPARE(flow->path(), routed);
        QUndoStack* stack = d.scene->getUndoStack()->stack();
        stack->undo();
        QVERIFY(flow->isVisible());
        // The event moved while the activity was away, so the returning connector must be routed
        // from its new place and not restored from the old path.
        QVERIFY(flow->path() != routed);
        stack->redo();
        QVERIFY(!flow->isVisible());
        d.render();
        stack->undo();
        // The first undo brings the activity back, the second takes the connector off the slide.
        stack->undo(); // the connector's own add
        QVERIFY(!flow->scene());
        stack->redo();
        QVERIFY(flow->isVisible());
    }
    // A limited stack lets go of the oldest add commands while later moves still name their items:
    // the slide keeps the items, the connector keeps following, undoing the moves is safe. When the
    // slide goes, the ends go before the connector.
    {
        Diagram d;
        // QUndoStack accepts a limit just while it is empty, so this precedes the first shape. The
        // connector's add and the two moves fill the three places, which pushes out the adds of
        // both ends.
        d.scene->getUndoStack()->stack()->setUndoLimit(3);
        auto* a = d.place(new EventCircle(d.scene->nextItemId(), Item::StartEventStyle, d.scene.get(), QRectF(20, 20, 50, 50)));
        auto* b = d.place(new ActivityRect(d.scene->nextItemId(), Item::TaskActivityStyle, d.scene.get(), QRectF(200, 150, 100, 60)));
        ConnectorShape* flow = d.join(a, b, Item::MessageFlowStyle);
        new MoveShapeCommand(d.scene.get(), b, QPointF(), QPointF(10, 10), true);
        new MoveShapeCommand(d.scene.get(), b, QPointF(10, 10), QPointF(50, 50), true);
        QCOMPARE(d.scene->getUndoStack()->count(), 3);
        // The event's add command has been deleted by now, yet the event must still be on the
        // slide.
        QCOMPARE(a->scene(), d.scene.get());
        QVERIFY(flow->isLive());
        const QPainterPath moved = flow->path();
        d.scene->getUndoStack()->stack()->undo();
        QVERIFY(flow->path() != moved);
        d.scene->getUndoStack()->stack()->undo();
        QCOMPARE(b->pos(), QPointF(0, 0));
        d.render();
    }
    // An end item deleted outright: the connector lets go of both ends and draws nothing more.
    {
        Diagram d;
        auto* a = new EventCircle(d.scene->nextItemId(), Item::StartEventStyle, d.scene.get(), QRectF(20, 20, 50, 50));
        auto* b = new GatewayDiamond(d.scene->nextItemId(), -1, d.scene.get(), QRectF(200, 150, 60, 60));
        // Added without commands, so the undo stack holds nothing that refers to the two shapes
        // and the test can delete them itself.
        d.scene->addShape(a);
        d.scene->addShape(b);
        ConnectorShape* flow = d.join(a, b, Item::SequenceFlowStyle);
        // Deleting a graphics item also takes it out of its scene. The connector has to hear of
        // it, or it would keep a pointer to freed memory.
        delete a;
        QVERIFY(!flow->startItem());
        QVERIFY(!flow->endItem());
        QVERIFY(!flow->isVisible());
        // The surviving end must drop the connector as well, so that moving it below starts no new
        // route.
        QVERIFY(b->connectors().isEmpty());
        b->setPos(QPointF(30, 30));
        QVERIFY(flow->path().isEmpty());
        d.render();
        // The connector's add is still on the stack. Undoing and redoing it has to work with both
        // ends gone.
        d.scene->getUndoStack()->stack()->undo();
        d.scene->getUndoStack()->stack()->redo();
        delete b;
    }
    // The connector goes first (its add command dropped by a new edit after undo); its ends live on.
    {
        Diagram d;
        auto* a = d.place(new EventCircle(d.scene->nextItemId(), Item::StartEventStyle, d.scene.get(), QRectF(20, 20, 50, 50)));
        auto* b = d.place(new GatewayDiamond(d.scene->nextItemId(), -1, d.scene.get(), QRectF(200, 150, 60, 60)));
        d.join(a, b, Item::SequenceFlowStyle);
        d.join(b, b, Item::SequenceFlowStyle); // to itself: listed twice
        // One entry for the flow from the event and two for the loop, which has this gateway at
        // both ends.
        QCOMPARE(b->connectors().size(), 3);
        d.scene->getUndoStack()->stack()->undo();
        d.scene->getUndoStack()->stack()->undo();
        // Pushing a new command makes QUndoStack delete the undone ones, and the two connectors go
        // with them. They must first take themselves off their ends' lists.
        new MoveShapeCommand(d.scene.get(), a, QPointF(), QPointF(30, 0), true);
        QVERIFY(a->connectors().isEmpty());
        QVERIFY(b->connectors().isEmpty());
        // If a deleted connector were still listed, this move would try to route it.
        b->setPos(QPointF(20, 20));
        d.render();
    }
}

void TestWbBpmn::routes_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<QRectF>("endRect");
    QTest::addColumn<QList<QPointF>>("points");
    QTest::addColumn<qreal>("headSide");
    QTest::addColumn<bool>("startCircle");
    const QRectF beside(200, 0, 100, 100);
    // From an activity at (0, 0, 100, 100) to one beside it at the same height: stub, straight entry.
    const QList<QPointF> straight{{100, 50}, {120, 50}, {120, 50}, {200, 50}};
    QTest::newRow("sequence flow") << 19 << 2 << beside << straight << qreal(17) << false;
    // One more unit of pen width gives one more unit of head side.
    QTest::newRow("pen 3: head sides of 18") << 19 << 3 << beside << straight << qreal(18) << false;
    QTest::newRow("message flow: circle at the start") << 20 << 2 << beside << straight << qreal(17) << true;
    QTest::newRow("annotation: no head") << 22 << 2 << beside << straight << qreal(0) << false;
    QTest::newRow("style 0: no head") << 0 << 2 << beside << straight << qreal(0) << false;
    // Straight below: leaves through the bottom edge with no stub, enters from 20 above.
    QTest::newRow("below, entered from above") << 19 << 2 << QRectF(0, 300, 100, 100)
                                               << QList<QPointF>{{50, 100}, {50, 100}, {50, 280}, {50, 280}, {50, 300}}
                                               << qreal(17) << false;
}

void TestWbBpmn::routes()
{
    QFETCH(int, style);
    QFETCH(int, penWidth);
    QFETCH(QRectF, endRect);
    QFETCH(QList<QPointF>, points);
    QFETCH(qreal, headSide);
    QFETCH(bool, startCircle);
    Diagram d;
    auto* from = d.place(new ActivityRect(d.scene->nextItemId(), Item::TaskActivityStyle, d.scene.get(), QRectF(0, 0, 100, 100)));
    // The end is a diamond, whose corners lie at the middle of its rectangle's sides, so (200, 50)
    // and (50, 300) are real points of its outline.
    auto* to = d.place(new GatewayDiamond(d.scene->nextItemId(), -1, d.scene.get(), endRect));
    ConnectorShape* flow = d.join(from, to, style);
    flow->setPen(QPen(QBrush(Qt::black), penWidth));
    // join() routed with the default pen. The head depends on the pen width, so the route is
    // worked out again.
    flow->updatePosition();
    const QList<QPolygonF> parts = flow->path().toSubpathPolygons();
    QVERIFY(!parts.isEmpty());
    // The route is the first part of the path. The start circle of a message flow, where there is
    // one, is a further part.
    const QPolygonF route = parts.first();
    QCOMPARE(route.size(), points.size());
    for (int i = 0; i < points.size(); ++i) {
        // Half a unit of tolerance; the message gives the point actually found.
        QVERIFY2(QLineF(route.at(i), points.at(i)).length() < 0.5,
                 qPrintable(QStringLiteral("point %1: %2,%3").arg(i).arg(route.at(i).x()).arg(route.at(i).y())));
    }
    QCOMPARE(parts.size() > 1, startCircle);
    const QPolygonF head = flow->arrowHead();
    if (headSide == 0) {
        QVERIFY(head.isEmpty());
    } else {
        QCOMPARE(head.size(), 3);
        // The middle point is the tip, which must touch the end of the route. The distance between
        // the other two is the head side.
        QCOMPARE(head.at(1), points.last());
        QVERIFY(qAbs(QLineF(head.at(0), head.at(2)).length() - headSide) < 1e-6);
        // Qt repaints just the bounding rectangle, so a head sticking out of it would leave traces
        // when the connector moves.
        QVERIFY(flow->boundingRect().contains(head.boundingRect()));
    }
}

void TestWbBpmn::labels()
{
    Diagram d;
    // This item and the group, data and event items below never join a slide, so the test deletes
    // them at the end.
    auto* task = new ActivityRect(-1, Item::TaskActivityStyle, d.scene.get(), QRectF(0, 0, 10, 10));
    QVERIFY(!task->label());
    task->setRect(QRectF(50, 40, -30, 20)); // normalized 30 x 20
    QVERIFY(task->label());
    // The negative width turns the rectangle into one from 20 to 50 by 40 to 60. The label sits 4
    // in from its top left corner: (24, 44).
    QCOMPARE(task->label()->pos(), QPointF(24, 44));
    DiagramTextItem* label = task->label();
    task->setRect(QRectF(0, 0, 5, 5));
    // A later rectangle keeps both the label and its place, so a text or position set earlier is
    // not lost.
    QCOMPARE(task->label(), label);
    QCOMPARE(label->pos(), QPointF(24, 44));
    QCOMPARE(label->toPlainText(), QStringLiteral("Enter text"));
    auto* group = new Artefact(-1, Item::GroupStyle, d.scene.get(), QRectF(0, 0, 300, 300));
    QVERIFY(!group->label());
    auto* data = new Artefact(-1, Item::DataObjectStyle, d.scene.get(), QRectF(0, 0, 60, 80));
    // A data object has its label below the shape, at the bottom left of the 60 by 80 rectangle.
    QCOMPARE(data->label()->pos(), QPointF(0, 80));
    // A diagram item refuses a normal slide and keeps its id.
    RecordingHost host;
    FakeWorkbook workbook;
    Document normal(&host, &workbook, 4);
    auto* event = new EventCircle(42, Item::StartEventStyle, nullptr, QRectF(0, 0, 40, 40));
    event->addToScene(&normal);
    // The refusal leaves the event without a scene and, as the next line checks, with its own id
    // rather than one from the slide.
    QVERIFY(!event->scene());
    QCOMPARE(event->itemId, 42);
    event->setRotation(30);
    event->mirrorHorizontal();
    // Mirroring turns the angle the other way: 360 - 30 = 330.
    QCOMPARE(event->rotation(), 330.0);
    // A free-standing label starts read-only; a double click makes it editable, and it stays so.
    DiagramTextItem free(QStringLiteral("Note"), nullptr, d.scene.get());
    QCOMPARE(free.textInteractionFlags(), Qt::NoTextInteraction);
    // The second round shows that another double click does not switch editing off again.
    for (int i = 0; i < 2; ++i) {
        QGraphicsSceneMouseEvent click(QEvent::GraphicsSceneMouseDoubleClick);
        click.setButton(Qt::LeftButton);
        // Delivered through the scene straight to the label, so no view or pixel position is
        // needed.
        d.scene->sendEvent(&free, &click);
        QCOMPARE(free.textInteractionFlags(), Qt::TextEditorInteraction);
    }
    delete event;
    delete data;
    delete group;
    delete task;
}

void TestWbBpmn::screenshot()
{
    Diagram d;
    d.fill();
    d.view->resize(660, 440);
    d.view->show();
    QVERIFY(QTest::qWaitForWindowExposed(d.view.get()));
    const QPixmap shot = d.view->grab();
    // Spot check: the end event's dark red ring.
    const QPoint ring = d.view->mapFromScene(QPointF(585, 40.5));
    QCOMPARE(shot.toImage().pixelColor(ring), QColor(Qt::darkRed));
    // The picture is saved when this variable names a folder; without it the test stops at the
    // colour check.
    const QByteArray dir = qgetenv("KX_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        QVERIFY(shot.save(QString::fromLocal8Bit(dir) + QStringLiteral("/whiteboard-bpmn-diagram.png")));
}

QTEST_MAIN(TestWbBpmn)
#include "tst_wbbpmn.moc"
