/*
 * Draws on a plain white canvas with simulated presses, moves and releases, then reads single
 * pixels of the canvas image and the recorded shapes to see what was left. Any colour other than
 * white must come from a stroke, so no screen capture is involved. Expected points are worked out
 * from the drag's end points, the pen width and the one pixel offset of boxes. ShapeMaker's
 * geometry functions are also called directly, so a wrong figure can be told from wrong painting.
 */
#include "annotation/shapelist.h"
#include "annotation/shapemaker.h"

#include "tests/annotation/annotationtestsupport.h"

#include <QtMath>

using namespace AnnotationTest;

// Lets ShapeType be stored in a QVariant, which addColumn() and QFETCH need. It has to come before
// their first use with this type.
Q_DECLARE_METATYPE(ShapeType)

// Strokes on a canvas, checked in the canvas image: what each kind of shape leaves there, the
// geometry it is made with, and the cursors it borrows.
class TestAnnotationShapes : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<GrabbingHost> m_host;
    std::unique_ptr<AnnotationToolbar> m_toolbar;
    // Fetched anew from each test's toolbar, so it must not be used between cleanup() and the next
    // init().
    WhiteBoard* m_canvas = nullptr;

    // Takes canvas coordinates, the same ones the drags are given in.
    QColor at(int x, int y) const { return m_canvas->canvasImage().pixelColor(x, y); }
    // Shape of the top override cursor, or -1 for an empty stack. Qt's cursor shapes count from 0,
    // so the two cannot be confused.
    static int topCursor() { return QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : -1; }

    // Switches the tool on the canvas itself, without the toolbar's buttons. A mode without a case
    // fails the test, so a new tool needs a line here before it can be used in a data row.
    void selectMode(ShapeType mode)
    {
        switch (mode) {
        case ShapeType::FreeHand: m_canvas->DrawFreeHand(); break;
        case ShapeType::StraightLine: m_canvas->drawStraightLine(); break;
        case ShapeType::Arrow: m_canvas->DrawArrow(); break;
        case ShapeType::HighLight: m_canvas->drawHighLight(); break;
        case ShapeType::Ellipse: m_canvas->drawEllipse(); break;
        case ShapeType::Rectangle: m_canvas->SlotDrawRectangle(); break;
        default: QFAIL("no such tool");
        }
    }

