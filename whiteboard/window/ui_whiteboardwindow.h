/*
 * Holds pointers to the objects that make up the whiteboard window's form, and declares the
 * functions that create them. Each pointer starts as null and is public, so the window reaches
 * actions, panels and menus directly through the form. The public setupUi takes the window and a
 * flag for the test actions, while the building is divided among four private functions for
 * actions, central widgets, tool bars and menus. The class has no destructor: Qt's parent-child
 * ownership deletes the objects, and the pointers are not reset when that happens.
 */
#pragma once

#include <QIcon>

// Pointers need no more than these declarations, which keeps the widget headers out of each file
// that includes the form. A file that calls into a member, or passes it to connect as a QObject,
// must include that class's own header.
class QAction;
class QFrame;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QListWidget;
class QMainWindow;
class QMenu;
class QMenuBar;
class QPushButton;
class QToolBar;
class QVBoxLayout;
class QWidget;

// The whiteboard window's form: its actions, menus, tool bars and central widgets. Every object is
// a Qt child of the window or of another form object and is named after its member. The actions
// that fake a call state and the "Connect" menu exist only when the form is built with them.
class Ui_WhiteBoardWindow
{
public:
    // One QAction can sit in a menu and on a tool bar at once, and its enabled state, checked
    // state and text are shared by both. Change the action, not a single button. In a form built
    // without the test actions those members stay null, so test the pointer before using one.
    QAction* actionNewWorkbook = nullptr;
    QAction* actionNew = nullptr;
    QAction* actionOpen = nullptr;
    QAction* actionClose = nullptr;
    QAction* actionSave = nullptr;
    QAction* actionSaveAs = nullptr;
    QAction* actionSave_Slide_as_Image = nullptr;
    QAction* actionSave_As_Compressed_Workbook = nullptr;
    QAction* actionUpload_Workbook_to_Cloud = nullptr;
    QAction* actionTest_Cloud_Access = nullptr;
    QAction* actionPrint_Slide = nullptr;
    QAction* actionUndo = nullptr;
    QAction* actionRedo = nullptr;
    QAction* actionCut = nullptr;
    QAction* actionCopy = nullptr;
    QAction* actionPaste = nullptr;
    QAction* actionPasteIntoNew = nullptr;
    QAction* actionRemoveShape = nullptr;
    QAction* actionDuplicateSlide = nullptr;
    QAction* actionDuplicate_Shared_Slide_for_Guests = nullptr;
    QAction* actionNew_Snapshot_from_Slide = nullptr;
    QAction* actionDelete_Empty_Slides = nullptr;
    QAction* actionRemoveAll = nullptr;
    QAction* actionSelectAll = nullptr;
    QAction* actionDeselectAll = nullptr;
    QAction* actionSwapColors = nullptr;
    QAction* actionDefaultColors = nullptr;
    QAction* actionBackgroundFromFile = nullptr;
    QAction* actionBackgroundFromURL = nullptr;
    QAction* actionBackgroundFromClipboard = nullptr;
    QAction* actionBackgroundClear = nullptr;
    QAction* actionBackgroundNotScaled = nullptr;
    QAction* actionBackgroundScaled = nullptr;
    QAction* actionBackgroundStretched = nullptr;
    QAction* actionBackgroundCentered = nullptr;
    QAction* actionBackgroundTiled = nullptr;
    QAction* actionZoomOut = nullptr;
    QAction* actionZoomIn = nullptr;
    QAction* actionScaleOneToOne = nullptr;
    QAction* actionFitToWindow = nullptr;
    QAction* actionFitToWidth = nullptr;
    QAction* actionFitToHeight = nullptr;
    QAction* actionShow_Grid = nullptr;
    QAction* actionSnapToGrid = nullptr;
    QAction* actionReload_Slide = nullptr;
    QAction* actionResize = nullptr;
    QAction* actionSet_Canvas_Size = nullptr;
    QAction* actionZOrderBringForward = nullptr;
    QAction* actionZOrderSendBackward = nullptr;
    QAction* actionZOrderBringToFront = nullptr;
    QAction* actionZOrderSendToBack = nullptr;
    QAction* actionSetPolygonClosed = nullptr;
    QAction* actionMirrorShapeHorizontally = nullptr;
    QAction* actionMirrorShapeVertically = nullptr;
    QAction* actionFlipShape45 = nullptr;
    QAction* actionFlipShape315 = nullptr;
    QAction* actionRotate90 = nullptr;
    QAction* actionRotate270 = nullptr;
    QAction* actionRotate180 = nullptr;
    QAction* actionRotateCustom = nullptr;
    QAction* actionReset = nullptr;
    QAction* actionShow_History_Panel = nullptr;
    QAction* actionShow_Bookmarks = nullptr;
    QAction* actionUse_Cloud_Image_Storage = nullptr;
    QAction* actionPointersDialog = nullptr;
    QAction* actionConfigure_Text = nullptr;
    QAction* actionResume_Session = nullptr;
    QAction* actionStop_Presenting = nullptr;
    QAction* actionPointerButton = nullptr;
    QAction* actionListen = nullptr;
    QAction* actionConnect_to_server = nullptr;
    QAction* actionHide_Connect_Menu = nullptr;
    QAction* actionPromoteToPresenter = nullptr;
    QAction* actionMake_Me_Moderator = nullptr;
    QAction* actionMake_Me_Presenter = nullptr;
    QAction* actionLose_connection = nullptr;
    // A different object from actionTake_Presentation, just as actionPause_Presentation_debug is
    // from actionPause_Presentation. Connecting, enabling or checking one of a pair leaves the
    // other as it was.
    QAction* actionTake_Presentation_2 = nullptr;
    QAction* actionPause_Presentation_debug = nullptr;
    QAction* actionNew_Bpmn_Slide = nullptr;
    QAction* actionAdd_Unknown_Command = nullptr;
    QAction* actionAllow_Student_Pointers = nullptr;
    QAction* actionAdd_Movie_Shape = nullptr;
    QAction* actionHelpTopics = nullptr;
    QAction* actionTutorials = nullptr;
    QAction* actionLocateToolbars = nullptr;
    QAction* actionAbout = nullptr;
    QAction* actionPause_Presentation = nullptr;
    QAction* actionTake_Presentation = nullptr;
    QAction* actionCompress_Workbook = nullptr;
    QAction* actionRestoreImageToOriginalSize = nullptr;

