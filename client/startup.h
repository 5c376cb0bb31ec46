#pragma once

#include <QStringList>

#include <functional>

class pz4;

// What a test adds to a run.
struct StartupHooks
{
    // Once the application object exists, before the main window is made.
    std::function<void()> applicationCreated;
    // With the initialised main window, just before the event loop.
    std::function<void(pz4& window)> running;
};

// The argument list of argv: each entry trimmed; blank ones and the process-serial "-psn_" ones,
// which a desktop may add, dropped.
QStringList StartupArguments(int argc, char** argv);

// The client's process: start-up in order, the event loop, teardown in reverse. The exit status is
// the event loop's result, 0 after handing the launch text to the running instance, and −1 when
// start-up ended the run.
int RunPanoptix(int& argc, char** argv, const StartupHooks& hooks = {});
