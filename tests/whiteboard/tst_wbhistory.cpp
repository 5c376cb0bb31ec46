// The slide history writer: the example history as a golden message sequence, its rules for
// compressing, positions and the undo index, text renderings made on a copy, and seeded edit and
// undo sequences written and replayed into a fresh slide by the stream's receiver.
#include "wbeditingsupport.h"
#include "wbstreamsupport.h"

#include "tests/support/isolatedhome.h"

#include "whiteboard/document/shapecommands.h"
#include "whiteboard/document/slidecommands.h"
#include "whiteboard/document/textcommands.h"
#include "whiteboard/document/valuecommands.h"
#include "whiteboard/items/arrowline.h"
#include "whiteboard/items/brush.h"
#include "whiteboard/items/ellipse.h"
#include "whiteboard/items/highlighter.h"
#include "whiteboard/items/image.h"
#include "whiteboard/items/line.h"
#include "whiteboard/items/polygon.h"
#include "whiteboard/stream/wbsave2array.h"
#include "whiteboard/stream/whiteboardnetworkcallback.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace KX;
using KxTest::EditingBoard;
using KxTest::RecordingSink;

namespace {

// Puts the ellipse in place before the command is made, so its add already has the position. The
// shape is neither selected nor sent, and the caller gets a borrowed pointer for further commands.
Ellipse* ellipseOn(Document* doc, QPointF pos = QPointF(20, 20))
{
    Ellipse* e = doc->createEllipse(QRectF(0, 0, 40, 30), QBrush(Qt::yellow), QPen(QBrush(Qt::black), 2), 1.0);
    e->setPos(pos);
    new AddShapeCommand(doc, e, false);
    return e;
}

// A slide's edits made at random, as commands, with undos and redos between them.
class RandomEditor
{
public:
    // The seed fixes the whole run, so within one build a failing seed repeats the same edits.
    // Adding or removing a single draw anywhere in the class shifts all later ones and so changes
    // what each seed covers.
    RandomEditor(Document* doc, quint32 seed) : m_doc(doc), m_random(seed) {}

    void run(int steps)
    {
        for (int i = 0; i < steps; ++i)
            step();
    }

private:
    // The upper bound is never reached before rounding, because generateDouble() stays below 1.
    double real(double low, double high) { return low + m_random.generateDouble() * (high - low); }
    // Both ends are included: number(0, 6) draws from bounded(7), that is 0 to 6, which matches
    // the switch in add(). A negative low works too, since the offset is added after the draw.
    int number(int low, int high) { return low + int(m_random.bounded(quint32(high - low + 1))); }
    QPointF point() { return QPointF(qRound(real(0, 300)), qRound(real(0, 200))); }
    // Colours as the wire carries them: 8-bit RGB.
    QColor colour(int saturation, int value) { return QColor(QColor::fromHsv(number(0, 359), saturation, value).rgb()); }

    // toItem() gives null for graphics that are not slide items, and those are skipped. The list
    // is built anew at each step because undos, redos and removals change what is on the slide.
    QList<Item*> shapes() const
    {
        QList<Item*> out;
        for (QGraphicsItem* graphics : m_doc->items(Qt::AscendingOrder))
            if (Item* item = m_doc->toItem(graphics))
                out << item;
        return out;
    }

