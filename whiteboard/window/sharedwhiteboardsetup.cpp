// Building the window: the form and its panels on first demand, then the set-up that finishes it
// (workbook bar, style, folders, pens, geometry, settings, the first slide, the autosave timer).
#include "whiteboard/window/sharedwhiteboard.h"

#include "panels/kxstyle.h"
#include "dialogs/whiteboard/sharingmenu.h"
#include "qml/wbcombobox.h"
#include "whiteboard/document/document.h"
#include "whiteboard/panels/colorpicker.h"
#include "whiteboard/panels/documenttoolbar.h"
#include "whiteboard/panels/undoview.h"
#include "whiteboard/panels/workbookbar.h"
#include "whiteboard/stream/wbnetworking.h"
#include "whiteboard/window/ui_whiteboardwindow.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStandardPaths>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace KX {

namespace {

// Pressed, open and checked tool buttons share one look; the menu arrow sits in the corner.
const char kToolButtonStyleSheet[] =
    "QToolButton:pressed, QToolButton:open { background-color: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 1, "
    "stop: 0 #dadbde, stop: 1 #f6f7fa); border-radius: 4px; border: 1px inset darkgray; padding: 1px; }\n"
    "QToolButton:checked { background-color: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 1, stop: 0 #dadbde, "
    "stop: 1 #f6f7fa); border-radius: 4px; border: 1px inset darkgray; padding: 2px; margin-right: 1px; "
    "margin-bottom: 1px; }\n"
    "QToolButton::menu-indicator { subcontrol-origin: padding; subcontrol-position: top left; position: absolute; "
    "top: 22px; left: 22px; }\n"
    "QToolButton:flat { border: none; }\n";

// Makes the folder when it is missing, with a documents folder that a fresh account may still
// lack; a folder that cannot be made is not reported.
QString ensureFolder(const QString& path)
{
    const QString clean = QDir::cleanPath(path);
    if (!QDir(clean).exists())
        QDir().mkpath(clean);
    // The path is returned whether or not the folder could be made, so callers may hold a folder
    // that does not exist.
    return clean;
}

} // namespace

// Builds the form and panels once, however many callers ask. The take functions for QML and
// initialize() both come through here, so either may be first.
void SharedWhiteBoard::ensureUiBuilt()
{
    if (m_uiBuilt)
        return;
    m_ui->setupUi(this, testActionsBuilt());
    buildPanels();
    // Raised after the panels exist. Methods such as showStartOnMenu and setWorkbookActionsEnabled
    // test it before they touch the form, so a call made during building does nothing.
    m_uiBuilt = true;
}

// The colours, properties and history panels, in the order the tool bars stand.
void SharedWhiteBoard::buildPanels()
{
    buildColorsToolbar();
    buildPropertiesToolbar();
    buildFontPanel();
    buildHistoryPanel();
    // The loop needs both bars, so it runs after the functions that build them.
    for (QToolBar* bar : {m_colorsToolBar, m_propertiesToolBar}) {
        bar->setIconSize(QSize(kToolBarIconSide, kToolBarIconSide));
        bar->setStyleSheet(QLatin1String(kPanelToolbarStyleSheet));
        addToolBar(Qt::TopToolBarArea, bar);
    }
}

