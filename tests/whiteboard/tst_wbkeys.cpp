// Keyboard editing on a slide's view: arrow runs, pen-width runs and their mixtures, the colour
// keys the window receives, and the colour grid's hints on release.
#include "wbeditingsupport.h"

#include "tests/support/isolatedhome.h"

#include "whiteboard/document/shapecommands.h"
#include "whiteboard/document/textcommands.h"
#include "whiteboard/document/valuecommands.h"
#include "whiteboard/items/ellipse.h"

#include <QtTest>

using namespace KX;
using KxTest::EditingBoard;

// The data tables below keep modifiers in typed columns, and QtTest stores column values by meta
// type. The declaration has to stand at global scope and ahead of the first addColumn or QFETCH
// that names the type.
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

namespace {

// Borrowed pointers: nothing here deletes the ellipses, so a Shapes value must not be used once
// its board is gone.
struct Shapes
{
    Ellipse* a;
    Ellipse* b;
};

// Two selected ellipses, put on the slide without sending.
Shapes twoSelected(EditingBoard& board, int penWidth = 2)
{
    Shapes s;
    s.a = board.doc->createEllipse(QRectF(0, 0, 30, 30), QBrush(Qt::red), QPen(Qt::black, penWidth), 1.0);
    s.b = board.doc->createEllipse(QRectF(0, 0, 30, 30), QBrush(Qt::blue), QPen(Qt::black, penWidth), 1.0);
    // The different x positions let a test tell from a move's old position which ellipse it
    // belongs to.
    s.a->setPos(QPointF(50, 50));
    s.b->setPos(QPointF(150, 50));
    // The commands put themselves on the undo stack, so every test that calls this starts with a
    // stack count of 2. Later counts build on that: 4 means the two adds plus one command for each
    // ellipse.
    new AddShapeCommand(board.doc.get(), s.a, false);
    new AddShapeCommand(board.doc.get(), s.b, false);
    s.a->setSelected(true);
    s.b->setSelected(true);
    return s;
}

// Picks commands by their dynamic type and keeps stack order. The stack still owns them, so the
// pointers are good only while it holds the commands. Undone commands are found too, since count()
// includes them.
template <typename Command>
QList<const Command*> commandsOf(const EditingBoard& board)
{
    QList<const Command*> out;
    for (int i = 0; i < board.stack()->count(); ++i)
        if (const auto* c = dynamic_cast<const Command*>(board.stack()->command(i)))
            out << c;
    return out;
}

} // namespace

// Each test builds its own board, feeds it key and mouse events, and then reads the outcome in two
// places: the commands on the undo stack for changes to shapes, and the recorded calls in
// board.editing for what goes to the controls. A run is a series of presses that ends up as one
// command per item, however many steps it took.
class TestWbKeys : public QObject
{
    Q_OBJECT

private slots:
    void arrowRunIsOneMovePerItem_data();
    void arrowRunIsOneMovePerItem();
    void penWidthKeys_data();
    void penWidthKeys();
    void colourKeys_data();
    void colourKeys();
    void mixedRunsKeepTheirStarts();
    void clickEndsARun();
    void releaseRelabelsHintsWithoutModifiers();
};

// The offset is the whole run's, not one step's: step times (repeats + 1), because the first press
// moves as well.
void TestWbKeys::arrowRunIsOneMovePerItem_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("repeats");
    QTest::addColumn<QPointF>("offset");
    QTest::newRow("right") << int(Qt::Key_Right) << Qt::KeyboardModifiers() << 0 << QPointF(1, 0);
    QTest::newRow("up is minus y") << int(Qt::Key_Up) << Qt::KeyboardModifiers() << 0 << QPointF(0, -1);
    QTest::newRow("shift steps by 5") << int(Qt::Key_Left) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 0 << QPointF(-5, 0);
    // Control takes away Shift's larger step, so the result is 1 and not 5.
    QTest::newRow("shift and control step by 1") << int(Qt::Key_Left) << Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::ControlModifier)
                                                 << 0 << QPointF(-1, 0);
    QTest::newRow("held down") << int(Qt::Key_Down) << Qt::KeyboardModifiers() << 6 << QPointF(0, 7);
    // Four presses of 5 each, the first and three repeats, make 20.
    QTest::newRow("held with shift") << int(Qt::Key_Right) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 3 << QPointF(20, 0);
}

