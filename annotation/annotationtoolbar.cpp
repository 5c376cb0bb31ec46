/*
 * Builds the tool window and drives one canvas per screen, with the lowest layer of state (pen,
 * font, remembered settings) kept in the toolbar. Turning the overlay on runs in stages:
 * showAnnotation makes the primary canvas wait for a capture, the canvas's request comes back
 * queued to SlotCaptureRequest, and SlotCaptureConfirm hands out the pictures and calls
 * showToolbar. Turning it off goes through resetAnnotation. Tool clicks go straight to the
 * canvases, while pen colour, pen width and Delete pass through slots here. The canvas map is
 * keyed by index in QGuiApplication::screens(), and the other canvases follow the primary one's
 * visibility.
 */
#include "annotation/annotationtoolbar.h"

#include "core/desktop/pictures.h"

#include "annotation/cannotationengine.h"
#include "annotation/menutoolbutton.h"
#include "annotation/shapelist.h"
#include "annotation/whiteboard.h"

#include "core/desktop/fileutils.h"
#include "core/services/windowgeometry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QGuiApplication>
#include <QPen>
#include <QScreen>
#include <QSettings>
#include <QToolButton>
#include <QWindow>

namespace {
const QString kGeometryKey = QStringLiteral("mem_geometry_annotate");
const QString kFontKey = QStringLiteral("mem_font_annotate");
const QString kColorKey = QStringLiteral("mem_color_annotate");
const QString kWidthKey = QStringLiteral("mem_width_annotate");
// Prefix for the menu buttons, which are given a full resource path; the plain tool buttons pass
// the bare file name to KX::Picture.
const QString kImages = QStringLiteral(":/Images/Resources/");
const QString kLogo = QStringLiteral(":Images/Resources/kestrix-new-logo2.png");

constexpr int kDefaultPenWidth = 7;
// Two columns of 28 pixels in 58: the left button covers x 2 to 29 and the right one 29 to 56, so
// they share one pixel column and x 57 stays free.
constexpr int kToolbarWidthPx = 58;
constexpr int kLeftColumnPx = 2;
constexpr int kRightColumnPx = 29;
constexpr int kButtonWidthPx = 28;
constexpr int kToolIconPx = 32;
constexpr int kMenuIconWidthPx = 25;
constexpr int kMenuIconHeightPx = 20;
constexpr int kShortRowPx = 24;
constexpr int kTallRowPx = 25;
constexpr int kSelectorHeightPx = 25;
constexpr int kSelectorIconWidthPx = 30;
} // namespace

