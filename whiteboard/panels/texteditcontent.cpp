/*
 * Routes the edit area's input: ordinary keys go to QTextEdit, while finishing keys and pasted
 * data leave as signals.
 */
#include "whiteboard/panels/texteditcontent.h"

#include "whiteboard/items/text.h"

#include <QKeyEvent>

namespace KX {

TextEditContent::TextEditContent(QWidget* parent)
    : QTextEdit(parent)
{
    // Text items' html links this sheet by name; the editor must find it under the same one.
    document()->addResource(QTextDocument::StyleSheetResource, QUrl(QStringLiteral("css_text_mac.css")),
                            Text::styleSheetText());
    setAcceptRichText(false);
    // Must follow addResource: the html links that sheet, and setHtml looks the link up while
    // parsing.
    loadHtml(Text::htmlWithStyle(QString()));
}

void TextEditContent::loadHtml(const QString& html) { document()->setHtml(html); }

void TextEditContent::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool enterKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The modifiers are compared whole, so Shift with the keypad's Enter carries both flags,
    // matches neither case and goes to QTextEdit.
    if (enterKey && (mods == Qt::ShiftModifier || mods == Qt::KeypadModifier)) {
        emit accepted();
        return;
    }
    QTextEdit::keyPressEvent(event);
    emit highlighting(false);
}

void TextEditContent::insertFromMimeData(const QMimeData* data) { emit SignalInsertFromMimeData(data); }

} // namespace KX
