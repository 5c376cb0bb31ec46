// The widget family the forms share: the chat input's keys, the level slider's bars as drawn, the
// side button's menu arrow, the keypad line edit, and the application style.
#include "panels/kxactionswidget.h"
#include "panels/kxcompleter.h"
#include "panels/kxlineedit.h"
#include "panels/kxpushbutton.h"
#include "panels/kxslider.h"
#include "panels/kxsliderstyle.h"
#include "panels/kxstyle.h"
#include "panels/kxtextedit.h"
#include "panels/kxtoolbutton.h"

#include "tests/support/isolatedhome.h"

#include <QPainter>
#include <QStyleFactory>
#include <QtTest>

namespace {

// Compared exactly, so a pixel blended with its surroundings does not count as part of a bar.
const QColor kBar(102, 238, 102);

// The position must lie inside the image; BarLength() checks the width before it asks.
bool IsBar(const QImage& image, int x, int y)
{
    return QColor(image.pixel(x, y)) == kBar;
}

// Length of the bar along a row: the first column that is not the bar's colour.
int BarLength(const QImage& image, int y)
{
    // Counting starts at column 0, so a bar that begins further right measures 0, and one that
    // fills the row measures the image's width.
    int x = 0;
    while (x < image.width() && IsBar(image, x, y))
        ++x;
    return x;
}

} // namespace

class TestKxWidgets : public QObject
{
    Q_OBJECT

private slots:
    void textEditKeys_data();
    void textEditKeys();
    void sliderBars_data();
    void sliderBars();
    void pushButtonArrow();
    void pushButtonHoldAsksForTheMenu();
    void toolButtonHasANarrowerCorner();
    void pushButtonTrigger_data();
    void pushButtonTrigger();
    void lineEditKeypad_data();
    void lineEditKeypad();
    void lineEditSignals();
    void styleAndSmallWidgets();
};

// "ends" is the number of SignalEnterPressed emissions expected. The key is pressed between "a"
// and "b", so "ab" means it was swallowed and "a\nb" means it inserted a line break. Only Shift
// turns Return or Enter into a line break; Control does not.
void TestKxWidgets::textEditKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("ends");
    QTest::newRow("Return ends the input") << int(Qt::Key_Return) << 0 << "ab" << 1;
    QTest::newRow("keypad Enter ends the input") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "ab" << 1;
    QTest::newRow("Shift+Return: a new line") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << "a\nb" << 0;
    QTest::newRow("Shift+keypad Enter: a new line")
        << int(Qt::Key_Enter) << int(Qt::ShiftModifier | Qt::KeypadModifier) << "a\nb" << 0;
    QTest::newRow("Control+Return ends the input") << int(Qt::Key_Return) << int(Qt::ControlModifier) << "ab" << 1;
}

void TestKxWidgets::textEditKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(int, ends);
    KxTextEdit edit;
    QSignalSpy entered(&edit, &KxTextEdit::SignalEnterPressed);
    QTest::keyClicks(&edit, QStringLiteral("a"));
    QTest::keyClick(&edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTest::keyClicks(&edit, QStringLiteral("b"));
    QCOMPARE(edit.toPlainText(), text);
    QCOMPARE(entered.size(), ends);
}

// Lengths are in pixels on a slider 200 wide. Level 50 gives a lower bar of 200 * 50 / 100 = 100,
// and value 40 scales that to an upper bar of 100 * 40 / 100 = 40.
void TestKxWidgets::sliderBars_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("upper");
    QTest::addColumn<int>("lower");
    QTest::newRow("level 50, value 40") << 50 << 40 << true << 40 << 100;
    QTest::newRow("full level and value") << 100 << 100 << true << 200 << 200;
    QTest::newRow("a negative level is none") << -5 << 80 << true << 0 << 0;
    QTest::newRow("disabled: no bars") << 50 << 40 << false << 0 << 0;
}

