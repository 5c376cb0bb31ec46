/*
 * Relays one meeting's packets between its members' calls and keeps the state that decides who may
 * send what: presenter, controller, board presenter, raised hands and the lock. A member put in by
 * Add takes no part until Stands marks it as standing and brings it up to date. From then on its
 * packets come in through OnPacket, which sorts them by kind, checks them against that state and
 * passes them on, mostly through Forward. What the room itself has to say is written and sent
 * through SendBuilt. A copy of the current share is kept as well, so that GivePicture can show it
 * to a newcomer.
 */
#include "localservice/meetingroom.h"

#include "engine/capture/framestreamwriter.h"
#include "engine/capture/iframesender.h"
#include "engine/net/callmessages.h"
#include "engine/net/packetheader.h"
#include "engine/net/pooledpacket.h"

#include <QLoggingCategory>

#include <algorithm>
#include <cstring>

using KX::CallMessages;
using KX::IPacket;
namespace MediaTag = KX::MediaTag;
using KX::PacketHeader;

namespace {

Q_LOGGING_CATEGORY(lcRoom, "panoptix.localservice.room")

// The hand, as the clients write it: its four bytes spell "HAND" read from the low end.
constexpr std::uint32_t kMediumHand = 0x444E4148;
// The whiteboard's presenter role: the whiteboard's own tag.
constexpr std::uint32_t kMediumBoard = 0x4B585742;
// Grants, roles, entries and the room's texts go out on the control channel; the picture packed
// for a newcomer goes on the data channel.
constexpr std::uint16_t kControlChannel = 0;
constexpr std::uint16_t kDataChannel = CallMessages::kDataChannel;
// Names for the two bool arguments of SendGrant and SendGrantToAll, which would be unreadable as
// bare true and false.
constexpr bool kRevoke = true;
constexpr bool kGrant = false;
constexpr bool kDirected = true;
constexpr bool kBroadcast = false;
// A peer text's header flags and the bytes of its tag and length, as the clients' chat sender
// writes them.
constexpr std::uint8_t kTextFlags = 0x0E;
constexpr std::uint32_t kTextTagAndLength = 6;
// The screen frame stream's end record, one byte behind the tag, as a presenter's pause sends it.
constexpr std::uint8_t kFrameEndRecord = 12;

// Keeps what a frame writer sends, instead of sending it.
class KeepPackets : public KX::IFrameSender
{
public:
    // The list is borrowed and has to outlive this object. SendFramePacket reports success each
    // time, so the writer runs on to its last tile.
    explicit KeepPackets(std::vector<KX::ComPtr<IPacket>>* kept) : m_kept(kept) {}
    KX::HRESULT SendFramePacket(IPacket* packet) override
    {
        m_kept->emplace_back(packet);
        return KX::S_OK;
    }

private:
    std::vector<KX::ComPtr<IPacket>>* m_kept;
};

} // namespace

MeetingRoom::MeetingRoom(const QString& sessionGuid, const Rules& rules) : m_session(sessionGuid), m_rules(rules)
{
    // GivePicture restarts the timer for each newcomer it serves, so the packed copy is dropped
    // only when nobody has needed it for kPackedKeptMs.
    m_packedExpiry.setSingleShot(true);
    m_packedExpiry.callOnTimeout([this] { m_packed.clear(); });
}

const MeetingRoom::Member* MeetingRoom::FindByClient(const QUuid& client) const
{
    for (const Member& member : m_members) {
        if (member.clientId == client)
            return &member;
    }
    return nullptr;
}

// The pointer leads into m_members: do not use it after Add or Remove has changed the list. Null
// when no member has this call.
MeetingRoom::Member* MeetingRoom::Find(const QUuid& call)
{
    for (Member& member : m_members) {
        if (member.callId == call)
            return &member;
    }
    return nullptr;
}

void MeetingRoom::Add(const Member& member)
{
    m_members.append(member);
}

