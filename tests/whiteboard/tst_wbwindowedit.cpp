/*
 * Drives a hosted whiteboard window through its actions, panel controls and slots, then checks
 * what became of the items, the slide's undo stack and the messages the host recorded. Every test
 * builds a fresh Fixture, puts shapes on the slide with add commands, selects them, and compares
 * how far the undo stack grew with what the step should have pushed. Table-driven tests take their
 * rows from the slot of the same name ending in _data. Some state outlives a fixture, such as the
 * clipboard, the replaceable dialog and link runners and the z-order drift, so tests put runners
 * back and measure against values read beforehand.
 */
#include "dialogs/whiteboard/dialogurltext.h"
#include "dialogs/whiteboard/urlminitoolbar.h"
#include "tests/support/boxanswerer.h"
#include "tests/support/isolatedhome.h"
#include "tests/support/testpoll.h"
#include "tests/whiteboard/wbwindowsupport.h"
#include "whiteboard/document/document.h"
#include "whiteboard/document/shapecommands.h"
#include "whiteboard/document/undostack.h"
#include "whiteboard/document/valuecommands.h"
#include "whiteboard/items/ellipse.h"
#include "whiteboard/items/highlighter.h"
#include "whiteboard/items/image.h"
#include "whiteboard/items/line.h"
#include "whiteboard/items/polygon.h"
#include "whiteboard/items/text.h"
#include "whiteboard/panels/colorpicker.h"
#include "whiteboard/panels/workbook.h"
#include "whiteboard/panels/workbookbar.h"
#include "whiteboard/window/resizecanvasdialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QGraphicsView>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolBar>
#include <QtTest>

using namespace KX;
using KxTest::HostedWindow;

namespace {

// One window with its host and an empty slide history. The shape helpers push one add command
// each, so absolute counts hold as well as differences: after one ellipse() the stack counts 1.
struct Fixture : HostedWindow
{
    // Starts with all four call flags set. linkTexts() later clears the second and fourth, which
    // disables opening a link for everyone.
    Fixture() { host.callState(true, true, true, true); }
    Ui_WhiteBoardWindow* ui() { return window.form(); }
    UndoStack* stack() { return slide()->getUndoStack(); }

    // The style is set on the item before the command is made, so it is part of the starting state
    // and adds no undo step of its own.
    Ellipse* ellipse(const QRectF& rect = QRectF(100, 100, 80, 40), int style = Item::OutlineStyle)
    {
        Ellipse* item = slide()->createEllipse(rect, QBrush(Qt::white), QPen(Qt::black, 2), 1.0);
        item->setItemStyle(style);
        // Constructing the command is what pushes it onto the slide's undo stack; nothing here
        // keeps the pointer, and the tests find the count one higher afterwards.
        new AddShapeCommand(slide(), item, true);
        return item;
    }
    // Makes a regular polygon inside a 60 by 60 box. The default of five sides differs from the 7
    // and 8 that the sides box is given later, so a change that leaks to the polygon shows.
    Polygon* polygon(int sides = 5)
    {
        Polygon* item = slide()->createPolygon(Polygon::makeRegularPolygon(QRectF(50, 50, 60, 60), sides),
                                               QBrush(Qt::white), QPen(Qt::black, 2), 1.0);
        new AddShapeCommand(slide(), item, true);
        return item;
    }
    // Takes HTML, not plain text, so a caller can pass markup for formatting, as screenshot() does
    // with a bold word.
    Text* text(const QString& html = QStringLiteral("hello"))
    {
        Text* item = slide()->createText(html, 1.0);
        new AddShapeCommand(slide(), item, true);
        return item;
    }
    // The picture is 30 by 20 pixels; shapeAndSlideCommands() relies on that as the original size
    // when it restores a stretched image.
    Image* image()
    {
        QPixmap picture(30, 20);
        picture.fill(Qt::red);
        Image* item = slide()->createImage(picture, 1);
        new AddShapeCommand(slide(), item, true);
        return item;
    }
    // For items without a helper of their own, such as lines and highlighters: the caller creates
    // the item and this pushes its add command, returning the same pointer with its type kept.
    template <typename T>
    T* add(T* item)
    {
        new AddShapeCommand(slide(), item, true);
        return item;
    }
    // Replaces the selection, then updates the shape actions directly, so panels and actions can
    // be read as soon as it returns. The order of the list does not set the order of
    // selectedItems(), which Qt leaves undefined; tests that depend on that order ask the scene.
    void select(std::initializer_list<Item*> items)
    {
        slide()->clearSelection();
        for (Item* item : items)
            item->graphicsItem()->setSelected(true);
        window.updateShapeActions();
    }
    // Writes the panels' state as five signs, so one string comparison covers them all: "+++--"
    // means width, sides and style shown, font and restore action not.
    QString visibility()
    {
        // Asks isHidden() and not isVisible(), because the window is usually not shown here and
        // isVisible() would then be false for every child widget.
        const auto shown = [](QWidget* w) { return w->isHidden() ? QLatin1Char('-') : QLatin1Char('+'); };
        // The first widget of the font panel stands for the whole panel.
        return QString() + shown(window.widthFrame()) + shown(window.sidesFrame()) + shown(window.styleFrame())
            + shown(window.fontPanelWidgets().first())
            + (ui()->actionRestoreImageToOriginalSize->isVisible() ? QLatin1Char('+') : QLatin1Char('-'));
    }
};

// Reads the format of the text's first character by way of its HTML, so a property counts only if
// it survives being written out. Text with several formats is judged by that first character
// alone.
QTextCharFormat formatOf(Text* text)
{
    QTextDocument document;
    document.setHtml(text->toHtml());
    QTextCursor cursor(&document);
    // charFormat() describes the character before the cursor, so the cursor must step past the
    // first one.
    cursor.movePosition(QTextCursor::NextCharacter);
    return cursor.charFormat();
}

// Saves a picture of the widget when KX_SCREENSHOT_DIR is set and does nothing otherwise, so the
// tests run without an output directory. A failed save marks the test as failed but returns from
// this helper only, and the caller goes on.
void shoot(QWidget* widget, const char* name)
{
    const QByteArray dir = qgetenv("KX_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        QVERIFY(widget->grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + QLatin1String(name)));
}

} // namespace

// Qt Test runs the slots in the order they are declared here, all in one process. A test that
// leaves shared state changed therefore affects those below it.
class TestWbWindowEdit : public QObject
{
    Q_OBJECT

private slots:
    void panelsForTool_data();
    void panelsForTool();
    void highlighterSwapRoundTrip();
    void cursors_data();
    void cursors();
    void pointerModeCursor();
    void panelsFollowSelection_data();
    void panelsFollowSelection();
    void secondaryColor_data();
    void secondaryColor();
    void widthSkipsImagesAndText();
    void fontSlots_data();
    void fontSlots();
    void rotationsKeepCentre();
    void shapeAndSlideCommands();
    void styleBoxBlankEntry();
    void urlTextStyleColour();
    void colorDialog_data();
    void colorDialog();
    void undoFloorAndRemoveAll();
    void copyAndCut();
    void zOrder_data();
    void zOrder();
    void zOrderOfSeveral_data();
    void zOrderOfSeveral();
    void opacityDrag();
    void undoTakesBackPolygonClicks();
    void zoomTyped_data();
    void zoomTyped();
    void zoomSteps();
    void fitKeptOnResize();
    void fitFollowsTheMainView();
    void pasteCopiedItems();
    void pastePicturesAndText();
    void pasteRefusesRemoteAddress();
    void openLinks_data();
    void openLinks();
    void linkTexts();
    void canvasDialog();
    void canvasFitAllSkipsSmallSlides();
    void screenshot();
};

// The regular polygon tool is the one row that shows the sides box; the freehand polygon gets its
// corners from clicks and shows the same panels as an ellipse. The rectangular highlighter shows
// no panel, while the stroke highlighter keeps the width.
void TestWbWindowEdit::panelsForTool_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<QString>("shown"); // width, sides, style, font, restore image
    QTest::newRow("rectangle") << int(Item::RectangleTool) << "+-+--";
    QTest::newRow("ellipse") << int(Item::EllipseItem) << "+-+--";
    QTest::newRow("brush") << int(Item::BrushItem) << "+-+--";
    QTest::newRow("freehand polygon") << int(Item::FreehandPolygonTool) << "+-+--";
    QTest::newRow("polygon") << int(Item::RegularPolygonTool) << "+++--";
    QTest::newRow("line") << int(Item::LineItem) << "+----";
    QTest::newRow("arrow") << int(Item::ArrowLineItem) << "+----";
    QTest::newRow("highlighter") << int(Item::HighLighterItem) << "+----";
    QTest::newRow("highlighter rectangle") << int(Item::HighLighterRectTool) << "-----";
    QTest::newRow("text") << int(Item::TextItem) << "---+-";
    QTest::newRow("image") << int(Item::ImageItem) << "----+";
    QTest::newRow("select") << int(Item::SelectTool) << "-----";
}

void TestWbWindowEdit::panelsForTool()
{
    QFETCH(int, tool);
    QFETCH(QString, shown);
    Fixture f;
    // The arguments are the new tool, the tool being left, and then their styles in the same
    // order. Coming from the select tool with -1 for both styles leaves the new tool alone to
    // decide what shows.
    f.window.setPropertiesFromItemType(tool, Item::SelectTool, -1, -1);
    QCOMPARE(f.visibility(), shown);
}

