/*
 * Builds the row of font and alignment controls and turns their changes into calls on the text
 * editor. Family, size and styles are gathered in one QFont, which is sent out whole through
 * signalNewFont after each change. Alignment has no variable of its own: it is read from whichever
 * alignment button is checked. A click on such a button goes first to the TextInput, which aligns
 * the text, and then to a slot here that keeps exactly one button checked.
 */
#include "annotation/textedittool.h"

#include "core/desktop/pictures.h"

#include "annotation/annotationtoolbar.h"
#include "annotation/textinput.h"

#include <QComboBox>
#include <QFontComboBox>
#include <QHBoxLayout>
#include <QToolButton>

namespace {
// The bar's greatest height. The boxes at 20 and the buttons at 22 pixels fit inside, since the
// layout has no margins.
constexpr int kToolHeightPx = 24;
constexpr int kBoxHeightPx = 20;
constexpr int kFontBoxMaxWidthPx = 152;
constexpr int kSizeBoxMaxWidthPx = 50;
constexpr int kButtonSidePx = 22;
constexpr int kToolSpacingPx = 2;
} // namespace

// The owner is still in its own constructor when it creates the bar and has no editor yet, so it
// may be connected to here but its slots must not run.
TextEditTool::TextEditTool(CAnnotationEngine*, AnnotationToolbar* toolbar, TextInput* owner)
    : QFrame(owner)
    , m_owner(owner)
    , m_sizes{6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72}
    , m_font(toolbar ? toolbar->annotationFont() : QFont())
{
    setObjectName(QStringLiteral("editTextTool"));
    setWindowTitle(QStringLiteral(" "));
    setAutoFillBackground(false);
    setFrameShape(QFrame::NoFrame);
    setMinimumWidth(0);
    setMaximumHeight(kToolHeightPx);
    m_layout = new QHBoxLayout(this);
    m_layout->setObjectName(QStringLiteral("HBoxLayout"));
    m_layout->setSpacing(kToolSpacingPx);
    m_layout->setContentsMargins(0, 0, 0, 0);

    m_fontBox = new QFontComboBox(this);
    m_fontBox->setObjectName(QStringLiteral("FontComboBox"));
    m_fontBox->setMinimumWidth(0);
    m_fontBox->setMaximumWidth(kFontBoxMaxWidthPx);
    m_fontBox->setFixedHeight(kBoxHeightPx);
    m_fontBox->setEditable(false);
    m_fontBox->setCurrentFont(m_font);
    m_layout->addWidget(m_fontBox);

    m_sizeBox = new QComboBox(this);
    m_sizeBox->setObjectName(QStringLiteral("WidthComboBox"));
    m_sizeBox->setMinimumWidth(0);
    m_sizeBox->setMaximumWidth(kSizeBoxMaxWidthPx);
    m_sizeBox->setFixedHeight(kBoxHeightPx);
    m_sizeBox->setEditable(false);
    for (int size : qAsConst(m_sizes))
        m_sizeBox->addItem(QString::number(size));
    // indexOf gives -1 for a size that isn't listed, which leaves the box without a selection
    // while m_font keeps its size. 12 selects index 6; 13 selects nothing.
    m_sizeBox->setCurrentIndex(m_sizes.indexOf(m_font.pointSize()));
    m_layout->addWidget(m_sizeBox);

    m_bold = addButton(QStringLiteral("pushButtonBold"), tr("Bold Text"), QStringLiteral("textbold.png"));
    m_italic = addButton(QStringLiteral("pushButtonItalic"), tr("Italic Text"), QStringLiteral("textitalic.png"));
    m_underline = addButton(QStringLiteral("pushButtonUline"), tr("Underline Text"), QStringLiteral("textunder.png"));
    m_justify = addButton(QStringLiteral("pushButtonJustify"), tr("Justify Text"), QStringLiteral("textjustify.png"));
    m_left = addButton(QStringLiteral("pushButtonLJustify"), tr("Left Justify Text"), QStringLiteral("textleft.png"));
    m_center = addButton(QStringLiteral("pushButtonCenter"), tr("Center Text"), QStringLiteral("textcenter.png"));
    m_right = addButton(QStringLiteral("pushButtonRJustify"), tr("Right Justify Text"), QStringLiteral("textright.png"));
    // One alignment is checked from the start; keepOneAlignment relies on that and keeps it so.
    m_left->setChecked(true);

    // After the initial selections, so building the bar emits nothing.
    connect(m_fontBox, &QComboBox::currentTextChanged, this, &TextEditTool::SlotSetFontFamily, Qt::DirectConnection);
    connect(m_sizeBox, &QComboBox::currentTextChanged, this, &TextEditTool::SlotSetFontSize);
    // clicked comes from the user alone. setChecked does not emit it, so the slots can change
    // buttons without setting each other off.
    connect(m_bold, &QToolButton::clicked, this, &TextEditTool::SlotSetBold);
    connect(m_italic, &QToolButton::clicked, this, &TextEditTool::SlotSetItalic);
    connect(m_underline, &QToolButton::clicked, this, &TextEditTool::SlotSetUnderline);
    // Slots run in the order they were connected, so the text is aligned before the buttons are
    // sorted out. The TextInput slot ignores the checked state: clicking the active alignment
    // again simply applies it once more.
    connect(m_justify, &QToolButton::clicked, owner, &TextInput::SlotTextJustify);
    connect(m_justify, &QToolButton::clicked, this, &TextEditTool::SlotSetJustifyAlign);
    connect(m_left, &QToolButton::clicked, owner, &TextInput::SlotTextLeft);
    connect(m_left, &QToolButton::clicked, this, &TextEditTool::SlotSetLeftAlign);
    connect(m_center, &QToolButton::clicked, owner, &TextInput::SlotTextCenter);
    connect(m_center, &QToolButton::clicked, this, &TextEditTool::SlotSetCenterAlign);
    connect(m_right, &QToolButton::clicked, owner, &TextInput::SlotTextRight);
    connect(m_right, &QToolButton::clicked, this, &TextEditTool::SlotSetRightAlign);
}

