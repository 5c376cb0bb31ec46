#pragma once

#include "tests/support/testpoll.h"

#include <QApplication>
#include <QMenu>

#include <functional>

namespace KxTest {

// A pop-up menu runs in a nested event loop: `act` runs once on the open pop-up menu as soon as it
// shows, from inside that loop (to read it, choose an entry or close it).
inline void whenMenuShown(std::function<void(QMenu*)> act)
{
    pollWhileTestRuns([act] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible())
            return false;
        act(menu);
        return true;
    });
}

} // namespace KxTest
