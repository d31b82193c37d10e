// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/logging.h"
#include "support/platform/desktop_shell.h"
#include "support/platform/desktop_work_area.h"
#include "support/platform/platform_switch.h"

#include <QGuiApplication>

#if TAVRIN_PLATFORM_LINUX
#include "support/platform/linux/x11_desktop_shell.h"

#include <xcb/xcb.h>
#endif

namespace Tavrin::Support {

// Picks the platform Qt opens and, later, the desktop backend. Before the application object
// exists, chooseSessionPlatform reads the environment and hands it to choosePlatform, which only
// decides and takes the X test as a callback; an X11 choice is written back to the environment for
// Qt to read. Once Qt runs, createDesktopShell returns the X11 shell if one can be made and the
// headless one otherwise.
QRect DesktopShell::workAreaFor(const QSize &window) const
{
    return holdingWorkArea(workArea(), screenArea(), window);
}

std::unique_ptr<DesktopShell> createDesktopShell()
{
#if TAVRIN_PLATFORM_LINUX
    // Qt on xcb with a live connection; the offscreen platform has none.
    if (auto shell = Linux::X11DesktopShell::create())
        return shell;
    if (qGuiApp && qGuiApp->platformName() == QLatin1String("xcb"))
        qCWarning(Core::lcDesktop) << "no X11 connection to the display: the calendar stays off the desktop layer";
#endif
    return std::make_unique<HeadlessDesktopShell>();
}

PlatformChoice choosePlatform(const QString &asked, bool waylandSession, const std::function<bool()> &x11Reachable)
{
    // Qt takes the first of a ';'-separated list that loads.
    const QString first = asked.section(u';', 0, 0).trimmed().toLower();
    if (first == QLatin1String("offscreen") || first == QLatin1String("minimal"))
        return PlatformChoice::AsAsked;
    // Nothing asked outside Wayland: Qt opens the X display itself, and says
    // so when it cannot.
    if (first.isEmpty() && !waylandSession)
        return PlatformChoice::AsAsked;
    // The callback runs nowhere else, so the cases above never open a connection. In a Wayland
    // session "wayland;xcb" gives first = "wayland" and becomes X11 when the display answers.
    if (x11Reachable())
        return PlatformChoice::X11;
    return waylandSession ? PlatformChoice::NoXWayland : PlatformChoice::AsAsked;
}

PlatformChoice chooseSessionPlatform()
{
#if TAVRIN_PLATFORM_LINUX
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || qEnvironmentVariable("XDG_SESSION_TYPE").compare(QLatin1String("wayland"), Qt::CaseInsensitive) == 0;
    const auto reachable = [] {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            return false;
        // xcb_connect returns a connection object even when it fails, so the error is read from
        // that object, and it is released in both cases.
        xcb_connection_t *c = xcb_connect(nullptr, nullptr);
        const bool ok = !xcb_connection_has_error(c);
        xcb_disconnect(c);
        return ok;
    };
    const PlatformChoice choice = choosePlatform(qEnvironmentVariable("QT_QPA_PLATFORM"), wayland, reachable);
    if (choice == PlatformChoice::X11)
        qputenv("QT_QPA_PLATFORM", "xcb");
    return choice;
#else
    return PlatformChoice::AsAsked;
#endif
}

} // namespace Tavrin::Support
