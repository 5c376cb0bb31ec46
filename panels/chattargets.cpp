// The chat's targets, its permissions, the input's state, unread marks and private replies picked
// in the public chat.
#include "panels/chatdockwidget.h"

#include "panels/cparticipant.h"
#include "panels/ipanelhost.h"
#include "panels/ipanelsession.h"
#include "panels/kxtextbrowser.h"
#include "panels/kxtextedit.h"
#include "panels/participantlistdockwidget.h"

#include "prefs/pref.h"

#include "core/services/textutils.h"

#include <QComboBox>
#include <QLabel>
#include <QTextBlock>
#include <QTimer>

using namespace KX;

namespace {

constexpr int kUnreadRole = Qt::UserRole + 1;

bool SameId(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool IsChannelCall(const QString& call)
{
    return SameId(call, kPublicChatChannel) || SameId(call, kModeratorsChatChannel);
}

bool IsChannel(const CParticipant* p)
{
    return IsChannelCall(p->CallText());
}

bool Privileged(const CParticipant* p)
{
    return p->host || p->presenter || p->moderator;
}

// Names the engine gives calls it knows only by id.
bool IsBracedName(const CParticipant* p)
{
    return p->displayName.startsWith(QLatin1Char('{')) && p->displayName.endsWith(QLatin1Char('}'))
           && p->terminalType != TerminalType::Client;
}

} // namespace

CParticipant* ChatDockWidget::Find(const QString& callGuid) const
{
    CParticipant* p = nullptr;
    if (m_participants)
        m_participants->FindParticipantByCall(callGuid, &p);
    return p;
}

CParticipant* ChatDockWidget::FindByName(const QString& displayName) const
{
    CParticipant* p = nullptr;
    if (m_participants)
        m_participants->FindParticipantByName(displayName, &p);
    return p;
}

CParticipant* ChatDockWidget::Local() const
{
    return m_participants ? m_participants->LocalParticipant() : nullptr;
}

bool ChatDockWidget::ModeratesChat() const
{
    const PanelRights rights = panelSession()->Rights();
    return rights.detailModerator || (rights.limitedModerator && rights.prlm);
}

int ChatDockWidget::FindTargetIndex(const QString& text) const
{
    return m_targetBox ? m_targetBox->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) : -1;
}

int ChatDockWidget::FindTargetByCall(const QString& callGuid) const
{
    if (!m_targetBox)
        return -1;
    for (int i = 0; i < m_targetBox->count(); ++i)
        if (SameId(m_targetBox->itemData(i).toString(), callGuid))
            return i;
    return -1;
}

// A channel's entry is known by the channel's id: a participant who calls itself "Public Chat"
// gets an entry of its own, never the channel's.
bool ChatDockWidget::IsChannelEntry(const QString& text, const QString& channel) const
{
    const QString id = channel.isEmpty() ? kPublicChatChannel : channel;
    const int index = FindTargetIndex(text);
    if (index >= 0)
        return SameId(m_targetBox->itemData(index).toString(), id);
    return text == (SameId(id, kPublicChatChannel) ? m_publicLabel : m_moderatorsLabel);
}

void ChatDockWidget::RetranslateChannels()
{
    const QString publicBefore = m_publicLabel;
    const QString moderatorsBefore = m_moderatorsLabel;
    m_publicLabel = tr("Public Chat");
    m_moderatorsLabel = tr("All Moderators");
    setWindowTitle(tr("Text Chat"));
    QString chosen;
    for (const auto& [channel, label] : {std::pair{kPublicChatChannel, m_publicLabel},
                                         std::pair{kModeratorsChatChannel, m_moderatorsLabel}}) {
        // The channel's record is renamed too: the name its notices and "Privately to" lines
        // carry, and the name its entry's transcript is found by.
        QString name = label;
        if (CParticipant* record = Find(channel); record && m_participants) {
            m_participants->RenameParticipant(record, label);
            name = record->displayName;
        }
        const int index = FindTargetByCall(channel);
        const QString before = index >= 0 ? m_targetBox->itemText(index)
                                          : (channel == kPublicChatChannel ? publicBefore : moderatorsBefore);
        if (index >= 0)
            m_targetBox->setItemText(index, name);
        // The chosen target is kept by its text: a channel chosen stays chosen under its new name.
        if (m_currentTarget == before)
            chosen = name;
    }
    if (!chosen.isEmpty())
        m_currentTarget = chosen;
    // The prompt (in a meeting or out of one) says again what the input takes, in the language.
    UpdateInputState(m_currentTarget, m_currentTarget.isEmpty() ? nullptr : FindByName(m_currentTarget));
}

