/*
 * Tests the whiteboard's text dialog by driving real widgets: the TextEdit dialog, its editor, the
 * TextMiniToolbar beside it and the colour menu. Format flows both ways. A toolbar choice becomes
 * a char format on the editor's selection, and moving the cursor sets the toolbar without an echo.
 * Most tests open a text through EditorFixture, act on a widget or emit its signal, and then read
 * the format of a single character from the document.
 */
#include "tests/support/isolatedhome.h"
#include "tests/whiteboard/wbeditingsupport.h"
#include "whiteboard/panels/colorpickerdropdown.h"
#include "whiteboard/panels/textedit.h"
#include "whiteboard/panels/texteditcontent.h"
#include "whiteboard/panels/textminitoolbar.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QMimeData>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <QtTest>

using namespace KX;
using KxTest::EditingBoard;

namespace {

// A real editor on a slide shown in its view, opened on an existing text.
struct EditorFixture
{
    // The board must stay declared before the dialog: members are built in this order and
    // destroyed in reverse, and the dialog is given the board's document.
    EditingBoard board;
    TextEdit edit{nullptr, board.doc.get(), QString()};

    EditorFixture(const QString& html = QStringLiteral("hello"))
    {
        // The new-text flag and the geometry are set before editText(), which opens the dialog on
        // the given text.
        edit.setNewText(false);
        edit.setGeometry(20, 40, 220, 110);
        edit.editText(html, false, QFont(QStringLiteral("Arial"), 12), Qt::AlignLeft);
    }
    TextMiniToolbar* bar() { return edit.toolbar(); }
    // QTextCursor reports the format of the character before its position, so formatAt(2) in "abc"
    // describes the b. At position 0 there is none before it, so tests use positions inside or
    // behind the text they check.
    QTextCharFormat formatAt(int position)
    {
        QTextCursor cursor(edit.editor()->document());
        cursor.setPosition(position);
        return cursor.charFormat();
    }
    void selectAll() { edit.editor()->selectAll(); }
};

} // namespace

// Rows come from the _data slots, and each test builds its own dialog, so formats and modes do not
// carry over from one to the next.
class TestWbTextEdit : public QObject
{
    Q_OBJECT

private slots:
    void opening();
    void pasteCleaning_data();
    void pasteCleaning();
    void pasteTakesToolbarFormat();
    void keys_data();
    void keys();
    void toolbarFeedback_data();
    void toolbarFeedback();
    void familyNotOfferedBringsEditorBack();
    void toolbarSignals();
    void superscriptAndSubscriptExclude();
    void dropdownEntries_data();
    void dropdownEntries();
    void highlighter();
    void dirtyAndLiveText();
    void tabStops();
};

// A new text is wholly selected in the slide's font; an existing one opens with the cursor at its
// end; the toolbar sits right above the dialog and goes with it.
void TestWbTextEdit::opening()
{
    EditingBoard board;
    TextEdit edit(nullptr, board.doc.get(), QString());
    edit.setNewText(true);
    edit.editText(Text::placeholderHtml(), true, QFont(QStringLiteral("Times New Roman"), 18), Qt::AlignCenter);
    QVERIFY(edit.isVisible());
    QVERIFY(edit.toolbar()->isVisible());
    // The selection covers the whole placeholder, so the first key typed replaces it.
    QCOMPARE(edit.editor()->textCursor().selectedText(), QStringLiteral("Enter Text"));
    QCOMPARE(edit.currentFont().family(), QStringLiteral("Times New Roman"));
    QCOMPARE(edit.toolbar()->familyBox()->currentText(), QStringLiteral("Times New Roman"));
    QCOMPARE(edit.toolbar()->sizeBox()->currentText(), QStringLiteral("18"));
    QCOMPARE(edit.toolbar()->alignment(), Qt::Alignment(Qt::AlignCenter));
    QVERIFY(!edit.isDirty());
    // The position is polled, as the toolbar may be placed only when events are handled. Its
    // bottom edge meets the dialog's top: y is the dialog's y minus the toolbar's height.
    QTRY_COMPARE(edit.toolbar()->pos(), QPoint(edit.x(), edit.y() - edit.toolbar()->height()));
    edit.move(edit.pos() + QPoint(15, 25));
    QTRY_COMPARE(edit.toolbar()->pos(), QPoint(edit.x(), edit.y() - edit.toolbar()->height()));

    EditorFixture fixture(QStringLiteral("hello"));
    QVERIFY(!fixture.edit.editor()->textCursor().hasSelection());
    // Position 5 is behind the last letter of "hello".
    QCOMPARE(fixture.edit.editor()->textCursor().position(), 5);
    QCOMPARE(fixture.edit.openedHtml(), QStringLiteral("hello"));

    // Hidden without a result: the toolbar goes, and nothing stays dirty.
    fixture.edit.editor()->insertPlainText(QStringLiteral("!"));
    QVERIFY(fixture.edit.isDirty());
    fixture.edit.hide();
    QVERIFY(!fixture.bar()->isVisible());
    QVERIFY(!fixture.edit.isDirty());
}

