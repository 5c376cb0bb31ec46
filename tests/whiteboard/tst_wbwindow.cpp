/*
 * Opens the whiteboard window on a test host and checks its form, actions, shortcuts, settings,
 * folders and small helper functions. dumpForm turns a built form into lines that must equal a
 * stored fixture, and RecordingWindow overrides the slots so that a triggered action leaves the
 * name of the slot it reached. Most other tests open a HostedWindow, which is already set up, and
 * read its state. Settings and the documents folder outlive a window, so init empties both, and a
 * test that needs stored values writes them before it opens one.
 */
#include "panels/kxstyle.h"
#include "tests/support/isolatedhome.h"
#include "tests/whiteboard/wbwindowsupport.h"
#include "whiteboard/document/document.h"
#include "whiteboard/panels/colorpicker.h"
#include "whiteboard/panels/workbookbar.h"
#include "whiteboard/window/resetdialog.h"

#include <QAuthenticator>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QMenu>
#include <QMenuBar>
#include <QNetworkReply>
#include <QSettings>
#include <QShortcut>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QToolBar>
#include <QToolButton>
#include <QValidator>

using namespace KX;
using KxTest::HostedWindow;

namespace {

// The names must be the ones the window itself uses, or the tests would write to one store and the
// window read from another. QSettings cannot be copied; returning it this way works because C++17
// builds it directly in the caller.
QSettings store()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kestrix"), QStringLiteral("Panoptix"));
}