void TestWbKeys::arrowRunIsOneMovePerItem()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, repeats);
    QFETCH(QPointF, offset);
    EditingBoard board;
    const Shapes s = twoSelected(board);
    board.key(key, modifiers);
    // A held key repeats as the window system sends it: release and press, both marked as repeats.
    for (int i = 0; i < repeats; ++i) {
        // The last argument marks the event as a repeat. Such a release must not end the run,
        // otherwise every repeat would leave its own pair of moves.
        board.keyUp(key, modifiers, true);
        board.key(key, modifiers, true);
        // Still only the two adds: the steps move the shapes at once, but the commands wait for
        // the real release.
        QCOMPARE(board.stack()->count(), 2);
    }
    QCOMPARE(s.a->pos(), QPointF(50, 50) + offset);
    board.keyUp(key, modifiers);
    const auto moves = commandsOf<MoveShapeCommand>(board);
    QCOMPARE(moves.size(), 2);
    for (const MoveShapeCommand* move : moves) {
        QCOMPARE(move->newPos - move->oldPos, offset);
        // The order of the two moves is not laid down, so the item decides which start to expect.
        QVERIFY(move->item() == s.a ? move->oldPos == QPointF(50, 50) : move->oldPos == QPointF(150, 50));
    }
    // Just the two moves were sent, as the shapes were added without sending.
    QCOMPARE(board.host.sent.size(), 2);
    // An arrow with nothing selected does nothing.
    board.doc->clearSelection();
    board.key(key, modifiers);
    board.keyUp(key, modifiers);
    QCOMPARE(board.stack()->count(), 4);
}

// Rows without a selection expect a call to the width control, and the limits do not hold it back:
// - at width 1 and + with Shift at 99 still reach it. Rows with a selection expect new widths on
// the items, in steps of 1, or 5 with Shift.
void TestWbKeys::penWidthKeys_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("selection");
    QTest::addColumn<int>("width");  // the items' width afterwards; -1: the control is adjusted instead
    QTest::addColumn<int>("control"); // the adjustment given to the width control
    const Qt::KeyboardModifiers none, shift(Qt::ShiftModifier);
    QTest::newRow("+ without selection") << 2 << int(Qt::Key_Plus) << none << false << -1 << 1;
    QTest::newRow("- at width 1 without selection") << 1 << int(Qt::Key_Minus) << none << false << -1 << 0;
    QTest::newRow("+ at 99 with shift, no selection") << 99 << int(Qt::Key_Plus) << shift << false << -1 << 2;
    QTest::newRow("=") << 2 << int(Qt::Key_Equal) << none << true << 3 << 0;
    // The limits are the current pen's; an item whose own width would leave 1 to 100 keeps it.
    QTest::newRow("+ with shift") << 2 << int(Qt::Key_Plus) << shift << true << 7 << 0;
    QTest::newRow("+ with shift on the keypad") << 2 << int(Qt::Key_Plus) << Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::KeypadModifier)
                                                << true << 7 << 0;
    QTest::newRow("_ with shift") << 10 << int(Qt::Key_Underscore) << shift << true << 5 << 0;
    // One step down would give 0, below the smallest width, so the step is dropped.
    QTest::newRow("- at width 1 keeps 1") << 1 << int(Qt::Key_Minus) << none << true << 1 << 0;
    QTest::newRow("+ at 100 changes nothing") << 100 << int(Qt::Key_Plus) << none << true << 100 << 0;
    // A step that overshoots is dropped whole, not cut to fit: 98 + 5 = 103 leaves 98, not 100.
    QTest::newRow("+ at 98 with shift changes nothing") << 98 << int(Qt::Key_Plus) << shift << true << 98 << 0;
    // The upper limit itself can be reached: 99 + 1 = 100.
    QTest::newRow("+ at 99") << 99 << int(Qt::Key_Plus) << none << true << 100 << 0;
}

