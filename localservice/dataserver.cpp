/*
 * Accepts the clients' calls and puts each into the room of its meeting or playback session. A
 * client first gets a ticket from IssueTicket; OnIncoming checks it when the call arrives, opens
 * the room if needed and ties the call to it through a sink. From then on the sink hands packets
 * to the room and state changes to OnCallState, which queues Drop when a call ends. Tickets and
 * locks are kept apart from the rooms, so they can be set before a room exists; the room itself
 * goes with its last member. Rooms, links and tickets are changed from these callbacks without
 * locking, so they must run on one thread.
 */
#include "localservice/dataserver.h"

#include "engine/net/callmessages.h"
#include "engine/net/listener.h"
#include "engine/net/packetallocator.h"
#include "localservice/enginesinks.h"
#include "localservice/logstamp.h"

#include <QLoggingCategory>

#include <algorithm>

namespace {
Q_LOGGING_CATEGORY(lcData, "panoptix.localservice.data")
const QString kServerName = QStringLiteral("Panoptix local service");
} // namespace

// Holds a call together with its sink and the cookie needed to end the subscription. The entry in
// m_links keeps these alive until Drop or Close.
struct DataServer::Link
{
    KX::ComPtr<KX::Call> call;
    KX::ComPtr<CallSink> sink;
    unsigned cookie = 0;
};

DataServer::DataServer(MeetingLookup lookup, QObject* parent) : QObject(parent), m_lookup(std::move(lookup))
{
    KX::ComPtr<KX::PacketAllocator> pool(new KX::PacketAllocator(QStringLiteral("PacketAllocator")));
    m_context.SetPacketAllocator(pool.Get());
    KX::EndpointDescriptor* own = m_context.GetEndpointDescriptor();
    own->SetClientType(kTerminalType);
    own->SetClientGuid(QUuid::createUuid());
    own->SetName(kServerName);
    // The timers are only connected here; Start sets them running once the server listens.
    connect(&m_keepAlive, &QTimer::timeout, this, [this] {
        for (const auto& room : qAsConst(m_rooms))
            room->SendKeepAlives();
    });
    connect(&m_silenceCheck, &QTimer::timeout, this, &DataServer::CheckSilence);
    SetPresenterSilenceAllowance(kPresenterSilenceMs);
}

void DataServer::SetPresenterSilenceAllowance(int ms)
{
    m_silenceAllowanceMs = ms;
    // Checks three times per allowance, within 100 to 5000 ms: 9000 gives 3000, 200 would give 66
    // and is raised to 100, 60000 is cut to 5000.
    m_silenceCheck.setInterval(std::clamp(ms / 3, 100, 5000));
}

void DataServer::CheckSilence()
{
    // A check that comes late finds the service itself held up: what the presenter sent meanwhile
    // is still unread, so its silence is not judged this time.
    const bool late = m_sinceSilenceCheck.isValid() && m_sinceSilenceCheck.elapsed() > 2 * m_silenceCheck.interval();
    // Restarted before the early return, so the next check measures from this one. Otherwise one
    // late check would make all later ones look late as well. With a 3000 ms interval, late means
    // more than 6000 ms.
    m_sinceSilenceCheck.start();
    if (late)
        return;
    for (const auto& room : qAsConst(m_rooms))
        room->EndSilentShare(m_silenceAllowanceMs);
}

DataServer::~DataServer()
{
    // Calls and listener are shut down before the context loses its packet allocator.
    Close();
    m_context.SetPacketAllocator(nullptr);
}

// Each sink is cleared before its call is hung up, so that the ending calls do not report back
// while m_links is being walked. The listener is reset at the end, which lets the destructor call
// this again after an explicit Close.
void DataServer::Close()
{
    if (m_listener) {
        m_listenerSink->Clear();
        m_listener->StopListening();
        m_listenerSink->UnadviseFrom(m_listener->BaseObject(), KX::Iid::ListenerEvents, &m_listenerCookie);
    }
    for (const auto& link : qAsConst(m_links)) {
        link->sink->Clear();
        link->call->HangUp();
        link->sink->UnadviseFrom(link->call->BaseObject(), KX::Iid::NetworkCallNotification, &link->cookie);
    }
    m_links.clear();
    m_rooms.clear();
    m_listener.Reset();
}