// The order of steps matters: remembered values first, then the primary canvas, then the buttons,
// then the connections that need both, and last the canvases of the other screens, which addCanvas
// connects itself.
AnnotationToolbar::AnnotationToolbar(CAnnotationEngine* host, QWidget* parent)
    : QWidget(parent)
    , m_host(host)
    , m_fileNamePrefix(tr("Annotation"))
    , m_annotationFont(QStringLiteral("times new roman,utopia"), 18)
    , m_penColor(Qt::yellow)
    , m_penWidth(kDefaultPenWidth)
    , m_loadPath(getDataDirectory())
    , m_workingDirectory(getDataDirectory())
    , m_clock([] { return QDateTime::currentDateTime(); })
{
    // Queued signals copy their arguments, which needs the type to be registered.
    qRegisterMetaType<AnnotateScreenCaptureHash>("AnnotateScreenCaptureHash");
    // Before the selector is built, because SlotDrawComboBox picks its current entry from
    // m_penWidth.
    readRemembered();

    // indexOf gives -1 when there is no primary screen; the qMax below turns that into key 0, so
    // there is a primary canvas even then.
    const int primary = QGuiApplication::screens().indexOf(QGuiApplication::primaryScreen());
    WhiteBoard* canvas = addCanvas(qMax(0, primary));
    m_centralWidget = new QWidget(this);
    m_centralWidget->setObjectName(QStringLiteral("centralWidget"));
    // Queued: the toolbar reacts once the canvas has finished showing or hiding.
    connect(canvas, &WhiteBoard::SignalWhiteBoardVisible, this, &AnnotationToolbar::SlotWhiteBoardVisible,
            Qt::QueuedConnection);
    connect(canvas, &WhiteBoard::SignalCaptureRequest, this, &AnnotationToolbar::SlotCaptureRequest,
            Qt::QueuedConnection);

    // The two buttons of a row are placed at the same m_layoutPosition; nextRow moves it down only
    // after both exist.
    m_toggleScreenBoard = addToolButton(QStringLiteral("ToggleScreenBoardButton"), QStringLiteral("monitor_brush.png"),
                                        tr("Draw On Screen"), kLeftColumnPx, kShortRowPx);
    m_toggleWhiteBoard = addToolButton(QStringLiteral("ToggleWhiteBoardButton"),
                                       QStringLiteral("document_plain_new.png"), tr("Draw On White Board"),
                                       kRightColumnPx, kShortRowPx);
    nextRow(kShortRowPx);
    m_saveButton = addMenuButton(QStringLiteral("SaveBGButton"), QStringLiteral("camera2.png"), tr("Save Annotation"),
                                 kLeftColumnPx, kTallRowPx);
    m_loadButton = addMenuButton(QStringLiteral("LoadBGButton"), QStringLiteral("folder_blue.png"),
                                 tr("Load Annotation"), kRightColumnPx, kTallRowPx);
    nextRow(kTallRowPx);
    m_clearAll = addToolButton(QStringLiteral("ClearAllButton"), QStringLiteral("garbage.png"), tr("Clear All"),
                               kLeftColumnPx, kShortRowPx);
    m_delete = addToolButton(QStringLiteral("DeleteButton"), QStringLiteral("undo.png"), tr("Delete"), kRightColumnPx,
                             kShortRowPx);
    nextRow(kShortRowPx);
    m_newPenColor = addToolButton(QStringLiteral("NewPenColorButton"), QStringLiteral("colorwheel.png"),
                                  tr("Set Pen Color"), kLeftColumnPx, kShortRowPx);
    m_text = addToolButton(QStringLiteral("TextButton"), QStringLiteral("texttype.png"), tr("Add Text"),
                           kRightColumnPx, kShortRowPx);
    nextRow(kShortRowPx);
    m_scribble = addToolButton(QStringLiteral("ScribbleButton"), QStringLiteral("graph_edge_curved.png"),
                               tr("Draw Freehand"), kLeftColumnPx, kTallRowPx);
    m_line = addToolButton(QStringLiteral("LineButton"), QStringLiteral("graph_edge.png"), tr("Draw Straight Lines"),
                           kRightColumnPx, kTallRowPx);
    nextRow(kTallRowPx);
    m_arrow = addToolButton(QStringLiteral("ArrowButton"), QStringLiteral("graph_edge_directed.png"),
                            tr("Draw Pointing Arrow"), kLeftColumnPx, kTallRowPx);
    m_highlighter = addToolButton(QStringLiteral("HighlighterButton"), QStringLiteral("Highlighter.png"),
                                  tr("Highlight"), kRightColumnPx, kTallRowPx);
    nextRow(kTallRowPx);
    m_ellipse = addToolButton(QStringLiteral("EllipseButton"), QStringLiteral("shape_ellipse.png"),
                              tr("Draw Ellipse/Circle"), kLeftColumnPx, kShortRowPx);
    m_rectangle = addToolButton(QStringLiteral("RectangleButton"), QStringLiteral("shape_rectangle.png"),
                                tr("Draw Rectangle/Square"), kRightColumnPx, kShortRowPx);
    nextRow(kShortRowPx);

    connect(m_toggleScreenBoard, &QToolButton::clicked, this, &AnnotationToolbar::SlotBackgroundImage);
    connect(m_saveButton, &MenuToolButton::signalMenuButtonPressed, this, &AnnotationToolbar::SlotSaveFile);
    connect(m_saveButton, &MenuToolButton::signalMenuDropdownPressed, this, &AnnotationToolbar::SlotSaveFileMenu);
    connect(m_loadButton, &MenuToolButton::signalMenuButtonPressed, this, &AnnotationToolbar::SlotLoadFileDialog);
    connect(m_loadButton, &MenuToolButton::signalMenuDropdownPressed, this,
            &AnnotationToolbar::SlotLoadFileListMenu);
    connect(m_delete, &QToolButton::clicked, this, &AnnotationToolbar::SlotUndo);
    connect(m_newPenColor, &QToolButton::clicked, this, &AnnotationToolbar::SlotShowPenColorDialog);
    // Slots run in the order they were connected, so the selector is rebuilt after the colour
    // dialog has closed, also when it was cancelled.
    connect(m_newPenColor, &QToolButton::clicked, this, &AnnotationToolbar::SlotDrawComboBox);
    // addCanvas left the primary canvas unconnected, since the buttons were still null when it was
    // made.
    connectCanvas(canvas);

    // Positions here are the selector's indexes: index 9 is width 10, index 10 is width 15, and
    // index 14, one past the end, is the "..." entry.
    m_penWidths = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 25, 30};
    SlotDrawComboBox();

    const QList<QScreen*> screens = QGuiApplication::screens();
    for (int screen = 0; screen < screens.size(); ++screen) {
        if (!m_canvases.contains(screen))
            addCanvas(screen);
    }

    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
    setObjectName(QStringLiteral("AnnotationToolBar"));
    setWindowIcon(KX::Picture(kLogo));
    setWindowTitle(QStringLiteral(" "));
    // The position starts at 2 and four rows of 24 and three of 25 add 171, so the selector sits
    // at y 173 and the window is 58 by 198.
    setFixedSize(kToolbarWidthPx, m_layoutPosition + kSelectorHeightPx);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setAcceptDrops(false);
    // Comes after setFixedSize, which gives rect() its final size.
    m_centralWidget->setGeometry(rect());
}

