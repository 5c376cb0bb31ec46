#include "dialogs/whiteboard/textdefaults.h"
#include "tests/support/boxanswerer.h"
#include "tests/support/isolatedhome.h"
#include "tests/whiteboard/wbwindowsupport.h"
#include "whiteboard/document/document.h"
#include "whiteboard/document/shapecommands.h"
#include "whiteboard/document/undostack.h"
#include "whiteboard/document/valuecommands.h"
#include "whiteboard/items/ellipse.h"
#include "whiteboard/items/text.h"
#include "whiteboard/panels/textedit.h"
#include "whiteboard/panels/texteditcontent.h"
#include "whiteboard/panels/textminitoolbar.h"
#include "whiteboard/window/pointerdialog.h"
#include "whiteboard/window/rotatedialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QtTest>

using namespace KX;
using KxTest::HostedWindow;

namespace {

struct Fixture : HostedWindow
{
    Fixture() { host.callState(true, true, true, true); }

    Ellipse* ellipse(double rotation = 0)
    {
        Ellipse* item = slide()->createEllipse(QRectF(0, 0, 80, 40), QBrush(Qt::white), QPen(Qt::black, 2), 1.0);
        item->setPos(QPointF(100, 100));
        item->setRotation(rotation);
        new AddShapeCommand(slide(), item, true);
        slide()->clearSelection();
        item->graphicsItem()->setSelected(true);
        return item;
    }
    void mouse(QEvent::Type type, const QPointF& scenePos)
    {
        QGraphicsView* view = slide()->view();
        const QPoint local = view->mapFromScene(scenePos);
        QMouseEvent event(type, local, view->viewport()->mapToGlobal(local), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &event);
    }
    void doubleClick(const QPointF& at)
    {
        mouse(QEvent::MouseButtonPress, at);
        mouse(QEvent::MouseButtonRelease, at);
        mouse(QEvent::MouseButtonDblClick, at);
        mouse(QEvent::MouseButtonRelease, at);
    }
};

QSettings store()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kestrix"), QStringLiteral("Panoptix"));
}

// The window with the tool windows that float over it, as a person sees them.
void shootWithToolWindows(QWidget* window, const QList<QWidget*>& floating, const char* name)
{
    const QByteArray dir = qgetenv("KX_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QRect area = window->frameGeometry();
    for (QWidget* w : floating)
        area |= w->geometry();
    QPixmap shot(area.size());
    shot.fill(Qt::darkGray);
    QPainter painter(&shot);
    painter.drawPixmap(window->geometry().topLeft() - area.topLeft(), window->grab());
    for (QWidget* w : floating)
        painter.drawPixmap(w->geometry().topLeft() - area.topLeft(), w->grab());
    painter.end();
    QVERIFY(shot.save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + QLatin1String(name)));
}

// The width of what is drawn dark in `image`, from its first such column to its last.
int inkWidth(const QImage& image)
{
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() > 128 && qGray(c.rgb()) < 128) {
                first = first < 0 ? x : first;
                last = x;
                break;
            }
        }
    return first < 0 ? 0 : last - first + 1;
}

void shoot(QWidget* widget, const QString& name)
{
    const QByteArray dir = qgetenv("KX_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        QVERIFY(widget->grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + name));
}

} // namespace

class TestWbWindowDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void textEditorOpensOverItem();
    void textEditorAtTheItemsSize();
    void textToolClickNearTheEdge();
    void textDefaultsFromTheMenu();
    void rotateCustom_data();
    void rotateCustom();
    void rotateCustomSeveral();
    void rotateWithoutSelection();
    void pointerDialogLayouts();
    void pointerDialogGoesWithTheCall();
    void pointerDialogSettings();
    void pointerDialogPosition();
    void pointerDialogCloseAndDefaults();
};

void TestWbWindowDialogs::init()
{
    store().clear();
    SharedWhiteBoard::rotateDialogRunner() = nullptr;
}

