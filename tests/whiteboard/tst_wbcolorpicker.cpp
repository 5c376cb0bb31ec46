/*
 * Drives a ColorPicker without its window and compares what it reports with rows of expected
 * words. A RecordingColorHost plays the window and is handed to the picker's constructor. An
 * Outcome then listens to the picker's signals and reads the host's record, because a primary
 * colour, a transparent fill and a More Colors request arrive by signal, while a plain secondary
 * colour arrives as a call on the host. The order matters: build the picker, swap its grid if the
 * row asks for it, create the Outcome, then act. Further tests read the picker's state directly:
 * swatches, digit hints, slider signals, drops and a grabbed picture.
 */
#include "whiteboard/panels/colorlabel.h"
#include "whiteboard/panels/colorpicker.h"
#include "whiteboard/panels/colorpickerhost.h"

#include <QDropEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

// QTest columns and QVariant::value need these enums declared as metatypes; without this the
// button and action columns below would not compile.
Q_DECLARE_METATYPE(Qt::MouseButton)
Q_DECLARE_METATYPE(Qt::DropAction)

using KX::ColorLabel;
using KX::ColorPicker;

namespace {

// Stands in for the window on the picker's side of the interface. It must outlive the picker,
// which gets a plain pointer to it, so the tests declare the host first.
class RecordingColorHost : public KX::ColorPickerHost
{
public:
    bool isUpdatingColors() const override { return updating; }
    void setCurrentSecondaryColor(const QColor& color) override { secondary << color; }
    void requestQmlViewUpdate() override { ++viewUpdates; }

    // Set by a test to play the moment when the window itself writes the swatches; the picker asks
    // for it through isUpdatingColors().
    bool updating = false;
    // Colours in the order of the calls, so last() is the latest one reported.
    QList<QColor> secondary;
    int viewUpdates = 0;
};

// What one choice on the picker did, as one word: "primary #rrggbb", "secondary #rrggbb" (told to the
// window), "no fill" (the transparent fill, told by signal), "more <button>" or "nothing".
struct Outcome {
    // A spy counts from its construction on, so whatever the picker emitted while it was built or
    // its grid was swapped stays out of the outcome.
    QSignalSpy primary;
    QSignalSpy fill;
    QSignalSpy more;
    RecordingColorHost& host;

    // Create it directly before the action under test. The signals start from zero by themselves,
    // but the host has been recording since the picker was built, so its list is emptied here to
    // match.
    Outcome(ColorPicker& picker, RecordingColorHost& host)
        : primary(&picker, &ColorPicker::primaryColorChanged), fill(&picker, &ColorPicker::secondaryColorChanged),
          more(&picker, &ColorPicker::moreButtonPressed), host(host)
    {
        host.secondary.clear();
    }