bool ChatDockWidget::IsModeratorsCurrent() const
{
    return IsChannelEntry(m_currentTarget, kModeratorsChatChannel);
}

QString ChatDockWidget::PublicEntryText() const
{
    const int index = FindTargetByCall(kPublicChatChannel);
    return index >= 0 ? m_targetBox->itemText(index) : m_publicLabel;
}

bool ChatDockWidget::IsMarkedUnread(int entry) const
{
    return m_targetBox && m_targetBox->itemData(entry, kUnreadRole).toBool();
}

// Entries are kept by call: a renamed participant keeps its entry under the new name. A caller
// known only to the voice bridge has no call a private line could go to, so it has no entry.
HRESULT ChatDockWidget::UpdateTarget(CParticipant* p)
{
    if (!p)
        return E_INVALIDARG;
    if (p->isLocal || !m_targetBox)
        return S_FALSE;
    const PanelRights rights = panelSession()->Rights();
    const bool listed = IsChannel(p)
                        || (!p->callGuid.isNull()
                            && (Privileged(p) || m_allowPrivateChatToGuests || (rights.limitedModerator && rights.prlm)));
    const int index = FindTargetByCall(p->CallText());
    if (!listed) {
        if (index >= 0)
            m_targetBox->removeItem(index);
        return S_FALSE;
    }
    if (index >= 0) {
        if (!p->displayName.isEmpty() && m_targetBox->itemText(index) != p->displayName) {
            m_targetBox->setItemText(index, p->displayName);
            if (index == m_targetBox->currentIndex()) {
                m_currentTarget = p->displayName;
                UpdateInputState(m_currentTarget, p);
            }
        }
        return S_FALSE;
    }
    if (p->displayName.isEmpty() || IsBracedName(p))
        return S_FALSE;
    // Participants already in the meeting can be announced before the channels are: the channels
    // still head the list, so its first entry is the public chat.
    int at = m_targetBox->count();
    if (IsChannel(p)) {
        at = 0;
        while (at < m_targetBox->count() && IsChannelCall(m_targetBox->itemData(at).toString()))
            ++at;
    }
    m_targetBox->insertItem(at, m_readIcon, p->displayName, p->CallText());
    return S_OK;
}

HRESULT ChatDockWidget::SlotParticipantEnter(CParticipant* p)
{
    const HRESULT result = UpdateTarget(p);
    if (m_targetBox && m_targetBox->currentIndex() < 0 && m_targetBox->count() > 0)
        m_targetBox->setCurrentIndex(0);
    return result;
}

// The entry chosen stays chosen, wherever the change moved it.
HRESULT ChatDockWidget::SlotParticipantUpdate(CParticipant* p)
{
    if (!p)
        return E_INVALIDARG;
    if (p->terminalType != TerminalType::Client || !m_targetBox)
        return S_FALSE;
    const QString chosen = m_targetBox->currentData().toString();
    const HRESULT result = UpdateTarget(p);
    const int index = FindTargetByCall(chosen);
    if (index >= 0 && index != m_targetBox->currentIndex())
        m_targetBox->setCurrentIndex(index);
    RefreshModeratorsInput();
    return result;
}

HRESULT ChatDockWidget::SlotParticipantLeave(CParticipant* p)
{
    const HRESULT result = RemoveTarget(p);
    // The leaving record is still listed: it is counted once it is gone.
    if (p && p->moderator)
        QTimer::singleShot(0, this, [this] { RefreshModeratorsInput(); });
    return result;
}

HRESULT ChatDockWidget::RemoveTarget(CParticipant* p)
{
    if (!p || p->displayName.isEmpty())
        return E_FAIL;
    if (SameId(p->CallText(), kPublicChatChannel) && m_host && m_host->IsCurrentSessionOpen())
        return S_FALSE;
    const int index = FindTargetByCall(p->CallText());
    if (index < 0)
        return S_FALSE;
    m_targetBox->removeItem(index);
    return S_OK;
}

void ChatDockWidget::SlotInit(ParticipantListDockWidget*)
{
    if (!m_participants)
        return;
    m_participants->SlotParticipantEnter(kPublicChatChannel, kPublicChatChannel, TerminalType::Channel, m_publicLabel);
    m_participants->SlotParticipantEnter(kModeratorsChatChannel, kModeratorsChatChannel, TerminalType::Channel,
                                         m_moderatorsLabel);
    // A new call opens on the public chat, not on whoever was announced first.
    if (m_targetBox && m_targetBox->count() > 0)
        m_targetBox->setCurrentIndex(0);
}

