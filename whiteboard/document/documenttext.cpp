// Text edited in place on a normal slide, and the URL mini toolbar of a link text.
#include "whiteboard/document/document.h"

#include "whiteboard/document/documenthost.h"
#include "whiteboard/document/shapecommands.h"
#include "whiteboard/document/slidetexteditor.h"
#include "whiteboard/document/textcommands.h"
#include "whiteboard/document/whiteboardhost.h"
#include "whiteboard/items/linkpolicy.h"
#include "whiteboard/items/text.h"

#include "core/services/logwindow.h"

#include <QDialog>
#include <QGraphicsView>

namespace KX {

namespace {
// The editor's own tool row sits above the text it edits.
constexpr int kEditorToolRowHeight = 28;
constexpr int kClickedTextWidth = 240;
} // namespace

void Document::editText(Text* item)
{
    if (!item)
        return;
    liveTextItemId = item->itemId;
    editText(item, false);
}

void Document::editText(Text* item, bool isNew)
{
    if (!item || item->isUrlLink() || !textEditor || !m_editorDialog)
        return;
    editingText = true;
    textEditor->setNewText(isNew);
    textEditor->setTextItem(item);
    if (item->tabSpacing() == -1)
        textEditor->applyTabSpacing(currentTextFont());
    else
        textEditor->setTabStopWidth(item->tabSpacing());
    const QPoint at(qRound(item->pos().x()), qRound(item->pos().y()));
    const bool dragged = textBoxRect.width() != 0 || textBoxRect.height() != 0;
    QSizeF size = dragged ? textBoxRect.size() : item->rect().size();
    // A new text made with a click gets a box a line of text fits in, as far as the slide reaches.
    if (isNew && !dragged)
        size.setWidth(qMax(size.width(), qMin(qreal(kClickedTextWidth), sceneRect().right() - at.x())));
    m_editorDialog->setGeometry(at.x(), at.y() - kEditorToolRowHeight, int(size.width()),
                                int(kEditorToolRowHeight + size.height()));
    textEditor->editText(item->toHtml(), isNew, currentTextFont(), Qt::Alignment(textAlignment));
    textEditor->setTextColor(currentPen.color(), isNew);
    if (m_host)
        m_host->setTextToolsEnabled(false);
    pressPos = at;
}

bool Document::textEditClosed(int result)
{
    bool closed = false;
    if (editingText && textEditor && m_editorDialog) {
        editingText = false;
        updateLiveText();
        liveTextItemId = -1;
        if (m_host)
            m_host->applyTextDefaults(textEditor->currentFont());
        Text* item = textEditor->textItem();
        const bool isNew = textEditor->isNewText();
        if (item) {
            if (result == QDialog::Accepted && !textEditor->plainText().isEmpty()) {
                if (textEditor->isDirty())
                    commitEdit(item, isNew);
            } else if (result == QDialog::Accepted && !isNew) {
                // An emptied text goes once, and its editor with it: a press must not find the
                // edit still open and remove the shape again.
                new RemoveShapeCommand(this, item, true);
            }
            m_editorDialog->setVisible(false);
            closed = true;
        }
        discardNewText();
        textEditor->setTextItem(nullptr);
    }
    if (QGraphicsView* v = view())
        v->setFocus(Qt::ActiveWindowFocusReason);
    if (closed && m_host) {
        m_host->setTextToolsEnabled(true);
        m_host->activateHost();
    }
    return closed;
}

void Document::commitEdit(Text* item, bool isNew)
{
    if (isNew) {
        QDialog* editor = textEditor->dialog();
        item->setRect(QRectF(0, 0, editor->width(), editor->height()));
        item->setTextWidth(textEditor->textAreaWidth());
        QFont font = textEditor->currentFont();
        item->applyDefaultTextSettings(font);
        item->scaleFontSizes(textEditor->html());
        if (m_newText.get() == item)
            new AddShapeCommand(this, m_newText.release(), true);
        return;
    }
    const QString html = textEditor->html();
    if (html != textEditor->openedHtml())
        new SetShapeTextCommand(this, item, item->toHtml(), html, true);
    QRectF before = item->rect();
    before.setWidth(textEditor->openedTextWidth());
    QRectF after = item->rect();
    after.setWidth(textEditor->textAreaWidth());
    new SetShapeRectCommand(this, item, before, after, true);
}

void Document::discardNewText()
{
    // A new text nobody added: its editor lets go of it before it goes.
    if (m_newText && textEditor && textEditor->textItem() == m_newText.get())
        textEditor->setTextItem(nullptr);
    m_newText.reset();
}

void Document::SlotUrlMiniToolbarButtonPressed(int button)
{
    Text* item = m_urlToolbarItem;
    if (window)
        window->hideUrlToolbar();
    if (!item)
        return;
    if (button == 0 || button == 1) {
        if (LinkPolicy::isOpenableLink(item->urlLink()))
            openUrl(item->urlLink(), button == 0);
        else
            LogWindow::Log(QStringLiteral("WB: link not opened (only http, https and mailto links open)"), 3);
    } else if (button == 2 && mayEditLinks()) {
        item->setSelected(true);
        item->editUrlLink();
    }
}

} // namespace KX
