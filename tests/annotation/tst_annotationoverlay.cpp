/*
 * Brings up the annotation overlay on a fixed pair of screens and checks it from outside, by
 * widget geometry, canvas images, desktop pixels and accessible names. Two painted backdrop
 * windows stay up for the whole run, so a captured background has known colours to compare with.
 * Each test gets a fresh host and toolbar from init(), and those that need the overlay in use show
 * it through showOverlay() or showAnnotation(). Input then goes to the toolbar's buttons and to
 * the canvases as simulated clicks, drags and keys. The toolbar is built on a plain pointer to the
 * host, so the host is made first and destroyed last.
 */
#include "annotation/shapelist.h"
#include "annotation/textdisplayframe.h"
#include "annotation/textinput.h"

#include "tests/annotation/annotationtestsupport.h"

#include <QAccessible>
#include <QComboBox>
#include <QLinearGradient>
#include <QTextEdit>
#include <QToolButton>

using namespace AnnotationTest;

namespace {

// Something on each screen to annotate: a coloured desktop with a window on it.
class Wallpaper : public QWidget
{
public:
    Wallpaper(QScreen* screen, const QColor& tint)
        : QWidget(nullptr, Qt::FramelessWindowHint)
        , m_tint(tint)
    {
        // paintEvent() fills the whole widget before anything else, so Qt need not clear the
        // background first.
        setAttribute(Qt::WA_OpaquePaintEvent);
        // Asking for the id creates the native window. Until that has happened windowHandle()
        // returns null, so this must stay ahead of the setScreen() call.
        winId();
        windowHandle()->setScreen(screen);
        // Screen geometry is in virtual desktop coordinates: the second wallpaper goes to x =
        // 1920, not on top of the first.
        setGeometry(screen->geometry());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QLinearGradient sky(0, 0, 0, height());
        sky.setColorAt(0, m_tint.lighter(150));
        sky.setColorAt(1, m_tint.darker(150));
        painter.fillRect(rect(), sky);
        // The window takes the middle two thirds each way: 1280 x 720 at (320, 180) on a 1920 x
        // 1080 screen. It therefore covers the screen's centre, where
        // overlayCoversEveryScreenWithTheToolbarAbove() expects exactly (246, 246, 246).
        const QRect window(width() / 6, height() / 6, width() * 2 / 3, height() * 2 / 3);
        painter.fillRect(window, QColor(246, 246, 246));
        painter.fillRect(QRect(window.topLeft(), QSize(window.width(), 36)), QColor(60, 64, 72));
        painter.setPen(Qt::white);
        QFont font = painter.font();
        font.setPixelSize(18);
        painter.setFont(font);
        painter.drawText(window.adjusted(14, 0, 0, 0).topLeft() + QPoint(0, 24), QStringLiteral("Quarterly figures"));
        painter.setPen(QColor(40, 40, 40));
        font.setPixelSize(28);
        painter.setFont(font);
        const QStringList lines{QStringLiteral("Revenue        4.2 M"), QStringLiteral("Costs          3.1 M"),
                                QStringLiteral("Margin         26 %")};
        // The baselines lie 110, 170 and 230 pixels below the window's top. On the larger screen
        // the last is at y = 410, clear of the centre pixel at y = 540 that is compared later.
        for (int i = 0; i < lines.size(); ++i)
            painter.drawText(window.topLeft() + QPoint(40, 110 + i * 60), lines.at(i));
    }

private:
    QColor m_tint;
};

} // namespace

// The overlay on two screens of different sizes with a window manager: one canvas per screen over
// a capture of that screen, the toolbar above them, and what the user draws.
class TestAnnotationOverlay : public QObject
{
    Q_OBJECT

private:
    // Outlives the single tests: init() passes the same settings path each time and does not
    // remove the file.
    QTemporaryDir m_dir;
    // Declared before the toolbar, so that it is also destroyed after it should cleanup() not have
    // run: members go in reverse order.
    std::unique_ptr<GrabbingHost> m_host;
    std::unique_ptr<AnnotationToolbar> m_toolbar;
    // Parentless windows owned by this list, made in initTestCase() and deleted in
    // cleanupTestCase(). They stay up between tests because the captures are compared with them.
    QList<Wallpaper*> m_wallpapers;

    // Searches all descendants by object name and gives null when there is no match. Callers use
    // the result directly, so the names in the tests have to equal those set on the toolbar's
    // buttons.
    QToolButton* button(const char* name) const
    {
        return m_toolbar->findChild<QToolButton*>(QLatin1String(name));
    }

