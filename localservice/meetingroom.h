#pragma once

#include "engine/net/call.h"
#include "engine/net/comptr.h"
#include "localservice/relaypacket.h"
#include "localservice/sharepicture.h"

#include <QList>
#include <QSet>
#include <QTimer>
#include <QString>
#include <QUuid>
#include <QVector>

#include <functional>
#include <memory>
#include <vector>

class RecordingPlayer;
namespace RecordingFile {
struct Record;
}

// One meeting on the data server: the calls of its participants and who holds which right. The
// room is the authority the clients defer to: it announces who enters and leaves, hands out the
// presenter role and remote control, and passes chat, hands, screen frames, remote input and
// whiteboard blocks on by the same rules the clients apply. What a participant says about itself
// counts for nothing: the sender is the call a packet came on, and moderator rights come from the
// ticket the command API issued.
class MeetingRoom
{
public:
    struct Rules
    {
        bool guestPublicChat = true;
        bool guestPrivateChat = true;
    };
    struct Member
    {
        KX::ComPtr<KX::Call> call;
        QUuid callId;
        QUuid clientId;
        QString name;
        bool moderator = false;
        bool host = false;
        bool standing = false;
        // Screen frame bytes the room passed to this member: the presenter's frames and the
        // picture it was given on entry.
        qint64 frameBytes = 0;
    };

    MeetingRoom(const QString& sessionGuid, const Rules& rules);

    QString Session() const { return m_session; }
    void SetRules(const Rules& rules) { m_rules = rules; }
    int Size() const { return m_members.size(); }
    QList<Member> Members() const { return m_members; }
    const Member* FindByClient(const QUuid& client) const;
    QUuid Presenter() const { return m_presenter; }
    QUuid Controller() const { return m_controller; }
    // Who presents the whiteboard; null when nobody does.
    QUuid BoardPresenter() const { return m_boardPresenter; }
    QSet<QUuid> RaisedHands() const { return m_hands; }

    // A call whose channel is not up yet; it is announced once it stands.
    void Add(const Member& member);
    void Stands(const QUuid& call);
    // The participant has gone: the others are told and what it held is given back.
    void Remove(const QUuid& call);
    bool SetModerator(const QUuid& client, bool moderator);
    void OnPacket(const QUuid& from, std::uint16_t channel, KX::IPacket* packet);
    void HangUpAll();
    // Tells everybody but the host that the host ended the meeting, as the server's own word;
    // false when nobody was told.
    bool SendEndNotice();
    // The meeting's lock, told to every participant as the server's "lock" or "unlock" word, and
    // to each one that comes in while it holds.
    void SetLocked(bool locked);
    bool Locked() const { return m_locked; }
    void SendKeepAlives();
    // A presenter silent for longer than `allowanceMs` (its client stopped or starved: a running
    // one is heard at every keep-alive) leaves its viewers on a picture that no longer changes;
    // they are told its share has ended, as a pause tells them. True when they were told now.
    bool EndSilentShare(qint64 allowanceMs);
    // The presenter's picture as the room keeps it for newcomers.
    const SharePicture& Picture() const { return m_picture; }
    void SetNewcomerPicture(bool on) { m_newcomerPicture = on; }
    // Screen frame bytes that came from presenters.
    qint64 PresenterFrameBytes() const { return m_presenterFrameBytes; }

    // Recording: a recorder member (terminal type 4) keeps the presenter's frames, the share so
    // far ahead of them (`atStart`), until it leaves; false when one records already.
    static constexpr std::uint32_t kRecorderType = 4;
    static constexpr std::uint32_t kPlayerType = 3;
    using FrameSink = std::function<void(const QByteArray& packet, bool atStart)>;
    bool StartRecorder(const QUuid& call, FrameSink sink);
    bool StopRecorder();
    bool Recording() const { return !m_recorder.isNull(); }
    // Playback: a player member (terminal type 3) presents the recording and takes the recorder
    // commands its viewers address to it.
    void AttachPlayer(const QUuid& call, const QVector<RecordingFile::Record>& records);
    const RecordingPlayer* Player() const { return m_player.get(); }
    // The player leaves (on "recorder:stop"), giving up the presenter role it held.
    void DetachPlayer();
    QUuid PlayerCall() const { return m_playerCall; }

