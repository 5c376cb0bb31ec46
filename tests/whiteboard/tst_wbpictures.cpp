// Pictures and text brought onto a slide, and text edited in place: pasted pictures and the
// question for one larger than the slide, drops, the editor's close in every state, and the URL
// mini toolbar.
#include "wbeditingsupport.h"

#include "tests/support/boxanswerer.h"
#include "tests/support/isolatedhome.h"

#include "whiteboard/document/shapecommands.h"
#include "whiteboard/document/slidecommands.h"
#include "whiteboard/document/textcommands.h"
#include "whiteboard/items/image.h"

#include <QDir>
#include <QGraphicsSceneDragDropEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QtTest>

using namespace KX;
using KxTest::EditingBoard;

namespace {

QPixmap picture(int width, int height, const QColor& color = Qt::darkCyan)
{
    QPixmap pixmap(width, height);
    // A new QPixmap holds undefined pixels, so without the fill the pictures that are pasted,
    // saved and dropped here would have arbitrary content.
    pixmap.fill(color);
    return pixmap;
}

// Answers the next message box by the text of one of its buttons; records its title, its text and
// the buttons it offers ("title|text|button,button", in alphabetical order).
void answerBox(const QString& button, QString* seen)
{
    // This only arms the answerer and returns, so it has to be called before the action that opens
    // the box, and the string behind seen must outlive that action. If no box appears, seen stays
    // empty and the caller's comparison fails.
    KxTest::whenBoxShown([button, seen](QMessageBox* box) {
        QStringList offered;
        for (QAbstractButton* b : box->buttons())
            offered << b->text();
        // Sorting makes the recorded string independent of the order in which the box hands out
        // its buttons.
        offered.sort();
        *seen = box->windowTitle() + QLatin1Char('|') + box->text() + QLatin1Char('|') + offered.join(QLatin1Char(','));
        // Screenshots are taken only when the environment names a folder for them. The title gives
        // the file name, so "Error dropping" is saved as wbpictures-error-dropping.png.
        const QString shots = qEnvironmentVariable("KX_SCREENSHOT_DIR");
        if (!shots.isEmpty() && QDir().mkpath(shots))
            box->grab().save(shots + QStringLiteral("/wbpictures-%1.png").arg(box->windowTitle().toLower().replace(' ', '-')));
        // The return leaves the handler after the click, so the close below is reached only when
        // no button has the wanted text. The "question closed" row relies on that by asking for
        // "none".
        for (QAbstractButton* b : box->buttons())
            if (b->text() == button)
                return b->click();
        box->close();
    });
}

// Delivers a drop to the scene directly, without a view or a real drag. The event does not take
// over the mime data, so the caller still owns it and deletes it after the call.
void drop(Document* doc, QMimeData* data, QPointF at)
{
    QGraphicsSceneDragDropEvent event(QEvent::GraphicsSceneDrop);
    event.setMimeData(data);
    event.setScenePos(at);
    event.setProposedAction(Qt::CopyAction);
    event.setPossibleActions(Qt::CopyAction);
    // Events start out accepted; clearing the flag keeps the document from seeing a drop that
    // looks handled already.
    event.setAccepted(false);
    // sendEvent returns only after the document has handled the event, which is why the event can
    // live on this stack frame and callers can check the result at once.
    QApplication::sendEvent(doc, &event);
}

template <typename Command>
int countOf(const EditingBoard& board)
{
    int n = 0;
    for (int i = 0; i < board.stack()->count(); ++i)
        n += dynamic_cast<const Command*>(board.stack()->command(i)) != nullptr;
    return n;
}

// Puts a text on the slide through an AddShapeCommand, so the undo stack already holds one command
// when the test proper begins. Tests that look at what an edit added therefore start at command 1,
// and the width of 120 set here is the old width they compare with.
Text* existingText(EditingBoard& board, const QString& plain)
{
    Text* text = board.doc->createText(plain, 1.0);
    text->setPos(QPointF(50, 60));
    text->setTextWidth(120);
    new AddShapeCommand(board.doc.get(), text, false);
    return text;
}

} // namespace