// Returns false and fills error if listening fails; error must not be null.
bool DataServer::Start(const QHostAddress& address, quint16 port, const QSslConfiguration& tls, QString* error,
                       bool anyIfTaken)
{
    m_context.SetServerTls(tls);
    m_listener = new KX::Listener(QStringLiteral("Listener"));
    m_listener->SetNetworkContext(&m_context);
    m_listener->SetListenAddress(address);
    m_listenerSink = new ListenerSink([this](const QUuid&, const QString&) { OnIncoming(); });
    KX::HRESULT hr = m_listenerSink->AdviseTo(m_listener->BaseObject(), m_listenerSink->BaseObject(),
                                              KX::Iid::ListenerEvents, &m_listenerCookie);
    if (KX::Succeeded(hr))
        hr = m_listener->StartListening(port);
    // With anyIfTaken a failure on a fixed port is followed by a try on port 0, where the system
    // picks a free one. Port() then tells which it was, so callers should not assume the port they
    // asked for.
    if (KX::Failed(hr) && anyIfTaken && port)
        hr = m_listener->StartListening(0);
    if (KX::Failed(hr)) {
        *error = QStringLiteral("the data server cannot listen on %1 port %2").arg(address.toString()).arg(port);
        return false;
    }
    m_keepAlive.start(kKeepAliveMs);
    m_silenceCheck.start();
    return true;
}

quint16 DataServer::Port() const
{
    return m_listener ? m_listener->ListeningPort() : 0;
}

QUuid DataServer::IssueTicket(const QUuid& session, bool moderator, bool host)
{
    const QUuid client = QUuid::createUuid();
    m_tickets.insert(client, {session, moderator, host});
    m_ticketOrder.append(client);
    // The count of turns limits this to one pass, or it would never end when enough holders are in
    // meetings. With a limit of 3 and tickets A, B, C, D, where A is in a meeting, A moves to the
    // back and B is removed, leaving C, D, A.
    for (int turns = m_ticketOrder.size(); m_ticketOrder.size() > kMaxTickets && turns > 0; --turns) {
        // A ticket whose holder is in a meeting stays; it goes when it comes round again.
        const QUuid oldest = m_ticketOrder.takeFirst();
        const auto room = m_rooms.value(m_tickets.value(oldest).session);
        if (room && room->FindByClient(oldest))
            m_ticketOrder.append(oldest);
        else
            m_tickets.remove(oldest);
    }
    return client;
}

// Changes the ticket first, so that the right lasts through a reconnect, then the open room if
// there is one. False means no such ticket for this session.
bool DataServer::SetModerator(const QUuid& session, const QUuid& client, bool moderator)
{
    auto it = m_tickets.find(client);
    if (it == m_tickets.end() || it->session != session)
        return false;
    it->moderator = moderator;
    if (const auto room = m_rooms.value(session))
        room->SetModerator(client, moderator);
    return true;
}

bool DataServer::IsModerator(const QUuid& session, const QUuid& client) const
{
    const auto it = m_tickets.constFind(client);
    // A host counts as a moderator even after its moderator flag has been taken away.
    return it != m_tickets.constEnd() && it->session == session && (it->moderator || it->host);
}

void DataServer::SetLocked(const QUuid& session, bool locked)
{
    // Remembered without a room too: OpenRoom applies it later, and OnIncoming reads it for each
    // new call.
    m_locked.insert(session, locked);
    if (const auto room = m_rooms.value(session))
        room->SetLocked(locked);
}

void DataServer::SetRules(const QUuid& session, const MeetingRoom::Rules& rules)
{
    if (const auto room = m_rooms.value(session))
        room->SetRules(rules);
}

int DataServer::EndMeeting(const QUuid& session)
{
    const auto room = m_rooms.value(session);
    if (!room)
        return 0;
    // Counted before the hang-ups, which empty the room. The room is taken out of m_rooms later,
    // by the Drop queued for each call.
    const int count = room->Size();
    // The others hear it from the host before their calls end: a closed call still delivers
    // what was sent on it.
    room->SendEndNotice();
    room->HangUpAll();
    return count;
}

