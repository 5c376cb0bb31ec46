#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace KxTest {

// Every thread's stack of a running process, through gdb: what a child that never ended waits
// for; without frames, what gdb said instead.
inline QString ThreadStacks(qint64 pid)
{
    constexpr int kGdbMs = 60000;
    QProcess gdb;
    gdb.setProcessChannelMode(QProcess::MergedChannels);
    gdb.start(QStringLiteral("gdb"), {QStringLiteral("-nx"), QStringLiteral("-batch"), QStringLiteral("-p"),
                                      QString::number(pid), QStringLiteral("-ex"),
                                      QStringLiteral("thread apply all bt 120")});
    if (!gdb.waitForFinished(kGdbMs)) {
        gdb.kill();
        gdb.waitForFinished();
    }
    const QString said = QString::fromLocal8Bit(gdb.readAll());
    QStringList frames;
    // Only the frames: gdb's chatter about symbols and threads says nothing about the wait.
    for (const QString& line : said.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1String("Thread ")))
            frames << line.left(240);
    }
    // No frame at all: what gdb said instead (no gdb, no permission to attach, a process gone).
    if (frames.isEmpty())
        return QStringLiteral("(no stacks; gdb: %1)").arg(gdb.error() == QProcess::FailedToStart ? gdb.errorString()
                                                                                                 : said.right(1500));
    return frames.join(QLatin1Char('\n'));
}

} // namespace KxTest