// Qt Test runs each private slot as a test, once per row where a slot of the same name ending in
// _data fills a table. Every test builds its own EditingBoard, so stack, host records and editor
// state do not carry over between rows.
class TestWbPictures : public QObject
{
    Q_OBJECT

private slots:
    void pastedPicture_data();
    void pastedPicture();
    void droppedFiles();
    void dropsOnAViewerDoNothing();
    void droppedPictureAndText_data();
    void droppedPictureAndText();
    void closingTheEditor_data();
    void closingTheEditor();
    void emptiedTextGoesOnce();
    void editorOpensWhereTheTextIs();
    void urlMiniToolbar_data();
    void urlMiniToolbar();
};

void TestWbPictures::pastedPicture_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("answer"); // empty: no question
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<QRectF>("slide");
    QTest::addColumn<int>("commands");
    const QRectF slide(0, 0, 400, 300);
    // Exactly the slide's size still fits, so there is no question; the next row is one unit wider
    // and is asked about.
    QTest::newRow("as large as the slide") << QSize(400, 300) << "" << QRectF(0, 0, 400, 300) << slide << 1;
    // Resizing makes the slide take the picture's size in both directions: the width grows from
    // 400 to 401 while the height shrinks from 300 to 200. That is a command of its own ahead of
    // the picture's.
    QTest::newRow("resize slide") << QSize(401, 200) << "Resize Slide" << QRectF(0, 0, 401, 200) << QRectF(0, 0, 401, 200) << 2;
    // Scaling keeps the proportions: 400 / 800 is 0.5, so the height of 200 becomes 100.
    QTest::newRow("scale contents") << QSize(800, 200) << "Scale Contents" << QRectF(0, 0, 400, 100) << slide << 1;
    // Closing the box does not cancel the paste. The picture goes in at full size and sticks out
    // of the unchanged slide by one unit.
    QTest::newRow("question closed") << QSize(400, 301) << "none" << QRectF(0, 0, 400, 301) << slide << 1;
}

void TestWbPictures::pastedPicture()
{
    QFETCH(QSize, size);
    QFETCH(QString, answer);
    QFETCH(QRectF, rect);
    QFETCH(QRectF, slide);
    QFETCH(int, commands);
    EditingBoard board;
    // The host gives out this id next, so the picture on the slide must carry 40 further down.
    board.host.nextImageId = 40;
    QString seen;
    if (!answer.isEmpty())
        answerBox(answer, &seen);
    board.doc->addImage(picture(size.width(), size.height()), true, QString(), QPointF(0, 0));
    if (answer.isEmpty())
        QVERIFY(seen.isEmpty());
    else
        QCOMPARE(seen, QStringLiteral("Slide not large enough|The pasted contents are larger than the slide.\n"
                                      "Do you want to resize the slide to fit the contents\n"
                                      "or scale the contents to fit the slide?|Resize Slide,Scale Contents"));
    QCOMPARE(board.stack()->count(), commands);
    // With two commands the slide's resize has to come first on the stack, before the picture is
    // added.
    if (commands == 2)
        QVERIFY(dynamic_cast<const SetBackgroundRectCommand*>(board.command(0)));
    QCOMPARE(board.doc->sceneRect(), slide);
    auto* image = static_cast<Image*>(board.shapes().first());
    QCOMPARE(image->rect(), rect);
    QCOMPARE(image->pos(), QPointF(0, 0));
    QCOMPARE(image->imageId(), 40);
    QVERIFY(image->isSelected());
    // The cache gets the picture in its pasted size even when the shape is scaled: the 800 by 200
    // row caches 800x200 although its rectangle is 400 by 100.
    QCOMPARE(board.host.cached, QStringList{QStringLiteral("pixmap 3 1 %1x%2").arg(size.width()).arg(size.height())});
    // Each command on the stack is sent exactly once, the slide's resize included.
    QCOMPARE(board.host.sent.size(), commands);
}