// Called once the member is in the list; an unknown call or a second call for the same member does
// nothing, so nobody is told of an entry twice.
void MeetingRoom::Stands(const QUuid& call)
{
    Member* joined = Find(call);
    if (!joined || joined->standing)
        return;
    // Set before the loops, since the role loop below tests it: that is how the joiner also hears
    // its own role.
    joined->standing = true;
    for (Member& other : m_members) {
        if (other.standing && other.callId != call)
            SendEnter(*joined, other);
    }
    // Who holds which role is the room's word: a participant's own cannot make it a moderator.
    for (const Member& other : qAsConst(m_members)) {
        if (other.standing)
            SendRole(*joined, other);
    }
    // The joiner hears how the meeting stands before the others hear of it: what they send it on
    // its entry (the presenter's whole picture, the board's slide) comes after who presents.
    AnnounceRecording(*joined);
    if (!m_presenter.isNull())
        SendGrant(*joined, m_presenter, MediaTag::Presentation, kGrant, kBroadcast);
    // SetPresenter makes the presenter its own controller, so a grant is worth sending only when
    // control has gone to somebody else.
    if (!m_controller.isNull() && m_controller != m_presenter)
        SendGrant(*joined, m_controller, MediaTag::RemoteInput, kGrant, kDirected);
    if (!m_boardPresenter.isNull())
        SendGrant(*joined, m_boardPresenter, kMediumBoard, kGrant, kBroadcast);
    // Has to follow the presenter's grant above, so that the joiner knows whose picture these
    // packets are.
    GivePicture(*joined);
    for (const QUuid& hand : qAsConst(m_hands))
        SendHand(*joined, hand);
    if (m_locked)
        SendText(*joined, QUuid(), QByteArrayLiteral("lock"));
    for (Member& other : m_members) {
        if (other.standing && other.callId != call) {
            SendEnter(other, *joined);
            SendRole(other, *joined);
        }
    }
}

void MeetingRoom::Remove(const QUuid& call)
{
    Member* gone = Find(call);
    if (!gone)
        return;
    // Copied now, because removing the entry below leaves gone pointing at nothing valid.
    const bool wasStanding = gone->standing;
    for (int i = 0; i < m_members.size(); ++i) {
        if (m_members.at(i).callId == call) {
            m_members.removeAt(i);
            break;
        }
    }
    m_hands.remove(call);
    const bool presentedBoard = call == m_boardPresenter;
    if (presentedBoard)
        m_boardPresenter = QUuid();
    // The others were never told that this member came in, so they need not hear that it left.
    if (!wasStanding)
        return;
    for (Member& other : m_members) {
        if (other.standing)
            SendLeave(other, call);
    }
    if (call == m_presenter) {
        // This clears the controller too, so control somebody else held ends with the share. The
        // members are told of the presenter's revoke only.
        SetPresenter(QUuid());
        SendGrantToAll(call, MediaTag::Presentation, kRevoke, kBroadcast);
    } else if (call == m_controller) {
        // Control falls back to the presenter, which is the state in which OnPacket passes
        // nobody's input.
        SetController(m_presenter);
        // The presenter too: its desktop takes the gone controller's input until told.
        SendGrantToAll(call, MediaTag::RemoteInput, kRevoke, kDirected);
    }
    if (presentedBoard)
        SendGrantToAll(call, kMediumBoard, kRevoke, kBroadcast);
}

// Returns whether the client was found, not whether anything changed. A member that is not
// standing yet only has its flag set; Stands tells its role later.
bool MeetingRoom::SetModerator(const QUuid& client, bool moderator)
{
    for (Member& member : m_members) {
        if (member.clientId == client) {
            member.moderator = moderator;
            // Everybody hears of the change from the room, the participant itself included.
            if (member.standing) {
                const Member changed = member;
                for (Member& other : m_members) {
                    if (other.standing)
                        SendRole(other, changed);
                }
            }
            return true;
        }
    }
    return false;
}

void MeetingRoom::HangUpAll()
{
    // Works on a copy, so that a removal brought about by a hang-up cannot upset the loop.
    const QList<Member> members = m_members;
    for (const Member& member : members)
        member.call->HangUp();
}

void MeetingRoom::SendKeepAlives()
{
    for (Member& member : m_members) {
        if (member.standing)
            member.call->SendKeepAlive();
    }
}

