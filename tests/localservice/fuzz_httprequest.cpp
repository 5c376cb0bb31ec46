// Arbitrary bytes as a request to the command API or the file server, fed in pieces whose sizes
// the first byte picks, as they would arrive on a connection.
#include "localservice/httprequest.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    constexpr qint64 kMaxBody = 4096;
    HttpRequest request(kMaxBody);
    const size_t piece = std::max<size_t>(1, data[0]);
    // Every other request streams its body, as the file server takes an upload.
    const bool stream = data[0] & 1;
    qint64 streamed = 0;
    for (size_t at = 1; at < size; at += piece) {
        if (request.GetState() == HttpRequest::HeadReady) {
            if (stream)
                request.StreamBody([&streamed](const char*, qint64 n) { return (streamed += n) >= 0; }, kMaxBody);
            request.Feed(QByteArray());
        }
        if (request.GetState() != HttpRequest::Incomplete)
            break;
        const size_t take = std::min(piece, size - at);
        request.Feed(QByteArray(reinterpret_cast<const char*>(data + at), int(take)));
    }
    if (request.GetState() == HttpRequest::HeadReady)
        request.Feed(QByteArray());
    if (streamed > request.BodyLength())
        __builtin_trap();
    if (request.GetState() == HttpRequest::Complete) {
        request.Query();
        request.Value(QStringLiteral("command"));
        request.Header("X-Kestrix-eMail");
    }
    return 0;
}