// The normal tool's colours and width survive a visit to the highlighter, and the highlighter's
// come back at its next turn; a transparent highlighter fill comes back magenta.
void TestWbWindowEdit::highlighterSwapRoundTrip()
{
    Fixture f;
    ColorPicker* picker = f.window.colorPicker();
    // These are the values to be recovered at the end: red, green and width 7, all different from
    // the highlighter's own.
    f.window.setPropertiesFromItemType(Item::EllipseItem, Item::SelectTool, Item::FilledStyle, -1);
    picker->setPrimaryColor(Qt::red);
    picker->setSecondaryColor(Qt::green);
    f.window.widthBox()->setValue(7);

    // First visit to the highlighter, so its defaults appear: yellow, its own opacity and its own
    // width, in a colour grid of its own.
    f.window.setPropertiesFromItemType(Item::HighLighterItem, Item::EllipseItem, Item::HighlightBrushStyle, -1);
    QVERIFY(picker->isHighlighterGrid());
    QCOMPARE(picker->primaryColor(), QColor(Qt::yellow));
    QCOMPARE(picker->primarySlider()->value(), SharedWhiteBoard::kHighlighterOpacityPercent);
    QCOMPARE(f.window.widthBox()->value(), SharedWhiteBoard::kDefaultHighlighterWidth);
    // Between the two highlighter tools nothing changes.
    picker->setPrimaryColor(Qt::cyan);
    // The transparent fill set here is the one expected back as magenta after the highlighter has
    // been left.
    picker->setSecondaryColor(Qt::transparent);
    f.window.widthBox()->setValue(20);
    f.window.setPropertiesFromItemType(Item::HighLighterRectTool, Item::HighLighterItem, -1, -1);
    QCOMPARE(picker->primaryColor(), QColor(Qt::cyan));

    // Leaving the highlighter swaps both ways: the normal colours, 100 percent opacity and width 7
    // return to the controls, while the highlighter's current values are put away.
    f.window.setPropertiesFromItemType(Item::EllipseItem, Item::HighLighterRectTool, Item::FilledStyle, -1);
    QVERIFY(!picker->isHighlighterGrid());
    QCOMPARE(picker->primaryColor(), QColor(Qt::red));
    QCOMPARE(picker->secondaryColor(), QColor(Qt::green));
    QCOMPARE(picker->primarySlider()->value(), 100);
    QCOMPARE(f.window.widthBox()->value(), 7);
    // What was put away can be read from the window's highlighter brush and pen. Width 20 is kept
    // as set, and the transparent fill has already turned magenta at this point, not just at the
    // next visit.
    QCOMPARE(f.window.highlighterBrush().color(), QColor(Qt::magenta));
    QCOMPARE(f.window.highlighterPen().width(), 20);

    // On the second visit the controls take the stored cyan, magenta and 20, not the defaults that
    // the first visit showed.
    f.window.setPropertiesFromItemType(Item::HighLighterItem, Item::EllipseItem, -1, -1);
    QCOMPARE(picker->primaryColor(), QColor(Qt::cyan));
    QCOMPARE(picker->secondaryColor(), QColor(Qt::magenta));
    QCOMPARE(f.window.widthBox()->value(), 20);
}

// A drawn cursor is a bitmap; the other rows expect the plain arrow. For the line tool the style
// decides: line, dashed and arrow have a bitmap, and a style that belongs to another tool falls
// back to the arrow.
void TestWbWindowEdit::cursors_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("rectangle") << int(Item::RectangleTool) << -1 << true;
    QTest::newRow("line") << int(Item::LineItem) << int(Item::LineStyle) << true;
    QTest::newRow("dashed line") << int(Item::LineItem) << int(Item::DashedLineStyle) << true;
    QTest::newRow("arrow") << int(Item::LineItem) << int(Item::ArrowStyle) << true;
    QTest::newRow("line, other style") << int(Item::LineItem) << int(Item::HighlightBrushStyle) << false;
    QTest::newRow("brush") << int(Item::BrushItem) << -1 << true;
    QTest::newRow("highlighter") << int(Item::HighLighterItem) << -1 << true;
    QTest::newRow("select") << int(Item::SelectTool) << -1 << false;
}

void TestWbWindowEdit::cursors()
{
    QFETCH(int, tool);
    QFETCH(int, style);
    QFETCH(bool, drawn);
    Fixture f;
    f.window.setToolCursor(tool, style);
    // The cursor is set on the workbook bar, the widget that holds the slides, so it is read from
    // there and not from the window.
    const QCursor cursor = f.window.workbookBar()->cursor();
    QCOMPARE(cursor.shape(), drawn ? Qt::BitmapCursor : Qt::ArrowCursor);
    if (drawn)
        QVERIFY(!cursor.pixmap().isNull());
}

// The click-to-move pointer shows a hand; leaving it gives the tool's cursor back.
void TestWbWindowEdit::pointerModeCursor()
{
    Fixture f;
    // The tool is set on the slide directly, without going through the window, so any cursor seen
    // later comes from the pointer mode calls.
    f.slide()->activeTool = Item::EllipseItem;
    f.window.setPointerMode(0);
    QCOMPARE(f.slide()->pointerMode, 0);
    const QCursor hand = f.window.workbookBar()->cursor();
    QCOMPARE(hand.shape(), Qt::BitmapCursor);
    // The hand and the ellipse tool's cursor are both bitmaps, so the shape cannot tell them
    // apart. The hot spot can: (0, 0) for the hand, (9, 9) for the tool.
    QCOMPARE(hand.hotSpot(), QPoint(0, 0));
    f.window.setPointerMode(2);
    QCOMPARE(f.slide()->pointerMode, 2);
    QCOMPARE(f.window.workbookBar()->cursor().hotSpot(), QPoint(9, 9));
}

// Each letter of a row stands for one item to create and select. A mixed selection shows the
// panels its items have in common: polygon "+++--" with ellipse "+-+--" gives "+-+--", and adding
// text "---+-" leaves nothing. The action to close a polygon shows for exactly one selected item,
// so two polygons hide it.
void TestWbWindowEdit::panelsFollowSelection_data()
{
    QTest::addColumn<QString>("kinds");
    QTest::addColumn<QString>("shown"); // width, sides, style, font, restore image
    QTest::addColumn<bool>("closedShown");
    QTest::newRow("none") << "" << "-----" << false;
    QTest::newRow("ellipse") << "e" << "+-+--" << true;
    QTest::newRow("polygon") << "p" << "+++--" << true;
    QTest::newRow("line") << "l" << "+----" << true;
    QTest::newRow("text") << "t" << "---+-" << true;
    QTest::newRow("image") << "i" << "----+" << true;
    QTest::newRow("polygon and ellipse") << "pe" << "+-+--" << false;
    QTest::newRow("polygon, ellipse and text") << "pet" << "-----" << false;
    QTest::newRow("two polygons") << "pp" << "+++--" << false;
}

void TestWbWindowEdit::panelsFollowSelection()
{
    QFETCH(QString, kinds);
    QFETCH(QString, shown);
    QFETCH(bool, closedShown);
    Fixture f;
    // Start from a tool that shows nothing, so every frame shown comes from the selection.
    f.window.setPropertiesFromItemType(Item::SelectTool, Item::SelectTool, -1, -1);
    QList<Item*> items;
    for (QChar kind : kinds) {
        switch (kind.toLatin1()) {
        case 'e': items << f.ellipse(); break;
        case 'p': items << f.polygon(); break;
        case 'l': items << f.add(f.slide()->createLine(QLineF(0, 0, 50, 50), QPen(Qt::black, 3), 1.0)); break;
        case 't': items << f.text(); break;
        case 'i': items << f.image(); break;
        }
    }
    // Selects by hand because the items are in a list built at run time, and Fixture::select()
    // takes an initializer list.
    f.slide()->clearSelection();
    for (Item* item : items)
        item->graphicsItem()->setSelected(true);
    f.window.updateShapeActions();
    QCOMPARE(f.visibility(), shown);
    QCOMPARE(f.ui()->actionRemoveShape->isEnabled(), !items.isEmpty());
    QCOMPARE(f.ui()->actionCopy->isEnabled(), !items.isEmpty());
    // The z-order moves and the custom rotation take one item or several.
    QCOMPARE(f.ui()->actionZOrderBringToFront->isEnabled(), !items.isEmpty());
    QCOMPARE(f.ui()->actionRotateCustom->isEnabled(), !items.isEmpty());
    QCOMPARE(f.ui()->actionSetPolygonClosed->isVisible(), closedShown);
    // Updating the controls from the selection pushes nothing.
    QCOMPARE(f.stack()->count(), items.size());
}

