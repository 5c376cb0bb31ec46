#pragma once

#include <QCoreApplication>

#include <atomic>

// Process-wide application state the lower layers read. Header-only so that they need not link
// the application shell.
class KxState
{
public:
    // True from start until the exit routine begins; late socket and timer events then do nothing.
    static bool ApplicationRunning() { return s_applicationRunning.load(); }

    static void ExitApplication()
    {
        s_applicationRunning.store(false);
        QCoreApplication::quit();
    }

private:
    static inline std::atomic<bool> s_applicationRunning{true};
};
