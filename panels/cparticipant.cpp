#include "panels/cparticipant.h"

const QString kPublicChatChannel = QStringLiteral("{00000000-0000-0000-0001-000000000001}");
const QString kModeratorsChatChannel = QStringLiteral("{00000000-0000-0000-0001-000000000002}");

namespace {

// Flag of each state kind, in kind order.
bool CParticipant::* const kFlags[kParticipantStateCount] = {
    &CParticipant::onVoice,     &CParticipant::dataConnected, &CParticipant::muted,        &CParticipant::presenter,
    &CParticipant::moderator,   &CParticipant::controller,    &CParticipant::host,         &CParticipant::handRaised,
    &CParticipant::handAccepted, &CParticipant::remoteSupport, &CParticipant::canPresent,  &CParticipant::recorder,
    &CParticipant::playback,    &CParticipant::canModerate,   &CParticipant::canControl,   &CParticipant::support,
};

} // namespace

CParticipant::CParticipant(bool local, const QString& announcedName, const QString& shownName)
    : isLocal(local)
    , name(announcedName)
    , displayName(shownName)
{
}

CParticipant::CParticipant(bool local, const QString& announcedName)
    : CParticipant(local, announcedName, announcedName)
{
}

bool CParticipant::Flag(EParticipantState kind) const
{
    const int i = int(kind);
    return i >= 0 && i < kParticipantStateCount && this->*kFlags[i];
}

void CParticipant::SetFlag(EParticipantState kind, bool value)
{
    const int i = int(kind);
    if (i >= 0 && i < kParticipantStateCount)
        this->*kFlags[i] = value;
}

void CParticipant::UpdateClientClass()
{
    if (dataConnected) {
        if (clientInfo.isEmpty())
            clientClass = 0;
        else if (clientBuild.contains(QLatin1String("Develop"), Qt::CaseInsensitive))
            clientClass = 2;
        else
            clientClass = 1;
        return;
    }
    clientClass = onVoice && !channel.isEmpty() ? 4 : 3;
}

QString CParticipant::Key() const
{
    if (callGuid.isNull() && !channel.isEmpty())
        return channel.toUpper();
    return callGuid.toString();
}