// Tells the viewers, once per silence, that a presenter who stopped answering shows nothing any
// more. The silence must exceed the allowance: with 10000 ms allowed, 10000 returns false and
// 10001 returns true. The presenter keeps its role, and its next frame clears the flag in
// OnPacket, so the share goes on and a later silence is noticed again.
bool MeetingRoom::EndSilentShare(qint64 allowanceMs)
{
    if (m_presenter.isNull() || m_presenter == m_playerCall || m_silentShareEnded)
        return false;
    Member* presenter = Find(m_presenter);
    qint64 silence = 0;
    if (!presenter || !presenter->standing || presenter->call->GetSilence(&silence) != KX::S_OK
        || silence <= allowanceMs)
        return false;
    // Also keeps GivePicture from handing a newcomer a picture whose end the others have been told
    // of.
    m_silentShareEnded = true;
    qCInfo(lcRoom) << "the presenter" << presenter->name << "has been silent for" << silence
                   << "ms: its viewers are told its share ended";
    // The header, four bytes of tag and one byte of record type; the packet is complete at that
    // size.
    QByteArray end(int(PacketHeader::kSize) + 5, '\0');
    auto* bytes = reinterpret_cast<std::uint8_t*>(end.data());
    PacketHeader::Write(bytes, KX::PacketType::MediaData, PacketHeader::kFlagSingle, std::uint16_t(end.size()));
    PacketHeader::PutU32(bytes + PacketHeader::kSize, MediaTag::Presentation);
    bytes[PacketHeader::kSize + 4] = kFrameEndRecord;
    // The server's word tells the viewers why the picture went: the presenter is not answering.
    const QByteArray silent = QStringLiteral("silent:\ncall:%1").arg(m_presenter.toString()).toUtf8();
    for (Member& member : m_members) {
        if (member.standing && member.callId != m_presenter) {
            SendBytes(member, m_presenter, end);
            SendText(member, QUuid(), silent);
        }
    }
    return true;
}

// Changes the room's state only; callers send the grants themselves. Naming the same presenter
// again keeps the stored picture but takes control back to the presenter. A null call means that
// nobody presents.
void MeetingRoom::SetPresenter(const QUuid& call)
{
    m_silentShareEnded = false;
    // All that was kept belongs to the former presenter's share and would show a newcomer the
    // wrong screen.
    if (call != m_presenter) {
        m_picture.Clear();
        m_packed.clear();
        m_shareSoFar.clear();
        m_shareBytes = 0;
        m_shareOverflow = false;
    }
    m_presenter = call;
    m_controller = call;
}

void MeetingRoom::SetController(const QUuid& call)
{
    m_controller = call;
}

void MeetingRoom::OnPacket(const QUuid& fromCall, std::uint16_t channel, IPacket* packet)
{
    Member* from = Find(fromCall);
    std::uint8_t* data = nullptr;
    std::uint32_t length = 0;
    // Packets of a member that does not stand yet are dropped: the others have not heard of it and
    // could not place them.
    if (!from || !from->standing || KX::Failed(packet->GetData(&data, &length)))
        return;
    const RelayPacket relay = RelayPacket::Read(data, length);
    switch (relay.kind) {
    case RelayPacket::Ignored:
        return;
    case RelayPacket::Malformed:
        qCDebug(lcRoom) << "malformed packet from" << from->name;
        return;
    case RelayPacket::MediaRequest:
        OnRequest(*from, relay.media, packet);
        return;
    case RelayPacket::MediaGrant:
        OnGrant(*from, relay.media, packet);
        return;
    case RelayPacket::Chat:
        if (!MayChat(*from, relay)) {
            qCInfo(lcRoom) << "chat refused:" << from->name << "may not send it";
            return;
        }
        // A text that ToPlayer takes goes no further; otherwise a null recipient means everybody
        // but the sender.
        if (ToPlayer(relay, data))
            return;
        Forward(*from, channel, packet, relay.recipient);
        return;
    case RelayPacket::Frame:
        // Frames from anybody but the current presenter are dropped, such as those still under way
        // when the role has just moved on.
        if (from->callId == m_presenter) {
            m_silentShareEnded = false;
            m_picture.Take(data, length);
            m_presenterFrameBytes += length;
            KeepFrame(data, length);
            // Counts for each viewer what Forward is about to hand it: with three viewers, a
            // packet of 1200 bytes adds 1200 to each of them and 1200 once to
            // m_presenterFrameBytes.
            for (Member& member : m_members) {
                if (member.standing && member.callId != from->callId)
                    member.frameBytes += length;
            }
            Forward(*from, channel, packet);
        }
        return;
    // While the presenter is its own controller, nobody's input passes.
    case RelayPacket::Input:
        // Remote input reaches the presenter's screen only from the one who controls it.
        if (!m_presenter.isNull() && from->callId == m_controller && m_controller != m_presenter)
            Forward(*from, channel, packet, m_presenter);
        return;
    case RelayPacket::Whiteboard:
        Forward(*from, channel, packet, relay.recipient);
        return;
    }
}