AnnotationToolbar::~AnnotationToolbar()
{
    // The host and its settings must still exist when the toolbar is destroyed.
    writeRemembered();
    const QList<WhiteBoard*> canvases = m_canvases.values();
    // Emptied before the canvases are deleted, so that a lookup made while they go can't return
    // one already destroyed.
    m_canvases.clear();
    qDeleteAll(canvases);
}

QToolButton* AnnotationToolbar::addToolButton(const QString& name, const QString& icon, const QString& tip, int x,
                                              int height)
{
    auto* button = new QToolButton(m_centralWidget);
    button->setObjectName(name);
    button->setGeometry(x, m_layoutPosition, kButtonWidthPx, height);
    button->setIcon(KX::Picture(icon));
    button->setIconSize(QSize(kToolIconPx, kToolIconPx));
    button->setAutoRaise(true);
    button->setToolTip(tip);
    // The buttons show only icons: a screen reader names them by their tool tips.
    button->setAccessibleName(tip);
    return button;
}

MenuToolButton* AnnotationToolbar::addMenuButton(const QString& name, const QString& icon, const QString& tip, int x,
                                                 int height)
{
    // Given the toolbar rather than m_centralWidget. The central widget fills the toolbar from its
    // origin, so the same coordinates fit both kinds of button.
    auto* button = new MenuToolButton(this, kImages + icon);
    button->setObjectName(name);
    button->setGeometry(x, m_layoutPosition, kButtonWidthPx, height);
    button->setIconSize(QSize(kMenuIconWidthPx, kMenuIconHeightPx));
    button->setAutoRaise(true);
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->setMenuEnabled(true);
    return button;
}

