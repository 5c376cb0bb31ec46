/*
 * Builds a two-row tool window of text format controls and turns their changes into signals. It
 * edits no text itself: the receiver of a signal applies the choice and reports the format at the
 * cursor back through setters such as updateFromFont. Buttons and combo boxes signal programmatic
 * changes as well as clicks, so updateFromFont and setVerticalAlignment raise m_updating, and the
 * private slots then emit nothing. Without that flag, showing a format would apply it again.
 */
#include "whiteboard/panels/textminitoolbar.h"

#include "core/desktop/pictures.h"

#include "whiteboard/panels/colorpickerdropdown.h"

#include <QActionGroup>
#include <QColorDialog>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTextCharFormat>
#include <QToolButton>
#include <QVBoxLayout>

namespace KX {

namespace {
constexpr int kRowSpacing = 2;
constexpr int kOuterMargin = 2;
constexpr int kSecondRowMinWidth = 230;
constexpr int kSecondRowMaxWidth = 260;
constexpr QSize kHighlighterButtonSize{40, 26};
constexpr QSize kAlignButtonSize{30, 26};

// Shared by the highlighter and alignment buttons. The plain QToolButton rule stands last but does
// not undo the others, because selectors with a state such as :checked are more specific.
const char kMenuButtonStyleSheet[] =
    "QToolButton:pressed { background-color: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 1, stop: 0 #dadbde, stop: 1 #f6f7fa); "
    "border-radius: 4px; border: 1px inset darkgray; padding: 1px;}"
    "QToolButton:open { background-color: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 1, stop: 0 #dadbde, stop: 1 #f6f7fa); "
    "border-radius: 4px; border: 1px inset darkgray; padding: 1px;}"
    "QToolButton::menu-indicator { position: absolute; top: 12px; left: 20px; }"
    "QToolButton:checked {background-color: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 1, stop: 0 #dadbde, stop: 1 #f6f7fa);  "
    "border-radius: 4px; border: 1px inset darkgray; padding: 2px; margin-right: 1px; margin-bottom: 1px}"
    "QToolButton { border: none;}";

QIcon glyphIcon(const char* resource)
{
    return KX::Picture(QLatin1String(resource));
}

QPixmap filled(int side, const QColor& color)
{
    QPixmap picture(side, side);
    picture.fill(color);
    return picture;
}
} // namespace

// Must stay in ascending order: sizeIndexFor finds the place for an unlisted size by walking up
// the list.
const char* const TextMiniToolbar::kFontSizes[18] = {"6",  "7",  "8",  "9",  "10", "11", "12", "14", "16",
                                                     "18", "20", "22", "24", "26", "28", "36", "48", "72"};

TextMiniToolbar::TextMiniToolbar(QWidget* parent)
    : QWidget(parent)
{
    // Creates the widgets, so it has to run before anything below uses their pointers.
    buildForm();
    // Filled before the signals are connected, so the initial choice is not announced as a font
    // change. For the same reason selectedFamily is set by hand.
    m_family->addItems({QStringLiteral("Courier New"), QStringLiteral("Arial"), QStringLiteral("Times New Roman")});
    m_family->setCurrentIndex(0);
    selectedFamily = QStringLiteral("Courier New");
    // Makes this a separate frameless window in spite of its parent, which still owns it.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    // Qt normally shows tooltips only in the active window, and this one is often inactive while
    // the user types in the dialog.
    setAttribute(Qt::WA_AlwaysShowToolTips);

    // toggled, unlike clicked, also fires when code calls setChecked, which is why the slots test
    // m_updating.
    connect(m_bold, &QPushButton::toggled, this, &TextMiniToolbar::boldClicked);
    connect(m_italic, &QPushButton::toggled, this, &TextMiniToolbar::italicClicked);
    connect(m_underline, &QPushButton::toggled, this, &TextMiniToolbar::underlineClicked);
    connect(m_strikeout, &QPushButton::toggled, this, &TextMiniToolbar::strikeoutClicked);
    connect(m_superscript, &QPushButton::toggled, this, &TextMiniToolbar::superscriptClicked);
    connect(m_subscript, &QPushButton::toggled, this, &TextMiniToolbar::subscriptClicked);
    connect(m_highlighter, &QToolButton::toggled, this, &TextMiniToolbar::highlighterClicked);
    // The shortcuts are set before the tooltips below, which read them back as text.
    m_bold->setShortcut(QKeySequence::Bold);
    m_italic->setShortcut(QKeySequence::Italic);
    m_underline->setShortcut(QKeySequence::Underline);

    buildAlignmentMenu();

    connect(m_size, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &TextMiniToolbar::fontSizeChanged);
    connect(m_family, &QComboBox::currentTextChanged, this, &TextMiniToolbar::fontChanged);
    connect(m_textColor, &QPushButton::clicked, this, &TextMiniToolbar::foregroundColorClicked);
    m_bold->setToolTip(tr("Bold (") + m_bold->shortcut().toString(QKeySequence::PortableText) + QLatin1Char(')'));
    m_italic->setToolTip(tr("Italic (") + m_italic->shortcut().toString(QKeySequence::PortableText) + QLatin1Char(')'));
    m_underline->setToolTip(tr("Underline (") + m_underline->shortcut().toString(QKeySequence::PortableText)
                            + QLatin1Char(')'));

    // A short click toggles highlighter mode; holding the button down opens the colour menu.
    m_highlighter->setPopupMode(QToolButton::DelayedPopup);
    m_highlighter->setStyleSheet(QLatin1String(kMenuButtonStyleSheet));
    m_align->setStyleSheet(QLatin1String(kMenuButtonStyleSheet));

    m_colourMenu = new ColorPickerDropdown(this);
    m_highlighter->setMenu(m_colourMenu);
    connect(m_colourMenu, &ColorPickerDropdown::changeColor, this, &TextMiniToolbar::highlighterColorChanged);
    connect(m_colourMenu, &ColorPickerDropdown::noColor, this, &TextMiniToolbar::highlighterNoColor);
    connect(m_colourMenu, &ColorPickerDropdown::stopHighlighting, this, &TextMiniToolbar::highlighterStopHighlighting);

    m_highlighter->setToolTip(
        tr("Enable or Disable Highlighter Mode - In this mode you can drag select text to highlight it"));
    m_swatch->setToolTip(tr("Highlighter Color - to change the color, pick a color from the dropdown box next to the "
                            "Highlighter Mode button"));
}

TextMiniToolbar::~TextMiniToolbar() = default;

void TextMiniToolbar::buildForm()
{
    setObjectName(QStringLiteral("TextMiniToolbar"));
    setWindowTitle(tr("Form"));
    resize(kInitialSize);
    setWindowIcon(KX::Picture(QStringLiteral("kestrix-new-logo.png")));
    auto* column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    column->setContentsMargins(kOuterMargin, kOuterMargin, kOuterMargin, kOuterMargin);

    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("frame"));
    m_frame->setFrameShape(QFrame::NoFrame);
    m_frame->setFrameShadow(QFrame::Raised);
    auto* first = new QHBoxLayout(m_frame);
    first->setObjectName(QStringLiteral("horizontalLayout"));
    first->setSpacing(kRowSpacing);
    first->setContentsMargins(kRowSpacing, 0, 0, 0);
    m_textColor = new QPushButton(m_frame);
    m_textColor->setObjectName(QStringLiteral("textColor"));
    m_textColor->setFixedSize(kControlSide, kControlSide);
    m_textColor->setStyleSheet(QStringLiteral("QPushButton {\n\tborder: 1px solid grey;\nbackground-color: white;\n}"));
    m_textColor->setIconSize(QSize(kIconSide, kIconSide));
    m_textColor->setFlat(true);
    m_textColor->setToolTip(tr("Text Color"));
    m_textColor->setIcon(filled(kTextColorIconSide, m_storedTextColor));
    m_family = new QComboBox(m_frame);
    m_family->setObjectName(QStringLiteral("comboBox"));
    m_family->setFixedHeight(kControlSide);
    m_size = new QComboBox(m_frame);
    m_size->setObjectName(QStringLiteral("fontSizeComboBox"));
    m_size->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_size->setFixedHeight(kControlSide);
    m_size->setInsertPolicy(QComboBox::NoInsert);
    m_size->setToolTip(tr("Font Size"));
    for (const char* size : kFontSizes)
        m_size->addItem(QLatin1String(size));
    // Runs before currentIndexChanged is connected, so the default size is not reported as a
    // user's choice.
    m_size->setCurrentIndex(kDefaultSizeIndex);
    first->addWidget(m_textColor);
    // The stretch factor gives the family list the spare width of the row.
    first->addWidget(m_family, 1);
    first->addWidget(m_size);
    column->addWidget(m_frame);