// A presenter may be chatted with privately even where guests may not; the entry follows the
// participant's rights as they are after the change.
void ChatDockWidget::SetPresentationGranted(const QString& callGuid, bool granted)
{
    if (m_allowPrivateChatToGuests || !m_participants)
        return;
    CParticipant* p = Find(callGuid);
    if (!p || p->isLocal)
        return;
    m_participants->UpdateParticipantState(p, EParticipantState::presenter, granted);
    if (!granted && (p = Find(callGuid)))
        m_participants->UpdateParticipantState(p, EParticipantState::remoteSupport, false);
    if ((p = Find(callGuid)))
        SlotParticipantEnter(p);
}

// The chosen target stays chosen when it is still allowed; otherwise the public chat is, so that
// no text goes to a participant the user did not pick.
HRESULT ChatDockWidget::SetChatPermissions(bool allowPrivateChatToGuests, bool allowPublicChat)
{
    if (allowPrivateChatToGuests == m_allowPrivateChatToGuests && allowPublicChat == m_allowPublicChat)
        return E_FAIL;
    const QString chosen = m_targetBox ? m_targetBox->currentData().toString() : QString();
    const bool privateChanged = allowPrivateChatToGuests != m_allowPrivateChatToGuests;
    m_allowPrivateChatToGuests = allowPrivateChatToGuests;
    m_allowPublicChat = allowPublicChat;
    if (privateChanged && m_participants)
        m_participants->ReannounceParticipants();
    if (m_targetBox && m_targetBox->count() > 0) {
        int index = FindTargetByCall(chosen);
        if (index < 0)
            index = qMax(0, FindTargetByCall(kPublicChatChannel));
        if (index != m_targetBox->currentIndex())
            m_targetBox->setCurrentIndex(index);
    }
    UpdateInputState(m_currentTarget, FindByName(m_currentTarget));
    return S_OK;
}

HRESULT ChatDockWidget::SlotChatToChanged(const QString& text)
{
    m_currentTarget = text;
    CParticipant* p = text.isEmpty() ? nullptr : FindByName(text);
    if (p && m_chatView) {
        QString history = p->chatHistory;
        if (history.endsWith(QLatin1String("<br />\r\n")))
            history.chop(8);
        m_chatView->setHtml(history);
        if (m_autoScroll)
            ApplyAutoScroll();
        const int index = FindTargetIndex(text);
        if (index >= 0) {
            m_targetBox->setItemIcon(index, m_readIcon);
            m_targetBox->setItemData(index, false, kUnreadRole);
        }
        SetUnreadHighlight(false);
    }
    return UpdateInputState(text, p) ? S_FALSE : S_OK;
}

// True when chatting with this target is not allowed.
bool ChatDockWidget::UpdateInputState(const QString& text, CParticipant* p)
{
    const bool isModerators = IsChannelEntry(text, kModeratorsChatChannel);
    const bool isPublic = IsChannelEntry(text, kPublicChatChannel);
    const bool isPrivate = !isModerators && !isPublic && !text.isEmpty();
    // A line to the moderators goes to each moderator this client knows of; with none it would be
    // shown as sent and reach nobody.
    const bool moderatorsKnown = isModerators && !ModeratorRecipients().isEmpty();
    const bool allowed = moderatorsKnown || (p && Privileged(p)) || (isPublic && m_allowPublicChat)
                         || (isPrivate && m_allowPrivateChatToGuests);
    QString prompt;
    if (allowed && (isModerators || isPrivate))
        prompt = tr("Private Chat to '%1'").arg(text);
    else if (allowed)
        prompt = tr("Enter Chat Here:");
    else if (isModerators && !(Local() && (Local()->host || Local()->moderator)))
        prompt = tr("No moderator is known in this meeting: write to the presenter or in Public Chat");
    else if (isModerators)
        prompt = tr("No other moderator is known in this meeting");
    else
        prompt = m_allowPublicChat ? tr("Chat Not Allowed") : tr("Public Chat Not Allowed");
    if (m_chatInput) {
        m_chatInput->setEnabled(allowed);
        // A prompt holds a participant's name: shown as text, never as markup.
        m_chatInput->setToolTip(plainToolTip(prompt));
        // Why the input takes nothing shows in it, where the docked chat has no prompt line.
        m_chatInput->SetHint(allowed ? QString() : prompt);
    }
    if (m_toLabel)
        m_toLabel->setText(prompt);
    if (!m_autoScroll && m_chatView)
        m_chatView->ensureCursorVisible();
    return !allowed;
}

