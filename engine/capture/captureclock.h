#pragma once

#include <QElapsedTimer>

namespace KX {

// The capture side's default clock: milliseconds since it was first read, never going back.
inline qint64 CaptureMonotonicMs()
{
    static const QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed();
}

} // namespace KX
