/*
 * Feeds each input to the video info parser, puts the stream addresses it returns through strict
 * URL parsing, then runs the same bytes through the id reader.
 */
#include "whiteboard/media/wbyoutubedownloader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray body(reinterpret_cast<const char*>(data), int(size));
    const KX::WbYoutubeDownloader::VideoInfo info = KX::WbYoutubeDownloader::parseVideoInfo(body);
    for (const KX::WbYoutubeDownloader::Stream& stream : info.streams)
        (void)QUrl(stream.url, QUrl::StrictMode).isValid();
    (void)KX::WbYoutubeDownloader::videoId(QString::fromUtf8(body));
    return 0;
}