private slots:
    void init()
    {
        // Every test starts from the defaults, not from the pen the one before left behind.
        QFile::remove(m_dir.filePath(QStringLiteral("settings.ini")));
        m_host = std::make_unique<GrabbingHost>(m_dir.filePath(QStringLiteral("settings.ini")));
        m_toolbar = std::make_unique<AnnotationToolbar>(m_host.get(), nullptr);
        m_canvas = m_toolbar->primaryCanvas();
        // Shows the canvas with a white background without asking the host for a capture, which is
        // why this init() has no serve() call.
        m_canvas->SlotBackgroundPlain();
        QVERIFY(QTest::qWaitForWindowExposed(m_canvas, kExposeMs));
        // Drags and pixel probes are written for a canvas that fills the screen, so wait until the
        // window manager has settled its size.
        QTRY_COMPARE(m_canvas->geometry(), QGuiApplication::primaryScreen()->geometry());
        QCOMPARE(at(960, 540), QColor(Qt::white));
    }

    void cleanup()
    {
        m_toolbar.reset();
        m_host.reset();
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    void strokesTakeThePenOfTheirTime()
    {
        // Drawn with the defaults: free hand, yellow, 7 pixels wide.
        drag(m_canvas, QPoint(100, 100), QPoint(300, 100));
        m_canvas->SetPenColor(QColor(Qt::red));
        drag(m_canvas, QPoint(100, 200), QPoint(300, 200));
        QCOMPARE(at(200, 100), QColor(Qt::yellow));
        QCOMPARE(at(200, 200), QColor(Qt::red));
        // Width 7: the stroke reaches three pixels either side of its line, no further.
        QCOMPARE(at(200, 203), QColor(Qt::red));
        // The stroke along y = 200 covers rows 197 to 203. Row 206 is clear of it, and the two
        // rows in between are left unchecked.
        QCOMPARE(at(200, 206), QColor(Qt::white));

        // A pen changed during a drag leaves the shape being drawn as it began.
        m_canvas->SlotDrawRectangle();
        press(m_canvas, QPoint(400, 400));
        moveTo(m_canvas, QPoint(450, 450));
        m_canvas->SetPenColor(QColor(Qt::blue));
        release(m_canvas, QPoint(500, 500));
        QCoreApplication::processEvents();
        // The rectangle's left edge is one pixel right of the press, at x = 401, and y = 450 is
        // halfway down. It is red although the pen was blue by the time of the release.
        QCOMPARE(at(401, 450), QColor(Qt::red));
    }

    void highlightsDeepenWhereTheyOverlap()
    {
        m_canvas->drawHighLight();
        drag(m_canvas, QPoint(100, 300), QPoint(500, 300));
        drag(m_canvas, QPoint(300, 100), QPoint(300, 500));
        // (200, 300) lies on the horizontal stroke alone, (300, 300) where both cross. By plain
        // alpha blending a yellow of alpha 127 takes the blue of white from 255 to about 128, and
        // a second layer to about 64, while red stays at 255.
        const QColor once = at(200, 300);
        const QColor twice = at(300, 300);
        QCOMPARE(once.red(), 255);
        // 255 would mean that nothing was drawn, 0 that the stroke was opaque and hid what is
        // under it.
        QVERIFY2(once.blue() < 255 && once.blue() > 0, qPrintable(once.name()));
        QVERIFY2(twice.blue() < once.blue(), qPrintable(twice.name()));
        QCOMPARE(m_canvas->shapes().size(), 2);
        QCOMPARE(m_canvas->shapes().at(0)->pen.color().alpha(), 127);
    }

    void clickWithoutDrag_data()
    {
        QTest::addColumn<ShapeType>("mode");
        QTest::addColumn<bool>("kept");
        // A dot is a meaningful free-hand mark. The other tools need two different points, so
        // their click is dropped and leaves no pixel behind.
        QTest::newRow("free hand keeps a dot") << ShapeType::FreeHand << true;
        QTest::newRow("line") << ShapeType::StraightLine << false;
        QTest::newRow("arrow") << ShapeType::Arrow << false;
        QTest::newRow("ellipse") << ShapeType::Ellipse << false;
        QTest::newRow("rectangle") << ShapeType::Rectangle << false;
    }
    void clickWithoutDrag()
    {
        QFETCH(ShapeType, mode);
        QFETCH(bool, kept);
        selectMode(mode);
        press(m_canvas, QPoint(600, 600));
        release(m_canvas, QPoint(600, 600));
        QCoreApplication::processEvents();
        QCOMPARE(m_canvas->shapes().size(), kept ? 1 : 0);
        QCOMPARE(at(600, 600), kept ? QColor(Qt::yellow) : QColor(Qt::white));
        if (!kept)
            return;
        // Recomposed from the shape list (a deletion does that), the dot is drawn again.
        drag(m_canvas, QPoint(700, 700), QPoint(800, 700));
        // Removes the last shape, which is the stroke just dragged. The pixels are read once the
        // canvas is back in its drawing state: the stroke must be gone and the earlier dot still
        // there.
        m_canvas->SlotDeleteShape();
        QTRY_COMPARE(m_canvas->editState(), EditState::Drawing);
        QCOMPARE(at(600, 600), QColor(Qt::yellow));
        QCOMPARE(at(750, 700), QColor(Qt::white));
    }

    void boxesAreDrawnWhereDragged_data()
    {
        QTest::addColumn<ShapeType>("mode");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::newRow("rectangle") << ShapeType::Rectangle << QPoint(100, 100) << QPoint(200, 150);
        // The same two corners in reverse order. The image and the path's bounds must come out
        // equal to the row before, while the recorded points keep the order of the drag.
        QTest::newRow("rectangle dragged back") << ShapeType::Rectangle << QPoint(200, 150) << QPoint(100, 100);
        QTest::newRow("ellipse") << ShapeType::Ellipse << QPoint(100, 100) << QPoint(200, 150);
        QTest::newRow("ellipse dragged back") << ShapeType::Ellipse << QPoint(200, 150) << QPoint(100, 100);
    }
    void boxesAreDrawnWhereDragged()
    {
        QFETCH(ShapeType, mode);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        selectMode(mode);
        drag(m_canvas, from, to);
        QCOMPARE(m_canvas->shapes().size(), 1);
        const ShapeItem& shape = *m_canvas->shapes().at(0);
        QCOMPARE(shape.points, (QList<QPoint>{from, to}));
        // One pixel right of and below the press, whichever way the drag went.
        QCOMPARE(shape.path.boundingRect(), QRectF(101, 101, 100, 50));
        // figureBox() keeps the direction of the drag. From (200, 150) to (100, 100) it gives a
        // box at (201, 151) of size -100 x -50, which covers the same area as (101, 101) with 100
        // x 50. The bounding rectangle above is the normalised form.
        QCOMPARE(ShapeMaker::figureBox(from, to),
                 QRectF(from.x() + 1, from.y() + 1, to.x() - from.x(), to.y() - from.y()));
        // The bounds may be larger than the path, but must not cut into it.
        QVERIFY(shape.bounds.contains(shape.path.boundingRect()));
        // Left, right, top and bottom edges in the pen's colour; the middle untouched.
        QCOMPARE(at(101, 126), QColor(Qt::yellow));
        // The probes follow from the box at (101, 101) of 100 x 50: edges at x = 101 and 201 and
        // at y = 101 and 151, each taken at its middle, x = 151 or y = 126.
        QCOMPARE(at(201, 126), QColor(Qt::yellow));
        QCOMPARE(at(151, 101), QColor(Qt::yellow));
        QCOMPARE(at(151, 151), QColor(Qt::yellow));
        QCOMPARE(at(151, 126), QColor(Qt::white));
        if (mode == ShapeType::Rectangle) {
            QCOMPARE(at(101, 101), QColor(Qt::yellow));
            QCOMPARE(ShapeMaker::dragBox(QPoint(100, 100), QPoint(200, 150)), QRect(101, 101, 100, 50));
        } else {
            // This is what tells an ellipse from a rectangle: at x = 103 its outline is near y =
            // 119, so the corner of the box stays white.
            QCOMPARE(at(103, 103), QColor(Qt::white));
        }
    }

    void arrowBarbs_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("halfAngle");
        QTest::addColumn<double>("length");
        // Half angle in degrees between shaft and barb, and barb length in pixels. Widths 5 and 10
        // share the smallest head, 15 has a middle one, 20 and 30 share the largest.
        QTest::newRow("5") << 5 << 15.0 << 30.0;
        QTest::newRow("10") << 10 << 15.0 << 30.0;
        QTest::newRow("15") << 15 << 30.0 << 60.0;
        QTest::newRow("20") << 20 << 40.0 << 80.0;
        QTest::newRow("30") << 30 << 40.0 << 80.0;
    }
    void arrowBarbs()
    {
        QFETCH(int, width);
        QFETCH(double, halfAngle);
        QFETCH(double, length);
        // Pointing right, down and up-left: the barbs lean back from the tip either side of the shaft.
        const QList<QPair<QPoint, QPoint>> arrows{
            {QPoint(100, 300), QPoint(400, 300)}, {QPoint(300, 100), QPoint(300, 400)}, {QPoint(400, 400), QPoint(100, 100)}};
        for (const auto& arrow : arrows) {
            const QVector<QLineF> barbs = ShapeMaker::arrowBarbs(arrow.first, arrow.second, width);
            QCOMPARE(barbs.size(), 2);
            // Runs from the tip back to the tail, the direction the barbs are measured from.
            const QLineF back(arrow.second, arrow.first);
            for (const QLineF& barb : barbs) {
                QCOMPARE(barb.p1(), QPointF(arrow.second));
                QVERIFY(qAbs(barb.length() - length) < 1e-6);
                // angleTo() gives 0 to 360 degrees in one direction of turn. A barb 15 degrees to
                // one side reads 15 and its twin reads 345, so both orders are tried to accept
                // either side.
                QVERIFY2(qAbs(back.angleTo(barb) - halfAngle) < 1e-6 || qAbs(barb.angleTo(back) - halfAngle) < 1e-6,
                         qPrintable(QString::number(back.angleTo(barb))));
            }
            // The angle between the barbs is twice the half angle only if they lie on opposite
            // sides. Two barbs on the same side pass the loop above but give 0 here.
            QVERIFY(qAbs(barbs.at(0).angleTo(barbs.at(1)) - 2 * halfAngle) < 1e-6 ||
                    qAbs(barbs.at(1).angleTo(barbs.at(0)) - 2 * halfAngle) < 1e-6);
        }

        // In the image: the middle of each barb is in the pen's colour.
        m_canvas->SlotSetPenWidth(width);
        m_canvas->DrawArrow();
        drag(m_canvas, QPoint(100, 500), QPoint(700, 500));
        const double radians = qDegreesToRadians(halfAngle);
        for (int side : {-1, 1}) {
            // For width 5 half a barb is 15 pixels: 15 * cos 15° is about 14.5 and 15 * sin 15°
            // about 3.9, so the probes are (686, 496) and (686, 504).
            const QPoint middle(qRound(700 - length / 2 * qCos(radians)), qRound(500 + side * length / 2 * qSin(radians)));
            QCOMPARE(at(middle.x(), middle.y()), QColor(Qt::yellow));
        }
        // A point beyond the head, to show that it is no larger than expected. For width 5 it is
        // (665, 470), while the upper barb ends near (671, 492).
        QCOMPARE(at(700 - qRound(length) - width, 500 - qRound(length)), QColor(Qt::white));
    }

    void arrowWithoutLengthStays()
    {
        // Without length the shaft has no direction for barbs to lean back from, so the list is
        // empty.
        QVERIFY(ShapeMaker::arrowBarbs(QPoint(5, 5), QPoint(5, 5), 7).isEmpty());
        m_canvas->DrawArrow();
        press(m_canvas, QPoint(300, 300));
        // The move is what makes this differ from clickWithoutDrag(): the pointer left the start
        // and came back, so the arrow is kept although both its points are equal.
        moveTo(m_canvas, QPoint(350, 350));
        release(m_canvas, QPoint(300, 300));
        QTRY_COMPARE(QApplication::overrideCursor(), nullptr);
        QCOMPARE(m_canvas->shapes().size(), 1);
        QCOMPARE(m_canvas->shapes().at(0)->points, (QList<QPoint>{QPoint(300, 300), QPoint(300, 300)}));
        // Its head triangle still gives it an outline to select it by.
        QVERIFY(!m_canvas->shapes().at(0)->bounds.isEmpty());
    }

    void cursorStackBalanced_data()
    {
        QTest::addColumn<ShapeType>("mode");
        QTest::addColumn<bool>("dragged");
        QTest::addColumn<bool>("sizeCursor");
        const QList<QPair<ShapeType, QByteArray>> modes{{ShapeType::FreeHand, "free hand"},
                                                       {ShapeType::StraightLine, "line"},
                                                       {ShapeType::Arrow, "arrow"},
                                                       {ShapeType::HighLight, "highlight"},
                                                       {ShapeType::Ellipse, "ellipse"},
                                                       {ShapeType::Rectangle, "rectangle"}};
        for (const auto& mode : modes) {
            // Stands for the tools that show the size cursor during a press. Despite the name it
            // includes the line and the arrow. Free hand and highlighter leave the cursor as it
            // is.
            const bool box = mode.first != ShapeType::FreeHand && mode.first != ShapeType::HighLight;
            QTest::newRow(mode.second + " drag") << mode.first << true << box;
            QTest::newRow(mode.second + " click") << mode.first << false << box;
        }
    }
    void cursorStackBalanced()
    {
        QFETCH(ShapeType, mode);
        QFETCH(bool, dragged);
        QFETCH(bool, sizeCursor);
        selectMode(mode);
        // A cursor of someone else's below: the shape may neither leave one nor take that one.
        QApplication::setOverrideCursor(QCursor(Qt::CrossCursor));
        press(m_canvas, QPoint(500, 500));
        // Already checked after the press, before any move, because a plain click borrows the
        // cursor too.
        QCOMPARE(topCursor(), int(sizeCursor ? Qt::SizeAllCursor : Qt::CrossCursor));
        if (dragged)
            moveTo(m_canvas, QPoint(600, 560));
        release(m_canvas, dragged ? QPoint(600, 560) : QPoint(500, 500));
        // Polled because the shape may give its cursor back after the release has returned. What
        // must show again is the cross set by this test, not an empty stack.
        QTRY_COMPARE(topCursor(), int(Qt::CrossCursor));
        // Takes off the test's own cursor. If the shape had left one behind below the top, the
        // stack would not be empty now.
        QApplication::restoreOverrideCursor();
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    void rightButtonDrawsNothing()
    {
        // With the left button the same drag would leave a yellow line through (150, 100).
        press(m_canvas, QPoint(100, 100), Qt::RightButton);
        moveTo(m_canvas, QPoint(200, 100), Qt::RightButton);
        release(m_canvas, QPoint(200, 100), Qt::RightButton);
        QCoreApplication::processEvents();
        QVERIFY(m_canvas->shapes().isEmpty());
        QCOMPARE(at(150, 100), QColor(Qt::white));
    }
};

KX_ANNOTATION_TEST_MAIN(TestAnnotationShapes)
#include "tst_annotationshapes.moc"
