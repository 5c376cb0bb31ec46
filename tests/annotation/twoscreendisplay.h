#pragma once

#include "tests/support/ownxserver.h"
#include "tests/support/windowmanagerwait.h"

#include <QByteArray>

#include <fcntl.h>

#include <initializer_list>
#include <vector>

// Two screens of different sizes side by side, 1920x1080 and 1280x1024, with a window manager,
// all of the test's own. Xvfb lays its screens over each other, so a nested Xephyr joins two
// screens with Xinerama inside an Xvfb; its RandR is off, so Qt reads the Xinerama layout (two
// QScreens). Openbox keeps transient tool windows above full-screen ones, as desktops do.
// Plain POSIX and Xlib (kept out of this header: its macros clash with names of ours), so it runs
// before the QApplication exists; it points DISPLAY at the two screens.
class TwoScreenDisplay
{
public:
    TwoScreenDisplay()
        : m_host("3200x1080x24")
    {
        if (!m_host.IsRunning())
            return;
        const QByteArray display = startServer();
        if (display.isEmpty())
            return;
        qputenv("DISPLAY", display);
        m_wm = spawn({"openbox", "--sm-disable"});
        if (m_wm > 0 && KxTest::waitForWindowManager(display))
            m_display = display;
    }
    ~TwoScreenDisplay()
    {
        stop(m_wm);
        stop(m_nested);
    }
    TwoScreenDisplay(const TwoScreenDisplay&) = delete;
    TwoScreenDisplay& operator=(const TwoScreenDisplay&) = delete;

    bool IsRunning() const { return !m_display.isEmpty(); }

private:
    static pid_t spawn(std::initializer_list<const char*> command)
    {
        const pid_t parent = getpid();
        const pid_t pid = fork();
        if (pid != 0)
            return pid;
        OwnXServer::EndWithParent(parent);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        std::vector<char*> argv;
        for (const char* arg : command)
            argv.push_back(const_cast<char*>(arg));
        argv.push_back(nullptr);
        execvp(argv.front(), argv.data());
        _exit(127);
    }

    QByteArray startServer()
    {
        int fds[2];
        if (pipe(fds) != 0)
            return {};
        const QByteArray fd = QByteArray::number(fds[1]);
        // -displayfd picks a free display and writes its number once clients can connect.
        m_nested = spawn({"Xephyr", "-displayfd", fd.constData(), "+xinerama", "-extension", "RANDR", "-screen",
                          "1920x1080", "-screen", "1280x1024", "-nolisten", "tcp", "-br", "-noreset"});
        close(fds[1]);
        QByteArray number;
        char c = 0;
        while (m_nested > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        bool ok = false;
        number.toInt(&ok);
        return ok ? ":" + number : QByteArray();
    }

    static void stop(pid_t pid)
    {
        if (pid <= 0)
            return;
        kill(pid, SIGTERM);
        int status = 0;
        waitpid(pid, &status, 0);
    }

    OwnXServer m_host;
    pid_t m_nested = -1;
    pid_t m_wm = -1;
    QByteArray m_display;
};
