/*
 * Drives the annotation overlay the way a user would and checks what its canvases hold, paint and
 * remember. A test starts with an empty settings file and a toolbar served by a fake host; it
 * presses toolbar buttons found by object name, sends mouse drags to a canvas, and reads back
 * shapes, pixels, settings and the number of captures asked for. Captures and several follow-up
 * steps arrive through the event loop, hence the retrying checks. Time-dependent behaviour runs on
 * a clock the test sets, and building the toolbar again on the same file stands for the next run.
 */
#include "annotation/shapelist.h"
#include "annotation/textdisplayframe.h"
#include "annotation/textinput.h"

#include "core/desktop/pictures.h"

#include "tests/annotation/annotationtestsupport.h"

#include <QColorDialog>
#include <QComboBox>
#include <QInputDialog>
#include <QTextEdit>
#include <QToolButton>

using namespace AnnotationTest;

// Lets a test data column carry the enum, since QtTest keeps column values in QVariants.
Q_DECLARE_METATYPE(BackgroundKind)

// A canvas's backgrounds, clearing and deleting, and what the toolbar remembers and restores.
class TestAnnotationCanvas : public QObject
{
    Q_OBJECT

private:
    // Members are destroyed in reverse order: the toolbar before the host it was built on, and
    // both before the directory that holds the settings file.
    QTemporaryDir m_dir;
    std::unique_ptr<GrabbingHost> m_host;
    std::unique_ptr<AnnotationToolbar> m_toolbar;

    QString settingsFile() const { return m_dir.filePath(QStringLiteral("settings.ini")); }

    // The settings file is left as it is, so a second call within a test behaves like a restart
    // with remembered values. The old toolbar goes first because it was built on the old host.
    void makeToolbar()
    {
        m_toolbar.reset();
        m_host = std::make_unique<GrabbingHost>(settingsFile());
        m_toolbar = std::make_unique<AnnotationToolbar>(m_host.get(), nullptr);
        m_host->serve(m_toolbar.get());
    }

    WhiteBoard* canvas() const { return m_toolbar->primaryCanvas(); }

    // Returns null for a name that no button carries, so a renamed button shows up as a crash at
    // the click and not as a failed check.
    QToolButton* button(const char* name) const
    {
        return m_toolbar->findChild<QToolButton*>(QLatin1String(name));
    }

    QComboBox* widthSelector() const { return m_toolbar->findChild<QComboBox*>(QStringLiteral("PenWidthComboBox")); }

    // The overlay up with its captured backgrounds, as the annotate action brings it.
    void showOverlay()
    {
        // The host answers the capture from a timer and a queued signal, so the canvas is up some
        // passes of the event loop later. A failed check in this helper returns from the helper
        // alone; the calling test goes on.
        m_toolbar->showAnnotation(true, false);
        QTRY_VERIFY(m_toolbar->isVisible());
        QTRY_VERIFY(canvas()->isVisible());
        // With the canvas exactly over the primary screen, the tests' canvas coordinates are also
        // positions in that screen's picture.
        QTRY_COMPARE(canvas()->geometry(), QGuiApplication::primaryScreen()->geometry());
    }

private slots:
    void init()
    {
        // Without this, the pen and geometry saved by one test would be the starting point of the
        // next.
        QFile::remove(settingsFile());
        makeToolbar();
    }

