#pragma once

#include <QByteArray>

#include <csignal>
#include <cstdlib>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

// An Xvfb of the test's own on a display nobody else uses: tests that move windows or read the
// screen then never see what parallel tests draw. Plain POSIX, so it can start before the
// QGuiApplication exists; it sets DISPLAY for this process.
class OwnXServer
{
public:
    // Screen as Xvfb takes it, "640x480x24".
    explicit OwnXServer(const char* screen)
    {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        const pid_t parent = getpid();
        m_pid = fork();
        if (m_pid == 0) {
            EndWithParent(parent);
            close(fds[0]);
            const QByteArray fd = QByteArray::number(fds[1]);
            // -displayfd picks a free display and writes its number once clients can connect.
            execlp("Xvfb", "Xvfb", "-displayfd", fd.constData(), "-screen", "0", screen, "-nolisten", "tcp", "-br",
                   "-noreset", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        if (m_pid < 0) {
            close(fds[0]);
            return;
        }
        QByteArray number;
        char c = 0;
        while (read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        bool ok = false;
        number.toInt(&ok);
        if (!ok)
            return;
        m_display = ":" + number;
        qputenv("DISPLAY", m_display);
    }
    ~OwnXServer()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            int status = 0;
            waitpid(m_pid, &status, 0);
        }
    }
    OwnXServer(const OwnXServer&) = delete;
    OwnXServer& operator=(const OwnXServer&) = delete;

    bool IsRunning() const { return !m_display.isEmpty(); }
    QByteArray Display() const { return m_display; }

    // In a child just forked from `parent`: the child ends when the test process does, even by a
    // crash. Left running, it would keep the test's output open, and the runner would wait on it
    // until the suite's time-out instead of reporting the crash.
    static void EndWithParent(pid_t parent)
    {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent)
            _exit(1);
    }

private:
    pid_t m_pid = -1;
    QByteArray m_display;
};
