#include "wbtestsupport.h"

#include "whiteboard/document/abstractcommand.h"
#include "whiteboard/document/document.h"
#include "whiteboard/document/undostack.h"

#include <QSignalSpy>
#include <QUndoGroup>
#include <QtTest>

using namespace KxTest;

namespace {

// A slide and its stack, fed commands that carry a number so stacks can be compared.
struct Slide
{
    RecordingHost host;
    FakeWorkbook workbook;
    KX::Document doc{&host, &workbook, 1};

    KX::UndoStack* stack() { return doc.getUndoStack(); }
    void push(int number, int position = -1)
    {
        new KX::UnknownCommand(&doc, -1, false, position,
                               {{QStringLiteral("commandId"), 99}, {QStringLiteral("n"), number}});
    }
    // Each command's number and position, bottom to top, then the index.
    QStringList state()
    {
        QStringList out;
        for (int i = 0; i < stack()->count(); ++i) {
            auto* command = const_cast<KX::AbstractCommand*>(dynamic_cast<const KX::AbstractCommand*>(stack()->command(i)));
            out << QStringLiteral("%1@%2").arg(command->buildMap().value(QStringLiteral("n")).toInt()).arg(command->stackPosition());
        }
        out << QStringLiteral("index %1").arg(stack()->index());
        return out;
    }
};

} // namespace

class TestUndoStack : public QObject
{
    Q_OBJECT

private:
    QUndoGroup m_group;

private slots:
    void initTestCase() { KX::UndoStack::setUndoGroup(&m_group); }

    void push_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("countAfter");
        QTest::addColumn<int>("emitted");
        QTest::addColumn<bool>("redoDropped");
        QTest::newRow("empty, local") << 0 << 0 << -1 << 1 << 1 << false;
        QTest::newRow("undone two, local") << 3 << 5 << -1 << 4 << 4 << true;
        QTest::newRow("undone two, next position") << 3 << 5 << 4 << 4 << 4 << true;
        QTest::newRow("position below the index") << 3 << 5 << 2 << 2 << 2 << true;
        QTest::newRow("position zero") << 2 << 2 << 0 << 3 << 3 << false;
        QTest::newRow("position above the index, redone first") << 3 << 5 << 5 << 5 << 5 << true;
        QTest::newRow("position at the top") << 3 << 5 << 6 << 6 << 6 << false;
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
        for (int n = 1; n <= count; ++n)
            slide.push(n);
        slide.stack()->setIndex(index);
        QSignalSpy added(slide.stack(), &KX::UndoStack::SignalAddedCommandToStack);
        slide.push(100, position);
        QCOMPARE(slide.stack()->count(), countAfter);
        QCOMPARE(added.size(), 1);
        QCOMPARE(added.first().first().toInt(), emitted);
        QCOMPARE(slide.stack()->index(), emitted);
        QVERIFY(slide.state().contains(QStringLiteral("100@%1").arg(emitted)));
        QCOMPARE(count > 0 && !slide.state().contains(QStringLiteral("%1@%1").arg(count)), redoDropped);
    }

    // A presenter's edits, undos and redos sent as messages: every stack fed them stays equal to
    // the presenter's, also one that missed an undo-index message.
    void stacksFedOneStreamStayEqual()
    {
        Slide presenter, viewer, lossy;
        struct Message
        {
            bool command;
            int number, value;
        };
        QList<Message> stream;
        connect(presenter.stack(), &KX::UndoStack::SignalAddedCommandToStack, this,
                [&stream](int position) { stream.append({true, stream.size(), position}); });
        auto moveIndex = [&](int index) {
            presenter.stack()->setIndex(index);
            stream.append({false, -1, index});
        };
        for (int n = 0; n < 4; ++n)
            presenter.push(stream.size());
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
        for (int i : dropped)
            QVERIFY(!stream[i].command && stream[i + 1].command);
        for (int i = 0; i < stream.size(); ++i) {
            for (Slide* slide : {&viewer, &lossy}) {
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
        QCOMPARE(m_group.activeStack(), first.stack()->stack());
        second.stack()->setActive();
        QCOMPARE(m_group.activeStack(), second.stack()->stack());
    }
};

QTEST_MAIN(TestUndoStack)
#include "tst_wbundostack.moc"