// A window whose action slots only say that they ran.
class RecordingWindow : public SharedWhiteBoard
{
public:
    using SharedWhiteBoard::SharedWhiteBoard;
    // Kept in the order of the calls, so a comparison checks which slots ran, how often and in
    // what sequence.
    QStringList calls;

// The slot's name is both the function and the recorded text. The override keyword stops the build
// if a slot is renamed or its arguments change, where otherwise the real slot would run unnoticed.
#define KX_RECORD(slot) \
    void slot() override { calls << QStringLiteral(#slot); }
// The bool is written as a number, so saveDocument(false) is recorded as "saveDocument(0)".
#define KX_RECORD_BOOL(slot) \
    void slot(bool on) override { calls << QStringLiteral(#slot "(%1)").arg(on); }
    // None of these calls the base class, so triggering an action opens no dialog and changes no
    // document.
    KX_RECORD(removeShape)
    KX_RECORD(openDocument)
    KX_RECORD(closeCurrentDocument)
    KX_RECORD(newDocument)
    KX_RECORD(saveAsDocument)
    KX_RECORD(setCanvasSize)
    KX_RECORD(setShapeZOrderLevel)
    KX_RECORD(setImageOriginalSize)
    KX_RECORD(clearBackGroundImage)
    KX_RECORD(rotateShape)
    KX_RECORD(mirrorShapeHorizontally)
    KX_RECORD(mirrorShapeVertically)
    KX_RECORD(zoom)
    KX_RECORD(cut)
    KX_RECORD(copy)
    KX_RECORD(paste)
    KX_RECORD(pasteIntoNew)
    KX_RECORD(selectAll)
    KX_RECORD(deselectAll)
    KX_RECORD(fitToWindow)
    KX_RECORD(resetSettings)
    KX_RECORD(setPolygonClosedOpen)
    KX_RECORD(newWorkbook)
    KX_RECORD(backgroundStyleChanged)
    KX_RECORD(backgroundFromFile)
    KX_RECORD(backgroundFromURL)
    KX_RECORD(backgroundFromClipboard)
    KX_RECORD(duplicateCurrentSlide)
    KX_RECORD(removeAll)
    KX_RECORD(swapColors)
    KX_RECORD(setToDefaultColors)
    KX_RECORD(reloadCurrentDocument)
    KX_RECORD(testFromURL)
    KX_RECORD(saveCurrentSlideAsImage)
    KX_RECORD(pausePresentation)
    KX_RECORD(stopPresentation)
    KX_RECORD(slotPrintCurrentSlide)
    KX_RECORD(slotAddUnkownCommand)
    KX_RECORD(addBpmnSlide)
    KX_RECORD(undo)
    KX_RECORD(redo)
    KX_RECORD(slotAddMovieShape)
    KX_RECORD(slotNewSnapshotFromSlide)
    KX_RECORD(slotDuplicateSharedSlideForGuests)
    KX_RECORD(SlotSaveCurrentWorkbookAsCompressed)
    KX_RECORD(SlotUploadWorkbook)
    KX_RECORD(resetToolbarLocations)
    KX_RECORD(resetColorToolBar)
    KX_RECORD(resetToolbars)
    KX_RECORD_BOOL(saveDocument)
    KX_RECORD_BOOL(snapToGrid)
    KX_RECORD_BOOL(showGrid)
    KX_RECORD_BOOL(pointerTriggeredButton)
    KX_RECORD_BOOL(slotAllowStudentPointers)
    void setHistoryVisibility(bool on) override { calls << QStringLiteral("setHistoryVisibility(%1)").arg(on); }
#undef KX_RECORD
#undef KX_RECORD_BOOL
};

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// Names the entries in their order: "-" for a separator, "menu:" and the name for a submenu,
// otherwise the action's object name. An unnamed action leaves an empty entry, which shows as an
// extra blank and so still makes a comparison fail.
QString entries(const QList<QAction*>& actions)
{
    QStringList names;
    for (QAction* a : actions) {
        if (a->isSeparator())
            names << QStringLiteral("-");
        else if (a->menu())
            names << QStringLiteral("menu:") + a->menu()->objectName();
        else
            names << a->objectName();
    }
    return names.join(QLatin1Char(' '));
}

// The form as the fixture writes it.
QStringList dumpForm(SharedWhiteBoard& window)
{
    // The form has to be built already; ensureUiBuilt() is enough.
    Ui_WhiteBoardWindow* ui = window.form();
    QStringList lines;
    // Both texts go into one arg() call, which fills %1 and %2 in a single pass, so a percent sign
    // in the first cannot be taken for the place of the second.
    lines << QStringLiteral("window %1 %2 %3x%4")
                 .arg(window.objectName(), quoted(window.windowTitle()))
                 .arg(window.width())
                 .arg(window.height());
    QStringList bar;
    // Each entry of the menu bar is taken to be a menu; a plain action there would have no menu
    // and crash this line.
    for (QAction* a : ui->menuBar->actions())
        bar << a->menu()->objectName();
    lines << QStringLiteral("menubar ") + bar.join(QLatin1Char(' '));
    // The menus and tool bars are listed by hand, so their order in the dump does not depend on
    // the order in which the form creates them.
    for (QMenu* menu : {ui->menuFile, ui->menuDocument, ui->menuBackground, ui->menuFrom_Library_2, ui->menuView,
                        ui->menuObjects, ui->menu_Settings, ui->menuPresenting})
        lines << QStringLiteral("menu %1 %2: %3").arg(menu->objectName(), quoted(menu->title()), entries(menu->actions()));
    for (QToolBar* t : {ui->MainToolBar, ui->editToolbar, ui->viewToolBar, ui->sessionToolBar, ui->shapeToolbar})
        lines << QStringLiteral("toolbar %1 %2 %3: %4")
                     .arg(t->objectName(), quoted(t->windowTitle()),
                          window.toolBarArea(t) == Qt::LeftToolBarArea ? QStringLiteral("left") : QStringLiteral("top"),
                          entries(t->actions()));
    QStringList actions;
    // Only the window's own actions are wanted. A deeper search would bring in those that tool
    // bars, menus and other widgets create for themselves.
    for (QAction* a : window.findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (a->objectName().isEmpty())
            continue;
        QString line = QStringLiteral("action %1 %2").arg(a->objectName(), quoted(a->text()));
        if (!a->shortcut().isEmpty())
            line += QStringLiteral(" key=") + quoted(a->shortcut().toString());
        // QAction makes its tool tip from the text without ampersands and a trailing ellipsis, so
        // "&Open..." gives "Open". The same is done here to a copy of the text, and the tip is
        // written only when it was set to something else.
        QString plain = a->text().remove(QLatin1Char('&'));
        if (plain.endsWith(QLatin1String("...")))
            plain.chop(3);
        if (a->toolTip() != plain)
            line += QStringLiteral(" tip=") + quoted(a->toolTip());
        // From here on a property is written only where it differs from a plain enabled action, so
        // a fixture line without additions still states that nothing special is set.
        if (!a->isEnabled())
            line += QStringLiteral(" disabled");
        if (a->isCheckable())
            line += QStringLiteral(" checkable");
        if (a->isChecked())
            line += QStringLiteral(" checked");
        if (a->shortcutContext() == Qt::ApplicationShortcut)
            line += QStringLiteral(" application");
        actions << line;
    }
    // Children are found in the order of their creation, which may change without harm. The
    // fixture must therefore hold its action lines sorted too, after the window, menu and tool bar
    // lines.
    actions.sort();
    return lines + actions;
}

QStringList fixture()
{
    QFile file(qEnvironmentVariable("KX_TEST_DATA") + QStringLiteral("/whiteboard/wbwindowform.txt"));
    // A file that cannot be opened gives an empty list, and the caller treats that as a failure.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines;
    // Blank lines and lines that begin with # are for the reader of the fixture and do not take
    // part in the comparison.
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')))
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            lines << line;
    return lines;
}

QString documents()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

} // namespace

class TestWbWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void formMatchesFixture();
    void testActionsAbsent();
    void actionReachesSlot_data();
    void actionReachesSlot();
    void shortcuts_data();
    void shortcuts();
    void copyShortcutFollowsChatMode();
    void zoomBox();
    void setUp();
    void defaultGeometry_data();
    void defaultGeometry();
    void loadSettings_data();
    void loadSettings();
    void textDefaultsRoundTrip();
    void backgroundsWatched();
    void toolBarsTakenOnce();
    void resetDialog_data();
    void resetDialog();
    void uploadChallengeGetsNothing();
    void keysSwapColours();
    void assetIdFromUrl_data();
    void assetIdFromUrl();
    void blackImage_data();
    void blackImage();
    void smallOperations();

private:
    // One set-up window serves the action and shortcut tables.
    RecordingWindow& recordingWindow()
    {
        // Built on first use and then kept for the whole run, because setting up a window for each
        // row would be slow. Calls and check marks carry over from row to row, so a test that uses
        // it has to reset what it depends on.
        if (!m_recording) {
            m_recording = std::make_unique<RecordingWindow>(&m_host, 0, QString());
            m_recording->initialize();
        }
        return *m_recording;
    }
    // Declared before the window so that it is destroyed after it; the window is built on this
    // host and must be gone first.
    QWidget m_host;
    std::unique_ptr<RecordingWindow> m_recording;
};

void TestWbWindow::init()
{
    // Runs before each test and each data row. The shared recording window is not rebuilt, so it
    // keeps the settings it has read.
    store().clear();
    // Everything below the documents location is deleted, so it has to point into the isolated
    // home of the test run. The window creates its folders again when it is set up.
    QDir(documents()).removeRecursively();
}

void TestWbWindow::formMatchesFixture()
{
    QWidget host;
    SharedWhiteBoard window(&host, 0, QStringLiteral("9.1.0"));
    // The form is built but initialize() is not called, so what the set-up later hides, adds or
    // switches off is not part of the dump.
    window.ensureUiBuilt();
    const QStringList expected = fixture();
    // Two empty lists would match, so a missing fixture has to fail here.
    QVERIFY(!expected.isEmpty());
    const QStringList actual = dumpForm(window);
    // Runs to the longer of the two lists. value() gives an empty string past the end, so a
    // surplus or missing line fails the comparison instead of reading out of range.
    for (int i = 0; i < qMax(expected.size(), actual.size()); ++i)
        QCOMPARE(actual.value(i), expected.value(i));

    // A named window keeps its name; a language change puts the form's texts back.
    SharedWhiteBoard named(&host, 0, QString());
    // The name must be set before the form is built, since building is what would give the window
    // its default name.
    named.setObjectName(QStringLiteral("board"));
    named.ensureUiBuilt();
    QCOMPARE(named.objectName(), QStringLiteral("board"));
    named.form()->actionNew->setText(QStringLiteral("changed"));
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers the event before it returns, so the text can be checked on the next line.
    QApplication::sendEvent(&named, &change);
    QCOMPARE(named.form()->actionNew->text(), QStringLiteral("N&ew Slide"));
}

void TestWbWindow::testActionsAbsent()
{
    HostedWindow w;
    for (const char* name : {"actionMake_Me_Presenter", "actionTake_Presentation_2", "actionMake_Me_Moderator",
                             "actionLose_connection", "actionAdd_Unknown_Command", "actionListen",
                             "actionConnect_to_server", "menuConnect"})
        QVERIFY2(!w.window.findChild<QObject*>(QLatin1String(name)), name);
    // This looks at separate QShortcut objects only; keys that belong to actions are covered by
    // the shortcuts test.
    for (QShortcut* s : w.window.findChildren<QShortcut*>())
        QVERIFY(s->key() != QKeySequence(QStringLiteral("Ctrl+W")) && s->key() != QKeySequence(QStringLiteral("Meta+W")));
    // Asking for the menu must leave it hidden, not build one.
    w.window.showHideConnectMenu();
    QVERIFY(!w.window.connectMenuShown());
}

void TestWbWindow::actionReachesSlot_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("slot");
    // The second text is what RecordingWindow notes. Where several actions share a slot, such as
    // the four for the stacking order, a row proves that the slot is reached but not which level
    // or angle it works out. A bracketed 1 belongs to a checkable action, which the test switches
    // on.
    const QList<QPair<QString, QString>> rows{
        {"actionRemoveShape", "removeShape"}, {"actionSave", "saveDocument(0)"}, {"actionOpen", "openDocument"},
        {"actionClose", "closeCurrentDocument"}, {"actionNew", "newDocument"}, {"actionSnapToGrid", "snapToGrid(1)"},
        {"actionSaveAs", "saveAsDocument"}, {"actionSet_Canvas_Size", "setCanvasSize"},
        {"actionZOrderBringToFront", "setShapeZOrderLevel"}, {"actionZOrderSendToBack", "setShapeZOrderLevel"},
        {"actionZOrderSendBackward", "setShapeZOrderLevel"}, {"actionZOrderBringForward", "setShapeZOrderLevel"},
        {"actionRestoreImageToOriginalSize", "setImageOriginalSize"}, {"actionBackgroundClear", "clearBackGroundImage"},
        {"actionFlipShape45", "rotateShape"}, {"actionFlipShape315", "rotateShape"}, {"actionRotate90", "rotateShape"},
        {"actionRotate180", "rotateShape"}, {"actionRotate270", "rotateShape"}, {"actionRotateCustom", "rotateShape"},
        {"actionMirrorShapeHorizontally", "mirrorShapeHorizontally"},
        {"actionMirrorShapeVertically", "mirrorShapeVertically"}, {"actionZoomIn", "zoom"}, {"actionZoomOut", "zoom"},
        {"actionScaleOneToOne", "zoom"}, {"actionCut", "cut"}, {"actionCopy", "copy"}, {"actionPaste", "paste"},
        {"actionPasteIntoNew", "pasteIntoNew"}, {"actionSelectAll", "selectAll"}, {"actionDeselectAll", "deselectAll"},
        {"actionFitToWindow", "fitToWindow"}, {"actionFitToWidth", "fitToWindow"}, {"actionFitToHeight", "fitToWindow"},
        {"actionShow_Grid", "showGrid(1)"}, {"actionReset", "resetSettings"},
        {"actionShow_History_Panel", "setHistoryVisibility(1)"}, {"actionSetPolygonClosed", "setPolygonClosedOpen"},
        {"actionNewWorkbook", "newWorkbook"}, {"actionBackgroundNotScaled", "backgroundStyleChanged"},
        {"actionBackgroundScaled", "backgroundStyleChanged"}, {"actionBackgroundStretched", "backgroundStyleChanged"},
        {"actionBackgroundCentered", "backgroundStyleChanged"}, {"actionBackgroundTiled", "backgroundStyleChanged"},
        {"actionBackgroundFromFile", "backgroundFromFile"}, {"actionBackgroundFromURL", "backgroundFromURL"},
        {"actionBackgroundFromClipboard", "backgroundFromClipboard"}, {"actionDuplicateSlide", "duplicateCurrentSlide"},
        {"actionRemoveAll", "removeAll"}, {"actionSwapColors", "swapColors"}, {"actionDefaultColors", "setToDefaultColors"},
        {"actionReload_Slide", "reloadCurrentDocument"}, {"actionTest_Cloud_Access", "testFromURL"},
        {"actionSave_Slide_as_Image", "saveCurrentSlideAsImage"},
        {"actionPause_Presentation_debug", "pausePresentation"}, {"actionStop_Presenting", "stopPresentation"},
        {"actionPrint_Slide", "slotPrintCurrentSlide"}, {"actionPointerButton", "pointerTriggeredButton(1)"},
        {"actionAllow_Student_Pointers", "slotAllowStudentPointers(1)"}, {"actionNew_Bpmn_Slide", "addBpmnSlide"},
        {"actionUndo", "undo"}, {"actionRedo", "redo"}, {"actionAdd_Movie_Shape", "slotAddMovieShape"},
        {"actionNew_Snapshot_from_Slide", "slotNewSnapshotFromSlide"},
        {"actionDuplicate_Shared_Slide_for_Guests", "slotDuplicateSharedSlideForGuests"},
        {"actionSave_As_Compressed_Workbook", "SlotSaveCurrentWorkbookAsCompressed"},
        {"actionUpload_Workbook_to_Cloud", "SlotUploadWorkbook"}};
    for (const auto& row : rows)
        QTest::newRow(qPrintable(row.first)) << row.first << row.second;
}

void TestWbWindow::actionReachesSlot()
{
    QFETCH(QString, action);
    QFETCH(QString, slot);
    RecordingWindow& window = recordingWindow();
    // The window is shared between rows, so calls left by earlier ones must go.
    window.calls.clear();
    auto* a = window.findChild<QAction*>(action);
    QVERIFY(a);
    // QAction::trigger() does nothing on a disabled action, and several are disabled until a shape
    // or a role exists.
    a->setEnabled(true);
    // Unchecking first makes the trigger always switch the action on, so the slot gets 1 whatever
    // the row before left behind.
    if (a->isCheckable())
        a->setChecked(false);
    a->trigger();
    // Compares the whole list: a second slot, or the same slot connected twice, fails as well.
    QCOMPARE(window.calls, QStringList{slot});
}

void TestWbWindow::shortcuts_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QList<QKeySequence>>("keys");
    // The keys are asked from Qt rather than written out, since the standard bindings differ
    // between platforms.
    const auto standard = [](QKeySequence::StandardKey key) { return QKeySequence::keyBindings(key); };
    // Backspace is appended to the platform's delete keys. The order counts: the lists are
    // compared item by item, and the first key is the one a menu shows.
    QTest::newRow("delete") << "actionRemoveShape" << (standard(QKeySequence::Delete) << QKeySequence(Qt::Key_Backspace));
    QTest::newRow("copy") << "actionCopy" << standard(QKeySequence::Copy);
    QTest::newRow("cut") << "actionCut" << standard(QKeySequence::Cut);
    QTest::newRow("paste") << "actionPaste" << standard(QKeySequence::Paste);
    QTest::newRow("paste into new") << "actionPasteIntoNew" << QList<QKeySequence>{QKeySequence("Ctrl+Shift+V")};
    QTest::newRow("new") << "actionNew" << standard(QKeySequence::New);
    QTest::newRow("open") << "actionOpen" << standard(QKeySequence::Open);
    QTest::newRow("close") << "actionClose" << standard(QKeySequence::Close);
    QTest::newRow("save") << "actionSave" << standard(QKeySequence::Save);
    QTest::newRow("save as") << "actionSaveAs" << standard(QKeySequence::SaveAs);
    // Ctrl+= is added because plus shares its key with the equals sign on many keyboards and would
    // otherwise need Shift.
    QTest::newRow("zoom in") << "actionZoomIn" << (standard(QKeySequence::ZoomIn) << QKeySequence("Ctrl+="));
    QTest::newRow("zoom out") << "actionZoomOut" << standard(QKeySequence::ZoomOut);
    QTest::newRow("undo") << "actionUndo" << standard(QKeySequence::Undo);
    QTest::newRow("redo") << "actionRedo" << standard(QKeySequence::Redo);
    QTest::newRow("select all") << "actionSelectAll" << standard(QKeySequence::SelectAll);
    QTest::newRow("new workbook") << "actionNewWorkbook" << QList<QKeySequence>{QKeySequence("Ctrl+Shift+N")};
    QTest::newRow("swap colours") << "actionSwapColors" << QList<QKeySequence>{QKeySequence(Qt::Key_X)};
    QTest::newRow("default colours") << "actionDefaultColors" << QList<QKeySequence>{QKeySequence(Qt::Key_D)};
    QTest::newRow("print") << "actionPrint_Slide" << standard(QKeySequence::Print);
    QTest::newRow("history") << "actionShow_History_Panel" << QList<QKeySequence>{QKeySequence("Ctrl+Y")};
}