// A QHash has no order of its own, so the keys are sorted: saveAnnotation joins the screens in
// this order and loadIntoCanvases cuts them apart in the same one. The list is a copy, which lets
// matchCanvasesToScreens remove canvases while it loops over it.
QList<int> AnnotationToolbar::screenNumbers() const
{
    QList<int> numbers = m_canvases.keys();
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// The first canvas added is the primary one and matchCanvasesToScreens keeps it even when its
// screen goes, so callers count on a result from the first addCanvas until the destructor empties
// the map.
WhiteBoard* AnnotationToolbar::primaryCanvas() const
{
    for (WhiteBoard* canvas : m_canvases) {
        if (canvas->isPrimary())
            return canvas;
    }
    return nullptr;
}

WhiteBoard* AnnotationToolbar::addCanvas(int screen)
{
    // Must be read before the insert below: only the canvas that enters an empty map becomes
    // primary.
    const bool primary = m_canvases.isEmpty();
    auto* canvas = new WhiteBoard(m_host, this, primary);
    canvas->setWindowIcon(KX::Picture(kLogo));
    const QList<QScreen*> screens = QGuiApplication::screens();
    // With no screens at all, key 0 fails this test and the canvas gets no offset.
    if (screen < screens.size())
        canvas->SetScreenOffset(screens.at(screen)->geometry().topLeft());
    m_canvases.insert(screen, canvas);
    if (!primary)
        connectCanvas(canvas);
    return canvas;
}

// Each canvas gets every tool click directly, which keeps all screens on the same tool. Call it
// once per canvas, after the buttons exist: a second call would deliver each click twice. Qt drops
// the connections when a canvas is deleted.
void AnnotationToolbar::connectCanvas(WhiteBoard* canvas)
{
    connect(m_toggleWhiteBoard, &QToolButton::clicked, canvas, &WhiteBoard::SlotBackgroundPlain);
    connect(m_clearAll, &QToolButton::clicked, canvas, &WhiteBoard::SlotClearAll);
    connect(m_text, &QToolButton::clicked, canvas, &WhiteBoard::DrawText);
    connect(m_scribble, &QToolButton::clicked, canvas, &WhiteBoard::DrawFreeHand);
    connect(m_line, &QToolButton::clicked, canvas, &WhiteBoard::drawStraightLine);
    connect(m_arrow, &QToolButton::clicked, canvas, &WhiteBoard::DrawArrow);
    connect(m_highlighter, &QToolButton::clicked, canvas, &WhiteBoard::drawHighLight);
    connect(m_ellipse, &QToolButton::clicked, canvas, &WhiteBoard::drawEllipse);
    connect(m_rectangle, &QToolButton::clicked, canvas, &WhiteBoard::SlotDrawRectangle);
}

void AnnotationToolbar::setActiveCanvas(QWidget* canvas)
{
    // Held as a QPointer: it turns null when the canvas goes with its screen, and SlotUndo then
    // falls back to the primary canvas.
    m_activeCanvas = canvas;
}

void AnnotationToolbar::initPen(QPen& pen) const
{
    pen.setColor(m_penColor);
    pen.setWidth(m_penWidth);
    pen.setStyle(Qt::SolidLine);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
}

QSettings* AnnotationToolbar::store() const
{
    // Null without a host; every user of store() checks for that and then works without remembered
    // values.
    return m_host ? m_host->settings() : nullptr;
}

void AnnotationToolbar::readRemembered()
{
    QSettings* settings = store();
    if (!settings)
        return;
    const QString font = settings->value(kFontKey).toString();
    if (!font.isEmpty()) {
        // The overlay's fonts are sized in points; a text that parses into something else is
        // another font's fields shifted by a comma in its family.
        QFont remembered;
        // A font sized in pixels reports a point size of -1 and is refused too.
        if (remembered.fromString(font) && remembered.pointSize() > 0)
            m_annotationFont = remembered;
        else
            settings->setValue(kFontKey, QString());
    }
    bool ok = false;
    // Kept as a decimal ARGB number that can exceed an int: opaque yellow, 0xffffff00, is
    // 4294967040. The cast to QRgb keeps the low 32 bits.
    const qint64 color = settings->value(kColorKey).toString().toLongLong(&ok);
    if (ok)
        m_penColor = QColor::fromRgba(QRgb(color));
    // A missing, unreadable or out-of-range width leaves the default of 7.
    const int width = settings->value(kWidthKey).toString().toInt(&ok);
    if (ok && width >= kMinPenWidth && width <= kMaxPenWidth)
        m_penWidth = width;
}

void AnnotationToolbar::writeRemembered()
{
    QSettings* settings = store();
    if (!settings)
        return;
    // The font's text separates its fields by commas: a family list such as the default one
    // keeps only its first name, or it would not read back.
    QFont font = m_annotationFont;
    // "times new roman,utopia" is stored as "times new roman". Only the copy is changed.
    font.setFamily(font.family().section(QLatin1Char(','), 0, 0).trimmed());
    settings->setValue(kFontKey, font.toString());
    settings->setValue(kColorKey, qint64(m_penColor.rgba()));
    settings->setValue(kWidthKey, m_penWidth);
}

// Showing is only started here: the toolbar stays hidden until the capture has come back to
// SlotCaptureConfirm. Hiding takes effect at once. With force, the request is carried out even if
// the overlay is already in that state.
void AnnotationToolbar::showAnnotation(bool show, bool force)
{
    if (force)
        emit SignalHidePz4Now();
    else if (show == !isHidden())
        return;
    if (!show) {
        resetAnnotation(true);
        return;
    }
    WhiteBoard* canvas = primaryCanvas();
    canvas->setWaitForCapture(true);
    if (m_host) {
        // internalWinId doesn't create a native window; it is 0 as long as there is none.
        m_host->includeWindowInCapture(canvas->internalWinId(), true);
        m_host->includeWindowInCapture(internalWinId(), true);
    }
}

void AnnotationToolbar::SlotToggleToolbar()
{
    // The state asked for is the opposite of the present one, so the early return in
    // showAnnotation is never taken.
    showAnnotation(isHidden(), false);
}

// The common way to turn the overlay off, for showAnnotation and for closing the window.
void AnnotationToolbar::resetAnnotation(bool clear)
{
    hideToolbar(true);
    primaryCanvas()->hideCanvas(clear);
    emit SignalAnnotationVisible(false);
}

void AnnotationToolbar::hideToolbar(bool force)
{
    if (isVisible()) {
        // The geometry is stored only from a toolbar on screen, and before hide(), so a repeated
        // hide doesn't overwrite the remembered place.
        if (QSettings* settings = store())
            settings->setValue(kGeometryKey, saveGeometry());
        hide();
    } else if (force) {
        hide();
    }
}

void AnnotationToolbar::showToolbar(bool force)
{
    if (!force && !isHidden())
        return;
    QSettings* settings = store();
    // Geometry, screen check and transient parent are all settled before showNormal, because the
    // window manager places and stacks the window as it maps. An empty frame means the current one
    // is checked instead.
    const QRect frame = restoreWindowGeometry(
        this, settings ? settings->value(kGeometryKey).toByteArray() : QByteArray(), Qt::Tool | Qt::WindowStaysOnTopHint);
    bringOntoScreen(frame.isEmpty() ? frameGeometry() : frame);
    keepAboveCanvases();
    showNormal();
    activateWindow();
}

void AnnotationToolbar::keepAboveCanvases()
{
    // Window managers keep a window above the full-screen window it is transient for, as long as
    // that window was on screen when this one was mapped.
    WhiteBoard* canvas = primaryCanvas();
    // windowHandle() stays null until a native window exists; winId() creates it, here and for the
    // canvas.
    winId();
    canvas->winId();
    if (windowHandle() && canvas->windowHandle())
        windowHandle()->setTransientParent(canvas->windowHandle());
    // SlotWhiteBoardVisible reads this to decide whether the toolbar has to be mapped again.
    m_aboveCanvas = canvas->isVisible();
}

void AnnotationToolbar::bringOntoScreen(const QRect& frame)
{
    // A toolbar remembered on a screen that has gone would be out of reach.
    for (QScreen* screen : QGuiApplication::screens()) {
        // The whole frame must fit in one screen's available area. On a screen 1920 wide, a
        // toolbar at x 1880 reaches 1937 and is moved, even if a second screen continues there.
        if (screen->availableGeometry().contains(frame))
            return;
    }
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().topLeft());
}

