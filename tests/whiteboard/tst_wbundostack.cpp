/*
 * Pushes numbered commands onto slides' undo stacks and checks the stack, the index and the two
 * history displays afterwards. A command built on a slide's document lands on that document's
 * stack, and state() turns the stack into text, so two slides can be compared as lists of strings.
 * One QUndoGroup is handed to the stacks before the first test runs, and the undo view follows
 * whichever stack is active in its group. The early tests deal with positions and the index, the
 * later ones with the ordinary undo view and the list that leaves out hidden commands.
 */
#include "wbtestsupport.h"

#include "whiteboard/document/abstractcommand.h"
#include "whiteboard/document/document.h"
#include "whiteboard/document/hiddenundoitemslistmodel.h"
#include "whiteboard/document/undostack.h"
#include "whiteboard/panels/undoview.h"

#include <QListView>

#include <QSignalSpy>
#include <QUndoGroup>
#include <QtTest>

using namespace KxTest;

namespace {

// A slide and its stack, fed commands that carry a number so stacks can be compared.
struct Slide
{
    // The order of these members matters: doc is given pointers to host and workbook, so both must
    // be built before it and must still exist while it is destroyed.
    RecordingHost host;
    FakeWorkbook workbook;
    KX::Document doc{&host, &workbook, 1};

    KX::UndoStack* stack() { return doc.getUndoStack(); }
    // A position of -1 stands for a local command that brings no position of its own; any other
    // value plays a command that arrived as a message.
    void push(int number, int position = -1)
    {
        // The pointer is not kept because the command is on the stack once its constructor
        // returns; callers read the count and index straight away. The number travels in the map
        // under "n", where state() finds it again.
        new KX::UnknownCommand(&doc, -1, false, position,
                               {{QStringLiteral("commandId"), 99}, {QStringLiteral("n"), number}});
    }
    // Commands named c0, c1, … bottom to top.
    void pushNamed(int count)
    {
        for (int n = 0; n < count; ++n) {
            push(n);
            // After a push the index stands just above the new command, so index() - 1 is the one
            // to name. QUndoStack hands out const commands, hence the cast.
            const_cast<QUndoCommand*>(stack()->command(stack()->index() - 1))->setText(QStringLiteral("c%1").arg(n));
        }
    }
    // The window's two history displays, as the scene's window hands them out.
    void showIn(QAbstractItemView* undoView, QAbstractItemView* historyView)
    {
        // The host must know both views before setScene is called, so that a stack looking them up
        // through the scene finds them.
        host.undoList = undoView;
        host.historyList = historyView;
        stack()->setScene(&doc);
    }
    // Each command's number and position, bottom to top, then the index.
    QStringList state()
    {
        QStringList out;
        for (int i = 0; i < stack()->count(); ++i) {
            // The cast gives null for a command that is not an AbstractCommand, and the next line
            // would then crash; push() is the sole source of commands here. Positions count from
            // 1: pushing 0, 1, 2 gives "0@1", "1@2", "2@3" and "index 3".
            auto* command = const_cast<KX::AbstractCommand*>(dynamic_cast<const KX::AbstractCommand*>(stack()->command(i)));
            out << QStringLiteral("%1@%2").arg(command->buildMap().value(QStringLiteral("n")).toInt()).arg(command->stackPosition());
        }
        // Without the index, two stacks with the same commands but a different number of them
        // undone would compare equal.
        out << QStringLiteral("index %1").arg(stack()->index());
        return out;
    }
};

} // namespace

class TestUndoStack : public QObject
{
    Q_OBJECT

private:
    // The stacks are given this group's address, so it is a member and outlives the slides, which
    // are locals of the test functions.
    QUndoGroup m_group;

private slots:
    void initTestCase() { KX::UndoStack::setUndoGroup(&m_group); }

