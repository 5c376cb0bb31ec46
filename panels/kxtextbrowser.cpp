/*
 * Shows rich text read-only and decides itself what is opened, loaded and copied. Links, whether
 * clicked or passed to setSource, end in OpenLink, while pictures the document asks for go through
 * loadResource. The actions are made once in the constructor and lent to each context menu.
 * Presses and releases on the text and on the vertical scroll bar's slider leave through the same
 * two signals, so a listener can tell when the user is holding the view.
 */
#include "panels/kxtextbrowser.h"

#include "core/desktop/pictures.h"

#include "panels/chatemoticons.h"

#include "core/desktop/fileutils.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontDialog>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QTextDocumentFragment>

namespace {

constexpr int kCursorWidth = 1;

// A link without a scheme matches none of the three and is refused.
bool OpensOutside(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto");
}

} // namespace

KxTextBrowser::KxTextBrowser(QWidget* parent) : QTextBrowser(parent)
{
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WordWrap);
    setReadOnly(true);
    setCursorWidth(kCursorWidth);
    // Links are ours to open (OpenLink); the view never navigates.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    m_copyAction = AddAction(tr("&Copy"), QStringLiteral("copy"), &KxTextBrowser::SlotCopy);
    m_selectAllAction = AddAction(tr("Select &All"), QStringLiteral("selection"), &KxTextBrowser::SlotSelectAll);
    m_printAction = AddAction(tr("Print..."), QStringLiteral("printer3"), &KxTextBrowser::SlotPrint);
    m_saveAllAction = AddAction(tr("Save to File..."), QStringLiteral("disk_blue"), &KxTextBrowser::SlotSaveAll);
    m_saveSelectionAction =
        AddAction(tr("Save Selection to File..."), QStringLiteral("disk_blue_window"), &KxTextBrowser::SlotSaveSelection);
    setHtml(QStringLiteral("<qt type=detail>"));
    moveCursor(QTextCursor::End);
    // The selection state comes from this signal; BuildContextMenu reads the stored flag.
    connect(this, &QTextEdit::copyAvailable, this, &KxTextBrowser::SlotCopyAvailable);
    connect(this, &QTextBrowser::anchorClicked, this, &KxTextBrowser::OpenLink);
    connect(verticalScrollBar(), &QScrollBar::sliderPressed, this, &KxTextBrowser::SignalMousePress);
    connect(verticalScrollBar(), &QScrollBar::sliderReleased, this, &KxTextBrowser::SignalMouseRelease);
}

KxTextBrowser::~KxTextBrowser()
{
    // Removes the actions while the object is still a KxTextBrowser. Left alone, they would go
    // later as children, in the base class's destructor.
    for (QAction* action : {m_copyAction, m_selectAllAction, m_printAction, m_saveAllAction, m_saveSelectionAction}) {
        disconnect(action, nullptr, this, nullptr);
        removeAction(action);
        delete action;
    }
}

QAction* KxTextBrowser::AddAction(const QString& text, const QString& icon, void (KxTextBrowser::*slot)())
{
    auto* action = new QAction(KX::Picture(icon), text, this);
    connect(action, &QAction::triggered, this, slot);
    // Adding the action to the widget, beyond making it a child, is what lets its shortcut work
    // from the view.
    addAction(action);
    return action;
}

QString KxTextBrowser::GetText(bool html, bool selectionOnly) const
{
    if (selectionOnly) {
        // A fragment's plain text has ordinary line breaks, where the cursor's selectedText()
        // would give Unicode paragraph separators.
        const QTextDocumentFragment selection = textCursor().selection();
        return html ? selection.toHtml() : selection.toPlainText();
    }
    return html ? document()->toHtml() : document()->toPlainText();
}

void KxTextBrowser::SetCopyShortcut(bool on)
{
    // An empty key sequence takes the shortcut away; the menu entry stays.
    m_copyAction->setShortcut(on ? QKeySequence(QKeySequence::Copy) : QKeySequence());
}

// Gives callers outside the class a way to the protected handler, with an event of their own
// making.
void KxTextBrowser::ShowContextMenu(QContextMenuEvent* event)
{
    contextMenuEvent(event);
}

// The menu has no parent, so the caller must delete it. The actions still belong to the view and
// outlive each menu.
QMenu* KxTextBrowser::BuildContextMenu()
{
    const bool empty = document()->toPlainText().isEmpty();
    auto* menu = new QMenu(tr("Text Options"));
    menu->setWindowFlags(menu->windowFlags() | Qt::WindowStaysOnTopHint);
    menu->addAction(m_copyAction);
    menu->addAction(m_printAction);
    menu->addAction(m_saveAllAction);
    menu->addAction(m_saveSelectionAction);
    menu->addSeparator();
    menu->addAction(m_selectAllAction);
    m_copyAction->setEnabled(m_copyAvailable);
    m_saveSelectionAction->setEnabled(m_copyAvailable);
    m_printAction->setEnabled(!empty);
    m_saveAllAction->setEnabled(!empty);
    m_selectAllAction->setEnabled(!empty);
    return menu;
}

