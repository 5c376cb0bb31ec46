#pragma once

#include "tests/support/ownxserver.h"

#include <QByteArray>

#include <memory>

class StatusArea;

// An Xvfb of the test's own with openbox managing it, so windows get frames, tool windows stay
// above and positions go through a real window manager. Plain POSIX (Xlib kept out of this
// header), so it runs before the QApplication exists; it points DISPLAY at the screen.
class OpenboxDisplay
{
public:
    // With `statusArea`, a status area of the test's own docks the clients' tray icons.
    explicit OpenboxDisplay(const char* screen, bool statusArea = false);
    ~OpenboxDisplay();
    OpenboxDisplay(const OpenboxDisplay&) = delete;
    OpenboxDisplay& operator=(const OpenboxDisplay&) = delete;

    bool IsRunning() const { return m_managed && (!m_wantsStatusArea || m_statusArea); }
    // The status area when one was asked for and took the screen's selection, else null.
    const StatusArea* Status() const { return m_statusArea.get(); }

private:
    OwnXServer m_server;
    pid_t m_wm = -1;
    bool m_managed = false;
    bool m_wantsStatusArea = false;
    std::unique_ptr<StatusArea> m_statusArea;
};
