// The text editor's formatting: the toolbar's choices as char formats, highlighter mode, the
// format at the cursor shown on the toolbar, and cleaned pastes.
#include "whiteboard/panels/textedit.h"

#include "whiteboard/panels/texteditcontent.h"
#include "whiteboard/panels/textminitoolbar.h"

#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace KX {

// Only properties set in the format are changed, so a bold toggle leaves colour and size alone.
// The selection is changed through a copy of the cursor; the second call also updates the editor's
// current format, so text typed next takes it.
void TextEdit::mergeFormat(const QTextCharFormat& format)
{
    QTextCursor cursor = m_editor->textCursor();
    cursor.mergeCharFormat(format);
    m_editor->mergeCurrentCharFormat(format);
}

// The toolbar is a window of its own, so a click there can take activation from the dialog. The
// formatting slots end here to bring it back.
void TextEdit::refocus()
{
    activateWindow();
    setFocus(Qt::OtherFocusReason);
}

void TextEdit::textBold(bool on)
{
    QTextCharFormat format;
    format.setFontWeight(on ? QFont::Bold : QFont::Normal);
    mergeFormat(format);
    refocus();
}

void TextEdit::textItalic(bool on)
{
    QTextCharFormat format;
    format.setFontItalic(on);
    mergeFormat(format);
    refocus();
}

void TextEdit::textUnderline(bool on)
{
    QTextCharFormat format;
    format.setUnderlineStyle(on ? QTextCharFormat::SingleUnderline : QTextCharFormat::NoUnderline);
    mergeFormat(format);
    refocus();
}

void TextEdit::textStrikeout(bool on)
{
    QTextCharFormat format;
    format.setFontStrikeOut(on);
    mergeFormat(format);
    refocus();
}

void TextEdit::textSuperscript(bool on)
{
    QTextCharFormat format;
    format.setVerticalAlignment(on ? QTextCharFormat::AlignSuperScript : QTextCharFormat::AlignNormal);
    mergeFormat(format);
    refocus();
}

void TextEdit::textSubscript(bool on)
{
    QTextCharFormat format;
    format.setVerticalAlignment(on ? QTextCharFormat::AlignSubScript : QTextCharFormat::AlignNormal);
    mergeFormat(format);
    refocus();
}

void TextEdit::textFamily(const QString& family)
{
    QTextCharFormat format;
    format.setFontFamily(family);
    mergeFormat(format);
    refocus();
}

void TextEdit::textSize(int size)
{
    // A size text that is not a number reaches here as 0, and the format then stays as it was.
    if (size <= 0)
        return;
    QTextCharFormat format;
    format.setFontPointSize(size);
    mergeFormat(format);
    refocus();
}

void TextEdit::textColor(const QColor& color)
{
    // QColorDialog returns an invalid colour when cancelled; going on would turn the text and the
    // toolbar's button to that non-colour.
    if (!color.isValid())
        return;
    QTextCharFormat format;
    format.setForeground(QBrush(color));
    mergeFormat(format);
    colorChanged(color);
    m_editor->setTextCursor(m_editor->textCursor());
    refocus();
}

void TextEdit::setTextColor(const QColor& color) { setTextColor(color, false); }

void TextEdit::setTextColor(const QColor& color, bool all)
{
    colorChanged(color);
    textColor(color);
    if (all)
        m_editor->selectAll();
}

void TextEdit::textAlign(Qt::Alignment alignment)
{
    m_editor->setAlignment(alignment);
    refocus();
}

void TextEdit::highlighterColorChanged(const QColor& color)
{
    m_highlightColor = color;
    refocus();
}

void TextEdit::textHighlight(bool on)
{
    // Set before the colour is applied, because textBackgroundColor returns at once while the mode
    // is off.
    m_highlighterMode = on;
    if (on)
        textBackgroundColor(m_highlightColor);
    else
        m_toolbar->setHighlighterChecked(false);
    refocus();
}

void TextEdit::textBackgroundColor(const QColor& color)
{
    // Picking a highlight colour outside highlighter mode changes no text.
    if (!color.isValid() || !m_highlighterMode)
        return;
    QTextCharFormat format;
    // Transparent means "no highlight": it removes the background and leaves m_highlightColor at
    // the last real colour.
    if (color == QColor(Qt::transparent)) {
        format.setBackground(Qt::NoBrush);
    } else {
        // The same colour again takes the highlight off.
        const QBrush current = m_editor->currentCharFormat().background();
        if (current.style() != Qt::NoBrush && current.color() == color)
            format.setBackground(Qt::NoBrush);
        else
            format.setBackground(QBrush(color));
        m_highlightColor = color;
    }
    mergeFormat(format);
    // The selection is dropped only after the merge, which needs it to know what to colour.
    // Clearing it keeps the cursor's position.
    QTextCursor cursor = m_editor->textCursor();
    cursor.clearSelection();
    m_editor->setTextCursor(cursor);
    refocus();
}

void TextEdit::colorChanged(const QColor& color) { m_toolbar->setTextColor(color); }

void TextEdit::backgroundColorChanged(const QColor& color) { m_toolbar->setHighlightColor(color); }

