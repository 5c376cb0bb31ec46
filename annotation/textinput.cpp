/*
 * Runs the editing of a canvas's texts, from a click on the canvas to a placed frame and back into
 * the editor. A click creates a frame with a negative number, which m_currentFrame alone holds;
 * Done renders it, gives it an id and moves it into m_frames. Reopening a placed frame loads its
 * text and keeps a backup, which Cancel renders again. Frames can also be set aside in groups on
 * the m_putAway stack. The frame under edit must be forgotten through endEdit before it is
 * destroyed or put away.
 */
#include "annotation/textinput.h"

#include "core/desktop/pictures.h"

#include "annotation/annotationtoolbar.h"
#include "annotation/cannotationengine.h"
#include "annotation/textdisplayframe.h"
#include "annotation/textedittool.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace {
constexpr int kInputSpacingPx = 5;
constexpr int kButtonRowStretch = 500;
constexpr int kButtonMinHeightPx = 20;
// The editor opens this far above the click, so its text area starts about where the user clicked.
constexpr int kEditorAboveTextPx = 27;
// ...but never within this much of the screen's top edge, where it would hide under panels.
constexpr int kTopMarginPx = 20;
// Added to the button row's width and to the font's point size to get the size of the window for a
// new text.
constexpr int kEditorExtraPx = 300;
} // namespace

TextInput::TextInput(CAnnotationEngine* host, AnnotationToolbar* toolbar, QWidget* canvas)
    : QDialog(canvas)
    , m_host(host)
    , m_toolbar(toolbar)
    , m_canvas(canvas)
{
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint);
    setAutoFillBackground(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kInputSpacingPx);

    m_buttonRow = new QWidget(this);
    m_buttonRow->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(m_buttonRow);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    // The stretch takes the spare width, which pushes the controls to the right end of the row.
    row->addStretch(kButtonRowStretch);
    const auto addButton = [this, row](const QString& tip, const QString& icon) {
        auto* button = new QToolButton(m_buttonRow);
        button->setToolTip(tip);
        button->setIcon(KX::Picture(icon));
        button->setAutoRaise(true);
        button->setMinimumHeight(kButtonMinHeightPx);
        row->addWidget(button);
        return button;
    };
    m_cancel = addButton(tr("Cancel Edit"), QStringLiteral("cancel.png"));
    m_textTool = new TextEditTool(host, toolbar, this);
    row->addWidget(m_textTool);
    m_done = addButton(tr("Edit Done"), QStringLiteral("check.png"));

    m_editor = new QTextEdit(this);
    layout->addWidget(m_buttonRow);
    layout->addWidget(m_editor);

    connect(m_cancel, &QToolButton::clicked, this, &TextInput::SlotCancelTextEdit);
    connect(m_done, &QToolButton::clicked, this, &TextInput::SlotDoneTextEdit);
    connect(m_textTool, &TextEditTool::signalNewFont, this, &TextInput::SlotFontChanged);
    setMouseTracking(true);
    // The dialog filters its own events, so it sees the mouse and key events that its child
    // widgets did not take.
    installEventFilter(this);
    if (m_host)
        m_host->includeWindowInCapture(winId(), true);
}

TextInput::~TextInput()
{
    // A frame that was never placed is in none of the lists, so it is deleted separately. A placed
    // one must not be deleted here, because its list does that.
    if (m_currentFrame && m_currentFrame->frameNumber() < 0)
        delete m_currentFrame;
    qDeleteAll(m_frames);
    for (const QList<TextDisplayFrame*>& set : qAsConst(m_putAway))
        qDeleteAll(set);
}

QColor TextInput::annotationColor() const
{
    return m_toolbar ? m_toolbar->penColor() : QColor(Qt::black);
}

// Resets the editor to an empty text in the bar's current font and alignment. When a placed frame
// is opened, its own text, font and colour are loaded over this afterwards.
void TextInput::prepareEditor()
{
    m_editor->setFocusPolicy(Qt::StrongFocus);
    m_editor->setFocus();
    m_editor->clear();
    // Moving the cursor resets the format for typing: the font and colour come after.
    m_editor->moveCursor(QTextCursor::Start);
    const QFont font = m_textTool->font();
    // The widget's font is the default for the document; the current font applies to what is typed
    // next.
    m_editor->setFont(font);
    m_editor->setCurrentFont(font);
    m_editor->setAlignment(m_textTool->alignment());
    m_editor->setTextColor(annotationColor());
    m_editor->ensureCursorVisible();
}

