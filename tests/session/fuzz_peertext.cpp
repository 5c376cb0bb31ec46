// Client commands as peers send them: the reader keeps its bounds and never crashes.
#include "session/peertext.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The size goes to fromUtf8 explicitly because fuzzer input has no terminating zero and may
    // contain zeros inside.
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    const PeerText parsed = PeerText::Parse(text);
    // Lengths are compared after decoding, in UTF-16 units rather than input bytes. A longer text
    // may come back only as Refused.
    if (parsed.kind != PeerText::Refused && text.size() > PeerText::kMaxLength)
        std::abort();
    if (parsed.kind == PeerText::StatusSetting && parsed.key.size() > PeerText::kMaxKeyLength + 2)
        std::abort();
    if (parsed.kind == PeerText::ParticipantStatus && parsed.value.size() > PeerText::kMaxStatusFlags)
        std::abort();
    // Refused texts get here too, so the 48-character bound holds for any input.
    if (PeerText::LogForm(text).size() > 48)
        std::abort();
    return 0;
}
