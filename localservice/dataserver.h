#pragma once

#include "engine/net/comptr.h"
#include "engine/net/networkcontext.h"
#include "localservice/meetingroom.h"
#include "localservice/recordingfile.h"

#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

class CallSink;
class ListenerSink;

namespace KX {
class Listener;
}

// The data server the participants' engines call: engine/net's listener takes the calls, and
// each meeting's room relays between them. A call is let in only with a ticket the command API
// issued for that meeting (the client id it handed out with the session lookup), so rights come
// from the service's records and never from what a caller says of itself.
class DataServer : public QObject
{
    Q_OBJECT

public:
    // What the clients take for a server's end rather than a participant's (1) or a recorder's.
    static constexpr int kTerminalType = 5;
    static constexpr int kMaxParticipants = 64;
    static constexpr int kKeepAliveMs = 30000;
    // A running client is heard at least every keep-alive; a presenter silent half as long again
    // stopped answering, and its viewers are told its share ended.
    static constexpr int kPresenterSilenceMs = kKeepAliveMs * 3 / 2;
    // Every session lookup issues a ticket; the oldest go first, so lookups cannot fill memory.
    static constexpr int kMaxTickets = 4096;

    struct Ticket
    {
        QUuid session;
        bool moderator = false;
        bool host = false;
    };
    // The title and chat rules of a meeting, looked up by session id when a room opens.
    using MeetingLookup = std::function<bool(const QUuid& session, QString* title, MeetingRoom::Rules* rules)>;

    explicit DataServer(MeetingLookup lookup, QObject* parent = nullptr);
    ~DataServer() override;

    // Loopback only; false with `error` when the port cannot be had (with `anyIfTaken`, a taken
    // port gives way to any free one).
    bool Start(const QHostAddress& address, quint16 port, const QSslConfiguration& tls, QString* error,
               bool anyIfTaken = false);
    quint16 Port() const;
    // Closes the data port and drops every call at once, as a data server that goes away does.
    void Close();

    // The client id a participant presents to join `session`.
    // Whether a room gives a newcomer the running share's picture (the default); off, a newcomer
    // waits for what the presenter sends, as a data server that keeps no picture has it.
    void SetNewcomerPicture(bool on);
    QUuid IssueTicket(const QUuid& session, bool moderator, bool host);
    bool HasTicket(const QUuid& client) const { return m_tickets.contains(client); }
    // False when the client holds no ticket for that meeting.
    bool SetModerator(const QUuid& session, const QUuid& client, bool moderator);
    bool IsModerator(const QUuid& session, const QUuid& client) const;
    void SetLocked(const QUuid& session, bool locked);
    void SetRules(const QUuid& session, const MeetingRoom::Rules& rules);
    // Hangs up everybody in the meeting; the number of calls ended.
    int EndMeeting(const QUuid& session);
    // Hangs up one participant, named by its call or client id.
    bool Remove(const QUuid& session, const QUuid& participant);
    const MeetingRoom* Room(const QUuid& session) const;
    // The voice bridge's report of a caller on the meeting's conference; false without the
    // meeting's room or a channel.
    bool VoiceEnter(const QUuid& session, const MeetingRoom::VoiceCaller& caller);
    bool VoiceLeave(const QUuid& session, const QString& channel);
    bool MuteVoiceCaller(const QUuid& session, const QString& channel, bool mute);
    // For tests: how long a presenter may be silent before its viewers are told.
    void SetPresenterSilenceAllowance(int ms);

    // Records the meeting's presenter into `path` (the share so far first) with a recorder member
    // in the room; false when nobody is in the meeting or it records already.
    bool StartRecording(const QUuid& session, const QString& path);
    // The recorder leaves; milliseconds recorded, or -1 when the meeting was not being recorded.
    qint64 StopRecording(const QUuid& session);
    // A session of its own in which a player member plays `records` to whoever joins it.
    static constexpr int kMaxWaitingPlaybacks = 8;
    QUuid OpenPlayback(const QVector<RecordingFile::Record>& records);
    // A player member joins the meeting with `records`; false when nobody is in it or one plays.
    bool PlayInto(const QUuid& session, const QVector<RecordingFile::Record>& records);
    bool IsPlayback(const QUuid& session) const { return m_playbacks.contains(session); }
    QList<QUuid> PlaybackSessions() const { return m_playbacks.keys(); }

signals:
    void ParticipantsChanged(const QUuid& session);

private:
    struct Link;

    void OnIncoming();
    void OnCallState(const QUuid& session, const QUuid& call, int state);
    void Drop(const QUuid& session, const QUuid& call);
    MeetingRoom& OpenRoom(const QUuid& session);
    void CheckSilence();

    MeetingLookup m_lookup;
    KX::NetworkContext m_context;
    KX::ComPtr<KX::Listener> m_listener;
    KX::ComPtr<ListenerSink> m_listenerSink;
    unsigned m_listenerCookie = 0;
    QHash<QUuid, Ticket> m_tickets;
    bool m_newcomerPicture = true;
    QList<QUuid> m_ticketOrder;
    QHash<QUuid, bool> m_locked;
    QHash<QUuid, std::shared_ptr<MeetingRoom>> m_rooms;
    // The sink of each call, by call id.
    QHash<QUuid, std::shared_ptr<Link>> m_links;
    QTimer m_keepAlive;
    QTimer m_silenceCheck;
    QElapsedTimer m_sinceSilenceCheck;
    int m_silenceAllowanceMs = kPresenterSilenceMs;
    QHash<QUuid, std::shared_ptr<RecordingWriter>> m_writers;
    QHash<QUuid, QVector<RecordingFile::Record>> m_playbacks;
    QList<QUuid> m_playbackOrder;
};