// The limits work in canvas coordinates, and the screen offset is added last. A click at (40, 200)
// gives (40, 173), or (1960, 173) with an offset of (1920, 0). A click at y = 47 gives 20, which
// is raised to 21.
void TextInput::placeAt(const QPoint& canvasPoint, const QSize& size)
{
    const int x = qMax(0, canvasPoint.x());
    int y = canvasPoint.y() - kEditorAboveTextPx;
    if (y <= kTopMarginPx)
        y = kTopMarginPx + 1;
    setGeometry(QRect(QPoint(x, y) + m_screenOffset, size));
}

void TextInput::showTextEditor(const QPoint& position)
{
    // A new text that was neither finished nor cancelled has no other owner, so it goes before its
    // pointer is overwritten.
    if (m_currentFrame && m_currentFrame->frameNumber() < 0)
        delete m_currentFrame;
    m_currentFrame = new TextDisplayFrame(m_host, m_toolbar, position, this);
    m_backup.reset();
    prepareEditor();
    // With a 12 point font the window becomes 12 + 300 = 312 pixels high.
    const int points = (m_toolbar ? m_toolbar->annotationFont() : font()).pointSize();
    placeAt(position, QSize(m_buttonRow->minimumSizeHint().width() + kEditorExtraPx, points + kEditorExtraPx));
    show();
    raise();
    activateWindow();
}

void TextInput::showTextEditor(TextDisplayFrame* frame)
{
    if (!frame)
        return;
    // This clears the editor, so it has to run before the frame's text is loaded.
    prepareEditor();
    if (m_host)
        m_host->includeWindowInCapture(winId(), true);
    m_currentFrame = frame;
    // The editor works on a copy; the frame keeps its text until Done.
    m_backup.reset(frame->text() ? frame->text()->clone() : nullptr);
    if (frame->text()) {
        m_editor->setFont(frame->text()->defaultFont());
        m_editor->setHtml(frame->text()->toHtml());
    }
    m_editor->moveCursor(QTextCursor::End);
    // The colour has to follow the cursor move, which takes over the format at the end of the
    // text. A frame has no valid colour until Done has stored one, and the pen colour stands in
    // until then.
    m_editor->setTextColor(frame->textColor().isValid() ? frame->textColor() : annotationColor());
    placeAt(frame->pos(), frame->size());
    show();
    raise();
    activateWindow();
}

// Blanks count as text: a single space makes this false.
bool TextInput::editorIsEmpty() const
{
    return m_editor->document()->isEmpty();
}

// Forgets the frame without destroying it, so callers take their own pointer first.
void TextInput::endEdit()
{
    m_currentFrame = nullptr;
    m_backup.reset();
}

void TextInput::SlotDoneTextEdit()
{
    hide();
    TextDisplayFrame* frame = m_currentFrame;
    if (!frame)
        return;
    if (editorIsEmpty()) {
        // An emptied text goes: a new one is never placed, a placed one leaves with its shape.
        endEdit();
        if (frame->frameNumber() < 0)
            delete frame;
        else
            deleteFrame(frame->frameNumber());
        return;
    }
    frame->renderText(m_editor->document());
    frame->setTextColor(m_editor->textColor());
    if (m_moved) {
        m_moved = false;
        // This belongs between renderText, which still uses the old position, and makeMovable,
        // which moves the frame to the new one. The frame lands where the top left corner of the
        // text area stands.
        frame->setPosition(m_canvas->mapFromGlobal(m_editor->mapToGlobal(QPoint(0, 0))));
    }
    frame->makeMovable();
    frame->show();
    // Only a new frame is numbered, listed and announced. An edited one keeps its id and its place
    // in the list, and no signal goes out for it.
    if (frame->frameNumber() < 0) {
        frame->setFrameNumber(m_nextFrameNumber++);
        m_frames.append(frame);
        emit signalTextReady(m_editor->document()->toHtml(), frame->geometry(), frame->frameNumber());
    }
    endEdit();
}

void TextInput::SlotCancelTextEdit()
{
    hide();
    TextDisplayFrame* frame = m_currentFrame;
    if (!frame)
        return;
    // Taken out first because endEdit resets m_backup.
    const std::unique_ptr<QTextDocument> backup = std::move(m_backup);
    endEdit();
    if (frame->frameNumber() < 0) {
        delete frame;
        return;
    }
    // The frame was hidden while it was edited: it comes back as it was.
    if (backup)
        frame->renderText(backup.get());
    frame->makeMovable();
    frame->show();
}

// The base class is not called, since the slot hides the dialog itself. With no edit open, hiding
// is all that happens.
void TextInput::reject()
{
    SlotCancelTextEdit();
}

