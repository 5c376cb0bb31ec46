/*
 * Drives a DocumentToolBar the way a user or calling code would, and checks what it announces,
 * which button ends up checked and which icon a button shows. The tests that need a palette build
 * their own, so no tool, fill or side count carries over from one to the next. An Announcements
 * recorder turns the two signals into short strings in the order they arrive, and the tests
 * compare that list whole, so a missing, extra or swapped signal fails. The file-local helpers
 * find menu entries by text and compare icons by their pixels. The tests of layout and popups show
 * the bar first and wait for it, because buttons are hidden only once a real layout has run.
 */
#include "whiteboard/items/bpmn/bpmntoolbar.h"
#include "whiteboard/items/bpmn/toolbarbutton.h"
#include "whiteboard/panels/documenttoolbar.h"
#include "whiteboard/panels/toolbuttonmenu.h"

#include <QButtonGroup>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

using KX::DocumentToolBar;
using KX::Item;
using KX::ToolBarAction;
using KX::ToolBarButton;

namespace {

// Every announcement of the palette, in order: "tool 8 2", "polygon 7".
struct Announcements {
    // Tests clear this between steps so that a comparison covers only the latest action.
    QStringList words;
    // The lambdas hold this with no context object, so a recorder must stay where it was built,
    // and the bar must not announce anything after the recorder is gone.
    explicit Announcements(DocumentToolBar& bar)
    {
        // The first number is an EItem and the second an EItemStyle, cast to int so that failures
        // print codes. In "polygon 8" the number is a style code, so it has nothing to do with the
        // 8 in "tool 8 2".
        QObject::connect(&bar, &DocumentToolBar::signalCurrentToolChanged, [this](Item::EItem tool, Item::EItemStyle style) {
            words << QStringLiteral("tool %1 %2").arg(int(tool)).arg(int(style));
        });
        QObject::connect(&bar, &DocumentToolBar::signalPolygonToolChanged,
                         [this](Item::EItemStyle kind) { words << QStringLiteral("polygon %1").arg(int(kind)); });
    }
};

// QIcon has no equality operator, so icons are rendered at one fixed size and compared as images.
QImage picture(const QIcon& icon)
{
    return icon.pixmap(32, 32).toImage();
}

// The expected icon comes from the same paletteIcon() call for every check, so both sides are
// rendered alike and a difference means a different resource.
bool shows(const QAbstractButton* button, const QString& resource)
{
    return picture(button->icon()) == picture(KX::BpmnToolBar::paletteIcon(resource));
}

// Matches the whole text, case included, and returns the first hit. Callers use the result at
// once, so the text must name an entry that the tool's menu has.
QAction* entry(const DocumentToolBar& bar, int tool, const QString& text)
{
    for (QAction* action : bar.menuEntries(tool))
        if (action->text() == text)
            return action;
    return nullptr;
}

} // namespace

// QtTest runs the private slots as tests, and a slot named with _data fills the table for the slot
// without that suffix.
class TestWbDocumentToolBar : public QObject
{
    Q_OBJECT

private slots:
    void form()
    {
        DocumentToolBar bar(nullptr);
        QCOMPARE(bar.objectName(), QStringLiteral("Paint"));
        QCOMPARE(bar.buttonGroup()->buttons().size(), 12);
        QVERIFY(bar.button(Item::SelectTool)->isChecked());
        // A button that can't be checked leaves the previous tool checked when clicked; the Image
        // row of clicks() relies on this.
        QVERIFY(!bar.button(Item::ImageItem)->isCheckable());
        QCOMPARE(bar.styleMenus().size(), 8);
        for (QMenu* menu : bar.styleMenus())
            QVERIFY(menu->property("isDocumentToolBarMenu").toBool());
        QCOMPARE(bar.menuEntries(Item::RegularPolygonTool).size(), 9);
        // The entry carries the number of sides, not the kind code: a hexagon holds 6 here but is
        // announced as "polygon 4".
        QCOMPARE(entry(bar, Item::RegularPolygonTool, QStringLiteral("Hexagon"))->data().toInt(), 6);
        QVERIFY(!bar.isUrlTextChecked());

        // A menu of the embedded scene's buttons stays a window of its own.
        KX::ToolButtonMenu menu(&bar);
        // The flags are compared as a whole, so an additional flag fails as well as a missing one.
        QCOMPARE(menu.windowFlags(), Qt::BypassGraphicsProxyWidget | Qt::CustomizeWindowHint);
    }

