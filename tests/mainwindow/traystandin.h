#pragma once

// A status area for the test's own X server: it owns the system tray selection of screen 0 and
// announces itself as a tray manager does, so the toolkit finds a tray. It embeds no icon. Plain
// Xlib, kept out of this header (its macros clash with names of ours); start it before the
// application object exists.
class TrayStandIn
{
public:
    TrayStandIn();
    ~TrayStandIn();
    TrayStandIn(const TrayStandIn&) = delete;
    TrayStandIn& operator=(const TrayStandIn&) = delete;

    bool IsRunning() const { return m_window != 0; }

private:
    void* m_display = nullptr;
    unsigned long m_window = 0;
};
