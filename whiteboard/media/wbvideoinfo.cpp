// Reading the video service's information answer: the fields the download uses, nothing else.
#include "whiteboard/media/wbyoutubedownloader.h"

#include <QRegularExpression>

namespace KX {

namespace {
// Bytes become characters one to one, so a multi-byte sequence yields several characters.
// "%41%00%42" gives "A".
QString percentDecoded(const QString& text)
{
    const QByteArray bytes = QByteArray::fromPercentEncoding(text.toLatin1());
    // Decoded bytes count up to the first zero byte.
    const int zero = bytes.indexOf('\0');
    return QString::fromLatin1(zero >= 0 ? bytes.left(zero) : bytes);
}

QString capture(const QRegularExpression& pattern, const QString& text, bool* found)
{
    const QRegularExpressionMatch match = pattern.match(text);
    *found = match.hasMatch();
    return *found ? match.captured(1) : QString();
}
} // namespace

QString WbYoutubeDownloader::videoId(const QString& pageUrl)
{
    // The greedy prefix settles on the last "v=" that has id characters after it: "v=ab&v=cd"
    // gives "cd", "v=ab&v=" gives "ab".
    static const QRegularExpression pattern(QStringLiteral("\\A.*v=([0-9A-Za-z_-]+).*\\z"),
                                            QRegularExpression::DotMatchesEverythingOption);
    bool found = false;
    return capture(pattern, pageUrl, &found);
}

QString WbYoutubeDownloader::decodedToken(const QString& token)
{
    QString text = token;
    // "%2525" becomes "%25", then "%". A lone percent sign decodes to itself, so without the
    // comparison below the loop would not end.
    while (text.contains(QLatin1Char('%'))) {
        const QString next = percentDecoded(text);
        if (next == text)
            break;
        text = next;
    }
    return text;
}

WbYoutubeDownloader::VideoInfo WbYoutubeDownloader::parseVideoInfo(const QByteArray& body)
{
    // The ampersand keeps names that merely end in "token", such as "x_token", from matching.
    static const QRegularExpression tokenPattern(QStringLiteral("\\A.*&token=([^&]+).*\\z"),
                                                 QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression mapPattern(QStringLiteral("\\A.*&url_encoded_fmt_stream_map=([^&]+).*\\z"),
                                               QRegularExpression::DotMatchesEverythingOption);
    VideoInfo info;
    const QString text = QString::fromUtf8(body);
    info.token = decodedToken(capture(tokenPattern, text, &info.hasToken));
    const QString map = capture(mapPattern, text, &info.hasStreamMap);
    // hasStreamMap tells the caller a missing map from one without usable entries; both leave the
    // list empty.
    if (!info.hasStreamMap)
        return info;
    // One decoding exposes the commas and ampersands that separate entries and parameters. The
    // stream address is decoded again only after the split, so an ampersand of its own, still
    // "%26" here, does not cut it short.
    for (const QString& entry : percentDecoded(map).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        Stream stream;
        bool hasFormat = false;
        for (const QString& parameter : entry.split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
            // Takes everything after the first equals sign, so later ones stay in the value.
            const QString value = parameter.section(QLatin1Char('='), 1);
            if (parameter.startsWith(QLatin1String("itag="))) {
                stream.format = value.toInt(&hasFormat);
            } else if (parameter.startsWith(QLatin1String("url="))) {
                stream.url = percentDecoded(value);
            }
        }
        // An entry needs both a numeric format and an address; their order does not matter.
        if (hasFormat && !stream.url.isEmpty())
            info.streams << stream;
    }
    return info;
}

} // namespace KX
