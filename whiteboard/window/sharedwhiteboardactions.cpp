// The form's actions and their slots, the keyboard shortcuts, the zoom box, the tool bars' look and
// the start-sharing button's role.
#include "whiteboard/window/sharedwhiteboard.h"

#include "dialogs/whiteboard/sharingmenu.h"
#include "qml/wbcombobox.h"
#include "whiteboard/panels/undoview.h"
#include "whiteboard/panels/workbookbar.h"
#include "whiteboard/window/resetdialog.h"
#include "whiteboard/window/screencapturewidget.h"
#include "whiteboard/window/ui_whiteboardwindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QIntValidator>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QToolBar>
#include <QToolButton>

namespace KX {

// The border rule keeps Fusion from filling a tool bar of the second row or the side black.
const char SharedWhiteBoard::kPanelToolbarStyleSheet[] =
    "QToolBar { spacing: 0px; background-color: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 1, stop: 0 #dadbde, stop: 1 "
    "#f6f7fa); border: none;}";

namespace {

using Action = QAction* Ui_WhiteBoardWindow::*;
using Slot = void (SharedWhiteBoard::*)();
using BoolSlot = void (SharedWhiteBoard::*)(bool);

// One row ties a group of actions to a single slot. The actions are pointers to data members of
// Ui_WhiteBoardWindow, so the table can be filled before a window exists; connectActions resolves
// them against its own m_ui.
struct Connection
{
    // An initializer_list does not own its elements. The rows work because they are
    // brace-initialised in a static table; a Connection built by copying another list inside a
    // function would be left pointing at dead storage.
    std::initializer_list<Action> actions;
    Slot slot;
};

#define KX_UI(n) &Ui_WhiteBoardWindow::n

// The slots here take no argument, so the checked flag of triggered is dropped. Where several
// actions share a row, as the three zoom actions do, the call itself carries nothing that tells
// them apart. The cast on newWorkbook picks the overload without parameters.
const Connection kTriggered[] = {
    {{KX_UI(actionRemoveShape)}, &SharedWhiteBoard::removeShape},
    {{KX_UI(actionOpen)}, &SharedWhiteBoard::openDocument},
    {{KX_UI(actionClose)}, &SharedWhiteBoard::closeCurrentDocument},
    {{KX_UI(actionNew)}, &SharedWhiteBoard::newDocument},
    {{KX_UI(actionSaveAs)}, &SharedWhiteBoard::saveAsDocument},
    {{KX_UI(actionSet_Canvas_Size)}, &SharedWhiteBoard::setCanvasSize},
    {{KX_UI(actionZOrderBringToFront), KX_UI(actionZOrderSendToBack), KX_UI(actionZOrderSendBackward),
      KX_UI(actionZOrderBringForward)},
     &SharedWhiteBoard::setShapeZOrderLevel},
    {{KX_UI(actionRestoreImageToOriginalSize)}, &SharedWhiteBoard::setImageOriginalSize},
    {{KX_UI(actionBackgroundClear)}, &SharedWhiteBoard::clearBackGroundImage},
    {{KX_UI(actionFlipShape45), KX_UI(actionFlipShape315), KX_UI(actionRotate90), KX_UI(actionRotate180),
      KX_UI(actionRotate270), KX_UI(actionRotateCustom)},
     &SharedWhiteBoard::rotateShape},
    {{KX_UI(actionMirrorShapeHorizontally)}, &SharedWhiteBoard::mirrorShapeHorizontally},
    {{KX_UI(actionMirrorShapeVertically)}, &SharedWhiteBoard::mirrorShapeVertically},
    {{KX_UI(actionZoomIn), KX_UI(actionZoomOut), KX_UI(actionScaleOneToOne)}, &SharedWhiteBoard::zoom},
    {{KX_UI(actionCut)}, &SharedWhiteBoard::cut},
    {{KX_UI(actionCopy)}, &SharedWhiteBoard::copy},
    {{KX_UI(actionPaste)}, &SharedWhiteBoard::paste},
    {{KX_UI(actionPasteIntoNew)}, &SharedWhiteBoard::pasteIntoNew},
    {{KX_UI(actionSelectAll)}, &SharedWhiteBoard::selectAll},
    {{KX_UI(actionDeselectAll)}, &SharedWhiteBoard::deselectAll},
    {{KX_UI(actionFitToWindow), KX_UI(actionFitToWidth), KX_UI(actionFitToHeight)}, &SharedWhiteBoard::fitToWindow},
    {{KX_UI(actionReset)}, &SharedWhiteBoard::resetSettings},
    {{KX_UI(actionSetPolygonClosed)}, &SharedWhiteBoard::setPolygonClosedOpen},
    {{KX_UI(actionNewWorkbook)}, static_cast<Slot>(&SharedWhiteBoard::newWorkbook)},
    {{KX_UI(actionBackgroundNotScaled), KX_UI(actionBackgroundScaled), KX_UI(actionBackgroundStretched),
      KX_UI(actionBackgroundCentered), KX_UI(actionBackgroundTiled)},
     &SharedWhiteBoard::backgroundStyleChanged},
    {{KX_UI(actionBackgroundFromFile)}, &SharedWhiteBoard::backgroundFromFile},
    {{KX_UI(actionBackgroundFromURL)}, &SharedWhiteBoard::backgroundFromURL},
    {{KX_UI(actionBackgroundFromClipboard)}, &SharedWhiteBoard::backgroundFromClipboard},
    {{KX_UI(actionDuplicateSlide)}, &SharedWhiteBoard::duplicateCurrentSlide},
    {{KX_UI(actionRemoveAll)}, &SharedWhiteBoard::removeAll},
    {{KX_UI(actionSwapColors)}, &SharedWhiteBoard::swapColors},
    {{KX_UI(actionDefaultColors)}, &SharedWhiteBoard::setToDefaultColors},
    {{KX_UI(actionReload_Slide)}, &SharedWhiteBoard::reloadCurrentDocument},
    {{KX_UI(actionTest_Cloud_Access)}, &SharedWhiteBoard::testFromURL},
    {{KX_UI(actionSave_Slide_as_Image)}, &SharedWhiteBoard::saveCurrentSlideAsImage},
    {{KX_UI(actionPause_Presentation_debug)}, &SharedWhiteBoard::pausePresentation},
    {{KX_UI(actionStop_Presenting)}, &SharedWhiteBoard::stopPresentation},
    {{KX_UI(actionPrint_Slide)}, &SharedWhiteBoard::slotPrintCurrentSlide},
    {{KX_UI(actionAdd_Unknown_Command)}, &SharedWhiteBoard::slotAddUnkownCommand},
    {{KX_UI(actionPointersDialog)}, &SharedWhiteBoard::slotPointerDialogTriggered},
    {{KX_UI(actionListen)}, &SharedWhiteBoard::listenForClients},
    {{KX_UI(actionConnect_to_server)}, &SharedWhiteBoard::connectToLocalHost},
    {{KX_UI(actionNew_Bpmn_Slide)}, &SharedWhiteBoard::addBpmnSlide},
};

// Row for a slot that wants the checked state. Unlike Connection it holds one action, and it also
// chooses the signal.
struct BoolConnection
{
    Action action;
    BoolSlot slot;
    // toggled(bool) rather than triggered(bool).
    bool toggled;
};

// toggled fires on a change of the check mark made by code too, while triggered fires on
// activation by the user or through trigger(). So calling setChecked on actionSnapToGrid runs
// snapToGrid, but calling it on actionShow_Grid does not run showGrid. The cast on saveDocument
// selects the overload that takes a bool.
const BoolConnection kTriggeredBool[] = {
    {KX_UI(actionSave), static_cast<BoolSlot>(&SharedWhiteBoard::saveDocument), false},
    {KX_UI(actionSnapToGrid), &SharedWhiteBoard::snapToGrid, true},
    {KX_UI(actionShow_Grid), &SharedWhiteBoard::showGrid, false},
    {KX_UI(actionShow_History_Panel), &SharedWhiteBoard::setHistoryVisibility, false},
    {KX_UI(actionPointerButton), &SharedWhiteBoard::pointerTriggeredButton, false},
    {KX_UI(actionAllow_Student_Pointers), &SharedWhiteBoard::slotAllowStudentPointers, false},
};

struct StandardShortcut
{
    Action action;
    QKeySequence::StandardKey key;
    // One more key sequence in Qt's portable text form, added to the platform's own bindings, or
    // null for none.
    const char* extra;
};

// installShortcuts dereferences each of these actions without a null check, so a row may only name
// an action that the built window really has.
const StandardShortcut kShortcuts[] = {
    {KX_UI(actionRemoveShape), QKeySequence::Delete, "Backspace"},
    {KX_UI(actionCopy), QKeySequence::Copy, nullptr},
    {KX_UI(actionCut), QKeySequence::Cut, nullptr},
    {KX_UI(actionPaste), QKeySequence::Paste, nullptr},
    {KX_UI(actionNew), QKeySequence::New, nullptr},
    {KX_UI(actionOpen), QKeySequence::Open, nullptr},
    {KX_UI(actionClose), QKeySequence::Close, nullptr},
    {KX_UI(actionSave), QKeySequence::Save, nullptr},
    {KX_UI(actionSaveAs), QKeySequence::SaveAs, nullptr},
    {KX_UI(actionZoomIn), QKeySequence::ZoomIn, "Ctrl+="},
    {KX_UI(actionZoomOut), QKeySequence::ZoomOut, nullptr},
    {KX_UI(actionUndo), QKeySequence::Undo, nullptr},
    {KX_UI(actionRedo), QKeySequence::Redo, nullptr},
    {KX_UI(actionSelectAll), QKeySequence::SelectAll, nullptr},
    {KX_UI(actionPrint_Slide), QKeySequence::Print, nullptr},
};

#undef KX_UI

// A percent of 0 marks a row that fits the slide to the window in some way; connectActions stores
// an invalid QVariant for it instead of a number.
struct ZoomEntry
{
    const char* text;
    int percent;
};
// updateActions looks at the first and the last row of the box by position, so reordering this
// table changes when the zoom actions are enabled.
const ZoomEntry kZoomEntries[] = {{"25%", 25},   {"50%", 50},   {"75%", 75}, {"100%", 100}, {"150%", 150},
                                  {"200%", 200}, {"300%", 300}, {"Width", 0}, {"Height", 0}, {"Window", 0}};

} // namespace

// Needs m_ui, m_startButton and m_zoomBox to exist already, since they are used unchecked. It
// should run once per window: a second run would connect every slot twice and append the zoom rows
// again.
void SharedWhiteBoard::connectActions()
{
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &SharedWhiteBoard::clipboardDataChanged);
    Ui_WhiteBoardWindow* ui = m_ui.get();
    // A member that is null in this window is skipped, so a table row may name an action that was
    // not created.
    for (const Connection& c : kTriggered)
        for (Action member : c.actions)
            if (QAction* action = ui->*member)
                connect(action, &QAction::triggered, this, c.slot);
    for (const BoolConnection& c : kTriggeredBool)
        if (QAction* action = ui->*c.action)
            connect(action, c.toggled ? &QAction::toggled : &QAction::triggered, this, c.slot);
    // The button and actionPause_Presentation_debug lead to the same slot, so both act alike.
    connect(m_startButton, &QToolButton::clicked, this, &SharedWhiteBoard::pausePresentation);
    ui->actionDelete_Empty_Slides->setVisible(false);
    ui->actionShow_History_Panel->setShortcut(QKeySequence(QStringLiteral("ctrl+y")));
    // Connected before the rows are added: the first row put into an empty combo box becomes
    // current, so scaleComboBoxIndexChanged can already run with index 0 while the box is being
    // filled.
    connect(m_zoomBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SharedWhiteBoard::scaleComboBoxIndexChanged);
    installShortcuts();

