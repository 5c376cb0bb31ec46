/*
 * Runs the dialog helpers against real message boxes and checks what the user would see and what
 * the caller gets back. The blocking helpers return only once their box closes, so a test first
 * arms a handler with whenBoxShown or answerWith, then calls the helper; the handler inspects the
 * box and closes it. Results noted in the handler are compared after the call. Some tests also
 * look at two things the helpers share: the log text, read through one log window, and the
 * registry of dialog parents, which must be empty again once a box is gone.
 */
#include "core/services/dialoghelpers.h"

#include "core/services/logwindow.h"
#include "core/services/settingsstore.h"
#include "tests/support/boxanswerer.h"
#include "tests/support/isolatedhome.h"
#include "tests/support/shownmarkup.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QPushButton>
#include <QTextEdit>

using KxTest::answerWith;
using KxTest::whenBoxShown;

// Qt Test runs the private slots in the order they are declared here, on one object, so the
// members keep their values from one test to the next. A slot ending in _data supplies the rows
// for the slot of the same name.
class TestDialogHelpers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void errorDialog();
    void errorOnceWhileOpen();
    void errorOnceRemembered();
    void confirmDialog_data();
    void confirmDialog();
    void askYesNoClosedIsNo();
    void infoDialogs();
    void aLongUnbrokenNameShowsEveryLine_data();
    void aLongUnbrokenNameShowsEveryLine();
    void messageBoxWithLogo();
    void textFormat_data();
    void textFormat();
    void registryTakesNewestFirst();
    // Must stay directly before nextTestAnswersItsOwnBox: this one leaves a handler armed, and the
    // next one checks that it never ran.
    void answererEndsWithItsTest();
    void nextTestAnswersItsOwnBox();
    void standardButtonTexts_data();
    void standardButtonTexts();
    void buttonTextSetters();
    void waitCursor();

private:
    QString logText();
    std::unique_ptr<LogWindow> m_log;
    // Counts runs of the handler left behind by answererEndsWithItsTest. It is a member because
    // that handler could run after its test has returned, when a captured local would be gone.
    int m_strayAnswers = 0;
};

void TestDialogHelpers::initTestCase()
{
    // A failure here returns from initTestCase, and Qt Test then skips the tests, so none of them
    // runs without settings or with m_log still null.
    QCOMPARE(settingsOpen(), KX::S_OK);
    m_log = std::make_unique<LogWindow>();
}

QString TestDialogHelpers::logText()
{
    // Delivers queued events before the refresh; in the other order, a line still waiting in the
    // queue would be missing from the returned text.
    QCoreApplication::sendPostedEvents();
    m_log->SlotRefreshInfo();
    return m_log->findChild<QTextEdit*>()->toPlainText();
}

void TestDialogHelpers::errorDialog()
{
    QWidget parent;
    QWidget* seenParent = nullptr;
    whenBoxShown([&seenParent](QMessageBox* box) {
        seenParent = box->parentWidget();
        QCOMPARE(box->icon(), QMessageBox::Critical);
        QCOMPARE(box->text(), QStringLiteral("E1234567: broken"));
        QVERIFY(box->windowTitle().isEmpty());
        QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
        // The click ends the box's event loop, which lets showErrorDialog return Ok to the
        // comparison below.
        box->button(QMessageBox::Ok)->click();
    });
    QCOMPARE(showErrorDialog(QStringLiteral("E1234567: broken"), &parent), QMessageBox::Ok);
    QCOMPARE(seenParent, &parent);
    QVERIFY(dialogParentEntries().isEmpty());
    QVERIFY(logText().contains(QStringLiteral("Gui: Error Dialog: E1234567: broken")));
}

