#pragma once

#include "tests/support/ownxserver.h"

#include <QByteArray>

// An Xvfb of the test's own with openbox managing it, so windows get frames, tool windows stay
// above and positions go through a real window manager. Plain POSIX (Xlib kept out of this
// header), so it runs before the QApplication exists; it points DISPLAY at the screen.
class OpenboxDisplay
{
public:
    explicit OpenboxDisplay(const char* screen);
    ~OpenboxDisplay();
    OpenboxDisplay(const OpenboxDisplay&) = delete;
    OpenboxDisplay& operator=(const OpenboxDisplay&) = delete;

    bool IsRunning() const { return m_managed; }

private:
    OwnXServer m_server;
    pid_t m_wm = -1;
    bool m_managed = false;
};
