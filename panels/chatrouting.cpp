// Chat texts on their way: typed texts to their target, typed commands, received texts into their
// transcripts, the application's notices, and the QML views' notices of new chat.
#include "panels/chatdockwidget.h"

#include "panels/chatformatter.h"
#include "panels/chatmarkupsanitizer.h"
#include "panels/cparticipant.h"
#include "panels/ipanelhost.h"
#include "panels/kxtextedit.h"
#include "panels/participantlistdockwidget.h"

#include "core/services/logwindow.h"
#include "prefs/pref.h"

#include <QComboBox>
#include <QDateTime>
#include <QWidget>

using namespace KX;

namespace {

constexpr int kMissingSenderLogLevel = 3;
const QString kPublicMixKey = QStringLiteral("pref_pubChatMix");
const QString kCommandPrefix = QStringLiteral("##dbg ");
const QString kEmoticonsOn = QStringLiteral(".emoticons on");
const QString kEmoticonsOff = QStringLiteral(".emoticons off");
const QString kVersionCommand = QStringLiteral("?version");

bool Is(const CParticipant* p, const QString& channel)
{
    return p && p->CallText().compare(channel, Qt::CaseInsensitive) == 0;
}

bool Equals(const QString& text, const QString& word)
{
    return text.compare(word, Qt::CaseInsensitive) == 0;
}

} // namespace

HRESULT ChatDockWidget::SlotEnterPressed()
{
    if (!m_chatInput || !m_chatInput->isEnabled())
        return E_FAIL;
    const QString text = m_chatInput->toPlainText().trimmed();
    if (text.isEmpty())
        return E_FAIL;

    CParticipant* target = nullptr;
    if (IsModeratorsCurrent()) {
        // The text stays in the input, which says why it cannot go.
        if (ModeratorRecipients().isEmpty()) {
            UpdateInputState(m_currentTarget, nullptr);
            return E_FAIL;
        }
        target = Find(kModeratorsChatChannel);
    } else if (IsPublicCurrent()) {
        if (Pref::ReadBool(PrivateMixKey(), true) && !m_replyTarget.isEmpty())
            target = Find(m_replyTarget);
        if (!target) {
            // The text stays in the input, and the input says why it cannot go.
            if (!m_allowPublicChat) {
                UpdateInputState(m_currentTarget, nullptr);
                return E_FAIL;
            }
            target = Find(kPublicChatChannel);
        }
    } else {
        target = FindByName(m_currentTarget);
    }
    if (!target)
        return E_FAIL;
    m_chatInput->clear();
    if (Succeeded(HandleTypedCommand(target, text)))
        return S_OK;
    return SendToTarget(target, text);
}

HRESULT ChatDockWidget::SendToTarget(CParticipant* target, const QString& text)
{
    if (!target || text.isEmpty() || !m_chatInput || !m_chatInput->isEnabled() || !m_host)
        return E_FAIL;
    CParticipant* me = Local();
    if (Is(target, kPublicChatChannel)) {
        QString line;
        FormatChatLine(line, me, Plain, text, false);
        AppendToTranscript(target, line);
        m_host->SendChatToCall(QString(), text);
        NoteSent(text);
        ShowLine(line);
        return S_OK;
    }

    const bool toModerators = Is(target, kModeratorsChatChannel);
    const QList<CParticipant*> moderators = toModerators ? ModeratorRecipients() : QList<CParticipant*>();
    // A line that would reach nobody is not shown as sent.
    if (toModerators && moderators.isEmpty())
        return E_FAIL;
    // A participant without a call has no address: a text sent to no call reaches everybody.
    if (!toModerators) {
        // A presenter is listed and offered to a guest as well; a guest is told of no host or
        // moderator, so a line to the host who presents would otherwise vanish from the input.
        const bool allowed = m_allowPrivateChatToGuests || (me && (me->host || me->moderator)) || target->host
                             || target->moderator || target->presenter;
        if (!allowed || target->callGuid.isNull())
            return E_FAIL;
    }
    QString own;
    FormatChatLine(own, me, Private, text, false);
    QString shown = own;
    if (Pref::ReadBool(PrivateMixKey(), true)) {
        QString copy;
        FormatChatLine(copy, target, PrivateTo, text, false);
        AppendToTranscriptOfCall(kPublicChatChannel, copy);
        if (IsPublicCurrent())
            shown = copy;
    }
    AppendToTranscript(target, own);
    if (toModerators) {
        for (CParticipant* p : moderators) {
            m_host->SendChatToCall(p->CallText(), text);
            AppendToTranscript(p, own);
        }
    } else {
        m_host->SendChatToCall(target->CallText(), text);
    }
    NoteSent(text);
    ShowLine(shown);
    return S_OK;
}

void ChatDockWidget::NoteSent(const QString& text)
{
    m_sent.append({QDateTime::currentMSecsSinceEpoch(), text});
    if (m_sent.size() > kSentLinesKept)
        m_sent.remove(0, m_sent.size() - kSentLinesKept);
}

QStringList ChatDockWidget::LinesSentSince(qint64 at) const
{
    QStringList lines;
    for (const SentLine& line : m_sent) {
        if (line.at >= at)
            lines << line.text;
    }
    return lines;
}