void TestWbTextEdit::pasteCleaning_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    // The tags must come out as typed characters. If pasted text were parsed as HTML, only the
    // word would remain, in bold.
    QTest::newRow("markup stays literal") << "<b>bold</b>" << "<b>bold</b>";
    QTest::newRow("CR LF is one break") << "a\r\nb" << "a\nb";
    QTest::newRow("LF is one break") << "a\nb" << "a\nb";
    // Plain text shows the fixed spaces as spaces; four of them, not collapsed into one.
    QTest::newRow("tab is four fixed spaces") << "a\tb" << "a    b";
    QTest::newRow("entity stays as typed") << "fish &amp; chips" << "fish &amp; chips";
    QTest::newRow("ampersand") << "a & b" << "a & b";
}

void TestWbTextEdit::pasteCleaning()
{
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    // Braces are needed: with parentheses, this line would declare a function taking a function
    // that returns QString.
    EditorFixture fixture{QString()};
    QMimeData data;
    data.setText(pasted);
    fixture.edit.editor()->insertFromMimeData(&data);
    QCOMPARE(fixture.edit.plainText(), shown);
}

// Pasted text arrives in the toolbar's font and styles, whatever the clipboard carried; data
// without text changes nothing.
void TestWbTextEdit::pasteTakesToolbarFormat()
{
    EditorFixture fixture{QString()};
    // Nothing is selected here, so these choices change no existing text. They set the format the
    // next inserted text has to take.
    fixture.bar()->toggle("bold")->setChecked(true);
    fixture.bar()->toggle("subscript")->setChecked(true);
    fixture.bar()->familyBox()->setCurrentText(QStringLiteral("Courier New"));
    QMimeData data;
    // Both forms are offered, with red only in the HTML. Finding red afterwards would mean the
    // editor had preferred the rich form over the plain text.
    data.setHtml(QStringLiteral("<span style='color:red'>x</span>"));
    data.setText(QStringLiteral("pasted"));
    fixture.edit.editor()->insertFromMimeData(&data);
    const QTextCharFormat format = fixture.formatAt(2);
    QCOMPARE(format.fontWeight(), int(QFont::Bold));
    QCOMPARE(format.verticalAlignment(), QTextCharFormat::AlignSubScript);
    QCOMPARE(format.fontFamily(), QStringLiteral("Courier New"));
    QVERIFY(format.foreground().color() != QColor(Qt::red));

    QMimeData image;
    image.setImageData(QImage(4, 4, QImage::Format_RGB32));
    fixture.edit.editor()->insertFromMimeData(&image);
    QCOMPARE(fixture.edit.plainText(), QStringLiteral("pasted"));
}