// The ellipse starts with a black pen and a white brush. A fill in the pen's colour is expressed
// by the solid style and leaves the brush white; another colour means the filled style with that
// brush. Style and brush are separate commands: red on an outline shape changes both and pushes 2,
// red on a filled shape changes the brush alone and pushes 1.
void TestWbWindowEdit::secondaryColor_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("style");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<int>("newStyle");
    QTest::addColumn<QColor>("newBrush");
    QTest::addColumn<int>("commands");
    const QColor pen(Qt::black), other(Qt::red), white(Qt::white);
    QTest::newRow("outline, pen colour") << "e" << int(Item::OutlineStyle) << pen << int(Item::SolidStyle) << white << 1;
    QTest::newRow("outline, other colour") << "e" << int(Item::OutlineStyle) << other << int(Item::FilledStyle) << other << 2;
    QTest::newRow("solid, pen colour") << "e" << int(Item::SolidStyle) << pen << int(Item::SolidStyle) << white << 0;
    QTest::newRow("solid, other colour") << "e" << int(Item::SolidStyle) << other << int(Item::FilledStyle) << other << 2;
    QTest::newRow("filled, other colour") << "e" << int(Item::FilledStyle) << other << int(Item::FilledStyle) << other << 1;
    // White is already the brush, so neither style nor brush changes and the history stays as it
    // was.
    QTest::newRow("filled, same colour") << "e" << int(Item::FilledStyle) << white << int(Item::FilledStyle) << white << 0;
    // -2: the style is not looked at.
    QTest::newRow("image") << "i" << -1 << other << -2 << QColor() << 0;
    QTest::newRow("highlighter") << "h" << int(Item::OutlineStyle) << other << -2 << QColor() << 0;
}

void TestWbWindowEdit::secondaryColor()
{
    QFETCH(QString, kind);
    QFETCH(int, style);
    QFETCH(QColor, fill);
    QFETCH(int, newStyle);
    QFETCH(QColor, newBrush);
    QFETCH(int, commands);
    Fixture f;
    Item* item = nullptr;
    if (kind == QLatin1String("e")) {
        item = f.ellipse(QRectF(10, 10, 50, 50), style);
    } else if (kind == QLatin1String("i")) {
        item = f.image();
    } else {
        QPainterPath path(QPointF(0, 0));
        path.lineTo(40, 40);
        item = f.add(f.slide()->createHighlighter(path, QPen(Qt::yellow, 15), 0.5));
        // Set after the add command and directly on the item, so it pushes nothing; the count
        // below is taken later still.
        item->setItemStyle(style);
    }
    f.select({item});
    // Read after the selection, so that just the commands caused by the colour are counted.
    const int before = f.stack()->count();
    // Goes through the picker and not through a slot of the window, so the connection between the
    // two is tested as well.
    f.window.colorPicker()->setSecondaryColor(fill);
    QCOMPARE(f.stack()->count() - before, commands);
    // The value -2 marks rows that do not check the style, and an invalid colour does the same for
    // the brush. For those rows the command count of 0 is the check.
    if (newStyle != -2)
        QCOMPARE(item->itemStyle(), newStyle);
    if (newBrush.isValid())
        QCOMPARE(item->brush().color(), newBrush);
}

void TestWbWindowEdit::widthSkipsImagesAndText()
{
    Fixture f;
    Ellipse* shape = f.ellipse();
    Text* text = f.text();
    Image* image = f.image();
    f.select({shape, text, image});
    const int before = f.stack()->count();
    // Three items are selected, but the width applies to the ellipse alone, so one command is
    // expected and not three.
    f.window.lineWidthChanged(9);
    QCOMPARE(f.stack()->count() - before, 1);
    QCOMPARE(shape->pen().width(), 9);
    // The slide's current pen takes the new width too, besides the selected shape.
    QCOMPARE(f.slide()->currentPen.width(), 9);
    // The same width again changes nothing and pushes nothing.
    f.window.lineWidthChanged(9);
    QCOMPARE(f.stack()->count() - before, 1);
}

// The four button rows leave the value empty, since a button carries its state itself; size and
// family pass theirs as text.
void TestWbWindowEdit::fontSlots_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("value");
    QTest::newRow("bold") << "boldButton" << "";
    QTest::newRow("italic") << "italicButton" << "";
    QTest::newRow("underline") << "underlineButton" << "";
    QTest::newRow("strike-out") << "strikeOutButton" << "";
    QTest::newRow("size") << "size" << "24";
    QTest::newRow("family") << "family" << "Times New Roman";
}

void TestWbWindowEdit::fontSlots()
{
    QFETCH(QString, control);
    QFETCH(QString, value);
    Fixture f;
    Text* text = f.text();
    Ellipse* shape = f.ellipse();
    // The ellipse is selected along with the text to show that font changes pass over it: one
    // command is expected, not two.
    f.select({text, shape});
    const int before = f.stack()->count();
    if (control == QLatin1String("size")) {
        f.window.fontSizeChanged(value);
    } else if (control == QLatin1String("family")) {
        f.window.fontFamilyChanged(value);
    } else {
        QAbstractButton* button = f.window.fontButton(control.toLatin1().constData());
        QVERIFY(button);
        // The slot reads the button's state, so the button is checked first. Together the two
        // calls must add one command, which also means that checking the button must not push one
        // by itself.
        button->setChecked(true);
        f.window.fontStyleChanged(button);
    }
    QCOMPARE(f.stack()->count() - before, 1);
    const QTextCharFormat format = formatOf(text);
    const QFont font = f.window.currentFont();
    if (control == QLatin1String("boldButton")) {
        QCOMPARE(format.fontWeight(), SharedWhiteBoard::kBoldButtonWeight);
        QCOMPARE(font.weight(), SharedWhiteBoard::kBoldButtonWeight);
        // Unchecking has to bring the normal weight back. Only the bold row tests the way back,
        // and it pushes a second command, which is why the count is read anew further down.
        QAbstractButton* button = f.window.fontButton("boldButton");
        button->setChecked(false);
        f.window.fontStyleChanged(button);
        QCOMPARE(formatOf(text).fontWeight(), SharedWhiteBoard::kNormalWeight);
    } else if (control == QLatin1String("italicButton")) {
        QVERIFY(format.fontItalic());
    } else if (control == QLatin1String("underlineButton")) {
        QCOMPARE(format.underlineStyle(), QTextCharFormat::SingleUnderline);
    } else if (control == QLatin1String("strikeOutButton")) {
        QVERIFY(format.fontStrikeOut());
    } else if (control == QLatin1String("size")) {
        QCOMPARE(format.fontPointSize(), 24.0);
        QCOMPARE(font.pointSize(), 24);
    } else {
        QCOMPARE(format.fontFamily(), value);
    }
    // Showing the selected text in the panel pushes nothing; a size chosen there reaches the text.
    const int shown = f.stack()->count();
    f.select({text});
    QCOMPARE(f.stack()->count(), shown);
    // The first entry is 6 points. Changing the index goes through the box's signal, unlike the
    // direct slot call above, so this covers the path a user takes.
    f.window.fontSizeBox()->setCurrentIndex(0);
    QCOMPARE(f.stack()->count(), shown + 1);
    QCOMPARE(formatOf(text).fontPointSize(), 6.0);
}

void TestWbWindowEdit::rotationsKeepCentre()
{
    Fixture f;
    Ellipse* shape = f.ellipse(QRectF(100, 100, 80, 40));
    f.select({shape});
    // The centre is taken in scene coordinates, because in the item's own coordinates a rotation
    // would never move it.
    const QPointF centre = shape->graphicsItem()->mapToScene(shape->rect().center());
    // Four quarter turns come back to the start, so any shift of the centre would add up and show.
    // One add and four rotations make the 5 commands.
    for (int i = 0; i < 4; ++i)
        f.ui()->actionRotate90->trigger();
    QCOMPARE(f.stack()->count(), 5);
    const QPointF after = shape->graphicsItem()->mapToScene(shape->rect().center());
    // Compared as a distance with a small tolerance, since turning by floating-point arithmetic
    // need not return to exactly the same point.
    QVERIFY2(QLineF(centre, after).length() < 0.01, qPrintable(QStringLiteral("%1,%2").arg(after.x()).arg(after.y())));
    // The remainder accepts both 0 and 360 as a full turn. One undo then has to give exactly 270,
    // so each turn is a step of its own.
    QCOMPARE(std::fmod(shape->rotation(), 360.0), 0.0);
    f.window.undo();
    QCOMPARE(shape->rotation(), 270.0);
}

