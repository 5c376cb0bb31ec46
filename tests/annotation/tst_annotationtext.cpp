/*
 * Takes texts through their life on a canvas: a click in text mode opens the editor, Done turns
 * its content into a frame widget, and the frame can be edited, dragged or deleted afterwards. A
 * placed text exists twice, as a TextDisplayFrame in the editor's list and as a Text shape in the
 * canvas's list, tied together by a frame number. The tests therefore compare both lists and also
 * count the frame widgets alive in the whole application. Deletions can be deferred, so events are
 * delivered or conditions polled before such counts are taken.
 */
#include "annotation/shapelist.h"
#include "annotation/textdisplayframe.h"
#include "annotation/textedittool.h"
#include "annotation/textinput.h"

#include "tests/annotation/annotationtestsupport.h"

#include <QComboBox>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

using namespace AnnotationTest;

// Texts on a canvas: the editor that opens at a click, frames placed by Done, Cancel that takes
// nothing away, and frames that keep their identity when others go.
class TestAnnotationText : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<GrabbingHost> m_host;
    std::unique_ptr<AnnotationToolbar> m_toolbar;
    // Comes from the current test's toolbar and is fetched again in init().
    WhiteBoard* m_canvas = nullptr;

    TextInput* input() const { return m_canvas->textInput(); }

    // Counts through the application's widget list, so a frame that was dropped from the editor's
    // list but not destroyed still shows up. One waiting for deleteLater() counts until its
    // deferred deletion has been delivered.
    static int frameWidgets()
    {
        int count = 0;
        for (QWidget* widget : QApplication::allWidgets())
            count += qobject_cast<TextDisplayFrame*>(widget) ? 1 : 0;
        return count;
    }

    // Clicks in text mode and types; the editor is left open.
    void startText(const QPoint& at, const QString& text)
    {
        // Needs the canvas in text mode, which init() has switched on. After a change of tool the
        // Text button has to be clicked again first.
        QTest::mouseClick(m_canvas, Qt::LeftButton, Qt::NoModifier, at);
        QTRY_VERIFY(input()->isVisible());
        QTest::keyClicks(input()->editor(), text);
    }

    // Types a text and finishes it with Done, then runs the pending events so that callers find
    // the frame and its shape in place.
    void placeText(const QPoint& at, const QString& text)
    {
        startText(at, text);
        input()->SlotDoneTextEdit();
        QCoreApplication::processEvents();
    }

    QStringList frameTexts() const
    {
        QStringList texts;
        for (TextDisplayFrame* frame : input()->frames())
            texts << frame->text()->toPlainText();
        return texts;
    }

    // Frame numbers of the Text shapes, in the order of the canvas's shape list. Strokes are
    // skipped, so a number's position here is not its index in that list.
    QList<int> textShapeNumbers() const
    {
        QList<int> numbers;
        for (int i = 0; i < m_canvas->shapes().size(); ++i) {
            if (m_canvas->shapes().at(i)->type == ShapeType::Text)
                numbers << m_canvas->shapes().at(i)->frameNumber;
        }
        return numbers;
    }