void TestWbTextEdit::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("finishes");
    // The expected number of paragraphs, where -1 means it is not compared. Return at the end of
    // "hello" splits it into 2; a key that finishes the dialog must leave 1, so it inserts no
    // break of its own.
    QTest::addColumn<int>("blocks");
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << false << 2;
    QTest::newRow("Shift+Return") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << true << 1;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true << 1;
    // Left to the editor's own handling, whatever that makes of them.
    QTest::newRow("Ctrl+Return") << int(Qt::Key_Return) << int(Qt::ControlModifier) << false << -1;
    QTest::newRow("Shift+Ctrl+Return") << int(Qt::Key_Return) << int(Qt::ShiftModifier | Qt::ControlModifier) << false << -1;
}

void TestWbTextEdit::keys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, finishes);
    QFETCH(int, blocks);
    EditorFixture fixture(QStringLiteral("hello"));
    QSignalSpy finished(&fixture.edit, &QDialog::finished);
    // Key and modifiers travel through the table as int and are turned back into their Qt types
    // here.
    QTest::keyClick(fixture.edit.editor(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(finished.count(), finishes ? 1 : 0);
    if (finishes) {
        // 1 is QDialog::Accepted, so these keys confirm the text and do not cancel it.
        QCOMPARE(finished.first().first().toInt(), 1);
        QVERIFY(!fixture.edit.isVisible());
    }
    if (blocks > 0)
        QCOMPARE(fixture.edit.editor()->document()->blockCount(), blocks);
}

void TestWbTextEdit::toolbarFeedback_data()
{
    // Only the inner fragment. The test wraps it in a span with Arial 12 pt, which is why rows
    // that set no font of their own expect "12" and "Arial".
    QTest::addColumn<QString>("html");
    QTest::addColumn<bool>("superscript");
    QTest::addColumn<bool>("subscript");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("bold");
    QTest::newRow("superscript") << "<span style='vertical-align:super'>x</span>" << true << false << "12"
                                 << "Arial" << false;
    QTest::newRow("subscript") << "<span style='vertical-align:sub'>x</span>" << false << true << "12" << "Arial" << false;
    QTest::newRow("normal") << "<span>x</span>" << false << false << "12" << "Arial" << false;
    QTest::newRow("13 pt shows 13") << "<span style='font-size:13pt'>x</span>" << false << false << "13" << "Arial"
                                    << false;
    // The family name is matched loosely: "courier" is only the first word of the offered name and
    // in lower case, yet the box has to show "Courier New". A weight of 700 counts as bold.
    QTest::newRow("lower-case first word") << "<span style='font-family:courier; font-weight:700'>x</span>" << false
                                           << false << "12" << "Courier New" << true;
}

// The toolbar shows the format at the cursor without sending anything back to the editor.
void TestWbTextEdit::toolbarFeedback()
{
    QFETCH(QString, html);
    QFETCH(bool, superscript);
    QFETCH(bool, subscript);
    QFETCH(QString, size);
    QFETCH(QString, family);
    QFETCH(bool, bold);
    EditorFixture fixture(QStringLiteral("<span style='font-family:Arial; font-size:12pt'>") + html + QStringLiteral("</span>"));
    // Taken before the toolbar is queried and compared afterwards, so that showing a format is
    // proven not to rewrite the text.
    const QString before = fixture.edit.html();
    QCOMPARE(fixture.bar()->isSuperscriptChecked(), superscript);
    QCOMPARE(fixture.bar()->isSubscriptChecked(), subscript);
    QCOMPARE(fixture.bar()->sizeBox()->currentText(), size);
    QCOMPARE(fixture.bar()->familyBox()->currentText(), family);
    QCOMPARE(fixture.bar()->isBoldChecked(), bold);
    QCOMPARE(fixture.edit.html(), before);
    // The shown size is the real one: choosing it again changes no text.
    QCOMPARE(fixture.bar()->fontSize(), size.toInt());
}

// A family the toolbar does not offer is not shown; the editor takes the toolbar's instead.
void TestWbTextEdit::familyNotOfferedBringsEditorBack()
{
    EditorFixture fixture(QStringLiteral("<span style='font-family:Arial'>abc</span>"));
    // The return value tells the caller that the family was not found. The box then keeps its last
    // choice, and this is what the editor is set back to.
    QVERIFY(!fixture.bar()->updateFromFont(QFont(QStringLiteral("Nosuchfamily"))));
    QCOMPARE(fixture.bar()->familyBox()->currentText(), QStringLiteral("Arial"));
    fixture.edit.editor()->selectAll();
    // Goes through the editor, not the toolbar: the changed format reaches the toolbar, which
    // cannot show the family, and Arial is applied to the selection in return.
    fixture.edit.editor()->setCurrentFont(QFont(QStringLiteral("Nosuchfamily"), 12));
    QCOMPARE(fixture.edit.editor()->currentCharFormat().fontFamily(), QStringLiteral("Arial"));
}

// Each toolbar choice becomes its char format on the selection.
void TestWbTextEdit::toolbarSignals()
{
    EditorFixture fixture(QStringLiteral("abc"));
    // The selection stays in place through the steps below, so each choice adds to the same three
    // letters, and position 2 is enough to check them.
    fixture.selectAll();
    fixture.bar()->toggle("bold")->click();
    QCOMPARE(fixture.formatAt(2).fontWeight(), int(QFont::Bold));
    fixture.bar()->toggle("italic")->click();
    QVERIFY(fixture.formatAt(2).fontItalic());
    fixture.bar()->toggle("strikeout")->click();
    QVERIFY(fixture.formatAt(2).fontStrikeOut());
    fixture.bar()->sizeBox()->setCurrentText(QStringLiteral("24"));
    QCOMPARE(fixture.formatAt(2).fontPointSize(), 24.0);
    fixture.bar()->familyBox()->setCurrentText(QStringLiteral("Times New Roman"));
    QCOMPARE(fixture.formatAt(2).fontFamily(), QStringLiteral("Times New Roman"));
    // Replaces the function that would open the modal colour dialog, which would otherwise block
    // the test while waiting for a user. The replacement stays in force until another is assigned.
    TextMiniToolbar::colorDialogRunner() = [](QWidget*, const QColor&) { return QColor(Qt::blue); };
    fixture.bar()->textColorButton()->click();
    QCOMPARE(fixture.formatAt(2).foreground().color(), QColor(Qt::blue));
    QCOMPARE(fixture.bar()->textColor(), QColor(Qt::blue));
    // An invalid colour is what a cancelled colour dialog returns. The text and the toolbar must
    // keep blue.
    TextMiniToolbar::colorDialogRunner() = [](QWidget*, const QColor&) { return QColor(); };
    fixture.bar()->textColorButton()->click();
    QCOMPARE(fixture.formatAt(2).foreground().color(), QColor(Qt::blue));
    fixture.bar()->alignmentActions().at(2)->trigger();
    QCOMPARE(fixture.edit.editor()->alignment(), Qt::Alignment(Qt::AlignRight));

    // The bold shortcut toggles against the toolbar: bold on, so the selection goes normal.
    fixture.selectAll();
    QVERIFY(fixture.bar()->isBoldChecked());
    // The shortcut's signal is emitted directly, since a real key press would depend on the window
    // having the focus.
    for (QShortcut* shortcut : fixture.edit.findChildren<QShortcut*>())
        if (shortcut->key() == QKeySequence(QKeySequence::Bold))
            emit shortcut->activated();
    QCOMPARE(fixture.formatAt(2).fontWeight(), int(QFont::Normal));
}

void TestWbTextEdit::superscriptAndSubscriptExclude()
{
    TextMiniToolbar bar;
    QSignalSpy super(&bar, &TextMiniToolbar::superscriptChanged);
    QSignalSpy sub(&bar, &TextMiniToolbar::subscriptChanged);
    bar.toggle("subscript")->click();
    bar.toggle("superscript")->click();
    QVERIFY(bar.isSuperscriptChecked());
    QVERIFY(!bar.isSubscriptChecked());
    // Clicking superscript unchecks subscript silently. A second subscriptChanged would tell the
    // editor to go back to normal and could undo the superscript just chosen.
    QCOMPARE(sub.count(), 1);
    QCOMPARE(super.count(), 1);
    QCOMPARE(super.first().first().toBool(), true);
    // Shown from the editor: nothing is sent.
    bar.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    // The total of 2 is one signal from each click above; setting the alignment from code adds
    // none, although the buttons do change.
    QCOMPARE(super.count() + sub.count(), 2);
    QVERIFY(bar.isSubscriptChecked());
}

void TestWbTextEdit::dropdownEntries_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QColor>("color");
    // Rows are made from the swatch table itself, so an entry added there is tested without a
    // change here. The two entries below carry an invalid colour, which tells the test to expect a
    // signal without one.
    for (const ColorPickerDropdown::Swatch& swatch : ColorPickerDropdown::kSwatches)
        QTest::newRow(swatch.toolTip) << swatch.objectName << "changeColor" << QColor(swatch.color);
    QTest::newRow("No Color") << "noColor" << "noColor" << QColor();
    QTest::newRow("Stop Highlighting") << "stopHighlighting" << "stopHighlighting" << QColor();
}