    m_frame2 = new QFrame(this);
    m_frame2->setObjectName(QStringLiteral("frame_2"));
    m_frame2->setMinimumWidth(kSecondRowMinWidth);
    m_frame2->setMaximumWidth(kSecondRowMaxWidth);
    m_frame2->setFrameShape(QFrame::NoFrame);
    m_frame2->setFrameShadow(QFrame::Raised);
    auto* second = new QHBoxLayout(m_frame2);
    second->setObjectName(QStringLiteral("horizontalLayout_2"));
    second->setSpacing(kRowSpacing);
    second->setContentsMargins(0, 0, 0, 0);
    m_swatch = new QLabel(m_frame2);
    m_swatch->setObjectName(QStringLiteral("highlighterColor"));
    m_swatch->setFixedSize(kControlSide, kControlSide);
    m_swatch->setStyleSheet(QStringLiteral("QLabel {\n\tborder: 1px solid grey;\nbackground-color: white;\n}"));
    m_swatch->setAlignment(Qt::AlignCenter);
    m_highlighter = new QToolButton(m_frame2);
    m_highlighter->setObjectName(QStringLiteral("highlighterButton"));
    m_highlighter->setFixedSize(kHighlighterButtonSize);
    m_highlighter->setIcon(glyphIcon("highlighter.png"));
    m_highlighter->setIconSize(QSize(kIconSide, kIconSide));
    m_highlighter->setCheckable(true);
    m_highlighter->setAutoRaise(true);
    m_highlighter->setArrowType(Qt::NoArrow);
    second->addWidget(m_swatch);
    second->addWidget(m_highlighter);
    m_bold = addToggle(m_frame2, "bold", "text_bold.png");
    m_italic = addToggle(m_frame2, "italic", "text_italics.png");
    m_underline = addToggle(m_frame2, "underline", "text_underlined.png");
    m_strikeout = addToggle(m_frame2, "strikeout", "text_strikethrough.png");
    m_strikeout->setToolTip(tr("Strike out"));
    m_superscript = addToggle(m_frame2, "superscript", "text_superscript.png");
    m_subscript = addToggle(m_frame2, "subscript", "text_subscript.png");
    for (QPushButton* button : {m_bold, m_italic, m_underline, m_strikeout, m_superscript, m_subscript})
        second->addWidget(button);
    m_align = new QToolButton(m_frame2);
    m_align->setObjectName(QStringLiteral("align"));
    m_align->setFixedSize(kAlignButtonSize);
    m_align->setIconSize(QSize(kIconSide, kIconSide));
    // The button has no action of its own, so a click opens the list of alignments straight away.
    m_align->setPopupMode(QToolButton::InstantPopup);
    m_align->setAutoRaise(true);
    m_align->setToolTip(tr("Alignment"));
    second->addWidget(m_align);
    column->addWidget(m_frame2);
}

