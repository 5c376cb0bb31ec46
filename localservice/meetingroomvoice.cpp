// The meeting's voice conference as the room knows it: the callers the voice bridge reports,
// announced to the participants as server commands, one field a line.
#include "localservice/meetingroom.h"

#include <algorithm>

namespace {

QByteArray Announcement(const char* word, const MeetingRoom::VoiceCaller& caller)
{
    // A field must stay on its line: the clients read up to the next line break.
    const auto line = [](const char* key, QString value) {
        value.remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
        return QStringLiteral("\n%1:%2").arg(QLatin1String(key), value);
    };
    QString text = QLatin1String(word);
    text += line("chan", caller.channel) + line("cid", caller.callerId) + line("cname", caller.callerName);
    if (!caller.client.isNull())
        text += line("guid", caller.client.toString());
    text += line("mute", caller.muted ? QStringLiteral("true") : QStringLiteral("false"));
    return text.toUtf8();
}

} // namespace

bool MeetingRoom::VoiceEnter(const VoiceCaller& caller)
{
    if (caller.channel.isEmpty())
        return false;
    const auto known = std::find_if(m_voice.begin(), m_voice.end(), [&](const VoiceCaller& on) {
        return on.channel.compare(caller.channel, Qt::CaseInsensitive) == 0;
    });
    if (known != m_voice.end()) {
        *known = caller;
        AnnounceVoice("state:", caller);
    } else {
        m_voice.append(caller);
        AnnounceVoice("enter:", caller);
    }
    return true;
}

bool MeetingRoom::VoiceLeave(const QString& channel)
{
    for (int i = 0; i < m_voice.size(); ++i) {
        if (m_voice.at(i).channel.compare(channel, Qt::CaseInsensitive) == 0) {
            const VoiceCaller gone = m_voice.takeAt(i);
            AnnounceVoice("leave:", gone);
            return true;
        }
    }
    return false;
}

bool MeetingRoom::MuteVoiceCaller(const QString& channel, bool mute)
{
    const auto caller = std::find_if(m_voice.begin(), m_voice.end(), [&](const VoiceCaller& on) {
        return on.channel.compare(channel, Qt::CaseInsensitive) == 0;
    });
    if (caller == m_voice.end())
        return false;
    caller->muted = mute;
    AnnounceVoice("state:", *caller);
    for (Member& member : m_members) {
        if (member.standing && !caller->client.isNull() && member.clientId == caller->client)
            SendText(member, QUuid(), mute ? QByteArrayLiteral("cmd:mute") : QByteArrayLiteral("cmd:unmute"));
    }
    return true;
}

void MeetingRoom::AnnounceVoice(const char* word, const VoiceCaller& caller)
{
    const QByteArray text = Announcement(word, caller);
    // No call id: the clients take it for the server's word.
    for (Member& member : m_members) {
        if (member.standing)
            SendText(member, QUuid(), text);
    }
}