// Limits only the chat lines of members without privileges. With both guest rules off, a guest may
// still write to the presenter or to a privileged member, while a line to everybody or to another
// guest is refused.
bool MeetingRoom::MayChat(const Member& from, const RelayPacket& chat) const
{
    // Texts between the clients' own code (versions, statuses) are not chat; their receivers
    // judge them.
    if (!chat.chatLine || Privileged(from))
        return true;
    if (chat.recipient.isNull())
        return m_rules.guestPublicChat;
    // The recipient is not null here, so this comparison cannot match by accident while nobody
    // presents.
    if (m_rules.guestPrivateChat || chat.recipient == m_presenter)
        return true;
    for (const Member& member : m_members) {
        if (member.callId == chat.recipient)
            return Privileged(member);
    }
    // The recipient is no longer in the meeting.
    return false;
}

// A request changes little by itself: it is carried to whoever may answer it with a grant, and
// OnGrant then changes the state. The exceptions are a presenter giving up its role and a hand,
// which take effect here.
void MeetingRoom::OnRequest(Member& from, const KX::MediaMessage& request, IPacket* packet)
{
    const bool requested = request.value == CallMessages::kMediaOn;
    switch (request.medium) {
    case MediaTag::Presentation:
        if (!requested && from.callId == m_presenter) {
            // The presenter gives the role up.
            SetPresenter(QUuid());
            SendGrantToAll(from.callId, MediaTag::Presentation, kRevoke, kBroadcast);
            return;
        }
        // Only privileged members can hand out the presenter role, so only they are asked.
        for (Member& member : m_members) {
            if (member.standing && member.callId != from.callId && Privileged(member))
                ForwardTo(member, kControlChannel, packet);
        }
        return;
    case MediaTag::RemoteInput:
        // Only the presenter can give control of its screen, so the request goes to it alone.
        if (!m_presenter.isNull() && from.callId != m_presenter)
            Forward(from, kControlChannel, packet, m_presenter);
        return;
    default:
        // Comes before the hand's own step because it writes the sender's call id into the packet,
        // and the copy sent back to the raiser below needs that id.
        Forward(from, kControlChannel, packet);
        if (request.medium == kMediumHand) {
            if (requested)
                m_hands.insert(from.callId);
            else
                m_hands.remove(from.callId);
            // The raiser hears its hand too, under its own call id: its client lists it as the
            // others do and knows it is up.
            ForwardTo(from, kControlChannel, packet);
        }
        return;
    }
}