// Double-clicking a text item opens the editor on it, the toolbar right above; Done records the
// change as one undoable command.
void TestWbWindowDialogs::textEditorOpensOverItem()
{
    Fixture f;
    f.window.resize(900, 650);
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    Text* text = f.slide()->createText(QStringLiteral("hello world"), 1.0);
    text->setPos(QPointF(120, 160));
    new AddShapeCommand(f.slide(), text, true);
    const int commands = f.slide()->getUndoStack()->count();
    f.doubleClick(text->mapToScene(text->boundingRect().center()));
    auto* edit = dynamic_cast<TextEdit*>(f.slide()->textEditor);
    QVERIFY(edit);
    QTRY_VERIFY(edit->isVisible());
    QTRY_VERIFY(edit->toolbar()->isVisible());
    QCOMPARE(edit->plainText(), QStringLiteral("hello world"));
    QCOMPARE(edit->toolbar()->geometry().bottom() + 1, edit->y());
    QCOMPARE(edit->toolbar()->x(), edit->x());
    // Over the item: the dialog's text area starts where the item is on screen.
    QGraphicsView* view = f.slide()->view();
    const QPoint itemOnScreen = view->viewport()->mapToGlobal(view->mapFromScene(text->pos()));
    QCOMPARE(edit->x(), itemOnScreen.x());
    QCOMPARE(edit->y(), itemOnScreen.y() - 28);
    shootWithToolWindows(&f.window, {edit, edit->toolbar()}, "wbwindowdialogs-texteditor.png");

    edit->editor()->moveCursor(QTextCursor::End);
    edit->editor()->insertPlainText(QStringLiteral("!"));
    edit->acceptButton()->click();
    QVERIFY(!edit->isVisible());
    QVERIFY(!edit->toolbar()->isVisible());
    QCOMPARE(text->toPlainText(), QStringLiteral("hello world!"));
    // The text and the text width, each undoable.
    QCOMPARE(f.slide()->getUndoStack()->count(), commands + 2);
    f.window.undo();
    f.window.undo();
    QCOMPARE(text->toPlainText(), QStringLiteral("hello world"));
}

// On a screen whose interface is scaled (here 125 %) the slide draws a text's sizes scaled back:
// the editor shows the text as large as the item shows it, not a quarter larger.
void TestWbWindowDialogs::textEditorAtTheItemsSize()
{
    Fixture f;
    f.window.setUiScale(1.25f);
    f.window.resize(900, 650);
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    Text* text = f.slide()->createText(QString(), 1.0);
    text->setHtml(QStringLiteral("<span style=\"font-family:'Arial'; font-size:20pt; font-weight:600;\">Hello guest</span>"));
    text->setTextWidth(300);
    text->setPos(QPointF(60, 160));
    new AddShapeCommand(f.slide(), text, true);
    text->scaleFontSizes(text->toHtml());
    const int onSlide = inkWidth(text->textImage().toImage());
    QVERIFY(onSlide > 50);
    f.doubleClick(text->mapToScene(text->boundingRect().center()));
    auto* edit = dynamic_cast<TextEdit*>(f.slide()->textEditor);
    QVERIFY(edit);
    QTRY_VERIFY(edit->isVisible());
    QTest::qWait(100);
    const int inEditor = inkWidth(edit->editor()->viewport()->grab().toImage());
    shootWithToolWindows(&f.window, {edit, edit->toolbar()}, "wbwindowdialogs-texteditor-scaled.png");
    QVERIFY2(qAbs(inEditor - onSlide) <= onSlide / 20,
             qPrintable(QStringLiteral("%1 px in the editor, %2 px on the slide").arg(inEditor).arg(onSlide)));
    // The text keeps its own size: 20 points.
    edit->acceptButton()->click();
    QVERIFY(text->toHtml().contains(QLatin1String("font-size:20pt")));
}

// A click with the Text tool near the board's right edge: the box takes a line of text, as far as
// the slide reaches, and the editor's tool row stays over the board. Escape on the slide, or the
// board put away, ends the edit: no window of it stays on the screen.
void TestWbWindowDialogs::textToolClickNearTheEdge()
{
    Fixture f;
    // Narrower than the slide: the board shows its left part, to the view's right edge.
    f.window.resize(600, 650);
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    Document* slide = f.slide();
    QGraphicsView* view = slide->view();
    const QRect board(view->viewport()->mapToGlobal(QPoint(0, 0)), view->viewport()->size());
    auto* edit = dynamic_cast<TextEdit*>(slide->textEditor);
    QVERIFY(edit);
    const auto clickText = [&](const QPointF& at) {
        slide->slotCurrentToolChanged(Item::TextItem, Item::PlainTextStyle);
        f.mouse(QEvent::MouseButtonPress, at);
        f.mouse(QEvent::MouseButtonRelease, at);
        QTRY_VERIFY(edit->isVisible() && edit->toolbar()->isVisible());
    };

    // In the middle of the slide: a box wider than the placeholder's two words.
    clickText(QPointF(100, 200));
    QVERIFY2(edit->textAreaWidth() >= 200, qPrintable(QString::number(edit->textAreaWidth())));
    shootWithToolWindows(&f.window, {edit, edit->toolbar()}, "wbwindowdialogs-texttool-click.png");
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(slide, &escape);
    QVERIFY(!edit->isVisible() && !edit->toolbar()->isVisible());

    // Near the right edge of what the board shows.
    const QPointF nearEdge = view->mapToScene(QPoint(view->viewport()->width() - 60, 200));
    QVERIFY(slide->sceneRect().contains(nearEdge));
    clickText(nearEdge);
    QVERIFY2(edit->toolbar()->geometry().right() <= board.right(),
             qPrintable(QStringLiteral("tool row to %1, board to %2").arg(edit->toolbar()->geometry().right()).arg(board.right())));
    QVERIFY(edit->toolbar()->x() >= board.left());
    shootWithToolWindows(&f.window, {edit, edit->toolbar()}, "wbwindowdialogs-texttool-edge.png");
    // The board put away (signing out hides it): the edit ends, its windows with it.
    f.window.hide();
    QTRY_VERIFY(!edit->isVisible());
    QVERIFY(!edit->toolbar()->isVisible());
    QCOMPARE(slide->editingText, false);
}