void AnnotationToolbar::isToolbarShown(bool& shown) const
{
    shown = !isHidden();
}

// Connected to the primary canvas only; the other canvases are shown and hidden from here.
void AnnotationToolbar::SlotWhiteBoardVisible(bool visible)
{
    emit SignalAnnotationVisible(visible);
    if (!visible) {
        m_aboveCanvas = false;
    } else if (isVisible() && !m_aboveCanvas) {
        // The canvas came back under a toolbar already shown: map the toolbar again over it.
        hide();
        // Sets m_aboveCanvas while the canvas is visible, so the next signal doesn't map the
        // toolbar again. Plain hide() and show() leave the stored geometry alone.
        keepAboveCanvases();
        show();
    }
    // The two board buttons, save and load stay enabled without a canvas on screen. The selector
    // is read from its member each time, since SlotDrawComboBox replaces it.
    for (QWidget* control : std::initializer_list<QWidget*>{m_clearAll, m_newPenColor, m_scribble, m_line, m_arrow,
                                                            m_highlighter, m_delete, m_text, m_ellipse, m_rectangle,
                                                            m_penWidthSelector})
        control->setEnabled(visible);
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (int screen = 0; screen < screens.size(); ++screen) {
        WhiteBoard* canvas = m_canvases.value(screen);
        if (!canvas || canvas->isPrimary())
            continue;
        if (visible) {
            // Set again at each showing, as the screens may have been rearranged since.
            canvas->SetScreenOffset(screens.at(screen)->geometry().topLeft());
            canvas->showOnItsScreen();
        } else {
            canvas->hide();
        }
    }
}