// Any value other than kMediaOn counts as a revoke. The subject may be null, as the named call can
// have left by now; each case checks that for itself where it matters.
void MeetingRoom::OnGrant(Member& from, const KX::MediaMessage& grant, IPacket* packet)
{
    const bool revoke = grant.value != CallMessages::kMediaOn;
    Member* subject = Find(grant.call);
    switch (grant.medium) {
    case MediaTag::Presentation:
        // Moderators hand the role out and take it back; a presenter may only put it down.
        if (!Privileged(from) && !(revoke && grant.call == from.callId && from.callId == m_presenter)) {
            qCInfo(lcRoom) << "presenter grant refused:" << from.name << "is no moderator";
            return;
        }
        if (!revoke) {
            // Granting the role to the one who has it must stop here, because SetPresenter would
            // take control away from the present controller.
            if (!subject || !subject->standing || grant.call == m_presenter)
                return;
            SetPresenter(grant.call);
            // The room sends a grant of its own instead of passing the moderator's on, and
            // everybody standing gets it, the former presenter included.
            SendGrantToAll(grant.call, MediaTag::Presentation, kGrant, kBroadcast);
        } else if (grant.call == m_presenter && !m_presenter.isNull()) {
            // Reached only when the named call really presents, so a late revoke for a former
            // presenter does not end the share of the next one.
            SetPresenter(QUuid());
            SendGrantToAll(grant.call, MediaTag::Presentation, kRevoke, kBroadcast);
        }
        return;
    case MediaTag::RemoteInput:
        // Only the presenter gives control of its own screen.
        if (from.callId != m_presenter) {
            qCInfo(lcRoom) << "control grant refused:" << from.name << "does not present";
            return;
        }
        if (!revoke) {
            if (!subject || !subject->standing)
                return;
            // Naming the presenter itself is allowed and brings control back to it.
            SetController(grant.call);
            Forward(from, kControlChannel, packet);
            return;
        }
        Forward(from, kControlChannel, packet);
        if (grant.call == m_controller && grant.call != m_presenter) {
            // The revoke names only the one who lost control, so a grant follows that tells the
            // others who has it now. The presenter sent the revoke and is left out.
            SetController(m_presenter);
            SendGrantToAll(m_presenter, MediaTag::RemoteInput, kGrant, kDirected, m_presenter);
        }
        return;
    default:
        // Other media (hands, the whiteboard role, support) are the moderators' to give; anybody
        // may give up their own.
        if (!Privileged(from) && !(revoke && grant.call == from.callId)) {
            qCInfo(lcRoom) << "media grant refused:" << from.name << "is no moderator";
            return;
        }
        if (!subject)
            return;
        // This is how a moderator lowers somebody's hand; without it, Stands would show that hand
        // as raised to later joiners.
        if (grant.medium == kMediumHand && revoke)
            m_hands.remove(grant.call);
        // One call at most holds the board: a new grant replaces the former holder, and a revoke
        // counts only if it names the present one.
        if (grant.medium == kMediumBoard && !revoke)
            m_boardPresenter = grant.call;
        else if (grant.medium == kMediumBoard && grant.call == m_boardPresenter)
            m_boardPresenter = QUuid();
        // The sender gets the packet too, as the confirmation that its grant was accepted.
        for (Member& member : m_members) {
            if (member.standing)
                ForwardTo(member, kControlChannel, packet);
        }
        return;
    }
}

// With a null `to` the packet goes to everybody standing except the sender, otherwise to that one
// member. The sender's id is written into the packet itself, so whoever uses the packet after this
// call sees the changed header.
void MeetingRoom::Forward(const Member& from, std::uint16_t channel, IPacket* packet, const QUuid& to)
{
    std::uint8_t* data = nullptr;
    std::uint32_t length = 0;
    if (KX::Failed(packet->GetData(&data, &length)))
        return;
    // The sender is the call the packet came on, whatever the peer wrote there.
    PacketHeader::PutGuid(data + PacketHeader::kGuidOffset, from.callId);
    for (Member& member : m_members) {
        if (!member.standing || member.callId == from.callId || (!to.isNull() && member.callId != to))
            continue;
        member.call->Forward(channel, packet);
    }
}

// Sends the packet just as it is: no id is written, and standing is the caller's to check.
void MeetingRoom::ForwardTo(Member& to, std::uint16_t channel, IPacket* packet)
{
    to.call->Forward(channel, packet);
}

// Builds a packet from the target call's own pool and sends it in one of two ways. Without a stamp
// it goes out through Send. With a stamp, or as the server's word, the id field is overwritten
// after build has run and the packet goes through Forward; for the server's word the id written is
// null, which marks it as coming from no participant.
template <typename Build>
void MeetingRoom::SendBuilt(Member& to, const QUuid& stamp, Build build, bool serverWord)
{
    KX::Call* call = to.call.Get();
    KX::PooledPacket::Send(call->PacketPool(), build, [call, &stamp, serverWord](IPacket* packet) {
        if (stamp.isNull() && !serverWord)
            return call->Send(kControlChannel, packet);
        std::uint8_t* data = nullptr;
        std::uint32_t length = 0;
        const KX::HRESULT hr = packet->GetData(&data, &length);
        if (KX::Failed(hr))
            return hr;
        PacketHeader::PutGuid(data + PacketHeader::kGuidOffset, stamp);
        return call->Forward(kControlChannel, packet);
    });
}