void TestWbPictures::droppedFiles()
{
    EditingBoard board;
    QTemporaryDir dir;
    // The second file has a picture's suffix but text inside, so the suffix alone cannot make it
    // pass as an image.
    const QString good = dir.filePath("good.png"), bad = dir.filePath("notes.png");
    QVERIFY(picture(40, 20).save(good));
    QFile notes(bad);
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("not a picture");
    // Closing flushes the buffered text to disk, so the drop reads the real content and not an
    // empty file.
    notes.close();
    // A web address whose path names the picture on this machine: it names no local file.
    const QUrl web(QStringLiteral("http://example.org") + good);
    QString seen;
    answerBox(QStringLiteral("OK"), &seen);
    auto* data = new QMimeData;
    // One usable file stands among three that are not, with failures both before and after it. The
    // drop must still add the good one, and it reports the others in a single box.
    data->setUrls({QUrl::fromLocalFile(bad), web, QUrl::fromLocalFile(good), QUrl::fromLocalFile(dir.filePath("missing.png"))});
    drop(board.doc.get(), data, QPointF(200, 150));
    delete data;
    QCOMPARE(seen, QStringLiteral("Error dropping|E1010400: Not all of the dropped items couldn't be processed into images.\n"
                                  "Please only drop image files.|OK"));
    QCOMPARE(board.shapes().size(), 1);
    auto* image = static_cast<Image*>(board.shapes().first());
    QCOMPARE(image->rect(), QRectF(0, 0, 40, 20));
    // Its centre (whole units) is on the drop.
    QCOMPARE(image->pos(), QPointF(200 - 19, 150 - 9));
    // A dropped file is cached by its path, not as a pixmap, and the rejected entries leave
    // nothing in the cache.
    QCOMPARE(board.host.cached, QStringList{QStringLiteral("file 3 1 ") + good});
}

void TestWbPictures::dropsOnAViewerDoNothing()
{
    EditingBoard board;
    board.workbook.viewer = true;
    auto* data = new QMimeData;
    data->setText(QStringLiteral("hello"));
    // The event is built here instead of through drop() because the test has to read its accepted
    // flag afterwards.
    QGraphicsSceneDragDropEvent event(QEvent::GraphicsSceneDrop);
    event.setMimeData(data);
    event.setScenePos(QPointF(10, 10));
    QApplication::sendEvent(board.doc.get(), &event);
    delete data;
    // A new event counts as accepted, so a false here was set while the document handled it.
    QVERIFY(!event.isAccepted());
    QVERIFY(board.shapes().isEmpty());
}

void TestWbPictures::droppedPictureAndText_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("plain");  // what the text shape shows; empty for a picture
    QTest::addColumn<double>("width");   // its text width afterwards
    QTest::newRow("picture") << "image" << "" << "" << 0.0;
    // The markup is interpreted, so the plain text has no tags. A text width of -1 is Qt's value
    // for a text item without a fixed width.
    QTest::newRow("html") << "html" << "<b>Bold</b> words" << "Bold words" << -1.0;
    QTest::newRow("plain text keeps its markup as text") << "text" << "<b>not bold</b>" << "<b>not bold</b>" << -1.0;
    // Two words of 60 letters run past the slide's 400 units, so the text is given the slide's
    // width and can wrap at the space.
    QTest::newRow("text wider than the slide") << "text" << QString(60, QLatin1Char('W')) + " " + QString(60, QLatin1Char('W'))
                                               << QString(60, QLatin1Char('W')) + " " + QString(60, QLatin1Char('W')) << 400.0;
}

void TestWbPictures::droppedPictureAndText()
{
    QFETCH(QString, kind);
    QFETCH(QString, content);
    QFETCH(QString, plain);
    QFETCH(double, width);
    EditingBoard board;
    auto* data = new QMimeData;
    if (kind == "image")
        data->setImageData(picture(30, 10).toImage());
    else if (kind == "html")
        data->setHtml(content);
    else
        data->setText(content);
    drop(board.doc.get(), data, QPointF(150, 100));
    delete data;
    QCOMPARE(board.shapes().size(), 1);
    QCOMPARE(board.stack()->count(), 1);
    Item* shape = board.shapes().first();
    if (kind == "image") {
        // The integer centre of a 30 by 10 picture is (14, 4), which puts the corner at (136, 96).
        QCOMPARE(shape->pos(), QPointF(150 - 14, 100 - 4));
        return;
    }
    auto* text = static_cast<Text*>(shape);
    QCOMPARE(text->toPlainText(), plain);
    QCOMPARE(text->textWidth(), width);
    // Placed before its width was set, with the centre of its first rectangle on the drop.
    if (width < 0)
        QCOMPARE(text->pos() + text->rect().center(), QPointF(150, 100));
}

