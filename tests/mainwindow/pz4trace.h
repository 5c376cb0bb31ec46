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

inline QStringList pz4Teardown()
{
    return {
        "Main window: window settings written",
        "Main window: session client deleted",
        "Main window: presenter installer deleted",
        "Main window: message handler restored",
        "Main window: log window deleted",
        "Main window: phone controller deleted",
    };
}

} // namespace KxTest
