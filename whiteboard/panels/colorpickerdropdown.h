#pragma once

#include <QColor>
#include <QMenu>

class QAbstractButton;
class QButtonGroup;
class QPushButton;

namespace KX {

// The text formatting's pop-up of fixed colours: fifteen swatches, "No Color" and "Stop
// Highlighting". A choice closes the menu first, so a slot that reopens it finds it closed.
class ColorPickerDropdown : public QMenu
{
    Q_OBJECT

public:
    static constexpr int kSwatchSide = 24;
    static constexpr int kSwatchIconSide = 25;
    static constexpr int kColumns = 5;

    struct Swatch
    {
        const char* objectName;
        const char* toolTip;
        QRgb color;
    };
    // Row by row from the grid's second row (its first stays empty).
    static const Swatch kSwatches[15];

    explicit ColorPickerDropdown(QWidget* parent = nullptr);

    QButtonGroup* colorButtonGroup() const { return m_group; }
    QPushButton* noColorButton() const { return m_noColor; }
    QPushButton* stopHighlightingButton() const { return m_stopHighlighting; }

signals:
    void changeColor(const QColor& color);
    void noColor();
    void stopHighlighting();

private slots:
    void clickedColor(QAbstractButton* button);
    void noColorClicked();
    void stopHighlightingClicked();

private:
    void retranslateUi();

    QButtonGroup* m_group;
    QPushButton* m_noColor;
    QPushButton* m_stopHighlighting;
};

} // namespace KX