// Every entry closes the menu before it reports, with the colour it shows.
void TestWbTextEdit::dropdownEntries()
{
    QFETCH(QString, entry);
    QFETCH(QString, signal);
    QFETCH(QColor, color);
    ColorPickerDropdown menu;
    menu.popup(QPoint(10, 10));
    QTRY_VERIFY(menu.isVisible());
    QStringList seen;
    // Starts as true so that the last check also fails if no signal arrives at all.
    bool shownAtSignal = true;
    connect(&menu, &ColorPickerDropdown::changeColor, &menu, [&](const QColor& c) {
        seen << QStringLiteral("changeColor ") + c.name();
        shownAtSignal = menu.isVisible();
    });
    connect(&menu, &ColorPickerDropdown::noColor, &menu, [&] {
        seen << QStringLiteral("noColor");
        shownAtSignal = menu.isVisible();
    });
    connect(&menu, &ColorPickerDropdown::stopHighlighting, &menu, [&] {
        seen << QStringLiteral("stopHighlighting");
        shownAtSignal = menu.isVisible();
    });
    // Entries are found by object name, so renaming one breaks this lookup even if the menu looks
    // the same.
    auto* button = menu.findChild<QPushButton*>(entry);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
    // Compares the whole list, so exactly one signal may arrive: for a swatch its name and colour,
    // such as "changeColor #ff0000" for pure red, otherwise the name alone.
    QCOMPARE(seen, QStringList{color.isValid() ? signal + QLatin1Char(' ') + color.name() : signal});
    QVERIFY(!shownAtSignal);
}