void TestWbWindow::shortcuts()
{
    QFETCH(QString, action);
    QFETCH(QList<QKeySequence>, keys);
    QCOMPARE(recordingWindow().findChild<QAction*>(action)->shortcuts(), keys);
}

void TestWbWindow::copyShortcutFollowsChatMode()
{
    HostedWindow w;
    QCOMPARE(w.window.startSharingButton()->shortcut(), QKeySequence(QStringLiteral("Alt+P")));
    QStringList single;
    // Collects the keys that no action owns. They are sorted because the order in which
    // findChildren returns them does not matter.
    for (QShortcut* s : w.window.findChildren<QShortcut*>())
        single << s->key().toString();
    single.sort();
    QCOMPARE(single, (QStringList{"F", "O", "S"}));
    // Copy alone gives up its keys; cut is checked next to show that the other editing shortcuts
    // stay.
    w.window.setShortcutsEnabled(false);
    QVERIFY(w.window.form()->actionCopy->shortcut().isEmpty());
    QCOMPARE(w.window.form()->actionCut->shortcuts(), QKeySequence::keyBindings(QKeySequence::Cut));
    w.window.setShortcutsEnabled(true);
    // The full list of bindings has to come back, not just the first key.
    QCOMPARE(w.window.form()->actionCopy->shortcuts(), QKeySequence::keyBindings(QKeySequence::Copy));
}

