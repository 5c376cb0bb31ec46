#pragma once

#include <QPoint>

#include <atomic>
#include <cstdint>
#include <thread>

struct xcb_connection_t;

// A status area of the test's own, as the freedesktop system tray protocol has one: it owns the
// screen's "_NET_SYSTEM_TRAY_S<n>" selection, tells the clients with a MANAGER message, and embeds
// each icon that asks to dock in a row of its own window, a dock at the screen's top right that the
// window manager keeps above the rest. Qt then shows its QSystemTrayIcon there. It answers on a
// thread of its own, so it can start before the QApplication and serve the test's clients.
class StatusArea
{
public:
    static constexpr int kIconSize = 24;
    static constexpr int kSlots = 4;

    // Starts on the display DISPLAY names.
    StatusArea();
    ~StatusArea();
    StatusArea(const StatusArea&) = delete;
    StatusArea& operator=(const StatusArea&) = delete;

    // Whether it owns the selection: false when the server refused or another status area has it.
    bool IsRunning() const { return m_running; }
    // The middle of the slot-th icon on the screen (0 the first docked), where the user clicks it.
    QPoint IconCenter(int slot = 0) const;
    // How many icons are docked now.
    int Docked() const { return m_docked; }

private:
    void Run();
    void Dock(uint32_t icon);
    void Undock(uint32_t icon);
    uint32_t Atom(const char* name) const;

    xcb_connection_t* m_connection = nullptr;
    uint32_t m_root = 0;
    uint32_t m_tray = 0;
    uint32_t m_opcode = 0;
    uint32_t m_xembed = 0;
    uint32_t m_icons[kSlots] = {};
    std::atomic<int> m_docked{0};
    int m_wake[2] = {-1, -1};
    bool m_running = false;
    std::thread m_thread;
};
