// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/platform/logon_start.h"
#include "support/platform/wallpaper.h"

namespace Tavrin::Support {

std::unique_ptr<WallpaperService> createWallpaperService()
{
    // The desktop backends join here.
    return std::make_unique<HeadlessWallpaperService>();
}

std::unique_ptr<LogonStartService> createLogonStartService()
{
    return std::make_unique<HeadlessLogonStartService>();
}

} // namespace Tavrin::Support
