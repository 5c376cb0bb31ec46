/*
 * Owns a tray window and runs the docking side of the system tray protocol on a thread of its own.
 * The constructor builds the window, claims the tray selection and announces it, and only then
 * starts the thread, so what the event loop reads is set beforehand. The loop turns dock requests
 * into slots of the icon table and frees a slot when its window is destroyed or moved elsewhere. A
 * pipe lets the destructor wake and end that loop before the connection it uses is closed.
 */
#include "tests/support/statusarea.h"

#include <xcb/xcb.h>

#include <cstdio>
#include <cstring>
#include <poll.h>
#include <unistd.h>

namespace {

// Values from the system tray and XEMBED specifications. They happen to be equal but belong to
// different messages and properties.
const uint32_t kRequestDock = 0;
const uint32_t kEmbeddedNotify = 0;
const uint32_t kHorizontal = 0;

// Replaces the whole property. With format 32, `count` is a number of 32-bit items, not of bytes.
void SetProperty(xcb_connection_t* c, uint32_t window, uint32_t property, uint32_t type, const uint32_t* values,
                 uint32_t count)
{
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, property, type, 32, count, values);
}

// Taking the array by reference fixes its length at five, so `sizeof data` is the full 20-byte
// payload; a plain pointer would copy only the pointer's size. The message is merely queued here,
// and callers flush.
void SendMessage(xcb_connection_t* c, uint32_t to, uint32_t mask, uint32_t window, uint32_t type,
                 const uint32_t (&data)[5])
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = type;
    std::memcpy(event.data.data32, data, sizeof data);
    xcb_send_event(c, 0, to, mask, reinterpret_cast<const char*>(&event));
}

} // namespace

// Each early return leaves m_running false and no thread started, a state the destructor can take
// apart.
StatusArea::StatusArea()
{
    int screenNumber = 0;
    m_connection = xcb_connect(nullptr, &screenNumber);
    // xcb_connect returns an object even on failure, so the error has to be asked for, and the
    // destructor still disconnects it.
    if (xcb_connection_has_error(m_connection) || pipe(m_wake) != 0)
        return;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    const xcb_screen_t* screen = screens.data;
    m_root = screen->root;
    char selectionName[32];
    std::snprintf(selectionName, sizeof selectionName, "_NET_SYSTEM_TRAY_S%d", screenNumber);
    const uint32_t selection = Atom(selectionName);
    m_opcode = Atom("_NET_SYSTEM_TRAY_OPCODE");
    m_xembed = Atom("_XEMBED");

    // A dock of the window manager's: undecorated, above the other windows, and kept clear of
    // maximized ones by its strut.
    m_tray = xcb_generate_id(m_connection);
    // Four slots of 24 pixels make 96, so on a screen 1920 pixels wide the window starts at x =
    // 1824.
    const int width = kSlots * kIconSize;
    const int x = screen->width_in_pixels - width;
    // The values must follow the order of the mask's bits, lowest first: back pixel, then event
    // mask. Substructure events are what tell Run() that an icon was destroyed or reparented.
    const uint32_t values[] = {0x808080, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY};
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_tray, m_root, int16_t(x), 0, uint16_t(width), kIconSize, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
    const uint32_t dock = Atom("_NET_WM_WINDOW_TYPE_DOCK");
    SetProperty(m_connection, m_tray, Atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, &dock, 1);
    // The order is left, right, top, bottom, so this reserves 24 pixels at the top.
    const uint32_t strut[] = {0, 0, kIconSize, 0};
    SetProperty(m_connection, m_tray, Atom("_NET_WM_STRUT"), XCB_ATOM_CARDINAL, strut, 4);
    // WM_NORMAL_HINTS with the position the program asks for (flags, x, y, width, height, ...).
    uint32_t hints[18] = {1 | 4 | 8, uint32_t(x), 0, uint32_t(width), kIconSize};
    SetProperty(m_connection, m_tray, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, hints, 18);
    // What Qt reads to paint its icons: a row, in the screen's own visual.
    SetProperty(m_connection, m_tray, Atom("_NET_SYSTEM_TRAY_ORIENTATION"), XCB_ATOM_CARDINAL, &kHorizontal, 1);
    SetProperty(m_connection, m_tray, Atom("_NET_SYSTEM_TRAY_VISUAL"), XCB_ATOM_VISUALID, &screen->root_visual, 1);
    xcb_map_window(m_connection, m_tray);

    // Claimed after the properties are set, so a client that reacts to the new owner finds them.
    // The request itself reports no result, hence the question back to the server.
    xcb_set_selection_owner(m_connection, m_tray, selection, XCB_CURRENT_TIME);
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(m_connection, xcb_get_selection_owner(m_connection, selection), nullptr);
    m_running = owner && owner->owner == m_tray;
    free(owner);
    if (!m_running)
        return;
    SendMessage(m_connection, m_root, XCB_EVENT_MASK_STRUCTURE_NOTIFY, m_root, Atom("MANAGER"),
                {XCB_CURRENT_TIME, selection, m_tray, 0, 0});
    // Nothing else would push out the queued announcement, as Run() starts by reading.
    xcb_flush(m_connection);
    m_thread = std::thread([this] { Run(); });
}

