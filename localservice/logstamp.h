#pragma once

#include <QString>
#include <QTime>

// The wall-clock time for the service's log lines, to line them up with a client's own log.
inline QString LogStamp()
{
    return QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz"));
}