// The object name is also the key by which toggle() finds the button, so renaming one breaks that
// lookup.
QPushButton* TextMiniToolbar::addToggle(QWidget* parent, const char* objectName, const char* icon)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(objectName));
    button->setFixedSize(kControlSide, kControlSide);
    button->setIcon(glyphIcon(icon));
    button->setIconSize(QSize(kIconSide, kIconSide));
    button->setCheckable(true);
    button->setFlat(true);
    return button;
}

void TextMiniToolbar::buildAlignmentMenu()
{
    m_alignGroup = new QActionGroup(this);
    // Checking one alignment unchecks the previous one, so setAlignment only has to check the new
    // one.
    m_alignGroup->setExclusive(true);
    const auto make = [this](const char* text, const char* icon, Qt::Alignment alignment) {
        auto* action = new QAction(glyphIcon(icon), QLatin1String(text), this);
        action->setCheckable(true);
        // The alignment travels with the action as an int; setAlignment, alignment and
        // alignmentChanged read it back from there.
        action->setData(int(alignment));
        m_alignGroup->addAction(action);
        m_align->addAction(action);
        return action;
    };
    m_alignLeftAction = make("Align Left", "text_align_left.png", Qt::AlignLeft);
    m_alignCenterAction = make("Align Center", "text_align_center.png", Qt::AlignCenter);
    m_alignRightAction = make("Align Right", "text_align_right.png", Qt::AlignRight);
    m_justifyAction = make("Justify", "text_align_justified.png", Qt::AlignJustify);
    // The icon shows left although no action is checked yet, in step with alignment(), which falls
    // back to left.
    m_align->setIcon(m_alignLeftAction->icon());
    // The group's triggered signal comes from user choices and not from setChecked, so
    // setAlignment can run without raising m_updating.
    connect(m_alignGroup, &QActionGroup::triggered, this, QOverload<QAction*>::of(&TextMiniToolbar::alignmentChanged));
}

