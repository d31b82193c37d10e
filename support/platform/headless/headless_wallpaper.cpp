// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/platform/wallpaper.h"

namespace Tavrin::Support {

// Logs each wallpaper request, even when unsupported, but stores it as the current state only when
// supported; otherwise setting fails and current() gives nothing.
bool HeadlessWallpaperService::setWallpaper(const QString &path, WallpaperLayout layout)
{
    m_requests.append({path, layout});
    if (!m_supported)
        return false;
    m_current = WallpaperState{path, layout};
    return true;
}

std::optional<WallpaperState> HeadlessWallpaperService::current() const
{
    if (!m_supported)
        return std::nullopt;
    return m_current;
}

} // namespace Tavrin::Support
