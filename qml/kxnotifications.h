#pragma once

#include <QObject>
#include <QString>

namespace KX {

// "KxNotifications" (object name "notifications"): the channel through which the program's
// components tell the main view about participants, hands, chat and text commands. Components
// call the emitters; the view's handlers run inside the emission.
class KxNotifications : public QObject
{
    Q_OBJECT

public:
    explicit KxNotifications(QObject* parent = nullptr);
    ~KxNotifications() override;

    // The "action" word of the text command being delivered right now, empty outside a delivery.
    // Page-command forwarders act only inside the delivery of their own word, so a command reaches
    // them only through this channel, which the page bridge feeds after its origin check.
    static QString DeliveringAction();

signals:
    void participantJoined();
    void participantDisconnected();
    void participantRaisedHand();
    void participantLoweredHand();
    void textChatReceived();
    void textChatReceivedWhileNotVisible();
    void genericCmd(const QString& cmd);

public slots:
    void emitParticipantJoined() { emit participantJoined(); }
    void emitParticipantDisconnected() { emit participantDisconnected(); }
    void emitParticipantRaisedHand() { emit participantRaisedHand(); }
    void emitParticipantLoweredHand() { emit participantLoweredHand(); }
    void emitTextChatReceived() { emit textChatReceived(); }
    void emitTextChatReceivedWhileNotVisible() { emit textChatReceivedWhileNotVisible(); }
    void emitGenericCmd(const QString& cmd);
};

} // namespace KX