    // Makes one of seven kinds of item with random geometry. The kinds share the end of the
    // function, where the position is set before the add command is made, so the position belongs
    // to the add and not to a later move.
    void add()
    {
        const QPen pen(QBrush(colour(200, 200)), number(1, 8), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        const QBrush brush(colour(120, 240));
        Item* item = nullptr;
        switch (number(0, 6)) {
        case 0: item = m_doc->createEllipse(QRectF(0, 0, number(5, 80), number(5, 60)), brush, pen, 1.0); break;
        case 1: {
            QPolygonF points;
            // The count is drawn once, when the loop starts, and gives three to six points.
            // change() relies on a polygon having at least one point when it picks a vertex.
            for (int i = number(3, 6); i > 0; --i)
                points << point();
            Polygon* polygon = m_doc->createPolygon(points, brush, pen, 1.0);
            polygon->setClosed(number(0, 1));
            item = polygon;
            break;
        }
        case 2: item = m_doc->createLine(QLineF(point(), point()), pen, 1.0); break;
        case 3: item = m_doc->createArrowLine(QLineF(point(), point()), pen, 1.0); break;
        case 4: {
            QPainterPath path(point());
            for (int i = 0; i < 5; ++i)
                path.lineTo(point());
            item = m_doc->createBrush(path, brush, pen, 1.0);
            break;
        }
        case 5: {
            QPainterPath path;
            path.addRect(QRectF(point(), QSizeF(number(10, 60), number(10, 40))));
            item = m_doc->createHighlighter(path, pen, 0.5);
            break;
        }
        default:
            item = m_doc->createText(QStringLiteral("Note %1").arg(number(1, 99)), 1.0);
            static_cast<Text*>(item)->setSlide(m_doc);
            static_cast<Text*>(item)->scaleFontSizes(static_cast<Text*>(item)->toHtml());
            break;
        }
        item->setPos(point());
        new AddShapeCommand(m_doc, item, false);
    }

    // Builds a command from the item's present value and a random new one. Making the command also
    // carries it out, so the old value must be read first, as an argument. Some draws do not suit
    // the item's type and do nothing, so a run has fewer commands than steps.
    void change(Item* item)
    {
        const int type = item->itemType();
        switch (number(0, 12)) {
        case 0: new MoveShapeCommand(m_doc, item, item->pos(), item->pos() + QPointF(number(-30, 30), number(-30, 30)), false); break;
        case 1: {
            // Only these types are resized. For the others the draw is spent without a command.
            if (type == Item::TextItem || type == Item::EllipseItem || type == Item::PolygonItem) {
                const QRectF r = item->rect();
                // The top left corner stays and the size is scaled by a factor from 0.5 up to 1.8.
                new SetShapeRectCommand(m_doc, item, r, QRectF(r.topLeft(), r.size() * real(0.5, 1.8)), false);
            }
            break;
        }
        case 2: {
            // Starts from a copy of the item's pen, so cap, join and line style stay as they were
            // and only width and colour differ.
            QPen pen = item->pen();
            pen.setWidth(number(1, 10));
            pen.setColor(colour(200, 150));
            new SetShapePenCommand(m_doc, item, item->pen(), pen, false);
            break;
        }
        case 3: new SetShapeBrushCommand(m_doc, item, item->brush(), QBrush(colour(100, 250)), false); break;
        case 4: new SetShapeOpacityCommand(m_doc, item, item->opacity(), real(0.2, 1.0), false); break;
        case 5: new SetShapeZOrderCommand(m_doc, item, item->zValue(), real(0, 50), false); break;
        // The same position is given as old and new, so this command changes the angle alone,
        // unlike one from a drag on the handle.
        case 6: new SetShapeRotateAngleCommand(m_doc, item, item->rotation(), number(-90, 270), item->pos(), item->pos(), false); break;
        case 7: new MirrorShapeHorizontalCommand(m_doc, item, false); break;
        case 8: new MirrorShapeVerticalCommand(m_doc, item, false); break;
        case 9: new RemoveShapeCommand(m_doc, item, false); break;
        case 10:
            // The casts in this case and the next rest on the item type just tested, with no check
            // at run time.
            if (type == Item::PolygonItem)
                new SetShapeClosedCommand(m_doc, item, !static_cast<Polygon*>(item)->isClosed(), false);
            else if (type == Item::LineItem)
                new SetShapeLineCommand(m_doc, item, static_cast<Line*>(item)->line(), QLineF(point(), point()), false);
            else if (type == Item::TextItem)
                new SetShapeTextCommand(m_doc, item, static_cast<Text*>(item)->toHtml(),
                                        Text::htmlWithStyle(QStringLiteral("Edited %1").arg(number(1, 999))), false);
            break;
        case 11:
            if (type == Item::PolygonItem) {
                // Works on a copy, so the item still holds the old polygon when the command reads
                // it two lines below.
                QPolygonF points = static_cast<Polygon*>(item)->polygon();
                points[number(0, points.size() - 1)] = point();
                new SetShapePolygonCommand(m_doc, item, static_cast<Polygon*>(item)->polygon(), points, false);
            } else if (type == Item::LineItem || type == Item::BrushItem) {
                new SetShapeStyleCommand(m_doc, item, item->itemStyle(), number(0, 1) ? int(Item::LineStyle) : int(Item::DashedLineStyle), false);
            }
            break;
        default: new SetShapeStyleCommand(m_doc, item, item->itemStyle(), number(0, 2), false); break;
        }
    }

    // Out of twenty draws, four add, ten change an item, two undo, one redoes, one sets the
    // background style and two resize the slide. An empty slide gets an add whatever the draw, so
    // there is always something to work on again.
    void step()
    {
        UndoStack* stack = m_doc->getUndoStack();
        const QList<Item*> onSlide = shapes();
        const int pick = number(0, 19);
        if (pick < 4 || onSlide.isEmpty()) {
            add();
        } else if (pick < 14) {
            change(onSlide.at(number(0, onSlide.size() - 1)));
        } else if (pick < 16) {
            // Goes back one to three commands but not below 0, so at index 1 a draw of 3 undoes
            // just the one.
            stack->setIndex(qMax(0, stack->index() - number(1, 3)));
        } else if (pick < 17) {
            // Steps forward by one or two, stopping at the end of the stack. With nothing undone
            // the index stays where it is.
            stack->setIndex(qMin(stack->count(), stack->index() + number(1, 2)));
        } else if (pick < 18) {
            new SetBackgroundImageStyleCommand(m_doc, number(0, 4), false);
        } else {
            const QRectF r = m_doc->sceneRect();
            new SetBackgroundRectCommand(m_doc, r, QRectF(0, 0, r.width() + number(-20, 40), r.height() + number(-20, 40)), false);
        }
    }

    Document* m_doc;
    QRandomGenerator m_random;
};

// Keyed by item id, so two slides can be compared whatever order their scenes list the items in.
QMap<int, QVariantMap> itemMaps(Document* doc)
{
    QMap<int, QVariantMap> maps;
    for (QGraphicsItem* graphics : doc->items())
        if (Item* item = doc->toItem(graphics))
            maps.insert(item->itemId, item->toMap());
    return maps;
}

// Where two slides' items differ, for a readable failure.
QString difference(const QMap<int, QVariantMap>& a, const QMap<int, QVariantMap>& b)
{
    // The ids are compared first. Past this point each item of one slide has its partner in the
    // other, so the lookup below finds a real map.
    if (a.keys() != b.keys())
        return QStringLiteral("items %1 against %2").arg(KxTest::CallLog::show(QVariant::fromValue(a.keys())),
                                                          KxTest::CallLog::show(QVariant::fromValue(b.keys())));
    for (auto it = a.constBegin(); it != a.constEnd(); ++it) {
        const QVariantMap other = b.value(it.key());
        for (auto key = it->constBegin(); key != it->constEnd(); ++key)
            if (other.value(key.key()) != key.value())
                return QStringLiteral("item %1 key %2: %3 against %4")
                    .arg(it.key())
                    .arg(key.key(), KxTest::CallLog::show(key.value()).left(200), KxTest::CallLog::show(other.value(key.key())).left(200));
    }
    // An empty string means that no difference was found, which is what the callers test for.
    return QString();
}

} // namespace

class TestWbHistory : public QObject
{
    Q_OBJECT

private slots:
    void goldenExample();
    void addStartsTheItemAsAddedWithItsPictureAsNow();
    void positionsAndIndex_data();
    void positionsAndIndex();
    void compressRules();
    void textRenderingsLeaveTheLiveTextAlone();
    void replayGivesTheSameSlide_data();
    void replayGivesTheSameSlide();
};

void TestWbHistory::goldenExample()
{
    // An image added, moved, a background set, and the last step undone.
    EditingBoard board;
    Document* doc = board.doc.get();
    Image* image = doc->createImage(QPixmap(30, 20), 4);
    new AddShapeCommand(doc, image, false);
    // Taken before the move, because the history has to write the add with the item as it was
    // then, at (0, 0).
    const QVariantMap added = image->toMap();
    new MoveShapeCommand(doc, image, QPointF(0, 0), QPointF(25, 35), false);
    new SetBackgroundImageCommand(doc, 9, false);
    // Undoes the background step only. The command is still written, so a reader can redo it.
    board.stack()->setIndex(2);
    RecordingSink sink;
    QVERIFY(doc->sendHistory(&sink, 0, false));
    const int id = image->itemId;
    // A command line ends with the item's id, or -1 for the slide, then the stack position and the
    // command id. The picture's link comes before the add that uses it, the background's link
    // after its command, and the closing undo line sets the reader's index to 2.
    QCOMPARE(sink.lines, (QStringList{"link 0 1 4 1", QStringLiteral("command 0 1 %1 1 1").arg(id),
                                      QStringLiteral("command 0 1 %1 2 12").arg(id), "command 0 1 -1 3 8", "link 0 1 9 1",
                                      "undo 0 1 2 0"}));
    QVariantMap add = added;
    // An add carries the item's own map with the command id put in beside it.
    add.insert("commandId", 1);
    QCOMPARE(sink.maps.at(1), add);
    QCOMPARE(sink.maps.at(2), (QVariantMap{{"commandId", 12}, {"oldPos", QPointF(0, 0)}, {"newPos", QPointF(25, 35)}}));
    QCOMPARE(sink.maps.at(3), (QVariantMap{{"commandId", 8}, {"ck", 9}}));
    QCOMPARE(board.host.debugLog,
             (QStringList{"workbook saving: sheet id = 1", "workbook saving: command id: 1, stack pos: 1",
                          "workbook saving: entering AddShapeCommand, item is null: false", "workbook saving: entering LinkImageToSlide",
                          "workbook saving: command id: 12, stack pos: 2", "workbook saving: entering MoveShapeCommand",
                          "workbook saving: command id: 8, stack pos: 3", "workbook saving: entering SetBackgroundImageCommand",
                          "workbook saving: entering MoveToStackPosition"}));
}

void TestWbHistory::addStartsTheItemAsAddedWithItsPictureAsNow()
{
    // A linked picture: added, moved and mirrored, and its picture arrived after all of that.
    EditingBoard board;
    Document* doc = board.doc.get();
    // The picture has no id yet, so -1 is given and the address set next stands for it.
    Image* image = doc->createImage(QPixmap(30, 20), -1);
    image->setUrl(QStringLiteral("https://storage.example/a.png"));
    new AddShapeCommand(doc, image, false);
    new MoveShapeCommand(doc, image, QPointF(0, 0), QPointF(25, 35), false);
    new MirrorShapeHorizontalCommand(doc, image, false);
    // Set on the item directly, not by a command, so the history has no step for it and the add
    // itself has to carry the present id.
    image->setImageId(7);
    image->setExpiry(QStringLiteral("2031-01-01 10:00:00"));
    // Never changed after its add: as it is now.
    Ellipse* still = ellipseOn(doc, QPointF(60, 60));
    // Also changed without a command. No later command names this ellipse, so its add is written
    // with the present opacity, 0.25, which is checked below.
    still->setOpacity(0.25);

    RecordingSink sink;
    QVERIFY(doc->sendHistory(&sink, 0, false));
    QCOMPARE(sink.lines.first(), QStringLiteral("link 0 1 7 1"));
    const QVariantMap add = sink.maps.at(1);
    // Position from the time of the add, picture id from now: both must meet in the same map.
    QCOMPARE(add.value("p").toPointF(), QPointF(0, 0));
    QCOMPARE(add.value("ck").toInt(), 7);
    QCOMPARE(add.value("iurl").toString(), image->url());
    QCOMPARE(add.value("iex").toString(), image->expiry());
    // Index 4, because the link, the add, the move and the mirroring come first.
    QCOMPARE(sink.maps.at(4).value("o").toDouble(), 0.25);
    // Writing it changed nothing on the slide.
    QCOMPARE(image->pos(), QPointF(25, 35));
    QCOMPARE(image->imageId(), 7);
}

void TestWbHistory::positionsAndIndex_data()
{
    QTest::addColumn<QString>("slide");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty") << "empty" << QStringList{"undo 0 1 0 0"};
    // A linked background is no command on the stack. It is written with id 20 at the position
    // already reached, here 0, and does not raise the undo index.
    QTest::newRow("empty with a linked background") << "linked" << QStringList{"command 0 1 -1 0 20", "undo 0 1 0 0"};
    QTest::newRow("last two undone") << "undone" << QStringList{"command 0 1 I 1 1", "command 0 1 I 2 12", "command 0 1 I 3 19",
                                                                "command 0 1 I 4 12", "undo 0 1 2 0"};
    QTest::newRow("linked background after the commands") << "linked commands"
                                                           << QStringList{"command 0 1 I 1 1", "command 0 1 I 2 12",
                                                                          "command 0 1 -1 2 20", "undo 0 1 2 0"};
    QTest::newRow("no background") << "no background" << QStringList{"command 0 1 -1 1 8", "link 0 1 -1 1", "undo 0 1 1 0"};
    // The second add has no item and writes no line. The index counts what was written, so it is
    // 1.
    QTest::newRow("an add without its item") << "null" << QStringList{"command 0 1 I 1 1", "undo 0 1 1 0"};
    QTest::newRow("unknown commands as they came") << "unknown" << QStringList{"command 0 1 I 1 1", "command 0 1 I 2 42",
                                                                               "command 0 1 55 3 12", "undo 0 1 3 0"};
}

void TestWbHistory::positionsAndIndex()
{
    QFETCH(QString, slide);
    QFETCH(QStringList, lines);
    EditingBoard board;
    Document* doc = board.doc.get();
    Ellipse* e = nullptr;
    // In the three slides without an ellipse the pointer stays null, so the steps below that need
    // it must not run for them.
    if (slide != "empty" && slide != "linked" && slide != "no background")
        e = ellipseOn(doc);
    if (slide.startsWith("linked")) {
        // Set as plain fields, since there is no command behind a linked background.
        doc->backgroundLink = QStringLiteral("https://storage.example/bg.png");
        doc->backgroundLinkExpiry = QStringLiteral("2031-01-01 10:00:00");
    }
    if (slide == "undone" || slide == "linked commands")
        new MoveShapeCommand(doc, e, e->pos(), QPointF(50, 50), false);
    if (slide == "undone") {
        new SetShapeStyleCommand(doc, e, e->itemStyle(), 1, false);
        new MoveShapeCommand(doc, e, e->pos(), QPointF(60, 60), false);
        board.stack()->setIndex(2);
    }
    if (slide == "no background")
        new SetBackgroundImageCommand(doc, -1, false);
    if (slide == "null")
        new AddShapeCommand(doc, nullptr, false);
    if (slide == "unknown") {
        // A command this program does not know keeps its map as received, with the added key, and
        // has to be written out again unchanged.
        new UnknownCommand(doc, e->itemId, false, -1, {{"commandId", 42}, {"newer", QStringLiteral("kept")}});
        // The place of a move whose item this slide never had.
        new UnknownCommand(doc, 55, false, -1, {{"commandId", 12}, {"oldPos", QPointF()}, {"newPos", QPointF(1, 1)}});
    }
    RecordingSink sink;
    QVERIFY(doc->sendHistory(&sink, 0, false));
    // The blanks on both sides confine the replacement to the whole id field.
    if (e)
        lines.replaceInStrings(" I ", QStringLiteral(" %1 ").arg(e->itemId));
    QCOMPARE(sink.lines, lines);
    if (slide.startsWith("linked")) {
        const int at = sink.lines.indexOf(QRegularExpression(".* 20$"));
        QCOMPARE(sink.maps.at(at), (QVariantMap{{"commandId", 20}, {"iurl", doc->backgroundLink}, {"iex", doc->backgroundLinkExpiry}}));
    }
    if (slide == "unknown") {
        QCOMPARE(sink.maps.at(1), (QVariantMap{{"commandId", 42}, {"newer", QStringLiteral("kept")}}));
        // Compressing never leaves them out.
        RecordingSink compressed;
        // Their effect is not known, so they cannot be folded into the add of the ellipse.
        doc->sendHistory(&compressed, 0, true);
        QCOMPARE(compressed.lines, lines);
    }
    if (slide == "null")
        QVERIFY(board.host.debugLog.contains("workbook saving: entering AddShapeCommand, item is null: true"));
}

void TestWbHistory::compressRules()
{
    EditingBoard board;
    Document* doc = board.doc.get();
    // Drawn, moved and deleted: nothing of it stays.
    Ellipse* gone = ellipseOn(doc);
    new MoveShapeCommand(doc, gone, gone->pos(), QPointF(90, 90), false);
    // The item is gone at the current index, so compressing can leave out all three of its
    // commands.
    new RemoveShapeCommand(doc, gone, false);
    // Drawn and moved: only the add, at the final position.
    Ellipse* moved = ellipseOn(doc);
    new MoveShapeCommand(doc, moved, moved->pos(), QPointF(70, 80), false);
    QPen wide = moved->pen();
    wide.setWidth(9);
    new SetShapePenCommand(doc, moved, moved->pen(), wide, false);
    // Changed, and the last changes undone: those can still be redone on the reader.
    Ellipse* styled = ellipseOn(doc);
    new SetShapeStyleCommand(doc, styled, styled->itemStyle(), 1, false);
    new SetShapeOpacityCommand(doc, styled, 1.0, 0.5, false);
    new MirrorShapeHorizontalCommand(doc, styled, false);
    new MoveShapeCommand(doc, styled, styled->pos(), QPointF(5, 5), false);
    new SetBackgroundImageStyleCommand(doc, GraphicsScene::Tiled, false);
    // Twelve commands were made, so the index becomes 9. The mirroring, the last move and the
    // tiling are undone, while the style and opacity changes still hold.
    board.stack()->setIndex(board.stack()->count() - 3);

    RecordingSink compressed;
    QVERIFY(doc->sendHistory(&compressed, 0, true));
    const QString m = QString::number(moved->itemId), s = QString::number(styled->itemId);
    // Two adds remain of the nine applied commands, so the index is 2. The undone mirroring and
    // tiling follow at 3 and 4, numbered afresh. The undone move is not among the expected lines.
    QCOMPARE(compressed.lines, (QStringList{"command 0 1 " + m + " 1 1", "command 0 1 " + s + " 2 1",
                                            "command 0 1 " + s + " 3 16", "command 0 1 -1 4 9", "undo 0 1 2 0"}));
    QCOMPARE(compressed.maps.at(0).value("p").toPointF(), QPointF(70, 80));
    QCOMPARE(compressed.maps.at(0).value("w").toInt(), 9);
    // The opacity change was still applied, so it is folded into the add instead of having a line
    // of its own.
    QCOMPARE(compressed.maps.at(1).value("o").toDouble(), 0.5);
    // Compressing marks the items it leaves out on the items themselves, so the marks outlast the
    // call. The uncompressed pass below must clear them, or the deleted ellipse would stay
    // missing.
    QVERIFY(gone->omitFromHistory);
    QVERIFY(!moved->omitFromHistory);

    // Written again without compressing: the whole history, the marks cleared.
    RecordingSink whole;
    QVERIFY(doc->sendHistory(&whole, 0, false));
    // One line for each command plus the closing undo line. No picture is involved, so there are
    // no link lines.
    QCOMPARE(whole.lines.size(), board.stack()->count() + 1);
    QCOMPARE(whole.lines.last(), QStringLiteral("undo 0 1 %1 0").arg(board.stack()->index()));
    QVERIFY(!gone->omitFromHistory);
}

void TestWbHistory::textRenderingsLeaveTheLiveTextAlone()
{
    EditingBoard board;
    Document* doc = board.doc.get();
    Text* text = doc->createText(QStringLiteral("Minutes of the meeting"), 1.0);
    text->scaleFontSizes(text->toHtml());
    new AddShapeCommand(doc, text, false);
    new SetShapeRectCommand(doc, text, text->rect(), QRectF(text->rect().topLeft(), QSizeF(80, 10)), false);
    new SetShapePenCommand(doc, text, QPen(Qt::black), QPen(QColor(Qt::red), 2), false);
    new SetShapeTextCommand(doc, text, text->toHtml(), Text::htmlWithStyle(QStringLiteral("Minutes, amended")), false);
    Ellipse* shape = ellipseOn(doc);
    new SetShapePenCommand(doc, shape, shape->pen(), QPen(QColor(Qt::red), 5), false);
    // The text's last change undone: what the slide shows is between the recorded states.
    board.stack()->setIndex(2);

    // The rendering of old and new states needs other text, width and pen than the slide shows
    // now. These three values are kept to prove that the live item was not used for it.
    const QString html = text->toHtml();
    const double width = text->textWidth();
    const QByteArray image = text->textImageBytes();
    RecordingSink sink;
    QVERIFY(doc->sendHistory(&sink, 0, false));
    QCOMPARE(text->toHtml(), html);
    QCOMPARE(text->textWidth(), width);
    QCOMPARE(text->textImageBytes(), image);

    const QVariantMap rect = sink.maps.at(1), pen = sink.maps.at(2), edit = sink.maps.at(3);
    for (const QVariantMap& map : {rect, pen, edit}) {
        QVERIFY(!map.value("oldTextImage").toByteArray().isEmpty());
        // Equal pictures would mean that one state had been rendered twice, for example the one
        // the slide shows.
        QVERIFY(map.value("oldTextImage") != map.value("newTextImage"));
    }
    // The text command carries what a reader needs to show it, both ways.
    QCOMPARE(edit.value("newHtml").toString(), Text::htmlWithStyle(QStringLiteral("Minutes, amended")));
    QVERIFY(edit.contains("oldHtml"));
    // A shape's pen command: widths as doubles, colours, no renderings.
    const QVariantMap shapePen = sink.maps.at(sink.lines.indexOf(QRegularExpression(".* 6 14$")));
    // The type is checked as well as the value, because an integer 2 would pass a comparison of
    // the value alone.
    QCOMPARE(shapePen.value("oldWidth").userType(), int(QMetaType::Double));
    QCOMPARE(shapePen.value("oldWidth").toDouble(), 2.0);
    QCOMPARE(shapePen.value("newWidth").toDouble(), 5.0);
    QVERIFY(!shapePen.contains("oldTextImage"));
}

void TestWbHistory::replayGivesTheSameSlide_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<bool>("compress");
    for (quint32 seed : {1u, 7u, 42u, 2024u, 31337u}) {
        // Each seed runs both whole and compressed, and its number is in the row name, so a
        // failing sequence can be run again by itself.
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed << false;
        QTest::newRow(qPrintable(QStringLiteral("seed %1 compressed").arg(seed))) << seed << true;
    }
}

