/*
 * Wires the main window's chat widgets to the dock and looks after the transcript view.
 * AttachWidgets stores the pointers, sets the widgets up and connects their signals and the
 * participant registry's; until then the methods that use the view or the input find null pointers
 * and skip their work. A line has two destinations: AppendToTranscript adds it to a participant's
 * record, ShowLine puts it in the view. m_autoScroll, kept in step with the scroll button, decides
 * whether ShowLine follows the end. SlotConnectedCall resets the targets at either end of a call.
 */
#include "panels/chatdockwidget.h"

#include "panels/chatformatter.h"
#include "panels/cparticipant.h"
#include "panels/ipanelhost.h"
#include "panels/kxtextbrowser.h"
#include "panels/kxtextedit.h"
#include "panels/participanticons.h"
#include "panels/participantlistdockwidget.h"

#include "prefs/pref.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollBar>

using namespace KX;

const QColor ChatDockWidget::kUnreadColour(255, 0, 0);
const QColor ChatDockWidget::kSelectionColour(0, 191, 255);
const QColor ChatDockWidget::kReplySelectionColour(238, 130, 238);

namespace {

const QString kScrollKey = QStringLiteral("mem_chatScroll");

} // namespace

ChatDockWidget::ChatDockWidget(QWidget* parent)
    : KxDockWidget(parent, QStringLiteral("chat"))
    , m_unreadIcon(ParticipantIcon(QStringLiteral(":/Images/Resources/message_add.png")))
    , m_readIcon(ParticipantIcon(QStringLiteral(":/Images/Resources/blank.png")))
    , m_publicLabel(tr("Public Chat"))
    , m_moderatorsLabel(tr("All Moderators"))
{
    setWindowTitle(tr("Text Chat"));
}

// The widgets belong to the form and may outlive the dock. Signals are disconnected before each
// clear, since emptying the box or the view could otherwise call slots of a dock that is being
// destroyed. The guarded pointers are null when the form went first.
ChatDockWidget::~ChatDockWidget()
{
    if (m_scrollButton)
        Pref::UnbindWidget(m_scrollButton);
    if (m_targetBox) {
        m_targetBox->disconnect(this);
        m_targetBox->clear();
    }
    if (m_chatView) {
        m_chatView->disconnect(this);
        m_chatView->clear();
    }
}

void ChatDockWidget::AttachWidgets(IPanelHost* host, ParticipantListDockWidget* participants, QComboBox* targets,
                                   KxTextBrowser* view, KxTextEdit* input, QLabel* prompt, QAbstractButton* sendButton,
                                   QAbstractButton* scrollButton)
{
    m_host = host;
    m_participants = participants;
    m_targetBox = targets;
    m_chatView = view;
    m_chatInput = input;
    m_toLabel = prompt;
    m_sendButton = sendButton;
    m_scrollButton = scrollButton;

    SetSelectionColours(kSelectionColour, Qt::white);
    if (m_chatInput) {
        QPalette palette = m_chatInput->palette();
        palette.setColor(QPalette::Highlight, kSelectionColour);
        palette.setColor(QPalette::HighlightedText, Qt::white);
        m_chatInput->setPalette(palette);
        m_chatInput->setEnabled(false);
        m_chatInput->setToolTip(tr("Chat Not Allowed"));
        connect(m_chatInput, &KxTextEdit::SignalEnterPressed, this, &ChatDockWidget::SlotEnterPressed,
                Qt::UniqueConnection);
    }
    if (m_chatView) {
        // These are plain connections: attaching the same view a second time would run each slot
        // twice.
        connect(m_chatView, &KxTextBrowser::SignalDoubleClicked, this, &ChatDockWidget::SlotTextBrowserDoubleClicked);
        connect(m_chatView, &KxTextBrowser::SignalMousePress, this, &ChatDockWidget::SlotTextBrowserMousePressed);
        connect(m_chatView, &KxTextBrowser::SignalMouseRelease, this, &ChatDockWidget::SlotTextBrowserMouseReleased);
        m_chatView->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        // Queued: the selection is complete when the slot reads it.
        connect(m_chatView, &QTextEdit::selectionChanged, this, &ChatDockWidget::SlotChatSelected, Qt::QueuedConnection);
        connect(m_chatView->verticalScrollBar(), &QScrollBar::actionTriggered, this, &ChatDockWidget::SlotSliderAction);
        connect(m_chatView->verticalScrollBar(), &QScrollBar::sliderMoved, this, &ChatDockWidget::SlotSliderMoved);
    }
    if (m_targetBox) {
        m_targetBox->setIconSize(QSize(kIconSide, kIconSide));
        // Passes on the entry's text instead of its index; when the box is emptied the index is -1
        // and the text is empty.
        connect(m_targetBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                [this](int index) { SlotChatToChanged(m_targetBox->itemText(index)); });
    }
    // Names reach the prompt: it shows them as they are, never as markup.
    if (m_toLabel) {
        QFont font = this->font();
        font.setPointSize(kPromptPointSize);
        m_toLabel->setFont(font);
        m_toLabel->setTextFormat(Qt::PlainText);
    }
    if (m_sendButton)
        connect(m_sendButton, &QAbstractButton::clicked, this, &ChatDockWidget::SlotEnterPressed, Qt::UniqueConnection);
    if (m_scrollButton) {
        m_scrollButton->setCheckable(true);
        connect(m_scrollButton, &QAbstractButton::toggled, this, &ChatDockWidget::SlotScrollPressed);
        Pref::BindWidget(m_scrollButton, kScrollKey, true);
        // Read from the button after binding and applied by a direct call: SlotScrollPressed
        // returns early when the state already matches, so it cannot be relied on for the first
        // scroll.
        m_autoScroll = m_scrollButton->isChecked();
        ApplyAutoScroll();
    }
    if (participants) {
        using D = ParticipantListDockWidget;
        const auto unique = Qt::UniqueConnection;
        connect(participants, &D::SignalParticipantEnter, this, &ChatDockWidget::SlotParticipantEnter, unique);
        connect(participants, &D::SignalParticipantUpdate, this, &ChatDockWidget::SlotParticipantUpdate, unique);
        connect(participants, &D::SignalParticipantLeave, this, &ChatDockWidget::SlotParticipantLeave, unique);
        connect(participants, &D::SignalInit, this, &ChatDockWidget::SlotInit, unique);
        connect(participants, &D::SignalReannounceLeave, this, &ChatDockWidget::SlotParticipantLeave, unique);
        connect(participants, &D::SignalReannounceEnter, this, &ChatDockWidget::SlotParticipantEnter, unique);
    }
}