// The highlighter: a colour from the menu highlights the selection; the same colour again takes it
// off; "No Color" drags highlights away; any key ends the mode; a new text never starts highlighted.
void TestWbTextEdit::highlighter()
{
    EditorFixture fixture(QStringLiteral("abcdef"));
    QCOMPARE(fixture.bar()->highlightColor(), QColor(Qt::yellow));
    fixture.selectAll();
    // Emitting the menu's signal stands in for a click on a swatch and keeps the popup out of this
    // test.
    emit fixture.bar()->colourMenu()->changeColor(QColor(0, 255, 0));
    QVERIFY(fixture.edit.isHighlighterMode());
    QVERIFY(fixture.bar()->isHighlighterChecked());
    QCOMPARE(fixture.formatAt(3).background().color(), QColor(0, 255, 0));
    // The selection is dropped once it is coloured. With the mode still on, what is selected next
    // counts as a new stroke.
    QVERIFY(!fixture.edit.editor()->textCursor().hasSelection());

    // Dragging over the highlighted text with the same colour: the highlight goes.
    QTextCursor cursor = fixture.edit.editor()->textCursor();
    // textCursor() returns a copy, so nothing happens until setTextCursor(). Anchor 1 and position
    // 4 select "bcd": position 3 checks the c inside the stroke and position 6 the f outside it,
    // which must stay green.
    cursor.setPosition(1);
    cursor.setPosition(4, QTextCursor::KeepAnchor);
    fixture.edit.editor()->setTextCursor(cursor);
    QCOMPARE(fixture.formatAt(3).background().style(), Qt::NoBrush);
    QCOMPARE(fixture.formatAt(6).background().color(), QColor(0, 255, 0));

    // An ordinary key ends the mode and unchecks the button.
    QTest::keyClick(fixture.edit.editor(), Qt::Key_End);
    QVERIFY(!fixture.edit.isHighlighterMode());
    QVERIFY(!fixture.bar()->isHighlighterChecked());

    // "No Color": dragging removes highlights.
    emit fixture.bar()->colourMenu()->noColor();
    QVERIFY(fixture.edit.isHighlighterMode());
    // First the bare cursor, then the selection from 0 to 6, as a press followed by a drag would
    // do. The f at position 6 was still green until now, so the final check proves a real removal.
    cursor.setPosition(0);
    fixture.edit.editor()->setTextCursor(cursor);
    cursor.setPosition(6, QTextCursor::KeepAnchor);
    fixture.edit.editor()->setTextCursor(cursor);
    QCOMPARE(fixture.formatAt(6).background().style(), Qt::NoBrush);

    // "Stop Highlighting" sends the mode off even when the button is already off.
    QSignalSpy off(fixture.bar(), &TextMiniToolbar::highlighterChanged);
    // The first signal turns the mode off, the second comes when it is already off. Both must be
    // passed on, hence at least two records with false as the last.
    emit fixture.bar()->colourMenu()->stopHighlighting();
    QVERIFY(!fixture.edit.isHighlighterMode());
    emit fixture.bar()->colourMenu()->stopHighlighting();
    QCOMPARE(off.last().first().toBool(), false);
    QVERIFY(off.count() >= 2);
}