    // Voice: who is on the meeting's conference, as the voice bridge reports its callers. The
    // room tells every participant ("enter:", "leave:" server commands), as the service does.
    struct VoiceCaller
    {
        QString channel;
        QString callerId;
        QString callerName;
        QUuid client;
        bool muted = false;
    };
    // A caller on `channel` came (or changed); false for a caller without a channel.
    bool VoiceEnter(const VoiceCaller& caller);
    // The caller on `channel` left; false when nobody was there.
    bool VoiceLeave(const QString& channel);
    // The host muted or opened the caller on `channel`: the others hear of its state, and its own
    // client is told in the server's word; false when nobody is there.
    bool MuteVoiceCaller(const QString& channel, bool mute);
    QList<VoiceCaller> VoiceCallers() const { return m_voice; }
    ~MeetingRoom();

private:
    Member* Find(const QUuid& call);
    bool Privileged(const Member& member) const { return member.moderator || member.host; }
    void OnRequest(Member& from, const KX::MediaMessage& request, KX::IPacket* packet);
    void OnGrant(Member& from, const KX::MediaMessage& grant, KX::IPacket* packet);
    bool MayChat(const Member& from, const RelayPacket& chat) const;
    void SetPresenter(const QUuid& call);
    void SetController(const QUuid& call);

    // Passes a participant's packet on, under its own call id, to one member or to every other.
    void Forward(const Member& from, std::uint16_t channel, KX::IPacket* packet, const QUuid& to = QUuid());
    void ForwardTo(Member& to, std::uint16_t channel, KX::IPacket* packet);
    // Messages of the room's own authority.
    void SendGrant(Member& to, const QUuid& about, std::uint32_t medium, bool revoke, bool directed);
    void SendGrantToAll(const QUuid& about, std::uint32_t medium, bool revoke, bool directed, const QUuid& except = QUuid());
    void SendEnter(Member& to, const Member& about);
    void SendLeave(Member& to, const QUuid& about);
    void SendHand(Member& to, const QUuid& raisedBy);
    // The server's "role:" word: whether `about` is the host and whether it moderates.
    void SendRole(Member& to, const Member& about);
    // Under `stamp`'s call id; a null stamp makes it the server's word.
    void SendText(Member& to, const QUuid& stamp, const QByteArray& utf8);
    // Stamped with `stamp`, or with the room's own call id when it is null, unless `serverWord`
    // keeps it null.
    template <typename Build>
    void SendBuilt(Member& to, const QUuid& stamp, Build build, bool serverWord = false);

    QString m_session;
    Rules m_rules;
    QList<Member> m_members;
    QUuid m_presenter;
    QUuid m_controller;
    QSet<QUuid> m_hands;
    QUuid m_boardPresenter;
    bool m_locked = false;
    // The viewers were told the silent presenter's share ended; its next frame starts it again.
    bool m_silentShareEnded = false;

    // Recording and playback.
    void SendPseudoEnter(Member& to, const QUuid& call, std::uint32_t type, const QString& name);
    void AnnounceRecording(Member& to);
    void KeepFrame(const std::uint8_t* data, std::uint32_t length);
    bool ToPlayer(const RelayPacket& relay, const std::uint8_t* data);
    void SendAsPlayer(const QByteArray& packet);
    // A whole packet as it stands, stamped with `stamp`'s call.
    void SendBytes(Member& to, const QUuid& stamp, const QByteArray& packet);
    static constexpr qint64 kMaxShareKept = 32 * 1024 * 1024;
    QUuid m_recorder;
    FrameSink m_recorderSink;
    // The presenter's share since it began, so a recording started later begins with a whole
    // picture; dropped when it outgrows its bound or the presenter changes.
    QList<QByteArray> m_shareSoFar;
    qint64 m_shareBytes = 0;
    bool m_shareOverflow = false;
    QUuid m_playerCall;
    std::shared_ptr<RecordingPlayer> m_player;

    // A newcomer gets the running share's picture from the room, alone, as one frame; the
    // packets are packed once and serve every newcomer until the picture changes.
    void GivePicture(Member& to);
    SharePicture m_picture;
    qint64 m_presenterFrameBytes = 0;
    bool m_newcomerPicture = true;
    std::vector<KX::ComPtr<KX::IPacket>> m_packed;
    std::uint64_t m_packedVersion = 0;
    // Packed pictures hold pool packets the relay needs: they go soon after the last newcomer.
    QTimer m_packedExpiry;
    static constexpr int kPackedKeptMs = 2000;

    void AnnounceVoice(const char* word, const VoiceCaller& caller);
    QList<VoiceCaller> m_voice;
};