void TestWbWindow::zoomBox()
{
    HostedWindow w;
    QComboBox* box = w.window.zoomComboBox();
    QCOMPARE(box->parentWidget(), w.window.form()->viewToolBar);
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    // The order is part of the contract, because entries are addressed by index: entry 6 is 300%,
    // and entry 7, "Width", carries no number.
    QCOMPARE(texts, (QStringList{"25%", "50%", "75%", "100%", "150%", "200%", "300%", "Width", "Height", "Window"}));
    QCOMPARE(w.window.scaleText(), QStringLiteral("100%"));
    QCOMPARE(w.window.scaleData(6), QVariant(300));
    QVERIFY(!w.window.scaleData(7).isValid());
    QCOMPARE(box->maxCount(), SharedWhiteBoard::kMaxZoomEntries);
    QCOMPARE(box->insertPolicy(), QComboBox::NoInsert);

    // Typed percentages: 15 to 400.
    const QValidator* validator = box->validator();
    // One value on either side of each limit. Anything but Acceptable counts as refused, so 12 is
    // refused even though another digit could still make it 120.
    for (const auto& typed : {qMakePair(QString("12"), false), qMakePair(QString("401"), false),
                              qMakePair(QString("15"), true), qMakePair(QString("400"), true)}) {
        // validate() may change both the text and the cursor position, so it needs variables and
        // not the constant from the list.
        QString text = typed.first;
        int pos = 0;
        QCOMPARE(validator->validate(text, pos) == QValidator::Acceptable, typed.second);
    }

    // Out-of-range indexes change nothing.
    w.window.setScaleIndex(-1);
    w.window.setScaleIndex(w.window.scaleEntryCount());
    QCOMPARE(box->currentIndex(), SharedWhiteBoard::kHundredPercentEntry);
    // New entries go to the end, so removing the last one restores the ten original entries.
    w.window.addScaleEntry(QStringLiteral("33%"), 33);
    QCOMPARE(w.window.scaleEntryCount(), 11);
    w.window.removeLastScaleEntry();
    QCOMPARE(w.window.scaleEntryCount(), 10);
}

