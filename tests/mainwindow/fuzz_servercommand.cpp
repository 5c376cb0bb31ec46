// Server commands as the session's server end sends them (the voice bridge's, the role word):
// fields are read within the text and the caller's log line is built from any values without trouble.
#include "mainwindow/participanttostring.h"
#include "mainwindow/pz4.h"
#include "session/serverword.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    for (const char* key : {"cname", "cid", "chan", "guid", "mute", "b", "mod", "call", "host"}) {
        const QString value = pz4::GetServerCommandField(text, QLatin1String(key));
        // A value is a part of one line of the text, never more.
        if (value.size() > text.size() || value.contains(QLatin1Char('\n')))
            std::abort();
        pz4::GetServerCommandFlag(text, QLatin1String(key));
    }
    // The server's role word: a call and two flags, whatever the text holds.
    const ServerWord::Role role = ServerWord::ReadRole(text);
    if (role.call.contains(QLatin1Char('\n')))
        std::abort();
    const CVoiceParticipant voice = pz4::ReadVoiceAnnouncement(text);
    if (ParticipantToString(voice).isEmpty())
        std::abort();
    return 0;
}