    // The words are grouped by kind (primary, secondary, fill, more), not by time, so a row cannot
    // state which of two different reports came first. Two reports of one kind give two words,
    // which makes a doubled signal fail the row.
    QStringList words() const
    {
        QStringList out;
        for (const auto& args : primary)
            out << QStringLiteral("primary ") + args.at(0).value<QColor>().name();
        for (const QColor& c : host.secondary)
            out << QStringLiteral("secondary ") + c.name();
        // A plain fill colour is expected through the host. If this signal carries anything but
        // the transparent colour the word becomes "fill?", which no row expects, so the test
        // fails.
        for (const auto& args : fill)
            out << (args.at(0).value<QColor>() == QColor(Qt::transparent) ? QStringLiteral("no fill") : QStringLiteral("fill?"));
        for (const auto& args : more)
            out << (args.at(0).value<Qt::MouseButton>() == Qt::LeftButton ? QStringLiteral("more left") : QStringLiteral("more right"));
        // An empty result gets a word of its own, so that a row can state that nothing may happen.
        return out.isEmpty() ? QStringList{QStringLiteral("nothing")} : out;
    }
};

// Sends a release with no press before it, so a cell has to act on the release alone. sendEvent
// delivers at once: when this returns, the spies and the host hold the full result.
void release(QWidget* cell, Qt::MouseButton button)
{
    QMouseEvent event(QEvent::MouseButtonRelease, QPointF(5, 5), button, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(cell, &event);
}

} // namespace

class TestWbColorPicker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // QSignalSpy looks up a signal's argument types at run time, so the button type carried by
        // moreButtonPressed is registered before the first spy is made.
        qRegisterMetaType<Qt::MouseButton>();
    }

    void startState()
    {
        RecordingColorHost host;
        ColorPicker picker(nullptr, &host);
        QCOMPARE(picker.primaryColor(), QColor(Qt::black));
        QVERIFY(picker.showsNoFill());
        QCOMPARE(picker.primarySlider()->value(), 100);
        QCOMPARE(picker.size(), QSize(290, 44));
        // The labels follow the digit row of a keyboard: column 0 shows 1 and the tenth column, 9,
        // shows 0.
        QCOMPARE(qobject_cast<ColorLabel*>(picker.gridCell(0, 0))->text(), QStringLiteral("1"));
        QCOMPARE(qobject_cast<ColorLabel*>(picker.gridCell(0, 9))->text(), QStringLiteral("0"));
        QCOMPARE(picker.gridCell(1, 9), picker.moreColorsLabel());
        QVERIFY(!picker.moreColorsLabel()->isDraggable());
        QVERIFY(host.secondary.isEmpty()); // the start's no-fill pattern is not a choice of the user
    }

    // Left sets the primary colour, right the secondary one, and the middle button does nothing.
    // The Transparent cell means "no fill" with either of the two buttons, and More Colors passes
    // on which button was used.
    void cellClicks_data()
    {
        QTest::addColumn<bool>("highlighter");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("left on Red") << false << 0 << 2 << Qt::LeftButton << QStringList{"primary #ff0000"};
        QTest::newRow("right on Dark Orange") << false << 1 << 3 << Qt::RightButton << QStringList{"secondary #7f3f00"};
        QTest::newRow("middle on Blue") << false << 0 << 7 << Qt::MiddleButton << QStringList{"nothing"};
        QTest::newRow("left on Transparent") << false << 0 << 9 << Qt::LeftButton << QStringList{"no fill"};
        QTest::newRow("right on Transparent") << false << 0 << 9 << Qt::RightButton << QStringList{"no fill"};
        QTest::newRow("right on More Colors") << false << 1 << 9 << Qt::RightButton << QStringList{"more right"};
        QTest::newRow("highlighter Magenta") << true << 0 << 1 << Qt::LeftButton << QStringList{"primary #ff00ff"};
        QTest::newRow("highlighter Dark Magenta") << true << 1 << 1 << Qt::RightButton << QStringList{"secondary #7f007f"};
        // The highlighter grid is narrower, so More Colors stands in column 6 of row 1 here and
        // not in column 9.
        QTest::newRow("highlighter More Colors") << true << 1 << 6 << Qt::LeftButton << QStringList{"more left"};
    }

    void cellClicks()
    {
        QFETCH(bool, highlighter);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(Qt::MouseButton, button);
        QFETCH(QStringList, expected);
        RecordingColorHost host;
        ColorPicker picker(nullptr, &host);
        if (highlighter) {
            // The constructor has already laid out the standard grid, so it is cleared before the
            // highlighter's cells are built.
            picker.clearGrid();
            picker.buildHighlighterGrid();
        }
        Outcome outcome(picker, host);
        release(picker.gridCell(row, column), button);
        QCOMPARE(outcome.words(), expected);
    }

    // Each digit key does what a click on the cell it addresses does.
    void digitKeys_data()
    {
        // The index is the digit on the key and the row is the grid row. Digit n addresses column
        // n - 1 and 0 addresses column 9: "9 row 1 fill" reaches row 1, column 8, and reports
        // #7f007f.
        QTest::addColumn<bool>("highlighter");
        QTest::addColumn<bool>("asPrimary");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("1 row 0") << false << true << 1 << 0 << QStringList{"primary #000000"};
        QTest::newRow("9 row 1 fill") << false << false << 9 << 1 << QStringList{"secondary #7f007f"};
        QTest::newRow("0 row 0 primary") << false << true << 0 << 0 << QStringList{"no fill"};
        QTest::newRow("0 row 0 fill") << false << false << 0 << 0 << QStringList{"no fill"};
        // On the More Colors cell, asking for a primary colour counts as a left click and asking
        // for a secondary one as a right click.
        QTest::newRow("0 row 1 primary: dialog only") << false << true << 0 << 1 << QStringList{"more left"};
        QTest::newRow("0 row 1 fill: dialog") << false << false << 0 << 1 << QStringList{"more right"};
        QTest::newRow("highlighter 7 row 0") << true << true << 7 << 0 << QStringList{"primary #0000ff"};
        QTest::newRow("highlighter 7 row 1: More Colors") << true << true << 7 << 1 << QStringList{"more left"};
        QTest::newRow("highlighter 7 row 1 fill") << true << false << 7 << 1 << QStringList{"more right"};
        // The highlighter grid ends at column 6, the cell of digit 7. Digits 8, 9 and 0 would
        // address columns 7, 8 and 9, so they must do nothing.
        QTest::newRow("highlighter 8") << true << true << 8 << 0 << QStringList{"nothing"};
        QTest::newRow("highlighter 9 fill") << true << false << 9 << 1 << QStringList{"nothing"};
        QTest::newRow("highlighter 0") << true << true << 0 << 0 << QStringList{"nothing"};
        // 10 is no digit; it must be ignored and not wrap round to the cell of 0.
        QTest::newRow("out of range") << false << true << 10 << 0 << QStringList{"nothing"};
    }

    void digitKeys()
    {
        QFETCH(bool, highlighter);
        QFETCH(bool, asPrimary);
        QFETCH(int, index);
        QFETCH(int, row);
        QFETCH(QStringList, expected);
        RecordingColorHost host;
        ColorPicker picker(nullptr, &host);
        if (highlighter) {
            picker.clearGrid();
            picker.buildHighlighterGrid();
        }
        Outcome outcome(picker, host);
        if (asPrimary)
            picker.selectGridColorAsPrimary(index, row);
        else
            picker.selectGridColorAsSecondary(index, row);
        QCOMPARE(outcome.words(), expected);
    }

    void swapAndDefaults()
    {
        RecordingColorHost host;
        ColorPicker picker(nullptr, &host);
        picker.setPrimaryColor(Qt::red);
        picker.switchColors(); // no fill: nothing to swap
        QCOMPARE(picker.primaryColor(), QColor(Qt::red));
        QVERIFY(picker.showsNoFill());

        // With a real fill the swap works: red and green change places, and the new secondary
        // colour, red, is also told to the host.
        picker.setSecondaryColor(Qt::green);
        picker.switchColors();
        QCOMPARE(picker.primaryColor(), QColor(Qt::green));
        QCOMPARE(picker.secondaryColor(), QColor(Qt::red));
        QCOMPARE(host.secondary.last(), QColor(Qt::red));

        picker.clearGrid();
        picker.buildHighlighterGrid();
        QCOMPARE(picker.size(), QSize(235, 44));
        // The default colours depend on the grid in use: for the highlighter they are yellow and
        // magenta, not the black and no fill of the start state.
        release(picker.defaultColorsLabel(), Qt::LeftButton);
        QCOMPARE(picker.primaryColor(), QColor(Qt::yellow));
        QCOMPARE(picker.secondaryColor(), QColor(Qt::magenta));

        // While the window sets the swatches itself, the primary colour is not reported back.
        host.updating = true;
        QSignalSpy primary(&picker, &ColorPicker::primaryColorChanged);
        picker.setPrimaryColor(Qt::blue);
        QCOMPARE(picker.primaryColor(), QColor(Qt::blue));
        QCOMPARE(primary.count(), 0);
    }

    // The hint digits stand on the row that a plain digit key would pick: true puts them on row 0,
    // false on row 1. The More Colors cell keeps its dots and shows ".0." when its row has the
    // digits, "..." otherwise.
    void keyHints()
    {
        RecordingColorHost host;
        ColorPicker picker(nullptr, &host);
        auto text = [&picker](int row, int column) { return qobject_cast<QLabel*>(picker.gridCell(row, column))->text(); };
        picker.showKeyHints(false);
        QCOMPARE(text(0, 0), QString());
        QCOMPARE(text(0, 9), QString());
        QCOMPARE(text(1, 0), QStringLiteral("1"));
        QCOMPARE(text(1, 9), QStringLiteral(".0."));
        picker.showKeyHints(true);
        QCOMPARE(text(0, 8), QStringLiteral("9"));
        QCOMPARE(text(0, 9), QStringLiteral("0"));
        QCOMPARE(text(1, 0), QString());
        QCOMPARE(text(1, 9), QStringLiteral("..."));

        picker.clearGrid();
        picker.buildHighlighterGrid();
        picker.showKeyHints(false); // the highlighter grid keeps its digits on row 0
        QCOMPARE(text(0, 6), QStringLiteral("7"));
        picker.showKeyHints(true);
        QCOMPARE(text(1, 6), QString()); // More Colors stands below Blue here
        // A null and an empty QString compare equal, so the line above accepts both; this one
        // requires the text to be empty but not null.
        QVERIFY(!text(1, 6).isNull());
    }

    void opacitySlider()
    {
        RecordingColorHost host;
        ColorPicker picker(nullptr, &host);
        QSlider* slider = picker.primarySlider();
        QSignalSpy pressed(&picker, &ColorPicker::primarySliderPressed);
        QSignalSpy moved(&picker, &ColorPicker::primarySliderMoved);
        QSignalSpy released(&picker, &ColorPicker::primarySliderReleased);

        // A value set while the slider is not held down is reported as one whole gesture: pressed,
        // moved and released once each.
        slider->setValue(40); // a click on the groove
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(moved.count(), 1);
        QCOMPARE(moved.last().at(0).toInt(), 40);
        QCOMPARE(released.count(), 1);

        // While the slider is held down, the four positions 41 to 44 add four moves to the one
        // before, five in total, but just one press; the release comes when the slider is let go.
        slider->setSliderDown(true);
        for (int v = 41; v <= 44; ++v)
            slider->setSliderPosition(v);
        slider->setSliderDown(false);
        QCOMPARE(pressed.count(), 2);
        QCOMPARE(moved.count(), 5);
        QCOMPARE(moved.last().at(0).toInt(), 44);
        QCOMPARE(released.count(), 2);
        QCOMPARE(slider->toolTip(), QStringLiteral("44%"));

        // Setting the opacity from code goes through the same gesture signals, so the release
        // count rises from 2 to 3.
        picker.setOpacityPercent(70);
        QCOMPARE(slider->toolTip(), QStringLiteral("70%"));
        QCOMPARE(moved.last().at(0).toInt(), 70);
        QCOMPARE(released.count(), 3);
    }

    void colorDrops_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("hasColor");
        QTest::addColumn<Qt::DropAction>("action");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("on the primary") << "primary" << true << Qt::CopyAction << QStringList{"primary #008000"};
        QTest::newRow("on the secondary") << "secondary" << true << Qt::CopyAction << QStringList{"secondary #008000"};
        QTest::newRow("on the grid") << "grid" << true << Qt::CopyAction << QStringList{"nothing"};
        // The picker takes copies and refuses moves, even with a colour in the data and over a
        // swatch that accepts drops.
        QTest::newRow("a move") << "primary" << true << Qt::MoveAction << QStringList{"nothing"};
        QTest::newRow("text only") << "primary" << false << Qt::CopyAction << QStringList{"nothing"};
    }

    void colorDrops()
    {
        QFETCH(QString, target);
        QFETCH(bool, hasColor);
        QFETCH(Qt::DropAction, action);
        QFETCH(QStringList, expected);
        RecordingColorHost host;
        ColorPicker picker(nullptr, &host);
        QWidget* onto = target == QLatin1String("primary")     ? picker.primaryColorLabel()
                        : target == QLatin1String("secondary") ? static_cast<QWidget*>(picker.secondaryColorLabel())
                                                               : picker.gridCell(0, 3);
        // The primary swatch covers the secondary's top left: aim at the uncovered corner.
        const QPoint inside = onto == picker.secondaryColorLabel() ? QPoint(20, 20) : QPoint(4, 4);
        // The events go to the picker itself and not to the swatch, so the point has to be in the
        // picker's coordinates.
        const QPoint at = onto->mapTo(&picker, inside);
        QMimeData mime;
        if (hasColor)
            mime.setColorData(QColor(Qt::darkGreen));
        // Text is present in every row, so "text only" tests data without a colour and not an
        // empty drag.
        mime.setText(QStringLiteral("green"));
        Outcome outcome(picker, host);
        QDragEnterEvent enter(at, action, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&picker, &enter);
        // The drag is to be accepted on entry exactly where the drop would have an effect; over
        // other places the user sees that nothing can be dropped.
        QCOMPARE(enter.isAccepted(), expected.first() != QLatin1String("nothing"));
        QDropEvent drop(at, action, &mime, Qt::LeftButton, Qt::NoModifier);
        drop.setAccepted(false);
        QCoreApplication::sendEvent(&picker, &drop);
        QCOMPARE(outcome.words(), expected);
    }

    void dragStartsFromASwatch()
    {
        // Built without a host: creating the picker and looking up its cells has to work with a
        // null pointer.
        ColorPicker picker(nullptr, nullptr);
        auto* red = qobject_cast<ColorLabel*>(picker.gridCell(0, 2));
        QVERIFY(red->isDraggable());
        QCOMPARE(red->color(), QColor(Qt::red));
        // Transparent is no colour to carry away, so its cell cannot start a drag, unlike the red
        // one.
        QVERIFY(!qobject_cast<ColorLabel*>(picker.gridCell(0, 9))->isDraggable());
    }

    void screenshot()
    {
        RecordingColorHost host;
        ColorPicker picker(nullptr, &host);
        picker.setPrimaryColor(QColor(0, 0, 127));
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        const QImage shot = picker.grab().toImage();
        // The centre of the swatch must show the exact colour in the grabbed picture, which a
        // wrong stylesheet or something painted over it would change.
        QCOMPARE(shot.pixelColor(picker.primaryColorLabel()->geometry().center()), QColor(0, 0, 127));
        // Pictures are saved just when this variable names a directory; without it the checks
        // still run and no file is written.
        const QByteArray dir = qgetenv("KX_SCREENSHOT_DIR");
        if (!dir.isEmpty())
            QVERIFY(shot.save(QString::fromLocal8Bit(dir) + QStringLiteral("/whiteboard-color-picker.png")));

        picker.clearGrid();
        picker.buildHighlighterGrid();
        picker.resetToBlackAndWhite();
        // Counted since the host was made, so this covers the grid changes and the reset together;
        // a lower bound leaves the picker free to ask more often.
        QVERIFY(host.viewUpdates >= 2);
        if (!dir.isEmpty())
            QVERIFY(picker.grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/whiteboard-color-picker-highlighter.png")));
    }
};

// Creates the QApplication that widgets need before any test function runs.
QTEST_MAIN(TestWbColorPicker)
#include "tst_wbcolorpicker.moc"