// The menu and panel commands on the selection and the slide, each an undo command; what would
// change nothing pushes nothing.
void TestWbWindowEdit::shapeAndSlideCommands()
{
    Fixture f;
    Ellipse* a = f.ellipse();
    Polygon* p = f.polygon(5);
    // Runs an action and returns how many commands it pushed. Later checks in this test use it in
    // place of absolute counts, which would shift with every added step.
    auto pushed = [&](const std::function<void()>& act) {
        const int before = f.stack()->count();
        act();
        return f.stack()->count() - before;
    };

    f.select({a, p});
    // Mirroring turns the polygon over within its own bounds, so its rectangle must be the same
    // afterwards. The count of 2 is one command for each selected shape.
    const QRectF mirrored = p->rect();
    QCOMPARE(pushed([&] { f.ui()->actionMirrorShapeHorizontally->trigger(); }), 2);
    QCOMPARE(p->rect(), mirrored);

    f.select({p});
    const bool closed = p->isClosed();
    QCOMPARE(pushed([&] { f.ui()->actionSetPolygonClosed->trigger(); }), 1);
    QCOMPARE(p->isClosed(), !closed);
    // A style's sides come to the box without reaching the selected polygon.
    QCOMPARE(pushed([&] { f.window.slotSetSidesFromItemStyle(Item::OctagonStyle); }), 0);
    QCOMPARE(f.window.sidesBox()->value(), 8);
    QCOMPARE(p->polygon().size(), 5);
    QCOMPARE(pushed([&] { f.window.sidesBox()->setValue(7); }), 1);
    QCOMPARE(p->polygon().size(), 7);

    // Only one item at a time goes to the slide's background, and only an image.
    Image* picture = f.image();
    // Stretches the image directly, without a command, so the restore action has something to
    // undo: 60 by 40 back to 30 by 20.
    picture->setRect(QRectF(0, 0, 60, 40));
    f.select({a});
    QCOMPARE(pushed([&] { f.window.changeBackground(); }), 0);
    f.select({picture});
    QCOMPARE(pushed([&] { f.ui()->actionRestoreImageToOriginalSize->trigger(); }), 1);
    QCOMPARE(picture->rect().size(), QSizeF(30, 20));
    QCOMPARE(pushed([&] { f.window.changeBackground(); }), 1);
    // The background refers to the selected image by its id; after clearing, the id is -1.
    QCOMPARE(f.slide()->backgroundImageId, picture->imageId());
    QVERIFY(f.ui()->actionBackgroundClear->isEnabled());

    // No command is expected because the background is already shown unscaled. Choosing tiled then
    // pushes one, and choosing tiled again pushes none.
    QCOMPARE(pushed([&] { f.ui()->actionBackgroundNotScaled->trigger(); }), 0);
    QCOMPARE(pushed([&] { f.ui()->actionBackgroundTiled->trigger(); }), 1);
    QCOMPARE(f.slide()->backgroundStyle, int(GraphicsScene::Tiled));
    QVERIFY(f.ui()->actionBackgroundTiled->isChecked() && !f.ui()->actionBackgroundNotScaled->isChecked());
    QCOMPARE(pushed([&] { f.ui()->actionBackgroundTiled->trigger(); }), 0);
    QCOMPARE(pushed([&] { f.ui()->actionBackgroundClear->trigger(); }), 1);
    QCOMPARE(f.slide()->backgroundImageId, -1);

    f.select({a, p});
    QCOMPARE(pushed([&] { f.ui()->actionRemoveShape->trigger(); }), 2);
    // Removing takes the item off the scene without destroying it, as undo may bring it back, so
    // the pointer can still be used here.
    QVERIFY(!a->graphicsItem()->scene());
}

// Shapes of different styles show one blank style entry; choosing it gives all of them the first
// one's style, and the entry goes.
void TestWbWindowEdit::styleBoxBlankEntry()
{
    Fixture f;
    // Three shapes with three different styles, all set directly, so the style box has no single
    // style to show.
    Ellipse* a = f.ellipse(QRectF(0, 0, 10, 10), Item::SolidStyle);
    Ellipse* b = f.ellipse(QRectF(0, 0, 10, 10), Item::OutlineStyle);
    Polygon* c = f.polygon();
    c->setItemStyle(Item::FilledStyle);
    f.select({a, b, c});
    QComboBox* box = f.window.styleBox();
    // Three styles and the blank entry make 4. The blank is a single space, not an empty string.
    QCOMPARE(box->count(), 4);
    QCOMPARE(box->currentText(), QStringLiteral(" "));
    f.window.styleChanged(box->currentIndex());
    QCOMPARE(box->count(), 3);
    // The first item is asked from the scene because the selection's order need not be the order
    // of creation. It keeps its own style in the change, so it can be read afterwards.
    const int first = f.window.currentDocument()->toItem(f.slide()->selectedItems().first())->itemStyle();
    // The casts give the list one element type; without them the compiler could not deduce it from
    // ellipse and polygon pointers.
    for (Item* item : {static_cast<Item*>(a), static_cast<Item*>(b), static_cast<Item*>(c)})
        QCOMPARE(item->itemStyle(), first);
    box->setCurrentIndex(box->findText(QStringLiteral("Filled")));
    for (Item* item : {static_cast<Item*>(a), static_cast<Item*>(b), static_cast<Item*>(c)})
        QCOMPARE(item->itemStyle(), int(Item::FilledStyle));
}

// The link style of the text tool writes blue; the plain style brings the earlier colour back.
void TestWbWindowEdit::urlTextStyleColour()
{
    Fixture f;
    f.window.colorPicker()->setPrimaryColor(Qt::darkGreen);
    // Entering the text tool with the link style must turn both the slide's pen and the picker
    // blue, and remember the green.
    f.window.setPropertiesFromItemType(Item::TextItem, Item::SelectTool, Item::UrlTextStyle, -1);
    QCOMPARE(f.slide()->currentPen.color(), QColor(Qt::blue));
    QCOMPARE(f.window.colorPicker()->primaryColor(), QColor(Qt::blue));
    // The tool stays the same, so the old style in the last argument is what says that the link
    // style is being left and the earlier colour is due.
    f.window.setPropertiesFromItemType(Item::TextItem, Item::TextItem, Item::PlainTextStyle, Item::UrlTextStyle);
    QCOMPARE(f.slide()->currentPen.color(), QColor(Qt::darkGreen));
}

// An invalid colour stands for a cancelled dialog, the way Qt's colour dialog reports it.
void TestWbWindowEdit::colorDialog_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QColor>("chosen");
    QTest::newRow("left: pen") << int(Qt::LeftButton) << QColor(Qt::darkRed);
    QTest::newRow("right: fill") << int(Qt::RightButton) << QColor(Qt::darkBlue);
    QTest::newRow("cancelled") << int(Qt::LeftButton) << QColor();
}

void TestWbWindowEdit::colorDialog()
{
    QFETCH(int, button);
    QFETCH(QColor, chosen);
    Fixture f;
    ColorPicker* picker = f.window.colorPicker();
    const QColor pen = picker->primaryColor(), fill = picker->secondaryColor();
    // The runner is shared by the whole process. It is put back before the comparisons, because a
    // failing comparison returns at once and would leave behind a lambda that refers to this
    // function's local variables.
    auto saved = SharedWhiteBoard::colorDialogRunner();
    SharedWhiteBoard::colorDialogRunner() = [&](QWidget*, const QColor&) { return chosen; };
    f.window.getColorFromDialog(Qt::MouseButton(button));
    SharedWhiteBoard::colorDialogRunner() = saved;
    // The left button changes the pen colour and the right one the fill. The other colour must
    // stay as it was, and both stay when the dialog is cancelled.
    const bool primary = button == Qt::LeftButton && chosen.isValid();
    const bool secondary = button == Qt::RightButton && chosen.isValid();
    QCOMPARE(picker->primaryColor(), primary ? chosen : pen);
    QCOMPARE(picker->secondaryColor(), secondary ? chosen : fill);
}

// A hidden history stops undo at its floor; "Remove All" asks first and, on Yes, also clears the
// slide's history for everyone.
void TestWbWindowEdit::undoFloorAndRemoveAll()
{
    Fixture f;
    f.ellipse();
    f.ellipse();
    // With two commands on the stack, a hidden index of 2 puts the floor right at the current
    // position, so undo must not move.
    f.stack()->setHiddenIndex(2);
    f.window.undo();
    QCOMPARE(f.stack()->index(), 2);
    // Even when the stack reports that it can undo, the action stays disabled at the floor.
    // Setting the index to -1 lifts the floor, and undo then steps to 1.
    f.window.canUndoChanged(true);
    QVERIFY(!f.ui()->actionUndo->isEnabled());
    f.stack()->setHiddenIndex(-1);
    f.window.undo();
    QCOMPARE(f.stack()->index(), 1);
    f.window.redo();
    QCOMPARE(f.stack()->index(), 2);

    // The answer is arranged before the action is triggered, since the question appears during the
    // trigger. After No both shapes' commands must still be there.
    KxTest::answerWith(QMessageBox::No);
    f.ui()->actionRemoveAll->trigger();
    QCOMPARE(f.stack()->count(), 2);
    // Clears what adding the shapes sent, so the comparison below sees just the messages of the
    // confirmed removal.
    f.host.sent.clear();
    KxTest::answerWith(QMessageBox::Yes);
    f.ui()->actionRemoveAll->trigger();
    QCOMPARE(f.stack()->count(), 0);
    // The scene also holds graphics that are not whiteboard items, for which toItem() returns
    // null; those are not counted.
    int shapes = 0;
    for (QGraphicsItem* graphics : f.slide()->items())
        shapes += f.slide()->toItem(graphics) ? 1 : 0;
    QCOMPARE(shapes, 0);
    // Exactly one message goes out, naming the workbook and the slide. The shapes are not removed
    // by one message each.
    QCOMPARE(f.host.messages(),
             QStringList{QStringLiteral("undo %1 %2 0 1").arg(f.slide()->workbookId()).arg(f.slide()->slideId)});
}

