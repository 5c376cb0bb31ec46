#pragma once

#include "server/cfour11.h"
#include "session/sessiontypes.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QUuid>

// The sixteen participant states, in the order of the status text peers exchange ("s:" and one
// "0" or "1" per state).
enum class EParticipantState : int {
    onVoice = 0,
    dataConnected = 1,
    muted = 2,
    presenter = 3,
    moderator = 4,
    controller = 5,
    host = 6,
    handRaised = 7,
    handAccepted = 8,
    remoteSupport = 9,
    canPresent = 10,
    recorder = 11,
    playback = 12,
    canModerate = 13,
    canControl = 14,
    support = 15,
};
constexpr int kParticipantStateCount = 16;

// Terminal types of the data session's participant announcements.
namespace TerminalType {
constexpr ETerminalType Channel{0};
constexpr ETerminalType Client{1};
constexpr ETerminalType Playback{3};
constexpr ETerminalType Recorder{4};
constexpr ETerminalType Unknown{255};
} // namespace TerminalType

// The two chat channels, registered as pseudo-participants under these ids (call and client).
extern const QString kPublicChatChannel;
extern const QString kModeratorsChatChannel;

// One participant of the session, owned by the participant registry and passed by pointer; never
// copied. Its state flags change only through ParticipantListDockWidget::UpdateParticipantState.
class CParticipant
{
public:
    CParticipant(bool isLocal, const QString& name, const QString& displayName);
    CParticipant(bool isLocal, const QString& name);
    CParticipant(const CParticipant&) = delete;
    CParticipant& operator=(const CParticipant&) = delete;

    bool Flag(EParticipantState kind) const;
    void SetFlag(EParticipantState kind, bool value);
    // Class of the participant's client, from its connections and version announcement.
    void UpdateClientClass();
    // How the participant is named to the session, the server and listeners: its braced call id,
    // or, for a telephone caller without one, its voice-bridge channel in upper case.
    QString Key() const;
    QString CallText() const { return callGuid.toString(); }
    QString ClientText() const { return clientGuid.toString(); }

    bool isLocal;
    qint32 clientClass = -1;
    QString name;
    QString displayName;
    QUuid callGuid;
    QUuid clientGuid;
    ETerminalType terminalType = TerminalType::Unknown;
    QString channel;
    QString callerId;
    QString chatColor = QStringLiteral("000000");
    QString chatHistory;
    bool onVoice = false;
    bool dataConnected = false;
    bool muted = true;
    bool presenter = false;
    bool presenting = false;
    bool sharingDesktop = false;
    bool moderator = false;
    bool controller = false;
    bool host = false;
    // The service said which role the participant holds (a guest's too); until then its row
    // names none.
    bool roleTold = false;
    bool handRaised = false;
    bool handAccepted = false;
    bool remoteSupport = false;
    bool support = false;
    bool canModerate = false;
    bool canPresent = false;
    bool canControl = false;
    bool recorder = false;
    bool playback = false;
    qint32 sequence = 0;
    QDateTime joinTime = QDateTime::currentDateTime();
    QString clientVersion;
    QString clientOs;
    QString clientInfo;
    QString clientBuild;
    qint32 screenWidth = -1;
    qint32 screenHeight = -1;
    CFour11 callerDetails;
};

Q_DECLARE_METATYPE(CParticipant*)

// A data announcement of the session: who entered, with which terminal and ids.
struct ParticipantDescriptor
{
    QString name;
    ETerminalType terminalType = TerminalType::Unknown;
    QUuid clientGuid;
    QUuid callGuid;
};