// Drawn into an image: the bars begin at the left edge, the lower one as long as the level, the
// upper one the level scaled by the value. They are measured beside the handle.
void TestKxWidgets::sliderBars()
{
    QFETCH(int, level);
    QFETCH(int, value);
    QFETCH(bool, enabled);
    QFETCH(int, upper);
    QFETCH(int, lower);
    KxSlider slider;
    slider.setOrientation(Qt::Horizontal);
    slider.setRange(0, 100);
    slider.setValue(value);
    slider.setEnabled(enabled);
    slider.resize(200, 40);
    slider.SlotVolume(level);
    // SlotVolume() stores a negative level as 0, so the bar lengths below cannot become negative.
    QCOMPARE(slider.Level(), qMax(0, level));
    // The image has the slider's size, so its columns and rows are the widget's own pixels and can
    // be compared with the rectangles from KxSliderStyle.
    QImage image(slider.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    slider.render(&image);
    const QRect upperBar = KxSliderStyle::UpperBar(slider.size(), slider.Level(), value);
    const QRect lowerBar = KxSliderStyle::LowerBar(slider.size(), slider.Level());
    // The rectangle helpers are not told whether the slider is enabled. For a disabled slider they
    // still give lengths, and the pixel checks below show that nothing was painted.
    QCOMPARE(enabled ? upperBar.width() : 0, upper);
    QCOMPARE(enabled ? lowerBar.width() : 0, lower);
    const int upperRow = upperBar.top() + 1;
    const int lowerRow = lowerBar.bottom();
    // Both bars are placed from the middle of the 40 pixel height: the upper one starts at row 13
    // and the lower one at row 22.
    QCOMPARE(upperBar.top(), 20 - 7);
    QCOMPARE(lowerBar.top(), 20 + 2);
    QCOMPARE(IsBar(image, 0, upperRow), upper > 0);
    QCOMPARE(IsBar(image, 0, lowerRow), lower > 0);
    // A bar of full width has no end inside the image, and an empty one has no pixels, so only
    // lengths in between are measured.
    if (upper > 0 && upper < image.width())
        QCOMPARE(BarLength(image, upperRow), upper);
    // Looks only at the two pixels around the end instead of walking the row: for level 50, column
    // 99 is bar and column 100 is not.
    if (lower > 0 && lower < image.width())
        QVERIFY(IsBar(image, lower - 1, lowerRow) && !IsBar(image, lower, lowerRow));
}

// The right-hand strip asks for the menu at the press and never clicks; a disabled button has no
// strip; over the strip the arrow turns red.
void TestKxWidgets::pushButtonArrow()
{
    KxPushButton button(nullptr, 120, 34, QIcon(), true, false, QStringLiteral("Share"));
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QSignalSpy menu(&button, &KxPushButton::SignalMenuSelected);
    QSignalSpy clicked(&button, &QPushButton::clicked);
    // On a button 120 wide, x = 110 is in the strip and x = 99, used further down, is on the
    // button proper. The signal's second argument is the pressed point in global coordinates.
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(110, 10));
    QCOMPARE(menu.size(), 1);
    QCOMPARE(menu.first().at(1).toPoint(), button.mapToGlobal(QPoint(110, 10)));
    QCOMPARE(clicked.size(), 0);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(99, 10));
    QCOMPARE(clicked.size(), 1);

    // Samples the single pixel (105, 17), which lies on the arrow. Each call grabs the button
    // again, so it sees the colour after the latest repaint.
    const auto arrowColour = [&button] { return button.grab().toImage().pixelColor(120 - 19 + 4, 34 - 19 + 2); };
    QCOMPARE(arrowColour(), QColor(194, 190, 190));
    // The move reaches the button through the event loop, hence the retrying check that follows.
    QTest::mouseMove(&button, QPoint(112, 20));
    QTRY_VERIFY(button.IsOverArrow());
    QCOMPARE(arrowColour(), QColor(255, 18, 18));
    // Sent by hand so that the result does not depend on where the real pointer goes.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&button, &leave);
    QVERIFY(!button.IsOverArrow());
    QCOMPARE(arrowColour(), QColor(194, 190, 190));

    button.setEnabled(false);
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(110, 10));
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(110, 10));
    // Still the one request from the first click: the press on the disabled button added none.
    QCOMPARE(menu.size(), 1);
}

// Holding the button proper, outside the strip, asks for the menu after kHoldMs. An early release
// has to cancel that wait.
void TestKxWidgets::pushButtonHoldAsksForTheMenu()
{
    KxPushButton button(nullptr, 120, 34, QIcon(), true, false, QStringLiteral("Share"));
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QSignalSpy menu(&button, &KxPushButton::SignalMenuSelected);
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(30, 10));
    // The wait is up to five times the hold time, to leave room for a slow machine. It returns as
    // soon as the signal comes.
    QVERIFY(menu.wait(KxMenuArrow::kHoldMs * 5));
    QCOMPARE(menu.size(), 1);
    // After a hold the menu belongs at the button's lower left corner, (2, 34 - 2), not where the
    // mouse was pressed.
    QCOMPARE(menu.first().at(1).toPoint(), button.mapToGlobal(QPoint(2, 32)));
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(30, 10));
    // Released before the second is up: nothing.
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(30, 10));
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(30, 10));
    // wait() returns false when no signal arrives, so this has to run past the hold time before it
    // proves anything.
    QVERIFY(!menu.wait(KxMenuArrow::kHoldMs + 200));
}