    // Returns once the whole overlay is up. Showing windows is asynchronous, so the checks run the
    // event loop until each condition holds or times out. A failed check marks the test as failed
    // but leaves only this helper, not its caller.
    void showOverlay()
    {
        m_toolbar->showAnnotation(true, false);
        QTRY_VERIFY(m_toolbar->isVisible());
        const QList<QScreen*> screens = QGuiApplication::screens();
        for (int screen = 0; screen < screens.size(); ++screen) {
            WhiteBoard* canvas = m_toolbar->canvas(screen);
            QTRY_VERIFY(canvas->isVisible());
            QVERIFY(QTest::qWaitForWindowExposed(canvas));
            // The window manager may still place a canvas after mapping it, so the geometry is
            // polled. Later coordinates count on canvas pixel (0, 0) being the screen's corner.
            QTRY_COMPARE(canvas->geometry(), screens.at(screen)->geometry());
        }
        QVERIFY(QTest::qWaitForWindowExposed(m_toolbar.get()));
    }

private slots:
    void initTestCase()
    {
        // The coordinates in the tests are written for this layout. A mismatch fails here, and Qt
        // Test then skips the test functions instead of reporting many misleading pixel errors.
        QCOMPARE(QGuiApplication::screens().size(), 2);
        QCOMPARE(QGuiApplication::screens().at(0)->geometry(), QRect(0, 0, 1920, 1080));
        QCOMPARE(QGuiApplication::screens().at(1)->geometry(), QRect(1920, 0, 1280, 1024));
        const QList<QColor> tints{QColor(70, 110, 160), QColor(90, 140, 90)};
        for (int screen = 0; screen < 2; ++screen) {
            m_wallpapers.append(new Wallpaper(QGuiApplication::screens().at(screen), tints.at(screen)));
            m_wallpapers.last()->show();
            // A capture taken before the wallpaper is exposed could show what was on the screen
            // earlier.
            QVERIFY(QTest::qWaitForWindowExposed(m_wallpapers.last()));
        }
    }

    void cleanupTestCase() { qDeleteAll(m_wallpapers); }

    void init()
    {
        // A new host also starts a new count of requests, which the tests compare with exact
        // numbers.
        m_host = std::make_unique<GrabbingHost>(m_dir.filePath(QStringLiteral("settings.ini")));
        m_toolbar = std::make_unique<AnnotationToolbar>(m_host.get(), nullptr);
        m_host->serve(m_toolbar.get());
    }

