// The room's recorder and player members: neither has a call of its own; the room speaks for them.
#include "localservice/meetingroom.h"

#include "engine/net/callmessages.h"
#include "engine/net/packetheader.h"
#include "localservice/recordingplayer.h"

#include <QLoggingCategory>

using KX::CallMessages;
using KX::PacketHeader;

namespace {
Q_LOGGING_CATEGORY(lcRecording, "panoptix.localservice.recording")
const QString kRecorderName = QStringLiteral("Recorder");
const QString kPlayerName = QStringLiteral("Playback");
} // namespace

MeetingRoom::~MeetingRoom() = default;

void MeetingRoom::SendPseudoEnter(Member& to, const QUuid& call, std::uint32_t type, const QString& name)
{
    KX::EndpointDescriptor descriptor;
    descriptor.SetClientGuid(call);
    descriptor.SetClientType(type);
    descriptor.SetName(name);
    QByteArray packet(PacketHeader::kMaxBuilt, '\0');
    auto* buffer = reinterpret_cast<std::uint8_t*>(packet.data());
    CallMessages::WriteParticipantEnter(buffer, descriptor);
    packet.truncate(PacketHeader::TotalLength(buffer));
    SendBytes(to, call, packet);
}

void MeetingRoom::AnnounceRecording(Member& to)
{
    if (!m_recorder.isNull())
        SendPseudoEnter(to, m_recorder, kRecorderType, kRecorderName);
    if (!m_playerCall.isNull())
        SendPseudoEnter(to, m_playerCall, kPlayerType, kPlayerName);
}

bool MeetingRoom::StartRecorder(const QUuid& call, FrameSink sink)
{
    if (!m_recorder.isNull() || call.isNull() || !sink)
        return false;
    m_recorder = call;
    m_recorderSink = std::move(sink);
    if (m_shareOverflow)
        qCInfo(lcRecording) << "the share began too long ago: the recording starts with what comes next";
    for (const QByteArray& packet : qAsConst(m_shareSoFar))
        m_recorderSink(packet, true);
    for (Member& member : m_members) {
        if (member.standing)
            SendPseudoEnter(member, m_recorder, kRecorderType, kRecorderName);
    }
    return true;
}

bool MeetingRoom::StopRecorder()
{
    if (m_recorder.isNull())
        return false;
    const QUuid gone = m_recorder;
    m_recorder = QUuid();
    m_recorderSink = nullptr;
    for (Member& member : m_members) {
        if (member.standing)
            SendLeave(member, gone);
    }
    return true;
}

void MeetingRoom::KeepFrame(const std::uint8_t* data, std::uint32_t length)
{
    const QByteArray packet(reinterpret_cast<const char*>(data), int(length));
    if (!m_shareOverflow) {
        if (m_shareBytes + length <= kMaxShareKept) {
            m_shareSoFar.append(packet);
            m_shareBytes += length;
        } else {
            m_shareSoFar.clear();
            m_shareBytes = 0;
            m_shareOverflow = true;
        }
    }
    if (m_recorderSink)
        m_recorderSink(packet, false);
}

void MeetingRoom::AttachPlayer(const QUuid& call, const QVector<RecordingFile::Record>& records)
{
    m_playerCall = call;
    m_player = std::make_shared<RecordingPlayer>(
        records, [this](const QByteArray& packet) { SendAsPlayer(packet); },
        [this](const QString& text) {
            for (Member& member : m_members) {
                if (member.standing)
                    SendText(member, m_playerCall, text.toUtf8());
            }
        });
    for (Member& member : m_members) {
        if (member.standing)
            SendPseudoEnter(member, m_playerCall, kPlayerType, kPlayerName);
    }
    // The player presents: the viewers show its frames as they would a participant's.
    SetPresenter(call);
    SendGrantToAll(call, KX::MediaTag::Presentation, false, false);
}

bool MeetingRoom::ToPlayer(const RelayPacket& relay, const std::uint8_t* data)
{
    if (relay.recipient.isNull() || (relay.recipient != m_playerCall && relay.recipient != m_recorder))
        return false;
    // Commands for the recorder members stop here; a line typed to them reaches nobody.
    if (m_player && relay.recipient == m_playerCall && !relay.chatLine) {
        const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + relay.textAt), int(relay.textLength));
        if (!m_player->OnCommand(text))
            qCInfo(lcRecording) << "not a recorder command:" << text.left(40);
        else if (text == QLatin1String("recorder:stop"))
            DetachPlayer();
    }
    return true;
}

void MeetingRoom::SendAsPlayer(const QByteArray& packet)
{
    for (Member& member : m_members) {
        if (!member.standing)
            continue;
        SendBytes(member, m_playerCall, packet);
    }
}

void MeetingRoom::DetachPlayer()
{
    if (m_playerCall.isNull())
        return;
    const QUuid gone = m_playerCall;
    m_player.reset();
    m_playerCall = QUuid();
    // The player gives up presenting before it leaves: a viewer that hears the player's role end
    // knows the playback is over and hangs up; after the leave it no longer knows the call.
    if (m_presenter == gone) {
        SetPresenter(QUuid());
        SendGrantToAll(gone, KX::MediaTag::Presentation, true, false);
    }
    for (Member& member : m_members) {
        if (member.standing)
            SendLeave(member, gone);
    }
}