    // Each row starts with count commands, undoes down to index and then pushes number 100 at
    // position. The column emitted is both the signalled position and the index afterwards;
    // redoDropped says whether the former top command is gone.
    void push_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("countAfter");
        QTest::addColumn<int>("emitted");
        QTest::addColumn<bool>("redoDropped");
        QTest::newRow("empty, local") << 0 << 0 << -1 << 1 << 1 << false;
        // Commands 4 and 5 are undone and a local push drops them: three stay, the new one makes
        // four.
        QTest::newRow("undone two, local") << 3 << 5 << -1 << 4 << 4 << true;
        QTest::newRow("undone two, next position") << 3 << 5 << 4 << 4 << 4 << true;
        // The position wins over the index: the stack goes back to index 1, commands 2 to 5 are
        // dropped and the new one becomes the second.
        QTest::newRow("position below the index") << 3 << 5 << 2 << 2 << 2 << true;
        // Zero is no usable position, as they start at 1, so the command is appended like a local
        // one.
        QTest::newRow("position zero") << 2 << 2 << 0 << 3 << 3 << false;
        // To reach position 5 from index 3, command 4 is redone first and command 5 alone is
        // replaced, so the count stays 5. In the next row both are redone and nothing is dropped.
        QTest::newRow("position above the index, redone first") << 3 << 5 << 5 << 5 << 5 << true;
        QTest::newRow("position at the top") << 3 << 5 << 6 << 6 << 6 << false;
        // Three commands cannot be filled up to position 6, so the new one lands at 4, directly on
        // top, and 4 is what gets signalled.
        QTest::newRow("commands missing below it") << 3 << 3 << 6 << 4 << 4 << false;
    }
    void push()
    {
        QFETCH(int, index);
        QFETCH(int, count);
        QFETCH(int, position);
        QFETCH(int, countAfter);
        QFETCH(int, emitted);
        QFETCH(bool, redoDropped);
        Slide slide;
        // Counting from 1 puts number n at position n, which the last check of this test relies
        // on.
        for (int n = 1; n <= count; ++n)
            slide.push(n);
        slide.stack()->setIndex(index);
        // The spy starts after the stack is filled, so it counts the one push under test.
        QSignalSpy added(slide.stack(), &KX::UndoStack::SignalAddedCommandToStack);
        slide.push(100, position);
        QCOMPARE(slide.stack()->count(), countAfter);
        QCOMPARE(added.size(), 1);
        QCOMPARE(added.first().first().toInt(), emitted);
        QCOMPARE(slide.stack()->index(), emitted);
        QVERIFY(slide.state().contains(QStringLiteral("100@%1").arg(emitted)));
        // On an empty start there is no top command to lose; without the count test, the missing
        // "0@0" would read as a dropped one.
        QCOMPARE(count > 0 && !slide.state().contains(QStringLiteral("%1@%1").arg(count)), redoDropped);
    }

    // A presenter's edits, undos and redos sent as messages: every stack fed them stays equal to
    // the presenter's, also one that missed an undo-index message.
    void stacksFedOneStreamStayEqual()
    {
        Slide presenter, viewer, lossy;
        struct Message
        {
            // For a command, number names it and value is its position; for an index message,
            // number is -1 and value is the index.
            bool command;
            int number, value;
        };
        QList<Message> stream;
        // The size is read before the append, so it equals the number the caller has just passed
        // to push().
        connect(presenter.stack(), &KX::UndoStack::SignalAddedCommandToStack, this,
                [&stream](int position) { stream.append({true, stream.size(), position}); });
        auto moveIndex = [&](int index) {
            presenter.stack()->setIndex(index);
            stream.append({false, -1, index});
        };
        for (int n = 0; n < 4; ++n)
            presenter.push(stream.size());
        // The four pushes were messages 0 to 3. What follows is numbered 4 (index 2), 5 (command
        // at 3), 6, 7 and 8 (indexes 1, 3, 0), 9 and 10 (commands at 1 and 2), 11 (index 1) and 12
        // (command at 2). The presenter ends with 9 and 12.
        moveIndex(2);
        presenter.push(stream.size());
        moveIndex(1);
        moveIndex(3);
        moveIndex(0);
        presenter.push(stream.size());
        presenter.push(stream.size());
        moveIndex(1);
        presenter.push(stream.size());

        // The undos right before a new command: the command's position alone must set it right.
        const QList<int> dropped{8, 11};
        // Guards the two numbers above: if the stream is edited, they must still name an index
        // message directly followed by a command.
        for (int i : dropped)
            QVERIFY(!stream[i].command && stream[i + 1].command);
        for (int i = 0; i < stream.size(); ++i) {
            for (Slide* slide : {&viewer, &lossy}) {
                // Skipping message 8 leaves this stack at index 3 when command 9 comes for
                // position 1; it has to undo three commands by itself before it can push.
                if (slide == &lossy && dropped.contains(i))
                    continue;
                if (stream[i].command)
                    slide->push(stream[i].number, stream[i].value);
                else
                    slide->stack()->setIndex(stream[i].value);
            }
        }
        // Numbers are the stream index each command was sent at, so both sides name them alike.
        QCOMPARE(viewer.state(), presenter.state());
        QCOMPARE(lossy.state(), presenter.state());
    }

    void activeStackFollowsTheSlide()
    {
        Slide first, second;
        first.stack()->setActive();
        // The group knows the inner QUndoStack, not the wrapper, hence stack()->stack(). A group
        // activates just the stacks it holds.
        QCOMPARE(m_group.activeStack(), first.stack()->stack());
        second.stack()->setActive();
        QCOMPARE(m_group.activeStack(), second.stack()->stack());
    }
    // The first row stands for the state below the visible commands, so the selected row is index
    // minus hidden: 5 - 2 = 3 and 2 - 2 = 0. With 1 - 3 below zero nothing is selected, written as
    // -1.
    void historyRows_data()
    {
        QTest::addColumn<int>("hidden");
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("selected");
        QTest::newRow("two hidden, all done") << 2 << 5 << QStringList{"Begin Edit", "c2", "c3", "c4"} << 3;
        QTest::newRow("undone to the hidden ones") << 2 << 2 << QStringList{"Begin Edit", "c2", "c3", "c4"} << 0;
        QTest::newRow("undone past them") << 3 << 1 << QStringList{"Begin Edit", "c3", "c4"} << -1;
        QTest::newRow("all hidden") << 5 << 5 << QStringList{"Begin Edit"} << 0;
        QTest::newRow("none hidden, no rows") << 0 << 4 << QStringList{} << -1;
    }

    void historyRows()
    {
        QFETCH(int, hidden);
        QFETCH(int, index);
        QFETCH(QStringList, rows);
        QFETCH(int, selected);
        Slide slide;
        QListView history;
        slide.showIn(nullptr, &history);
        slide.pushNamed(5);
        slide.stack()->setIndex(index);
        slide.stack()->setHiddenIndex(hidden);
        QCOMPARE(slide.stack()->historyView(), &history);
        // A fresh QListView has no model, so the model may be fetched only after setHiddenIndex
        // has put one there.
        QAbstractItemModel* model = history.model();
        QStringList shown;
        for (int row = 0; row < model->rowCount(); ++row)
            shown << model->index(row, 0).data().toString();
        QCOMPARE(shown, rows);
        const QModelIndexList chosen = history.selectionModel()->selectedIndexes();
        QCOMPARE(chosen.isEmpty() ? -1 : chosen.first().row(), selected);
    }

    // Row r stands for index h + r both ways; a push rebuilds the rows.
    void historyRowsDriveTheStack()
    {
        Slide slide;
        QListView history;
        slide.showIn(nullptr, &history);
        slide.pushNamed(5);
        slide.stack()->setHiddenIndex(2);
        QItemSelectionModel* selection = history.selectionModel();
        // With two commands hidden, row 1 means index 2 + 1 = 3.
        selection->select(history.model()->index(1, 0), QItemSelectionModel::ClearAndSelect);
        QCOMPARE(slide.stack()->index(), 3);
        selection->select(history.model()->index(0, 0), QItemSelectionModel::ClearAndSelect);
        QCOMPARE(slide.stack()->index(), 2);
        slide.stack()->setIndex(4);
        QCOMPARE(selection->selectedIndexes().first().row(), 2);

        slide.stack()->setIndex(3);
        slide.push(9); // drops c3 and c4
        // Four commands are left, c0, c1, c2 and number 9, of which two are hidden; with "Begin
        // Edit" that makes three rows, and index 4 selects row 4 - 2 = 2.
        QCOMPARE(history.model()->rowCount(), 3);
        QCOMPARE(history.model()->index(2, 0).data().toString(), QStringLiteral("Unknown Command"));
        QCOMPARE(selection->selectedIndexes().first().row(), 2);
    }

    void hiddenIndexSwitchesTheDisplay()
    {
        KX::UndoView undoView(nullptr);
        undoView.setGroup(&m_group);
        QAbstractItemModel* undoModel = undoView.model();
        QItemSelectionModel* undoSelection = undoView.selectionModel();
        QListView history;
        // Both slides share the same two views, as the slides of one window do, so switching for
        // one must not spoil the display of the other.
        Slide plain, copy;
        plain.showIn(&undoView, &history);
        copy.showIn(&undoView, &history);
        copy.pushNamed(4);

        copy.stack()->setHiddenIndex(3);
        QCOMPARE(copy.stack()->historyView(), &history);
        // Four commands less three hidden leave one row, plus "Begin Edit".
        QCOMPARE(history.model()->rowCount(), 2);
        plain.stack()->setHiddenIndex(-1);
        QCOMPARE(plain.stack()->historyView(), &undoView);
        QCOMPARE(undoView.model(), undoModel);
        QCOMPARE(undoView.selectionModel(), undoSelection);

        // Back to the ordinary view: the hidden-items model stays for the next switch.
        copy.stack()->setHiddenIndex(2);
        copy.stack()->setHiddenIndex(-1);
        QCOMPARE(copy.stack()->historyView(), &undoView);
        QCOMPARE(undoView.model(), undoModel);
        QVERIFY(copy.stack()->findChild<KX::HiddenUndoItemsListModel*>());
    }

    void undoViewReportsRows()
    {
        KX::UndoView undoView(nullptr);
        QUndoGroup group;
        undoView.setGroup(&group);
        Slide slide;
        // A QUndoStack belongs to one group at a time, so adding it here takes it out of m_group.
        group.addStack(slide.stack()->stack());
        group.setActiveStack(slide.stack()->stack());
        slide.pushNamed(3);
        QSignalSpy selected(&undoView, &KX::UndoView::selectionHasChanged);
        QSignalSpy current(&undoView, &KX::UndoView::currentUndoItemChanged);
        // Row 0 of a QUndoView is the empty state, so row 1 is the first command done and the
        // stack goes from index 3 to 1.
        undoView.selectionModel()->setCurrentIndex(undoView.model()->index(1, 0), QItemSelectionModel::ClearAndSelect);
        // The undo model selects the row again once it has set the stack: every report names row 1.
        QVERIFY(!selected.isEmpty());
        for (const auto& report : selected)
            QCOMPARE(report.at(0).toInt(), 1);
        QCOMPARE(slide.stack()->index(), 1);
        QVERIFY(!current.isEmpty());
        QCOMPARE(current.last().at(0).toInt(), 1);
        const int reports = selected.count();
        undoView.selectionModel()->clearSelection();
        QCOMPARE(selected.count(), reports); // an empty selection says nothing
    }
};

QTEST_MAIN(TestUndoStack)
#include "tst_wbundostack.moc"
