#include "tests/qml/openboxdisplay.h"

#include "tests/support/windowmanagerwait.h"

#include <fcntl.h>

OpenboxDisplay::OpenboxDisplay(const char* screen)
    : m_server(screen)
{
    if (!m_server.IsRunning())
        return;
    m_wm = fork();
    if (m_wm == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
        _exit(127);
    }
    m_managed = m_wm > 0 && KxTest::waitForWindowManager(m_server.Display());
}

OpenboxDisplay::~OpenboxDisplay()
{
    if (m_wm <= 0)
        return;
    kill(m_wm, SIGTERM);
    int status = 0;
    waitpid(m_wm, &status, 0);
}
