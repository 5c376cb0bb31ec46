#pragma once

#include "core/result.h"
#include "engine/net/endpointdescriptor.h"

#include <QByteArray>

#include <cstdint>

namespace KX {

// What a call reports with every change.
namespace CallState {
constexpr int Idle = 0;
constexpr int Resolving = 1;
constexpr int Resolved = 2;
constexpr int Connecting = 3;
constexpr int Handshaking = 4;
constexpr int Accepted = 5;
constexpr int OpeningChannel = 6;
constexpr int Connected = 7;
constexpr int ConnectedEncrypted = 8;
constexpr int Disconnected = 9;
constexpr int Rejected = 101;
constexpr int InvalidSession = 102;
constexpr int ServerFull = 103;
constexpr int MeetingFull = 104;
constexpr int MeetingLocked = 105;
constexpr int PasswordRequired = 106;
constexpr int WrongPassword = 107;
constexpr int ProviderUnreachable = 108;
constexpr int TlsUnavailable = 110;
constexpr int Failed = 200;
} // namespace CallState

// Status of a connect reply.
namespace ReplyStatus {
constexpr int Accepted = 0;
constexpr int Rejected = 1;
constexpr int MeetingFull = 2;
constexpr int MeetingLocked = 3;
constexpr int PasswordRequired = 4;
constexpr int InvalidPassword = 5;
constexpr int InvalidSession = 7;
constexpr int ServerFull = 8;
constexpr int ProviderUnreachable = 9;
constexpr int ProviderUnreachable2 = 10;
constexpr int StartEncryption = 11;
} // namespace ReplyStatus

// Status of a channel reply.
namespace ChannelStatus {
constexpr int Accepted = 0;
constexpr int Refused = 1;
constexpr int StartEncryption = 2;
} // namespace ChannelStatus

// One moderation message (types 0x20 and 0x23) as read from the wire.
struct MediaMessage
{
    QUuid call;  // a request's target (null: none named), a grant's subject
    std::uint32_t medium = 0;
    std::uint16_t value = 0; // 0 requested or granted, 1 withdrawn or revoked
    bool directed = false;
};

struct ConnectRequest
{
    QUuid call;
    QUuid client;
    QUuid session;
    int terminalType = 0;
    QString name;
    bool sslWanted = false;
    QByteArray password;  // empty when the request carries none
};

// Writers and readers of the set-up and in-call messages. Writers fill a zeroed buffer and answer
// the total length; readers check every length before they read.
class CallMessages
{
public:
    static constexpr int kMaxNameBytes = 984;
    static constexpr int kMaxPasswordBytes = 128;
    static constexpr int kRequestNameOffset = 58;
    static constexpr int kReplyNameOffset = 60;
    static constexpr int kChannelMessageLength = 24;
    static constexpr int kParticipantFixedBytes = 20;
    static constexpr int kRateControlBytes = 4;
    static constexpr int kDataChannel = 1;

    // At most maxBytes of UTF-8, never ending inside a character.
    static QByteArray Utf8Prefix(const QString& text, int maxBytes);

    static int WriteConnectRequest(std::uint8_t* buffer, const QUuid& callId, const EndpointDescriptor& local,
                                   bool sslWanted, const QString* password);
    static HRESULT ReadConnectRequest(const std::uint8_t* data, std::uint32_t length, ConnectRequest* out);

    static int WriteConnectReply(std::uint8_t* buffer, int status, const EndpointDescriptor& local);
    // E_UNEXPECTED for anything but a reply of at least 60 bytes.
    static HRESULT ReadConnectReplyStatus(const std::uint8_t* data, std::uint32_t length, int* status);
    // E_FAIL when the name does not fit the rules or the packet.
    static HRESULT ReadConnectReplyDescriptor(const std::uint8_t* data, std::uint32_t length, EndpointDescriptor* out);

    static int WriteChannelRequest(std::uint8_t* buffer, int channel);
    static int WriteChannelReply(std::uint8_t* buffer, int status);
    static HRESULT ReadChannelMessage(const std::uint8_t* data, std::uint32_t length, int expectedType, QUuid* call,
                                      int* value);

    static int WriteKeepAlive(std::uint8_t* buffer);

    static HRESULT ReadRateControl(const std::uint8_t* data, std::uint32_t length, std::uint32_t* value);
    static int WriteParticipantEnter(std::uint8_t* buffer, const EndpointDescriptor& local);
    static HRESULT ReadParticipantEnter(const std::uint8_t* data, std::uint32_t length, QUuid* call, QUuid* client,
                                        int* type, QString* name);

    // Moderation messages: a request names its target only when it has one; a grant names its call
    // once (broadcast) or twice (directed).
    static constexpr std::uint16_t kMediaOn = 0;
    static constexpr std::uint16_t kMediaOff = 1;
    static int WriteMediaRequest(std::uint8_t* buffer, const QUuid& target, std::uint32_t medium, bool requested);
    static int WriteMediaGrant(std::uint8_t* buffer, const QUuid& call, std::uint32_t medium, bool revoke,
                               bool directed);
    // E_FAIL for a message shorter than its layout.
    static HRESULT ReadMediaRequest(const std::uint8_t* data, std::uint32_t length, MediaMessage* out);
    static HRESULT ReadMediaGrant(const std::uint8_t* data, std::uint32_t length, MediaMessage* out);

    // The call state a refusing or unassigned reply status leads to.
    static int CallStateForStatus(int status);
};

} // namespace KX
