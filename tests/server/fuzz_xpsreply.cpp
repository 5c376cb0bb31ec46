#include "server/xps.h"
#include "server/xpsxml.h"

#include <QString>

#include <cstddef>
#include <cstdint>

// Reply bytes from the web server through every reader a reply branch uses; a walk over repeated
// entries must end. Seeded with tests/data/control.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    for (const char* tag : {"error", "ip", "q"}) {
        const QString name = QLatin1String(tag);
        Xps::ReadTagText(name, text);
        Xps::ReadTag(name, text);
        Xps::ReadTagDom(name, text);
        Xps::ReadTagInt(name, text, 0);
        Xps::ReadTagBool(name, text, false);
    }
    XpsXml::IsComplete(text);
    CActiveSession session;
    Xps::ReadActiveSession(text, session);
    CVoiceParticipantList participants;
    Xps::ParseVoiceParticipants(text, participants);
    CFour11 entry;
    Xps::ReadFour11(text, entry);
    CPlannedSessionVector sessions;
    Xps::ParseMeetings(text, sessions);
    CRecordedSessionVector recordings;
    Xps::ParseRecordings(text, recordings);
    QString rest = Xps::ReadTag(QStringLiteral("servers"), text, text);
    for (int steps = 0; !rest.isEmpty(); ++steps) {
        if (steps > int(size) + 1)
            __builtin_trap(); // every take must shorten the text
        if (Xps::TakeTag(QStringLiteral("server"), rest).isEmpty())
            break;
    }
    return 0;
}