// Returns a reference to one function shared by all toolbars; assigning to it replaces the colour
// dialog everywhere. The default returns an invalid colour when the dialog is cancelled.
std::function<QColor(QWidget*, const QColor&)>& TextMiniToolbar::colorDialogRunner()
{
    static std::function<QColor(QWidget*, const QColor&)> runner = [](QWidget* parent, const QColor& initial) {
        return QColorDialog::getColor(initial, parent);
    };
    return runner;
}

// Gives null for an unknown name, and also for the highlighter and alignment buttons, which are
// QToolButtons.
QPushButton* TextMiniToolbar::toggle(const char* objectName) const { return findChild<QPushButton*>(QLatin1String(objectName)); }

QList<QAction*> TextMiniToolbar::alignmentActions() const { return m_alignGroup->actions(); }

bool TextMiniToolbar::isBoldChecked() const { return m_bold->isChecked(); }
bool TextMiniToolbar::isItalicChecked() const { return m_italic->isChecked(); }
bool TextMiniToolbar::isUnderlineChecked() const { return m_underline->isChecked(); }
bool TextMiniToolbar::isStrikeoutChecked() const { return m_strikeout->isChecked(); }
bool TextMiniToolbar::isSuperscriptChecked() const { return m_superscript->isChecked(); }
bool TextMiniToolbar::isSubscriptChecked() const { return m_subscript->isChecked(); }
// Not covered by m_updating: a real change emits highlighterChanged, while setting the present
// state again emits nothing.
void TextMiniToolbar::setHighlighterChecked(bool on) { m_highlighter->setChecked(on); }
bool TextMiniToolbar::isHighlighterChecked() const { return m_highlighter->isChecked(); }

// Gives 0 when the text is not a number; callers test for a value above 0 before using it.
int TextMiniToolbar::fontSize() const { return m_size->currentText().toInt(); }

QFont TextMiniToolbar::currentFont() const
{
    QFont font;
    font.setFamily(m_family->currentText());
    if (fontSize() > 0)
        font.setPointSize(fontSize());
    font.setWeight(isBoldChecked() ? kBoldWeight : kNormalWeight);
    font.setItalic(isItalicChecked());
    font.setStrikeOut(isStrikeoutChecked());
    font.setUnderline(isUnderlineChecked());
    return font;
}

// The stored colour is also the one the colour dialog starts from.
void TextMiniToolbar::setTextColor(const QColor& color)
{
    m_textColor->setIcon(filled(kTextColorIconSide, color));
    m_storedTextColor = color;
}