void TestWbPictures::closingTheEditor_data()
{
    QTest::addColumn<bool>("isNew");
    // The result column is what textEditClosed receives: 1 keeps the edit and 0 cancels it. The
    // commands column lists the ids of the commands the edit adds, as text and in stack order.
    QTest::addColumn<QString>("edit"); // "type", "resize", "none", "empty"
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<bool>("closed");
    QTest::newRow("new text typed") << true << "type" << 1 << QStringList{"1"} << true;
    QTest::newRow("new text untouched") << true << "none" << 1 << QStringList() << true;
    QTest::newRow("new text emptied") << true << "empty" << 1 << QStringList() << true;
    // Cancelling wins over what was typed, so a new text leaves neither a command nor a shape.
    QTest::newRow("new text cancelled") << true << "type" << 0 << QStringList() << true;
    QTest::newRow("text changed") << false << "type" << 1 << QStringList{"3"} << true;
    QTest::newRow("text resized only") << false << "resize" << 1 << QStringList{"5"} << true;
    QTest::newRow("text unchanged") << false << "none" << 1 << QStringList() << true;
    QTest::newRow("text emptied") << false << "empty" << 1 << QStringList{"2"} << true;
    QTest::newRow("text edit cancelled") << false << "type" << 0 << QStringList() << true;
}

void TestWbPictures::closingTheEditor()
{
    QFETCH(bool, isNew);
    QFETCH(QString, edit);
    QFETCH(int, result);
    QFETCH(QStringList, commands);
    QFETCH(bool, closed);
    EditingBoard board;
    // An existing text has its own add command on the stack, which must not be counted as a result
    // of the edit.
    const int before = isNew ? 0 : 1;
    Text* text = nullptr;
    if (isNew) {
        board.tool(Item::TextItem, Item::PlainTextStyle);
        board.drag(QPointF(20, 30), QPointF(169, 79));
    } else {
        text = existingText(board, QStringLiteral("Notes"));
        board.doc->editText(text);
    }
    KxTest::RecordingEditor* editor = board.editing.editor;
    QVERIFY(editor->isVisible());
    QCOMPARE(board.editing.calls.filter("textTools"), QStringList{"textTools 0"});
    if (edit == "type")
        editor->box->setHtml(QStringLiteral("<p>Notes and <b>more</b></p>"));
    else if (edit == "empty")
        editor->box->clear();
    else if (edit == "resize")
        editor->resize(editor->width() + 40, editor->height());

    QCOMPARE(board.doc->textEditClosed(result), closed);
    QCOMPARE(editor->isVisible(), !closed);
    QVERIFY(!board.doc->editingText);
    QStringList made;
    for (int i = before; i < board.stack()->count(); ++i)
        made << QString::number(board.command(i)->commandId());
    QCOMPARE(made, commands);
    // Opening switches the text tools with 0; closing restores the defaults, switches the tools
    // with 1 and then activates the host. The order is the same in every row, cancelled edits
    // included.
    QCOMPARE(board.editing.calls.filter(QRegularExpression("^(textTools|textDefaults|activateHost)")),
             (QStringList{"textTools 0", "textDefaults", "textTools 1", "activateHost"}));
    if (isNew && commands.isEmpty())
        QVERIFY(board.shapes().isEmpty());
    if (isNew && !commands.isEmpty()) {
        auto* added = static_cast<Text*>(board.shapes().first());
        QCOMPARE(added->toPlainText(), QStringLiteral("Notes and more"));
        QCOMPARE(added->textWidth(), double(editor->textAreaWidth()));
        QCOMPARE(added->pos(), QPointF(20, 30));
    }
    if (!isNew && edit == "resize") {
        // Command 0 is the one from existingText, so the resize is command 1.
        const auto* rect = static_cast<const SetShapeRectCommand*>(board.command(1));
        QCOMPARE(rect->oldRect.width(), 120.0);
        QCOMPARE(rect->newRect.width(), double(editor->textAreaWidth()));
    }
    // With no edit open, closing again does nothing.
    QVERIFY(!board.doc->textEditClosed(1));
    QCOMPARE(board.stack()->count(), before + commands.size());
}