    // The percent becomes the row's user data, which scaleData hands out and updateActions reads.
    // "75%" carries 75, while "Width" carries an invalid QVariant, whose toInt() gives 0.
    for (const ZoomEntry& entry : kZoomEntries)
        m_zoomBox->addItem(QIcon(), QLatin1String(entry.text), entry.percent ? QVariant(entry.percent) : QVariant());
    m_zoomBox->setEditable(true);
    // Rows past this limit are cut off, and appending to a full box is ignored, so the limit has
    // to leave room for the table above and for what addScaleEntry adds.
    m_zoomBox->setMaxCount(kMaxZoomEntries);
    // The box is the validator's parent and deletes it.
    m_zoomBox->setValidator(new QIntValidator(kMinZoomPercent, kMaxZoomPercent, m_zoomBox));
    // A percentage typed by the user does not become a row of its own; rows are added in code.
    m_zoomBox->setInsertPolicy(QComboBox::NoInsert);
    // Connected after the box was filled and made editable, so the text set during that setup does
    // not reach scaleComboBoxTextChanged.
    connect(m_zoomBox, &QComboBox::editTextChanged, this, &SharedWhiteBoard::scaleComboBoxTextChanged);

    // The break makes the colours bar start a new row of tool bars.
    if (m_colorsToolBar)
        insertToolBarBreak(m_colorsToolBar);
    for (QToolBar* bar : {ui->MainToolBar, ui->editToolbar, ui->viewToolBar, ui->sessionToolBar, ui->shapeToolbar}) {
        bar->setIconSize(QSize(kToolBarIconSide, kToolBarIconSide));
        bar->setStyleSheet(QLatin1String(kPanelToolbarStyleSheet));
    }
}

