#pragma once

#include "panels/kxdockwidget.h"

#include "core/result.h"

#include <QColor>
#include <QIcon>
#include <QPointer>
#include <QVector>

class CParticipant;
class IPanelHost;
class KxTextBrowser;
class KxTextEdit;
class ParticipantListDockWidget;
class QAbstractButton;
class QComboBox;
class QLabel;

// The session's text chat. One target at a time: the public channel (everybody), the moderators
// channel (every moderator) or one participant; every target keeps its transcript in its
// participant record, and the two channels are pseudo-participants of the registry. The dock owns
// no widgets: the main window's form hands them over once (AttachWidgets). GUI thread only.
class ChatDockWidget : public KxDockWidget
{
    Q_OBJECT

public:
    using HRESULT = KX::HRESULT;

    // How a line names its participant: Plain (public line, the sender's colour), Private (italic,
    // light red), PrivateTo ("Privately to <name>", an own private line in the public chat) and
    // Publicly ("<name> (publicly)", a public line in a private or the moderators' transcript).
    enum ChatLineKind { Plain = 0, Private = 1, PrivateTo = 2, Publicly = 3 };

    static constexpr int kIconSide = 12;
    static constexpr int kPromptPointSize = 11;
    // The input takes a fifth of the dock's height, or 30 pixels when that is under 40.
    static constexpr int kInputHeightDivisor = 5;
    static constexpr int kMinInputHeight = 40;
    static constexpr int kSmallInputHeight = 30;
    static constexpr const char* kPrivateColour = "FF6666";
    static const QColor kUnreadColour;
    static const QColor kSelectionColour;
    static const QColor kReplySelectionColour;

    explicit ChatDockWidget(QWidget* parent = nullptr);
    ~ChatDockWidget() override;

    // Takes the form's widgets and follows the registry's arrivals, changes, departures and
    // re-announcements. The send button and the input's Return send the typed text.
    void AttachWidgets(IPanelHost* host, ParticipantListDockWidget* participants, QComboBox* targets,
                       KxTextBrowser* view, KxTextEdit* input, QLabel* prompt, QAbstractButton* sendButton,
                       QAbstractButton* scrollButton);

    HRESULT SetChatPermissions(bool allowPrivateChatToGuests, bool allowPublicChat);
    void SetPresentationGranted(const QString& callGuid, bool granted);
    void ClearChat();
    void PrintChat();
    void SaveChat();
    void SetCopyShortcut(bool on);

    // Routing (chatrouting.cpp).
    void ReceiveChat(const QString& callGuid, const QString& text, bool isPrivate, bool isMarkup);
    void AddSystemMessage(const QString& callGuid, const QString& notice);
    void AddLineForParticipant(CParticipant* p, const QString& line);
    // The lines this user sent after `at` (ms since the epoch), oldest first.
    QStringList LinesSentSince(qint64 at) const;
    void SetEmoticons(bool on);
    bool EmoticonsEnabled() const { return m_emoticonsEnabled; }

    // Formatting (chatlines.cpp). Without a record the line is the notice that the sender is gone,
    // and the result 1.
    HRESULT FormatChatLine(QString& line, const CParticipant* p, ChatLineKind kind, const QString& message,
                           bool isMarkup) const;
    QString FormatMessageText(const QString& text) const;

    // State, for the main window and tests.
    QString CurrentTarget() const { return m_currentTarget; }
    QString ReplyTarget() const { return m_replyTarget; }
    bool AutoScroll() const { return m_autoScroll; }
    bool IsUnreadHighlighted() const { return m_unreadHighlighted; }
    bool AllowPrivateChatToGuests() const { return m_allowPrivateChatToGuests; }
    bool AllowPublicChat() const { return m_allowPublicChat; }
    // The entry's icon is the unread mark.
    bool IsMarkedUnread(int entry) const;
    int FindTargetIndex(const QString& text) const;

signals:
    void SignalEnableChatWidgetShortcut(bool enable);

private slots:
    void SlotTextBrowserDoubleClicked();
    void SlotTextBrowserMousePressed();
    void SlotTextBrowserMouseReleased();

public slots:
    void SlotConnectedCall(bool keepText);
    HRESULT SlotParticipantEnter(CParticipant* p);
    HRESULT SlotParticipantUpdate(CParticipant* p);
    HRESULT SlotParticipantLeave(CParticipant* p);
    void SlotInit(ParticipantListDockWidget* registry);
    HRESULT SlotChatToChanged(const QString& text);
    HRESULT SlotEnterPressed();
    HRESULT SlotScrollPressed(bool on);
    HRESULT SlotChatSelected();
    HRESULT SlotSliderAction(int action);
    HRESULT SlotSliderMoved(int position);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Whether private messages are shown in the public chat (true unless the user turned it off).
    static QString PrivateMixKey() { return QStringLiteral("pref_privChatMix"); }

    // Targets (chattargets.cpp).
    // The channels' entries named in the language now in force.
    void RetranslateChannels();
    HRESULT UpdateTarget(CParticipant* p);
    HRESULT RemoveTarget(CParticipant* p);
    int FindTargetByCall(const QString& callGuid) const;
    bool IsChannelEntry(const QString& text, const QString& channel) const;
    bool IsPublicCurrent() const { return IsChannelEntry(m_currentTarget, QString()); }
    bool IsModeratorsCurrent() const;
    QString PublicEntryText() const;
    bool UpdateInputState(const QString& text, CParticipant* p);
    // The moderators a line to the moderators reaches: those this client was told of, but the
    // local user. A guest is told of none.
    QList<CParticipant*> ModeratorRecipients() const;
    void RefreshModeratorsInput();
    void SetUnreadHighlight(bool on);
    void MarkUnread(const QString& text);
    void SetSelectionColours(const QColor& highlight, const QColor& text);
    bool ModeratesChat() const;
    CParticipant* Find(const QString& callGuid) const;
    CParticipant* FindByName(const QString& displayName) const;
    CParticipant* Local() const;
    HRESULT ApplyAutoScroll();

    // Transcripts and the view.
    HRESULT AppendToTranscript(CParticipant* p, const QString& line);
    void AppendToTranscriptOfCall(const QString& callGuid, const QString& line);
    void ShowLine(const QString& line);

    // Sending (chatrouting.cpp).
    HRESULT SendToTarget(CParticipant* target, const QString& text);
    HRESULT HandleTypedCommand(CParticipant* target, const QString& text);
    void SendCommandText(CParticipant* target, const QString& text);
    void Notify(bool seen);

    IPanelHost* m_host = nullptr;
    QPointer<ParticipantListDockWidget> m_participants;
    QPointer<QComboBox> m_targetBox;
    QPointer<KxTextBrowser> m_chatView;
    QPointer<KxTextEdit> m_chatInput;
    QPointer<QLabel> m_toLabel;
    QPointer<QAbstractButton> m_sendButton;
    QPointer<QAbstractButton> m_scrollButton;
    QColor m_savedWindowColour;
    QIcon m_unreadIcon;
    QIcon m_readIcon;
    QString m_currentTarget;
    // What this user sent in this call and when (ms since the epoch), the latest few.
    struct SentLine
    {
        qint64 at;
        QString text;
    };
    QVector<SentLine> m_sent;
    static constexpr int kSentLinesKept = 50;
    void NoteSent(const QString& text);
    QString m_publicLabel;
    QString m_moderatorsLabel;
    QString m_replyTarget;
    bool m_emoticonsEnabled = true;
    bool m_allowPrivateChatToGuests = false;
    bool m_allowPublicChat = false;
    bool m_autoScroll = true;
    bool m_unreadHighlighted = false;
};
