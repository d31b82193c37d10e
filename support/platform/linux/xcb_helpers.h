// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

// The few X requests the Linux backends share, over xcb: owned replies and
// connections, atoms, properties and the top-level windows.
namespace Tavrin::Support::Linux {

struct XcbFree {
    void operator()(void *p) const { std::free(p); }
};

/// A reply xcb allocated, freed with it; XcbReply reply(xcb_..._reply(...))
/// deduces the type.
template <typename T>
struct XcbReply : std::unique_ptr<T, XcbFree> {
    explicit XcbReply(T *p = nullptr) : std::unique_ptr<T, XcbFree>(p) { }
};

struct XcbDisconnect {
    void operator()(xcb_connection_t *c) const { xcb_disconnect(c); }
};
using XcbConnection = std::unique_ptr<xcb_connection_t, XcbDisconnect>;

/// A connection of our own to display (empty: the one DISPLAY names), and
/// through screen its default screen. Nothing when the display cannot be
/// reached or has no such screen.
[[nodiscard]] XcbConnection connectToDisplay(const QString &display, xcb_screen_t **screen);

/// The atom of name, made when the server has none yet; with onlyIfExists
/// none is made and XCB_ATOM_NONE is the answer. XCB_ATOM_NONE on a failure.
[[nodiscard]] xcb_atom_t internAtom(xcb_connection_t *c, const char *name, bool onlyIfExists = false);

/// Asks for a window's property of type; the answer is taken with one of
/// the take functions. Properties we read are short lists: what a broken
/// client can make us copy is bounded.
[[nodiscard]] xcb_get_property_cookie_t askProperty(xcb_connection_t *c, xcb_window_t window, xcb_atom_t property,
                                                    xcb_atom_t type);

/// The 32-bit values of the property asked for, or nothing when it is not
/// set (or has another format).
template <typename T>
[[nodiscard]] std::optional<std::vector<T>> takeValuesIfSet(xcb_connection_t *c, xcb_get_property_cookie_t cookie)
{
    static_assert(sizeof(T) == 4);
    XcbReply reply(xcb_get_property_reply(c, cookie, nullptr));
    if (!reply || reply->type == XCB_ATOM_NONE || reply->format != 32)
        return std::nullopt;
    const auto *data = static_cast<const T *>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::vector<T>(data, data + count);
}

/// The same, with an unset property as no values.
template <typename T>
[[nodiscard]] std::vector<T> takeValues(xcb_connection_t *c, xcb_get_property_cookie_t cookie)
{
    return takeValuesIfSet<T>(c, cookie).value_or(std::vector<T>());
}

/// The 8-bit property asked for (a text), empty when it is not set.
[[nodiscard]] QByteArray takeText(xcb_connection_t *c, xcb_get_property_cookie_t cookie);

/// The windows the window manager lists (_NET_CLIENT_LIST), then the root's
/// children: where a desktop's own window is found, with or without a
/// window manager.
[[nodiscard]] QList<xcb_window_t> topLevelWindows(xcb_connection_t *c, xcb_window_t root);

} // namespace Tavrin::Support::Linux