bool DataServer::Remove(const QUuid& session, const QUuid& participant)
{
    const auto room = m_rooms.value(session);
    if (!room)
        return false;
    for (const MeetingRoom::Member& member : room->Members()) {
        if (member.callId == participant || member.clientId == participant) {
            // Only ends the call; the member leaves the room when the queued Drop runs. Returning
            // at once also means the list is not walked any further after the hang-up.
            member.call->HangUp();
            return true;
        }
    }
    return false;
}

void DataServer::SetNewcomerPicture(bool on)
{
    // Kept for rooms opened later as well as set on the open ones.
    m_newcomerPicture = on;
    for (const auto& room : qAsConst(m_rooms))
        room->SetNewcomerPicture(on);
}

const MeetingRoom* DataServer::Room(const QUuid& session) const
{
    // The pointer is borrowed: it holds only while the room is in m_rooms, and Drop may remove the
    // room on a later turn of the event loop.
    return m_rooms.value(session).get();
}

bool DataServer::VoiceEnter(const QUuid& session, const MeetingRoom::VoiceCaller& caller)
{
    // Voice callers do not open a room: with no participant's room there, the answer is false.
    MeetingRoom* room = m_rooms.value(session).get();
    return room && room->VoiceEnter(caller);
}

bool DataServer::VoiceLeave(const QUuid& session, const QString& channel)
{
    MeetingRoom* room = m_rooms.value(session).get();
    return room && room->VoiceLeave(channel);
}

bool DataServer::MuteVoiceCaller(const QUuid& session, const QString& channel, bool mute)
{
    MeetingRoom* room = m_rooms.value(session).get();
    return room && room->MuteVoiceCaller(channel, mute);
}

MeetingRoom& DataServer::OpenRoom(const QUuid& session)
{
    // The index operator adds an empty pointer for a new session, and the reference lets the
    // assignment below fill that same slot.
    auto& room = m_rooms[session];
    if (!room) {
        QString title;
        MeetingRoom::Rules rules;
        // The result is not needed: a playback session may be unknown to the lookup, and then runs
        // with the default rules.
        m_lookup(session, &title, &rules);
        room = std::make_shared<MeetingRoom>(session.toString(), rules);
        room->SetNewcomerPicture(m_newcomerPicture);
        if (m_locked.value(session))
            room->SetLocked(true);
        const auto playback = m_playbacks.constFind(session);
        // A playback session gets its player together with the room, so it is there before the
        // first viewer is added.
        if (playback != m_playbacks.constEnd())
            room->AttachPlayer(QUuid::createUuid(), *playback);
    }
    return *room;
}

