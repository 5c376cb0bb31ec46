// Writes fuzz seeds for the local service's readers from the client's own writers: HTTP requests
// as the client's transport builds them, and packets as the engine's call messages and relays
// frame them. Usage: localserviceseeds <http folder> <packet folder>
#include "engine/net/callmessages.h"
#include "engine/net/packetheader.h"
#include "net/kxhttprequest.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

using namespace KX;

namespace {

// True only when the file opened and took every byte, so a short write counts as a failure.
// WriteOnly truncates, so a seed left from an earlier run is replaced.
bool Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The callback writes one packet into a zeroed buffer of the largest received size and returns its
// length; only that many bytes are kept. It must not return more than kMaxReceived, or the copy
// would read past the buffer.
QByteArray Packet(const std::function<int(std::uint8_t*)>& write)
{
    std::vector<std::uint8_t> buffer(PacketHeader::kMaxReceived, 0);
    const int length = write(buffer.data());
    // Done after the callback, so this fresh guid replaces whatever the callback left in that
    // field. It also makes the seed bytes differ from run to run.
    PacketHeader::PutGuid(buffer.data() + PacketHeader::kGuidOffset, QUuid::createUuid());
    return QByteArray(reinterpret_cast<const char*>(buffer.data()), length);
}

// A media packet of `tag` carrying `payload`, private to `to` when given.
QByteArray Media(std::uint8_t type, std::uint32_t tag, const QByteArray& payload, const QUuid& to = QUuid())
{
    return Packet([&](std::uint8_t* b) {
        // Where the tag goes: after the plain header, or after the longer one when a recipient is
        // named.
        const int at = to.isNull() ? PacketHeader::kSize : PacketHeader::kExtendedSize;
        // The four bytes are the tag. The public chat " hello" has a payload of 2 + 6 bytes, so
        // its total is kSize + 12. The total must fit both the 16-bit length field and the buffer
        // of Packet; the longest payload here is 100 bytes.
        const int total = at + 4 + payload.size();
        PacketHeader::Write(b, type, PacketHeader::kFlagSingle | (to.isNull() ? 0 : PacketHeader::kFlagExtended),
                            std::uint16_t(total));
        // The recipient's guid starts where the plain header ends, and the extended flag set above
        // announces it.
        if (!to.isNull())
            PacketHeader::PutGuid(b + PacketHeader::kSize, to);
        PacketHeader::PutU32(b + at, tag);
        std::memcpy(b + at + 4, payload.constData(), size_t(payload.size()));
        return total;
    });
}

// Puts the text's length in front of it as two bytes, high byte first: " hello" becomes 0, 6 and
// the six characters. A text over 65535 bytes would not fit that field.
QByteArray Chat(const QByteArray& text)
{
    QByteArray payload(2, 0);
    payload[0] = char(text.size() >> 8);
    payload[1] = char(text.size() & 0xFF);
    return payload + text;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: localserviceseeds <http folder> <packet folder>\n");
        return 2;
    }
    const QString http = QString::fromLocal8Bit(argv[1]);
    const QString packets = QString::fromLocal8Bit(argv[2]);
    if (!QDir().mkpath(http) || !QDir().mkpath(packets))
        return 1;

    KxHttpRequest::Head head;
    head.uri = QStringLiteral("/Control?cmdseq=3&command=getSessionGuidFromPin&version=5.0&locationkey=LK&pin=123456789");
    head.host = QStringLiteral("127.0.0.1");
    head.userAgent = QStringLiteral("Panoptix");
    head.email = QStringLiteral("host@panoptix.local");
    head.password = QStringLiteral("secret");
    // From here on `ok` guards each write, so after the first failure nothing more is written and
    // the exit code is 1.
    bool ok = Write(http + "/command", KxHttpRequest::Build(head));
    // The same head goes on, so the host, user agent and account set above are in this request
    // too.
    head.requestId = KxHttpRequest::kJsonPostId;
    head.uri = QStringLiteral("/Control?cmdseq=4&command=onEvent");
    head.jsonBody = "{\"event\":\"joined\"}";
    ok = ok && Write(http + "/json", KxHttpRequest::Build(head));
    // Starts from an empty head, so that neither the account nor the JSON body reaches the upload
    // request.
    head = KxHttpRequest::Head();
    head.requestId = KxHttpRequest::kUploadId;
    head.uri = QStringLiteral("/upload/0a1b2c");
    head.host = QStringLiteral("127.0.0.1");
    const QByteArray file = "file bytes";
    // Set before Build, which sees only the size, here 10; the bytes and the closing trailer are
    // appended by hand below.
    head.uploadSize = file.size();
    ok = ok && Write(http + "/upload", KxHttpRequest::Build(head) + file + KxHttpRequest::MultipartTrailer());

    const QUuid someone = QUuid::createUuid();
    // Each name becomes a file name in the packet folder, so two equal names would overwrite each
    // other.
    const struct {
        const char* name;
        QByteArray bytes;
    } seeds[] = {
        {"request-hand", Packet([](std::uint8_t* b) { return CallMessages::WriteMediaRequest(b, QUuid(), 0x444E4148, true); })},
        {"request-control", Packet([&](std::uint8_t* b) {
             return CallMessages::WriteMediaRequest(b, someone, MediaTag::RemoteInput, true);
         })},
        {"grant-presenter", Packet([&](std::uint8_t* b) {
             return CallMessages::WriteMediaGrant(b, someone, MediaTag::Presentation, false, false);
         })},
        {"grant-control", Packet([&](std::uint8_t* b) {
             return CallMessages::WriteMediaGrant(b, someone, MediaTag::RemoteInput, false, true);
         })},
        {"chat-public", Media(PacketType::MediaData, MediaTag::Chat, Chat(" hello"))},
        {"chat-private", Media(PacketType::MediaData, MediaTag::Chat, Chat(" psst"), someone)},
        {"whiteboard", Media(PacketType::MediaData, MediaTag::Whiteboard, QByteArray(40, 'w'))},
        {"whiteboard-long", Media(PacketType::WhiteboardLong, MediaTag::Whiteboard, QByteArray(100, 'l'), someone)},
        {"frame", Media(PacketType::MediaData, MediaTag::Presentation, QByteArray(16, 10))},
        {"input", Media(PacketType::MediaData, MediaTag::RemoteInput, QByteArray(12, 1))},
    };
    for (const auto& seed : seeds)
        ok = ok && Write(packets + QLatin1Char('/') + QLatin1String(seed.name), seed.bytes);
    return ok ? 0 : 1;
}