// The menu opens where the pointer is: the QML proxy's events carry a screen position as their
// position, the view's own a position in the view, and both carry the pointer's screen position.
void KxTextBrowser::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = BuildContextMenu();
    // Blocks until the menu closes, so the menu can be deleted right after.
    menu->exec(event->globalPos());
    delete menu;
}

void KxTextBrowser::SlotCopyAvailable(bool available)
{
    m_copyAvailable = available;
}

void KxTextBrowser::SlotCopy()
{
    const QString plain = GetText(false, true);
    const QString html = GetText(true, true);
    // The plain text is tested because toHtml() returns document markup even for an empty
    // selection. With nothing selected the clipboard keeps its content.
    if (!plain.isEmpty()) {
        QClipboard* clipboard = QApplication::clipboard();
        // The clipboard takes ownership of the data it is given, so each of the two modes needs an
        // object of its own.
        const auto mime = [&plain, &html] {
            auto* data = new QMimeData;
            data->setHtml(html);
            data->setText(plain);
            return data;
        };
        clipboard->setMimeData(mime(), QClipboard::Clipboard);
        if (clipboard->supportsSelection())
            clipboard->setMimeData(mime(), QClipboard::Selection);
    }
    // textCursor() returns a copy; the selection disappears from the view only once the copy is
    // set back.
    QTextCursor cursor = textCursor();
    cursor.clearSelection();
    setTextCursor(cursor);
}

void KxTextBrowser::SlotSelectAll()
{
    selectAll();
}

void KxTextBrowser::SlotSaveAll()
{
    SaveToFile(false);
}

void KxTextBrowser::SlotSaveSelection()
{
    SaveToFile(true);
}

void KxTextBrowser::SlotChangeFont()
{
    bool accepted = false;
    // The dialog starts from the current font, and cancelling it leaves that font in place.
    const QFont chosen = QFontDialog::getFont(&accepted, font(), nullptr);
    if (accepted)
        setFont(chosen);
}

// Takes the same route as a click, so a call from code does not replace the shown document either.
void KxTextBrowser::setSource(const QUrl& url)
{
    OpenLink(url);
}

// Chat text comes from peers: only web and mail links leave the program, and never a file.
void KxTextBrowser::OpenLink(const QUrl& url)
{
    QByteArray encoded = url.toEncoded();
    // Cut before the scheme check, so that the string checked and the string opened are the same.
    const int zero = encoded.indexOf('\0');
    if (zero >= 0)
        encoded.truncate(zero);
    const QString target = QString::fromUtf8(encoded);
    if (OpensOutside(QUrl(target)))
        shellOpen(target);
}

// Pictures of the chat's own emoticons only: a line cannot make the view read a file or the
// network. A refusal must be a value: for a null one the document would read the file itself.
QVariant KxTextBrowser::loadResource(int type, const QUrl& name)
{
    if (type != QTextDocument::ImageResource)
        return QString(QLatin1String(""));
    // ":/…" makes no valid URL, but its path is the resource path.
    QString path;
    // Turns "qrc:/a/b.png" into ":/a/b.png". A name without a scheme keeps its path as it is, and
    // for other schemes, such as http or file, the path stays unset.
    if (name.scheme() == QLatin1String("qrc"))
        path = QLatin1Char(':') + name.path();
    else if (name.scheme().isEmpty())
        path = name.path();
    const QImage picture = ChatEmoticons::Picture(path);
    if (!picture.isNull())
        return picture;
    // One transparent pixel is a valid image, so the document takes it as the answer and looks no
    // further.
    QImage nothing(1, 1, QImage::Format_ARGB32_Premultiplied);
    nothing.fill(Qt::transparent);
    return nothing;
}

void KxTextBrowser::mousePressEvent(QMouseEvent* event)
{
    // Setting focus on a widget that already has it does nothing; dropping it first makes every
    // press produce a fresh focus-in event.
    clearFocus();
    setFocus(Qt::OtherFocusReason);
    // Sent before the base handling, so listeners run before the press changes the cursor or
    // selection.
    emit SignalMousePress();
    QTextBrowser::mousePressEvent(event);
}

void KxTextBrowser::mouseReleaseEvent(QMouseEvent* event)
{
    emit SignalMouseRelease();
    QTextBrowser::mouseReleaseEvent(event);
}

void KxTextBrowser::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Here the base class goes first, so the double-clicked word is already selected when
    // listeners hear of it.
    QTextBrowser::mouseDoubleClickEvent(event);
    emit SignalDoubleClicked();
}