void MeetingRoom::SendGrant(Member& to, const QUuid& about, std::uint32_t medium, bool revoke, bool directed)
{
    SendBuilt(to, QUuid(), [&](std::uint8_t* buffer, std::uint32_t) {
        CallMessages::WriteMediaGrant(buffer, about, medium, revoke, directed);
    });
}

// A null `except` leaves nobody out.
void MeetingRoom::SendGrantToAll(const QUuid& about, std::uint32_t medium, bool revoke, bool directed,
                                 const QUuid& except)
{
    for (Member& member : m_members) {
        if (member.standing && (except.isNull() || member.callId != except))
            SendGrant(member, about, medium, revoke, directed);
    }
}

// The stamp says which call came in, while the body carries its client id, type and name. The name
// is the one the room keeps for the member; only the type is taken from what the peer sent about
// itself.
void MeetingRoom::SendEnter(Member& to, const Member& about)
{
    KX::EndpointDescriptor descriptor;
    descriptor.SetClientGuid(about.clientId);
    descriptor.SetClientType(about.call->RemoteDescriptor().ClientType());
    descriptor.SetName(about.name);
    SendBuilt(to, about.callId, [&](std::uint8_t* buffer, std::uint32_t) {
        CallMessages::WriteParticipantEnter(buffer, descriptor);
    });
}

// The packet is a bare header: who left is told by the stamp alone.
void MeetingRoom::SendLeave(Member& to, const QUuid& about)
{
    SendBuilt(to, about, [](std::uint8_t* buffer, std::uint32_t) {
        PacketHeader::Write(buffer, KX::PacketType::ParticipantLeave, 0, PacketHeader::kSize);
    });
}

// Looks like the raiser's own request, so a joiner learns of a hand raised earlier in the same
// form as of a new one.
void MeetingRoom::SendHand(Member& to, const QUuid& raisedBy)
{
    SendBuilt(to, raisedBy, [](std::uint8_t* buffer, std::uint32_t) {
        CallMessages::WriteMediaRequest(buffer, QUuid(), kMediumHand, true);
    });
}

// False when there was nobody to tell, for example when only the host is standing.
bool MeetingRoom::SendEndNotice()
{
    int told = 0;
    // The host ended it and needs no telling; the others hear it from the server itself, whose
    // word no participant can give.
    for (Member& member : m_members) {
        if (member.standing && !member.host) {
            SendText(member, QUuid(), QByteArrayLiteral("end"));
            ++told;
        }
    }
    return told > 0;
}

// Here the lock is only remembered and announced; Stands passes it on to later joiners.
void MeetingRoom::SetLocked(bool locked)
{
    m_locked = locked;
    const QByteArray word = locked ? QByteArrayLiteral("lock") : QByteArrayLiteral("unlock");
    for (Member& member : m_members) {
        if (member.standing)
            SendText(member, QUuid(), word);
    }
}

void MeetingRoom::SendRole(Member& to, const Member& about)
{
    const auto flag = [](bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); };
    // Three lines follow the command word. The last one reports Privileged, not the bare moderator
    // flag, so it agrees with what the room will let the member do.
    const QString word = QStringLiteral("role:\ncall:%1\nhost:%2\nmod:%3")
                             .arg(about.callId.toString(), flag(about.host), flag(Privileged(about)));
    SendText(to, QUuid(), word.toUtf8());
}