// Appends to m_layout, so the layout must exist already and the order of the calls is the order on
// screen. The button is a child of the bar and is destroyed with it.
QToolButton* TextEditTool::addButton(const QString& name, const QString& tip, const QString& icon)
{
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setToolTip(tip);
    button->setIcon(KX::Picture(icon));
    button->setAutoRaise(true);
    button->setCheckable(true);
    button->setMinimumWidth(0);
    button->setMaximumWidth(kButtonSidePx);
    button->setFixedHeight(kButtonSidePx);
    m_layout->addWidget(button);
    return button;
}

// Left is the fallback, so its button needs no test. AlignCenter also carries the vertical
// centring bit, so callers that care about the horizontal direction should test for AlignHCenter.
Qt::Alignment TextEditTool::alignment() const
{
    if (m_justify->isChecked())
        return Qt::AlignJustify;
    if (m_center->isChecked())
        return Qt::AlignCenter;
    if (m_right->isChecked())
        return Qt::AlignRight;
    return Qt::AlignLeft;
}

// Just the family changes; size and styles stay in m_font and go out with it.
void TextEditTool::SlotSetFontFamily(const QString& family)
{
    m_font.setFamily(family);
    emit signalNewFont(m_font);
}

void TextEditTool::SlotSetFontSize(const QString& size)
{
    bool ok = false;
    const int points = size.toInt(&ok);
    // An empty or non-numeric text fails the conversion, and QFont needs a point size above 0.
    // Either way the old size stays and no signal goes out.
    if (!ok || points <= 0)
        return;
    m_font.setPointSize(points);
    emit signalNewFont(m_font);
}

void TextEditTool::SlotSetBold(bool on)
{
    // Switching bold off sets the normal weight, whatever weight the font had before.
    m_font.setWeight(on ? QFont::Bold : QFont::Normal);
    emit signalNewFont(m_font);
}

void TextEditTool::SlotSetItalic(bool on)
{
    m_font.setItalic(on);
    emit signalNewFont(m_font);
}

void TextEditTool::SlotSetUnderline(bool on)
{
    m_font.setUnderline(on);
    emit signalNewFont(m_font);
}

// The value of on is the button's state after the click. With centre checked, a click on right
// arrives as true and unchecks the other three; a second click on right arrives as false and right
// is checked again.
void TextEditTool::keepOneAlignment(QToolButton* clicked, bool on)
{
    // Clicking the checked button again would leave none checked.
    if (!on) {
        clicked->setChecked(true);
        return;
    }
    for (QToolButton* button : {m_justify, m_left, m_center, m_right}) {
        if (button != clicked)
            button->setChecked(false);
    }
}

void TextEditTool::SlotSetJustifyAlign(bool on)
{
    keepOneAlignment(m_justify, on);
}

void TextEditTool::SlotSetLeftAlign(bool on)
{
    keepOneAlignment(m_left, on);
}

void TextEditTool::SlotSetCenterAlign(bool on)
{
    keepOneAlignment(m_center, on);
}

void TextEditTool::SlotSetRightAlign(bool on)
{
    keepOneAlignment(m_right, on);
}