void TestWbHistory::replayGivesTheSameSlide()
{
    QFETCH(quint32, seed);
    QFETCH(bool, compress);
    EditingBoard board;
    Document* doc = board.doc.get();
    RandomEditor(doc, seed).run(120);
    // The replayed slide is given this size before reading, because the history holds changes of
    // the rectangle and not the size they started from.
    const QRectF startRect(0, 0, 400, 300);

    WbSave2Array wire(nullptr);
    QVERIFY(doc->sendHistory(&wire, 0, compress));
    // The same history is written a second time as readable lines. The bytes are for the replay,
    // the lines tell how many commands were written and at which index. This relies on writing not
    // changing the slide.
    RecordingSink written;
    QVERIFY(doc->sendHistory(&written, 0, compress));
    // Fields count from 0, so the line "undo 0 1 2 0" gives 2.
    const int writtenIndex = written.lines.last().section(' ', 3, 3).toInt();

    // A participant's slide, replayed from what the presenter's slide wrote.
    KxTest::FakeWindow window;
    Document* copy = window.makeSlide(WhiteboardNetworkCallback::remoteId(0), 1);
    copy->setSceneRect(startRect);
    // Bytes replayed from memory name no sender: here they all come from the presenter.
    struct : WbSessionRoles
    {
        bool isPresenter(const QUuid&) const override { return true; }
        bool isModerator(const QUuid&) const override { return false; }
    } roles;
    WhiteboardNetworkCallback receiver(&window, true, -1, -1);
    // The roles must be known before the bytes are read, since they decide whose messages the
    // receiver accepts.
    receiver.setSessionRoles(&roles);
    wire.startReading(&receiver);
    wire.readArray();

    // Checked first: a refused message would otherwise show up only as an unexplained difference
    // between the slides.
    QCOMPARE(receiver.refusedMessages(), 0);
    const QString diff = difference(itemMaps(doc), itemMaps(copy));
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
    QCOMPARE(copy->sceneRect(), doc->sceneRect());
    QCOMPARE(copy->backgroundStyle, doc->backgroundStyle);
    // The reader undoes exactly the commands that were undone here.
    QCOMPARE(copy->getUndoStack()->count(), written.lines.filter(QRegularExpression("^command .* ([1-9]|1[0-9])$")).size());
    QCOMPARE(copy->getUndoStack()->index(), writtenIndex);
    // Compressing renumbers the positions and folds changes together, so the two stacks no longer
    // have matching steps to compare.
    if (compress)
        return;
    QCOMPARE(writtenIndex, doc->getUndoStack()->index());
    // The whole history: the reader's undo and redo go through the very same states.
    QCOMPARE(copy->getUndoStack()->count(), doc->getUndoStack()->count());
    // Goes to the start, forward to the middle, back to a third and on to the end, so both undo
    // and redo are exercised. With 90 commands that is 0, 45, 30 and 90.
    for (int index : {0, doc->getUndoStack()->count() / 2, doc->getUndoStack()->count() / 3, doc->getUndoStack()->count()}) {
        // Both stacks move to the same index before each comparison. That is possible because the
        // counts were just found equal.
        doc->getUndoStack()->setIndex(index);
        copy->getUndoStack()->setIndex(index);
        const QString at = difference(itemMaps(doc), itemMaps(copy));
        QVERIFY2(at.isEmpty(), qPrintable(QStringLiteral("at %1: ").arg(index) + at));
    }
}

KX_TEST_MAIN_ISOLATED(TestWbHistory)
#include "tst_wbhistory.moc"