private slots:
    void init()
    {
        m_host = std::make_unique<GrabbingHost>(m_dir.filePath(QStringLiteral("settings.ini")));
        m_toolbar = std::make_unique<AnnotationToolbar>(m_host.get(), nullptr);
        m_canvas = m_toolbar->primaryCanvas();
        m_canvas->SlotBackgroundPlain();
        QVERIFY(QTest::qWaitForWindowExposed(m_canvas, kExposeMs));
        QTRY_COMPARE(m_canvas->geometry(), QGuiApplication::primaryScreen()->geometry());
        // Chosen through the toolbar, as a user would, so the button's connection to the canvas is
        // covered too.
        m_toolbar->findChild<QToolButton*>(QStringLiteral("TextButton"))->click();
        QCOMPARE(m_canvas->drawMode(), ShapeType::Text);
    }

    void cleanup()
    {
        m_toolbar.reset();
        m_host.reset();
        // Processing events outside a running event loop does not carry out deferred deletions, so
        // they are delivered here by name. Otherwise frames already given up would still be
        // counted below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(frameWidgets(), 0);
    }

    void editorOpensAboveTheClick_data()
    {
        QTest::addColumn<QPoint>("click");
        QTest::addColumn<int>("points");
        QTest::addColumn<QRect>("expected");
        // The top edge is the click's y less 27, here 100 - 27 = 73, but not less than 21: a click
        // at y = 30 would give 3 and opens at 21 instead. The height is 300 plus the point size,
        // 318 for 18 points and 312 for 12. The width of -1 is a filler and is not compared.
        QTest::newRow("middle") << QPoint(300, 100) << 18 << QRect(300, 73, -1, 318);
        QTest::newRow("12 points") << QPoint(300, 100) << 12 << QRect(300, 73, -1, 312);
        QTest::newRow("48 below the top") << QPoint(300, 48) << 18 << QRect(300, 21, -1, 318);
        QTest::newRow("near the top") << QPoint(300, 30) << 18 << QRect(300, 21, -1, 318);
        QTest::newRow("at the top") << QPoint(300, 2) << 18 << QRect(300, 21, -1, 318);
    }
    void editorOpensAboveTheClick()
    {
        QFETCH(QPoint, click);
        QFETCH(int, points);
        QFETCH(QRect, expected);
        // Starts from the toolbar's font and changes the size alone. It is set before the click
        // because the editor's height depends on it.
        QFont font = m_toolbar->annotationFont();
        font.setPointSize(points);
        m_toolbar->setAnnotationFont(font);
        QTest::mouseClick(m_canvas, Qt::LeftButton, Qt::NoModifier, click);
        // Not polled: the editor must be visible by the time the click has been handled.
        QVERIFY(input()->isVisible());
        QCOMPARE(input()->geometry().topLeft(), expected.topLeft());
        QCOMPARE(input()->height(), expected.height());
        // While one text is being entered, another click starts nothing.
        TextDisplayFrame* current = input()->currentFrame();
        QTest::mouseClick(m_canvas, Qt::LeftButton, Qt::NoModifier, QPoint(800, 600));
        // The same frame must still be current, so the second click neither finished the text nor
        // began another.
        QCOMPARE(input()->currentFrame(), current);
        // Closes the editor, so the test does not end with an entry still open.
        input()->SlotCancelTextEdit();
    }

    void doneAndCancel_data()
    {
        QTest::addColumn<bool>("placedBefore");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("finish");
        QTest::addColumn<QStringList>("texts");
        // The last column lists the texts that must remain. Done with an empty editor leaves no
        // frame, even if there was one before. Cancel and Escape drop a new text but bring an
        // edited one back as it was.
        QTest::newRow("new, done") << false << "Hello" << "done" << QStringList{"Hello"};
        QTest::newRow("new, done empty") << false << "" << "done" << QStringList{};
        QTest::newRow("new, cancel") << false << "Hello" << "cancel" << QStringList{};
        QTest::newRow("new, cancel empty") << false << "" << "cancel" << QStringList{};
        QTest::newRow("new, escape") << false << "Hello" << "escape" << QStringList{};
        QTest::newRow("edited, done") << true << "Changed" << "done" << QStringList{"Changed"};
        QTest::newRow("edited, done emptied") << true << "" << "done" << QStringList{};
        QTest::newRow("edited, cancel") << true << "Changed" << "cancel" << QStringList{"Before"};
        QTest::newRow("edited, cancel emptied") << true << "" << "cancel" << QStringList{"Before"};
        QTest::newRow("edited, escape") << true << "Changed" << "escape" << QStringList{"Before"};
    }
    void doneAndCancel()
    {
        QFETCH(bool, placedBefore);
        QFETCH(QString, typed);
        QFETCH(QString, finish);
        QFETCH(QStringList, texts);
        if (placedBefore) {
            placeText(QPoint(400, 300), QStringLiteral("Before"));
            TextDisplayFrame* frame = input()->frames().at(0);
            // Remembered before the edit begins, since the frame is hidden while its text is in
            // the editor.
            const QRect placed = frame->geometry();
            // Opened again from its menu: the editor takes the frame's place, 27 pixels higher.
            frame->contextMenu()->findChild<QAction*>(QStringLiteral("actionEdit"))->trigger();
            QVERIFY(input()->isVisible());
            QVERIFY(!frame->isVisible());
            QCOMPARE(input()->geometry().topLeft(), placed.topLeft() - QPoint(0, 27));
            QCOMPARE(input()->editor()->toPlainText(), QStringLiteral("Before"));
            input()->editor()->selectAll();
            // Typing an empty string sends no key and would leave the selected old text in place,
            // so emptying takes a real Delete.
            if (typed.isEmpty())
                QTest::keyClick(input()->editor(), Qt::Key_Delete);
            else
                QTest::keyClicks(input()->editor(), typed);
        } else {
            startText(QPoint(400, 300), typed);
        }
        if (finish == QLatin1String("done"))
            input()->SlotDoneTextEdit();
        else if (finish == QLatin1String("cancel"))
            input()->SlotCancelTextEdit();
        else
            QTest::keyClick(input()->editor(), Qt::Key_Escape);
        QVERIFY(!input()->isVisible());
        QCOMPARE(input()->currentFrame(), nullptr);
        QCoreApplication::processEvents();
        // Lets frames that were dropped with deleteLater() go before the widgets are counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QCOMPARE(frameTexts(), texts);
        // One Text shape per frame, and no frame widget beyond the placed ones.
        QCOMPARE(textShapeNumbers().size(), texts.size());
        QCOMPARE(frameWidgets(), texts.size());
        // The canvas is still in text mode after finishing, so the frames must accept being
        // dragged.
        for (TextDisplayFrame* frame : input()->frames())
            QVERIFY(frame->isVisible() && frame->isMovable());
    }

    void deletedFramesLeaveTheOthersAlone()
    {
        const QStringList names{"zero", "one", "two", "three"};
        for (int i = 0; i < names.size(); ++i)
            placeText(QPoint(200, 200 + 100 * i), names.at(i));
        // Numbers are handed out in the order of placing, from 0.
        QCOMPARE(textShapeNumbers(), (QList<int>{0, 1, 2, 3}));

        const auto deleteFrame = [this](const QString& text) {
            for (TextDisplayFrame* frame : input()->frames()) {
                if (frame->text()->toPlainText() == text)
                    frame->contextMenu()->findChild<QAction*>(QStringLiteral("actionDelete"))->trigger();
            }
        };
        deleteFrame(QStringLiteral("one"));
        // The gap stays: the remaining frames keep 2 and 3 instead of moving up. A number used as
        // a list index would find the wrong frame from here on.
        QTRY_COMPARE(textShapeNumbers(), (QList<int>{0, 2, 3}));
        // The frame placed fourth keeps its number when the second has gone.
        deleteFrame(QStringLiteral("three"));
        QTRY_COMPARE(textShapeNumbers(), (QList<int>{0, 2}));
        QCOMPARE(frameTexts(), (QStringList{"zero", "two"}));
        // The wait also delivers deferred deletions, so no separate call is needed.
        QTRY_COMPARE(frameWidgets(), 2);

        // Delete on the canvas takes the last shape, a text here, with its frame.
        m_toolbar->findChild<QToolButton*>(QStringLiteral("DeleteButton"))->click();
        QCOMPARE(frameTexts(), (QStringList{"zero"}));
        QTRY_COMPARE(textShapeNumbers(), (QList<int>{0}));
        // Deleting on the canvas also ends text mode, which is why the Text button is clicked
        // again before the next text.
        QTRY_COMPARE(m_canvas->drawMode(), ShapeType::FreeHand);
        // A new text never reuses a number.
        m_toolbar->findChild<QToolButton*>(QStringLiteral("TextButton"))->click();
        placeText(QPoint(600, 600), QStringLiteral("four"));
        // Numbers 0 to 3 have been given out, so the new text gets 4 although a single text is
        // left. Reusing 1 could tie a new frame to something that still refers to the old one.
        QCOMPARE(textShapeNumbers(), (QList<int>{0, 4}));
    }

    void framesMoveOnlyInTextMode()
    {
        placeText(QPoint(300, 300), QStringLiteral("Drag me"));
        TextDisplayFrame* frame = input()->frames().at(0);
        QTRY_VERIFY(frame->isVisible());
        const QPoint start = frame->pos();
        QTest::mousePress(frame, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        // A move with the left button held. The local position stays at (5, 5) while the global
        // one goes on by (100, 50), as it would for a pointer the frame has yet to follow.
        QMouseEvent drag(QEvent::MouseMove, QPoint(5, 5), frame->mapToGlobal(QPoint(5, 5)) + QPoint(100, 50),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(frame, &drag);
        QTest::mouseRelease(frame, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(frame->pos(), start + QPoint(100, 50));
        // The frame keeps a position of its own besides the widget's, and the two must agree after
        // a drag.
        QCOMPARE(frame->position(), start + QPoint(100, 50));

        // In free-hand mode a press on the text draws on the canvas beneath it.
        m_toolbar->findChild<QToolButton*>(QStringLiteral("ScribbleButton"))->click();
        QVERIFY(!frame->isMovable());
        // Through the window, so the press goes to whatever widget is under it.
        const QPoint onText = frame->geometry().center();
        QTest::mousePress(m_canvas->windowHandle(), Qt::LeftButton, Qt::NoModifier, onText);
        QTest::mouseRelease(m_canvas->windowHandle(), Qt::LeftButton, Qt::NoModifier, onText);
        // A press and release on one spot leaves a dot in free-hand mode, so a new last shape of
        // that type shows that the press went through the text to the canvas.
        QTRY_COMPARE(m_canvas->shapes().last()->type, ShapeType::FreeHand);
        QCOMPARE(frame->pos(), start + QPoint(100, 50));
    }

    void frameSizeFollowsAlignment_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("layoutWidth");
        QTest::newRow("left") << "pushButtonLJustify" << false;
        QTest::newRow("justified") << "pushButtonJustify" << false;
        // With left and justified alignment the frame shrinks to the text. Centred and
        // right-aligned text is placed relative to the layout's width, so the frame has to keep
        // that width.
        QTest::newRow("centred") << "pushButtonCenter" << true;
        QTest::newRow("right") << "pushButtonRJustify" << true;
    }
    void frameSizeFollowsAlignment()
    {
        QFETCH(QString, button);
        QFETCH(bool, layoutWidth);
        QTest::mouseClick(m_canvas, Qt::LeftButton, Qt::NoModifier, QPoint(400, 400));
        QTRY_VERIFY(input()->isVisible());
        // The alignment is chosen before typing and must hold for the text that follows.
        input()->findChild<QToolButton*>(button)->click();
        QTest::keyClicks(input()->editor(), QStringLiteral("Aligned text"));
        input()->SlotDoneTextEdit();
        TextDisplayFrame* frame = input()->frames().at(0);
        const QTextDocument* text = frame->text();
        // idealWidth() is the width the text really uses, to which the frame adds 5 pixels.
        // size().width() is the full width of the layout.
        const int expected = layoutWidth ? qRound(text->size().width()) : int(text->idealWidth()) + 5;
        QCOMPARE(frame->width(), expected);
        QCOMPARE(frame->height(), qRound(text->size().height()));
        // The placed picture holds the text in the annotation colour.
        const QImage picture = frame->grab().toImage();
        bool coloured = false;
        for (int y = 0; y < picture.height() && !coloured; ++y) {
            for (int x = 0; x < picture.width() && !coloured; ++x) {
                const QColor pixel = picture.pixelColor(x, y);
                // Looks for yellow with some tolerance, as smoothed edges of letters are blended
                // with what lies behind. One such pixel ends both loops.
                coloured = pixel.red() > 200 && pixel.green() > 200 && pixel.blue() < 80;
            }
        }
        QVERIFY(coloured);
    }

    void fontBar()
    {
        QFont font = m_toolbar->annotationFont();
        // A size the combo box has no entry for, so that its index must be -1 below rather than a
        // neighbouring size.
        font.setPointSize(13);
        m_toolbar->setAnnotationFont(font);
        // The bar is built once, from the font the toolbar had then.
        TextInput other(nullptr, m_toolbar.get(), m_canvas);
        // This editor is separate from the canvas's own, which may have been built with an earlier
        // font.
        TextEditTool& tool = *other.textTool();
        auto* sizes = tool.findChild<QComboBox*>(QStringLiteral("WidthComboBox"));
        QCOMPARE(sizes->currentIndex(), -1);
        QSignalSpy fonts(&tool, &TextEditTool::signalNewFont);
        sizes->setCurrentText(QStringLiteral("72"));
        // One change in the box must give exactly one signal, carrying the complete new font.
        QCOMPARE(fonts.count(), 1);
        QCOMPARE(fonts.last().at(0).value<QFont>().pointSize(), 72);
        tool.findChild<QToolButton*>(QStringLiteral("pushButtonBold"))->click();
        QVERIFY(fonts.last().at(0).value<QFont>().bold());

        // Exactly one alignment stays checked, also when the checked one is clicked again.
        auto* left = tool.findChild<QToolButton*>(QStringLiteral("pushButtonLJustify"));
        auto* centre = tool.findChild<QToolButton*>(QStringLiteral("pushButtonCenter"));
        QVERIFY(left->isChecked());
        // A plain checkable button would switch itself off here and leave no alignment chosen.
        left->click();
        QVERIFY(left->isChecked());
        centre->click();
        QVERIFY(centre->isChecked() && !left->isChecked());
        QCOMPARE(tool.alignment(), Qt::AlignCenter);

        // The editor's own bar hands a new font to the editor and to the toolbar.
        QTest::mouseClick(m_canvas, Qt::LeftButton, Qt::NoModifier, QPoint(400, 400));
        QTRY_VERIFY(input()->isVisible());
        input()->textTool()->findChild<QComboBox*>(QStringLiteral("WidthComboBox"))->setCurrentText(QStringLiteral("24"));
        // The toolbar's font has to change as well, since editors opened later start from it.
        QCOMPARE(m_toolbar->annotationFont().pointSize(), 24);
        QCOMPARE(input()->editor()->document()->defaultFont().pointSize(), 24);
        input()->SlotCancelTextEdit();
    }

    void movedEditorPlacesTheTextWhereItWasTyped()
    {
        startText(QPoint(300, 300), QStringLiteral("Moved"));
        const QPoint from = input()->pos();
        // Dragged by the empty part of its button row.
        QMouseEvent press(QEvent::MouseButtonPress, QPoint(10, 10), input()->mapToGlobal(QPoint(10, 10)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(input(), &press);
        // The pointer moves by (200, 150) in global coordinates while the local position stays the
        // same, as in a drag the window has not followed yet.
        QMouseEvent move(QEvent::MouseMove, QPoint(10, 10), input()->mapToGlobal(QPoint(10, 10)) + QPoint(200, 150),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(input(), &move);
        // Polled because the window manager may carry out the move some time later.
        QTRY_COMPARE(input()->pos(), from + QPoint(200, 150));
        // The text sits in the editor field, below the window's own corner, so that field's origin
        // is mapped through global coordinates to the canvas. It is read before Done closes the
        // editor.
        const QPoint typedAt = m_canvas->mapFromGlobal(input()->editor()->mapToGlobal(QPoint(0, 0)));
        input()->SlotDoneTextEdit();
        // A frame's position is in canvas coordinates, so the placed text must start exactly where
        // the typed one did.
        QCOMPARE(input()->frames().at(0)->pos(), typedAt);
    }
};

KX_ANNOTATION_TEST_MAIN(TestAnnotationText)
#include "tst_annotationtext.moc"