    // QMainWindow owns its central widget and deletes it when another one is set. Replacing it
    // would leave this pointer, and those to the widgets and layouts inside it, dangling.
    QWidget* centralWidget = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QFrame* frameCentral = nullptr;
    QHBoxLayout* centralHorLayout = nullptr;
    QFrame* frameSubCentral = nullptr;
    QHBoxLayout* subCentralHorLayout = nullptr;
    QFrame* frameRight = nullptr;
    QVBoxLayout* verticalLayoutRight = nullptr;
    // Unlike the bookmark group, which has bookmarkListWidget, the history group has no member for
    // a list or view. Its layout is public, so the window can add one there.
    QGroupBox* undoStackGroupBox = nullptr;
    QVBoxLayout* historyVLayout = nullptr;
    QGroupBox* bookmarkGroupBox = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    // A QListWidget owns its items: clearing the list deletes them, so item pointers must not be
    // kept past that.
    QListWidget* bookmarkListWidget = nullptr;
    QFrame* bookmarkButtonFrame = nullptr;
    QHBoxLayout* horizontalLayout_3 = nullptr;
    QPushButton* btnAddBookmark = nullptr;
    QPushButton* btnRemoveBookmark = nullptr;

    // QMainWindow::saveState and restoreState recognise tool bars by object name. As that name
    // follows the member, renaming a tool bar makes a layout saved under the old name no longer
    // apply to it.
    QToolBar* MainToolBar = nullptr;
    QToolBar* editToolbar = nullptr;
    QToolBar* viewToolBar = nullptr;
    QToolBar* sessionToolBar = nullptr;
    QToolBar* shapeToolbar = nullptr;

    // Setting another menu bar on the window makes QMainWindow delete this one, after which the
    // pointer must not be used.
    QMenuBar* menuBar = nullptr;
    QMenu* menuFile = nullptr;
    QMenu* menuDocument = nullptr;
    QMenu* menuBackground = nullptr;
    QMenu* menuFrom_Library_2 = nullptr;
    QMenu* menuView = nullptr;
    QMenu* menuObjects = nullptr;
    QMenu* menu_Settings = nullptr;
    QMenu* menuPresenting = nullptr;
    // Null unless setupUi was called with testActions true; the default is false.
    QMenu* menuConnect = nullptr;

    // `testActions`: also the actions that fake a call state or reach the fallback sink, and the
    // "Connect" menu that holds them.
    void setupUi(QMainWindow* window, bool testActions = false);
    // Separate from setupUi, so texts can be set again without creating the objects a second time.
    // The members are null until setupUi has run.
    void retranslateUi(QMainWindow* window);
    // The form's image of that name under the icon folder, or its stand-in.
    static QIcon icon(const char* file);

private:
    // Actions have to exist before a menu or tool bar can take them, as the members are null until
    // then. Of the four builders just this one is given testActions; the others can tell the two
    // kinds of form apart by which members are still null.
    void buildActions(QMainWindow* window, bool testActions);
    void buildCentralWidget(QMainWindow* window);
    void buildToolBars(QMainWindow* window);
    void buildMenus(QMainWindow* window);
};
