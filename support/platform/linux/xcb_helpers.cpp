// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/platform/linux/xcb_helpers.h"

#include <cstring>

namespace Tavrin::Support::Linux {

namespace {

// Small X queries over xcb, each in two halves: askProperty only queues a request and returns a
// cookie, while takeText or a header template waits for the reply and frees it. topLevelWindows
// joins these with internAtom. A cookie must be taken on the connection that made it. Failed
// requests give empty results, their errors dropped.
constexpr uint32_t maxPropertyLongs = 1 << 16;

} // namespace

XcbConnection connectToDisplay(const QString &display, xcb_screen_t **screen)
{
    int screenNumber = 0;
    const QByteArray name = display.toLocal8Bit();
    // xcb_connect returns an object even when it fails, hence the separate error check; the owner
    // disconnects on every early return.
    XcbConnection c(xcb_connect(name.isEmpty() ? nullptr : name.constData(), &screenNumber));
    if (!c || xcb_connection_has_error(c.get()))
        return {};
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c.get()));
    // Display ":0.1" gives screenNumber 1, so one step.
    for (int i = 0; i < screenNumber && it.rem; ++i)
        xcb_screen_next(&it);
    if (!it.rem)
        return {};
    *screen = it.data;
    // The screen points into the connection's setup data and dies with it.
    return c;
}

xcb_atom_t internAtom(xcb_connection_t *c, const char *name, bool onlyIfExists)
{
    XcbReply reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, onlyIfExists, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

xcb_get_property_cookie_t askProperty(xcb_connection_t *c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    // The length counts 32-bit units: 65536 of them cap the answer at 262144 bytes.
    return xcb_get_property(c, 0, window, property, type, 0, maxPropertyLongs);
}

QByteArray takeText(xcb_connection_t *c, xcb_get_property_cookie_t cookie)
{
    XcbReply reply(xcb_get_property_reply(c, cookie, nullptr));
    if (!reply || reply->format != 8)
        return {};
    return QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

QList<xcb_window_t> topLevelWindows(xcb_connection_t *c, xcb_window_t root)
{
    QList<xcb_window_t> windows;
    if (const xcb_atom_t list = internAtom(c, "_NET_CLIENT_LIST", true); list != XCB_ATOM_NONE) {
        // A listed window that is also a child of the root appears twice in the result.
        for (const xcb_window_t w : takeValues<xcb_window_t>(c, askProperty(c, root, list, XCB_ATOM_WINDOW)))
            windows.append(w);
    }
    if (XcbReply tree(xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr)); tree) {
        const xcb_window_t *children = xcb_query_tree_children(tree.get());
        windows.append(QList<xcb_window_t>(children, children + xcb_query_tree_children_length(tree.get())));
    }
    return windows;
}

} // namespace Tavrin::Support::Linux
