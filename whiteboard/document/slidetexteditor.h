#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QDialog;

namespace KX {

class Text;

// What a normal slide needs of its text editor dialog. The whiteboard's editor (a layer up)
// implements it; the slide owns its editor, which the window makes for it (DocumentHost).
class SlideTextEditor
{
public:
    virtual ~SlideTextEditor() = default;

    // The dialog itself: geometry in its parent, visibility, and finished(int), which the slide
    // connects to its textEditClosed(int).
    virtual QDialog* dialog() = 0;

    virtual void setNewText(bool isNew) = 0;
    virtual bool isNewText() const = 0;
    virtual void setTextItem(Text* item) = 0;
    virtual Text* textItem() const = 0;
    // Tab stops of the whiteboard's default spacing in that font.
    virtual void applyTabSpacing(const QFont& font) = 0;
    virtual void setTabStopWidth(int width) = 0;
    virtual int tabStopWidth() const = 0;
    // Loads the text and shows the editor; remembers the html and the item's text width as they
    // were now, and clears the dirty flag.
    virtual void editText(const QString& html, bool isNew, const QFont& font, Qt::Alignment alignment) = 0;
    virtual void setTextColor(const QColor& color, bool all) = 0;
    virtual QString html() const = 0;
    virtual QString plainText() const = 0;
    virtual QFont currentFont() const = 0;
    virtual int textAreaWidth() const = 0;
    // Set when the text changed or the editor was resized while shown.
    virtual bool isDirty() const = 0;
    virtual QString openedHtml() const = 0;
    virtual double openedTextWidth() const = 0;
};

} // namespace KX
