/*
 * Starts openbox as a child process on an X server of its own, waits for it to manage the screen,
 * and stops it again in the destructor.
 */
#include "tests/qml/openboxdisplay.h"

#include "tests/support/statusarea.h"
#include "tests/support/windowmanagerwait.h"

#include <fcntl.h>

OpenboxDisplay::OpenboxDisplay(const char* screen, bool statusArea)
    : m_server(screen)
    , m_wantsStatusArea(statusArea)
{
    if (!m_server.IsRunning())
        return;
    const pid_t parent = getpid();
    m_wm = fork();
    if (m_wm == 0) {
        OwnXServer::EndWithParent(parent);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
        // _exit() rather than exit(), as the child must not run the exit handlers it inherited
        // from the test process.
        _exit(127);
    }
    m_managed = m_wm > 0 && KxTest::waitForWindowManager(m_server.Display());
    // After the window manager, which then takes the status area for a dock.
    if (m_managed && statusArea) {
        m_statusArea = std::make_unique<StatusArea>();
        if (!m_statusArea->IsRunning())
            m_statusArea.reset();
    }
}

OpenboxDisplay::~OpenboxDisplay()
{
    m_statusArea.reset();
    if (m_wm <= 0)
        return;
    kill(m_wm, SIGTERM);
    int status = 0;
    // Reaps openbox while m_server still exists, as members are destroyed after this body.
    waitpid(m_wm, &status, 0);
}