void TestWbWindowEdit::copyAndCut()
{
    Fixture f;
    QClipboard* clipboard = QApplication::clipboard();
    // Copying with nothing selected must put neither whiteboard data nor text on the clipboard,
    // and the paste offset stays at zero.
    f.slide()->clearSelection();
    f.window.copy();
    QVERIFY(clipboard->mimeData()->data(QLatin1String(SharedWhiteBoard::kClipboardFormat)).isEmpty());
    QVERIFY(clipboard->text().isEmpty());
    QCOMPARE(f.window.pasteOffset(), QPointF());

    // Of two texts, the later one in the selection gives the clipboard its text; all are copied.
    Text* first = f.text(QStringLiteral("first"));
    Text* second = f.text(QStringLiteral("second"));
    Ellipse* shape = f.ellipse();
    f.select({first, second, shape});
    // Walks the selection in the scene's own order to find which text comes last. Assuming that it
    // is the second one created would tie the test to an order Qt does not promise.
    QString lastText;
    for (QGraphicsItem* graphics : f.slide()->selectedItems())
        if (auto* text = dynamic_cast<Text*>(f.slide()->toItem(graphics)))
            lastText = text->toPlainText();
    f.window.copy();
    // The format name is spelled out here, which holds the name on the clipboard to exactly this
    // string.
    QCOMPARE(KxTest::WindowHost::decode(clipboard->mimeData()->data(QLatin1String("WBCOPY"))).size(), 3);
    QCOMPARE(clipboard->text(), lastText);

    // Cut: three undo steps and three remove commands, after the clipboard was filled.
    f.host.sent.clear();
    // Cutting removes the shapes after copying them, so the clipboard must still decode to three
    // items once the slide has lost them.
    const int before = f.stack()->count();
    f.window.cut();
    QCOMPARE(f.stack()->count() - before, 3);
    QCOMPARE(f.host.messages().filter(QStringLiteral("commandId=QVariant(qlonglong, 2)")).size(), 3);
    QCOMPARE(KxTest::WindowHost::decode(clipboard->mimeData()->data(QLatin1String("WBCOPY"))).size(), 3);

    // Paste into a new slide lands there.
    f.window.pasteIntoNew();
    // Pasting into a new slide also makes it the current one. Its own history then holds the three
    // add commands.
    Document* fresh = f.window.currentDocument();
    QVERIFY(fresh != first->scene());
    QCOMPARE(fresh->getUndoStack()->count(), 3);
}

// The base is the z of the shape to be passed, plus or minus 0.01. From 0.5 among 1, 2 and 10000,
// to front lands just above 2 at 2.01 and forward just above 1 at 1.01. The shape at 10000 is
// never passed, so with it as the only neighbour nothing moves. A step of 0 means no move, no
// command and no drift.
void TestWbWindowEdit::zOrder_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<double>("z0");
    QTest::addColumn<QList<double>>("others");
    QTest::addColumn<double>("step"); // the expected z is base + step ± drift
    QTest::addColumn<double>("base");
    QTest::newRow("to front") << "actionZOrderBringToFront" << 0.5 << QList<double>{1.0, 2.0, 10000.0} << 1.0 << 2.01;
    QTest::newRow("forward") << "actionZOrderBringForward" << 0.5 << QList<double>{1.0, 2.0, 10000.0} << 1.0 << 1.01;
    QTest::newRow("to back") << "actionZOrderSendToBack" << 5.0 << QList<double>{3.0, 4.0, 10000.0} << -1.0 << 2.99;
    QTest::newRow("backward") << "actionZOrderSendBackward" << 5.0 << QList<double>{3.0, 4.0, 10000.0} << -1.0 << 3.99;
    QTest::newRow("top layer never passed") << "actionZOrderBringToFront" << 0.5 << QList<double>{10000.0} << 0.0 << 0.5;
    QTest::newRow("nothing colliding") << "actionZOrderSendToBack" << 0.5 << QList<double>{} << 0.0 << 0.5;
}

void TestWbWindowEdit::zOrder()
{
    QFETCH(QString, action);
    QFETCH(double, z0);
    QFETCH(QList<double>, others);
    QFETCH(double, step);
    QFETCH(double, base);
    Fixture f;
    // The target covers 100 to 180 in both directions and the others 120 to 200, so they overlap
    // it. That matters because only colliding shapes count for the move; the last row has none.
    Ellipse* target = f.ellipse(QRectF(100, 100, 80, 80));
    target->setZValue(z0);
    for (double z : others)
        f.ellipse(QRectF(120, 120, 80, 80))->setZValue(z);
    f.select({target});
    const int before = f.stack()->count();
    // The drift is shared by the process and changes with each move, so it is read right before
    // the trigger and never assumed to be at its start value.
    const double drift = SharedWhiteBoard::zOrderDrift();
    QAction* trigger = f.window.findChild<QAction*>(action);
    QVERIFY(trigger);
    trigger->trigger();
    QCOMPARE(target->zValue(), base + step * drift);
    QCOMPARE(f.stack()->count() - before, step == 0.0 ? 0 : 1);
    // A move up raises the drift by one step and a move down lowers it, so repeated moves past the
    // same neighbour do not end on the same z. Where nothing moved, it stays.
    QCOMPARE(SharedWhiteBoard::zOrderDrift(), drift + step * SharedWhiteBoard::kZOrderDriftStep);
}

// Two of three overlapping shapes moved at once: both pass the third and keep their own order,
// one undo step each.
void TestWbWindowEdit::zOrderOfSeveral_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QList<int>>("moved"); // of the shapes at z 1, 2 and 3
    QTest::addColumn<QList<int>>("order"); // bottom to top afterwards
    QTest::newRow("to front") << "actionZOrderBringToFront" << QList<int>{0, 1} << QList<int>{2, 0, 1};
    QTest::newRow("to back") << "actionZOrderSendToBack" << QList<int>{1, 2} << QList<int>{1, 2, 0};
    QTest::newRow("forward") << "actionZOrderBringForward" << QList<int>{0, 1} << QList<int>{2, 0, 1};
    QTest::newRow("backward") << "actionZOrderSendBackward" << QList<int>{1, 2} << QList<int>{1, 2, 0};
}

void TestWbWindowEdit::zOrderOfSeveral()
{
    QFETCH(QString, action);
    QFETCH(QList<int>, moved);
    QFETCH(QList<int>, order);
    Fixture f;
    QList<Item*> shapes;
    for (int i = 0; i < 3; ++i) {
        // Each shape is shifted by 10 and is 80 wide, so all three overlap and can take part in
        // each other's moves.
        shapes << f.ellipse(QRectF(100 + 10 * i, 100, 80, 80));
        shapes.last()->setZValue(i + 1);
    }
    f.slide()->clearSelection();
    for (int i : moved)
        shapes.at(i)->graphicsItem()->setSelected(true);
    f.window.updateShapeActions();
    QAction* trigger = f.window.findChild<QAction*>(action);
    QVERIFY(trigger && trigger->isEnabled());
    const int before = f.stack()->count();
    trigger->trigger();
    QCOMPARE(f.stack()->count() - before, 2);
    // Sorts a copy by z and turns it back into creation indexes, so the test compares the order
    // alone and not z values, which depend on the drift.
    QList<Item*> byZ = shapes;
    std::sort(byZ.begin(), byZ.end(), [](Item* a, Item* b) { return a->zValue() < b->zValue(); });
    QList<int> seen;
    for (Item* item : byZ)
        seen << shapes.indexOf(item);
    QCOMPARE(seen, order);
}

// The slider changes the items while it moves; the release makes one command per item, from the
// opacity each had when the slider was pressed.
void TestWbWindowEdit::opacityDrag()
{
    Fixture f;
    Ellipse* a = f.ellipse();
    Ellipse* b = f.ellipse(QRectF(0, 0, 20, 20));
    // The second shape starts at 0.8 and the first at 1.0, which shows whether each command
    // remembers its own item's old opacity.
    b->setOpacity(0.8);
    f.select({a, b});
    const int before = f.stack()->count();
    // The order of calls matters: pressing notes the old values, moving changes the items at once
    // without a command, and releasing pushes the commands.
    f.window.opacitySliderPressed();
    f.window.opacitySliderMoved(50);
    QCOMPARE(a->opacity(), 0.5);
    f.window.opacitySliderMoved(30);
    QCOMPARE(f.stack()->count(), before);
    f.window.opacitySliderReleased();
    QCOMPARE(f.stack()->count() - before, 2);
    QList<double> from;
    for (int i = before; i < f.stack()->count(); ++i) {
        const auto* command = dynamic_cast<const SetShapeOpacityCommand*>(f.stack()->command(i));
        QVERIFY(command);
        // The new value is 0.3 from the last move. The 0.5 passed through on the way appears in no
        // command.
        QCOMPARE(command->newOpacity, 0.3);
        from << command->oldOpacity;
    }
    // The commands follow the order of the selection, which is not fixed, so the old values are
    // sorted before they are compared.
    std::sort(from.begin(), from.end());
    QCOMPARE(from, (QList<double>{0.8, 1.0}));
}

void TestWbWindowEdit::undoTakesBackPolygonClicks()
{
    Fixture f;
    f.ellipse();
    Document* slide = f.slide();
    slide->activeTool = Item::FreehandPolygonTool;
    // The preview is put on the scene by hand, as nothing was clicked in this test. Otherwise the
    // check that it has left the scene would prove nothing.
    slide->addItem(slide->previewPolygon->graphicsItem());
    // The last point is the loose end of the polygon being drawn. Undo keeps it and drops the one
    // before it: after the first undo (10, 10) is gone and (12, 14) is still there.
    slide->setPolygonInProgress(QPolygon({QPoint(0, 0), QPoint(10, 0), QPoint(10, 10), QPoint(12, 14)}));
    f.window.undo();
    QCOMPARE(slide->polygonPoints, (QVector<QPoint>{QPoint(0, 0), QPoint(10, 0), QPoint(12, 14)}));
    f.window.undo();
    // After the second undo just the start point and the loose end are left, so the third gives up
    // the polygon and takes its preview off the scene.
    f.window.undo();
    QVERIFY(slide->polygonPoints.isEmpty());
    QVERIFY(!slide->previewPolygon->graphicsItem()->scene());
    // The slide's own history was not touched by the polygon's undo steps.
    QCOMPARE(f.stack()->index(), 1);
}

