// Texts that arrive on a voice call and session addresses that are pasted: neither may crash the
// readers, and a link is only ever taken for the configured host.
#include "session/joinlink.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    const QUrl web(QStringLiteral("https://meet.example.com"));
    JoinLink::Link link;
    if (JoinLink::Parse(text, web, &link)) {
        if (link.code.isEmpty() || QUrl(text.trimmed()).host().compare(web.host(), Qt::CaseInsensitive) != 0)
            std::abort();
    }
    JoinLink::Address address;
    if (KX::Succeeded(JoinLink::ParseAddress(text, size % 2 == 0, &address)) && text.size() > 30)
        std::abort();
    return 0;
}
