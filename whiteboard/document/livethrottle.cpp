/*
 * Keeps a sent flag and a send time for each kind of live message in one function-local static,
 * read against a replaceable millisecond clock.
 */
#include "whiteboard/document/livethrottle.h"

#include <QElapsedTimer>

namespace KX {

namespace {

constexpr int kKinds = 2;

struct Times
{
    bool sent[kKinds] = {false, false};
    qint64 at[kKinds] = {0, 0};
    std::function<qint64()> clock;
};

// GUI thread only, like everything that sends live messages.
Times& times()
{
    static Times t;
    return t;
}

qint64 now()
{
    if (times().clock)
        return times().clock();
    static QElapsedTimer monotonic;
    // Started by the first reading, so the scale begins near 0.
    if (!monotonic.isValid())
        monotonic.start();
    return monotonic.elapsed();
}

} // namespace

bool LiveThrottle::hasSent(Kind kind) { return times().sent[kind]; }

// Before a first send this is just the clock's reading, so hasSent() has to be asked too. Marked
// at 500 and read at 540, it gives 40.
qint64 LiveThrottle::msSinceLastSend(Kind kind) { return now() - times().at[kind]; }

void LiveThrottle::markSent(Kind kind)
{
    times().sent[kind] = true;
    times().at[kind] = now();
}

void LiveThrottle::setClock(std::function<qint64()> clock) { times().clock = std::move(clock); }

// A clock set with setClock() stays in place.
void LiveThrottle::reset()
{
    for (int kind = 0; kind < kKinds; ++kind) {
        times().sent[kind] = false;
        times().at[kind] = 0;
    }
}

} // namespace KX