void TestWbWindow::setUp()
{
    HostedWindow w;
    Ui_WhiteBoardWindow* ui = w.window.form();
    // The flag is set while the window is being set up; once it is clear, the checks below see the
    // finished state.
    QVERIFY(!w.window.isLoading());
    QCOMPARE(w.window.windowTitle(), QStringLiteral("Whiteboard"));
    QCOMPARE(w.window.minimumSize(), QSize(400, 400));
    QCOMPARE(w.window.autosaveTimer()->interval(), SharedWhiteBoard::kAutosaveIntervalMs);
    QVERIFY(w.window.autosaveTimer()->isActive());
    // The style is set on the application, not on this window, so it applies to the other widgets
    // of the program as well.
    QVERIFY(qobject_cast<KxStyle*>(QApplication::style()));
    QCOMPARE(QApplication::style()->styleHint(QStyle::SH_ToolButton_PopupDelay), 200);

    // The first workbook with its first slide, in the bar at the front of the central frame.
    QVERIFY(w.slide());
    QCOMPARE(ui->subCentralHorLayout->indexOf(w.window.workbookBar()), 0);
    QCOMPARE(w.window.focusProxy(), w.window.workbookBar());

    // Pens and brushes.
    QCOMPARE(w.window.toolPen(), QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    QCOMPARE(w.window.toolBrush(), QBrush(Qt::white, Qt::SolidPattern));
    QCOMPARE(w.window.highlighterPen(), QPen(Qt::yellow, 15, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    QCOMPARE(w.window.highlighterBrush(), QBrush(Qt::magenta, Qt::SolidPattern));

    // What the window does not show.
    for (QAction* a : {ui->actionShow_Bookmarks, ui->actionSwapColors, ui->actionDefaultColors, ui->actionReload_Slide,
                       ui->actionResize, ui->actionDelete_Empty_Slides,
                       ui->actionDuplicate_Shared_Slide_for_Guests, ui->actionAdd_Movie_Shape})
        QVERIFY2(!a->isVisible(), qPrintable(a->objectName()));
    // isHidden() tells whether a widget itself was hidden. isVisible() would be false for any
    // widget in a window that is not on the screen and would prove nothing.
    QVERIFY(ui->frameRight->isHidden() && ui->undoStackGroupBox->isHidden());
    QVERIFY(!ui->actionShow_History_Panel->isChecked());
    QVERIFY(!ui->actionMirrorShapeHorizontally->isEnabled() && !ui->actionPointerButton->isEnabled());
    // The action is hidden but still has its place at the end of the menu.
    QCOMPARE(ui->menuPresenting->actions().last(), ui->actionAdd_Movie_Shape);

    // The start button stands before "Stop Sharing" on the session bar, disabled until a role.
    QToolButton* start = w.window.startSharingButton();
    QCOMPARE(start->parentWidget(), ui->sessionToolBar);
    const QList<QAction*> session = ui->sessionToolBar->actions();
    // A widget on a tool bar is wrapped in an action, so its neighbour is found through the action
    // list. If the stop action were missing or came first, value() would give null and the
    // comparison would fail instead of reading out of range.
    QCOMPARE(ui->sessionToolBar->widgetForAction(session.value(session.indexOf(ui->actionStop_Presenting) - 1)),
             static_cast<QWidget*>(start));
    QVERIFY(!start->isEnabled());
    QCOMPARE(start->size(), QSize(38, 38));
    QCOMPARE(start->popupMode(), QToolButton::DelayedPopup);
    QCOMPARE(start->toolTip(), QStringLiteral("Start Sharing Whiteboard"));

    // Folders under the documents folder.
    for (const char* folder : {"/pz5", "/pz5/Autosave", "/pz5/Backgrounds"})
        QVERIFY2(QDir(documents() + QLatin1String(folder)).exists(), folder);
    QCOMPARE(w.window.documentsFolder().path(), documents() + QStringLiteral("/pz5"));
    QCOMPARE(w.window.autosaveFolder(), documents() + QStringLiteral("/pz5/Autosave"));
}

void TestWbWindow::defaultGeometry_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QRect>("geometry");
    // A screen must exceed 940 in width and 700 in height to get the fixed rectangle. Otherwise
    // the window starts at 0, 0 and is 40 narrower and 120 lower than the screen: 940 x 800 gives
    // 900 x 680.
    QTest::newRow("940 x 800") << QSize(940, 800) << QRect(0, 0, 900, 680);
    // Wide enough but not high enough, which is already too small: 1280 - 40 = 1240 and 700 - 120
    // = 580.
    QTest::newRow("1280 x 700") << QSize(1280, 700) << QRect(0, 0, 1240, 580);
    // The smallest screen for the fixed rectangle, one above each limit.
    QTest::newRow("941 x 701") << QSize(941, 701) << QRect(40, 40, 940, 700);
    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << QRect(40, 40, 940, 700);
}

void TestWbWindow::defaultGeometry()
{
    QFETCH(QSize, screen);
    QFETCH(QRect, geometry);
    // The function takes the screen size as an argument, so the table does not depend on the
    // screen the test runs on.
    QCOMPARE(SharedWhiteBoard::defaultGeometry(screen), geometry);
}

void TestWbWindow::loadSettings_data()
{
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("canvas");
    QTest::addColumn<QVariant>("storedCanvas");
    QTest::addColumn<int>("highlighter");
    // The window measures the real screen, so the expected size has to be worked out from it too
    // and cannot be a constant.
    const QRect geometry = SharedWhiteBoard::defaultGeometry(QGuiApplication::primaryScreen()->geometry().size());
    const QSize placed = geometry.size();
    // The canvas size found in the store afterwards when none was stored or the stored one was
    // refused: the default is written back.
    const QVariant written = QSize(640, 480);
    QTest::newRow("fresh store") << QVariantMap{} << QPoint(22, 22) << placed << QSize(640, 480) << written << 15;
    // The left edge is raised from 10 to 22, while the 300 for the top edge stays as stored.
    QTest::newRow("x below 22") << QVariantMap{{"wb_WindowPos", QPoint(10, 300)}} << QPoint(22, 300) << placed
                                << QSize(640, 480) << written << 15;
    QTest::newRow("x kept") << QVariantMap{{"wb_WindowPos", QPoint(500, 300)}} << geometry.topLeft() << placed
                            << QSize(640, 480) << written << 15;
    // A width of exactly 100 is still too small; the height of 800 does not save the stored size.
    QTest::newRow("size 100 ignored") << QVariantMap{{"wb_WindowSize", QSize(100, 800)}} << QPoint(22, 22) << placed
                                      << QSize(640, 480) << written << 15;
    // 401 is also just above the window's minimum of 400 x 400, so the minimum does not alter the
    // result.
    QTest::newRow("size above 100 applied") << QVariantMap{{"wb_WindowSize", QSize(401, 401)}} << QPoint(22, 22)
                                      << QSize(401, 401) << QSize(640, 480) << written << 15;
    QTest::newRow("canvas kept") << QVariantMap{{"wb_DefaultCanvasSize", QSize(800, 600)}} << QPoint(22, 22) << placed
                                 << QSize(800, 600) << QVariant(QSize(800, 600)) << 15;
    // A zero in either direction is refused. This row and the next have one each, so a check of a
    // single side would not pass both.
    QTest::newRow("canvas 0 x 500 refused") << QVariantMap{{"wb_DefaultCanvasSize", QSize(0, 500)}} << QPoint(22, 22)
                                            << placed << QSize(640, 480) << written << 15;
    QTest::newRow("canvas 500 x 0 refused") << QVariantMap{{"wb_DefaultCanvasSize", QSize(500, 0)}} << QPoint(22, 22)
                                            << placed << QSize(640, 480) << written << 15;
    QTest::newRow("highlighter width") << QVariantMap{{"wb_HighLighterWidth", 30}} << QPoint(22, 22) << placed
                                       << QSize(640, 480) << written << 30;
}

void TestWbWindow::loadSettings()
{
    QFETCH(QVariantMap, stored);
    QFETCH(QPoint, pos);
    QFETCH(QSize, size);
    QFETCH(QSize, canvas);
    QFETCH(QVariant, storedCanvas);
    QFETCH(int, highlighter);
    {
        // The block ends the life of this object, which writes the values out before the window
        // reads them.
        QSettings settings = store();
        for (auto it = stored.constBegin(); it != stored.constEnd(); ++it)
            settings.setValue(it.key(), it.value());
    }
    HostedWindow w;
    QCOMPARE(w.window.pos(), pos);
    QCOMPARE(w.window.size(), size);
    QCOMPARE(w.window.defaultCanvasSize(), canvas);
    // Read through a new store object to see what the window has left behind: a refused size is
    // replaced, an accepted one stays.
    QCOMPARE(store().value(QStringLiteral("wb_DefaultCanvasSize")), storedCanvas);
    QCOMPARE(w.window.highlighterPen().width(), highlighter);
    // No row stores a font, so this is the default throughout.
    QCOMPARE(w.window.currentFont(), QFont(QStringLiteral("Courier New"), 10));
    // The font panel shows the font new text gets.
    QCOMPARE(w.window.fontFamilyBox()->currentText(), QStringLiteral("Courier New"));
    QCOMPARE(w.window.fontSizeBox()->currentText(), QStringLiteral("10"));
}

void TestWbWindow::textDefaultsRoundTrip()
{
    QFont font(QStringLiteral("Liberation Serif"), 14);
    font.setBold(true);
    font.setUnderline(true);
    {
        // The first window is gone before the second opens, so the font can reach it only through
        // the store.
        HostedWindow w;
        w.window.applyTextDefaults(font);
        QCOMPARE(w.window.currentFont(), font);
    }
    HostedWindow reopened;
    QCOMPARE(reopened.window.currentFont(), font);

    // Text that does not parse falls back and is not written back.
    store().setValue(QStringLiteral("wb_DefaultTextFont"), QStringLiteral("not a font,,,,"));
    // Only a good font is ever stored by the window. Unreadable text stays as it is, and the
    // default serves for this session.
    HostedWindow fallback;
    QCOMPARE(fallback.window.currentFont().family(), QStringLiteral("Courier New"));
    QCOMPARE(store().value(QStringLiteral("wb_DefaultTextFont")).toString(), QStringLiteral("not a font,,,,"));
}

void TestWbWindow::backgroundsWatched()
{
    const QString folder = documents() + QStringLiteral("/pz5/Backgrounds");
    // init has removed the folder and the window is not open yet, so the test makes it to have a
    // picture waiting at the start.
    QDir().mkpath(folder);
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QVERIFY(picture.save(folder + QStringLiteral("/first.png")));
    // A file that is not a picture; the list expected below does not name it.
    QFile notes(folder + QStringLiteral("/notes.txt"));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.close();
    HostedWindow w;
    // Reads the menu afresh on each call, which the waiting comparisons below need because they
    // evaluate it again and again.
    const auto listed = [&] {
        QStringList names;
        for (QAction* a : w.window.libraryMenuActions())
            names << a->text();
        return names;
    };
    QCOMPARE(listed(), QStringList{"first.png"});
    // The entry shows the bare file name and keeps the full path as its data.
    QCOMPARE(w.window.libraryMenuActions().first()->data().toString(), folder + QStringLiteral("/first.png"));

    // A picture dropped in while the window is open is offered without a restart.
    QVERIFY(picture.save(folder + QStringLiteral("/second.jpg")));
    // Folder changes are reported through the event loop, so each check after a change has to
    // wait.
    QTRY_COMPARE(listed(), (QStringList{"first.png", "second.jpg"}));
    QFile::remove(folder + QStringLiteral("/first.png"));
    QTRY_COMPARE(listed(), QStringList{"second.jpg"});
    // An empty folder greys "From Library" instead of opening an empty menu.
    QAction* library = w.window.form()->menuFrom_Library_2->menuAction();
    QVERIFY(library->isEnabled());
    QFile::remove(folder + QStringLiteral("/second.jpg"));
    QTRY_VERIFY(listed().isEmpty());
    QVERIFY(!library->isEnabled());
    // The folder is still watched after it has been empty, so a new picture enables the entry
    // again.
    QVERIFY(picture.save(folder + QStringLiteral("/third.png")));
    QTRY_VERIFY(library->isEnabled());
}

void TestWbWindow::toolBarsTakenOnce()
{
    QWidget host;
    SharedWhiteBoard window(&host, 0, QString());
    // Taking a tool bar before the set-up builds the form once.
    QToolBar* main = window.takeMainToolBarForQml();
    // Without a parent the bar is no longer part of the window's widget tree and can be placed
    // elsewhere.
    QVERIFY(main && !main->parent());
    QCOMPARE(main->objectName(), QStringLiteral("MainToolBar"));
    QVERIFY(!window.findChildren<QToolBar*>().contains(main));
    // Asking again yields the same bar, not a second one.
    QCOMPARE(window.takeMainToolBarForQml(), main);
    // A form built twice would leave two actions of this name.
    QCOMPARE(window.findChildren<QAction*>(QStringLiteral("actionNew")).size(), 1);
    // Each bar is taken twice: the first call must return one, and the second must still find it
    // without a parent.
    QVERIFY(window.takeColorsToolbarForQml() && !window.takeColorsToolbarForQml()->parent());
    QVERIFY(window.takePropertiesToolbarForQml() && !window.takePropertiesToolbarForQml()->parent());
    QWidget* history = window.takeHistoryViewForQml();
    QVERIFY(history && !history->parent());
    // The workbook bar made for QML is the one the set-up uses.
    WorkbookBar* bar = window.createWorkbookBarForQml();
    // The set-up runs after the bars and the history view have been taken, so it has to cope with
    // widgets that are no longer in the window.
    window.initialize();
    QCOMPARE(window.workbookBar(), bar);
    QCOMPARE(window.findChildren<WorkbookBar*>().size(), 1);
}

void TestWbWindow::resetDialog_data()
{
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("nothing") << QStringList() << true << QStringList();
    QTest::newRow("locations") << QStringList{"checkBoxResetAllLocations"} << true << QStringList{"resetToolbarLocations"};
    // The three calls are listed in the order in which they must run.
    QTest::newRow("all") << QStringList{"checkBoxResetAll"} << true
                         << QStringList{"resetColorToolBar", "resetToolbarLocations", "resetToolbars"};
    // The boxes are handled independently, so the tool bar locations are reset twice, once as part
    // of "all" and once for their own box.
    QTest::newRow("all and locations") << QStringList{"checkBoxResetAll", "checkBoxResetAllLocations"} << true
                                       << QStringList{"resetColorToolBar", "resetToolbarLocations", "resetToolbars",
                                                      "resetToolbarLocations"};
    QTest::newRow("colour and tools") << QStringList{"checkBoxResetColor", "checkBoxResetTools"} << true
                                      << QStringList{"resetColorToolBar", "resetToolbars"};
    // Ticking this box alone calls none of the recorded slots.
    QTest::newRow("highlighter") << QStringList{"checkBoxResetHighlighter"} << true << QStringList();
    QTest::newRow("cancel") << QStringList{"checkBoxResetAll", "checkBoxResetAllLocations"} << false << QStringList();
}

void TestWbWindow::resetDialog()
{
    QFETCH(QStringList, checked);
    QFETCH(bool, accept);
    QFETCH(QStringList, calls);
    QWidget host;
    // Not initialized, because the dialog only needs an object whose slots it can call.
    RecordingWindow window(&host, 0, QString());
    ResetDialog dialog(&host, &window);
    Ui_ResetDialog* ui = dialog.form();
    QCOMPARE(dialog.objectName(), QStringLiteral("ResetDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Reset"));
    for (QCheckBox* box : {ui->checkBoxResetColor, ui->checkBoxResetHighlighter, ui->checkBoxResetTools})
        QVERIFY(!box->isEnabled());
    for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
        QVERIFY(!box->isChecked());
    // setChecked() also works on a disabled box, so the rows can tick the three that a user cannot
    // reach.
    for (const QString& name : checked)
        dialog.findChild<QCheckBox*>(name)->setChecked(true);
    // show() returns at once; exec() would block here before the button could be clicked.
    dialog.show();
    QDialogButtonBox::StandardButton button = accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel;
    ui->buttonBox->button(button)->click();
    QCOMPARE(dialog.result(), accept ? int(QDialog::Accepted) : int(QDialog::Rejected));
    // Also checks the cancelled row, where two ticked boxes must lead to no call.
    QCOMPARE(window.calls, calls);
}

// The upload manager meets a login request: it is logged and answered with nothing, so the
// request fails instead of carrying the account's password to whatever host asked.
void TestWbWindow::uploadChallengeGetsNothing()
{
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    int challenges = 0;
    // The server object is the context, so the handlers end with it and do not touch the local
    // variables afterwards.
    connect(&server, &QTcpServer::newConnection, &server, [&] {
        QTcpSocket* socket = server.nextPendingConnection();
        // The socket is captured by value, since the variable ends with the outer handler while
        // this one runs later.
        connect(socket, &QTcpSocket::readyRead, socket, [&, socket] {
            // The blank line ends the head of the request. A body that arrives in a read of its
            // own has none and is not answered a second time.
            if (!socket->readAll().contains("\r\n\r\n"))
                return;
            ++challenges;
            // The zero length tells the client that the answer is complete, so it can act on the
            // 401 without waiting for the connection to close.
            socket->write("HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"x\"\r\nContent-Length: 0\r\n\r\n");
        });
    });
    HostedWindow w;
    w.window.setAccountNames(QStringLiteral("ann@example.com"), QStringLiteral("secret"));
    QCOMPARE(w.window.accountUserName(), QStringLiteral("ann@example.com"));
    // The login given out carries no password even though one has just been passed in.
    QCOMPARE(w.window.accountLogin().password, QString());
    QStringList log;
    connect(&w.window, &SharedWhiteBoard::SignalLogMessage, &w.window, [&](const QString& line) { log << line; });
    // Starts with a visible value, so that an empty string at the end proves two things: the
    // signal came, and no user name was filled in.
    QString user = QStringLiteral("unset");
    // Handlers run in the order of their connection, so this one sees the authenticator as the
    // window's own handler has left it.
    connect(w.window.uploadManager(), &QNetworkAccessManager::authenticationRequired, &w.window,
            [&](QNetworkReply*, QAuthenticator* auth) { user = auth->user(); });
    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1/upload").arg(server.serverPort())));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("image/png"));
    QNetworkReply* reply = w.window.uploadManager()->post(request, QByteArray("x"));
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    bool finished = false;
    // The result is copied into local variables, so the checks below need not touch the reply
    // again.
    connect(reply, &QNetworkReply::finished, &w.window, [&, reply] {
        finished = true;
        error = reply->error();
    });
    QTRY_VERIFY(finished);
    QCOMPARE(error, QNetworkReply::AuthenticationRequiredError);
    // A second challenge would mean that the request was repeated with credentials.
    QCOMPARE(challenges, 1);
    QVERIFY(user.isEmpty());
    // The challenge is logged once; the failed post that follows is the upload's own to report.
    QCOMPARE(log.filter(QStringLiteral("Authentication Required")).size(), 1);
    QVERIFY(log.first().startsWith(QStringLiteral("WB Upload, Authentication Required: ")));
}

void TestWbWindow::keysSwapColours()
{
    HostedWindow w;
    ColorPicker* picker = w.window.colorPicker();
    QVERIFY(picker);
    // Red differs from the primary colour, so the swap can be seen; the old primary is kept to
    // check the other half of it.
    picker->setSecondaryColor(Qt::red);
    const QColor pen = picker->primaryColor();
    // The window's own key handling, past the shortcuts.
    QKeyEvent controlX(QEvent::KeyPress, Qt::Key_X, Qt::ControlModifier);
    QApplication::sendEvent(&w.window, &controlX);
    QCOMPARE(picker->primaryColor(), QColor(Qt::red));
    QCOMPARE(picker->secondaryColor(), pen);
    QKeyEvent d(QEvent::KeyPress, Qt::Key_D, Qt::NoModifier);
    QApplication::sendEvent(&w.window, &d);
    // Black replaces the red that the swap had just put there.
    QCOMPARE(picker->primaryColor(), QColor(Qt::black));
}

void TestWbWindow::assetIdFromUrl_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("id");
    const QString uuid = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");
    QTest::newRow("asset") << "https://cdn.example.com/asset/" + uuid + "/image.png" << uuid;
    // Thirty-six letters are as long as a real id, so the first part would fit as well; the last
    // one has to win.
    QTest::newRow("last of several") << "https://x/asset/" + QString(36, 'a') + "/asset/" + uuid << uuid;
    // An id right at the beginning, with no address in front of "/asset/", is not accepted.
    QTest::newRow("at the start") << "/asset/" + uuid << QString();
    // One character short of the 36 an id has.
    QTest::newRow("too short") << "https://x/asset/" + uuid.left(35) << QString();
    // The folder name is matched with its case.
    QTest::newRow("other case") << "https://x/Asset/" + uuid << QString();
}

void TestWbWindow::assetIdFromUrl()
{
    QFETCH(QString, url);
    QFETCH(QString, id);
    QCOMPARE(SharedWhiteBoard::assetIdFromUrl(url), id);
}

void TestWbWindow::blackImage_data()
{
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<QColor>("dot");
    QTest::addColumn<bool>("black");
    QTest::newRow("black") << QColor(Qt::black) << QColor(Qt::black) << true;
    // Qt's transparent is black with an alpha of zero, and alpha does not count, so the image
    // passes as black.
    QTest::newRow("transparent") << QColor(Qt::transparent) << QColor(Qt::transparent) << true;
    QTest::newRow("one blue byte") << QColor(Qt::black) << QColor(0, 0, 1) << false;
    // Even scaled by an alpha of 10 out of 255, a blue of 200 leaves about 8, so the image is not
    // black although it is hardly visible.
    QTest::newRow("blue, nearly transparent") << QColor(Qt::transparent) << QColor(0, 0, 200, 10) << false;
}

void TestWbWindow::blackImage()
{
    QFETCH(QColor, fill);
    QFETCH(QColor, dot);
    QFETCH(bool, black);
    // The format has an alpha channel, which the transparent rows need.
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(fill);
    // A single pixel away from the corners and edges: a check that sampled only the border would
    // miss it.
    image.setPixelColor(2, 1, dot);
    QCOMPARE(SharedWhiteBoard::isBlackImage(QPixmap::fromImage(image)), black);
}

void TestWbWindow::smallOperations()
{
    HostedWindow w;
    QCOMPARE(w.window.displayName(), QStringLiteral("Not initialized"));
    // An empty name makes the user a guest, and the id is kept both as text and as a number.
    w.window.setLocalUserName(QString(), QStringLiteral("7"));
    QCOMPARE(w.window.displayName(), QStringLiteral("Guest"));
    QCOMPARE(w.window.localPointerId(), QStringLiteral("7"));
    QCOMPARE(w.window.localPointerNumber(), 7);

    // A playing recording locks the session tool bar.
    w.window.SlotIsPlayingRecordingChanged(true);
    QVERIFY(!w.window.form()->sessionToolBar->isEnabled());
    w.window.SlotIsPlayingRecordingChanged(false);
    QVERIFY(w.window.form()->sessionToolBar->isEnabled());

    // The role: a moderator gets the start button; an unchanged role changes nothing.
    w.host.callState(true, true, false, false);
    QToolButton* start = w.window.startSharingButton();
    QVERIFY(start->isEnabled() && start->menu());
    // Only the third argument differs from the call before; with it the button takes another text
    // and loses its menu.
    w.host.callState(true, true, true, false);
    QCOMPARE(start->text(), QStringLiteral("Take Pre&sentation"));
    QVERIFY(!start->menu());
    // Switched off by hand as a marker: if the unchanged role were applied again, the button would
    // be enabled and the next check would fail.
    start->setEnabled(false);
    w.window.setModerator(true, false);
    QVERIFY(!start->isEnabled());
    w.window.setModerator(false, false);
    QVERIFY(!start->isEnabled() && !w.window.isModerator());

    // Promoting asks the session for the role.
    w.window.promoteToPresenter();
    // Exactly one request, for taking the role and not for giving it up.
    QCOMPARE(w.host.presenterRequests, QList<bool>{true});
}

KX_TEST_MAIN_ISOLATED(TestWbWindow)
#include "tst_wbwindow.moc"