void TestWbKeys::penWidthKeys()
{
    QFETCH(int, current);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, selection);
    QFETCH(int, width);
    QFETCH(int, control);
    EditingBoard board;
    const Shapes s = twoSelected(board, current);
    if (!selection)
        board.doc->clearSelection();
    // The shapes already have this width. The current pen needs it too, because the limits are
    // taken from that pen and not from the items.
    board.doc->currentPen.setWidth(current);
    board.key(key, modifiers);
    board.keyUp(key, modifiers);
    if (width == -1) {
        QCOMPARE(board.editing.only("lineWidth"), QStringList{QStringLiteral("lineWidth %1").arg(control)});
        QCOMPARE(s.a->pen().width(), current);
        return;
    }
    QVERIFY(board.editing.only("lineWidth").isEmpty());
    QCOMPARE(s.a->pen().width(), width);
    QCOMPARE(s.b->pen().width(), width);
    const auto pens = commandsOf<SetShapePenCommand>(board);
    // A run that ends at the width it began with leaves no command behind, so undo never meets an
    // empty step.
    QCOMPARE(pens.size(), width == current ? 0 : 2);
    for (const SetShapePenCommand* pen : pens) {
        QCOMPARE(pen->oldPen.width(), current);
        QCOMPARE(pen->newPen.width(), width);
    }
}

// In the digit rows a call names the colour slot, the digit and a flag that is 1 with Shift.
// Control chooses primary over secondary. Control and Shift together also relabel the hints, and
// that call comes first.
void TestWbKeys::colourKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QStringList>("calls");
    const Qt::KeyboardModifiers control(Qt::ControlModifier), shift(Qt::ShiftModifier);
    QTest::newRow("3") << int(Qt::Key_3) << Qt::KeyboardModifiers() << QStringList{"secondary 3 0"};
    QTest::newRow("control 3") << int(Qt::Key_3) << control << QStringList{"primary 3 0"};
    QTest::newRow("shift 3") << int(Qt::Key_3) << shift << QStringList{"secondary 3 1"};
    QTest::newRow("control shift 0") << int(Qt::Key_0) << (control | shift) << QStringList{"hints 0", "primary 0 1"};
    QTest::newRow("keypad 7") << int(Qt::Key_7) << Qt::KeyboardModifiers(Qt::KeypadModifier) << QStringList{"secondary 7 0"};
    QTest::newRow("control shift A") << int(Qt::Key_A) << (control | shift) << QStringList{"hints 0"};
    // A synthetic key has no scan code: Shift with a letter only relabels the grid.
    QTest::newRow("shift A") << int(Qt::Key_A) << shift << QStringList{"hints 0"};
    QTest::newRow("A") << int(Qt::Key_A) << Qt::KeyboardModifiers() << QStringList();
}

void TestWbKeys::colourKeys()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QStringList, calls);
    EditingBoard board;
    // Only the press is sent, as a release can add calls of its own and the whole list is
    // compared, order included.
    board.key(key, modifiers);
    QCOMPARE(board.editing.calls, calls);
}

