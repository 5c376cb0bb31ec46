// The colour, properties and history panels, what they show for the current tool, the tools'
// cursors and the undo actions' state.
#include "whiteboard/window/sharedwhiteboard.h"
#include "core/desktop/pictures.h"

#include "qml/wbcombobox.h"
#include "whiteboard/document/document.h"
#include "whiteboard/document/undostack.h"
#include "whiteboard/panels/colorpicker.h"
#include "whiteboard/items/bpmn/toolbarbutton.h"
#include "whiteboard/panels/documenttoolbar.h"
#include "whiteboard/panels/undoview.h"
#include "whiteboard/panels/workbookbar.h"
#include "whiteboard/window/ui_whiteboardwindow.h"

#include <QAction>
#include <QButtonGroup>
#include <QColorDialog>
#include <QFrame>
#include <QGraphicsView>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>

namespace KX {

namespace {

// Small tables supply the font, style and cursor choices, and the build methods turn them into
// widgets whose signals feed the board's slots. A tool change goes through
// setPropertiesFromItemType, which decides the visible property controls, exchanges colours and
// width, and finally sets the cursor. The colour picker and width box are shared by ordinary and
// highlighter tools, so the values of the kind being left are stored in a pen and brush before
// those of the other kind are loaded. Several methods test m_uiBuilt or a widget pointer because
// they depend on the build methods having run. Undo state arrives separately, from the undo
// group's signals.
const char* const kFontFamilies[] = {"Courier New", "Arial", "Times New Roman"};
// kFontSizeEntry is an index into this list, so adding or removing a size before that position
// changes the size selected at start.
const char* const kFontSizes[] = {"6",  "7",  "8",  "9",  "10", "11", "12", "14", "16",
                                  "18", "20", "22", "24", "26", "28", "36", "48", "72"};
// The position in this list is the number styleChanged receives: 0 for Outline, 1 for Filled, 2
// for Solid. The translation context is spelled out because the array lies outside the class, and
// it has to match the one tr() uses when the box is filled.
const char* const kStyleEntries[] = {QT_TRANSLATE_NOOP("KX::SharedWhiteBoard", "Outline"), QT_TRANSLATE_NOOP("KX::SharedWhiteBoard", "Filled"),
                                     QT_TRANSLATE_NOOP("KX::SharedWhiteBoard", "Solid")};

struct FontButton
{
    // Becomes the button's object name, which is the key fontButton() searches for.
    const char* name;
    const char* icon;
    // Stored untranslated; buildFontPanel passes it through tr() when the button is made.
    const char* toolTip;
};
// The number of rows is passed to buttonRow as a literal 4, here and for kAlignButtons, so a row
// added to either table also needs that count changed.
const FontButton kStyleButtons[] = {{"boldButton", "text_bold.png", QT_TRANSLATE_NOOP("KX::SharedWhiteBoard", "Bold")},
                                    {"italicButton", "text_italics.png", QT_TRANSLATE_NOOP("KX::SharedWhiteBoard", "Italic")},
                                    {"underlineButton", "text_underlined.png", QT_TRANSLATE_NOOP("KX::SharedWhiteBoard", "Underline")},
                                    {"strikeOutButton", "text_strikethrough.png", QT_TRANSLATE_NOOP("KX::SharedWhiteBoard", "Strikethrough")}};
const FontButton kAlignButtons[] = {{"alignLeftButton", "text_align_left.png", QT_TRANSLATE_NOOP("KX::SharedWhiteBoard", "Align Left")},
                                    {"alignCenterButton", "text_align_center.png", QT_TRANSLATE_NOOP("KX::SharedWhiteBoard", "Align Center")},
                                    {"alignRightButton", "text_align_right.png", QT_TRANSLATE_NOOP("KX::SharedWhiteBoard", "Align Right")},
                                    {"alignJustifyButton", "text_align_justified.png", QT_TRANSLATE_NOOP("KX::SharedWhiteBoard", "Justified")}};

// One row of the cursor lookup: setToolCursor takes the first row whose tool matches and whose
// style is either -1 or equal to the current one.
struct ToolCursor
{
    int tool;
    int style; // -1: any style
    const char* image;
    // Otherwise the length in pixels of the square the picture is fitted into, keeping its
    // proportions.
    int side; // 0: as the picture is
    // Measured in the picture after scaling. The brush's {0, 26} lies near the lower left of a 32
    // pixel square, so a change of side needs a new hot spot too.
    QPoint hotSpot;
};
// LineItem is the one tool here told apart by style: ArrowStyle gets the arrow picture, while
// LineStyle and DashedLineStyle share the line picture. A LineItem with another style matches no
// row and ends with the plain arrow cursor. A row with style -1 placed before these would hide
// them.
const ToolCursor kToolCursors[] = {
    {Item::RectangleTool, -1, "cursor-draw-rectangle.png", 0, {9, 9}},
    {Item::EllipseItem, -1, "cursor-draw-ellipse.png", 0, {9, 9}},
    {Item::TextItem, -1, "cursor-draw-text.png", 0, {9, 9}},
    {Item::LineItem, Item::ArrowStyle, "cursor-draw-arrow.png", 0, {9, 9}},
    {Item::LineItem, Item::LineStyle, "cursor-draw-line.png", 0, {9, 9}},
    {Item::LineItem, Item::DashedLineStyle, "cursor-draw-line.png", 0, {9, 9}},
    {Item::BrushItem, -1, "brush.png", 32, {0, 26}},
    {Item::RegularPolygonTool, -1, "cursor-draw-triangle.png", 0, {9, 9}},
    {Item::FreehandPolygonTool, -1, "cursor-draw-freehand.png", 0, {9, 9}},
    {Item::HighLighterItem, -1, "highlighter.png", 24, {1, 22}},
    {Item::HighLighterRectTool, -1, "highlighter-rectangle.png", 24, {1, 22}},
};
constexpr int kHandCursorSide = 24;


// A cursor picture missing from the resources gets the form's stand-in drawing, never a blank.
QCursor cursorFrom(const char* image, int side, QPoint hotSpot)
{
    QPixmap picture = KX::PicturePixmap(QLatin1String(image));
    // A null pixmap cannot be scaled and Qt would print a warning, so it is passed on as it is.
    if (side > 0 && !picture.isNull())
        picture = picture.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return QCursor(picture, hotSpot.x(), hotSpot.y());
}

// Both highlighter tools count as one kind, so switching between them leaves the picker's
// highlighter grid and its colours in place.
bool isHighlighterTool(int tool)
{
    return tool == Item::HighLighterItem || tool == Item::HighLighterRectTool;
}

// Stacks a caption above a control and returns the frame hidden; setPropertyFramesVisible shows it
// when the tool needs it. The control is reparented to the frame, which then owns it, so callers
// may create it without a parent.
QFrame* labelledFrame(QWidget* parent, const QString& label, QWidget* control)
{
    auto* frame = new QFrame(parent);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* text = new QLabel(label, frame);
    layout->addWidget(text, 0, Qt::AlignHCenter);
    control->setParent(frame);
    layout->addWidget(control, 0, Qt::AlignHCenter);
    frame->hide();
    return frame;
}

} // namespace

QComboBox* SharedWhiteBoard::styleBox() const
{
    return m_styleBox;
}

QComboBox* SharedWhiteBoard::fontFamilyBox() const
{
    return m_fontFamilyBox;
}

QComboBox* SharedWhiteBoard::fontSizeBox() const
{
    return m_fontSizeBox;
}

// Finds a button by the object name given in kStyleButtons or kAlignButtons. The result is null
// before the properties toolbar exists and for a name no button carries, so callers have to check
// it.
QAbstractButton* SharedWhiteBoard::fontButton(const char* objectName) const
{
    return m_propertiesToolBar ? m_propertiesToolBar->findChild<QAbstractButton*>(QLatin1String(objectName)) : nullptr;
}

// The picker reports changes through signals and the board's slots act on them. The opacity slider
// has separate pressed, moved and released signals, which lets the slots tell a drag in progress
// from its end.
void SharedWhiteBoard::buildColorsToolbar()
{
    m_colorsToolBar = new QToolBar(tr("Colors"), this);
    m_colorsToolBar->setObjectName(QStringLiteral("colorsToolBar"));
    m_colorPicker = new ColorPicker(m_colorsToolBar, this);
    m_colorsToolBar->addWidget(m_colorPicker);
    connect(m_colorPicker, &ColorPicker::primaryColorChanged, this, &SharedWhiteBoard::setCurrentPrimaryColor);
    connect(m_colorPicker, &ColorPicker::secondaryColorChanged, this, &SharedWhiteBoard::setCurrentSecondaryColor);
    connect(m_colorPicker, &ColorPicker::primarySliderPressed, this, &SharedWhiteBoard::opacitySliderPressed);
    connect(m_colorPicker, &ColorPicker::primarySliderMoved, this, &SharedWhiteBoard::opacitySliderMoved);
    connect(m_colorPicker, &ColorPicker::primarySliderReleased, this, &SharedWhiteBoard::opacitySliderReleased);
    connect(m_colorPicker, &ColorPicker::moreButtonPressed, this, &SharedWhiteBoard::getColorFromDialog);
}

// Creates the width, sides and style controls, each in its own hidden frame so that a tool can
// show any combination of them. The toolbar must exist before buildFontPanel runs, since that
// method adds its panel to it.
void SharedWhiteBoard::buildPropertiesToolbar()
{
    m_propertiesToolBar = new QToolBar(tr("Properties"), this);
    m_propertiesToolBar->setObjectName(QStringLiteral("propertiesToolBar"));
    m_propertiesToolBar->setMinimumHeight(kPropertiesToolbarHeight);
    // One pixel wide and as tall as the bar, this keeps the height steady when the tool in use
    // shows no property controls.
    auto* spacer = new QFrame(m_propertiesToolBar);
    spacer->setMinimumSize(1, kPropertiesToolbarHeight);
    m_propertiesToolBar->addWidget(spacer);

    auto* frame = new QFrame(m_propertiesToolBar);
    auto* row = new QHBoxLayout(frame);
    row->setSpacing(3);
    row->setContentsMargins(2, 0, 2, 0);

    m_widthBox = new QSpinBox;
    m_widthBox->setObjectName(QStringLiteral("widthBox"));
    m_widthBox->setToolTip(tr("Pen line width"));
    m_widthBox->setRange(kMinPenWidth, kMaxPenWidth);
    m_widthBox->setValue(kDefaultPenWidth);
    m_widthFrame = labelledFrame(frame, tr("Width:"), m_widthBox);

    m_sidesBox = new QSpinBox;
    m_sidesBox->setObjectName(QStringLiteral("sidesBox"));
    m_sidesBox->setToolTip(tr("Number of polygon's sides"));
    m_sidesBox->setRange(kMinPolygonSides, kMaxPolygonSides);
    m_sidesFrame = labelledFrame(frame, tr("Sides:"), m_sidesBox);

    m_styleBox = new WbComboBox;
    m_styleBox->setObjectName(QStringLiteral("styleBox"));
    for (const char* entry : kStyleEntries)
        m_styleBox->addItem(tr(entry));
    m_styleBox->setToolTip(tr("Fill style"));
    m_styleBox->setCurrentIndex(0);
    m_styleFrame = labelledFrame(frame, tr("Style:"), m_styleBox);

    for (QFrame* f : {m_widthFrame, m_sidesFrame, m_styleFrame})
        row->addWidget(f);
    m_propertiesToolBar->addWidget(frame);
    m_propertiesToolBar->addAction(m_ui->actionRestoreImageToOriginalSize);
    m_ui->actionRestoreImageToOriginalSize->setVisible(false);

    // Connected after the start values are set, so building the bar does not call the slots as if
    // the user had changed something. Later setValue calls from code do reach them whenever the
    // value differs.
    connect(m_widthBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &SharedWhiteBoard::lineWidthChanged);
    connect(m_sidesBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &SharedWhiteBoard::ngonpoly);
    connect(m_styleBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &SharedWhiteBoard::styleChanged);
}

void SharedWhiteBoard::buildFontPanel()
{
    auto* panel = new QFrame(m_propertiesToolBar);
    panel->setObjectName(QStringLiteral("fontPanel"));
    auto* grid = new QGridLayout(panel);
    grid->setHorizontalSpacing(kFontPanelSpacing);
    grid->setVerticalSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);