// A number counts as a percentage with or without the sign. 15 and 400 are accepted, 12 and 401
// are not, and anything refused gives 1.0.
void TestWbWindowEdit::zoomTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("factor");
    QTest::newRow("12 % refused") << "12" << 1.0;
    QTest::newRow("401 % refused") << "401%" << 1.0;
    QTest::newRow("15 %") << "15" << 0.15;
    QTest::newRow("400 %") << "400" << 4.0;
    QTest::newRow("120") << "120" << 1.2;
    QTest::newRow("120 %") << "120%" << 1.2;
    QTest::newRow("text") << "big" << 1.0;
}

void TestWbWindowEdit::zoomTyped()
{
    QFETCH(QString, typed);
    QFETCH(double, factor);
    Fixture f;
    // Starts at 2.0 so that a refusal is visible: the zoom has to go to 1.0, not stay where it
    // was.
    f.slide()->setZoomFactor(2.0);
    f.window.zoomComboBox()->setEditText(typed);
    QCOMPARE(f.slide()->zoomFactor(), factor);
}

void TestWbWindowEdit::zoomSteps()
{
    Fixture f;
    QComboBox* box = f.window.zoomComboBox();
    // Picks a starting entry, triggers the action and returns the entry shown afterwards.
    auto step = [&](QAction* action, const QString& from) {
        box->setCurrentIndex(box->findText(from));
        action->trigger();
        return box->currentText();
    };
    // Stepping stops at both ends of the list: 300% stays when zooming in, although 400 can be
    // typed, and 25% stays when zooming out.
    QCOMPARE(step(f.ui()->actionZoomIn, QStringLiteral("300%")), QStringLiteral("300%"));
    QCOMPARE(step(f.ui()->actionZoomOut, QStringLiteral("25%")), QStringLiteral("25%"));
    QCOMPARE(f.slide()->zoomFactor(), 0.25);
    // A fit entry is not a percentage to step from, so zooming in from it starts at the smallest
    // percentage.
    QCOMPARE(step(f.ui()->actionZoomIn, QStringLiteral("Window")), QStringLiteral("25%"));
    QCOMPARE(step(f.ui()->actionZoomIn, QStringLiteral("100%")), QStringLiteral("150%"));
    QCOMPARE(f.slide()->zoomFactor(), 1.5);
    QCOMPARE(step(f.ui()->actionScaleOneToOne, QStringLiteral("300%")), QStringLiteral("100%"));
    QCOMPARE(box->count(), 10);
    QCOMPARE(box->itemText(9), QStringLiteral("Window"));
}

// The fit takes the viewport less the scroll bars' margin; a resize of the window fits again.
void TestWbWindowEdit::fitKeptOnResize()
{
    Fixture f;
    f.window.resize(900, 700);
    f.window.show();
    // The viewport has its real size only once the window is on screen, and the fit is computed
    // from that size.
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    GraphicsScene* scene = f.slide();
    QGraphicsView* view = scene->firstView();
    QVERIFY(view);
    // Computed anew at each call, since the viewport and its scroll bar may change with every
    // resize.
    const auto expected = [&] {
        const QRectF r = scene->sceneRect();
        // A vertical scroll bar that is showing has already taken its width from the viewport, so
        // the margin is 11 in place of 21. Without one, a viewport 821 wide and a slide ending at
        // 1000 give (821 - 21) / 1000 = 0.8.
        const int margin = view->verticalScrollBar()->isVisible() ? 11 : 21;
        return (view->viewport()->width() - margin) / (r.x() + r.width());
    };
    f.ui()->actionFitToWidth->trigger();
    QCOMPARE(scene->zoomText(), QStringLiteral("Width"));
    QCOMPARE(f.window.zoomComboBox()->currentText(), QStringLiteral("Width"));
    QCOMPARE(scene->zoomFactor(), expected());
    const int oldWidth = view->viewport()->width();
    f.window.resize(700, 700);
    // The new size arrives with later events, so the test waits for the viewport first and then
    // for the zoom to follow it.
    QTRY_VERIFY(view->viewport()->width() != oldWidth);
    QTRY_COMPARE(scene->zoomFactor(), expected());

    // A percentage chosen stays through a resize.
    f.window.zoomComboBox()->setCurrentIndex(f.window.zoomComboBox()->findText(QStringLiteral("150%")));
    f.window.resize(800, 700);
    QTRY_VERIFY(view->viewport()->width() != oldWidth);
    QCOMPARE(scene->zoomFactor(), 1.5);
}

// In the client's main view the slides stand in the workbook bar, outside this window, which stays
// hidden: a fit follows the slide's view when that grows.
void TestWbWindowEdit::fitFollowsTheMainView()
{
    Fixture f;
    QWidget* bar = f.window.createWorkbookBarForQml();
    // Without a parent the bar is a window of its own and can be shown while the whiteboard window
    // stays hidden.
    bar->setParent(nullptr);
    bar->resize(700, 500);
    bar->show();
    QVERIFY(QTest::qWaitForWindowExposed(bar));
    GraphicsScene* scene = f.slide();
    QGraphicsView* view = scene->firstView();
    f.ui()->actionFitToWindow->trigger();
    QCOMPARE(f.window.zoomComboBox()->currentText(), QStringLiteral("Window"));
    QTRY_COMPARE(scene->zoomFactor(), f.window.fitFactor(QStringLiteral("Window")));
    const double before = scene->zoomFactor();
    const int oldWidth = view->viewport()->width();
    bar->resize(1200, 900);
    // Waits for the view to grow before looking at the zoom. The larger zoom must come from the
    // slide's view alone, as the window gets no resize on screen.
    QTRY_VERIFY(view->viewport()->width() > oldWidth);
    QVERIFY(!f.window.isVisible());
    QTRY_VERIFY(scene->zoomFactor() > before);
    QCOMPARE(scene->zoomFactor(), f.window.fitFactor(QStringLiteral("Window")));
    bar->hide();
    // Makes the bar a child of the window again, so that it is deleted together with it.
    bar->setParent(&f.window);
}

// Each paste of one copy lands 10 further; a new copy starts again at 10. Pasted items get new ids
// from the slide's counter.
void TestWbWindowEdit::pasteCopiedItems()
{
    Fixture f;
    // The rectangle starts at the origin and the position is set separately, so the shift by each
    // paste can be read from the position alone.
    Ellipse* shape = f.ellipse(QRectF(0, 0, 40, 40));
    shape->setPos(QPointF(100, 50));
    f.select({shape});
    f.window.copy();
    QSet<int> ids{shape->itemId};
    // From (100, 50) the three pastes land at (110, 60), (120, 70) and (130, 80).
    for (int i = 1; i <= 3; ++i) {
        const int before = f.stack()->count();
        f.window.paste();
        QCOMPARE(f.stack()->count(), before + 1);
        // The count before the paste is the index of the command the paste adds, because commands
        // are numbered from 0. The new item is then found on the slide by the id in that command.
        const auto* added = dynamic_cast<const AddShapeCommand*>(f.stack()->command(before));
        QVERIFY(added);
        Item* copy = f.slide()->itemById(added->itemId());
        QVERIFY(copy);
        QCOMPARE(copy->pos(), QPointF(100 + 10 * i, 50 + 10 * i));
        QVERIFY(!ids.contains(copy->itemId));
        ids << copy->itemId;
    }
    QCOMPARE(f.window.pasteTargetSlideId(), 0);
    // Copying again starts the offset over: one paste later it is (10, 10), where a continued
    // count would have reached 40.
    f.window.copy();
    f.window.paste();
    QCOMPARE(f.window.pasteOffset(), QPointF(10, 10));

    // The pastes reached the session as add commands.
    QCOMPARE(f.host.messages().filter(QStringLiteral("commandId=QVariant(qlonglong, 1)")).size(), 1 + 4);

    // Without the host's leave nothing is pasted, and nothing is said.
    f.window.setPasteEnabled(false);
    const int before = f.stack()->count();
    f.window.paste();
    QCOMPARE(f.stack()->count(), before);
}

void TestWbWindowEdit::pastePicturesAndText()
{
    Fixture f;
    QTemporaryDir dir;
    QPixmap picture(8, 6);
    picture.fill(Qt::blue);
    const QString a = dir.filePath(QStringLiteral("a.png")), b = dir.filePath(QStringLiteral("b.png"));
    const QString notPicture = dir.filePath(QStringLiteral("notes.txt"));
    QVERIFY(picture.save(a) && picture.save(b));
    // A text file placed between the two pictures. It must be passed over without stopping the
    // paste, so three addresses give two images.
    QFile text(notPicture);
    QVERIFY(text.open(QIODevice::WriteOnly) && text.write("x") == 1);
    text.close();

    // The clipboard takes ownership of the data object, so nothing is deleted here.
    auto* files = new QMimeData;
    files->setUrls({QUrl::fromLocalFile(a), QUrl::fromLocalFile(notPicture), QUrl::fromLocalFile(b)});
    QApplication::clipboard()->setMimeData(files);
    int before = f.stack()->count();
    f.window.paste();
    QCOMPARE(f.stack()->count() - before, 2);

    auto* image = new QMimeData;
    // Image data without a file, as when a picture is copied from another program; it becomes a
    // single image item.
    image->setImageData(picture.toImage());
    QApplication::clipboard()->setMimeData(image);
    before = f.stack()->count();
    f.window.paste();
    QCOMPARE(f.stack()->count() - before, 1);

    // Text stays as typed: markup is shown, not read; lines and tabs keep their places.
    QApplication::clipboard()->setText(QStringLiteral("a &lt; b <i>c</i>\r\nnext\tcol"));
    before = f.stack()->count();
    f.window.paste();
    QCOMPARE(f.stack()->count() - before, 1);
    // Finds the pasted item through the id in its add command. The cast to Text relies on paste
    // having made a text item from plain text.
    auto* pasted = static_cast<Text*>(
        f.slide()->itemById(dynamic_cast<const AddShapeCommand*>(f.stack()->command(before))->itemId()));
    // The entity and the tags stay as characters, the line break becomes a single newline, and the
    // tab is replaced by four spaces.
    QCOMPARE(pasted->toPlainText(), QStringLiteral("a &lt; b <i>c</i>\nnext    col"));
    QCOMPARE(formatOf(pasted).fontFamily(), f.window.currentFont().family());

    // Text wider than the slide wraps at its width.
    QApplication::clipboard()->setText(QString(400, QLatin1Char('w')) + QStringLiteral(" end"));
    before = f.stack()->count();
    f.window.paste();
    auto* wide = static_cast<Text*>(
        f.slide()->itemById(dynamic_cast<const AddShapeCommand*>(f.stack()->command(before))->itemId()));
    QCOMPARE(wide->textWidth(), f.slide()->sceneRect().width());
}