// Only a moderator's commands go out; anybody else's are swallowed.
HRESULT ChatDockWidget::HandleTypedCommand(CParticipant* target, const QString& text)
{
    if (!target || text.isEmpty())
        return E_FAIL;
    const bool emoticonsOn = Equals(text, kEmoticonsOn);
    const bool emoticonsOff = Equals(text, kEmoticonsOff);
    const bool command = text.startsWith(kCommandPrefix, Qt::CaseInsensitive);
    const bool version = Equals(text, kVersionCommand);
    if (!emoticonsOn && !emoticonsOff && !command && !version)
        return E_FAIL;
    CParticipant* me = Local();
    if (!me || !me->moderator || !m_host)
        return S_OK;
    if (emoticonsOn || emoticonsOff) {
        SetEmoticons(emoticonsOn);
        m_host->SendChatToCall(QString(), text);
    } else if (command) {
        SendCommandText(target, text);
    } else {
        const QString versionCommand = kCommandPrefix + QStringLiteral("version");
        if (Is(target, kPublicChatChannel)) {
            QString reply;
            const HRESULT status = m_host->ExecuteRemoteCommand(QString(), QStringLiteral("version"), &reply);
            if (status >= 0 && !reply.isEmpty())
                AddLineForParticipant(nullptr, ChatFormatter::NormalizeLineBreaks(ChatFormatter::EscapeHtml(reply)));
            m_participants->SendChatToAll(versionCommand);
        } else {
            SendCommandText(target, versionCommand);
        }
    }
    return S_OK;
}

void ChatDockWidget::SendCommandText(CParticipant* target, const QString& text)
{
    if (Is(target, kPublicChatChannel))
        m_host->SendChatToCall(QString(), text);
    else if (Is(target, kModeratorsChatChannel))
        m_participants->SendChatToModerators(text);
    else if (!target->callGuid.isNull())
        m_host->SendChatToCall(target->CallText(), text);
}

void ChatDockWidget::ReceiveChat(const QString& callGuid, const QString& text, bool isPrivate, bool isMarkup)
{
    CParticipant* sender = Find(callGuid);
    if (!sender) {
        if (!isPrivate)
            LogWindow::Log(QStringLiteral("Could not find participant with guid: %1 when receiving a chat message: %2")
                               .arg(callGuid, text),
                           kMissingSenderLogLevel);
        return;
    }
    // A recording replays the lines it recorded as markup; only the chat's own markup survives.
    if (sender->recorder || sender->playback) {
        const QString line = ChatMarkupSanitizer::Sanitize(text.trimmed());
        AppendToTranscriptOfCall(kPublicChatChannel, line);
        if (IsPublicCurrent())
            ShowLine(line);
        return;
    }
    const QString message = text.trimmed();
    const bool privateMix = Pref::ReadBool(PrivateMixKey(), true);
    const bool publicMix = Pref::ReadBool(kPublicMixKey, false);
    // The public channel's own notices are public lines and nothing else: its transcript is the
    // public one, and they show while the public chat does.
    const bool fromChannel = Is(sender, kPublicChatChannel);
    const bool toSender = !fromChannel && (isPrivate || publicMix);
    const ChatLineKind senderKind = isPrivate ? Private : Publicly;
    QString senderLine;
    QString publicLine;
    if (toSender)
        FormatChatLine(senderLine, sender, senderKind, message, isMarkup);
    FormatChatLine(publicLine, sender, isPrivate ? Private : Plain, message, isMarkup);
    if (toSender) {
        AppendToTranscript(sender, senderLine);
        if (sender->moderator)
            AppendToTranscriptOfCall(kModeratorsChatChannel, senderLine);
    }
    if (!isPrivate || privateMix)
        AppendToTranscriptOfCall(kPublicChatChannel, publicLine);

    bool seen = false;
    if (!fromChannel && m_currentTarget == sender->displayName) {
        if (toSender) {
            ShowLine(senderLine);
            seen = true;
        } else {
            MarkUnread(PublicEntryText());
        }
    } else if (IsPublicCurrent()) {
        if (!isPrivate || privateMix) {
            ShowLine(publicLine);
            seen = true;
        } else {
            MarkUnread(sender->displayName);
        }
    } else if (IsModeratorsCurrent()) {
        if (toSender && sender->moderator) {
            ShowLine(senderLine);
            seen = true;
        } else {
            MarkUnread(PublicEntryText());
        }
    }
    Notify(seen);
}

void ChatDockWidget::Notify(bool seen)
{
    if (!m_host)
        return;
    QWidget* main = m_host->MainWidget();
    if (main && main->isActiveWindow()) {
        m_host->NotifyTextChatReceived();
        if (!seen)
            m_host->NotifyTextChatReceivedWhileNotVisible();
    } else {
        m_host->NotifyTextChatReceivedWhileNotVisible();
    }
}

void ChatDockWidget::AddSystemMessage(const QString& callGuid, const QString& notice)
{
    if (!Find(callGuid))
        return;
    ReceiveChat(callGuid, QStringLiteral("<font color=red>[%1]</font>").arg(ChatFormatter::EscapeHtml(notice)), false,
                true);
}

void ChatDockWidget::AddLineForParticipant(CParticipant* p, const QString& line)
{
    if (p)
        AppendToTranscript(p, line);
    if (IsPublicCurrent())
        ShowLine(line);
}

void ChatDockWidget::SetEmoticons(bool on)
{
    m_emoticonsEnabled = on;
    AddSystemMessage(kPublicChatChannel, tr("emoticons %1").arg(on ? tr("enabled") : tr("disabled")));
}
