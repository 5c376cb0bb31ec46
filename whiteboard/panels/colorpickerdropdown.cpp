/*
 * Builds a pop-up menu whose content is a grid of push buttons instead of menu actions, and
 * reports the choice through signals. One table drives the swatches: it gives each button its
 * object name, tool tip, painted colour and the palette colour that a click reports. The swatches
 * share a button group with a single handler, while the two text buttons stay outside it and have
 * handlers of their own.
 */
#include "whiteboard/panels/colorpickerdropdown.h"

#include "core/desktop/pictures.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGridLayout>
#include <QIcon>
#include <QPushButton>

namespace KX {

namespace {
constexpr int kGridSpacing = 4;
constexpr int kGridMargin = 4;
// The width is exactly five swatches of 24, four gaps of 4 and two margins of 4: 120 + 16 + 8 =
// 144.
constexpr QSize kInitialSize{144, 142};
constexpr QSize kTextButtonIconSize{20, 20};
constexpr int kFirstSwatchRow = 1;
constexpr int kNoColorRow = 4;
constexpr int kStopHighlightingRow = 5;

QString swatchStyleSheet(QRgb color)
{
    // Each arg() fills the lowest marker still left, so the order red, green, blue matters. Light
    // Gray gives rgb(190, 190, 190).
    return QStringLiteral("QPushButton {\n\tborder: 1px solid grey;\n\tbackground-color: rgb(%1, %2, %3);\n\tpadding: 1px;\n }\n"
                          "QPushButton:default { border-color: grey; }\nQPushButton:hover { border-color: red; }")
        .arg(qRed(color))
        .arg(qGreen(color))
        .arg(qBlue(color));
}
} // namespace

// The order sets the place in the grid. Object names must be unique, because retranslateUi() finds
// a button's tool tip by its name. The texts are only marked for translation here and are
// translated when they are set.
const ColorPickerDropdown::Swatch ColorPickerDropdown::kSwatches[15] = {
    {"yellow", QT_TRANSLATE_NOOP("ColorPickerDropdown", "Yellow"), qRgb(255, 255, 0)},
    {"green", QT_TRANSLATE_NOOP("ColorPickerDropdown", "Green"), qRgb(0, 255, 0)},
    {"turquoise", QT_TRANSLATE_NOOP("ColorPickerDropdown", "Turquoise"), qRgb(0, 255, 255)},
    {"pink", QT_TRANSLATE_NOOP("ColorPickerDropdown", "Pink"), qRgb(255, 0, 255)},
    {"blue", QT_TRANSLATE_NOOP("ColorPickerDropdown", "Blue"), qRgb(0, 0, 255)},
    {"red", QT_TRANSLATE_NOOP("ColorPickerDropdown", "Red"), qRgb(255, 0, 0)},
    {"darkblue", QT_TRANSLATE_NOOP("ColorPickerDropdown", "Dark Blue"), qRgb(0, 0, 127)},
    {"pushButton", QT_TRANSLATE_NOOP("ColorPickerDropdown", "Teal"), qRgb(0, 127, 127)},
    {"darkgreen", QT_TRANSLATE_NOOP("ColorPickerDropdown", "Dark Green"), qRgb(0, 127, 0)},
    {"purple", QT_TRANSLATE_NOOP("ColorPickerDropdown", "Violet"), qRgb(127, 0, 127)},
    {"darkred", QT_TRANSLATE_NOOP("ColorPickerDropdown", "Dark Red"), qRgb(127, 0, 0)},
    {"darkyellow", QT_TRANSLATE_NOOP("ColorPickerDropdown", "Dark Yellow"), qRgb(127, 127, 0)},
    {"darkgray", QT_TRANSLATE_NOOP("ColorPickerDropdown", "Gray"), qRgb(127, 127, 127)},
    {"lightgray", QT_TRANSLATE_NOOP("ColorPickerDropdown", "Light Gray"), qRgb(190, 190, 190)},
    {"black", QT_TRANSLATE_NOOP("ColorPickerDropdown", "Black"), qRgb(0, 0, 0)},
};

ColorPickerDropdown::ColorPickerDropdown(QWidget* parent)
    : QMenu(parent)
    , m_group(new QButtonGroup(this))
    , m_noColor(new QPushButton(this))
    , m_stopHighlighting(new QPushButton(this))
{
    setObjectName(QStringLiteral("ColorPickerDropdown"));
    setWindowIcon(KX::Picture(QStringLiteral("colorwheel.png")));
    resize(kInitialSize);
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(kGridSpacing);
    grid->setContentsMargins(kGridMargin, kGridMargin, kGridMargin, kGridMargin);
    m_group->setObjectName(QStringLiteral("colorButtonGroup"));
    for (int i = 0; i < int(std::size(kSwatches)); ++i) {
        auto* button = new QPushButton(this);
        button->setObjectName(QLatin1String(kSwatches[i].objectName));
        button->setFixedSize(kSwatchSide, kSwatchSide);
        button->setFlat(true);
        button->setIconSize(QSize(kSwatchIconSide, kSwatchIconSide));
        button->setAutoFillBackground(false);
        button->setStyleSheet(swatchStyleSheet(kSwatches[i].color));
        // The colour the click reports: the palette's Window colour, as the sheet paints it.
        QPalette palette = button->palette();
        palette.setColor(QPalette::Window, QColor(kSwatches[i].color));
        button->setPalette(palette);
        m_group->addButton(button);
        // Swatch 7, Teal, goes to row 1 + 7 / 5 = 2, column 7 % 5 = 2. The fifteen fill rows 1 to
        // 3; a sixteenth would land in row 4, on the No Color button, so the row constants must
        // move with the table.
        grid->addWidget(button, kFirstSwatchRow + i / kColumns, i % kColumns);
    }
    m_noColor->setObjectName(QStringLiteral("noColor"));
    m_noColor->setIconSize(kTextButtonIconSize);
    m_noColor->setStyleSheet(
        QStringLiteral("QPushButton {\n\tborder-bottom: 1px solid grey;\n }\nQPushButton:default { border-color: grey; }"));
    grid->addWidget(m_noColor, kNoColorRow, 0, 1, kColumns);
    m_stopHighlighting->setObjectName(QStringLiteral("stopHighlighting"));
    grid->addWidget(m_stopHighlighting, kStopHighlightingRow, 0, 1, kColumns);
    // Must follow the loop, since it sets the tool tips of the buttons already in the group.
    retranslateUi();

    // The overload that passes the button is picked because clickedColor() reads the colour from
    // it.
    connect(m_group, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &ColorPickerDropdown::clickedColor);
    connect(m_noColor, &QPushButton::clicked, this, &ColorPickerDropdown::noColorClicked);
    connect(m_stopHighlighting, &QPushButton::clicked, this, &ColorPickerDropdown::stopHighlightingClicked);
}

void ColorPickerDropdown::retranslateUi()
{
    // The context is spelled out to match the table's markers. tr() would look under the class
    // name with its namespace, KX::ColorPickerDropdown, and miss these texts.
    setWindowTitle(QCoreApplication::translate("ColorPickerDropdown", "Colorpicker"));
    for (QAbstractButton* button : m_group->buttons())
        for (const Swatch& swatch : kSwatches)
            if (button->objectName() == QLatin1String(swatch.objectName))
                button->setToolTip(QCoreApplication::translate("ColorPickerDropdown", swatch.toolTip));
    m_noColor->setText(QCoreApplication::translate("ColorPickerDropdown", "No Color"));
    m_stopHighlighting->setText(QCoreApplication::translate("ColorPickerDropdown", "Stop Highlighting"));
}

void ColorPickerDropdown::clickedColor(QAbstractButton* button)
{
    // The buttons are plain child widgets, so a click on one does not close the menu as a menu
    // action would; each handler has to hide it.
    hide();
    emit changeColor(button->palette().color(QPalette::Window));
}

void ColorPickerDropdown::noColorClicked()
{
    hide();
    emit noColor();
}

void ColorPickerDropdown::stopHighlightingClicked()
{
    hide();
    emit stopHighlighting();
}

} // namespace KX