void TestWbKeys::mixedRunsKeepTheirStarts()
{
    EditingBoard board;
    const Shapes s = twoSelected(board);
    board.doc->currentPen.setWidth(2);
    // Right is held and + goes down, repeats and comes up: the release of + ends both runs, each
    // from its own start, and Right's further repeats start a run of their own.
    board.key(Qt::Key_Right);
    board.key(Qt::Key_Right, Qt::NoModifier, true);
    board.key(Qt::Key_Plus);
    board.key(Qt::Key_Plus, Qt::NoModifier, true);
    board.keyUp(Qt::Key_Plus);
    board.key(Qt::Key_Right, Qt::NoModifier, true);
    board.keyUp(Qt::Key_Right);
    const auto moves = commandsOf<MoveShapeCommand>(board);
    const auto pens = commandsOf<SetShapePenCommand>(board);
    // Two runs of Right on two shapes. The first run's pair lies before the second's, but the
    // order inside a pair is open, hence the choice by item below.
    QCOMPARE(moves.size(), 4);
    QCOMPARE(pens.size(), 2);
    const QList<const MoveShapeCommand*> movesOfA = {moves.at(moves.at(0)->item() == s.a ? 0 : 1),
                                                    moves.at(moves.at(2)->item() == s.a ? 2 : 3)};
    QCOMPARE(movesOfA.at(0)->oldPos, QPointF(50, 50));
    QCOMPARE(movesOfA.at(0)->newPos, QPointF(52, 50));
    // The second run starts at 52, where the first one ended, and not at the original 50.
    QCOMPARE(movesOfA.at(1)->oldPos, QPointF(52, 50));
    QCOMPARE(movesOfA.at(1)->newPos, QPointF(53, 50));
    for (const SetShapePenCommand* pen : pens) {
        QCOMPARE(pen->oldPen.width(), 2);
        QCOMPARE(pen->newPen.width(), 4);
    }
    // Undo brings back both the place and the width.
    board.stack()->setIndex(2);
    // Index 2 lies just after the two adds, so four moves and two pen changes have been undone.
    QCOMPARE(s.a->pos(), QPointF(50, 50));
    QCOMPARE(s.a->pen().width(), 2);
}

void TestWbKeys::clickEndsARun()
{
    EditingBoard board;
    const Shapes s = twoSelected(board);
    board.tool(Item::SelectTool);
    // Selected again after the tool is chosen, so that the run has both shapes whatever the change
    // of tool does to the selection.
    s.a->setSelected(true);
    s.b->setSelected(true);
    board.key(Qt::Key_Down, Qt::ShiftModifier);
    board.key(Qt::Key_Down, Qt::ShiftModifier, true);
    // The click comes before the key's release: the run ends with it, from where it started.
    board.press(QPointF(300, 250));
    // Read before the button and the key come up, so the press alone must have written the moves:
    // two steps of 5 make 10.
    const auto moves = commandsOf<MoveShapeCommand>(board);
    QCOMPARE(moves.size(), 2);
    for (const MoveShapeCommand* move : moves)
        QCOMPARE(move->newPos - move->oldPos, QPointF(0, 10));
    board.release(QPointF(300, 250));
    board.keyUp(Qt::Key_Down, Qt::ShiftModifier);
    // The late key release finds no run to end and adds nothing to the two adds and two moves.
    QCOMPARE(board.stack()->count(), 4);
    QCOMPARE(s.a->pos(), QPointF(50, 60));
}

void TestWbKeys::releaseRelabelsHintsWithoutModifiers()
{
    EditingBoard board;
    board.key(Qt::Key_Control, Qt::ControlModifier);
    board.keyUp(Qt::Key_A, Qt::ControlModifier);
    // With Control still down, the release of another key makes no hints call; the next release,
    // without modifiers, does.
    QCOMPARE(board.editing.calls, QStringList{"modifierFlag 0"});
    board.keyUp(Qt::Key_A);
    QCOMPARE(board.editing.calls, (QStringList{"modifierFlag 0", "hints 1", "modifierFlag 0"}));
}

// The test class is defined in a source file, so its moc output has to be included after it, as
// the next line does.
KX_TEST_MAIN_ISOLATED(TestWbKeys)
#include "tst_wbkeys.moc"