    m_fontFamilyBox = new WbComboBox(panel);
    m_fontFamilyBox->setObjectName(QStringLiteral("fontFamilyBox"));
    m_fontFamilyBox->setFixedWidth(kFontFamilyBoxWidth);
    m_fontFamilyBox->setToolTip(tr("Font Family"));
    for (const char* family : kFontFamilies)
        m_fontFamilyBox->addItem(QLatin1String(family));
    m_fontSizeBox = new WbComboBox(panel);
    m_fontSizeBox->setObjectName(QStringLiteral("fontSizeBox"));
    m_fontSizeBox->setToolTip(tr("Font Size"));
    for (const char* size : kFontSizes)
        m_fontSizeBox->addItem(QLatin1String(size));
    m_fontSizeBox->setCurrentIndex(kFontSizeEntry);

    // Makes one row of checkable buttons from a table and adds each to the group. The row widget
    // is returned so that it can be shown, hidden or disabled as a unit, its buttons following it.
    auto buttonRow = [&](QButtonGroup* group, const FontButton* buttons, int count) {
        auto* rowWidget = new QWidget(panel);
        auto* row = new QHBoxLayout(rowWidget);
        row->setSpacing(kFontButtonSpacing);
        row->setContentsMargins(0, 0, 0, 0);
        for (int i = 0; i < count; ++i) {
            auto* button = new QPushButton(rowWidget);
            button->setObjectName(QLatin1String(buttons[i].name));
            button->setIcon(Ui_WhiteBoardWindow::icon(buttons[i].icon));
            button->setToolTip(tr(buttons[i].toolTip));
            button->setCheckable(true);
            button->setMaximumSize(kFontButtonSide, kFontButtonSide);
            group->addButton(button);
            row->addWidget(button);
        }
        return rowWidget;
    };
    // Styles combine, so bold and italic can be checked together, whereas checking one alignment
    // unchecks the previous one.
    m_fontStyleGroup = new QButtonGroup(panel);
    m_fontStyleGroup->setExclusive(false);
    m_alignmentGroup = new QButtonGroup(panel);
    m_alignmentGroup->setExclusive(true);
    QWidget* styleRow = buttonRow(m_fontStyleGroup, kStyleButtons, 4);
    QWidget* alignRow = buttonRow(m_alignmentGroup, kAlignButtons, 4);