// "Configure Text Defaults..." opens the dialog; the font chosen there is where new text starts, and
// the font panel shows it.
void TestWbWindowDialogs::textDefaultsFromTheMenu()
{
    Fixture f;
    bool shown = false;
    KxTest::pollWhileTestRuns([&shown] {
        auto* dialog = qobject_cast<TextDefaults*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return false;
        shown = true;
        dialog->form().cbFontFamily->setCurrentText(QStringLiteral("Times New Roman"));
        dialog->form().cbFontSize->setCurrentText(QStringLiteral("18"));
        dialog->form().chkBold->setChecked(true);
        dialog->accept();
        return true;
    });
    f.window.form()->actionConfigure_Text->trigger();
    QVERIFY(shown);
    QCOMPARE(f.window.currentFont().family(), QStringLiteral("Times New Roman"));
    QCOMPARE(f.window.currentFont().pointSize(), 18);
    QVERIFY(f.window.currentFont().bold());
    QCOMPARE(f.window.fontFamilyBox()->currentText(), QStringLiteral("Times New Roman"));
}

void TestWbWindowDialogs::rotateCustom_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("shown");
    QTest::addColumn<double>("after");
    QTest::addColumn<bool>("recorded");
    QTest::newRow("45.7 opens at 45, OK") << 45.7 << "ok" << 45 << 45.0 << true;
    QTest::newRow("45.7, Cancel restores") << 45.7 << "cancel" << 45 << 45.7 << false;
    QTest::newRow("-30 opens at 330") << -30.0 << "ok" << 330 << 330.0 << true;
    QTest::newRow("400 clamps to 359") << 400.0 << "ok" << 359 << 359.0 << true;
    QTest::newRow("Shift: 44 snaps to 30") << 0.0 << "shift 44" << 30 << 30.0 << true;
    QTest::newRow("Shift: 359 snaps to 345") << 0.0 << "shift 359" << 345 << 345.0 << true;
    QTest::newRow("any key release ends snapping") << 0.0 << "released 44" << 44 << 44.0 << true;
    QTest::newRow("up arrow wraps 359 to 0") << 359.0 << "wrap" << 0 << 0.0 << true;
}

