#pragma once

#include <QtGlobal>

#include <chrono>
#include <ctime>

namespace KX {

// Milliseconds of the monotonic clock at the kernel's tick resolution (a few milliseconds). It is
// read without asking the time source, cheap enough for every packet; time-outs of seconds need
// no more.
inline qint64 CoarseMonotonicMs()
{
#ifdef CLOCK_MONOTONIC_COARSE
    timespec now{};
    if (clock_gettime(CLOCK_MONOTONIC_COARSE, &now) == 0)
        return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
#endif
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace KX
