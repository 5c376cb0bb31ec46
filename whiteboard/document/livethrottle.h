#pragma once

#include <QtGlobal>

#include <functional>

namespace KX {

// When the live pointer and the live text were last sent. One value of each for the whole
// program, not one per slide: a send on any slide delays the next send of that kind on every
// slide. Measured on a monotonic clock, so a change of the time of day (midnight, a clock set
// back) neither stalls nor hurries a send.
class LiveThrottle
{
public:
    enum Kind { Pointer = 0, Text = 1 };

    static bool hasSent(Kind kind);
    static qint64 msSinceLastSend(Kind kind);
    static void markSent(Kind kind);

    // Milliseconds on any monotonic scale; tests step it by hand. Null puts back the real clock.
    static void setClock(std::function<qint64()> clock);
    // Forgets both send times, as at start.
    static void reset();
};

} // namespace KX