    // Two rows of label and control pairs: the panel fits the properties bar of the main view,
    // whose overflow menu cannot open there.
    const char* const labels[] = {QT_TR_NOOP("Font:"), QT_TR_NOOP("Size:"), QT_TR_NOOP("Style:"), QT_TR_NOOP("Alignment:")};
    QWidget* const controls[] = {m_fontFamilyBox, m_fontSizeBox, styleRow, alignRow};
    for (int entry = 0; entry < 4; ++entry) {
        auto* label = new QLabel(tr(labels[entry]), panel);
        // Entries fill the grid pairwise, each taking a label column and a control column. Entry
        // 3, the alignment, gives row 1 and column 2, so its label sits in column 2 and its
        // buttons in column 3.
        const int row = entry / 2;
        const int column = (entry % 2) * 2;
        grid->addWidget(label, row, column, Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(controls[entry], row, column + 1, Qt::AlignLeft | Qt::AlignVCenter);
        // Labels and controls are collected in one list, which setTextToolsVisible and
        // setTextToolsEnabled walk; a widget left out would stay on show for other tools.
        m_fontPanelWidgets << label << controls[entry];
    }
    for (QWidget* w : qAsConst(m_fontPanelWidgets))
        w->hide();
    m_propertiesToolBar->addWidget(panel);

    // The font slots take text, so the index is turned into the entry's text first. An index of
    // -1, when nothing is selected, yields an empty string.
    connect(m_fontFamilyBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { fontFamilyChanged(m_fontFamilyBox->itemText(index)); });
    connect(m_fontSizeBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { fontSizeChanged(m_fontSizeBox->itemText(index)); });
    // buttonClicked is emitted for clicks, not for setChecked, so code can show a text item's
    // style on the buttons without calling these slots. The two font boxes differ: they also
    // signal when code changes their index.
    connect(m_fontStyleGroup, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &SharedWhiteBoard::fontStyleChanged);
    connect(m_alignmentGroup, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &SharedWhiteBoard::fontAlignmentChanged);
}

// The undo view follows the group, so it lists the commands of whichever stack is active. A second
// list view sits hidden in the same layout. The undo and redo actions are enabled by the board's
// own slots, because canUndoChanged applies a further limit to undo.
void SharedWhiteBoard::buildHistoryPanel()
{
    m_undoView = new UndoView(m_ui->undoStackGroupBox);
    m_undoView->setObjectName(QStringLiteral("undoView"));
    m_undoView->setGroup(&m_undoGroup);
    m_undoView->setEmptyLabel(tr("New Slide"));
    m_undoView->setCleanIcon(QIcon());
    m_ui->historyVLayout->addWidget(m_undoView);
    m_customHistory = new QListView(m_ui->undoStackGroupBox);
    m_customHistory->setObjectName(QStringLiteral("customHistoryView"));
    m_customHistory->hide();
    m_ui->historyVLayout->addWidget(m_customHistory);
    connect(m_ui->actionUndo, &QAction::triggered, this, &SharedWhiteBoard::undo);
    connect(m_ui->actionRedo, &QAction::triggered, this, &SharedWhiteBoard::redo);
    connect(&m_undoGroup, &QUndoGroup::canRedoChanged, this, &SharedWhiteBoard::canRedoChanged);
    connect(&m_undoGroup, &QUndoGroup::canUndoChanged, this, &SharedWhiteBoard::canUndoChanged);
}

void SharedWhiteBoard::setPropertyFramesVisible(bool width, bool sides, bool style, bool font, bool restoreImage)
{
    if (!m_uiBuilt)
        return;
    m_widthFrame->setVisible(width);
    m_sidesFrame->setVisible(sides);
    m_styleFrame->setVisible(style);
    setTextToolsVisible(font);
    m_ui->actionRestoreImageToOriginalSize->setVisible(restoreImage);
}

// Works in three steps: choose the visible controls, bring colours and width in line with the
// tool, then apply visibility and cursor. The middle step takes one of three branches: entering
// the highlighters, leaving them, or staying within the same kind with a slide open.
void SharedWhiteBoard::setPropertiesFromItemType(int tool, int previousTool, int style, int previousStyle)
{
    Q_UNUSED(previousStyle)
    if (!m_uiBuilt)
        return;
    struct Visibility
    {
        bool width, sides, style, font, image;
    };
    // Everything starts hidden, so a tool without a case of its own shows no property controls.
    Visibility v{false, false, false, false, false};
    switch (tool) {
    case Item::RectangleTool:
    case Item::EllipseItem:
    case Item::BrushItem:
    case Item::FreehandPolygonTool:
        v = {true, false, true, false, false};
        break;
    case Item::RegularPolygonTool:
        v = {true, true, true, false, false};
        break;
    case Item::LineItem:
    case Item::ArrowLineItem:
    case Item::HighLighterItem:
        v = {true, false, false, false, false};
        break;
    case Item::TextItem:
        v.font = true;
        break;
    case Item::ImageItem:
        v.image = true;
        break;
    default:
        break;
    }

    // The grid the picker shows at present serves as the record of which kind of tool was active
    // before, so previousTool is not needed to detect the crossing.
    const bool highlighterGrid = m_colorPicker->isHighlighterGrid();
    if (isHighlighterTool(tool) && !highlighterGrid) {
        // The ordinary tools' colours and width are read before the grid is rebuilt and the
        // highlighter's values are loaded, since the picker and width box hold just one set at a
        // time.
        m_toolBrush = QBrush(m_colorPicker->secondaryColor(), Qt::SolidPattern);
        m_toolPen = QPen(QBrush(m_colorPicker->primaryColor()), m_widthBox->value(), Qt::SolidLine, Qt::SquareCap,
                         Qt::BevelJoin);
        m_colorPicker->buildHighlighterGrid();
        m_colorPicker->setPrimaryColor(m_highlighterPen.color());
        m_colorPicker->setSecondaryColor(m_highlighterBrush.color());
        m_colorPicker->setOpacityPercent(kHighlighterOpacityPercent);
        m_widthBox->setValue(m_highlighterPen.width());
    } else if (!isHighlighterTool(tool) && highlighterGrid) {
        m_highlighterPen = QPen(QBrush(m_colorPicker->primaryColor()), m_widthBox->value(), Qt::SolidLine,
                                Qt::SquareCap, Qt::BevelJoin);
        // A highlighter without fill would mark nothing: no fill comes back as magenta.
        const QColor fill = m_colorPicker->showsNoFill() ? QColor(Qt::transparent) : m_colorPicker->secondaryColor();
        // The magenta applies both when the picker shows no fill and when the secondary colour is
        // itself transparent. With yellow chosen and no fill shown, fill becomes transparent and
        // magenta is stored, to be loaded as the secondary colour on the next highlighter use.
        m_highlighterBrush = QBrush(fill == QColor(Qt::transparent) ? QColor(Qt::magenta) : fill, Qt::SolidPattern);
        m_colorPicker->buildDefaultGrid();
        m_colorPicker->setPrimaryColor(m_toolPen.color());
        m_colorPicker->setSecondaryColor(m_toolBrush.color());
        // Highlighting runs at kHighlighterOpacityPercent, so full opacity has to be put back or
        // ordinary tools would start out with the highlighter's value.
        m_colorPicker->setOpacityPercent(100);
        m_widthBox->setValue(m_toolPen.width());
    } else if (Document* slide = currentDocument()) {
        const bool highlighterChecked = m_documentToolBar && m_documentToolBar->button(Item::HighLighterItem)
            && m_documentToolBar->button(Item::HighLighterItem)->isChecked();
        // Link text borrows blue from the slide's pen. The pen is stored when UrlTextStyle is
        // chosen, and its colour is put back on a change to plain text, or on leaving text while
        // the highlighter button is checked. Only the colour is restored; the pen's width and
        // style stay as they are.
        if (previousTool == Item::TextItem && style == Item::PlainTextStyle && tool == Item::TextItem) {
            slide->currentPen.setColor(m_savedTextPen.color());
        } else if (tool == Item::TextItem && style == Item::UrlTextStyle) {
            m_savedTextPen = slide->currentPen;
            slide->currentPen.setColor(Qt::blue);
        } else if (previousTool == Item::TextItem && highlighterChecked) {
            slide->currentPen.setColor(m_savedTextPen.color());
        }
        // The pen belongs to the slide, so the picker is brought back to the colour of the current
        // slide's pen after any adjustment above.
        m_colorPicker->setPrimaryColor(slide->currentPen.color());
    }
    setPropertyFramesVisible(v.width, v.sides, v.style, v.font, v.image);
    setToolCursor(tool, style);
}

// Sets the cursor on the workbook bar from the first matching table row. Without a match both the
// bar and the host widget go back to the arrow. Nothing is done while the window is closing or
// before the bar exists.
void SharedWhiteBoard::setToolCursor(int tool, int style)
{
    if (m_closing || !m_workbookBar)
        return;
    for (const ToolCursor& c : kToolCursors)
        if (c.tool == tool && (c.style < 0 || c.style == style)) {
            m_workbookBar->setCursor(cursorFrom(c.image, c.side, c.hotSpot));
            return;
        }
    m_workbookBar->setCursor(Qt::ArrowCursor);
    if (m_hostWidget)
        m_hostWidget->setCursor(Qt::ArrowCursor);
}

// The slide switches mode first, and its active tool and style are read afterwards, so the cursor
// reflects what the slide settled on. Mode 0 shows the hand instead of a tool cursor.
void SharedWhiteBoard::setPointerMode(int mode)
{
    Document* slide = currentDocument();
    if (!slide)
        return;
    slide->setPointerMode(mode, m_connected);
    if (mode != 0) {
        setToolCursor(slide->activeTool, slide->activeToolStyle);
    } else if (m_workbookBar) {
        m_workbookBar->setCursor(cursorFrom("hand_point4.png", kHandCursorSide, QPoint(0, 0)));
    }
}

// A new tool starts with nothing selected in the scene, and the link toolbar remains just for link
// text.
void SharedWhiteBoard::slotCurrentToolChanged(Item::EItem tool, Item::EItemStyle style)
{
    Q_UNUSED(tool)
    if (GraphicsScene* scene = currentScene())
        scene->clearSelection();
    if (style != Item::UrlTextStyle)
        hideUrlToolbar();
}

// Turns a named polygon style into a side count, so HexagonStyle puts 6 in the box. A style
// outside the table leaves the count alone.
void SharedWhiteBoard::slotSetSidesFromItemStyle(Item::EItemStyle style)
{
    static const QHash<int, int> sides{{Item::HeptagonStyle, 7}, {Item::HexagonStyle, 6}, {Item::OctagonStyle, 8},
                                       {Item::PentagonStyle, 5}, {Item::SquareStyle, 4},  {Item::TriangleStyle, 3}};
    const auto found = sides.constFind(style);
    if (found == sides.constEnd() || !m_sidesBox)
        return;
    // setValue emits valueChanged before it returns, so ngonpoly runs while the guard is up.
    // Lowering the guard earlier would make this change look like one typed by the user.
    m_sidesGuard = true;
    m_sidesBox->setValue(found.value());
    m_sidesGuard = false;
}

void SharedWhiteBoard::setTextToolsVisible(bool visible)
{
    for (QWidget* w : qAsConst(m_fontPanelWidgets))
        w->setVisible(visible);
}

void SharedWhiteBoard::setTextToolsEnabled(bool on)
{
    for (QWidget* w : qAsConst(m_fontPanelWidgets))
        w->setEnabled(on);
}

// Returns a reference to one function shared by all boards, so assigning to it replaces the dialog
// for each of them. A replacement must keep the convention that an invalid colour means the user
// cancelled.
std::function<QColor(QWidget*, const QColor&)>& SharedWhiteBoard::colorDialogRunner()
{
    static std::function<QColor(QWidget*, const QColor&)> runner = [](QWidget* parent, const QColor& initial) {
        QColorDialog dialog(initial, parent);
        dialog.setWindowFlags(dialog.windowFlags() | Qt::WindowStaysOnTopHint);
        return dialog.exec() == QDialog::Accepted ? dialog.selectedColor() : QColor();
    };
    return runner;
}

void SharedWhiteBoard::getColorFromDialog(Qt::MouseButton button)
{
    if (!currentDocument() || !m_colorPicker)
        return;
    // Any button other than the left one edits the secondary colour.
    const bool primary = button == Qt::LeftButton;
    const QColor chosen = colorDialogRunner()(m_hostWidget, primary ? m_colorPicker->primaryColor()
                                                                     : m_colorPicker->secondaryColor());
    if (chosen.isValid()) {
        if (primary)
            m_colorPicker->setPrimaryColor(chosen);
        else
            m_colorPicker->setSecondaryColor(chosen, false);
    }
    // Runs after a cancelled dialog as well as an accepted one.
    setColorGridNumbersShown(true);
}

void SharedWhiteBoard::canRedoChanged(bool canRedo)
{
    if (m_uiBuilt)
        m_ui->actionRedo->setEnabled(canRedo);
}

// Undo may be limited by the slide's hidden index. With -1 there is no limit and the group's
// answer is used. With a hidden index of 3, undo is off at index 3 although older commands exist,
// and on at index 4. The flag passed in is therefore not enough by itself once a slide is open.
void SharedWhiteBoard::canUndoChanged(bool canUndo)
{
    if (!m_uiBuilt)
        return;
    Document* slide = currentDocument();
    if (!slide) {
        m_ui->actionUndo->setEnabled(canUndo);
        return;
    }
    const UndoStack* stack = slide->getUndoStack();
    const int floor = stack->hiddenIndex();
    m_ui->actionUndo->setEnabled(floor == -1 ? canUndo : floor < stack->index());
    // An image id of 0 counts as a background; negative ids mean there is none to clear.
    m_ui->actionBackgroundClear->setEnabled(slide->backgroundImageId >= 0);
}

} // namespace KX
