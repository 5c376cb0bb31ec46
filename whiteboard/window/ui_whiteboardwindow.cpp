/*
 * Builds the whiteboard window's actions, central widget, tool bars and menus, mostly from
 * constant tables whose rows name the member to fill by a pointer to member. setupUi() runs the
 * steps in a fixed order: actions first, then the widgets and bars, then the menus, and the texts
 * last. Each step stores what it creates in the members of Ui_WhiteBoardWindow, and the later
 * steps read them from there. A member that is still null stands for something that was not built,
 * such as a test action, and the loops over actions and menus pass over it. Texts stay
 * untranslated in the tables until retranslateUi() looks them up.
 */
#include "whiteboard/window/ui_whiteboardwindow.h"

#include "core/desktop/pictures.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>

#include "whiteboard/panels/toolbartitle.h"
#include <QVBoxLayout>

namespace {

using Member = QAction* Ui_WhiteBoardWindow::*;
using MenuMember = QMenu* Ui_WhiteBoardWindow::*;
using BarMember = QToolBar* Ui_WhiteBoardWindow::*;

// The translation context for every lookup made by translate(). It has to equal the context
// written in the QT_TRANSLATE_NOOP marks below, or the lookups miss and the source texts are
// shown.
constexpr char kContext[] = "WhiteBoardWindow";
// The size the window starts with; its width is also the starting width of the menu bar.
constexpr QSize kFormSize{882, 627};
constexpr int kMenuBarHeight = 20;
// Leaves 5 pixels beside the bookmark list, which is fixed at 150.
constexpr int kRightColumnWidth = 155;
constexpr int kRightColumnTopMargin = 17;
constexpr int kRightColumnSpacing = 2;
constexpr int kBookmarkListWidth = 150;
// A 24 pixel icon in a 28 pixel button leaves 2 pixels on each side.
constexpr int kBookmarkButtonSide = 28;
constexpr int kBookmarkButtonMargin = 3;
constexpr int kIconSide = 24;
// Animated, nested, tabbed and forced tabbed.
constexpr int kDockOptions = 15;

// Single bits, so that a row can combine them: Checkable | Checked is 6 and Disabled | PlainState
// is 33. A new flag needs the next free power of two, 64.
enum Flag {
    Disabled = 1,
    Checkable = 2,
    Checked = 4,
    ApplicationShortcut = 8,
    TestOnly = 16,
    // Set explicitly to not checkable and not checked.
    PlainState = 32,
};

// One row per action. The fields after the text are optional but positional, so a row that needs
// only flags has to write nullptr for each field before them.
struct ActionSpec
{
    // Where buildActions() stores the new action, and where the menus, the tool bars and
    // retranslateUi() find it again.
    Member member;
    // Becomes the object name. SharedWhiteBoard::zoom() and fitToWindow() tell their senders apart
    // by names such as "actionZoomIn", so renaming a row here changes what those slots do.
    const char* name;
    // The source text, which is also the key of the translation; an ampersand marks the mnemonic
    // letter.
    const char* text;
    const char* icon = nullptr;
    const char* disabledIcon = nullptr;
    // Goes through the translation before QKeySequence parses it, so a translation can change the
    // keys.
    const char* shortcut = nullptr;
    // When null, the action keeps Qt's default tool tip, which is derived from its text.
    const char* toolTip = nullptr;
    int flags = 0;
};

// Writes the first two fields of a row from one word, so the member and its object name cannot
// drift apart.
#define KX_ACTION(n) &Ui_WhiteBoardWindow::n, #n

// QT_TRANSLATE_NOOP leaves the literal as it is and only marks it for the translation tools, which
// is why the table can be built before any translator is loaded. A row creates an action but does
// not place it: it shows up only where a menu or tool bar table names it too. The order of the
// rows decides only the order of creation.
const ActionSpec kActions[] = {
    {KX_ACTION(actionRemoveShape), QT_TRANSLATE_NOOP("WhiteBoardWindow", "D&elete"), nullptr, nullptr, nullptr, nullptr, Disabled},
    {KX_ACTION(actionSave), QT_TRANSLATE_NOOP("WhiteBoardWindow", "&Save Workbook"), "filesavedisk.png"},
    {KX_ACTION(actionNew), QT_TRANSLATE_NOOP("WhiteBoardWindow", "N&ew Slide"), "filenew.png"},
    {KX_ACTION(actionSnapToGrid), QT_TRANSLATE_NOOP("WhiteBoardWindow", "&Snap to Grid"), "snap-to-grid.png", nullptr, nullptr,
     QT_TRANSLATE_NOOP("WhiteBoardWindow", "Snap to grid"), Checkable},
    {KX_ACTION(actionFlipShape45), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Rotate &45° Clockwise"), "rotate-right-45.png", nullptr,
     nullptr, QT_TRANSLATE_NOOP("WhiteBoardWindow", "Rotate 45° degrees"), Disabled},
    {KX_ACTION(actionFlipShape315), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Rotate 4&5° Counter-Clockwise"), "rotate-left-45.png",
     nullptr, nullptr, nullptr, Disabled},
    {KX_ACTION(actionSet_Canvas_Size), QT_TRANSLATE_NOOP("WhiteBoardWindow", "&Canvas Size..."), nullptr, nullptr,
     QT_TRANSLATE_NOOP("WhiteBoardWindow", "Ctrl+Shift+R")},
    {KX_ACTION(actionMirrorShapeHorizontally), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Flip &Horizontal"), "mirror-horizontal.png",
     nullptr, nullptr, QT_TRANSLATE_NOOP("WhiteBoardWindow", "Mirror shape horizontally"), Disabled},
    {KX_ACTION(actionMirrorShapeVertically), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Flip &Vertical"), "mirror-vertical.png",
     nullptr, nullptr, QT_TRANSLATE_NOOP("WhiteBoardWindow", "Mirror shape vertically"), Disabled},
    {KX_ACTION(actionZOrderBringToFront), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Move to &Front"), "bring-to-front.png", nullptr,
     nullptr, QT_TRANSLATE_NOOP("WhiteBoardWindow", "Bring shape to the front in Z-Order")},
    {KX_ACTION(actionZOrderSendToBack), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Move to &Back"), "send-to-back.png", nullptr,
     nullptr, QT_TRANSLATE_NOOP("WhiteBoardWindow", "Send shape to back in Z-Order")},
    {KX_ACTION(actionZoomOut), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Zoom &Out"), "zoom-out.png"},
    {KX_ACTION(actionZoomIn), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Zoom &In"), "zoom-in.png"},
    {KX_ACTION(actionScaleOneToOne), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Zoom to &Actual Size"), "scale-one-to-one.png",
     nullptr, nullptr, QT_TRANSLATE_NOOP("WhiteBoardWindow", "Scale 1:1")},
    {KX_ACTION(actionUndo), QT_TRANSLATE_NOOP("WhiteBoardWindow", "&Undo"), "undo.png"},
    {KX_ACTION(actionRedo), QT_TRANSLATE_NOOP("WhiteBoardWindow", "&Redo"), "redo.png"},
    {KX_ACTION(actionOpen), QT_TRANSLATE_NOOP("WhiteBoardWindow", "&Open Workbook..."), "fileopen.png"},
    {KX_ACTION(actionClose), QT_TRANSLATE_NOOP("WhiteBoardWindow", "&Close Workbook")},
    {KX_ACTION(actionSaveAs), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Save Workbook &As...")},
    {KX_ACTION(actionCut), QT_TRANSLATE_NOOP("WhiteBoardWindow", "C&ut"), "cut.png"},
    {KX_ACTION(actionCopy), QT_TRANSLATE_NOOP("WhiteBoardWindow", "&Copy"), "copy-wb.png"},
    {KX_ACTION(actionPaste), QT_TRANSLATE_NOOP("WhiteBoardWindow", "&Paste"), "paste.png"},
    {KX_ACTION(actionPasteIntoNew), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Paste into &new slide"), nullptr, nullptr,
     QT_TRANSLATE_NOOP("WhiteBoardWindow", "Ctrl+Shift+V")},
    {KX_ACTION(actionSelectAll), QT_TRANSLATE_NOOP("WhiteBoardWindow", "&Select All")},
    {KX_ACTION(actionDeselectAll), QT_TRANSLATE_NOOP("WhiteBoardWindow", "&Deselect All"), nullptr, nullptr,
     QT_TRANSLATE_NOOP("WhiteBoardWindow", "Ctrl+D")},
    {KX_ACTION(actionShow_Grid), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Show &Grid"), "showgrid.png", nullptr, nullptr, nullptr,
     Checkable},
    {KX_ACTION(actionResize), QT_TRANSLATE_NOOP("WhiteBoardWindow", "R&esize..."), nullptr, nullptr, nullptr, nullptr, Disabled},
    {KX_ACTION(actionRotate90), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Rotate &90° Clockwise"), "rotate-right-90.png"},
    {KX_ACTION(actionRotate270), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Rotate 9&0° Counter-Clockwise"), "rotate-left-90.png"},
    {KX_ACTION(actionRotate180), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Rotate &180° Clockwise")},
    {KX_ACTION(actionRotateCustom), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Rotate C&ustom..."), "rotate.png"},
    {KX_ACTION(actionHelpTopics), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Help &Topics"), nullptr, nullptr, nullptr, nullptr,
     Disabled},
    {KX_ACTION(actionTutorials), QT_TRANSLATE_NOOP("WhiteBoardWindow", "T&utorials"), nullptr, nullptr, nullptr, nullptr, Disabled},
    {KX_ACTION(actionLocateToolbars), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Rel&ocate Toolbars")},
    {KX_ACTION(actionAbout), QT_TRANSLATE_NOOP("WhiteBoardWindow", "&About..."), nullptr, nullptr, nullptr, nullptr, Disabled},
    {KX_ACTION(actionShow_History_Panel), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Show &History"), nullptr, nullptr,
     QT_TRANSLATE_NOOP("WhiteBoardWindow", "Ctrl+H"), nullptr, Checkable | Checked},
    {KX_ACTION(actionSetPolygonClosed), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Cl&ose Polygon"), nullptr, nullptr, nullptr,
     nullptr, Checkable},
    {KX_ACTION(actionShow_Bookmarks), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Show &Bookmarks"), nullptr, nullptr,
     QT_TRANSLATE_NOOP("WhiteBoardWindow", "Ctrl+B"), nullptr, Checkable | Checked},
    {KX_ACTION(actionRestoreImageToOriginalSize), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Restore To Original Size"),
     "actual-size.png", nullptr, nullptr, QT_TRANSLATE_NOOP("WhiteBoardWindow", "Restore To Original Size")},
    {KX_ACTION(actionBackgroundFromFile), QT_TRANSLATE_NOOP("WhiteBoardWindow", "From &File...")},
    {KX_ACTION(actionBackgroundFromURL), QT_TRANSLATE_NOOP("WhiteBoardWindow", "From URL...")},
    {KX_ACTION(actionBackgroundFromClipboard), QT_TRANSLATE_NOOP("WhiteBoardWindow", "From &Clipboard")},
    {KX_ACTION(actionBackgroundClear), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Cle&ar background")},
    {KX_ACTION(actionBackgroundNotScaled), QT_TRANSLATE_NOOP("WhiteBoardWindow", "&Not Scaled"), nullptr, nullptr, nullptr,
     nullptr, Checkable},
    {KX_ACTION(actionBackgroundScaled), QT_TRANSLATE_NOOP("WhiteBoardWindow", "&Scaled"), nullptr, nullptr, nullptr, nullptr,
     Checkable},
    {KX_ACTION(actionBackgroundStretched), QT_TRANSLATE_NOOP("WhiteBoardWindow", "S&tretched"), nullptr, nullptr, nullptr,
     nullptr, Checkable},
    {KX_ACTION(actionBackgroundCentered), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Cente&red"), nullptr, nullptr, nullptr, nullptr,
     Checkable},
    {KX_ACTION(actionBackgroundTiled), QT_TRANSLATE_NOOP("WhiteBoardWindow", "&Tiled"), nullptr, nullptr, nullptr, nullptr,
     Checkable},
    {KX_ACTION(actionFitToWindow), QT_TRANSLATE_NOOP("WhiteBoardWindow", "&Fit To Window")},
    {KX_ACTION(actionFitToWidth), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Fit to &Width")},
    {KX_ACTION(actionFitToHeight), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Fit to &Height")},
    {KX_ACTION(actionPause_Presentation), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Pause Session"), "pause.png", nullptr,
     QT_TRANSLATE_NOOP("WhiteBoardWindow", "Ctrl+P"), nullptr, Disabled | PlainState},
    {KX_ACTION(actionZOrderBringForward), QT_TRANSLATE_NOOP("WhiteBoardWindow", "&Bring Forward"), "bring-forward.png", nullptr,
     nullptr, QT_TRANSLATE_NOOP("WhiteBoardWindow", "Bring shape forward in the Z-Order")},
    {KX_ACTION(actionZOrderSendBackward), QT_TRANSLATE_NOOP("WhiteBoardWindow", "&Send Backward"), "send-backward.png", nullptr,
     nullptr, QT_TRANSLATE_NOOP("WhiteBoardWindow", "Send shape backward in the Z-Order")},
    {KX_ACTION(actionRemoveAll), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Cle&ar Slide"), "garbage.png"},
    {KX_ACTION(actionNewWorkbook), QT_TRANSLATE_NOOP("WhiteBoardWindow", "&New Workbook")},
    {KX_ACTION(actionResume_Session), QT_TRANSLATE_NOOP("WhiteBoardWindow", "&Start Sharing Board"), "play.png", nullptr, nullptr,
     QT_TRANSLATE_NOOP("WhiteBoardWindow", "Resume Session"), Disabled | PlainState},
    {KX_ACTION(actionPointerButton), QT_TRANSLATE_NOOP("WhiteBoardWindow", "&Pointer"), "hand_point4.png",
     "hand_point4_disabled.png", nullptr, nullptr, Checkable | Disabled},
    {KX_ACTION(actionDuplicateSlide), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Du&plicate Slide")},
    {KX_ACTION(actionDelete_Empty_Slides), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Dele&te Empty Slides")},
    {KX_ACTION(actionSwapColors), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Swap Colors"), "switchArrow.png", nullptr,
     QT_TRANSLATE_NOOP("WhiteBoardWindow", "X"), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Swap Colors"), ApplicationShortcut},
    {KX_ACTION(actionDefaultColors), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Reset to Default Colors"), "balckandwhite.png", nullptr,
     QT_TRANSLATE_NOOP("WhiteBoardWindow", "D, Ctrl+Shift+S"), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Reset to Default Colors"),
     ApplicationShortcut},
    {KX_ACTION(actionReset), QT_TRANSLATE_NOOP("WhiteBoardWindow", "&Reset...")},
    {KX_ACTION(actionStop_Presenting), QT_TRANSLATE_NOOP("WhiteBoardWindow", "S&top Sharing Board"), "stop-wb.png",
     "stop_disabled.png", nullptr, nullptr, Disabled},
    {KX_ACTION(actionTake_Presentation), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Take Presentation"), "take-presentation.png"},
    {KX_ACTION(actionListen), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Listen for clients"), nullptr, nullptr, nullptr, nullptr,
     TestOnly},
    {KX_ACTION(actionConnect_to_server), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Connect to server"), nullptr, nullptr, nullptr,
     nullptr, TestOnly},
    {KX_ACTION(actionHide_Connect_Menu), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Hide Connect Menu")},
    {KX_ACTION(actionReload_Slide), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Reload Slide")},
    {KX_ACTION(actionPromoteToPresenter), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Promote to Presenter")},
    {KX_ACTION(actionMake_Me_Moderator), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Make Me Moderator"), nullptr, nullptr, nullptr,
     nullptr, TestOnly},
    {KX_ACTION(actionMake_Me_Presenter), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Make Me Presenter"), nullptr, nullptr, nullptr,
     nullptr, TestOnly},
    {KX_ACTION(actionLose_connection), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Lose connection"), nullptr, nullptr, nullptr,
     nullptr, TestOnly},
    {KX_ACTION(actionTake_Presentation_2), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Take Presentation"), nullptr, nullptr, nullptr,
     nullptr, TestOnly},
    {KX_ACTION(actionPause_Presentation_debug), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Pause Presentation (debug)")},
    {KX_ACTION(actionAllow_Student_Pointers), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Allow Student Pointers"), nullptr, nullptr,
     nullptr, QT_TRANSLATE_NOOP("WhiteBoardWindow", "Allow Students to use pointers"), Checkable},
    {KX_ACTION(actionPointersDialog), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Pointers")},
    {KX_ACTION(actionTest_Cloud_Access), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Test Cloud Access")},
    {KX_ACTION(actionUse_Cloud_Image_Storage), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Open from Cloud"), nullptr, nullptr,
     nullptr, nullptr, Checkable},
    {KX_ACTION(actionSave_Slide_as_Image), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Save Slide As &Image")},
    {KX_ACTION(actionPrint_Slide), QT_TRANSLATE_NOOP("WhiteBoardWindow", "&Print Workbook...")},
    {KX_ACTION(actionAdd_Unknown_Command), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Add Unknown Command"), nullptr, nullptr,
     nullptr, nullptr, TestOnly},
    {KX_ACTION(actionNew_Bpmn_Slide), QT_TRANSLATE_NOOP("WhiteBoardWindow", "New BPMN Slide")},
    {KX_ACTION(actionConfigure_Text), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Configure Text Defaults...")},
    {KX_ACTION(actionAdd_Movie_Shape), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Add Movie Shape")},
    {KX_ACTION(actionNew_Snapshot_from_Slide), QT_TRANSLATE_NOOP("WhiteBoardWindow", "New Snapshot from Slide")},
    {KX_ACTION(actionDuplicate_Shared_Slide_for_Guests), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Duplicate Shared Slide for Guests")},
    {KX_ACTION(actionSave_As_Compressed_Workbook), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Compress And Save Workbook...")},
    {KX_ACTION(actionUpload_Workbook_to_Cloud), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Upload Workbook to Cloud")},
    {KX_ACTION(actionCompress_Workbook), QT_TRANSLATE_NOOP("WhiteBoardWindow", "Compress Workbook")},
};

#undef KX_ACTION

// A menu or tool bar entry: an action, a separator (null member and no submenu) or a submenu.
struct Entry
{
    // If both fields were set, the submenu would win, because addEntries() tests it first.
    Member action = nullptr;
    MenuMember submenu = nullptr;
};

// Both fields keep their null defaults, and addEntries() takes that pair as a separator.
constexpr Entry kSeparator{};

// Shorthands for the tables below: the first makes an action entry, the second a submenu entry.
#define KX_A(n) Entry{&Ui_WhiteBoardWindow::n, nullptr}
#define KX_M(n) Entry{nullptr, &Ui_WhiteBoardWindow::n}

// One row per menu, submenus included. Rows are read several times: to create the menu, to fill it
// and to set its title.
struct MenuSpec
{
    MenuMember member;
    const char* name;
    const char* title;
    // An initializer_list only refers to its array and does not own it. The arrays live as long as
    // the tables here because the tables are initialised in place at namespace scope; a row
    // assembled from a temporary list inside a function would be left pointing at a dead array.
    std::initializer_list<Entry> entries;
};

// The order matters for nested menus: menuDocument comes before menuBackground, and that before
// menuFrom_Library_2, because buildMenus() uses the menu already made as the parent of the next.
// The entries are free to name a menu further down, since they are added only after all the menus
// have been created.
const MenuSpec kMenus[] = {
    {&Ui_WhiteBoardWindow::menuFile, "menuFile", QT_TRANSLATE_NOOP("WhiteBoardWindow", "File"),
     {KX_A(actionNewWorkbook), KX_A(actionNew), KX_A(actionOpen), KX_A(actionClose), kSeparator, KX_A(actionSave),
      KX_A(actionSaveAs), KX_A(actionSave_Slide_as_Image), KX_A(actionSave_As_Compressed_Workbook),
      KX_A(actionUpload_Workbook_to_Cloud), kSeparator, KX_A(actionTest_Cloud_Access), KX_A(actionPrint_Slide)}},
    {&Ui_WhiteBoardWindow::menuDocument, "menuDocument", QT_TRANSLATE_NOOP("WhiteBoardWindow", "Edit"),
     {KX_A(actionUndo), KX_A(actionRedo), kSeparator, KX_A(actionCut), KX_A(actionCopy), KX_A(actionPaste),
      KX_A(actionPasteIntoNew), KX_A(actionRemoveShape), kSeparator, KX_A(actionDuplicateSlide),
      KX_A(actionDuplicate_Shared_Slide_for_Guests), KX_A(actionNew_Snapshot_from_Slide), KX_A(actionDelete_Empty_Slides),
      kSeparator, KX_A(actionRemoveAll), kSeparator, KX_A(actionSelectAll), KX_A(actionDeselectAll), kSeparator,
      KX_M(menuBackground), KX_A(actionSwapColors), KX_A(actionDefaultColors)}},
    {&Ui_WhiteBoardWindow::menuBackground, "menuBackground", QT_TRANSLATE_NOOP("WhiteBoardWindow", "&Background"),
     {KX_A(actionBackgroundFromFile), KX_A(actionBackgroundFromURL), KX_A(actionBackgroundFromClipboard),
      KX_M(menuFrom_Library_2), kSeparator, KX_A(actionBackgroundClear), kSeparator, KX_A(actionBackgroundNotScaled),
      KX_A(actionBackgroundScaled), KX_A(actionBackgroundStretched), KX_A(actionBackgroundCentered),
      KX_A(actionBackgroundTiled)}},
    {&Ui_WhiteBoardWindow::menuFrom_Library_2, "menuFrom_Library_2", QT_TRANSLATE_NOOP("WhiteBoardWindow", "From Library"),
     {kSeparator}},
    {&Ui_WhiteBoardWindow::menuView, "menuView", QT_TRANSLATE_NOOP("WhiteBoardWindow", "View"),
     {KX_A(actionZoomOut), KX_A(actionZoomIn), KX_A(actionScaleOneToOne), kSeparator, KX_A(actionFitToWindow),
      KX_A(actionFitToWidth), KX_A(actionFitToHeight), kSeparator, KX_A(actionShow_Grid), KX_A(actionSnapToGrid),
      KX_A(actionReload_Slide)}},
    {&Ui_WhiteBoardWindow::menuObjects, "menuObjects", QT_TRANSLATE_NOOP("WhiteBoardWindow", "Objects"),
     {KX_A(actionResize), KX_A(actionSet_Canvas_Size), kSeparator, KX_A(actionZOrderBringForward),
      KX_A(actionZOrderSendBackward), KX_A(actionZOrderBringToFront), KX_A(actionZOrderSendToBack), kSeparator,
      KX_A(actionSetPolygonClosed), kSeparator, KX_A(actionMirrorShapeHorizontally), KX_A(actionMirrorShapeVertically),
      kSeparator, KX_A(actionFlipShape45), KX_A(actionFlipShape315), KX_A(actionRotate90), KX_A(actionRotate270),
      KX_A(actionRotate180), KX_A(actionRotateCustom)}},
    {&Ui_WhiteBoardWindow::menu_Settings, "menu_Settings", QT_TRANSLATE_NOOP("WhiteBoardWindow", "Settings"),
     {kSeparator, KX_A(actionReset), KX_A(actionShow_History_Panel), KX_A(actionShow_Bookmarks),
      KX_A(actionUse_Cloud_Image_Storage), kSeparator, KX_A(actionPointersDialog), KX_A(actionConfigure_Text)}},
    {&Ui_WhiteBoardWindow::menuPresenting, "menuPresenting", QT_TRANSLATE_NOOP("WhiteBoardWindow", "Sharing"),
     {KX_A(actionResume_Session), KX_A(actionStop_Presenting), KX_A(actionPointerButton)}},
    {&Ui_WhiteBoardWindow::menuConnect, "menuConnect", QT_TRANSLATE_NOOP("WhiteBoardWindow", "Connect"),
     {KX_A(actionListen), KX_A(actionConnect_to_server), KX_A(actionHide_Connect_Menu), KX_A(actionPromoteToPresenter),
      KX_A(actionMake_Me_Moderator), KX_A(actionMake_Me_Presenter), KX_A(actionLose_connection),
      KX_A(actionTake_Presentation_2), KX_A(actionPause_Presentation_debug), KX_A(actionNew_Bpmn_Slide),
      KX_A(actionAdd_Unknown_Command), KX_A(actionAllow_Student_Pointers), KX_A(actionAdd_Movie_Shape)}},
};

// The menus of the menu bar, in order; the others are submenus.
const MenuMember kMenuBarMenus[] = {&Ui_WhiteBoardWindow::menuFile,       &Ui_WhiteBoardWindow::menuDocument,
                                    &Ui_WhiteBoardWindow::menuView,       &Ui_WhiteBoardWindow::menuObjects,
                                    &Ui_WhiteBoardWindow::menu_Settings,  &Ui_WhiteBoardWindow::menuPresenting,
                                    &Ui_WhiteBoardWindow::menuConnect};

// Same scheme as MenuSpec, with the side of the window where the bar first docks.
struct ToolBarSpec
{
    BarMember member;
    const char* name;
    const char* title;
    Qt::ToolBarArea area;
    std::initializer_list<Entry> entries;
};

// Bars that share an area are added to it in table order, so moving a row moves the bar in the
// initial layout. An action may stand both here and in a menu: actionNew is in menuFile and in
// MainToolBar as one object, so enabling or disabling it changes both places at once.
const ToolBarSpec kToolBars[] = {
    {&Ui_WhiteBoardWindow::MainToolBar, "MainToolBar", QT_TRANSLATE_NOOP("WhiteBoardWindow", "File"), Qt::TopToolBarArea,
     {KX_A(actionNew), KX_A(actionOpen), KX_A(actionSave)}},
    {&Ui_WhiteBoardWindow::editToolbar, "editToolbar", QT_TRANSLATE_NOOP("WhiteBoardWindow", "Edit"), Qt::TopToolBarArea,
     {KX_A(actionCut), KX_A(actionCopy), KX_A(actionPaste), kSeparator, KX_A(actionRemoveAll), kSeparator, KX_A(actionUndo),
      KX_A(actionRedo)}},
    {&Ui_WhiteBoardWindow::viewToolBar, "viewToolBar", QT_TRANSLATE_NOOP("WhiteBoardWindow", "View"), Qt::TopToolBarArea,
     {KX_A(actionZoomOut), KX_A(actionZoomIn), KX_A(actionScaleOneToOne), kSeparator, KX_A(actionShow_Grid),
      KX_A(actionSnapToGrid)}},
    {&Ui_WhiteBoardWindow::sessionToolBar, "sessionToolBar", QT_TRANSLATE_NOOP("WhiteBoardWindow", "Session"),
     Qt::LeftToolBarArea, {KX_A(actionResume_Session), KX_A(actionStop_Presenting), KX_A(actionPointerButton)}},
    {&Ui_WhiteBoardWindow::shapeToolbar, "shapeToolbar", QT_TRANSLATE_NOOP("WhiteBoardWindow", "Objects"), Qt::TopToolBarArea,
     {KX_A(actionZOrderBringToFront), KX_A(actionZOrderSendToBack), KX_A(actionZOrderBringForward),
      KX_A(actionZOrderSendBackward), kSeparator, KX_A(actionFlipShape315), KX_A(actionFlipShape45), kSeparator,
      KX_A(actionMirrorShapeHorizontally), KX_A(actionMirrorShapeVertically)}},
};

#undef KX_A
#undef KX_M

// Falls back to the text itself when no translation is found. The translation tools don't collect
// strings from calls to this wrapper, so literals need their own QT_TRANSLATE_NOOP mark.
QString translate(const char* text)
{
    return QApplication::translate(kContext, text);
}

// A picture of the table for each named file; a disabled face named apart is the same picture, which
// the icon engine greys itself.
void addIconFile(QIcon& icon, const char* file, QIcon::Mode mode, QIcon::State state)
{
    // The state has no effect: one picture stands for both the on and the off state.
    Q_UNUSED(state);
    if (mode == QIcon::Disabled)
        return;
    // Replaces the whole icon rather than adding a file to it, so a second call with a normal mode
    // would discard the first picture.
    icon = KX::Picture(QLatin1String(file));
}

// Fills a menu or a tool bar from one list, in list order. Actions and submenus go in through
// QWidget::addAction(), which both kinds of target have and which leaves the ownership of the
// action where it was. Entries whose member is null are dropped without leaving a separator in
// their place, so the actions have to be built before this runs.
void addEntries(Ui_WhiteBoardWindow* ui, QWidget* target, std::initializer_list<Entry> entries)
{
    for (const Entry& entry : entries) {
        if (entry.submenu) {
            if (QMenu* menu = ui->*entry.submenu)
                target->addAction(menu->menuAction());
        } else if (entry.action) {
            // The pointer to member is a constant of the table, while the action behind it belongs
            // to this window and may not have been created.
            if (QAction* action = ui->*entry.action)
                target->addAction(action);
        } else if (auto* menu = qobject_cast<QMenu*>(target)) {
            // addSeparator() is not part of QWidget, so the target's real class has to be found
            // first; qobject_cast gives null for the wrong one and the next branch is tried.
            menu->addSeparator();
        } else if (auto* bar = qobject_cast<QToolBar*>(target)) {
            bar->addSeparator();
        }
    }
}

} // namespace

// Gives other code the same picture that the action table would use for this file name.
QIcon Ui_WhiteBoardWindow::icon(const char* file)
{
    QIcon picture;
    addIconFile(picture, file, QIcon::Normal, QIcon::Off);
    return picture;
}

// The order of the five calls is binding. The actions must exist before buildMenus() puts them
// into bars and menus, the tool bars before buildMenus() fills them, and all widgets before
// retranslateUi(), which uses the group boxes, buttons and bars without a null test. Without
// testActions the TestOnly rows are left out, and the Connect menu with them; their members must
// be null beforehand, since nothing here clears them.
void Ui_WhiteBoardWindow::setupUi(QMainWindow* window, bool testActions)
{
    // A name the caller has already set is kept.
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("WhiteBoardWindow"));
    window->resize(kFormSize);
    QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // The new policy starts without the height-for-width flag, so it is carried over from the old
    // one before that is replaced.
    policy.setHeightForWidth(window->sizePolicy().hasHeightForWidth());
    // Ignored in both directions, together with the zero minimum below, lets a surrounding layout
    // give the window a size regardless of its size hint.
    window->setSizePolicy(policy);
    window->setMinimumSize(QSize(0, 0));
    QIcon logo;
    addIconFile(logo, "kestrix-new-logo.png", QIcon::Normal, QIcon::Off);
    window->setWindowIcon(logo);
    window->setDockNestingEnabled(true);
    // Replaces the whole set of options, the nesting switched on just above included; 15 is 1 + 2
    // + 4 + 8, so nesting, which is 2, stays on.
    window->setDockOptions(QMainWindow::DockOptions(kDockOptions));

    buildActions(window, testActions);
    buildCentralWidget(window);
    buildToolBars(window);
    buildMenus(window);
    retranslateUi(window);
}

// Turns each row into an action owned by the window. Texts, tool tips and shortcuts are left to
// retranslateUi(), so that they can be set again without making new actions.
void Ui_WhiteBoardWindow::buildActions(QMainWindow* window, bool testActions)
{
    for (const ActionSpec& spec : kActions) {
        // The member is left untouched here, and the null it holds is what later tells
        // buildMenus() and retranslateUi() that the action is absent.
        if ((spec.flags & TestOnly) && !testActions)
            continue;
        auto* action = new QAction(window);
        action->setObjectName(QLatin1String(spec.name));
        // Checkable comes before checked, because a check mark counts only on a checkable action.
        // The flag test doubles as the value: for Disabled | PlainState, 33 & 2 is 0 and the call
        // passes false, while for Checkable | Checked, 6 & 2 is 2 and it passes true. Rows with
        // neither flag keep Qt's defaults.
        if (spec.flags & (Checkable | PlainState))
            action->setCheckable(spec.flags & Checkable);
        if (spec.flags & (Checked | PlainState))
            action->setChecked(spec.flags & Checked);
        if (spec.flags & Disabled)
            action->setEnabled(false);
        // Qt's default context is the window. With this one the shortcut also works while another
        // window of the application is active.
        if (spec.flags & ApplicationShortcut)
            action->setShortcutContext(Qt::ApplicationShortcut);
        if (spec.icon) {
            QIcon icon;
            addIconFile(icon, spec.icon, QIcon::Normal, QIcon::Off);
            // The Disabled mode makes addIconFile() return at once, so the picture set above is
            // still the one the action gets.
            if (spec.disabledIcon) {
                addIconFile(icon, spec.disabledIcon, QIcon::Disabled, QIcon::Off);
                addIconFile(icon, spec.disabledIcon, QIcon::Disabled, QIcon::On);
            }
            action->setIcon(icon);
        }
        this->*spec.member = action;
    }
}

// Nests the widgets from the outside in: centralWidget holds frameCentral, that holds
// frameSubCentral, and that holds the fixed-width right column with the history box above the
// bookmark box. Every widget is created with its parent, so Qt deletes the whole tree with the
// window. The frames are added to their layouts at the end, from the innermost outwards.
void Ui_WhiteBoardWindow::buildCentralWidget(QMainWindow* window)
{
    // With the shape NoFrame nothing is drawn around the frame, whatever its shadow is.
    const auto frame = [](QWidget* parent, const char* name) {
        auto* f = new QFrame(parent);
        f->setObjectName(QLatin1String(name));
        f->setFrameShape(QFrame::NoFrame);
        f->setFrameShadow(QFrame::Raised);
        return f;
    };
    // Without these calls the style would supply its own spacing and margins, which would add up
    // over the nested frames.
    const auto zero = [](QLayout* layout, const char* name) {
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setObjectName(QLatin1String(name));
    };

    centralWidget = new QWidget(window);
    centralWidget->setObjectName(QStringLiteral("centralWidget"));
    horizontalLayout = new QHBoxLayout(centralWidget);
    zero(horizontalLayout, "horizontalLayout");

    frameCentral = frame(centralWidget, "frameCentral");
    // Takes all the room the window can give, in contrast to the column inside, whose width is
    // fixed.
    frameCentral->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    frameCentral->setAutoFillBackground(true);
    centralHorLayout = new QHBoxLayout(frameCentral);
    zero(centralHorLayout, "centralHorLayout");

    frameSubCentral = frame(frameCentral, "frameSubCentral");
    subCentralHorLayout = new QHBoxLayout(frameSubCentral);
    zero(subCentralHorLayout, "subCentralHorLayout");

    frameRight = frame(frameSubCentral, "frameRight");
    frameRight->setFixedWidth(kRightColumnWidth);
    verticalLayoutRight = new QVBoxLayout(frameRight);
    verticalLayoutRight->setObjectName(QStringLiteral("verticalLayoutRight"));
    verticalLayoutRight->setSpacing(kRightColumnSpacing);
    verticalLayoutRight->setContentsMargins(0, kRightColumnTopMargin, 0, 0);

    undoStackGroupBox = new QGroupBox(frameRight);
    undoStackGroupBox->setObjectName(QStringLiteral("undoStackGroupBox"));
    undoStackGroupBox->setAlignment(Qt::AlignCenter);
    undoStackGroupBox->setFlat(true);
    // This function adds no widget to the layout; the history box starts with only its title.
    historyVLayout = new QVBoxLayout(undoStackGroupBox);
    zero(historyVLayout, "historyVLayout");
    verticalLayoutRight->addWidget(undoStackGroupBox);

    bookmarkGroupBox = new QGroupBox(frameRight);
    bookmarkGroupBox->setObjectName(QStringLiteral("bookmarkGroupBox"));
    bookmarkGroupBox->setAlignment(Qt::AlignCenter);
    bookmarkGroupBox->setFlat(true);
    gridLayout_2 = new QGridLayout(bookmarkGroupBox);
    zero(gridLayout_2, "gridLayout_2");
    bookmarkListWidget = new QListWidget(bookmarkGroupBox);
    bookmarkListWidget->setObjectName(QStringLiteral("bookmarkListWidget"));
    bookmarkListWidget->setFixedWidth(kBookmarkListWidth);
    // Clicking the list or tabbing through the window does not move the keyboard focus to it.
    bookmarkListWidget->setFocusPolicy(Qt::NoFocus);
    bookmarkListWidget->setAlternatingRowColors(true);
    bookmarkListWidget->setMovement(QListView::Static);
    // Bookmarks stay in the order in which they are inserted.
    bookmarkListWidget->setSortingEnabled(false);
    // The list sits in row 0 and the buttons in row 2 of column 1. The row and column left empty
    // take no space, as the grid's spacing is zero.
    gridLayout_2->addWidget(bookmarkListWidget, 0, 1);

    bookmarkButtonFrame = frame(bookmarkGroupBox, "bookmarkButtonFrame");
    bookmarkButtonFrame->setLineWidth(0);
    horizontalLayout_3 = new QHBoxLayout(bookmarkButtonFrame);
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    horizontalLayout_3->setSpacing(0);
    // Two buttons of 28 and a margin of 3 on each side need 62 pixels, well within the 150 of the
    // list above.
    horizontalLayout_3->setContentsMargins(kBookmarkButtonMargin, kBookmarkButtonMargin, kBookmarkButtonMargin,
                                           kBookmarkButtonMargin);
    // Uses bookmarkButtonFrame as the parent and horizontalLayout_3 as the place, so both must
    // exist before the first call. The order of the calls is the order from left to right.
    const auto button = [this](const char* name, const char* icon) {
        auto* b = new QPushButton(bookmarkButtonFrame);
        b->setObjectName(QLatin1String(name));
        b->setFixedSize(kBookmarkButtonSide, kBookmarkButtonSide);
        QIcon picture;
        addIconFile(picture, icon, QIcon::Normal, QIcon::Off);
        b->setIcon(picture);
        b->setIconSize(QSize(kIconSide, kIconSide));
        horizontalLayout_3->addWidget(b);
        return b;
    };
    btnAddBookmark = button("btnAddBookmark", "bookmark-add.png");
    btnRemoveBookmark = button("btnRemoveBookmark", "bookmark-remove.png");
    gridLayout_2->addWidget(bookmarkButtonFrame, 2, 1);
    verticalLayoutRight->addWidget(bookmarkGroupBox);

    subCentralHorLayout->addWidget(frameRight);
    centralHorLayout->addWidget(frameSubCentral);
    horizontalLayout->addWidget(frameCentral);
    // The window takes ownership of the widget and would delete one set earlier.
    window->setCentralWidget(centralWidget);
}

// Creates and docks the bars but leaves them empty; buildMenus() adds the entries, once the menus
// that an entry could name exist.
void Ui_WhiteBoardWindow::buildToolBars(QMainWindow* window)
{
    for (const ToolBarSpec& spec : kToolBars) {
        auto* bar = new QToolBar(window);
        bar->setObjectName(QLatin1String(spec.name));
        window->addToolBar(spec.area, bar);
        this->*spec.member = bar;
    }
    // From here on the members are used directly, without a null test, so the rows of these bars
    // can't be taken out of the table on their own.
    MainToolBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    MainToolBar->setAllowedAreas(Qt::AllToolBarAreas);
    MainToolBar->setIconSize(QSize(kIconSide, kIconSide));
    editToolbar->setIconSize(QSize(kIconSide, kIconSide));
    shapeToolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
}

// Works in two passes: first it creates all the menus, then it fills the bars and menus. With a
// single pass, menuDocument would be filled while menuBackground was still null, and addEntries()
// would silently leave the submenu out.
void Ui_WhiteBoardWindow::buildMenus(QMainWindow* window)
{
    menuBar = new QMenuBar(window);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    menuBar->setGeometry(QRect(0, 0, kFormSize.width(), kMenuBarHeight));
    // The choice made in setupUi() is read back from one of the TestOnly actions, so actionListen
    // has to keep that flag for the Connect menu to follow it.
    const bool testActions = actionListen != nullptr;
    for (const MenuSpec& spec : kMenus) {
        // Its member stays null, so the loops below and the one in retranslateUi() skip the menu.
        if (spec.member == &Ui_WhiteBoardWindow::menuConnect && !testActions)
            continue;
        // Submenus belong to the menu that holds them.
        QWidget* parent = menuBar;
        // These parents were created earlier in this same loop, which is why the table order
        // counts. The parent settles ownership only; the submenu becomes visible through its entry
        // in the parent's list.
        if (spec.member == &Ui_WhiteBoardWindow::menuBackground)
            parent = menuDocument;
        else if (spec.member == &Ui_WhiteBoardWindow::menuFrom_Library_2)
            parent = menuBackground;
        auto* menu = new QMenu(parent);
        menu->setObjectName(QLatin1String(spec.name));
        this->*spec.member = menu;
    }
    window->setMenuBar(menuBar);

    for (const ToolBarSpec& spec : kToolBars)
        addEntries(this, this->*spec.member, spec.entries);
    // Only the menus listed for the bar are added to it; menuBackground and menuFrom_Library_2 are
    // reached through the menus that hold them.
    for (MenuMember member : kMenuBarMenus)
        if (QMenu* menu = this->*member)
            menuBar->addAction(menu->menuAction());
    for (const MenuSpec& spec : kMenus)
        if (QMenu* menu = this->*spec.member)
            addEntries(this, menu, spec.entries);
}

// Sets every visible text from the tables and creates nothing, so it can run again after a change
// of language. It needs the widgets to exist, so it can't run before the build steps.
void Ui_WhiteBoardWindow::retranslateUi(QMainWindow* window)
{
    window->setWindowTitle(translate("MainWindow"));
    for (const ActionSpec& spec : kActions) {
        QAction* action = this->*spec.member;
        if (!action)
            continue;
        action->setText(translate(spec.text));
        if (spec.toolTip)
            action->setToolTip(translate(spec.toolTip));
        // Setting a shortcut replaces the previous one, so a further run puts back the table's
        // keys over any assigned elsewhere. Actions without a shortcut in the table are not
        // touched.
        if (spec.shortcut)
            action->setShortcut(QKeySequence(translate(spec.shortcut)));
    }
    // The mark inside the call is what lets the translation tools find a literal that is not in
    // one of the tables.
    undoStackGroupBox->setTitle(translate(QT_TRANSLATE_NOOP("WhiteBoardWindow", "History")));
    bookmarkGroupBox->setTitle(translate(QT_TRANSLATE_NOOP("WhiteBoardWindow", "Bookmarks")));
    btnAddBookmark->setToolTip(translate(QT_TRANSLATE_NOOP("WhiteBoardWindow", "Add bookmark (Ctrl+K)")));
    // The buttons show only their icon; the tool tip carries the wording.
    btnAddBookmark->setText(QString());
    btnRemoveBookmark->setToolTip(translate(QT_TRANSLATE_NOOP("WhiteBoardWindow", "Remove bookmark")));
    btnRemoveBookmark->setText(QString());
    for (const ToolBarSpec& spec : kToolBars)
        KX::setToolBarTitle(this->*spec.member, translate(spec.title));
    // The null test covers the Connect menu, which is missing when the test actions are.
    for (const MenuSpec& spec : kMenus)
        if (QMenu* menu = this->*spec.member)
            menu->setTitle(translate(spec.title));
}
