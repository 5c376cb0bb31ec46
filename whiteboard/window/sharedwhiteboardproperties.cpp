// The property panel's slots: fill style and colours, pen width and the font group. Each changes
// the slide's defaults for new shapes and the selected shapes through undo commands.
#include "whiteboard/window/sharedwhiteboard.h"

#include "qml/wbcombobox.h"
#include "whiteboard/document/document.h"
#include "whiteboard/document/textcommands.h"
#include "whiteboard/document/valuecommands.h"
#include "whiteboard/items/text.h"
#include "whiteboard/panels/colorpicker.h"
#include "whiteboard/panels/documenttoolbar.h"

#include <QAbstractButton>
#include <QSettings>
#include <QSpinBox>
#include <QTextCursor>
#include <QTextEdit>

namespace KX {

namespace {

// These texts are compared with the entries of the style box and used to find them, so they must
// match the entries letter for letter.
const char kOutline[] = "Outline";
const char kFilled[] = "Filled";
const char kSolid[] = "Solid";

int styleFromEntry(const QString& text)
{
    if (text == QLatin1String(kOutline))
        return Item::OutlineStyle;
    if (text == QLatin1String(kFilled))
        return Item::FilledStyle;
    if (text == QLatin1String(kSolid))
        return Item::SolidStyle;
    // Any other text, the blank entry included, gives -1, which styleChanged takes as no style
    // chosen.
    return -1;
}

// The item's html with the editor's change applied to all of it.
template <typename Change>
QString editedHtml(Text* text, Change change)
{
    // A text editor that is never shown does the work: it loads the html, selects all of it and
    // lets the change act on that selection. The item itself is not touched; the caller gets the
    // new html to put into an undo command.
    QTextEdit editor;
    editor.setHtml(text->toHtml());
    editor.selectAll();
    change(editor);
    return editor.toHtml();
}

} // namespace

QList<Item*> SharedWhiteBoard::selectedShapes() const
{
    QList<Item*> shapes;
    if (Document* slide = currentDocument())
        for (QGraphicsItem* graphics : slide->selectedItems())
            if (Item* item = slide->toItem(graphics))
                shapes << item;
    return shapes;
}

void SharedWhiteBoard::selectStyleEntry(const QString& text)
{
    if (!m_styleBox)
        return;
    // Setting the index calls styleChanged, which returns at once while m_closing is set;
    // otherwise showing a style would also apply it to the selected shapes. The old value is put
    // back instead of false, because a caller may have set the flag itself.
    const bool wasClosing = m_closing;
    m_closing = true;
    m_styleBox->setCurrentIndex(m_styleBox->findText(text));
    m_closing = wasClosing;
}

// Makes the panel follow a shape's style. A value that is none of the three styles changes
// nothing.
void SharedWhiteBoard::setPropertiesFromItemStyle(int style)
{
    Document* slide = currentDocument();
    if (!slide || !m_colorPicker)
        return;
    if (style == Item::OutlineStyle || style == Item::SolidStyle) {
        // The tool brush takes the slide's present colour with a solid pattern, so a later switch
        // to Filled, which shows the tool brush, brings this colour back.
        m_toolBrush = QBrush(slide->currentBrush.color(), Qt::SolidPattern);
        slide->setCurrentBrush(m_toolBrush, style);
        m_colorPicker->showNoFillSwatch();
        selectStyleEntry(QLatin1String(style == Item::OutlineStyle ? kOutline : kSolid));
    } else if (style == Item::FilledStyle) {
        m_colorPicker->setSecondaryColor(m_toolBrush.color(), false);
        selectStyleEntry(QLatin1String(kFilled));
    }
}

// A new fill colour goes three ways: to the swatch and style box, to the slide's brush for new
// shapes, and through undo commands to the selected shapes.
void SharedWhiteBoard::setCurrentSecondaryColor(const QColor& color)
{
    Document* slide = currentDocument();
    if (!color.isValid() || !slide || !m_colorPicker)
        return;
    // The comparison includes the colour parts: Qt::transparent is black with alpha 0, so white
    // with alpha 0 is not taken as no fill.
    const bool transparent = color == QColor(Qt::transparent);
    if (transparent) {
        selectStyleEntry(QLatin1String(kOutline));
        if (!m_colorPicker->showsNoFill())
            m_colorPicker->showNoFillSwatch();
        slide->setCurrentBrush(QBrush(Qt::transparent, Qt::SolidPattern), Item::OutlineStyle);
    } else {
        // Colours picked in the highlighter's grid stay out of the tool brush, which remembers the
        // fill for the other tools.
        if (!m_colorPicker->isHighlighterGrid())
            m_toolBrush.setColor(color);
        slide->setCurrentBrush(QBrush(color, Qt::SolidPattern), Item::FilledStyle);
        // With the select tool the style box shows the selection's style, so it is switched to
        // Filled only while another tool is active and the panel is not being synchronised.
        if (!m_styleSync && slide->activeTool != Item::SelectTool)
            selectStyleEntry(QLatin1String(kFilled));
    }
    const QList<Item*> selected = selectedShapes();
    // While the panel is following the selection, the colour comes from the shapes themselves, and
    // writing it back would push undo steps for a mere click.
    if (!m_updatingColors) {
        const QBrush fill(transparent ? QColor(Qt::transparent) : m_colorPicker->secondaryColor(), Qt::SolidPattern);
        for (Item* item : selected) {
            const int type = item->itemType();
            // Pictures and highlighter strokes have no fill to change, even when selected together
            // with other shapes.
            if (type == Item::ImageItem || type == Item::HighLighterItem)
                continue;
            const int style = item->itemStyle();
            if (style != Item::OutlineStyle && style != Item::SolidStyle && style != Item::FilledStyle)
                continue;
            // Filling with the outline's own colour makes a solid shape; the commands drop a step
            // that changes nothing, so Solid with its own colour again pushes nothing.
            if (style != Item::FilledStyle && fill.color() == item->pen().color()) {
                // A shape with a red outline that is filled with the same red becomes Solid, and
                // its brush is left alone.
                new SetShapeStyleCommand(slide, item, style, Item::SolidStyle, true);
                continue;
            }
            // The shape is made Filled first and gets its brush second. One that is already Filled
            // needs the brush step alone.
            if (style != Item::FilledStyle)
                new SetShapeStyleCommand(slide, item, style, Item::FilledStyle, true);
            new SetShapeBrushCommand(slide, item, item->brush(), fill, true);
        }
    }
    // The panel's own writes come back here while it follows the selection: they stop at this.
    if (m_updatingColors)
        return;
    updateShapeActions();
    if (transparent && selected.size() == 1) {
        // Both flags are up while the panel is written, so the signals this causes come back here
        // and stop before they reach the shapes again.
        m_updatingColors = m_styleSync = true;
        selectStyleEntry(QLatin1String(kOutline));
        if (!m_colorPicker->showsNoFill())
            m_colorPicker->showNoFillSwatch();
        m_updatingColors = m_styleSync = false;
    }
}

void SharedWhiteBoard::lineWidthChanged(int width)
{
    // The width box is being set from a selected shape, which must not change that shape or the
    // defaults.
    if (m_widthSync)
        return;
    if (Document* slide = currentDocument()) {
        // The highlighter keeps a width of its own, which saveToolDefaults stores.
        if (m_colorPicker->isHighlighterGrid())
            m_highlighterPen.setWidth(width);
        // The pen for new shapes is built afresh from the primary colour, with round ends and
        // joins.
        slide->currentPen = QPen(QBrush(m_colorPicker->primaryColor()), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        for (Item* item : selectedShapes()) {
            if (item->itemType() == Item::ImageItem || item->itemType() == Item::TextItem)
                continue;
            // Starting from the shape's own pen keeps its colour and line style; only the width
            // differs between the two pens of the command.
            QPen pen = item->pen();
            pen.setWidth(width);
            new SetShapePenCommand(slide, item, item->pen(), pen, true);
        }
    }
    updateShapeActions();
}

void SharedWhiteBoard::styleChanged(int index)
{
    // Set while the style box is changed by code, here or in selectStyleEntry, so that only the
    // user's choice gets past this point.
    if (m_closing || !m_styleBox)
        return;
    const QString text = m_styleBox->itemText(index);
    int style = styleFromEntry(text);
    if (m_documentToolBar && style >= 0)
        m_documentToolBar->setStyleFromKey(style);
    if (currentDocument()) {
        const QList<Item*> selected = selectedShapes();
        // The blank entry names no style, so the first selected shape's style is taken, and the
        // loop below gives it to all the selected shapes that have one.
        if (style < 0 && !selected.isEmpty())
            style = selected.first()->itemStyle();
        for (Item* item : selected)
            if (item->itemStyle() != -1 && style >= 0)
                new SetShapeStyleCommand(currentDocument(), item, item->itemStyle(), style, true);
    }
    // Taking out the blank entry and setting the index both make the box report a change, which
    // would bring the call back here.
    m_closing = true;
    const int blank = m_styleBox->findText(BlankStyleEntry());
    if (blank >= 0)
        m_styleBox->removeItem(blank);
    // The entry is looked up again by its text because removing the blank one moves the others:
    // with the blank at 0, Filled at 2 is now at 1.
    const QString chosen = style == Item::OutlineStyle ? QLatin1String(kOutline)
        : style == Item::FilledStyle                   ? QLatin1String(kFilled)
        : style == Item::SolidStyle                    ? QLatin1String(kSolid)
                                                       : text;
    m_styleBox->setCurrentIndex(m_styleBox->findText(chosen));
    m_closing = false;
}

// The font holds all the defaults for new texts, while the format holds just the property that
// changed. Merging the format leaves everything else in a selected text alone, so mixed sizes
// survive a change of family.
void SharedWhiteBoard::applyFontChange(const QTextCharFormat& format, const QFont& font)
{
    applyTextDefaults(font);
    Document* slide = currentDocument();
    for (Item* item : selectedShapes()) {
        if (item->itemType() != Item::TextItem)
            continue;
        auto* text = static_cast<Text*>(item);
        const QString before = text->toHtml();
        const QString after = Text::mergedIntoAll(before, format);
        new SetShapeTextCommand(slide, item, before, after, true);
    }
}

void SharedWhiteBoard::fontSizeChanged(const QString& size)
{
    if (m_textSync || !currentDocument())
        return;
    // The size box gives text that may be half typed: "12" passes, while "", "12.5" and "0" are
    // ignored and leave the font as it was.
    bool ok = false;
    const int points = size.toInt(&ok);
    if (!ok || points <= 0)
        return;
    // The defaults are changed in a copy, which applyFontChange hands on through
    // applyTextDefaults.
    QFont font = m_textFont;
    font.setPointSize(points);
    QTextCharFormat format;
    format.setFontPointSize(points);
    applyFontChange(format, font);
}

void SharedWhiteBoard::fontFamilyChanged(const QString& family)
{
    if (m_textSync || !currentDocument())
        return;
    QFont font = m_textFont;
    font.setFamily(family);
    QTextCharFormat format;
    // The family list outranks the single family where a text already has one.
    format.setFontFamily(family);
    format.setFontFamilies({family});
    applyFontChange(format, font);
}

void SharedWhiteBoard::fontStyleChanged(QAbstractButton* button)
{
    if (m_textSync || !currentDocument() || !button)
        return;
    // Read after the click, so it is the new state. Switching off writes an explicit normal value,
    // since a property left unset would not take bold or italic out of the text when merged.
    const bool on = button->isChecked();
    // The buttons are told apart by object name, so renaming one in the form must be matched here.
    const QString name = button->objectName();
    QFont font = m_textFont;
    QTextCharFormat format;
    if (name == QLatin1String("boldButton")) {
        font.setWeight(on ? kBoldButtonWeight : kNormalWeight);
        format.setFontWeight(on ? kBoldButtonWeight : kNormalWeight);
    } else if (name == QLatin1String("italicButton")) {
        font.setItalic(on);
        format.setFontItalic(on);
    } else if (name == QLatin1String("underlineButton")) {
        font.setUnderline(on);
        format.setUnderlineStyle(on ? QTextCharFormat::SingleUnderline : QTextCharFormat::NoUnderline);
    } else if (name == QLatin1String("strikeOutButton")) {
        font.setStrikeOut(on);
        format.setFontStrikeOut(on);
    } else {
        // An unknown button leaves before anything is applied, so no empty change reaches the undo
        // stack.
        return;
    }
    applyFontChange(format, font);
}

void SharedWhiteBoard::fontAlignmentChanged(QAbstractButton* button)
{
    Document* slide = currentDocument();
    if (m_textSync || !slide || !button)
        return;
    const QString name = button->objectName();
    // Any name but the three tested ones, the left button's included, gives left alignment.
    const Qt::Alignment alignment = name == QLatin1String("alignRightButton") ? Qt::AlignRight
        : name == QLatin1String("alignCenterButton")                          ? Qt::AlignCenter
        : name == QLatin1String("alignJustifyButton")                         ? Qt::AlignJustify
                                                                              : Qt::AlignLeft;
    // Kept for new texts on this slide; the loop below changes the selected ones.
    slide->textAlignment = int(alignment);
    for (Item* item : selectedShapes()) {
        if (item->itemType() != Item::TextItem)
            continue;
        auto* text = static_cast<Text*>(item);
        const QString before = text->toHtml();
        // Alignment belongs to paragraphs, not characters, so it cannot go through applyFontChange
        // and its character format; the editor sets it on every paragraph.
        const QString after = editedHtml(text, [&](QTextEdit& editor) { editor.setAlignment(alignment); });
        button->setChecked(true);
        new SetShapeTextCommand(slide, item, before, after, true);
    }
}

void SharedWhiteBoard::saveToolDefaults()
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kestrix"), QStringLiteral("Panoptix"));
    settings.setValue(QStringLiteral("wb_DefaultCanvasSize"), m_defaultCanvasSize);
    // This is the width lineWidthChanged last stored while the highlighter's grid was showing.
    settings.setValue(QStringLiteral("wb_HighLighterWidth"), m_highlighterPen.width());
}

} // namespace KX
