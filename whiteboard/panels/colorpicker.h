#pragma once

#include <QColor>
#include <QWidget>

#include <array>

class QFrame;
class QGridLayout;
class QLabel;
class QMimeData;
class QSlider;

namespace KX {

class ColorLabel;
class ColorPickerHost;

// The whiteboard's colour bar: the primary (pen) and secondary (fill) swatches, the opacity slider,
// the grid of swatches (the default grid, or the highlighter grid while that tool is active) and the
// Default Colors, Swap Colors and More Colors controls.
class ColorPicker : public QWidget
{
    Q_OBJECT

public:
    // Grid positions: row 0 columns 0-8, the Transparent swatch, row 1 columns 0-8.
    static constexpr int kGridColumns = 9;
    static constexpr int kTransparentSlot = kGridColumns;
    static constexpr int kGridSlots = 2 * kGridColumns + 1;
    // The highlighter grid's rows are this wide; its More Colors control stands after them.
    static constexpr int kHighlighterColumns = 7;

    ColorPicker(QWidget* parent, ColorPickerHost* window);
    ~ColorPicker() override;

    QColor primaryColor() const;
    QColor secondaryColor() const;
    bool isHighlighterGrid() const { return m_highlighterGrid; }
    void clearGrid();
    void buildDefaultGrid();
    void buildHighlighterGrid();
    void setOpacityPercent(int percent);
    void showNoFillSwatch();
    void showKeyHints(bool firstRow);
    void selectGridColorAsPrimary(int index, int row);
    void selectGridColorAsSecondary(int index, int row);

    // The widget that stands at a grid position (More Colors included); null where there is none.
    QWidget* gridCell(int row, int column) const;
    ColorLabel* moreColorsLabel() const { return m_moreColorsLabel; }
    ColorLabel* defaultColorsLabel() const { return m_defaultColorsLabel; }
    ColorLabel* swapColorsLabel() const { return m_swapColorsLabel; }
    QLabel* primaryColorLabel() const { return m_primaryColorLabel; }
    QLabel* secondaryColorLabel() const { return m_secondaryColorLabel; }
    QSlider* primarySlider() const { return m_primarySlider; }
    // True while the secondary swatch shows the no-fill pattern instead of a colour.
    bool showsNoFill() const;

public slots:
    void setPrimaryColor(const QColor& color);
    void setSecondaryColor(const QColor& color, bool noColor = false);
    void switchColors();
    void resetToBlackAndWhite();

signals:
    void primarySliderPressed();
    void primarySliderMoved(int value);
    void primarySliderReleased();
    void primaryColorChanged(const QColor& color);
    void secondaryColorChanged(const QColor& color);
    void moreButtonPressed(Qt::MouseButton button);

protected:
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private slots:
    void primarySliderPressing();
    void primarySliderMoving(int value);
    void primarySliderReleasing();
    void primarySliderValueChanged(int value);
    void gridColorPressed(Qt::MouseButton button);
    void moreColorsPressed(Qt::MouseButton button);

private:
    void fitOpacityLabel();
    struct Swatch {
        const char* toolTip;
        const char* background;
        const char* textColor;
    };

    // A picture of the application's resources, scaled to size; drawn in its place where the
    // resource is missing, so a control never shows blank.
    static QPixmap resourcePicture(const QString& name, const QSize& size);
    void buildForm();
    void createControls();
    void buildGrid(bool highlighter);
    ColorLabel* addSwatch(const Swatch& swatch, int row, int column, const QString& text);
    void chooseTransparentFill();
    // What a digit key addresses: index 0 is the last column, 1-9 the columns 0-8.
    QWidget* keyTarget(int index, int row) const;
    bool acceptsColorDrop(const QMimeData* mime, Qt::DropAction action, const QPoint& position) const;

    std::array<ColorLabel*, kGridSlots> m_gridSwatches{};
    ColorLabel* m_moreColorsLabel = nullptr;
    ColorLabel* m_defaultColorsLabel = nullptr;
    ColorLabel* m_swapColorsLabel = nullptr;
    ColorPickerHost* m_window = nullptr;
    bool m_highlighterGrid = false;
    bool m_sliderDragging = false;

    QFrame* m_colorShowerFrame = nullptr;
    QLabel* m_primaryColorLabel = nullptr;
    QLabel* m_secondaryColorLabel = nullptr;
    QSlider* m_primarySlider = nullptr;
    QLabel* m_labelOpacity = nullptr;
    QFrame* m_colorGridFrame = nullptr;
    QGridLayout* m_gridLayout = nullptr;
};

} // namespace KX
