// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/platform/logon_start.h"
#include "support/platform/platform_switch.h"
#include "support/platform/wallpaper.h"

#include <QGuiApplication>

#if TAVRIN_PLATFORM_LINUX
#include "support/platform/linux/wallpaper_session.h"
#endif

namespace Tavrin::Support {

namespace {

// The offscreen platform runs the tests: nothing may reach the real desktop.
bool headlessPlatform()
{
    // The name is known only once the QGuiApplication exists. Asked earlier it is empty, and a
    // test run would then be taken for a real desktop session.
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

} // namespace

std::unique_ptr<WallpaperService> createWallpaperService()
{
#if TAVRIN_PLATFORM_LINUX
    if (!headlessPlatform())
        return Linux::createSessionWallpaperService();
#endif
    // Reached on the headless platforms, and in every build for a platform other than Linux, where
    // the branch above is compiled out.
    return std::make_unique<HeadlessWallpaperService>();
}

std::unique_ptr<LogonStartService> createLogonStartService()
{
#if TAVRIN_PLATFORM_LINUX
    if (!headlessPlatform())
        return Linux::createSessionLogonStartService();
#endif
    return std::make_unique<HeadlessLogonStartService>();
}

} // namespace Tavrin::Support