// The text follows a four-byte tag and a two-byte length: "lock" makes a packet of the header plus
// 6 plus 4 bytes. Only for short texts, since the total has to fit both a pooled packet and the
// header's 16-bit length.
void MeetingRoom::SendText(Member& to, const QUuid& stamp, const QByteArray& utf8)
{
    const auto build = [&](std::uint8_t* buffer, std::uint32_t) {
        const std::uint32_t total = PacketHeader::kSize + kTextTagAndLength + std::uint32_t(utf8.size());
        PacketHeader::Write(buffer, KX::PacketType::MediaData, kTextFlags, std::uint16_t(total));
        PacketHeader::PutU32(buffer + PacketHeader::kSize, MediaTag::Chat);
        PacketHeader::PutU16(buffer + PacketHeader::kSize + 4, std::uint16_t(utf8.size()));
        std::memcpy(buffer + PacketHeader::kSize + kTextTagAndLength, utf8.constData(), size_t(utf8.size()));
    };
    // Without a sender's call id the text is the server's own word (a server command).
    SendBuilt(to, stamp, build, stamp.isNull());
}

// Takes a finished packet, header included, whose id field is then replaced by the stamp.
void MeetingRoom::SendBytes(Member& to, const QUuid& stamp, const QByteArray& packet)
{
    SendBuilt(to, stamp, [&](std::uint8_t* buffer, std::uint32_t room) {
        std::memcpy(buffer, packet.constData(), std::min<std::size_t>(room, std::size_t(packet.size())));
    });
}

// Shows a newcomer the share as it stands, since live frames carry only what follows. Nothing is
// sent when the option is off, nobody presents, the newcomer is the presenter, the share was
// declared silent or no picture is ready yet.
void MeetingRoom::GivePicture(Member& to)
{
    if (!m_newcomerPicture || m_presenter.isNull() || m_presenter == to.callId || m_silentShareEnded
        || !m_picture.Ready())
        return;
    // Packed once per version of the picture: if five people join while it stays the same, the
    // first causes the packing and the other four get the same packets.
    if (m_packed.empty() || m_packedVersion != m_picture.Version()) {
        m_packed.clear();
        KeepPackets keep(&m_packed);
        KX::FrameStreamWriter writer(to.call->PacketPool(), &keep);
        const QByteArray& format = m_picture.Format();
        // The format goes first, then the region if there is one, then the tiles.
        KX::HRESULT hr = writer.WriteControlRecord(reinterpret_cast<const std::uint8_t*>(format.constData()),
                                                   std::uint32_t(format.size()));
        const QByteArray& region = m_picture.Region();
        if (KX::Succeeded(hr) && !region.isEmpty())
            hr = writer.WriteControlRecord(reinterpret_cast<const std::uint8_t*>(region.constData()),
                                           std::uint32_t(region.size()));
        const auto& tiles = m_picture.Tiles();
        std::size_t left = tiles.size();
        for (auto it = tiles.begin(); KX::Succeeded(hr) && it != tiles.end(); ++it) {
            const QByteArray& data = it->second.data;
            // The last argument marks the final tile: with three tiles, left counts 2, 1, 0 and
            // only the third is marked.
            hr = writer.WriteTile(it->first, it->second.coder, reinterpret_cast<const std::uint8_t*>(data.constData()),
                                  std::uint32_t(data.size()), --left == 0);
        }
        if (KX::Failed(hr)) {
            // A picture cut short would leave the newcomer's viewer waiting for its last tile.
            qCInfo(lcRoom) << "the share's picture could not be packed for" << to.name << hr;
            m_packed.clear();
            return;
        }
        // Noted only after all of it was packed, so a failed attempt is made anew for the next
        // newcomer.
        m_packedVersion = m_picture.Version();
        // Stamped with the presenter's call, so that the viewer takes the packets for the
        // presenter's own frames.
        for (const KX::ComPtr<IPacket>& packet : m_packed) {
            std::uint8_t* data = nullptr;
            std::uint32_t length = 0;
            if (KX::Succeeded(packet->GetData(&data, &length)))
                PacketHeader::PutGuid(data + PacketHeader::kGuidOffset, m_presenter);
        }
    }
    m_packedExpiry.start(kPackedKeptMs);
    for (const KX::ComPtr<IPacket>& packet : m_packed) {
        std::uint8_t* data = nullptr;
        std::uint32_t length = 0;
        if (KX::Succeeded(packet->GetData(&data, &length)))
            to.frameBytes += length;
        to.call->Forward(kDataChannel, packet.Get());
    }
}