StatusArea::~StatusArea()
{
    // The byte makes the pipe readable, which ends the poll in Run(). The join comes before the
    // closing below because the thread uses both the pipe and the connection.
    if (m_thread.joinable()) {
        const char stop = 0;
        if (write(m_wake[1], &stop, 1) == 1)
            m_thread.join();
        else
            m_thread.detach();
    }
    for (int fd : m_wake) {
        if (fd >= 0)
            close(fd);
    }
    if (m_connection)
        xcb_disconnect(m_connection);
}

// Creates the atom if the server does not know it yet, waiting for one round trip. Returns 0,
// which is no atom, when there is no reply.
uint32_t StatusArea::Atom(const char* name) const
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const uint32_t atom = reply ? reply->atom : 0;
    free(reply);
    return atom;
}

// Asks the server where the window is now, since a window manager may have moved it. Slot 1 lies
// 24 + 12 = 36 pixels right of its left edge and 12 below its top. Without a reply the point is
// (0, 0).
QPoint StatusArea::IconCenter(int slot) const
{
    xcb_translate_coordinates_reply_t* place = xcb_translate_coordinates_reply(
        m_connection, xcb_translate_coordinates(m_connection, m_tray, m_root, 0, 0), nullptr);
    const QPoint center = place ? QPoint(place->dst_x + slot * kIconSize + kIconSize / 2, place->dst_y + kIconSize / 2)
                                : QPoint();
    free(place);
    return center;
}

void StatusArea::Run()
{
    pollfd fds[] = {{xcb_get_file_descriptor(m_connection), POLLIN, 0}, {m_wake[0], POLLIN, 0}};
    for (;;) {
        // Drain the queue before polling: events read from the socket while a reply was awaited
        // are already in xcb's memory, where poll cannot see them.
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            // The top bit marks events sent by another client, as dock requests are; it is masked
            // off to compare the type.
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_CLIENT_MESSAGE) {
                const auto* message = reinterpret_cast<xcb_client_message_event_t*>(event);
                if (message->type == m_opcode && message->data.data32[1] == kRequestDock)
                    Dock(message->data.data32[2]);
            } else if (type == XCB_DESTROY_NOTIFY) {
                Undock(reinterpret_cast<xcb_destroy_notify_event_t*>(event)->window);
            } else if (type == XCB_REPARENT_NOTIFY) {
                // Dock()'s own reparenting raises this event too, with m_tray as the parent; only
                // a move elsewhere frees the slot.
                const auto* moved = reinterpret_cast<xcb_reparent_notify_event_t*>(event);
                if (moved->parent != m_tray)
                    Undock(moved->window);
            }
            free(event);
        }
        // A broken connection stays readable, so without this check the loop would spin.
        if (xcb_connection_has_error(m_connection))
            return;
        if (poll(fds, 2, -1) < 0 || (fds[1].revents & POLLIN))
            return;
    }
}

void StatusArea::Dock(uint32_t icon)
{
    int slot = 0;
    // Stops at the first slot that is free or already holds this icon. With slots 0 and 2 taken, a
    // new icon gets slot 1; with all four taken, the request is ignored.
    while (slot < kSlots && m_icons[slot] != 0 && m_icons[slot] != icon)
        ++slot;
    if (slot == kSlots)
        return;
    m_icons[slot] = icon;
    // In the save set, the icon goes back to the root window rather than with ours when we end first.
    xcb_change_save_set(m_connection, XCB_SET_MODE_INSERT, icon);
    xcb_reparent_window(m_connection, icon, m_tray, int16_t(slot * kIconSize), 0);
    const uint32_t size[] = {kIconSize, kIconSize};
    xcb_configure_window(m_connection, icon, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
    xcb_map_window(m_connection, icon);
    SendMessage(m_connection, icon, XCB_EVENT_MASK_NO_EVENT, icon, m_xembed,
                {XCB_CURRENT_TIME, kEmbeddedNotify, 0, m_tray, 0});
    xcb_flush(m_connection);
    // Counted after the flush, so whoever waits for Docked() sees the icon once its requests are
    // sent.
    ++m_docked;
}

// Leaves the other icons in their slots, so their IconCenter() stays valid. An unknown window
// changes nothing, so an icon that moves away and is destroyed later is counted off once.
void StatusArea::Undock(uint32_t icon)
{
    for (uint32_t& held : m_icons) {
        if (held == icon) {
            held = 0;
            --m_docked;
        }
    }
}