void TextEdit::alignmentChanged(Qt::Alignment alignment) { m_toolbar->setAlignment(alignment); }

void TextEdit::currentCharFormatChanged(const QTextCharFormat& format)
{
    // This branch also returns before colorChanged, so the toolbar's text colour stays too.
    if (m_editor->document()->isEmpty()) {
        // Nothing typed yet: the toolbar's bold, italic and size stay in force.
        QFont font(format.fontFamily(), m_toolbar->fontSize(), m_toolbar->isBoldChecked() ? kBoldWeight : -1,
                   m_toolbar->isItalicChecked());
        m_toolbar->setVerticalAlignment(format.verticalAlignment());
        fontChanged(font);
        return;
    }
    // A QFont does not carry super- or subscript, so the vertical alignment is passed on
    // separately from the font.
    m_toolbar->setVerticalAlignment(format.verticalAlignment());
    fontChanged(format.font());
    colorChanged(format.foreground().color());
}

// Foreground and background stay unset here; fontChanged adds them itself.
QTextCharFormat TextEdit::toolbarFormat(const QFont& font) const
{
    QTextCharFormat format;
    // Goes first because it writes size, weight and the other font properties, which the toolbar's
    // values below then replace.
    format.setFont(font);
    if (m_toolbar->fontSize() > 0)
        format.setFontPointSize(m_toolbar->fontSize());
    format.setFontWeight(m_toolbar->isBoldChecked() ? kBoldWeight : QFont::Normal);
    format.setFontItalic(m_toolbar->isItalicChecked());
    format.setFontStrikeOut(m_toolbar->isStrikeoutChecked());
    format.setUnderlineStyle(m_toolbar->isUnderlineChecked() ? QTextCharFormat::SingleUnderline
                                                             : QTextCharFormat::NoUnderline);
    // A char format holds one vertical alignment, so superscript is tested first and wins.
    if (m_toolbar->isSuperscriptChecked())
        format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (m_toolbar->isSubscriptChecked())
        format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    else
        format.setVerticalAlignment(QTextCharFormat::AlignNormal);
    return format;
}

void TextEdit::fontChanged(const QFont& font)
{
    if (m_toolbar->updateFromFont(font))
        return;
    // A family the toolbar does not offer: the editor goes back to what the toolbar shows.
    QTextCharFormat format = toolbarFormat(QFont(m_toolbar->selectedFamily));
    if (m_highlighterMode)
        format.setBackground(QBrush(m_toolbar->highlightColor()));
    format.setForeground(QBrush(m_toolbar->textColor()));
    // The family merged here is one the toolbar lists, so when the change is reported back,
    // updateFromFont accepts it and the exchange ends.
    mergeFormat(format);
}

void TextEdit::cursorPositionChanged()
{
    // In highlighter mode a cursor move colours what it has selected, and textBackgroundColor then
    // clears that selection.
    if (m_highlighterMode) {
        textBackgroundColor(m_toolbar->highlightColor());
    } else if (m_editor->document()->isEmpty()) {
        // A new text never starts highlighted.
        QTextCharFormat format;
        // NoBrush has to be set explicitly: merging an empty format would leave an earlier
        // background in place.
        format.setBackground(Qt::NoBrush);
        mergeFormat(format);
    }
    alignmentChanged(m_editor->alignment());
}

// The shortcuts take the opposite of what the toolbar shows and do not press its button
// themselves.
void TextEdit::boldShortCut() { textBold(!m_toolbar->isBoldChecked()); }

void TextEdit::italicShortCut() { textItalic(!m_toolbar->isItalicChecked()); }

void TextEdit::underlineShortCut() { textUnderline(!m_toolbar->isUnderlineChecked()); }

// Example: "a<b", a Windows line end, a tab and "c" become "a&lt;b<br/>&nbsp;&nbsp;&nbsp;&nbsp;c".
QString TextEdit::cleanedPasteHtml(const QString& plain)
{
    QString html = plain;
    // Ampersands go first; done later, the "&lt;" made from "<" would itself be escaped and show
    // up as typed text.
    html.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    html.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    html.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    // The pair is reduced before single line feeds are replaced, so no carriage return is left
    // beside the break.
    html.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    html.replace(QLatin1Char('\n'), QLatin1String("<br/>"));
    html.replace(QLatin1Char('\t'), QLatin1String("&nbsp;&nbsp;&nbsp;&nbsp;"));
    return html;
}

void TextEdit::SlotInsertFromMimeData(const QMimeData* data)
{
    // Data without text, such as a bare image, is ignored.
    if (!data || !data->hasText())
        return;
    const QTextCharFormat format = toolbarFormat(m_toolbar->currentFont());
    // The text is formatted in a throwaway editor, so the toolbar's format covers the whole paste
    // and travels inside its html without touching the text around it.
    QTextEdit staging;
    staging.setHtml(cleanedPasteHtml(data->text()));
    staging.selectAll();
    staging.textCursor().mergeCharFormat(format);
    staging.mergeCurrentCharFormat(format);
    QTextCursor cursor = m_editor->textCursor();
    cursor.insertHtml(staging.document()->toHtml());
    m_editor->setTextCursor(cursor);
}

} // namespace KX