// setShortcuts replaces an action's whole list, so the keys set here override whatever the actions
// carried before.
void SharedWhiteBoard::installShortcuts()
{
    Ui_WhiteBoardWindow* ui = m_ui.get();
    for (const StandardShortcut& s : kShortcuts) {
        // The bindings depend on the platform and the list may be empty. For actionRemoveShape the
        // result is the platform's delete keys followed by Backspace.
        QList<QKeySequence> keys = QKeySequence::keyBindings(s.key);
        if (s.extra)
            keys << QKeySequence(QLatin1String(s.extra));
        (ui->*s.action)->setShortcuts(keys);
    }
    ui->actionPasteIntoNew->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+v")));
    ui->actionNewWorkbook->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+n")));
    ui->actionSwapColors->setShortcut(QKeySequence(Qt::Key_X));
    ui->actionDefaultColors->setShortcut(QKeySequence(Qt::Key_D));
    // This lasts until the button's text is set again, because QAbstractButton::setText replaces
    // the shortcut with the mnemonic of the new text; see setModerator.
    m_startButton->setShortcut(QKeySequence(QStringLiteral("Alt+p")));
    ui->actionShow_History_Panel->setShortcut(QKeySequence(QStringLiteral("ctrl+y")));
    // The single keys o, f and s stay the window's, as the drawing tools' style keys.
    const std::pair<char, Slot> keys[] = {{'o', &SharedWhiteBoard::outlineShortcutPressed},
                                          {'f', &SharedWhiteBoard::filledShortcutPressed},
                                          {'s', &SharedWhiteBoard::solidShortcutPressed}};
    // The bound has to match both the keys array and the size of m_keyShortcuts. The window is the
    // parent and deletes the shortcuts; the stored pointers give later access to them.
    for (int i = 0; i < 3; ++i) {
        m_keyShortcuts[i] = new QShortcut(QKeySequence(QString(QLatin1Char(keys[i].first))), this);
        connect(m_keyShortcuts[i], &QShortcut::activated, this, keys[i].second);
    }
}