// Typing marks the dialog dirty; the live text goes out for every change but the placeholder.
void TestWbTextEdit::dirtyAndLiveText()
{
    // One letter short of the placeholder, so typing "t" gives exactly "Enter Text". The dialog is
    // then dirty but no live text may go out, and the "!" that follows makes the text differ
    // again.
    EditorFixture fixture(QStringLiteral("Enter Tex"));
    fixture.board.host.presenter = true;
    fixture.board.doc->editingText = true;
    fixture.edit.editor()->moveCursor(QTextCursor::End);
    fixture.edit.editor()->insertPlainText(QStringLiteral("t"));
    QVERIFY(fixture.edit.isDirty());
    QVERIFY(fixture.board.sink.lines.filter(QStringLiteral("text")).isEmpty());
    fixture.edit.editor()->insertPlainText(QStringLiteral("!"));
    // Polled, since the live text may be sent some time after the change and not within the insert
    // call.
    QTRY_VERIFY(!fixture.board.sink.lines.filter(QStringLiteral("text")).isEmpty());
    fixture.board.doc->editingText = false;

    // Resizing by the grip while shown marks it dirty too.
    EditorFixture resized;
    // Opening sets a size as well, and that must not count as a change by the user; only the later
    // resize may.
    QVERIFY(!resized.edit.isDirty());
    resized.edit.resize(resized.edit.size() + QSize(40, 0));
    QTRY_VERIFY(resized.edit.isDirty());
}

void TestWbTextEdit::tabStops()
{
    EditorFixture fixture;
    const QFont font(QStringLiteral("Liberation Mono"), 10);
    fixture.edit.applyTabSpacing(font);
    // A tab stop is eight spaces wide in the given font. With spaces of 8 pixels, for example,
    // that would be 64.
    QCOMPARE(fixture.edit.tabStopWidth(), 8 * QFontMetrics(font).horizontalAdvance(QLatin1Char(' ')));
}

KX_TEST_MAIN_ISOLATED(TestWbTextEdit)
#include "tst_wbtextedit.moc"
