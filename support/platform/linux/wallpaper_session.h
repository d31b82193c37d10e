// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/platform/logon_start.h"
#include "support/platform/wallpaper.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace Tavrin::Support::Linux {

/// The ways a Linux desktop keeps its wallpaper.
enum class WallpaperMechanism { GnomeSettings, CinnamonSettings, MateSettings, Xfconf, Plasma, Pcmanfm, RootPixmap };

/// The mechanism the session names: the first known ':'-separated token of
/// XDG_CURRENT_DESKTOP (any case), else DESKTOP_SESSION; nothing when
/// neither names a desktop we know.
[[nodiscard]] std::optional<WallpaperMechanism> mechanismFromSession(const QString &currentDesktop,
                                                                     const QString &desktopSession);

/// The mechanism of what runs: a Plasma shell on the session bus, then the
/// desktop window of xfdesktop or pcmanfm on the X display; nothing when
/// none is found.
[[nodiscard]] std::optional<WallpaperMechanism> probeRunningDesktop();

/// The backend of a mechanism, with its default connections.
[[nodiscard]] std::unique_ptr<WallpaperService> createWallpaperService(WallpaperMechanism mechanism);

/// A service that knows no wallpaper mechanism: sets nothing, reads nothing.
class UnsupportedWallpaperService final : public WallpaperService {
public:
    [[nodiscard]] QString backendName() const override { return QStringLiteral("none"); }
    [[nodiscard]] bool isSupported() const override { return false; }
    bool setWallpaper(const QString &, WallpaperLayout) override { return false; }
    [[nodiscard]] std::optional<WallpaperState> current() const override { return std::nullopt; }
};

/// A service whose backend make gives on first use. What the backend
/// refuses (a picture not set, one not put back) is logged in
/// tavrin.wallpaper with the backend's name, the path and its lastError().
[[nodiscard]] std::unique_ptr<WallpaperService>
createLazyWallpaperService(std::function<std::unique_ptr<WallpaperService>()> make);

/// The service for this session, chosen on first use (probing the running
/// desktop may take a D-Bus round trip, which start-up must not wait for).
[[nodiscard]] std::unique_ptr<WallpaperService> createSessionWallpaperService();
[[nodiscard]] std::unique_ptr<LogonStartService> createSessionLogonStartService();

} // namespace Tavrin::Support::Linux