// Affects the copy action alone; the other shortcuts stay as they are. Clearing the sequence
// leaves the copy keys free for another receiver, and enabling restores the same platform bindings
// that installShortcuts gave, as copy has no extra key.
void SharedWhiteBoard::setShortcutsEnabled(bool enabled)
{
    if (!m_uiBuilt)
        return;
    if (enabled)
        m_ui->actionCopy->setShortcuts(QKeySequence::Copy);
    else
        m_ui->actionCopy->setShortcut(QKeySequence());
}

// The new row goes to the end and so becomes the last row that updateActions checks for. On a box
// already at its maximum count nothing is added.
void SharedWhiteBoard::addScaleEntry(const QString& text, const QVariant& data)
{
    m_zoomBox->addItem(QIcon(), text, data);
}

// Takes off the last row whatever it is, so a caller undoing addScaleEntry must be sure that its
// row was really added.
void SharedWhiteBoard::removeLastScaleEntry()
{
    if (m_zoomBox->count() > 0)
        m_zoomBox->removeItem(m_zoomBox->count() - 1);
}

int SharedWhiteBoard::scaleEntryCount() const
{
    return m_zoomBox->count();
}

// An index outside the rows is ignored, so -1 cannot clear the choice. A real change of row emits
// currentIndexChanged and thereby runs scaleComboBoxIndexChanged.
void SharedWhiteBoard::setScaleIndex(int index)
{
    if (index >= 0 && index < m_zoomBox->count())
        m_zoomBox->setCurrentIndex(index);
}