void TestDialogHelpers::errorOnceWhileOpen()
{
    bool secondReturned = false;
    // Starts as true, the opposite of what is expected, so the final check passes only if the
    // inner call really returned false.
    bool secondResult = true;
    whenBoxShown([&](QMessageBox* box) {
        // A second call with the same text, while the first box is open, shows nothing.
        secondResult = showErrorOnce(QStringLiteral("same"), nullptr, false);
        // Reached only because the inner call returns at once. Had it opened a box of its own, it
        // would block here inside the handler.
        secondReturned = true;
        // One entry after two calls: the refused call must not register anything.
        QCOMPARE(dialogParentEntries().size(), 1);
        box->button(QMessageBox::Ok)->click();
    });
    QVERIFY(showErrorOnce(QStringLiteral("same"), nullptr, false));
    QVERIFY(secondReturned);
    QVERIFY(!secondResult);
    // Not remembered: once closed, it shows again.
    answerWith(QMessageBox::Ok);
    QVERIFY(showErrorOnce(QStringLiteral("same"), nullptr, false));
}

void TestDialogHelpers::errorOnceRemembered()
{
    answerWith(QMessageBox::Ok);
    QVERIFY(showErrorOnce(QStringLiteral("only once"), nullptr, true));
    // The first call remembered the text, so no handler is armed for the next two: they must
    // return false without a box. The last one passes false and is refused as well, so that flag
    // decides only whether a text gets remembered, not whether the memory is consulted.
    QVERIFY(!showErrorOnce(QStringLiteral("only once"), nullptr, true));
    QVERIFY(!showErrorOnce(QStringLiteral("only once"), nullptr, false));
}

void TestDialogHelpers::confirmDialog_data()
{
    QTest::addColumn<bool>("stayOnTop");
    // Held as int and cast back to a button in the handler; the result is compared as int too.
    QTest::addColumn<int>("press");
    QTest::newRow("save") << false << int(QMessageBox::Save);
    QTest::newRow("discard on top") << true << int(QMessageBox::Discard);
}

void TestDialogHelpers::confirmDialog()
{
    QFETCH(bool, stayOnTop);
    QFETCH(int, press);
    QWidget parent;
    whenBoxShown([&](QMessageBox* box) {
        QCOMPARE(box->icon(), QMessageBox::Question);
        QCOMPARE(box->parentWidget(), &parent);
        const Qt::WindowFlags flags = box->windowFlags();
        QVERIFY(flags.testFlag(Qt::BypassGraphicsProxyWidget));
        QVERIFY(flags.testFlag(Qt::MSWindowsFixedSizeDialogHint));
        // Compares in both directions: the "save" row fails if the hint is set, the "discard on
        // top" row if it is missing.
        QCOMPARE(flags.testFlag(Qt::WindowStaysOnTopHint), stayOnTop);
        box->button(static_cast<QMessageBox::StandardButton>(press))->click();
    });
    const auto pressed = showConfirmDialog(QStringLiteral("Keep changes?"), &parent, true,
                                           QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, stayOnTop);
    QCOMPARE(int(pressed), press);
    QVERIFY(logText().contains(QStringLiteral("Gui: Confirm Dialog: Keep changes?")));
}