void TextMiniToolbar::setHighlightColor(const QColor& color)
{
    // A pixmap filled with transparent would show nothing, so a picture stands for "no highlight".
    if (color == QColor(Qt::transparent)) {
        m_swatch->setPixmap(KX::PicturePixmap(QStringLiteral("opaque.png"), QSize(kIconSide, kIconSide)));
    } else {
        m_swatch->setPixmap(filled(kIconSide, color));
    }
    m_storedHighlightColor = color;
}

void TextMiniToolbar::setAlignment(Qt::Alignment alignment)
{
    for (QAction* action : m_alignGroup->actions()) {
        // Only an exact match counts. A combined value such as AlignLeft with AlignAbsolute fits
        // no action and leaves button and menu unchanged.
        if (Qt::Alignment(action->data().toInt()) == alignment) {
            action->setChecked(true);
            m_align->setIcon(action->icon());
            return;
        }
    }
}

Qt::Alignment TextMiniToolbar::alignment() const
{
    QAction* checked = m_alignGroup->checkedAction();
    return checked ? Qt::Alignment(checked->data().toInt()) : Qt::AlignLeft;
}

// At most one of the two comparisons holds, so both buttons are never left checked. The flag is
// cleared at the end, not restored, so this must not be called in the middle of another guarded
// update.
void TextMiniToolbar::setVerticalAlignment(int alignment)
{
    m_updating = true;
    m_superscript->setChecked(alignment == QTextCharFormat::AlignSuperScript);
    m_subscript->setChecked(alignment == QTextCharFormat::AlignSubScript);
    m_updating = false;
}

// Returns the list position of a size, adding it if needed. Call it with m_updating raised:
// removing or inserting entries can move the current index, which would otherwise be reported as a
// chosen size.
int TextMiniToolbar::sizeIndexFor(int pointSize)
{
    const QString text = QString::number(pointSize);
    int index = m_size->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A font sized in pixels reports a point size of -1; it gets the default entry instead of a
    // new one.
    if (index >= 0 || pointSize <= 0)
        return index >= 0 ? index : kDefaultSizeIndex;
    // At most one unlisted size is kept, so passing through text of many sizes does not lengthen
    // the list.
    if (!m_extraSize.isEmpty()) {
        m_size->removeItem(m_size->findText(m_extraSize, Qt::MatchExactly | Qt::MatchCaseSensitive));
        m_extraSize.clear();
    }
    // Example: 13 passes the seven entries 6 to 12 and is inserted at index 7, before 14. If 15
    // follows, 13 is removed first and 15 goes in at index 8, before 16. A size above 72 ends up
    // last.
    index = 0;
    while (index < m_size->count() && m_size->itemText(index).toInt() < pointSize)
        ++index;
    m_size->insertItem(index, text);
    m_extraSize = text;
    return index;
}