// The box is editable, so this may be text being typed rather than the text of a row.
QString SharedWhiteBoard::scaleText() const
{
    return m_zoomBox->currentText();
}

// An index without a row gives an invalid QVariant, the same result as a fit row such as "Window".
QVariant SharedWhiteBoard::scaleData(int index) const
{
    return m_zoomBox->itemData(index, Qt::UserRole);
}

// Lets m_host see the events of the tool bars before the bars do. Calling it again does no harm,
// since Qt keeps one entry per filter object and moves it to the front.
void SharedWhiteBoard::installKeyEventFilters()
{
    if (!m_host || !m_uiBuilt)
        return;
    if (m_colorsToolBar) {
        m_colorsToolBar->installEventFilter(m_host);
        // Key events go to the child that has the focus, so a filter on the bar alone would miss
        // them. Children added after this call are not covered.
        for (QObject* child : m_colorsToolBar->children())
            child->installEventFilter(m_host);
    }
    for (QWidget* w : {static_cast<QWidget*>(m_propertiesToolBar), static_cast<QWidget*>(m_ui->MainToolBar),
                       static_cast<QWidget*>(m_ui->editToolbar), static_cast<QWidget*>(m_ui->viewToolBar)})
        if (w)
            w->installEventFilter(m_host);
}

// Qt ignores the removal of a filter that was not installed, so this may be called without a
// preceding install.
void SharedWhiteBoard::removeKeyEventFilters()
{
    if (!m_host || !m_uiBuilt)
        return;
    for (QWidget* w : {static_cast<QWidget*>(m_colorsToolBar), static_cast<QWidget*>(m_propertiesToolBar),
                       static_cast<QWidget*>(m_ui->MainToolBar), static_cast<QWidget*>(m_ui->editToolbar),
                       static_cast<QWidget*>(m_ui->viewToolBar)})
        if (w)
            w->removeEventFilter(m_host);
}

// Each call flips the state. The menu object survives being taken off the bar, because
// removeAction does not delete it, and can be added again by the next call.
void SharedWhiteBoard::showHideConnectMenu()
{
    QMenu* menu = m_ui->menuConnect;
    if (!menu)
        return;
    m_connectMenuShown = !m_connectMenuShown;
    for (QAction* action : menu->actions())
        action->setVisible(m_connectMenuShown);
    // addMenu appends, so the menu comes back as the last one on the bar.
    if (m_connectMenuShown)
        m_ui->menuBar->addMenu(menu);
    else
        m_ui->menuBar->removeAction(menu->menuAction());
}

void SharedWhiteBoard::resetToolbarLocations()
{
    // The version 0 must equal the one given when the state was saved; otherwise restoreState
    // returns false and moves nothing. It covers tool bars and docks, so the capture widget is
    // moved separately.
    restoreState(m_defaultToolbarState, 0);
    if (m_captureWidget)
        m_captureWidget->move(kCaptureWidgetHome);
}

// Opened only while a slide is current; each opening starts with every choice clear.
void SharedWhiteBoard::resetSettings()
{
    if (!currentScene())
        return;
    ResetDialog dialog(m_hostWidget, this);
    // The flags are set before the dialog is shown, as changing them on a visible window hides it.
    dialog.setWindowFlags(dialog.windowFlags() | Qt::WindowStaysOnTopHint);
    dialog.exec();
}