void ChatDockWidget::resizeEvent(QResizeEvent* event)
{
    KxDockWidget::resizeEvent(event);
    if (!m_chatInput)
        return;
    // A dock 300 high gives an input of 60, and 200 gives 40. At 190 the fifth is 38, under the
    // minimum, so the input drops to 30.
    const int height = event->size().height() / kInputHeightDivisor;
    m_chatInput->setFixedHeight(height < kMinInputHeight ? kSmallInputHeight : height);
}

void ChatDockWidget::changeEvent(QEvent* event)
{
    KxDockWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        RetranslateChannels();
}

HRESULT ChatDockWidget::SlotScrollPressed(bool on)
{
    if (on == m_autoScroll)
        return S_FALSE;
    m_autoScroll = on;
    return ApplyAutoScroll();
}

HRESULT ChatDockWidget::ApplyAutoScroll()
{
    if (!m_chatView)
        return E_FAIL;
    // On jumps to the newest line; off scrolls only as far as needed to show the view's text
    // cursor.
    if (m_autoScroll)
        m_chatView->verticalScrollBar()->setValue(m_chatView->verticalScrollBar()->maximum());
    else
        m_chatView->ensureCursorVisible();
    return S_OK;
}

HRESULT ChatDockWidget::SlotSliderAction(int)
{
    return S_FALSE;
}

HRESULT ChatDockWidget::SlotSliderMoved(int)
{
    return S_FALSE;
}

void ChatDockWidget::ClearChat()
{
    if (m_chatView)
        m_chatView->clear();
}

void ChatDockWidget::PrintChat()
{
    if (m_chatView)
        m_chatView->SlotPrint();
}

void ChatDockWidget::SaveChat()
{
    if (m_chatView)
        m_chatView->SlotSaveAll();
}

void ChatDockWidget::SetCopyShortcut(bool on)
{
    if (m_chatView)
        m_chatView->SetCopyShortcut(on);
}

// The targets go with the call; the transcripts go with the records.
void ChatDockWidget::SlotConnectedCall(bool keepText)
{
    m_replyTarget.clear();
    if (m_targetBox)
        m_targetBox->clear();
    // Cleared after the box, because emptying that can run SlotChatToChanged, which would
    // otherwise have the last word on the target.
    m_currentTarget.clear();
    // A new call starts afresh; at the end of one what was sent stays, to tell what was lost.
    if (keepText)
        m_sent.clear();
    // The flag treats the two stores in opposite ways: true empties m_sent and keeps the view,
    // false keeps m_sent and empties the view.
    if (!keepText)
        ClearChat();
}

void ChatDockWidget::SlotTextBrowserMousePressed()
{
    // Dragging in the text selects it; the panel is held still from press to release so that the
    // same drag does not move it.
    if (m_host)
        m_host->SetChatPanelDraggable(false);
}

void ChatDockWidget::SlotTextBrowserMouseReleased()
{
    if (m_host)
        m_host->SetChatPanelDraggable(true);
}

HRESULT ChatDockWidget::AppendToTranscript(CParticipant* p, const QString& line)
{
    if (!p)
        return E_INVALIDARG;
    // The break follows the line, so the history ends with one after each call and the next line
    // can be appended as it is.
    p->chatHistory += line + QLatin1String(ChatFormatter::kLineBreak);
    return S_OK;
}

void ChatDockWidget::AppendToTranscriptOfCall(const QString& callGuid, const QString& line)
{
    // When no record is found for the call, the line is dropped without a report.
    if (CParticipant* p = Find(callGuid))
        AppendToTranscript(p, line);
}

// Each line is a paragraph of its own, always read as HTML and never taking the format of the
// line before it.
void ChatDockWidget::ShowLine(const QString& line)
{
    if (!m_chatView)
        return;
    QTextDocument* document = m_chatView->document();
    // A separate cursor writes at the end of the document, wherever the view's own cursor stands.
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    // An empty document already has one block; inserting another would leave a blank paragraph on
    // top.
    if (!document->isEmpty())
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    cursor.insertHtml(line);
    // The maximum is read after the insertion, as the new line may have extended the range.
    if (m_autoScroll)
        m_chatView->verticalScrollBar()->setValue(m_chatView->verticalScrollBar()->maximum());
}
