/*
 * Fills the bar's grid with the default or the highlighter colours and maps clicks and digit keys
 * on its cells to colour changes. Swatches are held twice, in the grid layout by row and column
 * and in m_gridSwatches by slot, and both must agree. To change grids, clearGrid() comes first and
 * a build call second; the More Colors control outlives both and only moves. Keys are resolved
 * through the layout, so they reach that control too, though it has no slot.
 */
#include "whiteboard/panels/colorpicker.h"

#include "whiteboard/panels/colorlabel.h"
#include "whiteboard/panels/colorpickerhost.h"

#include <QGridLayout>

namespace KX {

namespace {
// These are sizes of the whole bar. Beside the 105-pixel swatch frame, ten columns of 18 need 285
// of the 290 pixels, and the highlighter's seven need 231 of 235.
const QSize kDefaultGridSize(290, 44);
const QSize kHighlighterGridSize(235, 44);
const QSize kGridSwatchSize(18, 18);
constexpr int kHighlighterHighestKey = ColorPicker::kHighlighterColumns;

// Each entry holds the tool tip, the background as style sheet text and the colour of the digit
// drawn over it. buildGrid() indexes the rows by column without a check, so this table needs
// kGridColumns entries. The translation context has to be the one tr() uses for this class.
const char* const kDefaultRow0[][3] = {
    {QT_TRANSLATE_NOOP("KX::ColorPicker", "Black"), "black", "white"},
    {QT_TRANSLATE_NOOP("KX::ColorPicker", "White"), "white", "black"},
    {QT_TRANSLATE_NOOP("KX::ColorPicker", "Red"), "red", "black"},
    {QT_TRANSLATE_NOOP("KX::ColorPicker", "Orange"), "rgb(255,127,0)", "black"},
    {QT_TRANSLATE_NOOP("KX::ColorPicker", "Yellow"), "yellow", "black"},
    {QT_TRANSLATE_NOOP("KX::ColorPicker", "Green"), "rgb(0,255,0)", "black"},
    {QT_TRANSLATE_NOOP("KX::ColorPicker", "Cyan"), "cyan", "black"},
    {QT_TRANSLATE_NOOP("KX::ColorPicker", "Blue"), "blue", "white"},
    {QT_TRANSLATE_NOOP("KX::ColorPicker", "Pink"), "rgb(255,0,255)", "black"},
};
const char* const kDefaultRow1[][3] = {
    {QT_TRANSLATE_NOOP("KX::ColorPicker", "Gray"), "rgb(64,64,64)", "white"},
    {QT_TRANSLATE_NOOP("KX::ColorPicker", "Light Gray"), "rgb(192,192,192)", "black"},
    {QT_TRANSLATE_NOOP("KX::ColorPicker", "Dark Red"), "rgb(127,0,0)", "white"},
    {QT_TRANSLATE_NOOP("KX::ColorPicker", "Dark Orange"), "rgb(127,63,0)", "white"},
    {QT_TRANSLATE_NOOP("KX::ColorPicker", "Dark Yellow"), "rgb(127,127,0)", "white"},
    {QT_TRANSLATE_NOOP("KX::ColorPicker", "Dark Green"), "rgb(0,127,0)", "white"},
    {QT_TRANSLATE_NOOP("KX::ColorPicker", "Dark Cyan"), "rgb(0,127,127)", "white"},
    {QT_TRANSLATE_NOOP("KX::ColorPicker", "Dark Blue"), "rgb(0,0,127)", "white"},
    {QT_TRANSLATE_NOOP("KX::ColorPicker", "Dark Pink"), "rgb(127,0,127)", "white"},
};
const char* const kHighlighterRow0[][3] = {
    {QT_TRANSLATE_NOOP("KX::ColorPicker", "Yellow"), "yellow", "black"},
    {QT_TRANSLATE_NOOP("KX::ColorPicker", "Magenta"), "rgb(255,0,255)", "black"},
    {QT_TRANSLATE_NOOP("KX::ColorPicker", "Cyan"), "cyan", "black"},
    {QT_TRANSLATE_NOOP("KX::ColorPicker", "Green"), "rgb(0,255,0)", "black"},
    {QT_TRANSLATE_NOOP("KX::ColorPicker", "Orange"), "rgb(255,127,0)", "black"},
    {QT_TRANSLATE_NOOP("KX::ColorPicker", "Red"), "red", "black"},
    {QT_TRANSLATE_NOOP("KX::ColorPicker", "Blue"), "blue", "white"},
};
// One entry shorter than the row above: its last cell belongs to More Colors.
const char* const kHighlighterRow1[][3] = {
    {QT_TRANSLATE_NOOP("KX::ColorPicker", "Dark Yellow"), "rgb(127,127,0)", "white"},
    {QT_TRANSLATE_NOOP("KX::ColorPicker", "Dark Magenta"), "rgb(127,0,127)", "black"},
    {QT_TRANSLATE_NOOP("KX::ColorPicker", "Dark Cyan"), "rgb(0,127,127)", "white"},
    {QT_TRANSLATE_NOOP("KX::ColorPicker", "Dark Green"), "rgb(0,127,0)", "white"},
    {QT_TRANSLATE_NOOP("KX::ColorPicker", "Dark Orange"), "rgb(127,63,0)", "white"},
    {QT_TRANSLATE_NOOP("KX::ColorPicker", "Dark Red"), "rgb(127,0,0)", "white"},
};

int slotOf(int row, int column)
{
    // Row 0 takes slots 0 to 8, Transparent has slot 9, and row 1 starts at 10, so its column 8 is
    // slot 18, the last one.
    return row == 0 ? column : ColorPicker::kTransparentSlot + 1 + column;
}

QString digit(int n)
{
    return QString::number(n);
}
} // namespace

ColorLabel* ColorPicker::addSwatch(const Swatch& swatch, int row, int column, const QString& text)
{
    auto* label = new ColorLabel(m_colorGridFrame, tr(swatch.toolTip));
    // The sheet is the source of the swatch's colour: ColorLabel::color() reads this background
    // back from the palette.
    label->setStyleSheet(QStringLiteral("QFrame, QLabel {background-color: %1; border: 1px solid black; color : %2}")
                             .arg(QLatin1String(swatch.background), QLatin1String(swatch.textColor)));
    if (!text.isNull())
        label->setText(text);
    m_gridLayout->addWidget(label, row, column);
    connect(label, &ColorLabel::clicked, this, &ColorPicker::gridColorPressed);
    m_gridSwatches[size_t(slotOf(row, column))] = label;
    return label;
}

void ColorPicker::buildDefaultGrid()
{
    buildGrid(false);
}

void ColorPicker::buildHighlighterGrid()
{
    buildGrid(true);
}

// Expects an empty grid. addSwatch() overwrites the slots, so swatches left from an earlier build
// would stay in the layout with nothing pointing to them.
void ColorPicker::buildGrid(bool highlighter)
{
    m_highlighterGrid = highlighter;
    setFixedSize(highlighter ? kHighlighterGridSize : kDefaultGridSize);
    const int columns = highlighter ? kHighlighterColumns : kGridColumns;
    for (int column = 0; column < columns; ++column) {
        const auto& top = highlighter ? kHighlighterRow0[column] : kDefaultRow0[column];
        addSwatch({top[0], top[1], top[2]}, 0, column, digit(column + 1));
    }
    // More Colors takes the cell after the second row: column 9 in the default grid, under
    // Transparent, and column 6 in the highlighter grid, whose second row has six swatches.
    const int secondRow = highlighter ? columns - 1 : columns;
    for (int column = 0; column < secondRow; ++column) {
        const auto& bottom = highlighter ? kHighlighterRow1[column] : kDefaultRow1[column];
        addSwatch({bottom[0], bottom[1], bottom[2]}, 1, column, QString());
    }
    if (!highlighter) {
        auto* transparent = new ColorLabel(m_colorGridFrame, tr("Transparent"));
        transparent->setDraggable(false);
        transparent->setText(digit(0));
        transparent->setOverlayPixmap(resourcePicture(QStringLiteral(":/wb/Resources/opaque.png"), kGridSwatchSize));
        m_gridLayout->addWidget(transparent, 0, kTransparentSlot);
        connect(transparent, &ColorLabel::clicked, this, &ColorPicker::gridColorPressed);
        m_gridSwatches[kTransparentSlot] = transparent;
    }
    m_gridLayout->removeWidget(m_moreColorsLabel);
    m_gridLayout->addWidget(m_moreColorsLabel, 1, secondRow);
    m_defaultColorsLabel->setOverlayPixmap(resourcePicture(
        highlighter ? QStringLiteral(":/wb/Resources/yellowandmagenta.png") : QStringLiteral(":/wb/Resources/balckandwhite.png"),
        m_defaultColorsLabel->size()));
    // The constructor builds the default grid, so the host gets this call while the bar is still
    // being constructed.
    if (m_window)
        m_window->requestQmlViewUpdate();
    // Children added to a parent already on screen start hidden, so they are shown here. The
    // highlighter grid leaves slots 7 to 9 and 16 to 18 null.
    for (ColorLabel* swatch : m_gridSwatches)
        if (swatch)
            swatch->show();
    m_moreColorsLabel->show();
    m_gridLayout->update();
    updateGeometry();
}

// Deletes the labels at once, not deferred, so nothing reached from a swatch's own click may call
// this. Nulling each slot lets a second call pass and keeps the null tests elsewhere valid. More
// Colors and m_highlighterGrid stay as they were.
void ColorPicker::clearGrid()
{
    for (ColorLabel*& swatch : m_gridSwatches) {
        if (!swatch)
            continue;
        m_gridLayout->removeWidget(swatch);
        disconnect(swatch, &ColorLabel::clicked, this, &ColorPicker::gridColorPressed);
        delete swatch;
        swatch = nullptr;
    }
}

QWidget* ColorPicker::gridCell(int row, int column) const
{
    QLayoutItem* item = m_gridLayout->itemAtPosition(row, column);
    return item ? item->widget() : nullptr;
}

void ColorPicker::gridColorPressed(Qt::MouseButton button)
{
    // sender() is set only during a signal, so a direct call does nothing. Transparent is tested
    // before the button, so any button on it removes the fill; on a colour, buttons other than
    // left and right are ignored.
    auto* swatch = qobject_cast<ColorLabel*>(sender());
    if (!swatch)
        return;
    if (swatch == m_gridSwatches[kTransparentSlot]) {
        chooseTransparentFill();
        return;
    }
    if (button == Qt::LeftButton)
        setPrimaryColor(swatch->color());
    else if (button == Qt::RightButton)
        setSecondaryColor(swatch->color(), false);
}

QWidget* ColorPicker::keyTarget(int index, int row) const
{
    if (index < 0 || index > kGridColumns || row < 0 || row > 1)
        return nullptr;
    if (m_highlighterGrid && index > kHighlighterHighestKey)
        return nullptr;
    // Key 3 gives column 2 and key 0 gives column 9: Transparent in row 0, More Colors in row 1.
    // In the highlighter grid column 9 is empty, so key 0 gives null, and key 7 in row 1 reaches
    // More Colors.
    return gridCell(row, index == 0 ? kTransparentSlot : index - 1);
}

// A digit key does what a click on the cell it addresses does: the Transparent swatch takes the fill
// away, More Colors asks for the colour dialog, a colour swatch gives its colour. No key makes a
// colour of the More Colors control's own background.
void ColorPicker::selectGridColorAsPrimary(int index, int row)
{
    QWidget* target = keyTarget(index, row);
    if (!target)
        return;
    // Tested before the cast, because More Colors is a ColorLabel too and would otherwise yield
    // its background as a colour.
    if (target == m_moreColorsLabel)
        emit moreButtonPressed(Qt::LeftButton);
    else if (target == m_gridSwatches[kTransparentSlot])
        chooseTransparentFill();
    else if (auto* swatch = qobject_cast<ColorLabel*>(target))
        setPrimaryColor(swatch->color());
}

void ColorPicker::selectGridColorAsSecondary(int index, int row)
{
    QWidget* target = keyTarget(index, row);
    if (!target)
        return;
    // The right button tells the listener that the dialog is wanted for the secondary colour, as a
    // right click would.
    if (target == m_moreColorsLabel)
        emit moreButtonPressed(Qt::RightButton);
    else if (target == m_gridSwatches[kTransparentSlot])
        chooseTransparentFill();
    else if (auto* swatch = qobject_cast<ColorLabel*>(target))
        setSecondaryColor(swatch->color(), false);
}

// Moves the digits to the row that the keys address now. The highlighter grid has no second-row
// hints, so that request leaves it unchanged.
void ColorPicker::showKeyHints(bool firstRow)
{
    if (!firstRow && m_highlighterGrid)
        return;
    // Empty, not null: with a null text the Transparent swatch would be painted without its frame.
    const QString empty = QStringLiteral("");
    for (int column = 0; column <= kGridColumns; ++column) {
        auto* top = qobject_cast<ColorLabel*>(gridCell(0, column));
        auto* bottom = qobject_cast<ColorLabel*>(gridCell(1, column));
        // Columns 0 to 8 show 1 to 9, and column 9 shows (9 + 1) % 10 = 0, the reverse of the
        // mapping in keyTarget().
        const QString hint = digit((column + 1) % (kGridColumns + 1));
        if (firstRow) {
            if (top)
                top->setText(hint);
            if (bottom && top)
                bottom->setText(column == kTransparentSlot ? QStringLiteral("...") : empty);
        } else {
            if (top)
                top->setText(empty);
            if (bottom)
                bottom->setText(column == kTransparentSlot ? QStringLiteral(".0.") : hint);
        }
    }
}

} // namespace KX