// "Rotate Custom…" turns the selected item live; OK records one command from the starting angle
// and position, Cancel puts both back.
void TestWbWindowDialogs::rotateCustom()
{
    QFETCH(double, start);
    QFETCH(QString, action);
    QFETCH(int, shown);
    QFETCH(double, after);
    QFETCH(bool, recorded);
    Fixture f;
    Ellipse* item = f.ellipse(start);
    const QPointF startPos = item->pos();
    const int commands = f.slide()->getUndoStack()->count();
    int live = -1;
    QPointF livePos;
    SharedWhiteBoard::rotateDialogRunner() = [&](RotateDialog* dialog) {
        QVERIFY(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
        if (action.startsWith(QLatin1String("shift")) || action.startsWith(QLatin1String("released"))) {
            QTest::keyPress(dialog, Qt::Key_Shift, Qt::ShiftModifier);
            QVERIFY(dialog->isShiftHeld());
            if (action.startsWith(QLatin1String("released")))
                QTest::keyRelease(dialog, Qt::Key_A);
            dialog->slider()->setValue(action.section(QLatin1Char(' '), 1).toInt());
        } else if (action == QLatin1String("wrap")) {
            dialog->spinBox()->stepUp();
        }
        QCOMPARE(dialog->spinBox()->value(), shown);
        QCOMPARE(dialog->slider()->value(), shown);
        live = qRound(item->rotation());
        livePos = item->pos();
        if (action == QLatin1String("cancel"))
            dialog->reject();
        else
            dialog->accept();
    };
    f.window.form()->actionRotateCustom->trigger();
    QCOMPARE(live, shown);
    QCOMPARE(item->rotation(), after);
    UndoStack* stack = f.slide()->getUndoStack();
    QCOMPARE(stack->count(), commands + (recorded ? 1 : 0));
    if (!recorded) {
        QCOMPARE(item->pos(), startPos);
        return;
    }
    auto* command = dynamic_cast<const SetShapeRotateAngleCommand*>(stack->command(stack->count() - 1));
    QVERIFY(command);
    QCOMPARE(command->oldAngle, start);
    QCOMPARE(command->newAngle, double(shown));
    QCOMPARE(command->oldPos, startPos);
    QCOMPARE(item->pos(), livePos);
    f.window.undo();
    QCOMPARE(item->rotation(), start);
    QCOMPARE(item->pos(), startPos);
}

// With two shapes selected "Rotate Custom…" opens on the first one's angle and turns both by as
// much: one command each, undone one by one.
void TestWbWindowDialogs::rotateCustomSeveral()
{
    Fixture f;
    Ellipse* a = f.ellipse(10);
    Ellipse* b = f.ellipse(40);
    b->setPos(QPointF(250, 100));
    a->graphicsItem()->setSelected(true);
    f.window.updateShapeActions();
    QVERIFY(f.window.form()->actionRotateCustom->isEnabled());
    const int commands = f.slide()->getUndoStack()->count();
    int opened = -1;
    SharedWhiteBoard::rotateDialogRunner() = [&](RotateDialog* dialog) {
        opened = dialog->spinBox()->value();
        dialog->spinBox()->setValue(opened + 45);
        dialog->accept();
    };
    f.window.form()->actionRotateCustom->trigger();
    QVERIFY(opened == 10 || opened == 40);
    QCOMPARE(a->rotation(), 55.0);
    QCOMPARE(b->rotation(), 85.0);
    QCOMPARE(f.slide()->getUndoStack()->count(), commands + 2);
    f.window.undo();
    f.window.undo();
    QCOMPARE(a->rotation(), 10.0);
    QCOMPARE(b->rotation(), 40.0);
}

void TestWbWindowDialogs::rotateWithoutSelection()
{
    Fixture f;
    bool ran = false;
    SharedWhiteBoard::rotateDialogRunner() = [&](RotateDialog*) { ran = true; };
    f.window.form()->actionRotateCustom->trigger();
    QVERIFY(!ran);
    // A dialog on a slide without a selection only moves its controls.
    RotateDialog dialog(nullptr, f.slide(), 10, 0, 0);
    const int commands = f.slide()->getUndoStack()->count();
    dialog.slider()->setValue(90);
    QCOMPARE(dialog.spinBox()->value(), 90);
    dialog.accept();
    QCOMPARE(f.slide()->getUndoStack()->count(), commands);
}

void TestWbWindowDialogs::pointerDialogLayouts()
{
    Fixture f;
    PointerDialog* dialog = f.window.pointerDialog();
    QVERIFY(dialog->clickToPointButton()->isChecked());
    QVERIFY(dialog->dontDisplayNamesButton()->isChecked());
    QVERIFY(!dialog->guestPointersBox()->isChecked());
    QVERIFY(!dialog->visibleToOthersBox()->isChecked());
    QVERIFY(!dialog->isLocked());
    f.window.form()->actionPointersDialog->trigger();
    QTRY_VERIFY(dialog->isVisible());
    QCOMPARE(dialog->size(), PointerDialog::kPresenterSize);
    QVERIFY(dialog->guestPointersBox()->isVisible());
    QVERIFY(dialog->lockButton()->isVisible());
    shoot(dialog, QStringLiteral("wbwindowdialogs-pointers-presenter.png"));

    // A viewer sees only the choice of how the own pointer moves.
    f.host.callState(true, false, true, false);
    f.window.form()->actionPointersDialog->trigger();
    QCOMPARE(dialog->size(), PointerDialog::kViewerSize);
    QVERIFY(!dialog->guestPointersBox()->isVisible());
    QVERIFY(!dialog->lockButton()->isVisible());
    QVERIFY(!dialog->restoreDefaultsButton()->isVisible());
    QVERIFY(dialog->followsMouseButton()->isVisible());
    shoot(dialog, QStringLiteral("wbwindowdialogs-pointers-viewer.png"));

    dialog->setPointerMode(2);
    QCOMPARE(dialog->currentPointerMode(), 2);
}

// The call's end (a sign-out, the meeting ended) stops the pointer and takes the open dialog with it.
void TestWbWindowDialogs::pointerDialogGoesWithTheCall()
{
    Fixture f;
    f.window.form()->actionPointersDialog->trigger();
    PointerDialog* dialog = f.window.pointerDialog();
    QTRY_VERIFY(dialog->isVisible());
    f.host.callState(false, false, false, false);
    QTRY_VERIFY(!dialog->isVisible());
}

// "Set as Default" stores the six choices; a new window reads them back once.
void TestWbWindowDialogs::pointerDialogSettings()
{
    {
        Fixture f;
        PointerDialog* dialog = f.window.pointerDialog();
        dialog->guestPointersBox()->click();
        dialog->visibleToOthersBox()->click();
        dialog->displayNamesButton()->click();
        dialog->followsMouseButton()->click();
        dialog->lockButton()->click();
        QCOMPARE(dialog->lockButton()->text(), QStringLiteral("Unlock Pointers"));
        dialog->show();
        dialog->move(300, 200);
        QTRY_COMPARE(dialog->pos(), QPoint(300, 200));
        dialog->setAsDefaultButton()->click();
        QSettings settings = store();
        QCOMPARE(settings.value("wb_AllowGuestPointers").toBool(), true);
        QCOMPARE(settings.value("wb_ShowPointerNames").toBool(), true);
        QCOMPARE(settings.value("wb_LockedPointers").toBool(), true);
        QCOMPARE(settings.value("wb_PointersClickToMove").toBool(), false);
        QCOMPARE(settings.value("wb_PointersVisibleToOthers").toBool(), true);
        QCOMPARE(settings.value("wb_PointerDialogPos").toPoint(), dialog->geometry().topLeft());
    }
    Fixture f;
    PointerDialog* dialog = f.window.pointerDialog();
    QVERIFY(dialog->guestPointersBox()->isChecked());
    QVERIFY(dialog->visibleToOthersBox()->isChecked());
    QVERIFY(dialog->displayNamesButton()->isChecked());
    QVERIFY(dialog->followsMouseButton()->isChecked());
    QCOMPARE(dialog->currentPointerMode(), 0);
    QVERIFY(dialog->isLocked());
    QVERIFY(f.window.pointersLocked());
    QVERIFY(f.window.guestPointersAllowed());
    QVERIFY(f.window.showPointerNames());
    QCOMPARE(dialog->geometry().topLeft(), QPoint(300, 200));

    // Read once only: later changes of the store change nothing.
    store().setValue("wb_AllowGuestPointers", false);
    dialog->readSettings();
    QVERIFY(dialog->guestPointersBox()->isChecked());
}

void TestWbWindowDialogs::pointerDialogPosition()
{
    Fixture f;
    PointerDialog* dialog = f.window.pointerDialog();
    QCOMPARE(dialog->pos(), f.window.pos() + QPoint(PointerDialog::kWindowOffsetX, 0));
    dialog->show();
    dialog->move(140, 5);
    QTRY_COMPARE(dialog->pos(), QPoint(140, PointerDialog::kMinTop));
    dialog->move(150, 22);
    QTRY_COMPARE(dialog->pos(), QPoint(150, 22));
    // A layout change after the options were read keeps the dialog where the user put it.
    dialog->setPresenterControlsVisible(false);
    QCOMPARE(dialog->pos(), QPoint(150, 22));
}

// Closing hides the dialog and stops the pointer but keeps the choices; "Restore Defaults" brings
// back Click to Point, no names and unlocked, and tells the participants.
void TestWbWindowDialogs::pointerDialogCloseAndDefaults()
{
    Fixture f;
    PointerDialog* dialog = f.window.pointerDialog();
    dialog->show();
    dialog->followsMouseButton()->click();
    dialog->displayNamesButton()->click();
    dialog->lockButton()->click();
    QVERIFY(!dialog->close());
    QVERIFY(!dialog->isVisible());
    QVERIFY(f.window.pointerDialog() == dialog);
    QVERIFY(dialog->followsMouseButton()->isChecked());
    QVERIFY(dialog->areNamesShown());

    dialog->restoreDefaultsButton()->click();
    QVERIFY(dialog->clickToPointButton()->isChecked());
    QVERIFY(dialog->dontDisplayNamesButton()->isChecked());
    QVERIFY(!dialog->areNamesShown());
    QVERIFY(!dialog->isLocked());
    QVERIFY(!f.window.pointersLocked());
    QCOMPARE(dialog->lockButton()->text(), QStringLiteral("Lock Pointers"));
    QVERIFY(!store().contains("wb_LockedPointers"));
}

KX_TEST_MAIN_ISOLATED(TestWbWindowDialogs)
#include "tst_wbwindowdialogs.moc"
