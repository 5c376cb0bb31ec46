#pragma once

#include "tests/support/testpoll.h"

#include <QApplication>
#include <QMenu>
#include <QTimer>

#include <functional>

namespace KxTest {

// `act` runs once on the open pop-up menu as soon as it shows (to read it, choose an entry or close
// it): from the application's loop, or from the menu's own where a menu still runs in one (a
// widget's own context menu).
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

// Closes every open pop-up `ms` after the call, for as long as `owner` lives. A test that expects a
// menu still open once the call that opened it returned sets this first: a menu run in a loop of
// its own returns only when closed, and then the test fails rather than waits.
inline void closeMenusAfter(QObject* owner, int ms = 2000)
{
    QTimer::singleShot(ms, owner, [] {
        while (QApplication::activePopupWidget())
            QApplication::activePopupWidget()->close();
    });
}

} // namespace KxTest
