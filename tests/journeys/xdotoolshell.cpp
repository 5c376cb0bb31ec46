#include "tests/journeys/xdotoolshell.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

namespace {

// What the shell prints after each command, with the command's status.
const QByteArray kEnd("\n\x1e");

QProcess*& Shell()
{
    static QProcess* shell = nullptr;
    return shell;
}

QByteArray& ShellDisplay()
{
    static QByteArray display;
    return display;
}

void EndShell()
{
    if (QProcess* shell = Shell()) {
        shell->closeWriteChannel();
        if (!shell->waitForFinished(2000))
            shell->kill();
        shell->waitForFinished(2000);
        delete shell;
        Shell() = nullptr;
    }
}

// The shell of this display, started when there is none (or it died, or the display changed).
QProcess* ReadyShell()
{
    if (Shell() && (Shell()->state() != QProcess::Running || ShellDisplay() != qgetenv("DISPLAY")))
        EndShell();
    if (!Shell()) {
        static bool ends = false;
        if (!ends) {
            // Before the application object goes: a process object outliving it cannot stop its child.
            qAddPostRoutine(EndShell);
            ends = true;
        }
        auto* shell = new QProcess;
        shell->start(QStringLiteral("/bin/sh"), QStringList());
        if (!shell->waitForStarted()) {
            delete shell;
            return nullptr;
        }
        Shell() = shell;
        ShellDisplay() = qgetenv("DISPLAY");
    }
    return Shell();
}

QByteArray Quoted(const QString& argument)
{
    QByteArray text = argument.toLocal8Bit();
    text.replace('\'', "'\\''");
    return '\'' + text + '\'';
}

} // namespace

bool RunXdotool(const QStringList& arguments, int timeoutMs, bool eventLoop, QString* output)
{
    // A wait with the event loop may run code that calls here again: that call starts xdotool itself.
    static bool busy = false;
    QProcess* shell = busy ? nullptr : ReadyShell();
    if (!shell) {
        QProcess process;
        process.start(QStringLiteral("xdotool"), arguments);
        const bool ended = process.waitForFinished(timeoutMs);
        const bool done = ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
        if (output)
            *output = done ? QString::fromLocal8Bit(process.readAllStandardOutput()) : QString();
        return done;
    }
    busy = true;
    // `timeout` ends an xdotool that hangs, so the shell is free again for the next command.
    QByteArray line = "timeout " + QByteArray::number(qMax(1, timeoutMs / 1000)) + " xdotool";
    for (const QString& argument : arguments)
        line += ' ' + Quoted(argument);
    line += " </dev/null 2>/dev/null; printf '\\n\\036%d\\n' $?\n";
    shell->readAllStandardOutput();
    shell->write(line);
    QByteArray got;
    QElapsedTimer clock;
    clock.start();
    const auto finished = [&] {
        const int end = got.lastIndexOf(kEnd);
        return end >= 0 && got.endsWith('\n') && got.size() > end + kEnd.size() + 1;
    };
    while (!finished() && clock.elapsed() < timeoutMs + 2000 && shell->state() == QProcess::Running) {
        if (eventLoop) {
            QEventLoop loop;
            QTimer::singleShot(100, &loop, &QEventLoop::quit);
            QObject::connect(shell, &QProcess::readyReadStandardOutput, &loop, &QEventLoop::quit);
            loop.exec();
        } else {
            shell->waitForReadyRead(100);
        }
        got += shell->readAllStandardOutput();
    }
    busy = false;
    if (!finished()) {
        EndShell();
        if (output)
            output->clear();
        return false;
    }
    const int end = got.lastIndexOf(kEnd);
    const bool done = got.mid(end + kEnd.size()).trimmed() == "0";
    if (output)
        *output = done ? QString::fromLocal8Bit(got.left(end)) : QString();
    return done;
}