void TestKxWidgets::toolButtonHasANarrowerCorner()
{
    QPixmap normal(16, 16);
    normal.fill(Qt::blue);
    KxToolButton button(nullptr, 60, 30, normal, QPixmap(), true, false);
    QSignalSpy menu(&button, &KxToolButton::SignalMenuSelected);
    QSignalSpy clicked(&button, &QToolButton::clicked);
    // The two clicks sit on either side of the boundary: on a button 60 wide, x = 46 asks for the
    // menu and x = 45 is an ordinary click.
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(60 - 10 - 4, 10));
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(60 - 10 - 5, 10));
    QCOMPARE(menu.size(), 1);
    QCOMPARE(clicked.size(), 1);
}

void TestKxWidgets::pushButtonTrigger_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("alternate");
    QTest::newRow("plain click") << 0 << false;
    QTest::newRow("Shift-click") << int(Qt::ShiftModifier) << true;
}

// This button is built with the two flags the other way round from the arrow tests. The click at x
// = 110, which would land in the strip there, is an ordinary click here, and it emits both clicked
// and SignalTriggered, whose first argument tells whether Shift was held.
void TestKxWidgets::pushButtonTrigger()
{
    QFETCH(int, modifiers);
    QFETCH(bool, alternate);
    KxPushButton button(nullptr, 120, 34, QIcon(), false, true, QStringLiteral("Mute"));
    QSignalSpy triggered(&button, &KxPushButton::SignalTriggered);
    QSignalSpy clicked(&button, &QPushButton::clicked);
    QTest::mouseClick(&button, Qt::LeftButton, Qt::KeyboardModifiers(modifiers), QPoint(110, 10));
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(triggered.size(), 1);
    QCOMPARE(triggered.first().at(0).toBool(), alternate);
}

// With "atEnd" the cursor is ignored: "123" with the cursor at 0 loses its last digit and becomes
// "12". Without it the key goes in at the cursor: "12" with the cursor at 1 and "#" becomes "1#2".
// Backspace on an empty field changes nothing.
void TestKxWidgets::lineEditKeypad_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("atEnd");
    QTest::addColumn<QString>("after");
    QTest::newRow("backspace on nothing") << "" << 0 << int(KxLineEdit::kBackspace) << true << "";
    QTest::newRow("backspace at the end") << "123" << 0 << int(KxLineEdit::kBackspace) << true << "12";
    QTest::newRow("a digit at the end") << "12" << 0 << int('3') << true << "123";
    QTest::newRow("a digit at the cursor") << "12" << 1 << int('#') << false << "1#2";
}

void TestKxWidgets::lineEditKeypad()
{
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(int, key);
    QFETCH(bool, atEnd);
    QFETCH(QString, after);
    KxLineEdit edit;
    edit.setText(before);
    edit.setCursorPosition(cursor);
    edit.HandleKey(char(key), atEnd);
    QCOMPARE(edit.text(), after);
}

void TestKxWidgets::lineEditSignals()
{
    KxLineEdit edit;
    edit.setText(QStringLiteral("one two"));
    QSignalSpy down(&edit, &KxLineEdit::SignalDownArrow);
    QSignalSpy twice(&edit, &KxLineEdit::SignalDoubleClick);
    QTest::keyClick(&edit, Qt::Key_Down);
    QTest::mouseDClick(&edit, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(down.size(), 1);
    QCOMPARE(twice.size(), 1);
    // A plain QLineEdit selects the word under a double click. Here the signal is sent and the
    // text stays unselected.
    QVERIFY(!edit.hasSelectedText());
}

void TestKxWidgets::styleAndSmallWidgets()
{
    // Replaces the style of the whole application, not of one widget, so it stays in force after
    // this test.
    KxStyle::Install();
    auto* style = qobject_cast<KxStyle*>(QApplication::style());
    QVERIFY(style);
    // Compared by class name because Qt does not offer QFusionStyle as a public class.
    QCOMPARE(QString::fromLatin1(style->baseStyle()->metaObject()->className()), QStringLiteral("QFusionStyle"));

    KxActionsWidget actions;
    actions.SetSizeHint(QSize(80, 40));
    QCOMPARE(actions.sizeHint(), QSize(80, 40));
    // Setting the hint also limits growth: a hint of 80 by 40 allows at most 100 by 50.
    QCOMPARE(actions.maximumSize(), QSize(100, 50));
    KxCompleter completer({QStringLiteral("5551234"), QStringLiteral("5559876")});
    QCOMPARE(completer.completionMode(), QCompleter::PopupCompletion);
}

KX_TEST_MAIN_ISOLATED(TestKxWidgets)
#include "tst_kxwidgets.moc"