// Runs inside the listener's announcement: the caller is let in or turned away at once.
void DataServer::OnIncoming()
{
    KX::ConnectRequest request;
    if (KX::Failed(m_listener->GetAnnouncedRequest(&request)))
        return;
    // This iterator is used until the member is filled in at the end, so no ticket may be added or
    // removed in between.
    const auto ticket = m_tickets.constFind(request.client);
    QString title;
    MeetingRoom::Rules rules;
    int refusal = -1;
    // The first reason that applies is sent. The ticket is tested for existence before its rights
    // are read; moderators and hosts pass a lock, but the limit on participants holds for them
    // too.
    if (!m_lookup(request.session, &title, &rules) && !m_playbacks.contains(request.session))
        refusal = KX::ReplyStatus::InvalidSession;
    else if (ticket == m_tickets.constEnd() || ticket->session != request.session)
        refusal = KX::ReplyStatus::Rejected;
    else if (m_locked.value(request.session) && !ticket->moderator && !ticket->host)
        refusal = KX::ReplyStatus::MeetingLocked;
    else if (m_rooms.value(request.session) && m_rooms.value(request.session)->Size() >= kMaxParticipants)
        refusal = KX::ReplyStatus::MeetingFull;
    if (refusal >= 0) {
        qCInfo(lcData) << "at" << LogStamp() << "call of" << request.name << "refused with status" << refusal;
        m_listener->RefuseWithStatus(refusal);
        return;
    }
    // Opened only after the refusals, so a call turned away leaves no empty room behind.
    MeetingRoom& room = OpenRoom(request.session);
    // The same ticket again is the same person coming back: the older call goes.
    if (const MeetingRoom::Member* earlier = room.FindByClient(request.client))
        earlier->call->HangUp();

    // The name belongs to the context that all calls share, so it is set anew before each accept.
    m_context.GetEndpointDescriptor()->SetName(title.isEmpty() ? kServerName : title);
    KX::ComPtr<KX::INetworkCall> accepted;
    if (KX::Failed(m_listener->AcceptIncomingCall(accepted.Out())) || !accepted)
        return;
    KX::ComPtr<KX::Call> call(static_cast<KX::Call*>(accepted.Get()));
    call->SetRelayEnd(true);
    const QUuid callId = request.call;
    const QUuid session = request.session;
    auto link = std::make_shared<Link>();
    link->call = call;
    // The handlers keep ids, not a pointer to the room, and look the room up each time: a packet
    // that arrives after the room has gone is dropped.
    link->sink = new CallSink([this, session, callId](int state) { OnCallState(session, callId, state); },
                              [this, callId, session](std::uint16_t channel, KX::IPacket* packet) {
                                  if (const auto open = m_rooms.value(session))
                                      open->OnPacket(callId, channel, packet);
                              });
    link->sink->AdviseTo(call->BaseObject(), link->sink->BaseObject(), KX::Iid::NetworkCallNotification, &link->cookie);
    m_links.insert(callId, link);

    MeetingRoom::Member member;
    member.call = call;
    member.callId = callId;
    member.clientId = request.client;
    member.name = request.name;
    // Rights are copied from the ticket on joining; later changes reach the room through
    // SetModerator.
    member.moderator = ticket->moderator;
    member.host = ticket->host;
    room.Add(member);
    qCInfo(lcData) << "at" << LogStamp() << request.name << "is joining" << title;
}

void DataServer::OnCallState(const QUuid& session, const QUuid& call, int state)
{
    if (state == KX::CallState::Connected || state == KX::CallState::ConnectedEncrypted) {
        if (const auto room = m_rooms.value(session)) {
            // The member was added when its call was accepted, and counts as standing only from
            // here on.
            room->Stands(call);
            emit ParticipantsChanged(session);
        }
        return;
    }
    if (state == KX::CallState::Disconnected || state >= KX::CallState::Rejected) {
        qCInfo(lcData) << "at" << LogStamp() << "call" << call << "ended in state" << state;
        // Not from inside the call's own report: the call and its sink go once it has returned.
        QMetaObject::invokeMethod(this, [this, session, call] { Drop(session, call); }, Qt::QueuedConnection);
    }
}

void DataServer::Drop(const QUuid& session, const QUuid& call)
{
    // Taking the link out of the map makes a second Drop for the same call skip this part.
    if (const auto link = m_links.take(call)) {
        link->sink->Clear();
        link->sink->UnadviseFrom(link->call->BaseObject(), KX::Iid::NetworkCallNotification, &link->cookie);
        link->call->HangUp();
    }
    const auto room = m_rooms.value(session);
    if (!room)
        return;
    const QList<MeetingRoom::Member> members = room->Members();
    // Must be worked out before room->Remove, which takes the member away. A host whose call never
    // came to stand does not count, so its failed attempt leaves the lock in place.
    const bool hostLeft = std::any_of(members.cbegin(), members.cend(), [&call](const MeetingRoom::Member& member) {
        return member.callId == call && member.host && member.standing;
    });
    room->Remove(call);
    // Only the host may unlock: a lock that outlived the host would keep everybody out for good.
    if (hostLeft && m_locked.take(session))
        room->SetLocked(false);
    if (room->Size() == 0) {
        // The local shared pointer keeps the room alive until this function returns. With the
        // writer gone, a later stop command works out the recording's length from the clock.
        m_rooms.remove(session);
        // An empty meeting records nothing; a played recording is over once its viewers left.
        m_writers.remove(session);
        // Once removed, the playback session can no longer be called by its GUID; watching again
        // takes a new lookup.
        if (m_playbacks.remove(session))
            m_playbackOrder.removeAll(session);
    }
    // Sent after the room may have been removed, so receivers must expect Room() to return null.
    emit ParticipantsChanged(session);
}
