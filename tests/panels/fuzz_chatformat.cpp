// The chat's formatter and the sanitizer of replayed lines over any text: neither may crash, the
// formatter's own lines pass the sanitizer unchanged (they hold only the chat's markup, balanced
// and escaped), and the sanitizer's output is its own fixed point.
#include "panels/chatformatter.h"
#include "panels/chatmarkupsanitizer.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    for (bool emoticons : {true, false}) {
        QStringList links;
        const QString html = ChatFormatter::FormatMessageText(text, emoticons, &links);
        const QString line =
            ChatFormatter::NormalizeLineBreaks(ChatFormatter::Line(QStringLiteral("FF6666"), emoticons, html, html));
        if (ChatMarkupSanitizer::Sanitize(line) != line)
            std::abort();
        for (const QString& link : links)
            if (!ChatFormatter::IsLink(link) || ChatFormatter::LinkForLog(link).contains(QLatin1Char('?')))
                std::abort();
    }
    const QString clean = ChatMarkupSanitizer::Sanitize(text);
    if (ChatMarkupSanitizer::Sanitize(clean) != clean)
        std::abort();
    return 0;
}