// Shows the font on the controls without emitting. A false result means the family is not on offer
// and no control was changed; the caller then decides what to do with the text.
bool TextMiniToolbar::updateFromFont(const QFont& font)
{
    m_updating = true;
    // The exact name is tried first; the second search ignores case and accepts part of a listed
    // name, so "courier" finds "Courier New".
    int family = m_family->findText(font.family(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (family < 0)
        family = m_family->findText(font.family(), Qt::MatchContains);
    // An empty name is contained in every entry and would pass for the first one, so it is refused
    // separately. The flag must be lowered on this path too, or the toolbar would stay mute.
    if (family < 0 || font.family().isEmpty()) {
        m_updating = false;
        return false;
    }
    m_family->setCurrentIndex(family);
    m_size->setCurrentIndex(sizeIndexFor(font.pointSize()));
    m_bold->setChecked(font.weight() > kNormalWeight);
    // Oblique fonts count as italic as well.
    m_italic->setChecked(font.style() != QFont::StyleNormal);
    m_underline->setChecked(font.underline());
    m_strikeout->setChecked(font.strikeOut());
    m_updating = false;
    return true;
}

void TextMiniToolbar::boldClicked(bool on)
{
    if (!m_updating)
        emit boldChanged(on);
}

void TextMiniToolbar::italicClicked(bool on)
{
    if (!m_updating)
        emit italicChanged(on);
}

void TextMiniToolbar::underlineClicked(bool on)
{
    if (!m_updating)
        emit underlineChanged(on);
}

void TextMiniToolbar::strikeoutClicked(bool on)
{
    if (!m_updating)
        emit strikeoutChanged(on);
}

void TextMiniToolbar::highlighterClicked(bool on)
{
    if (!m_updating)
        emit highlighterChanged(on);
}

void TextMiniToolbar::superscriptClicked(bool on)
{
    // The second test stops the call that subscriptClicked causes when it unchecks this button.
    if (m_updating || m_inSubscript)
        return;
    // With subscript on, checking superscript unchecks subscript, whose slot sees this flag and
    // returns. Only superscriptChanged(true) goes out; a subscriptChanged(false) beside it would
    // ask for normal alignment.
    m_inSuperscript = true;
    m_subscript->setChecked(false);
    emit superscriptChanged(on);
    m_inSuperscript = false;
}

// Mirror image of superscriptClicked, with the two flags swapped.
void TextMiniToolbar::subscriptClicked(bool on)
{
    if (m_updating || m_inSuperscript)
        return;
    m_inSubscript = true;
    m_superscript->setChecked(false);
    emit subscriptChanged(on);
    m_inSubscript = false;
}

void TextMiniToolbar::fontChanged(const QString& family)
{
    // Recorded even during an update, since TextEdit::fontChanged falls back to this family when a
    // font is not on offer.
    selectedFamily = family;
    if (!m_updating)
        emit fontFamilyChanged(family);
}

void TextMiniToolbar::fontSizeChanged(int index)
{
    // A combo box reports index -1 when nothing is selected, and there is no size to send then.
    if (!m_updating && index >= 0)
        emit fontSizeComboboxChanged(m_size->itemText(index).toInt());
}

void TextMiniToolbar::foregroundColorClicked()
{
    if (m_updating)
        return;
    // A cancelled dialog sends an invalid colour, which TextEdit::textColor ignores. The button's
    // own icon changes only through setTextColor.
    emit foregroundColorChanged(colorDialogRunner()(this, m_storedTextColor));
}

void TextMiniToolbar::backgroundColorClicked()
{
    const QColor chosen = colorDialogRunner()(this, m_storedHighlightColor);
    if (!m_updating)
        emit backgroundColorChanged(chosen);
    setHighlightColor(chosen);
}

void TextMiniToolbar::alignmentChanged(QAction* action)
{
    if (m_updating)
        return;
    // The group has already checked the action; only the button's icon still has to follow.
    m_align->setIcon(action->icon());
    emit alignmentChanged(Qt::Alignment(action->data().toInt()));
}

void TextMiniToolbar::highlighterColorChanged(const QColor& color)
{
    if (m_updating)
        return;
    emit backgroundColorChanged(color);
    setHighlightColor(color);
    // Comes last: if the mode was off, this emits highlighterChanged(true) when the new colour is
    // already announced and shown. If it was on, only the colour goes out.
    m_highlighter->setChecked(true);
}

// Transparent is passed on as a colour, and TextEdit::textBackgroundColor turns it into no
// background. The mode is switched on, so the highlighter then works as an eraser.
void TextMiniToolbar::highlighterNoColor()
{
    if (m_updating)
        return;
    emit backgroundColorChanged(QColor(Qt::transparent));
    setHighlightColor(QColor(Qt::transparent));
    m_highlighter->setChecked(true);
}

void TextMiniToolbar::highlighterStopHighlighting()
{
    if (m_updating)
        return;
    m_highlighter->setChecked(false);
    // If the button was already off, setChecked emits nothing; the direct call still sends
    // highlighterChanged(false).
    highlighterClicked(false);
}

} // namespace KX