// Applies the bar's font to three places: the document's default, the selected text and the format
// for typing. The toolbar gets it too, so the next new text is sized from it.
void TextInput::SlotFontChanged(const QFont& font)
{
    const QColor color = annotationColor();
    m_editor->setFont(font);
    m_editor->setTextColor(color);
    m_editor->document()->setDefaultFont(font);
    if (m_toolbar)
        m_toolbar->setAnnotationFont(font);
    // Merging changes font and colour and leaves the other properties of the selected text alone.
    QTextCharFormat format;
    format.setFont(font);
    format.setForeground(QBrush(color));
    QTextCursor cursor = m_editor->textCursor();
    cursor.mergeCharFormat(format);
    m_editor->mergeCurrentCharFormat(format);
    m_editor->setTextCursor(cursor);
}

// Affects the paragraph the cursor is in, or the selected ones, not the whole text.
void TextInput::SlotTextLeft()
{
    m_editor->setAlignment(Qt::AlignLeft);
}

void TextInput::SlotTextRight()
{
    m_editor->setAlignment(Qt::AlignRight);
}

void TextInput::SlotTextCenter()
{
    m_editor->setAlignment(Qt::AlignCenter);
    QTextBlockFormat format;
    format.setAlignment(Qt::AlignCenter);
    m_editor->textCursor().mergeBlockFormat(format);
}

void TextInput::SlotTextJustify()
{
    m_editor->setAlignment(Qt::AlignJustify);
    QTextBlockFormat format;
    format.setAlignment(Qt::AlignJustify);
    // The first paragraph is justified too, wherever the cursor stands.
    QTextCursor first(m_editor->document()->firstBlock());
    first.mergeBlockFormat(format);
    // Moving the cursor resets the format for typing; what was set for it stays.
    const QTextCharFormat typing = m_editor->currentCharFormat();
    m_editor->moveCursor(QTextCursor::Start);
    m_editor->setCurrentCharFormat(typing);
}

// Looks through the placed frames only; sets that are put away are not searched.
void TextInput::deleteFrame(int number)
{
    for (int i = 0; i < m_frames.size(); ++i) {
        TextDisplayFrame* frame = m_frames.at(i);
        if (frame->frameNumber() != number)
            continue;
        // Off the list first, so the destructor cannot delete the frame a second time while its
        // deferred deletion is pending.
        m_frames.removeAt(i);
        if (m_currentFrame == frame) {
            hide();
            endEdit();
        }
        frame->hide();
        // The frame's own menu may be what asked for this: it goes once that has returned.
        frame->deleteLater();
        emit signalTextDelete(number);
        return;
    }
}

// Frames die at once, unlike in deleteFrame, so this must not be called from a slot of one of
// them. Sets put away and a new text still being typed are left alone.
void TextInput::deleteAllFrames()
{
    if (m_currentFrame && m_frames.contains(m_currentFrame))
        endEdit();
    qDeleteAll(m_frames);
    m_frames.clear();
}

void TextInput::dropPutAwayFrames()
{
    for (const QList<TextDisplayFrame*>& set : qAsConst(m_putAway))
        qDeleteAll(set);
    m_putAway.clear();
}

// An empty set is kept as well, so each call is matched by one bringBackFrames. An edit of a
// placed frame is dropped, while a new text can go on being typed.
void TextInput::putAwayFrames()
{
    if (m_currentFrame && m_frames.contains(m_currentFrame)) {
        hide();
        endEdit();
    }
    for (TextDisplayFrame* frame : qAsConst(m_frames))
        frame->hide();
    m_putAway.append(std::exchange(m_frames, {}));
}

bool TextInput::bringBackFrames()
{
    if (m_putAway.isEmpty())
        return false;
    const QList<TextDisplayFrame*> set = m_putAway.takeLast();
    for (TextDisplayFrame* frame : set)
        frame->show();
    // Returned frames go behind those placed since: with 0 and 1 put away and 2 placed later, the
    // list becomes 2, 0, 1.
    m_frames += set;
    return true;
}

void TextInput::lockFrames()
{
    for (TextDisplayFrame* frame : qAsConst(m_frames))
        frame->makeFixed();
}

bool TextInput::unlockFrames()
{
    for (TextDisplayFrame* frame : qAsConst(m_frames))
        frame->makeMovable();
    return !m_frames.isEmpty();
}

bool TextInput::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != this)
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Measured from the frame geometry because move() positions a window including its border.
        if (mouse->button() == Qt::LeftButton)
            m_dragOffset = mouse->globalPos() - frameGeometry().topLeft();
        return true;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->buttons() & Qt::LeftButton) {
            move(mouse->globalPos() - m_dragOffset);
            // Tells Done to put the text where the dialog was dragged instead of at the frame's
            // old position.
            m_moved = true;
        }
        return true;
    }
    // The other keys that get this far are swallowed, so QDialog does not act on Enter.
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            SlotCancelTextEdit();
        return true;
    default:
        return false;
    }
}