// An address on the clipboard that is not a file of this computer is not fetched: paste says it
// cannot paste.
void TestWbWindowEdit::pasteRefusesRemoteAddress()
{
    Fixture f;
    auto* remote = new QMimeData;
    remote->setUrls({QUrl(QStringLiteral("http://127.0.0.1:9/picture.png"))});
    QApplication::clipboard()->setMimeData(remote);
    QString said;
    // Registered before the paste, as the message box appears during it. The handler notes the
    // text and presses OK, so that paste() can return.
    KxTest::whenBoxShown([&](QMessageBox* box) {
        said = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    const int before = f.stack()->count();
    f.window.paste();
    QCOMPARE(said, QStringLiteral("E1010402: Cannot paste the information from the clipboard."));
    QCOMPARE(f.stack()->count(), before);

    // An empty copy leaves Paste disabled.
    auto* empty = new QMimeData;
    // The whiteboard format is present but holds no bytes. The action must go by the content, not
    // just by the format's presence.
    empty->setData(QLatin1String(SharedWhiteBoard::kClipboardFormat), QByteArray());
    QApplication::clipboard()->setMimeData(empty);
    // Polled, because the action follows a change of the clipboard that may be reported later.
    QTRY_VERIFY(!f.ui()->actionPaste->isEnabled());
}

// Only web addresses are opened, and a bare host gets the http scheme. Escapes must survive
// unchanged: %2541 decoded once would turn into %41, which is a different address.
void TestWbWindowEdit::openLinks_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("opened"); // empty: neither opened nor sent
    QTest::newRow("bare host") << "example.com" << "http://example.com";
    QTest::newRow("capital scheme") << "HTTP://example.com/a" << "http://example.com/a";
    QTest::newRow("https") << "https://example.com/x%20y" << "https://example.com/x%20y";
    QTest::newRow("escaped escape stays") << "https://example.com/%2541" << "https://example.com/%2541";
    QTest::newRow("ftp") << "ftp://example.com/file" << "";
    QTest::newRow("file") << "file:///etc/passwd" << "";
    QTest::newRow("script") << "javascript:alert(1)" << "";
}

void TestWbWindowEdit::openLinks()
{
    QFETCH(QString, link);
    QFETCH(QString, opened);
    Fixture f;
    QStringList opens;
    auto saved = SharedWhiteBoard::urlOpener();
    // Replaces the opener, so no browser starts. The encoded form is recorded because comparing
    // readable text could hide a change in the escapes.
    SharedWhiteBoard::urlOpener() = [&](const QUrl& url) {
        opens << QString::fromLatin1(url.toEncoded());
        return true;
    };
    f.host.sent.clear();
    f.window.openUrlForEveryone(link, true);
    // Put back before any comparison can return early, since the lambda refers to the local list.
    SharedWhiteBoard::urlOpener() = saved;
    QCOMPARE(opens, opened.isEmpty() ? QStringList() : QStringList{opened});
    const QStringList sent = f.host.messages();
    // One message for an address that was opened and none for a refused one, so a refused link
    // does not reach the other participants either.
    QCOMPARE(sent.size(), opened.isEmpty() ? 0 : 1);
    // The session hears the address that was opened, which receivers open too ("example.com" they refuse).
    if (!opened.isEmpty())
        QVERIFY2(sent.first().contains(QStringLiteral("openUrl=QVariant(QString, \"%1\")").arg(opened)), qPrintable(sent.first()));
}

// The URL text tool asks the link dialog and makes a link text; the bar shown over it opens the link
// here, for everyone, or edits it through the dialog as one undoable step.
void TestWbWindowEdit::linkTexts()
{
    Fixture f;
    // As on a screen of 120 dpi: texts render their font sizes scaled.
    f.window.setUiScale(1.25f);
    QStringList asked;
    QString answerText = QStringLiteral("Agenda");
    QString answerUrl = QStringLiteral("http://example.com/agenda");
    const auto savedDialog = SharedWhiteBoard::linkDialogRunner();
    // Stands in for the link dialog. It notes what the dialog was given, then fills in the current
    // answers and accepts. The answers are captured by reference, so changing the variables later
    // changes what the next dialog returns.
    SharedWhiteBoard::linkDialogRunner() = [&](QWidget*, QString* text, QString* url) {
        asked << *text + QLatin1Char('|') + *url;
        *text = answerText;
        *url = answerUrl;
        return true;
    };
    QStringList opens;
    const auto savedOpener = SharedWhiteBoard::urlOpener();
    SharedWhiteBoard::urlOpener() = [&](const QUrl& url) {
        opens << url.toString();
        return true;
    };
    Document* slide = f.slide();
    slide->slotCurrentToolChanged(Item::TextItem, Item::UrlTextStyle);
    QWidget* port = qobject_cast<QGraphicsView*>(slide->firstView())->viewport();
    // Sends one mouse event to the viewport at a scene position. The mapping is done anew for each
    // event, since the view may have scrolled in between. The held buttons are those still down
    // after the event, hence none at release.
    const auto mouse = [&](QEvent::Type type, QPointF at, Qt::MouseButtons held) {
        const QPointF local = qobject_cast<QGraphicsView*>(slide->firstView())->mapFromScene(at);
        QMouseEvent event(type, local, local, port->mapToGlobal(local.toPoint()), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(port, &event);
    };
    // Drags from (40, 40) to (240, 80), as a user draws the place for a link; the dialog is asked
    // once, with both fields empty.
    mouse(QEvent::MouseButtonPress, QPointF(40, 40), Qt::LeftButton);
    mouse(QEvent::MouseMove, QPointF(120, 60), Qt::LeftButton);
    mouse(QEvent::MouseMove, QPointF(240, 80), Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, QPointF(240, 80), Qt::NoButton);
    QCOMPARE(asked, QStringList{"|"});
    QCOMPARE(f.stack()->count(), 1);
    Text* link = nullptr;
    for (QGraphicsItem* item : slide->items())
        if (auto* text = dynamic_cast<Text*>(slide->toItem(item)))
            link = text;
    QVERIFY(link && link->isUrlLink());
    QCOMPARE(link->urlLink(), answerUrl);
    QCOMPARE(link->toPlainText(), answerText);
    // The look and the rendered image are kept from before any edit. The edited link is held
    // against the first, the link after undo against the second.
    const QTextCharFormat madeLook = formatOf(link);
    const QImage madeImage = link->textImage().toImage();

    // The bar over the link: the presenter may open it for everyone.
    f.host.sent.clear();
    slide->showUrlToolbarFor(link);
    UrlMiniToolbar* bar = f.window.urlToolbar();
    QVERIFY(bar && bar->isVisible());
    QCOMPARE(bar->textItem(), link);
    QVERIFY(bar->launchForEveryoneButton()->isEnabled());
    // Opening for oneself calls the opener, hides the bar and sends nothing.
    bar->launchForMeButton()->click();
    QCOMPARE(opens, QStringList{answerUrl});
    QVERIFY(!bar->isVisible());
    QVERIFY(f.host.messages().isEmpty());
    slide->showUrlToolbarFor(link);
    // Opening for everyone does both: the opener runs here a second time, and the address goes out
    // to the session.
    bar->launchForEveryoneButton()->click();
    QCOMPARE(opens.size(), 2);
    QVERIFY2(f.host.messages().join('\n').contains(QStringLiteral("openUrl=QVariant(QString, \"%1\")").arg(answerUrl)),
             qPrintable(f.host.messages().join('\n')));

    // Edit: the dialog shows the link as it is; what is entered becomes one undoable text command.
    answerText = QStringLiteral("Plan");
    answerUrl = QStringLiteral("https://example.org/plan");
    slide->showUrlToolbarFor(link);
    bar->editButton()->click();
    QCOMPARE(asked.last(), QStringLiteral("Agenda|http://example.com/agenda"));
    QVERIFY(!bar->isVisible());
    QCOMPARE(link->toPlainText(), QStringLiteral("Plan"));
    QCOMPARE(link->urlLink(), answerUrl);
    QCOMPARE(f.stack()->count(), 2);
    // The edited link keeps the look it was made with, underlined in blue.
    QCOMPARE(formatOf(link).font().family(), madeLook.font().family());
    QCOMPARE(formatOf(link).font().pointSize(), madeLook.font().pointSize());
    QCOMPARE(formatOf(link).font().bold(), madeLook.font().bold());
    QVERIFY(formatOf(link).fontUnderline());
    QCOMPARE(formatOf(link).foreground().color(), QColor(Qt::blue));
    // The selected link's font shows in the panel, as it is after the edit.
    QVERIFY(link->isSelected());
    QTRY_COMPARE(f.window.fontSizeBox()->currentText(), QString::number(formatOf(link).font().pointSize()));
    QCOMPARE(f.window.fontFamilyBox()->currentText(), formatOf(link).font().family());
    // Text and address are one step: undo gives back both, redo both again.
    f.stack()->stack()->undo();
    QCOMPARE(link->toPlainText(), QStringLiteral("Agenda"));
    // Undo has to bring back the rendering too. Fonts are scaled here, so applying the scale once
    // more on undo would give another picture although the text is right.
    QCOMPARE(link->urlLink(), QStringLiteral("http://example.com/agenda"));
    // The link shows as it did when it was made, not at another size.
    QCOMPARE(link->textImage().toImage(), madeImage);
    // Edits again after the undo. The new command replaces the undone one on the stack, so the
    // count is still 2 at the end of the test.
    slide->showUrlToolbarFor(link);
    bar->editButton()->click();
    QCOMPARE(asked.last(), QStringLiteral("Agenda|http://example.com/agenda"));
    f.stack()->stack()->undo();
    f.stack()->stack()->redo();
    QCOMPARE(link->toPlainText(), QStringLiteral("Plan"));
    QCOMPARE(link->urlLink(), answerUrl);

    // Not presenting, the user's own link is still theirs to edit, but not to open for everyone.
    f.host.callState(true, false, true, false);
    slide->showUrlToolbarFor(link);
    QVERIFY(!bar->launchForEveryoneButton()->isEnabled());
    QVERIFY(bar->launchForMeButton()->isEnabled() && bar->editButton()->isEnabled());
    f.window.hideUrlToolbar();
    SharedWhiteBoard::linkDialogRunner() = savedDialog;
    SharedWhiteBoard::urlOpener() = savedOpener;

    // The real dialog, asked to change the link that exists, says so in its title and shows it.
    QString title, fields;
    // Set up before the click, because the dialog is modal and the click does not return until it
    // closes. The poll repeats until the dialog is visible, reads it and rejects it, so the
    // history does not grow.
    KxTest::pollWhileTestRuns([&] {
        auto* dialog = qobject_cast<DialogUrlText*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return false;
        title = dialog->windowTitle();
        fields = dialog->textEdit()->text() + QLatin1Char('|') + dialog->urlEdit()->text();
        dialog->reject();
        return true;
    });
    slide->showUrlToolbarFor(link);
    bar->editButton()->click();
    QCOMPARE(title, QStringLiteral("Editing URL"));
    QCOMPARE(fields, QStringLiteral("Plan|https://example.org/plan"));
    QCOMPARE(f.stack()->count(), 2);
}

void TestWbWindowEdit::canvasDialog()
{
    Fixture f;
    GraphicsScene* scene = f.slide();
    scene->setBackgroundRect(QRectF(0, 0, 1024, 768));
    {
        // The canvas is 1024 by 768, a size in the list, so that entry is chosen on opening. One
        // pixel more each way has no entry and shows as custom.
        ResizeCanvasDialog dialog(scene, QSize(1024, 768));
        QCOMPARE(dialog.sizeList()->currentText(), QStringLiteral("1024x768"));
    }
    scene->setBackgroundRect(QRectF(0, 0, 1025, 769));
    // Kept to check that rejecting the dialog brings the slide back, because the dialog changes
    // the slide while it is open.
    const QRectF opened = scene->sceneRect();
    const QSize defaultBefore = scene->defaultCanvasSize();
    {
        ResizeCanvasDialog dialog(scene, QSize(1025, 769));
        QCOMPARE(dialog.sizeList()->currentText(), QStringLiteral("Custom"));
        QCOMPARE(dialog.originalSizeLabel()->text(), QStringLiteral("1025x769"));
        // Half of 1025 by 769 is 512.5 by 384.5, and both are cut down to whole pixels. The slide
        // follows at once, before anything is accepted.
        dialog.percentageBox()->setValue(50);
        QCOMPARE(dialog.widthBox()->value(), 512);
        QCOMPARE(dialog.heightBox()->value(), 384);
        QCOMPARE(scene->sceneRect(), QRectF(0, 0, 512, 384));
        // Sizes outside the boxes' ranges end at their bounds.
        dialog.bySizeButton()->setChecked(true);
        dialog.widthBox()->setValue(20000);
        QCOMPARE(dialog.widthBox()->value(), GraphicsScene::kMaxSlideWidth);
        dialog.widthBox()->setValue(800);
        dialog.heightBox()->setValue(600);
        QCOMPARE(dialog.sizeList()->currentText(), QStringLiteral("800x600"));
        // The new default is stored at the click, so it lasts although the dialog is rejected
        // right after, while the slide's own size goes back without a command.
        dialog.makeDefaultButton()->click();
        dialog.reject();
    }
    QCOMPARE(scene->sceneRect(), opened);
    QCOMPARE(f.stack()->count(), 0);
    QCOMPARE(scene->defaultCanvasSize(), QSize(800, 600));
    // Makes sure that the default was a different size before, as the comparison above would
    // otherwise pass without any change.
    QVERIFY(defaultBefore != QSize(800, 600));
    // Reads the value through a separate settings object, which shows that the default went to the
    // user's settings and not just to the scene.
    QCOMPARE(QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kestrix"), QStringLiteral("Panoptix"))
                 .value(QStringLiteral("wb_DefaultCanvasSize"))
                 .toSize(),
             QSize(800, 600));

    // OK is one slide-rectangle command, sent to the session.
    f.host.sent.clear();
    {
        ResizeCanvasDialog dialog(scene, QSize(1025, 769));
        // Choosing the entry already previews the size, yet accepting must make one command in
        // all. Its undo returns to the size before the dialog, not to a previewed one.
        dialog.sizeList()->setCurrentIndex(dialog.sizeList()->findText(QStringLiteral("640x480")));
        dialog.accept();
    }
    QCOMPARE(scene->sceneRect(), QRectF(0, 0, 640, 480));
    QCOMPARE(f.stack()->count(), 1);
    QCOMPARE(dynamic_cast<const AbstractCommand*>(f.stack()->command(0))->commandId(), 18);
    QCOMPARE(f.host.messages().filter(QStringLiteral("commandId=QVariant(qlonglong, 18)")).size(), 1);
    f.window.undo();
    QCOMPARE(scene->sceneRect(), QRectF(0, 0, 1025, 769));
}

// Fit to contents for every slide: a slide with shapes takes its contents' size; a slide without
// shapes would take the default canvas, which here is too small, so it stays.
void TestWbWindowEdit::canvasFitAllSkipsSmallSlides()
{
    Fixture f;
    Document* first = f.slide();
    f.ellipse(QRectF(0, 0, 300, 200));
    // Adds a second, empty slide and makes it the current one. The dialog below is opened for the
    // first slide, so the second is reached only through the box for all slides.
    f.window.newDocument();
    Document* second = f.window.currentDocument();
    QVERIFY(second && second != first);
    const QRectF secondRect = second->sceneRect();
    // The default is made 20 by 10, which is too small for a canvas, so the empty slide has no
    // usable size to take.
    first->setDefaultCanvasSize(QSize(20, 10));
    {
        ResizeCanvasDialog dialog(first, first->sceneRect().size().toSize());
        dialog.applyToAllBox()->setChecked(true);
        dialog.fitToContentsButton()->setChecked(true);
        dialog.accept();
    }
    QCOMPARE(first->sceneRect(), first->contentsRect());
    // The ellipse and the new canvas size. The second slide's history stays empty, so skipping it
    // leaves no undo step behind.
    QCOMPARE(first->getUndoStack()->count(), 2);
    QCOMPARE(second->sceneRect(), secondRect);
    QCOMPARE(second->getUndoStack()->count(), 0);
}

// Checks little itself. It brings the panels and the canvas dialog on screen for text and for a
// hexagon, and saves pictures of them when a directory is set.
void TestWbWindowEdit::screenshot()
{
    Fixture f;
    f.window.resize(1000, 700);
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    Text* text = f.text(QStringLiteral("<b>Agenda</b>"));
    f.select({text});
    shoot(&f.window, "wbwindowedit-text.png");
    Polygon* shape = f.polygon(6);
    f.select({shape});
    QVERIFY(!f.window.sidesFrame()->isHidden());
    // Selecting a six-sided polygon must put 6 into the sides box, so the picture shows the
    // selection's values.
    QCOMPARE(f.window.sidesBox()->value(), 6);
    shoot(&f.window, "wbwindowedit-polygon.png");
    shoot(f.window.propertiesToolBar(), "wbwindowedit-properties.png");

    ResizeCanvasDialog dialog(f.slide(), f.slide()->sceneRect().size().toSize());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    shoot(&dialog, "wbwindowedit-canvas.png");
    dialog.reject();
}

// The test class is declared in this source file, so its generated meta-object code has to be
// included after it; without that the slots could not be found and the program would not link.
KX_TEST_MAIN_ISOLATED(TestWbWindowEdit)
#include "tst_wbwindowedit.moc"