// Runs on aboutToShow, before the Show event of the button's menu, which eventFilter then
// swallows. The signal goes out even when there is no sharing menu to open.
void SharedWhiteBoard::SlotStartPresentationMenuAboutToShow()
{
    if (m_sharingMenu && m_startButton->menu()) {
        m_sharingMenu->move(QCursor::pos() + kSharingMenuOffset);
        m_sharingMenu->show();
    }
    emit SignalStartPresentationMenuAboutToShow();
}

// Gives the start button one of three roles. Without the moderator's right it loses its menu; a
// moderator who presents, or finds no presenter, gets the menu; a moderator facing another
// presenter gets a plain button for taking over. force skips the check for an unchanged value and
// also allows a call before the window's ui is built.
void SharedWhiteBoard::setModerator(bool moderator, bool force)
{
    if (!force && (!m_uiBuilt || moderator == m_moderator))
        return;
    m_moderator = moderator;
    QMenu* menu = m_startButton->menu();
    if (!moderator) {
        // Deleting null is harmless. After the delete the button's menu() gives null, so a later
        // grant builds a fresh menu.
        delete menu;
        m_startButton->setEnabled(false);
    } else if (m_presenter || !m_hasPresenter) {
        // An existing menu is kept, which avoids a second menu and a second connection.
        if (!menu) {
            menu = new QMenu(this);
            connect(menu, &QMenu::aboutToShow, this, &SharedWhiteBoard::SlotStartPresentationMenuAboutToShow);
            menu->installEventFilter(this);
            menu->setGeometry(QRect(0, 0, 0, 0));
            m_startButton->setMenu(menu);
        }
    } else {
        m_startButton->setIcon(Ui_WhiteBoardWindow::icon("take-presentation.png"));
        m_startButton->setToolTip(tr("Take Presentation"));
        // The ampersand gives the button the mnemonic Alt+S, which replaces the Alt+P set in
        // installShortcuts.
        m_startButton->setText(tr("Take Pre&sentation"));
        m_startButton->setEnabled(true);
        if (menu) {
            menu->removeEventFilter(this);
            delete menu;
        }
    }
    if (m_undoView)
        m_undoView->setEnabled(m_presenter || !m_connected || !m_hasPresenter);
    // This has the last word over the setEnabled calls above: a presenter who is not a moderator
    // ends with an enabled button despite the false set earlier.
    m_startButton->setEnabled(moderator || m_presenter);
    // Placed after the role's icon so that the paused state wins over it.
    if (m_paused)
        m_startButton->setIcon(Ui_WhiteBoardWindow::icon(moderator ? "play.png" : "play_disabled.png"));
    // A forced call before the ui exists ends here, because the rest reads the actions in m_ui.
    if (!m_uiBuilt)
        return;
    showStartOnMenu();
    if (currentDocument())
        m_ui->actionStop_Presenting->setEnabled(moderator && m_hasPresenter ? true : m_presenter);
    // An active pointer keeps the button enabled even after the right to point is lost.
    m_ui->actionPointerButton->setEnabled((moderator && m_presenter) || m_pointerActive);
}

// The start button's own menu never shows: the sharing menu opens in its place. The workbook tabs
// showing (in this window, or taken into the main view) is when the board is first seen.
bool SharedWhiteBoard::eventFilter(QObject* watched, QEvent* event)
{
    // The zero timer lets the Show event finish first. The event itself is not consumed and still
    // reaches the base class.
    if (event->type() == QEvent::Show && watched == m_workbookBar.data() && !m_autosavesOffered)
        QTimer::singleShot(0, this, &SharedWhiteBoard::offerLeftAutosaves);
    if (event->type() == QEvent::Show && m_startButton && m_startButton->menu() && watched == m_startButton->menu()) {
        QMenu* menu = m_startButton->menu();
        // Hiding waits for the next turn of the event loop, as the menu is still in the middle of
        // opening. With the menu as context, the call is dropped if setModerator deletes it in
        // between.
        QTimer::singleShot(0, menu, &QMenu::hide);
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace KX