QList<CParticipant*> ChatDockWidget::ModeratorRecipients() const
{
    QList<CParticipant*> moderators;
    int count = 0;
    if (!m_participants || Failed(m_participants->GetCount(&count)))
        return moderators;
    for (int row = 0; row < count; ++row) {
        CParticipant* p = nullptr;
        if (Succeeded(m_participants->GetParticipant(row, &p)) && p && p->moderator && !p->isLocal
            && !p->callGuid.isNull())
            moderators << p;
    }
    return moderators;
}

// The moderators entry takes a line only while a moderator it would reach is known.
void ChatDockWidget::RefreshModeratorsInput()
{
    if (IsModeratorsCurrent())
        UpdateInputState(m_currentTarget, FindByName(m_currentTarget));
}

void ChatDockWidget::SetUnreadHighlight(bool on)
{
    if (on && !m_savedWindowColour.isValid())
        m_savedWindowColour = palette().color(QPalette::Window);
    if (!m_savedWindowColour.isValid())
        return;
    QPalette p = palette();
    p.setColor(QPalette::Window, on ? kUnreadColour : m_savedWindowColour);
    setPalette(p);
    m_unreadHighlighted = on;
}

void ChatDockWidget::MarkUnread(const QString& text)
{
    const int index = FindTargetIndex(text);
    if (index >= 0) {
        m_targetBox->setItemIcon(index, m_unreadIcon);
        m_targetBox->setItemData(index, true, kUnreadRole);
    }
    SetUnreadHighlight(true);
}

void ChatDockWidget::SetSelectionColours(const QColor& highlight, const QColor& text)
{
    if (!m_chatView)
        return;
    QPalette palette = m_chatView->palette();
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, text);
    m_chatView->setPalette(palette);
}

// A double click on a name at the start of a line selects it; the selection then picks the reply
// target (SlotChatSelected). Lines loaded from a transcript share one paragraph, so the line is
// the text between line separators around the click.
void ChatDockWidget::SlotTextBrowserDoubleClicked()
{
    if (!m_chatView || !ModeratesChat())
        return;
    QTextCursor cursor = m_chatView->textCursor();
    const QTextBlock block = cursor.block();
    const QString text = block.text();
    // A double click has selected the word under the pointer: the click lies at its start.
    const int click = (cursor.hasSelection() ? cursor.selectionStart() : cursor.position()) - block.position();
    const int lineStart = text.lastIndexOf(QChar::LineSeparator, qMax(0, click - 1)) + 1;
    int lineEnd = text.indexOf(QChar::LineSeparator, click);
    if (lineEnd < 0)
        lineEnd = text.size();
    const int colon = text.indexOf(QLatin1Char(':'), lineStart);
    if (colon < 0 || colon >= lineEnd || click >= colon)
        return;
    CParticipant* p = FindByName(text.mid(lineStart, colon - lineStart));
    if (!p || p == Local())
        return;
    cursor.setPosition(block.position() + lineStart);
    cursor.setPosition(block.position() + colon, QTextCursor::KeepAnchor);
    m_chatView->setTextCursor(cursor);
}

HRESULT ChatDockWidget::SlotChatSelected()
{
    m_replyTarget.clear();
    if (!m_chatView)
        return E_FAIL;
    const QTextCursor cursor = m_chatView->textCursor();
    emit SignalEnableChatWidgetShortcut(cursor.hasSelection());
    if (!Pref::ReadBool(PrivateMixKey(), true) || !IsPublicCurrent() || !ModeratesChat()) {
        SetSelectionColours(kSelectionColour, Qt::white);
        return S_FALSE;
    }
    CParticipant* p = FindByName(cursor.selectedText().trimmed());
    // A reply goes to a call: a caller known only to the voice bridge cannot be answered.
    if (p && p != Local() && !p->callGuid.isNull()) {
        m_replyTarget = p->CallText();
        SetSelectionColours(kReplySelectionColour, Qt::black);
        UpdateInputState(p->displayName, p);
        return S_OK;
    }
    if (p && p == Local()) {
        UpdateInputState(PublicEntryText(), p);
        return S_OK;
    }
    SetSelectionColours(kSelectionColour, Qt::white);
    UpdateInputState(PublicEntryText(), nullptr);
    return E_FAIL;
}
