/*
 * Answers screen queries from a list the test fills. Indexes are not checked and must lie below
 * ScreenCount().
 */
#pragma once

#include "engine/capture/iscreensource.h"

#include <vector>

// Screens for tests that must not depend on the X server's layout.
class FakeScreens : public KX::IScreenSource
{
public:
    struct Screen
    {
        QRect geometry;
        bool enabled = true;
    };
    std::vector<Screen> screens;
    int primary = 0;
    int ScreenCount() const override { return int(screens.size()); }
    int PrimaryScreen() const override { return primary; }
    QRect ScreenGeometry(int index) const override { return screens[std::size_t(index)].geometry; }
    bool IsScreenEnabled(int index) const override { return screens[std::size_t(index)].enabled; }
    // Takes 24 rows off the top, so 1024 x 768 at the origin leaves 744 rows starting at y = 24.
    QRect AvailableGeometry(int index) const override { return ScreenGeometry(index).adjusted(0, 24, 0, 0); }
};