void TestDialogHelpers::askYesNoClosedIsNo()
{
    answerWith(QMessageBox::Yes);
    QVERIFY(askYesNo(QStringLiteral("Leave?"), nullptr, true, false));
    answerWith(QMessageBox::No);
    QVERIFY(!askYesNo(QStringLiteral("Leave?"), nullptr, true, false));
    // Leaves the box by keyboard without pressing Yes; closing it this way must count as a no.
    whenBoxShown([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
    QVERIFY(!askYesNo(QStringLiteral("Leave?"), nullptr, true, true));
}

void TestDialogHelpers::infoDialogs()
{
    QString title;
    whenBoxShown([&title](QMessageBox* box) {
        title = box->windowTitle();
        QCOMPARE(box->icon(), QMessageBox::Information);
        box->button(QMessageBox::Ok)->click();
    });
    QCOMPARE(showInfoDialog(QStringLiteral("Recording"), QStringLiteral("Saved."), nullptr), QMessageBox::Ok);
    QCOMPARE(title, QStringLiteral("Recording"));
    whenBoxShown([&title](QMessageBox* box) {
        title = box->windowTitle();
        box->button(QMessageBox::Ok)->click();
    });
    showInfoDialogDefaultTitle(QStringLiteral("Done."), nullptr);
    QCOMPARE(title, QStringLiteral("PZ5"));
    QVERIFY(logText().contains(QStringLiteral("Gui: Info Dialog: Done.")));
}

void TestDialogHelpers::aLongUnbrokenNameShowsEveryLine_data()
{
    QTest::addColumn<bool>("wholeLines");
    QTest::newRow("information box") << false;
    QTest::newRow("whole-lines box") << true;
}

// A name with no blank to break at, wider than the screen: the box still shows every line of its
// text, the last one too, inside the label and the box.
void TestDialogHelpers::aLongUnbrokenNameShowsEveryLine()
{
    QFETCH(bool, wholeLines);
    const QString name = QString(400, QLatin1Char('N'));
    const QString text = QStringLiteral("The recording of %1 has been shared.\nThe last line.").arg(name);
    // Stays "no box" unless the handler runs, so a box that never appears fails the test too.
    // Findings are gathered as text because a failing QVERIFY inside the handler would return
    // before the click that closes the box.
    QString problem = QStringLiteral("no box");
    whenBoxShown([&problem](QMessageBox* box) {
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        // Gives the box time to reach its final layout; sizes read straight on showing could still
        // change.
        QTest::qWait(50);
        QCoreApplication::processEvents();
        problem.clear();
        if (!label) {
            problem = QStringLiteral("no label");
        } else {
            const QRect room = label->contentsRect();
            // Measures the text wrapped to the label's present width. A word that cannot be broken
            // comes out wider than the room, and lines that do not fit come out higher: a text
            // needing 80 pixels in a label 60 high is reported as a problem.
            const QRect needed = label->fontMetrics().boundingRect(room, Qt::TextWordWrap, label->text());
            if (needed.height() > room.height() || needed.width() > room.width())
                problem = QStringLiteral("needs %1x%2, has %3x%4")
                              .arg(needed.width()).arg(needed.height()).arg(room.width()).arg(room.height());
            const QRect screen = box->screen()->availableGeometry();
            if (box->frameGeometry().width() > screen.width())
                problem += QStringLiteral(" wider than the screen");
            // Optional picture for looking at the result, taken before the verdict so that a
            // failing box is saved as well. The row "whole-lines box" gives
            // infobox-long-name-whole-lines-box.png; blanks are replaced in the file name only,
            // not in the directory.
            const QString dir = qEnvironmentVariable("KX_SCREENSHOT_DIR");
            if (!dir.isEmpty())
                box->grab().save(dir + QStringLiteral("/infobox-long-name-%1.png")
                                           .arg(QString::fromLatin1(QTest::currentDataTag()))
                                           .replace(QLatin1Char(' '), QLatin1Char('-')));
        }
        box->button(QMessageBox::Ok)->click();
    });
    if (wholeLines)
        showInfoDialogWholeLines(QStringLiteral("Recording"), text, nullptr);
    else
        showInfoDialog(QStringLiteral("Recording"), text, nullptr);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TestDialogHelpers::messageBoxWithLogo()
{
    QWidget parent;
    parent.show();
    // Unlike the other helpers, this one returns with the box open, and the caller runs exec and
    // then removes it from the registry.
    QMessageBox* box = showMessageBoxWithLogo(QStringLiteral("Title"), QStringLiteral("<b>Rich</b> text"), &parent,
                                              true, QMessageBox::Warning, QMessageBox::Ok | QMessageBox::No, true);
    QPointer<QMessageBox> guard(box);
    QVERIFY(box->isVisible());
    QVERIFY(box->isWindow()); // a top-level box over its parent, not a child widget inside it
    QCOMPARE(box->parentWidget(), &parent);
    QVERIFY(box->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(box->windowModality(), Qt::ApplicationModal);
    QCOMPARE(box->textFormat(), Qt::PlainText);
    QCOMPARE(KxTest::shownText(box), QStringLiteral("<b>Rich</b> text"));
    QCOMPARE(dialogParentEntries().last().object.data(), box);
    QCOMPARE(dialogParentEntries().last().name, QStringLiteral("<b>Rich</b> text"));

    answerWith(QMessageBox::No);
    QCOMPARE(box->exec(), int(QMessageBox::No));
    // Deletes the box at once, so box must not be used after this line; only the guard, which
    // turns null by itself, may be read.
    dialogParentRemove(box);
    QVERIFY(guard.isNull()); // owned: deleted on removal
    QVERIFY(dialogParentEntries().isEmpty());
}

void TestDialogHelpers::textFormat_data()
{
    QTest::addColumn<QString>("helper");
    QTest::addColumn<int>("format");
    // Seven helpers with two formats each make 14 rows. The names must match the comparisons in
    // textFormat, where a name that matches none is handled as "logo".
    for (const char* helper : {"error", "error once", "confirm", "yes or no", "info", "info default title", "logo"}) {
        QTest::addRow("%s, plain", helper) << helper << int(Qt::PlainText);
        QTest::addRow("%s, markup", helper) << helper << int(Qt::RichText);
    }
}

// A box shows its text as written unless its caller says the text is markup.
void TestDialogHelpers::textFormat()
{
    QFETCH(QString, helper);
    QFETCH(int, format);
    const QString text = QStringLiteral("Make %1 the presenter").arg(KxTest::kMarkupName);
    // Plain rows leave the format argument out, which tests the default; markup rows pass it.
    const bool plain = format == Qt::PlainText;
    const auto f = Qt::TextFormat(format);
    QString shown;
    whenBoxShown([&shown](QMessageBox* box) {
        shown = KxTest::shownText(box);
        // Closes the box whatever buttons it has; button() would return null in a box without Ok.
        box->done(QMessageBox::Ok);
    });
    if (helper == QLatin1String("error"))
        plain ? showErrorDialog(text, nullptr) : showErrorDialog(text, nullptr, f);
    else if (helper == QLatin1String("error once"))
        plain ? showErrorOnce(text, nullptr, false) : showErrorOnce(text, nullptr, false, f);
    else if (helper == QLatin1String("confirm"))
        plain ? showConfirmDialog(text, nullptr, true, QMessageBox::Ok, false)
              : showConfirmDialog(text, nullptr, true, QMessageBox::Ok, false, f);
    else if (helper == QLatin1String("yes or no"))
        plain ? askYesNo(text, nullptr, true, false) : askYesNo(text, nullptr, true, false, f);
    else if (helper == QLatin1String("info"))
        plain ? showInfoDialog(QString(), text, nullptr) : showInfoDialog(QString(), text, nullptr, f);
    else if (helper == QLatin1String("info default title"))
        plain ? showInfoDialogDefaultTitle(text, nullptr) : showInfoDialogDefaultTitle(text, nullptr, f);
    else {
        QMessageBox* box = plain ? showMessageBoxWithLogo(QString(), text, nullptr, true, QMessageBox::Warning,
                                                          QMessageBox::Ok, true)
                                 : showMessageBoxWithLogo(QString(), text, nullptr, true, QMessageBox::Warning,
                                                          QMessageBox::Ok, true, f);
        box->exec();
        dialogParentRemove(box);
    }
    // A long run without a blank may carry invisible break chances (zero-width spaces).
    shown.remove(QChar(0x200B));
    QCOMPARE(shown, plain ? text : KxTest::shownText(text, Qt::RichText));
    // Markup rows must differ from the source text. Otherwise the check above would also pass if
    // both sides came back with their tags unrendered.
    QCOMPARE(shown == text, plain);
}

void TestDialogHelpers::registryTakesNewestFirst()
{
    QObject object;
    // The same object may be registered twice; each take removes one entry, the newest first, and
    // a third take finds nothing.
    dialogParentPush(&object, QStringLiteral("older"), false);
    dialogParentPush(&object, QStringLiteral("newer"), false);
    QCOMPARE(dialogParentTake(&object)->name, QStringLiteral("newer"));
    QCOMPARE(dialogParentTake(&object)->name, QStringLiteral("older"));
    QVERIFY(!dialogParentTake(&object));
    dialogParentRemove(&object); // not registered: nothing happens

    QPointer<QObject> notOwned(new QObject);
    // With false as the last argument the registry does not own the object: removal drops the
    // entry only, and the test deletes the object itself.
    dialogParentPush(notOwned, QStringLiteral("Setup"), false);
    dialogParentRemove(notOwned);
    QVERIFY(!notOwned.isNull());
    delete notOwned.data();
}

// A test that fails before its box comes leaves its answerer armed. It must end with that test:
// neither answer the next test's box nor outlive the application (the leak check would see it).
void TestDialogHelpers::answererEndsWithItsTest()
{
    whenBoxShown([this](QMessageBox*) { ++m_strayAnswers; });
}

void TestDialogHelpers::nextTestAnswersItsOwnBox()
{
    QString seen;
    whenBoxShown([&seen](QMessageBox* box) {
        seen = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    showErrorDialog(QStringLiteral("own box"), nullptr);
    QCOMPARE(seen, QStringLiteral("own box"));
    QCOMPARE(m_strayAnswers, 0);
}

void TestDialogHelpers::standardButtonTexts_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("text");
    QTest::newRow("Ok") << int(QMessageBox::Ok) << QStringLiteral("OK");
    QTest::newRow("SaveAll") << int(QMessageBox::SaveAll) << QStringLiteral("Save All");
    QTest::newRow("YesToAll") << int(QMessageBox::YesToAll) << QStringLiteral("Yes To All");
    QTest::newRow("NoToAll") << int(QMessageBox::NoToAll) << QStringLiteral("No To All");
    QTest::newRow("Cancel") << int(QMessageBox::Cancel) << QStringLiteral("Cancel");
    QTest::newRow("RestoreDefaults") << int(QMessageBox::RestoreDefaults) << QStringLiteral("Restore Defaults");
    QTest::newRow("Apply") << int(QMessageBox::Apply) << QStringLiteral("Apply");
    // 1 is not the value of a standard button; an unknown value falls back to the text for Cancel.
    QTest::newRow("unknown 1") << 1 << QStringLiteral("Cancel");
}

void TestDialogHelpers::standardButtonTexts()
{
    QFETCH(int, button);
    QFETCH(QString, text);
    QCOMPARE(standardButtonText(button), text);
}

void TestDialogHelpers::buttonTextSetters()
{
    // A null button must be accepted without a crash.
    setStandardButtonText(nullptr, QMessageBox::Ok);
    QPushButton button(QStringLiteral("x"));
    setStandardButtonText(&button, QMessageBox::Discard);
    QCOMPARE(button.text(), QStringLiteral("Discard"));
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Apply);
    // Sets a different text first, so the comparison below proves that the helper replaced it.
    box.button(QDialogButtonBox::Apply)->setText(QStringLiteral("&Apply it"));
    setDialogButtonText(&box, QDialogButtonBox::Apply);
    QCOMPARE(box.button(QDialogButtonBox::Apply)->text(), QStringLiteral("Apply"));
    setDialogButtonText(&box, QDialogButtonBox::Cancel); // no such button: nothing happens
}

void TestDialogHelpers::waitCursor()
{
    setWaitCursor(true);
    QVERIFY(QApplication::overrideCursor());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    hideWaitCursor(false);
    // Qt keeps override cursors on a stack, and this pointer is null only when the stack is empty,
    // so one hide must undo the one set above.
    QVERIFY(!QApplication::overrideCursor());
}

KX_TEST_MAIN_ISOLATED(TestDialogHelpers)
#include "tst_dialoghelpers.moc"