    void clicks_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("checkedAfter");
        // Select is already checked in a new bar, so this row also shows that clicking the current
        // tool announces it again. The -1 stands where a tool has no style.
        QTest::newRow("Select") << int(Item::SelectTool) << QStringList{"tool 17 -1"} << int(Item::SelectTool);
        // This row and the two image rows are one-off actions: they are announced, yet Select
        // stays the checked button.
        QTest::newRow("Screen Capture") << int(Item::ScreenCaptureTool) << QStringList{"tool 18 -1"} << int(Item::SelectTool);
        QTest::newRow("Image") << int(Item::ImageItem) << QStringList{"tool 3 -1"} << int(Item::SelectTool);
        QTest::newRow("Image URL") << int(Item::ImageUrlTool) << QStringList{"tool 20 -1"} << int(Item::SelectTool);
        // The kind is announced before the tool. A new bar gives the triangle, kind 8, with style
        // 2, the outline.
        QTest::newRow("Regular Polygon") << int(Item::RegularPolygonTool) << QStringList{"polygon 8", "tool 8 2"}
                                         << int(Item::RegularPolygonTool);
        QTest::newRow("Line") << int(Item::LineItem) << QStringList{"tool 5 9"} << int(Item::LineItem);
        QTest::newRow("Highlighter") << int(Item::HighLighterItem) << QStringList{"tool 10 12"} << int(Item::HighLighterItem);
        QTest::newRow("Text") << int(Item::TextItem) << QStringList{"tool 4 26"} << int(Item::TextItem);
    }

    void clicks()
    {
        QFETCH(int, tool);
        QFETCH(QStringList, expected);
        QFETCH(int, checkedAfter);
        DocumentToolBar bar(nullptr);
        Announcements said(bar);
        bar.button(tool)->click();
        QCOMPARE(said.words, expected);
        // The cast is needed because QCOMPARE wants both sides to have the same type, and
        // checkedButton() returns a QAbstractButton.
        QCOMPARE(bar.buttonGroup()->checkedButton(), static_cast<QAbstractButton*>(bar.button(checkedAfter)));
    }

    void styleEntries_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("icon"); // empty: the button keeps its own
        QTest::newRow("Dashed Line") << int(Item::LineItem) << "Dashed Line" << QStringList{"tool 5 10"} << ":/wb/Resources/dashedline.png";
        QTest::newRow("highlighter Rectangle") << int(Item::HighLighterItem) << "Rectangle" << QStringList{"tool 10 13"}
                                               << ":/wb/Resources/highlighter-rectangle.png";
        QTest::newRow("Brush Filled") << int(Item::BrushItem) << "Filled" << QStringList{"tool 7 0"} << QString();
        QTest::newRow("Ellipse Solid") << int(Item::EllipseItem) << "Solid" << QStringList{"tool 1 1"} << ":/wb/Resources/ellipse-solid.png";
        // Choosing a fill announces the tool alone, with no "polygon" line, and the icon keeps the
        // triangle shape.
        QTest::newRow("polygon Filled") << int(Item::RegularPolygonTool) << "Filled" << QStringList{"tool 8 0"}
                                        << ":/wb/Resources/triangle-filled.png";
        QTest::newRow("text URL") << int(Item::TextItem) << "URL" << QStringList{"tool 4 27"} << ":/wb/Resources/font-url.png";
    }

    void styleEntries()
    {
        QFETCH(int, tool);
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QFETCH(QString, icon);
        DocumentToolBar bar(nullptr);
        // Taken before the trigger, since the rows with an empty icon must prove that the button's
        // picture did not change.
        const QImage before = picture(bar.button(tool)->icon());
        Announcements said(bar);
        entry(bar, tool, text)->trigger();
        QCOMPARE(said.words, expected);
        // Nothing selected the tool beforehand, so choosing a style from its menu must select the
        // tool too.
        QVERIFY(bar.button(tool)->isChecked());
        if (icon.isEmpty())
            QCOMPARE(picture(bar.button(tool)->icon()), before);
        else
            QVERIFY(shows(bar.button(tool), icon));
        // Also checks the negative: every row but "URL" must leave the flag off.
        QCOMPARE(bar.isUrlTextChecked(), text == QLatin1String("URL"));
    }

    void polygonKinds()
    {
        DocumentToolBar bar(nullptr);
        // Triggered before the recorder exists, so its announcement is not in the list below.
        entry(bar, Item::RegularPolygonTool, QStringLiteral("Filled"))->trigger();
        Announcements said(bar);
        entry(bar, Item::RegularPolygonTool, QStringLiteral("Square"))->trigger();
        // The order is the reverse of a click's: first the tool with the current fill 0, then the
        // kind.
        QCOMPARE(said.words, (QStringList{"tool 8 0", "polygon 7"}));
        ToolBarButton* polygon = bar.button(Item::RegularPolygonTool);
        QVERIFY(shows(polygon, QStringLiteral(":/wb/Resources/square-filled.png")));
        // Picking a shape redraws the fill entries as well, so the menu previews the square in
        // each fill rather than the old triangle.
        QCOMPARE(picture(entry(bar, Item::RegularPolygonTool, QStringLiteral("Solid"))->icon()),
                 picture(KX::BpmnToolBar::paletteIcon(QStringLiteral(":/wb/Resources/square-solid.png"))));

        // Only the side box changes the remembered count: a click still announces the triangle.
        said.words.clear();
        polygon->click();
        QCOMPARE(said.words, (QStringList{"polygon 8", "tool 8 0"}));

        entry(bar, Item::RegularPolygonTool, QStringLiteral("Solid"))->trigger();
        said.words.clear();
        // Changes the icon and the remembered count silently. With 12 sides there is no named
        // shape, so the icon is the general ngon and the next click announces kind -1, still with
        // the solid fill 1.
        bar.setPolygonIcons(12);
        QVERIFY(said.words.isEmpty());
        QVERIFY(shows(polygon, QStringLiteral(":/wb/Resources/ngon-solid.png")));
        polygon->click();
        QCOMPARE(said.words, (QStringList{"polygon -1", "tool 8 1"}));
        // Going back to a named count restores a real kind: 6 sides give 4.
        bar.setPolygonIcons(6);
        said.words.clear();
        polygon->click();
        QCOMPARE(said.words, (QStringList{"polygon 4", "tool 8 1"}));
    }

    void polygonNames_data()
    {
        QTest::addColumn<int>("sides");
        QTest::addColumn<int>("fill");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("icon");
        QTest::newRow("3 outline") << 3 << 2 << 8 << ":/wb/Resources/triangle-outline.png";
        QTest::newRow("5 filled") << 5 << 0 << 6 << ":/wb/Resources/pentagon-filled.png";
        QTest::newRow("7 solid") << 7 << 1 << 3 << ":/wb/Resources/heptagon-solid.png";
        // Fill 9 is not one of the three fills, so the name falls back to outline while the shape
        // still follows the 8 sides.
        QTest::newRow("8 unknown fill") << 8 << 9 << 5 << ":/wb/Resources/octagon-outline.png";
        // Any count without its own shape shares kind -1 and the ngon icon; the fill still
        // applies.
        QTest::newRow("25") << 25 << 0 << -1 << ":/wb/Resources/ngon-filled.png";
    }

    void polygonNames()
    {
        QFETCH(int, sides);
        QFETCH(int, fill);
        QFETCH(int, kind);
        QFETCH(QString, icon);
        // Both functions are static and need no toolbar, so they can be checked directly.
        QCOMPARE(DocumentToolBar::polygonKind(sides), kind);
        QCOMPARE(DocumentToolBar::polygonIconName(sides, fill), icon);
    }

    void toolAndStyleByCode()
    {
        DocumentToolBar bar(nullptr);
        Announcements said(bar);
        // Selecting by code announces just as a click does, here with the line's starting style 9.
        bar.setCurrentTool(Item::LineItem);
        QVERIFY(bar.button(Item::LineItem)->isChecked());
        // This call and the next two must be silent no-ops; the single comparison after them
        // covers all three.
        bar.setStyleFromKey(Item::FilledStyle); // the line menu has no fill styles
        bar.setStyleFromKey(-1);
        bar.setCurrentTool(Item::MovieItem); // no button
        QCOMPARE(said.words, QStringList{"tool 5 9"});

        bar.setCurrentTool(Item::RectangleTool);
        said.words.clear();
        // The key acts on the current tool, so the rectangle must be selected first. Style 1 is
        // then announced and the button's icon follows.
        bar.setStyleFromKey(Item::SolidStyle);
        QCOMPARE(said.words, QStringList{"tool 0 1"});
        QVERIFY(shows(bar.button(Item::RectangleTool), QStringLiteral(":/wb/Resources/rectangle-solid.png")));

        // A polygon kind's code is no style: the key leaves the kinds alone.
        bar.setCurrentTool(Item::RegularPolygonTool);
        said.words.clear();
        bar.setStyleFromKey(Item::TriangleStyle);
        QVERIFY(said.words.isEmpty());
    }

    void extensionMenu()
    {
        DocumentToolBar bar(nullptr);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QMenu menu;
        // A null menu is accepted and ignored. With the real menu, nothing is added while every
        // button fits.
        bar.buildExtensionMenu(nullptr);
        bar.buildExtensionMenu(&menu);
        QVERIFY(menu.actions().isEmpty());

        // Too narrow for the last buttons: the toolbar hides them, the menu lists them in its order.
        bar.setFixedWidth(bar.button(Item::HighLighterItem)->geometry().right() + 24);
        // The layout reacts to the new size through the event loop, so the check is retried
        // instead of made once.
        QTRY_VERIFY(!bar.button(Item::TextItem)->isVisible());
        QVERIFY(bar.button(Item::HighLighterItem)->isVisible());
        // Rebuilding must empty the menu first; otherwise "stale" would head the list below.
        menu.addAction(QStringLiteral("stale"));
        bar.buildExtensionMenu(&menu);
        QStringList listed;
        for (QAction* action : menu.actions())
            listed << action->text();
        QCOMPARE(listed, (QStringList{"Text", "Screen Capture", "Image", "Image URL"}));
        // The action carries the tool's code as a property, so the entry can be told apart without
        // its text.
        QCOMPARE(menu.actions().first()->property("itemType").toInt(), int(Item::TextItem));

        Announcements said(bar);
        // An entry stands in for its hidden button: it announces the same "tool 4 26" as a click
        // and checks the button although it can't be seen.
        menu.actions().at(0)->trigger();
        QCOMPARE(said.words, QStringList{"tool 4 26"});
        QVERIFY(bar.button(Item::TextItem)->isChecked());

        // The polygon button comes first in the group: hidden, it closes the list.
        bar.setFixedWidth(bar.button(Item::RectangleTool)->geometry().right() + 24);
        QTRY_VERIFY(!bar.button(Item::RegularPolygonTool)->isVisible());
        bar.buildExtensionMenu(&menu);
        QCOMPARE(menu.actions().last()->text(), QStringLiteral("Regular Polygon"));
        QCOMPARE(menu.actions().first()->text(), QStringLiteral("Freehand Polygon"));
        // The freehand polygon is drawn by clicks, not by a drag: its tip says how.
        const QString tip = bar.button(Item::FreehandPolygonTool)->toolTip();
        QVERIFY2(tip.startsWith(QLatin1String("Freehand Polygon\n")) && tip.contains(QLatin1String("Click at each corner")), qPrintable(tip));
        // The entry takes over the button's tip, so the drawing hint is still there when the
        // button is hidden.
        QCOMPARE(menu.actions().first()->toolTip(), tip);
    }

    // A palette too short for its tools, as at the default window size: its overflow button opens
    // the tools that did not fit, and choosing one there is choosing that tool.
    void overflowButtonOpensTheHiddenTools()
    {
        DocumentToolBar bar(nullptr);
        bar.setOrientation(Qt::Vertical);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        // Same trick as in extensionMenu(), but along the height because the bar is vertical.
        bar.setFixedHeight(bar.button(Item::HighLighterItem)->geometry().bottom() + 24);
        QTRY_VERIFY(!bar.button(Item::ImageItem)->isVisible());
        QAbstractButton* more = bar.overflowButton();
        QVERIFY(more && more->isVisible());
        QTest::mouseClick(more, Qt::LeftButton);
        QMenu* menu = bar.overflowMenu();
        QTRY_VERIFY(menu->isVisible());
        QStringList listed;
        for (QAction* action : menu->actions())
            listed << action->text();
        QCOMPARE(listed, (QStringList{"Text", "Screen Capture", "Image", "Image URL"}));
        // Beside the palette, not over it.
        QVERIFY(menu->geometry().left() >= more->mapToGlobal(QPoint(more->width(), 0)).x() - 1);
        // Pictures are written only when this variable names a directory; an ordinary run leaves
        // no files.
        const QString shots = qEnvironmentVariable("KX_SCREENSHOT_DIR");
        if (!shots.isEmpty())
            menu->grab().save(shots + QStringLiteral("/palette-overflow-menu.png"));
        Announcements said(bar);
        // Index 2 is "Image" in the list checked above, hence "tool 3 -1".
        menu->actions().at(2)->trigger();
        // Triggering an action from code does not close the popup, so it is closed by hand.
        menu->hide();
        QCOMPARE(said.words, QStringList{"tool 3 -1"});
        // The toolbar did not expand in place: the hidden tools stay hidden.
        QVERIFY(!bar.button(Item::ImageItem)->isVisible());
    }

    void menuOpensAtThePointer()
    {
        DocumentToolBar bar(nullptr);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QMenu* menu = bar.button(Item::LineItem)->menu();
        // The pointer must be placed before the popup opens, because the menu is expected to take
        // its position from there.
        QCursor::setPos(bar.mapToGlobal(QPoint(20, 20)));
        // The corner passed here is deliberately different from the pointer's place, so the
        // comparison shows that the menu moved itself to the pointer.
        menu->popup(QPoint(0, 0));
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(menu->pos(), QCursor::pos());
        menu->hide();

        const QByteArray dir = qgetenv("KX_SCREENSHOT_DIR");
        if (!dir.isEmpty())
            QVERIFY(bar.grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/whiteboard-document-toolbar.png")));
    }
};

// Supplies main() with the application object that widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestWbDocumentToolBar)
#include "tst_wbdocumenttoolbar.moc"