// Meant to run once: several signals are connected here without a uniqueness check, so a second
// run would make those slots fire twice for one click. The order of the steps matters, as noted at
// each place.
void SharedWhiteBoard::initialize()
{
    ensureUiBuilt();
    // createWorkbookBarForQml may have made the bar already. Then it stays where that caller put
    // it and is neither inserted into the form's layout nor made the focus proxy.
    if (!m_workbookBar) {
        m_workbookBar = new WorkbookBar(this);
        m_ui->subCentralHorLayout->insertWidget(0, m_workbookBar);
        setFocusProxy(m_workbookBar);
    }
    // Autosaves an earlier run left are offered when the board is first seen.
    m_workbookBar->installEventFilter(this);
    if (!KxStyle::IsInstalled())
        KxStyle::Install();
    // Appended to the sheet already set, so earlier rules stay in effect.
    setStyleSheet(styleSheet() + QLatin1String(kToolButtonStyleSheet));
    if (!m_fallbackSink)
        m_fallbackSink = new WbPeer2Peer(this);

    m_picturesFolder = QDir(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString pz5 = ensureFolder(documents + QStringLiteral("/pz5"));
    ensureFolder(documents + QStringLiteral("/pz5/Autosave"));
    m_backgroundsFolder = ensureFolder(documents + QStringLiteral("/pz5/Backgrounds"));

    QMenu* library = m_ui->menuFrom_Library_2;
    if (!library->actions().isEmpty())
        library->removeAction(library->actions().constFirst());
    // The folder was made above because a watcher can't watch a path that does not exist.
    m_backgroundsWatcher.addPath(m_backgroundsFolder);
    connect(&m_backgroundsWatcher, &QFileSystemWatcher::directoryChanged, this,
            &SharedWhiteBoard::slotRefreshBackgroundImagesList);
    // Called by hand for the first fill, as the watcher reports later changes and not what the
    // folder holds now.
    slotRefreshBackgroundImagesList(QString());
    m_documentsFolder = QDir(pz5);
    m_tempDocumentsFolder = m_documentsFolder;

    // The pens and brushes get their defaults before loadSettings() runs. It changes just the
    // width of the highlighter pen, so a pen assigned after it would wipe out the stored width.
    m_toolPen = QPen(Qt::black, kDefaultPenWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    m_savedTextPen = m_toolPen;
    m_toolBrush = QBrush(Qt::white, Qt::SolidPattern);
    m_highlighterPen = QPen(Qt::yellow, kDefaultHighlighterWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    m_highlighterBrush = QBrush(Qt::magenta, Qt::SolidPattern);
    setWindowTitle(tr("Whiteboard"));

    connectActions();
    m_ui->actionMirrorShapeHorizontally->setEnabled(false);
    m_ui->actionMirrorShapeVertically->setEnabled(false);
    m_zoomBox->setCurrentIndex(kHundredPercentEntry);
    m_ui->viewToolBar->insertWidget(m_ui->actionZoomIn, m_zoomBox);
    m_ui->actionShow_History_Panel->setChecked(false);
    m_ui->undoStackGroupBox->hide();
    // Sets the default geometry before loadSettings(), which then overrides it with a stored
    // position and size where there are usable ones.
    placeWindow();
    m_ui->bookmarkGroupBox->hide();
    m_ui->bookmarkButtonFrame->hide();
    m_ui->frameRight->hide();
    m_ui->actionShow_Bookmarks->setVisible(false);
    clipboardDataChanged();
    for (QAction* action : {m_ui->actionSwapColors, m_ui->actionDefaultColors, m_ui->actionReload_Slide})
        action->setVisible(false);
    connect(m_ui->actionPromoteToPresenter, &QAction::triggered, this, &SharedWhiteBoard::promoteToPresenter);
    updateActions();
    // Must be down before newDocument() below: while it is up, tabChanged neither uploads an
    // unannounced workbook nor sends which slide is current.
    m_loading = false;
    prepareStartButton();
    if (!m_sharingMenu) {
        m_sharingMenu = new SharingMenu(nullptr);
        connect(m_sharingMenu, &SharingMenu::SignalAccepted, this, &SharedWhiteBoard::SlotShareMenuAccepted);
    }
    installTestActions();
    connect(m_ui->actionConfigure_Text, &QAction::triggered, this, &SharedWhiteBoard::slotConfigureTextDefaults);
    m_ui->actionResize->setVisible(false);
    // Taken before loadSettings() restores the stored window state, so it holds the built-in tool
    // bar layout and not the user's.
    m_defaultToolbarState = saveState(0);
    if (QMenu* menu = m_ui->menuConnect) {
        for (QAction* action : menu->actions())
            action->setVisible(false);
        // The actions are hidden and the menu is taken off the bar, but the menu itself is not
        // deleted, so it can be put back.
        m_ui->menuBar->removeAction(menu->menuAction());
        m_connectMenuShown = false;
    }
    // Comes before newDocument() because addSlide sizes the first slide from m_defaultCanvasSize,
    // which is read here.
    loadSettings();
    // No workbook exists yet, so this opens one together with its first slide.
    newDocument();
    m_colorPicker->showNoFillSwatch();
    m_ui->actionPointerButton->setEnabled(false);
    m_ui->menuPresenting->addAction(m_ui->actionAdd_Movie_Shape);
    connect(m_ui->actionAdd_Movie_Shape, &QAction::triggered, this, &SharedWhiteBoard::slotAddMovieShape);
    m_ui->actionAdd_Movie_Shape->setVisible(false);
    connect(m_ui->actionNew_Snapshot_from_Slide, &QAction::triggered, this, &SharedWhiteBoard::slotNewSnapshotFromSlide);
    connect(m_ui->actionDuplicate_Shared_Slide_for_Guests, &QAction::triggered, this,
            &SharedWhiteBoard::slotDuplicateSharedSlideForGuests);
    m_ui->actionDuplicate_Shared_Slide_for_Guests->setEnabled(false);
    m_ui->actionDuplicate_Shared_Slide_for_Guests->setVisible(false);
    connect(m_ui->actionSave_As_Compressed_Workbook, &QAction::triggered, this,
            &SharedWhiteBoard::SlotSaveCurrentWorkbookAsCompressed);
    connect(m_ui->actionUpload_Workbook_to_Cloud, &QAction::triggered, this, &SharedWhiteBoard::SlotUploadWorkbook);
    // Connected before the timer starts, so no timeout goes unheard.
    connect(&m_autosaveTimer, &QTimer::timeout, this, &SharedWhiteBoard::SlotAutoSaveTimeout);
    m_autosaveTimer.start(kAutosaveIntervalMs);
    // Made now, so the stored pointer options are in force before anyone opens the dialog.
    pointerDialog();
}

// Screens larger than the default window get it at a small offset; smaller ones get most of the
// screen.
QRect SharedWhiteBoard::defaultGeometry(const QSize& screen)
{
    // Both sides must be strictly larger than the default. A screen exactly as large as the
    // default window, or larger in one direction only, takes the branch below and loses the
    // margins.
    if (screen.width() > kDefaultWindowSize.width() && screen.height() > kDefaultWindowSize.height())
        return QRect(QPoint(kDefaultWindowOffset, kDefaultWindowOffset), kDefaultWindowSize);
    return QRect(0, 0, screen.width() - kSmallScreenWidthMargin, screen.height() - kSmallScreenHeightMargin);
}

// Without a primary screen the default window size stands in for the screen. That is not strictly
// larger than itself, so the window comes out smaller than the default by the two margins.
void SharedWhiteBoard::placeWindow()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    setGeometry(defaultGeometry(screen ? screen->geometry().size() : kDefaultWindowSize));
    // Set after the geometry: Qt enlarges a window that is below its new minimum, so a small
    // screen can't leave it under kMinWindowSize.
    setMinimumSize(kMinWindowSize);
}

// Puts the start button on the session bar, disabled at first, and ties the menu entry to it.
// Other code that changes the button's text, icon or enabled state has to call showStartOnMenu()
// for the menu to follow.
void SharedWhiteBoard::prepareStartButton()
{
    m_startButton->setToolTip(QStringLiteral("Start Sharing Whiteboard"));
    m_startButton->setText(tr("&Start Sharing Whiteboard"));
    m_startButton->setIcon(Ui_WhiteBoardWindow::icon("play_disabled.png"));
    m_startButton->setEnabled(false);
    m_startButton->setIconSize(kStartButtonIconSize);
    m_startButton->setFixedSize(kStartButtonSize);
    m_ui->sessionToolBar->insertWidget(m_ui->actionStop_Presenting, m_startButton);
    m_startButton->setPopupMode(QToolButton::DelayedPopup);
    // The Sharing menu starts, pauses, resumes or takes the sharing as the button does, under the
    // button's name and only while the button may be pressed; on the bar the button stands for it.
    m_ui->sessionToolBar->removeAction(m_ui->actionResume_Session);
    // Goes through click() so there is one path for both. click() does nothing on a disabled
    // button, so the menu can't get round the button's state.
    connect(m_ui->actionResume_Session, &QAction::triggered, m_startButton, &QToolButton::click);
    showStartOnMenu();
}

// Copies one way, from button to menu entry. Before the form is built there is no entry to write
// to, hence the early return.
void SharedWhiteBoard::showStartOnMenu()
{
    if (!m_uiBuilt)
        return;
    m_ui->actionResume_Session->setText(m_startButton->text());
    m_ui->actionResume_Session->setIcon(m_startButton->icon());
    m_ui->actionResume_Session->setEnabled(m_startButton->isEnabled());
}

// Takes a tool bar out of the window for the QML view; the window still owns it.
QToolBar* SharedWhiteBoard::detach(QToolBar* bar)
{
    if (!bar)
        return nullptr;
    // removeToolBar() has to come before the parent is cleared, while the window's layout still
    // holds the bar. A bar that is not a direct child of the window skips it.
    if (bar->parent() == this)
        removeToolBar(bar);
    bar->setParent(nullptr);
    // This list is what marks a widget as taken; the take functions look here before they detach
    // anything.
    if (!m_takenForQml.contains(bar))
        m_takenForQml << bar;
    return bar;
}

// Takes a pointer to member and not the bar itself, because the form's members are filled by
// setupUi: the bar can be read only after ensureUiBuilt().
QToolBar* SharedWhiteBoard::takeFormToolBar(QToolBar* Ui_WhiteBoardWindow::*member)
{
    ensureUiBuilt();
    QToolBar* bar = m_ui.get()->*member;
    // Taken once: a later take returns the same, already detached, tool bar.
    return m_takenForQml.contains(bar) ? bar : detach(bar);
}

QToolBar* SharedWhiteBoard::takeMainToolBarForQml()
{
    return takeFormToolBar(&Ui_WhiteBoardWindow::MainToolBar);
}

QToolBar* SharedWhiteBoard::takeEditToolbarForQml()
{
    return takeFormToolBar(&Ui_WhiteBoardWindow::editToolbar);
}

QToolBar* SharedWhiteBoard::takeViewToolBarForQml()
{
    return takeFormToolBar(&Ui_WhiteBoardWindow::viewToolBar);
}

QToolBar* SharedWhiteBoard::takeSessionToolBarForQml()
{
    return takeFormToolBar(&Ui_WhiteBoardWindow::sessionToolBar);
}

QToolBar* SharedWhiteBoard::takeShapeToolbarForQml()
{
    return takeFormToolBar(&Ui_WhiteBoardWindow::shapeToolbar);
}

// This bar belongs to the window and not to the form, so takeFormToolBar can't reach it and the
// taken check is repeated here.
QToolBar* SharedWhiteBoard::takePropertiesToolbarForQml()
{
    ensureUiBuilt();
    return m_takenForQml.contains(m_propertiesToolBar) ? m_propertiesToolBar : detach(m_propertiesToolBar);
}

QToolBar* SharedWhiteBoard::takeColorsToolbarForQml()
{
    ensureUiBuilt();
    return m_takenForQml.contains(m_colorsToolBar) ? m_colorsToolBar : detach(m_colorsToolBar);
}

// Not a tool bar, so there is no removeToolBar() step: clearing the parent detaches it. Repeated
// calls return the same view.
QWidget* SharedWhiteBoard::takeHistoryViewForQml()
{
    ensureUiBuilt();
    if (!m_takenForQml.contains(m_undoView)) {
        m_undoView->setParent(nullptr);
        m_takenForQml << m_undoView;
    }
    return m_undoView;
}

// The menu bar stays reachable through m_ui after it is detached, so code that switches its menus
// keeps working.
QMenuBar* SharedWhiteBoard::takeMenuBarForQml()
{
    ensureUiBuilt();
    QMenuBar* bar = m_ui->menuBar;
    if (!m_takenForQml.contains(bar)) {
        bar->setParent(nullptr);
        m_takenForQml << bar;
    }
    return bar;
}

// Makes the bar when QML asks before initialize() has run. initialize() then finds it and uses it
// instead of making a second one.
WorkbookBar* SharedWhiteBoard::createWorkbookBarForQml()
{
    if (!m_workbookBar) {
        m_workbookBar = new WorkbookBar(this);
        m_workbookBar->setParent(this);
    }
    return m_workbookBar;
}

// Makes the bar on first use and returns the same one later. addSlide calls this before it adds a
// whiteboard slide, since the new slide is connected to the bar.
DocumentToolBar* SharedWhiteBoard::takeDocumentToolBar()
{
    if (!m_documentToolBar) {
        m_documentToolBar = new DocumentToolBar(this);
        m_documentToolBar->setStyleSheet(QLatin1String(kPanelToolbarStyleSheet));
        connect(m_documentToolBar, &DocumentToolBar::signalCurrentToolChanged, this,
                &SharedWhiteBoard::slotCurrentToolChanged);
    }
    ensureUiBuilt();
    return m_documentToolBar;
}

} // namespace KX