    void cleanup()
    {
        m_toolbar.reset();
        m_host.reset();
        // The override cursor stack belongs to the application, so a cursor left on it would carry
        // over into the next test. An empty stack gives null.
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    void overlayCoversEveryScreenWithTheToolbarAbove()
    {
        // Attached before the overlay is shown, so that the first signal is counted too.
        QSignalSpy visible(m_toolbar.get(), &AnnotationToolbar::SignalAnnotationVisible);
        QCOMPARE(m_toolbar->canvasCount(), 2);
        showOverlay();
        // Two canvases have come up, yet the host was asked for a capture once: one request serves
        // both screens.
        QCOMPARE(m_host->requests, 1);
        for (int screen = 0; screen < 2; ++screen) {
            WhiteBoard* canvas = m_toolbar->canvas(screen);
            QCOMPARE(canvas->backgroundKind(), BackgroundKind::Captured);
            QCOMPARE(canvas->isPrimary(), screen == 0);
            // The background is that screen's own picture, taken while the overlay was away.
            const QPoint inWindow(canvas->width() / 2, canvas->height() / 2);
            QTRY_COMPARE(canvas->canvasImage().pixelColor(inWindow), QColor(246, 246, 246));
            // The centre has the same colour on both wallpapers and cannot tell them apart. Pixel
            // (10, 10) lies in the tinted gradient outside the window, so a canvas holding the
            // other screen's picture fails here.
            QCOMPARE(canvas->canvasImage().pixelColor(10, 10), m_wallpapers.at(screen)->grab().toImage().pixelColor(10, 10));
            QVERIFY(m_host->included.contains({canvas->winId(), true}));
        }
        QTRY_COMPARE(visible.count(), 2);
        QVERIFY(visible.at(0).at(0).toBool());

        // Seen on the screen, the toolbar's pixels are on top of the canvas under it.
        QVERIFY(!m_toolbar->windowIcon().isNull());
        // Paints at once instead of queueing an update, so the desktop picture taken below has the
        // current toolbar.
        m_toolbar->repaint();
        const QRect toolbar = m_toolbar->geometry();
        const QPoint probe(toolbar.width() / 2, 12);
        // grab() renders the widget by itself, whatever covers it on the screen. Comparing that
        // colour with the same spot in the desktop picture therefore shows whether the toolbar is
        // really on top.
        const QColor own = m_toolbar->grab().toImage().pixelColor(probe);
        QImage seen = desktop();
        screenshot(seen, QStringLiteral("annotation-overlay.png"));
        QCOMPARE(seen.pixelColor(toolbar.topLeft() + probe), own);
        screenshot(m_toolbar->grab().toImage(), QStringLiteral("annotation-toolbar.png"));

        m_toolbar->showAnnotation(false, false);
        // The toolbar must be gone when the call returns, while the canvases and the signal are
        // given time to follow.
        QVERIFY(!m_toolbar->isVisible());
        QTRY_VERIFY(!m_toolbar->canvas(0)->isVisible() && !m_toolbar->canvas(1)->isVisible());
        QTRY_COMPARE(visible.last().at(0).toBool(), false);
    }

    void drawingOnBothScreens()
    {
        showOverlay();
        WhiteBoard* left = m_toolbar->canvas(0);
        WhiteBoard* right = m_toolbar->canvas(1);
        const QList<QPair<const char*, ShapeType>> tools{
            {"ScribbleButton", ShapeType::FreeHand}, {"LineButton", ShapeType::StraightLine},
            {"ArrowButton", ShapeType::Arrow},       {"HighlighterButton", ShapeType::HighLight},
            {"EllipseButton", ShapeType::Ellipse},  {"RectangleButton", ShapeType::Rectangle}};
        // One click on the shared toolbar has to switch both canvases. No drag happens in this
        // loop, so it adds nothing to the shape counts checked at the end.
        for (const auto& tool : tools) {
            button(tool.first)->click();
            QCOMPARE(left->drawMode(), tool.second);
            QCOMPARE(right->drawMode(), tool.second);
        }

        button("ScribbleButton")->click();
        // Forty moves of 12 pixels draw a sine wave 40 pixels high either way, from x = 420 to x =
        // 900, where the button is released.
        press(left, QPoint(420, 320));
        for (int i = 1; i <= 40; ++i)
            moveTo(left, QPoint(420 + i * 12, 320 + int(40 * std::sin(i / 4.0))));
        release(left, QPoint(900, 330));
        button("HighlighterButton")->click();
        m_toolbar->findChild<QComboBox*>(QStringLiteral("PenWidthComboBox"))->setCurrentIndex(12);
        // QComboBox sends activated() for a choice made by the user, not for setCurrentIndex(), so
        // the test sends it itself.
        emit m_toolbar->findChild<QComboBox*>(QStringLiteral("PenWidthComboBox"))->activated(12);
        drag(left, QPoint(360, 452), QPoint(720, 452));
        // Back from the highlighter's width to a thin pen, set on each canvas directly, for the
        // shapes that follow.
        m_toolbar->canvas(0)->SlotSetPenWidth(5);
        m_toolbar->canvas(1)->SlotSetPenWidth(5);
        for (int screen = 0; screen < 2; ++screen)
            m_toolbar->canvas(screen)->SetPenColor(QColor(220, 30, 30));
        button("EllipseButton")->click();
        drag(left, QPoint(1000, 420), QPoint(1300, 520));
        button("ArrowButton")->click();
        drag(left, QPoint(1500, 700), QPoint(1320, 500));
        button("RectangleButton")->click();
        drag(right, QPoint(300, 250), QPoint(760, 340));
        button("LineButton")->click();
        drag(right, QPoint(300, 380), QPoint(900, 380));

        // A text on the second screen, typed into the editor that opens where the click was.
        button("TextButton")->click();
        QTest::mouseClick(right, Qt::LeftButton, Qt::NoModifier, QPoint(320, 470));
        TextInput* input = right->textInput();
        QTRY_VERIFY(input->isVisible());
        // The click is in canvas coordinates and the editor in global ones. The second screen
        // starts at x = 1920 and the editor opens 27 pixels above the click, so (320, 470) becomes
        // (2240, 443).
        QCOMPARE(input->geometry().topLeft(), QPoint(1920 + 320, 470 - 27));
        QTest::keyClicks(input->editor(), QStringLiteral("Ship on Friday"));
        QVERIFY(QTest::qWaitForWindowExposed(input));
        input->repaint();
        screenshot(desktop(), QStringLiteral("annotation-text-editor.png"));
        input->SlotDoneTextEdit();
        QCOMPARE(input->frames().size(), 1);
        QVERIFY(input->frames().at(0)->isVisible());
        right->repaint();

        // Left: scribble, highlight, ellipse and arrow. Right: rectangle, line and, last, the
        // text, which counts as a shape like the strokes.
        QCOMPARE(left->shapes().size(), 4);
        QCOMPARE(right->shapes().size(), 3);
        QCOMPARE(right->shapes().last()->type, ShapeType::Text);
        screenshot(desktop(), QStringLiteral("annotation-strokes.png"));
        screenshot(right->picture(), QStringLiteral("annotation-canvas.png"));
    }

    // The buttons show only icons: a screen reader reads each by its tool tip, in the toolbar's
    // rows, left to right.
    void screenReaderNamesEveryTool()
    {
        const QStringList expected{"Draw On Screen",      "Draw On White Board", "Save Annotation",
                                   "Load Annotation",     "Clear All",           "Delete",
                                   "Set Pen Color",       "Add Text",            "Draw Freehand",
                                   "Draw Straight Lines", "Draw Pointing Arrow", "Highlight",
                                   "Draw Ellipse/Circle", "Draw Rectangle/Square"};
        QList<QToolButton*> buttons = m_toolbar->findChildren<QToolButton*>();
        std::sort(buttons.begin(), buttons.end(), [this](const QToolButton* a, const QToolButton* b) {
            // Positions are mapped to the toolbar because pos() is relative to a button's own
            // parent, and buttons in different containers could not be compared by it.
            const QPoint pa = a->mapTo(m_toolbar.get(), QPoint()), pb = b->mapTo(m_toolbar.get(), QPoint());
            // Rows first, then left to right within a row. This takes buttons of one row to share
            // exactly the same y.
            return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
        });
        QStringList names;
        for (QToolButton* tool : buttons) {
            QAccessibleInterface* read = QAccessible::queryAccessibleInterface(tool);
            QVERIFY(read);
            QCOMPARE(read->role(), QAccessible::Button);
            names << read->text(QAccessible::Name);
        }
        // Comparing whole lists also catches a button that was added, dropped or moved, so a new
        // tool needs its tool tip entered in the expected list at its place.
        QCOMPARE(names, expected);
    }

    void hostThatNeverAnswers()
    {
        // Has to be set before the overlay is shown, as showing it sends the request.
        m_host->answers = false;
        m_toolbar->showAnnotation(true, false);
        WhiteBoard* canvas = m_toolbar->primaryCanvas();
        QTRY_COMPARE(m_host->requests, 1);
        QVERIFY(canvas->isWaitingForCapture());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        auto* timer = canvas->findChild<QTimer*>(QStringLiteral("captureTimer"));
        QVERIFY(timer && timer->isActive());
        // Checked before start(0) below, which replaces the interval and makes the timer fire at
        // the next turn of the event loop, so the test need not wait.
        QCOMPARE(timer->interval(), 10000);
        // The ten seconds pass.
        timer->start(0);
        QTRY_VERIFY(canvas->isVisible());
        QCOMPARE(canvas->backgroundKind(), BackgroundKind::Plain);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        QTRY_COMPARE(canvas->canvasImage().pixelColor(960, 540), QColor(Qt::white));
        // Giving up on the capture shows the canvas with a plain background but leaves the toolbar
        // hidden. It appears with the late answer below.
        QVERIFY(!m_toolbar->isVisible());

        // An answer that comes after all still brings the overlay with the capture.
        m_host->answers = true;
        // Calls the host's slot by hand in place of a second request from the toolbar.
        m_host->SlotCaptureRequest();
        QTRY_VERIFY(m_toolbar->isVisible());
        QTRY_COMPARE(canvas->backgroundKind(), BackgroundKind::Captured);
        QTRY_VERIFY(m_toolbar->canvas(1)->isVisible());
    }
};

// The class has Q_OBJECT and is defined in a source file, so the moc output is included below,
// where the class definition is visible.
KX_ANNOTATION_TEST_MAIN(TestAnnotationOverlay)
#include "tst_annotationoverlay.moc"
