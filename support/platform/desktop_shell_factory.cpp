// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/logging.h"
#include "support/platform/desktop_shell.h"
#include "support/platform/desktop_work_area.h"
#include "support/platform/platform_switch.h"

#include <QGuiApplication>

#if TAVRIN_PLATFORM_LINUX
#include "support/platform/linux/x11_desktop_shell.h"
#endif

namespace Tavrin::Support {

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

} // namespace Tavrin::Support