void AnnotationToolbar::SlotBackgroundImage()
{
    if (!primaryCanvas()->isVisible())
        emit SignalHidePz4Now();
    for (int screen : screenNumbers())
        m_canvases.value(screen)->SlotBackgroundImage();
}

void AnnotationToolbar::SlotUndo()
{
    // Delete acts on the canvas in use, not on every screen at once.
    auto* canvas = qobject_cast<WhiteBoard*>(m_activeCanvas.data());
    if (!canvas)
        canvas = primaryCanvas();
    if (!canvas)
        return;
    // One click does one thing: cleared drawings come back only once the canvas in use has no
    // shapes left.
    if (!canvas->shapes().isEmpty()) {
        canvas->SlotDeleteShape();
        return;
    }
    // Nothing left to take away there: the drawing Clear All took from every screen comes back,
    // where nothing was drawn since.
    for (int screen : screenNumbers()) {
        WhiteBoard* each = m_canvases.value(screen);
        if (each->shapes().isEmpty())
            each->bringBackCleared();
    }
}

void AnnotationToolbar::SlotIndexToPenWidth(int index)
{
    if (index >= 0 && index < m_penWidths.size()) {
        for (int screen : screenNumbers())
            m_canvases.value(screen)->SlotSetPenWidth(m_penWidths.at(index));
    } else if (index == m_penWidths.size()) {
        primaryCanvas()->ShowPenWidthDialog();
        // The dialog sets the primary canvas; the others follow, so the width is the overlay's.
        for (int screen : screenNumbers())
            m_canvases.value(screen)->SlotSetPenWidth(m_penWidth);
    }
}

void AnnotationToolbar::SlotShowPenColorDialog()
{
    // Cancelling gives an invalid colour, and the canvases then keep theirs.
    const QColor color = QColorDialog::getColor(primaryCanvas()->GetPenColor(), this);
    if (!color.isValid())
        return;
    for (int screen : screenNumbers())
        m_canvases.value(screen)->SetPenColor(color);
}

void AnnotationToolbar::SlotDrawComboBox()
{
    // Deletes at once, so this slot must not be run from a signal of the selector itself. On the
    // first call the pointer is null, which delete accepts.
    delete m_penWidthSelector;
    m_penWidthSelector = new QComboBox(m_centralWidget);
    m_penWidthSelector->setObjectName(QStringLiteral("PenWidthComboBox"));
    m_penWidthSelector->setGeometry(0, m_layoutPosition, kToolbarWidthPx, kSelectorHeightPx);
    m_penWidthSelector->setIconSize(QSize(kSelectorIconWidthPx, m_penWidthSelector->iconSize().height()));
    WhiteBoard* canvas = primaryCanvas();
    for (int width : qAsConst(m_penWidths))
        m_penWidthSelector->addItem(QIcon(canvas->penWidthIcon(width)), QString());
    m_penWidthSelector->addItem(QStringLiteral("..."));
    // activated comes only from the user's choice: setCurrentIndex below doesn't trigger it, and
    // picking "..." again while it is current still opens the dialog.
    connect(m_penWidthSelector, QOverload<int>::of(&QComboBox::activated), this,
            &AnnotationToolbar::SlotIndexToPenWidth);
    // Width 7 selects index 6; a width outside the list, such as 12, gives -1 and selects "...".
    const int current = m_penWidths.indexOf(m_penWidth);
    m_penWidthSelector->setCurrentIndex(current >= 0 ? current : m_penWidths.size());
    // A child added to a parent already shown stays hidden until it is shown itself.
    m_penWidthSelector->show();
    if (m_host)
        m_host->includeWindowInCapture(internalWinId(), true);
}

// The remapping in SlotWhiteBoardVisible passes through both handlers, so listeners get the signal
// twice, for the hide and for the show.
void AnnotationToolbar::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    emit SignalVisiblityChanged();
}

void AnnotationToolbar::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    emit SignalVisiblityChanged();
}

void AnnotationToolbar::closeEvent(QCloseEvent* event)
{
    event->accept();
    // Closing the toolbar turns the whole overlay off, or the canvases would stay without their
    // tools. The toolbar is still visible at this point, so its geometry is remembered.
    resetAnnotation(true);
}
