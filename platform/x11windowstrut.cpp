#include "platform/windowstrut.h"

#include <QByteArray>
#include <QX11Info>

#include <xcb/xcb.h>

#include <array>
#include <cstdint>

namespace Platform {

namespace {

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, std::uint16_t(qstrlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t result = reply ? reply->atom : XCB_ATOM_NONE;
    free(reply);
    return result;
}

void setWindowType(xcb_connection_t* connection, xcb_window_t window, const char* type)
{
    const xcb_atom_t value = atom(connection, type);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, atom(connection, "_NET_WM_WINDOW_TYPE"),
                        XCB_ATOM_ATOM, 32, 1, &value);
}

} // namespace

bool setDockStrut(quintptr window, int edge, const QRect& bar, const QRect& desktop)
{
    if (!QX11Info::isPlatformX11() || !window || edge < 0 || edge > 3)
        return false;
    // left, right, top, bottom, then the start and end of each along its edge.
    std::array<std::uint32_t, 12> strut{};
    switch (edge) {
    case 0:
        strut[0] = std::uint32_t(bar.right() + 1 - desktop.left());
        strut[4] = std::uint32_t(bar.top());
        strut[5] = std::uint32_t(bar.bottom());
        break;
    case 1:
        strut[2] = std::uint32_t(bar.bottom() + 1 - desktop.top());
        strut[8] = std::uint32_t(bar.left());
        strut[9] = std::uint32_t(bar.right());
        break;
    case 2:
        strut[1] = std::uint32_t(desktop.right() + 1 - bar.left());
        strut[6] = std::uint32_t(bar.top());
        strut[7] = std::uint32_t(bar.bottom());
        break;
    case 3:
        strut[3] = std::uint32_t(desktop.bottom() + 1 - bar.top());
        strut[10] = std::uint32_t(bar.left());
        strut[11] = std::uint32_t(bar.right());
        break;
    }
    xcb_connection_t* connection = QX11Info::connection();
    const auto id = xcb_window_t(window);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom(connection, "_NET_WM_STRUT_PARTIAL"),
                        XCB_ATOM_CARDINAL, 32, 12, strut.data());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom(connection, "_NET_WM_STRUT"), XCB_ATOM_CARDINAL,
                        32, 4, strut.data());
    setWindowType(connection, id, "_NET_WM_WINDOW_TYPE_DOCK");
    xcb_flush(connection);
    return true;
}

bool clearDockStrut(quintptr window)
{
    if (!QX11Info::isPlatformX11() || !window)
        return false;
    xcb_connection_t* connection = QX11Info::connection();
    const auto id = xcb_window_t(window);
    xcb_delete_property(connection, id, atom(connection, "_NET_WM_STRUT_PARTIAL"));
    xcb_delete_property(connection, id, atom(connection, "_NET_WM_STRUT"));
    setWindowType(connection, id, "_NET_WM_WINDOW_TYPE_NORMAL");
    xcb_flush(connection);
    return true;
}

bool frameExtents(quintptr window, QMargins* frame)
{
    if (!QX11Info::isPlatformX11() || !window)
        return false;
    xcb_connection_t* connection = QX11Info::connection();
    const xcb_get_property_cookie_t cookie = xcb_get_property(
        connection, 0, xcb_window_t(window), atom(connection, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 0, 4);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    const bool known = reply && reply->type == XCB_ATOM_CARDINAL && reply->format == 32
                       && xcb_get_property_value_length(reply) == 4 * 4;
    if (known) {
        // left, right, top, bottom
        const auto* extents = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        *frame = QMargins(int(extents[0]), int(extents[2]), int(extents[1]), int(extents[3]));
    }
    free(reply);
    return known;
}

} // namespace Platform
