#pragma once

#include <QStringList>

namespace KxTest {

// The main window's detail lines, from the orders of its constructor (after the phone controller,
// which start-up normally makes first) and of its destructor.
inline QStringList pz4Construction()
{
    return {
        "Main window: log window created",
        "Main window: presenter installer created",
        "Main window: session client created",
        "Main window: message handler installed",
        "Main window: state store thread started",
    };
}

// The initialisation's own lines, for a first window in the process.
inline QStringList pz4Initialization()
{
    return {
        "Main window: 12 interface fonts loaded",
        "Main window: preferences dialog created",
        "Main window: updater created",
    };
}

// With `initialized`, the teardown of a window whose initialisation made the preferences dialog
// and the updater.
inline QStringList pz4Teardown(bool initialized = false)
{
    QStringList initializedOnly;
    if (initialized)
        initializedOnly = QStringList{"Main window: updater deleted", "Main window: preferences dialog deleted"};
    return QStringList{"Main window: window settings written"} + initializedOnly
           + QStringList{
               "Main window: session client deleted",
               "Main window: presenter installer deleted",
               "Main window: message handler restored",
               "Main window: log window deleted",
               "Main window: phone controller deleted",
           };
}

} // namespace KxTest