void TestWbPictures::emptiedTextGoesOnce()
{
    EditingBoard board;
    Text* text = existingText(board, QStringLiteral("Notes"));
    board.tool(Item::TextItem, Item::PlainTextStyle);
    board.doc->editText(text);
    board.editing.editor->box->clear();
    // Pressing elsewhere, releasing and hiding the mini toolbars can each lead to the editor being
    // closed. Three rounds show that the emptied text is removed by one command only, however
    // often that happens.
    for (int i = 0; i < 3; ++i) {
        board.press(QPointF(300, 250));
        board.release(QPointF(300, 250));
        board.doc->hideMiniToolbars();
    }
    QCOMPARE(board.stack()->count(), 2);
    QCOMPARE(board.command(1)->commandId(), 2);
    // Only the removal is sent; the add made by existingText is not.
    QCOMPARE(board.host.sent.size(), 1);
    QVERIFY(board.shapes().isEmpty());
}

void TestWbPictures::editorOpensWhereTheTextIs()
{
    EditingBoard board;
    Text* text = existingText(board, QStringLiteral("Tabs"));
    text->setPos(QPointF(50.4, 59.6));
    board.doc->currentPen.setColor(Qt::darkRed);
    board.doc->editText(text);
    KxTest::RecordingEditor* editor = board.editing.editor;
    // The position (50.4, 59.6) is rounded to (50, 60). The editor begins 28 higher, at 32, and is
    // 28 taller than the text, so its lower part lies exactly over it.
    QCOMPARE(editor->geometry(), QRect(50, 60 - 28, int(text->rect().width()), int(28 + text->rect().height())));
    QCOMPARE(editor->tabStop, 8); // the default spacing, the text having none
    QCOMPARE(editor->color, QColor(Qt::darkRed));
    QCOMPARE(board.doc->pressPos, QPoint(50, 60));
    // Cancelling ends the first edit without changing the text, so the second opening shows the
    // effect of the tab spacing alone.
    board.doc->textEditClosed(0);
    text->setTabSpacing(24);
    board.doc->editText(text);
    QCOMPARE(editor->tabStop, 24);
    // The editor has to be closed before the link check, or it would still be visible from the
    // edit before.
    board.doc->textEditClosed(0);
    // A link text is edited through its link dialog, never here.
    text->setUrlMode(true, board.doc.get());
    board.doc->editText(text);
    QVERIFY(!editor->isVisible());
    QVERIFY(!board.doc->editingText);
}

void TestWbPictures::urlMiniToolbar_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("button");
    QTest::addColumn<QStringList>("opened");
    QTest::newRow("launch for everyone") << "https://example.org/a" << 0 << QStringList{"https://example.org/a"};
    QTest::newRow("launch for me") << "https://example.org/a" << 1 << QStringList{"https://example.org/a"};
    QTest::newRow("edit") << "https://example.org/a" << 2 << QStringList();
    // The launch button is pressed as in the first row, so only the link's scheme keeps it from
    // being opened.
    QTest::newRow("a local file is not launched") << "file:///etc/passwd" << 0 << QStringList();
}

void TestWbPictures::urlMiniToolbar()
{
    QFETCH(QString, link);
    QFETCH(int, button);
    QFETCH(QStringList, opened);
    EditingBoard board;
    Text* text = existingText(board, QStringLiteral("Site"));
    text->setUrlLink(link);
    text->setUrlMode(true, board.doc.get());
    board.doc->showUrlToolbarFor(text);
    board.doc->SlotUrlMiniToolbarButtonPressed(button);
    QCOMPARE(board.host.opened, opened);
    // Only the edit button selects the text; launching leaves the selection alone.
    QCOMPARE(text->isSelected(), button == 2);
}

KX_TEST_MAIN_ISOLATED(TestWbPictures)
#include "tst_wbpictures.moc"