    void cleanup()
    {
        m_toolbar.reset();
        m_host.reset();
        // Checked once toolbar and host are gone: a cursor still set here would stay over the
        // whole application for the tests that follow.
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    void backgroundSwitches_data()
    {
        // The start column is read by its words: "plain" at the front presses the white board
        // button once, "hidden" at the end presses it again after drawing.
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("pressed");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<BackgroundKind>("kind");
        QTest::addColumn<bool>("drawingKept");
        QTest::newRow("white board over the captured screen") << "captured" << "ToggleWhiteBoardButton" << true
                                                                << BackgroundKind::Plain << true;
        QTest::newRow("white board again hides") << "plain" << "ToggleWhiteBoardButton" << false
                                                 << BackgroundKind::Plain << true;
        QTest::newRow("white board a third time shows") << "plain hidden" << "ToggleWhiteBoardButton" << true
                                                        << BackgroundKind::Plain << true;
        QTest::newRow("draw on screen hides") << "captured" << "ToggleScreenBoardButton" << false
                                              << BackgroundKind::Captured << true;
        QTest::newRow("draw on screen when hidden captures afresh")
            << "plain hidden" << "ToggleScreenBoardButton" << true << BackgroundKind::Captured << false;
    }
    void backgroundSwitches()
    {
        QFETCH(QString, start);
        QFETCH(QString, pressed);
        QFETCH(bool, visible);
        QFETCH(BackgroundKind, kind);
        QFETCH(bool, drawingKept);
        showOverlay();
        if (start.startsWith(QLatin1String("plain")))
            button("ToggleWhiteBoardButton")->click();
        QTRY_COMPARE(canvas()->backgroundKind(),
                     start.startsWith(QLatin1String("plain")) ? BackgroundKind::Plain : BackgroundKind::Captured);
        // One stroke, so that its count afterwards tells whether the drawing survived the switch.
        drag(canvas(), QPoint(100, 100), QPoint(300, 100));
        if (start.endsWith(QLatin1String("hidden"))) {
            button("ToggleWhiteBoardButton")->click();
            QTRY_VERIFY(!canvas()->isVisible());
        }
        // Taken after the set-up, because bringing up the overlay has already asked for a capture.
        const int requests = m_host->requests;

        m_toolbar->findChild<QToolButton*>(pressed)->click();
        QTRY_COMPARE(canvas()->isVisible(), visible);
        // A hidden canvas still reports its kind: hiding the white board leaves it Plain, hiding
        // the captured screen leaves it Captured.
        QCOMPARE(canvas()->backgroundKind(), kind);
        QCOMPARE(canvas()->shapes().size(), drawingKept ? 1 : 0);
        // Only a fresh capture asks the host.
        QCOMPARE(m_host->requests, requests + (drawingKept ? 0 : 1));
        // The other screen's canvas follows the primary one.
        QTRY_COMPARE(m_toolbar->canvas(1)->isVisible(), visible);
        // The drawing tools follow the canvas: with nothing to draw on, the scribble button is
        // disabled.
        QTRY_COMPARE(m_toolbar->findChild<QToolButton*>(QStringLiteral("ScribbleButton"))->isEnabled(), visible);
    }

    void doubleClearWithin1500ms()
    {
        showOverlay();
        qint64 now = 0;
        // The lambda holds a reference, so assigning to now moves the canvas's clock without any
        // real waiting.
        canvas()->setClock([&now] { return now; });
        const auto drawn = [this] {
            drag(canvas(), QPoint(100, 100), QPoint(300, 100));
            return canvas()->shapes().size();
        };

        // Far enough from the clock's start at 0 that this press counts as a first one and clears.
        now = 2000;
        QCOMPARE(drawn(), 1);
        button("ClearAllButton")->click();
        QCOMPARE(canvas()->shapes().size(), 0);

        // Straight after, the same button brings back a canvas that went away, and clears nothing.
        QCOMPARE(drawn(), 1);
        canvas()->hide();
        // 1400 ms after the press at 2000, inside the 1500 ms window.
        now = 3400;
        button("ClearAllButton")->click();
        QTRY_VERIFY(canvas()->isVisible());
        QCOMPARE(canvas()->shapes().size(), 1);

        // Each press starts the window again.
        now = 4800;
        button("ClearAllButton")->click();
        QCOMPARE(canvas()->shapes().size(), 1);
        // 1600 ms after the press at 4800: the window has passed and the button clears again.
        now = 6400;
        button("ClearAllButton")->click();
        QCOMPARE(canvas()->shapes().size(), 0);
        // The point lies in the middle of the stroke, so white here means the stroke has gone from
        // the image as well as from the list.
        QTRY_COMPARE(canvas()->canvasImage().pixelColor(200, 100), QColor(Qt::white));
    }

    void deleteTakesTheLastShapeAndReturnsToFreeHand()
    {
        showOverlay();
        // Drawn once, so the captured background is in it.
        const QImage untouched = canvas()->picture();
        button("RectangleButton")->click();
        drag(canvas(), QPoint(100, 100), QPoint(200, 200));
        button("HighlighterButton")->click();
        drag(canvas(), QPoint(400, 150), QPoint(600, 150));
        // Leaves a tool other than free hand selected, so the return to free hand after the delete
        // is a real change.
        button("ArrowButton")->click();
        // The middle of the highlighter stroke, read while it is still there for the comparison
        // further down.
        const QColor highlighted = canvas()->canvasImage().pixelColor(500, 150);

        button("DeleteButton")->click();
        QCOMPARE(canvas()->shapes().size(), 1);
        // The deleted state is visible right after the click; the return to free hand and to
        // Drawing needs the event loop, hence the retry on the next check.
        QCOMPARE(canvas()->editState(), EditState::ShapeDeleted);
        QTRY_COMPARE(canvas()->drawMode(), ShapeType::FreeHand);
        QCOMPARE(canvas()->editState(), EditState::Drawing);
        QCOMPARE(canvas()->cursor().pixmap().toImage(),
                 KX::PicturePixmap(QStringLiteral("brush1.png")).toImage());
        // Proves that the highlighter had coloured this point at all; otherwise the next check
        // would pass without a delete.
        QVERIFY(highlighted != untouched.pixelColor(500, 150));
        QCOMPARE(canvas()->canvasImage().pixelColor(500, 150), untouched.pixelColor(500, 150));
        // On the rectangle's left edge, x = 100 drawn with a wide pen: the older shape is still
        // painted in the default yellow.
        QCOMPARE(canvas()->canvasImage().pixelColor(101, 150), QColor(Qt::yellow));

        // Free hand it is: a drag now draws a stroke.
        drag(canvas(), QPoint(100, 400), QPoint(300, 400));
        QCOMPARE(canvas()->shapes().last()->type, ShapeType::FreeHand);
        button("DeleteButton")->click();
        // The next press waits until the previous delete has settled back to Drawing.
        QTRY_COMPARE(canvas()->editState(), EditState::Drawing);
        button("DeleteButton")->click();
        QTRY_VERIFY(canvas()->shapes().isEmpty());
        QTRY_COMPARE(canvas()->canvasImage().pixelColor(101, 150), untouched.pixelColor(101, 150));
        // Nothing left: another press changes nothing.
        button("DeleteButton")->click();
        // A delete that had found a shape would read ShapeDeleted at this point, before the event
        // loop runs.
        QCOMPARE(canvas()->editState(), EditState::Drawing);
    }

    // The canvas drawn on last is the one in use. The second screen's canvas goes from two strokes
    // to one while the primary keeps its own; a new stroke on the primary then moves the button's
    // effect there.
    void deleteActsOnTheCanvasInUse()
    {
        showOverlay();
        WhiteBoard* second = m_toolbar->canvas(1);
        QTRY_VERIFY(second->isVisible());
        drag(canvas(), QPoint(100, 100), QPoint(300, 100));
        drag(second, QPoint(100, 100), QPoint(300, 100));
        drag(second, QPoint(100, 200), QPoint(300, 200));
        button("DeleteButton")->click();
        QCOMPARE(second->shapes().size(), 1);
        QCOMPARE(canvas()->shapes().size(), 1);
        drag(canvas(), QPoint(100, 300), QPoint(300, 300));
        button("DeleteButton")->click();
        QCOMPARE(canvas()->shapes().size(), 1);
        QCOMPARE(second->shapes().size(), 1);
    }

    void undoBringsBackWhatClearAllTook()
    {
        showOverlay();
        WhiteBoard* second = m_toolbar->canvas(1);
        QTRY_VERIFY(second->isVisible());
        // Far apart in time: no press counts as the second of a double Clear All.
        qint64 now = 10000;
        // Both canvases get the same clock, since one press of Clear All reaches both.
        for (WhiteBoard* each : {canvas(), second})
            each->setClock([&now] { return now; });
        const QImage untouched = canvas()->picture();
        drag(canvas(), QPoint(100, 100), QPoint(300, 100));
        drag(second, QPoint(100, 200), QPoint(300, 200));
        button("TextButton")->click();
        QTest::mouseClick(canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(400, 400));
        QTRY_VERIFY(canvas()->textInput()->isVisible());
        QTest::keyClicks(canvas()->textInput()->editor(), QStringLiteral("kept"));
        // Ends the text entry, which turns the typed word into a frame of its own; the events
        // processed next let queued work finish.
        canvas()->textInput()->SlotDoneTextEdit();
        QCoreApplication::processEvents();
        // value(0) gives null for an empty list, so a frame that was never made fails the check
        // below and does not crash the test.
        TextDisplayFrame* frame = canvas()->textInput()->frames().value(0);
        QVERIFY(frame && frame->isVisible());
        button("ScribbleButton")->click();

        // 5000 ms on, well outside the 1500 ms window, so this press clears.
        now += 5000;
        button("ClearAllButton")->click();
        QCOMPARE(canvas()->shapes().size(), 0);
        QCOMPARE(second->shapes().size(), 0);
        QVERIFY(!frame->isVisible());
        QTRY_COMPARE(canvas()->picture().pixelColor(200, 100), untouched.pixelColor(200, 100));

        // Undo: both screens have their drawing back, the text too.
        button("DeleteButton")->click();
        // The stroke and the text make two on the primary canvas; the other screen had one stroke.
        QCOMPARE(canvas()->shapes().size(), 2);
        QCOMPARE(second->shapes().size(), 1);
        // Compares pointers: the very same frame has to come back, not a copy with the same text.
        QCOMPARE(canvas()->textInput()->frames(), QList<TextDisplayFrame*>{frame});
        QVERIFY(frame->isVisible());
        QTRY_COMPARE(canvas()->picture().pixelColor(200, 100), QColor(Qt::yellow));
        QTRY_COMPARE(second->picture().pixelColor(200, 200), QColor(Qt::yellow));

        // Cleared again and drawn on since: Undo takes the new stroke, then brings the old drawing.
        now += 5000;
        button("ClearAllButton")->click();
        // Drawing on the primary canvas also makes it the one in use, so the next press of the
        // button acts there.
        drag(canvas(), QPoint(100, 600), QPoint(300, 600));
        button("DeleteButton")->click();
        QTRY_COMPARE(canvas()->editState(), EditState::Drawing);
        QCOMPARE(canvas()->shapes().size(), 0);
        button("DeleteButton")->click();
        QCOMPARE(canvas()->shapes().size(), 2);
        QCOMPARE(second->shapes().size(), 1);
        // Once brought back, the drawing is no longer held as cleared, so a further press cannot
        // restore it twice.
        QVERIFY(!canvas()->keepsCleared());

        // The end of the overlay drops what a Clear All kept.
        now += 5000;
        button("ClearAllButton")->click();
        QVERIFY(canvas()->keepsCleared());
        m_toolbar->showAnnotation(false, false);
        QVERIFY(!canvas()->keepsCleared());
        // The text frames go together with the kept drawing, although they were hidden and not
        // deleted by the clear.
        QVERIFY(canvas()->textInput()->frames().isEmpty());
    }

    void imageGrowsAheadOfTheCanvas()
    {
        WhiteBoard board(nullptr, nullptr, false);
        // Pairs of widget size and expected image size. 1440 x 900 gets 128 more each way, 1568 x
        // 1028. 1500 x 1000 still fits, so nothing changes. At 1600 the width alone grows, to
        // 1728, and the height stays 1028. 800 x 600 shows that the image never shrinks in these
        // steps.
        const QList<QPair<QSize, QSize>> steps{{QSize(1440, 900), QSize(1568, 1028)},
                                               {QSize(1500, 1000), QSize(1568, 1028)},
                                               {QSize(1600, 900), QSize(1728, 1028)},
                                               {QSize(800, 600), QSize(1728, 1028)}};
        for (const auto& step : steps) {
            const QSize before = board.size();
            board.resize(step.first);
            // A hidden widget would get it only when shown.
            QResizeEvent resized(step.first, before);
            QCoreApplication::sendEvent(&board, &resized);
            QCOMPARE(board.canvasImage().size(), step.second);
        }
    }

    void rememberedSettings_data()
    {
        // The first three columns are written to the store as text, the others are what the
        // toolbar must make of them. Entry 6 of the width selector is 7 pixels and entry 11 is 20.
        QTest::addColumn<QString>("font");
        QTest::addColumn<QString>("color");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QColor>("penColor");
        QTest::addColumn<int>("penWidth");
        QTest::addColumn<int>("selected");
        QTest::newRow("empty store") << "" << "" << "" << "times new roman,utopia" << QColor(Qt::yellow) << 7 << 6;
        // The colour is stored as the decimal number of its ARGB value: opaque blue, 0xff0000ff,
        // becomes 4278190335. The word "blue" in the next row is no number and falls back to
        // yellow.
        QTest::newRow("remembered") << QFont(QStringLiteral("Liberation Sans"), 12).toString()
                                    << QString::number(qint64(QColor(Qt::blue).rgba())) << "20"
                                    << "Liberation Sans" << QColor(Qt::blue) << 20 << 11;
        QTest::newRow("unreadable values") << "not,a,font,at,all,,,,,,,," << "blue" << "abc"
                                           << "times new roman,utopia" << QColor(Qt::yellow) << 7 << 6;
        QTest::newRow("width off the scale") << "" << "" << "5000" << "times new roman,utopia" << QColor(Qt::yellow)
                                             << 7 << 6;
        // What a family list written as it stands would read back as.
        QTest::newRow("family list") << "times new roman,utopia,18,-1,5,50,0,0,0,0" << "" << ""
                                     << "times new roman,utopia" << QColor(Qt::yellow) << 7 << 6;
    }
    void rememberedSettings()
    {
        QFETCH(QString, font);
        QFETCH(QString, color);
        QFETCH(QString, width);
        QFETCH(QString, family);
        QFETCH(QColor, penColor);
        QFETCH(int, penWidth);
        QFETCH(int, selected);
        // The toolbar made by init goes before the store is written, so nothing it saves can land
        // on top of these values.
        m_toolbar.reset();
        // QtTest also fails a test when an announced message does not come, so this is set for the
        // unreadable font alone.
        if (font.startsWith(QLatin1String("not")))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("QFont::fromString: Invalid description")));
        {
            // The inner scope ends the QSettings object, whose destructor writes the file before
            // the new toolbar reads it.
            QSettings store(settingsFile(), QSettings::IniFormat);
            store.setValue(QStringLiteral("mem_font_annotate"), font);
            store.setValue(QStringLiteral("mem_color_annotate"), color);
            store.setValue(QStringLiteral("mem_width_annotate"), width);
        }
        makeToolbar();
        QCOMPARE(m_toolbar->annotationFont().family(), family);
        QCOMPARE(m_toolbar->penColor(), penColor);
        QCOMPARE(m_toolbar->penWidth(), penWidth);
        QCOMPARE(widthSelector()->currentIndex(), selected);
        for (int screen = 0; screen < 2; ++screen)
            QCOMPARE(m_toolbar->canvas(screen)->GetPenColor(), penColor);
        // Where the family in use differs from the first field of the stored font, the entry was
        // rejected and must have been emptied. For the family list that field is "times new
        // roman", not "times new roman,utopia", so the check applies; for "Liberation Sans" it
        // does not.
        if (family != font.section(QLatin1Char(','), 0, 0) && !font.isEmpty())
            QCOMPARE(m_host->settings()->value(QStringLiteral("mem_font_annotate")).toString(), QString());
    }

    void widthAndColourOutliveTheRun()
    {
        showOverlay();
        // 13 is not in the list: it comes from the "..." entry's dialog.
        whenModal<QInputDialog>([](QInputDialog* dialog) {
            QCOMPARE(dialog->intMinimum(), 1);
            QCOMPARE(dialog->intMaximum(), 50);
            dialog->setIntValue(13);
            dialog->accept();
        });
        // The answer to the dialog is armed above, because the signal sent below does not return
        // until the modal dialog has closed.
        QComboBox* selector = widthSelector();
        selector->setCurrentIndex(14);
        // setCurrentIndex does not send activated, which stands for a pick by the user, so the
        // test sends it itself.
        emit selector->activated(14);
        QCOMPARE(m_toolbar->penWidth(), 13);
        whenModal<QColorDialog>([](QColorDialog* dialog) {
            dialog->setCurrentColor(QColor(Qt::green));
            dialog->accept();
        });
        button("NewPenColorButton")->click();
        QCOMPARE(m_toolbar->penColor(), QColor(Qt::green));
        // Every screen draws with it, not only the one whose dialog asked.
        drag(m_toolbar->canvas(1), QPoint(100, 100), QPoint(300, 100));
        QCOMPARE(m_toolbar->canvas(1)->shapes().at(0)->pen.width(), 13);
        QCOMPARE(m_toolbar->canvas(1)->shapes().at(0)->pen.color(), QColor(Qt::green));
        // The rebuilt selector shows its lines in the new colour.
        const QImage icon = widthSelector()->itemIcon(6).pixmap(30, 8).toImage();
        // The middle of the icon of the 7 pixel entry, where its sample line runs.
        QCOMPARE(icon.pixelColor(15, 3), QColor(Qt::green));

        // The same settings file under a new host and toolbar: this is the next run.
        makeToolbar();
        QCOMPARE(m_toolbar->penWidth(), 13);
        QCOMPARE(m_toolbar->penColor(), QColor(Qt::green));
        // The default font comes back as the same font, not as its fields shifted.
        QCOMPARE(m_toolbar->annotationFont().family(), QStringLiteral("times new roman"));
        QCOMPARE(m_toolbar->annotationFont().pointSize(), 18);
        QVERIFY(!m_toolbar->annotationFont().italic());
        // 13 has no entry of its own, so the selection rests on the "..." entry, which keeps its
        // text.
        QCOMPARE(widthSelector()->currentIndex(), 14);
        QCOMPARE(widthSelector()->itemText(14), QStringLiteral("..."));
    }

    void toolbarComesBackOnAScreen_data()
    {
        // Corner positions for the toolbar. The last row has the same x as the first, 2400, and
        // fails by its height alone.
        QTest::addColumn<QPoint>("remembered");
        QTest::addColumn<bool>("kept");
        QTest::newRow("on the second screen") << QPoint(2400, 300) << true;
        QTest::newRow("left of and above the desktop") << QPoint(-400, -300) << false;
        QTest::newRow("right of every screen") << QPoint(6000, 200) << false;
        QTest::newRow("below the second screen") << QPoint(2400, 1040) << false;
    }
    void toolbarComesBackOnAScreen()
    {
        QFETCH(QPoint, remembered);
        QFETCH(bool, kept);
        m_toolbar->move(remembered);
        // Written the way the toolbar itself remembers its place, so showToolbar has a geometry to
        // restore.
        m_host->settings()->setValue(QStringLiteral("mem_geometry_annotate"), m_toolbar->saveGeometry());
        m_toolbar->showToolbar(true);
        QVERIFY(QTest::qWaitForWindowExposed(m_toolbar.get(), kExposeMs));
        // Reachable: its title bar and the middle of its buttons are on a screen. (A frame the
        // window manager has not drawn yet may stick out by its own width.)
        const auto onAScreen = [](const QPoint& point) {
            for (QScreen* screen : QGuiApplication::screens()) {
                if (screen->availableGeometry().contains(point))
                    return true;
            }
            return false;
        };
        QTRY_VERIFY(onAScreen(m_toolbar->frameGeometry().topLeft()) && onAScreen(m_toolbar->geometry().center()));
        // A position off the desktop has no exact replacement to compare with; being reachable is
        // enough there.
        if (kept)
            QTRY_COMPARE(m_toolbar->frameGeometry().topLeft(), remembered);
    }

    void showAndHideAreIdempotentUnlessForced()
    {
        QSignalSpy hidePz4(m_toolbar.get(), &AnnotationToolbar::SignalHidePz4Now);
        QSignalSpy visible(m_toolbar.get(), &AnnotationToolbar::SignalAnnotationVisible);
        // Hiding an overlay that is not up must not announce anything.
        m_toolbar->showAnnotation(false, false);
        QCOMPARE(visible.count(), 0);
        showOverlay();
        QTRY_COMPARE(visible.count(), 2);
        QCOMPARE(m_host->requests, 1);
        // Already shown and not forced: no second capture is asked for.
        m_toolbar->showAnnotation(true, false);
        QCoreApplication::processEvents();
        QCOMPARE(m_host->requests, 1);
        // This signal goes with the forced calls: still 0 after the plain ones, 1 after the forced
        // hide below, 2 after the forced show.
        QCOMPARE(hidePz4.count(), 0);

        // The geometry is remembered once, when the shown toolbar hides.
        m_toolbar->showAnnotation(false, true);
        QCOMPARE(hidePz4.count(), 1);
        QVERIFY(!m_toolbar->isVisible());
        QTRY_VERIFY(!m_toolbar->canvas(1)->isVisible());
        const QByteArray geometry = m_host->settings()->value(QStringLiteral("mem_geometry_annotate")).toByteArray();
        QVERIFY(!geometry.isEmpty());
        // The toolbar is hidden by now. Hiding it again from another position, even forced, must
        // leave the stored geometry as it was.
        m_toolbar->move(3000, 900);
        m_toolbar->hideToolbar(true);
        QCOMPARE(m_host->settings()->value(QStringLiteral("mem_geometry_annotate")).toByteArray(), geometry);
        QCOMPARE(visible.last().at(0).toBool(), false);

        m_toolbar->showAnnotation(true, true);
        QCOMPARE(hidePz4.count(), 2);
        QTRY_VERIFY(m_toolbar->isVisible());
        // The forced show captures afresh, which makes the second request of this test.
        QCOMPARE(m_host->requests, 2);

        // The window's close button puts the whole overlay away.
        QTRY_VERIFY(canvas()->isVisible());
        m_toolbar->close();
        QVERIFY(!canvas()->isVisible());
        QTRY_VERIFY(!m_toolbar->canvas(1)->isVisible());
        QCOMPARE(visible.last().at(0).toBool(), false);
    }
};

// Starts the two-screen display before the application object, which the checks on canvas(1)
// depend on.
KX_ANNOTATION_TEST_MAIN(TestAnnotationCanvas)
#include "tst_annotationcanvas.moc"
